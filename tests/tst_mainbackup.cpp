/*
 * Tests the backup window by clicking its buttons and by calling its static helpers, then compares
 * what is left on disk, in the list and in the dialogs. A test loads a DialogAntworter with its
 * answers before the click that opens the dialogs. abgeschlossen() then runs the event loop until
 * the answers are used up and the progress dialog is gone, and files, messages and m_beendet are
 * checked after that. liveZustand(), taken before and after, shows that a refused, cancelled or
 * failed operation left the live data as it was. A full disk or an unlistable folder is simulated
 * through the FsUtils hook, which cleanup() takes out again.
 */
#include "backupWorker.h"
#include "dbmanager.h"
#include "dialogantworter.h"
#include "fensterhilfe.h"
#include "fsutils.h"
#include "mainBackup.h"
#include "meldung.h"
#include "neustart.h"
#include "pfade.h"
#include "testumgebung.h"
#include "threadsperre.h"
#include "urlrecorder.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QSettings>
#include <QSqlDatabase>
#include <QTableView>
#include <QThread>

#include <cerrno>

using Fensterhilfe::meldungstext;

namespace {

// The root's entries without the backup folder: what a reset must hold in its backup.
QStringList ohneBackups(const QStringList &liste)
{
    // Order and content of the remaining entries stay as they were, so two results can be compared
    // directly.
    QStringList rest;
    for (const QString &z : liste) {
        // A test on the beginning, not on equality: it drops the folder's own entry together with
        // everything listed below it.
        if (!z.startsWith("backups"))
            rest << z;
    }
    return rest;
}

} // namespace

// A slot ending in _data supplies the rows for the slot of the same name, and init() and cleanup()
// run around every single row. Rows therefore share no files in the data root; of the members only
// m_nummer carries its value on.
class TestMainBackup : public QObject
{
    Q_OBJECT

private:
    // Counts the calls of the function installed in initTestCase(). 1 means the program would have
    // ended, 0 that it stayed open; init() sets it back for every row.
    int m_beendet = 0;
    // Is not reset between rows, so folders made outside the data root get a new name each time
    // and cannot meet leftovers of an earlier row.
    int m_nummer = 0;
    // Path of the file that currently carries the immutable flag, empty if there is none. It is a
    // member because cleanup() must take the flag off even when the test stopped at a failed
    // check.
    QString m_unveraenderlich;

    static QString wurzel() { return Pfade::datenWurzel(); }

    // The live data without the backup folder, so a new or deleted backup does not count as a
    // change to it. Two snapshots are equal only if the operation between them left the listed
    // tree alone.
    static QStringList liveZustand()
    {
        return ohneBackups(TestUmgebung::baumListe(wurzel()));
    }

    // The completion mark a finished backup writes last.
    static void beschreibungAnlegen(const QString &ordner, const QString &vermerk = {})
    {
        // The worker's state check goes by this file: without it a folder counts as incomplete,
        // and with the damage note appended it counts as holding a damaged database. The figures
        // in it are fillers.
        TestUmgebung::schreibeDatei(ordner + "/backup_info.txt",
                                    (BackupWorker::backupInfo(QDateTime::currentDateTime(), "1.0", 1, 1, 1) + vermerk)
                                        .toUtf8());
    }

    // The vehicle differs from the "Livemobil" that init() creates, so the database of such a
    // backup is not the live one and a restore is visible in the file's bytes.
    static QString backupOrdnerAnlegen(const QString &ordner, const QString &fahrzeug = "Backupmobil")
    {
        TestUmgebung::datenbankMitFahrzeug(ordner + "/kavi_reise.db", fahrzeug);
        TestUmgebung::schreibeDatei(ordner + "/PDF/Fotos/backup.jpg", "Foto im Backup");
        beschreibungAnlegen(ordner);
        return ordner;
    }

    // A backup folder as a finished backup leaves it ("gut"), as a backup cut short leaves it (no
    // description), or holding a journal that was damaged already.
    static QString backupMitZustand(const QString &ordner, const QString &zustand)
    {
        // Starts from a good backup and then spoils it, so each state differs from "gut" in its
        // own defect alone. "gut" matches neither branch below and stays as it is.
        backupOrdnerAnlegen(ordner);
        if (zustand == "unvollständig") {
            // The missing description is what makes the folder incomplete. The half-written PDF
            // only makes it look like a copy that was cut short.
            QFile::remove(ordner + "/backup_info.txt");
            TestUmgebung::schreibeDatei(ordner + "/PDF/Texte/halb.pdf", "bis hier");
        }
        if (zustand == "beschädigt") {
            // The damage goes into the pages of tblreise. The vehicle table stays readable, so the
            // simpler sanity check still passes and the refusal has to come from the recorded
            // state.
            TestUmgebung::seiteBeschaedigen(ordner + "/kavi_reise.db", "tblreise");
            // Writes the description again, this time with the note, because backupOrdnerAnlegen()
            // has already written one without it.
            beschreibungAnlegen(ordner, BackupWorker::beschaedigtVermerk());
        }
        return ordner;
    }

    template <typename T>
    static T *kind(QWidget &w, const char *name)
    {
        return Fensterhilfe::suche<T>(&w, name);
    }

    // Asks the view on every call instead of keeping a pointer, so the checks also hold if the
    // window gives the view another model when it refreshes.
    static QAbstractItemModel *liste(MainBackup &f) { return kind<QTableView>(f, "tableBackups")->model(); }

    // Columns as the tests use them: 0 date text, 1 total size, 2 database size, 3 PDF size, 4
    // folder name (hidden), 5 state.
    static QStringList listenTexte(MainBackup &f, int spalte) { return Fensterhilfe::spalte(liste(f), spalte); }

    // Makes the row of this folder the current one, which is what the restore and delete buttons
    // act on. Returns false if the list does not hold the folder, so callers wrap it in QVERIFY.
    static bool waehlen(MainBackup &f, const QString &ordnerName)
    {
        // Searches the hidden column, since the folder name identifies a backup exactly while
        // column 0 holds a text made from it.
        const int zeile = listenTexte(f, 4).indexOf(ordnerName);
        if (zeile < 0)
            return false;
        kind<QTableView>(f, "tableBackups")->setCurrentIndex(liste(f)->index(zeile, 0));
        return true;
    }

    // Every scripted answer given, no dialog left open, the operation's dialog gone.
    static bool abgeschlossen(MainBackup &f, const DialogAntworter &antworter)
    {
        // All three conditions must hold at once. Between two scripted boxes there may be no modal
        // widget for a moment, and only the count of open answers then shows that more is to come.
        const auto ruhig = [&] {
            // A hidden progress dialog counts as gone, because the object may live on as a child
            // of the window after the operation has ended.
            const bool dialogWeg = f.findChildren<QProgressDialog *>().isEmpty()
                                   || !f.findChildren<QProgressDialog *>().first()->isVisible();
            return antworter.offen() == 0 && !QApplication::activeModalWidget() && dialogWeg;
        };
        // qWaitFor keeps the event loop running, which the worker's queued signals and the
        // scripted answers need. After 20 seconds the operation counts as hung.
        if (!QTest::qWaitFor(ruhig, 20000))
            return false;
        // One more round delivers what closing the last box has queued, so a dialog that follows
        // it can still be noted as unexpected.
        QCoreApplication::processEvents();
        return antworter.unerwartet().isEmpty();
    }

    // The backup button, or the reset with its word and confirmation; then the further message boxes.
    static void sichernLassen(MainBackup &f, DialogAntworter &antworter, bool reset,
                              const QList<QMessageBox::StandardButton> &antworten)
    {
        // The reset asks for the word first and for the confirmation second. These two fill
        // entries 0 and 1 of the protocol, so the boxes that follow start at index 2, where a
        // plain backup has its first at 0.
        if (reset)
            antworter.text("LOESCHEN").messageBox(QMessageBox::Yes);
        for (const QMessageBox::StandardButton knopf : antworten)
            antworter.messageBox(knopf);
        // The click comes last: an answer added afterwards could be too late for the dialog it is
        // meant for.
        kind<QPushButton>(f, reset ? "pushReset" : "pushBackupStarten")->click();
    }

    // A reset answered through to the program's end, in a window of its own; the dialogs it showed.
    QStringList resetAusfuehren()
    {
        // The window lives only inside this method. A caller can thus open a fresh one afterwards,
        // as a user would after the restart.
        MainBackup f;
        f.show();
        DialogAntworter antworter;
        antworter.text("LOESCHEN").messageBox(QMessageBox::Yes).messageBox(QMessageBox::Ok);
        kind<QPushButton>(f, "pushReset")->click();
        // The end of the program may come a little after the last box has closed, hence the second
        // wait. QVERIFY cannot be used in a method that returns a value, so failure is reported as
        // a list of one entry; the callers' value(2) is then empty and their check fails.
        if (!abgeschlossen(f, antworter) || !QTest::qWaitFor([this] { return m_beendet == 1; }, 5000))
            return {"nicht abgeschlossen"};
        return antworter.protokoll();
    }

