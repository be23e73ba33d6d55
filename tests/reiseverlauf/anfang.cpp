// The journey's first half: first setup, the trip and its records, the consumption and the queries.
// Each step works the windows as a user does, from the start page, and checks the database file and
// the files under the data root afterwards.
#include "reise.h"
#include "reiseschritte.h"

#include "fahrzeug.h"
#include "mainKaviStart.h"
#include "mainabfragen.h"
#include "mainfahrzeug.h"
#include "mainfoto.h"
#include "mainkontakte.h"
#include "mainkosten.h"
#include "mainnav.h"
#include "mainreisekosten.h"
#include "maintanken.h"
#include "maintrip.h"
#include "mainverbrauch.h"
#include "mainwetter.h"
#include "pfade.h"
#include "reiseneu.h"
#include "stammdaten.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>

#include <cmath>

using Fensterhilfe::kind;

namespace {

const QString FAHRZEUG = QStringLiteral("Hymer B 544");
const QString REISE = QStringLiteral("Provence 2026");
const QString LYON = QStringLiteral("Lyon");
const QString AVIGNON = QStringLiteral("Avignon");
const QString ARLES = QStringLiteral("Arles");
const QString TRACK = QStringLiteral("lyon-avignon.gpx");
const QString FOTO_ARLES = QStringLiteral("arles-arena.png");
const QString FOTO_KONTAKT = QStringLiteral("marie-dupont.jpg");

// The question before a new refuelling is marked "Kosten unbekannt"; the program asks it in German in
// every interface language (one of Sprachpruefung::absichtlichDeutsch()).
const QString FRAGE_KOSTENLUECKE =
    QStringLiteral("Tankung als 'Kosten unbekannt' markieren?\n\nDie Kosten-Felder werden gesperrt.\n\nDie Tankung "
                   "wird nicht mehr in\nKostenberechnungen einbezogen.\nIn Liter-Berechnungen bleibt sie\nnormal "
                   "enthalten.");

// The journal tables the first half fills; the seed leaves them empty (places: the reserved row only).
const QStringList JOURNAL = {"tblereignis", "tblorte", "tblkosten", "tbltanken", "tblreisetagestrip",
                             "tblfotos", "tblkontakt", "tblverbrauch"};
// Master data the journey only reads: stored at the start and compared after every step.
const QStringList STAMMDATEN = {"tblbezahlart", "tblkostenwaehrung", "tblreisekosten", "tbltankenkategorie",
                                "tbltankenvoleinh", "tblwetter"};

QString &stammdatenAmAnfang()
{
    static QString s;
    return s;
}

// ---------------------------------------------------------------- small helpers

// Picks the entry that shows this stored term in the running language; false (and a warning) if none.
bool waehle(QComboBox *c, const QString &gespeichert)
{
    const int i = c->findText(Stammdaten::anzeige(gespeichert));
    if (i < 0) {
        qWarning() << c->objectName() << "hat keinen Eintrag" << gespeichert << Fensterhilfe::eintraege(c);
        return false;
    }
    c->setCurrentIndex(i);
    return true;
}

// A value of the database as text ("" for NULL).
QString text(const QString &sql, const QVariantList &werte = {})
{
    return TestUmgebung::wert(sql, werte).toString();
}

QString reiseId()
{
    return QString::number(Reise::stand().reiseId);
}

// The picks a user makes live outside the data root, in a folder of their own.
QString auswahlOrdner()
{
    return TestUmgebung::basis() + "/auswahl/";
}

QString bildDatei(const QString &name, QRgb farbe)
{
    const QString pfad = auswahlOrdner() + name;
    QDir().mkpath(auswahlOrdner());
    QImage bild(24, 16, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild.save(pfad) ? pfad : QString();
}

QString gpxDatei(const QString &name)
{
    return TestUmgebung::schreibeDatei(
        auswahlOrdner() + name,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<gpx version=\"1.1\" creator=\"Kavi-Vivar-Test\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
        " <trk><name>Lyon - Avignon</name><trkseg>\n"
        "  <trkpt lat=\"45.7640\" lon=\"4.8357\"><ele>170</ele></trkpt>\n"
        "  <trkpt lat=\"44.9334\" lon=\"4.8924\"><ele>125</ele></trkpt>\n"
        "  <trkpt lat=\"43.9493\" lon=\"4.8055\"><ele>23</ele></trkpt>\n"
        " </trkseg></trk>\n</gpx>\n");
}

// The stored file under the data root is the picked file, byte for byte.
bool gleicheDatei(const QString &gespeichert, const QString &gewaehlt)
{
    return QFileInfo(gespeichert).isFile()
           && TestUmgebung::liesDatei(gespeichert) == TestUmgebung::liesDatei(gewaehlt);
}

// A cell of a record table by row and column, as shown.
QString zelle(QTableView *t, int zeile, int spalte)
{
    return t->model()->index(zeile, spalte).data().toString();
}

QStringList spalte(QTableView *t, int nr)
{
    return Fensterhilfe::spalte(t->model(), nr);
}

// The same, sorted: for tables whose row order is not the point.
QStringList sortiert(QStringList werte)
{
    werte.sort();
    return werte;
}

// The window's own widget of that name: an embedded cost panel may have one of the same name.
template <typename T>
T *eigenes(QWidget &fenster, const QString &name)
{
    if (T *w = Fensterhilfe::eigenes<T>(fenster, name))
        return w;
    return kind<T>(fenster, name);
}

// Opens a panel of a record window unless it is open already.
void panelOeffnen(QWidget &fenster, const QString &knopf, const QString &tab)
{
    if (kind<QWidget>(fenster, tab)->isHidden())
        kind<QPushButton>(fenster, knopf)->click();
}

// Every check at the end of a step: the answerer used up without surprises, no German left in the
// window and its dialogs in the English run (but the stored data in ausnahmen), the way back to the start
// page, the master data and the value rows.
void schrittAbschluss(QWidget *fenster, const DialogAntworter &antworter, const QStringList &ausnahmen = {})
{
    QCOMPARE(antworter.offen(), 0);
    Reise::verlassen(fenster, antworter, ausnahmen);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(fenster->isHidden());
    QCOMPARE(TestUmgebung::stand(STAMMDATEN), stammdatenAmAnfang());
    Reise::pruefeWertzeilen();
}

// The files of a tree, relative paths, sorted.
QStringList dateienUnter(const QString &ordner)
{
    QStringList dateien;
    for (const QString &zeile : TestUmgebung::baumListe(ordner)) {
        if (!zeile.endsWith('/'))
            dateien << zeile.section(' ', 0, 0);
    }
    return dateien;
}

// Every file under the data root.
QStringList dateienDerWurzel()
{
    return dateienUnter(Reise::stand().datenwurzel);
}

// The files the data root must hold: the database, the seed's manuals and what the journey stored so far.
QStringList dateienErwartet(const QStringList &neu)
{
    QStringList dateien = {QFileInfo(Pfade::db()).fileName()};
    for (const QString &datei : dateienUnter(TestUmgebung::gebauterSeed() + "/PDF"))
        dateien << "PDF/" + datei;
    dateien << neu;
    dateien.sort();
    return dateien;
}

// A stored file's path below the data root.
QString relativ(const QString &ordner, const QString &name)
{
    return QDir(Reise::stand().datenwurzel).relativeFilePath(ordner + name);
}

// The files the journey stores up to the contact.
QStringList gespeicherteDateien()
{
    return {relativ(Pfade::pdfFotos(), FOTO_ARLES), relativ(Pfade::pdfFotos(), FOTO_KONTAKT),
            relativ(Pfade::pdfNavigation(), TRACK)};
}

// From the refuellings on: the journey's three places, each stored once, and the reserved "no place".
void orteJeEinmal()
{
    QCOMPARE(Reise::zeilen("tblorte"), 4);
    for (const QString &ort : {LYON, AVIGNON, ARLES})
        QCOMPARE(Reise::zeilen("tblorte", "ort_bezeichnung = ?", {ort}), 1);
}

// The seed's second currency with a factor, Swiss francs: its factor to the euro.
double chfFaktor()
{
    return TestUmgebung::wert("SELECT kostWae_faktor FROM tblkostenwaehrung WHERE kostWae_bezeichnung = 'CHF'")
        .toDouble();
}

// The trip costs in euro: 45,00 EUR, 30,00 CHF and 12,50 EUR.
double reisekostenEuro()
{
    return 45.0 + 30.0 * chfFaktor() + 12.5;
}

// ---------------------------------------------------------------- one record of each window

struct Reisekosten
{
    QDate datum;
    QString ort;
    QString km;
    QString kategorie;
    QString betrag;
    QString waehrung;
    QString zahlungsweise;
    QString bemerkung;
};

void reisekostenErfassen(MainReisekosten &f, const Reisekosten &k)
{
    QVERIFY(waehle(kind<QComboBox>(f, "comboReiseAuswahl"), REISE));
    kind<QDateEdit>(f, "dateReisekosten")->setDate(k.datum);
    eigenes<QLineEdit>(f, "lineKm")->setText(k.km);
    kind<QComboBox>(f, "comboOrt")->setEditText(k.ort);
    QVERIFY(waehle(kind<QComboBox>(f, "comboReisekosten"), k.kategorie));
    kind<QTextEdit>(f, "textReisekosten")->setPlainText(k.bemerkung);
    Reise::betragTippen(f, k.betrag);
    QVERIFY(waehle(kind<QComboBox>(f, "comboWaehrung"), k.waehrung));
    QVERIFY(waehle(kind<QComboBox>(f, "comboZahlungsweise"), k.zahlungsweise));
    kind<QPushButton>(f, "pushSpeichern")->click();
    Reise::meldungErwartet("MainReisekosten", "Der Datensatz wurde gespeichert");
}

struct Tankung
{
    QString art;
    QDate datum;
    QString km;
    QString liter;
    QString voll;
    QString ort;
    QString betrag; // empty: "Kosten unbekannt"
};

void tankungErfassen(MainTanken &f, DialogAntworter &antworter, const Tankung &t)
{
    QVERIFY(waehle(kind<QComboBox>(f, "comboTankenReise"), REISE));
    eigenes<QLineEdit>(f, "lineTankmenge")->setText(t.liter);
    QVERIFY(waehle(kind<QComboBox>(f, "comboTankenWas"), t.art));
    QVERIFY(waehle(kind<QComboBox>(f, "comboVolumen"), "Liter"));
    QVERIFY(waehle(kind<QComboBox>(f, "comboVoll"), t.voll));
    // The kind presets the date, so the date comes after it.
    kind<QDateEdit>(f, "dateTanken")->setDate(t.datum);
    eigenes<QLineEdit>(f, "lineKm")->setText(t.km);
    kind<QComboBox>(f, "comboTankenWo")->setEditText(t.ort);
    if (t.betrag.isEmpty()) {
        antworter.ja();
        kind<QCheckBox>(f, "checkKostenLuecke")->click();
        QCOMPARE(antworter.offen(), 0);
        QVERIFY2(antworter.protokoll().last().contains(FRAGE_KOSTENLUECKE), qPrintable(antworter.protokoll().last()));
        QVERIFY(kind<QCheckBox>(f, "checkKostenLuecke")->isChecked());
    } else {
        Reise::betragTippen(f, t.betrag);
        QVERIFY(waehle(kind<QComboBox>(f, "comboWaehrung"), "Euro"));
        QVERIFY(waehle(kind<QComboBox>(f, "comboZahlungsweise"), "Kreditkarte"));
    }
    kind<QPushButton>(f, "pushSpeichern")->click();
    QCOMPARE(antworter.offen(), 0);
    Reise::meldungErwartet("MainTanken", "Der Datensatz wurde gespeichert");
}

struct Etappe
{
    QDate datum;
    QString startKm; // empty: taken over from the leg before
    QString zielKm;
    QString von;
    QString nach;
    QString platz;
    QStringList wetter;
    QString min;
    QString max;
    QString bemerkung;
    QString track; // picked file, or empty
    QString foto;  // picked file, or empty
};

// A file pick through the component's button and the file dialog.
void dateiWaehlen(QWidget &komponente, DialogAntworter &antworter, const QString &knopf, const QString &pfad)
{
    antworter.datei(pfad);
    kind<QPushButton>(komponente, knopf)->click();
    QCOMPARE(antworter.offen(), 0);
}

void wetterWaehlen(MainWetter &wetter, const QStringList &begriffe)
{
    auto *liste = kind<QListView>(wetter, "listWetter");
    liste->selectionModel()->clearSelection();
    for (const QString &b : begriffe) {
        const QModelIndexList treffer = liste->model()->match(liste->model()->index(0, 0), Qt::DisplayRole,
                                                              Stammdaten::anzeige(b), 1, Qt::MatchFixedString);
        QVERIFY2(!treffer.isEmpty(), qPrintable(b));
        liste->selectionModel()->select(treffer.first(), QItemSelectionModel::Select);
    }
}

void etappeErfassen(MainTrip &f, DialogAntworter &antworter, const Etappe &e, bool ersteEtappe)
{
    QVERIFY(waehle(kind<QComboBox>(f, "comboTripReise"), REISE));
    auto *start = kind<QLineEdit>(f, "lineKmStart");
    if (e.startKm.isEmpty())
        QVERIFY2(start->isReadOnly() && !start->text().isEmpty(), "der Start-Km kommt von der Etappe davor");
    else
        start->setText(e.startKm);
    kind<QLineEdit>(f, "lineKmZiel")->setText(e.zielKm);
    kind<QDateEdit>(f, "dateTrip")->setDate(e.datum);
    kind<QLineEdit>(f, "lineVon")->setText(e.von);
    kind<QLineEdit>(f, "lineNach")->setText(e.nach);
    kind<QComboBox>(f, "comboUplatz")->setCurrentText(e.platz);
    kind<QTextEdit>(f, "textUplatzBem")->setPlainText(e.bemerkung);

    panelOeffnen(f, "pushWetterShow", "tabWetterShow");
    auto *wetter = f.findChild<MainWetter *>();
    QVERIFY(wetter);
    wetterWaehlen(*wetter, e.wetter);
    kind<QLineEdit>(*wetter, "lineTempMin")->setText(e.min);
    kind<QLineEdit>(*wetter, "lineTempMax")->setText(e.max);
    if (!e.track.isEmpty()) {
        panelOeffnen(f, "pushNavZeigen", "tabNavShow");
        auto *nav = f.findChild<MainNav *>();
        QVERIFY(nav);
        dateiWaehlen(*nav, antworter, "pushNavDatei", e.track);
    }
    if (!e.foto.isEmpty()) {
        panelOeffnen(f, "pushFotoShow", "tabFotoText");
        auto *foto = f.findChild<MainFoto *>();
        QVERIFY(foto);
        dateiWaehlen(*foto, antworter, "pushFotoAuswahl", e.foto);
    }
    Reise::pruefeSprache(&f);
    if (ersteEtappe)
        antworter.ja(); // "the first record of this trip: save anyway?"
    kind<QPushButton>(f, "pushSpeichern")->click();
    QCOMPARE(antworter.offen(), 0);
    Reise::meldungErwartet("MainTrip", "Der Datensatz wurde gespeichert");
}

} // namespace

namespace Reise {

// ---------------------------------------------------------------- 1: first setup

void ersteEinrichtung()
{
    DialogAntworter antworter;
    ersterStart(antworter);
    if (QTest::currentTestFailed())
        return;
    stammdatenAmAnfang() = TestUmgebung::stand(STAMMDATEN);
    QVERIFY(!stammdatenAmAnfang().isEmpty());

    // Without a vehicle, the program tells so and opens the vehicles window in first-setup mode.
    QCOMPARE(antworter.protokoll().size(), 1);
    const QString keinFahrzeug = uebersetzt("QObject", "Es ist noch kein Fahrzeug angelegt.\n\nDie App benötigt ein "
                                                       "konfiguriertes Fahrzeug,\nbevor du mit der Erfassung beginnen "
                                                       "kannst.\n\nBitte im folgenden Dialog dein Fahrzeug anlegen.")
                                     .section('\n', 0, 0);
    QVERIFY(!keinFahrzeug.isEmpty());
    QVERIFY2(antworter.protokoll().first().contains(keinFahrzeug), qPrintable(antworter.protokoll().first()));
    QVERIFY(!startseite());
    const QList<MainFahrzeug *> fahrzeugFenster = sichtbareFenster<MainFahrzeug>();
    QCOMPARE(fahrzeugFenster.size(), 1);
    MainFahrzeug &f = *fahrzeugFenster.first();
    pruefeSprache(&f);

    kind<QLineEdit>(f, "lineNeuBez")->setText(FAHRZEUG);
    QVERIFY(waehle(kind<QComboBox>(f, "comboNeuKraftstoff"), "Diesel"));
    kind<QRadioButton>(f, "radioNeuAdblueJa")->click();
    kind<QRadioButton>(f, "radioNeuGasJa")->click();
    antworter.ja(); // the summary of the new vehicle
    kind<QPushButton>(f, "pushNeuAbsenden")->click();
    QCOMPARE(antworter.offen(), 0);
    QVERIFY2(antworter.protokoll().value(1).contains(FAHRZEUG), qPrintable(antworter.protokoll().join('\n')));
    QTRY_VERIFY(startseite());
    QVERIFY(sichtbareFenster<MainFahrzeug>().isEmpty());
    pruefeSprache(startseite());
    pruefeMeldungen(antworter);
    QVERIFY2(antworter.unerwartet().isEmpty(), qPrintable(antworter.unerwartet().join('\n')));

    QCOMPARE(zeilen("tblfahrzeug"), 1);
    QCOMPARE(zeilen("tblfahrzeug",
                    "fahrzeug_bez = ? AND kraftstoff_haupt = 'Diesel' AND hat_adblue = 1 AND hat_gas = 1 "
                    "AND fahrzeug_aktiv = 1 AND archiv_db_pfad IS NULL",
                    {FAHRZEUG}),
             1);
    QVERIFY(Fahrzeug::istGeladen());
    QCOMPARE(Fahrzeug::bezeichnung, FAHRZEUG);
    QCOMPARE(Fahrzeug::kraftstoffHaupt, QString("Diesel"));
    QVERIFY(Fahrzeug::hatAdblue && Fahrzeug::hatGas);

    // A fresh journal: the seed's trips and the reserved "no place", nothing else.
    for (const QString &tabelle : JOURNAL)
        QCOMPARE(zeilen(tabelle, tabelle == "tblorte" ? "ort_id <> 1" : "1"), 0);
    QCOMPARE(zeilen("tblorte", "ort_id = 1 AND ort_bezeichnung IS NULL"), 1);
    QCOMPARE(zeilen("tblreise"), 3);
    QCOMPARE(QFileInfo(Pfade::db()).absolutePath(), QDir(stand().datenwurzel).absolutePath());
    QVERIFY(QFileInfo(Pfade::db()).isFile());
    for (const QString &ordner : {Pfade::pdfFotos(), Pfade::pdfTexte(), Pfade::pdfNavigation()})
        QVERIFY2(QFileInfo(ordner).isDir(), qPrintable(ordner));
    QCOMPARE(dateienDerWurzel(), dateienErwartet({}));
    pruefeWertzeilen();
}

// ---------------------------------------------------------------- 2: the trip

void reiseAnlegen()
{
    DialogAntworter antworter;
    auto *f = oeffnen<ReiseNeu>("pushReiseNeu");
    QVERIFY(f);
    pruefeSprache(f);
    kind<QLineEdit>(*f, "inputReise")->setText(" " + REISE + " ");
    kind<QPushButton>(*f, "pushSpeich")->click();
    meldungErwartet("ReiseNeu", "Der Datensatz wurde gespeichert");
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(zeilen("tblreise"), 4);
    QCOMPARE(zeilen("tblreise", "reise_bezeichnung = ?", {REISE}), 1);
    stand().reiseName = REISE;
    stand().reiseId = TestUmgebung::wert("SELECT reise_id FROM tblreise WHERE reise_bezeichnung = ?", {REISE}).toInt();
    QVERIFY(stand().reiseId > 3);
    QVERIFY(spalte(kind<QTableView>(*f, "tableReise"), 1).contains(REISE));
    for (const QString &tabelle : JOURNAL)
        QCOMPARE(zeilen(tabelle, tabelle == "tblorte" ? "ort_id <> 1" : "1"), 0);
    schrittAbschluss(f, antworter);
}

// ---------------------------------------------------------------- 3: trip costs

void reisekosten()
{
    DialogAntworter antworter;
    auto *f = oeffnen<MainReisekosten>("pushReisekosten");
    QVERIFY(f);
    pruefeSprache(f);

    const double chf = chfFaktor();
    QVERIFY(chf > 0);
    const QList<Reisekosten> kosten = {
        {QDate(2026, 5, 2), LYON, "10000", "Camping", "45,00", "Euro", "bar", "Stellplatz an der Saône"},
        {QDate(2026, 5, 3), AVIGNON, "10250", "Lebensmittel", "30,00", "CHF", "EC-Karte", "Markthalle"},
        {QDate(2026, 5, 4), QString(), QString(), "Mautgebühren", "12,50", "Euro", "Kreditkarte", "Autobahn A7"},
    };
    for (const Reisekosten &k : kosten) {
        reisekostenErfassen(*f, k);
        if (QTest::currentTestFailed())
            return;
    }

    // Three events of the trip, each with its own cost row and category; none a refuelling or day trip.
    QCOMPARE(zeilen("tblereignis"), 3);
    QCOMPARE(zeilen("tblereignis", "reise_id_f = ? AND kost_id_f IS NOT NULL AND tank_id_f IS NULL AND "
                                   "trip_id_f IS NULL AND foto_id_f IS NULL", {reiseId()}), 3);
    QCOMPARE(text("SELECT group_concat(x, ';') FROM (SELECT e.erg_dat_von || '|' || IFNULL(o.ort_bezeichnung, '-') || '|' "
                  "|| r.reisekost_bezeichnung || '|' || k.kost_betrag || '|' || w.kostWae_bezeichnung || '|' || "
                  "printf('%.2f', k.kost_betragEuro) || '|' || b.bezArt_bezeichnung AS x FROM tblereignis e "
                  "JOIN tblorte o ON o.ort_id = e.ort_id_f JOIN tblreisekosten r ON r.reisekost_id = e.reisekost_id_f "
                  "JOIN tblkosten k ON k.kost_id = e.kost_id_f JOIN tblkostenwaehrung w ON w.kostWae_id = k.kostWae_id_f "
                  "JOIN tblbezahlart b ON b.bezArt_id = k.bezArt_id_f ORDER BY e.erg_dat_von)"),
             QString("2026-05-02|Lyon|Camping|45.0|Euro|45.00|bar;"
                     "2026-05-03|Avignon|Lebensmittel|30.0|CHF|%1|EC-Karte;"
                     "2026-05-04|-|Mautgebühren|12.5|Euro|12.50|Kreditkarte")
                 .arg(QString::asprintf("%.2f", 30.0 * chf)));
    // The cost without a place names the reserved row; each place is stored once.
    QCOMPARE(zeilen("tblereignis", "ort_id_f = 1 AND erg_dat_von = '2026-05-04'"), 1);
    QCOMPARE(zeilen("tblorte"), 3);
    QCOMPARE(zeilen("tblkosten"), 3);
    QCOMPARE(text("SELECT printf('%.2f', SUM(kost_betragEuro)) FROM tblkosten"),
             QString::asprintf("%.2f", reisekostenEuro()));

    // The table shows the trip's three costs with the euro amounts; places as stored.
    auto *tabelle = kind<QTableView>(*f, "tableReisekosten");
    QCOMPARE(tabelle->model()->rowCount(), 3);
    QCOMPARE(sortiert(spalte(tabelle, 11)), QStringList({"", AVIGNON, LYON}));
    QCOMPARE(sortiert(spalte(tabelle, 10)),
             QStringList({"12,50", QString::asprintf("%.2f", 30.0 * chf).replace('.', ','), "45,00"}));
    QCOMPARE(dateienDerWurzel(), dateienErwartet({}));
    schrittAbschluss(f, antworter);
}

// ---------------------------------------------------------------- 4: refuellings

void tanken()
{
    DialogAntworter antworter;
    auto *f = oeffnen<MainTanken>("pushTanken");
    QVERIFY(f);
    pruefeSprache(f);

    const QList<Tankung> tankungen = {
        {"Diesel", QDate(2026, 5, 1), "10000", "55", "Ja", LYON, "96,25"},
        {"Diesel", QDate(2026, 5, 3), "10300", "20", "Nein", AVIGNON, QString()},
        {"Diesel", QDate(2026, 5, 5), "10700", "40", "Ja", ARLES, "70,00"},
        {"Gas", QDate(2026, 5, 4), QString(), "12", "Ja", AVIGNON, "10,80"},
    };
    for (const Tankung &t : tankungen) {
        tankungErfassen(*f, antworter, t);
        if (QTest::currentTestFailed())
            return;
    }

    // Four refuelling events under the refuelling category; the gas one has no reading.
    const QString tankenKat = MainTanken::REISEKOST_ID_TANKEN;
    QCOMPARE(zeilen("tblereignis", "tank_id_f IS NOT NULL"), 4);
    QCOMPARE(zeilen("tblereignis", "tank_id_f IS NOT NULL AND reise_id_f = ? AND reisekost_id_f = ?",
                    {reiseId(), tankenKat}),
             4);
    QCOMPARE(text("SELECT group_concat(x, ';') FROM (SELECT e.erg_dat_von || '|' || IFNULL(e.erg_km, '-') || '|' || "
                  "c.tankKat_bez || '|' || t.tank_menge || '|' || t.tank_mengeLiter || '|' || t.tank_voll || '|' || "
                  "t.tank_kostenLuecke || '|' || IIF(k.kost_id IS NULL, '-', printf('%.2f', k.kost_betragEuro)) || '|' || "
                  "o.ort_bezeichnung AS x FROM tblereignis e JOIN tbltanken t ON t.tank_id = e.tank_id_f "
                  "JOIN tbltankenkategorie c ON c.tankKat_id = t.tankKat_id_f JOIN tblorte o ON o.ort_id = e.ort_id_f "
                  "LEFT JOIN tblkosten k ON k.kost_id = e.kost_id_f ORDER BY e.erg_dat_von)"),
             QString("2026-05-01|10000|Diesel|55.0|55.0|Ja|0|96.25|Lyon;"
                     "2026-05-03|10300|Diesel|20.0|20.0|Nein|1|-|Avignon;"
                     "2026-05-04|-|Gas|12.0|12.0|Ja|0|10.80|Avignon;"
                     "2026-05-05|10700|Diesel|40.0|40.0|Ja|0|70.00|Arles"));
    // The cost gap stores no cost row; Lyon and Avignon are the places of the trip costs, shared.
    QCOMPARE(zeilen("tblereignis", "tank_id_f IS NOT NULL AND kost_id_f IS NULL"), 1);
    QCOMPARE(zeilen("tblkosten"), 6);
    QCOMPARE(zeilen("tbltanken"), 4);
    orteJeEinmal();
    QCOMPARE(text("SELECT printf('%.2f', SUM(t.tank_mengeLiter)) FROM tblereignis e JOIN tbltanken t ON "
                  "t.tank_id = e.tank_id_f WHERE t.tankKat_id_f = 1 AND e.reise_id_f = ?",
                  {reiseId()}),
             QString("115.00"));
    QCOMPARE(zeilen("tblereignis", "tank_id_f IS NULL"), 3); // the trip costs are untouched

    // The tables: three Diesel rows, one gas row, the gap marked in the euro column.
    auto *diesel = kind<QTableView>(*f, "tableTanken");
    auto *gas = kind<QTableView>(*f, "tableGas");
    QCOMPARE(diesel->model()->rowCount(), 3);
    QCOMPARE(gas->model()->rowCount(), 1);
    QCOMPARE(sortiert(spalte(diesel, 8)), QStringList({"20", "40", "55"}));
    QVERIFY(spalte(diesel, 10).contains(QString("—")));
    QCOMPARE(kind<QTableView>(*f, "tableAdBlue")->model()->rowCount(), 0);
    QCOMPARE(dateienDerWurzel(), dateienErwartet({}));
    schrittAbschluss(f, antworter);
}

// ---------------------------------------------------------------- 5: day trips

void tagestrips()
{
    DialogAntworter antworter;
    auto *f = oeffnen<MainTrip>("pushReiseTagestrip");
    QVERIFY(f);
    pruefeSprache(f);

    const QString track = gpxDatei(TRACK);
    const QString foto = bildDatei(FOTO_ARLES, qRgb(200, 120, 40));
    QVERIFY(!foto.isEmpty());
    const QList<Etappe> etappen = {
        {QDate(2026, 5, 2), "10000", "10250", LYON, AVIGNON, AVIGNON, {"sonnig"}, "14", "27", "durch das Rhônetal",
         track, QString()},
        {QDate(2026, 5, 3), QString(), "10250", AVIGNON, AVIGNON, AVIGNON, {"Regen", "windig"}, "11", "16",
         "Ruhetag, Mistral", QString(), QString()},
        {QDate(2026, 5, 4), QString(), "10700", AVIGNON, ARLES, ARLES, {"sonnig", "windig"}, "13", "24",
         "über die Camargue", QString(), foto},
    };
    for (int i = 0; i < etappen.size(); ++i) {
        etappeErfassen(*f, antworter, etappen.at(i), i == 0);
        if (QTest::currentTestFailed())
            return;
    }

    // Three legs, their readings and kilometres summed from the readings, one of them a rest day.
    QCOMPARE(zeilen("tblereignis", "trip_id_f IS NOT NULL AND reise_id_f = ?", {reiseId()}), 3);
    QCOMPARE(zeilen("tblreisetagestrip"), 3);
    QCOMPARE(text("SELECT group_concat(x, ';') FROM (SELECT e.erg_dat_von || '|' || e.erg_km || '|' || t.trip_von || "
                  "'>' || t.trip_bis || '|' || t.trip_startKm || '-' || t.trip_zielKm || '|' || t.trip_tagesKm || '|' "
                  "|| t.trip_gesamtKm || '|' || t.wetter_allg || '|' || t.wetter_min || '/' || t.wetter_max || '|' || "
                  "o.ort_bezeichnung AS x FROM tblereignis e JOIN tblreisetagestrip t ON t.trip_id = e.trip_id_f "
                  "JOIN tblorte o ON o.ort_id = e.ort_id_f ORDER BY e.erg_dat_von)"),
             QString("2026-05-02|10000|Lyon>Avignon|10000-10250|250|250|sonnig|14/27|Avignon;"
                     "2026-05-03|10250|Avignon>Avignon|10250-10250|0|250|Regen,windig|11/16|Avignon;"
                     "2026-05-04|10250|Avignon>Arles|10250-10700|450|700|sonnig,windig|13/24|Arles"));
    QCOMPARE(text("SELECT SUM(trip_tagesKm) FROM tblreisetagestrip"), QString("700"));

    // The legs end at the places the trip costs and refuellings named: no second row of a name. The
    // track joins the list of Avignon, where the first leg ended.
    orteJeEinmal();
    QCOMPARE(zeilen("tblereignis", "trip_id_f IS NOT NULL AND ort_id_f = (SELECT ort_id FROM tblorte WHERE "
                                   "ort_bezeichnung = ?)", {AVIGNON}),
             2);
    QCOMPARE(text("SELECT ort_navDatei FROM tblorte WHERE ort_bezeichnung = ?", {AVIGNON}), TRACK + ",");
    QCOMPARE(zeilen("tblorte", "ort_navDatei IS NOT NULL AND ort_navDatei <> ''"), 1);
    QVERIFY(gleicheDatei(Pfade::pdfNavigation() + TRACK, track));
    // The photo set of the third leg names the stored photo; the other legs have none.
    QCOMPARE(zeilen("tblfotos"), 1);
    QCOMPARE(text("SELECT f.foto_liste FROM tblereignis e JOIN tblfotos f ON f.foto_id = e.foto_id_f "
                  "WHERE e.erg_dat_von = '2026-05-04' AND e.trip_id_f IS NOT NULL"),
             FOTO_ARLES + ",");
    QCOMPARE(zeilen("tblereignis", "foto_id_f IS NOT NULL"), 1);
    QVERIFY(gleicheDatei(Pfade::pdfFotos() + FOTO_ARLES, foto));
    QCOMPARE(dateienDerWurzel(),
             dateienErwartet({relativ(Pfade::pdfFotos(), FOTO_ARLES), relativ(Pfade::pdfNavigation(), TRACK)}));
    // Earlier records are untouched.
    QCOMPARE(zeilen("tblereignis"), 10);
    QCOMPARE(zeilen("tblkosten"), 6);
    QCOMPARE(zeilen("tbltanken"), 4);

    if (kind<QWidget>(*f, "frameTableTrip")->isHidden())
        kind<QPushButton>(*f, "pushTableShow")->click();
    auto *tabelle = kind<QTableView>(*f, "tableTrip");
    QCOMPARE(tabelle->model()->rowCount(), 3);
    QCOMPARE(spalte(tabelle, MainTrip::S_WETTER),
             QStringList({Stammdaten::anzeigeListe("sonnig"), Stammdaten::anzeigeListe("Regen,windig"),
                          Stammdaten::anzeigeListe("sonnig,windig")}));
    schrittAbschluss(f, antworter);
}

// ---------------------------------------------------------------- 6: a contact

void kontakt()
{
    DialogAntworter antworter;
    auto *f = oeffnen<MainKontakte>("pushKontakte");
    QVERIFY(f);
    pruefeSprache(f);

    QVERIFY(waehle(kind<QComboBox>(*f, "comboReise"), REISE));
    kind<QComboBox>(*f, "comboWo")->setCurrentText(AVIGNON);
    kind<QLineEdit>(*f, "lineNachname")->setText("Dupont");
    kind<QLineEdit>(*f, "lineVorname")->setText("Marie");
    kind<QLineEdit>(*f, "lineOrt")->setText(AVIGNON);
    kind<QLineEdit>(*f, "lineLand")->setText("Frankreich");
    kind<QLineEdit>(*f, "lineEmail")->setText("marie.dupont@example.org");
    kind<QTextEdit>(*f, "textBemerkungen")->setPlainText("Nachbarin auf dem Stellplatz, kennt die Märkte");

    // The date through the calendar that the field opens.
    auto *wann = kind<QLineEdit>(*f, "lineWann");
    wann->selectAll();
    QCalendarWidget *kalender = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *k = qobject_cast<QCalendarWidget *>(w); k && k->isVisible())
            kalender = k;
    }
    QVERIFY(kalender);
    kalender->setSelectedDate(QDate(2026, 5, 3));
    emit kalender->clicked(QDate(2026, 5, 3));
    QCOMPARE(wann->text(), QString("03.05.2026"));

