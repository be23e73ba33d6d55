/*
 * Checks the vehicle profile that Fahrzeug::laden() reads from the active row of tblfahrzeug. The
 * profile is static and outlives a single test, so a failed load must be shown to clear it, not
 * just to return false; pruefeLeer() does that. init() provides a new database for each test,
 * ausfuehren() then brings it into the state wanted, and only after that is laden() called.
 */
#include "fahrzeug.h"
#include "testumgebung.h"

#include <QSqlQuery>

namespace {
// Logs the statement on failure, because the QVERIFY around the call would show nothing but false.
bool ausfuehren(const QString &sql)
{
    QSqlQuery q;
    const bool ok = q.exec(sql);
    if (!ok)
        qWarning() << sql;
    return ok;
}

// A failing QVERIFY leaves just this helper; the test is marked as failed, but its function
// carries on after the call.
void pruefeLeer()
{
    QVERIFY(!Fahrzeug::istGeladen());
    QVERIFY(Fahrzeug::bezeichnung.isEmpty());
    QVERIFY(Fahrzeug::fin.isEmpty());
    QVERIFY(Fahrzeug::erstzulassung.isEmpty());
    QVERIFY(Fahrzeug::kraftstoffHaupt.isEmpty());
    QVERIFY(!Fahrzeug::hatAdblue);
    QVERIFY(!Fahrzeug::hatGas);
    QVERIFY(Fahrzeug::bemerkung.isEmpty());
}

// Ends in VALUES, so callers append one or more tuples in this column order; the last value,
// fahrzeug_aktiv, is 1 for the active vehicle. Callers wrap it in QString because two C strings
// cannot be joined with +.
const char *const EINFUEGEN = "INSERT INTO tblfahrzeug (fahrzeug_bez, fahrzeug_fin, fahrzeug_erstzul, "
                              "kraftstoff_haupt, hat_adblue, hat_gas, fahrzeug_bem, fahrzeug_aktiv) VALUES ";
} // namespace

class TestFahrzeug : public QObject
{
    Q_OBJECT

private slots:
    // Has to stay the first test: Qt Test runs them in the order of declaration, and later ones
    // fill the static profile.
    void vorDemLadenLeer()
    {
        pruefeLeer();
    }

