// Program start: identity, translation, data root, database, vehicle profile, then the first window.
#include "dbmanager.h"
#include "fahrzeug.h"
#include "mainKaviStart.h"
#include "mainfahrzeug.h"
#include "meldung.h"
#include "pfade.h"
#include "schriftenvorlauf.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <utility>

// Only for automated tests that run the program as a process: when KAVI_TEST_MODAL_SCHLIESSEN is set,
// each modal start-up message is reported on the debug output, with the windows visible at that
// moment, and closed at once instead of waiting for a user. Users never set it.
static void fuerTestsSofortSchliessen(Meldung &meldung, const QString &text)
{
    if (!qEnvironmentVariableIsSet("KAVI_TEST_MODAL_SCHLIESSEN"))
        return;
    QTimer::singleShot(0, &meldung, [&meldung, text] {
        QStringList fenster;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                fenster << QString::fromLatin1(w->metaObject()->className());
        }
        qDebug().noquote() << "main: modale Meldung:" << meldung.windowTitle() << "|" << text.simplified()
                           << "| sichtbare Fenster:" << fenster.join(',');
        meldung.meldung_close();
    });
}

// Shows one start-up message and waits until the user closes it.
static void meldeModal(Meldung::Art art, const QString &text)
{
    Meldung meldung(nullptr);
    fuerTestsSofortSchliessen(meldung, text);
    meldung.zeigenUndWarten(art, text);
}

// The program's catalogue and Qt's own (standard buttons, file and input dialogs), both in the
// interface language.
struct Uebersetzer
{
    QTranslator programm;
    QTranslator qt;
};

static void ladeQtKatalog(QApplication &app, QTranslator &qt, const QLocale &sprache)
{
    if (qt.load(sprache, QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        app.installTranslator(&qt);
        return;
    }
    qDebug() << "main: Qt-Katalog fehlt für" << sprache.name() << "in"
             << QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

// Month and weekday names of the calendars and date fields follow the interface language, not the
// system's. Numbers are unaffected: the program reads and writes them in its own fixed forms.
static void sprachumgebungSetzen(const QLocale &sprache)
{
    QLocale::setDefault(QLocale(sprache.language(), sprache.territory()));
}

// The stored language wins; only when none is stored do the system's languages decide.
// A German candidate ends the search too, since its (empty) catalogue loads. Without a catalogue
// the interface stays German, its sources' language, and so do Qt's texts.
static void ladeSpracheUndInstalliereTranslator(QApplication &app, Uebersetzer &uebersetzer,
                                                const QStringList &systemSprachen)
{
    const QString gespeichert = QSettings().value("language").toString();
    const QStringList kandidaten = gespeichert.isEmpty() ? systemSprachen : QStringList{gespeichert};
    for (const QString &kandidat : kandidaten) {
        if (uebersetzer.programm.load(QStringLiteral(":/i18n/kavi_") + QLocale(kandidat).name())) {
            app.installTranslator(&uebersetzer.programm);
            ladeQtKatalog(app, uebersetzer.qt, QLocale(kandidat));
            sprachumgebungSetzen(QLocale(kandidat));
            return;
        }
    }
    ladeQtKatalog(app, uebersetzer.qt, QLocale(QLocale::German, QLocale::Germany));
    sprachumgebungSetzen(QLocale(QLocale::German, QLocale::Germany));
}

static void ladeSpracheUndInstalliereTranslator(QApplication &app, Uebersetzer &uebersetzer)
{
    ladeSpracheUndInstalliereTranslator(app, uebersetzer, QLocale::system().uiLanguages());
}

// Only for the benchmark harness (bench/run.sh): with KAVI_BENCH_STARTSEITE_BEENDEN set, the program ends
// as soon as the start page's window is exposed, once that expose has painted it, so the time from the
// process start to a visible start page can be measured. Users never set it.
class BeiSichtbarkeitBeenden : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Expose && static_cast<QWindow *>(objekt)->isExposed())
            QCoreApplication::exit(0); // takes effect after this expose has been painted
        return false;
    }
};

static void fuerMessungBeenden(QWidget *fenster)
{
    if (qEnvironmentVariableIsSet("KAVI_BENCH_STARTSEITE_BEENDEN") && fenster->windowHandle())
        fenster->windowHandle()->installEventFilter(new BeiSichtbarkeitBeenden(fenster->windowHandle()));
}

