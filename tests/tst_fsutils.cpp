/*
 * Runs the FsUtils helpers on real folder trees: size texts, recursive and checked copies,
 * counting, removal, read-only bits, containment and free names. Before each case, and each data
 * row, init() puts a new folder in m_basis, so files from one case cannot disturb the next. Many
 * tests build the same four-file tree with baum(), call a helper and then compare both its return
 * value and what lies on disk. Disk failures that are hard to provoke are injected through
 * TestUmgebung::stoerungAn(), and cleanup() lifts them afterwards.
 */
#include "fsutils.h"
#include "testumgebung.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

class TestFsUtils : public QObject
{
    Q_OBJECT

private:
    // Folder of the current case, set by init(). Tests reuse fixed names such as "quelle", "ziel"
    // or "dst" below it, which works because no two cases share a folder.
    QString m_basis;

    // A small tree: a.txt, .versteckt, unter/b.txt, unter/tief/c.txt
    QString baum(const QString &name)
    {
        // The contents are 1, 2, 3 and 4 bytes long, so the tree holds 4 files and 10 bytes. The
        // counting and link tests rely on these numbers; a new file here changes them.
        const QString b = m_basis + "/" + name;
        TestUmgebung::schreibeDatei(b + "/a.txt", "A");
        TestUmgebung::schreibeDatei(b + "/.versteckt", "HH");
        TestUmgebung::schreibeDatei(b + "/unter/b.txt", "BBB");
        TestUmgebung::schreibeDatei(b + "/unter/tief/c.txt", "CCCC");
        return b;
    }

private slots:
    void init()
    {
        // The counter is static and grows with each call, so the folders are fs1, fs2 and so on,
        // also across the rows of one data-driven test.
        static int n = 0;
        m_basis = TestUmgebung::basis() + "/fs" + QString::number(++n);
        QDir().mkpath(m_basis);
    }

    // Qt Test calls this even after a failed check has left the test early, so an injected failure
    // does not stay active for the next case.
    void cleanup() { FsUtils::stoerungAufheben(); }