    void init()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
    }

    void leereTabelle()
    {
        QVERIFY(!Fahrzeug::laden());
        pruefeLeer();
    }

    void nurArchivierteFahrzeuge()
    {
        // The table has rows, but none is active, so the result must be the same as for an empty
        // table.
        QVERIFY(ausfuehren(QString(EINFUEGEN) + "('Alt', 'F1', '2001-01-01', 'Diesel', 1, 1, 'b', 0), "
                                                "('Älter', 'F2', '1999-01-01', 'Benzin', 1, 0, NULL, 0)"));
        QVERIFY(!Fahrzeug::laden());
        pruefeLeer();
    }

    void aktivesFahrzeug_data()
    {
        // werte is the raw SQL tuple to insert; the other columns are what the profile must hold
        // afterwards.
        QTest::addColumn<QString>("werte");
        QTest::addColumn<QString>("fin");
        QTest::addColumn<QString>("erstzul");
        QTest::addColumn<QString>("kraftstoff");
        QTest::addColumn<bool>("adblue");
        QTest::addColumn<bool>("gas");
        QTest::addColumn<QString>("bemerkung");

        QTest::newRow("alles gesetzt") << "('WOMO 1', 'WDB123', '2019-04-01', 'Diesel', 1, 1, 'Hubbett', 1)"
                                       << "WDB123" << "2019-04-01" << "Diesel" << true << true << "Hubbett";
        // NULL and an empty string in the table must both arrive as empty text, hence this row and
        // the next with the same expectations.
        QTest::newRow("FIN und Bemerkung NULL") << "('WOMO 1', NULL, '2019-04-01', 'Benzin', 0, 1, NULL, 1)" << ""
                                                << "2019-04-01" << "Benzin" << false << true << "";
        QTest::newRow("FIN und Bemerkung leer") << "('WOMO 1', '', '2019-04-01', 'Benzin', 0, 1, '', 1)" << ""
                                                << "2019-04-01" << "Benzin" << false << true << "";
        // A NULL flag counts as not fitted and reads as false.
        QTest::newRow("AdBlue NULL") << "('WOMO 1', 'X', '2019-04-01', 'Diesel', NULL, 0, 'b', 1)" << "X"
                                     << "2019-04-01" << "Diesel" << false << false << "b";
        // The date is passed on as text without being checked.
        QTest::newRow("Datum ungueltig bleibt") << "('WOMO 1', 'X', 'irgendwann', 'Diesel', 1, 0, 'b', 1)" << "X"
                                                << "irgendwann" << "Diesel" << true << false << "b";
    }
    void aktivesFahrzeug()
    {
        QFETCH(QString, werte);
        QFETCH(QString, fin);
        QFETCH(QString, erstzul);
        QFETCH(QString, kraftstoff);
        QFETCH(bool, adblue);
        QFETCH(bool, gas);
        QFETCH(QString, bemerkung);

        // An archived vehicle beside the active one must not leak into the profile.
        QVERIFY(ausfuehren(QString(EINFUEGEN) + "('Alt', 'ALT', '2000-01-01', 'Benzin', 1, 1, 'alt', 0)"));
        // The active row goes in second, so a load that simply took the first row would be caught.
        QVERIFY(ausfuehren(QString(EINFUEGEN) + werte));
        QVERIFY(Fahrzeug::laden());
        QVERIFY(Fahrzeug::istGeladen());
        QCOMPARE(Fahrzeug::bezeichnung, QString("WOMO 1"));
        QCOMPARE(Fahrzeug::fin, fin);
        QCOMPARE(Fahrzeug::erstzulassung, erstzul);
        QCOMPARE(Fahrzeug::kraftstoffHaupt, kraftstoff);
        QCOMPARE(Fahrzeug::hatAdblue, adblue);
        QCOMPARE(Fahrzeug::hatGas, gas);
        QCOMPARE(Fahrzeug::bemerkung, bemerkung);
    }

    void fehlgeschlagenesLadenLoeschtAltesProfil()
    {
        // The first load fills the profile, and archiving the vehicle makes the second one fail.
        // Without clearing, 'WOMO 1' would still be there.
        QVERIFY(ausfuehren(QString(EINFUEGEN) + "('WOMO 1', 'F', '2019-04-01', 'Diesel', 1, 1, 'b', 1)"));
        QVERIFY(Fahrzeug::laden());
        QVERIFY(ausfuehren("UPDATE tblfahrzeug SET fahrzeug_aktiv = 0"));
        QVERIFY(!Fahrzeug::laden());
        pruefeLeer();
    }

    void ohneVerbindungFalsch()
    {
        QVERIFY(ausfuehren(QString(EINFUEGEN) + "('WOMO 1', 'F', '2019-04-01', 'Diesel', 1, 1, 'b', 1)"));
        QVERIFY(Fahrzeug::laden());
        TestUmgebung::datenbankSchliessen();
        // Must be announced before the call. The test also fails if the message does not come, so
        // it proves that the error is logged; the pattern leaves the text after the colon open.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Fahrzeug::laden\\(\\): SELECT fehlgeschlagen:"));
        QVERIFY(!Fahrzeug::laden());
        pruefeLeer();
    }

    void ohneTabelleFalsch()
    {
        // Here the connection is open and the query itself fails. The next init() starts from a
        // new database, so the dropped table does not affect other tests.
        QVERIFY(ausfuehren("DROP TABLE tblfahrzeug"));
        QVERIFY(!Fahrzeug::laden());
        pruefeLeer();
    }
};

KAVI_TEST_MAIN(TestFahrzeug)
#include "tst_fahrzeug.moc"
