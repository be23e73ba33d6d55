/*
 * Replaces the live vehicle journal with a fresh one and turns the old one into an archive.
 * durchfuehren drives the run: it settles a free archive name, copies the live database, has
 * staging build the archive folder and the new database under temporary names, and then lets
 * commit swap them in by renaming. Up to commit the live database and PDF tree are only read, so a
 * failure there costs nothing but the staged files. The steps share no object state; they find
 * each other's work through the paths derived from Pfade and the archive name. Commit drops the
 * default database connection, and nothing here opens it again.
 */
#include "fahrzeugwechsel.h"

#include "dbhelfer.h"
#include "fsutils.h"
#include "pfade.h"
#include "wertzeilen.h"
#include "zahlen.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

// Stored through QString::fromUtf8 as the one trip of the new journal; the copied contacts are
// attached to it.
const char *const kStarterReise = "Allgemein - Keine Vivar";
// Highest number tried for archive names, pre-change copies and leftovers set aside. The text for
// KeinArchivName spells out the same 99, so both must change together.
const int kLetzteNummer = 99;
const int kSlugLaenge = 80;

// The owner's lists that travel into the new database with their ids. The weather terms belong
// here too: nothing in the program fills them again.
const QStringList &referenzTabellen()
{
    // These names are concatenated into SQL, so they must stay plain table names. sanityCheck
    // walks the same list and refuses a new database in which one of them is empty; a table added
    // here therefore needs at least one row in the old journal.
    static const QStringList tabellen = {"tblbezahlart", "tblkostenwaehrung", "tblreisekosten",
                                         "tbltankenkategorie", "tbltankenvoleinh", "tblwetter"};
    return tabellen;
}

// Number 1 stands for the bare name, so counting visibly starts at 2: for the basis "kombi", 1
// gives "kombi", 2 gives "kombi_2" and 99 gives "kombi_99".
QString mitNummer(const QString &basis, int nummer)
{
    return nummer < 2 ? basis : basis + "_" + QString::number(nummer);
}

