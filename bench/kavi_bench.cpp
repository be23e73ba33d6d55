// Benchmark cases on a data root. Each case times one thing inside this process and prints
// "bench_ns <nanoseconds>" on standard output; bench/run.sh runs it as an "intern" entry.
//
//   kavi_bench FALL [ARGUMENT]    the data root is found like the program finds it (XDG_DATA_HOME)
//   kavi_bench --liste            the cases with what each one times
//
// A new case: a function that builds what it needs, times the one thing with a Stoppuhr and returns
// the nanoseconds (or -1 on failure), and one line in faelle() below. A window case typically creates
// the window on the journal and times opening and filling its table until it is visible (bisSichtbar).
#include "backupWorker.h"
#include "dbmanager.h"
#include "fahrzeug.h"
#include "fsutils.h"
#include "hintergrundthread.h"
#include "mainKaviStart.h"
#include "mainabfragen.h"
#include "mainreisekosten.h"
#include "maintanken.h"
#include "maintrip.h"
#include "mainverbrauch.h"
#include "pfade.h"
#include "stammdaten.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTextStream>
#include <QWidget>
#include <QWindow>

#include <functional>

namespace {

QTextStream &aus()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream &fehler()
{
    static QTextStream s(stderr);
    return s;
}

// Notes the first expose of a window; the expose paints the window before the event loop goes on.
class ExposeMerker : public QObject
{
public:
    using QObject::QObject;
    bool gesehen = false;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Expose && static_cast<QWindow *>(objekt)->isExposed())
            gesehen = true;
        return false;
    }
};

