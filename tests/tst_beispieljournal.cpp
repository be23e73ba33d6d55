// The sample journal tool, run as a process: a small journal must be sound (integrity, references,
// files), keep the rules of the windows (shared value rows, reserved rows, NULL versus '', the
// kilometre chains), be the same for the same seed, and be opened by the program up to its start page.
#include "testumgebung.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Fixed size of the small journal. datenwurzelWieDasProgrammSie compares the 400 events, 40
// photos, 8 texts and 6 tracks with literal numbers, so a change here must be repeated there. The
// error cases append their own options after this list, so "--ereignisse 10" follows "--ereignisse
// 400" and must still be refused.
const QStringList KLEIN = {"--jahre", "2", "--ereignisse", "400", "--fotos", "40", "--texte", "8", "--tracks", "6"};

// Result of one run of the tool: code is the exit code after a normal end, -2 after a crash, and
// stays -1 when the run did not finish in time or never started.
struct Lauf
{
    int code = -1;
    QString ausgabe;
};

Lauf werkzeug(const QStringList &argumente)
{
    QProcess p;
    p.start(KAVI_BEISPIELJOURNAL, argumente);
    Lauf lauf;
    // After a kill the process is waited for once more, so that QProcess is not destroyed while
    // its child still runs.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished(5000);
        lauf.ausgabe = "<Zeitüberschreitung>";
        return lauf;
    }
    // exitCode() means something only after a normal exit; -2 keeps a crash apart from the exit
    // codes 0, 1 and 2 that the tests expect.
    lauf.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    // All of standard output comes first, then all of standard error, so the text does not show
    // the order in which the two were written.
    lauf.ausgabe = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    return lauf;
}

// Callers vary only the target folder and the random seed; size and seed folder stay the same, so
// two journals with equal "zufall" are comparable.
Lauf journalBauen(const QString &ziel, const QString &zufall)
{
    return werkzeug(KLEIN + QStringList{"--zufall", zufall, "--seed", KAVI_SEED_DIR, ziel});
}

// Every table with its schema and every row, each value with its storage class, in a fixed order.
QString abbild(const QString &dbPfad)
{
    QString text;
    {
        // The inner block ends the life of the connection handle and its queries before
        // removeDatabase(), which otherwise warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "abbild");
        db.setDatabaseName(dbPfad);
        if (!db.open())
            return "<nicht offen>";
        QSqlQuery tabellen(db);
        // Each schema entry contributes its SQL text, indexes included, but only those starting
        // with CREATE TABLE are then read row by row. Sorting by type and name makes the result
        // independent of the order of creation.
        tabellen.exec("SELECT name, sql FROM sqlite_master ORDER BY type, name");
        QStringList namen;
        while (tabellen.next()) {
            text += tabellen.value(1).toString() + "\n";
            if (tabellen.value(1).toString().startsWith("CREATE TABLE"))
                namen << tabellen.value(0).toString();
        }
        for (const QString &t : namen) {
            QSqlQuery q(db);
            // Without ORDER BY, SQLite promises no row order. Sorting by rowid also makes a
            // different insertion order visible, and it needs tables that have a rowid.
            q.exec("SELECT * FROM " + t + " ORDER BY rowid");
            while (q.next()) {
                QStringList werte;
                for (int i = 0; i < q.record().count(); ++i) {
                    const QVariant w = q.value(i);
                    // The type name keeps apart values that print alike: the integer 5 and the
                    // text "5" differ, and an empty text becomes "QString:" while a missing value
                    // becomes "NULL".
                    werte << (w.isNull() ? QString("NULL") : QString(w.typeName()) + ":" + w.toString());
                }
                text += t + "|" + werte.join('|') + "\n";
            }
        }
    }
    QSqlDatabase::removeDatabase("abbild");
    return text;
}

// Names and contents of every file below the folder.
QByteArray dateibaumPruefsumme(const QString &ordner)
{
    QStringList pfade;
    QDirIterator it(ordner, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        pfade << it.next();
    // QDirIterator returns files in no particular order, so the paths are sorted before they enter
    // the hash.
    pfade.sort();
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QString &p : pfade) {
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        // The path relative to the folder is hashed, not the full one; otherwise equal trees in
        // "eins" and "zwei" would never give the same sum.
        h.addData(QDir(ordner).relativeFilePath(p).toUtf8());
        h.addData(f.readAll());
    }
    return h.result().toHex();
}

} // namespace

