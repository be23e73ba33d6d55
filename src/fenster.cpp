/*
 * Closes a window back to its parent and switches a record form between its two modes, save button
 * and editing buttons changing together.
 */
#include "fenster.h"

#include <QPushButton>
#include <QWidget>

namespace {
// Setting a style sheet replaces the previous one whole, so both repeat shape and font. Neither
// has a :disabled rule, so the colour has to be switched along with setEnabled().
const QString kSpeichernGruen = QStringLiteral(
    "QPushButton {background-color: rgb(115, 210, 22); border-style: outset; border-width: 3px; border-color: black; "
    "border-radius: 7px; font: bold 20px; color: black; padding: 6px;}");
const QString kSpeichernSilber = QStringLiteral(
    "QPushButton {background-color: silver; border-style: outset; border-width: 3px; border-color: black; "
    "border-radius: 7px; font: bold 20px; padding: 6px;}");
} // namespace

void Fenster::zurueckZumStart(QWidget *fenster)
{
    fenster->close();
    if (QWidget *start = fenster->parentWidget())
        start->show();
}

void Fenster::neuerSatz(QPushButton *speichern, const QList<QWidget *> &bearbeiten)
{
    speichern->setEnabled(true);
    speichern->setStyleSheet(kSpeichernGruen);
    for (QWidget *knopf : bearbeiten)
        knopf->hide();
}

void Fenster::satzBearbeiten(QPushButton *speichern, const QList<QWidget *> &bearbeiten)
{
    speichern->setEnabled(false);
    speichern->setStyleSheet(kSpeichernSilber);
    for (QWidget *knopf : bearbeiten)
        knopf->show();
}
