#include "zahlen.h"

#include <QLocale>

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

QString Zahlen::kurz(double wert, int stellen)
{
    QString text = QString::number(wert, 'g', stellen);
    text.replace('.', ',');
    return text;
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