// Closes a named connection and takes it out of Qt's list. The caller's own QSqlDatabase and
// QSqlQuery objects on it must be gone before the call.
void verbindungEntfernen(const QString &name)
{
    {
        // The false keeps Qt from opening the connection just to close it. The inner block ends
        // the life of this handle before removeDatabase, which otherwise warns that the connection
        // is still in use.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Writes every row into the same table of the new database; a column named in ersatz gets that value instead.
bool tabelleSchreiben(QSqlDatabase &neu, const QString &tabelle, const Tabelleninhalt &daten,
                      const QHash<QString, QVariant> &ersatz, QString &fehler)
{
    // One placeholder per column, so three columns give "?,?,?". Values are bound, while table and
    // column names go into the text as they are and must come from the program or the schema.
    QStringList platzhalter;
    for (int i = 0; i < daten.spalten.size(); ++i)
        platzhalter << "?";
    const QString sql = "INSERT INTO " + tabelle + " (" + daten.spalten.join(",") + ") VALUES ("
                        + platzhalter.join(",") + ")";
    // Placeholder i belongs to column i, and each row must hold its values in the order of
    // daten.spalten. An entry in ersatz whose column the table lacks has no effect. A table
    // without rows never enters the loop and counts as written.
    for (const QVariantList &zeile : daten.zeilen) {
        QSqlQuery ins(neu);
        ins.prepare(sql);
        for (int i = 0; i < daten.spalten.size(); ++i)
            ins.bindValue(i, ersatz.contains(daten.spalten.at(i)) ? ersatz.value(daten.spalten.at(i)) : zeile.at(i));
        if (!ins.exec()) {
            // Rows already inserted stay in the open transaction; the rollback in neueDbBefuellen
            // discards them.
            fehler = ins.lastError().text();
            return false;
        }
    }
    return true;
}

// One row of tblfahrzeug as read from the old journal. The QVariant fields carry a NULL through to
// the new database unchanged; only the active flag is turned into a number, because the code
// decides on it.
struct FzRow
{
    QVariant bez, fin, erstzul, kraftstoff, adblue, gas, bem;
    int aktivAlt = 0;
    QVariant archivPfad, archivDatum;
};

// Builds schema and content inside the open transaction; false after the first failure.
bool neueDbInhalt(QSqlDatabase &neu, const NeuesFahrzeug &fz, const QString &archivDatum,
                  const QString &archivDbPfad)
{
    // A query built without a connection runs on the default one, the live journal; those built
    // with neu write to the staged database. Mixing the two up would change the live data.
    QSqlQuery master;
    // "type DESC" puts 'table' before 'index', so each index finds its table. Entries without SQL
    // are indexes SQLite makes by itself, and names starting with sqlite_ are reserved for it;
    // neither can be created by a statement of ours.
    if (!master.exec("SELECT sql FROM sqlite_master WHERE type IN ('table','index')   AND sql IS NOT NULL"
                     "   AND name NOT LIKE 'sqlite_%' ORDER BY type DESC, name")) {
        qDebug() << "[wechsel] FEHLER: sqlite_master-SELECT" << master.lastError().text();
        return false;
    }
    QStringList ddls;
    while (master.next())
        ddls << master.value(0).toString();
    for (const QString &ddl : ddls) {
        QSqlQuery q(neu);
        if (!q.exec(ddl)) {
            qDebug() << "[wechsel] FEHLER: Schema-DDL:" << ddl << q.lastError().text();
            return false;
        }
    }

    QString fehler;
    // Copied with no replacement values, so the ids stay as they were in the old journal.
    for (const QString &tabelle : referenzTabellen()) {
        Tabelleninhalt daten;
        if (!DbHelfer::tabelleLesen(tabelle, daten, &fehler)) {
            qDebug() << "[wechsel] FEHLER: Lesen" << tabelle << fehler;
            return false;
        }
        if (!tabelleSchreiben(neu, tabelle, daten, {}, fehler)) {
            qDebug() << "[wechsel] FEHLER: INSERT in" << tabelle << fehler;
            return false;
        }
    }

    // The reserved "no place" row, as a seeded database has it.
    QSqlQuery ort(neu);
    // Must be written before the contacts, which all get this id as their place.
    ort.prepare("INSERT INTO tblorte (ort_id, ort_bezeichnung) VALUES (?, NULL)");
    ort.addBindValue(Reserviert::KEIN_ORT);
    if (!ort.exec()) {
        qDebug() << "[wechsel] FEHLER: reservierter Ort" << ort.lastError().text();
        return false;
    }

    QSqlQuery reise(neu);
    reise.prepare("INSERT INTO tblreise (reise_bezeichnung) VALUES (?)");
    reise.addBindValue(QString::fromUtf8(kStarterReise));
    if (!reise.exec()) {
        qDebug() << "[wechsel] FEHLER: Starter-Vivar-INSERT" << reise.lastError().text();
        return false;
    }
    // The id the new database gave the starter trip; needed for the contacts below, so the trip
    // has to be inserted first.
    const QVariant starterId = reise.lastInsertId();

    // The contacts' trips, places and photos stay in the archive: their old ids would point at
    // unrelated rows of the new journal.
    Tabelleninhalt kontakte;
    if (!DbHelfer::tabelleLesen("tblkontakt", kontakte, &fehler)) {
        qDebug() << "[wechsel] FEHLER: Lesen tblkontakt" << fehler;
        return false;
    }
    // The same three links for every contact: the starter trip, the reserved place, and an empty
    // QVariant, which is stored as NULL for the photo.
    const QHash<QString, QVariant> kontaktLinks = {
        {"reise_id_f", starterId}, {"ort_id_f", Reserviert::KEIN_ORT}, {"foto_id_f", QVariant()}};
    if (!tabelleSchreiben(neu, "tblkontakt", kontakte, kontaktLinks, fehler)) {
        qDebug() << "[wechsel] FEHLER: INSERT tblkontakt" << fehler;
        return false;
    }

    QSqlQuery fzLesen;
    // Read in id order and written in that order, so the vehicle history keeps its sequence. The
    // id itself is not selected, so the rows are numbered anew.
    if (!fzLesen.exec("SELECT fahrzeug_bez, fahrzeug_fin,        fahrzeug_erstzul, kraftstoff_haupt,"
                      "        hat_adblue, hat_gas, fahrzeug_bem,        fahrzeug_aktiv, archiv_db_pfad,"
                      "        fahrzeug_archiv_datum FROM tblfahrzeug ORDER BY fahrzeug_id ASC")) {
        qDebug() << "[wechsel] FEHLER: Lesen tblfahrzeug" << fzLesen.lastError().text();
        return false;
    }
    QList<FzRow> fzList;
    while (fzLesen.next()) {
        FzRow r;
        r.bez = fzLesen.value(0);
        r.fin = fzLesen.value(1);
        r.erstzul = fzLesen.value(2);
        r.kraftstoff = fzLesen.value(3);
        r.adblue = fzLesen.value(4);
        r.gas = fzLesen.value(5);
        r.bem = fzLesen.value(6);
        r.aktivAlt = fzLesen.value(7).toInt();
        r.archivPfad = fzLesen.value(8);
        r.archivDatum = fzLesen.value(9);
        fzList << r;
    }
    for (const FzRow &r : fzList) {
        // Vehicles archived earlier keep their own path and date. The one active until now gets
        // those of this change, for its archive is only now being made. All of them are written
        // with fahrzeug_aktiv 0.
        const bool warAktiv = r.aktivAlt == 1;
        QSqlQuery ins(neu);
        ins.prepare("INSERT INTO tblfahrzeug (fahrzeug_bez, fahrzeug_fin, fahrzeug_erstzul,  kraftstoff_haupt,"
                    " hat_adblue, hat_gas, fahrzeug_bem,  fahrzeug_aktiv, archiv_db_pfad, fahrzeug_archiv_datum)"
                    " VALUES (?,?,?,?,?,?,?, 0, ?, ?)");
        for (const QVariant &v : {r.bez, r.fin, r.erstzul, r.kraftstoff, r.adblue, r.gas, r.bem})
            ins.addBindValue(v);
        ins.addBindValue(warAktiv ? QVariant(archivDbPfad) : r.archivPfad);
        ins.addBindValue(warAktiv ? QVariant(archivDatum) : r.archivDatum);
        if (!ins.exec()) {
            qDebug() << "[wechsel] FEHLER: INSERT tblfahrzeug Historie" << ins.lastError().text();
            return false;
        }
    }

    QSqlQuery neuFz(neu);
    // The only row written with fahrzeug_aktiv 1, which is what sanityCheck counts. It comes after
    // the history and has no archive path or date yet.
    neuFz.prepare("INSERT INTO tblfahrzeug (fahrzeug_bez, fahrzeug_fin, fahrzeug_erstzul,  kraftstoff_haupt,"
                  " hat_adblue, hat_gas, fahrzeug_bem,  fahrzeug_aktiv, archiv_db_pfad, fahrzeug_archiv_datum)"
                  " VALUES (?,?,?,?,?,?,?, 1, NULL, NULL)");
    neuFz.addBindValue(fz.bez);
    neuFz.addBindValue(Zahlen::leerAlsNull(fz.fin));
    neuFz.addBindValue(fz.erstzul);
    neuFz.addBindValue(fz.kraftstoff);
    neuFz.addBindValue(fz.adblue);
    neuFz.addBindValue(fz.gas);
    neuFz.addBindValue(Zahlen::leerAlsNull(fz.bem));
    if (!neuFz.exec()) {
        qDebug() << "[wechsel] FEHLER: INSERT neues Fahrzeug" << neuFz.lastError().text();
        return false;
    }
    return true;
}

// Runs a query whose first column is a number, such as SELECT COUNT(*). When it fails, anzahl
// keeps its former value, so the caller must look at the result first.
bool zaehlen(QSqlDatabase &db, const QString &sql, int &anzahl)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return false;
    anzahl = q.value(0).toInt();
    return true;
}

void existenzMelden(const char *was, const QString &pfad)
{
    qDebug() << was << pfad << "existiert?" << QFileInfo::exists(pfad);
}

// QFileInfo::exists follows a link and reports false when its target is missing, although the link
// still occupies the name. Asking isSymLink as well finds such a link.
bool eintragDa(const QString &pfad)
{
    const QFileInfo fi(pfad);
    return fi.exists() || fi.isSymLink();
}

// Moves a leftover file or folder to the first free numbered name; false when it stays in the way.
bool resteBeiseitelegen(const QString &pfad)
{
    if (!eintragDa(pfad))
        return true;
    // A dangling link holds nothing.
    if (!QFileInfo::exists(pfad))
        return QFile::remove(pfad);
    // Starts at 2 because the bare name is the one to be freed: "x.oldsave" becomes "x.oldsave_2",
    // or "x.oldsave_3" if that is taken. A rename that fails ends the search at once, and so does
    // running out of numbers after 99.
    for (int n = 2; n <= kLetzteNummer; ++n) {
        const QString ziel = mitNummer(pfad, n);
        if (eintragDa(ziel))
            continue;
        if (!QDir().rename(pfad, ziel))
            break;
        qDebug() << "[wechsel] Rest eines früheren Wechsels beiseitegelegt:" << pfad << "->" << ziel;
        return true;
    }
    qDebug() << "[wechsel] FEHLER: Rest eines früheren Wechsels kann nicht beiseitegelegt werden:" << pfad;
    return false;
}

// Both manuals belong in every live tree; the old tree has them.
void handbuecherUebernehmen(const QString &alterBaum, const QString &neuerBaum)
{
    for (const char *name : {"Anleitung.pdf", "Manual.pdf"}) {
        const QString ziel = neuerBaum + "/Texte/" + name;
        // QFile::copy does not overwrite, and a manual already present is kept. One that cannot be
        // copied is only logged; the change goes on without it.
        if (!QFile::exists(ziel) && !QFile::copy(alterBaum + "/Texte/" + name, ziel))
            qDebug() << "[wechsel] Handbuch nicht übernommen:" << name;
    }
}

// Where the old journal lies after an undo of the swap that stopped half-way. The old database is
// live again once the new one is back under its staging name.
QStringList orteDesAltenJournals(const QString &archivName)
{
    QStringList orte;
    // Tells the stages of a failed undo apart. If the first rename failed, the new database is
    // still live and the old one lies in .oldsave. If the second failed, the staged database is
    // back but the live name is empty. If only the tree failed, .oldsave is gone and the live name
    // holds the old journal, so it is listed too.
    const bool neueDbZurueck = QFileInfo::exists(FahrzeugWechsel::stagingNeueDb());
    for (const QString &ort : {FahrzeugWechsel::stagingOrdner(archivName), Pfade::db() + ".oldsave",
                               Pfade::pdfRoot() + ".oldsave"}) {
        if (QFileInfo::exists(ort))
            orte << ort;
    }
    if (neueDbZurueck && QFileInfo::exists(Pfade::db()) && !QFileInfo::exists(Pfade::db() + ".oldsave"))
        orte << Pfade::db();
    return orte;
}

// Puts the old database and tree back under their live names after the new ones were moved in.
// The database goes first: should the tree fail, the next start still opens the old journal
// instead of seeding an empty one over a missing database.
bool tauschRueckgaengig(const QString &activeDb, const QString &oldsaveDb, const QString &pdfDir,
                        const QString &oldsavePdf)
{
    // The live name has to be free before the old database can return to it. Moving the new one
    // back to its staging name also leaves the sign by which orteDesAltenJournals recognises how
    // far the undo got.
    if (!QFile::rename(activeDb, FahrzeugWechsel::stagingNeueDb())) {
        qDebug() << "[wechsel] FEHLER: neue DB konnte nicht zurückgestellt werden";
        return false;
    }
    if (!QFile::rename(oldsaveDb, activeDb)) {
        qDebug() << "[wechsel] FEHLER: alte DB konnte nicht zurückgestellt werden";
        return false;
    }
    // The tree at the live name holds only the fresh folders and copied manuals, so it may be
    // deleted; the old one waits under oldsavePdf. The rename is tried only after the removal
    // succeeded.
    if (!FsUtils::removeDirRecursive(pdfDir) || !QDir().rename(oldsavePdf, pdfDir)) {
        qDebug() << "[wechsel] FEHLER: alter PDF-Ordner konnte nicht zurückgestellt werden";
        return false;
    }
    return true;
}

} // namespace

