#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// Consumption from full tank to full tank over the refuellings of one trip and fuel kind.
// A block starts at a full-tank row: the tank was full there, so its litres and cost belong to the
// distance before it. Every refuelling after it up to the block's last full-tank row counts, partial
// ones included; fuel topped up after the last full tank is not used yet. A series restart opens a new
// block at its own row, or at the next full-tank row when it sits on a partial refuelling.
namespace Verbrauchsrechnung {

// One refuelling as stored.
struct Tankung
{
    QString datum;   // erg_dat_von, "yyyy-MM-dd"
    QString km;      // erg_km as stored; empty when none (gas)
    QString liter;   // tank_mengeLiter as stored, with a decimal point
    QVariant euro;   // kost_betragEuro; null when the event has no cost row
    bool voll = true;
    bool kostenLuecke = false;
    bool neustart = false;
};

enum class Verweigerung {
    Keine,
    KeineSpritart, // no fuel kind chosen yet
    KeinDatum,     // no full tank of the trip and kind, so no date to choose
    EndeVorStart,
    GleichesDatum,
    KeineTankung,
    NurEineTankung,
    KeinBlock, // a restart after the last full tank leaves no full tank to end at
    KeineKm,
    KmNull,
    KmDifferenz
};

// How a row is marked in the table.
enum class Markierung {
    Keine,
    Start,           // the first full tank: start value, not summed
    Neustart,        // a series restart
    Teil,            // a partial refuelling that counts
    TeilNichtGezaehlt // a partial refuelling outside the computed block
};

struct Ergebnis
{
    Verweigerung verweigerung = Verweigerung::Keine;
    int volle = 0;           // full-tank rows of the span
    int luecken = 0;         // rows with a cost gap, whole span
    int neustarts = 0;       // rows with a restart mark, whole span
    int teileNachVoll = 0;   // partial refuellings after the block's last full tank
    QString blockStart;      // date of the block's start row
    QString blockEnde;       // date of the block's last full-tank row
    int strecke = 0;
    double liter = 0.0;
    double euro = 0.0;
    double literMitKosten = 0.0; // the counted litres whose cost is known
    int tage = 0;                // gas: days from the block's start to its last full tank
    QList<Markierung> markierungen; // one per row, in row order

    // The five result fields, with a decimal comma; the distance is empty for gas.
    QString streckeText;
    QString literText;
    QString euroText;
    QString verbrauchText;
    QString euroProLiterText;

    bool ok() const { return verweigerung == Verweigerung::Keine; }
};

// The mark of a value that cannot be computed.
inline const QString STRICH = QStringLiteral("—");

// The chosen span needs an end after its start; EndeVorStart, GleichesDatum or Keine.
Verweigerung spannePruefen(const QString &von, const QString &bis);
// What the user chose before a calculation: first the kind, then both dates, then the span.
Verweigerung auswahlPruefen(const QString &art, const QString &von, const QString &bis);

// von and bis are the chosen full-tank dates; zeilen are the refuellings between them (both included),
// ordered by date and event id. Gas counts litres per day and has no distance.
Ergebnis rechnen(const QString &von, const QString &bis, const QList<Tankung> &zeilen, bool gas);

} // namespace Verbrauchsrechnung
