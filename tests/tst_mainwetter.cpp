/*
 * Drives the weather window the way a user does and checks the four strings it hands back: the
 * chosen entries joined by commas, the note, and the minimum and maximum temperature. Values go in
 * by mouse click, by key press or through wetter_edit, and come out through wetter_auslesen.
 * Before each test or data row, init asks for a fresh database, and the window is built after
 * that, so changes to the table have to come before its construction. The chosen entries keep
 * their order and are stored in German, even when the list shows English.
 */
#include "fensterhilfe.h"
#include "mainwetter.h"
#include "testumgebung.h"

#include <QLineEdit>
#include <QListView>
#include <QSqlQuery>
#include <QTextEdit>
#include <QTranslator>

class TestMainWetter : public QObject
{
    Q_OBJECT

private:
    QListView *liste(MainWetter &w) { return w.findChild<QListView *>("listWetter"); }

    // Clicks and key presses need a window that is laid out and on screen, so tests that send them
    // call this first.
    void zeigen(MainWetter &w)
    {
        w.frameWetter_show();
        Fensterhilfe::zeigen(&w);
    }

    void klicken(MainWetter &w, const QString &text)
    {
        QListView *v = liste(w);
        // Looks for one exact hit from the first row on. The text has to be the one on display, so
        // under a translator it is the translated word.
        const QModelIndexList treffer = v->model()->match(v->model()->index(0, 0), Qt::DisplayRole, text, 1,
                                                          Qt::MatchExactly);
        QVERIFY2(!treffer.isEmpty(), qPrintable(text));
        // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
        // view itself.
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(treffer.first()).center());
    }

    QStringList gewaehlt(MainWetter &w)
    {
        QStringList texte;
        for (const QModelIndex &i : liste(w)->selectionModel()->selectedIndexes())
            texte << i.data().toString();
        // The selection model promises no useful order. Sorting makes the result comparable, so
        // expected lists must be sorted too, with capitals first: "Regen" before "sonnig".
        texte.sort();
        return texte;
    }

