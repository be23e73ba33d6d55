/*
 * Answers modal dialogs from a script while the code under test is blocked in their event loops.
 * The test queues answers before it opens a dialog; a timer looks for the active modal widget and
 * hands it the next answer through a queued call. Answered dialogs are described in m_protokoll,
 * while dialogs left without an answer and answers that find no matching dialog or button are
 * noted in m_unerwartet. An event filter on the application records when windows are shown, which
 * istOben and sichtbareMeldung rely on, so the QApplication must exist before an answerer is made.
 */
#include "dialogantworter.h"

#include "meldung.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>

DialogAntworter::DialogAntworter(QObject *parent)
    : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &DialogAntworter::pruefe);
    m_timer.start(20);
    qApp->installEventFilter(this);
}

namespace {
// Numbers the shows of messages, so that the newest open one can be told from older ones still open:
// the order of QApplication::topLevelWidgets() is that of a hash.
const char *const ZEIGE_NUMMER = "kaviZeigeNummer";
// Raised before use, so the first message gets 1 and a message shown without an answerer reads as
// 0, older than the rest.
quint64 s_zeigeNummer = 0;
} // namespace

bool DialogAntworter::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // Spontaneous shows come from the window system, such as a window being restored, and must not
    // change the recorded level or number. Showing a window again from the program replaces both.
    if (ereignis->type() == QEvent::Show && !ereignis->spontaneous() && objekt->isWidgetType()
        && static_cast<QWidget *>(objekt)->isWindow()) {
        m_zeigeEbene.insert(objekt, QThread::currentThread()->loopLevel());
        if (qobject_cast<Meldung *>(objekt))
            objekt->setProperty(ZEIGE_NUMMER, ++s_zeigeNummer);
    }
    return false;
}

// Visible, on top, and no closing dialog's loop still running above its own. A dialog shown before
// this answerer existed is taken as up.
bool DialogAntworter::istOben(QWidget *dialog) const
{
    // A progress dialog asks nothing: it goes when its operation ends.
    if (!dialog || !dialog->isVisible() || QApplication::activeModalWidget() != dialog
        || qobject_cast<QProgressDialog *>(dialog))
        return false;
    const auto ebene = m_zeigeEbene.constFind(dialog);
    // A modal dialog shown at loop level 1 runs its own loop at level 2, and 2 <= 1 + 1 counts as
    // up. While the loop of a dialog opened from it still runs at level 3, the answer has to wait.
    return ebene == m_zeigeEbene.constEnd() || QThread::currentThread()->loopLevel() <= *ebene + 1;
}

DialogAntworter &DialogAntworter::plane(const Antwort &a)
{
    // Answers are used first in, first out, so the order of the chained calls must be the order in
    // which the dialogs appear.
    m_skript.enqueue(a);
    return *this;
}

DialogAntworter &DialogAntworter::knopf(const QString &objektName)
{
    return plane({Antwort::Knopf, objektName, {}, 0});
}
DialogAntworter &DialogAntworter::antwort(const QString &art)
{
    if (art == "escape")
        return escape();
    if (art == "schliessen")
        return schliessen();
    // Any other word is taken as the object name of a button.
    return knopf(art);
}
DialogAntworter &DialogAntworter::escape() { return plane({Antwort::Escape, {}, {}, 0}); }
DialogAntworter &DialogAntworter::schliessen() { return plane({Antwort::Schliessen, {}, {}, 0}); }
DialogAntworter &DialogAntworter::text(const QString &t) { return plane({Antwort::Text, t, {}, 0}); }
DialogAntworter &DialogAntworter::eintrag(const QString &e) { return plane({Antwort::Eintrag, e, {}, 0}); }
DialogAntworter &DialogAntworter::abbrechen() { return plane({Antwort::Abbrechen, {}, {}, 0}); }
DialogAntworter &DialogAntworter::datei(const QString &pfad) { return plane({Antwort::Dateien, {}, {pfad}, 0}); }
DialogAntworter &DialogAntworter::dateien(const QStringList &pfade) { return plane({Antwort::Dateien, {}, pfade, 0}); }
DialogAntworter &DialogAntworter::ordner(const QString &pfad) { return plane({Antwort::Ordner, pfad, {}, 0}); }
DialogAntworter &DialogAntworter::messageBox(QMessageBox::StandardButton k)
{
    return plane({Antwort::MsgBox, {}, {}, int(k)});
}

