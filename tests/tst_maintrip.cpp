// The day-trip window: form, panels, saving, the table, changing and deleting, on a real database.
#include "dialogantworter.h"
#include "fensterhilfe.h"
#include "mainfoto.h"
#include "maintrip.h"
#include "mainnav.h"
#include "mainwetter.h"
#include "meldung.h"
#include "pfade.h"
#include "testumgebung.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTranslator>

#include <memory>

namespace {
// Fragments of the German messages the window shows. Tests look for them with contains() in the
// text that meldungen() hands over, so a reworded message in the window has to be changed here as
// well.
const QString GESPEICHERT = QStringLiteral("Der Datensatz wurde gespeichert");
const QString ABGESCHLOSSEN = QStringLiteral("Das Update ist abgeschlossen");
const QString KEINE_AENDERUNG = QStringLiteral("Es wurden keine Änderungen festgestellt.");

// Returns the id of the new row as text, in the form that ereignis() and the bound SQL values take
// it.
QString reise(const QString &name)
{
    return TestUmgebung::einfuegen("INSERT INTO tblreise (reise_bezeichnung) VALUES (?)", {name});
}

// Inserts a place that no event refers to yet. It belongs to a trip only once ereignis() links the
// two: "Nirgends" in ortslisteDerReise() stays out of the place list for that reason. nav holds
// file names with a comma after each, as in "tour.gpx,".
QString ort(const QString &name, const QVariant &lat = QString(""), const QVariant &lon = QString(""),
            const QVariant &hoehe = QString(""), const QVariant &nav = QVariant())
{
    return TestUmgebung::einfuegen("INSERT INTO tblorte (ort_bezeichnung, ort_lat, ort_lon, ort_hoehe, ort_navDatei) "
                                   "VALUES (?, ?, ?, ?, ?)",
                                   {name, lat, lon, hoehe, nav});
}

// Values for one row of tblreisetagestrip, filled by position: {"1000", "1200", "200", "200",
// "Kiel", "Hafen"} means start 1000, end 1200, 200 km that day, 200 km in total, from Kiel to
// Hafen. Nearly all fields are strings, so the compiler would not notice if a reordered member
// shifted the values in the calls.
struct Etappe
{
    QString start;
    QString ziel;
    QString tages;
    // Running total of the trip including this leg. Nothing here computes it, so a test that
    // builds a chain must add it up itself: after a total of 200, a leg of 100 km carries 300.
    QString gesamt;
    QString von = "";
    QString bis = "";
    QString bem = "";
    // A null QVariant stores NULL, meaning no weather was chosen. Chosen terms are stored in one
    // text with commas and no blanks, as in "sonnig,Regen".
    QVariant wetter = QVariant();
    QString wetterBem = "";
    QString min = "";
    QString max = "";
};

// The columns begin with trip_von and trip_bis while the struct begins with the readings. The
// value list follows the columns, so a new field has to go into the column list, the placeholders
// and the values at the same position.
QString etappe(const Etappe &e)
{
    return TestUmgebung::einfuegen(
        "INSERT INTO tblreisetagestrip (trip_von, trip_bis, trip_startKm, trip_zielKm, trip_tagesKm, "
        "trip_gesamtKm, trip_bemerkungen, wetter_allg, wetter_bem, wetter_min, wetter_max) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {e.von, e.bis, e.start, e.ziel, e.tages, e.gesamt, e.bem, e.wetter, e.wetterBem, e.min, e.max});
}

// Ties a trip, a place and a leg into one record; km is the start reading of the leg, not its end.
// The order of the calls matters: the window treats the event inserted last as the newest,
// whatever its date.
QString ereignis(const QString &reiseId, const QString &ortId, const QString &tripId, const QString &datum,
                 const QString &km, const QVariant &fotoId = QVariant())
{
    return TestUmgebung::einfuegen(
        "INSERT INTO tblereignis (reise_id_f, ort_id_f, trip_id_f, erg_dat_von, erg_km, foto_id_f) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        {reiseId, ortId, tripId, datum, km, fotoId});
}

// Gives a place or a photo set a second user outside the trips. Tests use it to see that changing
// or deleting a day trip leaves a row alone that a contact still refers to.
QString kontakt(const QVariant &ortId, const QVariant &fotoId = QVariant())
{
    return TestUmgebung::einfuegen("INSERT INTO tblkontakt (kon_nachname, ort_id_f, foto_id_f) VALUES ('Muster', ?, ?)",
                                   {ortId, fotoId});
}

QVariant wert(const QString &sql, const QVariantList &werte = {})
{
    return TestUmgebung::wert(sql, werte);
}

// Every row of the tables the window writes, so a test can tell "nothing written".
QString stand()
{
    QStringList zeilen;
    // A change in a table that is not listed here would go unnoticed by the comparisons before and
    // after an action, so a further table the window writes has to be added.
    for (const char *tabelle : {"tblereignis", "tblreisetagestrip", "tblorte", "tblfotos", "tblkontakt"}) {
        // Sorted by the first column, so that two snapshots of the same rows give the same text
        // whatever order the database would return them in.
        QSqlQuery q(QString("SELECT * FROM %1 ORDER BY 1").arg(tabelle));
        while (q.next()) {
            QStringList felder;
            // NULL is spelled out, because toString() gives an empty text for it and a column that
            // went from NULL to empty would otherwise look unchanged.
            for (int i = 0; i < q.record().count(); ++i)
                felder << (q.value(i).isNull() ? "NULL" : q.value(i).toString());
            zeilen << QString(tabelle) + ": " + felder.join("|");
        }
    }
    return zeilen.join("\n");
}

// Counts backwards, so the larger number is the earlier day: tag(10) lies one day before tag(9).
// The format is the one erg_dat_von is stored in, which lets tests compare it directly with table
// cells and query results.
QString tag(int vorHeute)
{
    return QDate::currentDate().addDays(-vorHeute).toString("yyyy-MM-dd");
}

void bild(const QString &pfad)
{
    TestUmgebung::bildSchreiben(pfad, qRgb(255, 0, 0), QSize(4, 4));
}
} // namespace

// Qt Test runs each private slot without arguments as a test, with init() before and cleanup()
// after it, for each data row anew. A test first puts its rows into the database, then calls
// oeffnen(), acts through klick(), eingeben() or laden(), and checks the messages, the widgets and
// the tables.
class TestMainTrip : public QObject
{
    Q_OBJECT

private:
    // Null until oeffnen() has run. The helpers that look up widgets work on this window, so a
    // test must open it before using them.
    std::unique_ptr<MainTrip> fenster;
    // Stands in for the user at dialogs. Answers are queued with ja(), nein() or dateien() before
    // the click that raises the dialog; offen() then tells how many were not used. It outlives the
    // window, since cleanup() asks it for unexpected dialogs after the window is gone.
    std::unique_ptr<DialogAntworter> antworter;
    // The trip "Island", inserted again by init() for each test, so its id is valid only within
    // the running test.
    QString reiseId;

    // Looks a widget up by its object name, so renaming a widget in the form breaks tests at run
    // time and not when compiling.
    template <typename T>
    T *kind(const char *name)
    {
        return Fensterhilfe::suche<T>(fenster.get(), name);
    }
    // click() calls the connected slots directly, so when klick() returns the action is done,
    // including the dialogs that antworter answered. Qt ignores the call on a disabled button.
    void klick(const char *name) { kind<QPushButton>(name)->click(); }
    // A component is a page of its tab widget once its panel was opened, and stands alone before.
    template <typename T>
    T *komponente()
    {
        // Once the panel was opened the component is a descendant of the window and is found here.
        if (T *k = fenster->findChild<T *>())
            return k;
        // Before that it has no parent and has to be searched among the top-level widgets. The
        // first one of the type is taken, which is right as long as a single window with its
        // components exists.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *k = qobject_cast<T *>(w))
                return k;
        }
        return nullptr;
    }
    MainNav *nav() { return komponente<MainNav>(); }
    MainFoto *foto() { return komponente<MainFoto>(); }
    MainWetter *wetter() { return komponente<MainWetter>(); }
    // The cast relies on the view showing the standard item model itself. With a proxy model in
    // between it would give null.
    QStandardItemModel *tabelle() { return qobject_cast<QStandardItemModel *>(kind<QTableView>("tableTrip")->model()); }
    // Rows follow erg_id, so row 0 is the oldest record of the trip. A row or column outside the
    // table gives an empty string instead of an error, so a comparison with an empty text says
    // nothing about whether the row exists.
    QString zelle(int zeile, int spalte) { return tabelle()->index(zeile, spalte).data().toString(); }

    // The rows a test needs must be in the database before this call, as the window fills its
    // trip, readings, places and table from it. What is changed by SQL afterwards shows up only
    // after a reload, as geloeschteNavDateiLaedtTabelle() demonstrates.
    void oeffnen()
    {
        fenster.reset(new MainTrip(nullptr));
        Fensterhilfe::zeigen(fenster.get());
    }

    // Hands over the collected messages and empties the store: kilometerKnoepfe() expects nothing
    // at its end although it fetched three warnings before. Tests therefore also call it just to
    // drop the message laden() causes, so that it cannot be mistaken for the result of the next
    // action.
    QString meldungen() { return DialogAntworter::meldungenAbholen(); }

    // Fills the fields a save checks, without saving. The start reading is the last parameter
    // because just the first record of a trip needs it.
    void eingeben(const QString &ziel, const QDate &datum, const QString &platz, const QString &start = {})
    {
        // A null start means "leave it": for a later leg the window has already put in the end
        // reading of the previous one, and writing over it would cut the chain the test wants to
        // check.
        if (!start.isNull())
            kind<QLineEdit>("lineKmStart")->setText(start);
        kind<QLineEdit>("lineKmZiel")->setText(ziel);
        kind<QDateEdit>("dateTrip")->setDate(datum);
        // The box is editable, so a name that is not in its list, such as "Geysir", stays as typed
        // text and becomes a new place when saved.
        kind<QComboBox>("comboUplatz")->setCurrentText(platz);
    }

    // Replaces the selection of the weather list by exactly these terms. The order of the terms
    // has no effect, because a selection has none; the "umgestellt" row of aenderungWirdErkannt()
    // builds on that.
    void wetterWaehlen(const QStringList &begriffe)
    {
        auto *liste = wetter()->findChild<QListView *>("listWetter");
        // Without clearing, the terms of a loaded record would stay selected, and a test could not
        // take one away.
        liste->selectionModel()->clearSelection();
        for (const QString &b : begriffe) {
            // MatchFixedString compares the whole text without regard to case, and the search
            // stops at the first hit.
            const QModelIndexList treffer =
                liste->model()->match(liste->model()->index(0, 0), Qt::DisplayRole, b, 1, Qt::MatchFixedString);
            // On a miss this leaves just the helper: the test is marked as failed, but its caller
            // runs on.
            QVERIFY2(!treffer.isEmpty(), qPrintable(b));
            liste->selectionModel()->select(treffer.first(), QItemSelectionModel::Select);
        }
    }

    // Puts a record into the form the way a user does, by a double click on its row. This leaves
    // the window in change mode and causes a message, which most callers should fetch before they
    // check a later one.
    void laden(int zeile)
    {
        // The button toggles, so it may be pressed only while the table is folded; otherwise it
        // would close the table that is to be double clicked.
        if (kind<QWidget>("frameTableTrip")->isHidden())
            klick("pushTableShow");
        auto *v = kind<QTableView>("tableTrip");
        Fensterhilfe::doppelklick(v, v->model()->index(zeile, 6));
        // The label holds the row that was loaded, so this shows that the double click arrived and
        // hit the right one.
        QCOMPARE(kind<QLabel>("labelTableIndex")->text(), QString::number(zeile));
    }

    // Chooses a track file through the button of the navigation component. The file is put in a
    // folder of its own, "picks", so that a copy appearing in the navigation folder can only come
    // from the window storing it.
    void navDateiWaehlen(const QString &name)
    {
        const QString pfad = TestUmgebung::basis() + "/picks/" + name;
        TestUmgebung::schreibeDatei(pfad, "<gpx/>");
        // Queued before the click, since the file dialog opens and closes within click().
        antworter->dateien({pfad});
        nav()->findChild<QPushButton *>("pushNavDatei")->click();
        // Zero means that the dialog was really raised and took the path.
        QCOMPARE(antworter->offen(), 0);
    }

    // Island: two legs, the second one the newest.
    struct Zwei
    {
        // Row ids as text. The same digit marks the parts of one record: ort2, trip2 and erg2 make
        // up the newest one.
        QString ort1, ort2, trip1, trip2, erg1, erg2;
    };
    // Most tests start from this chain: 1000 to 1200 on day -10 and 1200 to 1300 on day -9, with
    // totals of 200 and 300. A further leg therefore starts at 1300, may be dated day -8 at the
    // earliest, and a leg to 1400 brings the total to 400.
    Zwei zweiEtappen()
    {
        Zwei z;
        z.ort1 = ort("Hafen");
        z.ort2 = ort("Markt");
        z.trip1 = etappe({"1000", "1200", "200", "200", "Kiel", "Hafen"});
        z.trip2 = etappe({"1200", "1300", "100", "300", "Hafen", "Markt"});
        z.erg1 = ereignis(reiseId, z.ort1, z.trip1, tag(10), "1000");
        // Inserted second, and so the record that the window continues from and the one it lets
        // the user delete.
        z.erg2 = ereignis(reiseId, z.ort2, z.trip2, tag(9), "1200");
        return z;
    }

private slots:
    // Gives each test a database of its own with the trip "Island" added to the two trips that
    // frischesFenster() finds in a new one.
    void init()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
        antworter.reset(new DialogAntworter);
        reiseId = reise("Island");
    }
    // The window goes first, so that a dialog raised while it closes is still recorded. Messages
    // left over are dropped so that the next test starts without them, and a dialog nobody had
    // queued an answer for fails the test here.
    void cleanup()
    {
        fenster.reset();
        meldungen();
        QVERIFY2(antworter->unerwartet().isEmpty(), qPrintable(antworter->unerwartet().join("\n")));
        antworter.reset();
    }

