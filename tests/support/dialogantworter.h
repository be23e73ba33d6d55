#pragma once

#include <QHash>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QTimer>

class Meldung;

// Answers modal dialogs from a script, so that no test hangs on one. Each answer is used for the
// next modal dialog that comes up, in the order given. A modal dialog that comes up when the script
// is used up is closed after a short grace time and noted in unerwartet().
// A dialog counts as up only while its own event loop is the innermost one: while a dialog above it
// is still closing, the code after that dialog's exec() has not run yet and may open the dialog the
// next answer is meant for.
class DialogAntworter : public QObject
{
    Q_OBJECT

public:
    explicit DialogAntworter(QObject *parent = nullptr);

    // A push button of the dialog by object name ("pushWarnungJa", "pushBackWarnung", "pushBack").
    DialogAntworter &knopf(const QString &objektName);
    DialogAntworter &ja() { return knopf("pushWarnungJa"); }
    DialogAntworter &nein() { return knopf("pushBackWarnung"); }
    DialogAntworter &zurueck() { return knopf("pushBack"); }
    // "escape", "schliessen" or a button's object name, for answer tables.
    DialogAntworter &antwort(const QString &art);
    DialogAntworter &escape();
    DialogAntworter &schliessen();
    // QInputDialog: a typed text or a chosen item, then OK; abbrechen() presses Cancel on any dialog.
    DialogAntworter &text(const QString &text);
    DialogAntworter &eintrag(const QString &eintrag);
    DialogAntworter &abbrechen();
    // QFileDialog: one or more files, or a folder, then accept.
    DialogAntworter &datei(const QString &pfad);
    DialogAntworter &dateien(const QStringList &pfade);
    DialogAntworter &ordner(const QString &pfad);
    // QMessageBox: one of its standard buttons.
    DialogAntworter &messageBox(QMessageBox::StandardButton knopf);

    int offen() const { return m_skript.size(); }
    // One line per answered dialog: class, window title and main text (a message box's details too, a file
    // dialog's folder it opened in).
    QStringList protokoll() const { return m_protokoll; }
    QStringList unerwartet() const { return m_unerwartet; }

    // Texts of a Meldung, for checks.
    static QString meldungsText(const Meldung *m);
    // The most recently shown visible Meldung top-level window, or nullptr. Shows are counted while an
    // answerer exists; of messages shown without one, any visible one.
    static Meldung *sichtbareMeldung();
    // The texts of every visible Meldung, one per line: a window and the component it embeds may both
    // show one, and which of them the window system lists last is not fixed.
    static QString sichtbareMeldungsTexte();
    // The same, and the messages are closed, so that a next check sees only new ones.
    static QString meldungenAbholen();

private:
    struct Antwort
    {
        enum Art { Knopf, Escape, Schliessen, Text, Eintrag, Abbrechen, Dateien, Ordner, MsgBox } art;
        QString wert;
        QStringList werte;
        int knopf = 0;
    };

    bool eventFilter(QObject *objekt, QEvent *ereignis) override;
    DialogAntworter &plane(const Antwort &a);
    bool istOben(QWidget *dialog) const;
    void pruefe();
    void beantworte(QWidget *dialog, const Antwort &a);
    static QString beschreibe(QWidget *dialog);

    QQueue<Antwort> m_skript;
    QStringList m_protokoll;
    QStringList m_unerwartet;
    QTimer m_timer;
    // Event loop level at which each window was last shown; exec() runs its loop one level higher.
    QHash<const QObject *, int> m_zeigeEbene;
    int m_wartezeit = 0;
    bool m_antwortUnterwegs = false;
};