// Works in stages: umlauts are spelled out, the rest is lower-cased and mapped character by
// character, then separators are tidied. "Käfer 1.6 (Blau)" becomes "kaefer 1.6 (blau)", then
// "kaefer_1-6_-blau-", and finally "kaefer_1-6_-blau". Different vehicles can end up with the same
// form; archivNameWaehlen then tells them apart by number.
QString FahrzeugWechsel::slug(const QString &name)
{
    QString s = name;
    const QList<QPair<QString, QString>> umlaute = {{"Ä", "Ae"}, {"ä", "ae"}, {"Ö", "Oe"}, {"ö", "oe"},
                                                    {"Ü", "Ue"}, {"ü", "ue"}, {"ß", "ss"}};
    for (const auto &u : umlaute)
        s.replace(u.first, u.second, Qt::CaseSensitive);
    s = s.toLower();
    QString ergebnis;
    for (const QChar c : s) {
        // isLetterOrNumber alone would also accept letters outside ASCII; the limit of 127 keeps
        // those out, and they become "-".
        const bool asciiAlnum = c.unicode() <= 127 && c.isLetterOrNumber();
        if (asciiAlnum)
            ergebnis += c;
        else if (c == ' ' || c == '_')
            ergebnis += '_';
        else
            ergebnis += '-';
    }
    while (ergebnis.contains("--"))
        ergebnis.replace("--", "-");
    while (ergebnis.contains("__"))
        ergebnis.replace("__", "_");
    while (ergebnis.startsWith('-') || ergebnis.startsWith('_'))
        ergebnis.remove(0, 1);
    // The archive folder adds a date and a number; every name must stay below the file system's
    // limit of 255 bytes (the form is plain ASCII, one byte a character).
    ergebnis.truncate(kSlugLaenge);
    // Has to follow the cut, which may itself leave a separator at the end. Names made only of
    // signs or blanks are empty by now and get the fallback.
    while (ergebnis.endsWith('-') || ergebnis.endsWith('_'))
        ergebnis.chop(1);
    return ergebnis.isEmpty() ? QStringLiteral("unbekannt") : ergebnis;
}

