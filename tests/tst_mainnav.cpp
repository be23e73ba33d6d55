/*
 * Drives a MainNav form through its widgets and checks what ends up in tblorte, in the navigation
 * folder and in the message texts. Around each test, init() opens a fresh database and builds the
 * form, and cleanup() deletes the form and checks that the dialogs ran as planned. Tests queue
 * answers in the DialogAntworter before the click that opens the dialog, then read the results
 * back with SQL or from disk. Typed text uses a decimal comma and stored numbers use a dot, so
 * many expectations check that conversion. The position tests replace the factory in
 * Positionsquelle before pressing the button, because the form fetches its source through it.
 */
#include "dateiliste.h"
#include "dialogantworter.h"
#include "fensterhilfe.h"
#include "mainnav.h"
#include "meldung.h"
#include "pfade.h"
#include "positionsquelle.h"
#include "testumgebung.h"
#include "urlrecorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGeoPositionInfoSource>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTranslator>

#include <memory>
#include <optional>

using Fensterhilfe::meldungstext;

namespace {

// A position source that answers each request once, with a position or with an error.
class FakeQuelle : public QGeoPositionInfoSource
{
public:
    // An empty antwort selects the error path in requestUpdate(). The parent is passed on so that
    // position() can count the sources among the form's children.
    FakeQuelle(QObject *eltern, std::optional<QGeoPositionInfo> antwort)
        : QGeoPositionInfoSource(eltern)
        , m_antwort(antwort)
    {
    }
    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return m_fehler; }
    // Counting the calls lets position() assert that a single request is made and continuous
    // updates are not started.
    void startUpdates() override { ++gestartet; }
    void stopUpdates() override {}
    // The answer comes through a zero timer, after the caller has returned to the event loop, so
    // tests have to wait for it with QTRY_ macros. With this as the timer's context, a source that
    // is destroyed first sends nothing.
    void requestUpdate(int) override
    {
        ++anfragen;
        QTimer::singleShot(0, this, [this] {
            if (m_antwort) {
                emit positionUpdated(*m_antwort);
            } else {
                // Set before the signal, so a slot that asks error() sees the same value it was
                // handed.
                m_fehler = UpdateTimeoutError;
                emit errorOccurred(m_fehler);
            }
        });
    }

    // Static because the form's factory creates the source and the test holds no pointer to it.
    // init() sets both counters back to 0.
    static int anfragen;
    static int gestartet;

private:
    std::optional<QGeoPositionInfo> m_antwort;
    Error m_fehler = NoError;
};
int FakeQuelle::anfragen = 0;
int FakeQuelle::gestartet = 0;

// Writes a place past the form, with fixed coordinates, and returns its id as text. An invalid
// QVariant stores NULL as the file list, which is a different state from an empty string.
QString ortAnlegen(const QString &name, const QVariant &liste)
{
    return TestUmgebung::einfuegen("INSERT INTO tblorte (ort_bezeichnung, ort_lat, ort_lon, ort_hoehe, ort_navDatei) "
                                   "VALUES (?, '48.1', '11.5', '500', ?)",
                                   {name, liste});
}

// Ties the place to one more event of trip 1. The number of such rows matters to nav_upd(): with
// one it changes the place itself, with two it leaves the place alone and makes a new one. A
// failing QVERIFY here returns from this helper, not from the calling test.
void ereignisAnlegen(const QString &ortId)
{
    QSqlQuery q;
    q.prepare("INSERT INTO tblereignis (reise_id_f, ort_id_f) VALUES (1, ?)");
    q.addBindValue(ortId);
    QVERIFY(q.exec());
}

// Joins without a separator, so pdfNavigation() has to end in a slash. dateiAblegenScheitert()
// relies on the same slash when it chops one character.
QString navDatei(const QString &name)
{
    return Pfade::pdfNavigation() + name;
}

} // namespace

// Qt Test calls init() and cleanup() around each test function, and once more for each row that a
// matching _data function supplies. Tests therefore share no database rows and no form.
class TestMainNav : public QObject
{
    Q_OBJECT

private:
    // Owned by the test: made in init(), deleted in cleanup(), and replaced halfway through by
    // englisch().
    MainNav *m_nav = nullptr;
    // Holds the queued dialog answers and notes dialogs that nobody expected; cleanup() evaluates
    // both.
    DialogAntworter *m_antworter = nullptr;
    // Lies apart from the navigation folder, so a file found there after a save must have been
    // copied.
    QString m_quellen;

    // Looks a widget up by object name below the form. Callers use the result at once without a
    // null check, so the name and the type T must match the form.
    template <typename T>
    T *kind(const QString &name)
    {
        return Fensterhilfe::suche<T>(m_nav, name);
    }
    QString text(const QString &feld) { return kind<QLineEdit>(feld)->text(); }
    // Setting text from code is not held back by a validator as typing is, so the input rules need
    // their own test in eingabeFelderPruefen().
    void setze(const QString &feld, const QString &t) { kind<QLineEdit>(feld)->setText(t); }
    // click() also works on a hidden button but does nothing on a disabled one.
    void klick(const QString &knopf) { kind<QPushButton>(knopf)->click(); }

    // A file to pick, in a folder of its own per call so names may repeat.
    QString quelle(const QString &name, const QByteArray &inhalt)
    {
        // Static, so the number runs on across tests. Two calls with "tour.gpx" give for example
        // .../1/tour.gpx and .../2/tour.gpx.
        static int n = 0;
        const QString pfad = m_quellen + "/" + QString::number(++n) + "/" + name;
        TestUmgebung::schreibeDatei(pfad, inhalt);
        return pfad;
    }
    // The paths are queued first so that the file dialog opened by the click finds its answer.
    // Repeated calls add to the selection instead of replacing it.
    void picke(const QStringList &pfade)
    {
        m_antworter->dateien(pfade);
        klick("pushNavDatei");
    }
    void koordinaten(const QString &lat, const QString &lon, const QString &hoehe)
    {
        setze("lineLat", lat);
        setze("lineLon", lon);
        setze("lineHoehe", hoehe);
    }
    // Loads a stored place into the form for editing. The values are passed as the database holds
    // them, for example "48.1", and the form turns them into "48,1"; NULL arrives as an empty
    // string.
    void laden(const QString &id)
    {
        // nav_edit() reads the array by position: latitude, longitude, altitude, file list, id.
        const QString arr[5] = {TestUmgebung::wert("SELECT ort_lat FROM tblorte WHERE ort_id = ?", {id}).toString(),
                                TestUmgebung::wert("SELECT ort_lon FROM tblorte WHERE ort_id = ?", {id}).toString(),
                                TestUmgebung::wert("SELECT ort_hoehe FROM tblorte WHERE ort_id = ?", {id}).toString(),
                                TestUmgebung::wert("SELECT ort_navDatei FROM tblorte WHERE ort_id = ?", {id}).toString(), id};
        // The reset has to come before nav_edit(), which fills the form with the new place.
        m_nav->nav_clear();
        m_nav->nav_edit(arr);
    }
    // The view may have no model yet; that counts as an empty list, so a test can compare without
    // caring which case it is.
    QStringList gezeigt()
    {
        QAbstractItemModel *m = kind<QListView>("listNavDatei")->model();
        return m ? Fensterhilfe::spalte(m, 0) : QStringList();
    }
    void doppelklick(int zeile)
    {
        // The row must exist and be scrolled into view, otherwise its rectangle gives no point
        // inside the viewport. processEvents() lets pending layout and scrolling finish before the
        // rectangle is read.
        auto *view = kind<QListView>("listNavDatei");
        const QModelIndex index = view->model()->index(zeile, 0);
        view->scrollTo(index);
        QApplication::processEvents();
        const QPoint p = view->visualRect(index).center();
        // An item view reports a double click just for the index that was pressed before it, so a
        // plain click comes first. Both go to the viewport, which is the widget that receives an
        // item view's mouse events.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, p);
    }
    // NULL and an empty list both compare equal to "" here. Tests that need the difference ask for
    // IS NULL in SQL.
    QString liste(const QString &id) { return TestUmgebung::wert("SELECT ort_navDatei FROM tblorte WHERE ort_id = ?", {id}).toString(); }
private slots:
    void init()
    {
        // Comes first, because the form built below works on this database.
        QVERIFY(TestUmgebung::frischeDatenbank());
        m_quellen = TestUmgebung::basis() + "/quellen";
        m_antworter = new DialogAntworter;
        m_nav = new MainNav;
        // The form has to be shown for the simulated mouse clicks and for the isVisible() checks,
        // which also need visible ancestors. isHidden() in other tests looks at the widget's own
        // flag alone.
        m_nav->show();
        FakeQuelle::anfragen = 0;
        FakeQuelle::gestartet = 0;
    }
    // The form goes first and takes its position sources with it. The factory is then emptied so
    // that a fake from this test does not answer in the next one.
    void cleanup()
    {
        delete m_nav;
        m_nav = nullptr;
        Positionsquelle::setFabrik({});
        // A dialog without a queued answer fails the test here, even if the test body itself
        // passed.
        QVERIFY2(m_antworter->unerwartet().isEmpty(), qPrintable(m_antworter->unerwartet().join("; ")));
        // Each queued answer must have been used up. This is how ja() in a delete test also proves
        // that the question was really asked.
        QCOMPARE(m_antworter->offen(), 0);
        delete m_antworter;
    }