    // ------------------------------------------------------------ window and panels

    void frischesFenster()
    {
        // Removes the trip init() added, so that the window is seen as it opens on a database
        // without user data.
        QVERIFY(TestUmgebung::sql("DELETE FROM tblreise WHERE reise_id = ?", {reiseId}));
        oeffnen();
        auto *reisen = kind<QComboBox>("comboTripReise");
        QCOMPARE(reisen->count(), 2);
        QCOMPARE(reisen->itemText(0), QString("Allgemein - Keine Vivar"));
        QCOMPARE(reisen->itemText(1), QString("Sonstige"));
        QCOMPARE(reisen->currentIndex(), 0);
        // The place list has one entry even without any place: the unnamed one, which stands for
        // no choice.
        QCOMPARE(kind<QComboBox>("comboUplatz")->count(), 1);
        QCOMPARE(kind<QComboBox>("comboUplatz")->itemText(0), QString());
        QCOMPARE(kind<QDateEdit>("dateTrip")->date(), QDate::currentDate());
        QVERIFY(!kind<QLineEdit>("lineKmStart")->isReadOnly());
        QVERIFY(kind<QLineEdit>("lineKmStart")->styleSheet().contains("background-color: white"));
        QVERIFY(kind<QDateEdit>("dateTripLast")->isHidden());
        QVERIFY(kind<QLabel>("labelDatumLast")->isHidden());
        // isHidden() is asked rather than isVisible(), because it tells whether the widget itself
        // was hidden, without regard to its parents.
        for (const char *n : {"pushUpdate", "pushAbbrechen", "pushDelete", "frameTableTrip", "tabFotoText",
                              "pushGalerieShow", "pushTextGalerieShow", "frame_id", "tabWetterShow", "tabNavShow"})
            QVERIFY2(kind<QWidget>(n)->isHidden(), n);
        QVERIFY(kind<QPushButton>("pushSpeichern")->isEnabled());
        QCOMPARE(fenster->windowTitle(), QString("Vivar - Tagestrip"));
        QCOMPARE(kind<QPushButton>("pushKmTag")->cursor().shape(), Qt::ClosedHandCursor);

        // Opened, each tab widget holds its component as its only tab; closed and opened again, still.
        const QList<QPair<const char *, QWidget *>> tabs = {
            {"tabWetterShow", wetter()}, {"tabNavShow", nav()}, {"tabFotoText", foto()}};
        // Each button toggles its panel: round 0 opens the three, round 1 folds them, round 2
        // opens them again. Hence a panel is hidden exactly when mal is 1.
        for (int mal = 0; mal < 3; ++mal) {
            for (const char *knopf : {"pushWetterShow", "pushNavZeigen", "pushFotoShow"})
                klick(knopf);
            for (const auto &t : tabs) {
                auto *tab = kind<QTabWidget>(t.first);
                QCOMPARE(tab->isHidden(), mal == 1);
                QCOMPARE(tab->count(), 1);
                // The pointers were taken before the first click, while the components stood
                // alone. Equality shows that the same object was moved into the tab and not
                // replaced by another.
                QCOMPARE(tab->widget(0), t.second);
            }
        }
        QCOMPARE(kind<QTabWidget>("tabNavShow")->tabText(0), QString("Navigations-Modul"));
        QCOMPARE(kind<QTabWidget>("tabFotoText")->tabText(0), QString("Foto-Text-Modul"));
        QCOMPARE(kind<QTabWidget>("tabWetterShow")->tabText(0), QString("Wetter"));

        // Readings take digits only, at most six.
        auto *ziel = kind<QLineEdit>("lineKmZiel");
        // Typed key by key, because setText() would bypass a validator. The "a" is dropped and the
        // 7 finds no room, which leaves 123456.
        QTest::keyClicks(ziel, "12a34567");
        QCOMPARE(ziel->text(), QString("123456"));

        const QSize frei = fenster->screen()->availableGeometry().size();
        QVERIFY(fenster->width() <= frei.width());
        QVERIFY(fenster->height() <= frei.height());
    }

    // Checks which trip the window opens on and what switching trips brings along. The three legs
    // are inserted in the order Island, Island, Norwegen, while their dates run the other way for
    // Norwegen.
    void neuesteEtappeWaehltReise()
    {
        const QString andere = reise("Norwegen");
        const QString o = ort("Fjord");
        ereignis(reiseId, o, etappe({"500", "600", "100", "100"}), tag(20), "500");
        ereignis(reiseId, o, etappe({"600", "750", "150", "250"}), tag(5), "600");
        ereignis(andere, o, etappe({"10", "20", "10", "10"}), tag(30), "10");
        // A newer refuelling in Island does not count: only day legs choose the trip.
        QVERIFY(TestUmgebung::sql("INSERT INTO tblereignis (reise_id_f, ort_id_f, tank_id_f, erg_dat_von, erg_km) "
                                  "VALUES (?, ?, 1, ?, 900)",
                                  {reiseId, o, tag(1)}));
        oeffnen();
        // Norway's leg is the newest day-trip event, though the oldest by date.
        QCOMPARE(kind<QComboBox>("comboTripReise")->currentText(), QString("Norwegen"));
        // The start reading offered is the end reading of the newest leg of the trip shown.
        QCOMPARE(kind<QLineEdit>("lineKmStart")->text(), QString("20"));
        QCOMPARE(tabelle()->rowCount(), 1);

        // Changing the trip brings its readings, places and table.
        kind<QComboBox>("comboTripReise")->setCurrentText("Island");
        // 750 is the end of the leg that started at 600. The refuelling at 900 is newer but does
        // not enter the readings either.
        QCOMPARE(kind<QLineEdit>("lineKmStart")->text(), QString("750"));
        // With a previous leg the start is given by the chain and cannot be edited;
        // frischesFenster() shows the opposite case.
        QVERIFY(kind<QLineEdit>("lineKmStart")->isReadOnly());
        QVERIFY(kind<QLineEdit>("lineKmStart")->styleSheet().contains("rgb(211, 215, 207)"));
        QCOMPARE(kind<QDateEdit>("dateTrip")->date(), QDate::fromString(tag(5), "yyyy-MM-dd"));
        QCOMPARE(kind<QDateEdit>("dateTripLast")->date(), QDate::fromString(tag(5), "yyyy-MM-dd"));
        QVERIFY(!kind<QDateEdit>("dateTripLast")->isHidden());
        QCOMPARE(tabelle()->rowCount(), 2);
        // The unnamed entry and "Fjord", which is listed once although two legs ended there.
        QCOMPARE(kind<QComboBox>("comboUplatz")->count(), 2);

        // Filled while folded, the table shows only the readable columns once opened.
        klick("pushTableShow");
        auto *ansicht = kind<QTableView>("tableTrip");
        // Relies on the order of the column constants: everything up to and including S_FOTO_ID is
        // hidden, everything after it is shown. A new column has to be placed on the proper side
        // of that constant.
        for (int spalte = 0; spalte < MainTrip::S_ANZAHL; ++spalte)
            QCOMPARE(ansicht->isColumnHidden(spalte), spalte <= MainTrip::S_FOTO_ID);
        QCOMPARE(tabelle()->headerData(MainTrip::S_ORT, Qt::Horizontal).toString(), QString("Übernachtungsplatz"));
        QCOMPARE(tabelle()->headerData(MainTrip::S_ERG_ID, Qt::Horizontal).toString(), QString("erg_id"));
        QVERIFY(!tabelle()->item(0, MainTrip::S_VON)->isEditable());
    }

    void vorgaengerNachErgIdNichtNachDatum()
    {
        const QString o = ort("Hafen");
        // The newer record carries the earlier date: it still counts as the previous entry.
        ereignis(reiseId, o, etappe({"100", "200", "100", "100"}), tag(3), "100");
        ereignis(reiseId, o, etappe({"200", "260", "60", "160"}), tag(8), "200");
        oeffnen();
        QCOMPARE(kind<QLineEdit>("lineKmStart")->text(), QString("260"));
        QCOMPARE(kind<QDateEdit>("dateTrip")->date(), QDate::fromString(tag(8), "yyyy-MM-dd"));
        QCOMPARE(zelle(1, MainTrip::S_ZIEL_KM), QString("260"));

        // A date after the previous entry passes although an older record is dated later.
        eingeben("300", QDate::fromString(tag(7), "yyyy-MM-dd"), "Hafen");
        klick("pushSpeichern");
        QVERIFY(meldungen().contains(GESPEICHERT));
        // 260 to 300 is 40 km, and the newest record brings a total of 160, hence 200. Taking the
        // record with the latest date as predecessor would have started at 200 with a total of
        // 100.
        QCOMPARE(wert("SELECT trip_gesamtKm FROM tblreisetagestrip WHERE trip_startKm = 260").toInt(), 200);
    }

