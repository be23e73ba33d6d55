#pragma once

#include <QString>

class QComboBox;

// The selection lists store canonical German terms; the interface shows them in its own language.
// anzeige() turns a stored term into the shown text, kanon() turns a shown or typed text back.
// Texts that are no canonical term pass through both unchanged.
namespace Stammdaten {

QString anzeige(const QString &deutscherText);
QString kanon(const QString &moeglichUebersetzterText);

// Appends one item per row of tabelle: the name (through anzeige() for ids below seedSchwelle),
// with the id as item data. Table and column names must be plain identifiers.
void comboFuellen(QComboBox *combo, const QString &tabelle, const QString &idSpalte, const QString &bezSpalte,
                  int seedSchwelle);

} // namespace Stammdaten
