// The query window: read-only lists of contacts, day trips, trip costs and saved texts, their sums,
// filters and orderings, and the opening of a listed text.
#include "dialogantworter.h"
#include "fensterhilfe.h"
#include "mainabfragen.h"
#include "meldung.h"
#include "pfade.h"
#include "testumgebung.h"
#include "urlrecorder.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QTranslator>

#include <memory>

using Fensterhilfe::meldungstext;

namespace {
// The trip that carries nearly all test rows. The text serves both as the entry to pick in the
// combo boxes and as the value bound into the two checking sums, so it has to match the name of
// trip 4 below exactly.
const QString NORDKAP = QStringLiteral("Nordkap");

// Three real trips, the catch-all trips of the seed, and one with an empty name.
const char *REISEN = "INSERT INTO tblreise (reise_id, reise_bezeichnung) VALUES "
                     "(4, 'Nordkap'), (5, 'alpen'), (6, 'Bretagne'), (7, '')";
// Place 1, the reserved "no place", is used by events but not inserted here because the fresh
// database brings it along. Place 99, which other rows point to, must stay absent: it plays the
// deleted place. The altitude is a text with a comma and the file list ends in a comma, and both
// have to reach the table unchanged.
const char *ORTE = "INSERT INTO tblorte (ort_id, ort_bezeichnung, ort_lat, ort_lon, ort_hoehe, ort_navDatei) VALUES "
                   "(2, 'Tromsø', 69.65, 18.96, '12,5', 'tromso.gpx,'), (3, 'Alta', 69.97, 23.27, NULL, NULL)";
// For Nordkap these sets yield five listed texts: two from set 1 and three from set 3. Set 4 has
// an empty text list and set 5 only blanks and commas, so both add no row. Set 2 hangs on a
// contact, not on an event, and must stay out of the text list. A name added here shifts the row
// numbers used in texteOeffnen_data().
const char *FOTOS = "INSERT INTO tblfotos (foto_id, foto_liste, foto_texte) VALUES "
                    "(1, 'f1.jpg,f2.jpg,', 'route.pdf, karte.pdf,'), (2, NULL, 'kontakt.pdf,'), "
                    "(3, NULL, '../x,a/b.pdf,fehlt.pdf,'), (4, 'nurfoto.jpg,', ''), (5, NULL, ' , ,')";
// Daily kilometres: two whole numbers, an empty and a non-numeric text, and a leg whose place row is gone.
const char *LEGS = "INSERT INTO tblreisetagestrip (trip_id, trip_von, trip_bis, trip_startKm, trip_zielKm, trip_tagesKm, "
                   "trip_gesamtKm, wetter_allg, wetter_min) VALUES "
                   "(1, 'Oslo', 'Lillehammer', 1000, 1180, 180, 180, 'sonnig,windig', '12,5'), "
                   "(2, 'Lillehammer', 'Trondheim', 1180, 1400, 220, 400, NULL, NULL), "
                   "(3, 'Trondheim', 'Trondheim', 1400, 1400, '', '', NULL, NULL), "
                   "(4, 'Trondheim', 'Mo i Rana', 1400, NULL, 'abc', NULL, NULL, NULL), "
                   "(5, 'Mo i Rana', 'Alta', NULL, NULL, 95, NULL, NULL, NULL), "
                   "(6, 'Bonn', 'Köln', 0, 30, 30, 30, NULL, NULL)";
// Events 10 to 14 are the five Nordkap legs, two of them on 2024-06-02, so that a date filter can
// be told from a filter by list position. Event 15 lies on another trip and must never be counted.
// Event 16 has texts but no leg, so it appears in the text list and not in the leg list.
const char *TRIP_EREIGNISSE = "INSERT INTO tblereignis (erg_id, reise_id_f, ort_id_f, trip_id_f, foto_id_f, erg_dat_von) VALUES "
                              "(10, 4, 2, 1, 1, '2024-06-01'), (11, 4, 3, 2, 4, '2024-06-02'), "
                              "(12, 4, 1, 3, 5, '2024-06-02'), (13, 4, 3, 4, NULL, '2024-06-03'), "
                              "(14, 4, 99, 5, NULL, '2024-06-04'), (15, 2, 1, 6, NULL, '2024-06-01'), "
                              "(16, 4, 1, NULL, 3, '2024-06-05')";
// Euro amounts as a number, with a comma, with grouping, empty, NULL and unreadable; one cost on the
// reserved "no place", one without any place, and a refuelling that must never show.
const char *KOSTEN = "INSERT INTO tblkosten (kost_id, kost_betrag, kost_betragEuro) VALUES "
                     "(1, 12.5, 12.5), (2, '12,50', '12,50'), (3, 1234.56, '1.234,56'), (4, NULL, ''), "
                     "(5, NULL, NULL), (6, NULL, 'abc'), (7, 100.25, 100.25), (8, 80, 80), (9, 55, 55)";
// Nordkap has eight cost events here, of which 27 is the refuelling with category 6; seven remain
// listed. Two of them share 2024-06-03 and two share 2024-06-05, which tests that the date lists
// hold each date once. Event 28 belongs to another trip and would raise the sum by 55 if the trip
// condition were lost.
const char *KOSTEN_EREIGNISSE =
    "INSERT INTO tblereignis (erg_id, reise_id_f, ort_id_f, kost_id_f, reisekost_id_f, tank_id_f, erg_dat_von, erg_km, "
    "erg_bemerkungen) VALUES "
    "(20, 4, 2, 1, 3, NULL, '2024-06-01', 1000, 'Hotel am Hafen'), (21, 4, 1, 2, 4, NULL, '2024-06-02', NULL, NULL), "
    "(22, 4, 3, 3, 3, NULL, '2024-06-03', NULL, NULL), (23, 4, 3, 4, 12, NULL, '2024-06-03', NULL, NULL), "
    "(24, 4, 3, 5, 12, NULL, '2024-06-05', NULL, NULL), (25, 4, 3, 6, 5, NULL, '2024-06-05', NULL, NULL), "
    "(26, 4, NULL, 7, 7, NULL, '2024-06-06', NULL, NULL), (27, 4, 2, 8, 6, 1, '2024-06-07', 1500, NULL), "
    "(28, 2, 1, 9, 3, NULL, '2024-06-01', NULL, NULL)";
// The set reference comes in three kinds: a number, NULL and an empty text. The last two both have
// to count as "no photos". Names mix upper case, lower case and umlauts so that each ordering
// gives a different sequence.
const char *KONTAKTE = "INSERT INTO tblkontakt (kon_id, reise_id_f, ort_id_f, foto_id_f, kon_nachname, kon_vorname, "
                       "kon_wann, kon_ort) VALUES "
                       "(1, 4, 2, 1, 'anders', 'Udo', '2024-06-01', 'Tromsø'), (2, 2, 1, NULL, 'Berger', 'eva', 'Mai', NULL), "
                       "(3, 3, 1, '', 'Ärmel', 'Bob', NULL, NULL), (4, 5, 3, NULL, 'zeller', 'Ödön', NULL, NULL), "
                       "(5, 4, 99, 2, 'Cordes', 'anna', NULL, NULL)";

// The Euro sum of the trip's costs as the database adds them, counting a comma amount as a number and
// leaving out texts that are no plain number.
const char *SQL_EURO_SUMME =
    "SELECT SUM(CASE WHEN typeof(k.kost_betragEuro) IN ('integer', 'real') THEN k.kost_betragEuro "
    "WHEN k.kost_betragEuro GLOB '[0-9]*,[0-9]*' AND k.kost_betragEuro NOT GLOB '*[^0-9,]*' "
    "THEN CAST(REPLACE(k.kost_betragEuro, ',', '.') AS REAL) ELSE 0 END), COUNT(*) "
    "FROM tblereignis e JOIN tblreise r ON r.reise_id = e.reise_id_f JOIN tblkosten k ON k.kost_id = e.kost_id_f "
    "WHERE r.reise_bezeichnung = ? AND e.reisekost_id_f != 6";
// Only values stored as integers are added, so the empty text and 'abc' drop out: 180 + 220 + 95 =
// 495 for Nordkap.
const char *SQL_KM_SUMME = "SELECT SUM(t.trip_tagesKm) FROM tblereignis e JOIN tblreise r ON r.reise_id = e.reise_id_f "
                           "JOIN tblreisetagestrip t ON t.trip_id = e.trip_id_f "
                           "WHERE r.reise_bezeichnung = ? AND typeof(t.trip_tagesKm) = 'integer'";

// Works for header and cell data alike. Where no background is set, the variant converts to a
// default brush, whose colour is black, so the answer is false and not an error.
bool gruen(const QVariant &hintergrund)
{
    return hintergrund.value<QBrush>().color() == QColor(0, 255, 0);
}

// An edit in place would open the delegate's editor inside the view.
bool editorOffen(const QTableView *v)
{
    // The search runs through all levels below the viewport, so an editor nested in another widget
    // is found too.
    for (const QWidget *kind : v->viewport()->findChildren<QWidget *>()) {
        // A widget only counts as visible when its window is shown. On a window that was never
        // shown this check would find nothing, so call doppelklick() first.
        if (kind->isVisible())
            return true;
    }
    return false;
}

} // namespace

