/*
 * Drives the conversion window through its widgets and checks the result, the messages and the
 * field contents. Two numbered panels convert in opposite directions, US units to metric in panel
 * 1 and metric to US in panel 2, so one list index means the reverse conversion in the other
 * panel. Qt Test runs each private slot, and a slot ending in _data supplies the rows that the
 * slot of the same name fetches. Message boxes are collected and read with meldungen(), which also
 * empties the collection, so the order of reading matters. The factors are also tested without a
 * window.
 */
#include "fensterhilfe.h"
#include "mainumrechnung.h"
#include "meldung.h"
#include "testumgebung.h"
#include "umrechnung.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTranslator>

using namespace Fensterhilfe;

class TestMainUmrechnung : public QObject
{
    Q_OBJECT

private:
    // Types the value into a panel, picks the unit and presses its button.
    void umrechnen(MainUmrechnung &w, int panel, const QString &wert, int eintrag)
    {
        // The widget names are built from the panel number, so panel 1 gives "lineRech1Eingabe",
        // "comboRech1Einheit" and "pushRech1". setText() puts the text in whole, past the checks
        // that single key presses go through; this lets a test hand over text such as "abc" that a
        // user could not type.
        const QString n = QString::number(panel);
        kind<QLineEdit>(w, "lineRech" + n + "Eingabe")->setText(wert);
        kind<QComboBox>(w, "comboRech" + n + "Einheit")->setCurrentIndex(eintrag);
        kind<QPushButton>(w, "pushRech" + n)->click();
    }

    // Joins value and unit with one space, as in "2,415 km". A panel that has not converted
    // anything has two empty fields and therefore gives a single space, not an empty string.
    QString ergebnis(MainUmrechnung &w, int panel)
    {
        const QString n = QString::number(panel);
        return kind<QLineEdit>(w, "lineRech" + n + "Ergebnis")->text() + " "
               + kind<QLineEdit>(w, "lineRech" + n + "Einheit")->text();
    }

private slots:
    // Qt Test calls this after each test and each data row. Taking the messages here keeps
    // leftovers of a failed test from being counted in the next one.
    void cleanup() { meldungen(); }