    const QString foto = bildDatei(FOTO_KONTAKT, qRgb(40, 90, 200));
    QVERIFY(!foto.isEmpty());
    if (!kind<QPushButton>(*f, "pushFotoTextShow")->isHidden())
        kind<QPushButton>(*f, "pushFotoTextShow")->click();
    dateiWaehlen(*f, antworter, "pushFotoAuswahl", foto);
    pruefeSprache(f);
    kind<QPushButton>(*f, "pushSpeichern")->click();
    meldungErwartet("MainKontakte", "Der Datensatz wurde gespeichert");
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(zeilen("tblkontakt"), 1);
    QCOMPARE(text("SELECT k.kon_nachname || '|' || k.kon_vorname || '|' || k.kon_wann || '|' || r.reise_bezeichnung "
                  "|| '|' || o.ort_bezeichnung || '|' || f.foto_liste FROM "
                  "tblkontakt k JOIN tblreise r ON r.reise_id = k.reise_id_f JOIN tblorte o ON o.ort_id = k.ort_id_f "
                  "JOIN tblfotos f ON f.foto_id = k.foto_id_f"),
             QString("Dupont|Marie|03.05.2026|%1|Avignon|%2,").arg(REISE, FOTO_KONTAKT));
    // Met at the Avignon of the trip costs: no second place row; the leg's photo set is not reused.
    QCOMPARE(text("SELECT k.ort_id_f FROM tblkontakt k"),
             text("SELECT ort_id_f FROM tblereignis WHERE erg_dat_von = '2026-05-03' AND kost_id_f IS NOT NULL "
                  "AND tank_id_f IS NULL"));
    orteJeEinmal();
    QCOMPARE(zeilen("tblfotos"), 2);
    QVERIFY(gleicheDatei(Pfade::pdfFotos() + FOTO_KONTAKT, foto));
    QCOMPARE(dateienDerWurzel(), dateienErwartet(gespeicherteDateien()));
    QCOMPARE(zeilen("tblereignis"), 10);
    QCOMPARE(spalte(kind<QTableView>(*f, "tableKontakte"), 7), QStringList({"Dupont"}));
    schrittAbschluss(f, antworter);
}

