/*
 * Tests the consumption window against a fresh database: rows are written by SQL, the window is
 * operated through its widgets, and the fields, tables, messages and stored rows are compared. The
 * usual path is to insert refuellings, build the window, pick a fuel kind, which fills the date
 * lists, pick a span, calculate, and then store the result or work on the list of stored ones. The
 * data must be in place before the window reads it. The loaded vehicle and the collected messages
 * outlive a single window, so init() and cleanup() reset them around each test.
 */
#include "fensterhilfe.h"
#include "fahrzeug.h"
#include "mainverbrauch.h"
#include "meldung.h"
#include "testumgebung.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTranslator>

using namespace Fensterhilfe;

namespace {
// A table name cannot be bound as a parameter, so it is joined into the statement. The count comes
// back as text, which is why callers compare it with strings such as "1".
QString anzahl(const QString &tabelle)
{
    return TestUmgebung::wert("SELECT COUNT(*) FROM " + tabelle).toString();
}

// One refuelling as the refuelling window stores it: a refuelling row, a cost row unless there is no
// amount, and the event under the refuelling category.
struct Tankung
{
    // Tests fill this struct by position, as in {"2024-05-01", 500, "50.0", 80.00}, so the order
    // of the members must not change. Members left out at the end keep their defaults.
    QString datum;
    // A null value is stored as NULL; the gas refuellings use it because they carry no reading.
    QVariant km;
    QString liter;
    QVariant euro; // null: no cost row
    // Key of the fuel kind: "1" is listed as Diesel and "3" as Gas.
    QString kat = "1";
    // "Ja" marks a full tank, "Nein" a partial refuelling.
    QString voll = "Ja";
    // 1 marks a refuelling whose cost is unknown. It is separate from a null amount: a row can
    // carry the mark and an amount at once, as in englisch().
    int luecke = 0;
    // 1 restarts the series at this row, which then serves as the new starting point.
    int neustart = 0;
    // Key of the trip: "2" is shown as "Allgemein - Keine Vivar", "3" as "Sonstige".
    QString reise = "2";
};

// Writes the rows in the order their keys are needed: the event comes last because it refers to
// both others. A failing QVERIFY leaves only this helper; the test is marked as failed, but its
// next lines still run.
void tanken(const Tankung &t)
{
    QVERIFY(TestUmgebung::sql("INSERT INTO tbltanken (volEinh_id_f, tankKat_id_f, tank_menge, tank_mengeLiter, "
                              "tank_voll, tank_kostenLuecke, tank_reiheNeustart) VALUES (1, ?, ?, ?, ?, ?, ?)",
                              {t.kat, t.liter, t.liter, t.voll, t.luecke, t.neustart}));
    // The highest key belongs to the row just inserted, since nothing else writes to the table in
    // between.
    const QString tankId = TestUmgebung::wert("SELECT MAX(tank_id) FROM tbltanken").toString();
    // Stays null when there is no amount, so the event gets NULL as its cost key.
    QVariant kostId;
    if (!t.euro.isNull()) {
        QVERIFY(TestUmgebung::sql("INSERT INTO tblkosten (kostWae_id_f, bezArt_id_f, kost_betrag, kost_betragEuro) "
                                  "VALUES (1, 1, ?, ?)",
                                  {t.euro, t.euro}));
        kostId = TestUmgebung::wert("SELECT MAX(kost_id) FROM tblkosten");
    }
    QVERIFY(TestUmgebung::sql("INSERT INTO tblereignis (reise_id_f, ort_id_f, kost_id_f, reisekost_id_f, tank_id_f, "
                              "erg_dat_von, erg_km) VALUES (?, 1, ?, 6, ?, ?, ?)",
                              {t.reise, kostId, tankId, t.datum, t.km}));
}

// The first refuelling only sets the starting point. The span therefore gives 900 - 500 = 400 km,
// 40 l and 64 euros, which is 10 l per 100 km and 64 / 40 = 1.600 euros per litre.
void dieselBeispiel(const QString &reise = "2")
{
    tanken({"2024-05-01", 500, "50.0", 80.00, "1", "Ja", 0, 0, reise});
    tanken({"2024-05-11", 900, "40.0", 64.00, "1", "Ja", 0, 0, reise});
}

// Without readings, gas is measured per day. From the 1st to the 21st are 20 days with 20 + 10 =
// 30 l and 15 + 8 = 23 euros, so 1.50 l per day and 0.767 euros per litre. The parameter sets the
// restart mark on the middle row.
void gasBeispiel(int neustartTag11 = 0)
{
    tanken({"2024-05-01", QVariant(), "11.0", 9.00, "3"});
    tanken({"2024-05-11", QVariant(), "20.0", 15.00, "3", "Ja", 0, neustartTag11});
    tanken({"2024-05-21", QVariant(), "10.0", 8.00, "3"});
}

// Stores a finished result without any calculation. End date and amounts are the same for each
// row, so tests tell the rows apart by the start date.
void ergebnisAnlegen(const QString &reise, const QString &kat, const QString &von)
{
    QVERIFY(TestUmgebung::sql("INSERT INTO tblverbrauch (tankKat_id_f, reise_id_f, verb_von, verb_bis, verb_kmGes, "
                              "verb_literGes, verb_euroGes, verb_kmLiter, verb_euroLiter) VALUES (?, ?, ?, "
                              "'2024-06-30', '400', '40.0', '64.0', '10.0', '1.6')",
                              {kat, reise, von}));
}

// The window offers fuel kinds by the loaded vehicle, not by the table alone. The vehicle must
// therefore be loaded again after the insert and before a window is built.
void fahrzeugAnlegen(const QString &kraftstoff, int adblue, int gas)
{
    QVERIFY(TestUmgebung::sql("INSERT INTO tblfahrzeug (fahrzeug_bez, fahrzeug_fin, fahrzeug_erstzul, "
                              "kraftstoff_haupt, hat_adblue, hat_gas, fahrzeug_aktiv) VALUES ('Womo', 'FIN1', "
                              "'2020-01-01', ?, ?, ?, 1)",
                              {kraftstoff, adblue, gas}));
    QVERIFY(Fahrzeug::laden());
}
} // namespace

// The helpers address table columns by number. In tableVerbrauch 0 to 4 are hidden keys, followed
// by trip, date, km, litres, euros and fuel kind. In tableVerbAlt 1 to 9 are fuel kind, trip,
// start, end, km, litres, euros, consumption and price per litre. A moved column means changing
// the numbers throughout the tests.
class TestMainVerbrauch : public QObject
{
    Q_OBJECT

private:
    QStandardItemModel *tabelle(MainVerbrauch &w, const QString &name = "tableVerbrauch")
    {
        // The cast gives null for another model class, and the callers use the result directly, so
        // both views must hold a QStandardItemModel.
        return qobject_cast<QStandardItemModel *>(kind<QTableView>(w, name)->model());
    }