    void umrechnen_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<int>("eintrag");
        QTest::addColumn<QString>("ergebnis");
        // Comma and point are both taken as the decimal sign, and the result is written with a
        // comma: 1.5 * 1.61 = 2.415.
        QTest::newRow("1,5 Meilen") << 1 << "1,5" << 1 << "2,415 km";
        QTest::newRow("1.5 Meilen") << 1 << "1.5" << 1 << "2,415 km";
        QTest::newRow("-40 Fahrenheit") << 1 << "-40" << 10 << "-40 °C";
        QTest::newRow("98,6 Fahrenheit") << 1 << "98,6" << 10 << "37 °C";
        QTest::newRow("100 Celsius") << 2 << "100" << 10 << "212 °F";
        // Results carry six significant digits and switch to exponent form when too large or too
        // small: 1000000 * 1.61 gives "1,61e+06". In the same way 123456.7 * 2.54 = 313580.018 is
        // shown as "313580".
        QTest::newRow("eine Million Meilen") << 1 << "1000000" << 1 << "1,61e+06 km";
        QTest::newRow("0,0001 Kilometer") << 2 << "0,0001" << 1 << "6,2e-05 miles";
        QTest::newRow("123456,7 Inch") << 1 << "123456,7" << 2 << "313580 cm";
        QTest::newRow("Yard") << 1 << "10" << 4 << "9,1 m";
        QTest::newRow("Gallon") << 1 << "10" << 5 << "37,9 l";
        QTest::newRow("Pound") << 1 << "10" << 9 << "4,5 kg";
        // The two directions have separately rounded factors, so converting back does not restore
        // the input: 1 mile gives 1.61 km, but 1.61 * 0.62 = 0.9982 miles.
        QTest::newRow("Kilometer nicht invers") << 2 << "1,61" << 1 << "0,9982 miles";
        QTest::newRow("fluid ounce") << 2 << "2" << 6 << "67,64 fluid ounce";
        QTest::newRow("pound") << 2 << "2" << 9 << "4,44 pound";
    }
    void umrechnen()
    {
        QFETCH(int, panel);
        QFETCH(QString, eingabe);
        QFETCH(int, eintrag);
        QFETCH(QString, ergebnis);
        MainUmrechnung w;
        umrechnen(w, panel, eingabe, eintrag);
        // The fetched variable hides the method of the same name, hence this->.
        QCOMPARE(this->ergebnis(w, panel), ergebnis);
        QCOMPARE(meldungen(), QStringList());
        // The other panel stays as it was.
        QCOMPARE(this->ergebnis(w, 3 - panel), QString(" "));
    }

    // The factors as plain functions, without a window.
    void rechnenOhneFenster_data()
    {
        QTest::addColumn<bool>("usZuMetrisch");
        QTest::addColumn<int>("eintrag");
        QTest::addColumn<double>("wert");
        QTest::addColumn<double>("ergebnis");
        QTest::newRow("Meile") << true << 1 << 1.0 << 1.61;
        QTest::newRow("Feet") << true << 3 << 1.0 << 30.48;
        QTest::newRow("Fluid Ounce") << true << 6 << 1.0 << 29.57;
        QTest::newRow("Pint") << true << 7 << 1.0 << 0.47;
        QTest::newRow("Ounce") << true << 8 << 1.0 << 28.35;
        // QCOMPARE compares doubles with a relative tolerance, which shrinks to nothing at zero.
        // The rows that expect 0.0 therefore need an exact zero, here from 32 - 32.
        QTest::newRow("32 F") << true << 10 << 32.0 << 0.0;
        QTest::newRow("km") << false << 1 << 1.0 << 0.62;
        QTest::newRow("cm") << false << 2 << 1.0 << 0.39;
        QTest::newRow("Meter feet") << false << 3 << 1.0 << 3.28;
        QTest::newRow("Meter Yard") << false << 4 << 1.0 << 1.09;
        QTest::newRow("Liter gallon") << false << 5 << 1.0 << 0.26;
        QTest::newRow("Liter pint") << false << 7 << 1.0 << 2.13;
        QTest::newRow("kg ounce") << false << 8 << 1.0 << 35.27;
        QTest::newRow("0 C") << false << 10 << 0.0 << 32.0;
        // Entry 0 is the "select unit" line of the list. The plain function answers it with 0.0;
        // the window refuses it with a message instead, see warnung().
        QTest::newRow("keine Einheit") << true << 0 << 5.0 << 0.0;
    }
    void rechnenOhneFenster()
    {
        QFETCH(bool, usZuMetrisch);
        QFETCH(int, eintrag);
        QFETCH(double, wert);
        QFETCH(double, ergebnis);
        const auto r = usZuMetrisch ? Umrechnung::Richtung::UsZuMetrisch : Umrechnung::Richtung::MetrischZuUs;
        QCOMPARE(Umrechnung::rechnen(r, eintrag, wert), ergebnis);
    }

    void warnung_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<int>("eintrag");
        QTest::addColumn<QString>("text");
        QTest::newRow("leer oben") << 1 << "" << 1 << "Zuerst einen umzurechnenden Wert eingeben\n und die Einheit auswählen";
        QTest::newRow("keine Einheit oben") << 1 << "5" << 0
                                            << "Zuerst einen umzurechnenden Wert eingeben\n und die Einheit auswählen";
        // The lower panel says "eine Einheit" where the upper one says "die Einheit", so the two
        // rows cannot share one text.
        QTest::newRow("keine Einheit unten") << 2 << "5" << 0
                                             << "Zuerst einen umzurechnenden Wert eingeben\n und eine Einheit auswählen";
        // A text that is no number is no value; it never converts as 0.
        QTest::newRow("Leerzeichen") << 1 << " " << 3 << "Zuerst einen umzurechnenden Wert eingeben";
        QTest::newRow("Buchstaben") << 2 << "abc" << 7 << "Zuerst einen umzurechnenden Wert eingeben";
        QTest::newRow("Tausenderpunkt") << 1 << "1.234,5" << 8 << "Zuerst einen umzurechnenden Wert eingeben";
        QTest::newRow("nur Minus") << 1 << "-" << 10 << "Zuerst einen umzurechnenden Wert eingeben";
        QTest::newRow("nur Komma") << 2 << "," << 1 << "Zuerst einen umzurechnenden Wert eingeben";
    }
    void warnung()
    {
        QFETCH(int, panel);
        QFETCH(QString, eingabe);
        QFETCH(int, eintrag);
        QFETCH(QString, text);
        MainUmrechnung w;
        // A valid conversion comes first, so that there is an old result to keep: 2 miles give
        // "3,22 km" in panel 1. The refused input must leave it standing, and since this first
        // step is silent, exactly one message may be waiting afterwards.
        umrechnen(w, panel, "2", 1);
        const QString vorher = ergebnis(w, panel);
        umrechnen(w, panel, eingabe, eintrag);
        const QStringList texte = meldungen();
        QCOMPARE(texte.size(), 1);
        QVERIFY2(texte.first().contains(text), qPrintable(texte.first()));
        QCOMPARE(ergebnis(w, panel), vorher);
    }

    void getippt_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<int>("eintrag");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("ergebnis");
        // Keys that do not fit are dropped one at a time and the rest stays: "abc10,5x" leaves
        // "10,5", and 10.5 * 1.61 = 16.905.
        QTest::newRow("Buchstaben um die Zahl") << 1 << "abc10,5x" << 1 << "10,5" << "16,905 km";
        QTest::newRow("Minus nur vorn") << 1 << "-4-0" << 10 << "-40" << "-40 °C";
        QTest::newRow("ein Komma") << 2 << "1,5,5" << 1 << "1,55" << "0,961 miles";
        // The point is accepted as decimal sign, so the later comma is dropped and "1.234,5"
        // becomes 1.2345, not 1234.5. Times 28.35 that is 34.998075, shown as "34,9981".
        QTest::newRow("Tausenderpunkt") << 1 << "1.234,5" << 8 << "1.2345" << "34,9981 g";
        QTest::newRow("Leerzeichen") << 2 << " 7 " << 2 << "7" << "2,73 inch";
    }
    // The fields take only what can be a number, typed as the user types.
    void getippt()
    {
        QFETCH(int, panel);
        QFETCH(QString, tasten);
        QFETCH(int, eintrag);
        QFETCH(QString, feld);
        QFETCH(QString, ergebnis);
        MainUmrechnung w;
        // The window must be on screen before setFocus(), because a hidden window cannot hold the
        // keyboard focus.
        zeigen(&w);
        const QString n = QString::number(panel);
        auto *eingabe = kind<QLineEdit>(w, "lineRech" + n + "Eingabe");
        eingabe->setFocus();
        QTest::keyClicks(eingabe, tasten);
        QCOMPARE(eingabe->text(), feld);
        kind<QComboBox>(w, "comboRech" + n + "Einheit")->setCurrentIndex(eintrag);
        kind<QPushButton>(w, "pushRech" + n)->click();
        QCOMPARE(this->ergebnis(w, panel), ergebnis);
        QCOMPARE(meldungen(), QStringList());
    }

    void neueBerechnungUndTabelle()
    {
        MainUmrechnung w;
        QCOMPARE(eintraege(kind<QComboBox>(w, "comboRech1Einheit")).size(), Umrechnung::EINHEITEN);
        QCOMPARE(eintraege(kind<QComboBox>(w, "comboRech2Einheit")).value(10), QString("Celsius zu Fahrenheit"));
        QVERIFY(kind<QLineEdit>(w, "lineRech1Ergebnis")->isReadOnly());
        // Both panels are filled first; otherwise the empty fields checked below would prove
        // nothing about the button.
        umrechnen(w, 1, "3", 2);
        umrechnen(w, 2, "3", 2);
        kind<QPushButton>(w, "pushDatenNeu")->click();
        for (int panel : {1, 2}) {
            QCOMPARE(ergebnis(w, panel), QString(" "));
            QCOMPARE(kind<QLineEdit>(w, QString("lineRech%1Eingabe").arg(panel))->text(), QString());
            QCOMPARE(kind<QComboBox>(w, QString("comboRech%1Einheit").arg(panel))->currentIndex(), 0);
        }
        auto *m = qobject_cast<QStandardItemModel *>(kind<QTableView>(w, "tableTemp")->model());
        QCOMPARE(m->rowCount(), 8);
        QCOMPARE(m->columnCount(), 2);
        QCOMPARE(m->horizontalHeaderItem(0)->text(), QString("° F"));
        QCOMPARE(m->horizontalHeaderItem(1)->text(), QString("° C"));
        QCOMPARE(m->item(0, 0)->text(), QString("~ 30°"));
        QCOMPARE(m->item(5, 0)->text(), QString("77°"));
        QCOMPARE(m->item(7, 1)->text(), QString("35°"));
    }

    void zurueckZurStartseite()
    {
        QWidget start;
        // The start widget is the parent and deletes the window when it goes out of scope. It is
        // not shown here, so it can be visible at the end only if the button showed it.
        auto *w = new MainUmrechnung(&start);
        w->show();
        kind<QPushButton>(*w, "pushBackStart")->click();
        QVERIFY(w->isHidden());
        QVERIFY(start.isVisible());
    }

    void englisch()
    {
        QTranslator englisch;
        QVERIFY(englisch.load(":/i18n/kavi_en_US"));
        QCoreApplication::installTranslator(&englisch);
        {
            // The window is built after the translator is installed, so its texts are fetched in
            // English. The inner block destroys it again before the translator is removed.
            MainUmrechnung w;
            QCOMPARE(kind<QComboBox>(w, "comboRech1Einheit")->itemText(1), QString("Miles"));
            QCOMPARE(kind<QComboBox>(w, "comboRech2Einheit")->itemText(0), QString("Select unit"));
            QCOMPARE(kind<QPushButton>(w, "pushDatenNeu")->text(), QString("New calculation"));
            umrechnen(w, 1, "1,5", 1);
            // The language changes the texts but not the number format: the decimal comma stays.
            QCOMPARE(ergebnis(w, 1), QString("2,415 km"));
            umrechnen(w, 2, "", 1);
            // value(0) yields an empty string when there is no message, so a missing one fails the
            // check and does not stop the program.
            QVERIFY(meldungen().value(0).contains("First enter a value to convert\n and select a unit"));
        }
        QCoreApplication::removeTranslator(&englisch);
    }
};

KAVI_TEST_MAIN(TestMainUmrechnung)
#include "tst_mainumrechnung.moc"
