/*
 * Tests the start page inside the test process: its buttons, the windows they open, the help and
 * licence views, the language choice and the threads of the windows opened. init() builds a fresh,
 * visible page before each test function or data row, and cleanup() deletes it and removes the
 * stored language, so rows do not depend on each other's page or language. The database, in
 * contrast, is set up once and shared by the whole run. Clicks and triggered actions run
 * synchronously, so answers to modal dialogs have to be prepared before the click that opens them.
 */
#include "dialogantworter.h"
#include "fahrzeug.h"
#include "fensterhilfe.h"
#include "framereise.h"
#include "loeschsicherung.h"
#include "mainBackup.h"
#include "mainDownload.h"
#include "mainKaviStart.h"
#include "mainabfragen.h"
#include "mainauswahl.h"
#include "mainfahrzeug.h"
#include "mainfoto.h"
#include "mainkontakte.h"
#include "mainkosten.h"
#include "mainnav.h"
#include "mainreisekosten.h"
#include "maintanken.h"
#include "maintrip.h"
#include "mainumrechnung.h"
#include "mainverbrauch.h"
#include "mainwetter.h"
#include "meldung.h"
#include "pfade.h"
#include "reiseneu.h"
#include "sprachpruefung.h"
#include "testumgebung.h"

#include <QAction>
#include <QDir>
#include <QDialog>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QThread>
#include <QTranslator>

namespace {
// Number of threads of this process, as the kernel counts them.
int threadAnzahl()
{
    // Linux lists one folder per thread of the process here. The number covers every thread, also
    // those started by Qt or the platform, so it only means something when compared with an
    // earlier count.
    return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

QList<QWidget *> kinderDerKlasse(QWidget *eltern, const QString &klasse)
{
    QList<QWidget *> gefunden;
    // Looks at direct children only and includes hidden ones, which lets the tests count windows
    // that were opened earlier and put away. The class name must match exactly; an object of a
    // derived class would not be counted.
    for (QWidget *w : eltern->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (QString::fromLatin1(w->metaObject()->className()) == klasse)
            gefunden << w;
    }
    return gefunden;
}

// A new window of that class, as the program makes it; the components and the message dialog have no parent.
QWidget *fensterDerKlasse(const QString &klasse, QWidget *start)
{
    // The caller owns the result. A window given start as parent would also be deleted with the
    // start page, so it has to go first or be left to the page.
    if (klasse == "MainKaviStart")
        return new MainKaviStart(nullptr);
    if (klasse == "ReiseNeu")
        return new ReiseNeu(start);
    if (klasse == "MainKontakte")
        return new MainKontakte(start);
    if (klasse == "MainReisekosten")
        return new MainReisekosten(start);
    if (klasse == "MainTanken")
        return new MainTanken(start);
    if (klasse == "MainVerbrauch")
        return new MainVerbrauch(start);
    if (klasse == "MainTrip")
        return new MainTrip(start);
    if (klasse == "MainUmrechnung")
        return new MainUmrechnung(start);
    if (klasse == "MainAuswahl")
        return new MainAuswahl(start);
    if (klasse == "MainAbfragen")
        return new MainAbfragen(start);
    if (klasse == "MainFahrzeug")
        return new MainFahrzeug(start);
    if (klasse == "MainBackup")
        return new MainBackup(start);
    if (klasse == "MainDownload")
        return new MainDownload(start);
    if (klasse == "LoeschSicherung")
        return new LoeschSicherung(QString(), QString(), "Hymer", nullptr);
    if (klasse == "Meldung")
        return new Meldung(nullptr);
    if (klasse == "MainKosten")
        return new MainKosten(nullptr);
    if (klasse == "MainNav")
        return new MainNav(nullptr);
    if (klasse == "MainFoto")
        return new MainFoto(nullptr);
    if (klasse == "MainWetter")
        return new MainWetter(nullptr);
    if (klasse == "FrameReise")
        return new FrameReise(nullptr);
    // An unknown class name ends here, and the title test fails on the null pointer. A class added
    // to that test's table therefore needs its branch above.
    return nullptr;
}

// Answers the language dialog: notes the offered items and the preselection, then picks wahl
// (or cancels when wahl is empty). A following information box is noted and confirmed.
struct SprachDialogAntwort : QObject
{
    QString wahl;
    QStringList angeboten;
    QString vorgewaehlt;
    QStringList infoBoxen;
    bool dialogGesehen = false;
    QTimer timer;

    explicit SprachDialogAntwort(const QString &w)
        : wahl(w)
    {
        // The dialog runs its own event loop while the triggered action waits for it, and this
        // timer keeps firing inside that loop. Each tick deals with whichever modal window is
        // active: first the language dialog, then on a later tick a possible information box.
        // Ticks without a modal window do nothing.
        connect(&timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *id = qobject_cast<QInputDialog *>(modal)) {
                dialogGesehen = true;
                angeboten = id->comboBoxItems();
                // Read before setTextValue() below, which would overwrite the preselection with
                // the test's own pick.
                vorgewaehlt = id->textValue();
                if (wahl.isEmpty()) {
                    id->reject();
                } else {
                    id->setTextValue(wahl);
                    id->accept();
                }
            } else if (auto *mb = qobject_cast<QMessageBox *>(modal)) {
                infoBoxen << mb->windowTitle() + "|" + mb->text();
                // Clicking the button ends the box's event loop; without it the triggered action
                // would never return to the test.
                mb->button(QMessageBox::Ok)->click();
            }
        });
        // Polls every 10 ms from construction until the object is destroyed, so it has to exist
        // before the action is triggered and live until the action returns.
        timer.start(10);
    }
};
} // namespace

