#include "dbmanager.h"
#include "dialogantworter.h"
#include "meldung.h"
#include "pfade.h"
#include "testumgebung.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// A Qt message handler is a plain function without an object, so the collected lines need a place
// at file level. Tests clear the list before they install the handler, or lines of an earlier test
// would be counted.
QStringList s_debug;

void sammle(QtMsgType, const QMessageLogContext &, const QString &text)
{
    s_debug << text;
}

// Returns the first column of the first row. An SQL error or an empty result comes back as a
// "<fehler: ...>" text, so a failed comparison shows the cause; read with toInt() that text
// becomes 0.
QVariant wert(const QString &sql, const QString &verbindung = QLatin1String(QSqlDatabase::defaultConnection))
{
    QSqlQuery q(QSqlDatabase::database(verbindung));
    if (!q.exec(sql) || !q.next())
        return QVariant(QString("<fehler: %1>").arg(q.lastError().text()));
    return q.value(0);
}

// Schema and all rows as text, to see whether anything changed.
QString abbild()
{
    QStringList teile;
    QSqlQuery t;
    // Sorting by rowid gives the order of creation, so a table that was dropped and made again can
    // show up as a difference too.
    t.exec("SELECT type, name, sql FROM sqlite_master ORDER BY rowid");
    QStringList tabellen;
    while (t.next()) {
        teile << t.value(0).toString() + "|" + t.value(1).toString() + "|" + t.value(2).toString();
        // Indexes are recorded with their SQL but have no rows of their own to select.
        // sqlite_sequence counts as a table, so a moved id counter is seen as well.
        if (t.value(0).toString() == "table")
            tabellen << t.value(1).toString();
    }
    for (const QString &tab : tabellen) {
        QSqlQuery q;
        q.exec("SELECT * FROM " + tab);
        while (q.next()) {
            QStringList zeile;
            // NULL is spelled out because toString() would make it look the same as empty text.
            for (int i = 0; i < q.record().count(); ++i)
                zeile << (q.value(i).isNull() ? "NULL" : q.value(i).toString());
            teile << tab + ":" + zeile.join(",");
        }
    }
    return teile.join("\n");
}
} // namespace