// Tries the bare name first, then _2 to _99, against the final archive folders; staging folders
// ending in .tmp are not looked at. The date is part of the name, so the count starts afresh with
// each archivDatum.
QString FahrzeugWechsel::archivNameWaehlen(const QString &altBez, const QString &archivDatum)
{
    const QString basis = slug(altBez) + "_" + archivDatum;
    for (int n = 1; n <= kLetzteNummer; ++n) {
        const QString name = mitNummer(basis, n);
        // A file of that name blocks the archive folder as much as a folder does.
        if (!QFileInfo::exists(Pfade::archivFuer(name)))
            return name;
    }
    return QString();
}

// Checks the numbers 1 to 98 and returns 99 without checking it. If that one is taken as well,
// QFile::copy in preBackup refuses to overwrite it and the change stops there.
QString FahrzeugWechsel::preBackupName(const QString &archivDatum)
{
    const QString basis = Pfade::db() + ".bak_pre_wechsel_" + archivDatum;
    for (int n = 1; n < kLetzteNummer; ++n) {
        if (!QFileInfo::exists(mitNummer(basis, n)))
            return mitNummer(basis, n);
    }
    return mitNummer(basis, kLetzteNummer);
}

bool FahrzeugWechsel::preBackup(const QString &archivDatum)
{
    const QString ziel = preBackupName(archivDatum);
    if (QFile::copy(Pfade::db(), ziel))
        return true;
    qDebug() << "wechsel_preBackup: Kopieren fehlgeschlagen:" << Pfade::db() << "->" << ziel;
    return false;
}

