#pragma once

#include <QStringList>

class QWidget;

// Finds German texts that a window still shows in the English interface.
namespace Sprachpruefung {

// Every visible text of the window and its children (titles, labels, buttons, group boxes, tabs, list
// entries, table headers, place holders, tool tips) that is German: a source text of the English
// catalogue whose translation differs, or a text with German letters. Texts in ausnahmen are allowed.
QStringList deutscheTexte(const QWidget *fenster, const QStringList &ausnahmen = {});

// The same for one text (a message, a question, a line of the dialog answerer's log): the German parts
// of it, empty when there are none.
QStringList deutscheTexte(const QString &text, const QStringList &ausnahmen = {});

} // namespace Sprachpruefung