using Fensterhilfe::eintraege;
using Fensterhilfe::spalte;

// Each test drives the window as a user would, by button, combo box and double click, and reads
// the result back from labels and table models. Widgets are found by object name, so renaming one
// in the window breaks tests at run time and not at compile time.
class TestMainAbfragen : public QObject
{
    Q_OBJECT

private:
    // Owned here and rebuilt for each test and each data row. Pointers obtained through w() or
    // modell() die with it, so they must not be kept across neuesFenster() or reset().
    std::unique_ptr<MainAbfragen> fenster;

    template <typename T>
    T *w(const QString &name)
    {
        // Callers use the result at once without a null check, so a name passed here has to exist
        // in the window with a matching widget type.
        return Fensterhilfe::suche<T>(fenster.get(), name);
    }
    QStandardItemModel *modell(const QString &tabelle)
    {
        // The cast gives null if the view gets another kind of model, such as a sorting proxy. The
        // tests rely on view rows and model rows being the same.
        return qobject_cast<QStandardItemModel *>(w<QTableView>(tabelle)->model());
    }
    // The qualified call is needed because this member hides the helper of the same name.
    void waehle(const QString &combo, const QString &text) { Fensterhilfe::waehle(w<QComboBox>(combo), text); }
    // click() also works on a button whose frame is hidden, but does nothing on a disabled one. A
    // test can therefore press a button without opening its frame first.
    void klick(const QString &knopf) { w<QPushButton>(knopf)->click(); }
    QString text(const QString &label) { return w<QLabel>(label)->text(); }

    // Puts away a message that was already checked, so that the next look at the message text can
    // only find a newer one. Does nothing when none is showing.
    void meldungSchliessen()
    {
        if (Meldung *m = DialogAntworter::sichtbareMeldung())
            m->hide();
    }

    void doppelklick(QTableView *v, const QModelIndex &index)
    {
        // The window has to be on screen before the double click, because editorOffen() ignores
        // widgets of an unshown window and would otherwise always report no editor.
        Fensterhilfe::zeigen(fenster.get());
        Fensterhilfe::doppelklick(v, index);
    }

