#pragma once

#include "backupWorker.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

class HintergrundThread;
class Meldung;
class QStandardItemModel;

namespace Ui {
class MainBackup;
}

// Backups of the whole journal, restore, deletion of backups and the reset of the data root. The copying
// runs in a BackupWorker on the window's own thread; each instance owns that thread from construction
// until it is destroyed.
class MainBackup : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainBackup(QWidget *parent = nullptr);
    ~MainBackup() override;

    // The most normal backups the backup folder keeps.
    static constexpr int MAX_BACKUPS = 3;

    // The backup folders below pfad (kavi_backup_* and kavi_reset_*), by name descending: reset folders
    // first, each kind newest first.
    static QStringList backupOrdner(const QString &pfad);
    // "kavi_backup_2025-06-01_14-03-22" shows as "2025-06-01 14:03:22"; a reset folder gets " (vor Reset)".
    static QString anzeigeText(const QString &ordnerName);
    // The normal backups to remove once neu has succeeded: all but neu and the behalten - 1 newest others.
    static QStringList rotationsOpfer(const QStringList &ordnerNamen, const QString &neu, int behalten);
    // Of the named folders below pfad, those that count as good backups.
    static QStringList guteBackups(const QString &pfad, const QStringList &ordnerNamen);
    // The list's word for a backup's state.
    static QString zustandText(BackupWorker::Zustand zustand);
    // Why the backup in ordner cannot be restored by its state: incomplete (a folder named as a backup
    // without its completion mark) or holding a journal that was damaged already; empty when it can.
    static QString restoreZustandAbgelehnt(const QString &ordner);
    // The backup that may go to make room when a backup did not fit: the oldest of the good normal
    // backups, never the only one; empty when there is none.
    static QString platzOpfer(const QStringList &guteOrdner);
    static bool codewortPasst(const QString &eingabe);
    static bool sanityCheckBackup(const QString &ordner);
    // Why a folder cannot be restored (the live data root itself, inside its document tree or the
    // restore's work folder, or a folder whose tree holds the data root); empty when it can.
    static QString restoreQuelleAbgelehnt(const QString &quelle, const QString &datenWurzel);
    // A backup folder inside the live document tree would copy itself without end.
    static bool backupPfadUnzulaessig(const QString &pfad, const QString &datenWurzel);
    // The entries of the data root that a reset deletes: all but the backup folder (and, when that is the
    // data root itself, the backups in it) and "backups".
    static QStringList resetLoeschliste(const QString &datenWurzel, const QString &backupPfad);

    struct Loeschergebnis
    {
        QStringList geloescht;
        QString fehler; // the entry that could not be removed; empty when all went
    };
    // Removes the named entries of the data root, read-only trees included, the database last; stops at
    // the first entry that cannot be removed.
    static Loeschergebnis datenverzeichnisLoeschen(const QString &datenWurzel, const QStringList &namen);
    // What the user is told after a wipe that stopped: only when nothing went are the data still there.
    static QString wipeFehlerText(const Loeschergebnis &ergebnis, const QString &backupOrdner);

protected:
    // The window stays while an operation runs.
    void closeEvent(QCloseEvent *event) override;

private slots:
    void back_start();
    void pfad_aendern();
    void pfad_oeffnen();
    void backup_starten();
    void restore_starten();
    void restore_extern();
    void backup_loeschen();
    void reset_starten();
    void onFinished(bool success, const QString &message, const QString &pfad);
    void refreshUi();

private:
    void loadBackupPfad();
    void saveBackupPfad();
    void design_tabBackups();
    void backupListe_laden();
    void backupAusfuehren(const QString &praefix, const QStringList &weitere = {});
    // The checks both restores make; a refusal is shown and gives false.
    bool restoreErlaubt(const QString &pfad, const QString &sanityMeldung);
    void restoreJobStarten(const QString &pfad, const QString &titel, const QString &frage);
    QString selectedBackupPath() const;
    // The selected backup, or empty after the warning that none is selected.
    QString gewaehltesBackup();
    void melde(const QString &text);
    bool beschaeftigt() const;
    // False after the warning when pfad lies in the live document tree.
    bool backupPfadTauglich(const QString &pfad);
    void rotieren(const QString &neuerOrdner);
    // A reset whose backup is not good deletes nothing.
    void resetVerweigern(const QString &message);
    // The listed backups whose description file, written last, says they were finished.
    QStringList guteBackups() const;
    // After a backup that did not fit: offers once to delete the oldest good backup and starts the same
    // backup again. False when it does not.
    bool platzSchaffenUndWiederholen(const QString &message, bool warReset);
    void resetAbschliessen(const QString &backupOrdner);

    Ui::MainBackup *ui;
    Meldung *melden;
    QString message;
    QStandardItemModel *modelBackups;
    BackupWorker *worker;
    HintergrundThread *hintergrund;
    QString backupPfad;
    bool restoreActive = false;
    bool resetActive = false;
    QString aktiveDb;
    QString aktivesPdf;
    QString preRestoreDir;
    // What the running reset deletes once its automatic backup holds it.
    QStringList resetEintraege;
    // The running backup, as it would be started again.
    QString laufPraefix;
    QStringList laufWeitere;
    // The running backup has run out of space; it is already the one further try.
    bool platzFehlte = false;
    bool wiederholung = false;
};
