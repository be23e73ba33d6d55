/*
 * Reads figures from an archived vehicle database and deletes an archive's files from disk. An
 * archive is named by the path of its database, and the document folder is derived from that.
 * statistikLesen() counts rows over a short-lived connection from mitArchivDbLesen(), and
 * statistikText() turns the counts into text. dateienLoeschen() tests neither the location nor the
 * typed confirmation; liegtImArchiv() and tippBestaetigungPasst() have to be asked before it.
 */
#include "fahrzeugarchiv.h"

#include "fsutils.h"
#include "pfade.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Read and write for owner and group, read for others, which is 0664 on Unix.
const QFile::Permissions kDateiSchreibbar = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                                           | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther;

// Compares text only, so both paths must already be resolved. The added "/" keeps "/d/archive2/x"
// from counting as below "/d/archive", and the length test rules out the bare folder with a
// trailing slash.
bool unterhalb(const QString &pfad, const QString &ordner)
{
    return pfad.startsWith(ordner + "/") && pfad.size() > ordner.size() + 1;
}

// -1 marks a count that failed and is shown by zahl() as "(unbekannt)", while 0 is a table that is
// really empty.
int zaehle(QSqlDatabase &db, const QString &tabelle)
{
    QSqlQuery q(db);
    if (!q.exec("SELECT COUNT(*) FROM " + tabelle) || !q.next()) {
        qDebug() << "arc_loeschen: COUNT fehlgeschlagen bei" << tabelle << q.lastError().text();
        return -1;
    }
    return q.value(0).toInt();
}

QString zahl(int wert)
{
    return wert < 0 ? QCoreApplication::translate("MainFahrzeug", "(unbekannt)") : QString::number(wert);
}

} // namespace

QString FahrzeugArchiv::archivDbPfadZuPdfPfad(const QString &archivDbPfad)
{
    if (archivDbPfad.isEmpty())
        return QString();
    // The document folder lies beside the database: "/d/archive/x/a.db" gives "/d/archive/x/PDF".
    // Neither has to exist.
    return QFileInfo(archivDbPfad).absolutePath() + "/PDF";
}