// ---------------------------------------------------------------- 7: consumption

void verbrauch()
{
    DialogAntworter antworter;
    auto *f = oeffnen<MainVerbrauch>("pushVerbrauch");
    QVERIFY(f);
    pruefeSprache(f);

    QVERIFY(waehle(kind<QComboBox>(*f, "comboTankenReise"), REISE));
    QVERIFY(waehle(kind<QComboBox>(*f, "comboTankenWas"), "Diesel"));
    auto *von = kind<QComboBox>(*f, "comboDatumStart");
    auto *bis = kind<QComboBox>(*f, "comboDatumEnd");
    // Only the full-tank records span a consumption.
    QCOMPARE(Fensterhilfe::eintraege(von).filter("2026"), QStringList({"2026-05-01", "2026-05-05"}));
    von->setCurrentIndex(von->findText("2026-05-01"));
    bis->setCurrentIndex(bis->findText("2026-05-05"));
    QCOMPARE(von->currentText(), QString("2026-05-01"));
    QCOMPARE(bis->currentText(), QString("2026-05-05"));
    kind<QPushButton>(*f, "pushSpeichern")->click();

    // The first full tank is the starting point. Counted: the partial's 20 l and the second full's 40 l
    // over the 700 km between the fulls; the euro only from the refuelling with costs, and its litres.
    const double km = 10700 - 10000;
    const double liter = 20 + 40;
    const double euro = 70.00;
    const double proHundert = liter / km * 100;
    const double proLiter = euro / 40;
    QStringList felder;
    for (const char *n : {"lineKmGes", "lineVerbGes", "lineKostGes", "lineKmVerb", "lineKostLiter"})
        felder << kind<QLineEdit>(*f, n)->text();
    QCOMPARE(felder, QStringList({"700", "60,00", "70,00", QString::number(proHundert, 'f', 2).replace('.', ','),
                                  QString::number(proLiter, 'f', 3).replace('.', ',')}));
    QCOMPARE(kind<QTableView>(*f, "tableVerbrauch")->model()->rowCount(), 3);
    pruefeSprache(f);
    // The note on the refuelling without costs, its paragraph untranslated; the partial is followed by a
    // full tank, so no note on unused fuel.
    const QString hinweis = meldungenAbholen();
    QVERIFY2(hinweis.contains("• 1 Tankung(en) ohne Kostenangabe"), qPrintable(hinweis));
    QVERIFY2(!hinweis.contains("Teilbetankung"), qPrintable(hinweis));

    kind<QPushButton>(*f, "pushSpeichernVerbrauch")->click();
    meldungErwartet("MainVerbrauch", "Die Verbrauchsberechnung wurde gespeichert");
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(zeilen("tblverbrauch"), 1);
    QCOMPARE(text("SELECT tankKat_id_f || '|' || reise_id_f || '|' || verb_von || '|' || verb_bis FROM tblverbrauch"),
             QString("1|%1|2026-05-01|2026-05-05").arg(reiseId()));
    QCOMPARE(TestUmgebung::wert("SELECT verb_kmGes FROM tblverbrauch").toDouble(), km);
    QCOMPARE(TestUmgebung::wert("SELECT verb_literGes FROM tblverbrauch").toDouble(), liter);
    QCOMPARE(TestUmgebung::wert("SELECT verb_euroGes FROM tblverbrauch").toDouble(), euro);
    QVERIFY(std::abs(TestUmgebung::wert("SELECT verb_kmLiter FROM tblverbrauch").toDouble() - proHundert) < 0.005);
    QVERIFY(std::abs(TestUmgebung::wert("SELECT verb_euroLiter FROM tblverbrauch").toDouble() - proLiter) < 0.0005);
    // Computing reads; the records and files stay as they were.
    QCOMPARE(dateienDerWurzel(), dateienErwartet(gespeicherteDateien()));
    QCOMPARE(zeilen("tblereignis"), 10);
    QCOMPARE(zeilen("tbltanken"), 4);
    QCOMPARE(zeilen("tblkosten"), 6);

    kind<QPushButton>(*f, "pushVerbAltShow")->click();
    QCOMPARE(kind<QTableView>(*f, "tableVerbAlt")->model()->rowCount(), 1);
    QCOMPARE(zelle(kind<QTableView>(*f, "tableVerbAlt"), 0, 2), REISE);
    schrittAbschluss(f, antworter);
}