// A fixed name, so there is one staged database at a time. Its presence also tells
// orteDesAltenJournals that the undo has put it back.
QString FahrzeugWechsel::stagingNeueDb()
{
    return Pfade::datenWurzel() + "/kavi_reise_new.db.tmp";
}

// Lies beside the final folder and differs only by ".tmp", so commit can finish the archive with a
// single rename.
QString FahrzeugWechsel::stagingOrdner(const QString &archivName)
{
    return Pfade::archivFuer(archivName) + ".tmp";
}

// Builds the archive copy and the new database without changing the live files. On false, parts of
// both may be left; durchfuehren then calls rollbackStaging. archivDbPfadOut is filled midway and
// counts only when the result is true.
bool FahrzeugWechsel::staging(const NeuesFahrzeug &neu, const QString &archivName, const QString &archivDatum,
                              QString &archivDbPfadOut)
{
    const QString aktiveDb = Pfade::db();
    const QString aktivesPdf = Pfade::pdfRoot();
    const QString archivDir = Pfade::archivRoot();
    const QString ordner = stagingOrdner(archivName);
    const QString stagingArchivDb = ordner + "/archiv.db";
    const QString stagingArchivPdf = ordner + "/PDF";
    const QString neueDb = stagingNeueDb();

    qDebug() << "[wechsel] === STAGING START ===";
    qDebug() << "[wechsel] archivName:" << archivName;
    qDebug() << "[wechsel] archivDatum:" << archivDatum;

    if (!QDir().mkpath(archivDir)) {
        qDebug() << "[wechsel] FEHLER: archive-Wurzel konnte nicht angelegt werden";
        return false;
    }
    qDebug() << "[wechsel] archive-Wurzel ok:" << archivDir;

    // Clears what an earlier attempt under the same name left behind. The result needs no check
    // here: mkdir fails on a folder that still exists, so the archive is never mixed with old
    // contents.
    FsUtils::removeDirRecursive(ordner);
    if (!QDir().mkdir(ordner)) {
        qDebug() << "[wechsel] FEHLER: Staging-Ordner konnte nicht angelegt werden:" << ordner;
        return false;
    }

    qDebug() << "[wechsel] copy:" << aktiveDb << "->" << stagingArchivDb;
    if (!QFile::copy(aktiveDb, stagingArchivDb)) {
        qDebug() << "[wechsel] FEHLER: Kopieren der aktiven DB ins Archiv";
        return false;
    }
    qDebug() << "[wechsel]   OK. stagingArchivDb existiert?" << QFileInfo::exists(stagingArchivDb);
    qDebug() << "[wechsel]   Größe:" << QFileInfo(stagingArchivDb).size();

    if (!FsUtils::copyDirRecursive(aktivesPdf, stagingArchivPdf, FsUtils::SkipExisting)) {
        qDebug() << "[wechsel] FEHLER: Kopieren des PDF-Ordners";
        return false;
    }
    qDebug() << "[wechsel] PDF-Ordner kopiert";

    // This is the path after commit has renamed the folder, not the staging path. It is stored in
    // both databases and must still hold once ".tmp" is gone.
    archivDbPfadOut = Pfade::archivDbFuer(archivName);

    bool markiert = false;
    {
        // The inner block makes the connection and the query end before verbindungEntfernen takes
        // the connection away.
        QSqlDatabase archiv = QSqlDatabase::addDatabase("QSQLITE", "archiv_staging");
        archiv.setDatabaseName(stagingArchivDb);
        if (!archiv.open()) {
            qDebug() << "[wechsel] FEHLER: Staging-Archiv-DB nicht öffenbar" << archiv.lastError().text();
        } else {
            QSqlQuery upd(archiv);
            // Changes the copy only; the live row stays active until the swap. The archive thus
            // carries its own date and path, the same values the new database keeps for this
            // vehicle.
            upd.prepare("UPDATE tblfahrzeug SET fahrzeug_aktiv = 0,     fahrzeug_archiv_datum = ?,"
                        "     archiv_db_pfad = ? WHERE fahrzeug_aktiv = 1");
            upd.addBindValue(archivDatum);
            upd.addBindValue(archivDbPfadOut);
            markiert = upd.exec();
            if (!markiert)
                qDebug() << "[wechsel] FEHLER: UPDATE auf Staging-Archiv-DB:" << upd.lastError().text();
        }
    }
    verbindungEntfernen("archiv_staging");
    if (!markiert)
        return false;
    qDebug() << "[wechsel] nach UPDATE: stagingArchivDb existiert?" << QFileInfo::exists(stagingArchivDb);
    qDebug() << "[wechsel]   Größe:" << QFileInfo(stagingArchivDb).size();

    // SQLite would open an existing file and keep its tables, and the CREATE statements would then
    // fail on them.
    QFile::remove(neueDb);
    const bool gebaut = neueDbBefuellen(neueDb, neu, archivDatum, archivDbPfadOut);
    // Done here and not inside neueDbBefuellen, because that function's own handle lives until it
    // returns. It applies to failed builds too, so the name is free for the next attempt.
    QSqlDatabase::removeDatabase("neu_staging");
    if (!gebaut || !sanityCheck(neueDb))
        return false;

    qDebug() << "[wechsel] === STAGING ENDE ===";
    existenzMelden("[wechsel] stagingArchivDb:", stagingArchivDb);
    existenzMelden("[wechsel] stagingNeueDb:", neueDb);
    existenzMelden("[wechsel] stagingArchivPdf:", stagingArchivPdf);
    return true;
}

