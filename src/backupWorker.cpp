/*
 * Copies the journal's database and its files into a new backup folder, and brings such a folder
 * back over the live data. A backup copies the database first and checks it, then copies the
 * document tree and further entries, and writes the description file last; the state shown for a
 * backup is later read from that description alone. A restore builds and checks a full copy in a
 * staging folder before it swaps anything. Both runs share the fields for the failing path, the
 * error number and the copied bytes, which the copy helpers fill and the error messages read.
 * Progress and the result leave as signals, and each way out of a run emits finished once.
 */
#include "backupWorker.h"

#include "datentausch.h"
#include "fsutils.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <cerrno>

namespace {

// What every backup holds under its own name: database, document tree, description file.
const QStringList kEigeneEintraege = {QStringLiteral("kavi_reise.db"), QStringLiteral("PDF"),
                                      QStringLiteral("backup_info.txt")};

// A usable database needs at least one row in each of these tables; sanity() asks for the vehicle
// table separately.
const char *const kReferenzTabellen[] = {"tblbezahlart", "tblkostenwaehrung", "tblreisekosten", "tbltankenkategorie",
                                         "tbltankenvoleinh"};

// The table name is joined into the text because SQL cannot bind identifiers, so callers must pass
// fixed names, as sanity() does. A missing table makes exec fail and counts the same as an empty
// one.
bool mindestensEineZeile(QSqlDatabase &db, const QString &tabelle)
{
    QSqlQuery q(db);
    return q.exec("SELECT COUNT(*) FROM " + tabelle) && q.next() && q.value(0).toInt() >= 1;
}

// Tells a filled journal from a database that merely opens: SQLite accepts an empty file as a
// valid database, but it has no tables and fails at the first query here.
bool sanity(QSqlDatabase &db)
{
    if (!mindestensEineZeile(db, "tblfahrzeug"))
        return false;
    for (const char *tabelle : kReferenzTabellen) {
        if (!mindestensEineZeile(db, tabelle))
            return false;
    }
    return true;
}

bool integritaet(QSqlDatabase &db)
{
    QSqlQuery q(db);
    return q.exec("PRAGMA integrity_check") && q.next() && q.value(0).toString() == "ok";
}

// Opens the file read-only, so that neither a missing file is created nor a backup changed.
bool pruefen(const QString &dbDatei, const QString &verbindung, bool mitIntegritaet)
{
    if (!QFileInfo(dbDatei).isFile())
        return false;
    // The result lives outside the inner block because the connection handle must be gone before
    // removeDatabase; Qt otherwise warns that the connection is still in use. Any failure to open
    // leaves it false.
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", verbindung);
        db.setDatabaseName(dbDatei);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (db.open()) {
            // The cheap row counts come first; the integrity check reads through the whole file
            // and is skipped when they already fail.
            ok = sanity(db) && (!mitIntegritaet || integritaet(db));
            db.close();
        } else {
            qDebug() << "BackupWorker: DB oeffnen fehlgeschlagen:" << dbDatei << db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(verbindung);
    return ok;
}

// True only if every byte was accepted and nothing failed up to the close. The flush matters:
// write() may only fill QFile's buffer, so a full disk can show up first when that buffer is
// handed to the system.
bool schreiben(const QString &pfad, const QString &text)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    const QByteArray daten = text.toUtf8();
    const bool ok = f.write(daten) == daten.size() && f.flush();
    f.close();
    return ok && f.error() == QFile::NoError;
}

} // namespace

BackupWorker::BackupWorker(QObject *parent)
    : HintergrundWorker(parent)
{
}

// Row counts only, so a database with damaged pages can still pass if these tables remain
// readable.
bool BackupWorker::sanityCheck(const QString &dbDatei, const QString &verbindung)
{
    return pruefen(dbDatei, verbindung, false);
}

// Row counts and integrity_check together: the condition for a good backup and for a restore.
bool BackupWorker::datenbankGesund(const QString &dbDatei, const QString &verbindung)
{
    return pruefen(dbDatei, verbindung, true);
}

