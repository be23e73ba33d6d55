#include "fenster.h"

#include <QWidget>

void Fenster::zurueckZumStart(QWidget *fenster)
{
    fenster->close();
    if (QWidget *start = fenster->parentWidget())
        start->show();
}
