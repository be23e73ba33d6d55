/*
 * Tests BackupWorker's backup and restore and the data exchange in DatenTausch on real folders.
 * init() builds a data root with a database, three documents and an empty archive folder.
 * sichern() and zurueckspielen() run the worker on the test's own thread through laufen(), which
 * records its signals and can cancel at a chosen progress text; the outcome comes back as a Lauf.
 * Failures are produced with dangling links, files or folders in the way, damaged databases and
 * faults switched on in FsUtils. The tests then compare folder trees and bytes: a failed backup
 * leaves no folder of its own, a failed restore leaves the live data as they were.
 */
#include "backupWorker.h"
#include "datentausch.h"
#include "fsutils.h"
#include "testumgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <cerrno>

namespace {

// Joins value and text of each progress signal into one line, such as "33 Kopiere: a.jpg (1/3)".
// The text goes in with the last arg(), so a "%1" inside a file name is not replaced again.
QStringList texte(const QSignalSpy &spy)
{
    QStringList liste;
    for (const QList<QVariant> &signal : spy)
        liste << QString("%1 %2").arg(signal.at(0).toInt()).arg(signal.at(1).toString());
    return liste;
}

// A line feed at the end of the file yields one more, empty element.
QStringList dateiZeilen(const QString &pfad)
{
    return QString::fromUtf8(TestUmgebung::liesDatei(pfad)).split('\n');
}

} // namespace

class TestBackupWorker : public QObject
{
    Q_OBJECT

private:
    // Runs on through the whole test program and is never reset: data roots, backup targets and
    // foreign backups all draw from it, so no two of them share a number.
    int m_nummer = 0;
    // A data root of its own per test: kavi_reise.db and a document tree with three files.
    QString m_wurzel, m_db, m_pdf, m_pre, m_backups;

    // Gives a new path at each call and creates nothing. A test has to keep the result, because a
    // second call names another folder.
    QString neuesZiel() { return m_backups + "/kavi_backup_" + QString::number(++m_nummer); }

    // The live state that no failed restore may change.
    QStringList liveZustand() const
    {
        QStringList z = TestUmgebung::baumListe(m_pdf);
        z.prepend("archive: " + TestUmgebung::baumListe(m_wurzel + "/archive").join(", "));
        // The root also holds folders that a restore may change, so just the line of the database
        // is kept. The blank after the name in the pattern shuts out files such as
        // kavi_reise.db.bak_pre_wechsel_2024.
        z.prepend("db: " + TestUmgebung::baumListe(m_wurzel).filter(QRegularExpression("^kavi_reise\\.db ")).join(""));
        return z;
    }

    // A backup folder with a database of another vehicle and a tree of its own.
    QString backupAnlegen(const QString &name)
    {
        // The numbered parent folder keeps backups of the same name apart, as several tests use
        // "kavi_backup_x".
        const QString ordner = TestUmgebung::basis() + "/fremd" + QString::number(++m_nummer) + "/" + name;
        TestUmgebung::datenbankMitFahrzeug(ordner + "/kavi_reise.db", "Backupmobil");
        TestUmgebung::schreibeDatei(ordner + "/PDF/Fotos/alt.jpg", "Foto aus dem Backup");
        TestUmgebung::schreibeDatei(ordner + "/PDF/Texte/brief.pdf", "Text aus dem Backup");
        TestUmgebung::schreibeDatei(ordner + "/PDF/Navigation/route.gpx", "Track aus dem Backup");
        return ordner;
    }

    // What one worker run reported. keinPlatz is a weighted count, explained where laufen() fills
    // it.
    struct Lauf
    {
        bool erfolg = false;
        QString text;
        QString pfad;
        QStringList fortschritt;
        int keinPlatz = 0;
    };

    // Runs on this thread; abbruchBei cancels once a progress text ends in it.
    template <typename Aufruf>
    static Lauf laufen(const QString &abbruchBei, Aufruf aufruf)
    {
        BackupWorker w;
        QSignalSpy fort(&w, &BackupWorker::progressUpdate);
        QSignalSpy fertig(&w, &BackupWorker::finished);
        int keinPlatz = 0;
        // Counts 1 for a signal that comes before finished and 100 for one that comes after. A
        // result of 1 therefore proves one signal in the right order; a late one would give 100.
        connect(&w, &BackupWorker::keinPlatz, &w, [&] { keinPlatz += fertig.isEmpty() ? 1 : 100; });
        // The slot runs inside the worker's own emit, on the same thread, so the cancel request is
        // set before the worker takes its next step. This makes the point of the cancellation
        // exact and repeatable.
        connect(&w, &BackupWorker::progressUpdate, &w, [&](int, const QString &t) {
            if (!abbruchBei.isEmpty() && t.endsWith(abbruchBei))
                w.requestCancel();
        });
        // The call returns when the work is done, so the spies are complete in the next line
        // without waiting.
        aufruf(w);
        Lauf l = auswerten(fort, fertig);
        l.keinPlatz = keinPlatz;
        return l;
    }

    // The version "1.0" is what beschreibungsdatei() expects to find in the description file.
    Lauf sichern(const QString &ziel, const QString &abbruchBei = {}, const QStringList &weitere = {})
    {
        return laufen(abbruchBei, [&](BackupWorker &w) { w.doBackup(m_db, m_pdf, ziel, "1.0", weitere); });
    }

    Lauf zurueckspielen(const QString &quelle, const QString &abbruchBei = {})
    {
        return laufen(abbruchBei, [&](BackupWorker &w) { w.doRestore(quelle, m_db, m_pdf, m_pre); });
    }

