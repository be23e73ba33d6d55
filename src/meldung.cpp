/*
 * Shows messages and asks yes/no questions in one dialog with two modes, each with a frame of its
 * own. The text setters only fill labels; zeigen() and zeigenUndWarten() then show a message,
 * while the frage functions go through antwort() and bestaetigt(). Both answer buttons hide the
 * dialog, which ends exec(), and the answer travels in goBack: warnung_cancel() sets it,
 * bestaetigt() reads and resets it. The dialog is sized as it is shown, so mode and text must be
 * set before.
 */
#include "meldung.h"
#include "ui_meldung.h"

#include "bildschirm.h"

#include <QScrollArea>
#include <QShowEvent>

namespace {
QString knopfStil(const QString &farbe)
{
    return QStringLiteral("QPushButton {background-color: %1; color: black; border-style: outset; "
                          "border-width: 3px; border-color: black; border-radius: 7px; font: bold 20px; "
                          "padding: 6px;}")
        .arg(farbe);
}
} // namespace

Meldung::Meldung(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Meldung)
{
    ui->setupUi(this);
    // A message closed by its title bar while the start page is hidden behind a window it opened
    // would otherwise count as the program's last window and end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(ui->pushBack, &QPushButton::clicked, this, &Meldung::meldung_close);
    connect(ui->pushWarnungJa, &QPushButton::clicked, this, &Meldung::meldung_close);
    connect(ui->pushBackWarnung, &QPushButton::clicked, this, &Meldung::warnung_cancel);
    goBack = false;
    // Taken before any showing, while the height is still the form's own; groesseAnpassen() uses
    // it as the lower limit.
    m_formHoehe = height();
    warnung_hide();
}

Meldung::~Meldung()
{
    delete ui;
}

// Hiding also ends the event loop of a running exec(), so a modal caller gets control back. No
// result code is set here, which is why goBack has to carry the answer.
void Meldung::meldung_close()
{
    hide();
}

int Meldung::exec()
{
    if (isVisible())
        hide();
    return QDialog::exec();
}

void Meldung::showEvent(QShowEvent *ereignis)
{
    // A spontaneous event comes from the window system, as when a minimised window is restored,
    // and leaves the size alone.
    if (!ereignis->spontaneous())
        groesseAnpassen();
    // Centres the dialog in its new size.
    QDialog::showEvent(ereignis);
}

// The dialog grows with its text up to the screen; a longer text scrolls, and the buttons below the
// scroll area stay in view.
void Meldung::groesseAnpassen()
{
    QScrollArea *flaeche = frageModus() ? ui->scrollWarnung : ui->scrollMeldung;
    const QWidget *inhalt = flaeche->widget();
    const QSize innen = flaeche->maximumViewportSize();
    const int breite = qMax(innen.width(), inhalt->minimumSizeHint().width());
    const int inhaltHoehe = inhalt->hasHeightForWidth() ? inhalt->heightForWidth(breite) : inhalt->sizeHint().height();
    // What lies outside the viewport keeps its height and the content's is added. A dialog of 300
    // with a viewport of 180 and a content of 400 needs 300 - 180 + 400 = 520. A content of 100
    // needs only 220, so a form height of 300 wins.
    const int noetig = height() - innen.height() + inhaltHoehe;
    Bildschirm::anpassen(this, QSize(width(), qMax(m_formHoehe, noetig)));
}

// The yes button does not touch goBack, so it has to be false on entry, or a yes would read as a
// no. After a yes the dialog is still in question mode.
bool Meldung::bestaetigt()
{
    warnung_zeigen();
    exec();
    if (!goBack)
        return true;
    goBack = false;
    warnung_hide();
    return false;
}

void Meldung::zeigen(Art art, const QString &text)
{
    fuellen(art, text);
    // An open message is shown anew, so it is sized for its new text.
    if (isVisible())
        hide();
    show();
}

void Meldung::zeigenUndWarten(Art art, const QString &text)
{
    fuellen(art, text);
    exec();
}

void Meldung::fuellen(Art art, const QString &text)
{
    warnung_hide();
    switch (art) {
    case Art::Info:
        info(text);
        break;
    case Art::Warnung:
        warnung(text);
        break;
    case Art::Kritisch:
        kritisch(text);
        break;
    }
}

bool Meldung::frage(const QString &text)
{
    warnung_hide();
    speich_warnung(text);
    return antwort();
}

bool Meldung::frageUpdate()
{
    warnung_hide();
    upd_warnung();
    return antwort();
}

bool Meldung::frageLoeschen(const QString &text)
{
    warnung_hide();
    del_warnung(text);
    return antwort();
}

bool Meldung::frageAenderung()
{
    warnung_hide();
    change_warnung();
    return antwort();
}

// bestaetigt() returns to message mode only after a no, so this does it for both answers.
bool Meldung::antwort()
{
    const bool ja = bestaetigt();
    warnung_hide();
    return ja;
}

