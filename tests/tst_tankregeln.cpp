// The rules of the refuelling log on plain values: fuel families, the kilometre and date checks and the
// conversion of a quantity, without a window or a database.
#include "maintanken.h"
#include "testumgebung.h"

#include <QTranslator>

using Km = MainTanken::KmBefund;
using Datum = MainTanken::DatumBefund;
using Familie = MainTanken::Familie;
// The three enums are columns of the tables below and travel through QMetaType. The short aliases
// name the same types, so registering the full names is enough.
Q_DECLARE_METATYPE(MainTanken::KmBefund)
Q_DECLARE_METATYPE(MainTanken::DatumBefund)
Q_DECLARE_METATYPE(MainTanken::Familie)

namespace {
// -1 stands for "no neighbour".
std::optional<qint64> nachbar(qint64 km)
{
    // Only negative values become "none". A 0 stays a real neighbour, which the corridor row for
    // an earlier entry without a reading relies on.
    return km < 0 ? std::nullopt : std::optional<qint64>(km);
}
} // namespace

// Most slots call static functions of MainTanken with plain values and share nothing. The
// exceptions are familien and istKat, which install a translator for the whole application and
// have to take it out again before the next row or slot.
class TestTankregeln : public QObject
{
    Q_OBJECT

private slots:
    void konstanten()
    {
        // The ids are pinned as text because they also appear as numbers in the conditions that
        // familien expects: 1 and 2 together, 3 and 4 alone.
        QCOMPARE(MainTanken::REISEKOST_ID_TANKEN, QString("6"));
        QCOMPARE(QStringList({MainTanken::KAT_ID_DIESEL, MainTanken::KAT_ID_BENZIN, MainTanken::KAT_ID_GAS,
                              MainTanken::KAT_ID_ADBLUE}),
                 QStringList({"1", "2", "3", "4"}));
        QCOMPARE(QStringList({MainTanken::KAT_BEZ_DIESEL, MainTanken::KAT_BEZ_BENZIN, MainTanken::KAT_BEZ_GAS,
                              MainTanken::KAT_BEZ_ADBLUE}),
                 QStringList({"Diesel", "Benzin", "Gas", "AdBlue"}));
    }

    void familien_data()
    {
        QTest::addColumn<QString>("kat");
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<Familie>("familie");
        QTest::addColumn<QString>("bedingung");
        // Diesel and petrol form one family, so choosing either selects the entries of both.
        const QString sprit = "tbltanken.tankKat_id_f IN (1,2)";
        QTest::newRow("Diesel") << "Diesel" << false << Familie::Sprit << sprit;
        QTest::newRow("Benzin") << "Benzin" << false << Familie::Sprit << sprit;
        // An empty or unknown category is no error but falls back to Sprit, as this row and the
        // next show.
        QTest::newRow("leer") << "" << false << Familie::Sprit << sprit;
        QTest::newRow("fremder Text") << "Kerosin" << false << Familie::Sprit << sprit;
        QTest::newRow("Gas") << "Gas" << false << Familie::Gas << "tbltanken.tankKat_id_f = 3";
        QTest::newRow("AdBlue") << "AdBlue" << false << Familie::AdBlue << "tbltanken.tankKat_id_f = 4";
        // "LPG" is the translated name of Gas, so this row needs the English translator installed.
        QTest::newRow("englisch LPG") << "LPG" << true << Familie::Gas << "tbltanken.tankKat_id_f = 3";
        QTest::newRow("englisch Petrol") << "Petrol" << true << Familie::Sprit << sprit;
        // The German name must still be recognised while the interface is English.
        QTest::newRow("kanonisch auch englisch") << "Gas" << true << Familie::Gas << "tbltanken.tankKat_id_f = 3";
        QTest::newRow("englisch AdBlue") << "AdBlue" << true << Familie::AdBlue << "tbltanken.tankKat_id_f = 4";
    }
    void familien()
    {
        QFETCH(QString, kat);
        QFETCH(bool, englisch);
        QFETCH(Familie, familie);
        QFETCH(QString, bedingung);
        // The application keeps only a pointer to an installed translator, so this object has to
        // live until it is removed.
        QTranslator uebersetzung;
        if (englisch) {
            QVERIFY(uebersetzung.load(":/i18n/kavi_en_US"));
            QCoreApplication::installTranslator(&uebersetzung);
        }
        QCOMPARE(MainTanken::familie(kat), familie);
        QCOMPARE(MainTanken::katFamilieWhereKlausel(kat), bedingung);
        // Without this the next row would run in English. In the rows without a translation
        // nothing was installed and the call has no effect.
        QCoreApplication::removeTranslator(&uebersetzung);
    }

