#pragma once

#include <QSize>

class QAbstractScrollArea;
class QWidget;

// Tall forms are drawn for a large screen; on a smaller one their lower buttons would lie off screen
// with no scroll bar to reach them, so the first size is kept inside the screen.
namespace Bildschirm {
// The form's size, shrunk to fit into the free screen area less room for the window frame.
QSize begrenzt(const QSize &gewuenscht, const QSize &verfuegbar);
// Applies begrenzt() to a window with the free area of its screen.
void anpassen(QWidget *fenster);
// A date or choice field in a scrolled form takes the mouse wheel only while it has the focus;
// otherwise the wheel scrolls the form, so scrolling past the field never changes its value unseen.
void radNurMitFokus(QWidget *feld, QAbstractScrollArea *flaeche);
} // namespace Bildschirm