    // The calculator's hint names the button that takes the values over as that button reads.
    void umrechnungsHinweisNenntKnopf()
    {
        // The label holds rich text, so the quotation marks around the button names appear as the
        // entity &quot; in its source.
        const QString text = m_nav->findChild<QLabel *>("labelNavInfo6")->text();
        for (const char *knopf : {"pushUmrech1", "pushUmrech2"})
            QVERIFY2(text.contains("&quot;" + m_nav->findChild<QPushButton *>(knopf)->text() + "&quot;"),
                     qPrintable(text));
    }

    // ------------------------------------------------------------ places

    void findOrCreate()
    {
        const int vorher = TestUmgebung::anzahl("tblorte");
        // An empty name yields the id of the reserved row 1, and no row is added.
        QCOMPARE(m_nav->ort_speich(""), QString("1"));
        QCOMPARE(TestUmgebung::anzahl("tblorte"), vorher);

        struct Schritt
        {
            const char *name, *lat, *lon, *hoehe;
            int gleichWie; // index of an earlier step with the same id; -1: a new row; -2: null, nothing inserted
        };
        // The steps build on the rows left by the ones before, so their order and their indexes
        // matter. Matching compares numbers, not text: "48,10" finds the row of "48,1", while a
        // changed altitude or latitude makes a new row.
        const Schritt schritte[] = {
            {"Ulm", "48,1", "9,99", "480", -1},  // 0
            {"Ulm", "48,10", "9,99", "480", 0},  // same numbers
            {"Ulm", "48,2", "9,99", "480", -1},  // 2: other coordinates, second row of the name
            {"Ulm", "48,1", "9,99", "481", -1},  // 3: other altitude
            {"Rast", "", "", "", -1},            // 4: nothing typed
            {"Rast", "", "", "", 4},             // empty coordinates match again
            {"", "1,5", "2,5", "", -2},          // no name, no match: no place
            {"Ulm", "-48,1", "-009,99", "480", -1}, // south and west
        };
        QStringList ids;
        for (const Schritt &s : schritte) {
            m_nav->nav_clear();
            koordinaten(s.lat, s.lon, s.hoehe);
            // Counted anew for each step, so the checks below see the effect of this one save.
            const int orte = TestUmgebung::anzahl("tblorte");
            const QString id = m_nav->ort_speichNav(s.name);
            const QByteArray was = QByteArray(s.name) + " " + s.lat;
            QVERIFY2(!m_nav->speicherFehler, was);
            if (s.gleichWie == -2) {
                // Null is demanded here, not merely empty: null means that there is no place to
                // store, while an empty id together with speicherFehler means that saving failed.
                QVERIFY2(id.isNull(), was);
                QCOMPARE(TestUmgebung::anzahl("tblorte"), orte);
            } else if (s.gleichWie == -1) {
                QVERIFY2(!id.isEmpty() && !ids.contains(id), was);
                QCOMPARE(TestUmgebung::anzahl("tblorte"), orte + 1);
            } else {
                QCOMPARE(id, ids.at(s.gleichWie));
                QCOMPARE(TestUmgebung::anzahl("tblorte"), orte);
            }
            // The null id is appended as well, so ids stays parallel to schritte and ids[7] is the
            // south and west row.
            ids << id;
        }
        // The typed "48,1" must be stored as a number. Left as text with a comma, it would not
        // compare equal to "48,10".
        QCOMPARE(TestUmgebung::wert("SELECT typeof(ort_lat) || ' ' || ort_lat FROM tblorte WHERE ort_id = ?", {ids[0]}).toString(),
                 QString("real 48.1"));
        QCOMPARE(TestUmgebung::wert("SELECT ort_lat FROM tblorte WHERE ort_id = ?", {ids[7]}).toDouble(), -48.1);
        // A place saved from the form without coordinates holds empty text, whereas ort_speich()
        // leaves NULL. ortNurMitNamenWirdGefunden() checks that both count as the same place.
        QCOMPARE(TestUmgebung::wert("SELECT ort_lat IS NOT NULL AND ort_lat = '' FROM tblorte WHERE ort_id = ?", {ids[4]}).toInt(), 1);
        QVERIFY(TestUmgebung::wert("SELECT ort_navDatei FROM tblorte WHERE ort_id = ?", {ids[0]}).isNull());

        // By name alone: the first row of the name, whatever its coordinates; a new name is inserted once.
        QCOMPARE(m_nav->ort_speich("Ulm"), ids[0]);
        // The second call with "Neu" must find the row that the first one inserted. The lookup is
        // case sensitive, so "neu" gives another id.
        const QString neu = m_nav->ort_speich("Neu");
        QVERIFY(!neu.isEmpty() && !ids.contains(neu));
        QCOMPARE(m_nav->ort_speich("Neu"), neu);
        QCOMPARE(m_nav->ort_speich("neu") == neu, false);

        // No place needs no database at all.
        TestUmgebung::datenbankSchliessen();
        QCOMPARE(m_nav->ort_speich(""), QString("1"));
        QVERIFY(!m_nav->speicherFehler);
    }

