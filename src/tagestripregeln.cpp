/*
 * Reads typed odometer texts, derives a leg's day km and the trip's running total from them, and
 * checks a leg rule by rule. pruefen() stops at the first broken rule and hands the computed day
 * km to tagesKmPruefen() last, because km() turns a blank reading into 0 and the blank checks must
 * come first.
 */
#include "tagestripregeln.h"

#include "zahlen.h"

int TagestripRegeln::km(const QString &text)
{
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok, 10);
    return ok ? wert : 0;
}

int TagestripRegeln::tagesKm(const QString &startKm, const QString &zielKm)
{
    return km(zielKm) - km(startKm);
}

int TagestripRegeln::gesamtKm(int tagesKm, const Vorgaenger &vorgaenger)
{
    // Day km of 150 after a stored total of "1200" give 1350.
    return tagesKm + (vorgaenger.vorhanden() ? km(vorgaenger.gesamtKm) : 0);
}

TagestripRegeln::Befund TagestripRegeln::tagesKmPruefen(int tagesKm)
{
    if (tagesKm < 0)
        return Befund::ZielUnterStart;
    if (tagesKm > MAX_TAGES_KM)
        return Befund::ZuWeit;
    return Befund::Ok;
}

TagestripRegeln::Befund TagestripRegeln::pruefen(const Eingabe &eingabe, const Vorgaenger &vorgaenger,
                                                 const QDate &heute)
{
    if (Zahlen::inZukunft(eingabe.datum, heute))
        return Befund::DatumInZukunft;
    if (eingabe.reise.isEmpty())
        return Befund::KeineReise;
    if (eingabe.startKm.trimmed().isEmpty())
        return Befund::KeinStartKm;
    // Past this check, a blank end reading would count as 0.
    if (eingabe.zielKm.trimmed().isEmpty())
        return Befund::KeinZielKm;
    // Stored dates compare as text.
    if (vorgaenger.vorhanden() && !(Zahlen::datumZuDb(eingabe.datum) > vorgaenger.datum))
        return Befund::DatumNichtNachVorgaenger;
    return tagesKmPruefen(tagesKm(eingabe.startKm, eingabe.zielKm));
}
