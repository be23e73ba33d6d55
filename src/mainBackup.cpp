/*
 * Backs up, restores and resets the program's data folder from one window. Backup and restore run
 * as jobs of the worker, started through hintergrund, and both end in onFinished, where flags set
 * at the start tell which job it was. A reset is a backup with its own name prefix followed by a
 * wipe, and the wipe begins only after that backup has been found good. The rules on names,
 * rotation, folders and the wipe list are static methods that work on their arguments; the slots
 * consult them before they start a job or delete anything. Rotation, making space and restore rest
 * on the state that BackupWorker::backupZustand reads from a backup folder.
 */
#include "mainBackup.h"
#include "ui_mainBackup.h"

#include "backupWorker.h"
#include "bildschirm.h"
#include "dbmanager.h"
#include "fenster.h"
#include "fsutils.h"
#include "hintergrundthread.h"
#include "meldung.h"
#include "neustart.h"
#include "pfade.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardItemModel>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace {

// The prefix carries the kind of a backup. Rotation and making space pick only folders with this
// one, so backups made by a reset stay until the user deletes them.
const QString kNormal = QStringLiteral("kavi_backup_");
const QString kReset = QStringLiteral("kavi_reset_");
// Looked up under this name both in the data root and in a backup folder.
const QString kDb = QStringLiteral("kavi_reise.db");
// Not translated, so a translated prompt has to go on showing this very word.
const QString kCodewort = QStringLiteral("LOESCHEN");
// The folder dialog's caption is shown in German in every language.
const QString kOrdnerTitel = QStringLiteral("Backup-Verzeichnis auswählen");

} // namespace

// Members are initialised in the order of their declaration, and hintergrund is handed worker, so
// worker has to be declared before it. melden has no parent and is therefore deleted in the
// destructor.
MainBackup::MainBackup(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainBackup)
    , melden(new Meldung(nullptr))
    , modelBackups(new QStandardItemModel(0, 6, this))
    , worker(new BackupWorker)
    , hintergrund(new HintergrundThread(this, worker))
{
    ui->setupUi(this);
    Bildschirm::anpassen(this);
    design_tabBackups();
    // refreshUi() at the end of the constructor reads these paths and backupPfad, so they are set
    // before it.
    aktiveDb = Pfade::db();
    aktivesPdf = Pfade::pdfRoot();
    preRestoreDir = Pfade::preRestore();
    loadBackupPfad();

    // The signal only leaves a note. onFinished reads and clears it, so it counts only when it
    // arrives before finished.
    connect(worker, &BackupWorker::keinPlatz, this, [this] { platzFehlte = true; });
    connect(worker, &BackupWorker::finished, this, &MainBackup::onFinished);

    connect(ui->pushBackStart, &QPushButton::clicked, this, &MainBackup::back_start);
    connect(ui->pushPfadAendern, &QPushButton::clicked, this, &MainBackup::pfad_aendern);
    connect(ui->pushPfadOeffnen, &QPushButton::clicked, this, &MainBackup::pfad_oeffnen);
    connect(ui->pushBackupStarten, &QPushButton::clicked, this, &MainBackup::backup_starten);
    connect(ui->pushRestoreStarten, &QPushButton::clicked, this, &MainBackup::restore_starten);
    connect(ui->pushRestoreExtern, &QPushButton::clicked, this, &MainBackup::restore_extern);
    connect(ui->pushBackupLoeschen, &QPushButton::clicked, this, &MainBackup::backup_loeschen);
    connect(ui->pushReset, &QPushButton::clicked, this, &MainBackup::reset_starten);
    refreshUi();
}

MainBackup::~MainBackup()
{
    // First the thread: a running operation ends before anything it reports to goes.
    delete hintergrund;
    delete ui;
    delete melden;
}

// ---- pure rules ----

QStringList MainBackup::backupOrdner(const QString &pfad)
{
    QStringList namen = QDir(pfad).entryList({kNormal + "*", kReset + "*"}, QDir::Dirs | QDir::NoDotAndDotDot);
    // By the names' code units, so that every reset folder sorts before every normal backup.
    std::sort(namen.begin(), namen.end(), std::greater<QString>());
    // Within each group the newest comes first, because the timestamp runs from year to second and
    // so sorts as text just as it does in time.
    return namen;
}

// Turns kavi_reset_yyyy-MM-dd_14-30-05 into "yyyy-MM-dd 14:30:05 (vor Reset)": the prefix goes,
// underscores become blanks, and only the dashes behind the first blank become colons, so those of
// the date stay. The result is for display; it cannot be used as a folder name.
QString MainBackup::anzeigeText(const QString &ordnerName)
{
    QString text = ordnerName;
    bool reset = false;
    if (text.startsWith(kNormal)) {
        text.remove(0, kNormal.size());
    } else if (text.startsWith(kReset)) {
        text.remove(0, kReset.size());
        reset = true;
    }
    text.replace('_', ' ');
    const int blank = text.indexOf(' ');
    // Without a blank the index is -1 and the dashes stay as they are.
    if (blank > 0)
        text = text.left(blank) + text.mid(blank).replace('-', ':');
    if (reset)
        text += tr(" (vor Reset)");
    return text;
}