    // A place the trip costs, refuellings or contacts stored by name (coordinates NULL) is the same place
    // for a day trip that types no coordinates: found again, and a picked track joins its list. With
    // coordinates typed it is another place of the name.
    void ortNurMitNamenWirdGefunden_data()
    {
        // An empty lat also leaves the longitude empty. The column gleich says whether the row
        // stored by name is expected back.
        QTest::addColumn<QString>("lat");
        QTest::addColumn<bool>("mitDatei");
        QTest::addColumn<bool>("gleich");
        QTest::newRow("nichts getippt") << "" << false << true;
        QTest::newRow("nichts getippt, mit Track") << "" << true << true;
        QTest::newRow("Koordinaten getippt") << "43,68" << false << false;
    }
    void ortNurMitNamenWirdGefunden()
    {
        QFETCH(QString, lat);
        QFETCH(bool, mitDatei);
        QFETCH(bool, gleich);
        // Stores the place by name alone, which leaves its coordinates NULL, as the next check
        // confirms.
        const QString nurName = m_nav->ort_speich("Arles");
        QVERIFY(TestUmgebung::wert("SELECT ort_lat FROM tblorte WHERE ort_id = ?", {nurName}).isNull());
        const int orte = TestUmgebung::anzahl("tblorte");
        m_nav->nav_clear();
        koordinaten(lat, lat.isEmpty() ? "" : "4,63", "");
        if (mitDatei)
            picke({quelle("camargue.gpx", "C")});
        const QString id = m_nav->ort_speichNav("Arles");
        QVERIFY(!m_nav->speicherFehler);
        QCOMPARE(id == nurName, gleich);
        // With "43,68" and "4,63" typed, a second Arles is inserted and the count rises by one. In
        // the other two rows the count stays as it was.
        QCOMPARE(TestUmgebung::anzahl("tblorte"), orte + (gleich ? 0 : 1));
        // The list belongs to the row stored by name. It gains the track if one was picked;
        // otherwise it is still NULL, which equals an empty QString in the comparison.
        QCOMPARE(liste(nurName), mitDatei ? QString("camargue.gpx,") : QString());
        if (mitDatei)
            QCOMPARE(TestUmgebung::liesDatei(navDatei("camargue.gpx")), QByteArray("C"));
        // The name alone still finds the first row of the name.
        QCOMPARE(m_nav->ort_speich("Arles"), nurName);
    }

    // Without a name no place is stored, and this is not an error. The picked file is nevertheless
    // copied into the navigation folder, although no row lists it.
    void leererNameMitWahl()
    {
        picke({quelle("tour.gpx", "T")});
        koordinaten("1,5", "2,5", "3");
        const int orte = TestUmgebung::anzahl("tblorte");
        QVERIFY(m_nav->ort_speichNav("").isNull());
        QVERIFY(!m_nav->speicherFehler);
        QCOMPARE(TestUmgebung::anzahl("tblorte"), orte);
        QCOMPARE(TestUmgebung::liesDatei(navDatei("tour.gpx")), QByteArray("T"));
    }

    void ortCombo()
    {
        // The reserved row 1 exists at this point but is left out of the list.
        QCOMPARE(m_nav->ort_combo(), QStringList());
        ortAnlegen("Ulm", QVariant());
        ortAnlegen("Bern", QVariant());
        ortAnlegen("Ulm", QVariant());
        // One entry per row in the order of insertion, with repeated names kept.
        QCOMPARE(m_nav->ort_combo(), (QStringList{"Ulm", "Bern", "Ulm"}));
        QSqlQuery q;
        // A row without a name shows up as an empty entry. Row 1 has no name either, so it cannot
        // be the missing name that keeps it out of the list.
        QVERIFY(q.exec("INSERT INTO tblorte (ort_bezeichnung) VALUES (NULL)"));
        QCOMPARE(m_nav->ort_combo(), (QStringList{"Ulm", "Bern", "Ulm", ""}));
    }