    // Returns the texts of one column from top to bottom. It reads the model and not the view, so
    // hidden columns can be read too.
    QStringList spalte(MainVerbrauch &w, int nr, const QString &name = "tableVerbrauch")
    {
        QStringList werte;
        for (int i = 0; i < tabelle(w, name)->rowCount(); ++i)
            werte << tabelle(w, name)->item(i, nr)->text();
        return werte;
    }

    // The order is distance, litres, euros, consumption, price per litre; the expected lists in
    // the tests rely on it.
    QStringList felder(MainVerbrauch &w)
    {
        QStringList werte;
        for (const char *n : {"lineKmGes", "lineVerbGes", "lineKostGes", "lineKmVerb", "lineKostLiter"})
            werte << kind<QLineEdit>(w, n)->text();
        return werte;
    }

    // The kind by its shown text, then the span by its dates.
    void waehlen(MainVerbrauch &w, const QString &art, const QString &von, const QString &bis)
    {
        // The kind has to come first, because the date lists are empty until one is chosen.
        kind<QComboBox>(w, "comboTankenWas")->setCurrentText(art);
        QComboBox *start = kind<QComboBox>(w, "comboDatumStart");
        QComboBox *ende = kind<QComboBox>(w, "comboDatumEnd");
        // findText() returns -1 for a missing date, which leaves the box without a selection; the
        // comparisons below then report it. For a date that occurs twice the first entry is taken.
        start->setCurrentIndex(start->findText(von));
        ende->setCurrentIndex(ende->findText(bis));
        QCOMPARE(start->currentText(), von);
        QCOMPARE(ende->currentText(), bis);
    }

    // The button named pushSpeichern runs the calculation. Storing the result is the job of
    // pushSpeichernVerbrauch.
    void rechnen(MainVerbrauch &w) { kind<QPushButton>(w, "pushSpeichern")->click(); }

    // Shows the window and computes the Diesel span of dieselBeispiel().
    void dieselRechnen(MainVerbrauch &w)
    {
        zeigen(w);
        waehlen(w, "Diesel", "2024-05-01", "2024-05-11");
        rechnen(w);
    }

    // Clicks the stored result in that row of the list.
    void ergebnisWaehlen(MainVerbrauch &w, int zeile)
    {
        QTableView *v = kind<QTableView>(w, "tableVerbAlt");
        // The list must be open before this is called, since the click goes to a position on
        // screen.
        const QModelIndex index = v->model()->index(zeile, 2);
        QVERIFY(index.isValid());
        // Pending layout work is done first and the row is scrolled into sight, because
        // visualRect() is only useful for a row that is laid out and visible. The click goes to
        // the viewport, which is where an item view receives its mouse events.
        QCoreApplication::processEvents();
        v->scrollTo(index);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(index).center());
    }

    void zeigen(MainVerbrauch &w)
    {
        // This member hides the function of the same name from the namespace, so the call has to
        // be qualified; without that it would not find the version taking a pointer.
        Fensterhilfe::zeigen(&w);
    }