// The first line and the label "PDF-Dateianzahl: " are what backupZustand() looks for, so changing
// either makes new backups read as incomplete, and the file count has to stay the last line. The
// arg() call with several strings replaces all places in one pass, so a "%1" inside the version
// text is not filled in again.
QString BackupWorker::backupInfo(const QDateTime &zeit, const QString &appVersion, qint64 dbGroesse, qint64 pdfGroesse,
                                 int pdfDateien)
{
    return QString("Kavi-Vivar Backup\n"
                   "==================\n"
                   "\n"
                   "Erstellt:        %1\n"
                   "App-Version:     %2\n"
                   "DB-Groesse:      %3\n"
                   "PDF-Groesse:     %4\n"
                   "PDF-Dateianzahl: %5\n")
        .arg(zeit.toString("yyyy-MM-ddTHH:mm:ss"), appVersion, FsUtils::formatBytes(dbGroesse),
             FsUtils::formatBytes(pdfGroesse), QString::number(pdfDateien));
}

// Appended behind the file count when the journal itself is damaged. backupZustand() compares with
// this same text, so a changed wording would make damaged backups already on disk read as good.
QString BackupWorker::beschaedigtVermerk()
{
    return QStringLiteral("Zustand:         Datenbank beschaedigt (integrity_check fehlgeschlagen)\n");
}

// Judges a backup by its description without opening the database. That works because doBackup()
// writes the description after everything else: a folder without one comes from a run that did not
// finish.
BackupWorker::Zustand BackupWorker::backupZustand(const QString &ordner)
{
    QFile f(ordner + "/backup_info.txt");
    if (!QFileInfo(f.fileName()).isFile() || !f.open(QIODevice::ReadOnly | QIODevice::Text))
        return Zustand::Unvollstaendig;
    const QString text = QString::fromUtf8(f.readAll());
    // A description cut short while it was written lacks its last line.
    const bool ganz = text.startsWith("Kavi-Vivar Backup\n") && text.contains("\nPDF-Dateianzahl: ");
    if (!ganz)
        return Zustand::Unvollstaendig;
    return text.contains("\n" + beschaedigtVermerk()) ? Zustand::Beschaedigt : Zustand::Gut;
}

// The name is fixed, so the next restore finds and clears what an interrupted one left.
// doRestore() passes the folder of the live database as the root.
QString BackupWorker::stagingOrdner(const QString &datenWurzel)
{
    return datenWurzel + "/restore_staging";
}

// The copy fails the full check while it still holds its vehicle and reference rows, and the journal
// itself fails the same check: the damage is the journal's, not the copy's.
bool BackupWorker::journalSelbstBeschaedigt(const QString &dbQuelle, const QString &kopie) const
{
    // Both checks use the same connection name, which works because each one removes its
    // connection before it returns. If the copy has its rows but the source passes the full check,
    // the result is false and the backup is discarded.
    return sanityCheck(kopie, verbindungsName()) && !datenbankGesund(dbQuelle, verbindungsName());
}

QString BackupWorker::beschaedigtMeldung(const QString &dbQuelle, const QString &backupZielPfad)
{
    return QString("ACHTUNG: Die Datenbank des Tagebuchs selbst hat die Prüfung (integrity_check) nicht "
                   "bestanden:\n%1\n\nDieses Backup enthält sie so, wie sie ist (byteweise kopiert):\n%2\n\n"
                   "Es ist als beschädigt markiert und zählt nicht als gutes Backup; ein Restore daraus ist nicht "
                   "möglich.")
        .arg(dbQuelle, backupZielPfad);
}