    void fehlgeschlagenesEinfuegen()
    {
        const QString alt = ortAnlegen("Alt", QVariant());
        QSqlQuery q;
        // The trigger makes SQLite abort inserts into tblorte while lookups still work, so a
        // failure arises without damaging the database.
        QVERIFY(q.exec("CREATE TRIGGER sperre BEFORE INSERT ON tblorte BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));

        QVERIFY(m_nav->ort_speich("Neu").isEmpty());
        QVERIFY(m_nav->speicherFehler);
        QVERIFY(meldungstext().contains("Der Datensatz konnte NICHT gespeichert werden"));

        koordinaten("1,5", "2,5", "3");
        // "Alt" was the last row inserted successfully. If the save ignored the failure and took
        // the last insert id, it would return that foreign row.
        const QString id = m_nav->ort_speichNav("Neu");
        QVERIFY2(id.isEmpty(), qPrintable("nicht die Zeile eines anderen: " + id + " / " + alt));
        QVERIFY(m_nav->speicherFehler);

        // An existing name needs no insert, so the call succeeds despite the trigger and also
        // resets speicherFehler from the failure before.
        QCOMPARE(m_nav->ort_speich("Alt"), alt);
        QVERIFY(!m_nav->speicherFehler);
    }

    // A place used by a single event is changed in place and keeps its id. The typed "48,10" is
    // stored as 48.1 and reads "48,1" when loaded again, and the file list survives an update
    // without a new pick.
    void bearbeitenUndAktualisieren()
    {
        const QString id = ortAnlegen("Ulm", "a.gpx,");
        ereignisAnlegen(id);
        laden(id);
        QCOMPARE(text("lineLat"), QString("48,1"));
        QCOMPARE(text("lineLon"), QString("11,5"));
        QCOMPARE(gezeigt(), QStringList{"a.gpx"});
        // The button that fetches the current position is hidden while a stored place is being
        // edited.
        QVERIFY(kind<QPushButton>("pushStandort")->isHidden());

        koordinaten("48,10", "11,75", "512");
        QCOMPARE(m_nav->nav_upd(), id);
        QCOMPARE(TestUmgebung::wert("SELECT ort_lat || ' ' || ort_lon || ' ' || ort_hoehe FROM tblorte WHERE ort_id = ?", {id})
                     .toString(),
                 QString("48.1 11.75 512"));
        QCOMPARE(liste(id), QString("a.gpx,"));
        laden(id);
        QCOMPARE(text("lineLat"), QString("48,1"));
    }

    void aktualisierenMitDuplikat()
    {
        const QString a = quelle("a.gpx", "AAA");
        // The navigation folder already holds the same bytes as the file picked below. With
        // different bytes the pick would be filed under a new name, as namenskonflikt() shows, and
        // there would be no duplicate.
        QVERIFY(QFile::copy(a, navDatei("a.gpx")));
        const QString id = ortAnlegen("Ulm", "a.gpx,");
        laden(id);
        picke({a});
        picke({quelle("b.gpx", "BBB")});
        QCOMPARE(m_nav->nav_upd(), id);
        // The list held a.gpx and the picks are a.gpx and b.gpx. The second a.gpx is dropped with
        // a message, and b.gpx is appended and copied.
        QCOMPARE(liste(id), QString("a.gpx,b.gpx,"));
        QVERIFY(meldungstext().contains("Das Duplikat wird entfernt"));
        QCOMPARE(TestUmgebung::liesDatei(navDatei("b.gpx")), QByteArray("BBB"));
    }

    // Two events share this place, so changing it for one must not move the other. nav_upd()
    // inserts a new row with the old name and file list and the new coordinates, and returns the
    // new id; the old row keeps 48.1 and 500.
    void geteilterOrtBleibt()
    {
        const QString id = ortAnlegen("Ulm", "a.gpx,");
        ereignisAnlegen(id);
        ereignisAnlegen(id);
        laden(id);
        koordinaten("47,5", "10,25", "700");
        const QString neu = m_nav->nav_upd();
        QVERIFY(!neu.isEmpty() && neu != id);
        QCOMPARE(TestUmgebung::wert("SELECT ort_lat || ' ' || ort_hoehe FROM tblorte WHERE ort_id = ?", {id}).toString(),
                 QString("48.1 500"));
        QCOMPARE(TestUmgebung::wert("SELECT ort_bezeichnung || ' ' || ort_lat || ' ' || ort_navDatei FROM tblorte WHERE ort_id = ?",
                      {neu})
                     .toString(),
                 QString("Ulm 47.5 a.gpx,"));
        // Unchanged values of a shared place change nothing.
        laden(id);
        QCOMPARE(m_nav->nav_upd(), id);
    }

    // Row 1 stands for "no place". An update on it returns its id without an error but must leave
    // its name and latitude NULL, otherwise entries without a place would suddenly have one.
    void reservierterOrtBleibt()
    {
        laden("1");
        koordinaten("1,5", "2,5", "3");
        QCOMPARE(m_nav->nav_upd(), QString("1"));
        QCOMPARE(TestUmgebung::wert("SELECT COUNT(*) FROM tblorte WHERE ort_id = 1 AND ort_bezeichnung IS NULL AND ort_lat IS NULL")
                     .toInt(),
                 1);
    }

    // Covers both ways of having no place: nav_edit() was not called, or it was given an empty id.
    void aktualisierenOhneGeladenenOrt_data()
    {
        QTest::addColumn<bool>("laden");
        QTest::newRow("nie geladen") << false;
        QTest::newRow("ohne Ort") << true;
    }
    void aktualisierenOhneGeladenenOrt()
    {
        // The local flag hides the method of the same name, so the empty array is built and passed
        // to nav_edit() right here.
        QFETCH(bool, laden);
        if (laden) {
            const QString arr[5] = {"", "", "", "", ""};
            m_nav->nav_clear();
            m_nav->nav_edit(arr);
        }
        const int orte = TestUmgebung::anzahl("tblorte");
        koordinaten("1,5", "2,5", "3");
        QVERIFY(m_nav->nav_upd().isNull());
        QVERIFY(!m_nav->speicherFehler);
        QCOMPARE(TestUmgebung::anzahl("tblorte"), orte);
        // No row has a latitude, so the values were not written into the reserved row either.
        QCOMPARE(TestUmgebung::wert("SELECT COUNT(*) FROM tblorte WHERE ort_lat IS NOT NULL").toInt(), 0);
    }

    void aktualisierenScheitert()
    {
        const QString id = ortAnlegen("Ulm", QVariant());
        laden(id);
        QSqlQuery q;
        // Stops updates while reads still work. nav_upd() must then return an empty id and set
        // speicherFehler instead of reporting the loaded id as saved.
        QVERIFY(q.exec("CREATE TRIGGER sperre BEFORE UPDATE ON tblorte BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
        koordinaten("1,5", "2,5", "3");
        QVERIFY(m_nav->nav_upd().isEmpty());
        QVERIFY(m_nav->speicherFehler);
        QVERIFY(meldungstext().contains("Der Datensatz konnte NICHT gespeichert werden"));
    }

    // ------------------------------------------------------------ navigation files

    void pickenUndSpeichern()
    {
        const QString ordner = m_quellen + "/zwei";
        TestUmgebung::schreibeDatei(ordner + "/tour.gpx", "T");
        TestUmgebung::schreibeDatei(ordner + "/route.kmz", "R");
        // Two files from one dialog and a third from another end up in one selection, in the order
        // they were picked.
        picke({ordner + "/tour.gpx", ordner + "/route.kmz"});
        picke({quelle("extra.gpx", "E")});
        QCOMPARE(gezeigt(), (QStringList{"tour.gpx", "route.kmz", "extra.gpx"}));
        // listNav holds the names, each followed by a comma, including the last. navDateiPfad
        // holds one source path for each of them, from which the files are copied on saving.
        QCOMPARE(m_nav->listNav, QString("tour.gpx,route.kmz,extra.gpx,"));
        QCOMPARE(m_nav->navDateiPfad.size(), 3);
        koordinaten("48,1", "11,5", "500");
        const QString id = m_nav->ort_speichNav("Ulm");
        QCOMPARE(liste(id), QString("tour.gpx,route.kmz,extra.gpx,"));
        QCOMPARE(TestUmgebung::liesDatei(navDatei("route.kmz")), QByteArray("R"));
    }

    // Two tracks may share a name without overwriting each other. The first "tour.gpx" keeps its
    // name, the second has other content and becomes "tour_2.gpx", and the third equals the first
    // and reuses it, so no "tour_3.gpx" appears. A comma in a name becomes an underscore, because
    // commas separate the entries of the stored list.
    void namenskonflikt()
    {
        // The coordinates are the same in each call, so the differing place name alone makes
        // separate rows.
        const auto speichern = [this](const QString &ort, const QString &pfad) {
            m_nav->nav_clear();
            picke({pfad});
            koordinaten("1,5", "2,5", "3");
            return m_nav->ort_speichNav(ort);
        };
        const QString a = speichern("A", quelle("tour.gpx", "erste Tour"));
        const QString b = speichern("B", quelle("tour.gpx", "zweite Tour"));
        const QString c = speichern("C", quelle("tour.gpx", "erste Tour"));
        const QString d = speichern("D", quelle("mit,komma.gpx", "K"));
        QCOMPARE(liste(a), QString("tour.gpx,"));
        QCOMPARE(liste(b), QString("tour_2.gpx,"));
        QCOMPARE(liste(c), QString("tour.gpx,"));
        QCOMPARE(liste(d), QString("mit_komma.gpx,"));
        QCOMPARE(TestUmgebung::liesDatei(navDatei("tour.gpx")), QByteArray("erste Tour"));
        QCOMPARE(TestUmgebung::liesDatei(navDatei("tour_2.gpx")), QByteArray("zweite Tour"));
        QVERIFY(!QFileInfo::exists(navDatei("tour_3.gpx")));
    }

    // Saving finds the existing place, since "1,50" equals 1.5, and adds the pick to its list,
    // which was NULL until then.
    void pickAnVorhandenemOrt()
    {
        koordinaten("1,5", "2,5", "3");
        const QString id = m_nav->ort_speichNav("Ulm");
        m_nav->nav_clear();
        picke({quelle("neu.gpx", "N")});
        koordinaten("1,50", "2,5", "3");
        QCOMPARE(m_nav->ort_speichNav("Ulm"), id);
        QCOMPARE(liste(id), QString("neu.gpx,"));
        QVERIFY(QFileInfo::exists(navDatei("neu.gpx")));
    }

    void dateiAblegenScheitert()
    {
        QVERIFY(QDir(Pfade::pdfNavigation()).removeRecursively());
        // A plain file now sits where the folder should be, so no copy can be placed in it.
        // chopped(1) removes the trailing slash, which a file name cannot have.
        TestUmgebung::schreibeDatei(Pfade::pdfNavigation().chopped(1), "ein Hindernis");
        picke({quelle("tour.gpx", "T")});
        koordinaten("1,5", "2,5", "3");
        const int orte = TestUmgebung::anzahl("tblorte");
        QVERIFY(m_nav->ort_speichNav("Ulm").isEmpty());
        QVERIFY(m_nav->speicherFehler);
        // If the track cannot be stored, the place must not be inserted either; otherwise its row
        // would list a file that is not there.
        QCOMPARE(TestUmgebung::anzahl("tblorte"), orte);
        QVERIFY(meldungstext().contains("NICHT gespeichert"));
    }

    void loeschen_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("danach");
        QTest::newRow("einzige") << "tour.gpx," << "tour.gpx" << "";
        // Entries must be compared whole. Cutting the text "tour.gpx," out of
        // "tour.gpx,alttour.gpx," wherever it occurs would leave "alt".
        QTest::newRow("erste von zweien") << "tour.gpx,alttour.gpx," << "tour.gpx" << "alttour.gpx,";
        // The name holds characters with a meaning in regular expressions and is listed twice. It
        // must be matched literally, and both entries have to go.
        QTest::newRow("zweimal gelistet") << "x (1)+.gpx,b.gpx,x (1)+.gpx," << "x (1)+.gpx" << "b.gpx,";
    }
    void loeschen()
    {
        QFETCH(QString, gespeichert);
        QFETCH(QString, name);
        QFETCH(QString, danach);
        for (const QString &n : QStringList{"tour.gpx", "alttour.gpx", "x (1)+.gpx", "b.gpx"})
            TestUmgebung::schreibeDatei(navDatei(n), n.toUtf8());
        const QString id = ortAnlegen("Ulm", gespeichert);
        laden(id);
        // Connected before the deletion, so it can show that navDeleted is emitted exactly once.
        QSignalSpy geloescht(m_nav, &MainNav::navDeleted);
        // The double click selects the entry and opens the frame with the delete button; without
        // it pushNavDel has no file to act on.
        doppelklick(gezeigt().indexOf(name));
        QVERIFY(!kind<QFrame>("frameNavDel")->isHidden());
        QCOMPARE(text("lineNavEdit"), name);
        m_antworter->ja();
        klick("pushNavDel");
        QCOMPARE(liste(id), danach);
        // Deleting the last entry leaves an empty string in the column, not NULL.
        QCOMPARE(TestUmgebung::wert("SELECT ort_navDatei IS NULL FROM tblorte WHERE ort_id = ?", {id}).toInt(), 0);
        QVERIFY(!QFileInfo::exists(navDatei(name)));
        QVERIFY(!gezeigt().contains(name));
        QCOMPARE(geloescht.size(), 1);
        QVERIFY(kind<QFrame>("frameNavDel")->isHidden());
        QVERIFY(meldungstext().contains("Die Nav-Datei wurde gelöscht."));
        // Files of the entries that remain in the list must still be on disk.
        for (const QString &n : DateiListe::lesen(danach))
            QVERIFY(QFileInfo::exists(navDatei(n)));
    }

    // Answering no leaves the list, the file and the display as they were, and the frame stays
    // open for another choice.
    void loeschenAbgelehnt()
    {
        TestUmgebung::schreibeDatei(navDatei("tour.gpx"), "T");
        const QString id = ortAnlegen("Ulm", "tour.gpx,");
        laden(id);
        doppelklick(0);
        m_antworter->nein();
        klick("pushNavDel");
        QCOMPARE(liste(id), QString("tour.gpx,"));
        QVERIFY(QFileInfo::exists(navDatei("tour.gpx")));
        QCOMPARE(gezeigt(), QStringList{"tour.gpx"});
        QVERIFY(!kind<QFrame>("frameNavDel")->isHidden());
    }

    // A file on disk goes when the last place that lists it lets go of it. Removing tour.gpx from
    // A shortens A's list but keeps the file, because B still lists it; removing it from B deletes
    // the file.
    void geteilteDateiBleibtBisZurLetztenListe()
    {
        TestUmgebung::schreibeDatei(navDatei("tour.gpx"), "T");
        TestUmgebung::schreibeDatei(navDatei("1.gpx"), "eins");
        TestUmgebung::schreibeDatei(navDatei("11.gpx"), "elf");
        const QString a = ortAnlegen("A", "tour.gpx,11.gpx,");
        const QString b = ortAnlegen("B", "tour.gpx,1.gpx,");

        laden(a);
        doppelklick(0);
        m_antworter->ja();
        klick("pushNavDel");
        QCOMPARE(liste(a), QString("11.gpx,"));
        QVERIFY2(QFileInfo::exists(navDatei("tour.gpx")), "B listet die Datei noch");

        laden(b);
        doppelklick(0);
        m_antworter->ja();
        klick("pushNavDel");
        QVERIFY(!QFileInfo::exists(navDatei("tour.gpx")));

        // "1.gpx" is not part of "11.gpx,".
        laden(b);
        doppelklick(0);
        QCOMPARE(text("lineNavEdit"), QString("1.gpx"));
        m_antworter->ja();
        klick("pushNavDel");
        QCOMPARE(liste(b), QString(""));
        QVERIFY(!QFileInfo::exists(navDatei("1.gpx")));
        // A still lists "11.gpx,", which contains the text "1.gpx,". That must neither keep 1.gpx
        // alive nor cost 11.gpx its file.
        QCOMPARE(TestUmgebung::liesDatei(navDatei("11.gpx")), QByteArray("elf"));
    }

    // The list names a file that is not on disk. The question still comes first, so an answer is
    // queued, and then a message reports the missing file.
    void fehlendeDatei()
    {
        const QString id = ortAnlegen("Ulm", "weg.gpx,");
        laden(id);
        doppelklick(0);
        m_antworter->ja();
        klick("pushNavDel");
        QVERIFY(meldungstext().contains("Die Datei existiert nicht mehr im Dateisystem."));
        // The entry stays in the database although the display drops it.
        QCOMPARE(liste(id), QString("weg.gpx,"));
        QCOMPARE(gezeigt(), QStringList());
        // The chosen row is gone: a second press must not remove another row.
        klick("pushNavDel");
    }

    // A stored file and an open pick show the same name in rows 0 and 1, so the deletion has to go
    // by row. Removing the pick clears listNav and navDateiPfad but leaves the stored file and
    // list alone. No answer is queued, so a question here would fail the test in cleanup().
    void offeneWahlLoeschen()
    {
        TestUmgebung::schreibeDatei(navDatei("tour.gpx"), "gespeichert");
        const QString id = ortAnlegen("Ulm", "tour.gpx,");
        laden(id);
        picke({quelle("tour.gpx", "neu gewählt")});
        QCOMPARE(gezeigt(), (QStringList{"tour.gpx", "tour.gpx"}));
        doppelklick(1);
        klick("pushNavDel");
        QCOMPARE(gezeigt(), QStringList{"tour.gpx"});
        QVERIFY(kind<QFrame>("frameNavEdit")->isHidden());
        QVERIFY(kind<QFrame>("frameNavDel")->isHidden());
        QCOMPARE(text("lineNavEdit"), QString());
        QVERIFY(m_nav->navDateiPfad.isEmpty());
        QVERIFY(m_nav->listNav.isEmpty());
        QCOMPARE(liste(id), QString("tour.gpx,"));
        QCOMPARE(TestUmgebung::liesDatei(navDatei("tour.gpx")), QByteArray("gespeichert"));
        QVERIFY(!meldungstext().contains("wurde gelöscht."));
    }

    // Without a loaded place, a double click on a pick must not open the frames for opening and
    // deleting.
    void doppelklickAusserhalbBearbeitung()
    {
        picke({quelle("tour.gpx", "T")});
        doppelklick(0);
        QVERIFY(kind<QFrame>("frameNavEdit")->isHidden());
        QVERIFY(kind<QFrame>("frameNavDel")->isHidden());
    }

    // These names change their meaning when read as URL text: "#" starts a fragment, and "%20"
    // decodes to a space.
    void oeffnen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("raute") << "tour#1.gpx";
        QTest::newRow("prozent") << "100%20tour.gpx";
        QTest::newRow("leerzeichen") << "meine tour.kmz";
    }
    void oeffnen()
    {
        QFETCH(QString, name);
        // Records the URLs that the form asks to open, so the test can compare them.
        UrlRecorder recorder;
        TestUmgebung::schreibeDatei(navDatei(name), "T");
        laden(ortAnlegen("Ulm", name + ","));
        doppelklick(0);
        klick("pushNavEdit");
        QCOMPARE(recorder.urls.size(), 1);
        QCOMPARE(recorder.urls.first(), QUrl::fromLocalFile(navDatei(name)));
        // The way back to a path shows that the name was neither cut nor decoded. Parsed as URL
        // text, "tour#1.gpx" would lose everything from the "#" on.
        QCOMPARE(recorder.urls.first().toLocalFile(), navDatei(name));
    }

    void unsichererName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("eltern") << "../boese.gpx";
        QTest::newRow("punkte") << "..";
        QTest::newRow("backslash") << "a\\b.gpx";
    }
    // Entries that are not plain file names are shown but not acted on. Opening gives a message
    // and no URL; saving a copy and deleting open no dialog, which cleanup() confirms since no
    // answer is queued. The list keeps the entry, and the file outside the navigation folder keeps
    // its bytes.
    void unsichererName()
    {
        QFETCH(QString, name);
        UrlRecorder recorder;
        TestUmgebung::schreibeDatei(Pfade::pdfRoot() + "/boese.gpx", "draussen");
        const QString id = ortAnlegen("Ulm", name + ",");
        laden(id);
        QCOMPARE(gezeigt(), QStringList{name});
        doppelklick(0);
        klick("pushNavEdit");
        QVERIFY(recorder.urls.isEmpty());
        QVERIFY(meldungstext().contains("ungültig"));
        klick("pushAndererOrt");
        klick("pushNavDel");
        QCOMPARE(liste(id), name + ",");
        QCOMPARE(TestUmgebung::liesDatei(Pfade::pdfRoot() + "/boese.gpx"), QByteArray("draussen"));
    }

    void kopieSpeichern()
    {
        TestUmgebung::schreibeDatei(navDatei("tour.gpx"), "Track");
        laden(ortAnlegen("Ulm", "tour.gpx,"));
        doppelklick(0);
        const QString ziel = TestUmgebung::basis() + "/ablage/kopie.gpx";
        // The target folder must exist, so that the copy depends on the form alone.
        QDir().mkpath(QFileInfo(ziel).absolutePath());
        m_antworter->datei(ziel);
        klick("pushAndererOrt");
        QCOMPARE(TestUmgebung::liesDatei(ziel), QByteArray("Track"));
        QVERIFY(meldungstext().contains("Die Datei wurde gespeichert."));

        // The target now exists with other content. The form must refuse and say so instead of
        // overwriting it.
        TestUmgebung::schreibeDatei(ziel, "schon da");
        m_antworter->datei(ziel);
        klick("pushAndererOrt");
        QCOMPARE(TestUmgebung::liesDatei(ziel), QByteArray("schon da"));
        QVERIFY(meldungstext().contains("Möglicherweise existiert sie bereits."));

        // The cancelled dialog uses up its answer, and nothing further may open.
        m_antworter->abbrechen();
        klick("pushAndererOrt");
    }

    // ------------------------------------------------------------ calculator

    void umrechnen_data()
    {
        // breite and laenge hold direction, degrees, minutes and seconds in that order. Without
        // seconds the fourth entry is left empty. lat and lon are the expected texts with a
        // decimal comma.
        QTest::addColumn<bool>("mitSekunden");
        QTest::addColumn<QStringList>("breite");
        QTest::addColumn<QStringList>("laenge");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("lat");
        QTest::addColumn<QString>("lon");
        const int ok = int(MainNav::Rechnung::Ok), leer = int(MainNav::Rechnung::Leer),
                  falsch = int(MainNav::Rechnung::Ungueltig);
        // 48 + 8/60 + 13,8/3600 = 48,13717, shown with six significant digits as 48,1372. The
        // longitude is 11 + 34/60 + 31,4/3600 = 11,57539, shown as 11,5754.
        QTest::newRow("München") << true << QStringList{"N", "48", "8", "13,8"} << QStringList{"E", "11", "34", "31,4"}
                                 << ok << "48,1372" << "11,5754";
        // Signs work in place of letters: "+" counts as east here and "-" as south in the next
        // row. S gives -(33 + 52/60 + 7,68/3600) = -33,8688.
        QTest::newRow("Sydney") << true << QStringList{"S", "33", "52", "7,68"} << QStringList{"+", "151", "12", "36"}
                                << ok << "-33,8688" << "151,21";
        QTest::newRow("minus und West") << true << QStringList{"-", "33", "52", "7,68"}
                                        << QStringList{"W", "70", "0", "0"} << ok << "-33,8688" << "-70";
        QTest::newRow("O ist Osten") << true << QStringList{"n", "1", "0", "0"} << QStringList{"O", "2", "0", "0"} << ok
                                     << "1" << "2";
        QTest::newRow("ganz") << true << QStringList{"N", "48", "0", "0"} << QStringList{"E", "0", "0", "0"} << ok
                              << "48" << "0";
        // 0,3/3600 is so small that six significant digits come out in exponent form, still with a
        // decimal comma.
        QTest::newRow("exponent") << true << QStringList{"N", "0", "0", "0,3"} << QStringList{"E", "0", "0", "0"} << ok
                                  << "8,33333e-05" << "0";
        // Six significant digits, not a fixed number of decimals: three digits before the comma
        // leave three after it.
        QTest::newRow("drei stellen") << true << QStringList{"N", "1", "0", "0"}
                                      << QStringList{"E", "123", "27", "25,2"} << ok << "1" << "123,457";
        // The limits themselves are allowed; the rows for 91 and 181 degrees show that values
        // beyond them are not.
        QTest::newRow("grenzen") << true << QStringList{"N", "90", "0", "0"} << QStringList{"E", "180", "0", "0"}
                                 << ok << "90" << "180";
        // 45 + 59/60 + 59,99/3600 = 45,999997 rounds to 46. The rounding happens on the finished
        // degree value, so no 60 can appear in minutes or seconds.
        QTest::newRow("59 minuten 59,99 sekunden") << true << QStringList{"N", "45", "59", "59,99"}
                                                   << QStringList{"E", "1", "0", "0"} << ok << "46" << "1";
        QTest::newRow("30 minuten 59,99 sekunden") << true << QStringList{"N", "45", "30", "59,99"}
                                                   << QStringList{"E", "1", "0", "0"} << ok << "45,5167" << "1";
        QTest::newRow("breite 91") << true << QStringList{"N", "91", "0", "0"} << QStringList{"E", "1", "0", "0"}
                                   << falsch << "" << "";
        QTest::newRow("länge 181") << true << QStringList{"N", "1", "0", "0"} << QStringList{"E", "181", "0", "0"}
                                   << falsch << "" << "";
        QTest::newRow("minuten 60") << true << QStringList{"N", "1", "60", "0"} << QStringList{"E", "1", "0", "0"}
                                    << falsch << "" << "";
        QTest::newRow("sekunden 60") << true << QStringList{"N", "1", "0", "0"} << QStringList{"E", "1", "0", "60"}
                                     << falsch << "" << "";
        // A missing entry is reported as Leer, apart from a wrong one, so that the form can show a
        // different message.
        QTest::newRow("leer") << true << QStringList{"N", "1", "0", ""} << QStringList{"E", "1", "0", "0"} << leer
                              << "" << "";
        // With mitSekunden false, the empty seconds do not count as a missing entry. 34 + 11,88/60
        // = 34,198, and W makes 118 + 30/60 negative.
        QTest::newRow("dezimalminuten") << false << QStringList{"N", "34", "11,88", ""}
                                        << QStringList{"W", "118", "30", ""} << ok << "34,198" << "-118,5";
        // Still below 60 and therefore valid, although the result rounds up to a full degree.
        QTest::newRow("dezimalminuten 59,999999") << false << QStringList{"N", "0", "59,999999", ""}
                                                  << QStringList{"E", "0", "0", ""} << ok << "1" << "0";
        QTest::newRow("dezimalminuten 60") << false << QStringList{"N", "0", "60", ""}
                                           << QStringList{"E", "0", "0", ""} << falsch << "" << "";
        QTest::newRow("dezimalminuten leer") << false << QStringList{"N", "", "1", ""}
                                             << QStringList{"E", "0", "0", ""} << leer << "" << "";
    }
    void umrechnen()
    {
        QFETCH(bool, mitSekunden);
        QFETCH(QStringList, breite);
        QFETCH(QStringList, laenge);
        QFETCH(int, status);
        QFETCH(QString, lat);
        QFETCH(QString, lon);
        // Called on the class, so the calculation needs neither the form's fields nor the
        // database.
        const MainNav::Koordinate k = MainNav::umrechnen({breite[0], breite[1], breite[2], breite[3]},
                                                         {laenge[0], laenge[1], laenge[2], laenge[3]}, mitSekunden);
        QCOMPARE(int(k.status), status);
        // On failure both texts must be empty, even if one half was fine: in "sekunden 60" just
        // the longitude is wrong, yet no latitude comes back.
        QCOMPARE(k.lat, lat);
        QCOMPARE(k.lon, lon);
    }

    void rechnerImFormular()
    {
        klick("pushKoordRech");
        klick("pushGradMinSek");
        QVERIFY(!kind<QFrame>("frameGradMinSek")->isHidden());
        setze("lineNordSued1", "N");
        setze("lineLatGrad1", "48");
        setze("lineLatMin1", "8");
        setze("lineLatSek1", "13,8");
        setze("lineOstWest1", "E");
        setze("lineLonGrad1", "11");
        setze("lineLonMin1", "34");
        // Set beforehand to show that taking over the converted values leaves the altitude alone.
        setze("lineHoehe", "520");
        // The seconds of the longitude are still missing, so the press gives a message and must
        // not take over the finished latitude.
        klick("pushUmrech1");
        QVERIFY(meldungstext().contains("Bitte alle Felder ausfüllen"));
        QCOMPARE(text("lineLat"), QString());
        setze("lineLonSek1", "31,4");
        klick("pushUmrech1");
        QCOMPARE(text("lineErgLatDez1"), QString("48,1372"));
        QCOMPARE(text("lineLon"), QString("11,5754"));
        QCOMPARE(text("lineHoehe"), QString("520"));

        klick("pushGradMin");
        QVERIFY(kind<QFrame>("frameGradMinSek")->isHidden());
        setze("lineNordSued2", "N");
        // 91 degrees is out of range, so the second calculator must refuse and leave the earlier
        // 48,1372 in the form.
        setze("lineLatGrad2", "91");
        setze("lineLatMin2", "0");
        setze("lineOstWest2", "E");
        setze("lineLonGrad2", "1");
        setze("lineLonMin2", "0");
        klick("pushUmrech2");
        QVERIFY(meldungstext().contains("Minuten kleiner als 60."));
        QCOMPARE(text("lineLat"), QString("48,1372"));

        // Closing empties the input and result fields of the first calculator too, while the
        // values already taken over stay in the form.
        klick("pushUmrechClose2");
        QVERIFY(kind<QFrame>("frameNavUmrech")->isHidden());
        QCOMPARE(text("lineErgLatDez1"), QString());
        QCOMPARE(text("lineLatGrad1"), QString());
        QCOMPARE(text("lineLat"), QString("48,1372"));
    }

    // The validators limit the shape of the text more than its meaning: a longitude of -199,5
    // passes although it lies beyond 180 degrees, while 200,5 does not. A latitude needs a comma
    // and at most two digits before it; the altitude takes whole numbers, also negative ones.
    void eingabeFelderPruefen_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("gueltig");
        QTest::newRow("lat") << "lineLat" << "48,137200" << true;
        QTest::newRow("lat ohne komma") << "lineLat" << "48" << false;
        QTest::newRow("lat drei stellen") << "lineLat" << "148,1" << false;
        QTest::newRow("lon 199") << "lineLon" << "-199,5" << true;
        QTest::newRow("lon 200") << "lineLon" << "200,5" << false;
        QTest::newRow("höhe") << "lineHoehe" << "-123" << true;
        QTest::newRow("höhe komma") << "lineHoehe" << "12,5" << false;
        QTest::newRow("richtung O") << "lineOstWest1" << "O" << true;
        QTest::newRow("richtung X") << "lineOstWest2" << "X" << false;
        QTest::newRow("sekunden") << "lineLatSek1" << "59,99" << true;
        QTest::newRow("sekunden drei dezimalen") << "lineLonSek1" << "5,999" << false;
    }
    void eingabeFelderPruefen()
    {
        QFETCH(QString, feld);
        QFETCH(QString, eingabe);
        QFETCH(bool, gueltig);
        QLineEdit *edit = kind<QLineEdit>(feld);
        // validate() takes the text and the cursor position by reference and may change them, so
        // it gets a copy. Intermediate counts as not valid here, since input that is merely
        // unfinished must not pass either.
        QString t = eingabe;
        int pos = 0;
        QCOMPARE(edit->validator()->validate(t, pos) == QValidator::Acceptable, gueltig);
    }