// Opens the connection "neu_staging" and leaves its removal to the caller. Schema and rows share
// one transaction, which in SQLite covers CREATE statements as well, so a failure leaves no
// half-filled tables. The file itself may remain and is cleared by rollbackStaging.
bool FahrzeugWechsel::neueDbBefuellen(const QString &stagingNeueDb, const NeuesFahrzeug &neu,
                                      const QString &archivDatum, const QString &archivDbPfad)
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "neu_staging");
    db.setDatabaseName(stagingNeueDb);
    if (!db.open()) {
        qDebug() << "[wechsel] FEHLER: neue Staging-DB nicht öffenbar" << db.lastError().text();
        return false;
    }
    bool ok = false;
    if (!db.transaction()) {
        qDebug() << "[wechsel] FEHLER: transaction start" << db.lastError().text();
    } else if (!neueDbInhalt(db, neu, archivDatum, archivDbPfad)) {
        db.rollback();
    } else {
        ok = db.commit();
        if (!ok)
            qDebug() << "[wechsel] FEHLER: transaction commit" << db.lastError().text();
    }
    db.close();
    return ok;
}

// Opens the finished file anew and so checks what was really committed: exactly one active
// vehicle, and at least one row in each reference table. Zero or two active vehicles both fail.
bool FahrzeugWechsel::sanityCheck(const QString &stagingDbPfad)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "sanity_check");
        db.setDatabaseName(stagingDbPfad);
        if (!db.open()) {
            qDebug() << "[wechsel] FEHLER sanityCheck: DB nicht öffenbar";
        } else {
            int aktive = 0;
            ok = zaehlen(db, "SELECT COUNT(*) FROM tblfahrzeug WHERE fahrzeug_aktiv = 1", aktive);
            if (ok && aktive != 1) {
                qDebug() << "[wechsel] FEHLER sanityCheck: nicht genau ein aktives Fahrzeug";
                ok = false;
            }
            for (const QString &tabelle : referenzTabellen()) {
                // The first failure, be it a query error or an empty table, ends the check and
                // stays in ok.
                if (!ok)
                    break;
                int zeilen = 0;
                ok = zaehlen(db, "SELECT COUNT(*) FROM " + tabelle, zeilen);
                if (ok && zeilen == 0) {
                    qDebug() << "[wechsel] FEHLER sanityCheck: Referenztabelle leer:" << tabelle;
                    ok = false;
                }
            }
        }
    }
    verbindungEntfernen("sanity_check");
    return ok;
}

// May be called whatever stage staging reached, since missing parts are no obstacle. The
// pre-change copy and the archive root stay. It is not used after commit, when the staging folder
// may be needed as a copy of the old journal.
void FahrzeugWechsel::rollbackStaging(const QString &archivName)
{
    FsUtils::removeDirRecursive(stagingOrdner(archivName));
    QFile::remove(stagingNeueDb());
}

