#include "mainKaviStart.h"

#include <QLabel>
#include <QVBoxLayout>

MainKaviStart::MainKaviStart(QWidget *parent)
    : QWidget(parent)
{
    setObjectName("MainKaviStart");
    setWindowTitle(QStringLiteral("Kavi-Vivar"));
    auto *layout = new QVBoxLayout(this);
    auto *hinweis = new QLabel(tr("Platzhalter: Die Startseite ist noch nicht gebaut."), this);
    hinweis->setObjectName("labelPlatzhalter");
    layout->addWidget(hinweis);
}
