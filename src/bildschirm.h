#pragma once

#include <QSize>

class QAbstractScrollArea;
class QLineEdit;
class QString;
class QWidget;

// Tall forms are drawn for a large screen; on a smaller one their lower buttons would lie off screen
// with no scroll bar to reach them, so the first size is kept inside the screen.
namespace Bildschirm {
// The form's size, shrunk to fit into the free screen area less room for the window frame.
QSize begrenzt(const QSize &gewuenscht, const QSize &verfuegbar);
// Applies begrenzt() to a window with the free area of its screen: to its size, or to the size it wants.
// The first of the two also widens the window, when it is first shown, to the width its whole form needs (a
// form in a scroll area would otherwise be cut at the right), and gives every choice list of the window
// whole entries (ganzeEintraege).
void anpassen(QWidget *fenster);
void anpassen(QWidget *fenster, const QSize &gewuenscht);
// The free area every later call takes instead of the screen's, as if the program ran on a screen of
// that size; an invalid size gives the screen's own back. For tests.
void freieFlaecheVorgeben(const QSize &flaeche);
// The open list of every choice field in bereich (and of bereich itself, if it is one) is as wide as its
// widest entry, within the screen: the field itself may be narrower than its entries.
void ganzeEintraege(QWidget *bereich);

// The first size of a small input dialog: as wide as its title and prompt need, since the window manager
// cuts a title wider than the window; never wider than the screen unless its prompt needs it.
void titelPlatz(QWidget *dialog);
// A read-only field shows the beginning of a long text, not its end as a line edit does after setText.
void textVonVorn(QLineEdit *feld, const QString &text);
// A date or choice field in a scrolled form takes the mouse wheel only while it has the focus;
// otherwise the wheel scrolls the form, so scrolling past the field never changes its value unseen.
void radNurMitFokus(QWidget *feld, QAbstractScrollArea *flaeche);
} // namespace Bildschirm
