#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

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
        Zahl        // a stored number, shown with a decimal comma in its shortest form
    };
    Art art = Art::Text;
    QString titel; // translated; a key column takes its name from the query

    static Tabellenspalte schluessel() { return {Art::Schluessel, {}}; }
    static Tabellenspalte text(const QString &titel) { return {Art::Text, titel}; }
    static Tabellenspalte begriff(const QString &titel) { return {Art::Begriff, titel}; }
    static Tabellenspalte begriffe(const QString &titel) { return {Art::Begriffe, titel}; }
    static Tabellenspalte zahl(const QString &titel) { return {Art::Zahl, titel}; }
};

// Fills the read-only record tables of every window from one query. A cell is never editable: a
// double-click only loads the record, and an edited cell could otherwise flow into a locked record.
namespace Tabellenlader {
// Rebuilds modell whole: one row per result row, column i under spalten[i] (columns beyond the list are
// shown as text under their column name). False when the query failed; fehler then holds the database's
// text and the model is empty.
bool laden(QStandardItemModel *modell, const QString &sql, const QVariantList &werte,
           const QList<Tabellenspalte> &spalten, QString *fehler = nullptr);
// Sets the model into the view: no editing, key columns hidden, columns and rows fitted to their contents.
void zeigen(QTableView *ansicht, QStandardItemModel *modell, const QList<Tabellenspalte> &spalten);
} // namespace Tabellenlader
