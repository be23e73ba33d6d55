#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>

class QSqlQuery;
class QStandardItem;
class QStandardItemModel;
class QTableView;

// One column of a record table, in the order of the query's columns.
struct Tabellenspalte
{
    enum class Art {
        Schluessel, // an id: listed under its column name and hidden
        Text,       // shown as stored
        Begriff,    // a canonical term, shown through Stammdaten::anzeige
        Begriffe,   // a stored list of terms ("sonnig,Regen"), shown through Stammdaten::anzeigeListe
        Zahl,       // a stored number, shown with a decimal comma in its shortest form
        Geld,       // a stored amount of money, shown through Zahlen::geld (two decimals)
        Merkmal     // read only by the row mark (a flag); no column of the model
    };
    Art art = Art::Text;
    QString titel; // translated; a key column takes its name from the query, or from here in a table built by hand

    static Tabellenspalte schluessel(const QString &name = {}) { return {Art::Schluessel, name}; }
    static Tabellenspalte text(const QString &titel) { return {Art::Text, titel}; }
    static Tabellenspalte begriff(const QString &titel) { return {Art::Begriff, titel}; }
    static Tabellenspalte begriffe(const QString &titel) { return {Art::Begriffe, titel}; }
    static Tabellenspalte zahl(const QString &titel) { return {Art::Zahl, titel}; }
    static Tabellenspalte geld(const QString &titel) { return {Art::Geld, titel}; }
    static Tabellenspalte merkmal() { return {Art::Merkmal, {}}; }
};

// Marks a finished row (colours, tooltips, a sign in place of a value) from its result row, on which the
// query stands; zellen are the row's cells in model order.
using Zeilenmarke = std::function<void(const QSqlQuery &zeile, const QList<QStandardItem *> &zellen)>;

// Fills the read-only record tables of every window from one query. A cell is never editable: a
// double-click only loads the record, and an edited cell could otherwise flow into a locked record.
namespace Tabellenlader {
// Rebuilds modell whole: one row per result row, column i under spalten[i] (columns beyond the list are
// shown as text under their column name). False when the query failed; fehler then holds the database's
// text and the model is empty.
bool laden(QStandardItemModel *modell, const QString &sql, const QVariantList &werte,
           const QList<Tabellenspalte> &spalten, QString *fehler = nullptr);
// The same, each row marked by marke once all its cells exist; Merkmal columns feed only the mark.
bool laden(QStandardItemModel *modell, const QString &sql, const QVariantList &werte,
           const QList<Tabellenspalte> &spalten, const Zeilenmarke &marke, QString *fehler = nullptr);
// Whether zeigen() fits columns and rows to their contents now, or the caller does it with anpassen()
// once the table comes into sight (fitting a long table that nobody sees yet costs the most).
enum class Groesse { Anpassen, Spaeter };
// The look of every record table: white, alternate rows light blue, black bold text of 16 px. Set as palette
// and font rather than a style sheet, so fitting a long table to its cells takes half the time.
void gestalten(QTableView *ansicht);
// Empties modell to the headers of spalten and sets it into the view as zeigen() does, for a table whose rows
// a window builds itself: its key columns are hidden before the first row comes.
void leer(QTableView *ansicht, QStandardItemModel *modell, const QList<Tabellenspalte> &spalten);
// Sets the model into the view: no editing, key columns hidden, columns and rows fitted to their contents.
void zeigen(QTableView *ansicht, QStandardItemModel *modell, const QList<Tabellenspalte> &spalten,
            Groesse groesse = Groesse::Anpassen);
void anpassen(QTableView *ansicht);
} // namespace Tabellenlader
