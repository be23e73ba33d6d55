#include "bildschirm.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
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

// The free area given by freieFlaecheVorgeben(); invalid: the screen's own.
QSize g_vorgabe;

// The free area of the window's screen; invalid without a screen.
QRect freierBereich(const QWidget *fenster)
{
    QScreen *schirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    const QRect bereich = schirm ? schirm->availableGeometry() : QRect();
    return g_vorgabe.isValid() ? QRect(bereich.topLeft(), g_vorgabe) : bereich;
}

QSize frei(const QWidget *fenster)
{
    return freierBereich(fenster).size();
}

// Inside another scroll area's form: that outer form's width counts.
bool innerhalbEinerFlaeche(const QWidget *flaeche, const QWidget *fenster)
{
    for (const QWidget *w = flaeche->parentWidget(); w && w != fenster; w = w->parentWidget())
        if (qobject_cast<const QScrollArea *>(w))
            return true;
    return false;
}

// The width a window needs to show its whole form: its own width widened by what the forms of its scroll
// areas lack, at least its size hint.
int formBreite(const QWidget *fenster)
{
    int fehlt = 0;
    for (const QScrollArea *flaeche : fenster->findChildren<QScrollArea *>()) {
        const QWidget *form = flaeche->widget();
        if (!form || !flaeche->isVisibleTo(fenster) || innerhalbEinerFlaeche(flaeche, fenster))
            continue;
        // Tall forms scroll, so their scroll bar takes its width from the form.
        const int sichtbar =
            flaeche->width() - 2 * flaeche->frameWidth() - flaeche->verticalScrollBar()->sizeHint().width();
        fehlt = qMax(fehlt, form->sizeHint().width() - sichtbar);
    }
    return qMax(fenster->width() + fehlt, fenster->sizeHint().width());
}

// The width the open list of liste needs for its widest entry.
int listenBreite(const QComboBox *liste)
{
    const QAbstractItemView *ansicht = liste->view();
    const QFontMetrics schrift = ansicht->fontMetrics();
    int text = 0;
    for (int i = 0; i < liste->count(); ++i)
        text = qMax(text, schrift.horizontalAdvance(liste->itemText(i)));
    // Room for an entry's own margins and the mark of the current one.
    int breite = text + 2 * schrift.horizontalAdvance(QLatin1Char('M')) + 2 * ansicht->frameWidth();
    if (liste->count() > liste->maxVisibleItems())
        breite += ansicht->verticalScrollBar()->sizeHint().width();
    if (const QWidget *rahmen = ansicht->parentWidget()) {
        const QMargins raender = rahmen->contentsMargins();
        breite += raender.left() + raender.right();
    }
    return breite;
}

// At the first show the form's fields are filled and its layout is done, so only then is known how wide
// the whole form is.
class ErsteAnzeige : public QObject
{
public:
    ErsteAnzeige(QWidget *fenster, const QSize &gewuenscht)
        : QObject(fenster)
        , m_gewuenscht(gewuenscht)
    {
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (objekt != parent() || ereignis->type() != QEvent::Show)
            return false;
        auto *fenster = static_cast<QWidget *>(objekt);
        fenster->removeEventFilter(this);
        deleteLater();
        Bildschirm::ganzeEintraege(fenster);
        const QSize ganz(qMax(m_gewuenscht.width(), formBreite(fenster)), m_gewuenscht.height());
        fenster->resize(Bildschirm::begrenzt(ganz, frei(fenster)));
        return false;
    }

private:
    QSize m_gewuenscht;
};

// Widens the open list of a choice field when it appears, from the entries it has then.
class ListenFilter : public QObject
{
public:
    explicit ListenFilter(QComboBox *liste)
        : QObject(liste)
        , m_liste(liste)
    {
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() != QEvent::Show || !objekt->isWidgetType())
            return false;
        auto *liste = static_cast<QWidget *>(objekt);
        const QRect schirm = freierBereich(m_liste);
        int breite = listenBreite(m_liste);
        if (schirm.isValid())
            breite = qMin(breite, schirm.width());
        if (liste->width() >= breite)
            return false;
        QRect lage = liste->geometry();
        lage.setWidth(breite);
        if (schirm.isValid() && lage.right() > schirm.right())
            lage.moveRight(schirm.right());
        liste->setGeometry(lage);
        return false;
    }

private:
    QComboBox *m_liste;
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
    const QSize gewuenscht = fenster->size();
    anpassen(fenster, gewuenscht);
    fenster->installEventFilter(new ErsteAnzeige(fenster, gewuenscht));
}

void Bildschirm::freieFlaecheVorgeben(const QSize &flaeche)
{
    g_vorgabe = flaeche;
}

void Bildschirm::ganzeEintraege(QWidget *bereich)
{
    QList<QComboBox *> listen = bereich->findChildren<QComboBox *>();
    if (auto *selbst = qobject_cast<QComboBox *>(bereich))
        listen << selbst;
    for (QComboBox *liste : listen) {
        if (liste->property("kaviGanzeEintraege").toBool())
            continue;
        liste->setProperty("kaviGanzeEintraege", true);
        // The view's frame is the open list's window.
        liste->view()->parentWidget()->installEventFilter(new ListenFilter(liste));
    }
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
    ganzeEintraege(dialog);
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
