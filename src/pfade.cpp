#include "pfade.h"

#include "backupWorker.h"
#include "fsutils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The newest folder in pre_restore_backups: the one the swap of the latest restore moved the live data to.
QString neuesterPreRestoreOrdner()
{
    const QStringList ordner = QDir(Pfade::preRestore()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    return ordner.isEmpty() ? QString() : Pfade::preRestore() + "/" + ordner.last();
}

// The swap has begun and its staged database is still to be moved in.
bool restoreTauschOffen(const QString &staging)
{
    if (!QFileInfo(staging + "/kavi_reise.db").isFile())
        return false;
    const QString beiseite = neuesterPreRestoreOrdner();
    const bool pdfBeiseite = !beiseite.isEmpty() && FsUtils::isOccupied(beiseite + "/PDF")
                             && !FsUtils::isOccupied(beiseite + "/kavi_reise.db");
    const bool pdfFehlt = !FsUtils::isOccupied(Pfade::pdfRoot());
    // Before the swap the staged tree is always there (it is made first); only the swap takes it away.
    return (pdfFehlt && pdfBeiseite) || !FsUtils::isOccupied(staging + "/PDF");
}

// A restore's swap starts only once the backup's copies lie checked in the staging folder, and moves, in
// this order: the live document tree aside, the staged tree in, the live database aside, the staged one in.
// A program that ended in between (a crash, a power cut) would otherwise start with an empty document tree
// or with the backup's tree beside the previous database. The moves left are made now, so the next start
// shows the finished restore (the previous data lie in pre_restore_backups) and nothing is seeded over it.
void unterbrochenenRestoreAbschliessen()
{
    const QString staging = BackupWorker::stagingOrdner(Pfade::datenWurzel());
    const QString stagingDb = staging + "/kavi_reise.db";
    const QString stagingPdf = staging + "/PDF";
    if (!restoreTauschOffen(staging))
        return;
    const QString beiseite = neuesterPreRestoreOrdner();
    const bool pdfFehlt = !FsUtils::isOccupied(Pfade::pdfRoot());
    qDebug() << "Pfade::init: unterbrochener Restore erkannt, er wird abgeschlossen";
    if (pdfFehlt && !QDir().rename(stagingPdf, Pfade::pdfRoot())) {
        qDebug() << "Pfade::init: PDF-Ordner des Backups nicht eingesetzt:" << stagingPdf;
        return;
    }
    if (FsUtils::isOccupied(Pfade::db())) {
        // The swap made its folder before the first move; without a previous tree it may still be empty.
        const bool ordnerDesTauschs = !beiseite.isEmpty() && !FsUtils::isOccupied(beiseite + "/kavi_reise.db");
        const QString zeit = QDateTime::currentDateTime().toString("yyyy-MM-dd_HH-mm-ss");
        const QString ziel = ordnerDesTauschs ? beiseite : FsUtils::freeName(Pfade::preRestore() + "/" + zeit);
        if (!QDir().mkpath(ziel) || !QFile::rename(Pfade::db(), ziel + "/kavi_reise.db")) {
            qDebug() << "Pfade::init: vorige Datenbank nicht beiseitegelegt:" << Pfade::db();
            return;
        }
    }
    if (!QFile::rename(stagingDb, Pfade::db())) {
        qDebug() << "Pfade::init: Abschluss des Restores fehlgeschlagen:" << stagingDb;
        return;
    }
    FsUtils::removeEntry(staging);
}

// A restore cut short before its swap leaves its work folder behind: copies of a backup that is still
// there, as large as the journal, which the next reset would even back up. No swap needs it any more.
void ungebrauchtenStagingOrdnerEntfernen()
{
    const QString staging = BackupWorker::stagingOrdner(Pfade::datenWurzel());
    if (!FsUtils::isOccupied(staging) || restoreTauschOffen(staging))
        return;
    qDebug() << "Pfade::init: Arbeitsordner eines abgebrochenen Restores wird entfernt:" << staging;
    if (!FsUtils::removeEntryWritable(staging))
        qDebug() << "Pfade::init: Arbeitsordner konnte nicht entfernt werden:" << staging;
}

} // namespace