    void tabelleNachErgIdGeordnet()
    {
        const QString o = ort("Hafen");
        const QString spaet = ereignis(reiseId, o, etappe({"200", "300", "100", "200"}), tag(2), "200");
        const QString frueh = ereignis(reiseId, o, etappe({"100", "200", "100", "100"}), tag(4), "100");
        // Ids in the other order than inserted: the table follows erg_id.
        QVERIFY(TestUmgebung::sql("UPDATE tblereignis SET erg_id = 90 WHERE erg_id = ?", {spaet}));
        // The record inserted second gets the lower id, so row order and insertion order now
        // differ.
        QVERIFY(TestUmgebung::sql("UPDATE tblereignis SET erg_id = 80 WHERE erg_id = ?", {frueh}));
        oeffnen();
        QCOMPARE(zelle(0, MainTrip::S_ERG_ID), QString("80"));
        QCOMPARE(zelle(1, MainTrip::S_ERG_ID), QString("90"));
        // Row 1 carries id 90, the highest, and only the newest record may be deleted. For row 0
        // the button has to vanish again.
        laden(1);
        QVERIFY(!kind<QPushButton>("pushDelete")->isHidden());
        meldungen();
        laden(0);
        QVERIFY(kind<QPushButton>("pushDelete")->isHidden());
    }

    void ortslisteDerReise()
    {
        const QString andere = reise("Norwegen");
        ereignis(reiseId, ort("zebra"), etappe({"1", "2", "1", "1"}), tag(9), "1");
        const QString umlaut = ort("Ödland");
        const QString gross = ort("Aachen");
        // Places of costs and refuellings count too, each once; the unnamed "no place" is no choice.
        QVERIFY(TestUmgebung::sql("INSERT INTO tblereignis (reise_id_f, ort_id_f, kost_id_f) VALUES (?, ?, 1), "
                                  "(?, ?, 2), (?, ?, 3), (?, '1', 4)",
                                  {reiseId, umlaut, reiseId, gross, reiseId, gross, reiseId}));
        // A place without an event in the trip must not be offered.
        ort("Nirgends");
        oeffnen();
        kind<QComboBox>("comboTripReise")->setCurrentText("Island");
        auto *plaetze = kind<QComboBox>("comboUplatz");
        QStringList namen;
        for (int i = 0; i < plaetze->count(); ++i)
            namen << plaetze->itemText(i);
        // "Ödland" stands behind "zebra": the umlaut sorts after the plain letters. A
        // language-aware order would put it between the other two.
        QCOMPARE(namen, QStringList({"", "Aachen", "zebra", "Ödland"}));
        QVERIFY(plaetze->isEditable());

        kind<QComboBox>("comboTripReise")->setCurrentText("Norwegen");
        Q_UNUSED(andere);
        // Norwegen has no events here, so the list shrinks to the unnamed entry and does not keep
        // Island's places.
        QCOMPARE(plaetze->count(), 1);
    }

    // Follows the panels through opening, switching and folding. The captions are compared too,
    // since each button tells by its text what the next click will do.
    void panelsAufUndZu()
    {
        oeffnen();
        klick("pushWetterShow");
        QVERIFY(!kind<QWidget>("tabWetterShow")->isHidden());
        QCOMPARE(kind<QPushButton>("pushWetterShow")->text(), QString("Wetter-Modul schließen"));
        klick("pushNavZeigen");
        QVERIFY(!kind<QWidget>("tabNavShow")->isHidden());
        QCOMPARE(kind<QPushButton>("pushNavZeigen")->text(), QString("Navigations-Modul schließen"));
        klick("pushTableShow");
        QCOMPARE(kind<QPushButton>("pushTableShow")->text(), QString("Tabelle (Reisetrip) schließen"));

        klick("pushFotoShow");
        QVERIFY(!kind<QWidget>("tabFotoText")->isHidden());
        QVERIFY(!kind<QWidget>("pushGalerieShow")->isHidden());
        QCOMPARE(kind<QPushButton>("pushFotoShow")->text(), QString("Foto - Modul schließen"));
        // Photo and text share tabFotoText. With the photo side open, this button switches sides
        // and keeps the tab open, and the photo button's caption falls back to "öffnen"; a second
        // click on the same button folds it.
        klick("pushTextShow");
        QVERIFY(!kind<QWidget>("tabFotoText")->isHidden());
        QVERIFY(kind<QWidget>("pushGalerieShow")->isHidden());
        QVERIFY(!kind<QWidget>("pushTextGalerieShow")->isHidden());
        QCOMPARE(kind<QPushButton>("pushTextShow")->text(), QString("Text - Modul schließen"));
        QCOMPARE(kind<QPushButton>("pushFotoShow")->text(), QString("Foto - Modul öffnen"));
        klick("pushTextShow");
        QVERIFY(kind<QWidget>("tabFotoText")->isHidden());
        QCOMPARE(kind<QPushButton>("pushTextShow")->text(), QString("Text - Modul öffnen"));

        klick("pushFotoShow");
        // Weather has been open since the beginning of the test, so it takes two clicks to have it
        // open again before everything is folded in.
        klick("pushWetterShow");
        klick("pushWetterShow");
        QVERIFY(!kind<QWidget>("tabWetterShow")->isHidden());
        // "Neuer Datensatz" folds everything in.
        klick("pushDatenNeu");
        for (const char *n : {"tabWetterShow", "tabNavShow", "frameTableTrip", "tabFotoText", "pushGalerieShow"})
            QVERIFY2(kind<QWidget>(n)->isHidden(), n);
        QCOMPARE(kind<QPushButton>("pushWetterShow")->text(), QString("Wetter-Modul aufklappen"));
        QCOMPARE(kind<QPushButton>("pushNavZeigen")->text(), QString("Navigations-Modul aufklappen"));
        QCOMPARE(kind<QPushButton>("pushTableShow")->text(), QString("Tabelle (Reisetrip) aufklappen"));
        QCOMPARE(kind<QPushButton>("pushFotoShow")->text(), QString("Foto - Modul öffnen"));
    }

    void grosseKomponenteImScrollbereich()
    {
        oeffnen();
        klick("pushNavZeigen");
        auto *tab = kind<QTabWidget>("tabNavShow");
        // Lets the pending layout work happen, so that the height read next is the real one and a
        // fair starting value for the comparison.
        QCoreApplication::processEvents();
        const int zu = tab->height();
        QVERIFY2(zu >= nav()->minimumSizeHint().height(), qPrintable(QString::number(zu)));
        nav()->findChild<QPushButton *>("pushKoordRech")->click();
        nav()->findChild<QPushButton *>("pushGradMinSek")->click();
        // The growth comes with later layout events, so the condition is polled for a while
        // instead of being checked once.
        QTRY_VERIFY(tab->height() > zu);
        QVERIFY(tab->height() >= nav()->minimumSizeHint().height());
        // The form scrolls; the window stays inside the screen.
        QVERIFY(kind<QScrollArea>("scrollArea")->widget()->height() > fenster->height());
        QVERIFY(fenster->height() <= fenster->screen()->availableGeometry().height());
    }

    // Covers the wheel passing over the date while another widget has the focus, as happens when
    // the form is scrolled.
    void radAendertDatumNurMitFokus()
    {
        oeffnen();
        auto *datum = kind<QDateEdit>("dateTrip");
        const QDate vorher = datum->date();
        kind<QPushButton>("pushSpeichern")->setFocus();
        const QPoint mitte = datum->rect().center();
        // One notch of 120 units towards the user. A plain QDateEdit would step back by one for
        // it, so an unchanged date shows that the window holds the event off.
        QWheelEvent rad(mitte, datum->mapToGlobal(mitte), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(datum, &rad);
        QCOMPARE(datum->date(), vorher);
    }

    void galerieOhneReise()
    {
        // Removes the built-in trips as well as Island, which leaves the trip box empty and no
        // trip for the gallery to show.
        QVERIFY(TestUmgebung::sql("DELETE FROM tblreise"));
        oeffnen();
        QCOMPARE(kind<QComboBox>("comboTripReise")->count(), 0);
        // The gallery button is hidden until the photo panel is open.
        klick("pushFotoShow");
        klick("pushGalerieShow");
        QVERIFY(meldungen().contains("Zuerst eine Vivar auswählen"));
    }

    // ------------------------------------------------------------ kilometres and saving

    void ersterDatensatz()
    {
        oeffnen();
        kind<QComboBox>("comboTripReise")->setCurrentText("Island");
        eingeben("48250", QDate::currentDate().addDays(-1), "Campingplatz Nord", "48000");
        kind<QLineEdit>("lineVon")->setText("Hamburg");
        kind<QLineEdit>("lineNach")->setText("Kiel");
        kind<QTextEdit>("textUplatzBem")->setPlainText("ruhig, \"schön\"");

        // "Nein und Zurück" saves nothing.
        const QString vorher = stand();
        antworter->nein();
        klick("pushSpeichern");
        QCOMPARE(antworter->offen(), 0);
        // The question shows that the window recognised the first record and did not refuse the
        // input for another reason.
        QVERIFY(antworter->protokoll().value(0).contains("Dies ist der erste Datensatz für diese Vivar"));
        QCOMPARE(stand(), vorher);
        QCOMPARE(kind<QLineEdit>("lineKmZiel")->text(), QString("48250"));

        antworter->ja();
        klick("pushSpeichern");
        QCOMPARE(antworter->offen(), 0);
        QVERIFY(meldungen().contains(GESPEICHERT));
        QCOMPARE(TestUmgebung::anzahl("tblreisetagestrip"), 1);
        // Reads the stored leg column by column: 48250 minus 48000 gives 250 for the day, and with
        // nothing before it 250 for the total as well. The quotes in the remark must survive
        // unchanged.
        QSqlQuery q("SELECT trip_von, trip_bis, trip_startKm, trip_zielKm, trip_tagesKm, trip_gesamtKm, "
                    "trip_bemerkungen, wetter_allg IS NULL, wetter_bem, wetter_min, wetter_max FROM tblreisetagestrip");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString("Hamburg"));
        QCOMPARE(q.value(1).toString(), QString("Kiel"));
        QCOMPARE(q.value(2).toInt(), 48000);
        QCOMPARE(q.value(3).toInt(), 48250);
        QCOMPARE(q.value(4).toInt(), 250);
        QCOMPARE(q.value(5).toInt(), 250);
        QCOMPARE(q.value(6).toString(), QString("ruhig, \"schön\""));
        QVERIFY(q.value(7).toBool());
        // The event carries the start reading in erg_km, here 48000. Columns 3 to 7 ask for IS
        // NULL: a day trip must not set the links for photos, costs, travel costs or refuelling,
        // nor the event's own remark.
        QSqlQuery e("SELECT reise_id_f, erg_dat_von, erg_km, foto_id_f IS NULL, kost_id_f IS NULL, "
                    "reisekost_id_f IS NULL, tank_id_f IS NULL, erg_bemerkungen IS NULL, o.ort_bezeichnung "
                    "FROM tblereignis INNER JOIN tblorte o ON o.ort_id = ort_id_f");
        QVERIFY(e.next());
        QCOMPARE(e.value(0).toString(), reiseId);
        QCOMPARE(e.value(1).toString(), tag(1));
        QCOMPARE(e.value(2).toInt(), 48000);
        for (int i = 3; i <= 7; ++i)
            QVERIFY(e.value(i).toBool());
        QCOMPARE(e.value(8).toString(), QString("Campingplatz Nord"));

        // Ready for the next leg of the same trip.
        QCOMPARE(kind<QComboBox>("comboTripReise")->currentText(), QString("Island"));
        QCOMPARE(kind<QLineEdit>("lineKmStart")->text(), QString("48250"));
        QVERIFY(kind<QLineEdit>("lineKmStart")->isReadOnly());
        QVERIFY(kind<QLineEdit>("lineKmZiel")->text().isEmpty());
        QVERIFY(kind<QLineEdit>("lineVon")->text().isEmpty());
        // The date stays on the day just saved, which is also the predecessor's date, so the user
        // has to move it on before the next leg can be stored.
        QCOMPARE(kind<QDateEdit>("dateTrip")->date(), QDate::currentDate().addDays(-1));
        QCOMPARE(tabelle()->rowCount(), 1);
        QCOMPARE(kind<QComboBox>("comboUplatz")->itemText(1), QString("Campingplatz Nord"));
    }

