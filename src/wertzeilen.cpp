/*
 * Manages value rows that several records may share, through a fixed list of the record columns
 * that can point to each kind. nutzer() counts the references over those columns, freigabe()
 * deletes a row only at a count of zero, and aendern() moves one record to another row and then
 * releases the old one. A caller must remove or redirect its own reference before releasing a row,
 * since that reference still counts as a user.
 */
#include "wertzeilen.h"

#include <QDebug>
#include <QSqlQuery>

namespace {
// Each entry holds the record table, its key column and the column with the value row's id. A new
// column that refers to a value row must also be added in verweise(), or rows it still uses would
// count as unused.
const Wertzeilen::Verweis EREIGNIS_ORT{"tblereignis", "erg_id", "ort_id_f"};
const Wertzeilen::Verweis KONTAKT_ORT{"tblkontakt", "kon_id", "ort_id_f"};
const Wertzeilen::Verweis EREIGNIS_KOSTEN{"tblereignis", "erg_id", "kost_id_f"};
const Wertzeilen::Verweis EREIGNIS_TANKEN{"tblereignis", "erg_id", "tank_id_f"};
const Wertzeilen::Verweis EREIGNIS_TRIP{"tblereignis", "erg_id", "trip_id_f"};
const Wertzeilen::Verweis EREIGNIS_FOTOS{"tblereignis", "erg_id", "foto_id_f"};
const Wertzeilen::Verweis KONTAKT_FOTOS{"tblkontakt", "kon_id", "foto_id_f"};
} // namespace

QString Wertzeilen::tabelle(Art art)
{
    switch (art) {
    case Art::Ort:
        return QStringLiteral("tblorte");
    case Art::Kosten:
        return QStringLiteral("tblkosten");
    case Art::Tanken:
        return QStringLiteral("tbltanken");
    case Art::Tagestrip:
        return QStringLiteral("tblreisetagestrip");
    case Art::Fotos:
        return QStringLiteral("tblfotos");
    }
    return {};
}

QString Wertzeilen::idSpalte(Art art)
{
    switch (art) {
    case Art::Ort:
        return QStringLiteral("ort_id");
    case Art::Kosten:
        return QStringLiteral("kost_id");
    case Art::Tanken:
        return QStringLiteral("tank_id");
    case Art::Tagestrip:
        return QStringLiteral("trip_id");
    case Art::Fotos:
        return QStringLiteral("foto_id");
    }
    return {};
}

QList<Wertzeilen::Verweis> Wertzeilen::verweise(Art art)
{
    switch (art) {
    case Art::Ort:
        return {EREIGNIS_ORT, KONTAKT_ORT};
    case Art::Kosten:
        return {EREIGNIS_KOSTEN};
    case Art::Tanken:
        return {EREIGNIS_TANKEN};
    case Art::Tagestrip:
        return {EREIGNIS_TRIP};
    case Art::Fotos:
        return {EREIGNIS_FOTOS, KONTAKT_FOTOS};
    }
    return {};
}

bool Wertzeilen::reserviert(Art art, const QString &id)
{
    return art == Art::Ort && id == Reserviert::KEIN_ORT;
}

int Wertzeilen::nutzer(Art art, const QString &id)
{
    int summe = 0;
    for (const Verweis &v : verweise(art)) {
        const int anzahl = DbHelfer::zaehlen(v.tabelle, v.spalte, id);
        // One failed count spoils the whole sum: a place with 0 events and an uncountable number
        // of contacts must not pass as unused.
        if (anzahl < 0)
            return -1;
        summe += anzahl;
    }
    return summe;
}

Wertzeilen::Freigabe Wertzeilen::freigeben(Art art, const QString &id)
{
    return freigabe(art, id, Freigabe::Behalten);
}

Wertzeilen::Freigabe Wertzeilen::freigebenStreng(Art art, const QString &id)
{
    return freigabe(art, id, Freigabe::Fehler);
}

Wertzeilen::Freigabe Wertzeilen::freigabe(Art art, const QString &id, Freigabe wennUnzaehlbar)
{
    if (id.isEmpty() || reserviert(art, id))
        return Freigabe::Behalten;
    // A count that fails never deletes: nothing goes on a guess.
    const int anzahl = nutzer(art, id);
    if (anzahl < 0)
        return wennUnzaehlbar;
    if (anzahl > 0)
        return Freigabe::Behalten;
    QSqlQuery q;
    // The table and column names come from the fixed texts above, while the id is bound as a
    // value.
    if (!DbHelfer::ausfuehren(q, "DELETE FROM " + tabelle(art) + " WHERE " + idSpalte(art) + " = ?", {id},
                              "Wertzeilen::freigeben " + tabelle(art)))
        return Freigabe::Fehler;
    return Freigabe::Geloescht;
}

QString Wertzeilen::aendern(Art art, const Verweis &satz, const QString &satzId, const QString &alteId,
                            const Spaltenwerte &neu)
{
    // Looks for an equal row first, so that equal values go on sharing one row instead of being
    // inserted again.
    const QString vorhanden = DbHelfer::finden(tabelle(art), idSpalte(art), neu);
    const QString neueId = vorhanden.isEmpty() ? DbHelfer::einfuegen(tabelle(art), idSpalte(art), neu) : vorhanden;
    if (neueId.isEmpty())
        return {};
    // Unchanged values lead back to the old row, so there is nothing to redirect or release.
    if (neueId == alteId)
        return neueId;
    QSqlQuery q;
    // An UPDATE that matches no record still succeeds as a statement, so the affected rows are
    // checked too.
    if (!DbHelfer::ausfuehren(q, "UPDATE " + satz.tabelle + " SET " + satz.spalte + " = ? WHERE " + satz.idSpalte
                                     + " = ?",
                              {neueId, satzId}, "Wertzeilen::aendern " + satz.tabelle)
        || q.numRowsAffected() != 1) {
        qDebug().noquote() << "Wertzeilen::aendern: Satz" << satzId << "nicht umgehängt";
        // Only a row inserted by this call is taken back; one that was found existed before and is
        // left alone.
        if (vorhanden.isEmpty())
            freigeben(art, neueId);
        return {};
    }
    // Must follow the UPDATE: if this record was the only user, the count drops from 1 to 0 only
    // now. A failed delete is just logged, because the record already names its new row.
    if (freigeben(art, alteId) == Freigabe::Fehler)
        qDebug().noquote() << "Wertzeilen::aendern: alte Zeile" << alteId << "bleibt stehen";
    return neueId;
}