    void formatBytes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("null") << qint64(0) << "0 B";
        QTest::newRow("negativ") << qint64(-5) << "-5 B";
        QTest::newRow("1023") << qint64(1023) << "1023 B";
        QTest::newRow("1024") << qint64(1024) << "1.0 KB";
        QTest::newRow("1536") << qint64(1536) << "1.5 KB";
        // The unit follows from the byte count, before rounding: 1048575 / 1024 is 1023.999, which
        // one decimal turns into 1024.0, yet the value is still below 1 MB.
        QTest::newRow("knapp unter MB") << qint64(1048575) << "1024.0 KB";
        QTest::newRow("1 MB") << qint64(1048576) << "1.0 MB";
        // From GB on the text has two decimals, where KB and MB have one.
        QTest::newRow("1 GB") << qint64(1024) * 1024 * 1024 << "1.00 GB";
        QTest::newRow("5.5 GB") << qint64(5.5 * 1024 * 1024 * 1024) << "5.50 GB";
    }
    void formatBytes()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(FsUtils::formatBytes(bytes), text);
    }

    // With a German default locale, locale-aware formatting would give "1,5 KB". The size text
    // must keep the point whatever the default is.
    void formatBytesUnabhaengigVonSprache()
    {
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(FsUtils::formatBytes(1536), QString("1.5 KB"));
        // The default locale belongs to the whole process, so it is set to C here and later tests
        // do not run with the German one.
        QLocale::setDefault(QLocale::c());
    }

    // inhaltA is what dst/a.txt must hold afterwards: "ALT" if the file that was there survived,
    // "A" if the source replaced it. The mode travels as int and is cast back in the test.
    void kopieModi_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<bool>("erfolg");
        QTest::addColumn<QByteArray>("inhaltA");
        QTest::newRow("SkipExisting behaelt") << int(FsUtils::SkipExisting) << true << QByteArray("ALT");
        QTest::newRow("Overwrite ersetzt") << int(FsUtils::Overwrite) << true << QByteArray("A");
        QTest::newRow("FailIfExists scheitert") << int(FsUtils::FailIfExists) << false << QByteArray("ALT");
    }
    void kopieModi()
    {
        QFETCH(int, modus);
        QFETCH(bool, erfolg);
        QFETCH(QByteArray, inhaltA);
        const QString src = baum("src");
        const QString dst = m_basis + "/dst";
        // The one conflict: dst already exists and holds a.txt. The other three files have free
        // targets, so the copy also has to merge into an existing folder.
        TestUmgebung::schreibeDatei(dst + "/a.txt", "ALT");
        QCOMPARE(FsUtils::copyDirRecursive(src, dst, FsUtils::CopyMode(modus)), erfolg);
        QCOMPARE(TestUmgebung::liesDatei(dst + "/a.txt"), inhaltA);
        // After a refused copy nothing is claimed about the other files, since how many were
        // copied depends on when a.txt is reached.
        if (erfolg) {
            QCOMPARE(TestUmgebung::liesDatei(dst + "/.versteckt"), QByteArray("HH"));
            QCOMPARE(TestUmgebung::liesDatei(dst + "/unter/tief/c.txt"), QByteArray("CCCC"));
        }
    }

    void kopieOhneQuelleScheitert()
    {
        QVERIFY(!FsUtils::copyDirRecursive(m_basis + "/gibtsnicht", m_basis + "/ziel", FsUtils::SkipExisting));
        // The target folder must not appear either, so the source has to be checked before
        // anything is created.
        QVERIFY(!QFileInfo::exists(m_basis + "/ziel"));
    }

    void kopieScheitertMittendrinUndBehaeltKopiertes()
    {
        const QString src = m_basis + "/src";
        TestUmgebung::schreibeDatei(src + "/a/1.txt", "1");
        TestUmgebung::schreibeDatei(src + "/b/2.txt", "2");
        const QString dst = m_basis + "/dst";
        // A file where the folder "b" must go stops the copy there.
        TestUmgebung::schreibeDatei(dst + "/b", "hindernis");
        QVERIFY(!FsUtils::copyDirRecursive(src, dst, FsUtils::SkipExisting));
        // The test does not fix the order in which the folders are visited. If "b" comes first,
        // "a" is never reached, so this flag merely decides whether 1.txt is checked, while 2.txt
        // must be missing in either order.
        const bool aKopiert = QFileInfo::exists(dst + "/a/1.txt");
        const bool bKopiert = QFileInfo::exists(dst + "/b/2.txt");
        QVERIFY(!bKopiert);
        // Whatever was copied before the failure stays; nothing is undone.
        if (aKopiert)
            QCOMPARE(TestUmgebung::liesDatei(dst + "/a/1.txt"), QByteArray("1"));
        QCOMPARE(TestUmgebung::liesDatei(dst + "/b"), QByteArray("hindernis"));
    }

    void groesseUndAnzahlMitVersteckten()
    {
        const QString b = baum("mass");
        // One summand per file in the order of baum(). Without the hidden file the results would
        // be 8 bytes and 3 files.
        QCOMPARE(FsUtils::dirSizeBytes(b), qint64(1 + 2 + 3 + 4));
        QCOMPARE(FsUtils::countFiles(b), 4);
        // A missing folder gives 0 for both calls, so a caller cannot tell it from an empty one by
        // these values.
        QCOMPARE(FsUtils::dirSizeBytes(m_basis + "/fehlt"), qint64(0));
        QCOMPARE(FsUtils::countFiles(m_basis + "/fehlt"), 0);
    }

    void entfernen()
    {
        const QString b = baum("weg");
        QVERIFY(FsUtils::removeDirRecursive(b));
        QVERIFY(!QFileInfo::exists(b));
        // Removing what does not exist counts as success, because the wanted state is already
        // there.
        QVERIFY(FsUtils::removeDirRecursive(m_basis + "/gibtsnicht"));
    }

    void schreibschutz()
    {
        const QString b = baum("ro");
        QVERIFY(FsUtils::setDirReadonlyRecursive(b));
        // QFile::permissions() can also report the flags for the current user, which depend on who
        // runs the test. The mask keeps the nine owner, group and other bits.
        const QFile::Permissions maske = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                         | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                         | QFile::WriteOther | QFile::ExeOther;
        const QFile::Permissions datei = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        // Files end up as r--r--r--, folders as r-xr-xr-x. A folder without its execute bits could
        // not be entered, so the files below it would be out of reach.
        const QFile::Permissions ordner = datei | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        for (const char *d : {"/a.txt", "/.versteckt", "/unter/b.txt", "/unter/tief/c.txt"})
            QCOMPARE(QFile::permissions(b + d) & maske, datei);
        for (const char *o : {"", "/unter", "/unter/tief"})
            QCOMPARE(QFile::permissions(b + o) & maske, ordner);
        // Unlike removal, write protection of a missing path is a failure, for the folder call as
        // well as for the single file.
        QVERIFY(!FsUtils::setDirReadonlyRecursive(m_basis + "/fehlt"));
        QVERIFY(!FsUtils::setFileReadonly(m_basis + "/fehlt.txt"));
        // Give write permission back so the temporary folder can be cleaned up.
        for (const char *o : {"", "/unter", "/unter/tief"})
            QFile::setPermissions(b + o, QFile::permissions(b + o) | QFile::WriteOwner);
    }

    void einzelneDateiSchreibgeschuetzt()
    {
        TestUmgebung::schreibeDatei(m_basis + "/x.db", "x");
        QVERIFY(FsUtils::setFileReadonly(m_basis + "/x.db"));
        // Checks just the three write bits, which must all be off; the read bits are left open
        // here.
        QCOMPARE(QFile::permissions(m_basis + "/x.db") & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
    }

    void linkSchleifeEndet()
    {
        const QString b = baum("schleife");
        // The link lies inside the tree and points to its root, so a walk that followed it would
        // go through unter/zurueck/unter/zurueck and so on.
        QVERIFY(QFile::link(b, b + "/unter/zurueck"));
        // The same 4 files and 10 bytes as without the link: it is neither followed nor counted as
        // a file.
        QCOMPARE(FsUtils::countFiles(b), 4);
        QCOMPARE(FsUtils::dirSizeBytes(b), qint64(10));
        QVERIFY(FsUtils::copyDirRecursive(b, m_basis + "/kopie", FsUtils::SkipExisting));
        QCOMPARE(TestUmgebung::liesDatei(m_basis + "/kopie/unter/tief/c.txt"), QByteArray("CCCC"));
        QVERIFY(FsUtils::setDirReadonlyRecursive(b));
        for (const char *o : {"", "/unter", "/unter/tief"})
            QFile::setPermissions(b + o, QFile::permissions(b + o) | QFile::WriteOwner);
    }

    // kopiert is the number of files reported through the callback. -1 means unchecked, because
    // the number copied before a failure depends on the order of the entries.
    void gepruefteKopie_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("kopiert");
        QTest::newRow("alles") << "" << true << 4;
        QTest::newRow("verwaiste Verknuepfung") << "link" << false << -1;
        QTest::newRow("Ziel belegt") << "ziel" << false << -1;
        QTest::newRow("Halt nach der ersten Datei") << "halt" << false << 1;
        QTest::newRow("Schleife") << "schleife" << true << 4;
    }
    void gepruefteKopie()
    {
        QFETCH(QString, fall);
        QFETCH(bool, ok);
        QFETCH(int, kopiert);
        const QString b = baum("quelle");
        const QString ziel = m_basis + "/ziel";
        QString erwarteterFehler;
        if (fall == "link") {
            // The link points to nothing. The error must name the link itself in the source, not
            // the path it points to.
            erwarteterFehler = b + "/unter/verwaist";
            QVERIFY(QFile::link(m_basis + "/nirgends", erwarteterFehler));
        } else if (fall == "ziel") {
            // The obstacle lies in the target, but the reported path is that of the source file
            // which could not be copied.
            erwarteterFehler = b + "/unter/b.txt";
            TestUmgebung::schreibeDatei(ziel + "/unter/b.txt", "schon da");
        } else if (fall == "schleife") {
            QVERIFY(QFile::link(b, b + "/unter/zurueck"));
        }
        QStringList namen;
        // Starts with a word that no case expects, so the comparison below also proves that
        // copyDirChecked() sets the path on success and on a requested stop. After a stop the
        // result is false but the path is empty, which tells it apart from a failure.
        QString fehler = "unberuehrt";
        // The two callbacks work together through namen: the second adds each copied file, the
        // first reads the list. In the case "halt" it allows the copy while the list is empty and
        // refuses after one name, hence exactly one file.
        const bool ergebnis = FsUtils::copyDirChecked(
            b, ziel, [&] { return fall != "halt" || namen.isEmpty(); }, [&](const QString &n, qint64) { namen << n; }, &fehler);
        QCOMPARE(ergebnis, ok);
        if (kopiert >= 0)
            QCOMPARE(namen.size(), kopiert);
        QCOMPARE(fehler, erwarteterFehler);
        if (fall.isEmpty())
            QCOMPARE(TestUmgebung::baumListe(ziel), TestUmgebung::baumListe(b));
        // The checked copy must not replace a file that is already in the target.
        if (fall == "ziel")
            QCOMPARE(TestUmgebung::liesDatei(ziel + "/unter/b.txt"), QByteArray("schon da"));
    }

    // What stopped a copy and why, also for the failures root never sees on a real disk.
    void kopieSagtWarum_data()
    {
        // fehlerPfad is relative to the source tree, and fehlerNummer is an errno value, with 0
        // for a complete copy.
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QString>("fehlerPfad");
        QTest::addColumn<int>("fehlerNummer");
        QTest::newRow("alles kopiert") << "" << "" << 0;
        QTest::newRow("Ordner nicht auflistbar") << "auflisten" << "/unter/tief" << int(EACCES);
        QTest::newRow("kein Platz") << "platz" << "/unter/b.txt" << int(ENOSPC);
        QTest::newRow("Ziel belegt") << "ziel" << "/unter/b.txt" << int(EEXIST);
    }
    void kopieSagtWarum()
    {
        QFETCH(QString, fall);
        QFETCH(QString, fehlerPfad);
        QFETCH(int, fehlerNummer);
        const QString b = baum("quelle");
        const QString ziel = m_basis + "/ziel";
        if (fall == "ziel")
            TestUmgebung::schreibeDatei(ziel + "/unter/b.txt", "schon da");
        if (fall == "auflisten")
            TestUmgebung::stoerungAn(FsUtils::Vorgang::Auflisten, b + "/unter/tief", EACCES);
        // The write failure is set on the target path, while the test expects the matching source
        // path to be reported. The listing failure above is set on the source, because that is the
        // folder being read.
        if (fall == "platz")
            TestUmgebung::stoerungAn(FsUtils::Vorgang::Schreiben, ziel + "/unter/b.txt", ENOSPC);
        QString pfad = "unberuehrt";
        int nummer = -1;
        const bool ok = FsUtils::copyDirChecked(
            b, ziel, [] { return true; }, [](const QString &, qint64) {}, &pfad, &nummer);
        QCOMPARE(ok, fall.isEmpty());
        QCOMPARE(pfad, fehlerPfad.isEmpty() ? QString() : b + fehlerPfad);
        QCOMPARE(nummer, fehlerNummer);
        // A file that ran out of space must not stay behind half written in the target.
        if (fall == "platz")
            QVERIFY(!FsUtils::isOccupied(ziel + "/unter/b.txt"));
        // The plain copy stops at the same folder, rather than copying it as empty.
        FsUtils::removeDirRecursive(ziel);
        // The injected failure is still active, so "auflisten" and "platz" fail again. "ziel" now
        // succeeds, because its blocking file was removed together with the target.
        QCOMPARE(FsUtils::copyDirRecursive(b, ziel, FsUtils::FailIfExists), fall != "auflisten" && fall != "platz");
    }

    void eintragEntfernenFolgtKeinerVerknuepfung()
    {
        const QString b = baum("behalten");
        QVERIFY(QFile::link(b, m_basis + "/verweis"));
        QVERIFY(QFile::link(m_basis + "/nirgends", m_basis + "/verwaist"));
        TestUmgebung::schreibeDatei(m_basis + "/datei", "x");
        // Covers a link to a folder, a dangling link, a plain file and a name that does not exist;
        // removing the last one must succeed too.
        for (const char *name : {"/verweis", "/verwaist", "/datei", "/gibt-es-nicht"}) {
            QVERIFY2(FsUtils::removeEntry(m_basis + name), name);
            // QFileInfo::exists() follows links and would call a dangling one absent even if it
            // were still there, so isOccupied() is asked instead.
            QVERIFY2(!FsUtils::isOccupied(m_basis + name), name);
        }
        // Removing the link must leave the folder it pointed to untouched. The same call on the
        // real folder then takes it away with its contents.
        QCOMPARE(FsUtils::countFiles(b), 4);
        QVERIFY(FsUtils::removeEntry(b));
        QVERIFY(!FsUtils::isOccupied(b));
    }

    // Both paths are appended to m_basis. "/ober" shares its first characters with "/o" but is a
    // sibling, so a bare text prefix is not enough. "/verweis" links to o/x, so "/verweis/neu"
    // lies inside although "neu" does not exist. "/o/x/../../y" resolves to "/y", which is
    // outside.
    void innerhalb_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("ordner");
        QTest::addColumn<bool>("innen");
        QTest::newRow("gleich") << "/o" << "/o" << true;
        QTest::newRow("darunter") << "/o/x/y" << "/o" << true;
        QTest::newRow("Namensanfang gleich") << "/ober" << "/o" << false;
        QTest::newRow("darueber") << "/" << "/o" << false;
        QTest::newRow("ueber eine Verknuepfung") << "/verweis/neu" << "/o" << true;
        QTest::newRow("mit ..") << "/o/x/../../y" << "/o" << false;
    }
    void innerhalb()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, ordner);
        QFETCH(bool, innen);
        QDir().mkpath(m_basis + "/o/x");
        QFile::link(m_basis + "/o/x", m_basis + "/verweis");
        QCOMPARE(FsUtils::isInside(m_basis + pfad, m_basis + ordner), innen);
    }

    void dateiKopie_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<bool>("ok");
        QTest::newRow("neu") << "" << true;
        QTest::newRow("Ziel ist eine Datei") << "datei" << false;
        QTest::newRow("Ziel ist eine verwaiste Verknuepfung") << "link" << false;
        QTest::newRow("Quelle ist ein Ordner") << "ordner" << false;
        QTest::newRow("Quelle fehlt") << "fehlt" << false;
    }
    void dateiKopie()
    {
        QFETCH(QString, fall);
        QFETCH(bool, ok);
        // 3 MiB plus 17 bytes, so a copy in power-of-two blocks ends with a partial one. The
        // pattern repeats every 251 bytes, which does not divide such block sizes, so swapped or
        // repeated blocks would show.
        QByteArray inhalt(3 * 1024 * 1024 + 17, Qt::Uninitialized);
        for (int i = 0; i < inhalt.size(); ++i)
            inhalt[i] = char(i * 31 % 251);
        QString quelle = TestUmgebung::schreibeDatei(m_basis + "/quelle.jpg", inhalt);
        // Read-only for owner and group differs from the usual mode of a new file, so the
        // comparison at the end shows that the mode was really copied.
        QVERIFY(QFile::setPermissions(quelle, QFile::ReadOwner | QFile::ReadGroup));
        QFile q(quelle);
        // setFileTime() needs an open file. Read-only mode is enough for the owner, and the write
        // bits have just been taken away.
        QVERIFY(q.open(QIODevice::ReadOnly));
        QVERIFY(q.setFileTime(QDateTime(QDate(2020, 5, 17), QTime(8, 30)), QFileDevice::FileModificationTime));
        q.close();
        const QString ziel = m_basis + "/ziel.jpg";
        if (fall == "datei")
            TestUmgebung::schreibeDatei(ziel, "schon da");
        if (fall == "link")
            QVERIFY(QFile::link(m_basis + "/nirgends", ziel));
        if (fall == "ordner")
            quelle = m_basis;
        if (fall == "fehlt")
            quelle = m_basis + "/gibt-es-nicht";
        // Taken after the case has placed its obstacle, so a refused copy must leave exactly this
        // listing.
        const QStringList vorher = TestUmgebung::baumListe(m_basis);

        qint64 groesse = -1;
        QCOMPARE(FsUtils::copyFile(quelle, ziel, &groesse), ok);
        if (!ok) {
            // Nothing written through a link, nothing replaced, nothing half made.
            QCOMPARE(TestUmgebung::baumListe(m_basis), vorher);
            QVERIFY(!FsUtils::isOccupied(m_basis + "/nirgends"));
            return;
        }
        QCOMPARE(TestUmgebung::liesDatei(ziel), inhalt);
        QCOMPARE(groesse, qint64(inhalt.size()));
        QCOMPARE(QFileInfo(ziel).permissions(), QFileInfo(quelle).permissions());
        QCOMPARE(QFileInfo(ziel).lastModified(), QDateTime(QDate(2020, 5, 17), QTime(8, 30)));
    }

    void freierName()
    {
        const QString basis = m_basis + "/name";
        QCOMPARE(FsUtils::freeName(basis), basis);
        TestUmgebung::schreibeDatei(basis, "");
        // A dangling link also occupies its name. With the plain name and "_2" taken, the next
        // free one is "_3".
        QVERIFY(QFile::link(m_basis + "/nirgends", basis + "_2"));
        QCOMPARE(FsUtils::freeName(basis), basis + "_3");
    }
};

KAVI_TEST_MAIN(TestFsUtils)
#include "tst_fsutils.moc"