    // Pairs of rows lie on either side of each limit. A day may have at most 2000 km: from 1000 an
    // end of 3000 passes and 3001 does not, from 1300 the pair is 3300 and 3301. A date must lie
    // after the previous record's: day -9 is refused, day -8 passes.
    void pruefungenBeimSpeichern_data()
    {
        QTest::addColumn<bool>("erster");
        // Days before today, so -1 means tomorrow.
        QTest::addColumn<int>("vorHeute");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QString>("platz");
        QTest::addColumn<QString>("warnung"); // empty: saved

        // Later records follow Island's leg ending at 1300 on day -9.
        QTest::newRow("erster: Zukunft") << true << -1 << "1100" << "P" << "liegt in der Zukunft";
        QTest::newRow("erster: Ziel unter Start") << true << 2 << "999" << "P" << "kleiner als der Start";
        QTest::newRow("erster: 2001 km") << true << 2 << "3001" << "P" << "viel größer";
        QTest::newRow("erster: 2000 km") << true << 2 << "3000" << "P" << "";
        QTest::newRow("erster: ohne Platz") << true << 2 << "1100" << "" << "Übernachtungsplatz eingeben";
        QTest::newRow("später: gleicher Tag") << false << 9 << "1400" << "P" << "VOR dem zuletzt";
        QTest::newRow("später: nächster Tag") << false << 8 << "1400" << "P" << "";
        QTest::newRow("später: Zukunft") << false << -1 << "1400" << "P" << "liegt in der Zukunft";
        QTest::newRow("später: 2000 km") << false << 3 << "3300" << "P" << "";
        QTest::newRow("später: 2001 km") << false << 3 << "3301" << "P" << "viel größer";
        QTest::newRow("später: Ziel unter Start") << false << 3 << "1299" << "P" << "kleiner als der Start";
        QTest::newRow("später: ohne Ziel") << false << 3 << "" << "P" << "Ziel-Kilometerstand eingegeben";
    }
    void pruefungenBeimSpeichern()
    {
        QFETCH(bool, erster);
        QFETCH(int, vorHeute);
        QFETCH(QString, ziel);
        QFETCH(QString, platz);
        QFETCH(QString, warnung);
        // A later record needs predecessors; for a first record Island stays empty and the start
        // of 1000 is typed by hand.
        if (!erster)
            zweiEtappen();
        oeffnen();
        kind<QComboBox>("comboTripReise")->setCurrentText("Island");
        eingeben(ziel, QDate::currentDate().addDays(-vorHeute), platz, erster ? QString("1000") : QString());
        const QString vorher = stand();
        // Only an accepted first record gets as far as the question. In the other cases a queued
        // answer would be left over and fail the check on offen().
        if (erster && warnung.isEmpty())
            antworter->ja();
        klick("pushSpeichern");
        QCOMPARE(antworter->offen(), 0);
        const QString text = meldungen();
        if (warnung.isEmpty()) {
            QVERIFY2(text.contains(GESPEICHERT), qPrintable(text));
            // Sorted downwards, so the first value is that of the leg just written.
            QCOMPARE(wert("SELECT trip_zielKm FROM tblreisetagestrip ORDER BY trip_id DESC").toString(), ziel);
        } else {
            QVERIFY2(text.contains(warnung), qPrintable(text));
            // No first-record question after a refusal, and nothing written.
            QVERIFY(antworter->protokoll().isEmpty());
            QCOMPARE(stand(), vorher);
            QCOMPARE(kind<QLineEdit>("lineKmZiel")->text(), ziel);
        }
    }

    // The totals shown by the buttons are a preview. Saving has to work them out again from the
    // readings in the form, or an outdated preview would be stored and carried on by the following
    // legs.
    void summeAusDenStaendenBeimSpeichern()
    {
        zweiEtappen();
        oeffnen();
        eingeben("1400", QDate::currentDate().addDays(-8), "Bucht");
        // The day distance has to come first: the button for the new total adds it to the distance
        // so far, here 100 to 300.
        klick("pushKmTag");
        klick("pushKmGesNeu");
        QCOMPARE(kind<QLineEdit>("lineKmTag")->text(), QString("100"));
        QCOMPARE(kind<QLineEdit>("lineKmBisher")->text(), QString("300"));
        QCOMPARE(kind<QLineEdit>("lineKmGesNeu")->text(), QString("400"));
        // The reading changes after the buttons: the save counts what stands now.
        kind<QLineEdit>("lineKmZiel")->setText("1450");
        klick("pushSpeichern");
        QVERIFY(meldungen().contains(GESPEICHERT));
        // 1450 minus 1300 is 150, and 300 plus 150 is 450. The previews of 100 and 400 must not be
        // stored.
        QCOMPARE(wert("SELECT trip_tagesKm FROM tblreisetagestrip WHERE trip_startKm = 1300").toInt(), 150);
        QCOMPARE(wert("SELECT trip_gesamtKm FROM tblreisetagestrip WHERE trip_startKm = 1300").toInt(), 450);

        // Without pressing the buttons at all.
        eingeben("1500", QDate::currentDate().addDays(-7), "Bucht");
        klick("pushSpeichern");
        QVERIFY(meldungen().contains(GESPEICHERT));
        // The next leg starts at the corrected 1450: 50 km, and 450 plus 50 is 500.
        QCOMPARE(wert("SELECT trip_tagesKm FROM tblreisetagestrip WHERE trip_startKm = 1450").toInt(), 50);
        QCOMPARE(wert("SELECT trip_gesamtKm FROM tblreisetagestrip WHERE trip_startKm = 1450").toInt(), 500);
    }

    void kilometerKnoepfe()
    {
        oeffnen();
        kind<QComboBox>("comboTripReise")->setCurrentText("Island");
        // Pressed before the day distance exists, the button warns instead of adding an empty
        // field.
        klick("pushKmGesNeu");
        QVERIFY(meldungen().contains("Zuerst die Tages-Kilometer berechnen"));
        klick("pushKmTag");
        QVERIFY(meldungen().contains("Bitte folgende Eingabefelder überprüfen"));
        QVERIFY(kind<QLineEdit>("lineKmTag")->text().isEmpty());
        eingeben("80", QDate::currentDate(), "", "100");
        klick("pushKmTag");
        QVERIFY(meldungen().contains("kleiner als der Start"));
        QVERIFY(kind<QLineEdit>("lineKmTag")->text().isEmpty());
        // 2100 minus 100 is exactly the 2000 km allowed for a day, so no warning appears. With no
        // earlier leg the distance so far is 0 and the new total is 2000 too.
        kind<QLineEdit>("lineKmZiel")->setText("2100");
        klick("pushKmTag");
        QCOMPARE(kind<QLineEdit>("lineKmTag")->text(), QString("2000"));
        QCOMPARE(kind<QLineEdit>("lineKmBisher")->text(), QString("0"));
        klick("pushKmGesNeu");
        QCOMPARE(kind<QLineEdit>("lineKmGesNeu")->text(), QString("2000"));
        QVERIFY(meldungen().isEmpty());
    }

    void vorherigeSummeNull()
    {
        // A first record with no distance leaves a total of 0; the next one is still a later record.
        const QString o = ort("Hof");
        ereignis(reiseId, o, etappe({"500", "500", "0", "0"}), tag(5), "500");
        oeffnen();
        // On the same day as the predecessor, so the date is refused. Had the total of 0 been
        // taken for "no predecessor", the question for a first record would have come up instead.
        eingeben("500", QDate::currentDate().addDays(-5), "Hof");
        klick("pushSpeichern");
        QVERIFY(antworter->protokoll().isEmpty());
        QVERIFY(meldungen().contains("VOR dem zuletzt"));
        QCOMPARE(TestUmgebung::anzahl("tblereignis"), 1);

        // 2501 minus 500 is 2001, one above the limit. This shows that the day check works from
        // the reading 500 although the total is 0.
        eingeben("2501", QDate::currentDate().addDays(-4), "Hof");
        klick("pushSpeichern");
        QVERIFY(meldungen().contains("viel größer"));

        eingeben("620", QDate::currentDate().addDays(-4), "Hof");
        klick("pushSpeichern");
        QVERIFY(antworter->protokoll().isEmpty());
        QVERIFY(meldungen().contains(GESPEICHERT));
        QCOMPARE(wert("SELECT trip_gesamtKm FROM tblreisetagestrip WHERE trip_startKm = 500 AND trip_zielKm = 620")
                     .toInt(),
                 120);
    }

    void doppelterDatensatz()
    {
        // An older record lies on a later date than the newest one and has the values typed now.
        const QString o = ort("Hof");
        const QString alt = etappe({"100", "150", "50", "100"});
        ereignis(reiseId, o, alt, tag(2), "100");
        ereignis(reiseId, o, etappe({"50", "100", "50", "50"}), tag(6), "50");
        oeffnen();
        // The newest record is the one of day -6, ending at 100. Typing 150 for day -2 thus gives
        // 100 to 150 with a total of 50 + 50 = 100, the same as the older record.
        QCOMPARE(kind<QLineEdit>("lineKmStart")->text(), QString("100"));
        // The place differs from the old record's and is still no way around the refusal. The
        // unchanged snapshot also shows that "Neuer Platz" was not left behind in tblorte.
        eingeben("150", QDate::currentDate().addDays(-2), "Neuer Platz");
        const QString vorher = stand();
        klick("pushSpeichern");
        QVERIFY(meldungen().contains("Der Datensatz ist schon vorhanden"));
        QCOMPARE(stand(), vorher);
    }