// Qt's raster engine hands tall fills (the scroll bar, long frame lines) to the global thread pool in
// slices. For the start page's first paint, starting a thread for each slice and waiting for it costs
// more than the fills, so the pool keeps one thread until that paint is done (or the window is gone)
// and has its own size again afterwards.
class ErsteMalungMitEinemThread : public QObject
{
public:
    explicit ErsteMalungMitEinemThread(QWindow *fenster)
        : QObject(fenster)
        , m_groesse(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        fenster->installEventFilter(this);
    }
    ~ErsteMalungMitEinemThread() override { zurueck(); }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        // The expose paints the window right after its filters; the timer runs after that paint.
        if (ereignis->type() == QEvent::Expose && static_cast<QWindow *>(objekt)->isExposed())
            QTimer::singleShot(0, this, [this] {
                zurueck();
                deleteLater();
            });
        return false;
    }

private:
    void zurueck()
    {
        QThreadPool *pool = QThreadPool::globalInstance();
        if (m_groesse > 0 && pool)
            pool->setMaxThreadCount(std::exchange(m_groesse, 0));
    }

    int m_groesse;
};

static void ersteMalungMitEinemThread(QWidget *fenster)
{
    if (fenster->windowHandle() && QThreadPool::globalInstance()->maxThreadCount() > 1)
        new ErsteMalungMitEinemThread(fenster->windowHandle());
}

static void zeigeStartseite()
{
    auto *start = new MainKaviStart(nullptr);
    start->setAttribute(Qt::WA_DeleteOnClose);
    start->show();
    ersteMalungMitEinemThread(start); // the first paint follows in the event loop
    fuerMessungBeenden(start);
}

static void ersteEinrichtungFertig()
{
    if (Fahrzeug::laden()) {
        zeigeStartseite();
        return;
    }
    qDebug() << "main: Fahrzeug::laden() nach Erst-Einrichtung fehlgeschlagen — Abbruch";
    meldeModal(Meldung::Art::Kritisch,
               QObject::tr("Das angelegte Fahrzeug konnte nicht geladen\nwerden. Bitte App neu starten."));
    QCoreApplication::quit();
}

// The first window: the start page, or first setup when no vehicle exists yet.
static void zeigeErstesFenster(QApplication &app)
{
    if (Fahrzeug::laden()) {
        zeigeStartseite();
        return;
    }
    meldeModal(Meldung::Art::Info,
               QObject::tr("Es ist noch kein Fahrzeug angelegt.\n\nDie App benötigt ein konfiguriertes Fahrzeug,\n"
                           "bevor du mit der Erfassung beginnen kannst.\n\n"
                           "Bitte im folgenden Dialog dein Fahrzeug anlegen."));
    auto *fahrzeug = new MainFahrzeug(nullptr);
    fahrzeug->setAttribute(Qt::WA_DeleteOnClose);
    fahrzeug->setzeErstEinrichtungsModus();
    QObject::connect(fahrzeug, &MainFahrzeug::erstEinrichtungFertig, &app, [] { ersteEinrichtungFertig(); });
    fahrzeug->show();
}

// Style and the names that settings, data folders and the window system know the program by.
static void identitaetSetzen()
{
    QApplication::setStyle("Fusion");
    QApplication::setOrganizationName("ve-dask");
    QApplication::setOrganizationDomain("ve-dask.de");
    QApplication::setApplicationName("Kavi-Vivar");
    QApplication::setApplicationVersion("1.0");
}

int main(int argc, char **argv)
{
    Schriftenvorlauf schriften;
    QApplication app(argc, argv);
    identitaetSetzen();

    Uebersetzer uebersetzer;
    ladeSpracheUndInstalliereTranslator(app, uebersetzer);

    // The seed folder and relative resources are found beside the executable.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    qDebug() << "main: Arbeitsverzeichnis =" << QDir::currentPath();

    if (!Pfade::init()) {
        meldeModal(Meldung::Art::Kritisch, QObject::tr("Das Datenverzeichnis konnte nicht initialisiert\nwerden. "
                                                       "Bitte Schreibrechte prüfen und App neu\nstarten."));
        return 1;
    }

    DbManager db;
    db.db_open();

    schriften.abwarten();
    zeigeErstesFenster(app);
    return app.exec();
}
