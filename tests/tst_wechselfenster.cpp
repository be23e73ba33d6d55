// The vehicle change and the archive deletion as the user drives them in the vehicles window.
#include "dbmanager.h"
#include "dialogantworter.h"
#include "fensterhilfe.h"
#include "fahrzeug.h"
#include "fsutils.h"
#include "mainfahrzeug.h"
#include "meldung.h"
#include "neustart.h"
#include "pfade.h"
#include "testumgebung.h"
#include "urlrecorder.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QTranslator>

using Fensterhilfe::meldungstext;

namespace {

// One restart as the program asked for it, recorded by the starter set in initTestCase() instead
// of being carried out.
struct Start
{
    QString programm;
    QStringList argumente;
    QString arbeitsordner;
};

// Returns -1 when the query fails or has no row, so a broken query cannot pass for a count of 0.
int anzahl(const QString &abfrage)
{
    QSqlQuery q(abfrage);
    return q.next() ? q.value(0).toInt() : -1;
}

// The values are bound by position. The ninth is the active flag; the tenth and eleventh, archive
// path and archive date, stay null for a vehicle that is not archived.
const QString kFahrzeug = "INSERT INTO tblfahrzeug (fahrzeug_id, fahrzeug_bez, fahrzeug_fin, fahrzeug_erstzul,"
                          " kraftstoff_haupt, hat_adblue, hat_gas, fahrzeug_bem, fahrzeug_aktiv, archiv_db_pfad,"
                          " fahrzeug_archiv_datum) VALUES (?,?,?,?,?,?,?,?,?,?,?)";

} // namespace

// Each test prepares database rows, opens the window, queues the answers to the coming dialogs and
// only then clicks. The replaced restart handlers write to the members, which init() clears before
// each test.
class TestWechselFenster : public QObject
{
    Q_OBJECT

private:
    // Turns null when the window is destroyed, so cleanup() may delete it even after a test that
    // opened none.
    QPointer<MainFahrzeug> m_fenster;
    QList<Start> m_starts;
    int m_beendet = 0;
    // Read once when the test object is built; the expected names of archive and backup are formed
    // with it.
    QString m_heute = QDate::currentDate().toString("yyyy-MM-dd");

    template<typename T>
    T *w(const char *name)
    {
        // Dereferences the window, so oeffnen() must have run before.
        return Fensterhilfe::kind<T>(*m_fenster, name);
    }

    void oeffnen()
    {
        // The window has no parent and belongs to the test; cleanup() deletes it.
        m_fenster = new MainFahrzeug(nullptr);
        Fensterhilfe::zeigen(m_fenster);
    }

    // Fills the form for the new vehicle but leaves the FIN and the remark empty, which the
    // confirmation then shows as "(leer)".
    void neuEingeben(const QString &bez)
    {
        w<QPushButton>("pushNeuStart")->click();
        w<QLineEdit>("lineNeuBez")->setText(bez);
        // Index 2 is the entry shown as "Benzin", or "Petrol" in English; the tests below check
        // both texts.
        w<QComboBox>("comboNeuKraftstoff")->setCurrentIndex(2);
        w<QRadioButton>("radioNeuAdblueNein")->click();
        w<QRadioButton>("radioNeuGasJa")->click();
        w<QDateEdit>("dateNeuErstzul")->setDate(QDate(2024, 3, 15));
    }

