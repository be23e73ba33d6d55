// Benchmark cases on a data root. Each case times one thing inside this process and prints
// "bench_ns <nanoseconds>" on standard output; bench/run.sh runs it as an "intern" entry.
//
//   kavi_bench FALL [ARGUMENT]        the data root is found like the program finds it (XDG_DATA_HOME)
//   kavi_bench --sql FALL [ARGUMENT]  runs the case untimed and prints, one a line, the statements that
//                                     filled its timed tables, bound values written in (for the sqlite3
//                                     shell as reference, bench/sqlite3_messen.sh)
//   kavi_bench --liste                the cases with what each one times
//
// A new case: a function that builds what it needs, times the one thing with a Stoppuhr and returns
// the nanoseconds (or -1 on failure), and one line in faelle() below. A window case typically creates
// the window on the journal and times opening and filling its table until it is visible (bisSichtbar).
#include "backupWorker.h"
#include "dbmanager.h"
#include "downloadWorker.h"
#include "fahrzeug.h"
#include "fsutils.h"
#include "hintergrundthread.h"
#include "mainDownload.h"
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
#include <QScrollArea>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTextStream>
#include <QWidget>
#include <QWindow>

#include <sqlite3.h>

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

// Notes the first event of one type: the first expose of a window (it paints the window before the event
// loop goes on), or the first paint of a widget.
class Merker : public QObject
{
public:
    explicit Merker(QEvent::Type art)
        : art(art)
    {
    }
    const QEvent::Type art;
    bool gesehen = false;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        if (ereignis->type() == art
            && (art != QEvent::Expose || static_cast<QWindow *>(objekt)->isExposed()))
            gesehen = true;
        return false;
    }
};

// Runs the event loop until the merker has seen its event, at most ten seconds.
bool warten(QObject *objekt, Merker &merker)
{
    objekt->installEventFilter(&merker);
    QElapsedTimer gesamt;
    gesamt.start();
    while (!merker.gesehen && gesamt.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    objekt->removeEventFilter(&merker);
    return merker.gesehen;
}

// Shows the widget and runs the event loop until its window has been exposed and painted.
bool bisSichtbar(QWidget *fenster)
{
    fenster->show();
    if (!fenster->windowHandle())
        return false;
    Merker merker(QEvent::Expose);
    return warten(fenster->windowHandle(), merker);
}

// Runs the event loop until the table of a shown window has been painted with what it holds now; when
// this returns, the painted window has also been handed to the screen. A table outside the window's
// visible part is never painted and counts as a failure.
bool bisGemalt(QTableView *tabelle)
{
    QWidget *flaeche = tabelle->viewport();
    if (flaeche->visibleRegion().isEmpty()) {
        fehler() << "kavi_bench: Tabelle " << tabelle->objectName() << " liegt nicht im sichtbaren Teil\n";
        return false;
    }
    Merker merker(QEvent::Paint);
    flaeche->update();
    return warten(flaeche, merker);
}

// Scrolls a table of a tall form into view, as the user does to see it, and waits until it is painted.
bool insBild(QTableView *tabelle)
{
    for (QWidget *w = tabelle->parentWidget(); w; w = w->parentWidget()) {
        if (auto *flaeche = qobject_cast<QScrollArea *>(w)) {
            flaeche->ensureWidgetVisible(tabelle);
            break;
        }
    }
    return bisGemalt(tabelle);
}

// ---- the statements behind a timed table, for the sqlite3 shell as reference ----

// Each statement run is noted with the rows it returned; a case hands over the one that filled its table.
struct Mitschnitt
{
    bool aktiv = false;
    sqlite3_stmt *anweisung = nullptr;
    QString text; // bound values written in
    qint64 zeilen = 0;
    QStringList tabellen;
};

Mitschnitt &mitschnitt()
{
    static Mitschnitt m;
    return m;
}

int spur(unsigned art, void *, void *p, void *x)
{
    Mitschnitt &m = mitschnitt();
    auto *anweisung = static_cast<sqlite3_stmt *>(p);
    if (art == SQLITE_TRACE_STMT) {
        // A trigger's statements come with a comment as text; they are part of the statement before.
        if (qstrncmp(static_cast<const char *>(x), "--", 2) == 0)
            return 0;
        char *text = sqlite3_expanded_sql(anweisung);
        m.anweisung = anweisung;
        m.text = QString::fromUtf8(text);
        m.zeilen = 0;
        sqlite3_free(text);
    } else if (art == SQLITE_TRACE_ROW && anweisung == m.anweisung) {
        ++m.zeilen;
    }
    return 0;
}

bool mitschnittStarten()
{
    const QVariant handle = QSqlDatabase::database().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3 *db = *static_cast<sqlite3 *const *>(handle.constData());
    if (!db || sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW, spur, nullptr) != SQLITE_OK)
        return false;
    mitschnitt().aktiv = true;
    return true;
}