// ---------------------------------------------------------------- 8: the queries

void abfragen()
{
    DialogAntworter antworter;
    auto *f = oeffnen<MainAbfragen>("pushAbfragen");
    QVERIFY(f);
    pruefeSprache(f);
    const QString vorher = TestUmgebung::stand(JOURNAL);

    // Contacts: Marie Dupont, of the trip, at Avignon, with photos.
    kind<QPushButton>(*f, "pushKontakte")->click();
    kind<QPushButton>(*f, "pushNachname")->click();
    auto *kontakte = kind<QTableView>(*f, "tableKontakte");
    QCOMPARE(kontakte->model()->rowCount(), 1);
    QCOMPARE(zelle(kontakte, 0, 4), REISE);
    QCOMPARE(zelle(kontakte, 0, 5), AVIGNON);
    QCOMPARE(zelle(kontakte, 0, 6), QString("03.05.2026"));
    QCOMPARE(zelle(kontakte, 0, 7), QString("Dupont"));
    QCOMPARE(zelle(kontakte, 0, 16), uebersetzt("MainAbfragen", "Fotos vorhanden"));
    pruefeSprache(f);
    kind<QPushButton>(*f, "pushBackKon")->click();

    // Day trips: the three legs and the 700 km of the trip.
    kind<QPushButton>(*f, "pushTagestrip")->click();
    QVERIFY(waehle(kind<QComboBox>(*f, "comboTripReise"), REISE));
    auto *trips = kind<QTableView>(*f, "tableTrip");
    QCOMPARE(trips->model()->rowCount(), 3);
    QCOMPARE(spalte(trips, 9), QStringList({"250", "0", "450"}));
    QCOMPARE(spalte(trips, 13), QStringList({AVIGNON, AVIGNON, ARLES}));
    // The sum lines are not translated: they stand as the program writes them, in both languages.
    QCOMPARE(kind<QLabel>(*f, "labelTripSumme")->text(),
             QString("Tageskilometer-Summe (gesamte Vivar): 700 km  [3 Einträge]"));
    pruefeSprache(f);
    kind<QPushButton>(*f, "pushBackTrip")->click();

    // Trip costs: the three costs, not the refuellings; the sum in euro with the francs converted.
    kind<QPushButton>(*f, "pushReisekosten")->click();
    QVERIFY(waehle(kind<QComboBox>(*f, "comboKostenReise"), REISE));
    auto *kosten = kind<QTableView>(*f, "tableReisekosten");
    QCOMPARE(kosten->model()->rowCount(), 3);
    const QString summe = QString::number(reisekostenEuro(), 'f', 2).replace('.', ',');
    QCOMPARE(kind<QLabel>(*f, "labelKostenSumme")->text(),
             QString("Kosten-Summe (Euro, alle Kategorien): %1 €  [3 Einträge]").arg(summe));
    // The category column shows the stored names, untranslated, as the database holds them: stored
    // data, so German in the English run too.
    const QStringList kategorienGespeichert = {"Camping", "Lebensmittel", "Mautgebühren"};
    QCOMPARE(sortiert(spalte(kosten, 8)), kategorienGespeichert);
    pruefeSprache(f, kategorienGespeichert);
    kind<QPushButton>(*f, "pushBackKosten")->click();

    // Texts: the journey stored photos and a track, but no text document.
    kind<QPushButton>(*f, "pushTexte")->click();
    QVERIFY(waehle(kind<QComboBox>(*f, "comboTexteReise"), REISE));
    QCOMPARE(kind<QTableView>(*f, "tableTexte")->model()->rowCount(), 0);
    pruefeSprache(f, kategorienGespeichert);
    kind<QPushButton>(*f, "pushBackTexte")->click();

    // Queries only read.
    QCOMPARE(TestUmgebung::stand(JOURNAL), vorher);
    QCOMPARE(dateienDerWurzel(), dateienErwartet(gespeicherteDateien()));
    schrittAbschluss(f, antworter, kategorienGespeichert);
}

} // namespace Reise
