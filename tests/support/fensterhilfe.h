#pragma once

#include "dialogantworter.h"
#include "meldung.h"

#include <QApplication>
#include <QComboBox>
#include <QDebug>
#include <QStringList>
#include <QWidget>

// Small helpers for the window tests: a control by object name, the entries of a list, and the texts
// of the message dialogs that are on screen.
namespace Fensterhilfe {

template <typename T>
T *kind(QWidget &w, const QString &name)
{
    T *t = w.findChild<T *>(name);
    if (!t)
        qFatal("Objekt fehlt: %s", qPrintable(name));
    return t;
}

inline QStringList eintraege(QComboBox *c)
{
    QStringList liste;
    for (int i = 0; i < c->count(); ++i)
        liste << c->itemText(i);
    return liste;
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

} // namespace Fensterhilfe