// Swaps by renaming, in this order: old database aside, old tree aside, new database in, fresh
// tree, archive folder to its final name. Only then are the old files deleted. Each result but
// Aktiviert leaves the program without its default connection, so a restart has to follow.
FahrzeugWechsel::CommitErgebnis FahrzeugWechsel::commit(const QString &archivName)
{
    const QString activeDb = Pfade::db();
    const QString oldsaveDb = activeDb + ".oldsave";
    const QString pdfDir = Pfade::pdfRoot();
    const QString oldsavePdf = pdfDir + ".oldsave";
    const QString neueDb = stagingNeueDb();
    const QString ordner = stagingOrdner(archivName);
    const QString endgueltigOrdner = Pfade::archivFuer(archivName);

    qDebug() << "[wechsel] === COMMIT START ===";
    qDebug() << "[wechsel] datenWurzel:" << Pfade::datenWurzel();
    qDebug() << "[wechsel] archivName:" << archivName;

    // The database file must not be open while it is renamed: some systems refuse that, and on
    // others the open connection would go on writing to the file under its new name.
    const QString standard = QLatin1String(QSqlDatabase::defaultConnection);
    if (QSqlDatabase::contains(standard)) {
        verbindungEntfernen(standard);
        qDebug() << "[wechsel] aktive DB-Verbindung geschlossen";
    }

    // A leftover of an interrupted change may be the only copy of an old journal: each is set aside
    // right before its name is needed, never deleted.
    qDebug() << "[wechsel] rename:" << activeDb << "->" << oldsaveDb;
    if (!resteBeiseitelegen(oldsaveDb) || !QFile::rename(activeDb, oldsaveDb)) {
        qDebug() << "[wechsel] FEHLER: rename aktive DB → .oldsave";
        return CommitErgebnis::Fehlgeschlagen;
    }
    qDebug() << "[wechsel]   OK. Existiert oldsave?" << QFileInfo::exists(oldsaveDb);

    qDebug() << "[wechsel] rename:" << pdfDir << "->" << oldsavePdf;
    if (!resteBeiseitelegen(oldsavePdf) || !QDir().rename(pdfDir, oldsavePdf)) {
        qDebug() << "[wechsel] FEHLER: rename PDF → .oldsave";
        // Only the database has been moved so far, so it is the only thing to put back.
        QFile::rename(oldsaveDb, activeDb);
        return CommitErgebnis::Fehlgeschlagen;
    }
    qDebug() << "[wechsel]   OK. Existiert oldsavePdf?" << QFileInfo::exists(oldsavePdf);

    qDebug() << "[wechsel] rename:" << neueDb << "->" << activeDb;
    qDebug() << "[wechsel]   stagingNeueDb existiert vor rename?" << QFileInfo::exists(neueDb);
    // From here the live name is empty until this rename succeeds. On failure both old parts go
    // back directly; the fresh tree does not exist yet, so nothing has to be cleared out of its
    // way.
    if (!QFile::rename(neueDb, activeDb)) {
        qDebug() << "[wechsel] FEHLER: rename neue Staging-DB → aktive Position";
        QFile::rename(oldsaveDb, activeDb);
        QDir().rename(oldsavePdf, pdfDir);
        return CommitErgebnis::Fehlgeschlagen;
    }
    qDebug() << "[wechsel]   OK. activeDb existiert jetzt?" << QFileInfo::exists(activeDb);

    // mkpath also creates the missing parent, which is the live PDF folder itself. "/Texte" must
    // exist before the manuals are copied into it.
    for (const char *unter : {"/Fotos", "/Texte", "/Navigation"})
        QDir().mkpath(pdfDir + unter);
    handbuecherUebernehmen(oldsavePdf, pdfDir);
    qDebug() << "[wechsel] neuer leerer PDF-Ordner angelegt";

    qDebug() << "[wechsel] rename Archiv-Ordner:" << ordner << "->" << endgueltigOrdner;
    qDebug() << "[wechsel]   stagingOrdner existiert vor rename?" << QFileInfo::exists(ordner);
    // A missing staging folder counts as a failure just like a refused rename; both lead to the
    // undo below.
    const bool archiviert = QFileInfo(ordner).isDir() && QDir().rename(ordner, endgueltigOrdner);
    qDebug() << "[wechsel]   rename-Rückgabe:" << archiviert;
    qDebug() << "[wechsel]   endgueltigOrdner existiert nach rename?" << QFileInfo::exists(endgueltigOrdner);
    if (!archiviert) {
        // Without its archive folder the new journal would point at nothing: undo the swap, and
        // should that fail too, delete nothing that still holds the old journal.
        qDebug() << "[wechsel] FEHLER: rename Staging-Ordner → endgueltig fehlgeschlagen";
        if (tauschRueckgaengig(activeDb, oldsaveDb, pdfDir, oldsavePdf))
            return CommitErgebnis::ArchivZurueckgenommen;
        return CommitErgebnis::ArchivUnvollstaendig;
    }

    // Deleted only now, because the archive folder has its final name and holds the copies of
    // database and tree. Moving this ahead of the check above would take away what the undo needs.
    QFile::remove(oldsaveDb);
    FsUtils::removeDirRecursive(oldsavePdf);

    qDebug() << "[wechsel] === COMMIT ENDE ===";
    qDebug() << "[wechsel] Finalzustand Archiv-Ordner existiert?" << QFileInfo::exists(endgueltigOrdner);
    qDebug() << "[wechsel] Finalzustand Archiv-DB existiert?" << QFileInfo::exists(Pfade::archivDbFuer(archivName));
    qDebug() << "[wechsel] Finalzustand Archiv-PDF existiert?"
             << QFileInfo::exists(Pfade::archivPdfFuer(archivName));
    return CommitErgebnis::Aktiviert;
}

// Works on the final archive names, so it can only run after commit returned Aktiviert.
void FahrzeugWechsel::schreibschutzSetzen(const QString &archivName)
{
    FsUtils::setFileReadonly(Pfade::archivDbFuer(archivName));
    FsUtils::setDirReadonlyRecursive(Pfade::archivPdfFuer(archivName));
}