QString DialogAntworter::meldungsText(const Meldung *m)
{
    if (!m)
        return {};
    QStringList teile;
    for (const char *name : {"labelMeldungInfo", "labelMeldungText", "labelWarnungText"}) {
        const QLabel *l = m->findChild<QLabel *>(name);
        // isHidden() tells whether a widget itself is hidden, not whether an ancestor is, so the
        // parent is asked separately; a label in a hidden panel adds no text.
        if (l && !l->isHidden() && l->parentWidget() && !l->parentWidget()->isHidden())
            teile << l->text();
    }
    return teile.join("\n");
}

Meldung *DialogAntworter::sichtbareMeldung()
{
    Meldung *gefunden = nullptr;
    quint64 neueste = 0;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *m = qobject_cast<Meldung *>(w);
        if (!m || !m->isVisible())
            continue;
        const quint64 nummer = m->property(ZEIGE_NUMMER).toULongLong();
        // The first visible message is taken whatever its number; after that the higher number
        // wins. Numbers 5 and 3 give 5 in either order of the list.
        if (!gefunden || nummer >= neueste) {
            gefunden = m;
            neueste = nummer;
        }
    }
    return gefunden;
}

QString DialogAntworter::sichtbareMeldungsTexte()
{
    QStringList texte;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *m = qobject_cast<Meldung *>(w); m && m->isVisible())
            texte << meldungsText(m);
    }
    // The widget list has no fixed order; sorting makes the result the same each time, by text and
    // not by time shown.
    texte.sort();
    return texte.join('\n');
}

QString DialogAntworter::meldungenAbholen()
{
    // Read before hiding, because the texts are collected from visible messages alone.
    const QString texte = sichtbareMeldungsTexte();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *m = qobject_cast<Meldung *>(w); m && m->isVisible())
            m->hide();
    }
    return texte;
}

QString DialogAntworter::beschreibe(QWidget *dialog)
{
    QString text;
    if (auto *m = qobject_cast<Meldung *>(dialog))
        text = meldungsText(m);
    else if (auto *mb = qobject_cast<QMessageBox *>(dialog))
        text = mb->detailedText().isEmpty() ? mb->text() : mb->text() + " | Details: " + mb->detailedText();
    else if (auto *id = qobject_cast<QInputDialog *>(dialog))
        text = id->labelText();
    else if (auto *fd = qobject_cast<QFileDialog *>(dialog))
        text = fd->directory().absolutePath();
    // One arg() call with three values replaces them in a single pass, so a "%1" within a title or
    // text stays as it is.
    return QString("%1 | %2 | %3").arg(dialog->metaObject()->className(), dialog->windowTitle(), text);
}