    static QStringList backups(const QString &praefix)
    {
        // Sorted by name, which for names with a timestamp is also the order of age, oldest first.
        // The tests rely on this when they take parts of the list with mid().
        return QDir(Pfade::backups()).entryList({praefix + "*"}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

private slots:
    void initTestCase()
    {
        // Replaces the real end of the program for the whole run, so that a finished restore or
        // reset raises the counter and the test process goes on.
        Neustart::setzeBeender([this] { ++m_beendet; });
    }

    void init()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
        // A backup without any vehicle fails the sanity check, so the live database needs one
        // before a backup of it can succeed.
        QVERIFY(TestUmgebung::fahrzeugAnlegen("Livemobil"));
        // Files in two different PDF subfolders, so that a copy has more than one branch of the
        // tree to bring over.
        TestUmgebung::schreibeDatei(Pfade::pdfFotos() + "a.jpg", "Foto A");
        TestUmgebung::schreibeDatei(Pfade::pdfNavigation() + "c.gpx", "Track C");
        // The setting outlives a test: pfadAendern() and backupOrdnerImPdfAusDenEinstellungen()
        // store a path of their own. Without it the window uses Pfade::backups().
        QSettings().remove("backup/pfad");
        m_beendet = 0;
    }

    void cleanup()
    {
        // Must come before the folders are touched: while the flag is set, not even root can
        // delete the file.
        if (!m_unveraenderlich.isEmpty())
            QProcess::execute("chattr", {"-i", m_unveraenderlich});
        m_unveraenderlich.clear();
        // The hook is global to the process. Left in place, it would make the next test's file
        // operations fail as well.
        FsUtils::stoerungAufheben();
        // An archive left read-only would keep the next test's root from going.
        FsUtils::setDirWritableRecursive(wurzel());
    }

    void anzeigeText_data()
    {
        // The prefix goes, the underscore after the date becomes a blank and the dashes of the
        // time become colons, so 14-03-22 turns into 14:03:22. A counter such as _2 follows after
        // a blank, and a name without a timestamp shows what is left behind the prefix.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("normal") << "kavi_backup_2025-06-01_14-03-22" << "2025-06-01 14:03:22";
        QTest::newRow("vor Reset") << "kavi_reset_2025-05-01_09-00-00" << "2025-05-01 09:00:00 (vor Reset)";
        QTest::newRow("zweites derselben Sekunde") << "kavi_backup_2025-06-01_14-03-22_2" << "2025-06-01 14:03:22 2";
        QTest::newRow("freier Name") << "kavi_backup_x" << "x";
    }
    void anzeigeText()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QCOMPARE(MainBackup::anzeigeText(name), text);
    }

    void listeReihenfolgeUndGroessen()
    {
        const QString b = Pfade::backups();
        TestUmgebung::schreibeDatei(b + "/kavi_backup_2025-06-01_10-00-00/kavi_reise.db", QByteArray(2048, 'd'));
        TestUmgebung::schreibeDatei(b + "/kavi_backup_2025-06-01_10-00-00/PDF/Fotos/f.jpg", QByteArray(100, 'f'));
        // The description must not count towards the size: 2048 + 100 = 2148 bytes are shown as
        // 2.1 KB, while 2648 bytes would be shown as 2.6 KB.
        TestUmgebung::schreibeDatei(b + "/kavi_backup_2025-06-01_10-00-00/backup_info.txt", QByteArray(500, 'i'));
        QDir().mkpath(b + "/kavi_backup_2025-06-02_10-00-00");
        QDir().mkpath(b + "/kavi_reset_2025-05-01_09-00-00");
        QDir().mkpath(b + "/kavi_backup_x");
        // Neither this folder, which lacks the prefix, nor the plain file that has it may show up
        // in the list.
        QDir().mkpath(b + "/anderer_ordner");
        TestUmgebung::schreibeDatei(b + "/kavi_backup_datei", "keine Sicherung");

        MainBackup f;
        // The list is sorted by folder name, descending, and not by date. "kavi_reset_" sorts
        // above "kavi_backup_", and "x" above any digit, so the oldest timestamp stands on top
        // here.
        QCOMPARE(listenTexte(f, 0), QStringList({"2025-05-01 09:00:00 (vor Reset)", "x", "2025-06-02 10:00:00",
                                                 "2025-06-01 10:00:00"}));
        QCOMPARE(listenTexte(f, 4), QStringList({"kavi_reset_2025-05-01_09-00-00", "kavi_backup_x",
                                                 "kavi_backup_2025-06-02_10-00-00", "kavi_backup_2025-06-01_10-00-00"}));
        QCOMPARE(listenTexte(f, 1).last(), QString("2.1 KB"));
        QCOMPARE(listenTexte(f, 2).last(), QString("2.0 KB"));
        QCOMPARE(listenTexte(f, 3).last(), QString("100 B"));
        // Row 1 is the empty folder kavi_backup_x: missing contents give a size of zero, not an
        // error.
        QCOMPARE(listenTexte(f, 1).at(1), QString("0 B"));
        // Users do not see the folder name, but the column must exist, since waehlen() and other
        // checks find a backup through it.
        QVERIFY(kind<QTableView>(f, "tableBackups")->isColumnHidden(4));
        QCOMPARE(liste(f)->headerData(0, Qt::Horizontal).toString(), QString("Datum / Zeit"));
        // The expected text is computed from the same folder, so the test does not depend on which
        // files the fresh data root brings along.
        QCOMPARE(kind<QLabel>(f, "labelQuellePdf")->text(), QString("Aktueller PDF-Ordner: %1 (%2 Dateien)")
                                                               .arg(FsUtils::formatBytes(FsUtils::dirSizeBytes(Pfade::pdfRoot())))
                                                               .arg(FsUtils::countFiles(Pfade::pdfRoot())));
        QCOMPARE(kind<QLabel>(f, "labelPfadAktuell")->text(), "Backup-Pfad: " + b);
    }

    void rotationsOpfer_data()
    {
        QTest::addColumn<QStringList>("vorhanden");
        QTest::addColumn<QString>("neu");
        QTest::addColumn<QStringList>("opfer");
        // Four ordinary backups and a reset backup that is older than all of them. A rotation that
        // went by age alone would take the reset backup first.
        const QStringList vier = {"kavi_backup_2025-01-01_10-00-00", "kavi_backup_2025-01-02_10-00-00",
                                  "kavi_backup_2025-01-03_10-00-00", "kavi_backup_2025-01-04_10-00-00",
                                  "kavi_reset_2024-01-01_10-00-00"};
        // Five ordinary backups with three to keep: the new one and the two newest others, 01-04
        // and 01-03, stay. The victims come newest first.
        QTest::newRow("vier und ein neues") << (QStringList(vier) << "kavi_backup_2025-02-01_10-00-00")
                                           << "kavi_backup_2025-02-01_10-00-00"
                                           << QStringList({"kavi_backup_2025-01-02_10-00-00",
                                                           "kavi_backup_2025-01-01_10-00-00"});
        // By its name the new backup is the oldest, as after a clock that was set back. It still
        // takes one of the three places, so the victims are the same as in the row above.
        QTest::newRow("neues mit aelterem Namen bleibt") << (QStringList(vier) << "kavi_backup_2024-12-31_10-00-00")
                                                         << "kavi_backup_2024-12-31_10-00-00"
                                                         << QStringList({"kavi_backup_2025-01-02_10-00-00",
                                                                         "kavi_backup_2025-01-01_10-00-00"});
        // Two old ones and the new one make exactly three, the limit, so nothing has to go.
        QTest::newRow("zwei und ein neues") << QStringList({vier.at(0), vier.at(1), "kavi_backup_2025-02-01_10-00-00"})
                                           << "kavi_backup_2025-02-01_10-00-00" << QStringList();
        // Four reset folders exceed the limit of three, yet they are neither counted nor chosen.
        QTest::newRow("nur Reset-Ordner") << QStringList({"kavi_reset_1", "kavi_reset_2", "kavi_reset_3", "kavi_reset_4"})
                                         << "kavi_reset_5" << QStringList();
    }
    void rotationsOpfer()
    {
        QFETCH(QStringList, vorhanden);
        QFETCH(QString, neu);
        QFETCH(QStringList, opfer);
        QCOMPARE(MainBackup::rotationsOpfer(vorhanden, neu, MainBackup::MAX_BACKUPS), opfer);
    }

