/*
 * Converts a value with a factor picked from one of two tables by direction and list entry, and
 * names the unit of the result. rechnen() and einheit() both go through zeile(), so they agree on
 * which entries exist. Typed text comes in through eingabe() and results go out through anzeige(),
 * which leave number reading and formatting to Zahlen.
 */
#include "umrechnung.h"

#include "zahlen.h"

#include <QtGlobal>

namespace Umrechnung {
namespace {

struct Zeile
{
    double faktor;
    const char *einheit;
};

// Index 10 is the temperature; its formula replaces the factor.
constexpr Zeile US_ZU_METRISCH[EINHEITEN] = {
    {0.0, ""},     {1.61, QT_TRANSLATE_NOOP("MainUmrechnung", "km")},
    {2.54, QT_TRANSLATE_NOOP("MainUmrechnung", "cm")},     {30.48, QT_TRANSLATE_NOOP("MainUmrechnung", "cm")},
    {0.91, QT_TRANSLATE_NOOP("MainUmrechnung", "m")},      {3.79, QT_TRANSLATE_NOOP("MainUmrechnung", "l")},
    {29.57, QT_TRANSLATE_NOOP("MainUmrechnung", "ml")},    {0.47, QT_TRANSLATE_NOOP("MainUmrechnung", "l")},
    {28.35, QT_TRANSLATE_NOOP("MainUmrechnung", "g")},     {0.45, QT_TRANSLATE_NOOP("MainUmrechnung", "kg")},
    {5.0 / 9.0, QT_TRANSLATE_NOOP("MainUmrechnung", "°C")}};

// Keeps the index order of the other table, since the same entry selects from both: entry 1 turns
// miles into km there and km into miles here.
constexpr Zeile METRISCH_ZU_US[EINHEITEN] = {
    {0.0, ""},
    {0.62, QT_TRANSLATE_NOOP("MainUmrechnung", "miles")},
    {0.39, QT_TRANSLATE_NOOP("MainUmrechnung", "inch")},
    {3.28, QT_TRANSLATE_NOOP("MainUmrechnung", "feet")},
    {1.09, QT_TRANSLATE_NOOP("MainUmrechnung", "yard")},
    {0.26, QT_TRANSLATE_NOOP("MainUmrechnung", "gallon")},
    {33.82, QT_TRANSLATE_NOOP("MainUmrechnung", "fluid ounce")},
    {2.13, QT_TRANSLATE_NOOP("MainUmrechnung", "pint")},
    {35.27, QT_TRANSLATE_NOOP("MainUmrechnung", "ounce")},
    {2.22, QT_TRANSLATE_NOOP("MainUmrechnung", "pound")},
    {1.8, QT_TRANSLATE_NOOP("MainUmrechnung", "°F")}};

constexpr int TEMPERATUR = 10;

const Zeile *zeile(Richtung richtung, int eintrag)
{
    // Entry 0 has a table row but is refused like an index outside the list, so callers must
    // handle nullptr.
    if (eintrag < 1 || eintrag >= EINHEITEN)
        return nullptr;
    return richtung == Richtung::UsZuMetrisch ? &US_ZU_METRISCH[eintrag] : &METRISCH_ZU_US[eintrag];
}

} // namespace

double rechnen(Richtung richtung, int eintrag, double wert)
{
    const Zeile *z = zeile(richtung, eintrag);
    if (!z)
        return 0.0;
    if (eintrag != TEMPERATUR)
        return wert * z->faktor;
    // The offset of 32 comes off before scaling in one direction and goes on after it in the
    // other: 212 °F gives 180 * 5/9 = 100 °C, and 100 °C gives 180 + 32 = 212 °F.
    return richtung == Richtung::UsZuMetrisch ? (wert - 32.0) * z->faktor : wert * z->faktor + 32.0;
}

const char *einheit(Richtung richtung, int eintrag)
{
    const Zeile *z = zeile(richtung, eintrag);
    return z ? z->einheit : "";
}

double eingabe(const QString &text)
{
    return Zahlen::wert(text);
}

QString anzeige(double wert)
{
    return Zahlen::kurz(wert, 6);
}

} // namespace Umrechnung
