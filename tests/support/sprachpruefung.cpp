#include "sprachpruefung.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

namespace Sprachpruefung {

// First form: window title, labels and buttons with German letters.
QStringList deutscheTexte(const QWidget *fenster, const QStringList &ausnahmen)
{
    static const QRegularExpression umlaut(QStringLiteral("[äöüÄÖÜß]"));
    QStringList texte{fenster->windowTitle()};
    for (const QLabel *l : fenster->findChildren<QLabel *>())
        texte << l->text();
    for (const QAbstractButton *b : fenster->findChildren<QAbstractButton *>())
        texte << b->text();
    QStringList deutsch;
    for (const QString &t : texte) {
        if (t.contains(umlaut) && !ausnahmen.contains(t))
            deutsch << t;
    }
    return deutsch;
}

} // namespace Sprachpruefung