    void platzOpfer_data()
    {
        QTest::addColumn<QStringList>("gute");
        QTest::addColumn<QString>("opfer");
        const QString a = "kavi_backup_2025-01-01_10-00-00";
        const QString b = "kavi_backup_2025-01-02_10-00-00";
        const QString c = "kavi_backup_2025-01-03_10-00-00";
        // The input is out of order on purpose: the victim is found by the smallest name, not by
        // its place in the list.
        QTest::newRow("das aelteste von dreien") << QStringList({c, a, b}) << a;
        // The last good backup must survive even when there is no room, because its replacement
        // has not been written yet.
        QTest::newRow("nie das einzige") << QStringList({a}) << QString();
        // The reset backup does not count as a second good one either, so the ordinary one beside
        // it remains the only one and is spared.
        QTest::newRow("nie ein Reset-Backup") << QStringList({"kavi_reset_2024-01-01_10-00-00", a}) << QString();
        QTest::newRow("keines") << QStringList() << QString();
    }
    void platzOpfer()
    {
        QFETCH(QStringList, gute);
        QFETCH(QString, opfer);
        QCOMPARE(MainBackup::platzOpfer(gute), opfer);
    }

    void rotationNurNachErfolg_data()
    {
        QTest::addColumn<bool>("erfolg");
        QTest::newRow("Backup gelingt") << true;
        QTest::newRow("Backup scheitert") << false;
    }
    void rotationNurNachErfolg()
    {
        QFETCH(bool, erfolg);
        // One more than the limit already. Success makes it five and two must go; after a failure
        // all four must remain, although they exceed the limit.
        const QStringList alt = {"kavi_backup_2020-01-01_10-00-00", "kavi_backup_2020-01-02_10-00-00",
                                 "kavi_backup_2020-01-03_10-00-00", "kavi_backup_2020-01-04_10-00-00"};
        for (const QString &name : alt) {
            // Plain text will do as a database here: for the rotation a backup is good by its
            // description file.
            TestUmgebung::schreibeDatei(Pfade::backups() + "/" + name + "/kavi_reise.db", "alt");
            beschreibungAnlegen(Pfade::backups() + "/" + name);
        }
        QDir().mkpath(Pfade::backups() + "/kavi_reset_2019-01-01_10-00-00");
        // A link to a target that does not exist cannot be copied, so the backup fails on its way
        // without any simulated error.
        if (!erfolg)
            QVERIFY(QFile::link(wurzel() + "/nirgends", Pfade::pdfFotos() + "verwaist.jpg"));

        MainBackup f;
        f.show();
        DialogAntworter antworter;
        antworter.messageBox(QMessageBox::Ok);
        kind<QPushButton>(f, "pushBackupStarten")->click();
        QVERIFY(abgeschlossen(f, antworter));
        // A protocol entry has the form "class | title | text". With the separators around it, the
        // search finds a title and not the same word inside a text.
        QVERIFY(antworter.protokoll().value(0).contains(erfolg ? "| Fertig |" : "| Fehler / Abbruch |"));
        QCOMPARE(backups("kavi_reset_"), QStringList("kavi_reset_2019-01-01_10-00-00"));
        const QStringList normal = backups("kavi_backup_");
        if (erfolg) {
            // The two newest old ones, 01-03 and 01-04, and the new one. The list shows four rows
            // because the reset backup is in it too.
            QCOMPARE(normal.size(), 3);
            QCOMPARE(normal.mid(0, 2), alt.mid(2));
            QCOMPARE(listenTexte(f, 4).size(), 4);
        } else {
            // The failed backup has also removed its own half-filled folder, otherwise a fifth
            // name would stand here.
            QCOMPARE(normal, alt);
        }
    }

    // Three good backups and a newer one that is not good: the rotation keeps the three newest good ones
    // and leaves the other for the user to delete.
    void nurGuteBackupsZaehlenFuerDieRotation_data()
    {
        QTest::addColumn<QString>("zustand");
        QTest::addColumn<QString>("zustandText");
        QTest::newRow("abgebrochenes Backup") << "unvollständig" << "unvollständig";
        QTest::newRow("Backup eines beschädigten Tagebuchs") << "beschädigt" << "Datenbank beschädigt";
    }
    void nurGuteBackupsZaehlenFuerDieRotation()
    {
        QFETCH(QString, zustand);
        QFETCH(QString, zustandText);
        const QStringList gut = {"kavi_backup_2020-01-01_10-00-00", "kavi_backup_2020-01-02_10-00-00",
                                 "kavi_backup_2020-01-03_10-00-00"};
        for (const QString &name : gut)
            backupOrdnerAnlegen(Pfade::backups() + "/" + name);
        // Newer than the three good ones. Were it counted, it would take up a place and push a
        // good backup out.
        const QString anders = "kavi_backup_2020-01-04_10-00-00";
        backupMitZustand(Pfade::backups() + "/" + anders, zustand);

        MainBackup f;
        f.show();
        QCOMPARE(listenTexte(f, 4), QStringList({anders, gut.at(2), gut.at(1), gut.at(0)}));
        // Same row order as column 4, so the odd one, being the newest, stands first.
        QCOMPARE(listenTexte(f, 5), QStringList({zustandText, "vollständig", "vollständig", "vollständig"}));
        QCOMPARE(liste(f)->headerData(5, Qt::Horizontal).toString(), QString("Zustand"));
        DialogAntworter antworter;
        antworter.messageBox(QMessageBox::Ok);
        kind<QPushButton>(f, "pushBackupStarten")->click();
        QVERIFY(abgeschlossen(f, antworter));
        QVERIFY(antworter.protokoll().value(0).contains("| Fertig |"));
        const QStringList normal = backups("kavi_backup_");
        QCOMPARE(normal.size(), 4);
        // With the new backup there are four good ones, so just 01-01 goes. Had the odd one been
        // counted, 01-02 would have gone as well.
        QCOMPARE(normal.mid(0, 3), QStringList({gut.at(1), gut.at(2), anders}));
        // The new backup carries today's date and therefore sorts behind the names from 2020, at
        // index 3.
        QCOMPARE(BackupWorker::backupZustand(Pfade::backups() + "/" + normal.at(3)), BackupWorker::Zustand::Gut);
        // The window has read the folder again after the backup; the same list object now shows
        // the state after the rotation.
        QCOMPARE(listenTexte(f, 5).count("vollständig"), 3);
        QCOMPARE(listenTexte(f, 5).count(zustandText), 1);
    }

    void restoreNurAusGutemBackup_data()
    {
        QTest::addColumn<QString>("zustand");
        QTest::addColumn<bool>("anderesVerzeichnis");
        QTest::addColumn<QString>("warnung");
        const QString unvollstaendig = "Das ausgewählte Backup ist unvollständig: seine Beschreibungsdatei "
                                       "backup_info.txt, die ein Backup als Letztes schreibt, fehlt.";
        const QString beschaedigt = "Das ausgewählte Backup enthält eine Datenbank, die schon beim Backup die "
                                    "Prüfung (integrity_check) nicht bestanden hat:";
        QTest::newRow("unvollständig, aus der Liste") << "unvollständig" << false << unvollstaendig;
        QTest::newRow("beschädigt, aus der Liste") << "beschädigt" << false << beschaedigt;
        QTest::newRow("unvollständig, anderes Verzeichnis") << "unvollständig" << true << unvollstaendig;
        QTest::newRow("beschädigt, anderes Verzeichnis") << "beschädigt" << true << beschaedigt;
    }
    void restoreNurAusGutemBackup()
    {
        QFETCH(QString, zustand);
        QFETCH(bool, anderesVerzeichnis);
        QFETCH(QString, warnung);
        const QString name = "kavi_backup_2025-01-01_10-00-00";
        // The folder name is the same in both cases and only the place differs, so both ways in
        // must judge the backup by its contents.
        const QString ordner = backupMitZustand(
            (anderesVerzeichnis ? TestUmgebung::basis() + "/woanders" + QString::number(++m_nummer) : Pfade::backups())
                + "/" + name,
            zustand);
        // Taken after the backup folder is made, so the comparison below covers nothing but the
        // refused restore.
        const QStringList vorher = liveZustand();
        MainBackup f;
        f.show();
        DialogAntworter antworter;
        if (anderesVerzeichnis) {
            antworter.ordner(ordner);
            kind<QPushButton>(f, "pushRestoreExtern")->click();
        } else {
            QVERIFY(waehlen(f, name));
            kind<QPushButton>(f, "pushRestoreStarten")->click();
        }
        QVERIFY(abgeschlossen(f, antworter));
        // Refused before the question, with the reason.
        QCOMPARE(antworter.protokoll().size(), anderesVerzeichnis ? 1 : 0);
        // The warning is read from the window's message and not from the protocol; it needs no
        // scripted answer.
        QVERIFY2(meldungstext().startsWith("Warnung!\n" + warnung), qPrintable(meldungstext()));
        QVERIFY(meldungstext().contains(ordner + "\n\nRestore wird abgebrochen."));
        QCOMPARE(liveZustand(), vorher);
        QCOMPARE(m_beendet, 0);
        // A folder outside the backup directory has no row in the list, so there is nothing to
        // delete by the button.
        if (anderesVerzeichnis)
            return;

        // Deleting it by hand stays possible.
        antworter.messageBox(QMessageBox::Yes);
        // Works on the row selected above, which the refused restore has left current.
        kind<QPushButton>(f, "pushBackupLoeschen")->click();
        QVERIFY(abgeschlossen(f, antworter));
        QVERIFY(!FsUtils::isOccupied(ordner));
        QCOMPARE(liste(f)->rowCount(), 0);
    }

