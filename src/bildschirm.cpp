#include "bildschirm.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>

namespace {
// Title bar and borders that the window manager adds around the window's own size.
constexpr int RAHMEN_BREITE = 20;
constexpr int RAHMEN_HOEHE = 60;
// The window icon and the buttons of a title bar beside its text.
constexpr int TITELLEISTE_KNOEPFE = 150;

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

// The free area of the window's screen; invalid without a screen.
QSize frei(const QWidget *fenster)
{
    QScreen *schirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    return schirm ? schirm->availableGeometry().size() : QSize();
}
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
    anpassen(fenster, fenster->size());
}

void Bildschirm::anpassen(QWidget *fenster, const QSize &gewuenscht)
{
    fenster->resize(begrenzt(gewuenscht, frei(fenster)));
}

void Bildschirm::titelPlatz(QWidget *dialog)
{
    // Title bars mostly use a bold face of the interface font.
    QFont schrift = dialog->font();
    schrift.setBold(true);
    const int titel = QFontMetrics(schrift).horizontalAdvance(dialog->windowTitle()) + TITELLEISTE_KNOEPFE;
    // A size, not a minimum: an input dialog sets its own minimum from its layout when shown.
    const QSize passend = dialog->sizeHint();
    const int breite = qMax(titel, passend.width());
    anpassen(dialog, QSize(breite, passend.height()));
    dialog->resize(qMax(dialog->width(), passend.width()), passend.height());
}

void Bildschirm::textVonVorn(QLineEdit *feld, const QString &text)
{
    feld->setText(text);
    feld->setCursorPosition(0);
}

void Bildschirm::radNurMitFokus(QWidget *feld, QAbstractScrollArea *flaeche)
{
    feld->setFocusPolicy(Qt::StrongFocus);
    feld->installEventFilter(new RadFilter(feld, flaeche));
}
