/*
 * Swaps a staged data set into the live places by an ordered list of renames. planen() looks at
 * the disk and turns the paths in Orte into steps; ausfuehren() makes the target folders, runs the
 * steps and marks each finished one, and on the first failure walks the finished ones backwards.
 * The plan rests on what lies on disk when planen() runs, so nothing else may move these paths
 * until ausfuehren() returns.
 */
#include "datentausch.h"

#include "fsutils.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <algorithm>
#include <cstdio>

namespace {

struct Schritt
{
    QString von;
    QString nach;
    QString was;
    bool getan = false;
};

// A plain rename that never replaces anything and never falls back to copying.
bool umbenennen(const QString &von, const QString &nach)
{
    // std::rename() on POSIX systems replaces an existing target file silently, so the target is
    // checked first.
    if (!FsUtils::isOccupied(von) || FsUtils::isOccupied(nach))
        return false;
    return std::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) == 0;
}

QList<Schritt> planen(const DatenTausch::Orte &o)
{
    QList<Schritt> schritte;
    const QString stagingArchiv = o.staging + "/archive";
    const QStringList archive = QDir(stagingArchiv).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : archive) {
        // An archive that is live already stays as it is.
        if (!FsUtils::isOccupied(o.archiv + "/" + name))
            schritte.append({stagingArchiv + "/" + name, o.archiv + "/" + name,
                             "Archiv-Ordner des Backups " + name});
    }
    // The live folder must leave its place before the staged one can take it, as umbenennen()
    // refuses an occupied target. Without a live folder the step is left out, since a missing
    // source would fail the whole run.
    if (FsUtils::isOccupied(o.pdf))
        schritte.append({o.pdf, o.beiseite + "/PDF", "Voriger PDF-Ordner"});
    schritte.append({o.staging + "/PDF", o.pdf, "PDF-Ordner des Backups"});
    // The database pair comes last and back to back: between its two moves there is no live database.
    if (FsUtils::isOccupied(o.db))
        schritte.append({o.db, o.beiseite + "/kavi_reise.db", "Vorige Datenbank"});
    schritte.append({o.staging + "/kavi_reise.db", o.db, "Datenbank des Backups"});
    return schritte;
}

} // namespace

DatenTausch::Ergebnis DatenTausch::ausfuehren(const Orte &o)
{
    Ergebnis e;
    QList<Schritt> schritte = planen(o);
    const bool mitArchiv = std::any_of(schritte.cbegin(), schritte.cend(),
                                       [&o](const Schritt &s) { return s.nach.startsWith(o.archiv + "/"); });
    for (const QString &ordner : {o.beiseite, mitArchiv ? o.archiv : QString()}) {
        if (ordner.isEmpty() || QDir().mkpath(ordner))
            continue;
        qDebug() << "DatenTausch: Ordner konnte nicht angelegt werden:" << ordner;
        // rmdir() removes only an empty folder. No step has run yet, hence zurueckgenommen is
        // true.
        QDir().rmdir(o.beiseite);
        e.fehler = "Ordner konnte nicht angelegt werden: " + ordner;
        e.zurueckgenommen = true;
        return e;
    }
    int i = 0;
    for (; i < schritte.size(); ++i) {
        if (!umbenennen(schritte[i].von, schritte[i].nach))
            break;
        schritte[i].getan = true;
    }
    if (i == schritte.size()) {
        e.ok = true;
        for (const Schritt &s : schritte) {
            if (s.nach.startsWith(o.archiv + "/"))
                e.neueArchive << QFileInfo(s.nach).fileName();
        }
        return e;
    }
    qDebug() << "DatenTausch: Umbenennen fehlgeschlagen:" << schritte[i].von << "->" << schritte[i].nach;
    e.fehler = schritte[i].von + " -> " + schritte[i].nach;

    bool allesZurueck = true;
    // With a failure in the third step i is 2, so j runs over 1 and 0. Backwards, because the new
    // piece must leave the live place before the old one can return to it. A step that cannot be
    // undone keeps getan, and the loop still tries the others.
    for (int j = i - 1; j >= 0; --j) {
        if (umbenennen(schritte[j].nach, schritte[j].von)) {
            schritte[j].getan = false;
        } else {
            qDebug() << "DatenTausch: Zuruecklegen fehlgeschlagen:" << schritte[j].nach << "->" << schritte[j].von;
            allesZurueck = false;
        }
    }
    e.zurueckgenommen = allesZurueck;
    if (allesZurueck) {
        QDir().rmdir(o.beiseite);
        return e;
    }
    for (const Schritt &s : schritte)
        e.orte << s.was + ": " + (s.getan ? s.nach : s.von);
    return e;
}
