// Drives the program's own start-up functions in-process: main.cpp is compiled into this test with its
// entry point renamed, so the language choice and the first-window logic run exactly as shipped.
#include "dialogantworter.h"
#include "fensterhilfe.h"
#include "fahrzeug.h"
#include "mainKaviStart.h"
#include "mainfahrzeug.h"
#include "testumgebung.h"

#include <QApplication>
#include <QComboBox>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QSqlQuery>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>
#include <QTranslator>

#define main kavi_programm_main
#include "main.cpp"
#undef main

namespace {
QApplication &anwendung()
{
    return *static_cast<QApplication *>(QCoreApplication::instance());
}

void fensterAufraeumen()
{
    QList<QPointer<QWidget>> fenster;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<MainKaviStart *>(w) || qobject_cast<MainFahrzeug *>(w))
            fenster << w;
    }
    for (const QPointer<QWidget> &w : fenster)
        delete w.data(); // no close event, so no quit question of the vehicles window
}

// Fills the first-setup input as a user would and submits it; the confirmation comes up modally.
void ersteEinrichtungAbsenden(MainFahrzeug *f)
{
    f->findChild<QLineEdit *>("lineNeuBez")->setText("  Womo  ");
    f->findChild<QComboBox *>("comboNeuKraftstoff")->setCurrentIndex(1);
    f->findChild<QRadioButton *>("radioNeuAdblueNein")->click();
    f->findChild<QRadioButton *>("radioNeuGasJa")->click();
    f->findChild<QPushButton *>("pushNeuAbsenden")->click();
}

bool fahrzeugAnlegen()
{
    QSqlQuery q;
    return q.exec("INSERT INTO tblfahrzeug (fahrzeug_bez, fahrzeug_fin, fahrzeug_erstzul, kraftstoff_haupt, "
                  "hat_adblue, hat_gas, fahrzeug_bem, fahrzeug_aktiv) "
                  "VALUES ('Womo', '', '2020-05-01', 'Diesel', 0, 1, '', 1)");
}

const char *const DE_FEHLER = "Das Datenverzeichnis konnte nicht initialisiert\nwerden. Bitte Schreibrechte prüfen "
                              "und App neu\nstarten.";
} // namespace

