// The odometer and date rules of the day legs, without window or database.
#include "tagestripregeln.h"
#include "testumgebung.h"

using TagestripRegeln::Befund;
using TagestripRegeln::Vorgaenger;

// Makes Befund usable as a column type of the data tables, because addColumn and QFETCH hand
// values over through QMetaType. The macro has to stand outside the namespaces and before the
// first table.
Q_DECLARE_METATYPE(TagestripRegeln::Befund)

namespace {
// The rules take today as an argument, so a fixed day keeps the results independent of the clock.
const QDate HEUTE(2024, 6, 15);

Vorgaenger vorgaenger(const QString &datum, const QString &zielKm, const QString &gesamtKm)
{
    // The braces fill the fields by position, so these values must follow any change in the order
    // of Vorgaenger's fields.
    return {"7", "3", datum, "900", zielKm, "100", gesamtKm};
}
} // namespace

// Qt Test runs a slot once for each row of the _data slot with the same name. A row carries both
// input and expected finding, so a new limit case needs only a new row.
class TestTagestripRegeln : public QObject
{
    Q_OBJECT

private slots:
    void pruefen_data()
    {
        QTest::addColumn<bool>("mitVorgaenger");
        QTest::addColumn<QString>("reise");
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<Befund>("befund");

        // pruefen() works this day out again for the predecessor, so both offsets of -5 must
        // change together. With HEUTE it is 2024-06-10.
        const QDate vorTag = HEUTE.addDays(-5); // the previous entry's date
        // First record of a trip
        QTest::newRow("erster: gültig") << false << "Island" << vorTag << "1000" << "1250" << Befund::Ok;
        // Today itself is still allowed; the next row shows that one day later is not.
        QTest::newRow("erster: heute") << false << "Island" << HEUTE << "1000" << "1250" << Befund::Ok;
        QTest::newRow("erster: Zukunft") << false << "Island" << HEUTE.addDays(1) << "1000" << "1250"
                                         << Befund::DatumInZukunft;
        QTest::newRow("erster: ohne Reise") << false << "" << vorTag << "1000" << "1250" << Befund::KeineReise;
        QTest::newRow("erster: ohne Start") << false << "Island" << vorTag << "" << "1250" << Befund::KeinStartKm;
        // A lone space counts as a missing reading, just like the empty text in the row above.
        QTest::newRow("erster: ohne Ziel") << false << "Island" << vorTag << "1000" << " " << Befund::KeinZielKm;
        QTest::newRow("erster: Ziel unter Start") << false << "Island" << vorTag << "1000" << "999"
                                                  << Befund::ZielUnterStart;
        // 3001 - 1000 = 2001, one kilometre over the longest day accepted.
        QTest::newRow("erster: 2001 km") << false << "Island" << vorTag << "1000" << "3001" << Befund::ZuWeit;
        // Without a predecessor there is no lower limit for the date. The equal readings also show
        // that 0 km passes on a first record.
        QTest::newRow("erster: früheres Datum egal") << false << "Island" << QDate(2001, 1, 1) << "1000" << "1000"
                                                     << Befund::Ok;
        // Later record: the previous entry is dated vorTag
        QTest::newRow("später: nächster Tag") << true << "Island" << vorTag.addDays(1) << "1000" << "1100" << Befund::Ok;
        // The date must lie strictly after the predecessor's, so a second entry for the same day
        // is refused.
        QTest::newRow("später: gleicher Tag") << true << "Island" << vorTag << "1000" << "1100"
                                              << Befund::DatumNichtNachVorgaenger;
        QTest::newRow("später: früher") << true << "Island" << vorTag.addDays(-1) << "1000" << "1100"
                                        << Befund::DatumNichtNachVorgaenger;
        // 3000 - 1000 = 2000 is the last distance that passes; the next row adds one kilometre.
        QTest::newRow("später: 2000 km") << true << "Island" << HEUTE << "1000" << "3000" << Befund::Ok;
        QTest::newRow("später: 2001 km") << true << "Island" << HEUTE << "1000" << "3001" << Befund::ZuWeit;
        QTest::newRow("später: Ruhetag") << true << "Island" << HEUTE << "1000" << "1000" << Befund::Ok;
        QTest::newRow("später: Ziel unter Start") << true << "Island" << HEUTE << "1000" << "999"
                                                  << Befund::ZielUnterStart;
        // The first failing rule is reported, in the order the user reads them.
        QTest::newRow("Zukunft vor fehlender Reise") << true << "" << HEUTE.addDays(3) << "" << "" << Befund::DatumInZukunft;
        // Two rules fail here: the date equals the predecessor's and 9999 - 1000 = 8999 is too
        // far. The date is reported because it is judged first.
        QTest::newRow("Datum vor Distanz") << true << "Island" << vorTag << "1000" << "9999"
                                           << Befund::DatumNichtNachVorgaenger;
    }
    void pruefen()
    {
        QFETCH(bool, mitVorgaenger);
        QFETCH(QString, reise);
        QFETCH(QDate, datum);
        QFETCH(QString, start);
        QFETCH(QString, ziel);
        QFETCH(Befund, befund);
        // The predecessor carries its date as ISO text, here "2024-06-10". An empty Vorgaenger has
        // no erg_id and so counts as none.
        const Vorgaenger v = mitVorgaenger ? vorgaenger(HEUTE.addDays(-5).toString("yyyy-MM-dd"), "1000", "500")
                                           : Vorgaenger{};
        QCOMPARE(TagestripRegeln::pruefen({reise, datum, start, ziel}, v, HEUTE), befund);
    }