    // ------------------------------------------------------------ position

    void position()
    {
        // The form shows six significant digits: 48.137154 becomes 48,1372 and 11.576124 becomes
        // 11,5761. The altitude follows the decimal comma too, while the accuracy field keeps the
        // dot in 12.5.
        QGeoPositionInfo info(QGeoCoordinate(48.137154, 11.576124, 523.4), QDateTime::currentDateTimeUtc());
        info.setAttribute(QGeoPositionInfo::HorizontalAccuracy, 12.5);
        // The factory has to be in place before the press, because the press is what creates the
        // source. The parent handed in makes the form the owner.
        Positionsquelle::setFabrik([info](QObject *eltern) { return new FakeQuelle(eltern, info); });
        klick("pushStandort");
        QTRY_COMPARE(text("lineLat"), QString("48,1372"));
        QCOMPARE(text("lineLon"), QString("11,5761"));
        QCOMPARE(text("lineHoehe"), QString("523,4"));
        QCOMPARE(text("lineGenau"), QString("12.5"));
        QVERIFY(kind<QLabel>("labelGenau")->isVisible());
        QVERIFY(kind<QLineEdit>("lineGenau")->isVisible());
        QVERIFY(kind<QLabel>("labelNavInfo3")->isHidden());
        QCOMPARE(FakeQuelle::anfragen, 1);
        QCOMPARE(FakeQuelle::gestartet, 0);

        // Each press asks once more; a position without altitude and accuracy empties the altitude.
        Positionsquelle::setFabrik([](QObject *eltern) {
            // The coordinate has two dimensions, so its altitude is NaN and the field is emptied
            // instead of keeping 523,4. The missing accuracy attribute is NaN as well and is shown
            // as "nan".
            return new FakeQuelle(eltern, QGeoPositionInfo(QGeoCoordinate(-33.8688, -70.0), QDateTime::currentDateTimeUtc()));
        });
        klick("pushStandort");
        QTRY_COMPARE(text("lineLat"), QString("-33,8688"));
        QCOMPARE(text("lineHoehe"), QString());
        QCOMPARE(text("lineGenau"), QString("nan"));
        QCOMPARE(FakeQuelle::anfragen, 2);
        // The second press created a source of its own, and the first one is still a child of the
        // form.
        QCOMPARE(m_nav->findChildren<QGeoPositionInfoSource *>().size(), 2);
    }