bool Meldung::warnung_cancel()
{
    goBack = true;
    meldung_close();
    return goBack;
}

// In question mode Escape must go through warnung_cancel(); if it merely hid the dialog, goBack
// would stay false and bestaetigt() would take it for a yes.
void Meldung::reject()
{
    if (frageModus())
        warnung_cancel();
    else
        meldung_close();
}

bool Meldung::frageModus() const
{
    // isHidden() tells the frame's own state; isVisible() would also be false whenever the dialog
    // itself is hidden.
    return !ui->frameWarnung->isHidden();
}

void Meldung::warnung_zeigen()
{
    modusSetzen(true);
}

void Meldung::warnung_hide()
{
    modusSetzen(false);
}

// Each text's own parent is hidden with its mode's frame, so a hidden mode's texts count as hidden
// from their parent on, as they did before they lay in scroll areas.
void Meldung::modusSetzen(bool frage)
{
    ui->frameWarnung->setVisible(frage);
    ui->inhaltWarnung->setVisible(frage);
    ui->frameMeldung->setVisible(!frage);
    ui->inhaltMeldung->setVisible(!frage);
}

// Each message kind sets title, heading, text and both styles anew, since the labels are shared
// and would otherwise keep the look of the message before.
void Meldung::setzeKopf(const QString &titel, const QString &kopf, const QString &kopfStil)
{
    setWindowTitle(titel);
    ui->labelMeldungInfo->setText(kopf);
    ui->labelMeldungInfo->setStyleSheet(kopfStil);
}

void Meldung::kritisch(const QString &text)
{
    setzeKopf(tr("Kritische Warnung"), tr("Kritische Warnung!"), "QLabel {color: #df0000; font: bold 24px;}");
    ui->labelMeldungText->setText(text);
    ui->labelMeldungText->setStyleSheet("QLabel {color: #df0000; font: bold 20px;}");
}

void Meldung::warnung(const QString &text)
{
    setzeKopf(tr("Warnung"), tr("Warnung!"), "QLabel {color: #ea9c00; font: bold 24px;}");
    ui->labelMeldungText->setText(text);
    ui->labelMeldungText->setStyleSheet("QLabel {color: black; font: bold 18px;}");
}

void Meldung::info(const QString &text)
{
    setzeKopf(tr("Info"), tr("Info"), "QLabel {color: #00a000; font: bold 24px;}");
    ui->labelMeldungText->setText(text);
    ui->labelMeldungText->setStyleSheet("QLabel {color: black; font: bold 18px;}");
}

// Only fills the labels; the caller has to see to message mode and show the dialog.
void Meldung::km_pflicht_warnung()
{
    setzeKopf(tr("Eingabe erforderlich"), tr("Bitte Km-Stand eingeben"), "QLabel {color: #df0000; font: bold 24px;}");
    ui->labelMeldungText->setText(tr("Der Kilometerstand ist ein Pflichtfeld.\n"
                                     "Ohne Km-Eingabe kann der Datensatz nicht gespeichert werden."));
    ui->labelMeldungText->setStyleSheet("QLabel {color: #df0000; font: bold 20px;}");
}

QString Meldung::datumInZukunft()
{
    return tr("Datum überprüfen\nDas eingegebene Datum liegt in der Zukunft!");
}

void Meldung::setzeFrage(const QString &frage, const QString &frageStil, const QString &jaStil)
{
    // A question never keeps the title of the message shown before it.
    setWindowTitle(tr("Rückfrage"));
    ui->labelWarnungText->setText(frage);
    ui->labelWarnungText->setStyleSheet(frageStil);
    ui->pushWarnungJa->setStyleSheet(jaStil);
}

void Meldung::upd_warnung()
{
    setzeFrage(tr("Soll das Update wirklich durchgeführt werden?\n Der bisherige Datensatz wird überschrieben"),
               "QLabel {color: darkblue; font: bold 22px;}", knopfStil("rgb(114, 159, 207)"));
}

void Meldung::del_warnung(const QString &text)
{
    // An empty text, which is the default argument, selects the general question.
    setzeFrage(text.isEmpty() ? tr("Soll der Datensatz wirklich gelöscht werden?") : text,
               "QLabel {color: darkred; font: bold 22px;}",
               knopfStil("rgb(232, 147, 133)"));
}

void Meldung::change_warnung()
{
    setzeFrage(tr("Soll die Eingabe wirklich gespeichert werden?\n Dadurch wird das Auswahlmenü um diesen Eintrag "
                  "ergänzt\n Die bisherigen Einträge bleiben erhalten"),
               "QLabel {color: darkgreen; font: bold 22px;}", knopfStil("rgb(115, 210, 22)"));
}

void Meldung::speich_warnung(const QString &text)
{
    setzeFrage(text, "QLabel {color: darkgreen; font: bold 22px;}", knopfStil("rgb(115, 210, 22)"));
}
