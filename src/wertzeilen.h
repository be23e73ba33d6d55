#pragma once

#include "dbhelfer.h"

#include <QList>
#include <QString>

// Rows that never change and are never deleted.
namespace Reserviert {
// Place row 1 is the "no place" of every record saved without a place.
inline const QString KEIN_ORT = QStringLiteral("1");
// Row 1 of tblreise (the starter trip) and of tblreisekosten (the nameless category).
inline const QString ERSTE_REISE = QStringLiteral("1");
inline const QString ERSTE_REISEKOSTEN = QStringLiteral("1");
} // namespace Reserviert

// The shared value rows: places, costs, refuelling quantities, day-trip legs and photo sets. Equal values
// share one row; a change of one record's values is copy-on-write, so it never changes another record, and
// a row goes only with its last user. A place is a known place: a record that moves elsewhere or is deleted
// leaves it standing; only deleting a day trip or a trip releases the places nothing names any more.
class Wertzeilen
{
public:
    enum class Art { Ort, Kosten, Tanken, Tagestrip, Fotos };

    // A column of a record table that names a value row.
    struct Verweis
    {
        QString tabelle;
        QString idSpalte; // the record's own key
        QString spalte;   // the column holding the value row's id
    };

    enum class Freigabe { Geloescht, Behalten, Fehler };

    static QString tabelle(Art art);
    static QString idSpalte(Art art);
    // Every record column that may name a row of art (events, contacts).
    static QList<Verweis> verweise(Art art);
    static bool reserviert(Art art, const QString &id);

    // Records naming the row; -1 when that cannot be found out.
    static int nutzer(Art art, const QString &id);

    // Deletes the row once no record names it. A reserved row, an empty id or a row whose users cannot be
    // counted is kept (Behalten); Fehler only when the delete itself failed.
    static Freigabe freigeben(Art art, const QString &id);
    // As freigeben(), but a row whose users cannot be counted gives Fehler: for a caller that must stop
    // and roll back rather than go on unsure (the trip deletion, the photo set of a deleted record).
    static Freigabe freigebenStreng(Art art, const QString &id);

    // Gives one record the row with the new values: finds or inserts it, points the record's column at
    // it and releases the old row. Returns the id the record now names; empty on failure, in which case
    // the record still names its old row and a row inserted for it is gone again.
    static QString aendern(Art art, const Verweis &satz, const QString &satzId, const QString &alteId,
                           const Spaltenwerte &neu);

private:
    Wertzeilen() = delete;
    static Freigabe freigabe(Art art, const QString &id, Freigabe wennUnzaehlbar);
};
