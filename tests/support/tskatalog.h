#pragma once

#include <QList>
#include <QString>

// Reads a translation source (.ts) as it stands in the source tree: every message with its context,
// source, comment, translation and the translation's type ("unfinished", "obsolete" or empty).
namespace TsKatalog {

struct Eintrag
{
    QString kontext;
    QString quelle;
    QString kommentar;
    QString uebersetzung;
    QString typ;
    bool numerus = false;
};

struct Katalog
{
    QString sprache;
    QList<Eintrag> eintraege;
    QString fehler; // empty when the file was read whole
};

Katalog lies(const QString &pfad);

// The English catalogue of the source tree.
QString englisch();

} // namespace TsKatalog