class TestStart : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        fensterAufraeumen();
        QSettings().remove("language");
    }

    void sprachwahl_data()
    {
        QTest::addColumn<QString>("einstellung");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("geladen"); // language of the installed catalogue, empty for none
        QTest::addColumn<QString>("abbrechen"); // Qt's own standard button in the same language
        // The calendars' month names follow the interface language, whatever the system's is.

        QTest::newRow("en_US schlaegt deutsches System") << "en_US" << QStringList{"de-DE", "de"} << "en_US" << "Cancel";
        QTest::newRow("fr_FR: deutsch, System nicht gefragt")
            << "fr_FR" << QStringList{"en-US", "en"} << "" << "Abbrechen";
        QTest::newRow("de_DE schlaegt englisches System") << "de_DE" << QStringList{"en-US"} << "de_DE" << "Abbrechen";
        QTest::newRow("leer, de-DE vor en-US") << "" << QStringList{"de-DE", "en-US"} << "de_DE" << "Abbrechen";
        QTest::newRow("leer, en-GB dann en") << "" << QStringList{"en-GB", "en"} << "en_US" << "Cancel";
        QTest::newRow("leer, fr-FR dann en-US") << "" << QStringList{"fr-FR", "en-US"} << "en_US" << "Cancel";
        QTest::newRow("leer, de-AT") << "" << QStringList{"de-AT"} << "" << "Abbrechen";
        // A British system without plain English in its list (as Qt reports LANG=en_GB) stays German.
        QTest::newRow("leer, nur en-GB") << "" << QStringList{"en-GB", "en-Latn-GB"} << "" << "Abbrechen";
        QTest::newRow("leer, keine Systemsprache") << "" << QStringList{} << "" << "Abbrechen";
    }
    void sprachwahl()
    {
        QFETCH(QString, einstellung);
        QFETCH(QStringList, system);
        QFETCH(QString, geladen);
        QFETCH(QString, abbrechen);

        if (!einstellung.isEmpty())
            QSettings().setValue("language", einstellung);
        Uebersetzer uebersetzer;
        ladeSpracheUndInstalliereTranslator(anwendung(), uebersetzer, system);

        const QString text = QObject::tr(DE_FEHLER);
        QDialogButtonBox knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        const QString abbrechenText = knoepfe.button(QDialogButtonBox::Cancel)->text();
        const QString mai = QCalendarWidget().locale().monthName(5);
        const bool qtInstalliert = QCoreApplication::removeTranslator(&uebersetzer.qt);
        const bool installiert = QCoreApplication::removeTranslator(&uebersetzer.programm);
        QCOMPARE(installiert, !geladen.isEmpty());
        QCOMPARE(uebersetzer.programm.language(), geladen);
        if (geladen == "en_US")
            QCOMPARE(text, QString("The data directory could not be initialised.\nPlease check write permissions "
                                   "and restart\nthe app."));
        else
            QCOMPARE(text, QString(DE_FEHLER));
        QVERIFY(qtInstalliert);
        QCOMPARE(abbrechenText, abbrechen);
        QCOMPARE(mai, QString(abbrechen == "Cancel" ? "May" : "Mai"));
    }

    void ohneFahrzeugErstEinrichtung()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
        DialogAntworter antworter;
        antworter.zurueck();
        zeigeErstesFenster(anwendung());

        QCOMPARE(antworter.protokoll().size(), 1);
        QVERIFY2(antworter.protokoll().first().startsWith("Meldung | Info | Info\nEs ist noch kein Fahrzeug angelegt."),
                 qPrintable(antworter.protokoll().first()));
        QVERIFY(sichtbareFenster<MainKaviStart>().isEmpty());
        const QList<MainFahrzeug *> fahrzeug = sichtbareFenster<MainFahrzeug>();
        QCOMPARE(fahrzeug.size(), 1);
        QVERIFY(fahrzeug.first()->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(fahrzeug.first()->windowTitle(), QString("Kavi-Vivar — Erst-Einrichtung"));

        antworter.ja();
        ersteEinrichtungAbsenden(fahrzeug.first());

        QCOMPARE(antworter.protokoll().size(), 2);
        QVERIFY(antworter.unerwartet().isEmpty());
        QVERIFY(Fahrzeug::istGeladen());
        QCOMPARE(Fahrzeug::bezeichnung, QString("Womo"));
        const QList<MainKaviStart *> start = sichtbareFenster<MainKaviStart>();
        QCOMPARE(start.size(), 1);
        QVERIFY(start.first()->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(start.first()->parentWidget() == nullptr);
        QVERIFY(sichtbareFenster<MainFahrzeug>().isEmpty());
    }

    // The start page paints itself the first time with one pool thread; the pool then has its size
    // again (image scaling and large fills later use every core), also when the page goes before it
    // was ever painted.
    void poolNachErsterMalungWieder_data()
    {
        QTest::addColumn<bool>("gemalt");
        QTest::newRow("gemalt") << true;
        QTest::newRow("vorher geschlossen") << false;
    }
    void poolNachErsterMalungWieder()
    {
        QFETCH(bool, gemalt);
        QThreadPool *pool = QThreadPool::globalInstance();
        const int groesse = pool->maxThreadCount();
        if (groesse <= 1)
            QSKIP("one core: the pool has a single thread anyway");
        QVERIFY(TestUmgebung::frischeDatenbank());
        QVERIFY(fahrzeugAnlegen());
        zeigeErstesFenster(anwendung());
        const QList<MainKaviStart *> start = sichtbareFenster<MainKaviStart>();
        QCOMPARE(start.size(), 1);
        QCOMPARE(pool->maxThreadCount(), 1);
        if (gemalt) {
            QVERIFY(QTest::qWaitForWindowExposed(start.first()));
            QTRY_COMPARE(pool->maxThreadCount(), groesse);
        } else {
            delete start.first();
            QCOMPARE(pool->maxThreadCount(), groesse);
        }
    }

    // The database does not open: its own message, then first setup all the same; the first vehicle
    // cannot be written, which is said, and the window stays in first setup for another try.
    void datenbankNichtOffenFuehrtZurErstEinrichtung()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
        TestUmgebung::datenbankSchliessen();
        QVERIFY(QFile::remove(Pfade::db()));
        QVERIFY(QDir().mkpath(Pfade::db())); // a folder where the database file must be

        DbManager db;
        db.db_open();
        Meldung *dbMeldung = DialogAntworter::sichtbareMeldung();
        QVERIFY(dbMeldung);
        QVERIFY2(DialogAntworter::meldungsText(dbMeldung).contains("WARNUNG! Die Datenbank konnte nicht geöffnet werden"),
                 qPrintable(DialogAntworter::meldungsText(dbMeldung)));
        dbMeldung->meldung_close(); // read and closed by the user

        DialogAntworter antworter;
        antworter.zurueck();
        zeigeErstesFenster(anwendung());
        QCOMPARE(antworter.protokoll().size(), 1);
        QVERIFY(antworter.protokoll().first().contains("Es ist noch kein Fahrzeug angelegt."));
        const QList<MainFahrzeug *> fahrzeug = sichtbareFenster<MainFahrzeug>();
        QCOMPARE(fahrzeug.size(), 1);

        antworter.ja();
        ersteEinrichtungAbsenden(fahrzeug.first());
        QCOMPARE(antworter.protokoll().size(), 2);
        QVERIFY(antworter.unerwartet().isEmpty());
        QVERIFY(!Fahrzeug::istGeladen());
        QVERIFY(sichtbareFenster<MainKaviStart>().isEmpty());
        QCOMPARE(sichtbareFenster<MainFahrzeug>().size(), 1);
        QCOMPARE(fahrzeug.first()->windowTitle(), QString("Kavi-Vivar — Erst-Einrichtung"));
        const QString text = Fensterhilfe::meldungstext();
        QVERIFY2(text.contains("Das Fahrzeug konnte nicht in die Datenbank\ngeschrieben werden."), qPrintable(text));
        QVERIFY(QDir().rmdir(Pfade::db()));
    }

    void mitFahrzeugGleichDieStartseite()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
        QVERIFY(fahrzeugAnlegen());
        DialogAntworter antworter;
        zeigeErstesFenster(anwendung());
        QCOMPARE(sichtbareFenster<MainKaviStart>().size(), 1);
        QVERIFY(sichtbareFenster<MainFahrzeug>().isEmpty());
        QVERIFY(antworter.protokoll().isEmpty());
        QVERIFY(antworter.unerwartet().isEmpty());
    }

    // The stored vehicle does not load after first setup: critical message, then the event loop ends with 0.
    void erstEinrichtungOhneFahrzeugBeendet()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
        // The row is written but at once no longer active, so the profile cannot load it.
        QSqlQuery q;
        QVERIFY(q.exec("CREATE TRIGGER nie_aktiv AFTER INSERT ON tblfahrzeug BEGIN "
                       "UPDATE tblfahrzeug SET fahrzeug_aktiv = 0 WHERE fahrzeug_id = NEW.fahrzeug_id; END"));
        DialogAntworter antworter;
        antworter.zurueck().ja().zurueck();
        zeigeErstesFenster(anwendung());
        const QList<MainFahrzeug *> fahrzeug = sichtbareFenster<MainFahrzeug>();
        QCOMPARE(fahrzeug.size(), 1);

        MainFahrzeug *f = fahrzeug.first();
        QTimer::singleShot(0, f, [f] { ersteEinrichtungAbsenden(f); });
        QTimer::singleShot(20000, [] { QCoreApplication::exit(99); });
        QTest::ignoreMessage(QtDebugMsg, "main: Fahrzeug::laden() nach Erst-Einrichtung fehlgeschlagen — Abbruch");
        const int ergebnis = QApplication::exec();

        QCOMPARE(ergebnis, 0);
        QCOMPARE(antworter.protokoll().size(), 3);
        QVERIFY2(antworter.protokoll().at(2).startsWith("Meldung | Kritische Warnung | Kritische Warnung!\n"
                                                        "Das angelegte Fahrzeug konnte nicht geladen"),
                 qPrintable(antworter.protokoll().at(2)));
        QVERIFY(antworter.unerwartet().isEmpty());
        QVERIFY(sichtbareFenster<MainKaviStart>().isEmpty());
        QVERIFY(sichtbareFenster<MainFahrzeug>().isEmpty());
        QVERIFY(!Fahrzeug::istGeladen());
    }
};

KAVI_TEST_MAIN(TestStart)
#include "tst_start.moc"
