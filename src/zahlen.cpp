#include "zahlen.h"

#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <array>
#include <charconv>
#include <cmath>

namespace {
const QString DB_DATUM = QStringLiteral("yyyy-MM-dd");
const QString ANZEIGE_DATUM = QStringLiteral("dd.MM.yyyy");
} // namespace

QString Zahlen::zuDb(const QString &getippt)
{
    QString text = getippt.trimmed();
    text.replace(',', '.');
    return leerAlsText(text);
}

QString Zahlen::anzeige(const QVariant &gespeichert)
{
    if (gespeichert.isNull())
        return {};
    QString text;
    // Fixed notation: 'g' would show 100000 as "1e+05", which no amount field takes back.
    if (gespeichert.typeId() == QMetaType::Double || gespeichert.typeId() == QMetaType::Float)
        text = QString::number(gespeichert.toDouble(), 'f', QLocale::FloatingPointShortest);
    else
        text = gespeichert.toString();
    text.replace('.', ',');
    return text;
}

QString Zahlen::geld(const QVariant &gespeichert)
{
    const QString kurz = anzeige(gespeichert);
    double betrag = 0.0;
    if (!lesbar(kurz, &betrag))
        return kurz;
    const QString zweiStellen = fest(betrag, 2);
    return wert(zweiStellen) == betrag ? zweiStellen : kurz;
}

QString Zahlen::fest(double wert, int stellen)
{
    QString text = QString::number(wert, 'f', stellen);
    text.replace('.', ',');
    return text;
}

QString Zahlen::festWiePrintf(double wert, int stellen)
{
    // to_chars with a precision is printf in the C locale; the program's locale could give a comma or
    // another digit form. A value too long for the buffer (far beyond any amount) falls back to fest().
    std::array<char, 512> puffer{};
    const auto [ende, fehler] =
        std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert, std::chars_format::fixed, stellen);
    if (fehler != std::errc())
        return fest(wert, stellen);
    QString text = QString::fromLatin1(puffer.data(), int(ende - puffer.data()));
    text.replace('.', ',');
    return text;
}

bool Zahlen::lesbar(const QString &text, double *wert)
{
    bool ok = false;
    // The C locale reads only a point, never grouping, so "1.234,56" stays unreadable.
    const double zahl = QLocale::c().toDouble(zuDb(text), &ok);
    // "inf" and "nan" read as numbers, but no amount, factor or reading is one.
    ok = ok && std::isfinite(zahl);
    if (wert)
        *wert = ok ? zahl : 0.0;
    return ok;
}

QValidator *Zahlen::dezimalValidator(QObject *eltern, bool vorzeichen)
{
    const QString muster = QStringLiteral("[0-9]*([,.][0-9]*)?");
    return new QRegularExpressionValidator(QRegularExpression(vorzeichen ? "-?" + muster : muster), eltern);
}

QString Zahlen::kurz(double wert, int stellen)
{
    QString text = QString::number(wert, 'g', stellen);
    text.replace('.', ',');
    return text;
}

double Zahlen::ausDb(const QString &gespeichert)
{
    // The C locale alone would take the comma of "1,234" for a thousands group.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double zahl = c.toDouble(gespeichert, &ok);
    return ok && std::isfinite(zahl) ? zahl : 0.0;
}

double Zahlen::wert(const QString &text)
{
    double zahl = 0.0;
    lesbar(text, &zahl);
    return zahl;
}

QDate Zahlen::datumAusDb(const QString &gespeichert)
{
    return QDate::fromString(gespeichert.trimmed(), DB_DATUM);
}

bool Zahlen::inZukunft(const QDate &datum, const QDate &heute)
{
    return datum > heute;
}

QString Zahlen::kmMuster()
{
    return QStringLiteral("[0-9]{1,6}");
}

QString Zahlen::datumAnzeige(const QString &gespeichert)
{
    const QDate datum = datumAusDb(gespeichert);
    return datum.isValid() ? datum.toString(ANZEIGE_DATUM) : QString();
}

QString Zahlen::datumZuDb(const QDate &datum)
{
    return datum.isValid() ? datum.toString(DB_DATUM) : QString();
}

QString Zahlen::datumZuDb(const QString &angezeigt)
{
    return datumZuDb(QDate::fromString(angezeigt.trimmed(), ANZEIGE_DATUM));
}

QVariant Zahlen::leerAlsNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QString Zahlen::leerAlsText(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}
