#include "reise.h"

#include "mainKaviStart.h"

#include <QAbstractButton>
#include <QSqlQuery>

namespace Reise {

Stand &stand()
{
    static Stand s;
    return s;
}

bool englisch()
{
    return stand().sprache.startsWith(QLatin1String("en"));
}

MainKaviStart *startseite()
{
    const QList<MainKaviStart *> seiten = sichtbareFenster<MainKaviStart>();
    return seiten.size() == 1 ? seiten.first() : nullptr;
}

QWidget *oeffnenAllgemein(const QString &knopf, const char *klasse)
{
    MainKaviStart *start = startseite();
    if (!start)
        return nullptr;
    auto *k = start->findChild<QAbstractButton *>(knopf);
    if (!k)
        return nullptr;
    k->click();
    QWidget *neuestes = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->inherits(klasse))
            neuestes = w;
    }
    return neuestes;
}

void pruefeDatenbank()
{
    QSqlQuery q;
    QVERIFY(q.exec("PRAGMA integrity_check") && q.next());
    QCOMPARE(q.value(0).toString(), QString("ok"));
    QVERIFY(q.exec("PRAGMA foreign_key_check"));
    QVERIFY2(!q.next(), "foreign_key_check meldet Zeilen");
}

void pruefeSprache(QWidget *fenster)
{
    if (!englisch() || !fenster)
        return;
    const QStringList deutsch = Sprachpruefung::deutscheTexte(fenster);
    QVERIFY2(deutsch.isEmpty(), qPrintable(QString::fromLatin1(fenster->metaObject()->className())
                                           + " zeigt Deutsch:\n" + deutsch.join('\n')));
}

void pruefeMeldungen(const DialogAntworter &antworter)
{
    if (!englisch())
        return;
    QStringList deutsch;
    const QStringList texte = antworter.protokoll() + DialogAntworter::sichtbareMeldungsTexte().split('\n');
    for (const QString &t : texte)
        deutsch << Sprachpruefung::deutscheTexte(t);
    QVERIFY2(deutsch.isEmpty(), qPrintable("Meldungen auf Deutsch:\n" + deutsch.join('\n')));
}

void zurueckZumStart(QWidget *fenster, const QString &knopf)
{
    QVERIFY(fenster);
    Fensterhilfe::kind<QAbstractButton>(*fenster, knopf)->click();
    QTRY_VERIFY(startseite());
}

} // namespace Reise

namespace Reise {

namespace {
// The German parts of the texts once every exception is cut out of them.
QStringList ohneAusnahmen(const QStringList &deutsch, const QStringList &ausnahmen)
{
    QStringList rest;
    for (QString t : deutsch) {
        for (const QString &a : ausnahmen)
            t.remove(a);
        rest << Sprachpruefung::deutscheTexte(t, ausnahmen);
    }
    return rest;
}
} // namespace

void pruefeSprache(QWidget *fenster, const QStringList &ausnahmen)
{
    if (!englisch() || !fenster)
        return;
    const QStringList deutsch = ohneAusnahmen(Sprachpruefung::deutscheTexte(fenster, ausnahmen), ausnahmen);
    QVERIFY2(deutsch.isEmpty(), qPrintable(QString::fromLatin1(fenster->metaObject()->className())
                                           + " zeigt Deutsch:\n" + deutsch.join('\n')));
}

void pruefeMeldungen(const DialogAntworter &antworter, const QStringList &ausnahmen)
{
    if (!englisch())
        return;
    QStringList deutsch;
    const QStringList texte = antworter.protokoll() + DialogAntworter::sichtbareMeldungsTexte().split('\n');
    for (const QString &t : texte)
        deutsch << Sprachpruefung::deutscheTexte(t, ausnahmen);
    deutsch = ohneAusnahmen(deutsch, ausnahmen);
    QVERIFY2(deutsch.isEmpty(), qPrintable("Meldungen auf Deutsch:\n" + deutsch.join('\n')));
}

} // namespace Reise