    // The same limits as in pruefen(), on a distance already worked out: 0 and 2000 both pass, and
    // a negative one means the target lies below the start.
    void tagesKmPruefen_data()
    {
        QTest::addColumn<int>("tagesKm");
        QTest::addColumn<Befund>("befund");
        QTest::newRow("-1") << -1 << Befund::ZielUnterStart;
        QTest::newRow("0") << 0 << Befund::Ok;
        QTest::newRow("2000") << 2000 << Befund::Ok;
        QTest::newRow("2001") << 2001 << Befund::ZuWeit;
    }
    void tagesKmPruefen()
    {
        QFETCH(int, tagesKm);
        QFETCH(Befund, befund);
        QCOMPARE(TagestripRegeln::tagesKmPruefen(tagesKm), befund);
    }

    void kilometer_data()
    {
        QTest::addColumn<bool>("mitVorgaenger");
        QTest::addColumn<QString>("bisher");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<int>("tagesKm");
        QTest::addColumn<int>("gesamtKm");
        QTest::newRow("erster Datensatz") << false << "" << "48000" << "48250" << 250 << 250;
        // The 9999 sits in a Vorgaenger without erg_id and must be ignored: 150 - 100 = 50 is also
        // the total.
        QTest::newRow("fremde Summe zählt nicht ohne Vorgänger") << false << "9999" << "100" << "150" << 50 << 50;
        // 48400 - 48250 = 150 for the day, and 1200 + 150 = 1350 in total.
        QTest::newRow("weiter gezählt") << true << "1200" << "48250" << "48400" << 150 << 1350;
        QTest::newRow("bisherige Summe 0") << true << "0" << "48250" << "48400" << 150 << 150;
        QTest::newRow("leere Summe zählt 0") << true << "" << "48250" << "48260" << 10 << 10;
        QTest::newRow("Ruhetag") << true << "1200" << "48250" << "48250" << 0 << 1200;
        // Neither the "x" nor the empty start is an error: 12 - 0 = 12 for the day, 0 + 12 = 12 in
        // total.
        QTest::newRow("unlesbar zählt 0") << true << "x" << "" << "12" << 12 << 12;
    }
    void kilometer()
    {
        QFETCH(bool, mitVorgaenger);
        QFETCH(QString, bisher);
        QFETCH(QString, start);
        QFETCH(QString, ziel);
        QFETCH(int, tagesKm);
        QFETCH(int, gesamtKm);
        Vorgaenger v;
        if (mitVorgaenger)
            v = vorgaenger("2024-06-01", start, bisher);
        else
            v.gesamtKm = bisher; // without an erg_id there is no previous entry
        QCOMPARE(TagestripRegeln::tagesKm(start, ziel), tagesKm);
        // Takes the expected day distance from the row, so the sum is tested apart from the
        // subtraction above.
        QCOMPARE(TagestripRegeln::gesamtKm(tagesKm, v), gesamtKm);
    }

    void vorgaengerNurMitErgId()
    {
        Vorgaenger v;
        QVERIFY(!v.vorhanden());
        v.datum = "2024-06-01";
        QVERIFY(!v.vorhanden());
        // Without a previous entry no date order applies.
        QCOMPARE(TagestripRegeln::pruefen({"Island", QDate(2024, 5, 1), "1", "2"}, v, HEUTE), Befund::Ok);
        // Only the erg_id changes between the two checks. The leg of May 1 passed before and now
        // fails against June 1.
        v.ergId = "1";
        QCOMPARE(TagestripRegeln::pruefen({"Island", QDate(2024, 5, 1), "1", "2"}, v, HEUTE),
                 Befund::DatumNichtNachVorgaenger);
    }
};

KAVI_TEST_MAIN(TestTagestripRegeln)
#include "tst_tagestrip_regeln.moc"
