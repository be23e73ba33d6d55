#pragma once

#include <QString>

// The values of the new vehicle as the new-vehicle frame delivers them after its checks.
struct NeuesFahrzeug
{
    QString bez;
    QString fin;
    QString erstzul;    // "yyyy-MM-dd"
    QString kraftstoff; // canonical "Diesel" or "Benzin"
    int adblue = 0;
    int gas = 0;
    QString bem;
};

// The vehicle change: archives the live journal (database and PDF tree) read-only under archive/<name>/
// and puts a new database with an empty journal in its place. Whatever fails, the old journal is
// afterwards either still live or complete in the archive.
class FahrzeugWechsel
{
public:
    enum class Ausgang {
        Erfolg,               // new database live, archive complete and read-only; restart follows
        KeineVerbindung,      // no open database, as after a failed swap in this run; nothing touched
        KeinArchivName,       // all names of the day taken; nothing touched
        PreBackupFehler,      // pre-change copy failed; nothing else touched
        StagingFehler,        // preparation failed; staging removed, live data untouched
        CommitFehler,         // swap failed; old data back under their live names
        ArchivZurueckgenommen, // archive folder not made; swap undone, old data live again
        ArchivUnvollstaendig  // archive folder not made and the undo failed; nothing deleted
    };

    struct Ergebnis
    {
        Ausgang ausgang = Ausgang::StagingFehler;
        QString archivName;
    };

    enum class CommitErgebnis { Aktiviert, Fehlgeschlagen, ArchivZurueckgenommen, ArchivUnvollstaendig };

    // Folder-name form of a vehicle name: lower-case ASCII letters, digits, "-" and "_", at most 80
    // characters; "unbekannt" when nothing is left.
    static QString slug(const QString &name);
    // First free archive name of the day for the vehicle; empty when all 99 are taken.
    static QString archivNameWaehlen(const QString &altBez, const QString &archivDatum);
    // First free name of the pre-change copy; the last candidate when all are taken.
    static QString preBackupName(const QString &archivDatum);

    static bool preBackup(const QString &archivDatum);
    static bool staging(const NeuesFahrzeug &neu, const QString &archivName, const QString &archivDatum,
                        QString &archivDbPfadOut);
    static bool neueDbBefuellen(const QString &stagingNeueDb, const NeuesFahrzeug &neu,
                                const QString &archivDatum, const QString &archivDbPfad);
    static bool sanityCheck(const QString &stagingDbPfad);
    static void rollbackStaging(const QString &archivName);
    static CommitErgebnis commit(const QString &archivName);
    static void schreibschutzSetzen(const QString &archivName);

    // The whole change after the user's confirmation, from the pre-change copy to the read-only marking.
    static Ergebnis durchfuehren(const NeuesFahrzeug &neu, const QString &altBez, const QString &archivDatum);
    // What the user is told after a change that did not succeed.
    static QString meldungFuer(const Ergebnis &ergebnis);

    static QString stagingNeueDb();
    static QString stagingOrdner(const QString &archivName);

private:
    FahrzeugWechsel() = delete;
};