    static Lauf auswerten(const QSignalSpy &fort, const QSignalSpy &fertig)
    {
        Lauf l;
        l.fortschritt = texte(fort);
        // A run has to report its end exactly once. With no finished signal or several, erfolg
        // stays false and the text says how many there were, so that the test's failure message
        // shows it.
        if (fertig.size() != 1) {
            l.text = QString("finished %1 mal").arg(fertig.size());
            return l;
        }
        l.erfolg = fertig.first().at(0).toBool();
        l.text = fertig.first().at(1).toString();
        l.pfad = fertig.first().at(2).toString();
        return l;
    }

private slots:
    // Each test and each data row gets a root of its own. The archive folder stays empty here;
    // tauschHindernisse() relies on that when it removes it with rmdir().
    void init()
    {
        m_wurzel = TestUmgebung::basis() + "/wurzel" + QString::number(++m_nummer);
        m_db = m_wurzel + "/kavi_reise.db";
        m_pdf = m_wurzel + "/PDF";
        m_pre = m_wurzel + "/pre_restore_backups";
        m_backups = m_wurzel + "/backups";
        QVERIFY(TestUmgebung::datenbankMitFahrzeug(m_db, "Livemobil"));
        TestUmgebung::schreibeDatei(m_pdf + "/Fotos/a.jpg", "Foto A");
        TestUmgebung::schreibeDatei(m_pdf + "/Texte/b.pdf", "Text B");
        TestUmgebung::schreibeDatei(m_pdf + "/Navigation/c.gpx", "Track C");
        QDir().mkpath(m_wurzel + "/archive");
    }

    // A fault switched on by stoerungAn() outlives the test that set it and would strike the
    // following ones.
    void cleanup() { FsUtils::stoerungAufheben(); }

    // ---- backup ----

    void fortschrittBeiDreiDateien()
    {
        const QString ziel = neuesZiel();
        const Lauf l = sichern(ziel);
        QVERIFY2(l.erfolg, qPrintable(l.text));
        QCOMPARE(l.text, "Backup erfolgreich erstellt:\n" + ziel);
        QCOMPARE(l.pfad, ziel);
        // Two reports before the files, one for each of the three files and one at the end. The
        // values are whole percentages rounded down: 1 of 3 gives 33, 2 of 3 gives 66. The file
        // names are left open, so the order of copying does not matter.
        QCOMPARE(l.fortschritt.size(), 6);
        QCOMPARE(l.fortschritt.at(0), QString("0 Backup wird vorbereitet..."));
        QCOMPARE(l.fortschritt.at(1), QString("2 Datenbank kopiert"));
        QVERIFY(l.fortschritt.at(2).startsWith("33 Kopiere: ") && l.fortschritt.at(2).endsWith(" (1/3)"));
        QVERIFY(l.fortschritt.at(3).startsWith("66 Kopiere: ") && l.fortschritt.at(3).endsWith(" (2/3)"));
        QVERIFY(l.fortschritt.at(4).startsWith("100 Kopiere: ") && l.fortschritt.at(4).endsWith(" (3/3)"));
        QCOMPARE(l.fortschritt.at(5), QString("100 Backup abgeschlossen"));
        QCOMPARE(TestUmgebung::baumListe(ziel + "/PDF"), TestUmgebung::baumListe(m_pdf));
        QCOMPARE(TestUmgebung::liesDatei(ziel + "/kavi_reise.db"), TestUmgebung::liesDatei(m_db));
    }

    // A report is due when the whole percentage changes, not for each file. With 250 + 3 = 253
    // files, file 1 gives 100 / 253 = 0, file 2 gives 200 / 253 = 0 again and stays silent, file 3
    // gives 300 / 253 = 1.
    void vieleDateienEinBerichtJeBalkenwert()
    {
        for (int i = 0; i < 250; ++i)
            TestUmgebung::schreibeDatei(m_pdf + "/Fotos/viele/" + QString::number(i) + ".jpg", "x");
        const Lauf l = sichern(neuesZiel());
        QVERIFY2(l.erfolg, qPrintable(l.text));
        const QStringList dateien = l.fortschritt.filter("Kopiere:");
        // One report for each value from 0 (the first file of 253) to 100.
        QCOMPARE(dateien.size(), 101);
        int vorher = -1;
        for (const QString &zeile : dateien) {
            const int wert = zeile.section(' ', 0, 0).toInt();
            // Strictly rising: together with the count of 101 and the range 0 to 100, no value is
            // missing or doubled.
            QVERIFY2(wert > vorher, qPrintable(zeile));
            vorher = wert;
        }
        QVERIFY(dateien.last().startsWith("100 ") && dateien.last().endsWith("(253/253)"));
    }

