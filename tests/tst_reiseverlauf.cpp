// One journey through the whole program on one fresh data root, as a user goes through it: first setup,
// a trip with its costs, refuellings, day trips and a contact, the consumption, the queries, a backup, a
// change, the restore and the next start, an export and a change of vehicle. After each step the
// database and the files are checked, not just the screen. The same executable runs once with the German
// and once with the English interface (KAVI_REISE_SPRACHE), the latter also checking that no German text
// is left in the windows.
#include "reise.h"
#include "reiseschritte.h"

#include "dbmanager.h"
#include "fahrzeug.h"
#include "mainKaviStart.h"
#include "mainfahrzeug.h"
#include "neustart.h"
#include "pfade.h"

#include <QPointer>
#include <QSettings>
#include <QSqlDatabase>

#define main kavi_programm_main
#include "main.cpp"
#undef main

namespace {
QApplication &anwendung()
{
    return *static_cast<QApplication *>(QCoreApplication::instance());
}

// The windows start-up makes go, without close events (no quit question): the program has ended. The
// other windows go with them: a window has the start page as its parent, and the components a window
// keeps without a parent (a hidden place or photo panel, its message dialog) belong to that window,
// which deletes them itself. What is left is only hidden.
void alleFensterWeg()
{
    QList<QPointer<QWidget>> fenster;
    for (QWidget *w : QApplication::topLevelWidgets())
        fenster << w;
    for (const QPointer<QWidget> &w : fenster) {
        if (w && !w->parentWidget() && (qobject_cast<MainKaviStart *>(w) || qobject_cast<MainFahrzeug *>(w)))
            delete w.data();
    }
    for (const QPointer<QWidget> &w : fenster) {
        if (w)
            w->hide();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

void Reise::ersterStart(DialogAntworter &antworter)
{
    QVERIFY(Pfade::init());
    stand().datenwurzel = Pfade::datenWurzel();
    DbManager().db_open();
    QVERIFY(QSqlDatabase::database().isOpen());
    antworter.zurueck(); // the information that no vehicle exists yet
    zeigeErstesFenster(anwendung());
}

void Reise::naechsterStart()
{
    alleFensterWeg();
    TestUmgebung::datenbankSchliessen();
    QVERIFY(Pfade::init());
    QCOMPARE(Pfade::datenWurzel(), stand().datenwurzel);
    DbManager().db_open();
    QVERIFY(QSqlDatabase::database().isOpen());
    zeigeErstesFenster(anwendung());
    QVERIFY(startseite());
}

class TestReiseverlauf : public QObject
{
    Q_OBJECT

private:
    bool m_abgebrochen = false;

private slots:
    void init()
    {
        if (m_abgebrochen)
            QSKIP("ein früherer Schritt ist fehlgeschlagen");
    }
    void cleanup()
    {
        if (QTest::currentTestFailed())
            m_abgebrochen = true;
        Reise::pruefeDatenbank();
    }

    void schritt01_ersteEinrichtung() { Reise::ersteEinrichtung(); }
    void schritt02_reiseAnlegen() { Reise::reiseAnlegen(); }
    void schritt03_reisekosten() { Reise::reisekosten(); }
    void schritt04_tanken() { Reise::tanken(); }
    void schritt05_tagestrips() { Reise::tagestrips(); }
    void schritt06_kontakt() { Reise::kontakt(); }
    void schritt07_verbrauch() { Reise::verbrauch(); }
    void schritt08_abfragen() { Reise::abfragen(); }
    void schritt09_sicherung() { Reise::sicherung(); }
    void schritt10_aendernNachSicherung() { Reise::aendernNachSicherung(); }
    void schritt11_wiederherstellen() { Reise::wiederherstellen(); }
    void schritt12_reiseExport() { Reise::reiseExport(); }
    void schritt13_fahrzeugwechsel() { Reise::fahrzeugwechsel(); }

    void cleanupTestCase()
    {
        Neustart::zuruecksetzen();
        alleFensterWeg();
    }
};

int main(int argc, char **argv)
{
    TestUmgebung umgebung;
    QApplication app(argc, argv);
    identitaetSetzen();

    const QString sprache = qEnvironmentVariable("KAVI_REISE_SPRACHE", QStringLiteral("de_DE"));
    Reise::stand().sprache = sprache;
    QSettings().setValue("language", sprache);
    Uebersetzer uebersetzer;
    ladeSpracheUndInstalliereTranslator(app, uebersetzer);

    TestReiseverlauf tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_reiseverlauf.moc"