    // Days without distance are ordinary records: start and end are both 1300 and the total stays
    // at 300. The two days differ in remark and weather, so each needs its own leg row, while they
    // share the place.
    void zweiRuhetageAmSelbenPlatz()
    {
        zweiEtappen();
        oeffnen();
        for (int i = 0; i < 2; ++i) {
            // Day -8 and then day -7, so each date follows the record before it.
            eingeben("1300", QDate::currentDate().addDays(-8 + i), "Markt");
            kind<QTextEdit>("textUplatzBem")->setPlainText(i == 0 ? "Regentag" : "Waschtag");
            wetterWaehlen(i == 0 ? QStringList{"Regen"} : QStringList{"sonnig", "windig"});
            klick("pushSpeichern");
            QVERIFY(meldungen().contains(GESPEICHERT));
        }
        QCOMPARE(tabelle()->rowCount(), 4);
        QCOMPARE(zelle(2, MainTrip::S_BEMERKUNGEN), QString("Regentag"));
        QCOMPARE(zelle(2, MainTrip::S_WETTER), QString("Regen"));
        QCOMPARE(zelle(3, MainTrip::S_BEMERKUNGEN), QString("Waschtag"));
        QCOMPARE(zelle(3, MainTrip::S_WETTER), QString("sonnig, windig"));
        QCOMPARE(zelle(3, MainTrip::S_GESAMT_KM), QString("300"));
        QVERIFY(zelle(2, MainTrip::S_TRIP_ID) != zelle(3, MainTrip::S_TRIP_ID));
        // Both nights at the one place row.
        QCOMPARE(zelle(2, MainTrip::S_ORT_ID), zelle(3, MainTrip::S_ORT_ID));
    }

    void fremdeEtappeGleicherStaendeBleibtFremd()
    {
        // Another trip's leg with the same readings neither lends its values nor its total.
        const QString andere = reise("Norwegen");
        // The foreign total is 5100, which differs from its 100 km. Reusing that row would show as
        // "Oslo" or 5100 in Island's table.
        ereignis(andere, ort("Fjord"), etappe({"1000", "1100", "100", "5100", "Oslo", "Bergen", "fremd"}), tag(30),
                 "1000");
        oeffnen();
        kind<QComboBox>("comboTripReise")->setCurrentText("Island");
        eingeben("1100", QDate::currentDate().addDays(-2), "Hof", "1000");
        kind<QLineEdit>("lineVon")->setText("Reykjavik");
        // The leg in Norwegen does not make this a later record: Island itself has none, so the
        // question is asked.
        antworter->ja();
        klick("pushSpeichern");
        QVERIFY(meldungen().contains(GESPEICHERT));
        QCOMPARE(zelle(0, MainTrip::S_VON), QString("Reykjavik"));
        QCOMPARE(zelle(0, MainTrip::S_GESAMT_KM), QString("100"));
        QCOMPARE(TestUmgebung::anzahl("tblreisetagestrip"), 2);
    }

    // Lets the last link of a save fail and checks that the place, the leg and the photo stored on
    // the way do not stay behind.
    void speicherFehlerHinterlaesstNichts()
    {
        zweiEtappen();
        // RAISE(ABORT) undoes just the failing statement in SQLite. Rows written by earlier
        // statements remain until the window rolls back its transaction, and that is what is
        // tested here.
        QVERIFY(TestUmgebung::sql("CREATE TRIGGER sperre BEFORE INSERT ON tblereignis BEGIN "
                                  "SELECT RAISE(ABORT, 'gesperrt'); END"));
        oeffnen();
        const QString vorher = stand();
        eingeben("1400", QDate::currentDate().addDays(-8), "Ganz neuer Platz");
        const QString quelle = TestUmgebung::basis() + "/picks/fehler.png";
        bild(quelle);
        // Adds the photo straight to the list that the save works through, without going through a
        // file dialog.
        foto()->pfadFoto << quelle;
        klick("pushSpeichern");
        const QString text = meldungen();
        QVERIFY2(text.contains("Der Datensatz konnte NICHT gespeichert werden"), qPrintable(text));
        QVERIFY(!text.contains(GESPEICHERT));
        QCOMPARE(stand(), vorher);
        QVERIFY(!QFileInfo::exists(Pfade::pdfFotos() + "fehler.png"));
        // The form keeps what was typed.
        QCOMPARE(kind<QLineEdit>("lineKmZiel")->text(), QString("1400"));
        QCOMPARE(kind<QComboBox>("comboUplatz")->currentText(), QString("Ganz neuer Platz"));
    }

    // A save that fails after the track was copied takes back the files it copied, and only those.
    void speicherFehlerNimmtKopienZurueck_data()
    {
        // hindernis is what makes the save fail, liegtSchon what is in the folders beforehand. The
        // other two columns list the files expected in the navigation and photo folders
        // afterwards.
        QTest::addColumn<QString>("hindernis");
        QTest::addColumn<QString>("liegtSchon");
        QTest::addColumn<QStringList>("navDanach");
        QTest::addColumn<QStringList>("fotosDanach");
        QTest::newRow("Ereignis gesperrt") << "ereignis" << "" << QStringList() << QStringList();
        QTest::newRow("Fotoordner versperrt") << "fotoordner" << "" << QStringList() << QStringList();
        // The chosen file has the same content as the one Hafen names, which must survive the
        // clean-up.
        QTest::newRow("gleiche Spur schon genannt") << "ereignis" << "spur" << QStringList{"tour.gpx"} << QStringList();
        QTest::newRow("andere Spur gleichen Namens genannt")
            << "ereignis" << "andere-spur" << QStringList{"tour.gpx"} << QStringList();
        // A file a deleted day trip left on disk is no copy of this save.
        QTest::newRow("gleiches Foto liegt ungenannt")
            << "ereignis" << "foto" << QStringList() << QStringList{"fehler.png"};
    }
    void speicherFehlerNimmtKopienZurueck()
    {
        QFETCH(QString, hindernis);
        QFETCH(QString, liegtSchon);
        QFETCH(QStringList, navDanach);
        QFETCH(QStringList, fotosDanach);
        const Zwei z = zweiEtappen();
        // "<gpx/>" is also what navDateiWaehlen() writes, so "spur" gives an identical file, while
        // "andere-spur" gives one of the same name with other content.
        if (liegtSchon == "spur" || liegtSchon == "andere-spur") {
            TestUmgebung::schreibeDatei(Pfade::pdfNavigation() + "tour.gpx",
                                        liegtSchon == "spur" ? "<gpx/>" : "<gpx>Hafen</gpx>");
            QVERIFY(TestUmgebung::sql("UPDATE tblorte SET ort_navDatei = 'tour.gpx,' WHERE ort_id = ?", {z.ort1}));
        }
        if (liegtSchon == "foto")
            bild(Pfade::pdfFotos() + "fehler.png");
        if (hindernis == "ereignis")
            QVERIFY(TestUmgebung::sql("CREATE TRIGGER sperre BEFORE INSERT ON tblereignis BEGIN "
                                      "SELECT RAISE(ABORT, 'gesperrt'); END"));
        oeffnen();
        if (hindernis == "fotoordner") {
            // A file where the photo folder must go.
            QVERIFY(QDir(Pfade::pdfFotos()).removeRecursively());
            // The path ends with a separator; without it, it names the folder itself, and the file
            // written there keeps the folder from being created again.
            TestUmgebung::schreibeDatei(Pfade::pdfFotos().chopped(1), "kein Ordner");
        }
        const QString vorher = stand();
        // The text folder is compared with its state before the save and not with an empty list.
        const QStringList texteVorher = QDir(Pfade::pdfTexte()).entryList(QDir::Files);
        eingeben("1400", QDate::currentDate().addDays(-8), "Ganz neuer Platz");
        klick("pushNavZeigen");
        navDateiWaehlen("tour.gpx");
        const QString quelle = TestUmgebung::basis() + "/picks/fehler.png";
        bild(quelle);
        foto()->pfadFoto << quelle;
        const QString textQuelle = TestUmgebung::basis() + "/picks/bericht.pdf";
        TestUmgebung::schreibeDatei(textQuelle, "%PDF");
        // A text is queued besides the photo and the track, so that copies in three folders have
        // to be taken back.
        foto()->pfadText << textQuelle;
        klick("pushSpeichern");
        const QString text = meldungen();
        // The capitals differ between the two messages, and contains() distinguishes them.
        QVERIFY2(text.contains("NICHT gespeichert") || text.contains("nicht gespeichert"), qPrintable(text));
        QCOMPARE(QDir(Pfade::pdfTexte()).entryList(QDir::Files), texteVorher);
        QVERIFY(!text.contains(GESPEICHERT));
        QCOMPARE(stand(), vorher);
        QCOMPARE(QDir(Pfade::pdfNavigation()).entryList(QDir::Files), navDanach);
        // With a file in place of the photo folder there is nothing to list.
        if (hindernis != "fotoordner")
            QCOMPARE(QDir(Pfade::pdfFotos()).entryList(QDir::Files), fotosDanach);
        // The name alone would not show whether the track had been overwritten, so the content is
        // compared.
        if (liegtSchon == "andere-spur")
            QCOMPARE(TestUmgebung::liesDatei(Pfade::pdfNavigation() + "tour.gpx"), QByteArray("<gpx>Hafen</gpx>"));
        // The form keeps what was typed.
        QCOMPARE(kind<QComboBox>("comboUplatz")->currentText(), QString("Ganz neuer Platz"));
    }

    // A complete save with all components filled in, checked in the table, the database and the
    // folders, and then loaded back into the form.
    void speichernMitWetterOrtUndDateien()
    {
        zweiEtappen();
        oeffnen();
        eingeben("1400", QDate::currentDate().addDays(-8), "Geysir");
        wetterWaehlen({"sonnig", "Regen"});
        wetter()->findChild<QLineEdit *>("lineTempMin")->setText("-2,5");
        wetter()->findChild<QLineEdit *>("lineTempMax")->setText("12");
        nav()->findChild<QLineEdit *>("lineLat")->setText("64,31");
        nav()->findChild<QLineEdit *>("lineLon")->setText("-20,3");
        navDateiWaehlen("geysir.gpx");
        const QString fotoPfad = TestUmgebung::basis() + "/picks/g.png";
        bild(fotoPfad);
        const QString textPfad = TestUmgebung::basis() + "/picks/g.pdf";
        TestUmgebung::schreibeDatei(textPfad, "%PDF");
        foto()->pfadFoto << fotoPfad;
        foto()->pfadText << textPfad;
        klick("pushSpeichern");
        QVERIFY(meldungen().contains(GESPEICHERT));

        // The new leg is the third, behind the two of zweiEtappen().
        const int z = 2;
        // The table joins the terms with a comma and a blank, while the database holds them
        // without the blank. Both forms are checked because loading depends on the stored one.
        QCOMPARE(zelle(z, MainTrip::S_WETTER), QString("sonnig, Regen"));
        QCOMPARE(wert("SELECT wetter_allg FROM tblreisetagestrip WHERE trip_startKm = 1300").toString(),
                 QString("sonnig,Regen"));
        QCOMPARE(zelle(z, MainTrip::S_TEMP_MIN), QString("-2,5"));
        QCOMPARE(zelle(z, MainTrip::S_LAT), QString("64,31"));
        // A decimal comma in the input becomes the number 64.31 in the database and a comma again
        // in the table.
        QCOMPARE(wert("SELECT ort_lat FROM tblorte WHERE ort_bezeichnung = 'Geysir'").toDouble(), 64.31);
        QCOMPARE(zelle(z, MainTrip::S_NAV_DATEI), QString("geysir.gpx,"));
        // File names are kept in one text with a comma after each, also after the last.
        QCOMPARE(zelle(z, MainTrip::S_FOTOS), QString("g.png,"));
        QCOMPARE(zelle(z, MainTrip::S_TEXTE), QString("g.pdf,"));
        QVERIFY(QFileInfo::exists(Pfade::pdfFotos() + "g.png"));
        QVERIFY(QFileInfo::exists(Pfade::pdfNavigation() + "geysir.gpx"));
        // A record without a set shows nothing there; dates show as stored.
        QCOMPARE(zelle(0, MainTrip::S_FOTOS), QString());
        QCOMPARE(zelle(0, MainTrip::S_DATUM), tag(10));

        // Loaded again, the two terms are the panel's selection.
        laden(z);
        QCOMPARE(wetter()->wetter_auslesen()[0], QString("sonnig,Regen"));
        QVERIFY(!kind<QWidget>("tabWetterShow")->isHidden());
        QVERIFY(!kind<QWidget>("tabNavShow")->isHidden());
        QVERIFY(!kind<QWidget>("tabFotoText")->isHidden());
    }