// Returns the normal backups that have to go so that behalten remain, the new one included. With
// behalten at 3 and five others besides the new one, the two newest others stay and the three
// oldest are returned. With fewer others than places the list is empty.
QStringList MainBackup::rotationsOpfer(const QStringList &ordnerNamen, const QString &neu, int behalten)
{
    QStringList andere;
    for (const QString &name : ordnerNamen) {
        if (name.startsWith(kNormal) && name != neu)
            andere << name;
    }
    std::sort(andere.begin(), andere.end(), std::greater<QString>());
    // The new backup always stays, even when a clock set back gives it an older name.
    return andere.mid(std::max(0, behalten - 1));
}

// Reads the state of each folder from the disk on every call and keeps the order of the names.
QStringList MainBackup::guteBackups(const QString &pfad, const QStringList &ordnerNamen)
{
    QStringList gute;
    for (const QString &name : ordnerNamen) {
        if (BackupWorker::backupZustand(pfad + "/" + name) == BackupWorker::Zustand::Gut)
            gute << name;
    }
    return gute;
}

QString MainBackup::zustandText(BackupWorker::Zustand zustand)
{
    // There is no default branch, so a compiler can warn when the enum gains a value that has no
    // text here.
    switch (zustand) {
    case BackupWorker::Zustand::Gut:
        return tr("vollständig");
    case BackupWorker::Zustand::Unvollstaendig:
        return tr("unvollständig");
    case BackupWorker::Zustand::Beschaedigt:
        return tr("Datenbank beschädigt");
    }
    return QString();
}

// Returns the reason for a refusal, or an empty string when the state allows a restore. A damaged
// database is refused whatever the folder is called; an incomplete state only counts against
// folders that carry a backup prefix.
QString MainBackup::restoreZustandAbgelehnt(const QString &ordner)
{
    const BackupWorker::Zustand zustand = BackupWorker::backupZustand(ordner);
    if (zustand == BackupWorker::Zustand::Beschaedigt)
        return tr("Das ausgewählte Backup enthält eine Datenbank, die schon beim Backup die Prüfung "
                  "(integrity_check) nicht bestanden hat:\n%1\n\nRestore wird abgebrochen.")
            .arg(ordner);
    // Other folders (the previous data of a restore, a copy made by hand) carry no mark.
    const QString name = QFileInfo(ordner).fileName();
    const bool backupName = name.startsWith(kNormal) || name.startsWith(kReset);
    if (zustand == BackupWorker::Zustand::Unvollstaendig && backupName)
        return tr("Das ausgewählte Backup ist unvollständig: seine Beschreibungsdatei backup_info.txt, die ein "
                  "Backup als Letztes schreibt, fehlt. Es wurde vor seinem Ende abgebrochen:\n%1\n\nRestore wird "
                  "abgebrochen. Das unvollständige Backup kann mit \"Backup löschen\" entfernt werden.")
            .arg(ordner);
    return QString();
}

// Returns the oldest good normal backup, or an empty string when there are fewer than two, so
// making space never takes the last one. Backups of a reset do not count: one normal and three
// reset backups give no candidate.
QString MainBackup::platzOpfer(const QStringList &guteOrdner)
{
    // filter() would match the prefix anywhere in a name, so the pattern is tied to the start.
    QStringList normale = guteOrdner.filter(QRegularExpression("^" + QRegularExpression::escape(kNormal)));
    if (normale.size() < 2)
        return QString();
    std::sort(normale.begin(), normale.end());
    return normale.first();
}

bool MainBackup::codewortPasst(const QString &eingabe)
{
    // The comparison is exact: "loeschen" fails, and so does the right word with a blank behind
    // it.
    return eingabe == kCodewort;
}

bool MainBackup::sanityCheckBackup(const QString &ordner)
{
    return BackupWorker::sanityCheck(ordner + "/" + kDb, "backup_sanity_check");
}