    // The new window is fully built before the assignment destroys the old one, so two exist for a
    // moment. A test that must not have both calls reset() first.
    void neuesFenster() { fenster = std::make_unique<MainAbfragen>(); }

private slots:
    // Qt Test runs this before every test function and again for every data row, so changes to
    // tables in one row cannot reach the next.
    void init()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
        // The rows go in before the window is built, because the window reads the trip list while
        // it is constructed. Trips inserted later would be missing from the combo boxes.
        for (const char *s : {REISEN, ORTE, FOTOS, LEGS, TRIP_EREIGNISSE, KOSTEN, KOSTEN_EREIGNISSE, KONTAKTE})
            QVERIFY(TestUmgebung::sql(s));
        neuesFenster();
    }
    void cleanup()
    {
        // Runs after failed tests too. The window is gone before the next init() replaces the
        // database beneath it.
        fenster.reset();
    }

    void aufbau()
    {
        QCOMPARE(fenster->windowTitle(), QString("Datenbank-Abfragen"));
        // isHidden() reports whether a widget was itself hidden, whatever its window does.
        // isVisible() would be false for every frame here as long as the window is not shown.
        QVERIFY(!w<QFrame>("frameAbfragen")->isHidden());
        QVERIFY(!w<QFrame>("frameMenus")->isHidden());
        for (const char *f : {"frameKontakte", "frameTrip", "frameReisekosten", "frameTexte"})
            QVERIFY2(w<QFrame>(f)->isHidden(), f);
        // Catch-all trips and nameless trips are never offered; the order folds case.
        const QStringList reisen = {"", "alpen", "Bretagne", "Nordkap"};
        // The three boxes are filled alike. The blank first entry stands for "no trip chosen", and
        // picking it empties the view again.
        for (const char *c : {"comboTripReise", "comboKostenReise", "comboTexteReise"})
            QCOMPARE(eintraege(w<QComboBox>(c)), reisen);
        // One look for the four tables; only the contacts table has no alternating rows.
        for (const char *t : {"tableKontakte", "tableTrip", "tableReisekosten", "tableTexte"}) {
            const QPalette farben = w<QTableView>(t)->palette();
            QCOMPARE(farben.color(QPalette::Base), QColor(Qt::white));
            QCOMPARE(farben.color(QPalette::AlternateBase), QColor(192, 226, 241));
            QCOMPARE(farben.color(QPalette::Text), QColor(Qt::black));
        }
        QVERIFY(!w<QTableView>("tableKontakte")->alternatingRowColors());
        const QStringList kategorien = eintraege(w<QComboBox>("comboKostenKat"));
        // The blank entry means "all categories". value(0) would also give an empty text on an
        // empty list; the next check, for "Hotel", rules that out.
        QCOMPARE(kategorien.value(0), QString());
        QVERIFY(kategorien.contains("Hotel"));
        // Refuelling is left out of the choices just as it is left out of the cost list, so no
        // category can be picked that never shows a row.
        QVERIFY(!kategorien.contains("Tanken"));
    }

    // Each row names the menu button, the frame it opens and the button that leads back.
    void rahmenWechseln_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("zurueck");
        QTest::newRow("Kontakte") << "pushKontakte" << "frameKontakte" << "pushBackKon";
        QTest::newRow("Tagestrips") << "pushTagestrip" << "frameTrip" << "pushBackTrip";
        QTest::newRow("Reisekosten") << "pushReisekosten" << "frameReisekosten" << "pushBackKosten";
        QTest::newRow("Texte") << "pushTexte" << "frameTexte" << "pushBackTexte";
    }
    void rahmenWechseln()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, frame);
        QFETCH(QString, zurueck);
        klick(knopf);
        // Exactly one of the five frames may be open, so the frame under test is the only one not
        // hidden. The menu is in the list because it has to give way as well.
        for (const char *f : {"frameMenus", "frameKontakte", "frameTrip", "frameReisekosten", "frameTexte"})
            QCOMPARE(w<QFrame>(f)->isHidden(), frame != f);
        // The outer frame stays, since it is not part of the switching.
        QVERIFY(!w<QFrame>("frameAbfragen")->isHidden());
        klick(zurueck);
        QVERIFY(w<QFrame>(frame)->isHidden());
        QVERIFY(!w<QFrame>("frameMenus")->isHidden());
    }

    // ---- date span ----

    void datumPruefen_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("ergebnis");
        // The enum values travel through the test table as plain integers, so the failure text
        // shows numbers and not names.
        const int gueltig = int(MainAbfragen::Datumsbereich::Gueltig);
        const int leer = int(MainAbfragen::Datumsbereich::Unvollstaendig);
        const int umgekehrt = int(MainAbfragen::Datumsbereich::Umgekehrt);
        QTest::newRow("beide leer") << "" << "" << leer;
        QTest::newRow("ohne Ende") << "2024-06-01" << "" << leer;
        // An empty start sorts before any date, so a plain comparison would accept this pair. The
        // check for missing dates therefore has to come before the check of the order.
        QTest::newRow("ohne Start") << "" << "2024-06-01" << leer;
        QTest::newRow("Start nach Ende") << "2024-06-03" << "2024-06-01" << umgekehrt;
        // Day and month both fall here, 31 to 1 and 12 to 1, and only the year rises. The span
        // counts as valid only if the year is compared first.
        QTest::newRow("über den Jahreswechsel") << "2024-12-31" << "2025-01-01" << gueltig;
        // Equal dates are valid, so the span includes both its ends.
        QTest::newRow("gleicher Tag") << "2024-06-02" << "2024-06-02" << gueltig;
        QTest::newRow("ganze Vivar") << "2024-06-01" << "2024-06-04" << gueltig;
    }
    void datumPruefen()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(int, ergebnis);
        QCOMPARE(int(MainAbfragen::datumPruefen(start, end)), ergebnis);
    }

    // start and end are positions in the date lists, which hold one entry per leg: 0 is 06-01, 1
    // and 2 are both 06-02, 3 is 06-03 and 4 is 06-04.
    void tripZeitraum_data()
    {
        QTest::addColumn<bool>("neuGeoeffnet");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<QString>("summe");
        QTest::addColumn<QString>("warnung");
        // 180 + 220 + 95 = 495. The legs with an empty and an unreadable distance add nothing but
        // are among the 5 entries. A span that covers the whole trip is labelled as such and not
        // by its dates.
        const QString ganz = "Tageskilometer-Summe (gesamte Vivar): 495 km  [5 Einträge]";
        QTest::newRow("ganze Vivar") << false << 0 << 4 << 5 << ganz << "";
        // Positions 1 and 2 are two legs of one day. Both are found: one brings 220 km, the other
        // an empty distance, hence 220 km with 2 entries.
        QTest::newRow("gleicher Tag") << false << 1 << 2 << 2
                                      << "Tageskilometer-Summe (2024-06-02 bis 2024-06-02): 220 km  [2 Einträge]" << "";
        // The end is position 1, yet three legs are found, because the filter compares dates and
        // the leg at position 2 has the same date. 180 + 220 + nothing gives 400.
        QTest::newRow("Anfang") << false << 0 << 1 << 3
                                << "Tageskilometer-Summe (2024-06-01 bis 2024-06-02): 400 km  [3 Einträge]" << "";
        // A reversed span only warns. The five rows and the sum loaded before stay as they were.
        QTest::newRow("Start nach Ende") << false << 3 << 0 << 5 << ganz
                                         << "Ungültiger Datumsbereich:\nDas Enddatum liegt VOR dem Startdatum.";
        // The positions of -1 are never used: this row reopens the frame instead of choosing
        // dates, so the lists are empty when the filter is pressed.
        QTest::newRow("leere Listen") << true << -1 << -1 << 0 << "Tageskilometer-Summe: –"
                                      << "Bitte Start- und Enddatum auswählen.";
    }
    void tripZeitraum()
    {
        QFETCH(bool, neuGeoeffnet);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, zeilen);
        QFETCH(QString, summe);
        QFETCH(QString, warnung);
        klick("pushTagestrip");
        waehle("comboTripReise", NORDKAP);
        // A day with two legs stands twice in the list, unlike in the cost view, where each date
        // appears once.
        QCOMPARE(eintraege(w<QComboBox>("comboTripDatumStart")),
                 QStringList({"2024-06-01", "2024-06-02", "2024-06-02", "2024-06-03", "2024-06-04"}));
        // Choosing a trip sets the span from the first to the last entry, so pressing the filter
        // without touching the dates shows the whole trip.
        QCOMPARE(w<QComboBox>("comboTripDatumStart")->currentIndex(), 0);
        QCOMPARE(w<QComboBox>("comboTripDatumEnd")->currentIndex(), 4);
        // Going back and opening the frame again clears dates and rows but keeps the chosen trip,
        // which leads to the "no dates" warning although a trip is selected.
        if (neuGeoeffnet) {
            klick("pushBackTrip");
            klick("pushTagestrip");
            QCOMPARE(w<QComboBox>("comboTripReise")->currentText(), NORDKAP);
        } else {
            w<QComboBox>("comboTripDatumStart")->setCurrentIndex(start);
            w<QComboBox>("comboTripDatumEnd")->setCurrentIndex(end);
        }
        klick("pushTripFilterAnwenden");
        QCOMPARE(modell("tableTrip")->rowCount(), zeilen);
        QCOMPARE(text("labelTripSumme"), summe);
        if (warnung.isEmpty())
            QVERIFY(!DialogAntworter::sichtbareMeldung());
        else
            QVERIFY2(meldungstext().contains(warnung), qPrintable(meldungstext()));
    }

    void tripFilterZuruecksetzen()
    {
        klick("pushTagestrip");
        waehle("comboTripReise", NORDKAP);
        // Position 2 is the second entry for 06-02. Four rows are expected and not three, because
        // the leg at position 1 falls on the same date.
        w<QComboBox>("comboTripDatumStart")->setCurrentIndex(2);
        klick("pushTripFilterAnwenden");
        QCOMPARE(modell("tableTrip")->rowCount(), 4);
        klick("pushTripFilterReset");
        QCOMPARE(w<QComboBox>("comboTripDatumStart")->currentIndex(), 0);
        QCOMPARE(modell("tableTrip")->rowCount(), 5);
        QCOMPARE(text("labelTripSumme"), QString("Tageskilometer-Summe (gesamte Vivar): 495 km  [5 Einträge]"));
        // Reopened, the lists are empty: the reset loads the whole trip without a date condition.
        klick("pushBackTrip");
        klick("pushTagestrip");
        // The trip is still selected, but its rows are not loaded again on opening.
        QCOMPARE(modell("tableTrip")->rowCount(), 0);
        klick("pushTripFilterReset");
        QCOMPARE(modell("tableTrip")->rowCount(), 5);
        QCOMPARE(text("labelTripSumme"), QString("Tageskilometer-Summe (gesamte Vivar): 495 km  [5 Einträge]"));
    }

    void tripOhneTagestrips()
    {
        klick("pushTagestrip");
        waehle("comboTripReise", "Bretagne");
        QCOMPARE(w<QComboBox>("comboTripDatumStart")->count(), 0);
        QCOMPARE(modell("tableTrip")->rowCount(), 0);
        // The headers stay even without rows, so the table keeps its shape when a trip has no
        // legs.
        QCOMPARE(modell("tableTrip")->columnCount(), 25);
        // A chosen trip without legs gives a real sum of 0 km. The dash further down means that no
        // trip is chosen, and the two must stay distinct.
        QCOMPARE(text("labelTripSumme"), QString("Tageskilometer-Summe (gesamte Vivar): 0 km  [0 Einträge]"));
        waehle("comboTripReise", "");
        QCOMPARE(text("labelTripSumme"), QString("Tageskilometer-Summe: –"));
    }

    // ---- day-trip list ----

    void tripListe()
    {
        klick("pushTagestrip");
        waehle("comboTripReise", NORDKAP);
        QStandardItemModel *m = modell("tableTrip");
        QTableView *v = w<QTableView>("tableTrip");
        QCOMPARE(m->columnCount(), 25);
        // Column 0 holds the event's id and not the leg's, which is why the values run from 10 and
        // not from 1.
        QCOMPARE(spalte(m, 0), QStringList({"10", "11", "12", "13", "14"}));
        for (int s = 0; s < 25; ++s)
            QCOMPARE(v->isColumnHidden(s), s < 5);
        QCOMPARE(m->headerData(9, Qt::Horizontal).toString(), QString("Tages Km"));
        // Green marks the column the list is ordered by, in the header and, as the loop below
        // checks, in each cell of that column.
        QVERIFY(gruen(m->headerData(5, Qt::Horizontal, Qt::BackgroundRole)));
        QVERIFY(!gruen(m->headerData(6, Qt::Horizontal, Qt::BackgroundRole)));
        for (int r = 0; r < m->rowCount(); ++r)
            QVERIFY(gruen(m->index(r, 5).data(Qt::BackgroundRole)));

        // Decimals with a comma; the photo and text lists of the leg's set.
        QCOMPARE(m->item(0, 13)->text(), QString("Tromsø"));
        // Stored as the number 69.65 and shown with a comma. The altitude two columns on is
        // already a text with a comma and passes through as it is.
        QCOMPARE(m->item(0, 14)->text(), QString("69,65"));
        QCOMPARE(m->item(0, 15)->text(), QString("18,96"));
        QCOMPARE(m->item(0, 16)->text(), QString("12,5"));
        // File lists are shown as stored, with the closing comma. They are only split into names
        // for the text view.
        QCOMPARE(m->item(0, 17)->text(), QString("tromso.gpx,"));
        QCOMPARE(m->item(0, 19)->text(), QString("sonnig,windig"));
        QCOMPARE(m->item(0, 21)->text(), QString("12,5"));
        QCOMPARE(m->item(0, 23)->text(), QString("f1.jpg,f2.jpg,"));
        QCOMPARE(m->item(0, 24)->text(), QString("route.pdf, karte.pdf,"));
        QCOMPARE(m->item(1, 23)->text(), QString("nurfoto.jpg,"));
        // This leg has no photo set. The cell still needs an item with an empty text, since item()
        // would return null for a cell that was never filled.
        QCOMPARE(m->item(3, 23)->text(), QString());
        QCOMPARE(m->item(3, 24)->text(), QString());
        // A leg whose place row is gone is still listed and counted.
        QCOMPARE(m->item(4, 13)->text(), QString());
        // The missing place must not remove the leg. If it did, the sum would fall from 495 to 400
        // and one entry would be lost.
        QCOMPARE(m->item(4, 9)->text(), QString("95"));

        // Empty and non-numeric daily kilometres are listed and counted but add nothing.
        QCOMPARE(m->item(2, 9)->text(), QString());
        QCOMPARE(m->item(3, 9)->text(), QString("abc"));
        // The database adds up on its own here, so the label is checked against the stored rows
        // and not only against a fixed text.
        QCOMPARE(TestUmgebung::wert(SQL_KM_SUMME, {NORDKAP}).toLongLong(), 495LL);
        QCOMPARE(text("labelTripSumme"), QString("Tageskilometer-Summe (gesamte Vivar): 495 km  [5 Einträge]"));
    }

    void kmSumme_data()
    {
        QTest::addColumn<QStringList>("werte");
        QTest::addColumn<qint64>("summe");
        QTest::newRow("leer") << QStringList() << qint64(0);
        QTest::newRow("ganze Zahlen") << QStringList({"180", "220"}) << qint64(400);
        // Entries that cannot be read are skipped one by one and do not spoil the rest of the sum.
        QTest::newRow("leer und Text") << QStringList({"180", "", "abc", " "}) << qint64(180);
        // Decimals are dropped whole and not cut to 12; with cutting, the sum would be 12 + 12 +
        // 10 = 34.
        QTest::newRow("Dezimalzahl zählt nicht") << QStringList({"12,5", "12.5", "10"}) << qint64(10);
        // A sign is accepted and negative values are subtracted: -5 + 10 = 5.
        QTest::newRow("negativ") << QStringList({"-5", "10"}) << qint64(5);
    }
    void kmSumme()
    {
        QFETCH(QStringList, werte);
        QFETCH(qint64, summe);
        QCOMPARE(MainAbfragen::kmSumme(werte), summe);
    }

    // ---- trip costs ----

    void euroSumme_data()
    {
        QTest::addColumn<QStringList>("werte");
        QTest::addColumn<double>("summe");
        QTest::newRow("Punkt") << QStringList({"12.5"}) << 12.5;
        QTest::newRow("Komma") << QStringList({"12,50"}) << 12.5;
        // Both ways of writing can stand side by side in one list, because the column holds
        // numbers as well as texts.
        QTest::newRow("beide") << QStringList({"12.5", "12,50"}) << 25.0;
        // An amount with a grouping dot counts as unreadable and adds 0. It must not slip in as
        // 1.234 or as 1234.56. Cost 3 of the test data relies on the same rule.
        QTest::newRow("Tausenderpunkt") << QStringList({"1.234,56"}) << 0.0;
        QTest::newRow("leer und Text") << QStringList({"", "abc", "10"}) << 10.0;
        QTest::newRow("nichts") << QStringList() << 0.0;
    }
    void euroSumme()
    {
        QFETCH(QStringList, werte);
        QFETCH(double, summe);
        // QCOMPARE compares doubles with a small relative tolerance, so the sums need not match to
        // the last bit.
        QCOMPARE(MainAbfragen::euroSumme(werte), summe);
    }

    void kostenAlle()
    {
        klick("pushReisekosten");
        // The category choice only appears once a trip is chosen.
        QVERIFY(w<QComboBox>("comboKostenKat")->isHidden());
        waehle("comboKostenReise", NORDKAP);
        QVERIFY(!w<QComboBox>("comboKostenKat")->isHidden());
        QVERIFY(!w<QLabel>("labelKostenKat")->isHidden());
        // Distinct dates, without the refuelling's.
        QCOMPARE(eintraege(w<QComboBox>("comboKostenDatumStart")),
                 QStringList({"2024-06-01", "2024-06-02", "2024-06-03", "2024-06-05", "2024-06-06"}));
        // The last date is 06-06 and not 06-07, since the only cost on 06-07 is the refuelling.
        QCOMPARE(w<QComboBox>("comboKostenDatumEnd")->currentText(), QString("2024-06-06"));

        QStandardItemModel *m = modell("tableReisekosten");
        QTableView *v = w<QTableView>("tableReisekosten");
        QCOMPARE(m->columnCount(), 13);
        for (int s = 0; s < 13; ++s)
            QCOMPARE(v->isColumnHidden(s), s < 5);
        // Events 20 to 26 in date order. 27 is the refuelling and 28 belongs to another trip.
        QCOMPARE(spalte(m, 0), QStringList({"20", "21", "22", "23", "24", "25", "26"}));
        QVERIFY(!spalte(m, 8).contains("Tanken"));
        QCOMPARE(spalte(m, 8).value(0), QString("Hotel"));
        QCOMPARE(m->item(0, 7)->text(), QString("1000"));
        // The stored number 12.5 is shown with a comma and two decimals, so it looks the same as
        // the stored text '12,50' in the next row.
        QCOMPARE(m->item(0, 9)->text(), QString("12,50"));
        QCOMPARE(m->item(0, 10)->text(), QString("12,50"));
        QCOMPARE(m->item(0, 11)->text(), QString("Tromsø"));
        QCOMPARE(m->item(0, 12)->text(), QString("Hotel am Hafen"));
        QCOMPARE(m->item(1, 10)->text(), QString("12,50"));
        // Saved on the reserved "no place" and without any place: both listed and summed.
        QCOMPARE(m->item(1, 2)->text(), QString("1"));
        // The row keeps the id of the reserved place in hidden column 2, but the visible name
        // stays blank.
        QCOMPARE(m->item(1, 11)->text(), QString());
        QCOMPARE(m->item(6, 10)->text(), QString("100,25"));
        QVERIFY(gruen(m->headerData(5, Qt::Horizontal, Qt::BackgroundRole)));
        QVERIFY(!gruen(m->headerData(8, Qt::Horizontal, Qt::BackgroundRole)));

        QSqlQuery q;
        q.prepare(SQL_EURO_SUMME);
        q.addBindValue(NORDKAP);
        // exec() has to come first; && makes sure that next() is only called on a query that ran.
        QVERIFY(q.exec() && q.next());
        // 12.5 + 12.5 + 100.25 = 125.25. The grouped, empty, NULL and unreadable amounts add 0,
        // and the refuelling's 80 is excluded by its category.
        QCOMPARE(q.value(0).toDouble(), 125.25);
        // The count includes the rows whose amount adds nothing, just as the label's entry count
        // does.
        QCOMPARE(q.value(1).toInt(), m->rowCount());
        QCOMPARE(text("labelKostenSumme"), QString("Kosten-Summe (Euro, alle Kategorien): 125,25 €  [7 Einträge]"));
    }

    // A start of -1 leaves the dates as the trip choice set them, from first to last. markiert is
    // the column expected in green: 8 when a category is chosen, otherwise 5 for the date order.
    void kostenFilter_data()
    {
        QTest::addColumn<QString>("kategorie");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QStringList>("ereignisse");
        QTest::addColumn<QString>("summe");
        QTest::addColumn<int>("markiert");
        // Events 20 and 22 are both hotels, but 22 holds '1.234,56', which adds nothing. So two
        // entries give only 12,50.
        QTest::newRow("Kategorie") << "Hotel" << -1 << -1 << QStringList({"20", "22"})
                                   << "Kosten-Summe (Euro, Kategorie 'Hotel'): 12,50 €  [2 Einträge]" << 8;
        // No match is no error: the sum reads 0,00 with 0 entries, and the green header stays on
        // the category column.
        QTest::newRow("Kategorie ohne Kosten") << "Transport" << -1 << -1 << QStringList()
                                               << "Kosten-Summe (Euro, Kategorie 'Transport'): 0,00 €  [0 Einträge]" << 8;
        // Position 2 is 06-03, with one grouped and one empty amount. The sum is 0,00 although two
        // rows are listed.
        QTest::newRow("gleicher Tag") << "" << 2 << 2 << QStringList({"22", "23"})
                                      << "Kosten-Summe (Euro, alle Kategorien): 0,00 €  [2 Einträge]" << 5;
        // Positions 0 to 1 cover 06-01 and 06-02. Of the two costs in that span only event 21 is
        // in this category, so both conditions have to hold together.
        QTest::newRow("Zeitraum und Kategorie") << "Camping" << 0 << 1 << QStringList({"21"})
                                                << "Kosten-Summe (Euro, Kategorie 'Camping'): 12,50 €  [1 Einträge]" << 8;
    }
    void kostenFilter()
    {
        QFETCH(QString, kategorie);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QStringList, ereignisse);
        QFETCH(QString, summe);
        QFETCH(int, markiert);
        klick("pushReisekosten");
        waehle("comboKostenReise", NORDKAP);
        if (start >= 0) {
            w<QComboBox>("comboKostenDatumStart")->setCurrentIndex(start);
            w<QComboBox>("comboKostenDatumEnd")->setCurrentIndex(end);
        }
        waehle("comboKostenKat", kategorie);
        klick("pushKostenFilterAnwenden");
        QStandardItemModel *m = modell("tableReisekosten");
        QCOMPARE(spalte(m, 0), ereignisse);
        QCOMPARE(text("labelKostenSumme"), summe);
        QVERIFY(gruen(m->headerData(markiert, Qt::Horizontal, Qt::BackgroundRole)));
        // The other of the two columns must have lost its mark, so that there are never two green
        // headers at once.
        QVERIFY(!gruen(m->headerData(markiert == 8 ? 5 : 8, Qt::Horizontal, Qt::BackgroundRole)));
        QVERIFY(!DialogAntworter::sichtbareMeldung());
    }

    void kostenZeitraumUngueltig()
    {
        klick("pushReisekosten");
        waehle("comboKostenReise", NORDKAP);
        // Position 3 is 06-05 and position 1 is 06-02, so the span runs backwards.
        w<QComboBox>("comboKostenDatumStart")->setCurrentIndex(3);
        w<QComboBox>("comboKostenDatumEnd")->setCurrentIndex(1);
        klick("pushKostenFilterAnwenden");
        QVERIFY(meldungstext().contains("Ungültiger Datumsbereich:\nDas Enddatum liegt VOR dem Startdatum."));
        // The seven rows loaded with the trip stay, as in the leg view.
        QCOMPARE(modell("tableReisekosten")->rowCount(), 7);
        // Without this the second message check below could be satisfied by the first warning
        // still on screen.
        meldungSchliessen();
        klick("pushKostenFilterReset");
        QCOMPARE(w<QComboBox>("comboKostenDatumStart")->currentIndex(), 0);
        QCOMPARE(w<QComboBox>("comboKostenDatumEnd")->currentIndex(), 4);
        QCOMPARE(modell("tableReisekosten")->rowCount(), 7);
        // Reopened, the date lists are empty.
        klick("pushBackKosten");
        klick("pushReisekosten");
        klick("pushKostenFilterAnwenden");
        QVERIFY(meldungstext().contains("Bitte Start- und Enddatum auswählen."));
        // Unlike the reversed span, missing dates go with an empty view, so the label shows the
        // dash and not a sum.
        QCOMPARE(text("labelKostenSumme"), QString("Kosten-Summe (Euro): –"));
    }

    // The button sits in the cost view, yet it resets all three trip choices and their tables. The
    // test therefore fills every view first, so that each one has something to lose.
    void neueAbfrageLeertAlleReisen()
    {
        // The trip and text boxes are set while their frames are closed; choosing an entry loads
        // the rows all the same.
        waehle("comboTripReise", NORDKAP);
        waehle("comboTexteReise", NORDKAP);
        klick("pushReisekosten");
        waehle("comboKostenReise", NORDKAP);
        waehle("comboKostenKat", "Hotel");
        QCOMPARE(modell("tableTrip")->rowCount(), 5);
        QCOMPARE(modell("tableTexte")->rowCount(), 5);
        // Choosing the category already narrows the list to the two hotel rows, without pressing
        // the filter button.
        QCOMPARE(modell("tableReisekosten")->rowCount(), 2);

        klick("pushKostenNeu");
        for (const char *c : {"comboTripReise", "comboKostenReise", "comboTexteReise", "comboKostenKat"})
            QCOMPARE(w<QComboBox>(c)->currentIndex(), 0);
        // The whole list is compared because a refill without clearing would leave every trip in
        // it twice.
        QCOMPARE(eintraege(w<QComboBox>("comboTripReise")), QStringList({"", "alpen", "Bretagne", "Nordkap"}));
        QCOMPARE(modell("tableTrip")->rowCount(), 0);
        QCOMPARE(w<QComboBox>("comboTripDatumStart")->count(), 0);
        QCOMPARE(text("labelTripSumme"), QString("Tageskilometer-Summe: –"));
        QCOMPARE(modell("tableTexte")->rowCount(), 0);
        QCOMPARE(modell("tableReisekosten")->rowCount(), 0);
        // Only rows are removed. The headers must survive, as the next query fills the same
        // columns.
        QCOMPARE(modell("tableReisekosten")->columnCount(), 13);
        QCOMPARE(w<QComboBox>("comboKostenDatumStart")->count(), 0);
        QCOMPARE(text("labelKostenSumme"), QString("Kosten-Summe (Euro): –"));
        QVERIFY(w<QComboBox>("comboKostenKat")->isHidden());
        QVERIFY(w<QLabel>("labelKostenKat")->isHidden());
    }

    // ---- contacts ----

    void kontakteOrdnung_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QStringList>("nachnamen");
        QTest::addColumn<int>("markiert");
        // A to Z fold their case; an umlaut sorts after them. The trip order is the stored name's.
        QTest::newRow("Nachname") << "pushNachname" << QStringList({"anders", "Berger", "Cordes", "zeller", "Ärmel"}) << 7;
        // The order follows anna, Bob, eva, Udo, Ödön, while the list shows the matching surnames.
        QTest::newRow("Vorname") << "pushVorname" << QStringList({"Cordes", "Ärmel", "Berger", "anders", "zeller"}) << 8;
        // Here case is not folded: 'alpen' comes last, after the capitals, though it leads in the
        // trip boxes. Berger comes first through the catch-all trip, whose stored name begins with
        // A.
        QTest::newRow("Reisen") << "pushKontakteReisen" << QStringList({"Berger", "Cordes", "anders", "Ärmel", "zeller"})
                                << 4;
    }
    void kontakteOrdnung()
    {
        QFETCH(QString, knopf);
        QFETCH(QStringList, nachnamen);
        QFETCH(int, markiert);
        klick("pushKontakte");
        QStandardItemModel *m = modell("tableKontakte");
        // Opening the frame shows headers only. Contacts are loaded when one of the three order
        // buttons is pressed.
        QCOMPARE(m->rowCount(), 0);
        QCOMPARE(m->columnCount(), 17);
        klick(knopf);
        QCOMPARE(spalte(m, 7), nachnamen);
        // Runs over all visible columns, so a mark left behind by an earlier ordering would be
        // noticed.
        for (int s = 4; s < 17; ++s)
            QCOMPARE(gruen(m->headerData(s, Qt::Horizontal, Qt::BackgroundRole)), s == markiert);
        for (int r = 0; r < m->rowCount(); ++r)
            QVERIFY(gruen(m->index(r, markiert).data(Qt::BackgroundRole)));
    }

    void kontakteInhalt()
    {
        klick("pushKontakte");
        klick("pushNachname");
        QStandardItemModel *m = modell("tableKontakte");
        QTableView *v = w<QTableView>("tableKontakte");
        for (int s = 0; s < 17; ++s)
            QCOMPARE(v->isColumnHidden(s), s < 4);
        QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QString("kon_id"));
        QCOMPARE(m->headerData(16, Qt::Horizontal).toString(), QString("Fotos"));
        // The catch-all trips' contacts are listed; a contact whose place row is gone as well.
        QCOMPARE(spalte(m, 4), QStringList({"Nordkap", "Allgemein - Keine Vivar", "Nordkap", "alpen", "Sonstige"}));
        // Blank for three different reasons: Berger and Ärmel are on the reserved place, and the
        // place of Cordes no longer exists.
        QCOMPARE(spalte(m, 5), QStringList({"Tromsø", "", "", "Alta", ""}));
        QCOMPARE(spalte(m, 6), QStringList({"2024-06-01", "Mai", "", "", ""}));
        // The note follows the reference to a set, not its content: Cordes points to set 2, which
        // has texts but no photo list, and still gets it. Ärmel's empty reference counts as none.
        QCOMPARE(spalte(m, 16), QStringList({"Fotos vorhanden", "", "Fotos vorhanden", "", ""}));
        // Pressing again reloads from the database.
        QVERIFY(TestUmgebung::sql("DELETE FROM tblkontakt WHERE kon_id = 1"));
        klick("pushNachname");
        QCOMPARE(m->rowCount(), 4);
        QVERIFY(TestUmgebung::sql("DELETE FROM tblkontakt"));
        klick("pushVorname");
        QCOMPARE(m->rowCount(), 0);
        QCOMPARE(m->columnCount(), 17);
        // The column is marked even when no contact is left to order.
        QVERIFY(gruen(m->headerData(8, Qt::Horizontal, Qt::BackgroundRole)));
    }

    // ---- saved texts ----

    void textNamen_data()
    {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QStringList>("namen");
        // The closing comma is part of the stored form and must not produce an empty last name.
        QTest::newRow("gespeichert") << "a.pdf,b.pdf," << QStringList({"a.pdf", "b.pdf"});
        QTest::newRow("Blank nach Komma") << "a.pdf, b.pdf," << QStringList({"a.pdf", "b.pdf"});
        QTest::newRow("ohne Schlusskomma") << "a.pdf, b.pdf" << QStringList({"a.pdf", "b.pdf"});
        QTest::newRow("ein Name") << "x.pdf" << QStringList({"x.pdf"});
        QTest::newRow("leer") << "" << QStringList();
        QTest::newRow("nur Kommas") << ",,," << QStringList();
        QTest::newRow("nur Blanks") << " , ," << QStringList();
        // Empty parts vanish without ending the list, so the names after a gap are kept.
        QTest::newRow("Lücke") << "a.pdf,,b.pdf," << QStringList({"a.pdf", "b.pdf"});
        // Repeated names are kept; the list shows what was saved.
        QTest::newRow("zweimal") << "a.pdf,a.pdf," << QStringList({"a.pdf", "a.pdf"});
        // Splitting judges nothing: names with folders come through unchanged. They are refused
        // later, when the text is opened.
        QTest::newRow("Pfad bleibt Name") << "../x,a/b.pdf," << QStringList({"../x", "a/b.pdf"});
    }
    void textNamen()
    {
        QFETCH(QString, liste);
        QFETCH(QStringList, namen);
        QCOMPARE(MainAbfragen::textNamen(liste), namen);
    }

    void texteListe()
    {
        klick("pushTexte");
        waehle("comboTexteReise", NORDKAP);
        QStandardItemModel *m = modell("tableTexte");
        QCOMPARE(m->columnCount(), 3);
        QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QString("Texte"));
        // The contact's text of the same trip is not listed.
        QCOMPARE(spalte(m, 2), QStringList({"route.pdf", "karte.pdf", "../x", "a/b.pdf", "fehlt.pdf"}));
        // Each name gets its own row and repeats the date of its event, so two names of 06-01 and
        // three of 06-05 make five rows.
        QCOMPARE(spalte(m, 1), QStringList({"2024-06-01", "2024-06-01", "2024-06-05", "2024-06-05", "2024-06-05"}));
        QCOMPARE(spalte(m, 0).value(0), NORDKAP);
        // Listing gives no warning about missing files or names with folders. That only happens on
        // opening.
        QVERIFY(!DialogAntworter::sichtbareMeldung());

        // This trip has a contact but no event, so there is nothing to list.
        waehle("comboTexteReise", "alpen");
        QCOMPARE(m->rowCount(), 0);
        waehle("comboTexteReise", NORDKAP);
        // Reopened, the list is empty although the trip is still chosen.
        klick("pushBackTexte");
        klick("pushTexte");
        QCOMPARE(m->rowCount(), 0);
        QCOMPARE(w<QComboBox>("comboTexteReise")->currentText(), NORDKAP);
        waehle("comboTexteReise", "");
        QCOMPARE(m->rowCount(), 0);
    }

    // The rows follow the order in texteListe(): 0 is route.pdf, 1 is karte.pdf, 2 is ../x and 3
    // is a/b.pdf.
    void texteOeffnen_data()
    {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<bool>("geoeffnet");
        QTest::addColumn<QString>("warnung");
        QTest::newRow("vorhanden") << 0 << 2 << true << "";
        // Only column 2 opens a text. A double click on the other columns does nothing and gives
        // no warning.
        QTest::newRow("Vivar-Spalte") << 0 << 0 << false << "";
        QTest::newRow("Datum-Spalte") << 0 << 1 << false << "";
        // %1 stands for the text folder, which is only known at run time and is put in when the
        // message is compared. This file is the one of the first four rows that the test does not
        // create.
        QTest::newRow("fehlt") << 1 << 2 << false << "Die PDF-Datei wurde nicht gefunden:\n%1karte.pdf";
        QTest::newRow("Elternordner") << 2 << 2 << false << "kein reiner Dateiname";
        QTest::newRow("Unterordner") << 3 << 2 << false << "kein reiner Dateiname";
    }
    void texteOeffnen()
    {
        QFETCH(int, zeile);
        QFETCH(int, spalte);
        QFETCH(bool, geoeffnet);
        QFETCH(QString, warnung);
        // The files behind the unsafe names exist, so only the name check keeps them shut.
        TestUmgebung::schreibeDatei(Pfade::pdfTexte() + "route.pdf", "%PDF-1.4");
        TestUmgebung::schreibeDatei(Pfade::pdfRoot() + "/x", "ausserhalb");
        TestUmgebung::schreibeDatei(Pfade::pdfTexte() + "a/b.pdf", "%PDF-1.4");
        // Has to exist before the double click, since it records the addresses the window asks to
        // open.
        UrlRecorder recorder;
        klick("pushTexte");
        waehle("comboTexteReise", NORDKAP);
        QTableView *v = w<QTableView>("tableTexte");
        doppelklick(v, v->model()->index(zeile, spalte));
        QVERIFY(!editorOffen(v));
        // The whole list is compared, so opening the same file twice would fail as well.
        if (geoeffnet)
            QCOMPARE(recorder.urls, QList<QUrl>({QUrl::fromLocalFile(Pfade::pdfTexte() + "route.pdf")}));
        else
            QCOMPARE(recorder.urls.size(), 0);
        if (warnung.isEmpty())
            QVERIFY(!DialogAntworter::sichtbareMeldung());
        else
            QVERIFY2(meldungstext().contains(QString(warnung).replace("%1", Pfade::pdfTexte())),
                     qPrintable(meldungstext()));
        // Neither opening nor refusing a text may change the list.
        QCOMPARE(v->model()->rowCount(), 5);
    }

    // ---- read-only tables ----

    void tabellenNurLesbar_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("laden");
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<int>("spalte");
        // Contacts are loaded by a button and the other three by choosing a trip, so in every row
        // one of combo and laden is empty.
        QTest::newRow("Kontakte") << "pushKontakte" << "" << "pushNachname" << "tableKontakte" << 7;
        QTest::newRow("Tagestrips") << "pushTagestrip" << "comboTripReise" << "" << "tableTrip" << 11;
        QTest::newRow("Reisekosten") << "pushReisekosten" << "comboKostenReise" << "" << "tableReisekosten" << 12;
        // Column 1 is used because a double click on column 2 would try to open the text.
        QTest::newRow("Texte") << "pushTexte" << "comboTexteReise" << "" << "tableTexte" << 1;
    }
    void tabellenNurLesbar()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, combo);
        QFETCH(QString, laden);
        QFETCH(QString, tabelle);
        QFETCH(int, spalte);
        klick(knopf);
        if (!combo.isEmpty())
            waehle(combo, NORDKAP);
        if (!laden.isEmpty())
            klick(laden);
        QTableView *v = w<QTableView>(tabelle);
        // Editing is ruled out twice, by the view's triggers and below by the flags of every cell.
        // Either alone would still let code paths through that only ask the other.
        QCOMPARE(v->editTriggers(), QAbstractItemView::NoEditTriggers);
        const QAbstractItemModel *m = v->model();
        // Without any row the loops below would check nothing and pass.
        QVERIFY(m->rowCount() > 0);
        for (int r = 0; r < m->rowCount(); ++r)
            for (int s = 0; s < m->columnCount(); ++s)
                QVERIFY(!(m->flags(m->index(r, s)) & Qt::ItemIsEditable));
        const QString vorher = m->index(0, spalte).data().toString();
        doppelklick(v, m->index(0, spalte));
        // Typing and Return try the other usual ways into an editor, after the double click.
        QTest::keyClicks(v, "xyz");
        QTest::keyClick(v, Qt::Key_Return);
        QVERIFY(!editorOffen(v));
        QCOMPARE(m->index(0, spalte).data().toString(), vorher);
    }

    // ---- failures ----

    void ladefehler_data()
    {
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("ansicht");
        QTest::addColumn<int>("spalten");
        QTest::addColumn<QString>("warnung");
        QTest::newRow("Kontakte") << "tblkontakt" << "pushKontakte" << "" << "tableKontakte" << 17
                                  << "Datenbank-Fehler beim Laden der Kontakte:\n";
        QTest::newRow("Tagestrips") << "tblreisetagestrip" << "pushTagestrip" << "comboTripReise" << "tableTrip" << 25
                                    << "Datenbank-Fehler beim Laden der Trip-Daten:\n";
        QTest::newRow("Reisekosten") << "tblkosten" << "pushReisekosten" << "comboKostenReise" << "tableReisekosten"
                                     << 13 << "Datenbank-Fehler beim Laden der Reisekosten:\n";
        // The texts come from the photo table, so that is the one to take away here.
        QTest::newRow("Texte") << "tblfotos" << "pushTexte" << "comboTexteReise" << "tableTexte" << 3
                               << "Datenbank-Fehler beim Laden der Texte:\n";
    }
    void ladefehler()
    {
        QFETCH(QString, tabelle);
        QFETCH(QString, knopf);
        QFETCH(QString, combo);
        QFETCH(QString, ansicht);
        QFETCH(int, spalten);
        QFETCH(QString, warnung);
        // Done after init() has built the window, so the trips are already in the boxes and the
        // failure hits only the query of the view under test.
        QVERIFY(TestUmgebung::sql("ALTER TABLE " + tabelle + " RENAME TO " + tabelle + "_weg"));
        klick(knopf);
        if (combo.isEmpty())
            klick("pushNachname");
        else
            waehle(combo, NORDKAP);
        // The message has to carry the database's own words after the window's text, including the
        // name of the missing table.
        QVERIFY2(meldungstext().contains(warnung + "no such table: " + tabelle), qPrintable(meldungstext()));
        QCOMPARE(modell(ansicht)->rowCount(), 0);
        // Even after a failed query the table keeps its headers and shows no rows.
        QCOMPARE(modell(ansicht)->columnCount(), spalten);
    }

    void reisenNichtLesbar()
    {
        // The old window goes first, so that it is not alive while the table it read from is
        // renamed, and only the new one can raise the message.
        fenster.reset();
        QVERIFY(TestUmgebung::sql("ALTER TABLE tblreise RENAME TO tblreise_weg"));
        neuesFenster();
        QVERIFY2(meldungstext().contains("Datenbank-Fehler beim Laden der Reisen:\n"), qPrintable(meldungstext()));
        // The blank entry remains although nothing was read, so the boxes still stand on "no trip
        // chosen".
        for (const char *c : {"comboTripReise", "comboKostenReise", "comboTexteReise"})
            QCOMPARE(eintraege(w<QComboBox>(c)), QStringList({""}));
    }

    // ---- English ----

    void englisch()
    {
        QTranslator englisch;
        QVERIFY(englisch.load(":/i18n/kavi_en_US.qm"));
        // The translator has to be in place before the window is built, because the window fetches
        // texts during construction. The window from init() is still German and is therefore
        // replaced.
        QCoreApplication::installTranslator(&englisch);
        neuesFenster();
        klick("pushTagestrip");
        waehle("comboTripReise", NORDKAP);
        const QString knopf = w<QPushButton>("pushTexte")->text();
        const QString kopf = modell("tableTrip")->headerData(13, Qt::Horizontal).toString();
        const QString vivar = modell("tableTrip")->headerData(5, Qt::Horizontal).toString();
        klick("pushBackTrip");
        klick("pushReisekosten");
        // No trip is chosen in this view, so the label shows its dash form.
        const QString summe = text("labelKostenSumme");
        klick("pushBackKosten");
        klick("pushKontakte");
        klick("pushKontakteReisen");
        // Row 0 in trip order is the contact on the catch-all trip. Its name is translated for
        // display only, while the order follows the stored one.
        const QString catchAll = modell("tableKontakte")->index(0, 4).data().toString();
        // All texts were copied before this point and are compared only afterwards. A failing
        // QCOMPARE leaves the function at once, so the window and the translator are cleared away
        // before the first one.
        fenster.reset();
        QCoreApplication::removeTranslator(&englisch);
        QCOMPARE(knopf, QString("Saved notes"));
        QCOMPARE(kopf, QString("Overnight spot"));
        QCOMPARE(vivar, QString("Trip"));
        QCOMPARE(summe, QString("Cost total (Euro): –"));
        QCOMPARE(catchAll, QString("General - no trip"));
    }
};

// The moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
KAVI_TEST_MAIN(TestMainAbfragen)
#include "tst_mainabfragen.moc"
