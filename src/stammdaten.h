#pragma once

#include <QString>

class QComboBox;

// The selection lists store canonical German terms; the interface shows them in its own language.
// anzeige() turns a stored term into the shown text, kanon() turns a shown or typed text back.
// Texts that are no canonical term pass through both unchanged.
namespace Stammdaten {

QString anzeige(const QString &deutscherText);
QString kanon(const QString &moeglichUebersetzterText);

// A stored list of terms ("sonnig,Regen") as shown ("sunny, rainy"): parts trimmed, empty ones dropped.
QString anzeigeListe(const QString &gespeichert);
// A shown or stored list back to the stored form ("sonnig,Regen"); null when no term is left.
QString kanonListe(const QString &gezeigt);

// Appends one item per row of tabelle: the name (through anzeige() for ids below seedSchwelle),
// with the id as item data. Table and column names must be plain identifiers.
void comboFuellen(QComboBox *combo, const QString &tabelle, const QString &idSpalte, const QString &bezSpalte,
                  int seedSchwelle);

} // namespace Stammdaten
