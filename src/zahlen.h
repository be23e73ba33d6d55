#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

class QObject;
class QValidator;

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
// As printf's "%.Nf" writes it, with a comma: a tie of the double's exact value goes to the even digit
// (festWiePrintf(2.625, 2) → "2,62"), where fest() rounds it up ("2,63").
QString festWiePrintf(double wert, int stellen);
// A computed number in its short form with at most `stellen` significant digits and a comma; very large
// and very small values with an exponent: kurz(2.41402, 6) → "2,41402", kurz(1e-7, 6) → "1e-07".
QString kurz(double wert, int stellen);
// Typed ("12,50") or stored ("12.5") text as a number; an empty or unreadable text counts as 0.
double wert(const QString &text);
// A number as the database hands it back, with a decimal point ("40.5", "1e+21"); a comma, a group
// separator ("1,234"), an empty text, "inf" and "nan" are no such number and count as 0.
double ausDb(const QString &gespeichert);
// As wert(), but tells whether the text was a readable number; an empty text, "inf" and "nan" are not.
bool lesbar(const QString &text, double *wert = nullptr);
// For a field that takes a decimal number: digits with one "," or "." and, if allowed, a leading "-";
// anything else cannot be typed or pasted. Owned by eltern.
QValidator *dezimalValidator(QObject *eltern, bool vorzeichen = false);

// Stored "yyyy-MM-dd" ↔ shown "dd.MM.yyyy"; an unreadable date gives an empty text.
QString datumAnzeige(const QString &gespeichert);
QString datumZuDb(const QString &angezeigt);
QString datumZuDb(const QDate &datum);
QDate datumAusDb(const QString &gespeichert);
// No record may be dated after today: the refuelling and day-trip checks compare every later entry with it.
bool inZukunft(const QDate &datum, const QDate &heute);

// An odometer reading as typed: at most six digits, so it is stored and read back as an exact integer.
QString kmMuster();

// For the columns that store an empty field as NULL on purpose; the others bind the text as it is ('').
QVariant leerAlsNull(const QString &text);
// The text as it is, an empty one as '': a null QString would otherwise be bound as NULL.
QString leerAlsText(const QString &text);
} // namespace Zahlen