// Returns the refusal text, or an empty string when the folder may serve as a source. Other
// folders below the data root pass, so a backup kept in its backups folder can still be restored.
QString MainBackup::restoreQuelleAbgelehnt(const QString &quelle, const QString &datenWurzel)
{
    // Both sides go through realPath before they are compared, since one folder can be written in
    // more than one way.
    const bool wurzelSelbst = FsUtils::realPath(quelle) == FsUtils::realPath(datenWurzel);
    const bool imPdf = FsUtils::isInside(quelle, datenWurzel + "/PDF");
    const bool imStaging = FsUtils::isInside(quelle, BackupWorker::stagingOrdner(datenWurzel));
    // Its tree would be copied into the data root that lies inside it.
    const bool enthaeltWurzel = FsUtils::isInside(datenWurzel, quelle + "/PDF");
    if (!wurzelSelbst && !imPdf && !imStaging && !enthaeltWurzel)
        return QString();
    return tr("Dieses Verzeichnis kann nicht wiederhergestellt werden: es ist das aktive Datenverzeichnis "
              "selbst, liegt in dessen PDF-Ordner oder enthält es.\n%1\n\nRestore wird abgebrochen.")
        .arg(quelle);
}

bool MainBackup::backupPfadUnzulaessig(const QString &pfad, const QString &datenWurzel)
{
    return FsUtils::isInside(pfad, datenWurzel + "/PDF");
}

// Lists the top-level entries of the data root that a reset deletes. What is spared depends on
// where the backups lie: in a subfolder, the whole top-level entry above them stays; directly in
// the root, each folder with a backup prefix stays; outside it, only the entry named backups does.
QStringList MainBackup::resetLoeschliste(const QString &datenWurzel, const QString &backupPfad)
{
    const QString wurzel = FsUtils::realPath(datenWurzel);
    const QString backups = FsUtils::realPath(backupPfad);
    const bool backupsInWurzel = backups == wurzel;
    // The entry of the data root that holds the backup folder.
    QString behalten;
    // With the root /daten and backups in /daten/sicher/kavi, the rest is "sicher/kavi" and its
    // first part "sicher" is kept. The added slash stops a neighbour such as /daten2 from counting
    // as a folder inside.
    if (!backupsInWurzel && backups.startsWith(wurzel + "/"))
        behalten = backups.mid(wurzel.size() + 1).section('/', 0, 0);

    QStringList namen;
    // Hidden and System bring in dot files and links whose target is gone, which would otherwise
    // stay behind after the wipe.
    const QStringList eintraege = QDir(datenWurzel).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : eintraege) {
        // A plain file that merely has a backup prefix is no backup and stays on the list.
        const bool istBackup = backupsInWurzel && (name.startsWith(kNormal) || name.startsWith(kReset))
                               && QFileInfo(datenWurzel + "/" + name).isDir();
        // The name backups is spared whatever the current setting says, so backups made there
        // before the path was changed survive a reset.
        if (name == "backups" || name == behalten || istBackup)
            continue;
        namen << name;
    }
    return namen;
}

// Deletes the named entries and stops at the first one that fails. An empty fehler means that all
// of them are gone; otherwise it names the entry that failed, and geloescht lists what went before
// it. The names are not checked against the spared ones here, so they have to come from
// resetLoeschliste.
MainBackup::Loeschergebnis MainBackup::datenverzeichnisLoeschen(const QString &datenWurzel, const QStringList &namen)
{
    Loeschergebnis ergebnis;
    // Without a root every name would be taken from the file system's top.
    if (datenWurzel.isEmpty() || !QFileInfo(datenWurzel).isDir()) {
        qWarning() << "MainBackup::datenverzeichnisLoeschen: Wurzel leer oder nicht vorhanden - abgebrochen:"
                   << datenWurzel;
        ergebnis.fehler = datenWurzel.isEmpty() ? QString("Pfade::datenWurzel() leer") : datenWurzel;
        return ergebnis;
    }
    // The database goes last: a wipe that stops half way still leaves the journal.
    QStringList reihenfolge = namen;
    // The list PDF, kavi_reise.db, fotos becomes PDF, fotos, kavi_reise.db. The name is added
    // again only when it was in the list.
    if (reihenfolge.removeAll(kDb) > 0)
        reihenfolge << kDb;
    for (const QString &name : reihenfolge) {
        const QString pfad = datenWurzel + "/" + name;
        // The archive of an earlier vehicle is read-only.
        if (!FsUtils::removeEntryWritable(pfad)) {
            qWarning() << "MainBackup::datenverzeichnisLoeschen: Fehler beim Loeschen:" << pfad;
            ergebnis.fehler = pfad;
            return ergebnis;
        }
        qDebug() << "MainBackup::datenverzeichnisLoeschen: geloescht:" << pfad;
        ergebnis.geloescht << name;
    }
    return ergebnis;
}