    void wetterImEnglischenFenster()
    {
        zweiEtappen();
        QVERIFY(TestUmgebung::sql("UPDATE tblreisetagestrip SET wetter_allg = 'sonnig,Regen'"));
        QTranslator englisch;
        QVERIFY(englisch.load(":/i18n/kavi_en_US.qm"));
        // Installed before the window is built, so that its captions, headers and weather terms
        // are created in English.
        QCoreApplication::installTranslator(&englisch);
        oeffnen();
        const QString wetterSpalte = zelle(0, MainTrip::S_WETTER);
        const QString kopf = tabelle()->headerData(MainTrip::S_WETTER, Qt::Horizontal).toString();
        const QString knopf = kind<QPushButton>("pushSpeichern")->text();
        laden(0);
        // The component gives back the stored German terms even while it displays English ones.
        // Records therefore stay the same in whichever language they are edited.
        const QString geladen = wetter()->wetter_auslesen()[0];
        meldungen();
        // A failing QCOMPARE leaves the function at once. The values are therefore collected
        // first, and window and translator are taken down before the first comparison.
        fenster.reset();
        QCoreApplication::removeTranslator(&englisch);
        QCOMPARE(wetterSpalte, QString("sunny, rainy"));
        QCOMPARE(kopf, QString("Weather"));
        QVERIFY(knopf != QString("Daten absenden"));
        QCOMPARE(geladen, QString("sonnig,Regen"));
    }

    // ------------------------------------------------------------ loading, changing, deleting

    void ladenLetzteUndFruehereZeile()
    {
        zweiEtappen();
        oeffnen();
        laden(1);
        const QString info = meldungen();
        QVERIFY2(info.contains("'Datum' und 'KmZiel'"), qPrintable(info));
        QVERIFY(!info.contains("'Vivar'"));
        QVERIFY(!kind<QPushButton>("pushDelete")->isHidden());
        QVERIFY(!kind<QPushButton>("pushUpdate")->isHidden());
        QVERIFY(!kind<QPushButton>("pushSpeichern")->isEnabled());
        QVERIFY(kind<QPushButton>("pushSpeichern")->styleSheet().contains("silver"));
        // The trip is locked for both rows: a loaded record cannot be moved to another trip.
        QVERIFY(!kind<QComboBox>("comboTripReise")->isEnabled());
        QVERIFY(!kind<QDateEdit>("dateTrip")->isReadOnly());
        QVERIFY(!kind<QLineEdit>("lineKmZiel")->isReadOnly());
        QVERIFY(kind<QLineEdit>("lineKmStart")->isReadOnly());
        QVERIFY(kind<QPushButton>("pushKmTag")->isEnabled());
        QCOMPARE(kind<QLineEdit>("lineKmStart")->text(), QString("1200"));
        QCOMPARE(kind<QLineEdit>("lineKmZiel")->text(), QString("1300"));
        QCOMPARE(kind<QDateEdit>("dateTrip")->date(), QDate::fromString(tag(9), "yyyy-MM-dd"));
        // The date it must follow is the one before it.
        QCOMPARE(kind<QDateEdit>("dateTripLast")->date(), QDate::fromString(tag(10), "yyyy-MM-dd"));
        QCOMPARE(kind<QComboBox>("comboUplatz")->currentText(), QString("Markt"));
        QCOMPARE(kind<QLineEdit>("lineVon")->text(), QString("Hafen"));
        // The day km buttons chain to the record before, not to the loaded one itself.
        klick("pushKmTag");
        // The distance so far is the 200 of the first leg; with the loaded leg's own 100 this
        // gives its total of 300 again. Had the loaded record been its own predecessor, 300 would
        // stand here.
        QCOMPARE(kind<QLineEdit>("lineKmBisher")->text(), QString("200"));
        QCOMPARE(kind<QLineEdit>("lineKmTag")->text(), QString("100"));

        laden(0);
        const QString warnung = meldungen();
        QVERIFY(warnung.contains("ist NICHT möglich"));
        QVERIFY(kind<QPushButton>("pushDelete")->isHidden());
        QVERIFY(!kind<QComboBox>("comboTripReise")->isEnabled());
        QVERIFY(kind<QDateEdit>("dateTrip")->isReadOnly());
        QVERIFY(kind<QLineEdit>("lineKmZiel")->isReadOnly());
        // The readings are fixed, so there is nothing to calculate; the fields show the stored
        // distances instead.
        QVERIFY(!kind<QPushButton>("pushKmTag")->isEnabled());
        QVERIFY(kind<QPushButton>("pushKmGesNeu")->styleSheet().contains("lightgrey"));
        QCOMPARE(kind<QLineEdit>("lineKmTag")->text(), QString("200"));
        QCOMPARE(kind<QLineEdit>("lineKmGesNeu")->text(), QString("200"));

        // "Neuer Datensatz" opens everything again and keeps the trip.
        klick("pushDatenNeu");
        QVERIFY(kind<QPushButton>("pushUpdate")->isHidden());
        QVERIFY(kind<QPushButton>("pushSpeichern")->isEnabled());
        QVERIFY(kind<QComboBox>("comboTripReise")->isEnabled());
        QCOMPARE(kind<QComboBox>("comboTripReise")->currentText(), QString("Island"));
        QVERIFY(!kind<QDateEdit>("dateTrip")->isReadOnly());
        QVERIFY(!kind<QLineEdit>("lineKmZiel")->isReadOnly());
        // Back to the end of the newest leg, not of the row that was loaded.
        QCOMPARE(kind<QLineEdit>("lineKmStart")->text(), QString("1300"));
    }