// Checks one small journal that initTestCase builds once with seed 7 and opens as connection
// "journal". The tests only read this journal through wert() and spalte() or straight from its
// folder, so they do not depend on each other's order. Tests that need another journal build it in
// their own subfolder of the same temporary folder, and a new test that writes should do likewise.
// Most tables of rules are data-driven: the _data slot supplies SQL, and the slot of the same name
// runs it.
class TestBeispieljournal : public QObject
{
    Q_OBJECT

    QTemporaryDir m_ordner;
    // Root of the shared journal, holding kavi_reise.db and the file folders; empty until
    // initTestCase has set it.
    QString m_wurzel;

    // Returns the first column of the first row. An SQL error or a result without rows yields a
    // text starting with "<Fehler:", so a failed text comparison shows the database message.
    QVariant wert(const QString &sql) const
    {
        QSqlQuery q(QSqlDatabase::database("journal"));
        if (!q.exec(sql) || !q.next())
            return QString("<Fehler: %1>").arg(q.lastError().text());
        return q.value(0);
    }

    // Returns the first column of all rows as text, with NULL turned into an empty string. An SQL
    // error yields a list with one error entry, so it cannot be mistaken for an empty result.
    QStringList spalte(const QString &sql) const
    {
        QSqlQuery q(QSqlDatabase::database("journal"));
        QStringList werte;
        if (!q.exec(sql))
            return {"<Fehler: " + q.lastError().text() + ">"};
        while (q.next())
            werte << q.value(0).toString();
        return werte;
    }

private slots:
    // Qt Test runs this slot first and skips the test slots if it fails, so they can rely on a
    // finished journal and an open connection.
    void initTestCase()
    {
        QVERIFY(m_ordner.isValid());
        m_wurzel = m_ordner.filePath("eins/Kavi-Vivar");
        const Lauf lauf = journalBauen(m_wurzel, "7");
        QVERIFY2(lauf.code == 0, qPrintable(lauf.ausgabe));
        // The connection stays registered under its name after this local handle is gone; wert()
        // and spalte() fetch it again by that name.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "journal");
        db.setDatabaseName(m_wurzel + "/kavi_reise.db");
        QVERIFY(db.open());
    }

    void cleanupTestCase()
    {
        // The handle is a temporary that dies at the end of the statement, so none is left when
        // the connection is removed.
        QSqlDatabase::database("journal").close();
        QSqlDatabase::removeDatabase("journal");
    }

    void datenwurzelWieDasProgrammSie()
    {
        for (const char *ordner : {"PDF/Fotos", "PDF/Texte", "PDF/Navigation", "archive", "backups", "pre_restore_backups"})
            QVERIFY2(QFileInfo(m_wurzel + "/" + ordner).isDir(), ordner);
        QVERIFY(QFileInfo::exists(m_wurzel + "/PDF/Texte/Anleitung.pdf"));
        QVERIFY(QFileInfo::exists(m_wurzel + "/PDF/Texte/Manual.pdf"));
        QCOMPARE(wert("SELECT COUNT(*) FROM tblereignis").toInt(), 400);
        QCOMPARE(QDir(m_wurzel + "/PDF/Fotos").entryList(QDir::Files).size(), 40);
        QCOMPARE(QDir(m_wurzel + "/PDF/Navigation").entryList(QDir::Files).size(), 6);
        // The 8 texts requested in KLEIN plus the two manuals checked above, which the tool adds
        // on its own, so 10 files.
        QCOMPARE(QDir(m_wurzel + "/PDF/Texte").entryList(QDir::Files).size(), 8 + 2);
    }

    void datenbankUnversehrtUndVerweiseAufgeloest()
    {
        QCOMPARE(wert("PRAGMA integrity_check").toString(), QString("ok"));
        // foreign_key_check returns one row for each broken reference, so a sound database gives
        // an empty list.
        QCOMPARE(spalte("PRAGMA foreign_key_check"), QStringList());
        // Ids are stored as integers, never as text such as '' that no row can match.
        QSqlQuery tabellen(QSqlDatabase::database("journal"));
        tabellen.exec("SELECT name FROM sqlite_master WHERE type = 'table'");
        while (tabellen.next()) {
            const QString t = tabellen.value(0).toString();
            // In LIKE the underscore stands for any character, so it is escaped to match only
            // columns whose names really end in "_f". typeof() is needed because an ordinary
            // SQLite column may hold a value of another type than the declared one.
            for (const QString &s : spalte("SELECT name FROM pragma_table_info('" + t + "') WHERE name LIKE '%\\_f' ESCAPE '\\'"))
                QCOMPARE(wert("SELECT COUNT(*) FROM " + t + " WHERE typeof(" + s + ") NOT IN ('integer', 'null')").toInt(), 0);
        }
    }

