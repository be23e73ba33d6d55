/*
 * Runs Pfade::init against real folder trees and checks by file contents, folder lists and row
 * counts what it left behind. Many tests call init twice: the first call builds a seeded root,
 * then the test lays out the traces of an interrupted or damaged state, and the second call has to
 * put it right or leave it alone. The seed is found through the environment variable APPDIR, which
 * must be set before init runs. The seeded database holds three trips, so a fourth one added by a
 * test tells a rescued database from a newly seeded one.
 */
#include "fsutils.h"
#include "pfade.h"
#include "testumgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// -1 when the file cannot be read.
int anzahlReisen(const QString &dbDatei)
{
    // COUNT(*) gives one row even for an empty table, so 0 trips stay distinct from an empty list,
    // which means that the query failed.
    const QList<QVariantList> z = TestUmgebung::zeilenAufDatei(dbDatei, "SELECT COUNT(*) FROM tblreise");
    return z.isEmpty() ? -1 : z.first().value(0).toInt();
}

// Marks a database file by one extra trip, so that a later count of 4 instead of 3 shows which
// file ended up in place. A failed insert marks the test as failed, but returns from this helper
// and not from the calling test.
void reiseHinzufuegen(const QString &dbDatei, const QString &name)
{
    QVERIFY(TestUmgebung::sqlAufDatei(dbDatei, "INSERT INTO tblreise (reise_bezeichnung) VALUES (?)", {name}));
}
} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data runs first and supplies the rows
// for its namesake. Every test asks for its own data root, so none builds on what another left on
// disk.
class TestPfade : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Set again before each test and each data row, because the environment belongs to the
        // whole process and ohneSeedBleibtDieWurzelLeer points the variable at an empty folder.
        qputenv("APPDIR", (TestUmgebung::basis() + "/appdir").toUtf8());
    }

    // A single init on an unused root must produce the folders, both manuals and the database, and
    // must clear the marker that stands for an unfinished seeding.
    void frischeWurzelWirdGeseedet()
    {
        const QString wurzel = TestUmgebung::neueDatenwurzel();
        QVERIFY(Pfade::init());
        QCOMPARE(Pfade::datenWurzel(), wurzel);
        QVERIFY(QFileInfo(wurzel + "/kavi_reise.db").isFile());
        for (const char *ordner : {"/PDF/Fotos", "/PDF/Texte", "/PDF/Navigation", "/archive", "/backups",
                                   "/pre_restore_backups"})
            QVERIFY2(QFileInfo(wurzel + ordner).isDir(), ordner);
        // Compared byte by byte with the seed, since a truncated copy would pass a mere check for
        // existence.
        QCOMPARE(TestUmgebung::liesDatei(wurzel + "/PDF/Texte/Anleitung.pdf"),
                 TestUmgebung::liesDatei(TestUmgebung::gebauterSeed() + "/PDF/Texte/Anleitung.pdf"));
        QVERIFY(QFileInfo(wurzel + "/PDF/Texte/Manual.pdf").size() > 0);
        QVERIFY(!QFileInfo::exists(wurzel + "/.seeding"));
        // Qt's file copy carries the source's permissions over, so a copied database can exist and
        // still refuse writing.
        QVERIFY(QFileInfo(wurzel + "/kavi_reise.db").isWritable());
        QCOMPARE(anzahlReisen(wurzel + "/kavi_reise.db"), 3);
    }

    // The marker makes init seed again over an existing root. Files that come from the seed are
    // replaced, while files that the seed does not hold must survive.
    void abgebrochenerSeedBehaeltNutzerdateien()
    {
        const QString wurzel = TestUmgebung::neueDatenwurzel();
        QVERIFY(Pfade::init());
        // A half-finished database, the user's own photo and track, a damaged manual, and the marker.
        TestUmgebung::schreibeDatei(wurzel + "/kavi_reise.db", "kaputt");
        TestUmgebung::schreibeDatei(wurzel + "/PDF/Fotos/urlaub.jpg", "FOTO");
        TestUmgebung::schreibeDatei(wurzel + "/PDF/Navigation/tour.gpx", "GPX");
        TestUmgebung::schreibeDatei(wurzel + "/PDF/Texte/Anleitung.pdf", "halb");
        TestUmgebung::schreibeDatei(wurzel + "/.seeding", "");
        QVERIFY(Pfade::init());
        // The text "kaputt" is no SQLite file, so reading 3 trips proves that the database was
        // replaced and not kept because it existed.
        QCOMPARE(anzahlReisen(wurzel + "/kavi_reise.db"), 3);
        QCOMPARE(TestUmgebung::liesDatei(wurzel + "/PDF/Fotos/urlaub.jpg"), QByteArray("FOTO"));
        QCOMPARE(TestUmgebung::liesDatei(wurzel + "/PDF/Navigation/tour.gpx"), QByteArray("GPX"));
        QCOMPARE(TestUmgebung::liesDatei(wurzel + "/PDF/Texte/Anleitung.pdf"),
                 TestUmgebung::liesDatei(TestUmgebung::gebauterSeed() + "/PDF/Texte/Anleitung.pdf"));
        QVERIFY(!QFileInfo::exists(wurzel + "/.seeding"));
    }

    // Counterpart to the interrupted seeding: without the marker, a manual that differs from the
    // seed counts as the user's own and is not overwritten.
    void vollstaendigeWurzelBleibtUnberuehrt()
    {
        const QString wurzel = TestUmgebung::neueDatenwurzel();
        QVERIFY(Pfade::init());
        TestUmgebung::schreibeDatei(wurzel + "/PDF/Texte/Manual.pdf", "eigene Fassung");
        QVERIFY(Pfade::init());
        QCOMPARE(TestUmgebung::liesDatei(wurzel + "/PDF/Texte/Manual.pdf"), QByteArray("eigene Fassung"));
    }

    void fehlendesHandbuchWirdNachgeholt_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::newRow("Manual") << "Manual.pdf";
        QTest::newRow("Anleitung") << "Anleitung.pdf";
    }
    // One missing manual is fetched from the seed although no marker is present and the database
    // is complete. Both files are tried, so that neither depends on the other one being there.
    void fehlendesHandbuchWirdNachgeholt()
    {
        QFETCH(QString, datei);
        const QString wurzel = TestUmgebung::neueDatenwurzel();
        QVERIFY(Pfade::init());
        QVERIFY(QFile::remove(wurzel + "/PDF/Texte/" + datei));
        QVERIFY(Pfade::init());
        QCOMPARE(TestUmgebung::liesDatei(wurzel + "/PDF/Texte/" + datei), TestUmgebung::liesDatei(TestUmgebung::gebauterSeed() + "/PDF/Texte/" + datei));
    }

    void unterbrochenerWechselBringtAltesTagebuchZurueck_data()
    {
        QTest::addColumn<bool>("pdfSchonVerschoben");
        QTest::newRow("nur die Datenbank verschoben") << false;
        QTest::newRow("Datenbank und PDF verschoben") << true;
    }
    // A change of diary moves the old data aside under the suffix .oldsave. When it stops with no
    // live database in place, init has to move the old data back instead of seeding a new root.
    void unterbrochenerWechselBringtAltesTagebuchZurueck()
    {
        QFETCH(bool, pdfSchonVerschoben);
        const QString wurzel = TestUmgebung::neueDatenwurzel();
        QVERIFY(Pfade::init());
        TestUmgebung::schreibeDatei(wurzel + "/PDF/Fotos/urlaub.jpg", "FOTO");
        reiseHinzufuegen(wurzel + "/kavi_reise.db", "Nordkap");
        QVERIFY(QFile::rename(wurzel + "/kavi_reise.db", wurzel + "/kavi_reise.db.oldsave"));
        // The database is moved first and the PDF folder second, so these two rows cover a stop
        // after either step. In the first row the PDF folder is still in place and must stay
        // there.
        if (pdfSchonVerschoben)
            QVERIFY(QDir().rename(wurzel + "/PDF", wurzel + "/PDF.oldsave"));
        QVERIFY(Pfade::init());
        QVERIFY(!QFileInfo::exists(wurzel + "/kavi_reise.db.oldsave"));
        QVERIFY(!QFileInfo::exists(wurzel + "/PDF.oldsave"));
        // Three seeded trips plus "Nordkap" make 4. A root seeded afresh would give 3 and would
        // mean that the user's diary was lost.
        QCOMPARE(anzahlReisen(wurzel + "/kavi_reise.db"), 4);
        QCOMPARE(TestUmgebung::liesDatei(wurzel + "/PDF/Fotos/urlaub.jpg"), QByteArray("FOTO"));
    }

    void unterbrochenerRestoreWirdAbgeschlossen_data()
    {
        QTest::addColumn<bool>("tauschBegonnen");
        QTest::newRow("zwischen den Umbenennungen der Datenbank") << true;
        QTest::newRow("Tausch nicht begonnen") << false;
    }
    // Both rows lack a live database and have one staged. Whether a PDF folder is staged as well
    // decides if the staged database is put in or dropped.
    void unterbrochenerRestoreWirdAbgeschlossen()
    {
        // The swap stopped with the previous database moved aside and the backup's still staged.
        QFETCH(bool, tauschBegonnen);
        const QString wurzel = TestUmgebung::neueDatenwurzel();
        QVERIFY(Pfade::init());
        const QString staging = wurzel + "/restore_staging";
        QVERIFY(QDir().mkpath(staging));
        // Copied before the trip is added, so the live database keeps 3 trips and the staged one
        // gets 4.
        QVERIFY(QFile::copy(wurzel + "/kavi_reise.db", staging + "/kavi_reise.db"));
        reiseHinzufuegen(staging + "/kavi_reise.db", "Nordkap");
        // The document tree moves before the database. A PDF folder still staged beside a live one
        // therefore means that the swap has not begun.
        if (!tauschBegonnen)
            QVERIFY(QDir().mkpath(staging + "/PDF"));
        // Renaming does not create missing parent folders, so the target folder has to exist
        // first.
        QVERIFY(QDir().mkpath(wurzel + "/pre_restore_backups/2026-01-01_10-00-00"));
        QVERIFY(QFile::rename(wurzel + "/kavi_reise.db", wurzel + "/pre_restore_backups/2026-01-01_10-00-00/kavi_reise.db"));
        QVERIFY(Pfade::init());
        // 4 means that the staged database was put in. 3 means that it was not, although the root
        // had no database when init started.
        QCOMPARE(anzahlReisen(wurzel + "/kavi_reise.db"), tauschBegonnen ? 4 : 3);
        // Finished or never begun, the swap needs its work folder no more.
        QVERIFY(!QFileInfo::exists(staging));
        QCOMPARE(anzahlReisen(wurzel + "/pre_restore_backups/2026-01-01_10-00-00/kavi_reise.db"), 3);
    }

    // A restore's swap stopped after some of its four moves (live tree aside, staged tree in, live
    // database aside, staged database in): the next start finishes it, so that neither an empty document
    // tree nor the backup's tree beside the previous database is what the user finds.
    void abgebrochenerRestoreTauschWirdAbgeschlossen_data()
    {
        QTest::addColumn<int>("schritte");
        QTest::newRow("Ordner angelegt, nichts verschoben") << 0;
        QTest::newRow("voriger PDF-Ordner beiseite") << 1;
        QTest::newRow("PDF-Ordner des Backups eingesetzt") << 2;
        QTest::newRow("vorige Datenbank beiseite") << 3;
    }
    // The first moves are carried out by hand and init has to do the rest. After one move the swap
    // is finished; before the first one it is dropped and the live data stays.
    void abgebrochenerRestoreTauschWirdAbgeschlossen()
    {
        QFETCH(int, schritte);
        const QString wurzel = TestUmgebung::neueDatenwurzel();
        QVERIFY(Pfade::init());
        TestUmgebung::schreibeDatei(wurzel + "/PDF/Fotos/alt.jpg", "ALT");
        const QString staging = wurzel + "/restore_staging";
        QVERIFY(QDir().mkpath(staging));
        QVERIFY(QFile::copy(wurzel + "/kavi_reise.db", staging + "/kavi_reise.db"));
        reiseHinzufuegen(staging + "/kavi_reise.db", "Nordkap");
        TestUmgebung::schreibeDatei(staging + "/PDF/Fotos/neu.jpg", "NEU");
        const QString beiseite = wurzel + "/pre_restore_backups/2026-01-01_10-00-00";
        QVERIFY(QDir().mkpath(beiseite));
        // The moves in their fixed order, without the fourth, since the last row stops just before
        // it. With schritte = 2 the new tree is in place while the previous database is still
        // live: the mixed state that must not remain.
        const QList<QPair<QString, QString>> zuege = {{wurzel + "/PDF", beiseite + "/PDF"},
                                                      {staging + "/PDF", wurzel + "/PDF"},
                                                      {wurzel + "/kavi_reise.db", beiseite + "/kavi_reise.db"}};
        // QDir::rename is used because the list holds folders as well as a file.
        for (int i = 0; i < schritte; ++i)
            QVERIFY(QDir().rename(zuege[i].first, zuege[i].second));

        QVERIFY(Pfade::init());
        const bool abgeschlossen = schritte > 0;
        QCOMPARE(anzahlReisen(wurzel + "/kavi_reise.db"), abgeschlossen ? 4 : 3);
        // Exactly one of the two photos may be found: neu.jpg after a finished swap, alt.jpg after
        // a dropped one. Finding both would mean merged trees.
        QCOMPARE(TestUmgebung::liesDatei(wurzel + "/PDF/Fotos/neu.jpg"), abgeschlossen ? QByteArray("NEU") : "<fehlt>");
        QCOMPARE(TestUmgebung::liesDatei(wurzel + "/PDF/Fotos/alt.jpg"), abgeschlossen ? "<fehlt>" : QByteArray("ALT"));
        QVERIFY(!QFileInfo::exists(staging));
        if (abgeschlossen) {
            QCOMPARE(anzahlReisen(beiseite + "/kavi_reise.db"), 3);
            QCOMPARE(TestUmgebung::liesDatei(beiseite + "/PDF/Fotos/alt.jpg"), QByteArray("ALT"));
            // The swap must be finished into the folder it had already begun. A second folder
            // would split the previous tree and the previous database.
            QCOMPARE(QDir(wurzel + "/pre_restore_backups").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
        }
    }

    // A restore cut short before its swap leaves its work folder; the next start removes it and leaves the
    // live data and the previous restores' data as they are.
    void restoreVorDemTauschAbgebrochen_data()
    {
        QTest::addColumn<QString>("rest");
        QTest::newRow("leerer Arbeitsordner") << "";
        QTest::newRow("nur der Anfang des PDF-Ordners") << "pdf";
        QTest::newRow("Datenbank und Teil des PDF-Ordners") << "db+pdf";
        QTest::newRow("schreibgeschuetzte Kopie") << "db+pdf+ro";
    }
    // The live PDF folder and the live database are both in place here, so whatever is staged
    // counts as an incomplete copy, even when it includes a database.
    void restoreVorDemTauschAbgebrochen()
    {
        QFETCH(QString, rest);
        const QString wurzel = TestUmgebung::neueDatenwurzel();
        QVERIFY(Pfade::init());
        reiseHinzufuegen(wurzel + "/kavi_reise.db", "Nordkap");
        TestUmgebung::schreibeDatei(wurzel + "/PDF/Fotos/live.jpg", "LIVE");
        TestUmgebung::schreibeDatei(wurzel + "/pre_restore_backups/2026-01-01_10-00-00/kavi_reise.db", "FRUEHER");
        const QString staging = wurzel + "/restore_staging";
        QVERIFY(QDir().mkpath(staging + "/PDF"));
        if (rest.contains("pdf"))
            TestUmgebung::schreibeDatei(staging + "/PDF/Fotos/kopie.jpg", "KOPIE");
        // The row's text is searched for parts: "db+pdf+ro" matches all three conditions, "pdf"
        // just the first and the empty text none.
        if (rest.contains("db"))
            QVERIFY(QFile::copy(TestUmgebung::gebauterSeed() + "/kavi_reise.db", staging + "/kavi_reise.db"));
        if (rest.contains("ro"))
            QVERIFY(FsUtils::setDirReadonlyRecursive(staging));
        // The expected tree is taken before the second init and leaves out the work folder, so the
        // later comparison notices lost entries as well as added ones.
        const QStringList vorher = TestUmgebung::baumListe(wurzel).filter(QRegularExpression("^(?!restore_staging)"));

        QVERIFY(Pfade::init());
        QVERIFY(!FsUtils::isOccupied(staging));
        QCOMPARE(TestUmgebung::baumListe(wurzel), vorher);
        QCOMPARE(anzahlReisen(wurzel + "/kavi_reise.db"), 4);
    }

    // Counterpart to the interrupted change of diary: moving the copy back here would replace a
    // working database with 3 trips by the text "alt".
    void oldsaveNebenLebenderDatenbankBleibtLiegen()
    {
        // With a live database the copies are no sign of an interrupted change and are left alone.
        const QString wurzel = TestUmgebung::neueDatenwurzel();
        QVERIFY(Pfade::init());
        TestUmgebung::schreibeDatei(wurzel + "/kavi_reise.db.oldsave", "alt");
        QVERIFY(Pfade::init());
        QCOMPARE(TestUmgebung::liesDatei(wurzel + "/kavi_reise.db.oldsave"), QByteArray("alt"));
        QCOMPARE(anzahlReisen(wurzel + "/kavi_reise.db"), 3);
    }

    // A file occupies the path of the root, so no folder can be made there. Init has to report
    // this by returning false and must not clear the file away.
    void wurzelNichtAnlegbar()
    {
        const QString wurzel = TestUmgebung::neueDatenwurzel();
        TestUmgebung::schreibeDatei(wurzel, "eine Datei, wo der Ordner hin muss");
        QVERIFY(!Pfade::init());
        QCOMPARE(TestUmgebung::liesDatei(wurzel), QByteArray("eine Datei, wo der Ordner hin muss"));
    }

    // A complete database is not enough for success: one folder of the tree that cannot be created
    // makes init fail.
    void ordnerDesBaumsNichtAnlegbar()
    {
        const QString wurzel = TestUmgebung::neueDatenwurzel();
        QVERIFY(Pfade::init());
        QVERIFY(QDir(wurzel + "/backups").removeRecursively());
        TestUmgebung::schreibeDatei(wurzel + "/backups", "hindernis");
        QVERIFY(!Pfade::init());
    }

    void seedKopieScheitert()
    {
        // The seed tree holds a folder whose place in the root is taken by a file: the copy fails,
        // the marker stays, and the next start seeds again once the obstacle is gone.
        const QString wurzel = TestUmgebung::neueDatenwurzel();
        // Written before the first init, so PDF is a proper folder while Texte inside it is a
        // file.
        TestUmgebung::schreibeDatei(wurzel + "/PDF/Texte", "hindernis");
        QVERIFY(!Pfade::init());
        QVERIFY(QFileInfo::exists(wurzel + "/.seeding"));
        QVERIFY(QFile::remove(wurzel + "/PDF/Texte"));
        QVERIFY(Pfade::init());
        QVERIFY(!QFileInfo::exists(wurzel + "/.seeding"));
        QVERIFY(QFileInfo(wurzel + "/PDF/Texte/Manual.pdf").isFile());
    }

    // A missing seed is no error: init succeeds and builds the folders, but there is no database
    // afterwards.
    void ohneSeedBleibtDieWurzelLeer()
    {
        const QString leer = TestUmgebung::basis() + "/leeres-appdir";
        QDir().mkpath(leer);
        qputenv("APPDIR", leer.toUtf8());
        const QString wurzel = TestUmgebung::neueDatenwurzel();
        QVERIFY(Pfade::init());
        QVERIFY(!QFileInfo::exists(wurzel + "/kavi_reise.db"));
        QVERIFY(QFileInfo(wurzel + "/PDF/Navigation").isDir());
        QVERIFY(QFileInfo(wurzel + "/pre_restore_backups").isDir());
    }

    // Fixes which paths end with a slash. A file name can be appended directly to the three
    // folders below PDF, whereas pdfRoot and archivPdfFuer need a separator.
    void pfadeEnden()
    {
        TestUmgebung::neueDatenwurzel();
        QVERIFY(Pfade::init());
        const QString w = Pfade::datenWurzel();
        // The other paths add "/..." to the root, so a slash at its end would double the
        // separator.
        QVERIFY(!w.endsWith('/'));
        QCOMPARE(Pfade::pdfFotos(), w + "/PDF/Fotos/");
        QCOMPARE(Pfade::pdfTexte(), w + "/PDF/Texte/");
        QCOMPARE(Pfade::pdfNavigation(), w + "/PDF/Navigation/");
        QCOMPARE(Pfade::pdfRoot(), w + "/PDF");
        QCOMPARE(Pfade::db(), w + "/kavi_reise.db");
        QCOMPARE(Pfade::archivDbFuer("Alt_2026-01-01"), w + "/archive/Alt_2026-01-01/archiv.db");
        QCOMPARE(Pfade::archivPdfFuer("x"), w + "/archive/x/PDF");
    }
};

// The moc file is included after the class because a class with Q_OBJECT declared in a .cpp file
// needs its generated code in the same translation unit.
KAVI_TEST_MAIN(TestPfade)
#include "tst_pfade.moc"