// Tells a wipe that removed nothing from one that stopped half way. The second text can say that
// the database is still there because it is deleted last: on a failure it was either not reached
// or is itself the entry that failed.
QString MainBackup::wipeFehlerText(const Loeschergebnis &ergebnis, const QString &backupOrdner)
{
    if (ergebnis.geloescht.isEmpty())
        return tr("Das Auto-Backup wurde erfolgreich erstellt, aber das Löschen des Datenverzeichnisses ist "
                  "fehlgeschlagen.\n\nDie Daten sind weiterhin vorhanden. Bitte App manuell beenden und das Backup "
                  "bei Bedarf wiederherstellen.\n\nBackup-Pfad: %1")
            .arg(backupOrdner);
    // All three values go into one arg() call, so a "%2" inside a file name is not taken for a
    // placeholder.
    return tr("Das Auto-Backup wurde erfolgreich erstellt, aber das Löschen des Datenverzeichnisses ist auf halbem "
              "Weg stehen geblieben.\n\nBereits gelöscht:\n%1\n\nNicht gelöscht werden konnte:\n%2\n\nDie "
              "Datenbank ist noch vorhanden. Alles Gelöschte liegt im Auto-Backup. Bitte App manuell beenden und das "
              "Backup wiederherstellen.\n\nBackup-Pfad: %3")
        .arg(ergebnis.geloescht.join("\n"), ergebnis.fehler, backupOrdner);
}

// ---- display ----