// Called once a timed table is filled: its statement is the one run last, and it must have returned as
// many rows as the table shows (otherwise the window filled the table some other way).
bool tabelleGefuellt(const QTableView *tabelle)
{
    Mitschnitt &m = mitschnitt();
    if (!m.aktiv)
        return true;
    const int zeilen = tabelle->model() ? tabelle->model()->rowCount() : -1;
    if (m.text.isEmpty() || m.zeilen != zeilen) {
        fehler() << "kavi_bench --sql: letzte Anweisung lieferte " << m.zeilen << " Zeilen, die Tabelle zeigt "
                 << zeilen << ": " << m.text << '\n';
        return false;
    }
    m.tabellen << m.text;
    return true;
}

// ---- the journal ----

// The trip with the most events among those every trip list offers (the catch-all trips are left out), as
// the lists show it.
QString groessteReise()
{
    QSqlQuery q;
    if (!q.exec("SELECT reise_bezeichnung FROM tblreise JOIN tblereignis ON tblereignis.reise_id_f = tblreise.reise_id "
                "WHERE reise_bezeichnung NOT IN ('', 'Allgemein - Keine Vivar', 'Sonstige') "
                "GROUP BY reise_id ORDER BY COUNT(*) DESC, reise_id LIMIT 1")
        || !q.next()) {
        fehler() << "kavi_bench: keine Vivar mit Ereignissen: " << q.lastError().text() << '\n';
        return {};
    }
    return Stammdaten::anzeige(q.value(0).toString());
}

