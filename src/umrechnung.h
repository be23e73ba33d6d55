#pragma once

#include <QString>

// The unit converter's arithmetic: fixed two-decimal factors, US customary to metric and back. The two
// directions are not inverses of each other (1 mile gives 1.61 km, 1 km gives 0.62 miles).
namespace Umrechnung {

enum class Richtung { UsZuMetrisch, MetrischZuUs };

// Entries of each unit list; entry 0 is "Einheit wählen", no unit.
constexpr int EINHEITEN = 11;

// The converted value for a unit-list entry from 1 to 10; 0 for entry 0 or one outside the list.
double rechnen(Richtung richtung, int eintrag, double wert);
// The unit text of the result, untranslated ("km", "°C"); empty for entry 0.
const char *einheit(Richtung richtung, int eintrag);
// Typed text as a number: a decimal comma or point; a text that is no number counts as 0.
double eingabe(const QString &text);
// Six significant digits, exponent form for very large or small values, with a decimal comma.
QString anzeige(double wert);

} // namespace Umrechnung