void MainBackup::design_tabBackups()
{
    // The column order is relied on elsewhere: backupListe_laden fills its cells in this order and
    // hides column 4, and selectedBackupPath reads the folder name from there.
    modelBackups->setHorizontalHeaderLabels(
        {tr("Datum / Zeit"), tr("Gesamtgröße"), tr("DB-Größe"), tr("PDF-Größe"), tr("Verzeichnis"),
         tr("Zustand")});
    ui->tableBackups->setModel(modelBackups);
    ui->tableBackups->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableBackups->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->tableBackups->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void MainBackup::loadBackupPfad()
{
    // The stored path is taken as it is; backupAusfuehren tests it before each backup. mkpath also
    // creates missing parent folders and leaves an existing folder alone.
    backupPfad = QSettings().value("backup/pfad", Pfade::backups()).toString();
    QDir().mkpath(backupPfad);
}

void MainBackup::saveBackupPfad()
{
    QSettings().setValue("backup/pfad", backupPfad);
}

// Reads all figures from the disk again and rebuilds the list, so it has to run after anything
// that changes the data, the backups or their path. A missing database or PDF folder counts as 0
// bytes and 0 files.
void MainBackup::refreshUi()
{
    ui->labelPfadAktuell->setText(tr("Backup-Pfad: %1").arg(backupPfad));
    // The two source lines are shown in German in every language.
    const qint64 dbGroesse = QFileInfo(aktiveDb).isFile() ? QFileInfo(aktiveDb).size() : 0;
    ui->labelQuelleDb->setText(QString("Aktuelle DB-Größe: %1").arg(FsUtils::formatBytes(dbGroesse)));
    const bool pdfDa = QFileInfo(aktivesPdf).isDir();
    const qint64 pdfGroesse = pdfDa ? FsUtils::dirSizeBytes(aktivesPdf) : 0;
    const int pdfDateien = pdfDa ? FsUtils::countFiles(aktivesPdf) : 0;
    ui->labelQuellePdf->setText(QString("Aktueller PDF-Ordner: %1 (%2 Dateien)")
                                    .arg(FsUtils::formatBytes(pdfGroesse))
                                    .arg(pdfDateien));
    backupListe_laden();
}

void MainBackup::backupListe_laden()
{
    // Only the rows are removed; clear() would take the column headers with them. The user's
    // selection is lost with the rows.
    modelBackups->removeRows(0, modelBackups->rowCount());
    for (const QString &name : backupOrdner(backupPfad)) {
        const QString ordner = backupPfad + "/" + name;
        const QFileInfo db(ordner + "/" + kDb);
        const qint64 dbGroesse = db.isFile() ? db.size() : 0;
        const qint64 pdfGroesse = FsUtils::dirSizeBytes(ordner + "/PDF");
        // appendRow passes the items to the model, which deletes them when the rows are removed.
        QList<QStandardItem *> zeile;
        zeile << new QStandardItem(anzeigeText(name)) << new QStandardItem(FsUtils::formatBytes(dbGroesse + pdfGroesse))
              << new QStandardItem(FsUtils::formatBytes(dbGroesse)) << new QStandardItem(FsUtils::formatBytes(pdfGroesse))
              << new QStandardItem(name) << new QStandardItem(zustandText(BackupWorker::backupZustand(ordner)));
        modelBackups->appendRow(zeile);
    }
    ui->tableBackups->resizeColumnsToContents();
    ui->tableBackups->setColumnHidden(4, true);
}

// Only the row of the current cell matters. The path is built from the raw folder name in the
// hidden column, since the displayed date can no longer be turned back into it.
QString MainBackup::selectedBackupPath() const
{
    const QModelIndex aktuell = ui->tableBackups->currentIndex();
    if (!aktuell.isValid())
        return QString();
    const QStandardItem *item = modelBackups->item(aktuell.row(), 4);
    if (!item)
        return QString();
    return backupPfad + "/" + item->text();
}

// Shows the warning itself when nothing is selected, so a caller only has to stop on an empty
// path.
QString MainBackup::gewaehltesBackup()
{
    const QString pfad = selectedBackupPath();
    if (pfad.isEmpty())
        melde(tr("Bitte zuerst ein Backup aus der Liste auswählen."));
    return pfad;
}

// The text is also kept in the member message. onFinished and some other methods have a parameter
// of the same name, which hides the member there.
void MainBackup::melde(const QString &text)
{
    message = text;
    melden->zeigen(Meldung::Art::Warnung, message);
}

// The progress dialog blocks the window; this also holds for a click that reaches it some other way.
bool MainBackup::beschaeftigt() const
{
    return hintergrund->laeuft();
}

// Shows the reason itself when it refuses, so callers only have to stop. It is asked both when a
// new folder is chosen and before each backup.
bool MainBackup::backupPfadTauglich(const QString &pfad)
{
    // Every restore starts by emptying its work folder: backups there would go with it.
    if (FsUtils::isInside(pfad, BackupWorker::stagingOrdner(Pfade::datenWurzel()))) {
        melde(tr("Das Backup-Verzeichnis darf nicht im Arbeitsordner des Restores liegen, jeder Restore leert "
                 "ihn:\n%1")
                  .arg(pfad));
        return false;
    }
    if (!backupPfadUnzulaessig(pfad, Pfade::datenWurzel()))
        return true;
    melde(tr("Das Backup-Verzeichnis darf nicht im PDF-Ordner liegen, sonst würde jedes Backup sich selbst "
             "kopieren:\n%1")
              .arg(pfad));
    return false;
}

// ---- slots ----

void MainBackup::closeEvent(QCloseEvent *event)
{
    // The window has to outlast the job: onFinished reports the result here, and for a reset it
    // also carries out the wipe.
    if (beschaeftigt()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainBackup::back_start()
{
    if (beschaeftigt())
        return;
    Fenster::zurueckZumStart(this);
}

void MainBackup::pfad_aendern()
{
    if (beschaeftigt())
        return;
    const QString neu = QFileDialog::getExistingDirectory(this, kOrdnerTitel, backupPfad,
                                                          QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (neu.isEmpty() || neu == backupPfad)
        return;
    // Tested before the member changes, so a refused folder leaves the old path in force, in
    // memory as well as in the settings.
    if (!backupPfadTauglich(neu))
        return;
    backupPfad = neu;
    saveBackupPfad();
    refreshUi();
}

// Allowed while a job runs, unlike the slots that start or delete something, since it only shows
// the folder.
void MainBackup::pfad_oeffnen()
{
    if (!QFileInfo(backupPfad).isDir()) {
        melde(tr("Backup-Verzeichnis existiert nicht:\n%1\n\nBitte Pfad prüfen oder neu setzen.").arg(backupPfad));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(backupPfad)))
        melde(tr("Backup-Verzeichnis konnte nicht im Dateimanager geöffnet werden:\n%1").arg(backupPfad));
}

void MainBackup::backup_starten()
{
    if (beschaeftigt())
        return;
    backupAusfuehren(kNormal);
}

// The common way into a plain backup, the backup before a reset and the repeat after space has
// been made. The caller sets resetActive beforehand; each early return clears it again, because a
// flag left over would let the next plain backup end in a wipe. weitere names further entries that
// go into the backup.
void MainBackup::backupAusfuehren(const QString &praefix, const QStringList &weitere)
{
    if (!QFileInfo::exists(aktiveDb)) {
        melde(tr("Aktuelle Datenbank nicht gefunden:\n%1").arg(aktiveDb));
        resetActive = false;
        return;
    }
    // The setting may come from an older version or be edited by hand.
    if (!backupPfadTauglich(backupPfad)) {
        resetActive = false;
        return;
    }
    restoreActive = false;
    // Two starts within one second would give the same timestamp, so the name still goes through
    // freeName.
    const QString ziel =
        FsUtils::freeName(backupPfad + "/" + praefix + QDateTime::currentDateTime().toString("yyyy-MM-dd_HH-mm-ss"));
    const QString titel = resetActive ? tr("Auto-Backup vor Reset") : tr("Backup");
    // The reset's label stays German in every language.
    const QString text =
        resetActive ? QStringLiteral("Auto-Backup vor Reset wird erstellt...") : tr("Backup wird gestartet...");
    QString version = QCoreApplication::applicationVersion();
    if (version.isEmpty())
        version = "1.0";
    // Kept so that platzSchaffenUndWiederholen can start the same backup again.
    laufPraefix = praefix;
    laufWeitere = weitere;
    // The job is named by a string, and the values behind it are its arguments in this order:
    // database, PDF folder, target, version, further entries.
    hintergrund->starten(titel, text, tr("Abbrechen"), "doBackup", aktiveDb, aktivesPdf, ziel, version, weitere);
}

void MainBackup::restore_starten()
{
    // While a job runs the path stays empty, so the slot ends without asking the list and without
    // a message about a missing selection.
    const QString pfad = beschaeftigt() ? QString() : gewaehltesBackup();
    if (pfad.isEmpty())
        return;
    if (!restoreErlaubt(pfad, tr("Das ausgewählte Backup hat den Sanity-Check nicht bestanden:\n%1\n\n"
                                 "Restore wird abgebrochen.")))
        return;
    restoreJobStarten(pfad, tr("Restore"),
                      tr("Achtung — die aktive Datenbank und der PDF-Ordner werden durch das Backup ersetzt:\n\n%1\n\n"
                         "Die aktuelle Datenbank und der PDF-Ordner werden vorher unter %2 gesichert.\n\nFortfahren?"));
}

void MainBackup::restore_extern()
{
    if (beschaeftigt())
        return;
    const QString pfad = QFileDialog::getExistingDirectory(this, kOrdnerTitel, backupPfad,
                                                           QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (pfad.isEmpty())
        return;
    // Tested ahead of restoreErlaubt, so a folder without a database gets a message that names the
    // missing file instead of a failed sanity check.
    if (!QFileInfo::exists(pfad + "/" + kDb)) {
        melde(tr("Das gewählte Verzeichnis enthält keine kavi_reise.db:\n%1").arg(pfad));
        return;
    }
    if (!restoreErlaubt(pfad, tr("Das ausgewählte Verzeichnis hat den Sanity-Check nicht bestanden:\n%1\n\n"
                                 "Restore wird abgebrochen.")))
        return;
    restoreJobStarten(pfad, tr("Restore (extern)"),
                      tr("Achtung — die aktive Datenbank und der PDF-Ordner werden durch das externe Backup ersetzt:"
                         "\n\n%1\n\nDie aktuelle Datenbank und der PDF-Ordner werden vorher unter %2 gesichert.\n\n"
                         "Fortfahren?"));
}

// Runs three tests and shows the message of the first that fails: where the folder lies, whether
// its database passes the sanity check, and what state the backup is in. sanityMeldung needs a %1
// for the path. Nothing has been changed when this returns false.
bool MainBackup::restoreErlaubt(const QString &pfad, const QString &sanityMeldung)
{
    if (const QString abgelehnt = restoreQuelleAbgelehnt(pfad, Pfade::datenWurzel()); !abgelehnt.isEmpty()) {
        melde(abgelehnt);
        return false;
    }
    if (!sanityCheckBackup(pfad)) {
        melde(sanityMeldung.arg(pfad));
        return false;
    }
    if (const QString abgelehnt = restoreZustandAbgelehnt(pfad); !abgelehnt.isEmpty()) {
        melde(abgelehnt);
        return false;
    }
    return true;
}

// frage needs two placeholders, %1 for the source and %2 for the folder that receives the current
// data. No is the default button, so pressing Enter does not replace anything.
void MainBackup::restoreJobStarten(const QString &pfad, const QString &titel, const QString &frage)
{
    const auto antwort = QMessageBox::warning(this, tr("Restore bestätigen"), frage.arg(pfad, preRestoreDir),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (antwort != QMessageBox::Yes)
        return;
    // Set before the start, because onFinished tells a restore from a backup by this flag alone.
    restoreActive = true;
    hintergrund->starten(titel, tr("Restore wird gestartet..."), tr("Abbrechen"), "doRestore", pfad, aktiveDb,
                         aktivesPdf, preRestoreDir);
}

void MainBackup::backup_loeschen()
{
    const QString pfad = beschaeftigt() ? QString() : gewaehltesBackup();
    if (pfad.isEmpty())
        return;
    const auto antwort = QMessageBox::question(this, tr("Backup löschen"), tr("Backup-Verzeichnis löschen?\n\n%1").arg(pfad),
                                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (antwort != QMessageBox::Yes)
        return;
    // A listed link to a folder goes as a link; what it points to stays.
    if (!FsUtils::removeEntryWritable(pfad)) {
        melde(tr("Backup konnte nicht gelöscht werden:\n%1").arg(pfad));
        // The list is rebuilt after a failure too, as part of the folder may already be gone.
        refreshUi();
        return;
    }
    refreshUi();
}

// Asks twice, first for the code word and then for a plain yes, and changes nothing before both
// are given. It only starts the backup; the wipe follows from onFinished.
void MainBackup::reset_starten()
{
    if (beschaeftigt())
        return;
    bool ok = false;
    const QString eingabe = QInputDialog::getText(
        this, tr("Datenverzeichnis zurücksetzen"),
        tr("Achtung - dieser Vorgang löscht das komplette Datenverzeichnis (Datenbank, PDFs, Fotos, Navigation, "
           "Archiv, Pre-Restore-Backups).\n\nVor dem Löschen wird automatisch ein Backup erstellt, das alles "
           "Gelöschte enthält, vor der Rotation geschützt ist und in der Backup-Liste als '(vor Reset)' markiert "
           "wird.\n\nZur Bestätigung bitte das Wort LOESCHEN eingeben (in Großbuchstaben, ohne "
           "Anführungszeichen):"),
        QLineEdit::Normal, QString(), &ok);
    // Cancel ends the slot silently, while OK with a wrong or empty word gets a message.
    if (!ok)
        return;
    if (!codewortPasst(eingabe)) {
        QMessageBox::information(this, tr("Reset abgebrochen"),
                                 tr("Codewort nicht korrekt eingegeben. Datenverzeichnis unverändert."));
        return;
    }
    const auto antwort = QMessageBox::warning(
        this, tr("Reset endgültig durchführen?"),
        tr("Folgende Schritte werden jetzt durchgeführt:\n\n1. Auto-Backup wird erstellt\n2. Datenverzeichnis wird "
           "gelöscht (ohne backups/)\n3. App wird beendet\n\nBei einem Fehler im Auto-Backup wird der Reset "
           "abgebrochen und das Datenverzeichnis bleibt unverändert.\n\nFortfahren?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (antwort != QMessageBox::Yes)
        return;

    const QString wurzel = Pfade::datenWurzel();
    // The list is fixed before the backup starts and used for both steps: it decides what goes
    // into the backup and, later, what is deleted. A top-level entry that appears in between is
    // therefore not wiped without having been backed up.
    resetEintraege = resetLoeschliste(wurzel, backupPfad);
    // Database and document tree have their own place in every backup; the rest goes in under its name.
    QStringList weitere;
    // From PDF, fotos and kavi_reise.db only the path of fotos is added here; the other two are
    // passed to every backup anyway.
    for (const QString &name : resetEintraege) {
        if (name != kDb && name != "PDF")
            weitere << wurzel + "/" + name;
    }
    // Set before the call, because backupAusfuehren chooses its title and text by it and clears it
    // when it refuses to start.
    resetActive = true;
    backupAusfuehren(kReset, weitere);
}

// Deletes surplus normal backups, so that at most MAX_BACKUPS good ones are meant to remain with
// the new one. A folder that cannot be deleted is only logged: the new backup is finished all the
// same, and the next rotation will pick the old one again.
void MainBackup::rotieren(const QString &neuerOrdner)
{
    const QString neu = QFileInfo(neuerOrdner).fileName();
    // Neither an incomplete backup nor one of a damaged journal takes the place of a good one.
    for (const QString &name : rotationsOpfer(guteBackups(backupPfad, backupOrdner(backupPfad)), neu, MAX_BACKUPS)) {
        // A listed link goes as a link; what it points to stays.
        if (!FsUtils::removeEntry(backupPfad + "/" + name))
            qDebug() << "MainBackup::rotieren: konnte nicht geloescht werden:" << name;
    }
}

// Ends a reset whose backup ran through but was not found good. Nothing has been deleted at this
// point, and dropping the list leaves no wipe pending.
void MainBackup::resetVerweigern(const QString &message)
{
    resetEintraege.clear();
    QMessageBox::warning(this, tr("Reset abgebrochen"),
                         message
                             + tr("\n\nDer Reset wird nicht fortgesetzt: sein Backup muss ein gutes Backup sein. Das "
                                  "Datenverzeichnis bleibt unverändert."));
    // The refresh waits for the event loop and so runs after onFinished has returned. With this as
    // its context it is dropped if the window goes first.
    QTimer::singleShot(0, this, &MainBackup::refreshUi);
}

QStringList MainBackup::guteBackups() const
{
    return guteBackups(backupPfad, backupOrdner(backupPfad));
}

// Offers to delete the oldest good backup and start the failed one again. True means the matter is
// dealt with here, either by a new run or by a start that was refused with its own warning. False
// means the caller still has to report the original failure.
bool MainBackup::platzSchaffenUndWiederholen(const QString &message, bool warReset)
{
    const QString opfer = platzOpfer(guteBackups());
    if (opfer.isEmpty())
        return false;
    const auto antwort = QMessageBox::question(
        this, tr("Kein Platz für das Backup"),
        tr("%1\n\nDas älteste Backup (%2) löschen und das Backup noch einmal versuchen?")
            .arg(message, anzeigeText(opfer)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (antwort != QMessageBox::Yes)
        return false;
    const QString pfad = backupPfad + "/" + opfer;
    if (!FsUtils::removeEntryWritable(pfad)) {
        melde(tr("Backup konnte nicht gelöscht werden:\n%1").arg(pfad));
        return false;
    }
    // onFinished has already cleared the flag. Without setting it again, the repeated backup of a
    // reset would end as a plain one and no wipe would follow.
    resetActive = warReset;
    // Makes onFinished treat a second lack of space as an ordinary failure, so one start costs at
    // most one old backup.
    wiederholung = true;
    backupAusfuehren(laufPraefix, laufWeitere);
    // A start refused after all has shown its warning; the reset's list goes with it.
    if (beschaeftigt())
        return true;
    wiederholung = false;
    resetEintraege.clear();
    QTimer::singleShot(0, this, &MainBackup::refreshUi);
    return true;
}

// Wipes the entries that were listed before the backup; onFinished calls it only once that backup
// has been found good. After a full wipe the program ends, after a partial one it stays open and
// shows what is gone and what is left.
void MainBackup::resetAbschliessen(const QString &backupOrdner)
{
    // The database file goes with the wipe; nothing may hold it open.
    DbManager().db_close();
    const Loeschergebnis ergebnis = datenverzeichnisLoeschen(Pfade::datenWurzel(), resetEintraege);
    resetEintraege.clear();
    if (ergebnis.fehler.isEmpty()) {
        QMessageBox::information(this, tr("Reset abgeschlossen"),
                                 tr("Das Datenverzeichnis wurde zurückgesetzt.\n\nAuto-Backup gespeichert unter:\n%1\n\n"
                                    "Die App wird jetzt beendet. Beim nächsten Start wird ein frisches "
                                    "Datenverzeichnis angelegt.")
                                     .arg(backupOrdner));
        QTimer::singleShot(0, this, [] { Neustart::beenden(); });
        return;
    }
    QMessageBox::critical(this, tr("Reset fehlgeschlagen"), wipeFehlerText(ergebnis, backupOrdner));
    QTimer::singleShot(0, this, &MainBackup::refreshUi);
}

// Every job ends here. A failure may lead to a repeat, a restore ends the program, a reset goes on
// to its wipe or is refused, and a plain backup is followed by the rotation if it is good.
void MainBackup::onFinished(bool success, const QString &message, const QString &pfad)
{
    hintergrund->beendet();
    // The flags are copied and cleared before anything else happens, because the repeat below
    // starts a new job and sets some of them again. Clearing them afterwards would undo that.
    const bool warRestore = restoreActive;
    const bool warReset = resetActive;
    const bool platzFehlteEben = platzFehlte && !wiederholung;
    restoreActive = false;
    resetActive = false;
    platzFehlte = false;
    wiederholung = false;

    if (!success) {
        // On true the repeat has taken over, so resetEintraege must not be cleared here: a reset
        // still needs it after the second backup.
        if (platzFehlteEben && platzSchaffenUndWiederholen(message, warReset))
            return;
        resetEintraege.clear();
        QMessageBox::warning(this, tr("Fehler / Abbruch"), message);
        QTimer::singleShot(0, this, &MainBackup::refreshUi);
        return;
    }
    if (warRestore) {
        QMessageBox::information(this, tr("Restore abgeschlossen"),
                                 message
                                     + tr("\n\nDie App wird jetzt beendet. Bitte neu starten, damit die "
                                          "wiederhergestellte Datenbank geladen wird."));
        // The database is closed before the program is told to end, and ending waits for the event
        // loop so that this method can return first.
        DbManager().db_close();
        QTimer::singleShot(0, this, [] { Neustart::beenden(); });
        return;
    }
    // Success only says that the worker ran to its end. A backup of a damaged database gets here
    // too, so the finished folder is judged again.
    const bool gut = BackupWorker::backupZustand(pfad) == BackupWorker::Zustand::Gut;
    if (warReset && !gut) {
        resetVerweigern(message);
        return;
    }
    if (warReset) {
        resetAbschliessen(pfad);
        return;
    }
    // The damaged backup stays in the list with its state, but no older backup is removed in its
    // favour.
    if (!gut) {
        QMessageBox::warning(this, tr("Backup mit beschädigter Datenbank"), message);
        QTimer::singleShot(0, this, &MainBackup::refreshUi);
        return;
    }
    // Only now that the new backup is good may old ones go.
    rotieren(pfad);
    QMessageBox::information(this, tr("Fertig"), message);
    QTimer::singleShot(0, this, &MainBackup::refreshUi);
}