QString Pfade::s_wurzel;

bool Pfade::init()
{
    s_wurzel = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Kavi-Vivar";
    unterbrochenenWechselZuruecknehmen();
    unterbrochenenRestoreAbschliessen();
    ungebrauchtenStagingOrdnerEntfernen();
    if (!seedWennNoetig()) {
        qDebug() << "Pfade::init: Seed fehlgeschlagen";
        return false;
    }
    if (!struktur_sicherstellen()) {
        qDebug() << "Pfade::init: Verzeichnisstruktur konnte nicht angelegt werden unter:" << s_wurzel;
        return false;
    }
    // Neither manual may go missing for good: an older root gets them back from the seed.
    seedDateiNachholen("PDF/Texte/Manual.pdf");
    seedDateiNachholen("PDF/Texte/Anleitung.pdf");
    qDebug() << "Pfade::init: Wurzel =" << s_wurzel;
    return true;
}

QString Pfade::datenWurzel() { return s_wurzel; }
QString Pfade::db() { return s_wurzel + "/kavi_reise.db"; }
QString Pfade::pdfRoot() { return s_wurzel + "/PDF"; }
QString Pfade::pdfFotos() { return s_wurzel + "/PDF/Fotos/"; }
QString Pfade::pdfTexte() { return s_wurzel + "/PDF/Texte/"; }
QString Pfade::pdfNavigation() { return s_wurzel + "/PDF/Navigation/"; }
QString Pfade::archivRoot() { return s_wurzel + "/archive"; }
QString Pfade::backups() { return s_wurzel + "/backups"; }
QString Pfade::preRestore() { return s_wurzel + "/pre_restore_backups"; }
QString Pfade::archivFuer(const QString &name) { return s_wurzel + "/archive/" + name; }
QString Pfade::archivDbFuer(const QString &name) { return s_wurzel + "/archive/" + name + "/archiv.db"; }
QString Pfade::archivPdfFuer(const QString &name) { return s_wurzel + "/archive/" + name + "/PDF"; }

QString Pfade::seedQuelle()
{
    const QString exeDir = QCoreApplication::applicationDirPath();
    QStringList kandidaten;
    const QString appDir = qEnvironmentVariable("APPDIR");
    if (!appDir.isEmpty())
        kandidaten << appDir + "/usr/share/kavi-reise/seed";
    kandidaten << exeDir + "/seed" << exeDir + "/../share/kavi-reise/seed";
    for (const QString &k : kandidaten) {
        if (QFileInfo(k).isDir())
            return k;
    }
    return kandidaten.first();
}

// A vehicle change that ended between moving the live database to ".oldsave" and putting the new one
// in its place leaves no live database. Seeding would then start an empty journal and hide the old
// one; bringing the old journal back instead leaves the program as it was before the change.
void Pfade::unterbrochenenWechselZuruecknehmen()
{
    const QString alteDb = db() + ".oldsave";
    const QString altesPdf = pdfRoot() + ".oldsave";
    if (QFileInfo::exists(db()) || !QFileInfo(alteDb).isFile())
        return;
    qDebug() << "Pfade::init: unterbrochener Fahrzeugwechsel erkannt, alte Datenbank wird wiederhergestellt";
    if (!QFile::rename(alteDb, db())) {
        qDebug() << "Pfade::init: Wiederherstellung fehlgeschlagen:" << alteDb;
        return;
    }
    if (!QFileInfo::exists(pdfRoot()) && QFileInfo(altesPdf).isDir() && !QDir().rename(altesPdf, pdfRoot()))
        qDebug() << "Pfade::init: PDF-Wiederherstellung fehlgeschlagen:" << altesPdf;
}

// An interrupted seed copy can only have brought the database and the seed's own files.
// Everything else under PDF belongs to the user and stays.
void Pfade::abgebrochenenSeedAufraeumen(const QString &seedBaum)
{
    qDebug() << "Pfade::seedWennNoetig: abgebrochener Seed erkannt, raeume auf";
    QFile::remove(db());
    if (QFileInfo(seedBaum).isDir()) {
        QDirIterator it(seedBaum, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString quelle = it.next();
            QFile::remove(pdfRoot() + "/" + QDir(seedBaum).relativeFilePath(quelle));
        }
    }
    QFile::remove(s_wurzel + "/.seeding");
}

