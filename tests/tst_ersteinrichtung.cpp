// First setup end to end through the program's own start-up: main.cpp is compiled into this test with its
// entry point renamed, and its first-window logic runs on a fresh seeded data root.
#include "dialogantworter.h"
#include "fensterhilfe.h"
#include "fahrzeug.h"
#include "mainKaviStart.h"
#include "mainfahrzeug.h"
#include "meldung.h"
#include "testumgebung.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableView>
#include <QTimer>
#include <QTranslator>

// Defined for this one include only. The #undef must follow directly, or later uses of the word
// main would be renamed as well.
#define main kavi_programm_main
#include "main.cpp"
#undef main

using Fensterhilfe::meldungstext;

namespace {
// The start-up functions take a QApplication by reference. The cast is unchecked, so the running
// application object must really be a QApplication.
QApplication &anwendung()
{
    return *static_cast<QApplication *>(QCoreApplication::instance());
}

// The condition is appended directly to the table name and must therefore start with a space, as
// in " WHERE ..."; an empty one counts all rows. A failed query gives -1, which matches no
// expected count.
int zeilen(const QString &bedingung)
{
    QSqlQuery q("SELECT COUNT(*) FROM tblfahrzeug" + bedingung);
    return q.next() ? q.value(0).toInt() : -1;
}

} // namespace

class TestErstEinrichtung : public QObject
{
    Q_OBJECT

private:
    // Holds the installed translators for all tests: starten() installs them and cleanup() takes
    // them out again.
    Uebersetzer m_uebersetzer;

    // Start-up up to the first window: language, fresh data root, database, then the first window.
    MainFahrzeug *starten(const QString &sprache, DialogAntworter &antworter)
    {
        // The order matters: the language is stored before the translators are loaded, and they
        // are in place before the first window sets its texts.
        QSettings().setValue("language", sprache);
        ladeSpracheUndInstalliereTranslator(anwendung(), m_uebersetzer, {"de-DE"});
        if (!TestUmgebung::frischeDatenbank())
            return nullptr;
        // Has to be queued before the window is shown, because the information dialog blocks until
        // it is answered. It is entry 0 of the log, so a test's own dialogs start at index 1.
        antworter.zurueck(); // the information that no vehicle exists yet
        zeigeErstesFenster(anwendung());
        // Exactly one visible vehicle window counts as a good start. Otherwise nullptr is
        // returned, and the caller's QVERIFY ends the test.
        const QList<MainFahrzeug *> fenster = sichtbareFenster<MainFahrzeug>();
        return fenster.size() == 1 ? fenster.first() : nullptr;
    }

private slots:
    void cleanup()
    {
        // Without this, a test in English would leave its texts to the German tests that follow.
        QCoreApplication::removeTranslator(&m_uebersetzer.programm);
        QCoreApplication::removeTranslator(&m_uebersetzer.qt);
        QSettings().remove("language");
        // A window takes its own message dialog with it, so the list is held through guards.
        QList<QPointer<QWidget>> fenster;
        for (QWidget *w : QApplication::topLevelWidgets())
            fenster << w;
        for (const QPointer<QWidget> &w : fenster) {
            // A guard whose widget went away with its parent is null here; both casts then fail
            // and it is passed over.
            if (qobject_cast<MainKaviStart *>(w) || qobject_cast<MainFahrzeug *>(w))
                delete w; // no close event, so no quit question
            else if (qobject_cast<Meldung *>(w))
                w->hide();
        }
    }

