#pragma once

#include "dialogantworter.h"
#include "mainkosten.h"
#include "meldung.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <QtTest>

// Small helpers for the window tests: a control by object name, the entries of a list, the texts of the
// message dialogs that are on screen, and the user's own moves (choosing, typing, double-clicking).
namespace Fensterhilfe {

// The control of that name; a missing one ends the test run, as nothing after it could work.
template <typename T>
T *kind(QWidget &w, const QString &name)
{
    T *t = w.findChild<T *>(name);
    if (!t)
        qFatal("Objekt fehlt: %s", qPrintable(name));
    return t;
}

// The control of that name, or nullptr with a warning, for tests that check or tolerate its absence.
template <typename T>
T *suche(const QObject *in, const QString &name)
{
    T *t = in->findChild<T *>(name);
    if (!t)
        qWarning() << "fehlt:" << name;
    return t;
}

// The window's own control of that name, nullptr if there is none: an embedded cost panel may have one
// of the same name.
template <typename T>
T *eigenes(QWidget &fenster, const QString &name)
{
    for (T *t : fenster.findChildren<T *>(name)) {
        QWidget *p = t->parentWidget();
        while (p && p != &fenster && !qobject_cast<MainKosten *>(p))
            p = p->parentWidget();
        if (!qobject_cast<MainKosten *>(p))
            return t;
    }
    return nullptr;
}

// The texts of a list's entries, in order.
inline QStringList eintraege(const QComboBox *c)
{
    QStringList liste;
    for (int i = 0; i < c->count(); ++i)
        liste << c->itemText(i);
    return liste;
}

// The text of the message dialog shown last, "" if none is on screen; it stays open.
inline QString meldungstext()
{
    return DialogAntworter::meldungsText(DialogAntworter::sichtbareMeldung());
}

// Texts of every visible message dialog; they are closed, so the next check starts clean.
inline QStringList meldungen()
{
    QStringList texte;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *m = qobject_cast<Meldung *>(w); m && m->isVisible()) {
            texte << DialogAntworter::meldungsText(m);
            m->hide();
        }
    }
    return texte;
}

inline bool meldungEnthaelt(const QString &text)
{
    const QStringList texte = meldungen();
    for (const QString &t : texte)
        if (t.contains(text))
            return true;
    qWarning() << "gezeigt:" << texte;
    return false;
}

// Shows the window and waits until it is on screen; a window that never appears fails the test.
inline void zeigen(QWidget *fenster)
{
    fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
}

// Chooses the entry of that text, as the user does; a missing entry fails the test.
inline void waehle(QComboBox *c, const QString &text)
{
    const int i = c->findText(text);
    QVERIFY2(i >= 0, qPrintable(c->objectName() + ": " + text));
    c->setCurrentIndex(i);
}

// Types over the field's content and finishes with Return, as the user does; an empty text clears it.
inline void tippen(QLineEdit *feld, const QString &text)
{
    feld->setFocus();
    feld->selectAll();
    if (text.isEmpty()) {
        feld->clear();
        return;
    }
    QTest::keyClicks(feld, text);
    QTest::keyClick(feld, Qt::Key_Return);
}

// The first row whose cell in that column shows text (an id, a name), -1 if none does.
inline int zeileMit(const QAbstractItemModel *m, const QString &text, int spalte = 0)
{
    for (int i = 0; i < m->rowCount(); ++i) {
        if (m->index(i, spalte).data().toString() == text)
            return i;
    }
    return -1;
}

// Every cell of one column, top to bottom.
inline QStringList spalte(const QAbstractItemModel *m, int s)
{
    QStringList liste;
    for (int r = 0; r < m->rowCount(); ++r)
        liste << m->index(r, s).data().toString();
    return liste;
}

// A click and a double-click on the cell with the mouse, as the user does; the cell must be in view.
inline void doppelklick(QAbstractItemView *v, const QModelIndex &index)
{
    QVERIFY(index.isValid());
    QCoreApplication::processEvents();
    v->scrollTo(index);
    const QPoint punkt = v->visualRect(index).center();
    QVERIFY2(v->viewport()->rect().contains(punkt), "Zelle nicht sichtbar");
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, punkt);
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, punkt);
}

} // namespace Fensterhilfe
