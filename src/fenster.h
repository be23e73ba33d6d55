#pragma once

#include <QList>

class QPushButton;
class QWidget;

namespace Fenster {
// The back action of every window the start page opened: the window closes and the start page (its
// parent) shows again. A closed window stays a hidden child of the start page.
void zurueckZumStart(QWidget *fenster);

// The two modes of a record window. New record: "Daten absenden" enabled and green, the buttons that
// change a loaded record hidden. A stored record loaded for changing: the save button disabled and
// grey, those buttons shown.
void neuerSatz(QPushButton *speichern, const QList<QWidget *> &bearbeiten);
void satzBearbeiten(QPushButton *speichern, const QList<QWidget *> &bearbeiten);
} // namespace Fenster
