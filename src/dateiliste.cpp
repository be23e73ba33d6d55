/*
 * Keeps file names as one comma-separated text and manages the files behind them in a folder.
 * Lists are taken apart by lesen and put together by schreiben, which ends each name with a comma.
 * Since a comma inside a name would split it, names taken from paths pass through listenName
 * first. Several rows may name the same file, so a row must have dropped the name before
 * entfernenWennUngenannt is called, or the file stays.
 */
#include "dateiliste.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

QStringList DateiListe::lesen(const QString &liste)
{
    if (liste.isEmpty())
        return {};
    QStringList teile = liste.split(',');
    // The closing comma leaves an empty last part: "a.pdf,b.pdf," splits into three parts, of
    // which two remain.
    if (teile.last().isEmpty())
        teile.removeLast();
    return teile;
}

QString DateiListe::schreiben(const QStringList &namen)
{
    QString liste;
    for (const QString &n : namen)
        liste += n + ",";
    return liste;
}

bool DateiListe::enthaelt(const QString &liste, const QString &name)
{
    return lesen(liste).contains(name);
}

QString DateiListe::hinzufuegen(const QString &liste, const QString &name)
{
    if (enthaelt(liste, name))
        return liste;
    return schreiben(lesen(liste) << name);
}

QString DateiListe::ausPfaden(const QStringList &pfade)
{
    QStringList namen;
    for (const QString &pfad : pfade)
        namen << listenName(QFileInfo(pfad).fileName());
    return schreiben(namen);
}

QString DateiListe::entfernen(const QString &liste, const QString &name)
{
    QStringList namen = lesen(liste);
    namen.removeAll(name);
    return schreiben(namen);
}

bool DateiListe::sichererName(const QString &name)
{
    // The name is appended to a folder path, so a separator or ".." could lead out of that folder.
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\');
}

QString DateiListe::listenName(const QString &name)
{
    QString n = name;
    n.replace(',', '_');
    return n;
}

bool DateiListe::gleicherInhalt(const QString &a, const QString &b)
{
    QFile fa(a), fb(b);
    // A file that can't be opened counts as different, so ablegen moves on to another name instead
    // of reusing it.
    if (fa.size() != fb.size() || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    while (!fa.atEnd()) {
        if (fa.read(1 << 16) != fb.read(1 << 16))
            return false;
    }
    return true;
}

namespace {
QString nummerierterName(const QString &name, int nummer)
{
    const QFileInfo fi(name);
    const QString basis = fi.completeBaseName();
    const QString endung = fi.suffix();
    // "plan.v2.pdf" with 2 gives "plan.v2_2.pdf"; ".pdf" has no base name and becomes ".pdf_2".
    if (basis.isEmpty())
        return name + "_" + QString::number(nummer);
    return basis + "_" + QString::number(nummer) + (endung.isEmpty() ? QString() : "." + endung);
}
} // namespace

// Returns the name to put in the list, empty on failure. kopiert tells a new copy from a reused
// file; ordner must end with a separator.
QString DateiListe::ablegen(const QString &quelle, const QString &ordner, bool *kopiert)
{
    if (kopiert)
        *kopiert = false;
    const QString gewuenscht = listenName(QFileInfo(quelle).fileName());
    if (!sichererName(gewuenscht) || !QFileInfo(quelle).isFile()) {
        qDebug() << "DateiListe::ablegen: keine ablegbare Datei:" << quelle;
        return {};
    }
    if (!QDir().mkpath(ordner)) {
        qDebug() << "DateiListe::ablegen: Ordner fehlt:" << ordner;
        return {};
    }
    const QString quelleEcht = QFileInfo(quelle).canonicalFilePath();
    for (int nummer = 1; nummer < 10000; ++nummer) {
        const QString name = nummer == 1 ? gewuenscht : nummerierterName(gewuenscht, nummer);
        const QString ziel = ordner + name;
        if (QFileInfo::exists(ziel)) {
            // The source itself or an equal copy is reused; different content under "a.pdf" leads
            // on to "a_2.pdf".
            if (QFileInfo(ziel).canonicalFilePath() == quelleEcht || gleicherInhalt(quelle, ziel))
                return name;
            continue;
        }
        if (QFile::copy(quelle, ziel)) {
            if (kopiert)
                *kopiert = true;
            return name;
        }
        qDebug() << "DateiListe::ablegen: Kopie fehlgeschlagen:" << quelle << "->" << ziel;
        return {};
    }
    return {};
}

bool DateiListe::wirdGenannt(const QString &tabelle, const QString &spalte, const QString &name)
{
    QSqlQuery q;
    // instr only narrows the rows: "a.pdf" is also found in "ba.pdf,", so enthaelt compares whole
    // names below.
    q.prepare("SELECT " + spalte + " FROM " + tabelle + " WHERE instr(" + spalte + ", ?) > 0");
    q.addBindValue(name);
    if (!q.exec()) {
        qDebug() << "DateiListe::wirdGenannt: Abfrage fehlgeschlagen:" << q.lastError().text();
        // Without an answer the name counts as still in use, which keeps the file.
        return true;
    }
    while (q.next()) {
        if (enthaelt(q.value(0).toString(), name))
            return true;
    }
    return false;
}

QString DateiListe::zusammenfuehren(const QString &liste, const QStringList &neu, int *doppelte)
{
    QStringList namen = lesen(liste) + neu;
    const int vorher = namen.size();
    namen.removeDuplicates();
    // "a,b," with b and c added shrinks from 4 names to 3, so doppelte is 1; repeats already in
    // liste count too.
    if (doppelte)
        *doppelte = vorher - namen.size();
    return schreiben(namen);
}

bool DateiListe::entfernenWennUngenannt(const QString &ordner, const QString &name, const QString &tabelle,
                                        const QString &spalte)
{
    if (!sichererName(name) || wirdGenannt(tabelle, spalte, name))
        return true;
    const QString pfad = ordner + name;
    // exists() follows links and is false for a dangling one, which still has to be removed.
    if (!QFileInfo::exists(pfad) && !QFileInfo(pfad).isSymLink())
        return true;
    if (QFile::remove(pfad))
        return true;
    qDebug().noquote() << "DateiListe::entfernenWennUngenannt: nicht entfernt:" << pfad;
    return false;
}
