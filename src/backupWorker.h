#pragma once

#include "hintergrundworker.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// Does the copying of the backup, restore and reset on the window's worker thread, so the window stays
// responsive. All its texts are fixed German texts.
class BackupWorker : public HintergrundWorker
{
    Q_OBJECT

public:
    explicit BackupWorker(QObject *parent = nullptr);

    // The database opens, tblfahrzeug has a row and each of the five reference tables has one. Read-only,
    // on a connection of that name that is removed again.
    static bool sanityCheck(const QString &dbDatei, const QString &verbindung);
    // The sanity check, and PRAGMA integrity_check answers "ok".
    static bool datenbankGesund(const QString &dbDatei, const QString &verbindung);
    static QString backupInfo(const QDateTime &zeit, const QString &appVersion, qint64 dbGroesse, qint64 pdfGroesse,
                              int pdfDateien);

    enum class Zustand { Gut, Unvollstaendig, Beschaedigt };
    // A backup counts only once its description file, written last, is there in full; a backup that holds
    // a journal which already failed its check says so in that file.
    static Zustand backupZustand(const QString &ordner);
    // The line a description gets when the journal it holds failed its integrity check.
    static QString beschaedigtVermerk();
    // Where a restore lays out the backup's copies before the swap: inside the data root, so that the
    // swap is made of renames.
    static QString stagingOrdner(const QString &datenWurzel);
    // The names under which further entries of the data root go into a backup: their own, but never one
    // the backup writes itself (its description file above all, the mark of a finished backup); such an
    // entry gets the first free of name_2.ext, name_3.ext, ... that no other entry has.
    static QStringList namenImBackup(const QStringList &namen);

public slots:
    // weitere: further entries of the data root (files or folders), copied under their own names into the
    // backup folder; the reset's automatic backup holds with them everything that the reset deletes.
    void doBackup(const QString &dbQuelle, const QString &pdfQuelle, const QString &backupZielPfad,
                  const QString &appVersion, const QStringList &weitere);
    void doRestore(const QString &backupQuellPfad, const QString &dbZiel, const QString &pdfZiel,
                   const QString &preRestoreDir);

signals:
    void finished(bool success, const QString &message, const QString &pfad);
    // Comes just before the finished of a backup that failed for want of space (or quota) in the backup folder.
    void keinPlatz();

private:
    bool copyDirWithProgress(const QString &srcPath, const QString &dstPath, int totalFiles, int &copiedFiles);
    bool copyEntryWithProgress(const QString &srcPath, const QString &dstPath, int totalFiles, int &copiedFiles);
    void dateiKopiert(const QString &name, qint64 bytes, int totalFiles, int &copiedFiles);
    // A plain file copy that keeps, on failure, why it failed.
    bool kopiereDatei(const QString &quelle, const QString &ziel, qint64 *bytes = nullptr);
    // Removes the unfinished backup folder and ends the run with text, or with the want of space when
    // that stopped it.
    void backupVerwerfen(const QString &backupZielPfad, const QString &text);
    QString verbindungsName() const;
    bool journalSelbstBeschaedigt(const QString &dbQuelle, const QString &kopie) const;
    static QString beschaedigtMeldung(const QString &dbQuelle, const QString &backupZielPfad);

    // The entry that stopped the last copy, and the errno it failed with.
    QString fehlerPfad;
    int fehlerNummer = 0;
    // Bytes copied in the running operation.
    qint64 kopierteBytes = 0;
};