class TestStartseite : public QObject
{
    Q_OBJECT

private:
    // Becomes null by itself when the page is deleted. That is why a test may delete the page on
    // its own and cleanup() can still call delete, which does nothing on null.
    QPointer<MainKaviStart> start;

    template<typename T>
    T *kind(const QString &name)
    {
        return Fensterhilfe::suche<T>(start, name);
    }

    void startseiteNeu()
    {
        // The old page goes first, together with the windows that are its children, so two start
        // pages never exist side by side here.
        delete start;
        start = new MainKaviStart(nullptr);
        start->show();
    }

    // A null QVariant removes the key, which is a different state from storing a value: the
    // language tests need both "nothing chosen yet" and a given code. sync() writes the change out
    // at once.
    void spracheSetzen(const QVariant &wert)
    {
        QSettings s;
        if (wert.isNull())
            s.remove("language");
        else
            s.setValue("language", wert);
        s.sync();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
    }

    void init()
    {
        startseiteNeu();
    }

    void cleanup()
    {
        // Takes all child windows of the page along, including those a test left open or hidden.
        delete start;
        spracheSetzen(QVariant());
    }

    // Every window and dialog is titled with its name in both languages, not with its form's default.
    void fensterTitelNenntDasFenster_data()
    {
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<bool>("englisch");
        // Twenty classes with two rows each give 40 rows. The class name travels as text because
        // fensterDerKlasse() creates the window from it.
        for (const char *klasse :
             {"MainKaviStart", "ReiseNeu", "MainKontakte", "MainReisekosten", "MainTanken", "MainVerbrauch",
              "MainTrip", "MainUmrechnung", "MainAuswahl", "MainAbfragen", "MainFahrzeug", "MainBackup",
              "MainDownload", "LoeschSicherung", "Meldung", "MainKosten", "MainNav", "MainFoto", "MainWetter",
              "FrameReise"}) {
            QTest::addRow("%s deutsch", klasse) << QString(klasse) << false;
            QTest::addRow("%s englisch", klasse) << QString(klasse) << true;
        }
    }
    void fensterTitelNenntDasFenster()
    {
        QFETCH(QString, klasse);
        QFETCH(bool, englisch);
        QTranslator uebersetzer;
        if (englisch) {
            QVERIFY(uebersetzer.load(":/i18n/kavi_en_US.qm"));
            QCoreApplication::installTranslator(&uebersetzer);
        }
        // QVERIFY leaves the function at the first failure, and the guard removes the translator
        // on that path too. Otherwise later rows would run with English texts. In a German row
        // nothing was installed and the removal has no effect.
        auto entfernen = qScopeGuard([&] { QCoreApplication::removeTranslator(&uebersetzer); });
        // The vehicle data is static and outlives a row, so a row that finds a vehicle already
        // loaded does not insert another one.
        if (!Fahrzeug::istGeladen()) {
            QVERIFY(TestUmgebung::fahrzeugAnlegen("Hymer B 544"));
            QVERIFY(Fahrzeug::laden());
        }
        // Destroys the window at the end of the row, before cleanup() deletes the start page. A
        // child that is deleted first signs off from its parent, so it is not deleted twice.
        std::unique_ptr<QWidget> fenster(fensterDerKlasse(klasse, start));
        QVERIFY(fenster);
        const QString titel = fenster->windowTitle();
        // Usual default titles of designer forms, plus the class name itself, which a form could
        // also carry as its title.
        const QStringList vorgaben = {"MainWindow", "Dialog", "Form", "Frame", "Widget", klasse};
        QVERIFY2(!titel.trimmed().isEmpty(), qPrintable(klasse));
        QVERIFY2(!vorgaben.contains(titel), qPrintable(titel));
        if (englisch)
            QVERIFY2(Sprachpruefung::deutscheTexte(titel).isEmpty(), qPrintable(titel));
    }

