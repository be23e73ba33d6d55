#pragma once

#include <QSize>

class QWidget;

// Tall forms are drawn for a large screen; on a smaller one their lower buttons would lie off screen
// with no scroll bar to reach them, so the first size is kept inside the screen.
namespace Bildschirm {
// The form's size, shrunk to fit into the free screen area less room for the window frame.
QSize begrenzt(const QSize &gewuenscht, const QSize &verfuegbar);
// Applies begrenzt() to a window with the free area of its screen.
void anpassen(QWidget *fenster);
} // namespace Bildschirm
