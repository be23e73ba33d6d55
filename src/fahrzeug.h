#pragma once

#include <QString>

// Profile of the one active vehicle, loaded at start-up and read by every window that needs it.
// Only laden() writes these values.
class Fahrzeug
{
public:
    static bool laden();
    static bool istGeladen();

    static QString bezeichnung;
    static QString fin;
    static QString erstzulassung;  // "yyyy-MM-dd" as stored
    static QString kraftstoffHaupt; // canonical "Diesel" or "Benzin"
    static bool hatAdblue;
    static bool hatGas;
    static QString bemerkung;

private:
    Fahrzeug() = delete;
    static void leeren();

    static bool geladen;
};