private slots:
    void init()
    {
        // Runs before each test and each data row, so no test sees rows, triggers or dropped
        // tables of another. Loading afterwards also discards the vehicle that an earlier test had
        // set.
        QVERIFY(TestUmgebung::frischeDatenbank());
        Fahrzeug::laden(); // the seed has no vehicle: every fuel kind is offered
    }
    void cleanup() { meldungen(); }

    void anfangszustand()
    {
        MainVerbrauch w;
        zeigen(w);
        QCOMPARE(eintraege(kind<QComboBox>(w, "comboTankenReise")),
                 QStringList({"Allgemein - Keine Vivar", "Sonstige"}));
        QCOMPARE(kind<QComboBox>(w, "comboTankenReise")->currentText(), QString("Allgemein - Keine Vivar"));
        QCOMPARE(eintraege(kind<QComboBox>(w, "comboTankenWas")), QStringList({"", "Diesel", "Benzin", "Gas", "AdBlue"}));
        QCOMPARE(kind<QComboBox>(w, "comboDatumStart")->count(), 0);
        QCOMPARE(kind<QComboBox>(w, "comboDatumEnd")->count(), 0);
        // The result, the list of stored results and the delete warning are closed at the start;
        // later tests open them by button.
        for (const char *n : {"frameVerbrauch", "frameVerbAlt", "frame_id", "frameDelWarnung"})
            QVERIFY2(kind<QFrame>(w, n)->isHidden(), n);
        QVERIFY(kind<QTableView>(w, "tableVerbrauch")->isHidden());
        QVERIFY(kind<QPushButton>(w, "pushSpeichernVerbrauch")->isHidden());
        QVERIFY(kind<QPushButton>(w, "pushSpeichern")->isVisible());
        // No stored result is chosen before a click in the list.
        QCOMPARE(kind<QLabel>(w, "labelErg_id")->text(), QString());
        QCOMPARE(tabelle(w)->columnCount(), 11);
        // The key columns are hidden from the beginning, not only once rows have been loaded.
        for (int i = 0; i < 5; ++i)
            QVERIFY(kind<QTableView>(w, "tableVerbrauch")->isColumnHidden(i));
        QCOMPARE(tabelle(w, "tableVerbAlt")->columnCount(), 10);
    }

    void spritartenNachFahrzeug_data()
    {
        QTest::addColumn<QString>("kraftstoff");
        QTest::addColumn<int>("adblue");
        QTest::addColumn<int>("gas");
        QTest::addColumn<QStringList>("liste");
        // With a vehicle the list holds its main fuel, then AdBlue, then Gas. Without one Gas
        // stands before AdBlue, as in anfangszustand().
        QTest::newRow("Diesel mit AdBlue und Gas") << "Diesel" << 1 << 1 << QStringList{"", "Diesel", "AdBlue", "Gas"};
        QTest::newRow("Diesel ohne") << "Diesel" << 0 << 0 << QStringList{"", "Diesel"};
        // The AdBlue switch counts only together with Diesel; for Benzin it is ignored.
        QTest::newRow("Benzin mit AdBlue-Schalter") << "Benzin" << 1 << 0 << QStringList{"", "Benzin"};
        QTest::newRow("Benzin mit Gas") << "Benzin" << 0 << 1 << QStringList{"", "Benzin", "Gas"};
    }
    void spritartenNachFahrzeug()
    {
        QFETCH(QString, kraftstoff);
        QFETCH(int, adblue);
        QFETCH(int, gas);
        QFETCH(QStringList, liste);
        // The list is filled while the window is built, so the vehicle has to be there first.
        fahrzeugAnlegen(kraftstoff, adblue, gas);
        MainVerbrauch w;
        QCOMPARE(eintraege(kind<QComboBox>(w, "comboTankenWas")), liste);
        QCOMPARE(kind<QComboBox>(w, "comboTankenWas")->currentIndex(), 0);
    }

    void datumslisten_nurVolltankungen()
    {
        dieselBeispiel();
        // Each extra row tests one condition. This one repeats a date and must appear again; the
        // next is a partial refuelling and the one after belongs to another trip, so both must be
        // absent.
        tanken({"2024-05-11", 950, "10.0", 16.00});
        tanken({"2024-05-06", 700, "20.0", 32.00, "1", "Nein"});
        tanken({"2024-05-08", 800, "5.0", 8.00, "1", "Ja", 0, 0, "3"});
        gasBeispiel();
        MainVerbrauch w;
        kind<QComboBox>(w, "comboTankenWas")->setCurrentText("Diesel");
        // Full tanks of this trip and kind only, in stored order, a date twice when refuelled twice.
        const QStringList diesel = {"2024-05-01", "2024-05-11", "2024-05-11"};
        QCOMPARE(eintraege(kind<QComboBox>(w, "comboDatumStart")), diesel);
        QCOMPARE(eintraege(kind<QComboBox>(w, "comboDatumEnd")), diesel);
        // Gas refuellings carry no reading and are listed all the same.
        kind<QComboBox>(w, "comboTankenWas")->setCurrentText("Gas");
        QCOMPARE(eintraege(kind<QComboBox>(w, "comboDatumStart")), QStringList({"2024-05-01", "2024-05-11", "2024-05-21"}));
        // The blank first entry means no kind, and it empties the date lists again.
        kind<QComboBox>(w, "comboTankenWas")->setCurrentIndex(0);
        QCOMPARE(kind<QComboBox>(w, "comboDatumStart")->count(), 0);
    }

    void dieselRechnung()
    {
        dieselBeispiel();
        MainVerbrauch w;
        dieselRechnen(w);
        // The decimals are fixed per field: none for the distance, two for litres, euros and
        // consumption, three for the price per litre.
        QCOMPARE(felder(w), QStringList({"400", "40,00", "64,00", "10,00", "1,600"}));
        QCOMPARE(meldungen(), QStringList());
        QCOMPARE(spalte(w, 5), QStringList({"Allgemein - Keine Vivar", "Allgemein - Keine Vivar"}));
        QCOMPARE(spalte(w, 6), QStringList({"2024-05-01", "2024-05-11"}));
        QCOMPARE(spalte(w, 7), QStringList({"500", "900"}));
        // The table drops trailing zeros of the litres, so "50.0" appears as "50", while the euros
        // keep two decimals.
        QCOMPARE(spalte(w, 8), QStringList({"50", "40"}));
        QCOMPARE(spalte(w, 9), QStringList({"80,00", "64,00"}));
        QCOMPARE(spalte(w, 10), QStringList({"Diesel", "Diesel"}));
        QTableView *v = kind<QTableView>(w, "tableVerbrauch");
        for (int i = 0; i < 5; ++i)
            QVERIFY(v->isColumnHidden(i));
        QVERIFY(!v->isColumnHidden(7));
        // The first row is listed but not added up, and grey italic text with a tooltip says so.
        // The second row is an ordinary one and has no tooltip.
        QStandardItem *erste = tabelle(w)->item(0, 6);
        QCOMPARE(erste->background().color(), QColor("#e8e8e8"));
        QVERIFY(erste->font().italic());
        QCOMPARE(erste->toolTip(), QString("Startwert der Verbrauchsberechnung – fließt nicht in die Summen ein"));
        QCOMPARE(tabelle(w)->item(1, 6)->toolTip(), QString());
        // After a calculation the two buttons swap: storing is offered and calculating is hidden.
        QVERIFY(kind<QPushButton>(w, "pushSpeichernVerbrauch")->isVisible());
        QVERIFY(kind<QPushButton>(w, "pushSpeichern")->isHidden());
        QVERIFY(kind<QLabel>(w, "labelKmGes")->isVisible());
        QVERIFY(kind<QLabel>(w, "labelKmVerb")->text().contains("Verbrauch auf 100 km"));
    }

    // Only the longest text of a column is measured; a long reading far down must still fit.
    void langeTabelle_spaltenPassen()
    {
        // The wide texts are put far from the top: the litres on day 20 and the reading on day 27.
        // Day 10 has no cost and the matching mark, so it shows a dash. arg(tag, 2, 10, '0') pads
        // the day to two digits, which keeps the dates in order as text.
        for (int tag = 1; tag <= 28; ++tag)
            tanken({QString("2024-05-%1").arg(tag, 2, 10, QChar('0')), tag == 27 ? 1234567 : 500 + tag * 100,
                    tag == 20 ? "123.25" : "40.0", tag == 10 ? QVariant() : QVariant(64.0), "1", "Ja", tag == 10});
        MainVerbrauch w;
        zeigen(w);
        waehlen(w, "Diesel", "2024-05-01", "2024-05-28");
        rechnen(w);
        // The note about the missing cost is of no interest here and is taken away.
        meldungen();
        QCOMPARE(tabelle(w)->rowCount(), 28);
        QTableView *v = kind<QTableView>(w, "tableVerbrauch");
        for (int spalte = 5; spalte <= 10; ++spalte) {
            for (int zeile = 0; zeile < 28; ++zeile) {
                const QModelIndex index = tabelle(w)->index(zeile, spalte);
                // sizeHintForIndex() gives the room this one cell needs, so a column that is too
                // narrow is reported with its row.
                QVERIFY2(v->columnWidth(spalte) >= v->sizeHintForIndex(index).width(),
                         qPrintable(QString("Spalte %1 Zeile %2").arg(spalte).arg(zeile)));
            }
        }
        // Each row must be as high as the first, whatever its content or marking.
        for (int zeile = 1; zeile < 28; ++zeile)
            QCOMPARE(v->rowHeight(zeile), v->rowHeight(0));
    }

    void gasRechnung_data()
    {
        QTest::addColumn<int>("neustart");
        QTest::addColumn<QStringList>("werte");
        QTest::newRow("ohne Neustart") << 0 << QStringList{"", "30,00", "23,00", "1,50", "0,767"};
        // The restart row becomes the new starting point, so its own 20 l and the ten days before
        // it drop out. What remains is 10 l and 8 euros over the 10 days from the 11th to the
        // 21st: 1.00 l per day and 0.800 euros per litre.
        QTest::newRow("Neustart Tag 11") << 1 << QStringList{"", "10,00", "8,00", "1,00", "0,800"};
    }
    void gasRechnung()
    {
        QFETCH(int, neustart);
        QFETCH(QStringList, werte);
        gasBeispiel(neustart);
        MainVerbrauch w;
        zeigen(w);
        waehlen(w, "Gas", "2024-05-01", "2024-05-21");
        rechnen(w);
        QCOMPARE(felder(w), werte);
        // Gas has no readings, so the km column, the distance field and its label disappear and
        // the consumption is labelled per day.
        QVERIFY(kind<QTableView>(w, "tableVerbrauch")->isColumnHidden(7));
        QVERIFY(kind<QLabel>(w, "labelKmGes")->isHidden());
        QVERIFY(kind<QLineEdit>(w, "lineKmGes")->isHidden());
        QVERIFY(kind<QLabel>(w, "labelKmVerb")->text().contains("Verbrauch pro Tag"));
        // A restart inside the span changes the sums, so the row is coloured and a message gives
        // the number of marks. Without one the calculation is silent.
        if (neustart) {
            QStandardItem *zeile = tabelle(w)->item(1, 6);
            QCOMPARE(zeile->background().color(), QColor("#cfe2f3"));
            QVERIFY(zeile->toolTip().startsWith("Tankreihe-Neustart"));
            QVERIFY(meldungEnthaelt("1 Reihen-Neustart-Markierung(en)"));
        } else {
            QCOMPARE(meldungen(), QStringList());
        }
    }

    // Partial refuellings between two full tanks count; one after the last full tank does not.
    void teilbetankungen()
    {
        // Counted are 20 + 30 = 50 l and 30 + 45 = 75 euros over 400 km, which gives 12.50 l per
        // 100 km and 1.500 euros per litre. The last 10 l share the end date but were refuelled
        // after the final full tank, so they are listed and not added.
        tanken({"2024-05-01", 500, "50.0", 80.00});
        tanken({"2024-05-06", 700, "20.0", 30.00, "1", "Nein"});
        tanken({"2024-05-11", 900, "30.0", 45.00});
        tanken({"2024-05-11", 950, "10.0", 15.00, "1", "Nein"});
        MainVerbrauch w;
        dieselRechnen(w);
        QCOMPARE(felder(w), QStringList({"400", "50,00", "75,00", "12,50", "1,500"}));
        QCOMPARE(spalte(w, 6), QStringList({"2024-05-01", "2024-05-06", "2024-05-11", "2024-05-11"}));
        QCOMPARE(tabelle(w)->item(1, 6)->background().color(), QColor("#fff2cc"));
        QVERIFY(tabelle(w)->item(1, 6)->toolTip().startsWith("Teilbetankung"));
        // A partial refuelling with no full tank after it gets its own tooltip, and the message
        // counts such rows.
        QVERIFY(tabelle(w)->item(3, 6)->toolTip().startsWith("Teilbetankung ohne folgende Volltankung"));
        QVERIFY(meldungEnthaelt("1 Teilbetankung(en) nach der letzten Volltankung"));
    }

    // Rows with unknown cost are left out of the euro sum and of the litres the price is taken over.
    void kostenluecke()
    {
        // The consumption uses all 20 + 30 = 50 l, giving 12.50. The price uses only the litres
        // with a known cost: 45 / 30 = 1.500. Dividing by all 50 l would give 0.900, which is too
        // low.
        tanken({"2024-05-01", 500, "50.0", 80.00});
        tanken({"2024-05-06", 700, "20.0", QVariant(), "1", "Ja", 1});
        tanken({"2024-05-11", 900, "30.0", 45.00});
        MainVerbrauch w;
        dieselRechnen(w);
        QCOMPARE(felder(w), QStringList({"400", "50,00", "45,00", "12,50", "1,500"}));
        // An unknown cost shows as a grey dash, so it cannot be mistaken for a refuelling that
        // cost nothing.
        QCOMPARE(spalte(w, 9), QStringList({"80,00", "—", "45,00"}));
        QCOMPARE(tabelle(w)->item(1, 9)->foreground().color(), QColor("#888888"));
        const QStringList texte = meldungen();
        // The number of rows without cost and the effect on the price belong in one message, not
        // in two.
        QCOMPARE(texte.size(), 1);
        QVERIFY(texte.first().contains("1 Tankung(en) ohne Kostenangabe"));
        QVERIFY(texte.first().contains("Kosten pro Liter"));
    }

    void verweigert_data()
    {
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("bis");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("zeilen");
        // Wrong dates are refused before any row is loaded, so the table stays empty. A wrong
        // reading is only found after loading, so the two rows of the span remain visible.
        QTest::newRow("Ende vor Start") << "2024-05-11" << "2024-05-01" << "Das Enddatum liegt VOR dem Startdatum" << 0;
        QTest::newRow("gleiches Datum") << "2024-05-11" << "2024-05-11" << "Start- und Enddatum sind identisch" << 0;
        QTest::newRow("Startkm Null") << "2024-05-20" << "2024-05-25" << "Start- oder Endkilometer ist Null" << 2;
        // The readings fall from 1300 to 800, a difference of -500 km, which cannot give a
        // consumption.
        QTest::newRow("km fallend") << "2024-05-25" << "2024-05-28" << "Kilometer-Differenz ist Null oder" << 2;
    }
    void verweigert()
    {
        QFETCH(QString, von);
        QFETCH(QString, bis);
        QFETCH(QString, text);
        QFETCH(int, zeilen);
        dieselBeispiel();
        tanken({"2024-05-15", 1000, "10.0", 15.00, "1", "Nein"});
        tanken({"2024-05-20", 0, "30.0", 45.00});
        tanken({"2024-05-25", 1300, "30.0", 45.00});
        tanken({"2024-05-28", 800, "30.0", 45.00});
        MainVerbrauch w;
        zeigen(w);
        waehlen(w, "Diesel", von, bis);
        rechnen(w);
        QVERIFY(meldungEnthaelt(text));
        QCOMPARE(tabelle(w)->rowCount(), zeilen);
        for (int i = 0; i < 5; ++i)
            QVERIFY(kind<QTableView>(w, "tableVerbrauch")->isColumnHidden(i));
        // A refused calculation leaves no partial sums behind, and the buttons stay as before, so
        // there is nothing to store.
        QCOMPARE(felder(w), QStringList({"", "", "", "", ""}));
        QVERIFY(kind<QPushButton>(w, "pushSpeichernVerbrauch")->isHidden());
        QVERIFY(kind<QPushButton>(w, "pushSpeichern")->isVisible());
    }

    void nichtsGewaehlt_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("text");
        QTest::newRow("keine Spritart") << "" << "Bitte zuerst die Spritart auswählen,\n danach Start- und Enddatum";
        // Only Diesel refuellings exist here, so Gas can be chosen but offers no dates. The answer
        // must differ from the one for a missing kind.
        QTest::newRow("Spritart ohne Volltankung") << "Gas" << "Keine Volltankung für diese Vivar und Spritart";
    }
    // The answer says what is missing; the table shows no key column, also before any row.
    void nichtsGewaehlt()
    {
        QFETCH(QString, art);
        QFETCH(QString, text);
        dieselBeispiel();
        MainVerbrauch w;
        zeigen(w);
        kind<QComboBox>(w, "comboTankenWas")->setCurrentText(art);
        QCOMPARE(kind<QComboBox>(w, "comboDatumStart")->count(), 0);
        rechnen(w);
        QVERIFY(meldungEnthaelt(text));
        QTableView *v = kind<QTableView>(w, "tableVerbrauch");
        QVERIFY(v->isVisible());
        QCOMPARE(tabelle(w)->rowCount(), 0);
        QStringList gezeigt;
        // Collects the headings a user would see. It runs over all columns, so a key column that
        // became visible would show up in the list.
        for (int i = 0; i < tabelle(w)->columnCount(); ++i)
            if (!v->isColumnHidden(i))
                gezeigt << tabelle(w)->horizontalHeaderItem(i)->text();
        QCOMPARE(gezeigt, QStringList({"Vivar", "Datum", "Km", "Liter", "Euro", "Spritart"}));
        QVERIFY(kind<QPushButton>(w, "pushSpeichernVerbrauch")->isHidden());
    }

    void ladefehlerGemeldet()
    {
        dieselBeispiel();
        MainVerbrauch w;
        zeigen(w);
        waehlen(w, "Diesel", "2024-05-01", "2024-05-11");
        // The table is dropped only after the dates are chosen. The date lists are then already
        // filled, and the failure happens while the refuellings are loaded.
        QVERIFY(TestUmgebung::sql("DROP TABLE tblkosten"));
        rechnen(w);
        QVERIFY(meldungEnthaelt("Datenbank-Fehler beim Laden der Tankungen"));
        QVERIFY(kind<QPushButton>(w, "pushSpeichernVerbrauch")->isHidden());
    }

    // ---- stored results ----

    void speichern_dieselUndListe()
    {
        dieselBeispiel();
        // The third refuelling provides a later end date to pick after the calculation. Its row
        // lies outside the calculated span.
        tanken({"2024-05-21", 1300, "50.0", 80.00});
        MainVerbrauch w;
        dieselRechnen(w);
        // What stands in the fields is stored, edits included.
        kind<QLineEdit>(w, "lineVerbGes")->setText("12,50");
        kind<QLineEdit>(w, "lineKostLiter")->setText("1,600");
        // A later pick in the date lists does not change the span the result was computed for.
        kind<QComboBox>(w, "comboDatumEnd")->setCurrentText("2024-05-21");
        kind<QPushButton>(w, "pushSpeichernVerbrauch")->click();
        QVERIFY(meldungEnthaelt("Die Verbrauchsberechnung wurde gespeichert"));
        // The joined string holds start, end, kind and trip. The end is still the 11th although
        // the list now shows the 21st.
        QCOMPARE(TestUmgebung::wert("SELECT verb_von || '|' || verb_bis || '|' || tankKat_id_f || '|' || reise_id_f "
                                    "FROM tblverbrauch")
                     .toString(),
                 QString("2024-05-01|2024-05-11|1|2"));
        // The edited "12,50" arrives as the number 12.5, so the decimal comma is converted before
        // storing.
        QCOMPARE(TestUmgebung::wert("SELECT verb_literGes FROM tblverbrauch").toDouble(), 12.5);
        QCOMPARE(TestUmgebung::wert("SELECT verb_kmGes FROM tblverbrauch").toDouble(), 400.0);
        QVERIFY(kind<QPushButton>(w, "pushSpeichernVerbrauch")->isHidden());
        // After storing, both buttons are hidden, so the same result cannot be stored twice by a
        // second press.
        QVERIFY(kind<QPushButton>(w, "pushSpeichern")->isHidden());

        kind<QPushButton>(w, "pushVerbAltShow")->click();
        QVERIFY(kind<QFrame>(w, "frameVerbAlt")->isVisible());
        QCOMPARE(kind<QPushButton>(w, "pushVerbAltShow")->text(), QString("Frühere Verbrauchsberechnungen schließen"));
        QCOMPARE(tabelle(w, "tableVerbAlt")->rowCount(), 1);
        QStringList zeile;
        // Column 0 is left out of the comparison. Amounts are formatted anew from the stored
        // numbers, so "12,50" is listed as "12,5" and "1,600" as "1,6", while euros keep two
        // decimals.
        for (int i = 1; i < 10; ++i)
            zeile << tabelle(w, "tableVerbAlt")->item(0, i)->text();
        QCOMPARE(zeile, QStringList({"Diesel", "Allgemein - Keine Vivar", "2024-05-01", "2024-05-11", "400", "12,5",
                                     "64,00", "10", "1,6"}));
        kind<QPushButton>(w, "pushVerbAltShow")->click();
        QVERIFY(kind<QFrame>(w, "frameVerbAlt")->isHidden());
        QCOMPARE(kind<QPushButton>(w, "pushVerbAltShow")->text(), QString("Frühere Verbrauchsberechnungen anzeigen"));

        // Saving again needs a new calculation.
        kind<QPushButton>(w, "pushSpeichernVerbrauch")->click();
        // click() also works on a hidden button, so this reaches the storing code itself and shows
        // that it refuses without relying on the button being out of sight.
        QCOMPARE(anzahl("tblverbrauch"), QString("1"));
    }

    void speichern_gas_data()
    {
        QTest::addColumn<int>("neustartLetzte");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("gelistet");
        QTest::newRow("pro Tag") << 0 << "1.5" << "1,5 /Tag";
        // A restart on the last row leaves no consumption: "—" is stored as NULL.
        QTest::newRow("Strich") << 1 << "<null>" << "—";
    }
    void speichern_gas()
    {
        QFETCH(int, neustartLetzte);
        QFETCH(QString, gespeichert);
        QFETCH(QString, gelistet);
        tanken({"2024-05-01", QVariant(), "11.0", 9.00, "3"});
        tanken({"2024-05-11", QVariant(), "20.0", 15.00, "3"});
        // A restart on the last row leaves no refuelling after the starting point, so there is
        // nothing to divide and the consumption field shows a dash.
        tanken({"2024-05-21", QVariant(), "10.0", 8.00, "3", "Ja", 0, neustartLetzte});
        MainVerbrauch w;
        zeigen(w);
        waehlen(w, "Gas", "2024-05-01", "2024-05-21");
        rechnen(w);
        meldungen();
        kind<QPushButton>(w, "pushSpeichernVerbrauch")->click();
        QVERIFY(meldungEnthaelt("Die Verbrauchsberechnung wurde gespeichert"));
        // COALESCE turns NULL into a visible word, so that NULL can be told apart from an empty
        // text.
        QCOMPARE(TestUmgebung::wert("SELECT COALESCE(verb_kmLiter, '<null>') FROM tblverbrauch").toString(),
                 gespeichert);
        // Gas has no distance; NULL is stored and the list shows a dash.
        QCOMPARE(TestUmgebung::wert("SELECT verb_kmGes IS NULL FROM tblverbrauch").toInt(), 1);
        QCOMPARE(tabelle(w, "tableVerbAlt")->item(0, 5)->text(), QString("—"));
        QCOMPARE(tabelle(w, "tableVerbAlt")->item(0, 8)->text(), gelistet);
        QCOMPARE(tabelle(w, "tableVerbAlt")->item(0, 1)->text(), QString("Gas"));
    }

    void speichern_geleerteFelder()
    {
        dieselBeispiel();
        MainVerbrauch w;
        dieselRechnen(w);
        for (const char *n : {"lineKmGes", "lineVerbGes", "lineKmVerb"})
            kind<QLineEdit>(w, n)->clear();
        kind<QPushButton>(w, "pushSpeichernVerbrauch")->click();
        // typeof() shows how each cleared field was stored: distance and litres as text,
        // consumption as NULL. The three answers are joined into one word.
        QCOMPARE(TestUmgebung::wert("SELECT typeof(verb_kmGes) || typeof(verb_literGes) || typeof(verb_kmLiter) "
                                    "FROM tblverbrauch")
                     .toString(),
                 QString("texttextnull"));
        // In the list a missing distance or consumption becomes a dash, while missing litres stay
        // blank.
        QCOMPARE(spalte(w, 5, "tableVerbAlt"), QStringList({"—"}));
        QCOMPARE(spalte(w, 6, "tableVerbAlt"), QStringList({""}));
        QCOMPARE(spalte(w, 8, "tableVerbAlt"), QStringList({"—"}));
    }

    void speichernOhneRechnung()
    {
        MainVerbrauch w;
        zeigen(w);
        // The button is not visible at this point; click() triggers it all the same.
        kind<QPushButton>(w, "pushSpeichernVerbrauch")->click();
        // The message names the button as it is labelled.
        QVERIFY(meldungEnthaelt("Bitte zuerst auf '" + kind<QPushButton>(w, "pushSpeichern")->text() + "' klicken"));
        QCOMPARE(anzahl("tblverbrauch"), QString("0"));
    }

    void speichernFehlschlag()
    {
        dieselBeispiel();
        ergebnisAnlegen("2", "1", "2024-01-01");
        // The trigger rejects each further insert. It is created after the first result is stored,
        // so that one row exists and must survive.
        QVERIFY(TestUmgebung::sql("CREATE TRIGGER sperre BEFORE INSERT ON tblverbrauch BEGIN "
                                  "SELECT RAISE(ABORT, 'gesperrt'); END"));
        MainVerbrauch w;
        dieselRechnen(w);
        kind<QPushButton>(w, "pushSpeichernVerbrauch")->click();
        QVERIFY(meldungEnthaelt("Der Datensatz konnte NICHT gespeichert werden"));
        QCOMPARE(anzahl("tblverbrauch"), QString("1"));
        QCOMPARE(tabelle(w, "tableVerbAlt")->rowCount(), 1);
        // The button to store disappears after a failure as well, just as after a success.
        QVERIFY(kind<QPushButton>(w, "pushSpeichernVerbrauch")->isHidden());
    }

    void listeNurDieserVivar()
    {
        ergebnisAnlegen("2", "1", "2024-03-01");
        ergebnisAnlegen("3", "1", "2024-02-01");
        ergebnisAnlegen("2", "3", "2024-01-01");
        ergebnisAnlegen("99", "1", "2024-01-01"); // its trip is gone
        MainVerbrauch w;
        zeigen(w);
        // The rows come ordered by start date, not in the order they were inserted. The result of
        // trip 99 appears under neither of the two trips.
        QCOMPARE(spalte(w, 3, "tableVerbAlt"), QStringList({"2024-01-01", "2024-03-01"}));
        QCOMPARE(spalte(w, 1, "tableVerbAlt"), QStringList({"Gas", "Diesel"}));
        // For gas the distance is shown as a dash even though this row has 400 stored, and the
        // consumption gets "/Tag" appended.
        QCOMPARE(spalte(w, 5, "tableVerbAlt"), QStringList({"—", "400"}));
        QCOMPARE(spalte(w, 8, "tableVerbAlt"), QStringList({"10 /Tag", "10"}));
        kind<QComboBox>(w, "comboTankenReise")->setCurrentText("Sonstige");
        QCOMPARE(spalte(w, 3, "tableVerbAlt"), QStringList({"2024-02-01"}));
    }

    // A round distance reads back from the DOUBLE column in exponent form ("1e+05").
    void listeStreckeOhneExponent()
    {
        for (const char *km : {"100000", "1000000", "400.5"})
            QVERIFY(TestUmgebung::sql("INSERT INTO tblverbrauch (tankKat_id_f, reise_id_f, verb_von, verb_bis, "
                                      "verb_kmGes, verb_literGes, verb_euroGes, verb_kmLiter, verb_euroLiter) VALUES "
                                      "(1, 2, '2024-01-01', '2024-06-30', ?, '40.0', '64.0', '10.0', '1.6')",
                                      {QString(km)}));
        MainVerbrauch w;
        zeigen(w);
        // The distance is written out in full. A fraction keeps its decimal point here, unlike the
        // litres and euros of the same list.
        QCOMPARE(spalte(w, 5, "tableVerbAlt"), QStringList({"100000", "1000000", "400.5"}));
    }

    void loeschenOhneAuswahl()
    {
        ergebnisAnlegen("2", "1", "2024-03-01");
        MainVerbrauch w;
        zeigen(w);
        kind<QPushButton>(w, "pushVerbAltShow")->click();
        kind<QPushButton>(w, "pushVerbAltDelZeile")->click();
        // Without a chosen row the request stops at the message, and the warning that asks for
        // confirmation does not open.
        QVERIFY(meldungEnthaelt("Zuerst einen Datensatz in der Tabelle\n auswählen (anklicken)"));
        QVERIFY(kind<QFrame>(w, "frameDelWarnung")->isHidden());
        QCOMPARE(anzahl("tblverbrauch"), QString("1"));
    }

    void loeschenZuletztGeklickt()
    {
        ergebnisAnlegen("2", "1", "2024-01-01");
        ergebnisAnlegen("2", "1", "2024-02-01");
        MainVerbrauch w;
        zeigen(w);
        kind<QPushButton>(w, "pushVerbAltShow")->click();
        // The second click replaces the first choice, so only the result from February may be
        // deleted.
        ergebnisWaehlen(w, 0);
        ergebnisWaehlen(w, 1);
        kind<QPushButton>(w, "pushVerbAltDelZeile")->click();
        QVERIFY(kind<QFrame>(w, "frameDelWarnung")->isVisible());
        QVERIFY(kind<QLabel>(w, "labelDelWarnung")->text().contains("Der markierte Datensatz"));
        // pushDelAll is the confirm button of the warning for both kinds of deletion. Here it
        // deletes the one chosen row, because the warning was opened from pushVerbAltDelZeile.
        kind<QPushButton>(w, "pushDelAll")->click();
        QVERIFY(meldungEnthaelt("Der Datensatz wurde gelöscht"));
        QCOMPARE(TestUmgebung::wert("SELECT verb_von FROM tblverbrauch").toString(), QString("2024-01-01"));
        QCOMPARE(spalte(w, 3, "tableVerbAlt"), QStringList({"2024-01-01"}));
        QVERIFY(kind<QFrame>(w, "frameDelWarnung")->isHidden());
        // The remembered key is cleared, so a further delete needs a new click in the list.
        QCOMPARE(kind<QLabel>(w, "labelErg_id")->text(), QString());
    }

    // A row that is gone by the time of the delete is no success.
    void loeschenTrifftKeineZeile()
    {
        ergebnisAnlegen("2", "1", "2024-01-01");
        MainVerbrauch w;
        zeigen(w);
        kind<QPushButton>(w, "pushVerbAltShow")->click();
        ergebnisWaehlen(w, 0);
        kind<QPushButton>(w, "pushVerbAltDelZeile")->click();
        // The row vanishes while the warning is open. SQL treats a DELETE that matches nothing as
        // successful, so the window has to look at the number of deleted rows.
        QVERIFY(TestUmgebung::sql("DELETE FROM tblverbrauch"));
        kind<QPushButton>(w, "pushDelAll")->click();
        QVERIFY(meldungEnthaelt("Der Datensatz konnte NICHT gelöscht werden"));
        // After a failure the warning stays open and the choice is kept, unlike after a successful
        // delete.
        QVERIFY(kind<QFrame>(w, "frameDelWarnung")->isVisible());
        QVERIFY(!kind<QLabel>(w, "labelErg_id")->text().isEmpty());
    }

    void loeschenNachVivarWechsel()
    {
        ergebnisAnlegen("2", "1", "2024-01-01");
        MainVerbrauch w;
        zeigen(w);
        kind<QPushButton>(w, "pushVerbAltShow")->click();
        ergebnisWaehlen(w, 0);
        kind<QPushButton>(w, "pushVerbAltDelZeile")->click();
        // Changing the trip reloads the list and drops the choice while the warning is still open.
        // Confirming must then ask for a new choice and not delete the row chosen before.
        kind<QComboBox>(w, "comboTankenReise")->setCurrentText("Sonstige");
        kind<QPushButton>(w, "pushDelAll")->click();
        QVERIFY(meldungEnthaelt("Zuerst einen Datensatz in der Tabelle"));
        QVERIFY(kind<QFrame>(w, "frameDelWarnung")->isVisible());
        QCOMPARE(anzahl("tblverbrauch"), QString("1"));
    }

    void loeschenFehlschlag_data()
    {
        QTest::addColumn<bool>("alle");
        QTest::newRow("Zeile") << false;
        QTest::newRow("alle") << true;
    }
    void loeschenFehlschlag()
    {
        QFETCH(bool, alle);
        ergebnisAnlegen("2", "1", "2024-01-01");
        // SQLite runs such a trigger once per affected row, so a stored result is needed for the
        // deletion to fail at all. One trigger covers both buttons.
        QVERIFY(TestUmgebung::sql("CREATE TRIGGER sperre BEFORE DELETE ON tblverbrauch BEGIN "
                                  "SELECT RAISE(ABORT, 'gesperrt'); END"));
        MainVerbrauch w;
        zeigen(w);
        kind<QPushButton>(w, "pushVerbAltShow")->click();
        ergebnisWaehlen(w, 0);
        kind<QPushButton>(w, alle ? "pushVerbAltDelAll" : "pushVerbAltDelZeile")->click();
        kind<QPushButton>(w, "pushDelAll")->click();
        QVERIFY(meldungEnthaelt(alle ? "Die Daten konnten NICHT gelöscht werden"
                                     : "Der Datensatz konnte NICHT gelöscht werden"));
        QVERIFY(kind<QFrame>(w, "frameDelWarnung")->isVisible());
        QCOMPARE(anzahl("tblverbrauch"), QString("1"));
    }

    void alleLoeschen_jederVivar()
    {
        ergebnisAnlegen("2", "1", "2024-01-01");
        ergebnisAnlegen("3", "1", "2024-02-01");
        // Trip 99 does not exist, so its result is in no list. Deleting all must still remove it,
        // together with those of the trip that is not shown.
        ergebnisAnlegen("99", "1", "2024-02-01");
        MainVerbrauch w;
        zeigen(w);
        kind<QPushButton>(w, "pushVerbAltShow")->click();
        kind<QPushButton>(w, "pushVerbAltDelAll")->click();
        QVERIFY(kind<QLabel>(w, "labelDelWarnung")->text().contains("Alle bisherigen Verbrauchsberechnungen"));
        // Cancelling closes the warning and leaves all three rows in place; the deletion is then
        // asked for again.
        kind<QPushButton>(w, "pushDelCancel")->click();
        QVERIFY(kind<QFrame>(w, "frameDelWarnung")->isHidden());
        QCOMPARE(anzahl("tblverbrauch"), QString("3"));
        kind<QPushButton>(w, "pushVerbAltDelAll")->click();
        kind<QPushButton>(w, "pushDelAll")->click();
        QVERIFY(meldungEnthaelt("Alle Daten wurden gelöscht"));
        QCOMPARE(anzahl("tblverbrauch"), QString("0"));
        QCOMPARE(tabelle(w, "tableVerbAlt")->rowCount(), 0);
        // Nothing stored: deleting all still succeeds.
        kind<QPushButton>(w, "pushVerbAltDelAll")->click();
        kind<QPushButton>(w, "pushDelAll")->click();
        // Deleting all from an empty table is a success, whereas deleting one chosen row that is
        // gone is reported as a failure.
        QVERIFY(meldungEnthaelt("Alle Daten wurden gelöscht"));
    }

    // ---- states ----

    void vivarWechselVersteckt()
    {
        dieselBeispiel();
        // A stored result for the other trip shows that the list follows the change, while the
        // calculated values are removed.
        ergebnisAnlegen("3", "1", "2024-02-01");
        MainVerbrauch w;
        dieselRechnen(w);
        kind<QComboBox>(w, "comboTankenReise")->setCurrentText("Sonstige");
        QVERIFY(kind<QFrame>(w, "frameVerbrauch")->isHidden());
        QVERIFY(kind<QTableView>(w, "tableVerbrauch")->isHidden());
        QVERIFY(kind<QPushButton>(w, "pushSpeichernVerbrauch")->isHidden());
        QVERIFY(kind<QPushButton>(w, "pushSpeichern")->isVisible());
        QCOMPARE(felder(w), QStringList({"", "", "", "", ""}));
        QCOMPARE(spalte(w, 3, "tableVerbAlt"), QStringList({"2024-02-01"}));
        QCOMPARE(kind<QComboBox>(w, "comboDatumStart")->count(), 0);
    }

    void spritartWechselBehaeltErgebnis()
    {
        dieselBeispiel();
        MainVerbrauch w;
        dieselRechnen(w);
        kind<QComboBox>(w, "comboTankenWas")->setCurrentText("Gas");
        QVERIFY(kind<QFrame>(w, "frameVerbrauch")->isVisible());
        QCOMPARE(felder(w).value(0), QString("400"));
        // The result stays readable after the kind changes, but it can no longer be stored,
        // because the chosen kind does not match it any more. Calculating is offered again.
        QVERIFY(kind<QPushButton>(w, "pushSpeichernVerbrauch")->isHidden());
        QVERIFY(kind<QPushButton>(w, "pushSpeichern")->isVisible());
    }

    void neueBerechnungUndZurueck()
    {
        dieselBeispiel();
        // The start widget owns the window and deletes it at the end of the test. It is not shown
        // here, so the button has to bring it up.
        QWidget start;
        auto *w = new MainVerbrauch(&start);
        w->show();
        waehlen(*w, "Diesel", "2024-05-01", "2024-05-11");
        rechnen(*w);
        kind<QPushButton>(*w, "pushDatenNeu")->click();
        QCOMPARE(kind<QComboBox>(*w, "comboTankenWas")->currentIndex(), 0);
        QCOMPARE(kind<QComboBox>(*w, "comboTankenReise")->currentText(), QString("Allgemein - Keine Vivar"));
        QCOMPARE(kind<QComboBox>(*w, "comboDatumStart")->count(), 0);
        QVERIFY(kind<QFrame>(*w, "frameVerbrauch")->isHidden());
        QVERIFY(kind<QPushButton>(*w, "pushSpeichernVerbrauch")->isHidden());
        QVERIFY(kind<QPushButton>(*w, "pushSpeichern")->isVisible());
        QCOMPARE(tabelle(*w)->rowCount(), 0);

        // Nothing changes in the lists: the result is hidden all the same.
        rechnen(*w);
        // With no kind chosen this calculation only gives a message, yet it shows the empty table.
        // The lists already stand at their defaults, so resetting them changes no selection; the
        // button must hide the result itself.
        meldungen();
        kind<QPushButton>(*w, "pushDatenNeu")->click();
        QVERIFY(kind<QFrame>(*w, "frameVerbrauch")->isHidden());
        QVERIFY(kind<QTableView>(*w, "tableVerbrauch")->isHidden());

        // Both lists are moved away from their defaults first, so that the check below shows the
        // way back really resets them.
        kind<QComboBox>(*w, "comboTankenReise")->setCurrentText("Sonstige");
        kind<QComboBox>(*w, "comboTankenWas")->setCurrentText("Diesel");
        kind<QPushButton>(*w, "pushBackStart")->click();
        QVERIFY(w->isHidden());
        QVERIFY(start.isVisible());
        QCOMPARE(kind<QComboBox>(*w, "comboTankenReise")->currentText(), QString("Allgemein - Keine Vivar"));
        QCOMPARE(kind<QComboBox>(*w, "comboTankenWas")->currentIndex(), 0);
    }

    void englisch()
    {
        QTranslator englisch;
        QVERIFY(englisch.load(":/i18n/kavi_en_US"));
        QCoreApplication::installTranslator(&englisch);
        gasBeispiel();
        tanken({"2024-05-01", 500, "50.0", 80.00});
        // The mark for unknown cost is set although an amount is given. It makes the Diesel
        // calculation further down produce its note.
        tanken({"2024-05-11", 900, "40.0", 64.00, "1", "Ja", 1});
        {
            // The inner block destroys the window before the translator is removed, so no window
            // is left to react to the change of language.
            MainVerbrauch w;
            zeigen(w);
            QCOMPARE(kind<QComboBox>(w, "comboTankenReise")->currentText(), QString("General - no trip"));
            QVERIFY(eintraege(kind<QComboBox>(w, "comboTankenWas")).contains("LPG"));
            // The kind is chosen by its translated name, yet the values match the German run in
            // gasRechnung(). The name shown must therefore not be what selects the refuellings.
            waehlen(w, "LPG", "2024-05-01", "2024-05-21");
            rechnen(w);
            QCOMPARE(felder(w), QStringList({"", "30,00", "23,00", "1,50", "0,767"}));
            QVERIFY(kind<QLabel>(w, "labelKmVerb")->text().contains("Consumption per day"));
            QCOMPARE(tabelle(w)->horizontalHeaderItem(6)->text(), QString("Date"));
            kind<QPushButton>(w, "pushSpeichernVerbrauch")->click();
            QVERIFY(meldungEnthaelt("The consumption calculation was saved"));
            QCOMPARE(spalte(w, 1, "tableVerbAlt"), QStringList({"LPG"}));
            QCOMPARE(spalte(w, 2, "tableVerbAlt"), QStringList({"General - no trip"}));
            QCOMPARE(spalte(w, 8, "tableVerbAlt"), QStringList({"1,5 /Tag"}));
            QCOMPARE(tabelle(w, "tableVerbAlt")->horizontalHeaderItem(6)->text(), QString("Total liters"));

            kind<QComboBox>(w, "comboTankenWas")->setCurrentText("Diesel");
            waehlen(w, "Diesel", "2024-05-01", "2024-05-11");
            rechnen(w);
            QVERIFY(meldungEnthaelt("Note on calculation:"));
            kind<QPushButton>(w, "pushDatenNeu")->click();
            // After the reset no kind is chosen, so this call brings up the message about the
            // missing choice, now in English.
            rechnen(w);
            QVERIFY(meldungEnthaelt("Please choose the fuel type first,\n then the start and end date"));
        }
        QCoreApplication::removeTranslator(&englisch);
    }
};

KAVI_TEST_MAIN(TestMainVerbrauch)
#include "tst_mainverbrauch.moc"
