#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QSqlDatabase;

// Reading and removing the archive of an earlier vehicle (archive/<name>/ with archiv.db and PDF).
class FahrzeugArchiv
{
public:
    // Counts shown before an archive is deleted; -1 where a count could not be read.
    struct Statistik
    {
        bool gelesen = false;
        int reisen = -1, ereignisse = -1, tankungen = -1, kosten = -1, orte = -1, kontakte = -1, fotos = -1,
            wetter = -1;
    };

    // The archive's file tree: the folder PDF beside the database; empty for an empty path.
    static QString archivDbPfadZuPdfPfad(const QString &archivDbPfad);
    // Opens the archive database on a connection of its own, hands it to aktion and removes it again.
    // True when the action ran.
    static bool mitArchivDbLesen(const QString &archivDbPfad, const std::function<void(QSqlDatabase &)> &aktion);

    // Only what lies below the data root's archive folder may be unlocked and deleted: the stored
    // path comes from a database, and a path elsewhere must never lose its files.
    static bool liegtImArchiv(const QString &archivDbPfad);

    // The typed confirmation: the name or the identification number, ignoring case and outer blanks.
    static bool tippBestaetigungPasst(const QString &eingabe, const QString &bezeichnung, const QString &fin);

    static Statistik statistikLesen(const QString &archivDbPfad);
    static QString statistikText(const Statistik &s);

    // Gives write access back and removes database and file tree; returns what could not be removed.
    static QStringList dateienLoeschen(const QString &archivDbPfad, const QString &pdfPfad);

private:
    FahrzeugArchiv() = delete;
};
