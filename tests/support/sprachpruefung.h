#pragma once

#include <QStringList>

class QWidget;

// Finds German texts that a window still shows in the English interface.
namespace Sprachpruefung {

// Every visible text of the window and its children (titles, labels, buttons, group boxes, tabs, list
// entries, table headers, place holders, tool tips) that is German: a source text of the English
// catalogue whose translation differs, or a text with German letters. Texts in ausnahmen are allowed.
QStringList deutscheTexte(const QWidget *fenster, const QStringList &ausnahmen = {});

} // namespace Sprachpruefung
