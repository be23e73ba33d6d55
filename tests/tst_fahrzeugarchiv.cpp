/*
 * Checks the archive helpers against real SQLite files and folder trees below the paths that Pfade
 * yields. The cases share one data root, prepared once at the start, and stay apart by using a
 * different archive name each. Some compare plain values, while others build a read-only archive
 * first and then read its row counts, open it for a callback or delete it. Reading is expected to
 * leave no database connection behind, and deletion reports its leftovers as a list that is empty
 * on success.
 */
#include "fahrzeugarchiv.h"
#include "fsutils.h"
#include "pfade.h"
#include "testumgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTranslator>

class TestFahrzeugArchiv : public QObject
{
    Q_OBJECT

private:
    // An archive as a vehicle change leaves it: the seed database and a read-only tree.
    QString archivAnlegen(const QString &name)
    {
        const QString db = Pfade::archivDbFuer(name);
        QDir().mkpath(Pfade::archivFuer(name));
        // QFile::copy refuses to overwrite an existing file, so every caller has to pass a name
        // that is still unused.
        QFile::copy(TestUmgebung::gebauterSeed() + "/kavi_reise.db", db);
        TestUmgebung::schreibeDatei(Pfade::archivPdfFuer(name) + "/Fotos/a.jpg", "A");
        // A hidden file in the tree: a deletion that overlooks dot files would leave Texte
        // non-empty and could not remove it.
        TestUmgebung::schreibeDatei(Pfade::archivPdfFuer(name) + "/Texte/.versteckt", "H");
        // Write protection comes last, because nothing could be added to the tree afterwards.
        FsUtils::setFileReadonly(db);
        FsUtils::setDirReadonlyRecursive(Pfade::archivPdfFuer(name));
        return db;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
    }

    void pdfPfad()
    {
        // An empty path has to stay empty; with "/PDF" appended it would name a folder that
        // belongs to no archive.
        QCOMPARE(FahrzeugArchiv::archivDbPfadZuPdfPfad(""), QString());
        QCOMPARE(FahrzeugArchiv::archivDbPfadZuPdfPfad("/a/b/archiv.db"), QString("/a/b/PDF"));
    }

