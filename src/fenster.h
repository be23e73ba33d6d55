#pragma once

class QWidget;

namespace Fenster {
// The back action of every window the start page opened: the window closes and the start page (its
// parent) shows again. A closed window stays a hidden child of the start page.
void zurueckZumStart(QWidget *fenster);
} // namespace Fenster
