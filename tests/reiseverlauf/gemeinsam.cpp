/*
 * Gives the steps of the journey their shared state, the way into a window and back out, and
 * checks of the database, the language and the messages. A step opens a window from the start
 * page, works in it and ends with verlassen, which checks before it goes back. The language checks
 * depend on stand().sprache, so it has to be set first; while it is empty they pass without
 * looking. A failed QVERIFY or QCOMPARE returns just from the function it stands in, so callers do
 * not stop by themselves.
 */
#include "reise.h"

#include "mainKaviStart.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSqlQuery>

namespace Reise {

Stand &stand()
{
    // Made at the first call and kept until the process ends; callers get a reference, so what one
    // step writes the later ones read.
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
    // Two visible start pages give nullptr just as none does, so a caller never works on one
    // picked by chance.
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
    // click() runs directly connected slots before it returns, so the window is looked for at
    // once, without waiting. inherits() goes up the inheritance chain by class name, so a subclass
    // of klasse counts too.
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
    // exec() tells just that the check ran; each broken reference comes back as a row, so no row
    // is the good result.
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

void pruefeWertzeilen()
{
    struct Wertzeile
    {
        // The columns in spalten together make up the value; benutzt selects the ids in use. It
        // must leave NULL out, because NOT IN over a list holding a NULL is never true and orphans
        // would go unseen.
        QString tabelle, id, spalten, benutzt;
    };
    // For tblorte, UNION SELECT 1 counts place 1 as in use even when no record names it.
    const QList<Wertzeile> arten = {
        {"tblorte", "ort_id", "ort_bezeichnung, ort_lat, ort_lon, ort_hoehe, ort_navDatei, ort_bemerkungen",
         "SELECT ort_id_f FROM tblereignis WHERE ort_id_f IS NOT NULL UNION "
         "SELECT ort_id_f FROM tblkontakt WHERE ort_id_f IS NOT NULL UNION SELECT 1"},
        {"tblkosten", "kost_id", "kostWae_id_f, bezArt_id_f, kost_betrag, kost_betragEuro",
         "SELECT kost_id_f FROM tblereignis WHERE kost_id_f IS NOT NULL"},
        {"tbltanken", "tank_id",
         "volEinh_id_f, tankKat_id_f, tank_menge, tank_mengeLiter, tank_mengeKg, tank_voll, tank_bemerkungen, "
         "tank_kostenLuecke, tank_reiheNeustart",
         "SELECT tank_id_f FROM tblereignis WHERE tank_id_f IS NOT NULL"},
        {"tblreisetagestrip", "trip_id",
         "trip_von, trip_bis, trip_startKm, trip_zielKm, trip_tagesKm, trip_gesamtKm, trip_bemerkungen, "
         "wetter_allg, wetter_bem, wetter_min, wetter_max",
         "SELECT trip_id_f FROM tblereignis WHERE trip_id_f IS NOT NULL"},
        {"tblfotos", "foto_id", "foto_liste, foto_texte",
         "SELECT foto_id_f FROM tblereignis WHERE foto_id_f IS NOT NULL UNION "
         "SELECT foto_id_f FROM tblkontakt WHERE foto_id_f IS NOT NULL"},
    };
    for (const Wertzeile &a : arten) {
        // GROUP BY treats NULLs as equal, so rows empty in the same columns can be duplicates. If
        // ids 4 and 9 match, and 5 and 7, the text is like "4,9; 5,7"; without duplicates
        // group_concat yields NULL, hence an empty string.
        const QString doppelt = TestUmgebung::wert("SELECT group_concat(ids, '; ') FROM (SELECT group_concat(" + a.id
                                                   + ") AS ids FROM " + a.tabelle + " GROUP BY " + a.spalten
                                                   + " HAVING COUNT(*) > 1)")
                                    .toString();
        QVERIFY2(doppelt.isEmpty(), qPrintable(a.tabelle + ": gleiche Werte in den Zeilen " + doppelt));
        const QString verwaist = TestUmgebung::wert("SELECT group_concat(" + a.id + ") FROM " + a.tabelle + " WHERE "
                                                    + a.id + " NOT IN (" + a.benutzt + ")")
                                     .toString();
        QVERIFY2(verwaist.isEmpty(), qPrintable(a.tabelle + ": von keinem Datensatz genannt: " + verwaist));
    }
    QCOMPARE(TestUmgebung::wert("SELECT COUNT(*) FROM tblorte WHERE ort_id = 1 AND ort_bezeichnung IS NULL AND "
                                "ort_lat IS NULL AND ort_lon IS NULL AND ort_hoehe IS NULL AND ort_navDatei IS NULL AND "
                                "ort_bemerkungen IS NULL")
                 .toInt(),
             1);
    // group_concat skips NULL, so IFNULL puts "-" in place of a missing name and keeps that trip
    // visible in the comparison.
    QCOMPARE(TestUmgebung::wert("SELECT group_concat(IFNULL(reise_bezeichnung, '-'), '|') FROM "
                                "(SELECT reise_bezeichnung FROM tblreise WHERE reise_id <= 3 ORDER BY reise_id)")
                 .toString(),
             QString("-|Allgemein - Keine Vivar|Sonstige"));
}

void pruefeMeldungen(const DialogAntworter &antworter, const QStringList &ausnahmen)
{
    if (!englisch())
        return;
    QStringList deutsch;
    const QStringList texte = antworter.protokoll() + DialogAntworter::sichtbareMeldungsTexte().split('\n');
    for (const QString &t : texte)
        deutsch << Sprachpruefung::deutscheTexte(t, ausnahmen);
    QVERIFY2(deutsch.isEmpty(), qPrintable("Meldungen auf Deutsch:\n" + deutsch.join('\n')));
}

void zurueckZumStart(QWidget *fenster, const QString &knopf)
{
    QVERIFY(fenster);
    Fensterhilfe::kind<QAbstractButton>(*fenster, knopf)->click();
    QTRY_VERIFY(startseite());
}

void verlassen(QWidget *fenster, const DialogAntworter &antworter, const QStringList &ausnahmen)
{
    QVERIFY2(antworter.unerwartet().isEmpty(), qPrintable(antworter.unerwartet().join('\n')));
    pruefeSprache(fenster, ausnahmen);
    pruefeMeldungen(antworter, ausnahmen);
    // The checks above return here even after a failure, so it is asked for before the messages
    // are closed and the window is left.
    if (QTest::currentTestFailed())
        return;
    meldungenAbholen();
    zurueckZumStart(fenster);
}

QString meldungenAbholen()
{
    const QString gezeigt = DialogAntworter::meldungenAbholen();
    if (englisch()) {
        const QStringList deutsch = Sprachpruefung::deutscheTexte(gezeigt);
        // Not QVERIFY: the texts are returned either way, and the failure stands.
        if (!deutsch.isEmpty())
            QTest::qFail(qPrintable("Meldungen auf Deutsch:\n" + deutsch.join('\n')), __FILE__, __LINE__);
    }
    return gezeigt;
}

void meldungErwartet(const char *kontext, const char *text)
{
    // This closes all visible messages, so a second call cannot find another text among them.
    const QString gezeigt = meldungenAbholen();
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

void betragTippen(QWidget &fenster, const QString &betrag)
{
    Fensterhilfe::tippen(Fensterhilfe::kind<QLineEdit>(fenster, "lineBetrag"), betrag);
}

} // namespace Reise