    // The typed text is trimmed and compared without regard to case, and a match with either the
    // name or the FIN is enough. Empty input never confirms, even where the stored value is empty
    // too.
    void tippBestaetigung_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fin");
        QTest::addColumn<bool>("passt");
        QTest::newRow("Name genau") << "Camper" << "Camper" << "WDB1" << true;
        QTest::newRow("Name andere Schreibung mit Blanks") << "  cAMPER " << "Camper" << "WDB1" << true;
        QTest::newRow("FIN klein") << "wdb1" << "Camper" << "WDB1" << true;
        // Case folding has to cover letters beyond ASCII as well: "MÖWE" confirms "möwe".
        QTest::newRow("Umlaut in anderer Schreibung") << "MÖWE" << "möwe" << "" << true;
        QTest::newRow("falsch") << "Campe" << "Camper" << "WDB1" << false;
        // Without a separate check for empty input, "" would equal the empty FIN and confirm.
        QTest::newRow("leer bei leerer FIN") << "" << "Camper" << "" << false;
        QTest::newRow("nur Blanks bei leerem Namen") << "   " << "" << "WDB1" << false;
        QTest::newRow("weder Name noch FIN") << "x" << "" << "" << false;
        QTest::newRow("leer bei nichts gespeichert") << "" << "" << "" << false;
    }
    void tippBestaetigung()
    {
        QFETCH(QString, eingabe);
        QFETCH(QString, name);
        QFETCH(QString, fin);
        QFETCH(bool, passt);
        QCOMPARE(FahrzeugArchiv::tippBestaetigungPasst(eingabe, name, fin), passt);
    }

    // The rows carry a keyword instead of a path, since the test root and the links are set up
    // while the test runs.
    void liegtImArchiv_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<bool>("erlaubt");
        QTest::newRow("Archiv-Ordner") << "normal" << true;
        // The check judges where a path lies, not whether something exists there, so an archive
        // that is already gone still passes.
        QTest::newRow("Archiv-Ordner fehlt") << "fehlt" << true;
        QTest::newRow("ausserhalb") << "aussen" << false;
        QTest::newRow("relativ") << "relativ" << false;
        QTest::newRow("mit .. heraus") << "punktpunkt" << false;
        // The folder of this database would be the archive root itself, not an archive below it,
        // so the path is refused.
        QTest::newRow("direkt in archive") << "wurzel" << false;
        QTest::newRow("Ordner ist Link nach aussen") << "ordnerlink" << false;
        QTest::newRow("PDF ist Link nach aussen") << "pdflink" << false;
        QTest::newRow("DB ist Link nach aussen") << "dblink" << false;
        QTest::newRow("leer") << "leer" << false;
    }
    void liegtImArchiv()
    {
        QFETCH(QString, fall);
        QFETCH(bool, erlaubt);
        // The row's tag becomes part of the folder name, so the rows do not share a target: "PDF
        // ist Link nach aussen" gives "aussen_PDF_ist_Link_nach_aussen".
        const QString aussen = TestUmgebung::basis() + "/aussen_" + QString(QTest::currentDataTag()).replace(' ', '_');
        TestUmgebung::schreibeDatei(aussen + "/archiv.db", "fremd");
        QDir().mkpath(aussen + "/PDF");
        QString pfad;
        if (fall == "normal") {
            pfad = archivAnlegen("normal");
        } else if (fall == "fehlt") {
            pfad = Pfade::archivDbFuer("weg");
        } else if (fall == "aussen") {
            pfad = aussen + "/archiv.db";
        } else if (fall == "relativ") {
            pfad = "archive/x/archiv.db";
        } else if (fall == "punktpunkt") {
            // As text this path starts with the archive root, yet it resolves to a file beside it.
            // A plain prefix comparison would accept it.
            pfad = Pfade::archivRoot() + "/../kavi_reise.db";
        } else if (fall == "wurzel") {
            pfad = Pfade::archivRoot() + "/archiv.db";
        } else if (fall == "ordnerlink") {
            QVERIFY(QFile::link(aussen, Pfade::archivFuer("ordnerlink")));
            pfad = Pfade::archivDbFuer("ordnerlink");
        } else if (fall == "pdflink") {
            QDir().mkpath(Pfade::archivFuer("pdflink"));
            // Here the archive folder is genuine and the database path lies inside it; the PDF
            // folder next to it is what leads outside, so the check has to look at that as well.
            QVERIFY(QFile::link(aussen + "/PDF", Pfade::archivPdfFuer("pdflink")));
            pfad = Pfade::archivDbFuer("pdflink");
        } else if (fall == "dblink") {
            QDir().mkpath(Pfade::archivFuer("dblink"));
            QVERIFY(QFile::link(aussen + "/archiv.db", Pfade::archivDbFuer("dblink")));
            pfad = Pfade::archivDbFuer("dblink");
        }
        // The row "leer" has no branch above and arrives here with pfad still empty.
        QCOMPARE(FahrzeugArchiv::liegtImArchiv(pfad), erlaubt);
    }

    void statistik()
    {
        const QString db = archivAnlegen("statistik");
        // This row is the one contact that the text below counts as "Kontakte: 1".
        QVERIFY(TestUmgebung::sqlAufDatei(db, "INSERT INTO tblkontakt (kon_nachname) VALUES ('A')"));
        const auto s = FahrzeugArchiv::statistikLesen(db);
        QVERIFY(s.gelesen);
        // The seed's trip without a name and "Sonstige" count; the catch-all trip does not.
        QCOMPARE(s.reisen, 2);
        QCOMPARE(s.wetter, 7);
        QCOMPARE(s.orte, 1);
        QCOMPARE(s.ereignisse, 0);
        QCOMPARE(FahrzeugArchiv::statistikText(s),
                 QString("  Reisen:       2\n  Ereignisse:   0\n  Tankungen:    0\n  Kosten:       0\n"
                         "  Orte:         1\n  Kontakte:     1\n  Fotos:        0\n  Wetter:       7\n"));
        // A read connection that was not removed would show up here beside the default one.
        QVERIFY(QSqlDatabase::connectionNames() == QStringList({QSqlDatabase::defaultConnection}));
    }

    // A missing table costs one number, not the whole result: its count becomes -1, shown as
    // "(unbekannt)", while gelesen stays true and the other counts are still filled in. That keeps
    // it distinct from 0 for an empty table.
    void statistikMitFehlenderTabelle()
    {
        const QString db = Pfade::archivDbFuer("ohne_tanken");
        QDir().mkpath(Pfade::archivFuer("ohne_tanken"));
        QVERIFY(QFile::copy(TestUmgebung::gebauterSeed() + "/kavi_reise.db", db));
        QVERIFY(TestUmgebung::sqlAufDatei(db, "DROP TABLE tbltanken"));
        const auto s = FahrzeugArchiv::statistikLesen(db);
        QVERIFY(s.gelesen);
        QCOMPARE(s.tankungen, -1);
        const QString text = FahrzeugArchiv::statistikText(s);
        QVERIFY(text.contains("  Tankungen:    (unbekannt)\n"));
        QVERIFY(text.contains("  Wetter:       7\n"));
    }

    void statistikOhneDatenbank()
    {
        // No archive is created under this name. The text must say that the numbers are
        // unavailable instead of showing zeros, which would look like an empty journal.
        const auto s = FahrzeugArchiv::statistikLesen(Pfade::archivDbFuer("gibt_es_nicht"));
        QVERIFY(!s.gelesen);
        QCOMPARE(FahrzeugArchiv::statistikText(s),
                 QString("  (Archiv-DB konnte nicht gelesen werden — Zahlen\n   sind nicht verfügbar. Löschung trotzdem "
                         "möglich.)\n"));
    }

    void mitArchivDbLesenRaeumtAuf()
    {
        const QString db = archivAnlegen("lesen");
        QString gesehen;
        QVERIFY(FahrzeugArchiv::mitArchivDbLesen(db, [&gesehen](QSqlDatabase &d) { gesehen = d.databaseName(); }));
        QCOMPARE(gesehen, db);
        // A folder exists at this path but cannot be opened as a database, so the call reports
        // false. The connection check below therefore covers both the successful and the failed
        // opening.
        QVERIFY(!FahrzeugArchiv::mitArchivDbLesen(Pfade::archivFuer("lesen"), [](QSqlDatabase &) {}));
        QVERIFY(QSqlDatabase::connectionNames() == QStringList({QSqlDatabase::defaultConnection}));
    }

    void dateienLoeschen()
    {
        const QString db = archivAnlegen("loeschen");
        const QString pdf = Pfade::archivPdfFuer("loeschen");
        // The result lists what could not be removed, so an empty list means success. The tree is
        // read-only, and entries of a folder without write permission cannot be unlinked, so the
        // protection has to be lifted first.
        QCOMPARE(FahrzeugArchiv::dateienLoeschen(db, pdf), QStringList());
        QVERIFY(!QFileInfo::exists(db));
        QVERIFY(!QFileInfo::exists(pdf));
        // The archive folder itself stays.
        QVERIFY(QFileInfo(Pfade::archivFuer("loeschen")).isDir());
        // Nothing left: a second run only notes that it is gone.
        QCOMPARE(FahrzeugArchiv::dateienLoeschen(db, pdf), QStringList());
    }

    // What could not be removed is named in the interface language: the lines go into the message
    // after the deletion.
    void resteInDerSprache_data()
    {
        QTest::addColumn<QString>("katalog");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("deutsch") << "" << "Archiv-DB:  %1";
        QTest::newRow("englisch") << ":/i18n/kavi_en_US.qm" << "Archive DB:  %1";
    }
    void resteInDerSprache()
    {
        QFETCH(QString, katalog);
        QFETCH(QString, zeile);
        QTranslator uebersetzer;
        // The source texts are German, so the German row needs no catalogue and installs no
        // translator.
        if (!katalog.isEmpty()) {
            QVERIFY(uebersetzer.load(katalog));
            QCoreApplication::installTranslator(&uebersetzer);
        }
        // A folder where the database file should be: removing it as a file fails.
        const QString db = Pfade::archivDbFuer("reste");
        // mkpath turns the database path itself into a folder with content. The empty PDF path in
        // the call below adds no line of its own, which leaves exactly one entry to compare.
        QVERIFY(QDir().mkpath(db + "/hindernis"));
        const QStringList reste = FahrzeugArchiv::dateienLoeschen(db, QString());
        QCoreApplication::removeTranslator(&uebersetzer);
        QCOMPARE(reste, QStringList{zeile.arg(db)});
        QVERIFY(QFileInfo(db).isDir());
        QVERIFY(QDir(db).removeRecursively());
    }

    // A link inside the tree is to be removed as a link. Neither the deletion nor the change of
    // permissions before it may reach the folder it points to.
    void dateienLoeschenFolgtKeinemLink()
    {
        const QString db = archivAnlegen("mitlink");
        const QString pdf = Pfade::archivPdfFuer("mitlink");
        const QString fremd = TestUmgebung::basis() + "/fremd";
        TestUmgebung::schreibeDatei(fremd + "/wichtig.txt", "bleibt");
        QFile::setPermissions(fremd + "/wichtig.txt", QFile::ReadOwner);
        // archivAnlegen left Fotos read-only, so it needs write permission again before the link
        // can be created in it.
        QFile::setPermissions(pdf + "/Fotos", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(QFile::link(fremd, pdf + "/Fotos/link"));
        QCOMPARE(FahrzeugArchiv::dateienLoeschen(db, pdf), QStringList());
        QVERIFY(!QFileInfo::exists(pdf));
        // The mask keeps the owner, group and other bits and drops the user bits, which depend on
        // who runs the test. Equality with ReadOwner shows that the file still exists and was not
        // made writable through the link.
        QCOMPARE(QFileInfo(fremd + "/wichtig.txt").permissions() & 0x7077, QFile::ReadOwner);
    }
};

KAVI_TEST_MAIN(TestFahrzeugArchiv)
#include "tst_fahrzeugarchiv.moc"