    void istKat()
    {
        QVERIFY(MainTanken::istKat("Benzin", MainTanken::KAT_BEZ_BENZIN));
        QVERIFY(!MainTanken::istKat("Diesel", MainTanken::KAT_BEZ_BENZIN));
        // An empty text does not match Gas here, although familie() does assign an empty text to a
        // family.
        QVERIFY(!MainTanken::istKat("", MainTanken::KAT_BEZ_GAS));
        QTranslator englisch;
        QVERIFY(englisch.load(":/i18n/kavi_en_US"));
        QCoreApplication::installTranslator(&englisch);
        // "Petrol" matches only through the translator installed just above; the German name in
        // the next check works with it as well.
        QVERIFY(MainTanken::istKat("Petrol", MainTanken::KAT_BEZ_BENZIN));
        QVERIFY(MainTanken::istKat("Benzin", MainTanken::KAT_BEZ_BENZIN));
        // The comparison is by category, not by family: Petrol is not Diesel, though both belong
        // to Sprit.
        QVERIFY(!MainTanken::istKat("Petrol", MainTanken::KAT_BEZ_DIESEL));
        QCoreApplication::removeTranslator(&englisch);
    }

    void kmZahl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("km");
        QTest::newRow("Zahl") << "123456" << qint64(123456);
        QTest::newRow("leer") << "" << qint64(0);
        // A null QString has to give the same 0 as an empty one.
        QTest::newRow("null") << QString() << qint64(0);
        // The text is read as a whole or not at all: "12a" gives 0, not 12.
        QTest::newRow("unlesbar") << "12a" << qint64(0);
        // 9000000000 is beyond 32 bits (at most 2147483647), so the reading must stay a qint64 all
        // the way.
        QTest::newRow("gross") << "9000000000" << qint64(9000000000);
    }
    void kmZahl()
    {
        QFETCH(QString, text);
        QFETCH(qint64, km);
        QCOMPARE(MainTanken::kmZahl(text), km);
    }

    // A last reading R of the family; the corridor judged before.
    void kmPruefung_data()
    {
        QTest::addColumn<QString>("km");
        QTest::addColumn<qint64>("letzter");
        // The corridor comes in as a finished verdict, false meaning violated; korridorPasst() is
        // tested on its own further down.
        QTest::addColumn<bool>("korridor");
        QTest::addColumn<bool>("nachtrag");
        QTest::addColumn<Km>("befund");
        const qint64 r = 50000;
        QTest::newRow("R+1") << "50001" << r << true << false << Km::Passt;
        // 52000 - 50000 = 2000 is the largest step that passes without remark; 52001 in the next
        // row is reported as clearly greater.
        QTest::newRow("R+2000") << "52000" << r << true << false << Km::Passt;
        QTest::newRow("R+2001") << "52001" << r << true << false << Km::DeutlichGroesser;
        QTest::newRow("R-1") << "49999" << r << true << false << Km::Kleiner;
        QTest::newRow("R") << "50000" << r << true << false << Km::Gleich;
        // A last reading of 0 means there is none yet, so the comparison with it is dropped.
        QTest::newRow("erster Eintrag") << "120" << qint64(0) << true << false << Km::Passt;
        // With a last reading of 0, an equal 0 passes instead of being reported as Gleich.
        QTest::newRow("letzter Stand 0, neu 0") << "0" << qint64(0) << true << false << Km::Passt;
        // The required check must look at the text: kmZahl() turns both "" and "0" into 0, yet "0"
        // passes in the row above and "" does not.
        QTest::newRow("leer") << "" << r << true << false << Km::Pflicht;
        QTest::newRow("leer im Nachtrag") << "" << r << true << true << Km::Pflicht;
        QTest::newRow("leer beim ersten Eintrag") << "" << qint64(0) << true << false << Km::Pflicht;
        // A late entry is not compared with the last reading, so neither 1000, far below it, nor
        // the jump of 40000 in the next row is reported.
        QTest::newRow("Nachtrag kleiner") << "1000" << r << true << true << Km::Passt;
        QTest::newRow("Nachtrag Sprung") << "90000" << r << true << true << Km::Passt;
        // 50500 is only 500 above the last reading and would pass otherwise, so the corridor alone
        // decides this row.
        QTest::newRow("Korridor verletzt") << "50500" << r << false << false << Km::Korridor;
        // Being a late entry or the first one lifts the comparison with the last reading, but not
        // the corridor, as this row and the next show.
        QTest::newRow("Korridor auch im Nachtrag") << "1000" << r << false << true << Km::Korridor;
        QTest::newRow("Korridor auch beim ersten") << "10" << qint64(0) << false << false << Km::Korridor;
    }
    void kmPruefung()
    {
        QFETCH(QString, km);
        QFETCH(qint64, letzter);
        QFETCH(bool, korridor);
        QFETCH(bool, nachtrag);
        QFETCH(Km, befund);
        QCOMPARE(MainTanken::kmBefund(km, letzter, korridor, nachtrag), befund);
    }

    // Neighbours 1000 (before) and 3000 (after); -1 is no neighbour.
    void korridor_data()
    {
        QTest::addColumn<qint64>("vor");
        QTest::addColumn<qint64>("nach");
        QTest::addColumn<qint64>("km");
        QTest::addColumn<bool>("passt");
        QTest::newRow("keine Nachbarn") << qint64(-1) << qint64(-1) << qint64(5) << true;
        QTest::newRow("dazwischen") << qint64(1000) << qint64(3000) << qint64(2000) << true;
        // Both limits belong to the corridor, so a reading equal to a neighbour's passes.
        QTest::newRow("untere Grenze") << qint64(1000) << qint64(3000) << qint64(1000) << true;
        QTest::newRow("obere Grenze") << qint64(1000) << qint64(3000) << qint64(3000) << true;
        QTest::newRow("darunter") << qint64(1000) << qint64(3000) << qint64(500) << false;
        QTest::newRow("darueber") << qint64(1000) << qint64(3000) << qint64(3500) << false;
        // A later neighbour sets the upper limit even when there is no earlier one.
        QTest::newRow("nur spaeterer, darueber") << qint64(-1) << qint64(3000) << qint64(3500) << false;
        QTest::newRow("nur spaeterer, gleich") << qint64(-1) << qint64(3000) << qint64(3000) << true;
        // Without a later neighbour the earlier one sets no limit here: 10 passes although it is
        // below 1000. A reading that is too small at the end of the log is left to kmBefund(),
        // which reports Kleiner.
        QTest::newRow("nur frueherer, darunter") << qint64(1000) << qint64(-1) << qint64(10) << true;
        QTest::newRow("nur frueherer, darueber") << qint64(1000) << qint64(-1) << qint64(99999) << true;
        // An earlier neighbour with 0 is a lower limit that 10 meets, so only the 3000 can
        // restrict the reading.
        QTest::newRow("frueherer ohne Stand") << qint64(0) << qint64(3000) << qint64(10) << true;
    }
    void korridor()
    {
        QFETCH(qint64, vor);
        QFETCH(qint64, nach);
        QFETCH(qint64, km);
        QFETCH(bool, passt);
        QCOMPARE(MainTanken::korridorPasst(nachbar(vor), nachbar(nach), km), passt);
    }

    void datumPruefung_data()
    {
        QTest::addColumn<QString>("neu");
        QTest::addColumn<QString>("letzter");
        QTest::addColumn<bool>("nachtrag");
        QTest::addColumn<Datum>("befund");
        QTest::newRow("spaeter") << "2024-05-02"
                                 << "2024-05-01" << false << Datum::Passt;
        QTest::newRow("gleich") << "2024-05-01"
                                << "2024-05-01" << false << Datum::Gleich;
        QTest::newRow("frueher") << "2024-04-30"
                                 << "2024-05-01" << false << Datum::Vorher;
        // The year has to count first: month and day alone would put 12-31 after 01-01.
        QTest::newRow("Jahreswechsel") << "2023-12-31"
                                       << "2024-01-01" << false << Datum::Vorher;
        // An empty last date means there is nothing to compare with, so the new date passes.
        QTest::newRow("kein letzter") << "2024-04-30"
                                      << "" << false << Datum::Passt;
        // A late entry may carry an earlier or an equal date; both would be reported without the
        // flag.
        QTest::newRow("Nachtrag frueher") << "2020-01-01"
                                          << "2024-05-01" << true << Datum::Passt;
        QTest::newRow("Nachtrag gleich") << "2024-05-01"
                                         << "2024-05-01" << true << Datum::Passt;
    }
    void datumPruefung()
    {
        QFETCH(QString, neu);
        QFETCH(QString, letzter);
        QFETCH(bool, nachtrag);
        QFETCH(Datum, befund);
        QCOMPARE(MainTanken::datumBefund(neu, letzter, nachtrag), befund);
    }

    // Unit ids of the seed: 1 Liter, 2 Gallonen-US, 3 Kilogramm, 4 Gallonen-Imp. "-" leaves a field alone.
    void umrechnung_data()
    {
        QTest::addColumn<QString>("menge");
        QTest::addColumn<QString>("einheit");
        QTest::addColumn<bool>("gas");
        QTest::addColumn<QString>("liter");
        QTest::addColumn<QString>("kg");
        // The litres are kept and the kilograms worked out. About 0.54 kg per litre fits the gas
        // rows: 20 * 0.54 = 10.8, and the other way 10 / 0.54 = 18.52, shown as 18,5.
        QTest::newRow("20 L Gas") << "20"
                                  << "1" << true << "20"
                                  << "10,8";
        QTest::newRow("10 kg Gas") << "10"
                                   << "3" << true << "18,5"
                                   << "10";
        // 12.5 / 0.54 = 23.15 is rounded to 23,1, while the quantity entered keeps its own digits.
        QTest::newRow("12,5 kg Gas") << "12,5"
                                     << "3" << true << "23,1"
                                     << "12,5";
        // A US gallon is about 3.785 litres, so 10 give 37.85, rounded to 37,9. The imperial
        // gallon in the next row has about 4.546 litres and gives 45,5.
        QTest::newRow("10 US-Gallonen") << "10"
                                        << "2" << false << "37,9"
                                        << "-";
        QTest::newRow("10 imp. Gallonen") << "10"
                                          << "4" << false << "45,5"
                                          << "-";
        // Only converted values are rounded to one decimal. Litres entered as litres stay 45,37
        // and do not become 45,4.
        QTest::newRow("45,37 L ungerundet") << "45,37"
                                            << "1" << false << "45,37"
                                            << "-";
        QTest::newRow("Punkt wird Komma") << "45.5"
                                          << "1" << false << "45,5"
                                          << "-";
        QTest::newRow("Diesel in Litern ohne kg") << "50"
                                                  << "1" << false << "50"
                                                  << "-";
        // An empty quantity is converted as 0 and comes out as "0,0", so the litres field is
        // written and not left alone.
        QTest::newRow("leere Menge") << ""
                                     << "2" << false << "0,0"
                                     << "-";
        // Without a known unit neither field is touched, even for gas; the unknown id 7 in the
        // next row is treated the same way.
        QTest::newRow("keine Einheit") << "20"
                                       << "" << true << "-"
                                       << "-";
        QTest::newRow("fremde Einheit") << "20"
                                        << "7" << false << "-"
                                        << "-";
    }
    void umrechnung()
    {
        QFETCH(QString, menge);
        QFETCH(QString, einheit);
        QFETCH(bool, gas);
        QFETCH(QString, liter);
        QFETCH(QString, kg);
        const MainTanken::Umrechnung u = MainTanken::umrechnen(menge, einheit, gas);
        // A field to be left alone has no value at all, and "-" makes that visible. This keeps it
        // distinct from a field that is set to an empty text.
        QCOMPARE(u.liter.value_or("-"), liter);
        QCOMPARE(u.kg.value_or("-"), kg);
    }
};

KAVI_TEST_MAIN(TestTankregeln)
#include "tst_tankregeln.moc"