// Shows the widget and runs the event loop until its window has been exposed and painted.
bool bisSichtbar(QWidget *fenster)
{
    fenster->show();
    if (!fenster->windowHandle())
        return false;
    ExposeMerker merker;
    fenster->windowHandle()->installEventFilter(&merker);
    QElapsedTimer gesamt;
    gesamt.start();
    while (!merker.gesehen && gesamt.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    fenster->windowHandle()->removeEventFilter(&merker);
    return merker.gesehen;
}

// The start page as the program shows it after start-up, until it is visible.
qint64 startseite(const QString &)
{
    QElapsedTimer uhr;
    uhr.start();
    auto *start = new MainKaviStart(nullptr);
    const bool ok = bisSichtbar(start);
    const qint64 ns = uhr.nsecsElapsed();
    delete start;
    return ok ? ns : -1;
}

// The trip with the most day legs, as its name is shown; empty when there is none.
QString groessteTagestripReise()
{
    QSqlQuery q;
    if (!q.exec("SELECT r.reise_bezeichnung FROM tblereignis e JOIN tblreise r ON r.reise_id = e.reise_id_f "
                "WHERE e.trip_id_f IS NOT NULL GROUP BY r.reise_id ORDER BY COUNT(*) DESC, r.reise_id LIMIT 1")
        || !q.next())
        return {};
    return Stammdaten::anzeige(q.value(0).toString());
}

// The day-trip window opened on the trip with the most day legs and its table folded out, with the
// photo and text lists of every leg, until it is visible.
qint64 tagestrip(const QString &)
{
    const QString reise = groessteTagestripReise();
    if (reise.isEmpty()) {
        fehler() << "kavi_bench tagestrip: keine Tagesetappen\n";
        return -1;
    }
    QElapsedTimer uhr;
    uhr.start();
    auto *fenster = new MainTrip(nullptr);
    auto *reisen = fenster->findChild<QComboBox *>("comboTripReise");
    reisen->setCurrentText(reise);
    fenster->findChild<QPushButton *>("pushTableShow")->click();
    const bool ok = bisSichtbar(fenster) && reisen->currentText() == reise;
    const qint64 ns = uhr.nsecsElapsed();
    delete fenster;
    return ok ? ns : -1;
}

// The refuelling window with every refuelling of every trip in its three tables, until it is visible.
// Without a chosen trip the tables list all trips, so the trip list is emptied once the window stands.
qint64 tanken(const QString &)
{
    QElapsedTimer uhr;
    uhr.start();
    auto *fenster = new MainTanken(nullptr);
    if (auto *reise = fenster->findChild<QComboBox *>("comboTankenReise"))
        reise->clear();
    const bool ok = bisSichtbar(fenster);
    const qint64 ns = uhr.nsecsElapsed();
    delete fenster;
    return ok ? ns : -1;
}

// The trip with the most trip costs, as its name is shown; empty when there is none.
QString groessteReisekostenReise()
{
    QSqlQuery q;
    q.prepare("SELECT r.reise_bezeichnung FROM tblereignis e JOIN tblreise r ON r.reise_id = e.reise_id_f "
              "WHERE e.kost_id_f IS NOT NULL AND e.reisekost_id_f != ? "
              "GROUP BY r.reise_id ORDER BY COUNT(*) DESC, r.reise_id LIMIT 1");
    q.addBindValue(MainTanken::REISEKOST_ID_TANKEN);
    if (!q.exec() || !q.next())
        return {};
    return Stammdaten::anzeige(q.value(0).toString());
}

// The trip-cost window opened, the trip with the most trip costs chosen and its table filled, until the
// window is visible.
qint64 reisekosten(const QString &)
{
    const QString reise = groessteReisekostenReise();
    if (reise.isEmpty()) {
        fehler() << "kavi_bench reisekosten: keine Reisekosten\n";
        return -1;
    }
    QElapsedTimer uhr;
    uhr.start();
    auto *fenster = new MainReisekosten(nullptr);
    auto *reisen = fenster->findChild<QComboBox *>("comboReiseAuswahl");
    reisen->setCurrentText(reise);
    const bool ok = bisSichtbar(fenster) && reisen->currentText() == reise
                    && fenster->findChild<QTableView *>("tableReisekosten")->model()->rowCount() > 0;
    const qint64 ns = uhr.nsecsElapsed();
    delete fenster;
    return ok ? ns : -1;
}

// Reference for window cases: a bare widget of the same toolkit, until it is visible.
qint64 leeresFenster(const QString &)
{
    QElapsedTimer uhr;
    uhr.start();
    auto *fenster = new QWidget;
    const bool ok = bisSichtbar(fenster);
    const qint64 ns = uhr.nsecsElapsed();
    delete fenster;
    return ok ? ns : -1;
}

// Reference for table cases: the query alone, every value of every row read once through Qt's SQL.
qint64 sqlLesen(const QString &sql)
{
    QElapsedTimer uhr;
    uhr.start();
    QSqlQuery q;
    if (!q.exec(sql)) {
        fehler() << "kavi_bench sql: " << q.lastError().text() << '\n';
        return -1;
    }
    qint64 gelesen = 0;
    while (q.next()) {
        for (int i = 0; i < q.record().count(); ++i)
            gelesen += q.value(i).isValid();
    }
    const qint64 ns = uhr.nsecsElapsed();
    aus() << "bench_zellen " << gelesen << '\n';
    return ns;
}

// One operation of the backup worker as the backup window runs it: on the worker's own thread, behind the
// progress dialog, until its finished signal has arrived. Also prints how many progress reports reached
// the window while the copy ran.
qint64 backupArbeit(const char *slot, const std::function<void(HintergrundThread &)> &starten)
{
    QWidget fenster;
    fenster.show();
    auto *worker = new BackupWorker;
    HintergrundThread hintergrund(&fenster, worker);
    QEventLoop schleife;
    bool ok = false;
    int fortschritte = 0;
    QObject::connect(worker, &BackupWorker::progressUpdate, &fenster, [&] { ++fortschritte; });
    QObject::connect(worker, &BackupWorker::finished, &fenster, [&](bool erfolg, const QString &text) {
        ok = erfolg;
        if (!erfolg)
            fehler() << "kavi_bench " << slot << ": " << text << '\n';
        hintergrund.beendet();
        schleife.quit();
    });
    QElapsedTimer uhr;
    uhr.start();
    starten(hintergrund);
    schleife.exec();
    const qint64 ns = uhr.nsecsElapsed();
    aus() << "bench_fortschritt " << fortschritte << '\n';
    return ok ? ns : -1;
}

// "cp -a" of the given paths into a new folder: the reference for the backup and the restore.
qint64 cpA(const QStringList &quellen, const QString &ziel)
{
    QDir().mkpath(ziel);
    QElapsedTimer uhr;
    uhr.start();
    const int code = QProcess::execute("cp", QStringList{"-a"} + quellen + QStringList{ziel});
    const qint64 ns = uhr.nsecsElapsed();
    FsUtils::removeDirRecursive(ziel);
    return code == 0 ? ns : -1;
}

const QString kBenchBackup = "kavi_backup_bench";

// The backup button's work: database and document tree into a new backup folder, checked.
qint64 backup(const QString &)
{
    const QString ziel = Pfade::backups() + "/" + kBenchBackup;
    FsUtils::removeDirRecursive(ziel);
    const qint64 ns = backupArbeit("doBackup", [&](HintergrundThread &h) {
        h.starten("Backup", "Backup wird gestartet...", "Abbrechen", "doBackup", Pfade::db(), Pfade::pdfRoot(), ziel,
                  QString("1.0"), QStringList());
    });
    FsUtils::removeDirRecursive(ziel);
    return ns;
}

qint64 backupReferenz(const QString &)
{
    return cpA({Pfade::db(), Pfade::pdfRoot()}, Pfade::backups() + "/" + kBenchBackup);
}

// A backup of the journal, made untimed, as the source of a restore.
QString restoreQuelle()
{
    const QString quelle = Pfade::backups() + "/" + kBenchBackup;
    if (!QFileInfo::exists(quelle + "/kavi_reise.db")
        && (!QDir().mkpath(quelle) || !FsUtils::copyFile(Pfade::db(), quelle + "/kavi_reise.db")
            || !FsUtils::copyDirRecursive(Pfade::pdfRoot(), quelle + "/PDF", FsUtils::FailIfExists)))
        return QString();
    return quelle;
}

// A restore of that backup: staged copy, check of its database, swap. The journal is the same afterwards;
// the data moved aside go again.
qint64 restore(const QString &)
{
    const QString quelle = restoreQuelle();
    if (quelle.isEmpty())
        return -1;
    const QString beiseite = Pfade::preRestore() + "/bench";
    FsUtils::removeDirRecursive(beiseite);
    const qint64 ns = backupArbeit("doRestore", [&](HintergrundThread &h) {
        h.starten("Restore", "Restore wird gestartet...", "Abbrechen", "doRestore", quelle, Pfade::db(),
                  Pfade::pdfRoot(), beiseite);
    });
    FsUtils::removeDirRecursive(beiseite);
    FsUtils::removeDirRecursive(quelle);
    return ns;
}

qint64 restoreReferenz(const QString &)
{
    const QString quelle = restoreQuelle();
    if (quelle.isEmpty())
        return -1;
    const qint64 ns = cpA({quelle + "/kavi_reise.db", quelle + "/PDF"}, Pfade::datenWurzel() + "/bench_referenz");
    FsUtils::removeDirRecursive(quelle);
    return ns;
}

// The trip with the most Diesel refuellings and its first and last full-tank date; bench/verbrauch_sqlite.sh
// picks the same.
const QString GROESSTE_VIVAR_DIESEL = QStringLiteral(
    "SELECT tblreise.reise_bezeichnung, MIN(CASE WHEN tbltanken.tank_voll = 'Ja' THEN tblereignis.erg_dat_von END), "
    "MAX(CASE WHEN tbltanken.tank_voll = 'Ja' THEN tblereignis.erg_dat_von END) FROM tblereignis "
    "INNER JOIN tbltanken ON tbltanken.tank_id = tblereignis.tank_id_f "
    "INNER JOIN tblreise ON tblreise.reise_id = tblereignis.reise_id_f "
    "WHERE tblereignis.reisekost_id_f = 6 AND tbltanken.tankKat_id_f = 1 "
    "GROUP BY tblereignis.reise_id_f ORDER BY COUNT(*) DESC, tblereignis.reise_id_f LIMIT 1");

template <typename T>
T *kind(QWidget &fenster, const char *name)
{
    T *t = fenster.findChild<T *>(QLatin1String(name));
    if (!t)
        fehler() << "kavi_bench: " << name << " fehlt\n";
    return t;
}

// The consumption window's calculation over all Diesel refuellings of the largest trip, from the press of
// "Berechnung starten" until the table and the results are filled; choosing trip, kind and span is not timed.
qint64 verbrauch(const QString &)
{
    QSqlQuery q;
    if (!q.exec(GROESSTE_VIVAR_DIESEL) || !q.next()) {
        fehler() << "kavi_bench verbrauch: keine Diesel-Tankungen " << q.lastError().text() << '\n';
        return -1;
    }
    const QString reise = q.value(0).toString();
    const QString von = q.value(1).toString();
    const QString bis = q.value(2).toString();
    q.finish();

    MainVerbrauch fenster(nullptr);
    if (!bisSichtbar(&fenster))
        return -1;
    auto *reiseListe = kind<QComboBox>(fenster, "comboTankenReise");
    auto *artListe = kind<QComboBox>(fenster, "comboTankenWas");
    auto *startListe = kind<QComboBox>(fenster, "comboDatumStart");
    auto *endListe = kind<QComboBox>(fenster, "comboDatumEnd");
    auto *knopf = kind<QPushButton>(fenster, "pushSpeichern");
    auto *liter = kind<QLineEdit>(fenster, "lineVerbGes");
    if (!reiseListe || !artListe || !startListe || !endListe || !knopf || !liter)
        return -1;
    reiseListe->setCurrentText(Stammdaten::anzeige(reise));
    artListe->setCurrentText(Stammdaten::anzeige("Diesel"));
    startListe->setCurrentText(von);
    endListe->setCurrentText(bis);
    if (startListe->currentText() != von || endListe->currentText() != bis) {
        fehler() << "kavi_bench verbrauch: Zeitraum " << von << " bis " << bis << " nicht wählbar\n";
        return -1;
    }

    QElapsedTimer uhr;
    uhr.start();
    knopf->click();
    const qint64 ns = uhr.nsecsElapsed();
    if (liter->text().isEmpty()) {
        fehler() << "kavi_bench verbrauch: keine Berechnung fuer " << reise << '\n';
        return -1;
    }
    aus() << "bench_verbrauch " << reise << " " << von << " " << bis << " " << liter->text() << '\n';
    return ns;
}

// The real trip with the most events that meet bedingung, as the query window's trip list shows it.
QString groessteReise(const QString &bedingung)
{
    QSqlQuery q;
    if (!q.exec("SELECT tblreise.reise_bezeichnung FROM tblereignis INNER JOIN tblreise ON tblreise.reise_id = "
                "tblereignis.reise_id_f WHERE tblreise.reise_bezeichnung NOT IN ('', 'Allgemein - Keine Vivar', "
                "'Sonstige') AND " + bedingung + " GROUP BY tblereignis.reise_id_f ORDER BY COUNT(*) DESC, "
                "tblereignis.reise_id_f LIMIT 1")
        || !q.next()) {
        fehler() << "kavi_bench: keine Vivar gefunden: " << q.lastError().text() << '\n';
        return {};
    }
    return Stammdaten::anzeige(q.value(0).toString());
}

// The query window is open on one frame; timed is the choice of the trip until its table is filled and
// painted (date lists, query, table, sum).
qint64 abfrageLaden(const char *menueKnopf, const char *reiseListe, const QString &reise)
{
    if (reise.isEmpty())
        return -1;
    MainAbfragen fenster;
    if (!bisSichtbar(&fenster))
        return -1;
    auto *knopf = fenster.findChild<QPushButton *>(menueKnopf);
    auto *liste = fenster.findChild<QComboBox *>(reiseListe);
    const int eintrag = liste ? liste->findText(reise) : -1;
    if (!knopf || eintrag < 0)
        return -1;
    knopf->click();
    QCoreApplication::processEvents();
    QElapsedTimer uhr;
    uhr.start();
    liste->setCurrentIndex(eintrag);
    QCoreApplication::processEvents();
    return uhr.nsecsElapsed();
}

qint64 abfrageTrip(const QString &)
{
    return abfrageLaden("pushTagestrip", "comboTripReise", groessteReise("tblereignis.trip_id_f IS NOT NULL"));
}

qint64 abfrageKosten(const QString &)
{
    return abfrageLaden("pushReisekosten", "comboKostenReise",
                        groessteReise("tblereignis.kost_id_f IS NOT NULL AND tblereignis.reisekost_id_f != 6"));
}

struct Fall
{
    const char *name;
    const char *was;
    std::function<qint64(const QString &)> messen;
};

const QList<Fall> &faelle()
{
    static const QList<Fall> liste = {
        {"startseite", "Startseite bauen und zeigen, bis sie sichtbar ist", startseite},
        {"tanken", "Tankfenster bauen, alle Tankungen aller Vivars in den drei Tabellen, bis sichtbar", tanken},
        {"leeres_fenster", "leeres QWidget zeigen, bis es sichtbar ist (Referenz)", leeresFenster},
        {"sql", "eine SQL-Abfrage (Argument) ausführen und alle Werte lesen (Referenz)", sqlLesen},
        {"backup", "Backup von Datenbank und PDF-Ordner durch den Backup-Worker, bis finished da ist", backup},
        {"backup_cp", "cp -a von Datenbank und PDF-Ordner in einen neuen Ordner (Referenz)", backupReferenz},
        {"restore", "Restore eines Backups durch den Backup-Worker, bis finished da ist", restore},
        {"restore_cp", "cp -a der Datenbank und des PDF-Ordners eines Backups ins Datenverzeichnis (Referenz)",
         restoreReferenz},
        {"abfrage_trip", "Abfragen: Tagestrips der größten Vivar laden, bis die Tabelle gezeichnet ist", abfrageTrip},
        {"abfrage_kosten", "Abfragen: Reisekosten der größten Vivar laden, bis die Tabelle gezeichnet ist",
         abfrageKosten},
        {"tagestrip", "Tagestrip-Fenster auf der Vivar mit den meisten Etappen, Tabelle aufgeklappt, bis sichtbar",
         tagestrip},
        {"verbrauch", "Verbrauch über alle Diesel-Tankungen der größten Vivar rechnen und zeigen", verbrauch},
        {"reisekosten", "Reisekostenfenster auf der Vivar mit den meisten Reisekosten, Tabelle gefüllt, bis sichtbar",
         reisekosten},
    };
    return liste;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    QApplication::setOrganizationName("ve-dask");
    QApplication::setOrganizationDomain("ve-dask.de");
    QApplication::setApplicationName("Kavi-Vivar");
    QApplication::setApplicationVersion("1.0");
    const QStringList args = app.arguments();
    if (args.size() >= 2 && args.at(1) == "--liste") {
        for (const Fall &f : faelle())
            aus() << f.name << "\t" << f.was << '\n';
        return 0;
    }
    const Fall *fall = nullptr;
    for (const Fall &f : faelle()) {
        if (args.size() >= 2 && args.at(1) == QLatin1String(f.name))
            fall = &f;
    }
    if (!fall) {
        fehler() << "Aufruf: kavi_bench FALL [ARGUMENT] | --liste\n";
        return 2;
    }
    // The same start as the program: data root, database with its upkeep, vehicle profile.
    if (!Pfade::init()) {
        fehler() << "kavi_bench: Datenwurzel nicht nutzbar\n";
        return 1;
    }
    DbManager db;
    db.db_open();
    Fahrzeug::laden();
    const qint64 ns = fall->messen(args.value(2));
    db.db_close();
    if (ns < 0) {
        fehler() << "kavi_bench: Fall " << fall->name << " fehlgeschlagen\n";
        return 1;
    }
    aus() << "bench_ns " << ns << '\n';
    return 0;
}
