#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// Numbers and dates between the screen and the database: typed and shown with a decimal comma and no
// grouping, stored with a decimal point; dates stored as "yyyy-MM-dd" and shown as "dd.MM.yyyy".
namespace Zahlen {
// Typed text as stored: every "," becomes "."; surrounding blanks go. Empty stays empty text (''), never NULL.
QString zuDb(const QString &getippt);
// A stored value as shown: a REAL in its shortest form, never with an exponent (80.50 → "80,5", 45.0 → "45",
// 100000.0 → "100000"), a text with every
// "." turned into ","; NULL gives an empty text.
QString anzeige(const QVariant &gespeichert);
// A stored amount of money as shown: two decimals (89.6 → "89,60", 52 → "52,00") wherever they show the
// stored value exactly; one with more digits (1.005) keeps them all, as anzeige() shows it, since a shown
// amount is read back to find its cost row. NULL gives an empty text, an unreadable text stays as anzeige().
QString geld(const QVariant &gespeichert);
// A number in fixed notation with a comma: fest(1.1025, 2) → "1,10".
QString fest(double wert, int stellen);
// A computed number in its short form with at most `stellen` significant digits and a comma; very large
// and very small values with an exponent: kurz(2.41402, 6) → "2,41402", kurz(1e-7, 6) → "1e-07".
QString kurz(double wert, int stellen);
// Typed ("12,50") or stored ("12.5") text as a number; an empty or unreadable text counts as 0.
double wert(const QString &text);
// As wert(), but tells whether the text was a readable number; an empty text, "inf" and "nan" are not.
bool lesbar(const QString &text, double *wert = nullptr);

// Stored "yyyy-MM-dd" ↔ shown "dd.MM.yyyy"; an unreadable date gives an empty text.
QString datumAnzeige(const QString &gespeichert);
QString datumZuDb(const QString &angezeigt);
QString datumZuDb(const QDate &datum);
QDate datumAusDb(const QString &gespeichert);

// For the columns that store an empty field as NULL on purpose; the others bind the text as it is ('').
QVariant leerAlsNull(const QString &text);
// The text as it is, an empty one as '': a null QString would otherwise be bound as NULL.
QString leerAlsText(const QString &text);
} // namespace Zahlen