    // An error reported by the source appears as a hint in the form, without a message box and
    // without touching the latitude. nav_clear() hides the hint again.
    void positionFehler()
    {
        Positionsquelle::setFabrik([](QObject *eltern) { return new FakeQuelle(eltern, std::nullopt); });
        klick("pushStandort");
        QTRY_VERIFY(kind<QLabel>("labelNavInfo3")->isVisible());
        QVERIFY(kind<QLabel>("labelNavInfo3")->text().contains("Eine automatische Standortbestimmung ist nicht möglich;"));
        QVERIFY(DialogAntworter::sichtbareMeldung() == nullptr);
        QCOMPARE(text("lineLat"), QString());
        m_nav->nav_clear();
        QVERIFY(kind<QLabel>("labelNavInfo3")->isHidden());
    }

    // If the factory yields no source at all, the hint is joined by a message box, unlike the
    // error case above. The accuracy label stays hidden because there is nothing to show.
    void keinePositionsquelle()
    {
        Positionsquelle::setFabrik([](QObject *) { return nullptr; });
        klick("pushStandort");
        QVERIFY(kind<QLabel>("labelNavInfo3")->isVisible());
        QVERIFY(kind<QLabel>("labelNavInfo3")->text().contains("Bitte die Positionsdaten manuell eingeben"));
        QVERIFY(meldungstext().contains("Es konnte keine automatische Position berechnet werden"));
        QVERIFY(kind<QLabel>("labelGenau")->isHidden());
    }