void DialogAntworter::pruefe()
{
    if (m_antwortUnterwegs)
        return;
    QWidget *dialog = QApplication::activeModalWidget();
    if (!istOben(dialog)) {
        // The count starts over whenever no dialog is up, so just an unbroken wait leads to
        // closing.
        m_wartezeit = 0;
        return;
    }
    if (m_skript.isEmpty()) {
        // Give the test a moment to add an answer; then close the dialog so nothing hangs.
        if (++m_wartezeit < 150)
            return;
        // 150 ticks of 20 ms are about 3 seconds. The description is taken before closing, since
        // the dialog may be gone afterwards.
        m_wartezeit = 0;
        m_unerwartet << beschreibe(dialog);
        if (auto *d = qobject_cast<QDialog *>(dialog))
            d->reject();
        else
            dialog->close();
        return;
    }
    m_wartezeit = 0;
    // Answered from a queued call, not inside the timer: an answer that opens the next modal
    // dialog must find the timer free to answer that one too. Until then the dialog may have
    // closed or been covered; the answer then waits for the next one that is up.
    m_antwortUnterwegs = true;
    // Becomes null if the dialog is destroyed before the queued call runs; istOben then returns
    // false and the answer stays in the queue.
    QPointer<QWidget> ziel(dialog);
    QMetaObject::invokeMethod(
        this,
        [this, ziel] {
            // Cleared before answering, because beantworte may not return until a further dialog
            // it opened is closed, and the timer has to serve that one.
            m_antwortUnterwegs = false;
            if (!istOben(ziel) || m_skript.isEmpty())
                return;
            const Antwort a = m_skript.dequeue();
            // Logged before the answer is given, which keeps nested dialogs in the order they came
            // up and reads the dialog while it still exists.
            m_protokoll << beschreibe(ziel);
            beantworte(ziel, a);
        },
        Qt::QueuedConnection);
}

void DialogAntworter::beantworte(QWidget *dialog, const Antwort &a)
{
    switch (a.art) {
    case Antwort::Knopf:
        // A missing button leaves the dialog open although the answer is used up; the next tick
        // then tries the following answer or starts the wait.
        if (auto *b = dialog->findChild<QPushButton *>(a.wert))
            b->click();
        else
            m_unerwartet << "Knopf fehlt: " + a.wert + " in " + beschreibe(dialog);
        break;
    case Antwort::Escape: {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Sent straight to the dialog, so it does not depend on which widget has the keyboard
        // focus.
        QApplication::sendEvent(dialog, &esc);
        break;
    }
    case Antwort::Schliessen:
        dialog->close();
        break;
    case Antwort::Text:
    case Antwort::Eintrag:
        if (auto *id = qobject_cast<QInputDialog *>(dialog)) {
            id->setTextValue(a.wert);
            id->accept();
        } else {
            m_unerwartet << "kein Eingabedialog: " + beschreibe(dialog);
        }
        break;
    case Antwort::Abbrechen:
        if (auto *d = qobject_cast<QDialog *>(dialog))
            d->reject();
        break;
    case Antwort::Dateien:
    case Antwort::Ordner:
        if (auto *fd = qobject_cast<QFileDialog *>(dialog)) {
            if (a.art == Antwort::Ordner) {
                // A folder dialog with nothing typed answers its current folder.
                fd->setDirectory(a.wert);
                if (auto *edit = fd->findChild<QLineEdit *>("fileNameEdit"))
                    edit->clear();
            } else {
                // Just the file names are typed, so all paths must lie in the folder of the first.
                // Several names are quoted and joined by spaces, like "a.jpg" "b.jpg"; a single
                // one goes in without quotes.
                fd->setDirectory(QFileInfo(a.werte.value(0)).absolutePath());
                QStringList namen;
                for (const QString &p : a.werte)
                    namen << "\"" + QFileInfo(p).fileName() + "\"";
                if (auto *edit = fd->findChild<QLineEdit *>("fileNameEdit"))
                    edit->setText(a.werte.size() == 1 ? QFileInfo(a.werte.first()).fileName() : namen.join(' '));
                else
                    fd->selectFile(a.werte.value(0));
            }
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(fd, "accept");
        } else {
            m_unerwartet << "kein Dateidialog: " + beschreibe(dialog);
        }
        break;
    case Antwort::MsgBox:
        if (auto *mb = qobject_cast<QMessageBox *>(dialog)) {
            // button() returns null when the box does not offer this standard button.
            if (QAbstractButton *b = mb->button(QMessageBox::StandardButton(a.knopf)))
                b->click();
            else
                m_unerwartet << "MessageBox-Knopf fehlt: " + beschreibe(dialog);
        } else {
            m_unerwartet << "keine MessageBox: " + beschreibe(dialog);
        }
        break;
    }
}
