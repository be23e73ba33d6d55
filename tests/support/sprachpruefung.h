#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// Finds German texts that a window still shows in the English interface.
//
// A text counts as German when, after its mnemonic '&', rich-text tags and a trailing ':' are taken
// off, it
//   (a) is a German source text of the English catalogue whose translation differs (a source with
//       %1 placeholders is matched as a pattern, so "Fahrzeug: %1" finds "Fahrzeug: Hymer"), or
//   (b) contains a German letter (äöüÄÖÜß), or
//   (c) contains a common German word as a whole word ("und", "nicht", "bitte", "fuer" ...).
// A multi-line text is judged as a whole for (a) and line by line for all three, so the result names
// the German lines of a long message.
//
// Allowed are the texts kept German on purpose (absichtlichDeutsch(), always honoured) and the
// caller's ausnahmen: data the window shows as stored (place names, trip names, typed names). An
// exception allows a whole text or line; one without placeholders is also taken out of a longer text
// before (b) and (c) look at it, so "Trip: Rothenburg ob der Tauber" passes with the place excepted.
// In an exception, %1 .. %9 stand for any text.
namespace Sprachpruefung {

// A text kept German on purpose, with the class of the window (or embedded part) that shows it
// (empty: everywhere) and, where one object's texts are kept whole, its object name (text "%1").
struct Ausnahme
{
    QString text;
    QString fenster;
    QString objekt;
};

// The texts every window keeps German in the English interface, each with its reason in the source.
const QList<Ausnahme> &absichtlichDeutsch();

// Every text of the window and its children that the user reads, that is German: window title, labels,
// buttons, group box titles, tabs, list entries, place holders, tool tips, status tips, menus and
// actions, the headers of the shown table columns; hidden children too (a page shown later), child
// windows not (a dialog is checked on its own). The content of a field counts only when it is a German
// catalogue term (an untranslated "ja"). One line per find: the text, where it was found (object name,
// class and kind of text) and why it counts as German.
QStringList deutscheTexte(const QWidget *fenster, const QStringList &ausnahmen = {});

// Cells are data, so deutscheTexte leaves them out; but a table also shows translated marks and terms
// ("yes", the catch-all trip's shown name, a consumption row's tool tip). This finds a cell of a named
// item view that is a German term of the catalogue, and a German cell tool tip. The columns that show
// stored terms as stored are left out (spaltenAlsGespeichert()).
QStringList deutscheZellen(const QWidget *fenster, const QStringList &ausnahmen = {});

// "Window class/view/column" of the columns that show stored canonical terms untranslated.
const QStringList &spaltenAlsGespeichert();

// One text (a message, a question, a line of the dialog answerer's log): its German parts (the whole
// text or its German lines), empty when there are none. The kept texts of every window apply (not
// those kept for one object), since a loose text does not say which window showed it.
QStringList deutscheTexte(const QString &text, const QStringList &ausnahmen = {});

// The names the live database holds that windows show as stored (places, trips, contacts, currencies,
// payment kinds, cost categories, vehicles, photo, text and track file names), as exceptions for
// deutscheTexte. A name that is a German catalogue term (the catch-all trip, a seeded payment kind) is
// left out: the windows must show it translated.
QStringList gespeicherteNamen();

// Why one text counts as German ("Katalog", "Umlaut", "Wort »und«"); empty when it does not. No
// exceptions apply: for tests of the check itself.
QString grund(const QString &text);

// The text as the check compares it: without mnemonic '&', rich-text tags and a trailing ':'.
QString bereinigt(const QString &text);

// The slips in how a German text is written, one line each, empty when there are none: an umlaut
// written as "ae", "oe" or "ue" ("auswaehlen"; not "neue", "Quelle", "aktuell", "zuerst"), "ss" in a
// word German writes with "ß" ("Groesse", "Strasse", "schliessen"), two spaces between two words, a
// space before a punctuation mark ("Voll getankt ?").
// Words in capitals (abbreviations, a code word to type) are left alone; rich text is judged as shown.
QStringList schreibfehler(const QString &text);

} // namespace Sprachpruefung