    void englisch()
    {
        // The German form from init() makes way for a new one, which cleanup() then deletes in its
        // place.
        delete m_nav;
        QTranslator englisch;
        QVERIFY(englisch.load(":/i18n/kavi_en_US"));
        QCoreApplication::installTranslator(&englisch);
        // Built while the translator is installed, since the form takes its texts during
        // construction. The translator is removed before the checks so that it does not reach into
        // later tests.
        m_nav = new MainNav;
        QCoreApplication::removeTranslator(&englisch);
        QCOMPARE(kind<QPushButton>("pushNavDatei")->text(), QString("Select navigation file"));
        QVERIFY(kind<QLabel>("labelNavInfo6")->text().contains("latitude and longitude are inserted"));
        QCOMPARE(kind<QLabel>("labelOrt_id_f")->text(), QString("TextLabel"));
    }

    // Qt's own NMEA source replaying a recorded log, where the plugin is installed.
    void nmeaProtokoll()
    {
        // Wraps a sentence in the NMEA frame. The checksum is the XOR of the bytes between "$" and
        // "*", written as two uppercase hex digits, so a value of 10 becomes "0A". The cast to
        // uchar keeps the number from turning negative.
        const auto satz = [](const QByteArray &inhalt) {
            char pruef = 0;
            for (char c : inhalt)
                pruef ^= c;
            return "$" + inhalt + "*" + QByteArray::number(uchar(pruef), 16).rightJustified(2, '0').toUpper() + "\r\n";
        };
        const QString log = TestUmgebung::basis() + "/fahrt.nmea";
        // The RMC sentences carry date, time and position; the GGA sentences add the altitude of
        // 545.4. Two sets one second apart make up the log.
        TestUmgebung::schreibeDatei(log, satz("GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W")
                          + satz("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,")
                          + satz("GPRMC,123520,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W")
                          + satz("GPGGA,123520,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"));
        Positionsquelle::setFabrik([log](QObject *eltern) {
            return QGeoPositionInfoSource::createSource("nmea", {{"nmea.source", log}}, eltern);
        });
        // Qt Positioning hides its not "testable" plugins, NMEA among them, from a running Qt Test.
        const QByteArray testlauf = qgetenv("QT_QTESTLIB_RUNNING");
        // The variable is lifted just for the probe and restored right after it, before a possible
        // skip, so the rest of the run sees it unchanged.
        qunsetenv("QT_QTESTLIB_RUNNING");
        // The probe goes through the same factory as the form. It has no parent, so the unique_ptr
        // deletes it at the end of the expression.
        const bool vorhanden = std::unique_ptr<QGeoPositionInfoSource>(Positionsquelle::erzeugen(nullptr)) != nullptr;
        qputenv("QT_QTESTLIB_RUNNING", testlauf);
        if (!vorhanden)
            QSKIP("Qt-NMEA-Modul fehlt");
        klick("pushStandort");
        // NMEA writes degrees and minutes together: 4807.038 is 48 + 7.038/60 = 48,1173, and
        // 01131.000 is 11 + 31/60 = 11,5167. The replay runs on its own timing, so the check waits
        // up to five seconds.
        QTRY_COMPARE_WITH_TIMEOUT(text("lineLat"), QString("48,1173"), 5000);
        QCOMPARE(text("lineLon"), QString("11,5167"));
        QCOMPARE(text("lineHoehe"), QString("545,4"));
    }
};

// The include below it is needed because a class with Q_OBJECT is defined in this .cpp, so its moc
// code has to be compiled here.
KAVI_TEST_MAIN(TestMainNav)
#include "tst_mainnav.moc"