    // Goes through first setup in English, from the information dialog through each refused
    // submission to the start window.
    void englisch_bisZurStartseite()
    {
        DialogAntworter antworter;
        // The guard turns null when the window is deleted, which is what the end of the test waits
        // for.
        QPointer<MainFahrzeug> fenster = starten("en_US", antworter);
        QVERIFY(fenster);
        QCOMPARE(antworter.protokoll().size(), 1);
        QVERIFY2(antworter.protokoll().first().contains("No vehicle has been set up yet."),
                 qPrintable(antworter.protokoll().first()));
        QVERIFY(sichtbareFenster<MainKaviStart>().isEmpty());
        QCOMPARE(fenster->windowTitle(), QString("Kavi-Vivar — initial setup"));
        QSignalSpy fertig(fenster.data(), &MainFahrzeug::erstEinrichtungFertig);

        auto *absenden = fenster->findChild<QPushButton *>("pushNeuAbsenden");
        auto *bez = fenster->findChild<QLineEdit *>("lineNeuBez");
        auto *kraftstoff = fenster->findChild<QComboBox *>("comboNeuKraftstoff");
        // The list shows the translated name, while the table stores 'Benzin' whatever the
        // language; the query further down relies on that.
        QCOMPARE(kraftstoff->itemText(2), QString("Petrol"));

        // The checks in their order, each with its message; nothing is written meanwhile.
        absenden->click();
        // These messages do not block: no answer is scripted for them, click() returns and the
        // text is read from the visible message. That is also why unerwartet() must still be empty
        // after all four.
        QVERIFY2(meldungstext().contains("Please enter a vehicle designation."), qPrintable(meldungstext()));
        // The spaces around the name must be gone in both the question and the table.
        bez->setText("  Hymer B 544  ");
        absenden->click();
        QVERIFY2(meldungstext().contains("Please select the main fuel"), qPrintable(meldungstext()));
        kraftstoff->setCurrentIndex(kraftstoff->findText("Petrol"));
        absenden->click();
        QVERIFY2(meldungstext().contains("for the AdBlue system."), qPrintable(meldungstext()));
        fenster->findChild<QRadioButton *>("radioNeuAdblueNein")->click();
        absenden->click();
        QVERIFY2(meldungstext().contains("for the LPG system."), qPrintable(meldungstext()));
        QCOMPARE(zeilen(""), 0);
        QVERIFY(antworter.unerwartet().isEmpty());

        fenster->findChild<QRadioButton *>("radioNeuGasJa")->click();
        // Queued before the click, since the confirmation question opens and is answered inside
        // click().
        antworter.ja();
        absenden->click();

        QCOMPARE(antworter.protokoll().size(), 2);
        const QString frage = antworter.protokoll().at(1);
        // The labels are padded to a common column: "Designation:" with 4 spaces, "Fuel:" with 11
        // and "VIN:" with 12 all make 16 characters.
        QVERIFY2(frage.contains("Designation:    Hymer B 544\n"), qPrintable(frage));
        QVERIFY(frage.contains("Fuel:           Petrol\n"));
        QVERIFY(frage.contains("VIN:            (empty)\n"));
        QCOMPARE(fertig.count(), 1);
        QCOMPARE(zeilen(""), 1);
        QCOMPARE(zeilen(" WHERE fahrzeug_aktiv = 1 AND kraftstoff_haupt = 'Benzin' AND fahrzeug_bez = 'Hymer B 544'"
                        " AND hat_adblue = 0 AND hat_gas = 1"),
                 1);
        QVERIFY(Fahrzeug::istGeladen());
        QCOMPARE(sichtbareFenster<MainKaviStart>().size(), 1);
        // The window does not vanish within the click, so the event loop has to run until the
        // guard is null. The log still has 2 entries afterwards, which proves that closing asked
        // nothing.
        QTRY_VERIFY(!fenster); // closed and deleted, without a quit question
        QCOMPARE(antworter.protokoll().size(), 2);
        QVERIFY(antworter.unerwartet().isEmpty());
    }

    // Quotes, commas and non-Latin letters in name and number survive first setup, the profile, the
    // vehicles window and an unchanged save.
    void sonderzeichen_ganzerKreislauf()
    {
        // Mixes both kinds of quotes, a comma, umlauts, Greek and Cyrillic, so broken quoting or a
        // lossy encoding at any stage changes the text.
        const QString name = "Ärzte-Mobil \"Ω\", 'Rüdiger' Бус";
        const QString fin = "WDB'1\",Ж";
        DialogAntworter antworter;
        QPointer<MainFahrzeug> erst = starten("", antworter);
        QVERIFY(erst);
        erst->findChild<QLineEdit *>("lineNeuBez")->setText(" " + name + " ");
        erst->findChild<QLineEdit *>("lineNeuFin")->setText(fin);
        erst->findChild<QComboBox *>("comboNeuKraftstoff")->setCurrentIndex(1);
        erst->findChild<QRadioButton *>("radioNeuAdblueJa")->click();
        erst->findChild<QRadioButton *>("radioNeuGasNein")->click();
        antworter.ja();
        erst->findChild<QPushButton *>("pushNeuAbsenden")->click();
        QTRY_VERIFY(!erst);
        QCOMPARE(Fahrzeug::bezeichnung, name);
        QCOMPARE(Fahrzeug::fin, fin);
        const QList<MainKaviStart *> start = sichtbareFenster<MainKaviStart>();
        QCOMPARE(start.size(), 1);

        // There is no delete here, even if a check fails: cleanup() removes the vehicle and start
        // windows that are left.
        auto *fenster = new MainFahrzeug(start.first());
        fenster->show();
        QCOMPARE(fenster->findChild<QLineEdit *>("lineAktivFahrzeug")->text(), name);
        const QAbstractItemModel *modell = fenster->findChild<QTableView *>("tableFahrzeug")->model();
        QCOMPARE(modell->index(0, 2).data().toString(), name);
        // Calls the slot by name through the meta-object, as a double click on the row would. It
        // fills the lineUpd fields that pushUpdate then saves.
        QMetaObject::invokeMethod(fenster, "tabelle_doppelklick", Q_ARG(QModelIndex, modell->index(0, 2)));
        QCOMPARE(fenster->findChild<QLineEdit *>("lineUpdBez")->text(), name);
        QCOMPARE(fenster->findChild<QLineEdit *>("lineUpdFin")->text(), fin);
        fenster->findChild<QPushButton *>("pushUpdate")->click(); // the number is unchanged: no question
        QVERIFY2(meldungstext().contains("Die Änderungen wurden gespeichert."), qPrintable(meldungstext()));
        QCOMPARE(antworter.protokoll().size(), 2);
        QVERIFY(antworter.unerwartet().isEmpty());
        QCOMPARE(zeilen(""), 1);
        QSqlQuery q;
        // Bound values are needed here: the quotes in name and fin would end a string literal if
        // they were pasted into the condition of zeilen().
        QVERIFY(q.prepare("SELECT COUNT(*) FROM tblfahrzeug WHERE fahrzeug_bez = ? AND fahrzeug_fin = ?"));
        q.addBindValue(name);
        q.addBindValue(fin);
        QVERIFY(q.exec() && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
    }

    void knopfNamen_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("archivOrdner");
        QTest::newRow("deutsch") << "" << "Archivordner";
        QTest::newRow("englisch") << "en_US" << "archive folder";
    }