// Returns one name per input in the same order; doBackup() pairs the two lists by index. Only
// names that clash with the backup's own entries change: "kavi_reise.db" becomes
// "kavi_reise_2.db".
QStringList BackupWorker::namenImBackup(const QStringList &namen)
{
    // All given names are reserved before any is renamed, so a new name cannot take one that comes
    // later in the list. For {"PDF", "PDF_2"} the first tries PDF_2, finds it taken and becomes
    // PDF_3, while the second stays.
    QSet<QString> vergeben(namen.cbegin(), namen.cend());
    for (const QString &eigen : kEigeneEintraege)
        vergeben.insert(eigen);
    QStringList ergebnis;
    for (const QString &name : namen) {
        if (!kEigeneEintraege.contains(name)) {
            ergebnis << name;
            continue;
        }
        const int punkt = name.lastIndexOf('.');
        const QString stamm = punkt > 0 ? name.left(punkt) : name;
        const QString endung = punkt > 0 ? name.mid(punkt) : QString();
        QString frei;
        for (int n = 2; frei.isEmpty() || vergeben.contains(frei); ++n)
            frei = stamm + "_" + QString::number(n) + endung;
        vergeben.insert(frei);
        ergebnis << frei;
    }
    return ergebnis;
}

QString BackupWorker::verbindungsName() const
{
    // One name per thread: the windows' older, idle workers may check at the same time.
    return QString("backup_pruefung_%1").arg(reinterpret_cast<quintptr>(QThread::currentThreadId()));
}

// Books one copied file. The counter belongs to the caller and runs on across the document tree
// and the further entries, so the percentage covers the whole run. The division is whole-numbered:
// 3 of 7 files give 42.
void BackupWorker::dateiKopiert(const QString &name, qint64 bytes, int totalFiles, int &copiedFiles)
{
    ++copiedFiles;
    kopierteBytes += bytes;
    // A file added after the count must not push the bar past its end.
    const int wert = totalFiles > 0 ? std::min(100, copiedFiles * 100 / totalFiles) : 0;
    dateiFortschritt(wert, QString("Kopiere: %1 (%2/%3)")
                               .arg(name, QString::number(copiedFiles), QString::number(totalFiles)));
}

bool BackupWorker::kopiereDatei(const QString &quelle, const QString &ziel, qint64 *bytes)
{
    if (FsUtils::copyFile(quelle, ziel, bytes))
        return true;
    // Kept at once, because later calls may overwrite errno before backupVerwerfen() reads it.
    fehlerNummer = errno;
    return false;
}

// False means either a failed copy or a cancel, since the first callback stops the walk once a
// cancel is wanted. Callers ask abbruchGewuenscht() to tell the two apart, and fehlerPfad is only
// meant for the failure.
bool BackupWorker::copyDirWithProgress(const QString &srcPath, const QString &dstPath, int totalFiles,
                                       int &copiedFiles)
{
    return FsUtils::copyDirChecked(
        srcPath, dstPath, [this] { return !abbruchGewuenscht(); },
        [&](const QString &name, qint64 bytes) { dateiKopiert(name, bytes, totalFiles, copiedFiles); }, &fehlerPfad,
        &fehlerNummer);
}

// A further entry of the data root: a folder as a tree, anything else as one file.
bool BackupWorker::copyEntryWithProgress(const QString &srcPath, const QString &dstPath, int totalFiles,
                                         int &copiedFiles)
{
    if (QFileInfo(srcPath).isDir())
        return copyDirWithProgress(srcPath, dstPath, totalFiles, copiedFiles);
    // The tree copy asks about a cancel through its callback; a single file has to ask here.
    if (abbruchGewuenscht())
        return false;
    qint64 bytes = 0;
    if (!QFileInfo(srcPath).isFile() || !kopiereDatei(srcPath, dstPath, &bytes)) {
        qDebug() << "BackupWorker: Kopieren fehlgeschlagen:" << srcPath << "->" << dstPath;
        fehlerPfad = srcPath;
        return false;
    }
    dateiKopiert(QFileInfo(srcPath).fileName(), bytes, totalFiles, copiedFiles);
    return true;
}