    // The status line names a file as it is called, "%1" and all.
    void fortschrittNenntDenDateinamen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("%1") << "Tour %1.jpg";
        QTest::newRow("%2 vor %1") << "%2 vor %1.jpg";
        QTest::newRow("%3") << "Bild %3.jpg";
        QTest::newRow("Prozent am Ende") << "100%";
    }
    void fortschrittNenntDenDateinamen()
    {
        QFETCH(QString, name);
        TestUmgebung::schreibeDatei(m_pdf + "/Fotos/" + name, "Foto mit Prozent");
        const Lauf l = sichern(neuesZiel());
        QVERIFY2(l.erfolg, qPrintable(l.text));
        // escape() takes the dot of the name literally. The new file is one of four and may be
        // copied at any position, hence 1 to 4.
        const QRegularExpression zeile("^\\d+ Kopiere: " + QRegularExpression::escape(name) + " \\([1-4]/4\\)$");
        QVERIFY2(l.fortschritt.indexOf(zeile) >= 0, qPrintable(l.fortschritt.join("\n")));
    }

    void abbruch_data()
    {
        QTest::addColumn<QString>("abbruchBei");
        QTest::addColumn<bool>("erfolg");
        // The request comes while the first file is reported, so the run must stop before the
        // second; after the last file a request comes too late and the backup is completed.
        QTest::newRow("vor Datei 2") << "(1/3)" << false;
        QTest::newRow("nach der letzten Datei") << "(3/3)" << true;
    }
    void abbruch()
    {
        QFETCH(QString, abbruchBei);
        QFETCH(bool, erfolg);
        const QString ziel = neuesZiel();
        const Lauf l = sichern(ziel, abbruchBei);
        QCOMPARE(l.erfolg, erfolg);
        if (erfolg) {
            QVERIFY(QFileInfo::exists(ziel + "/backup_info.txt"));
            QCOMPARE(FsUtils::countFiles(ziel + "/PDF"), 3);
        } else {
            QCOMPARE(l.text, QString("Backup abgebrochen."));
            // The database and the first file were already copied; a cancelled run has to take
            // them away again.
            QVERIFY(!FsUtils::isOccupied(ziel));
            QCOMPARE(l.fortschritt.filter("Kopiere:").size(), 1);
        }
    }

    // A listing with QDir's default filter would pass over hidden entries, and copying file by
    // file would lose empty folders. Both belong to the tree and must arrive in the backup.
    void versteckteDateienUndLeereOrdner()
    {
        TestUmgebung::schreibeDatei(m_pdf + "/.versteckt", "unsichtbar");
        TestUmgebung::schreibeDatei(m_pdf + "/.cache/innen.txt", "auch unsichtbar");
        QDir().mkpath(m_pdf + "/Leer/Tiefer");
        const QString ziel = neuesZiel();
        QVERIFY(sichern(ziel).erfolg);
        QCOMPARE(TestUmgebung::baumListe(ziel + "/PDF"), TestUmgebung::baumListe(m_pdf));
        QVERIFY(QFileInfo(ziel + "/PDF/Leer/Tiefer").isDir());
    }

    void vorhandenesZielBleibtUnberuehrt_data()
    {
        QTest::addColumn<bool>("mitDatenbank");
        QTest::newRow("mit Datenbank") << true;
        QTest::newRow("ohne Datenbank") << false;
    }
    // Other failures remove the target folder, but here it was there before the run and belongs to
    // somebody else. The worker must give up without adding, replacing or deleting anything in it,
    // whether or not it holds a database.
    void vorhandenesZielBleibtUnberuehrt()
    {
        QFETCH(bool, mitDatenbank);
        const QString ziel = neuesZiel();
        TestUmgebung::schreibeDatei(ziel + "/fremd.txt", "gehoert jemand anderem");
        if (mitDatenbank)
            TestUmgebung::schreibeDatei(ziel + "/kavi_reise.db", "alte Datenbank");
        const QStringList vorher = TestUmgebung::baumListe(ziel);
        const Lauf l = sichern(ziel);
        QVERIFY(!l.erfolg);
        QVERIFY(l.text.startsWith("Datenbank konnte nicht kopiert werden:\n" + ziel + "/kavi_reise.db"));
        QCOMPARE(TestUmgebung::baumListe(ziel), vorher);
        QVERIFY(l.pfad.isEmpty());
    }

    void beschreibungsdatei()
    {
        const QString ziel = neuesZiel();
        QVERIFY(sichern(ziel).erfolg);
        const QStringList z = dateiZeilen(ziel + "/backup_info.txt");
        QCOMPARE(z.size(), 9); // eight lines, each ended by a line feed
        QCOMPARE(z.at(0), QString("Kavi-Vivar Backup"));
        QCOMPARE(z.at(1), QString(18, '='));
        QCOMPARE(z.at(2), QString());
        QVERIFY(QRegularExpression("^Erstellt:        \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$").match(z.at(3)).hasMatch());
        QCOMPARE(z.at(4), QString("App-Version:     1.0"));
        QCOMPARE(z.at(5), "DB-Groesse:      " + FsUtils::formatBytes(QFileInfo(m_db).size()));
        // The three documents from init() hold 6 + 6 + 7 = 19 bytes.
        QCOMPARE(z.at(6), QString("PDF-Groesse:     19 B"));
        QCOMPARE(z.at(7), QString("PDF-Dateianzahl: 3"));
        QCOMPARE(z.at(8), QString());
    }

    void baumOhneDateien()
    {
        FsUtils::removeDirRecursive(m_pdf);
        QDir().mkpath(m_pdf + "/Fotos");
        const QString ziel = neuesZiel();
        // Nothing is left to cancel once the database is copied.
        const Lauf l = sichern(ziel, "Datenbank kopiert");
        QVERIFY2(l.erfolg, qPrintable(l.text));
        // A tree without a single file leaves no PDF folder in the backup, not even for the empty
        // Fotos; beside real files, as in versteckteDateienUndLeereOrdner(), empty folders are
        // kept.
        QVERIFY(!FsUtils::isOccupied(ziel + "/PDF"));
        QCOMPARE(dateiZeilen(ziel + "/backup_info.txt").at(7), QString("PDF-Dateianzahl: 0"));
    }

    void schlechteDatenbankGiltNichtAlsBackup_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("keine Datenbank") << QString();
        QTest::newRow("kein Fahrzeug") << "DELETE FROM tblfahrzeug";
    }
    void schlechteDatenbankGiltNichtAlsBackup()
    {
        QFETCH(QString, sql);
        // The row without a statement stands for a file that is no database at all; the other
        // keeps a readable database and takes out its vehicles.
        if (sql.isEmpty())
            TestUmgebung::schreibeDatei(m_db, QByteArray(4096, 'x'));
        else
            QVERIFY(TestUmgebung::sqlAufDatei(m_db, sql));
        const QString ziel = neuesZiel();
        const Lauf l = sichern(ziel);
        QVERIFY(!l.erfolg);
        QVERIFY2(l.text.contains("Prüfung nicht bestanden"), qPrintable(l.text));
        // The copy itself worked, but a backup that fails the check must not stay behind looking
        // like a usable one.
        QVERIFY(!FsUtils::isOccupied(ziel));
    }

    // A damaged but readable live database must not keep the user from having a backup. The run
    // succeeds, its message names the damage, and the description file carries a line about it,
    // from which backupZustand() later tells the state.
    void beschaedigtesTagebuchWirdSoGesichertWieEsIst()
    {
        // One damaged page: integrity_check fails, the vehicle is still there.
        QVERIFY(TestUmgebung::seiteBeschaedigen(m_db, "tblreise"));
        // The two checks answer different questions: sanityCheck() still finds the expected data,
        // datenbankGesund() rejects the file because of the bad page.
        QVERIFY(BackupWorker::sanityCheck(m_db, "fixture"));
        QVERIFY(!BackupWorker::datenbankGesund(m_db, "fixture"));
        const QByteArray journal = TestUmgebung::liesDatei(m_db);
        const QString ziel = neuesZiel();
        const Lauf l = sichern(ziel);
        QVERIFY2(l.erfolg, qPrintable(l.text));
        QCOMPARE(l.pfad, ziel);
        QVERIFY2(l.text.contains("Die Datenbank des Tagebuchs selbst hat die Prüfung (integrity_check) nicht "
                                 "bestanden:\n" + m_db),
                 qPrintable(l.text));
        QVERIFY2(l.text.contains("Dieses Backup enthält sie so, wie sie ist (byteweise kopiert):\n" + ziel),
                 qPrintable(l.text));
        // Source and copy are both compared with the bytes read before the run: nothing was
        // repaired on the way, and reading did not alter the live file.
        QCOMPARE(TestUmgebung::liesDatei(ziel + "/kavi_reise.db"), journal);
        QCOMPARE(TestUmgebung::liesDatei(m_db), journal);
        QCOMPARE(TestUmgebung::baumListe(ziel + "/PDF"), TestUmgebung::baumListe(m_pdf));
        const QStringList z = dateiZeilen(ziel + "/backup_info.txt");
        // value() returns an empty text where at() would stop the program if the file had fewer
        // lines.
        QCOMPARE(z.value(7), QString("PDF-Dateianzahl: 3"));
        QCOMPARE(z.value(8), QString("Zustand:         Datenbank beschaedigt (integrity_check fehlgeschlagen)"));
        QCOMPARE(BackupWorker::backupZustand(ziel), BackupWorker::Zustand::Beschaedigt);
        const QList<QVariantList> fahrzeug = TestUmgebung::zeilenAufDatei(
            ziel + "/kavi_reise.db", "SELECT fahrzeug_bez FROM tblfahrzeug WHERE fahrzeug_bez = 'Livemobil'");
        QCOMPARE(fahrzeug.size(), 1);
        // COUNT(*) gives exactly one row when the table can be read, so the size shows that it is
        // still accessible in the copy.
        QCOMPARE(TestUmgebung::zeilenAufDatei(ziel + "/kavi_reise.db", "SELECT COUNT(*) FROM tblkontakt").size(), 1);
    }

    void zustandDesBackups_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<BackupWorker::Zustand>("zustand");
        QTest::newRow("fertig") << "" << BackupWorker::Zustand::Gut;
        QTest::newRow("ohne Beschreibung") << "ohne" << BackupWorker::Zustand::Unvollstaendig;
        QTest::newRow("Beschreibung halb geschrieben") << "halb" << BackupWorker::Zustand::Unvollstaendig;
        QTest::newRow("Beschreibung ist ein Ordner") << "ordner" << BackupWorker::Zustand::Unvollstaendig;
        QTest::newRow("Datenbank beschaedigt vermerkt") << "vermerk" << BackupWorker::Zustand::Beschaedigt;
    }
    // Starts from a finished backup and spoils its description file. The state is read from the
    // folder as it lies there, without the worker that made it.
    void zustandDesBackups()
    {
        QFETCH(QString, fall);
        QFETCH(BackupWorker::Zustand, zustand);
        const QString ziel = neuesZiel();
        QVERIFY(sichern(ziel).erfolg);
        const QString info = ziel + "/backup_info.txt";
        const QByteArray text = TestUmgebung::liesDatei(info);
        // Each case but the finished one begins without the file. "ohne" needs no more; for
        // "ordner" the name has to be free, or mkpath() could not create a folder there.
        if (fall != "")
            QVERIFY(QFile::remove(info));
        // Cuts the text just before its last line, as if writing had broken off. The lines before
        // it are intact, so their presence alone must not make the backup count as complete.
        if (fall == "halb")
            TestUmgebung::schreibeDatei(info, text.left(text.indexOf("PDF-Dateianzahl")));
        if (fall == "ordner")
            QVERIFY(QDir().mkpath(info));
        // The remark is added to a complete description, so the backup is whole but marked as
        // damaged.
        if (fall == "vermerk")
            TestUmgebung::schreibeDatei(info, text + BackupWorker::beschaedigtVermerk().toUtf8());
        QCOMPARE(BackupWorker::backupZustand(ziel), zustand);
    }

    void nichtKopierbareDateiVerwirftDasBackup()
    {
        const QString link = m_pdf + "/Fotos/verwaist.jpg";
        // A link to a missing target can be created and is listed in its folder, but there is
        // nothing to open for copying. This gives a file error without any change of permissions.
        QVERIFY(QFile::link(m_wurzel + "/gibt-es-nicht.jpg", link));
        const QString ziel = neuesZiel();
        const Lauf l = sichern(ziel);
        QVERIFY(!l.erfolg);
        QCOMPARE(l.text, "Fehler beim Kopieren des PDF-Ordners.\n\nNicht kopierbar:\n" + link);
        QVERIFY(!FsUtils::isOccupied(ziel));
    }

    void beschreibungNichtSchreibbarVerwirftDasBackup()
    {
        const QString ziel = neuesZiel();
        // A folder where the description file must go, put there once the last file is copied.
        const Lauf l = laufen({}, [&](BackupWorker &w) {
            // The handler runs inside the worker's emit, after the last file and before the
            // description is written. Placed there earlier, the folder would make the target
            // occupied from the start.
            connect(&w, &BackupWorker::progressUpdate, &w, [&](int, const QString &t) {
                if (t.endsWith("(3/3)"))
                    QDir().mkpath(ziel + "/backup_info.txt");
            });
            w.doBackup(m_db, m_pdf, ziel, "1.0", {});
        });
        QVERIFY(!l.erfolg);
        QVERIFY2(l.text.startsWith("backup_info.txt konnte nicht geschrieben werden"), qPrintable(l.text));
        QVERIFY(!FsUtils::isOccupied(ziel));
    }

    // An unreadable folder is no empty folder: the backup is not good.
    void nichtAuflistbarerOrdnerVerwirftDasBackup_data()
    {
        QTest::addColumn<QString>("ordner");
        QTest::addColumn<QString>("text");
        // The locked folder in the second row is called PDF too but lies in the archive: the
        // message has to go by the part of the data being copied, not by the folder's name.
        QTest::newRow("im PDF-Ordner") << "/PDF/Fotos" << "Fehler beim Kopieren des PDF-Ordners.";
        QTest::newRow("im Archiv") << "/archive/alt_2024/PDF" << "Fehler beim Kopieren des Datenverzeichnisses.";
    }
    void nichtAuflistbarerOrdnerVerwirftDasBackup()
    {
        QFETCH(QString, ordner);
        QFETCH(QString, text);
        TestUmgebung::schreibeDatei(m_wurzel + "/archive/alt_2024/PDF/Fotos/x.jpg", "Archivfoto");
        const QString gesperrt = m_wurzel + ordner;
        // The fault makes listing this one folder fail with EACCES. Taken for an empty folder, it
        // would give a backup that lacks its files without a word.
        TestUmgebung::stoerungAn(FsUtils::Vorgang::Auflisten, gesperrt, EACCES);
        const QString ziel = neuesZiel();
        const Lauf l = sichern(ziel, {}, {m_wurzel + "/archive"});
        QVERIFY(!l.erfolg);
        QCOMPARE(l.text, text + "\n\nNicht kopierbar:\n" + gesperrt);
        QVERIFY(!FsUtils::isOccupied(ziel));
        QCOMPARE(l.keinPlatz, 0);
    }

    // Whatever write does not fit, the message names the full backup folder, not a healthy file.
    void keinPlatz_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<int>("fehler");
        QTest::newRow("Datenbank") << "/kavi_reise.db" << int(ENOSPC);
        QTest::newRow("Datei im PDF-Ordner") << "/PDF/Texte/b.pdf" << int(ENOSPC);
        QTest::newRow("weiterer Eintrag") << "/archive/alt/x.jpg" << int(ENOSPC);
        // An exhausted quota is treated like a full disk; EIO in the next row stands for write
        // errors that have nothing to do with space.
        QTest::newRow("Kontingent erschoepft") << "/PDF/Texte/b.pdf" << int(EDQUOT);
        QTest::newRow("anderer Schreibfehler") << "/PDF/Texte/b.pdf" << int(EIO);
    }
    void keinPlatz()
    {
        QFETCH(QString, ziel);
        QFETCH(int, fehler);
        TestUmgebung::schreibeDatei(m_wurzel + "/archive/alt/x.jpg", "Archivfoto");
        const QString ordner = neuesZiel();
        // The fault lies on the path inside the backup folder, so the source file stays readable.
        // That is why the message about space names the parent of the target, while the one for
        // EIO names the source file.
        TestUmgebung::stoerungAn(FsUtils::Vorgang::Schreiben, ordner + ziel, fehler);
        const Lauf l = sichern(ordner, {}, {m_wurzel + "/archive"});
        QVERIFY(!l.erfolg);
        QVERIFY(!FsUtils::isOccupied(ordner));
        if (fehler != EIO) {
            QCOMPARE(l.text,
                     "Nicht genug Platz im Backup-Verzeichnis:\n" + m_backups + "\n\nDas Backup wurde verworfen.");
            // One signal, sent before finished; see the weighting in laufen().
            QCOMPARE(l.keinPlatz, 1);
        } else {
            QCOMPARE(l.text, "Fehler beim Kopieren des PDF-Ordners.\n\nNicht kopierbar:\n" + m_pdf + "/Texte/b.pdf");
            QCOMPARE(l.keinPlatz, 0);
        }
    }

    // The description file is the mark of a finished backup: a user's entry of that name goes in beside it.
    void namenImBackup_data()
    {
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QStringList>("imBackup");
        QTest::newRow("keine Ueberschneidung") << QStringList({"archive", "notizen.txt"})
                                               << QStringList({"archive", "notizen.txt"});
        QTest::newRow("Beschreibungsdatei") << QStringList({"archive", "backup_info.txt"})
                                            << QStringList({"archive", "backup_info_2.txt"});
        // The second entry keeps its name, so the first has to skip "_2" and becomes "_3". Names
        // that come later in the list count as taken as well.
        QTest::newRow("freier Name schon vergeben") << QStringList({"backup_info.txt", "backup_info_2.txt"})
                                                    << QStringList({"backup_info_3.txt", "backup_info_2.txt"});
        // The number goes before the extension if there is one and to the end of the name
        // otherwise.
        QTest::newRow("Datenbank und PDF-Ordner") << QStringList({"PDF", "kavi_reise.db"})
                                                  << QStringList({"PDF_2", "kavi_reise_2.db"});
    }
    void namenImBackup()
    {
        QFETCH(QStringList, namen);
        QFETCH(QStringList, imBackup);
        QCOMPARE(BackupWorker::namenImBackup(namen), imBackup);
    }

    void benutzereintragNamensBackupInfo_data()
    {
        QTest::addColumn<bool>("ordner");
        QTest::newRow("Datei") << false;
        QTest::newRow("Ordner") << true;
    }
    void benutzereintragNamensBackupInfo()
    {
        QFETCH(bool, ordner);
        const QString eigen = m_wurzel + "/backup_info.txt";
        TestUmgebung::schreibeDatei(ordner ? eigen + "/innen.txt" : eigen, "meine Notizen");
        const QString ziel = neuesZiel();
        const Lauf l = sichern(ziel, {}, {eigen});
        QVERIFY2(l.erfolg, qPrintable(l.text));
        // The reserved name still belongs to the worker's own description, so backupZustand() does
        // not read the user's notes in its place.
        QVERIFY(dateiZeilen(ziel + "/backup_info.txt").startsWith("Kavi-Vivar Backup"));
        QCOMPARE(TestUmgebung::liesDatei(ziel + (ordner ? "/backup_info_2.txt/innen.txt" : "/backup_info_2.txt")),
                 QByteArray("meine Notizen"));
    }

    void weitereEintraegeDesDatenverzeichnisses()
    {
        TestUmgebung::schreibeDatei(m_wurzel + "/archive/alt_2024/archiv.db", "Archiv");
        TestUmgebung::schreibeDatei(m_wurzel + "/archive/alt_2024/PDF/Fotos/x.jpg", "Archivfoto");
        // Archives lie read-only in the data folder, and such folders must be copied with their
        // contents as well.
        QVERIFY(FsUtils::setDirReadonlyRecursive(m_wurzel + "/archive/alt_2024"));
        TestUmgebung::schreibeDatei(m_wurzel + "/kavi_reise.db.bak_pre_wechsel_2024", "Sicherheitskopie");
        const QString ziel = neuesZiel();
        const Lauf l = sichern(ziel, {}, {m_wurzel + "/archive", m_wurzel + "/kavi_reise.db.bak_pre_wechsel_2024"});
        // Undone before the checks, since a failing one leaves the method and the folders would
        // stay locked against removal.
        FsUtils::setDirWritableRecursive(m_wurzel + "/archive");
        QVERIFY2(l.erfolg, qPrintable(l.text));
        QCOMPARE(TestUmgebung::baumListe(ziel + "/archive"), TestUmgebung::baumListe(m_wurzel + "/archive"));
        QCOMPARE(TestUmgebung::liesDatei(ziel + "/kavi_reise.db.bak_pre_wechsel_2024"), QByteArray("Sicherheitskopie"));
        // Six files in one count: three documents, two from the archive and the safety copy. It is
        // the line before last because "100 Backup abgeschlossen" follows.
        QVERIFY(l.fortschritt.at(l.fortschritt.size() - 2).endsWith("(6/6)"));
    }

    // ---- restore ----

    void restoreTauschtAlles()
    {
        const QString quelle = backupAnlegen("kavi_backup_2025-01-01_10-00-00");
        // Read before the run, because the restore moves database and tree away; both are looked
        // for in the folder of old data afterwards.
        const QByteArray alteDb = TestUmgebung::liesDatei(m_db);
        const QStringList alterBaum = TestUmgebung::baumListe(m_pdf);
        const Lauf l = zurueckspielen(quelle);
        QVERIFY2(l.erfolg, qPrintable(l.text));
        QVERIFY(l.pfad.isEmpty());

        QCOMPARE(TestUmgebung::liesDatei(m_db), TestUmgebung::liesDatei(quelle + "/kavi_reise.db"));
        QCOMPARE(TestUmgebung::baumListe(m_pdf), TestUmgebung::baumListe(quelle + "/PDF"));
        // The old data lie in one folder under pre_restore_backups, itself a folder a restore accepts.
        const QStringList beiseite = QDir(m_pre).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(beiseite.size(), 1);
        const QString alt = m_pre + "/" + beiseite.first();
        QCOMPARE(TestUmgebung::liesDatei(alt + "/kavi_reise.db"), alteDb);
        QCOMPARE(TestUmgebung::baumListe(alt + "/PDF"), alterBaum);
        QVERIFY(l.text.startsWith("Restore erfolgreich abgeschlossen."));
        QVERIFY(l.text.endsWith("\n" + alt));
        QVERIFY(!FsUtils::isOccupied(BackupWorker::stagingOrdner(m_wurzel)));
        QCOMPARE(l.fortschritt.last(), QString("100 Restore abgeschlossen"));
        QVERIFY(l.fortschritt.contains("95 Daten werden getauscht..."));
    }

    void restoreLaesstLiveDatenBeiFehlern_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QString>("abbruchBei");
        QTest::addColumn<QString>("meldung");
        // Each row brings one failure at a different stage: while copying, while checking the
        // copy, before anything is copied, or during the exchange. The two rows that cancel do so
        // in the middle of the copying and just after it, before live data are touched.
        QTest::newRow("Datei nicht kopierbar") << "link" << "" << "Fehler beim Kopieren des Backups.";
        QTest::newRow("Ordner nicht auflistbar") << "auflisten" << "" << "Fehler beim Kopieren des Backups.";
        QTest::newRow("Abbruch mitten im Kopieren") << "" << "(1/3)" << "Restore abgebrochen.";
        QTest::newRow("Abbruch nach dem Kopieren") << "" << "wird geprüft..." << "Restore abgebrochen.";
        QTest::newRow("Backup-DB beschaedigt") << "kaputt" << "" << "Die Datenbank des Backups ist beschädigt";
        QTest::newRow("Backup-DB halb geschrieben") << "halb" << "" << "Die Datenbank des Backups ist beschädigt";
        QTest::newRow("Backup-DB ohne Fahrzeug") << "ohneFahrzeug" << "" << "Die Datenbank des Backups ist beschädigt";
        QTest::newRow("Backup-DB fehlt") << "ohneDb" << "" << "Backup unvollständig: DB-Datei fehlt:";
        // A file stands where the folder for the old data belongs, so the copy succeeds and the
        // failure comes with the exchange.
        QTest::newRow("Tausch: pre_restore_backups ist eine Datei") << "preDatei" << "" << "Restore beim Tausch";
        // The leftover of an earlier run lies in the work folder; a cancelled restore has to clear
        // that away too.
        QTest::newRow("Arbeitsordner von frueher") << "staging" << "(1/3)" << "Restore abgebrochen.";
    }
    void restoreLaesstLiveDatenBeiFehlern()
    {
        QFETCH(QString, fall);
        QFETCH(QString, abbruchBei);
        QFETCH(QString, meldung);
        const QString quelle = backupAnlegen("kavi_backup_x");
        const QString backupDb = quelle + "/kavi_reise.db";
        if (fall == "link")
            QVERIFY(QFile::link(quelle + "/nirgends", quelle + "/PDF/Fotos/verwaist.jpg"));
        if (fall == "auflisten")
            TestUmgebung::stoerungAn(FsUtils::Vorgang::Auflisten, quelle + "/PDF/Texte", EACCES);
        if (fall == "kaputt")
            TestUmgebung::schreibeDatei(backupDb, QByteArray(8192, 'x'));
        if (fall == "halb") {
            // The first half of a real database: the header is fine, the pages it names are missing.
            QByteArray db = TestUmgebung::liesDatei(backupDb);
            TestUmgebung::schreibeDatei(backupDb, db.left(db.size() / 2));
        }
        if (fall == "ohneFahrzeug")
            QVERIFY(TestUmgebung::sqlAufDatei(backupDb, "DELETE FROM tblfahrzeug"));
        if (fall == "ohneDb")
            QVERIFY(QFile::remove(backupDb));
        if (fall == "preDatei")
            TestUmgebung::schreibeDatei(m_pre, "im Weg");
        if (fall == "staging")
            TestUmgebung::schreibeDatei(BackupWorker::stagingOrdner(m_wurzel) + "/PDF/rest.jpg", "Rest");

        // Taken after the obstacle is in place, so that the comparison shows what the restore did
        // and not what the test prepared.
        const QStringList vorher = liveZustand();
        const Lauf l = zurueckspielen(quelle, abbruchBei);
        QVERIFY(!l.erfolg);
        QVERIFY2(l.text.startsWith(meldung), qPrintable(l.text));
        // Without a database in the backup the run ends with the message about the missing file,
        // which does not carry this sentence.
        if (fall != "ohneDb")
            QVERIFY2(l.text.endsWith("Die aktiven Daten sind unverändert."), qPrintable(l.text));
        QCOMPARE(liveZustand(), vorher);
        QVERIFY(!FsUtils::isOccupied(BackupWorker::stagingOrdner(m_wurzel)));
        // No old data may have been set aside. entryList() is empty for a missing folder as well,
        // so it does not matter whether the folder was created; in the excluded case the path is a
        // file.
        if (fall != "preDatei")
            QCOMPARE(QDir(m_pre).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void tauschHindernisse_data()
    {
        QTest::addColumn<QString>("hindernis");
        QTest::newRow("Ordner fuer die alten Daten ist eine Datei") << "beiseite";
        QTest::newRow("Archiv-Ordner ist eine Datei") << "archive";
        QTest::newRow("alter PDF-Ordner kann nicht beiseite") << "beiseite/PDF";
        QTest::newRow("neuer PDF-Ordner kann nicht hinein") << "staging/PDF";
        QTest::newRow("alte Datenbank kann nicht beiseite") << "beiseite/kavi_reise.db";
        QTest::newRow("neue Datenbank kann nicht hinein") << "staging/kavi_reise.db";
    }
    // Calls the exchange directly, without the worker, with staged data made by hand. Each case
    // blocks one move, and whatever was moved before it has to go back: the live state is the same
    // as before and zurueckgenommen is set.
    void tauschHindernisse()
    {
        QFETCH(QString, hindernis);
        const QString staging = m_wurzel + "/bereit";
        const QString beiseite = m_pre + "/2025-01-01_10-00-00";
        QVERIFY(TestUmgebung::datenbankMitFahrzeug(staging + "/kavi_reise.db", "Neu"));
        TestUmgebung::schreibeDatei(staging + "/PDF/Fotos/neu.jpg", "neu");
        TestUmgebung::schreibeDatei(staging + "/archive/neues_archiv/archiv.db", "Archiv");
        // A dangling link or a file where a move must go; a staged piece that is gone.
        if (hindernis == "beiseite")
            TestUmgebung::schreibeDatei(beiseite, "im Weg");
        else if (hindernis == "archive")
            QVERIFY(QDir(m_wurzel).rmdir("archive")
                    && QFileInfo(TestUmgebung::schreibeDatei(m_wurzel + "/archive", "im Weg")).isFile());
        else if (hindernis.startsWith("beiseite/"))
            QVERIFY(QDir().mkpath(m_pre) && QDir().mkpath(beiseite)
                    && QFile::link(m_wurzel + "/nirgends", beiseite + hindernis.mid(8)));
        else
            QVERIFY(FsUtils::removeEntry(staging + hindernis.mid(7)));

        // The case name also holds the path of the obstacle: mid(8) turns "beiseite/PDF" into
        // "/PDF", and mid(7) does the same for "staging/PDF". The live state is recorded after
        // that, as the case "archive" changes it itself.
        const QStringList vorher = liveZustand();
        const DatenTausch::Ergebnis e = DatenTausch::ausfuehren({staging, m_db, m_pdf, m_wurzel + "/archive", beiseite});
        QVERIFY(!e.ok);
        QVERIFY(e.zurueckgenommen);
        QVERIFY(!e.fehler.isEmpty());
        QCOMPARE(liveZustand(), vorher);
        // The staged archive may have been brought in before the failure and must then be gone
        // again.
        QVERIFY(!FsUtils::isOccupied(m_wurzel + "/archive/neues_archiv"));
        // The folder for the old data is removed by the rollback; in the other cases the test's
        // own obstacle lies there.
        if (!hindernis.startsWith("beiseite"))
            QVERIFY(!FsUtils::isOccupied(beiseite));
    }

    void restoreAusSchreibgeschuetztemBackup()
    {
        const QString quelle = backupAnlegen("kavi_backup_x");
        // A backup may lie on the disk write-protected. If the copies kept that, the program could
        // not write to its restored database or add documents.
        QVERIFY(FsUtils::setDirReadonlyRecursive(quelle));
        const Lauf l = zurueckspielen(quelle);
        // Before the checks, so that the source can be removed even if one of them fails.
        FsUtils::setDirWritableRecursive(quelle);
        QVERIFY2(l.erfolg, qPrintable(l.text));
        QVERIFY(QFileInfo(m_db).permissions() & QFile::WriteOwner);
        QVERIFY(QFileInfo(m_pdf + "/Fotos").permissions() & QFile::WriteOwner);
    }

    void restoreOhnePdfImBackup()
    {
        const QString quelle = backupAnlegen("kavi_backup_x");
        QVERIFY(FsUtils::removeDirRecursive(quelle + "/PDF"));
        const Lauf l = zurueckspielen(quelle);
        QVERIFY2(l.erfolg, qPrintable(l.text));
        QCOMPARE(TestUmgebung::liesDatei(m_db), TestUmgebung::liesDatei(quelle + "/kavi_reise.db"));
        // The restore takes a backup without documents as a tree with no files: the live folder
        // exists afterwards but is empty, and the old documents do not remain in it.
        QVERIFY(QFileInfo(m_pdf).isDir());
        QCOMPARE(FsUtils::countFiles(m_pdf), 0);
    }

    void restoreOhneLiveDatenbank()
    {
        QVERIFY(QFile::remove(m_db));
        const QString quelle = backupAnlegen("kavi_backup_x");
        const Lauf l = zurueckspielen(quelle);
        QVERIFY2(l.erfolg, qPrintable(l.text));
        QCOMPARE(TestUmgebung::liesDatei(m_db), TestUmgebung::liesDatei(quelle + "/kavi_reise.db"));
        // value(0) gives an empty text if no folder was made, and the check of the PDF folder
        // below then fails instead of the program stopping.
        const QString alt = m_pre + "/" + QDir(m_pre).entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0);
        // There was no live database to set aside, which is no error; the document tree is put
        // aside all the same.
        QVERIFY(!FsUtils::isOccupied(alt + "/kavi_reise.db"));
        QVERIFY(QFileInfo(alt + "/PDF").isDir());
    }

    // Database and documents are replaced, archives are merged: one folder exists in the backup
    // alone and must come back, the other exists on both sides with different contents.
    void restoreBringtFehlendeArchiveZurueck()
    {
        const QString quelle = backupAnlegen("kavi_reset_x");
        TestUmgebung::schreibeDatei(quelle + "/archive/weg_2024/archiv.db", "verlorenes Archiv");
        TestUmgebung::schreibeDatei(quelle + "/archive/weg_2024/PDF/Fotos/f.jpg", "Archivfoto");
        TestUmgebung::schreibeDatei(quelle + "/archive/da_2023/archiv.db", "Archiv im Backup");
        TestUmgebung::schreibeDatei(m_wurzel + "/archive/da_2023/archiv.db", "Archiv live");
        const Lauf l = zurueckspielen(quelle);
        QVERIFY2(l.erfolg, qPrintable(l.text));
        QCOMPARE(TestUmgebung::liesDatei(m_wurzel + "/archive/weg_2024/archiv.db"), QByteArray("verlorenes Archiv"));
        QCOMPARE(TestUmgebung::liesDatei(m_wurzel + "/archive/weg_2024/PDF/Fotos/f.jpg"), QByteArray("Archivfoto"));
        // An archive that is live stays as it is; one that comes back is read-only like every archive.
        QCOMPARE(TestUmgebung::liesDatei(m_wurzel + "/archive/da_2023/archiv.db"), QByteArray("Archiv live"));
        QVERIFY(!(QFileInfo(m_wurzel + "/archive/weg_2024/archiv.db").permissions() & QFile::WriteOwner));
        QVERIFY(!(QFileInfo(m_wurzel + "/archive/weg_2024").permissions() & QFile::WriteOwner));
        // The archive that came back is read-only and could not be deleted with its root
        // otherwise.
        FsUtils::setDirWritableRecursive(m_wurzel + "/archive");
    }

    void pruefungDerDatenbank_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<bool>("sanity");
        QTest::addColumn<bool>("gesund");
        QTest::newRow("gut") << "" << true << true;
        QTest::newRow("kein Fahrzeug") << "DELETE FROM tblfahrzeug" << false << false;
        QTest::newRow("leere Referenztabelle") << "DELETE FROM tbltankenvoleinh" << false << false;
        QTest::newRow("keine Datenbank") << "x" << false << false;
        QTest::newRow("Datei fehlt") << "fehlt" << false << false;
    }
    // The text in fall is a key for two cases and otherwise the statement to run on the database;
    // the good case leaves the file alone. A damaged page, where the two checks differ, is covered
    // by beschaedigtesTagebuchWirdSoGesichertWieEsIst().
    void pruefungDerDatenbank()
    {
        QFETCH(QString, fall);
        QFETCH(bool, sanity);
        QFETCH(bool, gesund);
        if (fall == "x")
            TestUmgebung::schreibeDatei(m_db, "SQLite format 3 - aber nicht wirklich");
        else if (fall == "fehlt")
            QVERIFY(QFile::remove(m_db));
        else if (!fall.isEmpty())
            QVERIFY(TestUmgebung::sqlAufDatei(m_db, fall));
        const QByteArray vorher = TestUmgebung::liesDatei(m_db);
        QCOMPARE(BackupWorker::sanityCheck(m_db, "pruefung"), sanity);
        QCOMPARE(BackupWorker::datenbankGesund(m_db, "pruefung"), gesund);
        // The check changes nothing and makes no file.
        QCOMPARE(TestUmgebung::liesDatei(m_db), vorher);
    }
};

KAVI_TEST_MAIN(TestBackupWorker)
#include "tst_backupworker.moc"