    // An archived vehicle as a change leaves it: row 1 archived with its read-only archive, row 2 active.
    QString archivAnlegen(const QString &pfad = QString())
    {
        // Without an argument the archive lies where the program would put it; a path of its own
        // serves the test with an archive outside that folder.
        const QString db = pfad.isEmpty() ? Pfade::archivDbFuer("alt_bus_2025-01-01") : pfad;
        // QFile::copy() creates no folders, so the target folder must exist first.
        QDir().mkpath(QFileInfo(db).absolutePath());
        QFile::copy(TestUmgebung::gebauterSeed() + "/kavi_reise.db", db);
        const QString pdf = QFileInfo(db).absolutePath() + "/PDF";
        TestUmgebung::schreibeDatei(pdf + "/Fotos/a.jpg", "A");
        TestUmgebung::schreibeDatei(pdf + "/Navigation/tour.gpx", "G");
        // The read-only marking comes last, since the files above could not be written into a
        // protected folder.
        FsUtils::setFileReadonly(db);
        FsUtils::setDirReadonlyRecursive(pdf);
        TestUmgebung::sql(kFahrzeug, {1, "Alt Bus", "WDB-ALT", "2001-01-01", "Diesel", 0, 0, "", 0, db, "2025-01-01"});
        TestUmgebung::sql(kFahrzeug, {2, "Camper", "WDB-NEU", "2020-01-01", "Diesel", 1, 1, "", 1, QVariant(), QVariant()});
        // Reads the active vehicle again, because the rows were inserted behind the program's
        // back.
        Fahrzeug::laden();
        return db;
    }

    // Emits the signal of the table directly, with no mouse event. The row is found by the id in
    // column 0; an unknown id emits nothing.
    void doppelklickAufFahrzeug(const QString &id)
    {
        auto *modell = qobject_cast<QStandardItemModel *>(w<QTableView>("tableFahrzeug")->model());
        for (int r = 0; r < modell->rowCount(); ++r) {
            if (modell->index(r, 0).data().toString() == id)
                emit w<QTableView>("tableFahrzeug")->doubleClicked(modell->index(r, 2));
        }
    }

    void archivZeigen()
    {
        doppelklickAufFahrzeug("1");
        // A failed check in a helper only leaves the helper: the test is marked as failed, but its
        // slot goes on.
        QVERIFY(w<QFrame>("frameArchiv")->isVisible());
    }

    // Opens the archived vehicle and answers every dialog of the deletion with a go-ahead.
    QStringList ganzLoeschen(const QString &getippt)
    {
        oeffnen();
        archivZeigen();
        DialogAntworter antworter;
        // The answers are used in this order: safeguard dialog, first question, typed name or FIN,
        // last question. They must be queued before the click, which returns only after the
        // dialogs are done.
        antworter.knopf("pushWeiter").ja().text(getippt).ja();
        w<QPushButton>("pushArcLoeschen")->click();
        // QVERIFY2 contains a bare return, which does not compile in a function with a return
        // value; the lambda gives it a void one.
        [&] { QVERIFY2(antworter.unerwartet().isEmpty(), qPrintable(antworter.unerwartet().join("; "))); }();
        return antworter.protokoll();
    }

    // A snapshot to compare before and after: size of the archive database, number of files,
    // permissions of a folder and the vehicle row. Equal lists mean that the deletion touched none
    // of these.
    QStringList archivStand(const QString &db)
    {
        const QString pdf = QFileInfo(db).absolutePath() + "/PDF";
        // The mask keeps the permission bits of owner, group and others and drops 0x0700, those of
        // the current user.
        return {QString::number(QFileInfo(db).size()), QString::number(FsUtils::countFiles(pdf)),
                QString::number(QFileInfo(pdf + "/Fotos").permissions() & 0x7077, 16),
                QString::number(anzahl("SELECT COUNT(*) FROM tblfahrzeug WHERE fahrzeug_id = 1"))};
    }

private slots:
    void initTestCase()
    {
        // Without this the tests would start the real program again. Returning true reports a
        // successful start, so the window goes on to end the program, which the second handler
        // only counts.
        Neustart::setzeStarter([this](const QString &p, const QStringList &a, const QString &o) {
            m_starts << Start{p, a, o};
            return true;
        });
        Neustart::setzeBeender([this] { ++m_beendet; });
    }

