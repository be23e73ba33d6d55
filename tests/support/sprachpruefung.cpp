#include "sprachpruefung.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

namespace Sprachpruefung {

static const QRegularExpression &umlaute()
{
    static const QRegularExpression umlaut(QStringLiteral("[äöüÄÖÜß]"));
    return umlaut;
}

QStringList deutscheTexte(const QString &text, const QStringList &ausnahmen)
{
    if (text.contains(umlaute()) && !ausnahmen.contains(text))
        return {text};
    return {};
}

// First form: window title, labels and buttons with German letters.
QStringList deutscheTexte(const QWidget *fenster, const QStringList &ausnahmen)
{
    QStringList texte{fenster->windowTitle()};
    for (const QLabel *l : fenster->findChildren<QLabel *>())
        texte << l->text();
    for (const QAbstractButton *b : fenster->findChildren<QAbstractButton *>())
        texte << b->text();
    QStringList deutsch;
    for (const QString &t : texte)
        deutsch << deutscheTexte(t, ausnahmen);
    return deutsch;
}

} // namespace Sprachpruefung