// Removes the unfinished folder before reporting, so it is not taken for a backup. The error
// number was saved earlier, so the removal cannot disturb the test for a full disk or an exhausted
// quota. A cancelled run is reported as cancelled even if such an error was noted.
void BackupWorker::backupVerwerfen(const QString &backupZielPfad, const QString &text)
{
    FsUtils::removeDirRecursive(backupZielPfad);
    // The file that did not fit is not at fault; the full backup folder is.
    if ((fehlerNummer == ENOSPC || fehlerNummer == EDQUOT) && !abbruchGewuenscht()) {
        emit keinPlatz();
        emit finished(false,
                      QString("Nicht genug Platz im Backup-Verzeichnis:\n%1\n\nDas Backup wurde verworfen.")
                          .arg(QFileInfo(backupZielPfad).absolutePath()),
                      QString());
        return;
    }
    emit finished(false, text, QString());
}

void BackupWorker::doBackup(const QString &dbQuelle, const QString &pdfQuelle, const QString &backupZielPfad,
                            const QString &appVersion, const QStringList &weitere)
{
    neuerLauf();
    // The worker can run more than once: old bytes would inflate the recorded tree size, and an
    // old error number could turn another failure into a message about missing space.
    kopierteBytes = 0;
    fehlerNummer = 0;
    if (!QFileInfo::exists(dbQuelle)) {
        emit finished(false, QString("Quell-Datenbank nicht gefunden:\n%1").arg(dbQuelle), QString());
        return;
    }
    const QString zielDb = backupZielPfad + "/kavi_reise.db";
    // A folder that is there already is not this backup's: it is neither filled nor removed.
    if (FsUtils::isOccupied(backupZielPfad)) {
        emit finished(false,
                      QString("Datenbank konnte nicht kopiert werden:\n%1\n\n"
                              "Das Backup-Verzeichnis existiert bereits und bleibt unverändert.")
                          .arg(zielDb),
                      QString());
        return;
    }
    QDir().mkpath(backupZielPfad);
    const auto verwerfen = [&](const QString &text) { backupVerwerfen(backupZielPfad, text); };
    emit progressUpdate(0, "Backup wird vorbereitet...");

    if (!kopiereDatei(dbQuelle, zielDb)) {
        verwerfen(QString("Datenbank konnte nicht kopiert werden:\n%1").arg(zielDb));
        return;
    }
    emit progressUpdate(2, "Datenbank kopiert");
    // A journal that fails its check but still holds its vehicle is kept as it is, marked: it may be all
    // the user has. A copy worse than the journal itself is no backup.
    const bool gesund = datenbankGesund(zielDb, verbindungsName());
    const bool beschaedigt = !gesund && journalSelbstBeschaedigt(dbQuelle, zielDb);
    // With a sound copy both flags let it pass. A damaged copy of an equally damaged journal goes
    // on and gets marked; a damaged copy of a sound journal ends here.
    if (!gesund && !beschaedigt) {
        verwerfen(QString("Die Datenbank-Kopie hat die Prüfung nicht bestanden (integrity_check oder "
                          "Sanity-Check):\n%1\n\nDas Backup wurde verworfen.")
                      .arg(dbQuelle));
        return;
    }

    // The total is counted up front as the base of the percentage; a further entry that is not a
    // folder counts as one file.
    const int pdfDateien = FsUtils::countFiles(pdfQuelle);
    int gesamt = pdfDateien;
    for (const QString &w : weitere)
        gesamt += QFileInfo(w).isDir() ? FsUtils::countFiles(w) : 1;
    int kopiert = 0;
    // The document tree must be copied before the further entries, because the byte sum is read as
    // its size right after. The database is not in that sum, since kopiereDatei() alone does not
    // add to it.
    if (pdfDateien > 0 && !copyDirWithProgress(pdfQuelle, backupZielPfad + "/PDF", gesamt, kopiert)) {
        verwerfen(abbruchGewuenscht()
                      ? QString("Backup abgebrochen.")
                      : QString("Fehler beim Kopieren des PDF-Ordners.\n\nNicht kopierbar:\n%1").arg(fehlerPfad));
        return;
    }
    // The size of the tree as it was copied; a further walk of it would cost as much again.
    const qint64 pdfGroesse = kopierteBytes;
    QStringList eigeneNamen;
    for (const QString &w : weitere)
        eigeneNamen << QFileInfo(w).fileName();
    const QStringList namen = namenImBackup(eigeneNamen);
    for (int i = 0; i < weitere.size(); ++i) {
        if (!copyEntryWithProgress(weitere.at(i), backupZielPfad + "/" + namen.at(i), gesamt, kopiert)) {
            verwerfen(abbruchGewuenscht()
                          ? QString("Backup abgebrochen.")
                          : QString("Fehler beim Kopieren des Datenverzeichnisses.\n\nNicht kopierbar:\n%1")
                                .arg(fehlerPfad));
            return;
        }
    }

    QString info =
        backupInfo(QDateTime::currentDateTime(), appVersion, QFileInfo(dbQuelle).size(), pdfGroesse, pdfDateien);
    if (beschaedigt)
        info += beschaedigtVermerk();
    // Must stay the last write into the folder, as its presence marks the backup as finished.
    if (!schreiben(backupZielPfad + "/backup_info.txt", info)) {
        verwerfen(QString("backup_info.txt konnte nicht geschrieben werden:\n%1\n\nDas Backup wurde verworfen.")
                      .arg(backupZielPfad + "/backup_info.txt"));
        return;
    }
    emit progressUpdate(100, "Backup abgeschlossen");
    // A damaged journal still counts as a successful run, because the folder was kept; the text
    // carries the warning.
    if (beschaedigt) {
        emit finished(true, beschaedigtMeldung(dbQuelle, backupZielPfad), backupZielPfad);
        return;
    }
    emit finished(true, QString("Backup erfolgreich erstellt:\n%1").arg(backupZielPfad), backupZielPfad);
}