    // One damaged page in the live journal, its vehicle still readable: the backup keeps it as it is and
    // says so; it counts as no good backup, and a reset does not go on with it.
    void beschaedigtesTagebuch_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::newRow("Backup") << false;
        QTest::newRow("Reset") << true;
    }
    void beschaedigtesTagebuch()
    {
        QFETCH(bool, reset);
        const QStringList gut = {"kavi_backup_2020-01-01_10-00-00", "kavi_backup_2020-01-02_10-00-00",
                                 "kavi_backup_2020-01-03_10-00-00"};
        for (const QString &name : gut)
            backupOrdnerAnlegen(Pfade::backups() + "/" + name);
        // The connection has to be closed before a page is changed behind SQLite's back, or the
        // open connection might go on with pages it has cached.
        TestUmgebung::datenbankSchliessen();
        QVERIFY(TestUmgebung::seiteBeschaedigen(Pfade::db(), "tblreise"));
        // Shows that the damage gets past the sanity check. Without this, the test could not tell
        // whether integrity_check or the simpler check had stopped the operation.
        QVERIFY(BackupWorker::sanityCheck(Pfade::db(), "fixture"));
        const QStringList vorher = liveZustand();

        MainBackup f;
        f.show();
        DialogAntworter antworter;
        if (reset)
            antworter.text("LOESCHEN").messageBox(QMessageBox::Yes);
        antworter.messageBox(QMessageBox::Ok);
        kind<QPushButton>(f, reset ? "pushReset" : "pushBackupStarten")->click();
        QVERIFY(abgeschlossen(f, antworter));
        QStringList neu = backups(reset ? "kavi_reset_" : "kavi_backup_");
        // Takes the known backups out so that the new one is left. For a reset the list holds none
        // of them and this changes nothing.
        for (const QString &name : gut)
            neu.removeOne(name);
        QCOMPARE(neu.size(), 1);
        const QString ordner = Pfade::backups() + "/" + neu.first();
        // Index 2 for the reset, behind the word and the confirmation.
        const QString text = antworter.protokoll().value(reset ? 2 : 0);
        const QString titel = reset ? "Reset abgebrochen" : "Backup mit beschädigter Datenbank";
        QVERIFY2(text.startsWith("QMessageBox | " + titel + " | "), qPrintable(text));
        QVERIFY2(text.contains("Die Datenbank des Tagebuchs selbst hat die Prüfung (integrity_check) nicht "
                               "bestanden:\n" + Pfade::db()),
                 qPrintable(text));
        QVERIFY(text.contains("Dieses Backup enthält sie so, wie sie ist (byteweise kopiert):\n" + ordner));
        QCOMPARE(text.contains("Der Reset wird nicht fortgesetzt"), reset);
        // Byte for byte: the damaged file is the only state of the journal there is, and a later
        // rescue needs it unaltered.
        QCOMPARE(TestUmgebung::liesDatei(ordner + "/kavi_reise.db"), TestUmgebung::liesDatei(Pfade::db()));
        // Nothing was rotated out for it, nothing deleted by the reset.
        QCOMPARE(backups("kavi_backup_2020"), gut);
        QCOMPARE(liveZustand(), vorher);
        QCOMPARE(m_beendet, 0);
        QVERIFY(f.isVisible());
        // Finds the row through the folder name first and then reads its state, so the check does
        // not depend on the sorting.
        QCOMPARE(listenTexte(f, 5).value(listenTexte(f, 4).indexOf(neu.first())), QString("Datenbank beschädigt"));
    }

    // A folder that cannot be listed is no empty folder: neither backup counts, and the reset deletes nothing.
    void nichtAuflistbarerOrdner_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::newRow("Backup") << false;
        QTest::newRow("Reset") << true;
    }
    void nichtAuflistbarerOrdner()
    {
        QFETCH(bool, reset);
        const QString alt = Pfade::pdfFotos() + "alt";
        TestUmgebung::schreibeDatei(alt + "/urlaub.jpg", "Urlaubsfoto");
        // The error is simulated because missing permission bits would not keep root from listing
        // the folder. EACCES is what the system reports for a denied access.
        TestUmgebung::stoerungAn(FsUtils::Vorgang::Auflisten, alt, EACCES);
        const QStringList vorher = liveZustand();
        MainBackup f;
        f.show();
        DialogAntworter antworter;
        sichernLassen(f, antworter, reset, {QMessageBox::Ok});
        QVERIFY(abgeschlossen(f, antworter));
        // The last entry works for both rows, since only the reset has logged two dialogs before
        // it.
        const QString text = antworter.protokoll().last();
        QVERIFY2(text.startsWith("QMessageBox | Fehler / Abbruch | Fehler beim Kopieren des PDF-Ordners."),
                 qPrintable(text));
        QVERIFY2(text.endsWith("Nicht kopierbar:\n" + QDir::cleanPath(alt)), qPrintable(text));
        QCOMPARE(liveZustand(), vorher);
        // The prefix covers ordinary and reset backups, so no half-written folder of either kind
        // may be left.
        QVERIFY(backups("kavi_").isEmpty());
        QCOMPARE(m_beendet, 0);
    }

    // Room for three backups: a fourth that does not fit may make room by the oldest good one, once.
    void keinPlatzFuerDasBackup_data()
    {
        QTest::addColumn<bool>("reset");
        QTest::addColumn<int>("gute");
        QTest::addColumn<bool>("immerVoll");
        QTest::addColumn<bool>("ja");
        QTest::newRow("Platz geschaffen") << false << 3 << false << true;
        QTest::newRow("Platz nicht gewollt") << false << 3 << false << false;
        // No question is asked here: platzOpfer() names no victim when just one good backup
        // exists, so the prepared "yes" is not used.
        QTest::newRow("nur ein gutes Backup") << false << 1 << false << true;
        // Here writing fails even after room was made. The user must then get the error and not be
        // asked for yet another backup.
        QTest::newRow("auch der zweite Versuch passt nicht") << false << 3 << true << true;
        QTest::newRow("Reset") << true << 3 << false << true;
    }
    void keinPlatzFuerDasBackup()
    {
        QFETCH(bool, reset);
        QFETCH(int, gute);
        QFETCH(bool, immerVoll);
        QFETCH(bool, ja);
        // With gute = 1, the condition i >= 3 - 1 holds for the last one alone, so the two older
        // folders are incomplete. They take up room but are no candidates for deletion.
        QStringList alt = {"kavi_backup_2020-01-01_10-00-00", "kavi_backup_2020-01-02_10-00-00",
                           "kavi_backup_2020-01-03_10-00-00"};
        // Only the newest ones were finished.
        for (int i = 0; i < alt.size(); ++i)
            backupMitZustand(Pfade::backups() + "/" + alt.at(i), i >= alt.size() - gute ? "gut" : "unvollständig");
        const QString backupsOrdner = Pfade::backups();
        // Captures by value, because the hook stays installed until cleanup(), when the locals of
        // this method are already gone. It returns an errno value, or 0 to let the operation
        // through.
        FsUtils::setzeStoerung([=](FsUtils::Vorgang vorgang, const QString &pfad) {
            if (vorgang != FsUtils::Vorgang::Schreiben || !pfad.startsWith(backupsOrdner + "/"))
                return 0;
            // The folder being written is counted as well: three old ones and the new one make 4 >
            // 3, so writing fails with ENOSPC. Once the oldest is deleted, the second attempt
            // counts 3 and goes through.
            const int belegt = QDir(backupsOrdner).entryList({"kavi_*"}, QDir::Dirs | QDir::NoDotAndDotDot).size();
            return immerVoll || belegt > 3 ? ENOSPC : 0;
        });
        const QStringList vorher = liveZustand();

        MainBackup f;
        f.show();
        DialogAntworter antworter;
        // Whether the question comes depends on the number of good backups, not on the number of
        // folders, which is three in every row.
        const bool gefragt = gute > 1;
        QList<QMessageBox::StandardButton> antworten;
        if (gefragt)
            antworten << (ja ? QMessageBox::Yes : QMessageBox::No);
        // The final box appears in every row, as success or as error, and needs its OK in each
        // case.
        sichernLassen(f, antworter, reset, antworten << QMessageBox::Ok);
        QVERIFY(abgeschlossen(f, antworter));

        // Cuts off the reset's two opening dialogs, so both kinds can be compared by the same
        // indexes.
        const QStringList protokoll = antworter.protokoll().mid(reset ? 2 : 0);
        const QString platz =
            "Nicht genug Platz im Backup-Verzeichnis:\n" + backupsOrdner + "\n\nDas Backup wurde verworfen.";
        QCOMPARE(protokoll.size(), gefragt ? 2 : 1);
        if (gefragt)
            QCOMPARE(protokoll.first(), "QMessageBox | Kein Platz für das Backup | " + platz
                                             + "\n\nDas älteste Backup (2020-01-01 10:00:00) löschen und das Backup "
                                               "noch einmal versuchen?");
        // The backup exists in the end only if the offer was made and accepted and the second
        // attempt had room.
        const bool geschafft = gefragt && ja && !immerVoll;
        const QString ende = protokoll.last();
        if (!geschafft)
            QCOMPARE(ende, "QMessageBox | Fehler / Abbruch | " + platz);
        else
            QVERIFY2(ende.contains(reset ? "| Reset abgeschlossen |" : "| Fertig |"), qPrintable(ende));

        // The old backup goes before the second attempt and does not come back if that attempt
        // fails too.
        const bool geloescht = gefragt && ja;
        QCOMPARE(backups("kavi_backup_").mid(0, geloescht ? 2 : 3), alt.mid(geloescht ? 1 : 0));
        // Success leaves two old ones and the new one, 3. A reset, or a failed second attempt,
        // leaves the two old ones. Without a deletion all three are still there.
        QCOMPARE(backups("kavi_backup_").size(), geschafft && !reset ? 3 : (geloescht ? 2 : 3));
        QCOMPARE(backups("kavi_reset_").size(), geschafft && reset ? 1 : 0);
        QCOMPARE(m_beendet, geschafft && reset ? 1 : 0);
        // After a successful reset the live data is meant to be gone, so only the other cases
        // compare it.
        if (!(geschafft && reset))
            QCOMPARE(liveZustand(), vorher);
    }

    // A user's file named like the description file is neither overwritten nor lost by the reset.
    void resetBehaeltBenutzerdateiNamensBackupInfo()
    {
        // The automatic backup copies the whole root and writes its own description under this
        // very name, so the two would collide in the backup folder.
        TestUmgebung::schreibeDatei(wurzel() + "/backup_info.txt", "meine Notizen");
        QVERIFY(resetAusfuehren().value(2).contains("| Reset abgeschlossen |"));
        const QString ordner = Pfade::backups() + "/" + backups("kavi_reset_").value(0);
        QVERIFY(TestUmgebung::liesDatei(ordner + "/backup_info.txt").startsWith("Kavi-Vivar Backup\n"));
        // The user's file gives way to a numbered name, because the state check looks for the
        // description under the fixed one.
        QCOMPARE(TestUmgebung::liesDatei(ordner + "/backup_info_2.txt"), QByteArray("meine Notizen"));
        QVERIFY(!FsUtils::isOccupied(wurzel() + "/backup_info.txt"));
    }

    void backupImFenster()
    {
        MainBackup f;
        f.show();
        DialogAntworter antworter;
        antworter.messageBox(QMessageBox::Ok);
        kind<QPushButton>(f, "pushBackupStarten")->click();
        // The click returns while the worker is still busy in its thread, and the dialog already
        // exists by then. After abgeschlossen() it could be too late to look at it.
        QProgressDialog *dlg = f.findChild<QProgressDialog *>();
        QVERIFY(dlg);
        QCOMPARE(dlg->windowTitle(), QString("Backup"));
        QCOMPARE(dlg->windowModality(), Qt::WindowModal);
        QVERIFY(abgeschlossen(f, antworter));
        const QStringList neu = backups("kavi_backup_");
        QCOMPARE(neu.size(), 1);
        const QString ordner = Pfade::backups() + "/" + neu.first();
        // endsWith also rules out any addition to the message, such as the note about a damaged
        // database.
        QVERIFY(antworter.protokoll().value(0).endsWith("| Fertig | Backup erfolgreich erstellt:\n" + ordner));
        QCOMPARE(TestUmgebung::baumListe(ordner + "/PDF"), TestUmgebung::baumListe(Pfade::pdfRoot()));
        QCOMPARE(listenTexte(f, 4), neu);
        QVERIFY(MainBackup::sanityCheckBackup(ordner));
    }

    void backupOrdnerImPdfAusDenEinstellungen()
    {
        const QString imPdf = Pfade::pdfRoot() + "/Sicherungen";
        // Written straight to the settings, past the check the window makes when the path is
        // changed. The start of the backup must therefore check again; a target inside the PDF
        // folder would be part of its own source.
        QSettings().setValue("backup/pfad", imPdf);
        MainBackup f;
        f.show();
        const int vorher = FsUtils::countFiles(Pfade::pdfRoot());
        kind<QPushButton>(f, "pushBackupStarten")->click();
        QVERIFY(meldungstext().contains("darf nicht im PDF-Ordner liegen"));
        QVERIFY(f.findChildren<QProgressDialog *>().isEmpty());
        // The list is empty for a folder without entries and also for one that does not exist, so
        // it does not matter whether the window created it.
        QCOMPARE(QDir(imPdf).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(FsUtils::countFiles(Pfade::pdfRoot()), vorher);
    }

    void sanityCheckBackup_data()
    {
        // The column is a keyword or a statement: "x" and "fehlt" are handled by name in the test,
        // and other text is run as SQL on the backup's database.
        QTest::addColumn<QString>("fall");
        QTest::addColumn<bool>("gut");
        QTest::newRow("gut") << "" << true;
        QTest::newRow("kein Fahrzeug") << "DELETE FROM tblfahrzeug" << false;
        // A database can be readable and have a vehicle and still fail: the reference tables must
        // be filled too.
        QTest::newRow("leere Referenztabelle") << "DELETE FROM tblkostenwaehrung" << false;
        QTest::newRow("keine Datenbank") << "x" << false;
        QTest::newRow("Datei fehlt") << "fehlt" << false;
    }
    void sanityCheckBackup()
    {
        QFETCH(QString, fall);
        QFETCH(bool, gut);
        const QString ordner = backupOrdnerAnlegen(Pfade::backups() + "/kavi_backup_2025-01-01_10-00-00");
        if (fall == "x")
            TestUmgebung::schreibeDatei(ordner + "/kavi_reise.db", "keine Datenbank");
        else if (fall == "fehlt")
            QVERIFY(QFile::remove(ordner + "/kavi_reise.db"));
        else if (!fall.isEmpty())
            QVERIFY(TestUmgebung::sqlAufDatei(ordner + "/kavi_reise.db", fall));
        // The description is intact in every row, so the result depends on the database file
        // alone.
        QCOMPARE(MainBackup::sanityCheckBackup(ordner), gut);
        if (gut)
            return;

        // The list's restore refuses it before asking anything.
        const QStringList vorher = liveZustand();
        MainBackup f;
        f.show();
        DialogAntworter antworter;
        QVERIFY(waehlen(f, "kavi_backup_2025-01-01_10-00-00"));
        kind<QPushButton>(f, "pushRestoreStarten")->click();
        QCOMPARE(meldungstext(), "Warnung!\nDas ausgewählte Backup hat den Sanity-Check nicht bestanden:\n" + ordner
                                     + "\n\nRestore wird abgebrochen.");
        QVERIFY(antworter.protokoll().isEmpty());
        QCOMPARE(liveZustand(), vorher);
        // The restore keeps the replaced data in this folder. That it is empty shows that nothing
        // had been moved aside before the refusal.
        QVERIFY(!FsUtils::isOccupied(Pfade::preRestore() + "/x") && QDir(Pfade::preRestore()).isEmpty());
    }

    void restoreAusDerListe()
    {
        const QString ordner = backupOrdnerAnlegen(Pfade::backups() + "/kavi_backup_2025-01-01_10-00-00");
        // Read before the restore, to recognise the replaced database later among the files set
        // aside.
        const QByteArray alteDb = TestUmgebung::liesDatei(Pfade::db());
        MainBackup f;
        f.show();
        DialogAntworter antworter;
        antworter.messageBox(QMessageBox::Yes).messageBox(QMessageBox::Ok);
        QVERIFY(waehlen(f, "kavi_backup_2025-01-01_10-00-00"));
        kind<QPushButton>(f, "pushRestoreStarten")->click();
        QVERIFY(abgeschlossen(f, antworter));
        // The ender may be called only after the final box has closed, so the counter is polled
        // instead of read once.
        QTRY_COMPARE(m_beendet, 1);
        QVERIFY(antworter.protokoll().value(0).contains("| Restore bestätigen | Achtung — die aktive Datenbank und "
                                                         "der PDF-Ordner werden durch das Backup ersetzt:\n\n" + ordner));
        QVERIFY(antworter.protokoll().value(1).contains("| Restore abgeschlossen | Restore erfolgreich abgeschlossen."));
        QVERIFY(antworter.protokoll().value(1).endsWith("Bitte neu starten, damit die wiederhergestellte Datenbank "
                                                        "geladen wird."));
        // The connection is closed before the end; the next start opens the restored database.
        QVERIFY(!QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)));
        // Equal bytes also show that nothing has opened and changed the restored file since it was
        // put in place.
        QCOMPARE(TestUmgebung::liesDatei(Pfade::db()), TestUmgebung::liesDatei(ordner + "/kavi_reise.db"));
        QCOMPARE(TestUmgebung::baumListe(Pfade::pdfRoot()), TestUmgebung::baumListe(ordner + "/PDF"));
        // The root is fresh, so the one folder found here is the one this restore has made.
        const QString alt = Pfade::preRestore() + "/" + QDir(Pfade::preRestore()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0);
        // The replaced database is kept, and the final message names its place, so the user can go
        // back to it.
        QCOMPARE(TestUmgebung::liesDatei(alt + "/kavi_reise.db"), alteDb);
        QVERIFY(antworter.protokoll().value(1).contains(alt));
    }

    void restoreAusAnderemVerzeichnis_data()
    {
        // "fall" chooses both the folder that is prepared and the answers that are scripted. The
        // rows without a warning are the two where the user backs out and the one that succeeds.
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QString>("warnung");
        QTest::newRow("ohne Datenbank") << "leer" << "Das gewählte Verzeichnis enthält keine kavi_reise.db:";
        // The data root does hold a kavi_reise.db, so it gets past the first check and must be
        // refused for its place: it would be source and target at once.
        QTest::newRow("Datenverzeichnis selbst") << "wurzel" << "Dieses Verzeichnis kann nicht wiederhergestellt werden";
        // A complete, good backup, but inside the PDF folder that the restore replaces.
        QTest::newRow("im PDF-Ordner") << "pdf" << "Dieses Verzeichnis kann nicht wiederhergestellt werden";
        QTest::newRow("Sanity-Check") << "kaputt" << "Das ausgewählte Verzeichnis hat den Sanity-Check nicht bestanden";
        QTest::newRow("Dialog abgebrochen") << "abbrechen" << "";
        QTest::newRow("Frage verneint") << "nein" << "";
        QTest::newRow("gelingt") << "gut" << "";
    }
    void restoreAusAnderemVerzeichnis()
    {
        QFETCH(QString, fall);
        QFETCH(QString, warnung);
        QString ordner = TestUmgebung::basis() + "/extern" + QString::number(++m_nummer);
        if (fall == "leer")
            QDir().mkpath(ordner);
        else if (fall == "wurzel")
            ordner = wurzel();
        else if (fall == "pdf")
            ordner = backupOrdnerAnlegen(Pfade::pdfRoot() + "/Sicherung");
        else
            backupOrdnerAnlegen(ordner);
        if (fall == "kaputt")
            TestUmgebung::schreibeDatei(ordner + "/kavi_reise.db", "keine Datenbank");
        // Must come after the folder is prepared, because in the "pdf" case that adds files to the
        // live data.
        const QStringList vorher = liveZustand();

        MainBackup f;
        f.show();
        DialogAntworter antworter;
        // Refused folders need just the one answer for the folder dialog. A confirmation that came
        // up all the same would be reported as unexpected.
        if (fall == "abbrechen")
            antworter.abbrechen();
        else
            antworter.ordner(ordner);
        if (fall == "nein")
            antworter.messageBox(QMessageBox::No);
        if (fall == "gut")
            antworter.messageBox(QMessageBox::Yes).messageBox(QMessageBox::Ok);
        kind<QPushButton>(f, "pushRestoreExtern")->click();
        QVERIFY(abgeschlossen(f, antworter));
        if (fall == "gut") {
            QTRY_COMPARE(m_beendet, 1);
            QVERIFY(antworter.protokoll().value(1).contains("durch das externe Backup ersetzt:\n\n" + ordner));
            QCOMPARE(TestUmgebung::liesDatei(Pfade::db()), TestUmgebung::liesDatei(ordner + "/kavi_reise.db"));
            return;
        }
        QCOMPARE(m_beendet, 0);
        QCOMPARE(liveZustand(), vorher);
        // Whoever cancels or says no gets no message at all, while every refusal must name its
        // reason.
        if (warnung.isEmpty())
            QVERIFY(!DialogAntworter::sichtbareMeldung());
        else
            QVERIFY2(meldungstext().contains(warnung), qPrintable(meldungstext()));
    }

    void backupLoeschen_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<bool>("geloescht");
        QTest::newRow("ja") << "ja" << true;
        QTest::newRow("nein") << "nein" << false;
        QTest::newRow("nichts gewaehlt") << "" << false;
    }
    void backupLoeschen()
    {
        QFETCH(QString, antwort);
        QFETCH(bool, geloescht);
        // A reset backup on purpose: the rotation does not touch these, so deleting by hand has to
        // work for them.
        const QString ordner = backupOrdnerAnlegen(Pfade::backups() + "/kavi_reset_2025-01-01_10-00-00");
        MainBackup f;
        f.show();
        DialogAntworter antworter;
        // Without a selection there is also no question to answer; the window only shows its
        // warning.
        if (!antwort.isEmpty()) {
            QVERIFY(waehlen(f, "kavi_reset_2025-01-01_10-00-00"));
            antworter.messageBox(antwort == "ja" ? QMessageBox::Yes : QMessageBox::No);
        }
        kind<QPushButton>(f, "pushBackupLoeschen")->click();
        QVERIFY(abgeschlossen(f, antworter));
        QCOMPARE(!FsUtils::isOccupied(ordner), geloescht);
        QCOMPARE(liste(f)->rowCount(), geloescht ? 0 : 1);
        if (antwort.isEmpty())
            QCOMPARE(meldungstext(), QString("Warnung!\nBitte zuerst ein Backup aus der Liste auswählen."));
        else
            QCOMPARE(antworter.protokoll().value(0), "QMessageBox | Backup löschen | Backup-Verzeichnis löschen?\n\n" + ordner);
    }

    void codewort_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("abgebrochen");
        // The word must match exactly: other letter case or a blank at either end is refused, not
        // tidied up.
        QTest::newRow("klein") << "loeschen" << false;
        QTest::newRow("Blank davor") << " LOESCHEN" << false;
        QTest::newRow("Blank danach") << "LOESCHEN " << false;
        QTest::newRow("leer") << "" << false;
        // Cancelling the input ends the reset without a word, whereas a wrong input is answered
        // with a message box.
        QTest::newRow("Eingabe abgebrochen") << "" << true;
    }
    void codewort()
    {
        QFETCH(QString, eingabe);
        QFETCH(bool, abgebrochen);
        // Makes sure the right word passes; otherwise the refusals below would prove nothing.
        QVERIFY(MainBackup::codewortPasst("LOESCHEN"));
        QCOMPARE(MainBackup::codewortPasst(eingabe), false);
        const QStringList vorher = liveZustand();
        MainBackup f;
        f.show();
        DialogAntworter antworter;
        if (abgebrochen)
            antworter.abbrechen();
        else
            antworter.text(eingabe).messageBox(QMessageBox::Ok);
        kind<QPushButton>(f, "pushReset")->click();
        QVERIFY(abgeschlossen(f, antworter));
        // Two entries are the input and the message about it. In neither case is the confirmation
        // asked.
        QCOMPARE(antworter.protokoll().size(), abgebrochen ? 1 : 2);
        if (!abgebrochen)
            QCOMPARE(antworter.protokoll().value(1), QString("QMessageBox | Reset abgebrochen | Codewort nicht korrekt "
                                                             "eingegeben. Datenverzeichnis unverändert."));
        QCOMPARE(liveZustand(), vorher);
        // A refused word stops the reset before its automatic backup begins.
        QVERIFY(backups("kavi_").isEmpty());
    }

    void resetSichertAllesUndRestoreBringtEsZurueck()
    {
        TestUmgebung::schreibeDatei(Pfade::archivDbFuer("alt_2024"), "Archiv-Datenbank");
        TestUmgebung::schreibeDatei(Pfade::archivPdfFuer("alt_2024") + "/Fotos/x.jpg", "Archivfoto");
        // Read-only files are the hard case for both halves: the backup has to copy them and the
        // reset has to delete them.
        QVERIFY(FsUtils::setDirReadonlyRecursive(Pfade::archivFuer("alt_2024")));
        // Earlier safety copies are part of the data root as well, so the reset deletes them and
        // its backup has to hold them.
        TestUmgebung::schreibeDatei(Pfade::preRestore() + "/2024-01-01_10-00-00/kavi_reise.db", "fruehere Sicherung");
        TestUmgebung::schreibeDatei(Pfade::db() + ".bak_pre_wechsel_2024-01-01", "Sicherheitskopie");
        const QStringList vorher = liveZustand();
        const QByteArray liveDb = TestUmgebung::liesDatei(Pfade::db());

        const QStringList protokoll = resetAusfuehren();
        const QStringList reset = backups("kavi_reset_");
        QCOMPARE(reset.size(), 1);
        const QString ordner = Pfade::backups() + "/" + reset.first();
        QVERIFY(protokoll.value(2).contains("| Reset abgeschlossen | Das Datenverzeichnis wurde "
                                            "zurückgesetzt.\n\nAuto-Backup gespeichert unter:\n" + ordner));
        // Only the backups are left, and the automatic backup holds everything that went.
        QCOMPARE(QDir(wurzel()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList("backups"));
        // The pattern drops the entry that begins with backup_info.txt, the one thing the backup
        // has beyond the data. The rest must equal the state before the reset, entry for entry.
        QCOMPARE(TestUmgebung::baumListe(ordner).filter(QRegularExpression("^(?!backup_info\\.txt)")), vorher);
        QVERIFY(!QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)));

        // The next start seeds a fresh root beside the backups; restoring the reset backup brings all back.
        QVERIFY(Pfade::init());
        // The reset closed the connection and deleted the file, so the database is opened anew, as
        // at a program start.
        DbManager().db_open();
        // resetAusfuehren() has left the counter at 1. Without this the check after the restore
        // would pass at once.
        m_beendet = 0;
        MainBackup f;
        f.show();
        DialogAntworter antworter;
        antworter.messageBox(QMessageBox::Yes).messageBox(QMessageBox::Ok);
        QVERIFY(waehlen(f, backups("kavi_reset_").value(0)));
        kind<QPushButton>(f, "pushRestoreStarten")->click();
        QVERIFY(abgeschlossen(f, antworter));
        QTRY_COMPARE(m_beendet, 1);
        QCOMPARE(TestUmgebung::liesDatei(Pfade::db()), liveDb);
        QCOMPARE(TestUmgebung::liesDatei(Pfade::archivPdfFuer("alt_2024") + "/Fotos/x.jpg"), QByteArray("Archivfoto"));
        // The write protection of the archive must survive both ways, into the backup and back
        // again.
        QVERIFY(!(QFileInfo(Pfade::archivDbFuer("alt_2024")).permissions() & QFile::WriteOwner));
    }

    void abgebrochenesAutoBackupLoeschtNichts()
    {
        TestUmgebung::schreibeDatei(Pfade::archivDbFuer("alt_2024"), "Archiv-Datenbank");
        QVERIFY(FsUtils::setDirReadonlyRecursive(Pfade::archivFuer("alt_2024")));
        const QStringList vorher = liveZustand();
        MainBackup f;
        f.show();
        // Holds the window's worker thread, so the backup cannot finish before the cancelling has
        // been tried. It is released by loesen() below.
        Threadsperre sperre(f.findChild<QThread *>());
        DialogAntworter antworter;
        antworter.text("LOESCHEN").messageBox(QMessageBox::Yes);
        kind<QPushButton>(f, "pushReset")->click();
        // abgeschlossen() cannot be used yet: the progress dialog stays as long as the worker is
        // held.
        QTRY_COMPARE(antworter.offen(), 0);
        QProgressDialog *dlg = f.findChild<QProgressDialog *>();
        QVERIFY(dlg);
        QTRY_VERIFY(dlg->isVisible());
        QCOMPARE(dlg->windowTitle(), QString("Auto-Backup vor Reset"));

        // Cancel, by button and by Escape: the dialog stays until the worker has stopped.
        dlg->findChild<QPushButton *>()->click();
        QVERIFY(dlg->isVisible());
        QCOMPARE(dlg->labelText(), QString("Abbruch wird durchgeführt..."));
        // Escape normally closes a dialog. Here it must not, since the window would look ready
        // while the worker still runs.
        QTest::keyClick(dlg, Qt::Key_Escape);
        QVERIFY(dlg->isVisible());
        // Nothing else starts, and the window does not go, before the worker's end.
        for (const char *knopf : {"pushBackupStarten", "pushRestoreStarten", "pushReset", "pushBackupLoeschen",
                                  "pushBackStart"})
            kind<QPushButton>(f, knopf)->click();
        // Closing now would destroy the window together with the thread it owns while that thread
        // is busy, so the request has to be turned down.
        f.close();
        QVERIFY(f.isVisible());
        // One progress dialog and two protocol entries: none of the clicks has started a second
        // operation or opened a question.
        QCOMPARE(f.findChildren<QProgressDialog *>().size(), 1);
        QCOMPARE(antworter.protokoll().size(), 2);

        // The answer has to be ready before the worker is released, because the box about the
        // abort appears as soon as it stops.
        antworter.messageBox(QMessageBox::Ok);
        sperre.loesen();
        QVERIFY(abgeschlossen(f, antworter));
        QCOMPARE(antworter.protokoll().value(2), QString("QMessageBox | Fehler / Abbruch | Backup abgebrochen."));
        QCOMPARE(liveZustand(), vorher);
        QVERIFY(backups("kavi_").isEmpty());
        QCOMPARE(m_beendet, 0);
        // A reset closes the connection only on its way to deleting. After a cancelled one the
        // program must be able to go on working.
        QVERIFY(QSqlDatabase::database().isOpen());
        QVERIFY(f.isVisible());
    }

    void resetOhneDatenbankBleibtEinfachesBackup()
    {
        MainBackup f;
        f.show();
        // The file is moved away while the window is open, so the check has to happen at the
        // click. The connection is closed first so that nothing holds the file.
        TestUmgebung::datenbankSchliessen();
        // Outside the data root, so the database is really missing there and can be put back
        // afterwards.
        const QString beiseite = TestUmgebung::basis() + "/db-beiseite" + QString::number(++m_nummer);
        QVERIFY(QFile::rename(Pfade::db(), beiseite));
        DialogAntworter antworter;
        antworter.text("LOESCHEN").messageBox(QMessageBox::Yes);
        kind<QPushButton>(f, "pushReset")->click();
        QVERIFY(abgeschlossen(f, antworter));
        QCOMPARE(meldungstext(), "Warnung!\nAktuelle Datenbank nicht gefunden:\n" + Pfade::db());
        QVERIFY(f.findChildren<QProgressDialog *>().isEmpty());

        // The refused reset leaves nothing pending: the next backup is an ordinary one.
        QVERIFY(QFile::rename(beiseite, Pfade::db()));
        // Taken once the database is back in place. The connection stays closed, so the backup
        // must get by with the file.
        const QStringList vorher = liveZustand();
        antworter.messageBox(QMessageBox::Ok);
        kind<QPushButton>(f, "pushBackupStarten")->click();
        QVERIFY(abgeschlossen(f, antworter));
        QVERIFY(antworter.protokoll().last().contains("| Fertig |"));
        QCOMPARE(backups("kavi_backup_").size(), 1);
        // Had the refused reset left its mark, this backup would carry the reset prefix and
        // deletion of the data would follow it.
        QVERIFY(backups("kavi_reset_").isEmpty());
        QCOMPARE(liveZustand(), vorher);
        QCOMPARE(m_beendet, 0);
    }

    void resetLoeschliste_data()
    {
        QTest::addColumn<QString>("backupPfad");
        QTest::addColumn<QStringList>("behalten");
        QTest::newRow("Standardordner") << "backups" << QStringList({"backups"});
        // Just the first part of the path lies directly in the root, so "eigene" is kept as a
        // whole. The standard folder stays too, although it is not the one in use.
        QTest::newRow("anderer Ordner in der Wurzel") << "eigene/tief" << QStringList({"backups", "eigene"});
        // If the backups lie directly in the root, no single folder protects them, so each one is
        // kept by its own name.
        QTest::newRow("die Wurzel selbst") << "" << QStringList({"backups", "kavi_backup_2025-01-01_10-00-00"});
        // With the backups elsewhere the standard folder is still spared, as it may hold earlier
        // ones.
        QTest::newRow("ausserhalb") << "/ausserhalb" << QStringList({"backups"});
    }
    void resetLoeschliste()
    {
        QFETCH(QString, backupPfad);
        QFETCH(QStringList, behalten);
        QDir().mkpath(wurzel() + "/eigene/tief");
        QDir().mkpath(wurzel() + "/kavi_backup_2025-01-01_10-00-00");
        // A hidden file, which an ordinary listing leaves out. It must be on the list, or the root
        // would not be empty after the reset.
        TestUmgebung::schreibeDatei(wurzel() + "/.seeding", "");
        // A leading slash means a place beside the data root, below basis(); anything else is
        // taken as inside the root.
        const QString pfad = backupPfad.startsWith('/') ? TestUmgebung::basis() + backupPfad
                                                        : (backupPfad.isEmpty() ? wurzel() : wurzel() + "/" + backupPfad);
        const QStringList loeschen = MainBackup::resetLoeschliste(wurzel(), pfad);
        QStringList alle = QDir(wurzel()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                    QDir::Name);
        // Exactly one hit is required, so a name that is to be kept but does not exist fails the
        // test instead of passing unnoticed.
        for (const QString &b : behalten)
            QVERIFY2(alle.removeAll(b) == 1, qPrintable(b));
        QCOMPARE(loeschen, alle);
        QVERIFY(loeschen.contains(".seeding") && loeschen.contains("kavi_reise.db") && loeschen.contains("archive"));
    }

    void wipeEntferntVerweiseNurAlsVerweise()
    {
        // A link in the root goes as a link; what it points to stays.
        const QString fremd = TestUmgebung::schreibeDatei(TestUmgebung::basis() + "/fremd/behalten.txt", "fremd");
        // The link points to a folder with a file in it. A deletion that followed links would
        // empty that folder.
        QVERIFY(QFile::link(QFileInfo(fremd).absolutePath(), wurzel() + "/verweis"));
        TestUmgebung::datenbankSchliessen();
        const MainBackup::Loeschergebnis e =
            MainBackup::datenverzeichnisLoeschen(wurzel(), {"kavi_reise.db", "verweis", "PDF"});
        // The database was named first but is deleted last, while the others keep their order. If
        // the deletion breaks off, the journal itself is then the likeliest to be still there.
        QCOMPARE(e.geloescht, QStringList({"verweis", "PDF", "kavi_reise.db"}));
        QVERIFY(e.fehler.isEmpty());
        QVERIFY(!FsUtils::isOccupied(Pfade::db()) && !FsUtils::isOccupied(wurzel() + "/verweis"));
        QCOMPARE(TestUmgebung::liesDatei(fremd), QByteArray("fremd"));
    }

    void wipeOhneWurzelLoeschtNichts_data()
    {
        QTest::addColumn<QString>("wurzel");
        QTest::newRow("leer") << "";
        QTest::newRow("fehlt") << "/gibt/es/nicht";
    }
    void wipeOhneWurzelLoeschtNichts()
    {
        QFETCH(QString, wurzel);
        // mid(1) below takes off the leading slash. Appended to a bare slash, the rest would give
        // the victim's real path again, so a deletion without a proper root would hit this file.
        const QString opfer = TestUmgebung::schreibeDatei(TestUmgebung::basis() + "/opfer", "bleibt");
        const MainBackup::Loeschergebnis e =
            MainBackup::datenverzeichnisLoeschen(wurzel, {opfer.mid(1), "kavi_reise.db"});
        // An unusable root must be reported as an error; an empty result would look like a reset
        // with nothing to do.
        QVERIFY(!e.fehler.isEmpty());
        QVERIFY(e.geloescht.isEmpty());
        QCOMPARE(TestUmgebung::liesDatei(opfer), QByteArray("bleibt"));
    }

    void wipeFehlerText_data()
    {
        QTest::addColumn<QStringList>("geloescht");
        QTest::addColumn<bool>("datenDa");
        QTest::newRow("nichts geloescht") << QStringList() << true;
        QTest::newRow("halb geloescht") << QStringList({"PDF", "archive"}) << false;
    }
    void wipeFehlerText()
    {
        QFETCH(QStringList, geloescht);
        QFETCH(bool, datenDa);
        // The braces fill the result of a deletion: first the names already deleted, then the path
        // that could not be.
        const QString text = MainBackup::wipeFehlerText({geloescht, "/w/pre_restore_backups"}, "/b/kavi_reset_1");
        // This comfort is given only if nothing has been deleted. Once something is gone, the text
        // lists both sides instead.
        QCOMPARE(text.contains("Die Daten sind weiterhin vorhanden."), datenDa);
        QVERIFY(text.endsWith("Backup-Pfad: /b/kavi_reset_1"));
        if (!datenDa)
            QVERIFY(text.contains("Bereits gelöscht:\nPDF\narchive\n\nNicht gelöscht werden konnte:\n"
                                  "/w/pre_restore_backups"));
    }

    void resetDerStehenBleibtSagtWasWeg()
    {
        // Root may delete anything but a file marked immutable.
        const QString fest = TestUmgebung::schreibeDatei(Pfade::preRestore() + "/alt/kavi_reise.db", "fest");
        // The result is also non-zero if chattr is missing or may not set the flag. The test is
        // then skipped, since the failure cannot be produced.
        if (QProcess::execute("chattr", {"+i", fest}) != 0)
            QSKIP("chattr +i geht auf diesem Dateisystem nicht");
        // Noted at once, before any check can end the test, so that cleanup() finds the flag and
        // takes it off.
        m_unveraenderlich = fest;
        MainBackup f;
        f.show();
        DialogAntworter antworter;
        antworter.text("LOESCHEN").messageBox(QMessageBox::Yes).messageBox(QMessageBox::Ok);
        kind<QPushButton>(f, "pushReset")->click();
        QVERIFY(abgeschlossen(f, antworter));
        const QString text = antworter.protokoll().value(2);
        QVERIFY2(text.startsWith("QMessageBox | Reset fehlgeschlagen |"), qPrintable(text));
        QVERIFY(!text.contains("Die Daten sind weiterhin vorhanden"));
        // What is named is the entry of the root that could not be removed, not the locked file
        // deep inside it.
        QVERIFY(text.contains("Nicht gelöscht werden konnte:\n" + Pfade::preRestore()));
        QVERIFY(text.contains("Backup-Pfad: " + Pfade::backups() + "/kavi_reset_"));
        // The database goes last, so it is still there; the program stays open.
        QVERIFY(QFileInfo(Pfade::db()).isFile());
        // The PDF folder is already gone, so the deletion really stopped halfway and the message
        // has something to tell.
        QVERIFY(!FsUtils::isOccupied(Pfade::pdfRoot()));
        QCOMPARE(m_beendet, 0);
        QVERIFY(f.isVisible());
    }

    void pfadOeffnen()
    {
        // Catches the address the button asks to open, so the test can compare it.
        UrlRecorder recorder;
        MainBackup f;
        f.show();
        kind<QPushButton>(f, "pushPfadOeffnen")->click();
        QCOMPARE(recorder.urls, QList<QUrl>{QUrl::fromLocalFile(Pfade::backups())});
        // Deleted while the window is open: the button must look at the folder on each click, not
        // rely on what was there at the start.
        QVERIFY(FsUtils::removeDirRecursive(Pfade::backups()));
        kind<QPushButton>(f, "pushPfadOeffnen")->click();
        // Still one from the first click; the second one has opened nothing.
        QCOMPARE(recorder.urls.size(), 1);
        QCOMPARE(meldungstext(), "Warnung!\nBackup-Verzeichnis existiert nicht:\n" + Pfade::backups()
                                     + "\n\nBitte Pfad prüfen oder neu setzen.");
    }

    void pfadAendern_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::newRow("neuer Ordner") << "neu";
        QTest::newRow("im PDF-Ordner") << "pdf";
        QTest::newRow("im Arbeitsordner des Restores") << "staging";
        QTest::newRow("abgebrochen") << "abbrechen";
    }
    void pfadAendern()
    {
        QFETCH(QString, fall);
        // The two refused places lie in folders the program itself fills or replaces. The other
        // cases use a fresh folder outside the data root.
        const QString neu = fall == "pdf"       ? Pfade::pdfRoot() + "/Sicherungen"
                            : fall == "staging" ? wurzel() + "/restore_staging/Sicherungen"
                                                : TestUmgebung::basis() + "/sicherungen" + QString::number(++m_nummer);
        QDir().mkpath(neu);
        // One backup lies ready in the new place, so the number of rows tells which folder the
        // list has read: 1 for the new one, 0 for the old one.
        backupOrdnerAnlegen(neu + "/kavi_backup_2025-01-01_10-00-00");
        MainBackup f;
        f.show();
        DialogAntworter antworter;
        if (fall == "abbrechen")
            antworter.abbrechen();
        else
            antworter.ordner(neu);
        kind<QPushButton>(f, "pushPfadAendern")->click();
        QVERIFY(abgeschlossen(f, antworter));
        QVERIFY(antworter.protokoll().value(0).contains("| Backup-Verzeichnis auswählen |"));
        const bool gewechselt = fall == "neu";
        // A refused or cancelled choice must not reach the settings, or it would come into force
        // at the next start.
        QCOMPARE(QSettings().value("backup/pfad").toString(), gewechselt ? neu : QString());
        QCOMPARE(kind<QLabel>(f, "labelPfadAktuell")->text(), "Backup-Pfad: " + (gewechselt ? neu : Pfade::backups()));
        QCOMPARE(liste(f)->rowCount(), gewechselt ? 1 : 0);
        if (fall == "pdf")
            QVERIFY(meldungstext().contains("darf nicht im PDF-Ordner liegen"));
        if (fall == "staging")
            QVERIFY(meldungstext().contains("darf nicht im Arbeitsordner des Restores liegen"));
        if (gewechselt) {
            // A second window takes the path from the settings, which shows that the change
            // outlasts the window it was made in.
            MainBackup zweites;
            QCOMPARE(kind<QLabel>(zweites, "labelPfadAktuell")->text(), "Backup-Pfad: " + neu);
        }
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its .moc file has to be included here, after
// the definition, for the slots to be found.
KAVI_TEST_MAIN(TestMainBackup)
#include "tst_mainbackup.moc"
