#pragma once

#include <QDate>
#include <QString>

// The odometer chain of a trip's day legs: each leg starts where the trip's newest leg ended, its day km
// are end minus start, and the trip's total grows by them. Plain rules, without window or database.
namespace TagestripRegeln {

// A longer day is taken for a typing error.
constexpr int MAX_TAGES_KM = 2000;

// The trip's newest day-trip entry by erg_id (its date does not matter); all empty when there is none.
struct Vorgaenger
{
    QString ergId;
    QString tripId;
    QString datum; // "yyyy-MM-dd"
    QString startKm;
    QString zielKm;
    QString tagesKm;
    QString gesamtKm;

    bool vorhanden() const { return !ergId.isEmpty(); }
};

struct Eingabe
{
    QString reise;
    QDate datum;
    QString startKm;
    QString zielKm;
};

// The first rule a leg breaks, in the order they are checked.
enum class Befund {
    Ok,
    DatumInZukunft,
    KeineReise,
    KeinStartKm,
    KeinZielKm,
    DatumNichtNachVorgaenger, // equal to or before the previous entry's date
    ZielUnterStart,
    ZuWeit // more than MAX_TAGES_KM in one day
};

// A reading as a number; empty or unreadable counts 0.
int km(const QString &text);
int tagesKm(const QString &startKm, const QString &zielKm);
// Day km plus the previous total; without a previous entry, or with an empty total, the chain starts at 0.
int gesamtKm(int tagesKm, const Vorgaenger &vorgaenger);
// Day km alone: below 0 or above the limit.
Befund tagesKmPruefen(int tagesKm);
// Every leg, the first of a trip too, must lie in the past or today, have its trip and both readings,
// end at or after its start and stay within the limit; a later leg must also be dated after the previous.
Befund pruefen(const Eingabe &eingabe, const Vorgaenger &vorgaenger, const QDate &heute);

} // namespace TagestripRegeln
