#include "bildschirm.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>

namespace {
// Title bar and borders that the window manager adds around the window's own size.
constexpr int RAHMEN_BREITE = 20;
constexpr int RAHMEN_HOEHE = 60;

class RadFilter : public QObject
{
public:
    RadFilter(QWidget *feld, QAbstractScrollArea *flaeche)
        : QObject(feld)
        , m_feld(feld)
        , m_flaeche(flaeche)
    {
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (objekt != m_feld || ereignis->type() != QEvent::Wheel || m_feld->hasFocus())
            return false;
        QCoreApplication::sendEvent(m_flaeche->verticalScrollBar(), ereignis);
        return true;
    }

private:
    QWidget *m_feld;
    QAbstractScrollArea *m_flaeche;
};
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

void Bildschirm::radNurMitFokus(QWidget *feld, QAbstractScrollArea *flaeche)
{
    feld->setFocusPolicy(Qt::StrongFocus);
    feld->installEventFilter(new RadFilter(feld, flaeche));
}