    // One row for each kind of change, so that a field missing from the window's comparison shows
    // up by name. The last two rows must count as no change.
    void aenderungWirdErkannt_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("geaendert");
        // These names have to match the branches in the test. A name without a branch changes
        // nothing, so its row would fail with the "no changes" message.
        for (const char *art : {"von", "nach", "platz", "bemerkungen", "wetter weg", "wetter dazu", "wetter bem",
                                "temp min", "temp max", "breite", "hoehe", "neue spur", "foto neu", "text neu",
                                "foto weg", "text weg"})
            QTest::newRow(art) << QString(art) << true;
        QTest::newRow("nichts") << QString("nichts") << false;
        QTest::newRow("nichts, Reihenfolge der Begriffe") << QString("umgestellt") << false;
    }
    void aenderungWirdErkannt()
    {
        QFETCH(QString, art);
        QFETCH(bool, geaendert);
        const Zwei z = zweiEtappen();
        bild(Pfade::pdfFotos() + "a.png");
        TestUmgebung::schreibeDatei(Pfade::pdfTexte() + "b.pdf", "%PDF");
        TestUmgebung::schreibeDatei(Pfade::pdfNavigation() + "spur.gpx", "<gpx/>");
        const QString satz = TestUmgebung::fotoSatz("a.png,", "b.pdf,");
        // Row 0 is filled completely beforehand, with files, coordinates, weather and remark, so
        // that taking something away is a change that can be seen.
        QVERIFY(TestUmgebung::sql("UPDATE tblereignis SET foto_id_f = ? WHERE erg_id = ?", {satz, z.erg1}));
        QVERIFY(TestUmgebung::sql("UPDATE tblorte SET ort_lat = 64.1, ort_lon = -21.9, ort_hoehe = '12', "
                                  "ort_navDatei = 'spur.gpx,' WHERE ort_id = ?",
                                  {z.ort1}));
        QVERIFY(TestUmgebung::sql("UPDATE tblreisetagestrip SET wetter_allg = 'sonnig,Regen,windig', wetter_bem = 'mild', "
                                  "wetter_min = '3', wetter_max = '9', trip_bemerkungen = 'laut' WHERE trip_id = ?",
                                  {z.trip1}));
        oeffnen();
        laden(0);
        meldungen();

        const QString zusatz = TestUmgebung::basis() + "/picks/neu.png";
        if (art == "von")
            kind<QLineEdit>("lineVon")->setText("Kiel Nord");
        else if (art == "nach")
            kind<QLineEdit>("lineNach")->setText("Hafen Süd");
        else if (art == "platz")
            kind<QComboBox>("comboUplatz")->setCurrentText("Markt");
        else if (art == "bemerkungen")
            kind<QTextEdit>("textUplatzBem")->setPlainText("leise");
        else if (art == "wetter weg")
            wetterWaehlen({"sonnig", "Regen"});
        else if (art == "wetter dazu")
            wetterWaehlen({"sonnig", "Regen", "windig", "Schnee"});
        else if (art == "umgestellt")
            wetterWaehlen({"windig", "Regen", "sonnig"});
        else if (art == "wetter bem")
            wetter()->findChild<QTextEdit *>("textWetterBem")->setPlainText("kalt");
        else if (art == "temp min")
            wetter()->findChild<QLineEdit *>("lineTempMin")->setText("4");
        else if (art == "temp max")
            wetter()->findChild<QLineEdit *>("lineTempMax")->setText("10");
        else if (art == "breite")
            nav()->findChild<QLineEdit *>("lineLat")->setText("64,2");
        else if (art == "hoehe")
            nav()->findChild<QLineEdit *>("lineHoehe")->setText("13");
        else if (art == "neue spur")
            navDateiWaehlen("zweite.gpx");
        else if (art == "foto neu") {
            bild(zusatz);
            foto()->pfadFoto << zusatz;
        } else if (art == "text neu") {
            TestUmgebung::schreibeDatei(TestUmgebung::basis() + "/picks/neu.pdf", "%PDF neu");
            foto()->pfadText << TestUmgebung::basis() + "/picks/neu.pdf";
        } else if (art == "foto weg")
            foto()->pfadZuLoeschen << "a.png";
        else if (art == "text weg")
            foto()->pfadZuLoeschenText << "b.pdf";

        const QString vorher = stand();
        // The question is asked in the cases without a change too, so one answer is used up in
        // each row.
        antworter->ja();
        klick("pushUpdate");
        QCOMPARE(antworter->offen(), 0);
        const QString text = meldungen();
        if (geaendert) {
            QVERIFY2(text.contains(ABGESCHLOSSEN), qPrintable(text));
            QVERIFY(stand() != vorher);
        } else {
            QVERIFY2(text.contains(KEINE_AENDERUNG), qPrintable(text));
            // Not even a rewritten leg or place with equal values is accepted: the ids in the
            // snapshot would differ.
            QCOMPARE(stand(), vorher);
        }
        // Either way the form is back in new-record mode.
        QVERIFY(kind<QPushButton>("pushUpdate")->isHidden());
        QVERIFY(kind<QPushButton>("pushSpeichern")->isEnabled());
    }

    // Changes leg and place of an earlier record at once and checks what must move and what must
    // stay. The date and the total are locked for such a record and have to come through unharmed.
    void aenderungGespeichert()
    {
        const Zwei z = zweiEtappen();
        QVERIFY(TestUmgebung::sql("UPDATE tblorte SET ort_lat = 64.1 WHERE ort_id = ?", {z.ort1}));
        oeffnen();
        laden(0);
        kind<QLineEdit>("lineVon")->setText("Kiel Nord");
        kind<QTextEdit>("textUplatzBem")->setPlainText("leise");
        wetterWaehlen({"Schnee"});
        nav()->findChild<QLineEdit *>("lineLat")->setText("64,25");
        antworter->ja();
        klick("pushUpdate");
        QVERIFY(meldungen().contains(ABGESCHLOSSEN));
        QCOMPARE(zelle(0, MainTrip::S_VON), QString("Kiel Nord"));
        QCOMPARE(zelle(0, MainTrip::S_BEMERKUNGEN), QString("leise"));
        QCOMPARE(zelle(0, MainTrip::S_WETTER), QString("Schnee"));
        QCOMPARE(zelle(0, MainTrip::S_LAT), QString("64,25"));
        // The chain stays as it was.
        QCOMPARE(zelle(0, MainTrip::S_GESAMT_KM), QString("200"));
        QCOMPARE(zelle(0, MainTrip::S_DATUM), tag(10));
        // The leg nobody else used is gone with the change.
        QCOMPARE(TestUmgebung::anzahl("tblreisetagestrip"), 2);
        // A changed leg is not altered in place: the event is pointed to a new row, and the old
        // one is removed once no event uses it. The number of legs stays at two.
        QCOMPARE(wert("SELECT COUNT(*) FROM tblreisetagestrip WHERE trip_id = ?", {z.trip1}).toInt(), 0);
    }

    void updateAbgelehnt()
    {
        zweiEtappen();
        oeffnen();
        laden(0);
        kind<QLineEdit>("lineVon")->setText("anders");
        const QString vorher = stand();
        antworter->nein();
        klick("pushUpdate");
        QCOMPARE(antworter->offen(), 0);
        QCOMPARE(stand(), vorher);
        // Declining ends the change mode and drops the input, unlike declining a deletion, after
        // which the record stays loaded.
        QVERIFY(kind<QPushButton>("pushUpdate")->isHidden());
        QVERIFY(kind<QPushButton>("pushSpeichern")->isEnabled());
        QVERIFY(kind<QLineEdit>("lineVon")->text().isEmpty());
    }

    void geteilteEtappeBleibtFuerDieAnderen()
    {
        // Two rest days that typed the same values share one leg row.
        const QString o = ort("Hof");
        // The total is set by hand to 300 without earlier legs; it only has to come through the
        // change unaltered.
        const QString geteilt = etappe({"700", "700", "0", "300", "", "", "Ruhetag"});
        ereignis(reiseId, o, geteilt, tag(6), "700");
        ereignis(reiseId, o, geteilt, tag(5), "700");
        oeffnen();
        laden(0);
        kind<QTextEdit>("textUplatzBem")->setPlainText("Wäsche gewaschen");
        antworter->ja();
        klick("pushUpdate");
        QVERIFY(meldungen().contains(ABGESCHLOSSEN));
        QCOMPARE(zelle(0, MainTrip::S_BEMERKUNGEN), QString("Wäsche gewaschen"));
        QCOMPARE(zelle(1, MainTrip::S_BEMERKUNGEN), QString("Ruhetag"));
        // The other event still points to the shared row, so that row was neither rewritten nor
        // removed.
        QCOMPARE(zelle(1, MainTrip::S_TRIP_ID), geteilt);
        QCOMPARE(zelle(0, MainTrip::S_GESAMT_KM), QString("300"));
    }

    void anderenPlatzWaehlen()
    {
        const Zwei z = zweiEtappen();
        // Hafen is shared with a third leg and a contact.
        ereignis(reiseId, z.ort1, etappe({"1300", "1300", "0", "300"}), tag(8), "1300");
        kontakt(z.ort1);
        oeffnen();
        laden(0);
        // The name belongs to an existing place, so the record is pointed to that row; "Hafen" is
        // not renamed to "Markt".
        kind<QComboBox>("comboUplatz")->setCurrentText("Markt");
        antworter->ja();
        klick("pushUpdate");
        QVERIFY(meldungen().contains(ABGESCHLOSSEN));
        QCOMPARE(zelle(0, MainTrip::S_ORT), QString("Markt"));
        QCOMPARE(zelle(0, MainTrip::S_ORT_ID), z.ort2);
        QCOMPARE(zelle(2, MainTrip::S_ORT), QString("Hafen"));
        QCOMPARE(wert("SELECT ort_bezeichnung FROM tblorte WHERE ort_id = ?", {z.ort1}).toString(), QString("Hafen"));

        // A typed new name for a shared place gives this record a place of its own.
        laden(2);
        meldungen();
        // No place has this name. "Hafen" is still used by this leg and the contact, so renaming
        // its row would change the contact as well.
        kind<QComboBox>("comboUplatz")->setCurrentText("Hafen West");
        antworter->ja();
        klick("pushUpdate");
        QVERIFY(meldungen().contains(ABGESCHLOSSEN));
        QCOMPARE(zelle(2, MainTrip::S_ORT), QString("Hafen West"));
        QVERIFY(zelle(2, MainTrip::S_ORT_ID) != z.ort1);
        QCOMPARE(wert("SELECT ort_bezeichnung FROM tblorte WHERE ort_id = ?", {z.ort1}).toString(), QString("Hafen"));
        QCOMPARE(wert("SELECT COUNT(*) FROM tblkontakt WHERE ort_id_f = ?", {z.ort1}).toInt(), 1);

        // A place only this record uses is simply renamed.
        const QString eigenerOrt = zelle(2, MainTrip::S_ORT_ID);
        laden(2);
        meldungen();
        kind<QComboBox>("comboUplatz")->setCurrentText("Hafen Westkai");
        antworter->ja();
        klick("pushUpdate");
        QVERIFY(meldungen().contains(ABGESCHLOSSEN));
        // The same id with a new name: the row itself was renamed, since nobody else would notice.
        QCOMPARE(zelle(2, MainTrip::S_ORT_ID), eigenerOrt);
        QCOMPARE(zelle(2, MainTrip::S_ORT), QString("Hafen Westkai"));
    }

    // A place is a known place: the record leaves it for another existing one, the row stays with its
    // coordinates, altitude and track, and the track stays named.
    void verlassenerPlatzBleibt()
    {
        const Zwei z = zweiEtappen();
        QVERIFY(TestUmgebung::sql("UPDATE tblorte SET ort_lat = 1.5, ort_lon = 2.5, ort_hoehe = '300', "
                                  "ort_navDatei = 'tour.gpx,' WHERE ort_id = ?",
                                  {z.ort2}));
        TestUmgebung::schreibeDatei(Pfade::pdfNavigation() + "tour.gpx", "<gpx/>");
        // Joins the columns into one line for comparison. In SQL one NULL makes the whole result
        // NULL, so this works because all five columns were filled above.
        const auto markt = [&] {
            return TestUmgebung::text("SELECT ort_bezeichnung || '|' || ort_lat || '|' || ort_lon || '|' || "
                                      "ort_hoehe || '|' || ort_navDatei FROM tblorte WHERE ort_id = ?",
                                      {z.ort2});
        };
        const QString vorher = markt();
        oeffnen();
        laden(1);
        meldungen();
        kind<QComboBox>("comboUplatz")->setCurrentText("Hafen");
        antworter->ja();
        klick("pushUpdate");
        QVERIFY(meldungen().contains(ABGESCHLOSSEN));
        QCOMPARE(zelle(1, MainTrip::S_ORT_ID), z.ort1);
        // Empty because the record now shows Hafen's data, and Hafen has no track. The track did
        // not move along with the record.
        QCOMPARE(zelle(1, MainTrip::S_NAV_DATEI), QString());
        QCOMPARE(markt(), vorher);
        // Checks the starting value too; two empty results would otherwise also count as
        // unchanged.
        QCOMPARE(vorher, QString("Markt|1.5|2.5|300|tour.gpx,"));
        QVERIFY(QFileInfo::exists(Pfade::pdfNavigation() + "tour.gpx"));
    }

    void koordinatenEinesGeteiltenPlatzes()
    {
        const Zwei z = zweiEtappen();
        QVERIFY(TestUmgebung::sql("UPDATE tblorte SET ort_lat = 10.5, ort_lon = 20.5 WHERE ort_id = ?", {z.ort1}));
        kontakt(z.ort1);
        oeffnen();
        laden(0);
        nav()->findChild<QLineEdit *>("lineLat")->setText("11,5");
        antworter->ja();
        klick("pushUpdate");
        QVERIFY(meldungen().contains(ABGESCHLOSSEN));
        // The contact shares the place, so the new latitude goes into a row of its own with the
        // same name. Two places called "Hafen" exist afterwards.
        QVERIFY(zelle(0, MainTrip::S_ORT_ID) != z.ort1);
        QCOMPARE(zelle(0, MainTrip::S_LAT), QString("11,5"));
        QCOMPARE(zelle(0, MainTrip::S_ORT), QString("Hafen"));
        // The contact keeps its place as it was.
        QCOMPARE(wert("SELECT ort_lat FROM tblorte WHERE ort_id = ?", {z.ort1}).toDouble(), 10.5);
    }

    // The newest record may change its reading and date, under the same checks as a new one. Its
    // own predecessor, ending at 1200 on day -10 with a total of 200, is the measure.
    void letzterDatensatzNeuerZielstand()
    {
        zweiEtappen();
        oeffnen();
        laden(1);
        meldungen();
        kind<QLineEdit>("lineKmZiel")->setText("1350");
        antworter->ja();
        klick("pushUpdate");
        QVERIFY(meldungen().contains(ABGESCHLOSSEN));
        QCOMPARE(zelle(1, MainTrip::S_ZIEL_KM), QString("1350"));
        // 1350 minus 1200 gives 150, and 200 plus 150 gives 350. The next leg then starts at 1350.
        QCOMPARE(zelle(1, MainTrip::S_TAGES_KM), QString("150"));
        QCOMPARE(zelle(1, MainTrip::S_GESAMT_KM), QString("350"));
        QCOMPARE(zelle(1, MainTrip::S_VON), QString("Hafen"));
        QCOMPARE(kind<QLineEdit>("lineKmStart")->text(), QString("1350"));

        // A later date is stored; one on the previous record's day is refused and the record stays loaded.
        laden(1);
        meldungen();
        kind<QDateEdit>("dateTrip")->setDate(QDate::fromString(tag(10), "yyyy-MM-dd"));
        antworter->ja();
        klick("pushUpdate");
        QVERIFY(meldungen().contains("VOR dem zuletzt"));
        // Unlike a declined question, a refused value keeps the change mode, so the user can
        // correct the field.
        QVERIFY(!kind<QPushButton>("pushUpdate")->isHidden());
        QCOMPARE(zelle(1, MainTrip::S_DATUM), tag(9));
        // The date is valid now, but 1199 lies one below the start of 1200. The day typed here
        // stays in the form and is stored together with the corrected reading further down.
        kind<QDateEdit>("dateTrip")->setDate(QDate::fromString(tag(4), "yyyy-MM-dd"));
        kind<QLineEdit>("lineKmZiel")->setText("1199");
        antworter->ja();
        klick("pushUpdate");
        QVERIFY(meldungen().contains("kleiner als der Start"));
        kind<QLineEdit>("lineKmZiel")->setText("1350");
        antworter->ja();
        klick("pushUpdate");
        QVERIFY(meldungen().contains(ABGESCHLOSSEN));
        QCOMPARE(zelle(1, MainTrip::S_DATUM), tag(4));
        QCOMPARE(zelle(1, MainTrip::S_GESAMT_KM), QString("350"));
    }

    void updateFehlerWirdGemeldet_data()
    {
        // sperre is the middle part of a trigger definition: the moment and the table at which the
        // update is made to fail.
        QTest::addColumn<QString>("sperre");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Ereignis") << "BEFORE UPDATE ON tblereignis" << "NICHT vollständig gespeichert";
        // The place comes after the leg: the leg's change goes back with it.
        QTest::newRow("Ort") << "BEFORE UPDATE ON tblorte" << "NICHT gespeichert";
        QTest::newRow("neue Etappe") << "BEFORE INSERT ON tblreisetagestrip" << "NICHT vollständig gespeichert";
    }
    void updateFehlerWirdGemeldet()
    {
        QFETCH(QString, sperre);
        QFETCH(QString, meldung);
        const Zwei z = zweiEtappen();
        QVERIFY(TestUmgebung::sql("UPDATE tblereignis SET foto_id_f = ? WHERE erg_id = ?",
                                  {TestUmgebung::fotoSatz("eigen.png,"), z.erg2}));
        QVERIFY(TestUmgebung::sql("CREATE TRIGGER sperre " + sperre + " BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
        oeffnen();
        laden(0);
        meldungen();
        // The three changes make the update reach each blocked statement: "von" needs a new leg
        // row and a changed event, the latitude changes the place, which no other record uses, and
        // the track must be copied.
        kind<QLineEdit>("lineVon")->setText("anders");
        nav()->findChild<QLineEdit *>("lineLat")->setText("12,5");
        navDateiWaehlen("neu.gpx");
        const QString vorher = stand();
        antworter->ja();
        klick("pushUpdate");
        const QString text = meldungen();
        QVERIFY2(text.contains(meldung), qPrintable(text));
        QVERIFY(!text.contains(ABGESCHLOSSEN));
        // Whichever statement fails, the earlier ones must be undone too, so the whole snapshot is
        // compared.
        QCOMPARE(stand(), vorher);
        // The track copied for the change that was not stored goes again.
        QCOMPARE(QDir(Pfade::pdfNavigation()).entryList(QDir::Files), QStringList());
    }

    // Differs from saving a new record, where a photo that cannot be copied undoes everything:
    // here the other changes remain.
    void fotoFehlerNachDemUebrigen()
    {
        // A photo that cannot be stored: the other changes are kept, and the user is told.
        zweiEtappen();
        oeffnen();
        laden(0);
        meldungen();
        kind<QLineEdit>("lineVon")->setText("anders");
        // This file is not created, so copying it has to fail.
        foto()->pfadFoto << TestUmgebung::basis() + "/picks/gibt-es-nicht.png";
        antworter->ja();
        klick("pushUpdate");
        const QString text = meldungen();
        QVERIFY2(text.contains("nicht gespeichert werden"), qPrintable(text));
        // The window says that the rest is stored.
        QVERIFY2(text.contains("NICHT vollständig gespeichert"), qPrintable(text));
        QVERIFY(!text.contains(ABGESCHLOSSEN));
        QCOMPARE(zelle(0, MainTrip::S_VON), QString("anders"));
        QCOMPARE(zelle(0, MainTrip::S_FOTOS), QString());
        QCOMPARE(TestUmgebung::anzahl("tblfotos"), 0);
    }

    void loeschen_data()
    {
        // Names what else uses a part of the record. Rows still in use must survive the deletion,
        // and the others go with it.
        QTest::addColumn<QString>("geteilt");
        QTest::newRow("nichts geteilt") << "";
        QTest::newRow("Platz mit Kontakt") << "ort-kontakt";
        QTest::newRow("Fotos mit Kontakt") << "fotos-kontakt";
        QTest::newRow("Etappe und Platz mit anderem Eintrag") << "ereignis";
    }
    void loeschen()
    {
        QFETCH(QString, geteilt);
        const Zwei z = zweiEtappen();
        bild(Pfade::pdfFotos() + "eigen.png");
        bild(Pfade::pdfFotos() + "auch.png");
        const QString satz = TestUmgebung::fotoSatz("eigen.png,auch.png,");
        // A second set names "auch.png" as well, so the files of the deleted set are partly still
        // in use.
        TestUmgebung::fotoSatz("auch.png,");
        QVERIFY(TestUmgebung::sql("UPDATE tblereignis SET foto_id_f = ? WHERE erg_id = ?", {satz, z.erg2}));
        if (geteilt == "ort-kontakt")
            kontakt(z.ort2);
        if (geteilt == "fotos-kontakt")
            kontakt(QVariant(), satz);
        // Uses the leg and the place of the record to be deleted. Being inserted last, it also
        // makes the window open on Norwegen, which is why Island is chosen below.
        if (geteilt == "ereignis")
            ereignis(reise("Norwegen"), z.ort2, z.trip2, tag(40), "1200");
        oeffnen();
        kind<QComboBox>("comboTripReise")->setCurrentText("Island");
        laden(1);
        meldungen();

        // Declined: the record stays loaded.
        antworter->nein();
        klick("pushDelete");
        QCOMPARE(antworter->offen(), 0);
        QCOMPARE(TestUmgebung::anzahl("tblereignis"), geteilt == "ereignis" ? 3 : 2);
        QVERIFY(!kind<QPushButton>("pushDelete")->isHidden());
        QCOMPARE(kind<QLabel>("labelErg_id")->text(), z.erg2);

        antworter->ja();
        klick("pushDelete");
        QCOMPARE(antworter->offen(), 0);
        QVERIFY(antworter->protokoll().last().contains("Datensatz wirklich löschen"));
        QVERIFY(meldungen().contains("Datensatz wurde erfolgreich gelöscht."));
        QCOMPARE(wert("SELECT COUNT(*) FROM tblereignis WHERE erg_id = ?", {z.erg2}).toInt(), 0);
        // True if exactly one row has this id, so each comparison below states in which case the
        // row may remain.
        const auto gibt = [](const QString &tabelle, const QString &spalte, const QString &id) {
            return wert("SELECT COUNT(*) FROM " + tabelle + " WHERE " + spalte + " = ?", {id}).toInt() == 1;
        };
        QCOMPARE(gibt("tblreisetagestrip", "trip_id", z.trip2), geteilt == "ereignis");
        // An unused place goes with the deleted record, while a place that is merely left by a
        // change stays, as verlassenerPlatzBleibt() shows.
        QCOMPARE(gibt("tblorte", "ort_id", z.ort2), geteilt == "ort-kontakt" || geteilt == "ereignis");
        QCOMPARE(gibt("tblfotos", "foto_id", satz), geteilt == "fotos-kontakt");
        // The files stay on disk, also those no set names any more.
        QVERIFY(QFileInfo::exists(Pfade::pdfFotos() + "auch.png"));
        QVERIFY(QFileInfo::exists(Pfade::pdfFotos() + "eigen.png"));
        // The other records stay, and the next leg starts where the remaining newest one ended.
        QVERIFY(gibt("tblreisetagestrip", "trip_id", z.trip1));
        QVERIFY(gibt("tblorte", "ort_id", z.ort1));
        QCOMPARE(tabelle()->rowCount(), 1);
        // The first leg is the newest again, and it ended at 1200.
        QCOMPARE(kind<QLineEdit>("lineKmStart")->text(), QString("1200"));
        QVERIFY(kind<QPushButton>("pushDelete")->isHidden());
        QVERIFY(kind<QPushButton>("pushSpeichern")->isEnabled());
    }

    void loeschFehler_data()
    {
        // As in updateFehlerWirdGemeldet(), a trigger blocks one statement; here each row stops a
        // different step of the deletion.
        QTest::addColumn<QString>("sperre");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Ereignis") << "BEFORE DELETE ON tblereignis" << "Fehler beim Löschen aus tblereignis!";
        // The record's own leg cannot go: the record stays with it.
        QTest::newRow("Etappe") << "BEFORE DELETE ON tblreisetagestrip" << "konnte NICHT gelöscht werden";
        QTest::newRow("Ort") << "BEFORE DELETE ON tblorte" << "konnte NICHT gelöscht werden";
        QTest::newRow("Fotosatz") << "BEFORE DELETE ON tblfotos" << "konnte NICHT gelöscht werden";
    }
    void loeschFehler()
    {
        QFETCH(QString, sperre);
        QFETCH(QString, meldung);
        const Zwei z = zweiEtappen();
        // Without a photo set nothing would be deleted from tblfotos and the last row could not
        // fail. Leg, place and set belong to this record alone, so all four deletions are
        // attempted.
        QVERIFY(TestUmgebung::sql("UPDATE tblereignis SET foto_id_f = ? WHERE erg_id = ?",
                                  {TestUmgebung::fotoSatz("eigen.png,"), z.erg2}));
        QVERIFY(TestUmgebung::sql("CREATE TRIGGER sperre " + sperre + " BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
        oeffnen();
        laden(1);
        meldungen();
        const QString vorher = stand();
        antworter->ja();
        klick("pushDelete");
        const QString text = meldungen();
        QVERIFY2(text.contains(meldung), qPrintable(text));
        QVERIFY(!text.contains("erfolgreich"));
        // The record must come back whole: an event without its leg, or a leg without its event,
        // would be left if the steps before the failing one stayed.
        QCOMPARE(stand(), vorher);
        QVERIFY(!kind<QPushButton>("pushDelete")->isHidden());
    }

    void geloeschteNavDateiLaedtTabelle()
    {
        const Zwei z = zweiEtappen();
        oeffnen();
        // Changed after the window was filled, so the table still shows the old name and only a
        // reload can bring the new one.
        QVERIFY(TestUmgebung::sql("UPDATE tblorte SET ort_bezeichnung = 'Hafen alt' WHERE ort_id = ?", {z.ort1}));
        // Sends the component's signal directly, without deleting a file: just the connection to
        // the reload is tested.
        emit nav()->navDeleted();
        QCOMPARE(zelle(0, MainTrip::S_ORT), QString("Hafen alt"));
    }
};

// Supplies main() for this class. The .moc include that follows is needed because a class with
// Q_OBJECT is defined in a .cpp file.
KAVI_TEST_MAIN(TestMainTrip)
#include "tst_maintrip.moc"