bool FahrzeugArchiv::mitArchivDbLesen(const QString &archivDbPfad, const std::function<void(QSqlDatabase &)> &aktion)
{
    if (!QFileInfo(archivDbPfad).isFile()) {
        qDebug() << "mitArchivDbLesen(): Archiv-DB existiert nicht:" << archivDbPfad;
        return false;
    }
    // The connection needs a name of its own, because addDatabase() without one would replace the
    // program's default connection.
    const QString name = QStringLiteral("archiv_lesen_%1").arg(reinterpret_cast<quintptr>(&archivDbPfad));
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(archivDbPfad);
        // The archive is read-only on disk; asking for less keeps SQLite from trying to write.
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (db.open()) {
            // aktion must not keep db or a query on it beyond this call, since the connection is
            // closed and removed right afterwards. The result tells only that the database was
            // opened, not that the queries in aktion worked.
            aktion(db);
            db.close();
            ok = true;
        } else {
            qDebug() << "mitArchivDbLesen(): DB open fehlgeschlagen:" << db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

bool FahrzeugArchiv::liegtImArchiv(const QString &archivDbPfad)
{
    if (archivDbPfad.isEmpty() || !QFileInfo(archivDbPfad).isAbsolute())
        return false;
    // canonicalFilePath() is empty when the archive root does not exist; then no path counts as
    // lying in it.
    const QString wurzel = QFileInfo(Pfade::archivRoot()).canonicalFilePath();
    if (wurzel.isEmpty())
        return false;
    const QString db = FsUtils::realPath(archivDbPfad);
    const QString ordner = FsUtils::realPath(QFileInfo(archivDbPfad).absolutePath());
    const QString pdf = FsUtils::realPath(archivDbPfadZuPdfPfad(archivDbPfad));
    // The database and the PDF folder are both tested because dateienLoeschen() removes both. The
    // test of ordner also turns down a database lying directly in the archive root, whose PDF
    // folder would belong to no single archive.
    return unterhalb(ordner, wurzel) && unterhalb(db, wurzel) && unterhalb(pdf, wurzel);
}

bool FahrzeugArchiv::tippBestaetigungPasst(const QString &eingabe, const QString &bezeichnung, const QString &fin)
{
    const QString getippt = eingabe.trimmed();
    if (getippt.isEmpty())
        return false;
    // An empty stored value never matches, so a vehicle without a name can be confirmed only by
    // its fin, and one with neither not at all. Case is ignored and the input is trimmed: " abc "
    // matches "ABC".
    const bool nameGleich = !bezeichnung.isEmpty() && bezeichnung.compare(getippt, Qt::CaseInsensitive) == 0;
    const bool finGleich = !fin.isEmpty() && fin.compare(getippt, Qt::CaseInsensitive) == 0;
    return nameGleich || finGleich;
}

FahrzeugArchiv::Statistik FahrzeugArchiv::statistikLesen(const QString &archivDbPfad)
{
    Statistik s;
    s.gelesen = mitArchivDbLesen(archivDbPfad, [&s](QSqlDatabase &db) {
        QSqlQuery q(db);
        // The IS NULL part keeps trips without a name in the count; for them != yields NULL, which
        // WHERE treats as not true.
        if (q.exec("SELECT COUNT(*) FROM tblreise WHERE reise_bezeichnung != 'Allgemein - Keine Vivar'"
                   "    OR reise_bezeichnung IS NULL")
            && q.next())
            s.reisen = q.value(0).toInt();
        s.ereignisse = zaehle(db, "tblereignis");
        s.tankungen = zaehle(db, "tbltanken");
        s.kosten = zaehle(db, "tblkosten");
        s.orte = zaehle(db, "tblorte");
        s.kontakte = zaehle(db, "tblkontakt");
        s.fotos = zaehle(db, "tblfotos");
        s.wetter = zaehle(db, "tblwetter");
    });
    return s;
}

QString FahrzeugArchiv::statistikText(const Statistik &s)
{
    if (!s.gelesen)
        return QCoreApplication::translate("MainFahrzeug",
                                           "  (Archiv-DB konnte nicht gelesen werden — Zahlen\n"
                                           "   sind nicht verfügbar. Löschung trotzdem möglich.)\n");
    return QCoreApplication::translate("MainFahrzeug",
                                       "  Reisen:       %1\n  Ereignisse:   %2\n  Tankungen:    %3\n"
                                       "  Kosten:       %4\n  Orte:         %5\n  Kontakte:     %6\n"
                                       "  Fotos:        %7\n  Wetter:       %8\n")
        .arg(zahl(s.reisen), zahl(s.ereignisse), zahl(s.tankungen), zahl(s.kosten), zahl(s.orte),
             zahl(s.kontakte), zahl(s.fotos), zahl(s.wetter));
}

QStringList FahrzeugArchiv::dateienLoeschen(const QString &archivDbPfad, const QString &pdfPfad)
{
    QStringList reste;
    // Noted before anything is deleted, so that a file already gone is told apart from one that
    // could not be removed; only the latter goes into reste.
    const bool dbDa = QFileInfo::exists(archivDbPfad);
    // Windows refuses to delete a read-only file, so the write permission comes first. If setting
    // it fails the deletion is still tried, as on Unix the folder's permissions decide.
    if (dbDa && !QFile::setPermissions(archivDbPfad, kDateiSchreibbar))
        qDebug() << "arc_loeschen: Readonly-Aufhebung Archiv-DB fehlgeschlagen (trotzdem Löschversuch):"
                 << archivDbPfad;
    const bool pdfDa = !pdfPfad.isEmpty() && QFileInfo(pdfPfad).isDir();
    if (pdfDa)
        FsUtils::setDirWritableRecursive(pdfPfad);

    if (!dbDa) {
        qDebug() << "arc_loeschen: Archiv-DB existiert nicht (schon weg):" << archivDbPfad;
    } else if (QFile::remove(archivDbPfad)) {
        qDebug() << "arc_loeschen: Archiv-DB gelöscht:" << archivDbPfad;
    } else {
        qDebug() << "arc_loeschen: Archiv-DB konnte nicht gelöscht werden:" << archivDbPfad;
        reste << QCoreApplication::translate("MainFahrzeug", "Archiv-DB:  %1").arg(archivDbPfad);
    }

    // Handled even when the database could not be deleted, so reste can hold none, one or both of
    // the two lines. An empty list means that neither is left.
    if (!pdfDa) {
        qDebug() << "arc_loeschen: Archiv-PDF-Ordner existiert nicht (schon weg):" << pdfPfad;
    } else if (FsUtils::removeDirRecursive(pdfPfad)) {
        qDebug() << "arc_loeschen: Archiv-PDF-Ordner gelöscht:" << pdfPfad;
    } else {
        qDebug() << "arc_loeschen: Archiv-PDF-Ordner konnte nicht vollständig gelöscht werden:" << pdfPfad;
        reste << QCoreApplication::translate("MainFahrzeug", "PDF-Ordner: %1").arg(pdfPfad);
    }
    return reste;
}