    void ausgangszustand()
    {
        QCOMPARE(start->windowTitle(), QString("Kavi-Vivar — Startseite"));
        QVERIFY(kind<QFrame>("frameHilfe")->isHidden());
        QVERIFY(kind<QFrame>("frameLizenz")->isHidden());
        // isVisible() is only true when the parents are shown as well, so this depends on init()
        // having shown the page.
        for (const char *n : {"frameReise", "frameTanken", "frameKontakte", "frameSonstiges"})
            QVERIFY2(kind<QFrame>(n)->isVisible(), n);
        QCOMPARE(kind<QPushButton>("pushBeenden")->text(), QString("Programm beenden"));
        QVERIFY(kind<QPushButton>("pushBeenden")->styleSheet().startsWith("background-color: rgb(211, 215, 207);"));
        QCOMPARE(kind<QPushButton>("pushReiseNeu")->text(), QString("neue Vivar\n anlegen / löschen"));
        QCOMPARE(kind<QPushButton>("pushDownload")->cursor().shape(), Qt::ClosedHandCursor);
        // No window exists before its button is used.
        QCOMPARE(start->findChildren<QMainWindow *>(QString(), Qt::FindDirectChildrenOnly).size(), 0);
    }

    void oeffnenUndZurueck_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("klasse");
        QTest::newRow("Vivar anlegen") << "pushReiseNeu" << "ReiseNeu";
        QTest::newRow("Kontakte") << "pushKontakte" << "MainKontakte";
        QTest::newRow("Kosten") << "pushReisekosten" << "MainReisekosten";
        QTest::newRow("Tanken") << "pushTanken" << "MainTanken";
        QTest::newRow("Verbrauch") << "pushVerbrauch" << "MainVerbrauch";
        QTest::newRow("Tagestrip") << "pushReiseTagestrip" << "MainTrip";
        QTest::newRow("Umrechnung") << "pushUmrechnung" << "MainUmrechnung";
        QTest::newRow("Auswahlmenüs") << "pushAuswahlMenu" << "MainAuswahl";
        QTest::newRow("Abfragen") << "pushAbfragen" << "MainAbfragen";
        QTest::newRow("Backup") << "pushBackup" << "MainBackup";
        QTest::newRow("Download") << "pushDownload" << "MainDownload";
    }
    void oeffnenUndZurueck()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, klasse);
        QVERIFY(start->isVisible());

        kind<QPushButton>(knopf)->click();
        QVERIFY(start->isHidden());
        // The click has already created and shown the window when it returns, so no waiting is
        // needed.
        QList<QWidget *> fenster = kinderDerKlasse(start, klasse);
        QCOMPARE(fenster.size(), 1);
        QWidget *erstes = fenster.first();
        QVERIFY(erstes->isVisible());
        // Although it has the start page as parent, it must be a window of its own. An embedded
        // child would disappear together with the hidden page.
        QVERIFY(erstes->isWindow());
        QCOMPARE(erstes->parentWidget(), start.data());

        auto *zurueck = erstes->findChild<QPushButton *>("pushBackStart");
        QVERIFY(zurueck);
        zurueck->click();
        QVERIFY(start->isVisible());
        QVERIFY(erstes->isHidden());
        // Hidden, not deleted: it stays a child of the start page.
        QCOMPARE(kinderDerKlasse(start, klasse).size(), 1);

        // A second click builds a new window instead of showing the first again. The count goes
        // from 1 to 2, and the first one stays hidden.
        kind<QPushButton>(knopf)->click();
        fenster = kinderDerKlasse(start, klasse);
        QCOMPARE(fenster.size(), 2);
        QVERIFY(erstes->isHidden());
        // Picks the window that is not the first one, without relying on the order of the child
        // list.
        QWidget *zweites = fenster.at(0) == erstes ? fenster.at(1) : fenster.at(0);
        QVERIFY(zweites->isVisible());
        QVERIFY(start->isHidden());
    }

    void schliessenZeigtStartseite_data()
    {
        // Runs the same table again; the rows are added to the test function now being prepared,
        // so a new button needs only one entry for both tests.
        oeffnenUndZurueck_data();
    }
    void schliessenZeigtStartseite()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, klasse);
        kind<QPushButton>(knopf)->click();
        // value(0) yields a null pointer for an empty list, so the test fails cleanly at the next
        // line instead of reading past the end.
        QWidget *fenster = kinderDerKlasse(start, klasse).value(0);
        QVERIFY(fenster);
        QVERIFY(start->isHidden());
        // The title bar's close button; a dialog also goes by Escape.
        if (auto *dialog = qobject_cast<QDialog *>(fenster)) {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else {
            fenster->close();
        }
        QVERIFY(fenster->isHidden());
        // Retries while events are processed, so the page may also come back a little after the
        // window has closed.
        QTRY_VERIFY(start->isVisible());
    }

    void fahrzeugNurNachBestaetigung()
    {
        DialogAntworter antworter;
        // The answer is lined up before the click, because the question is opened and answered
        // within it. offen() being 0 afterwards shows that the answer was used, so the question
        // really came.
        antworter.nein();
        kind<QPushButton>("pushFahrzeug")->click();
        QCOMPARE(antworter.offen(), 0);
        QVERIFY(antworter.protokoll().value(0).contains("Die Fahrzeug-Verwaltung beeinflusst das"));
        QVERIFY(start->isVisible());
        QCOMPARE(kinderDerKlasse(start, "MainFahrzeug").size(), 0);

        // Escape has to count as a refusal: the page stays and no window is created.
        antworter.escape();
        kind<QPushButton>("pushFahrzeug")->click();
        QCOMPARE(antworter.offen(), 0);
        QVERIFY(start->isVisible());
        QCOMPARE(kinderDerKlasse(start, "MainFahrzeug").size(), 0);

        antworter.ja();
        kind<QPushButton>("pushFahrzeug")->click();
        QCOMPARE(antworter.offen(), 0);
        QVERIFY(start->isHidden());
        const QList<QWidget *> fenster = kinderDerKlasse(start, "MainFahrzeug");
        QCOMPARE(fenster.size(), 1);
        QVERIFY(fenster.first()->isVisible());
        fenster.first()->findChild<QPushButton *>("pushBackStart")->click();
        QVERIFY(start->isVisible());
        QVERIFY(fenster.first()->isHidden());
        QVERIFY(antworter.unerwartet().isEmpty());
    }

    void hilfeUndLizenzAnsicht()
    {
        // Starts from the normal view; opening the help must hide the four frames, the title and
        // the quit button, not merely cover them.
        start->findChild<QAction *>("actionAnleitung")->trigger();
        QVERIFY(kind<QFrame>("frameHilfe")->isVisible());
        for (const char *n : {"frameReise", "frameTanken", "frameKontakte", "frameSonstiges", "frameLizenz"})
            QVERIFY2(kind<QWidget>(n)->isHidden(), n);
        QVERIFY(kind<QWidget>("labelStartseite")->isHidden());
        QVERIFY(kind<QWidget>("pushBeenden")->isHidden());

        // The licence view replaces the help view.
        start->findChild<QAction *>("actionLizenz")->trigger();
        QVERIFY(kind<QFrame>("frameHilfe")->isHidden());
        QVERIFY(kind<QFrame>("frameLizenz")->isVisible());
        auto *pfad = kind<QLabel>("labelDatenpfad");
        QCOMPARE(pfad->text(), Pfade::datenWurzel());
        QVERIFY(!pfad->text().endsWith('/'));
        // Both flags are needed so that the path can be marked and copied with the mouse as well
        // as with the keyboard.
        QVERIFY(pfad->textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(pfad->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        const QString lizenz = kind<QLabel>("labelLizenz")->text();
        QVERIFY(lizenz.contains("GNU General Public License"));
        QVERIFY(lizenz.contains("Version 3"));
        QVERIFY(lizenz.contains("ve-dask"));

        kind<QPushButton>("pushBackLizenz")->click();
        QVERIFY(kind<QFrame>("frameLizenz")->isHidden());
        for (const char *n : {"frameReise", "frameTanken", "frameKontakte", "frameSonstiges", "labelStartseite",
                              "pushBeenden"})
            QVERIFY2(kind<QWidget>(n)->isVisible(), n);

        // Opens the help once more from the restored normal view, since its own back button was
        // not used in the first pass.
        start->findChild<QAction *>("actionAnleitung")->trigger();
        kind<QPushButton>("pushBackHilfe")->click();
        QVERIFY(kind<QFrame>("frameHilfe")->isHidden());
        QVERIFY(kind<QFrame>("frameReise")->isVisible());
    }

    void lizenzdateiLiegtBei()
    {
        const QByteArray text = TestUmgebung::liesDatei(QStringLiteral(KAVI_SOURCE_DIR) + "/LICENSE");
        QVERIFY(text.contains("GNU GENERAL PUBLIC LICENSE"));
        QVERIFY(text.contains("Version 3, 29 June 2007"));
    }

    void keinThreadBleibtUebrig()
    {
        // Taken before any window is opened, so threads that already run are part of both sides of
        // the later comparisons.
        const int vorher = threadAnzahl();
        QList<QPointer<QThread>> threads;
        for (int runde = 0; runde < 3; ++runde) {
            for (const char *knopf : {"pushBackup", "pushDownload"}) {
                kind<QPushButton>(knopf)->click();
                for (QWidget *w : QApplication::topLevelWidgets()) {
                    // Windows from earlier rounds are children of the page too, but their back
                    // button has hidden them. Being visible singles out the one just opened.
                    if (w->isVisible() && w->parentWidget() == start.data()) {
                        const QList<QThread *> eigene = w->findChildren<QThread *>();
                        // Searches the whole object tree of the window, so the thread has to
                        // belong to it, directly or through a child. That ownership is what ends
                        // it with the window.
                        QCOMPARE(eigene.size(), 1);
                        QVERIFY(eigene.first()->isRunning());
                        threads << eigene.first();
                        w->findChild<QPushButton *>("pushBackStart")->click();
                    }
                }
            }
        }
        QCOMPARE(threads.size(), 6);
        // Three rounds with two buttons make six windows, each with one thread. Going back only
        // hides a window, so all six threads are still alive here.
        QCOMPARE(threadAnzahl(), vorher + 6);
        // Deletes the page, with it the six hidden windows, and with them their QThread objects.
        // The QPointers turn null when that has happened.
        delete start;
        for (const QPointer<QThread> &t : threads)
            QVERIFY(t.isNull());
        // The kernel may drop a finished thread from its list slightly later than Qt reports it,
        // hence the repeated check.
        QTRY_COMPARE(threadAnzahl(), vorher);
    }

    void sprachwahl_data()
    {
        QTest::addColumn<QVariant>("gespeichert");
        QTest::addColumn<QString>("wahl");
        QTest::addColumn<QString>("vorwahl");
        QTest::addColumn<QString>("danach");
        QTest::addColumn<bool>("infoBox");
        // The preselection already says Deutsch here, yet nothing is stored, so picking it still
        // writes de_DE and brings the information box. With de_DE stored, the same pick is no
        // change and no box follows.
        QTest::newRow("leer, Deutsch gewählt") << QVariant() << "Deutsch" << "Deutsch" << "de_DE" << true;
        QTest::newRow("leer, English gewählt") << QVariant() << "English" << "Deutsch" << "en_US" << true;
        QTest::newRow("en_US, English wieder") << QVariant("en_US") << "English" << "English" << "en_US" << false;
        QTest::newRow("de_DE, Deutsch wieder") << QVariant("de_DE") << "Deutsch" << "Deutsch" << "de_DE" << false;
        QTest::newRow("en_US, Deutsch gewählt") << QVariant("en_US") << "Deutsch" << "English" << "de_DE" << true;
        // An unknown code is treated like an empty setting for the preselection, and the pick then
        // replaces it.
        QTest::newRow("fremder Code") << QVariant("fr_FR") << "English" << "Deutsch" << "en_US" << true;
        // The empty choice makes SprachDialogAntwort cancel the dialog; en_US must survive.
        QTest::newRow("abgebrochen") << QVariant("en_US") << "" << "English" << "en_US" << false;
    }
    void sprachwahl()
    {
        QFETCH(QVariant, gespeichert);
        QFETCH(QString, wahl);
        QFETCH(QString, vorwahl);
        QFETCH(QString, danach);
        QFETCH(bool, infoBox);
        spracheSetzen(gespeichert);

        // Has to exist before the trigger, which does not return until the dialog and any
        // following box are closed.
        SprachDialogAntwort antwort(wahl);
        start->findChild<QAction *>("actionSprache")->trigger();
        QVERIFY(antwort.dialogGesehen);
        QCOMPARE(antwort.angeboten, QStringList({"Deutsch", "English"}));
        QCOMPARE(antwort.vorgewaehlt, vorwahl);
        QCOMPARE(QSettings().value("language").toString(), danach);
        // The box is tied to a changed setting: it appears when the stored value becomes a
        // different one and stays away otherwise.
        if (!infoBox) {
            QVERIFY(antwort.infoBoxen.isEmpty());
            // An unchanged choice writes nothing: an absent key stays absent.
            QCOMPARE(QSettings().contains("language"), !gespeichert.isNull());
        } else {
            QCOMPARE(antwort.infoBoxen.size(), 1);
            QVERIFY(antwort.infoBoxen.first().startsWith("Sprache gewählt|Die Sprache wurde gespeichert."));
        }
    }

    void sprachwahlOhneSpeicherortMeldetFehler()
    {
        // A file where the settings folder must go: the choice cannot be stored.
        const QString ordner = qEnvironmentVariable("XDG_CONFIG_HOME") + "/ve-dask";
        const QString sicherung = ordner + ".weg";
        // Moves the existing folder aside instead of deleting it, so its settings can be put back
        // at the end.
        QDir().rename(ordner, sicherung);
        TestUmgebung::schreibeDatei(ordner, "hindernis");

        SprachDialogAntwort antwort("English");
        start->findChild<QAction *>("actionSprache")->trigger();
        QCOMPARE(antwort.infoBoxen.size(), 1);
        // The box must not claim success; the next check then requires the text that reports the
        // failure.
        QVERIFY2(!antwort.infoBoxen.first().contains("wurde gespeichert"), qPrintable(antwort.infoBoxen.first()));
        QVERIFY(antwort.infoBoxen.first().contains("NICHT gespeichert"));

        // The file has to go first, because the folder can only get its old name back once that
        // name is free.
        QFile::remove(ordner);
        QDir().rename(sicherung, ordner);
    }
};

KAVI_TEST_MAIN(TestStartseite)
#include "tst_startseite.moc"
