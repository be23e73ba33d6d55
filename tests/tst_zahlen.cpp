// Numbers and dates between the screen and the database.
#include "testumgebung.h"
#include "zahlen.h"

// Qt Test pairs each slot with the slot of the same name plus "_data" and runs it once per row.
// QFETCH finds a column by its name and type, so both must agree with addColumn. Screen text uses
// the decimal comma, stored text the point.
class TestZahlen : public QObject
{
    Q_OBJECT

private slots:
    // Only the separator and outer spaces change; the digits stay as typed. "12,50" becomes
    // "12.50" with its last zero, and ",5" becomes ".5" without a leading one.
    void zuDb_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("gespeichert");
        QTest::newRow("Komma") << "12,50" << "12.50";
        QTest::newRow("Punkt bleibt") << "12.5" << "12.5";
        QTest::newRow("ganze Zahl") << "45" << "45";
        QTest::newRow("nur Nachkomma") << ",5" << ".5";
        QTest::newRow("Leerzeichen") << " 3,2 " << "3.2";
        QTest::newRow("leer") << "" << "";
    }
    void zuDb()
    {
        QFETCH(QString, getippt);
        QFETCH(QString, gespeichert);
        QCOMPARE(Zahlen::zuDb(getippt), gespeichert);
    }

    // The type of the stored value decides: a REAL is written in its shortest form, so 80.50 shows
    // as "80,5", while text keeps its digits, so "12.50" shows as "12,50".
    void anzeige_data()
    {
        QTest::addColumn<QVariant>("gespeichert");
        QTest::addColumn<QString>("gezeigt");
        QTest::newRow("REAL kürzeste Form") << QVariant(80.50) << "80,5";
        QTest::newRow("REAL ganzzahlig") << QVariant(45.0) << "45";
        QTest::newRow("REAL vier Stellen") << QVariant(1.1025) << "1,1025";
        QTest::newRow("REAL groß") << QVariant(1234567.0) << "1234567";
        // Round large and very small numbers are where a general number format switches to an
        // exponent, such as 1e+06. The display must write them out in full.
        QTest::newRow("REAL rund ohne Exponent") << QVariant(100000.0) << "100000";
        QTest::newRow("REAL Million ohne Exponent") << QVariant(2000000.0) << "2000000";
        QTest::newRow("REAL klein ohne Exponent") << QVariant(0.000001) << "0,000001";
        QTest::newRow("REAL eine Million") << QVariant(1000000.0) << "1000000";
        QTest::newRow("REAL klein") << QVariant(0.0001) << "0,0001";
        QTest::newRow("REAL klein negativ") << QVariant(-0.00005) << "-0,00005";
        QTest::newRow("INTEGER") << QVariant(qlonglong(120500)) << "120500";
        QTest::newRow("Text mit Punkt") << QVariant("12.50") << "12,50";
        QTest::newRow("leerer Text") << QVariant("") << "";
        // NULL shows as an empty field, not as 0.
        QTest::newRow("NULL") << QVariant() << "";
    }
    void anzeige()
    {
        QFETCH(QVariant, gespeichert);
        QFETCH(QString, gezeigt);
        QCOMPARE(Zahlen::anzeige(gespeichert), gezeigt);
    }

    // Amounts get at least two decimals whether they arrive as REAL, INTEGER or text: 89.6 becomes
    // "89,60" and 52 becomes "52,00".
    void geld_data()
    {
        QTest::addColumn<QVariant>("gespeichert");
        QTest::addColumn<QString>("gezeigt");
        QTest::newRow("eine Stelle") << QVariant(89.6) << "89,60";
        QTest::newRow("ganz") << QVariant(52.0) << "52,00";
        QTest::newRow("INTEGER") << QVariant(qlonglong(52)) << "52,00";
        QTest::newRow("negativ") << QVariant(-3.1) << "-3,10";
        QTest::newRow("groß ohne Exponent") << QVariant(2000000.0) << "2000000,00";
        // Two decimals are a minimum, not a limit: a third one is shown instead of being rounded
        // away.
        QTest::newRow("mehr Stellen bleiben") << QVariant(1.005) << "1,005";
        QTest::newRow("Text mit Punkt") << QVariant("12.5") << "12,50";
        // Text that is not a number passes through unchanged, so a placeholder can go through the
        // same call.
        QTest::newRow("kein Betrag") << QVariant("—") << "—";
        QTest::newRow("NULL") << QVariant() << "";
    }
    void geld()
    {
        QFETCH(QVariant, gespeichert);
        QFETCH(QString, gezeigt);
        QCOMPARE(Zahlen::geld(gespeichert), gezeigt);
    }

    // Here the number of decimals is exact: longer values are rounded (1.1025 to "1,10") and
    // shorter ones padded (1.6 with three places to "1,600").
    void fest_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<int>("stellen");
        QTest::addColumn<QString>("gezeigt");
        QTest::newRow("abgerundet") << 1.1025 << 2 << "1,10";
        // The product is not exactly 1.1025 in binary; the tiny excess must not show in the
        // result.
        QTest::newRow("Produkt") << 1.05 * 1.05 << 2 << "1,10";
        QTest::newRow("108") << 100 * 1.08 << 2 << "108,00";
        QTest::newRow("null") << 0.0 << 2 << "0,00";
        QTest::newRow("drei Stellen") << 1.6 << 3 << "1,600";
        QTest::newRow("negativ") << -40.0 << 1 << "-40,0";
    }
    void fest()
    {
        QFETCH(double, wert);
        QFETCH(int, stellen);
        QFETCH(QString, gezeigt);
        QCOMPARE(Zahlen::fest(wert, stellen), gezeigt);
    }

    // Rounds the exact binary value as printf does. Only a true tie goes to the even digit;
    // otherwise the nearer neighbour wins.
    void festWiePrintf_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<int>("stellen");
        QTest::addColumn<QString>("gezeigt");
        // 2.625 is exact in binary and so a real tie between 2.62 and 2.63; the even 2 wins. For
        // 0.875 the even neighbour is 0.88, so that one goes up.
        QTest::newRow("2,625 zur geraden Ziffer") << 2.625 << 2 << "2,62";
        QTest::newRow("0,875 zur geraden Ziffer") << 0.875 << 2 << "0,88";
        QTest::newRow("negativ zur geraden Ziffer") << -6.125 << 2 << "-6,12";
        QTest::newRow("eine Stelle") << 0.25 << 1 << "0,2";
        // 1.005 is stored slightly below its decimal value and goes down, while 0.005 is stored
        // slightly above and goes up. Neither is a tie.
        QTest::newRow("knapp unter der Mitte") << 1.005 << 2 << "1,00";
        QTest::newRow("knapp über der Mitte") << 0.005 << 2 << "0,01";
        QTest::newRow("Produkt") << 1.05 * 1.05 << 2 << "1,10";
        QTest::newRow("groß ohne Exponent") << 1e20 << 2 << "100000000000000000000,00";
        QTest::newRow("unendlich") << qInf() << 2 << "inf";
    }
    void festWiePrintf()
    {
        QFETCH(double, wert);
        QFETCH(int, stellen);
        QFETCH(QString, gezeigt);
        QCOMPARE(Zahlen::festWiePrintf(wert, stellen), gezeigt);
    }

    // Counts significant digits, not decimals: with six, 2.4140208 becomes "2,41402". Unlike
    // anzeige, this form may use an exponent, and the comma also applies in front of it.
    void kurz_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("gezeigt");
        QTest::newRow("sechs Stellen") << 2.4140208 << "2,41402";
        QTest::newRow("ganz") << 212.0 << "212";
        QTest::newRow("sehr groß") << 1.5e12 << "1,5e+12";
        QTest::newRow("sehr klein") << 1e-7 << "1e-07";
        QTest::newRow("negativ") << -40.0 << "-40";
    }
    void kurz()
    {
        QFETCH(double, wert);
        QFETCH(QString, gezeigt);
        QCOMPARE(Zahlen::kurz(wert, 6), gezeigt);
    }

    // Reads typed text with either comma or point. Whatever cannot be read counts as 0, and only
    // lesbar tells that apart from a real 0.
    void wert_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("zahl");
        QTest::addColumn<bool>("lesbar");
        QTest::newRow("Komma") << "12,50" << 12.5 << true;
        QTest::newRow("Punkt") << "12.5" << 12.5 << true;
        QTest::newRow("leer zählt 0") << "" << 0.0 << false;
        QTest::newRow("Buchstaben zählen 0") << "abc" << 0.0 << false;
        // Grouping is not accepted: with two separators the text is refused instead of guessing
        // which one marks the decimals.
        QTest::newRow("Tausenderpunkt zählt 0") << "1.234,56" << 0.0 << false;
        QTest::newRow("zwei Kommas zählen 0") << "1,2,3" << 0.0 << false;
        QTest::newRow("negativ") << "-3,5" << -3.5 << true;
        // Qt's own conversion reads "inf" and "nan" as numbers, yet neither may enter a
        // calculation. 1e400 lies beyond the range of a double and is refused too.
        QTest::newRow("unendlich zählt 0") << "inf" << 0.0 << false;
        QTest::newRow("keine Zahl zählt 0") << "nan" << 0.0 << false;
        QTest::newRow("Überlauf zählt 0") << "1e400" << 0.0 << false;
    }
    void wert()
    {
        QFETCH(QString, text);
        QFETCH(double, zahl);
        QFETCH(bool, lesbar);
        QCOMPARE(Zahlen::wert(text), zahl);
        // Starts at a value no row expects, so the check below also proves that lesbar writes 0
        // when the text is unreadable.
        double gelesen = -1;
        QCOMPARE(Zahlen::lesbar(text, &gelesen), lesbar);
        QCOMPARE(gelesen, zahl);
    }

    // Stored text knows only the point. Where wert reads "12,50" as 12.5, a comma here gives 0, so
    // "1,234" can become neither 1.234 nor 1234.
    void ausDb_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<double>("zahl");
        QTest::newRow("Punkt") << "40.5" << 40.5;
        QTest::newRow("ganz") << "45" << 45.0;
        QTest::newRow("Exponent") << "1e+21" << 1e21;
        QTest::newRow("negativ") << "-3.5" << -3.5;
        QTest::newRow("Komma zählt 0") << "40,5" << 0.0;
        QTest::newRow("Kommagruppe zählt 0") << "1,234" << 0.0;
        QTest::newRow("Gruppe und Punkt zählen 0") << "1,234.5" << 0.0;
        QTest::newRow("leer zählt 0") << "" << 0.0;
        QTest::newRow("Buchstaben zählen 0") << "vierzig" << 0.0;
        QTest::newRow("unendlich zählt 0") << "inf" << 0.0;
        QTest::newRow("keine Zahl zählt 0") << "nan" << 0.0;
    }
    void ausDb()
    {
        QFETCH(QString, gespeichert);
        QFETCH(double, zahl);
        QCOMPARE(Zahlen::ausDb(gespeichert), zahl);
    }

    // Each row is checked in both directions, so a new row must survive the round trip. An empty
    // date stays empty both ways.
    void datum_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("gezeigt");
        QTest::newRow("normal") << "2024-05-01" << "01.05.2024";
        QTest::newRow("Schalttag") << "2024-02-29" << "29.02.2024";
        QTest::newRow("leer") << "" << "";
    }
    void datum()
    {
        QFETCH(QString, gespeichert);
        QFETCH(QString, gezeigt);
        QCOMPARE(Zahlen::datumAnzeige(gespeichert), gezeigt);
        QCOMPARE(Zahlen::datumZuDb(gezeigt), gespeichert);
    }

    // 2023 has no 29 February, and the display form is not accepted as a stored date. Both give an
    // empty text and an invalid date, not a nearby day.
    void ungueltigesDatum_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("kein Schalttag") << "2023-02-29";
        QTest::newRow("Anzeigeform") << "01.05.2024";
        QTest::newRow("Unsinn") << "gestern";
    }
    void ungueltigesDatum()
    {
        QFETCH(QString, text);
        QCOMPARE(Zahlen::datumAnzeige(text), QString());
        QVERIFY(!Zahlen::datumAusDb(text).isValid());
    }

    void leerAlsNull()
    {
        QVERIFY(Zahlen::leerAlsNull("").isNull());
        QVERIFY(Zahlen::leerAlsNull(QString()).isNull());
        QCOMPARE(Zahlen::leerAlsNull("x").toString(), QString("x"));
        // A space is content: nothing is trimmed before the check for empty.
        QVERIFY(!Zahlen::leerAlsNull(" ").isNull());
    }

    void leerAlsText()
    {
        // QString() and "" compare as equal, so the comparison below cannot see the difference;
        // only isNull does. It matters because Qt binds a null string as SQL NULL.
        QVERIFY(!Zahlen::leerAlsText(QString()).isNull());
        QCOMPARE(Zahlen::leerAlsText(QString()), QString(""));
        // Outer spaces stay, unlike in zuDb.
        QCOMPARE(Zahlen::leerAlsText(" x "), QString(" x "));
        // A field that was never filled gives a null text; stored it is still ''.
        QVERIFY(!Zahlen::zuDb(QString()).isNull());
    }

    // The stored text goes into the database as typed: '' stays '' and NULL stays NULL.
    void leerOderNullInDerDatenbank()
    {
        // The only test here that uses the database, so it sets up its own instead of doing so for
        // every slot.
        QVERIFY(TestUmgebung::frischeDatenbank());
        QVERIFY(TestUmgebung::sql("INSERT INTO tblorte (ort_bezeichnung, ort_hoehe) VALUES (?, ?)",
                                  {"leer", Zahlen::zuDb("")}));
        QVERIFY(TestUmgebung::sql("INSERT INTO tblorte (ort_bezeichnung, ort_hoehe) VALUES (?, ?)",
                                  {"null", Zahlen::leerAlsNull("")}));
        QVERIFY(TestUmgebung::sql("INSERT INTO tblorte (ort_bezeichnung, ort_hoehe) VALUES (?, ?)",
                                  {"nie gefuellt", Zahlen::zuDb(QString())}));
        // Read back as a string, '' and NULL would look the same; typeof tells them apart as
        // "text" and "null".
        QCOMPARE(TestUmgebung::wert("SELECT typeof(ort_hoehe) FROM tblorte WHERE ort_bezeichnung = 'nie gefuellt'")
                     .toString(),
                 QString("text"));
        QCOMPARE(TestUmgebung::wert("SELECT typeof(ort_hoehe) FROM tblorte WHERE ort_bezeichnung = 'leer'").toString(),
                 QString("text"));
        QCOMPARE(TestUmgebung::wert("SELECT typeof(ort_hoehe) FROM tblorte WHERE ort_bezeichnung = 'null'").toString(),
                 QString("null"));
    }
};

// As the class with Q_OBJECT is declared in this .cpp file, its moc output has to be included
// below it.
KAVI_TEST_MAIN(TestZahlen)
#include "tst_zahlen.moc"
