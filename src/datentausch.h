#pragma once

#include <QString>
#include <QStringList>

// Puts a staged database and document tree, and the archive folders that the live data root lacks, in
// place of the live ones by renames; what was live moves into a folder of its own. When a rename fails,
// everything moved before it goes back, so that the live data are as they were.
class DatenTausch
{
public:
    struct Orte
    {
        QString staging;  // holds kavi_reise.db, PDF and perhaps archive
        QString db;       // live database file
        QString pdf;      // live document tree
        QString archiv;   // live archive folder
        QString beiseite; // new folder for what was live
    };

    struct Ergebnis
    {
        bool ok = false;
        // Failed, and everything is back where it was.
        bool zurueckgenommen = false;
        // The move that failed.
        QString fehler;
        // After a failed undo: where each piece lies now, one line each.
        QStringList orte;
        // Archive folders moved in.
        QStringList neueArchive;
    };

    static Ergebnis ausfuehren(const Orte &o);

private:
    DatenTausch() = delete;
};