class TestDatenbank : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // If this check fails, Qt Test does not run the test function, so no test works on a
        // half-made database.
        QVERIFY(TestUmgebung::frischeDatenbank());
    }
    void cleanup()
    {
        // Puts Qt's default message handler back before the connection is closed, whatever the
        // test left installed.
        qInstallMessageHandler(nullptr);
        TestUmgebung::datenbankSchliessen();
    }

    void pragmas_data()
    {
        QTest::addColumn<QString>("pragma");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("page_size") << "PRAGMA page_size" << "4096";
        QTest::newRow("journal_mode") << "PRAGMA journal_mode" << "delete";
        // user_version stays 0, so the file carries no schema number there.
        QTest::newRow("user_version") << "PRAGMA user_version" << "0";
        QTest::newRow("application_id") << "PRAGMA application_id" << "0";
        QTest::newRow("auto_vacuum") << "PRAGMA auto_vacuum" << "0";
        QTest::newRow("encoding") << "PRAGMA encoding" << "UTF-8";
        // With foreign_keys at 0 SQLite does not enforce references on this connection: a row may
        // point to an id that does not exist, and deleting a row does not stop at others that
        // refer to it.
        QTest::newRow("foreign_keys") << "PRAGMA foreign_keys" << "0";
    }
    void pragmas()
    {
        QFETCH(QString, pragma);
        QFETCH(QString, erwartet);
        QCOMPARE(wert(pragma).toString(), erwartet);
    }

    void tabellenInErstellungsreihenfolge()
    {
        QSqlQuery q;
        QVERIFY(q.exec("SELECT type, name FROM sqlite_master ORDER BY rowid"));
        QStringList namen;
        while (q.next())
            namen << q.value(0).toString() + ":" + q.value(1).toString();
        // sqlite_sequence comes second because SQLite creates it by itself together with the first
        // AUTOINCREMENT table. The index comes last since it needs tblfahrzeug.
        const QStringList erwartet = {"table:tblbezahlart", "table:sqlite_sequence", "table:tblkostenwaehrung",
                                      "table:tblreise", "table:tblreisekosten", "table:tbltankenkategorie",
                                      "table:tbltankenvoleinh", "table:tblkosten", "table:tbltanken",
                                      "table:tblverbrauch", "table:tblorte", "table:tblwetter",
                                      "table:tblreisetagestrip", "table:tblfotos", "table:tblkontakt",
                                      "table:tblereignis", "table:tblfahrzeug", "index:idx_fahrzeug_aktiv_unique"};
        QCOMPARE(namen, erwartet);
        // sqlite_master keeps the column part of the statement as it was written, so even a
        // changed blank in the CREATE text fails here.
        QCOMPARE(wert("SELECT sql FROM sqlite_master WHERE name='tblbezahlart'").toString(),
                 QString("CREATE TABLE tblbezahlart (bezArt_id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                         "bezArt_bezeichnung VARCHAR)"));
        QCOMPARE(wert("SELECT sql FROM sqlite_master WHERE name='sqlite_sequence'").toString(),
                 QString("CREATE TABLE sqlite_sequence(name,seq)"));
        QSqlQuery spalten;
        QVERIFY(spalten.exec("PRAGMA table_info(tblfahrzeug)"));
        QStringList fz;
        while (spalten.next())
            fz << spalten.value(1).toString();
        QCOMPARE(fz, QStringList({"fahrzeug_id", "fahrzeug_bez", "fahrzeug_fin", "fahrzeug_erstzul",
                                  "kraftstoff_haupt", "hat_adblue", "hat_gas", "fahrzeug_bem", "fahrzeug_aktiv",
                                  "archiv_db_pfad", "fahrzeug_archiv_datum"}));
    }

    void seedZeilen_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("erwartet");
        // The ids have gaps, here 9, so seed rows need their ids set explicitly. Rows that refer
        // to 10 or 11 would otherwise mean something else.
        QTest::newRow("bezahlart") << "SELECT group_concat(bezArt_id || '=' || bezArt_bezeichnung, ';') FROM tblbezahlart"
                                   << "1=Keine Angabe;2=Sonstige;3=Überweisung;4=Paypal;5=EC-Karte;6=Kreditkarte;7=bar;"
                                      "8=Amazon Payment;10=Vorkasse;11=Bankeinzug";
        QTest::newRow("waehrungen") << "SELECT COUNT(*) FROM tblkostenwaehrung" << "16";
        QTest::newRow("faktor real") << "SELECT typeof(kostWae_faktor) || kostWae_faktor FROM tblkostenwaehrung WHERE kostWae_id=13"
                                     << "real0.00067";
        // The type is checked along with the value: empty text stays text even in a column that
        // turns numbers into real. The brackets make the empty value visible, and a NULL would
        // make the whole expression NULL.
        QTest::newRow("faktor 5 leer") << "SELECT typeof(kostWae_faktor) || '[' || kostWae_faktor || ']' FROM tblkostenwaehrung WHERE kostWae_id=5"
                                       << "text[]";
        QTest::newRow("faktor 6 leer") << "SELECT typeof(kostWae_faktor) || '[' || kostWae_faktor || ']' FROM tblkostenwaehrung WHERE kostWae_id=6"
                                       << "text[]";
        QTest::newRow("euro real") << "SELECT typeof(kostWae_faktor) FROM tblkostenwaehrung WHERE kostWae_id=1" << "real";
        QTest::newRow("reise 1 NULL") << "SELECT typeof(reise_bezeichnung) FROM tblreise WHERE reise_id=1" << "null";
        // Joining NULL with || gives NULL, and group_concat leaves NULL out. Without ifnull the
        // nameless trip 1 would vanish from the result unnoticed.
        QTest::newRow("reisen") << "SELECT group_concat(reise_id || '=' || ifnull(reise_bezeichnung, 'NULL'), ';') FROM tblreise"
                                << "1=NULL;2=Allgemein - Keine Vivar;3=Sonstige";
        QTest::newRow("reisekosten") << "SELECT group_concat(reisekost_id || '=' || ifnull(reisekost_bezeichnung, 'NULL'), ';') FROM tblreisekosten"
                                     << "1=NULL;2=Sonstige;3=Hotel;4=Camping;5=Gebühren;6=Tanken;7=Mautgebühren;9=Transport;"
                                        "11=Alkohol;12=Lebensmittel";
        QTest::newRow("kraftstoffe") << "SELECT group_concat(tankKat_id || '=' || tankKat_bez, ';') FROM tbltankenkategorie"
                                     << "1=Diesel;2=Benzin;3=Gas;4=AdBlue";
        QTest::newRow("einheiten") << "SELECT group_concat(volEinh_id || '=' || typeof(volEinh_bezeichnung) || ':' || volEinh_bezeichnung, ';') FROM tbltankenvoleinh"
                                   << "1=text:Liter;2=text:Gallonen-US;3=text:Kilogramm;4=text:Gallonen-Imp";
        QTest::newRow("wetter") << "SELECT group_concat(wetter_list, ';') FROM tblwetter"
                                << "sonnig;bewölkt;Regen;Schnee;Gewitter;windig;stürmisch";
        QTest::newRow("reservierter Ort") << "SELECT ort_id || typeof(ort_bezeichnung) FROM tblorte" << "1null";
        // seq is the highest id given so far and not the number of rows: tblbezahlart has ten rows
        // but stands at 11.
        QTest::newRow("sequenzen") << "SELECT group_concat(name || '=' || seq, ';') FROM sqlite_sequence"
                                   << "tblbezahlart=11;tblkostenwaehrung=16;tblreise=3;tblreisekosten=12;"
                                      "tbltankenkategorie=4;tbltankenvoleinh=4;tblorte=1";
        // Counts cannot be negative, so a sum of 0 proves that each of these tables is empty.
        QTest::newRow("leere Tabellen") << "SELECT (SELECT COUNT(*) FROM tblkosten) + (SELECT COUNT(*) FROM tbltanken)"
                                           " + (SELECT COUNT(*) FROM tblverbrauch) + (SELECT COUNT(*) FROM tblreisetagestrip)"
                                           " + (SELECT COUNT(*) FROM tblfotos) + (SELECT COUNT(*) FROM tblkontakt)"
                                           " + (SELECT COUNT(*) FROM tblereignis) + (SELECT COUNT(*) FROM tblfahrzeug)"
                                        << "0";
        // length() counts characters, so the name has 11 with a single Ü but would have 12 if the
        // letter were stored as U plus a combining mark. Text comparisons would then miss it.
        QTest::newRow("zusammengesetzt") << "SELECT length('Überweisung') = length(bezArt_bezeichnung) FROM tblbezahlart WHERE bezArt_id=3"
                                         << "1";
    }
    void seedZeilen()
    {
        QFETCH(QString, sql);
        QFETCH(QString, erwartet);
        QCOMPARE(wert(sql).toString(), erwartet);
    }

    void ersteNeueIds_data()
    {
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("id");
        // The new id is the stored sequence plus one, so 3 becomes 4 here and 11 becomes 12 for
        // tblbezahlart. Tables without seed rows start at 1.
        QTest::newRow("reise") << "INSERT INTO tblreise (reise_bezeichnung) VALUES ('Nordkap')" << "4";
        QTest::newRow("bezahlart") << "INSERT INTO tblbezahlart (bezArt_bezeichnung) VALUES ('Gutschein')" << "12";
        QTest::newRow("reisekosten") << "INSERT INTO tblreisekosten (reisekost_bezeichnung) VALUES ('Fähre')" << "13";
        QTest::newRow("ort") << "INSERT INTO tblorte (ort_bezeichnung) VALUES ('Rom')" << "2";
        QTest::newRow("kosten") << "INSERT INTO tblkosten (kost_betrag) VALUES (1)" << "1";
        QTest::newRow("ereignis") << "INSERT INTO tblereignis (reise_id_f) VALUES (2)" << "1";
        QTest::newRow("fahrzeug") << "INSERT INTO tblfahrzeug (fahrzeug_bez, fahrzeug_aktiv) VALUES ('X', 1)" << "1";
    }
    void ersteNeueIds()
    {
        QFETCH(QString, insert);
        QFETCH(QString, id);
        QSqlQuery q;
        QVERIFY2(q.exec(insert), qPrintable(q.lastError().text()));
        QCOMPARE(q.lastInsertId().toString(), id);
    }

    // Without AUTOINCREMENT SQLite takes the highest existing id plus one. Once row 2 is deleted
    // the highest is 1, so the next row is 2 again where AUTOINCREMENT would give 3. An id
    // remembered from a deleted photo row can therefore come to mean a new one.
    void fotosOhneAutoincrementVergibtIdNeu()
    {
        QVERIFY(TestUmgebung::sql("INSERT INTO tblfotos (foto_liste) VALUES ('a.jpg,')"));
        QVERIFY(TestUmgebung::sql("INSERT INTO tblfotos (foto_liste) VALUES ('b.jpg,')"));
        QVERIFY(TestUmgebung::sql("DELETE FROM tblfotos WHERE foto_id = 2"));
        QSqlQuery q;
        QVERIFY(q.exec("INSERT INTO tblfotos (foto_liste) VALUES ('c.jpg,')"));
        QCOMPARE(q.lastInsertId().toString(), QString("2"));
    }

    void gebundenerTextUndAffinitaet_data()
    {
        QTest::addColumn<QString>("gebunden");
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("gelesen");
        // The value is bound as text, and the column's numeric affinity turns it into a number.
        // The trailing zero is lost on the way: 12.50 is read back as 12.5.
        QTest::newRow("Punkt wird Zahl") << "12.50" << "real" << "12.5";
        // A decimal comma is no number to SQLite, so the text is stored as it is. Amounts have to
        // be brought to a decimal point before binding if they are to be summed as numbers.
        QTest::newRow("Komma bleibt Text") << "12,50" << "text" << "12,50";
        QTest::newRow("leer bleibt Text") << "" << "text" << "";
    }
    void gebundenerTextUndAffinitaet()
    {
        QFETCH(QString, gebunden);
        QFETCH(QString, typ);
        QFETCH(QString, gelesen);
        QSqlQuery q;
        QVERIFY(q.prepare("INSERT INTO tblkosten (kost_betrag) VALUES (?)"));
        q.addBindValue(gebunden);
        QVERIFY(q.exec());
        const QString id = q.lastInsertId().toString();
        QCOMPARE(wert("SELECT typeof(kost_betrag) FROM tblkosten WHERE kost_id=" + id).toString(), typ);
        QCOMPARE(wert("SELECT kost_betrag FROM tblkosten WHERE kost_id=" + id).toString(), gelesen);
    }

    void einzigesAktivesFahrzeug()
    {
        QVERIFY(TestUmgebung::sql("INSERT INTO tblfahrzeug (fahrzeug_bez, kraftstoff_haupt, fahrzeug_aktiv) VALUES ('A', 'Diesel', 1)"));
        // Same values as A apart from the name, so it is the second active vehicle that is
        // refused. C passes because it is inactive.
        QVERIFY(!TestUmgebung::sql("INSERT INTO tblfahrzeug (fahrzeug_bez, kraftstoff_haupt, fahrzeug_aktiv) VALUES ('B', 'Diesel', 1)"));
        QVERIFY(TestUmgebung::sql("INSERT INTO tblfahrzeug (fahrzeug_bez, kraftstoff_haupt, fahrzeug_aktiv) VALUES ('C', 'Benzin', 0)"));
        // This vehicle is inactive like C, so the refusal comes from the fuel 'Gas' and not from
        // the rule about active vehicles.
        QVERIFY(!TestUmgebung::sql("INSERT INTO tblfahrzeug (fahrzeug_bez, kraftstoff_haupt, fahrzeug_aktiv) VALUES ('D', 'Gas', 0)"));
        // Leaving out the main fuel is allowed, as the vehicle row in ersteNeueIds shows, so it is
        // the 2 in hat_gas that is refused.
        QVERIFY(!TestUmgebung::sql("INSERT INTO tblfahrzeug (fahrzeug_bez, hat_gas, fahrzeug_aktiv) VALUES ('E', 2, 0)"));
    }

    void pflegeAendertDenSeedNicht()
    {
        // The picture has to be taken before closing, as abbild() reads through the default
        // connection.
        const QString vorher = abbild();
        TestUmgebung::datenbankSchliessen();
        s_debug.clear();
        qInstallMessageHandler(sammle);
        // The DbManager object is gone after this line, but the connection it opened stays
        // registered with Qt, so abbild() can read through it below.
        DbManager().db_open();
        qInstallMessageHandler(nullptr);
        QCOMPARE(s_debug.filter("schemaSichern"), QStringList());
        QCOMPARE(abbild(), vorher);
    }

    void pflegeErgaenztFehlendeSpalteUndBehaeltZeilen()
    {
        // An older database: refuelling without the series column, a vehicle table without the archive date.
        TestUmgebung::datenbankSchliessen();
        // The connection is closed before the file goes, and the old schema is then built at the
        // same path.
        QFile::remove(Pfade::db());
        {
            // A second connection name leaves the default one free for db_open(). The inner block
            // ends the life of alt and its query before removeDatabase(), which otherwise warns
            // that the connection is still in use.
            QSqlDatabase alt = QSqlDatabase::addDatabase("QSQLITE", "alt");
            alt.setDatabaseName(Pfade::db());
            QVERIFY(alt.open());
            QSqlQuery q(alt);
            QVERIFY(q.exec("CREATE TABLE tbltanken (tank_id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, tank_menge DOUBLE, "
                           "tank_kostenLuecke INTEGER NOT NULL DEFAULT 0)"));
            QVERIFY(q.exec("INSERT INTO tbltanken (tank_menge, tank_kostenLuecke) VALUES (40.5, 1), (12, 0)"));
            QVERIFY(q.exec("CREATE TABLE tblfahrzeug (fahrzeug_id INTEGER PRIMARY KEY AUTOINCREMENT, fahrzeug_bez TEXT, "
                           "fahrzeug_aktiv INTEGER)"));
            QVERIFY(q.exec("INSERT INTO tblfahrzeug (fahrzeug_bez, fahrzeug_aktiv) VALUES ('Alt', 1)"));
            QVERIFY(q.exec("CREATE TABLE tblorte (ort_id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, ort_bezeichnung VARCHAR)"));
            QVERIFY(q.exec("INSERT INTO tblorte (ort_id, ort_bezeichnung) VALUES (5, 'Rom')"));
        }
        QSqlDatabase::removeDatabase("alt");
        DbManager().db_open();
        // tank_kostenLuecke was there and keeps its 1 and 0, while tank_reiheNeustart is new and
        // filled with 0 in old rows. The 12 reads as 12.0 because the column is DOUBLE.
        QCOMPARE(wert("SELECT group_concat(tank_menge || '/' || tank_kostenLuecke || '/' || tank_reiheNeustart, ';') FROM tbltanken")
                     .toString(),
                 QString("40.5/1/0;12.0/0/0"));
        // The added archive date is NULL for a vehicle that was there before, and the rest of the
        // row is kept.
        QCOMPARE(wert("SELECT typeof(fahrzeug_archiv_datum) || fahrzeug_bez FROM tblfahrzeug").toString(),
                 QString("nullAlt"));
        // A place table that already has rows is never touched.
        QCOMPARE(wert("SELECT group_concat(ort_id || ifnull(ort_bezeichnung, 'NULL')) FROM tblorte").toString(),
                 QString("5Rom"));
    }

    void leeresOrtsverzeichnisBekommtReserviertenOrt()
    {
        // Deleting the rows leaves the id counter at 1, so an automatic id would now be 2. The
        // expected 1 means that the reserved place gets its id back explicitly.
        QVERIFY(TestUmgebung::sql("DELETE FROM tblorte"));
        TestUmgebung::datenbankSchliessen();
        DbManager().db_open();
        QCOMPARE(wert("SELECT group_concat(ort_id || typeof(ort_bezeichnung)) FROM tblorte").toString(), QString("1null"));
    }

    void leereDateiBekommtFahrzeugtabelle()
    {
        TestUmgebung::datenbankSchliessen();
        // SQLite creates a missing file on opening, so db_open() starts here with a database
        // without any table.
        QFile::remove(Pfade::db());
        s_debug.clear();
        qInstallMessageHandler(sammle);
        DbManager().db_open();
        qInstallMessageHandler(nullptr);
        QCOMPARE(wert("SELECT COUNT(*) FROM pragma_table_info('tblfahrzeug')").toInt(), 11);
        QCOMPARE(wert("SELECT COUNT(*) FROM sqlite_master WHERE name='idx_fahrzeug_aktiv_unique'").toInt(), 1);
        // There is no tbltanken to add columns to, so both steps fail. Each is reported once and
        // neither keeps the vehicle table and its index from being made.
        QCOMPARE(s_debug.filter("tank_kostenLuecke fehlgeschlagen").size(), 1);
        QCOMPARE(s_debug.filter("tank_reiheNeustart fehlgeschlagen").size(), 1);
    }

    void zweiAktiveVerhindernNurDenIndex()
    {
        // The index has to go first, or it would refuse the second active vehicle inserted below.
        QVERIFY(TestUmgebung::sql("DROP INDEX idx_fahrzeug_aktiv_unique"));
        QVERIFY(TestUmgebung::sql("INSERT INTO tblfahrzeug (fahrzeug_bez, fahrzeug_aktiv) VALUES ('A', 1), ('B', 1)"));
        TestUmgebung::datenbankSchliessen();
        s_debug.clear();
        qInstallMessageHandler(sammle);
        DbManager().db_open();
        qInstallMessageHandler(nullptr);
        // A unique index cannot be built over two active rows. That failure is only logged: the
        // database stays open and both vehicles are kept.
        QCOMPARE(s_debug.filter("idx_fahrzeug_aktiv_unique fehlgeschlagen").size(), 1);
        QVERIFY(QSqlDatabase::database().isOpen());
        QCOMPARE(wert("SELECT COUNT(*) FROM tblfahrzeug").toInt(), 2);
    }

    void schliessenOhneVerbindungTutNichts()
    {
        TestUmgebung::datenbankSchliessen();
        QVERIFY(!QSqlDatabase::contains());
        DbManager().db_close();
        // Closing must not register a default connection as a side effect.
        QVERIFY(!QSqlDatabase::contains());
    }

    void nichtOeffnenbareDatenbankMeldetSich()
    {
        TestUmgebung::datenbankSchliessen();
        QFile::remove(Pfade::db());
        // Creating a subfolder turns the database path itself into a folder, which SQLite cannot
        // open as a file.
        QVERIFY(QDir().mkpath(Pfade::db() + "/hindernis"));
        DbManager db;
        db.db_open();
        // The message is looked up after db_open() has returned, so it must still be showing then
        // and may not hold up the caller until it is answered.
        Meldung *m = DialogAntworter::sichtbareMeldung();
        QVERIFY(m);
        QCOMPARE(m->windowTitle(), QString("Kritische Warnung"));
        QVERIFY(DialogAntworter::meldungsText(m).contains("WARNUNG! Die Datenbank konnte nicht geöffnet werden\n"
                                                          + Pfade::db()));
        // The folder has to go with its content, so that a database file can stand at this path
        // again.
        QVERIFY(QDir(Pfade::db()).removeRecursively());
    }
};

KAVI_TEST_MAIN(TestDatenbank)
#include "tst_datenbank.moc"
