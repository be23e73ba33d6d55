/*
 * Copies three lists of files from the subfolders of pdfRoot into subfolders of the same name
 * below an export folder. doDownload() hands each group to kopiereGruppe(), which checks, copies
 * and reports file by file; the counters and the list of skipped files pass through all groups by
 * reference, so progress covers the whole export. Once copying has begun, only a cancel ends it
 * early. Each path through doDownload() emits finished exactly once.
 */
#include "downloadWorker.h"

#include "dateiliste.h"
#include "fsutils.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {

// Integer division rounds down: 2 of 3 files give 66, and 100 is reached only with the last file.
// A total of 0 gives 0 instead of a division by zero.
int prozent(int doneAll, int totalAll)
{
    return totalAll > 0 ? doneAll * 100 / totalAll : 0;
}

} // namespace

DownloadWorker::DownloadWorker(QObject *parent)
    : HintergrundWorker(parent)
{
}

void DownloadWorker::doDownload(const QString &pdfRoot, const QString &zielReiseDir, const QStringList &fotos,
                                const QStringList &tracks, const QStringList &texte)
{
    neuerLauf();
    const int totalAll = fotos.size() + tracks.size() + texte.size();
    int doneAll = 0;
    int copied = 0;
    QStringList skipped;

    // Tested before the folder is made, so an empty selection leaves no empty export folder.
    if (totalAll == 0) {
        emit finished(false, "Keine Dateien zum Download ausgewählt.", QString(), 0, {});
        return;
    }
    if (!QDir().mkpath(zielReiseDir)) {
        emit finished(false, QString("Ziel-Ordner konnte nicht angelegt werden:\n%1").arg(zielReiseDir), QString(), 0,
                      {});
        return;
    }
    emit progressUpdate(0, "Download wird gestartet...");

    // dateien only refers to the caller's lists, which outlive this array. ordner is the folder
    // name on disk, anzeige the label in messages; they differ for "Navigation" and "Tracks".
    const struct
    {
        const char *ordner;
        const char *anzeige;
        const QStringList &dateien;
    } gruppen[] = {{"Fotos", "Fotos", fotos}, {"Navigation", "Tracks", tracks}, {"Texte", "Texte", texte}};
    for (const auto &g : gruppen) {
        const QString ordner = QString::fromLatin1(g.ordner);
        if (!kopiereGruppe(pdfRoot + "/" + ordner, zielReiseDir + "/" + ordner, g.dateien, totalAll, doneAll, copied,
                           skipped, QString::fromLatin1(g.anzeige))) {
            emit finished(false,
                          QString("Download abgebrochen.\n\nBisher kopiert: %1 Datei(en)\nTeilergebnis liegt in:\n%2")
                              .arg(copied)
                              .arg(zielReiseDir),
                          zielReiseDir, copied, skipped);
            return;
        }
    }

    emit progressUpdate(100, "Download abgeschlossen");
    const QString text =
        skipped.isEmpty()
            ? QString("Download erfolgreich.\n\nKopiert: %1 Datei(en)\nZielordner:\n%2").arg(copied).arg(zielReiseDir)
            : QString("Download abgeschlossen mit Hinweisen.\n\nKopiert: %1 Datei(en)\nÜbersprungen: %2 Datei(en)\n"
                      "Zielordner:\n%3")
                  .arg(copied)
                  .arg(skipped.size())
                  .arg(zielReiseDir);
    // true means that the run reached its end, even if files were skipped; a receiver has to look
    // at skipped to learn whether all were copied.
    emit finished(true, text, zielReiseDir, copied, skipped);
}

bool DownloadWorker::kopiereGruppe(const QString &quellOrdner, const QString &zielOrdner, const QStringList &dateien,
                                   int totalAll, int &doneAll, int &copied, QStringList &skipped,
                                   const QString &gruppeAnzeige)
{
    if (dateien.isEmpty())
        return true;
    // When the folder cannot be made, each copy below fails and is reported as such.
    QDir().mkpath(zielOrdner);
    for (const QString &name : dateien) {
        if (abbruchGewuenscht())
            return false;
        // Skipped files count in doneAll but not in copied, so progress still reaches 100: with 4
        // files and one missing, doneAll ends at 4 and copied at 3. The list entry then reads like
        // "Fotos/a.jpg (Quelle fehlt)".
        const auto uebersprungen = [&](const QString &grund, const QString &zeile) {
            skipped << QString("%1/%2 (%3)").arg(gruppeAnzeige, name, grund);
            ++doneAll;
            dateiFortschritt(prozent(doneAll, totalAll), zeile.arg(name));
        };
        // A name from the database that is not a bare file name would reach outside both folders.
        if (!DateiListe::sichererName(name)) {
            uebersprungen("Name unzulässig", "Übersprungen (Name unzulässig): %1");
            continue;
        }
        const QString quelle = quellOrdner + "/" + name;
        const QString ziel = zielOrdner + "/" + name;
        // The copy itself refuses a missing source and an occupied target; only a refusal is looked into.
        if (FsUtils::copyFile(quelle, ziel)) {
            ++copied;
            ++doneAll;
            // All values go into one arg() call, which replaces them in a single pass; in chained
            // calls a "%3" inside a file name would be taken for a placeholder.
            dateiFortschritt(prozent(doneAll, totalAll),
                             QString("Kopiere %1: %2 (%3/%4)")
                                 .arg(gruppeAnzeige, name, QString::number(doneAll), QString::number(totalAll)));
        } else if (!QFileInfo::exists(quelle)) {
            uebersprungen("Quelle fehlt", "Übersprungen (Quelle fehlt): %1");
        } else if (FsUtils::isOccupied(ziel)) {
            uebersprungen("Ziel existiert", "Übersprungen (Ziel existiert): %1");
        } else {
            qDebug() << "DownloadWorker: copy fehlgeschlagen:" << quelle << "->" << ziel;
            uebersprungen("Kopierfehler", "Kopierfehler: %1");
        }
    }
    return true;
}