    // The handlers stay set for the whole run, so their records are cleared here; otherwise a
    // restart of an earlier test would count in the next one.
    void init()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
        m_starts.clear();
        m_beendet = 0;
    }

    void cleanup()
    {
        delete m_fenster;
        // A message still on display would be found by the next test that expects none.
        if (Meldung *m = DialogAntworter::sichtbareMeldung())
            m->hide();
    }

    void cleanupTestCase()
    {
        // Both handlers captured this object and must not outlive it.
        Neustart::zuruecksetzen();
    }

    void wechselBisZumNeustart()
    {
        QVERIFY(TestUmgebung::sql(kFahrzeug, {1, "Camper B-Klasse 544", "WDB1", "2019-06-01", "Diesel", 1, 1, "", 1, QVariant(),
                                QVariant()}));
        // The contact hangs on trip 3 of the old journal; after the change it is expected on trip
        // 1, with its place unchanged.
        QVERIFY(TestUmgebung::sql("INSERT INTO tblkontakt (reise_id_f, kon_nachname, ort_id_f) VALUES (3, 'Berg', 1)"));
        QVERIFY(Fahrzeug::laden());
        oeffnen();
        // The "%1" must come out literally: a name put through a chain of arg() calls would have
        // it replaced by a later value.
        neuEingeben("Möwe %1 Test");
        DialogAntworter antworter;
        antworter.ja();
        w<QPushButton>("pushNeuAbsenden")->click();
        QVERIFY(antworter.unerwartet().isEmpty());

        // value(0) is empty when no dialog came up, so the checks below fail instead of reading
        // out of range.
        const QString frage = antworter.protokoll().value(0);
        QVERIFY(frage.contains("Fahrzeug-Wechsel einleiten"));
        QVERIFY(frage.contains("Altes Fahrzeug:  Camper B-Klasse 544\n"));
        QVERIFY(frage.contains("  Bezeichnung:   Möwe %1 Test\n"));
        QVERIFY(frage.contains("  FIN:           (leer)\n"));
        QVERIFY(frage.contains("  Erstzulassung: 15.03.2024\n"));
        QVERIFY(frage.contains("  Kraftstoff:    Benzin\n"));
        QVERIFY(frage.contains("  AdBlue:        Nein\n  Gas:           Ja\n"));
        QVERIFY(frage.contains("  Bemerkung:     (leer)\n"));

        // Exactly one restart, with the same program, folder and arguments; mid(1) drops the
        // program name that arguments() has in front.
        QCOMPARE(m_starts.size(), 1);
        QCOMPARE(m_starts.first().programm, QCoreApplication::applicationFilePath());
        QCOMPARE(m_starts.first().argumente, QCoreApplication::arguments().mid(1));
        QCOMPARE(m_starts.first().arbeitsordner, QDir::currentPath());
        QCOMPARE(m_beendet, 1);
        // The wait cursor must be taken back on every way out; the failing cases below check it
        // too.
        QVERIFY(!QGuiApplication::overrideCursor());

        // The archive name comes from the designation in lower case with underscores for blanks,
        // followed by the date.
        const QString archivDb = Pfade::archivDbFuer("camper_b-klasse_544_" + m_heute);
        QVERIFY(QFileInfo(archivDb).isFile());
        QVERIFY(QFileInfo::exists(Pfade::db() + ".bak_pre_wechsel_" + m_heute));
        // The restarted program would open this database.
        DbManager().db_open();
        QVERIFY(Fahrzeug::laden());
        QCOMPARE(Fahrzeug::bezeichnung, QString("Möwe %1 Test"));
        QCOMPARE(anzahl("SELECT COUNT(*) FROM tblkontakt WHERE reise_id_f = 1 AND ort_id_f = 1"), 1);
        // The new database also keeps the old vehicle, as a row that is no longer active.
        QCOMPARE(anzahl("SELECT COUNT(*) FROM tblfahrzeug WHERE fahrzeug_aktiv = 0"), 1);
    }

    void ohneProfilHeisstDasArchivUnbekannt_data()
    {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("name");
        QTest::newRow("deutsch") << false << "unbekannt";
        QTest::newRow("englisch") << true << "unknown";
    }
    void ohneProfilHeisstDasArchivUnbekannt()
    {
        QFETCH(bool, englisch);
        QFETCH(QString, name);
        QTranslator uebersetzer;
        if (englisch) {
            QVERIFY(uebersetzer.load(":/i18n/kavi_en_US.qm"));
            // Installed before the window is built, so that its texts are already created in
            // English.
            QCoreApplication::installTranslator(&uebersetzer);
        }
        // The fresh database has no vehicle row, so there is no designation to name the archive
        // after.
        QVERIFY(!Fahrzeug::laden());
        oeffnen();
        neuEingeben("Neu");
        DialogAntworter antworter;
        antworter.ja();
        w<QPushButton>("pushNeuAbsenden")->click();
        // Removed right after the click, before a check can leave the slot. The protocol already
        // holds the texts in their language, and removing a translator that was never installed
        // does nothing.
        QCoreApplication::removeTranslator(&uebersetzer);
        QVERIFY(antworter.protokoll().value(0).contains(englisch ? "Old vehicle:    (unknown)"
                                                                 : "Altes Fahrzeug:  (unbekannt)"));
        if (englisch)
            QVERIFY(antworter.protokoll().value(0).contains("  Fuel:           Petrol\n"));
        QVERIFY(QFileInfo(Pfade::archivDbFuer(name + "_" + m_heute)).isFile());
        QCOMPARE(m_starts.size(), 1);
        DbManager().db_open();
        // The database stores the German word for the fuel even when the dialog showed "Petrol".
        QCOMPARE(anzahl("SELECT COUNT(*) FROM tblfahrzeug WHERE fahrzeug_aktiv = 1 AND kraftstoff_haupt = 'Benzin'"),
                 1);
    }

    void fehlschlagWirdGemeldet_data()
    {
        QTest::addColumn<QString>("hindernis");
        QTest::addColumn<QString>("meldung");
        // The first word picks the obstacle, the second text is the message to expect. An empty
        // message stands for the refused question, after which nothing at all may happen.
        QTest::newRow("Vorbereitung") << "pdfFehlt" << "Der Wechsel konnte nicht vorbereitet werden.";
        QTest::newRow("Aktivierung") << "pdfOldsave" << "Schwerwiegender Fehler beim Aktivieren der";
        QTest::newRow("keine Antwort") << "nein" << "";
    }
    void fehlschlagWirdGemeldet()
    {
        QFETCH(QString, hindernis);
        QFETCH(QString, meldung);
        QVERIFY(TestUmgebung::sql(kFahrzeug, {1, "Camper", "", "2019-06-01", "Diesel", 1, 1, "", 1, QVariant(), QVariant()}));
        QVERIFY(Fahrzeug::laden());
        // A missing PDF folder stops the change during preparation; taken names for the set-aside
        // folder stop it later, when the new data is being activated.
        if (hindernis == "pdfFehlt")
            QVERIFY(QDir(Pfade::pdfRoot()).removeRecursively());
        else if (hindernis == "pdfOldsave")
            TestUmgebung::alleNamenBelegen(Pfade::pdfRoot() + ".oldsave");
        // The whole file is kept in memory, since a failed change must leave the database the same
        // byte for byte.
        const QByteArray vorher = [] {
            QFile f(Pfade::db());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        oeffnen();
        neuEingeben("Neu");
        DialogAntworter antworter;
        if (hindernis == "nein")
            antworter.nein();
        else
            antworter.ja();
        w<QPushButton>("pushNeuAbsenden")->click();
        QVERIFY(antworter.unerwartet().isEmpty());
        QVERIFY(m_starts.isEmpty());
        QVERIFY(!QGuiApplication::overrideCursor());
        QFile f(Pfade::db());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), vorher);
        // The input stays for a corrected submission.
        QCOMPARE(w<QLineEdit>("lineNeuBez")->text(), QString("Neu"));
        QVERIFY(w<QFrame>("frameNeuEingabe")->isVisible());
        if (meldung.isEmpty()) {
            QVERIFY(!DialogAntworter::sichtbareMeldung());
            // The backup marks how far the change went: none after a "no", but one after either
            // failure, because it is made before the step that fails and then stays.
            QVERIFY(!QFileInfo::exists(Pfade::db() + ".bak_pre_wechsel_" + m_heute));
        } else {
            QVERIFY(meldungstext().contains(meldung));
            QVERIFY(QFileInfo::exists(Pfade::db() + ".bak_pre_wechsel_" + m_heute));
        }
    }

    // After a failed swap the program has no database; submitting again must not clear away the
    // staging folder that still holds a copy of the old journal.
    void nachFehlgeschlagenemTauschKeinZweiterVersuch()
    {
        QVERIFY(TestUmgebung::sql(kFahrzeug, {1, "Camper", "", "2019-06-01", "Diesel", 1, 1, "", 1, QVariant(), QVariant()}));
        QVERIFY(Fahrzeug::laden());
        TestUmgebung::alleNamenBelegen(Pfade::pdfRoot() + ".oldsave");
        oeffnen();
        neuEingeben("Neu");
        DialogAntworter antworter;
        antworter.ja();
        w<QPushButton>("pushNeuAbsenden")->click();
        QVERIFY(meldungstext().contains("Schwerwiegender Fehler beim Aktivieren der"));
        // The staging folder is the final archive folder with ".tmp" added. It survives the failed
        // activation, and the second attempt must leave it there.
        const QString staging = Pfade::archivFuer("camper_" + m_heute) + ".tmp";
        QVERIFY(QFileInfo(staging + "/archiv.db").isFile());
        // The names in the data folder before the second attempt; the comparison afterwards shows
        // that it neither added nor removed one.
        const QStringList wurzelVorher = QDir(Pfade::datenWurzel()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        antworter.ja();
        w<QPushButton>("pushNeuAbsenden")->click();
        QVERIFY(antworter.unerwartet().isEmpty());
        QVERIFY(meldungstext().contains("Es besteht keine Verbindung zur Datenbank."));
        QVERIFY(QFileInfo(staging + "/archiv.db").isFile());
        QCOMPARE(QDir(Pfade::datenWurzel()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), wurzelVorher);
        QVERIFY(m_starts.isEmpty());
        QVERIFY(!QGuiApplication::overrideCursor());
        // Opens again the connection that the failed swap left closed.
        DbManager().db_open();
    }

    void loeschenMitAllenBestaetigungen()
    {
        const QString db = archivAnlegen();
        const QString pdf = QFileInfo(db).absolutePath() + "/PDF";
        oeffnen();
        archivZeigen();
        DialogAntworter antworter;
        // Blanks around the typed text and its case do not matter: "  alt BUS " is accepted for
        // "Alt Bus".
        antworter.knopf("pushWeiter").ja().text("  alt BUS ").ja();
        w<QPushButton>("pushArcLoeschen")->click();
        QVERIFY2(antworter.unerwartet().isEmpty(), qPrintable(antworter.unerwartet().join("; ")));

        const QStringList p = antworter.protokoll();
        QCOMPARE(p.size(), 4);
        QVERIFY(p.at(0).startsWith("LoeschSicherung"));
        QVERIFY(p.at(1).contains("Fahrzeug endgültig löschen (1/3)"));
        QVERIFY(p.at(2).startsWith("QInputDialog | Fahrzeug löschen — Tippbestätigung"));
        QVERIFY(p.at(2).contains("Bezeichnung: Alt Bus\nFIN:         WDB-ALT"));
        QVERIFY(p.at(3).contains("Letzte Bestätigung (3/3)"));
        // The numbers are counted in the archive, here the copied seed with its 2 trips and 7
        // weather rows.
        QVERIFY(p.at(3).contains("  Reisen:       2\n  Ereignisse:   0\n"));
        QVERIFY(p.at(3).contains("  Wetter:       7\n"));

        QVERIFY(!QFileInfo::exists(db));
        QVERIFY(!QFileInfo::exists(pdf));
        // Only the database and the PDF folder go; the folder around them stays.
        QVERIFY(QFileInfo(QFileInfo(db).absolutePath()).isDir());
        QCOMPARE(anzahl("SELECT COUNT(*) FROM tblfahrzeug WHERE fahrzeug_id = 1"), 0);
        QCOMPARE(anzahl("SELECT COUNT(*) FROM tblfahrzeug WHERE fahrzeug_id = 2"), 1);
        QVERIFY(!w<QFrame>("frameArchiv")->isVisible());
        QVERIFY(!w<QPushButton>("pushArcLoeschen")->isEnabled());
        // The table was read again and shows just the active vehicle.
        QCOMPARE(qobject_cast<QStandardItemModel *>(w<QTableView>("tableFahrzeug")->model())->rowCount(), 1);
        QVERIFY(meldungstext().endsWith("Fahrzeug 'Alt Bus' wurde vollständig gelöscht."));
        QVERIFY(!QGuiApplication::overrideCursor());
        // Counting in the archive needs a connection of its own, which must be gone afterwards;
        // only the default one may remain.
        QVERIFY(QSqlDatabase::connectionNames() == QStringList({QSqlDatabase::defaultConnection}));
    }

    void loeschenAbgebrochen_data()
    {
        QTest::addColumn<QStringList>("antworten");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Sicherungs-Dialog") << QStringList({"abbrechenKnopf"}) << "";
        QTest::newRow("Sicherungs-Dialog mit Escape") << QStringList({"escape"}) << "";
        QTest::newRow("Bestaetigung 1/3") << QStringList({"weiter", "nein"}) << "";
        QTest::newRow("Tippbestaetigung") << QStringList({"weiter", "ja", "abbrechen"}) << "";
        // "Alt Bu" shows that a part of the name is not enough. The last row passes this step with
        // the FIN in lower case and stops only at the third question.
        QTest::newRow("falsch getippt") << QStringList({"weiter", "ja", "text:Alt Bu"})
                                        << "Die Eingabe stimmt weder mit der Bezeichnung\nnoch mit der FIN überein.";
        QTest::newRow("leer getippt") << QStringList({"weiter", "ja", "text:"}) << "Die Eingabe stimmt weder";
        QTest::newRow("Bestaetigung 3/3") << QStringList({"weiter", "ja", "text:wdb-alt", "nein"}) << "";
    }
    void loeschenAbgebrochen()
    {
        QFETCH(QStringList, antworten);
        QFETCH(QString, meldung);
        const QString db = archivAnlegen();
        const QStringList vorher = archivStand(db);
        oeffnen();
        archivZeigen();
        DialogAntworter antworter;
        for (const QString &a : antworten) {
            if (a == "abbrechenKnopf")
                antworter.knopf("pushAbbrechen");
            else if (a == "escape")
                antworter.escape();
            else if (a == "weiter")
                antworter.knopf("pushWeiter");
            else if (a == "ja")
                antworter.ja();
            else if (a == "nein")
                antworter.nein();
            else if (a == "abbrechen")
                antworter.abbrechen();
            else
                antworter.text(a.mid(5));
        }
        w<QPushButton>("pushArcLoeschen")->click();
        QVERIFY(antworter.unerwartet().isEmpty());
        // No answer may be left over: the deletion has to stop at the last dialog listed, not
        // earlier.
        QCOMPARE(antworter.offen(), 0);
        QCOMPARE(archivStand(db), vorher);
        QVERIFY(w<QFrame>("frameArchiv")->isVisible());
        if (meldung.isEmpty())
            QVERIFY(!DialogAntworter::sichtbareMeldung());
        else
            QVERIFY(meldungstext().contains(meldung));
    }

    // The export of the safeguard dialog opens its own dialogs; cancelling afterwards deletes nothing.
    void kontakteExportierenUndAbbrechen()
    {
        const QString db = archivAnlegen();
        const QString ziel = TestUmgebung::basis() + "/export/kontakte.csv";
        QDir().mkpath(QFileInfo(ziel).absolutePath());
        // Root writes past the read-only marking.
        QVERIFY(
            TestUmgebung::sqlAufDatei(db, "INSERT INTO tblkontakt (kon_nachname, kon_vorname) VALUES ('Berg', 'Åsa')"));
        // Taken after the insert, because the snapshot contains the size of the archive database.
        const QStringList vorher = archivStand(db);
        oeffnen();
        archivZeigen();
        DialogAntworter antworter;
        // Export, file dialog and the notice about the result come first; then the safeguard
        // dialog is back and is cancelled.
        antworter.knopf("pushKontakteExport").datei(ziel).zurueck().knopf("pushAbbrechen");
        w<QPushButton>("pushArcLoeschen")->click();
        QVERIFY2(antworter.unerwartet().isEmpty(), qPrintable(antworter.unerwartet().join("; ")));
        QCOMPARE(antworter.offen(), 0);
        const QStringList p = antworter.protokoll();
        // The safeguard dialog appears twice in the protocol, as the first and the last entry,
        // with the two export dialogs between them.
        QCOMPARE(p.size(), 4);
        QVERIFY(p.at(1).startsWith("QFileDialog | Kontakte als CSV speichern"));
        QVERIFY2(p.at(2).endsWith("1 Kontakt(e) wurden exportiert nach:\n\n" + ziel), qPrintable(p.join(" ;; ")));
        QVERIFY(p.at(3).startsWith("LoeschSicherung"));
        // The export starts with the UTF-8 byte order mark. The escape ends before the "k" because
        // that is no hex digit.
        QVERIFY(TestUmgebung::liesDatei(ziel).startsWith("\xEF\xBB\xBFkon_id,reise_id_f,kon_nachname"));
        QVERIFY(TestUmgebung::liesDatei(ziel).contains(",Berg,Åsa,"));
        QCOMPARE(archivStand(db), vorher);
        QVERIFY(w<QFrame>("frameArchiv")->isVisible());
        QVERIFY(!DialogAntworter::sichtbareMeldung());
    }

    // A database file that cannot be removed (here a folder in its place) is reported as left over,
    // after the row is gone.
    void loeschenMitResten()
    {
        const QString db = archivAnlegen();
        // The archive was marked read-only, and some platforms refuse to remove such a file.
        QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(QFile::remove(db));
        // Writing a file below the database path turns that path into a folder with content, which
        // a file removal cannot clear away.
        TestUmgebung::schreibeDatei(db + "/inhalt", "im Weg");
        ganzLoeschen("Alt Bus");
        QVERIFY(!QFileInfo::exists(QFileInfo(db).absolutePath() + "/PDF"));
        QCOMPARE(anzahl("SELECT COUNT(*) FROM tblfahrzeug WHERE fahrzeug_id = 1"), 0);
        QVERIFY(!w<QFrame>("frameArchiv")->isVisible());
        QVERIFY(meldungstext().contains("Fahrzeug gelöscht — aber mit Rest-Arbeit.\n\nFolgende Archiv-Artefakte "
                                        "konnten NICHT\nvollständig entfernt werden und liegen noch\nauf dem "
                                        "Dateisystem:\n\nArchiv-DB:  "
                                        + db + "\n\nBitte manuell aufräumen."));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void zeileNichtLoeschbar()
    {
        const QString db = archivAnlegen();
        // The trigger lets the deletion of the row fail after the files have been removed: the
        // database file is gone, the row is still there and the button stays usable.
        QVERIFY(TestUmgebung::sql("CREATE TRIGGER nie_loeschen BEFORE DELETE ON tblfahrzeug BEGIN SELECT RAISE(ABORT, 'nein'); END"));
        ganzLoeschen("WDB-ALT");
        QVERIFY(!QFileInfo::exists(db));
        QCOMPARE(anzahl("SELECT COUNT(*) FROM tblfahrzeug WHERE fahrzeug_id = 1"), 1);
        QVERIFY(w<QFrame>("frameArchiv")->isVisible());
        QVERIFY(w<QPushButton>("pushArcLoeschen")->isEnabled());
        QVERIFY(meldungstext().contains("Die Fahrzeug-Zeile konnte nicht aus der\nDatenbank entfernt werden."));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The row vanished after the table was read: the frame is not filled.
    void archivDatenFehlen()
    {
        archivAnlegen();
        oeffnen();
        // Deleted only after the window has read its table, so the double click still finds the
        // row there while the database no longer has it.
        QVERIFY(TestUmgebung::sql("DELETE FROM tblfahrzeug WHERE fahrzeug_id = 1"));
        doppelklickAufFahrzeug("1");
        QVERIFY(!w<QFrame>("frameArchiv")->isVisible());
        QVERIFY(!w<QPushButton>("pushArcLoeschen")->isEnabled());
        QVERIFY(meldungstext().contains("Die Daten des archivierten Fahrzeugs konnten\nnicht geladen werden."));
    }

    void pfadAusserhalbDesArchivsWirdAbgelehnt()
    {
        const QString fremd = TestUmgebung::basis() + "/fremd/archiv.db";
        const QString db = archivAnlegen(fremd);
        const QStringList vorher = archivStand(db);
        oeffnen();
        archivZeigen();
        DialogAntworter antworter;
        // No answer is queued, and the empty protocol shows that the path is refused before the
        // first dialog opens.
        w<QPushButton>("pushArcLoeschen")->click();
        QVERIFY(antworter.protokoll().isEmpty());
        QCOMPARE(archivStand(db), vorher);
        QVERIFY(meldungstext().contains("Löschung nicht möglich: Der gespeicherte Archiv-Pfad\nliegt nicht im "
                                        "Archiv-Ordner des Programms:\n\n"
                                        + fremd));
    }

    void archivOhneDatenbank()
    {
        const QString db = archivAnlegen();
        QVERIFY(QFile::remove(db));
        oeffnen();
        archivZeigen();
        DialogAntworter antworter;
        antworter.knopf("pushWeiter").ja().text("WDB-ALT").ja();
        w<QPushButton>("pushArcLoeschen")->click();
        // Without an archive database the last question says so in place of the counts, and the
        // deletion still runs to the end.
        QVERIFY(antworter.protokoll().value(3).contains("(Archiv-DB konnte nicht gelesen werden"));
        QVERIFY(!QFileInfo::exists(QFileInfo(db).absolutePath() + "/PDF"));
        QCOMPARE(anzahl("SELECT COUNT(*) FROM tblfahrzeug WHERE fahrzeug_id = 1"), 0);
        // A database file that was already missing does not count as left over.
        QVERIFY(meldungstext().endsWith("Fahrzeug 'Alt Bus' wurde vollständig gelöscht."));
    }

    void archivordnerOeffnen()
    {
        const QString db = archivAnlegen();
        // Records the addresses that would be opened, so it must exist before the first click.
        UrlRecorder urls;
        oeffnen();
        archivZeigen();
        w<QPushButton>("pushArcOrdner")->click();
        QCOMPARE(urls.urls, QList<QUrl>({QUrl::fromLocalFile(QFileInfo(db).absolutePath() + "/PDF")}));

        FsUtils::removeDirRecursive(QFileInfo(db).absolutePath() + "/PDF");
        w<QPushButton>("pushArcOrdner")->click();
        // Still the one address from the first click: with the folder gone there is a message and
        // nothing is opened.
        QCOMPARE(urls.urls.size(), 1);
        QVERIFY(meldungstext().contains("Der Archiv-PDF-Ordner existiert nicht:\n\n" + QFileInfo(db).absolutePath()
                                        + "/PDF\n\nMöglicherweise wurde er manuell verschoben\noder gelöscht."));

        // The queries never open an archive; the note says so and opens nothing.
        w<QPushButton>("pushArcAbfragen")->click();
        QVERIFY(meldungstext().contains("Die Datenbank-Abfragen zeigen nur das Journal\ndes aktiven Fahrzeugs."));
        QCOMPARE(urls.urls.size(), 1);
    }
};

#include "dbmanager.h"

KAVI_TEST_MAIN(TestWechselFenster)
#include "tst_wechselfenster.moc"
