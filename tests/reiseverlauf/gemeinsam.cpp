#include "reise.h"

#include "mainKaviStart.h"

#include <QAbstractButton>
#include <QLabel>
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

void pruefeSprache(QWidget *fenster, const QStringList &ausnahmen)
{
    if (!englisch() || !fenster)
        return;
    const QStringList deutsch = Sprachpruefung::deutscheTexte(fenster, ausnahmen);
    QVERIFY2(deutsch.isEmpty(), qPrintable(QString::fromLatin1(fenster->metaObject()->className())
                                           + " zeigt Deutsch:\n" + deutsch.join('\n')));
}

QStringList startseiteAusnahmen()
{
    MainKaviStart *start = startseite();
    const QLabel *lizenz = start ? start->findChild<QLabel *>("labelLizenz") : nullptr;
    return lizenz ? QStringList{lizenz->text()} : QStringList();
}

void pruefeMeldungen(const DialogAntworter &antworter, const QStringList &ausnahmen)
{
    if (!englisch())
        return;
    QStringList deutsch;
    const QStringList texte = antworter.protokoll() + DialogAntworter::sichtbareMeldungsTexte().split('\n');
    for (QString t : texte) {
        for (const QString &ausnahme : ausnahmen)
            t.remove(ausnahme);
        deutsch << Sprachpruefung::deutscheTexte(t, ausnahmen);
    }
    QVERIFY2(deutsch.isEmpty(), qPrintable("Meldungen auf Deutsch:\n" + deutsch.join('\n')));
}

void zurueckZumStart(QWidget *fenster, const QString &knopf)
{
    QVERIFY(fenster);
    Fensterhilfe::kind<QAbstractButton>(*fenster, knopf)->click();
    QTRY_VERIFY(startseite());
}

void meldungErwartet(const char *kontext, const char *text)
{
    const QString gezeigt = DialogAntworter::meldungenAbholen();
    const QString erwartet = uebersetzt(kontext, text);
    QVERIFY2(gezeigt.contains(erwartet), qPrintable("erwartet: " + erwartet + "\ngezeigt: " + gezeigt));
}

QString uebersetzt(const char *kontext, const char *text)
{
    return QCoreApplication::translate(kontext, text);
}

int zeilen(const QString &tabelle, const QString &bedingung, const QVariantList &werte)
{
    return TestUmgebung::wert("SELECT COUNT(*) FROM " + tabelle + " WHERE " + bedingung, werte).toInt();
}

} // namespace Reise