// Runs in two phases: copying and checking in the staging folder, where a cancel or an error costs
// nothing, then the swap, which can no longer be cancelled. Of the backup's parts only the
// database is required.
void BackupWorker::doRestore(const QString &backupQuellPfad, const QString &dbZiel, const QString &pdfZiel,
                             const QString &preRestoreDir)
{
    neuerLauf();
    const QString backupDb = backupQuellPfad + "/kavi_reise.db";
    const QString backupPdf = backupQuellPfad + "/PDF";
    const QString backupArchiv = backupQuellPfad + "/archive";
    if (!QFileInfo(backupDb).isFile()) {
        emit finished(false, QString("Backup unvollständig: DB-Datei fehlt:\n%1").arg(backupDb), QString());
        return;
    }
    emit progressUpdate(0, "Restore wird vorbereitet...");

    // Until the swap the live data are not touched: whatever stops the restore before it leaves them as
    // they were.
    const QString wurzel = QFileInfo(dbZiel).absolutePath();
    const QString staging = stagingOrdner(wurzel);
    const QString unveraendert = "\n\nDie aktiven Daten sind unverändert.";
    // Only for use before the swap or after one that was fully taken back, as it deletes the
    // staging folder and tells the user that the live data are unchanged.
    const auto abbrechen = [&](const QString &text) {
        FsUtils::removeEntry(staging);
        emit finished(false, text + unveraendert, QString());
    };
    // What an earlier, interrupted restore left there holds nothing of the user's.
    if (!FsUtils::removeEntry(staging) || !QDir().mkpath(staging + "/PDF")) {
        emit finished(false, QString("Arbeitsordner für den Restore konnte nicht angelegt werden:\n%1").arg(staging)
                                 + unveraendert,
                      QString());
        return;
    }
    const QString stagingDb = staging + "/kavi_reise.db";
    if (!FsUtils::copyFile(backupDb, stagingDb)) {
        abbrechen(QString("Backup-DB konnte nicht bereitgelegt werden:\n%1").arg(backupDb));
        return;
    }
    // A backup on read-only media keeps its mode in the copy; the live database must take writes.
    QFile::setPermissions(stagingDb, QFile::permissions(stagingDb) | QFile::ReadOwner | QFile::WriteOwner);
    emit progressUpdate(5, "Datenbank des Backups bereitgelegt");

    // Both trees share one total and one counter. A backup without documents leaves the empty PDF
    // folder made above, and one without archives gets no archive folder in staging.
    const int gesamt = FsUtils::countFiles(backupPdf) + FsUtils::countFiles(backupArchiv);
    int kopiert = 0;
    const QList<QPair<QString, QString>> baeume = {{backupPdf, staging + "/PDF"}, {backupArchiv, staging + "/archive"}};
    for (const auto &[quelle, ziel] : baeume) {
        if (QFileInfo(quelle).isDir() && !copyDirWithProgress(quelle, ziel, gesamt, kopiert)) {
            abbrechen(abbruchGewuenscht()
                          ? QString("Restore abgebrochen.")
                          : QString("Fehler beim Kopieren des Backups.\n\nNicht kopierbar:\n%1").arg(fehlerPfad));
            return;
        }
    }

    emit progressUpdate(90, "Datenbank des Backups wird geprüft...");
    // The check runs on the staged copy, so it catches damage in the backup as well as damage from
    // copying. A backup marked as damaged fails here too.
    if (!datenbankGesund(stagingDb, verbindungsName())) {
        abbrechen(QString("Die Datenbank des Backups ist beschädigt oder unvollständig (integrity_check oder "
                          "Sanity-Check):\n%1\n\nRestore wird abgebrochen.")
                      .arg(backupDb));
        return;
    }
    // The last point at which a cancel leaves everything as it was.
    if (abbruchGewuenscht()) {
        abbrechen("Restore abgebrochen.");
        return;
    }

    emit progressUpdate(95, "Daten werden getauscht...");
    const QString beiseite = FsUtils::freeName(preRestoreDir + "/" + QDateTime::currentDateTime().toString("yyyy-MM-dd_HH-mm-ss"));
    // The outcome has three forms: done, failed with everything put back, or failed with pieces
    // left in several places. Only the first two allow the staging folder to be removed.
    const DatenTausch::Ergebnis tausch = DatenTausch::ausfuehren({staging, dbZiel, pdfZiel, wurzel + "/archive", beiseite});
    if (!tausch.ok && tausch.zurueckgenommen) {
        abbrechen(QString("Restore beim Tausch der Daten fehlgeschlagen:\n%1\n\nAlles wurde zurückgelegt.")
                      .arg(tausch.fehler));
        return;
    }
    if (!tausch.ok) {
        // Nothing is removed now: each piece may be the only copy.
        emit finished(false,
                      QString("ACHTUNG: Restore beim Tausch der Daten fehlgeschlagen:\n%1\n\n"
                              "Auch das Zurücklegen ist nicht vollständig gelungen. Bitte nichts löschen; "
                              "die Daten liegen jetzt hier:\n%2")
                          .arg(tausch.fehler, tausch.orte.join("\n")),
                      QString());
        return;
    }
    // Archives are read-only, as the vehicle change left them.
    for (const QString &name : tausch.neueArchive)
        FsUtils::setDirReadonlyRecursive(wurzel + "/archive/" + name);
    // Comes after the swap has succeeded, when the restored data no longer depend on this folder.
    // If the removal fails, the restore still stands and the next one clears the rest at its
    // start.
    FsUtils::removeEntry(staging);
    emit progressUpdate(100, "Restore abgeschlossen");
    emit finished(true,
                  QString("Restore erfolgreich abgeschlossen.\n\n"
                          "Pre-Restore-Backup der vorigen DB und des PDF-Ordners liegt unter:\n%1")
                      .arg(beiseite),
                  QString());
}