FahrzeugWechsel::Ergebnis FahrzeugWechsel::durchfuehren(const NeuesFahrzeug &neu, const QString &altBez,
                                                        const QString &archivDatum)
{
    Ergebnis e;
    // After a failed swap this run has no database; a new attempt would only clear away the staging
    // folder that the last message named as a copy of the old journal.
    if (!QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen()) {
        qDebug() << "[wechsel] FEHLER: keine offene DB-Verbindung, Wechsel nicht begonnen";
        e.ausgang = Ausgang::KeineVerbindung;
        return e;
    }
    // The name is settled before anything is written, so a day without a free name touches nothing.
    e.archivName = archivNameWaehlen(altBez, archivDatum);
    if (e.archivName.isEmpty()) {
        // The basis without a number, because the message builds the range from it: "%1 bis
        // %1_99".
        e.archivName = slug(altBez) + "_" + archivDatum;
        e.ausgang = Ausgang::KeinArchivName;
        return e;
    }
    if (!preBackup(archivDatum)) {
        e.ausgang = Ausgang::PreBackupFehler;
        return e;
    }
    QString archivDbPfad;
    if (!staging(neu, e.archivName, archivDatum, archivDbPfad)) {
        // The swap has not begun, so the staged files can go. The branches after commit delete
        // nothing, as the staged archive may then be a needed copy.
        rollbackStaging(e.archivName);
        e.ausgang = Ausgang::StagingFehler;
        return e;
    }
    switch (commit(e.archivName)) {
    case CommitErgebnis::Aktiviert:
        schreibschutzSetzen(e.archivName);
        e.ausgang = Ausgang::Erfolg;
        break;
    case CommitErgebnis::Fehlgeschlagen:
        e.ausgang = Ausgang::CommitFehler;
        break;
    case CommitErgebnis::ArchivZurueckgenommen:
        e.ausgang = Ausgang::ArchivZurueckgenommen;
        break;
    case CommitErgebnis::ArchivUnvollstaendig:
        e.ausgang = Ausgang::ArchivUnvollstaendig;
        break;
    }
    return e;
}

// An empty text means success, so a caller can tell from it whether there is anything to show. The
// switch has no default, which lets the compiler point out an outcome added later without its
// text.
QString FahrzeugWechsel::meldungFuer(const Ergebnis &ergebnis)
{
    switch (ergebnis.ausgang) {
    case Ausgang::Erfolg:
        return QString();
    case Ausgang::KeineVerbindung:
        return QCoreApplication::translate("MainFahrzeug", "Es besteht keine Verbindung zur Datenbank.\n\nDer Wechsel "
                  "wurde nicht begonnen, es wurde\nnichts verändert. Bitte die App beenden und\nneu starten.");
    case Ausgang::KeinArchivName:
        return QCoreApplication::translate("MainFahrzeug", "Für das alte Fahrzeug ist heute kein freier\nArchiv-Name mehr vorhanden:\n%1 bis %1_99 "
                  "sind belegt.\n\nDer Wechsel wurde abgebrochen, es wurde\nnichts verändert.")
            .arg(ergebnis.archivName);
    case Ausgang::PreBackupFehler:
        return QCoreApplication::translate("MainFahrzeug", "Das Pre-Wechsel-Backup der aktiven DB\nkonnte nicht angelegt werden.\n\nDer Wechsel wurde "
                  "abgebrochen.");
    case Ausgang::StagingFehler:
        return QCoreApplication::translate("MainFahrzeug", "Der Wechsel konnte nicht vorbereitet werden.\n\nDie alte Datenbank und der PDF-Ordner sind\n"
                  "unverändert. Details in der Qt-Creator-Konsole.");
    case Ausgang::CommitFehler:
        return QCoreApplication::translate("MainFahrzeug", "Schwerwiegender Fehler beim Aktivieren der\nneuen Datenbank.\n\nBitte die App beenden und "
                  "manuell neu starten.\nSicherheitskopien liegen im Datenverzeichnis\n"
                  "(kavi_reise.db.bak_pre_wechsel_* und .oldsave).");
    case Ausgang::ArchivZurueckgenommen:
        return QCoreApplication::translate("MainFahrzeug", "Der Archiv-Ordner konnte nicht angelegt werden:\n%1\n\nDer Wechsel wurde zurückgenommen. Die "
                  "alte Datenbank\nund der PDF-Ordner sind wieder aktiv.\n\nBitte die App beenden und neu starten.")
            .arg(Pfade::archivFuer(ergebnis.archivName));
    case Ausgang::ArchivUnvollstaendig:
        // The places are looked up on disk at the moment of the call and not remembered from
        // commit. The text must therefore be fetched before anything is moved or the program is
        // restarted.
        return QCoreApplication::translate("MainFahrzeug", "Schwerwiegender Fehler: Der Archiv-Ordner konnte\nnicht angelegt werden. Es wurde nichts "
                  "gelöscht.\n\nDie Daten des alten Fahrzeugs liegen in:\n%1\n\nBitte die App beenden "
                  "und den Zustand manuell prüfen.")
            .arg(orteDesAltenJournals(ergebnis.archivName).join("\n"));
    }
    return QString();
}