// Chooses the trip in a list as a click does.
bool waehlen(QComboBox *liste, const QString &reise)
{
    const int i = liste ? liste->findText(reise) : -1;
    if (i < 0) {
        fehler() << "kavi_bench: Vivar nicht in der Liste: " << reise << '\n';
        return false;
    }
    liste->setCurrentIndex(i);
    return liste->currentIndex() == i;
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

// One operation of a worker as its window runs it: on the worker's own thread, behind the progress
// dialog, until its finished signal has arrived. Also prints how many progress reports reached the window
// while the copy ran.
template <typename Worker>
qint64 workerArbeit(const char *slot, const std::function<void(HintergrundThread &)> &starten)
{
    QWidget fenster;
    fenster.show();
    auto *worker = new Worker;
    HintergrundThread hintergrund(&fenster, worker);
    QEventLoop schleife;
    bool ok = false;
    int fortschritte = 0;
    QObject::connect(worker, &Worker::progressUpdate, &fenster, [&] { ++fortschritte; });
    QObject::connect(worker, &Worker::finished, &fenster, [&](bool erfolg, const QString &text) {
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

qint64 backupArbeit(const char *slot, const std::function<void(HintergrundThread &)> &starten)
{
    return workerArbeit<BackupWorker>(slot, starten);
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

// The trip-cost window opened as the start page opens it, then the largest trip chosen: the wait from
// creating the window until it is visible, and the wait from choosing the trip until its costs are
// painted in the table. The user's scrolling down to the table in between is not timed.
qint64 reisekosten(const QString &)
{
    const QString reise = groessteReise();
    if (reise.isEmpty())
        return -1;
    QElapsedTimer uhr;
    uhr.start();
    auto *fenster = new MainReisekosten(nullptr);
    const bool sichtbar = bisSichtbar(fenster);
    const qint64 oeffnen = uhr.nsecsElapsed();
    auto *tabelle = kind<QTableView>(*fenster, "tableReisekosten");
    auto *auswahl = kind<QComboBox>(*fenster, "comboReiseAuswahl");
    bool ok = sichtbar && tabelle && auswahl && insBild(tabelle);
    qint64 fuellen = 0;
    if (ok) {
        uhr.restart();
        ok = waehlen(auswahl, reise) && bisGemalt(tabelle);
        fuellen = uhr.nsecsElapsed();
    }
    ok = ok && tabelleGefuellt(tabelle);
    delete fenster;
    return ok ? oeffnen + fuellen : -1;
}

// One frame of the query window: opened from the menu, then the trip chosen; timed from the choice until
// the frame's table is painted. Back to the menu afterwards.
qint64 abfrageFrame(QWidget *fenster, const char *knopf, const char *liste, const char *tabelleName,
                    const char *zurueck, const QString &reise)
{
    auto *oeffnen = kind<QPushButton>(*fenster, knopf);
    auto *auswahl = kind<QComboBox>(*fenster, liste);
    auto *tabelle = kind<QTableView>(*fenster, tabelleName);
    auto *menue = kind<QPushButton>(*fenster, zurueck);
    if (!oeffnen || !auswahl || !tabelle || !menue)
        return -1;
    oeffnen->click();
    if (!insBild(tabelle))
        return -1;
    QElapsedTimer uhr;
    uhr.start();
    const bool ok = waehlen(auswahl, reise) && bisGemalt(tabelle);
    const qint64 ns = uhr.nsecsElapsed();
    if (!ok || !tabelleGefuellt(tabelle))
        return -1;
    menue->click();
    return ns;
}

// The query window's day-trip and trip-cost queries of the largest trip: the two waits, added up. With
// the argument "tagestrips" or "reisekosten" only that frame is timed.
qint64 abfragen(const QString &nur)
{
    if (!nur.isEmpty() && nur != "tagestrips" && nur != "reisekosten") {
        fehler() << "kavi_bench abfragen: tagestrips, reisekosten oder nichts erwartet\n";
        return -1;
    }
    const QString reise = groessteReise();
    if (reise.isEmpty())
        return -1;
    auto *fenster = new MainAbfragen(nullptr);
    bool ok = bisSichtbar(fenster);
    qint64 ns = 0;
    if (ok && nur != "reisekosten") {
        const qint64 trips = abfrageFrame(fenster, "pushTagestrip", "comboTripReise", "tableTrip", "pushBackTrip", reise);
        ok = trips >= 0;
        ns += trips;
    }
    if (ok && nur != "tagestrips") {
        const qint64 kosten = abfrageFrame(fenster, "pushReisekosten", "comboKostenReise", "tableReisekosten",
                                           "pushBackKosten", reise);
        ok = kosten >= 0;
        ns += kosten;
    }
    delete fenster;
    return ok ? ns : -1;
}

// The trip whose events name the most files, and those files (read untimed, as the window reads them).
MainDownload::Reisedateien groessteReise(QString *name)
{
    MainDownload::Reisedateien beste;
    int meiste = -1;
    QSqlQuery q("SELECT reise_bezeichnung FROM tblreise WHERE reise_bezeichnung NOT IN "
                "('', 'Allgemein - Keine Vivar', 'Sonstige') ORDER BY reise_id");
    while (q.next()) {
        const MainDownload::Reisedateien d = MainDownload::dateienDerReise(q.value(0).toString(), Pfade::pdfRoot());
        const int zahl = d.fotos.namen.size() + d.tracks.namen.size() + d.texte.namen.size();
        if (zahl > meiste) {
            meiste = zahl;
            beste = d;
            *name = q.value(0).toString();
        }
    }
    aus() << "bench_dateien " << meiste << '\n';
    return beste;
}

const QString kBenchExport = "/bench_export";

// The export button's work for the largest trip: its photos, tracks and texts into a new folder.
qint64 exportReise(const QString &)
{
    QString reise;
    const MainDownload::Reisedateien d = groessteReise(&reise);
    const QString ziel = Pfade::datenWurzel() + kBenchExport + "/" + MainDownload::sanitizePath(reise);
    FsUtils::removeDirRecursive(Pfade::datenWurzel() + kBenchExport);
    const qint64 ns = workerArbeit<DownloadWorker>("doDownload", [&](HintergrundThread &h) {
        h.starten("Download", "Download wird gestartet...", "Abbrechen", "doDownload", Pfade::pdfRoot(), ziel,
                  d.fotos.namen, d.tracks.namen, d.texte.namen);
    });
    FsUtils::removeDirRecursive(Pfade::datenWurzel() + kBenchExport);
    return ns;
}

// cp of the same file lists into empty folders, one cp per kind.
qint64 exportReferenz(const QString &)
{
    QString reise;
    const MainDownload::Reisedateien d = groessteReise(&reise);
    const QString ziel = Pfade::datenWurzel() + kBenchExport + "/" + MainDownload::sanitizePath(reise);
    FsUtils::removeDirRecursive(Pfade::datenWurzel() + kBenchExport);
    const struct
    {
        const char *ordner;
        const QStringList &namen;
    } arten[] = {{"Fotos", d.fotos.namen}, {"Navigation", d.tracks.namen}, {"Texte", d.texte.namen}};
    QElapsedTimer uhr;
    uhr.start();
    bool ok = true;
    for (const auto &a : arten) {
        if (a.namen.isEmpty())
            continue;
        QStringList argumente{"-t", ziel + "/" + a.ordner, "--"};
        for (const QString &n : a.namen) {
            // Only what exists, as the worker copies only that.
            if (QFileInfo(Pfade::pdfRoot() + "/" + a.ordner + "/" + n).isFile())
                argumente << Pfade::pdfRoot() + "/" + a.ordner + "/" + n;
        }
        ok = QDir().mkpath(ziel + "/" + a.ordner) && QProcess::execute("cp", argumente) == 0 && ok;
    }
    const qint64 ns = uhr.nsecsElapsed();
    FsUtils::removeDirRecursive(Pfade::datenWurzel() + kBenchExport);
    return ok ? ns : -1;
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
        {"reisekosten", "Reisekostenfenster öffnen, größte Vivar wählen, bis ihre Tabelle gemalt ist", reisekosten},
        {"abfragen", "Abfragefenster: größte Vivar in Tagestrips und Reisekosten wählen, bis jede Tabelle "
                     "gemalt ist (Summe; Argument tagestrips oder reisekosten: nur dieser Teil)", abfragen},
        {"tagestrip", "Tagestrip-Fenster auf der Vivar mit den meisten Etappen, Tabelle aufgeklappt, bis sichtbar",
         tagestrip},
        {"export", "Export der Vivar mit den meisten Dateien durch den Download-Worker, bis finished da ist",
         exportReise},
        {"export_cp", "cp derselben Dateilisten der größten Vivar in leere Ordner (Referenz)", exportReferenz},
        {"verbrauch", "Verbrauch über alle Diesel-Tankungen der größten Vivar rechnen und zeigen", verbrauch},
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
    const bool nurSql = args.size() >= 2 && args.at(1) == "--sql";
    const int nr = nurSql ? 2 : 1;
    const Fall *fall = nullptr;
    for (const Fall &f : faelle()) {
        if (args.size() > nr && args.at(nr) == QLatin1String(f.name))
            fall = &f;
    }
    if (!fall) {
        fehler() << "Aufruf: kavi_bench [--sql] FALL [ARGUMENT] | --liste\n";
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
    if (nurSql && !mitschnittStarten()) {
        fehler() << "kavi_bench --sql: die Verbindung ist keine SQLite-Verbindung dieser Bibliothek\n";
        return 1;
    }
    const qint64 ns = fall->messen(args.value(nr + 1));
    db.db_close();
    if (ns < 0) {
        fehler() << "kavi_bench: Fall " << fall->name << " fehlgeschlagen\n";
        return 1;
    }
    if (!nurSql) {
        aus() << "bench_ns " << ns << '\n';
        return 0;
    }
    if (mitschnitt().tabellen.isEmpty()) {
        fehler() << "kavi_bench --sql: Fall " << fall->name << " füllt keine gemessene Tabelle\n";
        return 1;
    }
    for (const QString &anweisung : mitschnitt().tabellen)
        aus() << anweisung << ";\n";
    return 0;
}