    void gelisteteDateienGibtEsUndUmgekehrt_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("ordner");
        QTest::newRow("Fotos") << "SELECT foto_liste FROM tblfotos" << "PDF/Fotos";
        QTest::newRow("Texte") << "SELECT foto_texte FROM tblfotos" << "PDF/Texte";
        QTest::newRow("Tracks") << "SELECT ort_navDatei FROM tblorte" << "PDF/Navigation";
    }
    // Compares both directions: each listed name must have a file with content, and each file in
    // the folder must be listed by some row.
    void gelisteteDateienGibtEsUndUmgekehrt()
    {
        QFETCH(QString, sql);
        QFETCH(QString, ordner);
        QSet<QString> gelistet;
        QSqlQuery q(QSqlDatabase::database("journal"));
        QVERIFY(q.exec(sql));
        while (q.next()) {
            // "No files" is stored as NULL. An empty text does not pass, because it fails the
            // check for the final comma below.
            if (q.value(0).isNull())
                continue;
            const QString liste = q.value(0).toString();
            QVERIFY2(liste.endsWith(','), qPrintable(liste));
            // The list ends in a comma, so splitting "a.jpg,b.jpg," gives "a.jpg", "b.jpg" and an
            // empty last part, which is dropped. An empty name further inside is an error.
            QStringList namen = liste.split(',');
            namen.removeLast();
            for (const QString &name : namen) {
                QVERIFY2(!name.isEmpty() && !name.contains('/') && !name.contains(' '), qPrintable(liste));
                // QFileInfo reports size 0 for a missing file, so this one check covers both
                // missing and empty files.
                QVERIFY2(QFileInfo(m_wurzel + "/" + ordner + "/" + name).size() > 0, qPrintable(name));
                gelistet.insert(name);
            }
        }
        QSet<QString> vorhanden;
        for (const QString &name : QDir(m_wurzel + "/" + ordner).entryList(QDir::Files))
            vorhanden.insert(name);
        // The two manuals lie in PDF/Texte without belonging to any record. For the photo and
        // track folders these removals do nothing.
        vorhanden.remove("Anleitung.pdf");
        vorhanden.remove("Manual.pdf");
        QCOMPARE(vorhanden, gelistet);
    }

    void dateienSindWasSieHeissen()
    {
        const QString foto = QDir(m_wurzel + "/PDF/Fotos").entryList(QDir::Files).value(0);
        // A file that cannot be decoded gives a null image of size 0x0 and fails here. KLEIN sets
        // no --fotogroesse, so 96x64 is what the tool uses without that option.
        QCOMPARE(QImage(m_wurzel + "/PDF/Fotos/" + foto).size(), QSize(96, 64));
        // The pattern requires an underscore in the name, which leaves out Anleitung.pdf and
        // Manual.pdf.
        for (const QString &text : QDir(m_wurzel + "/PDF/Texte").entryList({"*_*.pdf"}, QDir::Files)) {
            const QByteArray pdf = TestUmgebung::liesDatei(m_wurzel + "/PDF/Texte/" + text);
            QVERIFY2(pdf.startsWith("%PDF-1.4\n") && pdf.endsWith("%%EOF\n"), qPrintable(text));
            // The cross-reference table must point at the objects, or readers reject the file.
            const int xref = pdf.mid(pdf.lastIndexOf("startxref\n") + 10).split('\n').first().toInt();
            QVERIFY2(pdf.mid(xref).startsWith("xref\n"), qPrintable(text));
            const int objekt1 = pdf.mid(xref).split('\n').value(3).left(10).toInt();
            QVERIFY2(pdf.mid(objekt1).startsWith("1 0 obj"), qPrintable(text));
        }
        const QString track = QDir(m_wurzel + "/PDF/Navigation").entryList(QDir::Files).value(0);
        QVERIFY(TestUmgebung::liesDatei(m_wurzel + "/PDF/Navigation/" + track).contains("<trkpt lat="));
    }

    // For each value table, "werte" names the columns that together make two rows equal, and
    // "nutzer" is a query that yields the ids in use under the name n. In a UNION the first SELECT
    // sets the column name, so only that one needs the alias.
    void gleicheWertzeilenGibtEsNurEinmal_data()
    {
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("werte");
        QTest::addColumn<QString>("nutzer");
        QTest::newRow("Kosten") << "tblkosten" << "kostWae_id_f, bezArt_id_f, kost_betrag, kost_betragEuro"
                                << "SELECT kost_id_f AS n FROM tblereignis";
        QTest::newRow("Tankmengen") << "tbltanken"
                                    << "volEinh_id_f, tankKat_id_f, tank_menge, tank_voll, tank_kostenLuecke, "
                                       "tank_reiheNeustart"
                                    << "SELECT tank_id_f AS n FROM tblereignis";
        QTest::newRow("Orte") << "tblorte" << "ort_bezeichnung, ort_lat, ort_lon, ort_hoehe"
                              << "SELECT ort_id_f AS n FROM tblereignis UNION ALL SELECT ort_id_f FROM tblkontakt";
        QTest::newRow("Etappen") << "tblreisetagestrip" << "trip_startKm, trip_zielKm"
                                 << "SELECT trip_id_f AS n FROM tblereignis";
        QTest::newRow("Fotosätze") << "tblfotos" << "foto_liste, foto_texte"
                                   << "SELECT foto_id_f AS n FROM tblereignis UNION ALL SELECT foto_id_f FROM tblkontakt";
    }
    void gleicheWertzeilenGibtEsNurEinmal()
    {
        QFETCH(QString, tabelle);
        QFETCH(QString, werte);
        QFETCH(QString, nutzer);
        // Counts the groups of equal rows with more than one member. GROUP BY puts NULLs together,
        // so two rows that are both NULL in the same column also count as equal there, which a
        // comparison with = would miss.
        QCOMPARE(wert("SELECT COUNT(*) FROM (SELECT 1 FROM " + tabelle + " GROUP BY " + werte + " HAVING COUNT(*) > 1)")
                     .toInt(),
                 0);
        // The key column has a different name in each table, so it is read from the schema. The
        // query below filters NULL out of the user ids because NOT IN over a set containing NULL
        // is never true, and unused rows would then go unnoticed.
        const QString schluessel = spalte("SELECT name FROM pragma_table_info('" + tabelle + "') WHERE pk = 1").value(0);
        // Every value row has a user; only row 1 of the places, the reserved "no place", may have none.
        QCOMPARE(wert("SELECT COUNT(*) FROM " + tabelle + " WHERE " + schluessel + " NOT IN (SELECT n FROM (" + nutzer +
                      ") WHERE n IS NOT NULL)" + (tabelle == "tblorte" ? " AND ort_id <> 1" : ""))
                     .toInt(),
                 0);
    }

    void wertzeilenWerdenGeteilt_data()
    {
        QTest::addColumn<QString>("spalte");
        QTest::newRow("Kosten") << "kost_id_f";
        QTest::newRow("Tankmengen") << "tank_id_f";
        QTest::newRow("Orte") << "ort_id_f";
    }
    // Counterpart to gleicheWertzeilenGibtEsNurEinmal: that one forbids duplicates, this one
    // demands that at least one value row is really used by several events. Without it, a journal
    // in which no values ever repeat would pass.
    void wertzeilenWerdenGeteilt()
    {
        QFETCH(QString, spalte);
        // Ids above 1 are taken so that the reserved place 1, which many events may share, does
        // not count as a shared value. The condition also drops NULL.
        QVERIFY(wert("SELECT COUNT(*) FROM (SELECT " + spalte + " FROM tblereignis WHERE " + spalte +
                     " > 1 GROUP BY " + spalte + " HAVING COUNT(*) > 1)")
                    .toInt() > 0);
    }

    void reservierteZeilenBleibenFrei()
    {
        // quote() turns NULL into the word NULL and an empty text into two quote marks, so the two
        // stay distinct. It also keeps the concatenation alive, since || with a bare NULL would
        // make the whole result NULL.
        QCOMPARE(wert("SELECT quote(ort_bezeichnung) || quote(ort_lat) || quote(ort_lon) || quote(ort_hoehe) || "
                      "quote(ort_navDatei) || quote(ort_bemerkungen) FROM tblorte WHERE ort_id = 1")
                     .toString(),
                 QString("NULLNULLNULLNULLNULLNULL"));
        QCOMPARE(wert("SELECT quote(reise_bezeichnung) FROM tblreise WHERE reise_id = 1").toString(), QString("NULL"));
        QCOMPARE(wert("SELECT quote(reisekost_bezeichnung) FROM tblreisekosten WHERE reisekost_id = 1").toString(),
                 QString("NULL"));
        // Adds up the uses of the reserved trip and cost category over three tables; a sum of 0
        // means that none of them refers to row 1.
        QCOMPARE(wert("SELECT (SELECT COUNT(*) FROM tblereignis WHERE reise_id_f = 1 OR reisekost_id_f = 1) + "
                      "(SELECT COUNT(*) FROM tblkontakt WHERE reise_id_f = 1) + "
                      "(SELECT COUNT(*) FROM tblverbrauch WHERE reise_id_f = 1)")
                     .toInt(),
                 0);
        // Category 6 "Tanken" belongs to refuellings only, and every refuelling has it.
        QCOMPARE(wert("SELECT COUNT(*) FROM tblereignis WHERE (reisekost_id_f = 6) <> (tank_id_f IS NOT NULL)").toInt(), 0);
        QCOMPARE(wert("SELECT COUNT(*) FROM tblereignis WHERE reise_id_f IS NULL").toInt(), 0);
    }

    // What stays NULL, what is the empty text, and how dates look, per kind of record.
    void nullUndLeerWieDieFenster_data()
    {
        // Each query counts the rows that break a rule, so the expected result is 0 throughout. A
        // new rule must be written as a search for violations.
        QTest::addColumn<QString>("verstoss");
        // "(A) <> (B)" on two truth values reads as "A exactly when B". Gas with NULL km gives 1
        // <> 1 and is not counted; another fuel with NULL km gives 1 <> 0 and is counted.
        QTest::newRow("Tankung: Km NULL genau bei Gas")
            << "SELECT COUNT(*) FROM tblereignis e JOIN tbltanken t ON t.tank_id = e.tank_id_f "
               "WHERE (e.erg_km IS NULL) <> (t.tankKat_id_f = 3) OR e.erg_km = ''";
        QTest::newRow("Tankung: Kosten NULL genau bei Kostenlücke")
            << "SELECT COUNT(*) FROM tblereignis e JOIN tbltanken t ON t.tank_id = e.tank_id_f "
               "WHERE (e.kost_id_f IS NULL) <> (t.tank_kostenLuecke = 1)";
        QTest::newRow("Tankung: ohne Etappe, Fotos, Bis-Datum")
            << "SELECT COUNT(*) FROM tblereignis WHERE tank_id_f IS NOT NULL AND "
               "(trip_id_f IS NOT NULL OR foto_id_f IS NOT NULL OR erg_dat_bis IS NOT NULL OR erg_bemerkungen IS NULL)";
        // IS NOT '' also counts a NULL as a violation; with <> the comparison would yield NULL and
        // the row would slip through.
        QTest::newRow("Tankmenge: Kg leer außer bei Gas, Voll Ja/Nein")
            << "SELECT COUNT(*) FROM tbltanken WHERE (tankKat_id_f <> 3 AND tank_mengeKg IS NOT '') "
               "OR tank_voll NOT IN ('Ja', 'Nein') OR tank_mengeLiter IS NULL OR tank_bemerkungen IS NULL";
        // The GLOB pattern matches a text with at least one character that is not a digit. An
        // empty text does not match, so it is allowed, while NULL is excluded separately.
        QTest::newRow("Reisekosten: Km Ziffern oder leer, nichts NULL")
            << "SELECT COUNT(*) FROM tblereignis WHERE kost_id_f IS NOT NULL AND reisekost_id_f <> 6 AND "
               "(erg_km IS NULL OR erg_km GLOB '*[^0-9]*' OR erg_bemerkungen IS NULL OR ort_id_f IS NULL "
               "OR tank_id_f IS NOT NULL OR trip_id_f IS NOT NULL OR foto_id_f IS NOT NULL OR erg_dat_bis IS NOT NULL)";
        QTest::newRow("Tagesetappe: Kosten, Tanken, Bemerkung NULL; Km = Start")
            << "SELECT COUNT(*) FROM tblereignis e JOIN tblreisetagestrip t ON t.trip_id = e.trip_id_f WHERE "
               "e.kost_id_f IS NOT NULL OR e.reisekost_id_f IS NOT NULL OR e.tank_id_f IS NOT NULL OR "
               "e.erg_dat_bis IS NOT NULL OR e.erg_bemerkungen IS NOT NULL OR e.ort_id_f IS NULL OR e.ort_id_f = 1 "
               "OR e.erg_km <> t.trip_startKm";
        QTest::newRow("Ereignis ohne Art")
            << "SELECT COUNT(*) FROM tblereignis WHERE tank_id_f IS NULL AND trip_id_f IS NULL AND kost_id_f IS NULL";
        // The recursive part cuts one word off the list per step: "a,b" becomes ("a,b,", ''), then
        // ("b,", 'a'), then ('', 'b') and stops. Each word must occur in tblwetter. A NULL list
        // never enters the recursion and so passes, while an empty text or a trailing comma is
        // rejected beforehand.
        QTest::newRow("Wetter: Begriffe der Liste oder NULL")
            << "SELECT COUNT(*) FROM tblreisetagestrip WHERE wetter_allg = '' OR wetter_allg LIKE '%,' OR EXISTS "
               "(WITH RECURSIVE teil(rest, wort) AS (SELECT wetter_allg || ',', '' UNION ALL SELECT "
               "substr(rest, instr(rest, ',') + 1), substr(rest, 1, instr(rest, ',') - 1) FROM teil WHERE rest <> '') "
               "SELECT 1 FROM teil WHERE wort <> '' AND wort NOT IN (SELECT wetter_list FROM tblwetter))";
        QTest::newRow("Etappe: Texte nie NULL")
            << "SELECT COUNT(*) FROM tblreisetagestrip WHERE trip_von IS NULL OR trip_bis IS NULL OR "
               "trip_bemerkungen IS NULL OR wetter_bem IS NULL OR wetter_min IS NULL OR wetter_max IS NULL";
        // GLOB checks only the shape, so "2025-13-01" would pass it. date() returns NULL for that
        // value, and IS NOT treats the difference from NULL as a violation.
        QTest::newRow("Datum yyyy-MM-dd")
            << "SELECT COUNT(*) FROM tblereignis WHERE erg_dat_von NOT GLOB "
               "'[12][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]' OR date(erg_dat_von) IS NOT erg_dat_von";
        // Contacts store their date as day.month.year text, unlike events, so the two columns
        // cannot be compared or sorted against each other as text.
        QTest::newRow("Kontakt: Datum dd.MM.yyyy, Felder Text")
            << "SELECT COUNT(*) FROM tblkontakt WHERE kon_wann NOT GLOB '[0-3][0-9].[01][0-9].[12][0-9][0-9][0-9]' OR "
               "kon_vorname IS NULL OR kon_strasse IS NULL OR kon_plz IS NULL OR kon_tel2 IS NULL OR kon_email IS NULL "
               "OR kon_website IS NULL OR kon_bemerkungen IS NULL OR ort_id_f IS NULL";
        QTest::newRow("Verbrauch: Km NULL genau bei Gas")
            << "SELECT COUNT(*) FROM tblverbrauch WHERE (verb_kmGes IS NULL) <> (tankKat_id_f = 3)";
    }
    void nullUndLeerWieDieFenster()
    {
        QFETCH(QString, verstoss);
        QCOMPARE(wert(verstoss).toInt(), 0);
    }

    // Categories 1 and 2 share one odometer chain and AdBlue has its own, so refuellings from
    // different families are not compared with each other. Gas is absent because its km are NULL.
    void kilometerKetten_data()
    {
        QTest::addColumn<QString>("familie");
        QTest::newRow("Diesel und Benzin") << "1, 2";
        QTest::newRow("AdBlue") << "4";
    }
    void kilometerKetten()
    {
        QFETCH(QString, familie);
        // Refuellings on the same day are ordered by their id, so ids must follow the driving
        // order within a day.
        const QStringList km = spalte("SELECT e.erg_km FROM tblereignis e JOIN tbltanken t ON t.tank_id = e.tank_id_f "
                                      "WHERE e.reisekost_id_f = 6 AND t.tankKat_id_f IN (" + familie +
                                      ") ORDER BY e.erg_dat_von, e.erg_id");
        // With fewer than two values the loop would compare nothing and the test would pass
        // without checking anything.
        QVERIFY(km.size() >= 2);
        for (int i = 1; i < km.size(); ++i)
            QVERIFY2(km.at(i).toInt() > km.at(i - 1).toInt(), qPrintable(km.at(i - 1) + " -> " + km.at(i)));
    }

    // Walks through the legs of each trip in id order and compares each with the one before.
    // Example: a first leg from 1000 to 1250 km has 250 day km and 250 in total; the next must
    // start at 1250, and if it ends at 1400 it has 150 day km and 400 in total.
    void etappenSindVerkettet()
    {
        QSqlQuery q(QSqlDatabase::database("journal"));
        QVERIFY(q.exec("SELECT e.reise_id_f, e.erg_dat_von, t.trip_startKm, t.trip_zielKm, t.trip_tagesKm, "
                       "t.trip_gesamtKm, t.trip_von, t.trip_bis FROM tblereignis e "
                       "JOIN tblreisetagestrip t ON t.trip_id = e.trip_id_f ORDER BY e.reise_id_f, e.erg_id"));
        // These hold the previous leg's values. The empty trip id differs from that of the first
        // row, so the first row is treated as the start of a trip.
        QString reise, datum, ziel, bis;
        int gesamt = 0, etappen = 0;
        while (q.next()) {
            const QString hier = q.value(1).toString() + " " + q.value(6).toString();
            if (q.value(0).toString() != reise) {
                reise = q.value(0).toString();
                QCOMPARE(q.value(5).toInt(), q.value(4).toInt()); // first leg of a trip
            } else {
                // Dates in yyyy-MM-dd order correctly as text. The strict comparison allows at
                // most one leg per day within a trip, and since the rows come in id order it also
                // proves that ids follow the dates.
                QVERIFY2(q.value(1).toString() > datum, qPrintable(hier));
                QVERIFY2(q.value(2).toString() == ziel, qPrintable(hier));
                QVERIFY2(q.value(6).toString() == bis, qPrintable(hier));
                QCOMPARE(q.value(5).toInt(), gesamt + q.value(4).toInt());
            }
            QCOMPARE(q.value(4).toInt(), q.value(3).toInt() - q.value(2).toInt());
            // A leg must cover at least 1 km and at most 2000 km.
            QVERIFY(q.value(4).toInt() > 0 && q.value(4).toInt() <= 2000);
            datum = q.value(1).toString();
            ziel = q.value(3).toString();
            bis = q.value(7).toString();
            gesamt = q.value(5).toInt();
            ++etappen;
        }
        // Guards against a join that returns too few rows, or none, which would leave the loop
        // without findings. The number belongs to the sizes in KLEIN and may change with them.
        QCOMPARE(etappen, 40);
    }

    // Demands at least some of each special case, because the rule queries of
    // nullUndLeerWieDieFenster also return 0 when no such row exists.
    void einJournalMitAllem()
    {
        QVERIFY(wert("SELECT COUNT(*) FROM tbltanken WHERE tank_kostenLuecke = 1").toInt() >= 1);
        QVERIFY(wert("SELECT COUNT(*) FROM tbltanken WHERE tank_reiheNeustart = 1").toInt() >= 1);
        QVERIFY(wert("SELECT COUNT(*) FROM tbltanken WHERE tank_voll = 'Nein'").toInt() >= 1);
        // The exact list also states that category 2 must not occur in this journal.
        QCOMPARE(spalte("SELECT DISTINCT t.tankKat_id_f FROM tblereignis e JOIN tbltanken t ON t.tank_id = e.tank_id_f "
                        "ORDER BY 1"),
                 QStringList({"1", "3", "4"}));
        QVERIFY(wert("SELECT COUNT(DISTINCT kostWae_id_f) FROM tblkosten").toInt() >= 3);
        QVERIFY(wert("SELECT COUNT(DISTINCT bezArt_id_f) FROM tblkosten").toInt() >= 3);
        QVERIFY(wert("SELECT COUNT(DISTINCT reisekost_id_f) FROM tblereignis").toInt() >= 6);
        QVERIFY(wert("SELECT COUNT(*) FROM tblkontakt").toInt() >= 3);
        QVERIFY(wert("SELECT COUNT(*) FROM tblverbrauch").toInt() >= 1);
        QVERIFY(wert("SELECT COUNT(*) FROM tblorte WHERE ort_navDatei IS NOT NULL").toInt() >= 1);
        // Joins the main fuel and two flags into one text: "Diesel", 1 and 1 give "Diesel11". A
        // NULL in any of them would make the whole result NULL and fail the comparison.
        QCOMPARE(wert("SELECT kraftstoff_haupt || hat_adblue || hat_gas FROM tblfahrzeug WHERE fahrzeug_aktiv = 1")
                     .toString(),
                 QString("Diesel11"));
        // Several real trips, one clearly the largest.
        const QStringList groessen = spalte("SELECT COUNT(*) FROM tblereignis e JOIN tblreise r ON r.reise_id = e.reise_id_f "
                                            "WHERE r.reise_id > 3 GROUP BY r.reise_id ORDER BY 1 DESC");
        // Must come before the next check, which reads the second entry. That one asks for a clear
        // gap: with 100 events in the second largest trip, the largest needs at least 150.
        QVERIFY(groessen.size() >= 3);
        QVERIFY2(groessen.at(0).toInt() >= 1.5 * groessen.at(1).toInt(), qPrintable(groessen.join(' ')));
    }

    // Seed 7 must be the one used in initTestCase, since the new journal is compared with the
    // shared one.
    void gleicherZufallGleichesJournal()
    {
        const QString zwei = m_ordner.filePath("zwei/Kavi-Vivar");
        const Lauf lauf = journalBauen(zwei, "7");
        QVERIFY2(lauf.code == 0, qPrintable(lauf.ausgabe));
        QCOMPARE(abbild(zwei + "/kavi_reise.db"), abbild(m_wurzel + "/kavi_reise.db"));
        // Stricter than the comparison of the contents: it covers the bytes of the database file
        // itself as well as the names and contents of all other files.
        QCOMPARE(dateibaumPruefsumme(zwei), dateibaumPruefsumme(m_wurzel));

        const QString drei = m_ordner.filePath("drei/Kavi-Vivar");
        QCOMPARE(journalBauen(drei, "8").code, 0);
        // A different seed must give a different database; otherwise a tool that ignores the seed
        // would pass the comparisons above.
        QVERIFY(abbild(drei + "/kavi_reise.db") != abbild(m_wurzel + "/kavi_reise.db"));
    }

    // Code 2 stands for arguments that are refused, code 1 for a run that fails although its
    // arguments were accepted, here because the seed folder does not exist.
    void fehlerLassenNichtsZurueck_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("code");
        QTest::newRow("unbekannte Option") << QStringList{"--gibtsnicht"} << 2;
        QTest::newRow("zu wenige Ereignisse") << QStringList{"--ereignisse", "10"} << 2;
        QTest::newRow("Fotogröße") << QStringList{"--fotogroesse", "5x5"} << 2;
        QTest::newRow("Datum") << QStringList{"--bis", "31.12.2025"} << 2;
        QTest::newRow("kein Seed") << QStringList{"--seed", "/gibt/es/nicht"} << 1;
    }
    void fehlerLassenNichtsZurueck()
    {
        QFETCH(QStringList, argumente);
        QFETCH(int, code);
        // All rows use the same target. That works only because no failed run may leave it behind,
        // which the last check of each row confirms.
        const QString ziel = m_ordner.filePath("fehler/Kavi-Vivar");
        // Calls werkzeug() directly, since journalBauen() would add its own --seed and --zufall to
        // the options under test.
        const Lauf lauf = werkzeug(KLEIN + argumente + QStringList{ziel});
        QCOMPARE(lauf.code, code);
        QVERIFY(!lauf.ausgabe.isEmpty());
        QVERIFY(!QFileInfo::exists(ziel));
    }

    void vorhandenesJournalBleibtUnberuehrt()
    {
        const QByteArray vorher = dateibaumPruefsumme(m_wurzel);
        // Seed 9 differs from the 7 of the existing journal, so even a complete overwrite with
        // valid data would change the checksum.
        const Lauf lauf = journalBauen(m_wurzel, "9");
        QCOMPARE(lauf.code, 2);
        QVERIFY2(lauf.ausgabe.contains("nicht leer"), qPrintable(lauf.ausgabe));
        QCOMPARE(dateibaumPruefsumme(m_wurzel), vorher);
    }

    // The benchmark's start-up hook: on this journal the program reaches its start page (no first setup,
    // no start-up message) and ends by itself once that page was exposed.
    void programmZeigtDieStartseiteUndEndet()
    {
        // The program looks below XDG_DATA_HOME, so the journal must be called "Kavi-Vivar" inside
        // this folder. Redirecting the variable also keeps the test away from the data of the user
        // who runs it.
        const QString daten = m_ordner.filePath("programm");
        QVERIFY(QDir().mkpath(daten));
        QCOMPARE(journalBauen(daten + "/Kavi-Vivar", "7").code, 0);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", daten);
        // The offscreen platform lets the program show its windows on a machine without a display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("KAVI_TEST_MODAL_SCHLIESSEN", "1");
        env.insert("KAVI_BENCH_STARTSEITE_BEENDEN", "1");
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(KAVI_EXE, {});
        const bool beendet = p.waitForFinished(30000);
        if (!beendet) {
            p.kill();
            p.waitForFinished(5000);
        }
        // The output is collected before the first check, so that a timeout also reports what the
        // program had written until then.
        const QString ausgabe = QString::fromUtf8(p.readAllStandardError() + p.readAllStandardOutput());
        QVERIFY2(beendet, qPrintable(ausgabe));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QVERIFY2(!ausgabe.contains("modale Meldung"), qPrintable(ausgabe));
    }
};

KAVI_TEST_MAIN(TestBeispieljournal)
#include "tst_beispieljournal.moc"