bool Pfade::seedWennNoetig()
{
    const QString dbDatei = db();
    const QString marker = s_wurzel + "/.seeding";
    const QString seed = seedQuelle();
    const QString seedDb = seed + "/kavi_reise.db";
    const QString seedBaum = seed + "/PDF";

    if (QFileInfo::exists(marker))
        abgebrochenenSeedAufraeumen(seedBaum);
    if (QFileInfo::exists(dbDatei))
        return true;
    if (!QFileInfo::exists(seedDb)) {
        qDebug() << "Pfade::seedWennNoetig: kein Seed-Asset gefunden unter" << seed
                 << "- Wurzel wird leer angelegt, App-Funktionalitaet moeglicherweise eingeschraenkt";
        return true;
    }
    qDebug() << "Pfade::seedWennNoetig: Seed startet" << "von" << seed << "nach" << s_wurzel;
    if (!QDir().mkpath(s_wurzel)) {
        qDebug() << "Pfade::seedWennNoetig: Wurzel-mkpath fehlgeschlagen:" << s_wurzel;
        return false;
    }
    {
        QFile m(marker);
        if (!m.open(QIODevice::WriteOnly)) {
            qDebug() << "Pfade::seedWennNoetig: Marker konnte nicht angelegt werden";
            return false;
        }
        m.close();
    }
    if (!QFile::copy(seedDb, dbDatei)) {
        qDebug() << "Pfade::seedWennNoetig: DB-Kopie fehlgeschlagen:" << seedDb << "->" << dbDatei;
        QFile::remove(marker);
        return false;
    }
    // The seed file is read-only when installed; the live database must be writable.
    QFile::setPermissions(dbDatei, QFile::permissions(dbDatei) | QFile::WriteOwner | QFile::WriteUser);
    if (QFileInfo(seedBaum).isDir() && !FsUtils::copyDirRecursive(seedBaum, pdfRoot(), FsUtils::SkipExisting)) {
        qDebug() << "Pfade::seedWennNoetig: PDF-Kopie fehlgeschlagen:" << seedBaum;
        return false;
    }
    QFile::remove(marker);
    qDebug() << "Pfade::seedWennNoetig: Seed komplett";
    return true;
}

bool Pfade::struktur_sicherstellen()
{
    const QStringList ordner = {s_wurzel,
                                s_wurzel + "/PDF",
                                s_wurzel + "/PDF/Fotos",
                                s_wurzel + "/PDF/Texte",
                                s_wurzel + "/PDF/Navigation",
                                s_wurzel + "/archive",
                                s_wurzel + "/backups",
                                s_wurzel + "/pre_restore_backups"};
    for (const QString &o : ordner) {
        if (!QDir().mkpath(o)) {
            qDebug() << "Pfade::struktur_sicherstellen: mkpath fehlgeschlagen:" << o;
            return false;
        }
    }
    return true;
}

bool Pfade::seedDateiNachholen(const QString &relPfad)
{
    const QString ziel = s_wurzel + "/" + relPfad;
    if (QFileInfo::exists(ziel))
        return true;
    const QString quelle = seedQuelle() + "/" + relPfad;
    if (!QFileInfo::exists(quelle))
        return true;
    const QString zielOrdner = QFileInfo(ziel).absolutePath();
    if (!QDir().mkpath(zielOrdner)) {
        qDebug() << "Pfade::seedDateiNachholen: mkpath fehlgeschlagen:" << zielOrdner;
        return false;
    }
    if (!QFile::copy(quelle, ziel)) {
        qDebug() << "Pfade::seedDateiNachholen: Kopie fehlgeschlagen:" << quelle << "->" << ziel;
        return false;
    }
    qDebug() << "Pfade::seedDateiNachholen: nachgeholt:" << relPfad;
    return true;
}