    // Both questions of first setup name their answer button as it is labelled, and the notes on screen
    // say where an archive is kept instead of promising it to the queries.
    void knopfNamen()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, archivOrdner);
        DialogAntworter antworter;
        QPointer<MainFahrzeug> fenster = starten(sprache, antworter);
        QVERIFY(fenster);
        for (const char *hinweis : {"labelInfo", "labelNeuInfo"}) {
            auto *label = fenster->findChild<QLabel *>(hinweis);
            QVERIFY(label && label->isVisible());
            QVERIFY2(label->text().contains(archivOrdner), qPrintable(label->text()));
        }
        fenster->findChild<QLineEdit *>("lineNeuBez")->setText("Bus");
        fenster->findChild<QComboBox *>("comboNeuKraftstoff")->setCurrentIndex(1);
        fenster->findChild<QRadioButton *>("radioNeuAdblueJa")->click();
        fenster->findChild<QRadioButton *>("radioNeuGasJa")->click();
        // The first no answers the confirmation after the click, the second the quit question
        // after close().
        antworter.nein().nein();
        fenster->findChild<QPushButton *>("pushNeuAbsenden")->click();
        // close() is posted because its question blocks; it runs once QTRY_COMPARE spins the event
        // loop. The log then has 3 entries: information, confirmation and quit question.
        QTimer::singleShot(0, fenster, [fenster] { fenster->close(); });
        QTRY_COMPARE(antworter.protokoll().size(), 3);
        QVERIFY(fenster && fenster->isVisible());
        QCOMPARE(zeilen(""), 0);

        // Read from the button itself, so the test holds in both languages. It stays empty if no
        // message window is found, and the next check catches that.
        QString jaKnopf;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *knopf = qobject_cast<Meldung *>(w) ? w->findChild<QPushButton *>("pushWarnungJa") : nullptr)
                jaKnopf = knopf->text();
        QVERIFY(!jaKnopf.isEmpty());
        // Entry 0 is the start information, so 1 and 2 are the two questions.
        for (int i : {1, 2}) {
            const QString frage = antworter.protokoll().at(i);
            QVERIFY2(frage.contains("'" + jaKnopf + "'"), qPrintable(frage));
            QVERIFY2(!frage.contains("'OK'"), qPrintable(frage));
        }
    }

    void schliessen_data()
    {
        QTest::addColumn<bool>("ja");
        QTest::newRow("Nein und Zurück behält das Fenster") << false;
        QTest::newRow("Ja beendet") << true;
    }

    // Closes the unfinished setup window inside a real event loop and tells from the exit code
    // whether the program ended.
    void schliessen()
    {
        QFETCH(bool, ja);
        DialogAntworter antworter;
        QPointer<MainFahrzeug> fenster = starten("", antworter);
        QVERIFY(fenster);
        fenster->findChild<QLineEdit *>("lineNeuBez")->setText("Halb angelegt");
        if (ja)
            antworter.ja();
        else
            antworter.nein();

        // Runs once exec() below has started. The order matters because a quit requested before
        // the loop runs would have no effect.
        QTimer::singleShot(0, fenster, [fenster] { fenster->close(); });
        // Ends the loop with code 7 if nothing else does. After a no this is the expected way out,
        // so 1.5 seconds are enough; after a yes it is just a limit of 10 seconds against hanging.
        QTimer notbremse;
        notbremse.setSingleShot(true);
        connect(&notbremse, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
        notbremse.start(ja ? 10000 : 1500);
        const int ergebnis = QApplication::exec();

        QCOMPARE(antworter.protokoll().size(), 2);
        QVERIFY2(antworter.protokoll().at(1).contains("App wirklich beenden?"), qPrintable(antworter.protokoll().at(1)));
        // 0 means the yes ended the application, 7 that it was still running when the timer fired.
        QCOMPARE(ergebnis, ja ? 0 : 7);
        QCOMPARE(zeilen(""), 0);
        QVERIFY(sichtbareFenster<MainKaviStart>().isEmpty());
        if (ja) {
            QTRY_VERIFY(!fenster);
        } else {
            QVERIFY(fenster && fenster->isVisible());
            // Refusing to quit must also keep what was typed.
            QCOMPARE(fenster->findChild<QLineEdit *>("lineNeuBez")->text(), QString("Halb angelegt"));
        }
    }
};

KAVI_TEST_MAIN(TestErstEinrichtung)
#include "tst_ersteinrichtung.moc"