private slots:
    void init() { QVERIFY(TestUmgebung::frischeDatenbank()); }

    void listeInTabellenfolge()
    {
        MainWetter w;
        QCOMPARE(liste(w)->model()->rowCount(), 7);
        QCOMPARE(liste(w)->model()->index(2, 0).data().toString(), QString("Regen"));
        // In this mode a click toggles one entry and leaves the others alone, which the click
        // sequences below depend on.
        QCOMPARE(liste(w)->selectionMode(), QAbstractItemView::MultiSelection);
    }

    void auswahlreihenfolgeBleibt_data()
    {
        QTest::addColumn<QStringList>("klicks");
        QTest::addColumn<QString>("gespeichert");
        QTest::newRow("Regen, dann sonnig") << QStringList({"Regen", "sonnig"}) << "Regen,sonnig";
        QTest::newRow("sonnig, dann Regen") << QStringList({"sonnig", "Regen"}) << "sonnig,Regen";
        QTest::newRow("Nachbarn rueckwaerts") << QStringList({"bewölkt", "sonnig"}) << QString::fromUtf8("bewölkt,sonnig");
        QTest::newRow("Nachbarn vorwaerts") << QStringList({"Regen", "Schnee", "Gewitter"}) << "Regen,Schnee,Gewitter";
        // The second click on "windig" takes it out again, so only "Regen" is left.
        QTest::newRow("wieder abgewaehlt") << QStringList({"windig", "Regen", "windig"}) << "Regen";
    }
    void auswahlreihenfolgeBleibt()
    {
        QFETCH(QStringList, klicks);
        QFETCH(QString, gespeichert);
        MainWetter w;
        zeigen(w);
        for (const QString &k : klicks)
            klicken(w, k);
        QCOMPARE(w.wetter_auslesen()[0], gespeichert);
    }

    void nichtsGewaehltIstNull()
    {
        MainWetter w;
        zeigen(w);
        QTest::keyClicks(w.findChild<QLineEdit *>("lineTempMin"), "-3,5");
        QTest::keyClicks(w.findChild<QLineEdit *>("lineTempMax"), "12");
        w.findChild<QTextEdit *>("textWetterBem")->setPlainText("Nebel am Morgen");
        const std::array<QString, 4> werte = w.wetter_auslesen();
        // No selection must give a null string, not merely an empty one. After wetter_clear the
        // other three need only be empty.
        QVERIFY(werte[0].isNull());
        QCOMPARE(werte[1], QString("Nebel am Morgen"));
        QCOMPARE(werte[2], QString("-3,5"));
        QCOMPARE(werte[3], QString("12"));

        w.wetter_clear();
        const std::array<QString, 4> leer = w.wetter_auslesen();
        QVERIFY(leer[0].isNull() && leer[1].isEmpty() && leer[2].isEmpty() && leer[3].isEmpty());
    }

    void gespeicherteWahlLaden_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QStringList>("auswahl");
        QTest::addColumn<QString>("zurueck");
        QTest::newRow("Leerteile") << "Regen,,sonnig," << QStringList({"Regen", "sonnig"}) << "Regen,sonnig";
        // The selection is compared sorted, while the value read back keeps the stored order.
        QTest::newRow("gespeicherte Folge") << "sonnig,Regen" << QStringList({"Regen", "sonnig"}) << "sonnig,Regen";
        QTest::newRow("klein geschrieben") << "regen" << QStringList({"Regen"}) << "Regen";
        // The start of a name is enough to find its entry, and reading back gives the full name.
        QTest::newRow("Anfang") << "Reg" << QStringList({"Regen"}) << "Regen";
        QTest::newRow("fuehrendes Leerzeichen") << " Regen" << QStringList() << QString();
        QTest::newRow("unbekannt") << "Hagel,Schnee" << QStringList({"Schnee"}) << "Schnee";
        // A repeated name must not toggle its entry off again.
        QTest::newRow("doppelt bleibt gewaehlt") << "Regen,Regen," << QStringList({"Regen"}) << "Regen";
        QTest::newRow("leer") << "" << QStringList() << QString();
    }
    void gespeicherteWahlLaden()
    {
        QFETCH(QString, gespeichert);
        QFETCH(QStringList, auswahl);
        QFETCH(QString, zurueck);
        MainWetter w;
        zeigen(w);
        // This entry is in none of the expected lists, so loading has to replace the earlier
        // selection rather than add to it.
        klicken(w, "Gewitter");
        const QString satz[4] = {gespeichert, "<b>kräftig</b> aus West", "4", "17"};
        w.wetter_edit(satz);
        QCOMPARE(gewaehlt(w), auswahl);
        const std::array<QString, 4> werte = w.wetter_auslesen();
        QCOMPARE(werte[0], zurueck);
        // QCOMPARE treats a null and an empty QString as equal, so nullness needs its own check.
        QCOMPARE(werte[0].isNull(), zurueck.isNull());
        QCOMPARE(werte[1], QString("kräftig aus West"));
        QCOMPARE(werte[2], QString("4"));
        QCOMPARE(werte[3], QString("17"));
    }

    void englischZeigtUebersetztSpeichertDeutsch()
    {
        QTranslator englisch;
        QVERIFY(englisch.load(":/i18n/kavi_en_US"));
        QCoreApplication::installTranslator(&englisch);
        {
            // The window lives in an inner block: it is built after the translator is installed
            // and destroyed before it is removed.
            MainWetter w;
            zeigen(w);
            QCOMPARE(liste(w)->model()->index(2, 0).data().toString(), QString("rainy"));
            klicken(w, "rainy");
            klicken(w, "stormy");
            QCOMPARE(w.wetter_auslesen()[0], QString::fromUtf8("Regen,stürmisch"));

            const QString satz[4] = {"sonnig,Regen,", "", "", ""};
            w.wetter_edit(satz);
            QCOMPARE(gewaehlt(w), QStringList({"rainy", "sunny"}));
            QCOMPARE(w.wetter_auslesen()[0], QString("sonnig,Regen"));
        }
        QCoreApplication::removeTranslator(&englisch);
    }

    void leereTabelle()
    {
        QSqlQuery q;
        // Emptied before the window is built, so its list has no rows. "Regen," then finds no
        // entry and reads back as null, while the note still loads.
        QVERIFY(q.exec("DELETE FROM tblwetter"));
        MainWetter w;
        QCOMPARE(liste(w)->model()->rowCount(), 0);
        const QString satz[4] = {"Regen,", "trocken", "1", "2"};
        w.wetter_edit(satz);
        const std::array<QString, 4> werte = w.wetter_auslesen();
        QVERIFY(werte[0].isNull());
        QCOMPARE(werte[1], QString("trocken"));
    }
};

KAVI_TEST_MAIN(TestMainWetter)
#include "tst_mainwetter.moc"
