#include "bildschirm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
// Title bar and borders that the window manager adds around the window's own size.
constexpr int RAHMEN_BREITE = 20;
constexpr int RAHMEN_HOEHE = 60;
} // namespace

QSize Bildschirm::begrenzt(const QSize &gewuenscht, const QSize &verfuegbar)
{
    if (!verfuegbar.isValid() || verfuegbar.isEmpty())
        return gewuenscht;
    const QSize innen(qMax(1, verfuegbar.width() - RAHMEN_BREITE), qMax(1, verfuegbar.height() - RAHMEN_HOEHE));
    return gewuenscht.boundedTo(innen);
}

void Bildschirm::anpassen(QWidget *fenster)
{
    QScreen *schirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    if (!schirm)
        return;
    fenster->resize(begrenzt(fenster->size(), schirm->availableGeometry().size()));
}
