/*
 * Lets the user enter, list, change and delete refuellings of fuel, gas and AdBlue, and wipe them
 * after a backup of the database file. A refuelling is an event row pointing at a quantities row
 * and a cost row, both of which other events may share. db_speichern checks the form and stores it
 * in one Transaktion; satzLaden brings a table row back and locks the fields later records build
 * on. kostenLuecke, reiheNeustart and satzGesperrt describe the record in the form and are reset
 * by tanken_clear, while nachtragModus and its anchor outlive single records.
 */
#include "maintanken.h"
#include "ui_maintanken.h"

#include "bildschirm.h"
#include "dbhelfer.h"
#include "fenster.h"
#include "fahrzeug.h"
#include "mainkosten.h"
#include "mainnav.h"
#include "meldung.h"
#include "stammdaten.h"
#include "tabellenlader.h"
#include "wertzeilen.h"
#include "zahlen.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTextDocument>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QStandardItemModel>

namespace {
// Both styles are bare property lists without a selector; felderFreigeben wraps them in the widget
// class each field needs.
const QString kSperrStil = QStringLiteral(
    "background-color: lightgrey; border-style: outset; border-width: 3px; border-color: black; border-radius: 7px; "
    "font: bold 20px; color: black; padding: 6px;");
const QString kFreiStil = QStringLiteral(
    "background-color: white; border-style: outset; border-width: 3px; border-color: black; border-radius: 7px; "
    "font: bold 20px; color: black; padding: 6px;");

// These are ids from tbltankenvoleinh, kept as text because volEinh_sel returns text. umrechnen
// picks the conversion by them, so they have to agree with the rows of that table.
const QString kEinheitLiter = QStringLiteral("1");
const QString kEinheitGalloneUs = QStringLiteral("2");
const QString kEinheitKilogramm = QStringLiteral("3");
const QString kEinheitGalloneImp = QStringLiteral("4");

// The joins every refuelling query of a family uses.
const QString kEreignisMitTanken
    = QStringLiteral("FROM tblereignis INNER JOIN tbltanken ON tbltanken.tank_id = tblereignis.tank_id_f ");

// Bound values are text, also when empty: a null QString would be stored as NULL.
QString text(const QString &t)
{
    return t.isNull() ? QString("") : t;
}

// Model columns of the three tables.
enum SpaltenSprit { SP_VIVAR = 5, SP_DATUM, SP_KM, SP_LITER, SP_VOLL, SP_EURO, SP_KATEGORIE, SP_BEMERKUNG };
// Gas has a kilogram column at 9, which moves full tank, Euro and remarks one place to the right:
// Euro is column 10 for fuel and 11 for gas. Trip, date and km stand at 5, 6 and 7 in each table,
// so satzLaden can use the fuel names for all of them.
enum SpaltenGas { GA_VIVAR = 5, GA_DATUM, GA_KM, GA_LITER, GA_KG, GA_VOLL, GA_EURO, GA_BEMERKUNG };
enum SpaltenAdBlue { AD_EURO = 10, AD_BEMERKUNG };
// The enums above start at this value; the key columns come first in each query and each model.
constexpr int kSchluessel = 5; // erg_id, reise_id_f, ort_id_f, kost_id_f, tank_id_f

QList<Tabellenspalte> schluesselSpalten()
{
    return QList<Tabellenspalte>(kSchluessel, Tabellenspalte::schluessel());
}

// The key columns and the four columns every table starts with.
QList<Tabellenspalte> anfangsSpalten()
{
    return schluesselSpalten() << Tabellenspalte::begriff(MainTanken::tr("Vivar"))
                               << Tabellenspalte::text(MainTanken::tr("Datum"))
                               << Tabellenspalte::zahl(MainTanken::tr("Km"))
                               << Tabellenspalte::zahl(MainTanken::tr("Liter"));
}

// Same order as the SELECT list of kTabelleSprit. The two flag columns at the end are part of the
// result but get no heading, see kopfSetzen; tabelleLesen uses them to mark rows.
QList<Tabellenspalte> spaltenSprit()
{
    return anfangsSpalten() << Tabellenspalte::begriff(MainTanken::tr("Voll"))
                            << Tabellenspalte::geld(MainTanken::tr("Euro"))
                            << Tabellenspalte::begriff(MainTanken::tr("Kategorie"))
                            << Tabellenspalte::text(MainTanken::tr("Bemerkungen")) << Tabellenspalte::merkmal()
                            << Tabellenspalte::merkmal();
}

// Gas has one flag at the end, the cost gap. It has no restart flag, because a restart cannot be
// set for gas.
QList<Tabellenspalte> spaltenGas()
{
    return anfangsSpalten() << Tabellenspalte::zahl(MainTanken::tr("Kg"))
                            << Tabellenspalte::begriff(MainTanken::tr("Voll"))
                            << Tabellenspalte::geld(MainTanken::tr("Euro"))
                            << Tabellenspalte::text(MainTanken::tr("Bemerkungen")) << Tabellenspalte::merkmal();
}

QList<Tabellenspalte> spaltenAdBlue()
{
    return anfangsSpalten() << Tabellenspalte::begriff(MainTanken::tr("Voll"))
                            << Tabellenspalte::geld(MainTanken::tr("Euro"))
                            << Tabellenspalte::text(MainTanken::tr("Bemerkungen")) << Tabellenspalte::merkmal()
                            << Tabellenspalte::merkmal();
}

// Shown are the record's own remarks from its event row; the shared quantities row carries only the
// remarks of whichever record made it.
const QString kTabelleKopf = QStringLiteral(
    "SELECT tblereignis.erg_id AS erg_id, tblereignis.reise_id_f AS reise_id_f, tblereignis.ort_id_f AS ort_id_f, "
    "tblereignis.kost_id_f AS kost_id_f, tblereignis.tank_id_f AS tank_id_f, tblreise.reise_bezeichnung, "
    "tblereignis.erg_dat_von, tblereignis.erg_km, tbltanken.tank_mengeLiter, ");
// The cost is joined by LEFT JOIN, because a refuelling with unknown costs has no cost row and
// must still be listed. Trip and quantities are required, so those joins are inner ones.
const QString kTabelleJoins
    = QStringLiteral("FROM tblereignis INNER JOIN tblreise ON tblreise.reise_id = tblereignis.reise_id_f "
                     "LEFT JOIN tblkosten ON tblkosten.kost_id = tblereignis.kost_id_f "
                     "INNER JOIN tbltanken ON tbltanken.tank_id = tblereignis.tank_id_f ");
// Fuel is whatever is neither gas nor AdBlue, hence two placeholders where the other tables have
// one. The pieces are joined while the program starts, so the head and the joins have to be
// defined above their users.
const QString kTabelleSprit
    = kTabelleKopf
      + "tbltanken.tank_voll, tblkosten.kost_betragEuro, tbltankenkategorie.tankKat_bez, tblereignis.erg_bemerkungen, "
        "tbltanken.tank_kostenLuecke, tbltanken.tank_reiheNeustart "
      + kTabelleJoins
      + "INNER JOIN tbltankenkategorie ON tbltankenkategorie.tankKat_id = tbltanken.tankKat_id_f "
        "WHERE tbltanken.tankKat_id_f != ? AND tbltanken.tankKat_id_f != ?";
const QString kTabelleGas = kTabelleKopf
                            + "tbltanken.tank_mengeKg, tbltanken.tank_voll, tblkosten.kost_betragEuro, "
                              "tblereignis.erg_bemerkungen, tbltanken.tank_kostenLuecke "
                            + kTabelleJoins + "WHERE tbltanken.tankKat_id_f = ?";
const QString kTabelleAdBlue = kTabelleKopf
                               + "tbltanken.tank_voll, tblkosten.kost_betragEuro, tblereignis.erg_bemerkungen, "
                                 "tbltanken.tank_kostenLuecke, tbltanken.tank_reiheNeustart "
                               + kTabelleJoins + "WHERE tbltanken.tankKat_id_f = ?";
// Starts with AND because each table query already ends in a WHERE condition. It goes before the
// ORDER BY piece, and its value is bound after the categories.
const QString kTabelleReise = QStringLiteral(" AND tblereignis.reise_id_f = ?");
const QString kTabelleReihenfolge = QStringLiteral(" ORDER BY tblereignis.erg_dat_von, tblereignis.erg_id");
} // namespace

// ==================================================================== rules on plain values

bool MainTanken::istKat(const QString &kat_bez, const QString &kanonBez)
{
    // A kind may arrive as the stored name from the database or as the shown text from the box;
    // both are accepted, so callers need not convert first.
    return kat_bez == kanonBez || kat_bez == Stammdaten::anzeige(kanonBez);
}

// Whatever is not AdBlue or gas counts as fuel, an empty text included. km_last(QString())
// therefore looks at the fuel records while no kind is chosen.
MainTanken::Familie MainTanken::familie(const QString &kat_bez)
{
    if (istKat(kat_bez, KAT_BEZ_ADBLUE))
        return Familie::AdBlue;
    if (istKat(kat_bez, KAT_BEZ_GAS))
        return Familie::Gas;
    return Familie::Sprit;
}

// Returns a ready condition to be pasted into a query that joins tbltanken. It is built from the
// category constants alone; the text passed in chooses the branch but does not enter the SQL.
// Diesel and petrol form one family and share one series of readings.
QString MainTanken::katFamilieWhereKlausel(const QString &kat_bez)
{
    switch (familie(kat_bez)) {
    case Familie::AdBlue:
        return "tbltanken.tankKat_id_f = " + KAT_ID_ADBLUE;
    case Familie::Gas:
        return "tbltanken.tankKat_id_f = " + KAT_ID_GAS;
    case Familie::Sprit:
        break;
    }
    return "tbltanken.tankKat_id_f IN (" + KAT_ID_DIESEL + "," + KAT_ID_BENZIN + ")";
}

// Returns 0 for an empty, unreadable or overflowing text: " 12000 " gives 12000, "12,5" gives 0.
// Callers that must tell an empty reading from a zero have to look at the text themselves, as
// check_km does.
qint64 MainTanken::kmZahl(const QString &text)
{
    bool ok = false;
    const qint64 km = text.trimmed().toLongLong(&ok, 10);
    return ok ? km : 0;
}

bool MainTanken::korridorPasst(std::optional<qint64> vorKm, std::optional<qint64> nachKm, qint64 km)
{
    // With no later record the new one is the family's last; the comparison with the last reading
    // judges it then.
    if (!nachKm)
        return true;
    // Equal readings are allowed at both ends. Between 10000 and 10500 a reading of 10200 or 10500
    // fits and 10600 does not; without an earlier record the upper bound alone counts.
    return km <= *nachKm && (!vorKm || *vorKm <= km);
}

// The order of the tests is the rule: an empty reading comes first, then the corridor, then the
// backfill exemption. Backfilling thus silences the comparison with the last reading but not the
// corridor. Of the comparisons below at most one applies, since larger by the threshold, smaller
// and equal exclude each other.
MainTanken::KmBefund MainTanken::kmBefund(const QString &kmText, qint64 letzterKm, bool korridorOk, bool nachtrag)
{
    if (kmText.isEmpty())
        return KmBefund::Pflicht;
    if (!korridorOk)
        return KmBefund::Korridor;
    // A family whose last reading is 0 starts its chain here.
    if (nachtrag || letzterKm == 0)
        return KmBefund::Passt;
    const qint64 km = kmZahl(kmText);
    // The limit itself is still accepted without a question; the first reading above it asks.
    if (km > letzterKm + KM_WARN_SCHWELLE)
        return KmBefund::DeutlichGroesser;
    if (km < letzterKm)
        return KmBefund::Kleiner;
    if (km == letzterKm)
        return KmBefund::Gleich;
    return KmBefund::Passt;
}

// The dates are compared as text, so both have to be in the stored form, and the order of that
// form as text has to be the order in time. Without an earlier record, or while backfilling, there
// is nothing to object to.
MainTanken::DatumBefund MainTanken::datumBefund(const QString &neuesDatum, const QString &letztesDatum, bool nachtrag)
{
    if (letztesDatum.isEmpty() || nachtrag)
        return DatumBefund::Passt;
    if (neuesDatum < letztesDatum)
        return DatumBefund::Vorher;
    if (neuesDatum == letztesDatum)
        return DatumBefund::Gleich;
    return DatumBefund::Passt;
}

// Sets just the values that can be derived and leaves the others unset, so menge_liter knows which
// fields to leave alone. The quantity in the typed unit is taken over unconverted: with 10 kg, kg
// stays 10 and litres become 10 times the factor; with 10 litres of gas, kg becomes 10 divided by
// it. An unknown unit yields neither.
MainTanken::Umrechnung MainTanken::umrechnen(const QString &menge, const QString &einheitId, bool gas)
{
    const QString getippt = Zahlen::zuDb(menge);
    const double wert = Zahlen::wert(getippt);
    const QString wieGetippt = Zahlen::anzeige(getippt);
    Umrechnung u;
    if (einheitId == kEinheitLiter) {
        u.liter = wieGetippt;
        if (gas)
            u.kg = Zahlen::fest(wert / FAKTOR_KG_ZU_LITER_LPG, 1);
    } else if (einheitId == kEinheitGalloneUs) {
        u.liter = Zahlen::fest(wert * FAKTOR_GALLONE_US_ZU_LITER, 1);
    } else if (einheitId == kEinheitKilogramm) {
        u.kg = wieGetippt;
        u.liter = Zahlen::fest(wert * FAKTOR_KG_ZU_LITER_LPG, 1);
    } else if (einheitId == kEinheitGalloneImp) {
        u.liter = Zahlen::fest(wert * FAKTOR_GALLONE_IMP_ZU_LITER, 1);
    }
    return u;
}

// ==================================================================== window

MainTanken::MainTanken(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainTanken)
{
    // The widgets of the form must exist before anything below touches them, and nav before
    // ort_auswahl asks it for the places.
    ui->setupUi(this);
    kosten = new MainKosten(nullptr);
    nav = new MainNav(nullptr);

    // The form's placeholder pages give way to the cost panel.
    while (ui->tabKostenShow->count() > 0) {
        // removeTab takes a page out of the tab widget but does not delete it, so it is deleted
        // here. The pointer has to be fetched before the removal, while the index is still valid.
        QWidget *seite = ui->tabKostenShow->widget(0);
        ui->tabKostenShow->removeTab(0);
        delete seite;
    }
    ui->tabKostenShow->addTab(kosten, tr("Kosten-Modul"));
    ui->tabKostenShow->adjustSize();

    // Filled before the connections exist, so filling runs no slot.
    reise_combo();
    // Must come before voll_combo, which puts the empty entry on top of the list filled here.
    was_combo();
    voll_combo();
    ort_auswahl();
    tanken_hide();

    // Hosts rely on this order: the cost panel clears before the window; a change of the kind shows the
    // kind's fields before anything else reacts to it.
    connect(ui->pushBackStart, &QPushButton::clicked, this, &MainTanken::back_start);
    connect(ui->pushDatenNeu, &QPushButton::clicked, kosten, &MainKosten::kosten_clear);
    connect(ui->pushDatenNeu, &QPushButton::clicked, this, &MainTanken::tanken_clear);
    connect(ui->pushSpeichern, &QPushButton::clicked, this, &MainTanken::db_speichern);
    connect(ui->pushUpdate, &QPushButton::clicked, this, &MainTanken::db_update);
    connect(ui->pushUpdateAbbrechen, &QPushButton::clicked, this, &MainTanken::tanken_abbrechen);
    connect(ui->pushDelete, &QPushButton::clicked, this, &MainTanken::erg_del);
    connect(ui->pushTabelleReset, &QPushButton::clicked, this, &MainTanken::tabelle_reset);
    connect(ui->pushNachtragToggle, &QPushButton::clicked, this, &MainTanken::nachtrag_toggle);
    // clicked, not toggled: a box set by the program asks nothing.
    connect(ui->checkKostenLuecke, &QCheckBox::clicked, this, &MainTanken::kostenLuecke_toggle);
    connect(ui->checkReiheNeustart, &QCheckBox::clicked, this, &MainTanken::reiheNeustart_toggle);
    connect(ui->pushTableTankenToggle, &QPushButton::clicked, this, &MainTanken::tableTanken_toggle);
    connect(ui->pushTableGasToggle, &QPushButton::clicked, this, &MainTanken::tableGas_toggle);
    connect(ui->comboTankenWas, &QComboBox::currentTextChanged, this, &MainTanken::tanken_zeigen);
    connect(ui->comboTankenWas, &QComboBox::currentTextChanged, this, &MainTanken::sonderfaelle_anpassen);
    connect(ui->comboVolumen, &QComboBox::currentTextChanged, this, &MainTanken::menge_liter);
    // editingFinished comes with Enter or when the field loses focus, not with each key.
    // db_speichern therefore computes once more, for a quantity that was typed last.
    connect(ui->lineTankmenge, &QLineEdit::editingFinished, this, &MainTanken::menge_liter);
    connect(ui->tableTanken, &QTableView::doubleClicked, this, &MainTanken::tableTank_edit);
    connect(ui->tableGas, &QTableView::doubleClicked, this, &MainTanken::tableGas_edit);
    connect(ui->tableAdBlue, &QTableView::doubleClicked, this, &MainTanken::tableAdBlue_edit);
    connect(ui->pushTableAdBlueToggle, &QPushButton::clicked, this, &MainTanken::tableAdBlue_toggle);
    connect(ui->comboTankenReise, &QComboBox::currentTextChanged, this, &MainTanken::reise_geaendert);

    // These are starting sizes. Setting a header item beyond the last column widens the model, so
    // after the design_tab calls below fuel and gas have 13 columns and AdBlue 12.
    modelTab = new QStandardItemModel(0, 12, this);
    modelTabGas = new QStandardItemModel(0, 12, this);
    modelTabAdBlue = new QStandardItemModel(0, 11, this);
    melden = new Meldung(nullptr);

    // The form starts without a loaded record and with all three tables folded; the edit buttons
    // appear when a row is loaded.
    for (QWidget *w :
         std::initializer_list<QWidget *>{ui->pushUpdate, ui->pushUpdateAbbrechen, ui->pushDelete, ui->frameTableTanken,
                                          ui->frameTableGas, ui->frameTableAdBlue, ui->frame_id})
        w->hide();
    // The toggles follow the equipment of the vehicle; without loaded vehicle data they stay as
    // the form defines them.
    if (Fahrzeug::istGeladen()) {
        ui->pushTableAdBlueToggle->setVisible(Fahrzeug::hatAdblue);
        ui->pushTableGasToggle->setVisible(Fahrzeug::hatGas);
    }

    // Like the day-trip readings: a longer number would be stored as a real and shown with an exponent.
    validator = new QRegularExpressionValidator(QRegularExpression(Zahlen::kmMuster()), this);
    ui->lineKm->setValidator(validator);
    // A quantity that is no number would be stored as text and count as 0 in every sum.
    ui->lineTankmenge->setValidator(Zahlen::dezimalValidator(this));

    // Headings and models are set before the first read, as tabelleLesen fills the model the view
    // already shows.
    design_tab();
    design_tabGas();
    design_tabAdBlue();

    // The tables are read once here, whether or not the preselection changes the trip.
    reise_last();
    tabellenZurReise();
    // No kind is chosen yet, so the reference shown is that of the fuel family.
    km_last(QString());
    sonderfaelle_anpassen();
    nachtragZeigen();

    Bildschirm::anpassen(this);
    for (QWidget *feld :
         std::initializer_list<QWidget *>{ui->comboTankenReise, ui->comboTankenWas, ui->comboVolumen, ui->comboVoll,
                                          ui->comboTankenWo, ui->dateTanken, ui->dateTankenLetzter})
        Bildschirm::radNurMitFokus(feld, ui->scrollArea);
    kosten->radNurMitFokus(ui->scrollArea);
}

MainTanken::~MainTanken()
{
    // Fields torn down with the form lose their focus or text; no slot may run into a half-destroyed window.
    for (QObject *kind : findChildren<QObject *>())
        kind->disconnect(this);
    // This frees the struct of pointers; the widgets themselves go with the window's base class
    // afterwards.
    delete ui;
    delete melden;
    // The cost panel is also a page of the tab widget. A widget deleted first leaves its parent,
    // so the tab widget does not delete it again.
    delete kosten;
    delete nav;
}

void MainTanken::back_start()
{
    Fenster::zurueckZumStart(this);
}

void MainTanken::melde(bool fehler, const QString &text)
{
    message = text;
    melden->zeigen(fehler ? Meldung::Art::Warnung : Meldung::Art::Info, message);
}

// Keeps the question in message and passes on the answer; true means the user agreed.
bool MainTanken::frage(const QString &text)
{
    message = text;
    return melden->frage(message);
}

// ==================================================================== lists

void MainTanken::reise_combo()
{
    // Muted so that clearing and filling do not reload the three tables for each trip that becomes
    // current on the way.
    ui->comboTankenReise->blockSignals(true);
    ui->comboTankenReise->clear();
    QSqlQuery q;
    if (DbHelfer::ausfuehren(q,
                             "SELECT reise_bezeichnung FROM tblreise WHERE reise_bezeichnung IS NOT NULL AND "
                             "reise_bezeichnung != '' ORDER BY reise_bezeichnung",
                             {}, "MainTanken::reise_combo")) {
        while (q.next())
            ui->comboTankenReise->addItem(Stammdaten::anzeige(q.value(0).toString()));
    }
    // Switches the signals on regardless of their state before the call. tanken_clear counts on
    // that: it mutes the box itself and still needs to hear the selection made by reise_last.
    ui->comboTankenReise->blockSignals(false);
}

void MainTanken::reise_last()
{
    // Takes the refuelling entered last, judged by erg_id, not the one with the latest date. When
    // its trip is not in the list the selection stays.
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q,
                              "SELECT tblreise.reise_bezeichnung FROM tblereignis INNER JOIN tblreise ON "
                              "tblreise.reise_id = tblereignis.reise_id_f WHERE tblereignis.reisekost_id_f = ? "
                              "ORDER BY tblereignis.erg_id DESC LIMIT 1",
                              {REISEKOST_ID_TANKEN}, "MainTanken::reise_last")
        || !q.next())
        return;
    const int i = ui->comboTankenReise->findText(Stammdaten::anzeige(q.value(0).toString()));
    if (i >= 0)
        ui->comboTankenReise->setCurrentIndex(i);
}

// Turns the shown name back into the stored one before searching; of several trips with that name
// the lowest id wins. An empty result covers an empty name, an unknown trip and a failed query.
QString MainTanken::reise_sel(const QString &reise)
{
    QSqlQuery q;
    if (reise.isEmpty()
        || !DbHelfer::ausfuehren(q,
                                 "SELECT reise_id FROM tblreise WHERE reise_bezeichnung = ? ORDER BY reise_id LIMIT 1",
                                 {Stammdaten::kanon(reise)}, "MainTanken::reise_sel")
        || !q.next())
        return QString("");
    return q.value(0).toString();
}

// An empty id is a valid answer here: tabelleLesen then lists the refuellings of all trips.
QString MainTanken::reise_aktiveId()
{
    return reise_sel(ui->comboTankenReise->currentText());
}

void MainTanken::was_combo()
{
    // With vehicle data the list holds what this vehicle can take: the main fuel, AdBlue if that
    // fuel is diesel and a tank for it exists, and gas if fitted. Without it each stored category
    // is offered. The entries are appended, so the list must be empty before.
    if (Fahrzeug::istGeladen()) {
        ui->comboTankenWas->addItem(Stammdaten::anzeige(Fahrzeug::kraftstoffHaupt));
        if (Fahrzeug::kraftstoffHaupt == KAT_BEZ_DIESEL && Fahrzeug::hatAdblue)
            ui->comboTankenWas->addItem(Stammdaten::anzeige(KAT_BEZ_ADBLUE));
        if (Fahrzeug::hatGas)
            ui->comboTankenWas->addItem(Stammdaten::anzeige(KAT_BEZ_GAS));
    } else {
        QSqlQuery q;
        if (DbHelfer::ausfuehren(q, "SELECT tankKat_bez FROM tbltankenkategorie", {}, "MainTanken::was_combo")) {
            while (q.next())
                ui->comboTankenWas->addItem(Stammdaten::anzeige(q.value(0).toString()));
        }
    }
    // Unit, full tank and the computed quantities make sense once a kind is chosen; tanken_zeigen
    // shows them again.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->comboVolumen, ui->labelVolumen, ui->comboVoll, ui->labelVoll,
                                                       ui->lineTankmengeLiter, ui->labelTankmengeLiter,
                                                       ui->lineTankmengeKg, ui->labelTankmengeKg})
        w->hide();
}

void MainTanken::volumen_combo_kat(const QString &kat_bez)
{
    // Without the blocker, clearing and refilling would run menge_liter with units that are just
    // passing through.
    const QSignalBlocker still(ui->comboVolumen);
    ui->comboVolumen->clear();
    ui->comboVolumen->addItem(QString());
    // Gas is measured in litres or kilograms, the other kinds in any unit but kilograms. umrechnen
    // relies on this split, as it derives no kilograms from gallons.
    const QString sql = istKat(kat_bez, KAT_BEZ_GAS)
                            ? QStringLiteral("SELECT volEinh_bezeichnung FROM tbltankenvoleinh WHERE "
                                             "volEinh_bezeichnung IN ('Liter', 'Kilogramm') ORDER BY volEinh_id")
                            : QStringLiteral("SELECT volEinh_bezeichnung FROM tbltankenvoleinh WHERE "
                                             "volEinh_bezeichnung != 'Kilogramm' ORDER BY volEinh_id");
    QSqlQuery q;
    if (DbHelfer::ausfuehren(q, sql, {}, "MainTanken::volumen_combo_kat")) {
        while (q.next())
            ui->comboVolumen->addItem(q.value(0).toString());
    }
    // Ends on the empty entry, so a change of kind makes the user choose the unit again, and
    // menge_liter does nothing until then.
    ui->comboVolumen->setCurrentIndex(0);
}

void MainTanken::voll_combo()
{
    // Appends to a list the caller has emptied, and also puts the empty first entry into the kind
    // and unit lists. That entry means nothing chosen, which pflichtfelderPruefen refuses.
    ui->comboVoll->addItems({QString(), Stammdaten::anzeige("Ja"), Stammdaten::anzeige("Nein")});
    ui->comboTankenWas->insertItem(0, QString());
    ui->comboTankenWas->setCurrentIndex(0);
    ui->comboVolumen->insertItem(0, QString());
    ui->comboVolumen->setCurrentIndex(0);
}

// Rebuilt from nav each time, so a place typed in for the last record is offered for the next one;
// the empty first entry stands for none chosen.
void MainTanken::ort_auswahl()
{
    ui->comboTankenWo->clear();
    ui->comboTankenWo->addItem(QString());
    ui->comboTankenWo->addItems(nav->ort_combo());
}

// ==================================================================== reference record and checks

std::optional<MainTanken::Bezug> MainTanken::letzterDerFamilie(const QString &kat_bez)
{
    // Last means the latest date, and the highest erg_id among records of that day. An old
    // refuelling entered today thus does not become the reference. Without a match, or when the
    // query fails, the result is unset and the checks find nothing to compare with.
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q,
                              "SELECT tblereignis.erg_km, tblereignis.erg_dat_von " + kEreignisMitTanken
                                  + "WHERE tblereignis.reisekost_id_f = ? AND " + katFamilieWhereKlausel(kat_bez)
                                  + " ORDER BY tblereignis.erg_dat_von DESC, tblereignis.erg_id DESC LIMIT 1",
                              {REISEKOST_ID_TANKEN}, "MainTanken::letzterDerFamilie")
        || !q.next())
        return std::nullopt;
    return Bezug{Zahlen::anzeige(q.value(0)), q.value(1).toString()};
}

// Shows the reference in the read-only fields. Gas leaves the reading empty, since no odometer
// value is kept for it, and an unreadable date is replaced by today.
void MainTanken::bezugZeigen(const Bezug &bezug, bool gas)
{
    ui->lineKmLetzter->setText(gas ? QString() : bezug.km);
    QDate datum = Zahlen::datumAusDb(bezug.datum);
    if (!datum.isValid())
        datum = QDate::currentDate();
    ui->dateTankenLetzter->setDate(datum);
    // A loaded record keeps its own date; only a new one starts at the reference.
    if (!editModus())
        ui->dateTanken->setDate(datum);
}

void MainTanken::km_last(const QString &kat_bez)
{
    ui->dateTankenLetzter->setReadOnly(true);
    ui->lineKmLetzter->setReadOnly(true);
    const bool gas = istKat(kat_bez, KAT_BEZ_GAS);

    // In backfill mode the series being entered goes on from the record saved last.
    if (!nachtragAnkerErgId.isEmpty()) {
        // The anchor is used just when it belongs to the family now chosen. After a backfilled
        // diesel record, switching to AdBlue finds no match here and falls through to the last
        // AdBlue record.
        QSqlQuery q;
        if (DbHelfer::ausfuehren(q,
                                 "SELECT tblereignis.erg_km, tblereignis.erg_dat_von " + kEreignisMitTanken
                                     + "WHERE tblereignis.erg_id = ? AND " + katFamilieWhereKlausel(kat_bez),
                                 {nachtragAnkerErgId}, "MainTanken::km_last Anker")
            && q.next()) {
            bezugZeigen({Zahlen::anzeige(q.value(0)), q.value(1).toString()}, gas);
            return;
        }
    }

    const std::optional<Bezug> letzter = letzterDerFamilie(kat_bez);
    if (!letzter) {
        // The first record of a family has nothing to refer to, so the reference fields disappear
        // and a new record starts with today's date.
        for (QWidget *w : std::initializer_list<QWidget *>{ui->dateTankenLetzter, ui->lineKmLetzter, ui->labelKmLast,
                                                           ui->labelKmLastGas})
            w->hide();
        if (!editModus())
            ui->dateTanken->setDate(QDate::currentDate());
        return;
    }
    // The two captions replace each other: gas shows a date alone, the other kinds date and
    // reading.
    ui->dateTankenLetzter->show();
    ui->labelKmLastGas->setVisible(gas);
    ui->labelKmLast->setVisible(!gas);
    ui->lineKmLetzter->setVisible(!gas);
    bezugZeigen(*letzter, gas);
}

bool MainTanken::isLetzterDerKategorie(const QString &erg_id, const QString &kat_id)
{
    // Counts the later records of exactly this category, not of the family: diesel and petrol each
    // have their own last record. On the same day the higher erg_id is the later one, so of ids 7
    // and 9 with equal dates 9 is last. A failed query answers false, which makes satzLaden lock
    // the record rather than free it.
    QSqlQuery datum;
    if (!DbHelfer::ausfuehren(datum, "SELECT erg_dat_von FROM tblereignis WHERE erg_id = ?", {erg_id},
                              "MainTanken::isLetzterDerKategorie Datum")
        || !datum.next())
        return false;
    const QString von = datum.value(0).toString();
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q,
                              "SELECT COUNT(*) " + kEreignisMitTanken
                                  + "WHERE tbltanken.tankKat_id_f = ? AND tblereignis.erg_id != ? AND "
                                    "(tblereignis.erg_dat_von > ? OR (tblereignis.erg_dat_von = ? AND "
                                    "tblereignis.erg_id > ?))",
                              {kat_id, erg_id, von, von, erg_id}, "MainTanken::isLetzterDerKategorie")
        || !q.next())
        return false;
    return q.value(0).toInt() == 0;
}

std::optional<QString> MainTanken::nachbarKm(const QString &kat_bez, const QString &datum, bool davor)
{
    // The sort direction goes with the side: the nearest earlier record is the first in descending
    // order, the nearest later one the first in ascending order. Records of the same day are on
    // neither side, so two refuellings on one day do not limit each other.
    const QString richtung = davor ? QStringLiteral(" AND tblereignis.erg_dat_von < ? ORDER BY "
                                                    "tblereignis.erg_dat_von DESC, tblereignis.erg_id DESC LIMIT 1")
                                   : QStringLiteral(" AND tblereignis.erg_dat_von > ? ORDER BY "
                                                    "tblereignis.erg_dat_von ASC, tblereignis.erg_id ASC LIMIT 1");
    // The direction is appended last, so the bound date follows the refuelling category. An unset
    // result means no neighbour, which korridorPasst treats differently from a reading of 0.
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q,
                              "SELECT tblereignis.erg_km " + kEreignisMitTanken
                                  + "WHERE tblereignis.reisekost_id_f = ? AND " + katFamilieWhereKlausel(kat_bez)
                                  + richtung,
                              {REISEKOST_ID_TANKEN, datum}, "MainTanken::nachbarKm")
        || !q.next())
        return std::nullopt;
    return Zahlen::anzeige(q.value(0));
}

// Returns the verdict and hands the neighbours' readings back for the message. Both are emptied at
// the start, so a caller sees no leftovers; for gas, which has no chain of readings, they stay
// empty and the check passes.
bool MainTanken::korridor_pruefen(const QString &kat_bez, const QString &eingabeDatum, qint64 eingabeKm, QString &vorKm,
                                  QString &nachKm)
{
    vorKm.clear();
    nachKm.clear();
    if (istKat(kat_bez, KAT_BEZ_GAS))
        return true;
    const std::optional<QString> vor = nachbarKm(kat_bez, eingabeDatum, true);
    const std::optional<QString> nach = nachbarKm(kat_bez, eingabeDatum, false);
    vorKm = vor.value_or(QString());
    nachKm = nach.value_or(QString());
    return korridorPasst(vor ? std::optional<qint64>(kmZahl(*vor)) : std::nullopt,
                         nach ? std::optional<qint64>(kmZahl(*nach)) : std::nullopt, eingabeKm);
}

bool MainTanken::check_km()
{
    const QString kmText = ui->lineKm->text();
    const QString kat = ui->comboTankenWas->currentText();
    const std::optional<Bezug> letzter = letzterDerFamilie(kat);
    QString vorKm, nachKm;
    // An empty reading skips the search for neighbours; kmBefund reports it as required before it
    // looks at the corridor.
    const bool korridorOk
        = kmText.isEmpty()
          || korridor_pruefen(kat, Zahlen::datumZuDb(ui->dateTanken->date()), kmZahl(kmText), vorKm, nachKm);
    // A family without records passes 0 as the last reading, which kmBefund accepts as the start
    // of a chain.
    switch (kmBefund(kmText, letzter ? kmZahl(letzter->km) : 0, korridorOk, nachtragModus)) {
    case KmBefund::Passt:
        return true;
    case KmBefund::Pflicht:
        // The one finding the user cannot override: the window is shown and the result is false.
        // The other findings ask a question, and its answer decides.
        melden->warnung_hide();
        melden->km_pflicht_warnung();
        melden->show();
        return false;
    case KmBefund::Korridor: {
        // The corridor can fail just when a later record exists, so the later reading is there. If
        // the earlier one is absent, the entry would be the first of its chain, and the text says
        // so.
        const QString detail = !vorKm.isEmpty() && !nachKm.isEmpty()
                                   ? tr("Vorgänger-Km: %1, Nachfolger-Km: %2").arg(vorKm, nachKm)
                                   : tr("Nachfolger-Km: %1 (Eingabe wäre erster Eintrag)").arg(nachKm);
        return frage(tr("ACHTUNG — Tacho-Konsistenz verletzt\n Der Km-Stand passt nicht zur chronologischen "
                        "Reihenfolge der bestehenden Einträge.\n %1\n Speichern würde die Verbrauchsberechnung "
                        "inkonsistent machen.\n Trotzdem speichern?")
                         .arg(detail));
    }
    case KmBefund::DeutlichGroesser:
        return frage(tr("Bitte Kilometerstand überprüfen\n Der eingegebene Km-Stand ist deutlich größer als\n der "
                        "zuletzt eingetragene Wert\n Trotzdem speichern?"));
    case KmBefund::Kleiner:
        return frage(tr("Bitte Kilometerstand überprüfen\n Der eingegebene Km-Stand ist kleiner als\n der zuletzt "
                        "eingetragene Wert\n Trotzdem speichern?"));
    case KmBefund::Gleich:
        return frage(tr("Bitte Kilometerstand überprüfen\n Der eingegebene Km-Stand ist genauso groß\n wie der "
                        "zuletzt eingetragene Wert\n Trotzdem speichern?"));
    }
    // Not reached as long as the switch covers each finding; it gives the function a value on
    // every path.
    return false;
}

// Works like check_km, but for dates: a family without records hands over an empty date and
// passes, and the two other findings leave the decision to the user.
bool MainTanken::check_date()
{
    const std::optional<Bezug> letzter = letzterDerFamilie(ui->comboTankenWas->currentText());
    switch (
        datumBefund(Zahlen::datumZuDb(ui->dateTanken->date()), letzter ? letzter->datum : QString(), nachtragModus)) {
    case DatumBefund::Passt:
        return true;
    case DatumBefund::Vorher:
        return frage(tr("Bitte Datum überprüfen\n Das eingegebene Datum liegt VOR dem\n zuletzt eingetragenen "
                        "Datum\n Trotzdem speichern?"));
    case DatumBefund::Gleich:
        return frage(tr("Bitte Datum überprüfen\n Das eingegebene Datum entspricht dem\n zuletzt eingetragenen "
                        "Datum\n Trotzdem speichern?"));
    }
    return false;
}

void MainTanken::menge_liter()
{
    const QString einheit = ui->comboVolumen->currentText();
    // Without a unit nothing can be derived, and what the computed fields show stays as it is.
    if (einheit.isEmpty())
        return;
    const Umrechnung u = umrechnen(ui->lineTankmenge->text(), volEinh_sel(einheit),
                                   istKat(ui->comboTankenWas->currentText(), KAT_BEZ_GAS));
    // An unset value leaves its field alone. Litres and kilograms are computed from the typed
    // quantity each time, not from each other's field, so repeated calls do not add up rounding.
    if (u.liter)
        ui->lineTankmengeLiter->setText(*u.liter);
    if (u.kg)
        ui->lineTankmengeKg->setText(*u.kg);
}

// ==================================================================== form

bool MainTanken::editModus() const
{
    // The hidden erg_id label is the sign that a stored record is loaded: satzLaden writes a
    // number into it, tanken_clear empties it. An empty text does not parse, so the answer is then
    // false.
    bool zahl = false;
    ui->labelErg_id->text().toLongLong(&zahl);
    return zahl;
}

void MainTanken::tanken_hide()
{
    for (QWidget *w : std::initializer_list<QWidget *>{ui->comboVolumen, ui->labelVolumen, ui->comboVoll, ui->labelVoll,
                                                       ui->lineTankmengeLiter, ui->labelTankmengeLiter,
                                                       ui->lineTankmengeKg, ui->labelTankmengeKg, ui->labelDatumKmGas,
                                                       ui->labelKmLastGas, ui->labelDatumKmGasReq})
        w->hide();
}

// Runs when the kind changes, by hand or from satzLaden. The computed quantities belong to the
// former kind and are dropped; satzLaden puts the stored ones back afterwards. An empty or unknown
// kind stops here before the fields are rearranged.
void MainTanken::tanken_zeigen()
{
    const QString kat = ui->comboTankenWas->currentText();
    const QString menge = ui->lineTankmenge->text();
    ui->lineTankmengeLiter->clear();
    ui->lineTankmengeKg->clear();
    const bool edit = editModus();
    const bool gas = istKat(kat, KAT_BEZ_GAS);
    if (!gas && !istKat(kat, KAT_BEZ_DIESEL) && !istKat(kat, KAT_BEZ_BENZIN) && !istKat(kat, KAT_BEZ_ADBLUE))
        return;

    // Refills the units for this kind and resets the choice, so a unit has to be selected after
    // the kind.
    volumen_combo_kat(kat);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->comboVolumen, ui->labelVolumen, ui->comboVoll, ui->labelVoll,
                                                       ui->lineTankmengeLiter, ui->labelTankmengeLiter})
        w->show();
    for (QWidget *w : std::initializer_list<QWidget *>{ui->lineTankmengeKg, ui->labelTankmengeKg, ui->labelDatumKmGas,
                                                       ui->labelDatumKmGasReq, ui->labelKmLastGas})
        w->setVisible(gas);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->labelDatumKm, ui->labelDatumKmReq, ui->labelKm, ui->lineKm,
                                                       ui->labelKmLast, ui->lineKmLetzter})
        w->setVisible(!gas);
    // A loaded record keeps its own date and gets no prompt. km_last runs after the fields have
    // been shown, because it hides the reference again when the family has no record yet.
    if (!edit) {
        km_last(kat);
        if (menge.isEmpty())
            melde(true, tr("Bitte zuerst eine Tankmenge eingeben"));
    }
    // The hint is meant for a new diesel refuelling of a vehicle with an AdBlue tank; it stays
    // away while editing.
    ui->labelAdblueHinweis->setVisible(istKat(kat, KAT_BEZ_DIESEL) && !edit && Fahrzeug::hatAdblue);
}

void MainTanken::tanken_clear()
{
    // Clearing and refilling would run the slots of these fields on half-filled lists, so they are
    // muted. The trip box is the exception that speaks again earlier, from reise_combo on.
    QWidget *stumm[] = {ui->lineKm, ui->comboVoll, ui->comboVolumen, ui->comboTankenWas, ui->comboTankenReise};
    for (QWidget *w : stumm)
        w->blockSignals(true);

    ui->comboTankenReise->clear();
    ui->comboVolumen->clear();
    for (QLineEdit *feld : {ui->lineKm, ui->lineTankmenge, ui->lineTankmengeLiter, ui->lineTankmengeKg})
        feld->clear();
    ui->comboTankenWas->clear();
    ui->comboVoll->clear();
    tanken_hide();
    ui->comboTankenWo->clear();
    ui->textTankenBem->clear();
    ui->labelAdblueHinweis->hide();

    kosten->kosten_clear();
    // Boxes, flags and cost panel are reset together. The flags are what gets stored, so a flag
    // left over would mark the next record.
    for (QCheckBox *box : {ui->checkKostenLuecke, ui->checkReiheNeustart}) {
        const QSignalBlocker still(box);
        box->setChecked(false);
    }
    kostenLuecke = false;
    reiheNeustart = false;
    kosten->setKostenLuecke(false);

    // Must happen before km_last further down: with an erg_id still in its label the form would
    // count as editing, and the date would not move to the reference.
    for (QLabel *l : {ui->labelTableIndex, ui->labelErg_id, ui->labelReise_id_f, ui->labelKost_id_f, ui->labelOrt_id_f,
                      ui->labelTank_id_f})
        l->clear();

    // reise_combo lets the trip list speak again, so a preselected other trip reloads the tables.
    reise_combo();
    // The kind list has to be filled before voll_combo adds its empty entry, the same order as in
    // the constructor.
    reise_last();
    was_combo();
    voll_combo();
    km_last(QString());
    ort_auswahl();

    for (QWidget *w : stumm)
        w->blockSignals(false);
    // The refill is mute, so when reise_last finds nothing to select, another trip may be current
    // than the one the tables show. They are read again just in that case.
    tabellenZurReise();

    // Buttons and field locks are put back at the end, so a locked record leaves no disabled field
    // behind for the next entry.
    Fenster::neuerSatz(ui->pushSpeichern, {ui->pushUpdate, ui->pushUpdateAbbrechen, ui->pushDelete});
    editFelderEntsperren();
}

void MainTanken::editFelderSperren()
{
    felderFreigeben(false);
}

void MainTanken::editFelderEntsperren()
{
    felderFreigeben(true);
}

void MainTanken::felderFreigeben(bool frei)
{
    // Remembered for later steps: db_update skips the future check for a locked record, and
    // kostenLuecke_toggle locks the cost again after restoring it.
    satzGesperrt = !frei;
    const QString &stil = frei ? kFreiStil : kSperrStil;
    for (QLineEdit *feld : {ui->lineKm, ui->lineTankmenge}) {
        feld->setReadOnly(!frei);
        feld->setStyleSheet("QLineEdit {" + stil + "}");
    }
    ui->dateTanken->setReadOnly(!frei);
    ui->dateTanken->setStyleSheet("QDateEdit {" + stil + "}");
    // A combo box has no read-only state, so these are disabled. Place and remarks are not in
    // either list and stay editable for a locked record.
    for (QComboBox *combo : {ui->comboTankenReise, ui->comboTankenWas, ui->comboVolumen, ui->comboVoll}) {
        combo->setEnabled(frei);
        combo->setStyleSheet("QComboBox {" + stil + "}");
    }
    kosten->kosten_editReadOnly(!frei);
}

// ==================================================================== saving

QString MainTanken::kat_sel(const QString &kat)
{
    // Looks the kind up by its stored name, so the shown text goes through kanon first. No match
    // gives an empty id, which tank_sel and aendern treat as a failure.
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q, "SELECT tankKat_id FROM tbltankenkategorie WHERE tankKat_bez = ?",
                              {Stammdaten::kanon(kat)}, "MainTanken::kat_sel")
        || !q.next())
        return QString("");
    return q.value(0).toString();
}

QString MainTanken::volEinh_sel(const QString &volEinh)
{
    // The unit names are shown as stored, without translation, so the text of the box is searched
    // for as it is.
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q, "SELECT volEinh_id FROM tbltankenvoleinh WHERE volEinh_bezeichnung = ?",
                              {text(volEinh)}, "MainTanken::volEinh_sel")
        || !q.next())
        return QString("");
    return q.value(0).toString();
}

namespace {
// The six values that make two quantities rows equal: unit, kind, typed quantity, full tank and
// both flags. Litres, kilograms and remarks are left out, as the first two are derived and the
// last belongs to the event. Both saving and changing search with this list, so they agree on what
// may be shared.
Spaltenwerte tankSuche(const MainTanken::Tankwerte &w)
{
    return {{"volEinh_id_f", w[0]}, {"tankKat_id_f", w[1]},      {"tank_menge", w[2]},
            {"tank_voll", w[3]},    {"tank_kostenLuecke", w[4]}, {"tank_reiheNeustart", w[5]}};
}
} // namespace

QString MainTanken::tank_proof(const Tankwerte &werte)
{
    return text(DbHelfer::finden("tbltanken", "tank_id", tankSuche(werte)));
}

// The positions are those of the list built in tank_sel; litres stand at 3, remarks at 5 and
// kilograms at 6. A change of the order has to be made in both places.
QString MainTanken::tank_ins(const Tankzeile &z)
{
    return text(DbHelfer::einfuegen("tbltanken", "tank_id",
                                    {{"volEinh_id_f", z[0]},
                                     {"tankKat_id_f", z[1]},
                                     {"tank_menge", z[2]},
                                     {"tank_mengeLiter", z[3]},
                                     {"tank_voll", z[4]},
                                     {"tank_bemerkungen", z[5]},
                                     {"tank_mengeKg", z[6]},
                                     {"tank_kostenLuecke", z[7]},
                                     {"tank_reiheNeustart", z[8]}}));
}

// Finds the quantities row for the form or makes one, and returns its id. As it may insert, it
// belongs inside a transaction, where speichern calls it.
QString MainTanken::tank_sel()
{
    const QString kat = ui->comboTankenWas->currentText();
    const QString einheitId = volEinh_sel(ui->comboVolumen->currentText());
    const QString katId = kat_sel(kat);
    const QString menge = text(Zahlen::zuDb(ui->lineTankmenge->text()));
    const QString voll = text(Stammdaten::kanon(ui->comboVoll->currentText()));
    const QString luecke = kostenLuecke ? "1" : "0";
    const QString neustart = reiheNeustart ? "1" : "0";
    if (einheitId.isEmpty() || katId.isEmpty())
        return QString("");

    // An equal row is reused, so several refuellings can point to one. Its litres, kilograms and
    // remarks then stay as the first record wrote them.
    const QString vorhanden = tank_proof({einheitId, katId, menge, voll, luecke, neustart});
    if (!vorhanden.isEmpty())
        return vorhanden;
    // Taken from the field, not computed here, so menge_liter has to have run before; db_speichern
    // sees to that.
    const QString liter = text(Zahlen::zuDb(ui->lineTankmengeLiter->text()));
    // Kilograms belong to gas only.
    const QString kg = istKat(kat, KAT_BEZ_GAS) ? text(Zahlen::zuDb(ui->lineTankmengeKg->text())) : QString("");
    return tank_ins(
        {einheitId, katId, menge, liter, voll, text(ui->textTankenBem->toPlainText()), kg, luecke, neustart});
}

// Place and remarks are not compared: the same trip, cost, quantities, date and reading count as
// one refuelling even if those two differ.
QString MainTanken::erg_proof(const Ereignis &satz)
{
    // A cost gap and a gas reading are NULL in the row, and NULL is equal only to NULL.
    return text(DbHelfer::finden("tblereignis", "erg_id",
                                 {{"reise_id_f", satz[E_REISE]},
                                  {"kost_id_f", Zahlen::leerAlsNull(satz[E_KOSTEN])},
                                  {"tank_id_f", satz[E_TANK]},
                                  {"erg_dat_von", satz[E_DATUM]},
                                  {"erg_km", Zahlen::leerAlsNull(satz[E_KM])}}));
}

// Empty cost and reading are written as NULL, by the same leerAlsNull that erg_proof searches
// with. If one side changed alone, a stored cost gap or gas record would no longer be recognised
// as a duplicate.
QString MainTanken::erg_ins(const Ereignis &satz)
{
    return text(DbHelfer::einfuegen("tblereignis", "erg_id",
                                    {{"reise_id_f", satz[E_REISE]},
                                     {"ort_id_f", satz[E_ORT]},
                                     {"kost_id_f", Zahlen::leerAlsNull(satz[E_KOSTEN])},
                                     {"reisekost_id_f", satz[E_REISEKOST]},
                                     {"tank_id_f", satz[E_TANK]},
                                     {"erg_dat_von", satz[E_DATUM]},
                                     {"erg_km", Zahlen::leerAlsNull(satz[E_KM])},
                                     {"erg_bemerkungen", satz[E_BEMERKUNG]}}));
}

// Place, quantities and cost rows made for a record that is then not saved go again with the rollback.
MainTanken::Ausgang MainTanken::speichern(QString &ergId)
{
    // Opened before the first lookup, because place, quantities and cost may each add a row.
    Transaktion transaktion("MainTanken::speichern");
    if (!transaktion.offen())
        return Ausgang::Fehler;
    const bool gas = Stammdaten::kanon(ui->comboTankenWas->currentText()) == KAT_BEZ_GAS;
    Ereignis satz;
    satz[E_BEMERKUNG] = text(ui->textTankenBem->toPlainText());
    satz[E_REISE] = reise_sel(ui->comboTankenReise->currentText());
    satz[E_ORT] = nav->ort_speich(ui->comboTankenWo->currentText());
    satz[E_TANK] = tank_sel();
    // With unknown costs the panel is not asked at all, so no cost row is made. The empty id is
    // then intended, which is why the check below excuses it.
    satz[E_KOSTEN] = kostenLuecke ? QString("") : text(kosten->kost_sel());
    satz[E_REISEKOST] = REISEKOST_ID_TANKEN;
    satz[E_DATUM] = Zahlen::datumZuDb(ui->dateTanken->date());
    satz[E_KM] = gas ? QString("") : text(ui->lineKm->text());
    if (satz[E_ORT].isEmpty())
        return Ausgang::Fehler; // the place panel has told the user
    // Reported apart from other failures, so the user learns that a linked row could not be found
    // or made. The place is tested before, as its panel speaks for itself.
    if (satz[E_REISE].isEmpty() || satz[E_TANK].isEmpty() || (!kostenLuecke && satz[E_KOSTEN].isEmpty()))
        return Ausgang::Fremdschluessel;
    if (!erg_proof(satz).isEmpty())
        return Ausgang::Doppelt;
    // ergId is filled before the commit; the caller may use it when the result is Gespeichert, and
    // not otherwise.
    ergId = erg_ins(satz);
    if (ergId.isEmpty() || !transaktion.abschliessen())
        return Ausgang::Fehler;
    return Ausgang::Gespeichert;
}

// Tests in the order trip, quantity fields, cost and shows one message for the first failure, so
// callers just stop on false. Saving and changing both use it.
bool MainTanken::pflichtfelderPruefen()
{
    const QString kat = ui->comboTankenWas->currentText();
    if (ui->comboTankenReise->currentText().isEmpty()) {
        melde(true, tr("Während einer Vivar?\n Entweder 'Nein' anklicken (= Allgemein - Keine Vivar)\n oder, bei "
                       "'Ja', eine Vivar auswählen\n Falls die Vivar noch nicht hinterlegt ist:\n Über 'Startseite' "
                       "-> 'neue Vivar anlegen / löschen' eine neue Vivar eingeben"));
        return false;
    }
    // The quantity has to be readable as a number, not merely present; the three boxes fail on
    // their empty first entry.
    if (!Zahlen::lesbar(ui->lineTankmenge->text()) || kat.isEmpty() || ui->comboVolumen->currentText().isEmpty()
        || ui->comboVoll->currentText().isEmpty()) {
        melde(true, tr("Bitte diese 4 Felder ausfüllen:\nTankmenge\nWas wird getankt\nVolumeneinheit\nVoll getankt"));
        return false;
    }
    // A bare "," is no amount: refused here, before any row is looked up or made.
    if (!kostenLuecke && !kosten->betragUndWaehrung()) {
        melde(true, tr("Bitte Betrag UND Währung eingeben\n(oder 'Kosten unbekannt' im Sonderfälle-Bereich "
                       "ankreuzen, wenn keine Kostendaten vorliegen)."));
        return false;
    }
    return true;
}

bool MainTanken::datumNichtInZukunft()
{
    if (!Zahlen::inZukunft(ui->dateTanken->date(), QDate::currentDate()))
        return true;
    melde(true, Meldung::datumInZukunft());
    return false;
}

// Future dates are refused first, then come the questions about reading and date, then the
// required fields. Each step returns with the form untouched, so nothing typed is lost.
void MainTanken::db_speichern()
{
    if (!datumNichtInZukunft())
        return;
    const QString kat = ui->comboTankenWas->currentText();
    // Gas records carry no reading, so check_km, which demands one, is skipped for them.
    const bool gas = Stammdaten::kanon(kat) == KAT_BEZ_GAS;
    if (!gas && !check_km())
        return;
    if (!check_date())
        return;

    if (!pflichtfelderPruefen())
        return;
    // Litres and kilograms follow from quantity and unit, also when the quantity was changed last.
    menge_liter();

    QString ergId;
    switch (speichern(ergId)) {
    case Ausgang::Fremdschluessel:
        melde(true, tr("Interner Fehler: Ein Fremdschlüssel konnte nicht\nermittelt werden (Vivar, Tankdaten oder "
                       "Kosten).\nDer Datensatz wurde NICHT gespeichert."));
        return;
    case Ausgang::Doppelt:
        melde(true, tr("Der Datensatz ist schon vorhanden"));
        return;
    case Ausgang::Fehler:
        // The place panel has already reported its own failure; a second message would sit on top
        // of the first.
        if (!nav->speicherFehler)
            melde(true, tr("Der Datensatz konnte NICHT gespeichert werden"));
        return;
    case Ausgang::Gespeichert:
        break;
    }
    melde(false, tr("Der Datensatz wurde gespeichert"));
    // The record just saved becomes the reference for the next backfilled one. This has to be set
    // before tanken_clear, which calls km_last and shows the reference.
    if (nachtragModus)
        nachtragAnkerErgId = ergId;
    // Reads the new record in while the form still names its trip. tanken_clear then reads again
    // just when it ends on another trip.
    tabellen_lesen();
    tanken_clear();
}

// ==================================================================== tables

struct MainTanken::Tabellenart
{
    // Bundles what differs between the three tables, so reading, headings, folding and loading are
    // written once. The pointers belong to the window and its form; an entry made by tabellenart
    // does not own them.
    QStandardItemModel *modell;
    QTableView *ansicht;
    QWidget *rahmen;
    QString sql;
    // Values for the category placeholders of sql, in their order; the trip id is added behind
    // them.
    QVariantList kategorien;
    QList<Tabellenspalte> spalten;
    int euro;     // column of the Euro value, in the result and in the model
    int luecke;   // result column of the cost-gap flag
    int neustart; // result column of the series-restart flag; -1 where it is not read
    // Model columns that are filled but not displayed; satzLaden can still read them.
    QList<int> verborgen;
};

MainTanken::Tabellenart MainTanken::tabellenart(Tabelle art) const
{
    switch (art) {
    case Tabelle::Gas:
        // The cost-gap flag follows the remarks at result column 13. There is no restart flag,
        // hence -1, and trip and reading are hidden.
        return {modelTabGas,  ui->tableGas, ui->frameTableGas, kTabelleGas, {KAT_ID_GAS},
                spaltenGas(), GA_EURO,      GA_BEMERKUNG + 1,  -1,          {GA_VIVAR, GA_KM}};
    case Tabelle::AdBlue:
        // Without a kilogram or category column the flags move up: cost gap at 12, restart at 13.
        return {modelTabAdBlue,  ui->tableAdBlue, ui->frameTableAdBlue, kTabelleAdBlue,   {KAT_ID_ADBLUE},
                spaltenAdBlue(), AD_EURO,         AD_BEMERKUNG + 1,     AD_BEMERKUNG + 2, {}};
    case Tabelle::Sprit:
        break;
    }
    // Cost gap at result column 13, restart at 14. The two bound categories are the ones to leave
    // out, not the ones to select.
    return {modelTab,       ui->tableTanken, ui->frameTableTanken, kTabelleSprit,    {KAT_ID_GAS, KAT_ID_ADBLUE},
            spaltenSprit(), SP_EURO,         SP_BEMERKUNG + 1,     SP_BEMERKUNG + 2, {}};
}

void MainTanken::kopfSetzen(Tabelle art)
{
    const Tabellenart t = tabellenart(art);
    const QStringList schluessel = {"erg_id", "reise_id_f", "ort_id_f", "kost_id_f", "tank_id_f"};
    int i = 0;
    for (const Tabellenspalte &s : t.spalten) {
        // Flag columns have no place in the model, so they are skipped without advancing i.
        // Counting them would shift the headings against the data.
        if (s.art == Tabellenspalte::Art::Merkmal)
            continue;
        t.modell->setHorizontalHeaderItem(i, new QStandardItem(i < kSchluessel ? schluessel.at(i) : s.titel));
        ++i;
    }
    Tabellenlader::gestalten(t.ansicht);
    t.ansicht->setModel(t.modell);
}

void MainTanken::design_tab()
{
    kopfSetzen(Tabelle::Sprit);
}

void MainTanken::design_tabGas()
{
    kopfSetzen(Tabelle::Gas);
}

void MainTanken::design_tabAdBlue()
{
    kopfSetzen(Tabelle::AdBlue);
}

// The dash replaces whatever the cell shows, so an unknown cost is not mistaken for an amount of
// zero.
void MainTanken::kostenLueckeMarkieren(QStandardItem *euro)
{
    euro->setText(tr("—"));
    euro->setForeground(QBrush(QColor("#888888")));
    euro->setToolTip(tr("Kosten unbekannt — diese Tankung wird in Kostenberechnungen nicht einbezogen."));
}

// Colours the entire row. It sets the tooltip on each cell, which is why the order of the two
// marks in tabelleLesen matters.
void MainTanken::neustartMarkieren(const QList<QStandardItem *> &zeile)
{
    const QString hinweis = tr("Tankreihe-Neustart — Tankungen vor diesem Eintrag werden in Verbrauchsberechnungen ab "
                               "hier nicht mehr einbezogen.");
    for (QStandardItem *zelle : zeile) {
        zelle->setBackground(QBrush(QColor("#cfe2f3")));
        zelle->setToolTip(hinweis);
    }
}

void MainTanken::tabelleLesen(Tabelle art)
{
    const Tabellenart t = tabellenart(art);
    const QString reiseId = reise_aktiveId();
    QString sql = t.sql;
    QVariantList werte = t.kategorien;
    // Without a known trip no condition is added and the table lists all trips. With one the bound
    // values are, for fuel, gas id, AdBlue id, trip id, matching the placeholders from left to
    // right.
    if (!reiseId.isEmpty()) {
        sql += kTabelleReise;
        werte << reiseId;
    }
    sql += kTabelleReihenfolge;
    // Copied out so that the lambda captures three numbers by value and not the entire table
    // description.
    const int euro = t.euro;
    const int luecke = t.luecke;
    const int neustart = t.neustart;
    // The restart mark comes last, so a row with both flags keeps the dash but shows the restart tooltip.
    const Zeilenmarke marke = [euro, luecke, neustart](const QSqlQuery &q, const QList<QStandardItem *> &zeile) {
        // The dash appears for the flag and also where no Euro amount came back, as the LEFT JOIN
        // yields NULL for an event without a cost row.
        if (q.value(luecke).toInt() == 1 || q.value(euro).isNull())
            kostenLueckeMarkieren(zeile.at(euro));
        // The test for -1 comes first, because the gas result has no such column to read.
        if (neustart >= 0 && q.value(neustart).toInt() == 1)
            neustartMarkieren(zeile);
    };
    Tabellenlader::laden(t.modell, sql, werte, t.spalten, marke);
    // A folded table is fitted when it is unfolded.
    Tabellenlader::zeigen(t.ansicht, t.modell, t.spalten,
                          t.rahmen->isHidden() ? Tabellenlader::Groesse::Spaeter : Tabellenlader::Groesse::Anpassen);
    // Applied after each load, so hidden columns stay hidden whatever the view was given before.
    for (int spalte : t.verborgen)
        t.ansicht->setColumnHidden(spalte, true);
}

void MainTanken::toggle(Tabelle art, QPushButton *knopf, const QString &auf, const QString &zu)
{
    const Tabellenart t = tabellenart(art);
    // isHidden tells whether the frame itself was hidden; isVisible would also be false while the
    // window is not on screen. Handing it to setVisible flips the state.
    t.rahmen->setVisible(t.rahmen->isHidden());
    // The caption names what the next click will do, so it is chosen after the flip.
    knopf->setText(t.rahmen->isHidden() ? auf : zu);
    if (!t.rahmen->isHidden())
        Tabellenlader::anpassen(t.ansicht);
}

void MainTanken::tableTanken_toggle()
{
    toggle(Tabelle::Sprit, ui->pushTableTankenToggle, tr("Tabelle (Sprit) aufklappen"),
           tr("Tabelle (Sprit) zuklappen"));
}

void MainTanken::tableGas_toggle()
{
    toggle(Tabelle::Gas, ui->pushTableGasToggle, tr("Tabelle (Gas) aufklappen"), tr("Tabelle (Gas) zuklappen"));
}

void MainTanken::tableAdBlue_toggle()
{
    toggle(Tabelle::AdBlue, ui->pushTableAdBlueToggle, tr("Tabelle (AdBlue) aufklappen"),
           tr("Tabelle (AdBlue) zuklappen"));
}

void MainTanken::db_lesenTank()
{
    tabelleLesen(Tabelle::Sprit);
}

void MainTanken::db_lesenGas()
{
    tabelleLesen(Tabelle::Gas);
}

void MainTanken::db_lesenAdBlue()
{
    tabelleLesen(Tabelle::AdBlue);
}

void MainTanken::tabellen_lesen()
{
    // Notes which trip the tables belong to; tabellenZurReise compares with it to spare a needless
    // read.
    tabellenReise = ui->comboTankenReise->currentText();
    db_lesenTank();
    db_lesenGas();
    db_lesenAdBlue();
}

void MainTanken::reise_geaendert()
{
    tabellen_lesen();
}

// For places where the trip box may have changed without its signal. When the signal did come,
// reise_geaendert has already read the tables and nothing happens here.
void MainTanken::tabellenZurReise()
{
    if (tabellenReise != ui->comboTankenReise->currentText())
        tabellen_lesen();
}

// ==================================================================== loading a record

void MainTanken::tableTank_edit(const QModelIndex &index)
{
    satzLaden(Tabelle::Sprit, index);
}

void MainTanken::tableGas_edit(const QModelIndex &index)
{
    satzLaden(Tabelle::Gas, index);
}

void MainTanken::tableAdBlue_edit(const QModelIndex &index)
{
    satzLaden(Tabelle::AdBlue, index);
}

namespace {
// Returns the first column of the first row for one id. No row and a failed query both give an
// empty text, so the fields filled from it stay empty.
QString ersterWert(const QString &sql, const QString &id, const QString &wer)
{
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q, sql, {id}, wer) || !q.next())
        return {};
    return q.value(0).toString();
}

// Selects by shown text. An entry that is not in the list leaves the current selection in place.
void waehle(QComboBox *combo, const QString &eintrag)
{
    const int i = combo->findText(eintrag);
    if (i >= 0)
        combo->setCurrentIndex(i);
}
} // namespace

// Brings a stored record into the form for changing or deleting. The steps depend on each other:
// copy the row, clear the form, fill labels and flags, then kind, unit and quantities, and last
// decide what may be changed.
void MainTanken::satzLaden(Tabelle art, const QModelIndex &index)
{
    const Tabellenart t = tabellenart(art);
    // The index must come from the model of the table meant; a row number from another model would
    // load the wrong record.
    if (!index.isValid() || index.model() != t.modell)
        return;
    const bool gas = art == Tabelle::Gas;
    // The row first: clearing and the trip choice below may reload the tables.
    const int zeile = index.row();
    QStringList c;
    // Leaves out the last model column, the remarks, which are read from the event itself further
    // down. The Euro column is still included in all three tables.
    for (int i = 0; i < t.modell->columnCount() - 1; ++i)
        c << t.modell->index(zeile, i).data().toString();
    const QString euroText = c.value(t.euro);

    tanken_clear();
    for (QWidget *w :
         std::initializer_list<QWidget *>{ui->comboTankenReise, ui->comboVolumen, ui->labelVolumen, ui->comboVoll,
                                          ui->labelVoll, ui->lineTankmengeLiter, ui->labelTankmengeLiter})
        w->show();
    ui->lineTankmengeKg->setVisible(gas);
    ui->labelTankmengeKg->setVisible(gas);
    // After tanken_clear, which has just set the buttons for a new record.
    Fenster::satzBearbeiten(ui->pushSpeichern, {ui->pushUpdate, ui->pushUpdateAbbrechen, ui->pushDelete});

    ui->labelTableIndex->setText(QString::number(zeile));
    // From here on editModus answers true, so the handlers started below neither move the date nor
    // ask for a quantity.
    ui->labelErg_id->setText(c.value(0));
    ui->labelReise_id_f->setText(c.value(1));
    ui->labelOrt_id_f->setText(c.value(2));
    ui->labelKost_id_f->setText(c.value(3));
    ui->labelTank_id_f->setText(c.value(4));
    // May change the trip and so reload the tables; the copied values in c are not affected.
    waehle(ui->comboTankenReise, c.value(SP_VIVAR));
    const QDate datum = Zahlen::datumAusDb(c.value(SP_DATUM));

    QString einheitId, katId, menge, liter, kg, voll;
    int luecke = 0, neustart = 0;
    QSqlQuery q;
    // The table shows litres, but the form needs the quantity and unit as they were typed, so
    // these come from the quantities row itself.
    if (DbHelfer::ausfuehren(q,
                             "SELECT volEinh_id_f, tankKat_id_f, tank_menge, tank_mengeLiter, tank_mengeKg, tank_voll, "
                             "tank_kostenLuecke, tank_reiheNeustart FROM tbltanken WHERE tank_id = ?",
                             {c.value(4)}, "MainTanken::satzLaden")
        && q.next()) {
        einheitId = q.value(0).toString();
        katId = q.value(1).toString();
        menge = Zahlen::anzeige(q.value(2));
        liter = Zahlen::anzeige(q.value(3));
        kg = Zahlen::anzeige(q.value(4));
        voll = q.value(5).toString();
        luecke = q.value(6).toInt();
        neustart = q.value(7).toInt();
    }
    // The record's own remarks; the shared quantities row holds those of the record that made it.
    const QString bemerkung = ersterWert("SELECT erg_bemerkungen FROM tblereignis WHERE erg_id = ?", c.value(0),
                                         "MainTanken::satzLaden Bemerkung");

    // Flags, boxes and panel are set together, as in tanken_clear. The boxes are set by the
    // program here, so the questions for a click do not appear.
    kostenLuecke = luecke == 1;
    reiheNeustart = neustart == 1;
    for (QCheckBox *box : {ui->checkKostenLuecke, ui->checkReiheNeustart}) {
        const QSignalBlocker still(box);
        box->setChecked(box == ui->checkKostenLuecke ? kostenLuecke : reiheNeustart);
    }
    kosten->setKostenLuecke(kostenLuecke);

    const QString einheit = ersterWert("SELECT volEinh_bezeichnung FROM tbltankenvoleinh WHERE volEinh_id = ?",
                                       einheitId, "MainTanken::satzLaden Einheit");
    const QString kat = ersterWert("SELECT tankKat_bez FROM tbltankenkategorie WHERE tankKat_id = ?", katId,
                                   "MainTanken::satzLaden Kategorie");
    const QString ort
        = ersterWert("SELECT ort_bezeichnung FROM tblorte WHERE ort_id = ?", c.value(2), "MainTanken::satzLaden Ort");

    // kosten_edit takes its record from these two members, so they are set first. With a cost gap
    // there is no cost to load.
    kosten->labelKost = c.value(3);
    kosten->euroGet = euroText;
    if (!kostenLuecke)
        kosten->kosten_edit();

    // tanken_clear has set the date to the reference; the record's own date replaces it, unless it
    // cannot be read.
    if (datum.isValid())
        ui->dateTanken->setDate(datum);
    ui->lineKm->setText(gas ? QString() : c.value(SP_KM));
    ui->lineTankmenge->setText(menge);
    // The kind's handlers run here, in edit mode: the kind's units and fields, no reference row.
    waehle(ui->comboTankenWas, Stammdaten::anzeige(kat));
    // The unit follows the kind, because choosing the kind refills the unit list and drops the
    // selection.
    waehle(ui->comboVolumen, einheit);
    // The stored values, not the ones the unit's handler just computed.
    ui->lineTankmengeLiter->setText(liter);
    if (gas)
        ui->lineTankmengeKg->setText(kg);
    waehle(ui->comboVoll, Stammdaten::anzeige(voll));
    ui->comboTankenWo->setCurrentText(ort);
    ui->textTankenBem->setPlainText(bemerkung);

    if (gas) {
        // A gas record keeps its kind; it has no odometer chain to protect.
        ui->comboTankenWas->setEnabled(false);
        ui->comboTankenWas->setStyleSheet("QComboBox {" + kSperrStil + "}");
        melde(false,
              tr("Gas-Datensätze können frei bearbeitet oder\n gelöscht werden (keine Km-Kette wie bei Sprit)."));
        return;
    }
    const bool adblue = art == Tabelle::AdBlue;
    // Nothing builds on the last record of its category, so it may be changed or deleted freely.
    if (isLetzterDerKategorie(c.value(0), katId)) {
        melde(false, adblue ? tr("Dies ist der letzte AdBlue-Datensatz.\n Alle Felder können verändert oder der "
                                 "Datensatz\n auch komplett gelöscht werden.")
                            : tr("Dies ist der letzte Datensatz dieser Kategorie.\n Alle Felder können verändert oder "
                                 "der Datensatz\n auch komplett gelöscht werden."));
        return;
    }
    // For an earlier record deletion is withdrawn, the reference fields repeat its own date and
    // reading, and the locking follows once the fields and the cost panel are filled.
    ui->pushDelete->hide();
    if (datum.isValid())
        ui->dateTankenLetzter->setDate(datum);
    ui->lineKmLetzter->setText(c.value(SP_KM));
    for (QWidget *w : std::initializer_list<QWidget *>{ui->dateTankenLetzter, ui->lineKmLetzter, ui->labelKmLast})
        w->show();
    ui->labelKmLastGas->hide();
    editFelderSperren();
    melde(true, adblue ? tr("Eine Änderung von 'Vivar', 'Datum', 'Km',\n 'Tankmenge' und 'Betrag' ist NICHT möglich,\n "
                            "weil sonst die AdBlue-Verbrauchsberechnung nicht mehr stimmt.\n Felder wie 'Tanken wo', "
                            "'Bemerkungen' und\n 'Zahlungsweise' können geändert oder ergänzt werden.")
                       : tr("Eine Änderung von 'Vivar', 'Datum', 'Km',\n 'Tankmenge' und 'Betrag' ist NICHT möglich,\n "
                            "weil sonst die Verbrauchsberechnung nicht mehr stimmt.\n Felder wie 'Tanken wo', "
                            "'Bemerkungen' und\n 'Zahlungsweise' können geändert oder ergänzt werden."));
}

// ==================================================================== changing and deleting

QString MainTanken::tanken_upd(const QString &ergId, const Tankaenderung &a)
{
    // Takes the first reference of this kind as the one from the event table, so it depends on the
    // order in which Wertzeilen lists them.
    const Wertzeilen::Verweis ereignis = Wertzeilen::verweise(Wertzeilen::Art::Tanken).first();
    // Searches with the same six values as saving does. The id returned is the row the event has
    // to name from now on, and it can differ from the old one when that is shared.
    const QString neueId
        = Wertzeilen::aendern(Wertzeilen::Art::Tanken, ereignis, ergId, a[A_TANK],
                              tankSuche({a[A_EINHEIT], a[A_KAT], a[A_MENGE], a[A_VOLL], a[A_LUECKE], a[A_NEUSTART]}));
    if (neueId.isEmpty())
        return QString("");
    // Litres, kilograms and remarks are not part of what makes rows equal: they are written only into a
    // row this record has to itself.
    if (Wertzeilen::nutzer(Wertzeilen::Art::Tanken, neueId) != 1)
        return neueId;
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q,
                              "UPDATE tbltanken SET tank_mengeLiter = ?, tank_mengeKg = ?, tank_bemerkungen = ? "
                              "WHERE tank_id = ?",
                              {a[A_LITER], a[A_KG], a[A_BEMERKUNG], neueId}, "MainTanken::tanken_upd"))
        return QString("");
    // aendern writes this id into the event; until then the event still names its former row.
    return neueId;
}

// Anything but an error counts as success, so a row that stays because others use it does not stop
// the deletion of the event.
bool MainTanken::tanken_del(const QString &id)
{
    return Wertzeilen::freigeben(Wertzeilen::Art::Tanken, id) != Wertzeilen::Freigabe::Fehler;
}

// Works in a fixed order inside one transaction: ids, cost, quantities, event row, and last the
// former cost if the record has become a cost gap. Any failure returns before the commit, so the
// record keeps its former state.
bool MainTanken::aendern()
{
    Transaktion transaktion("MainTanken::aendern");
    if (!transaktion.offen())
        return false;
    const QString kat = ui->comboTankenWas->currentText();
    const bool gas = Stammdaten::kanon(kat) == KAT_BEZ_GAS;
    const QString ergId = ui->labelErg_id->text();
    // The label holds the cost the record had when it was loaded. It is needed twice: to tell a
    // former cost gap from a normal record, and to release the old cost.
    const QString alterKostId = ui->labelKost_id_f->text();

    const QString ortId = nav->ort_speich(ui->comboTankenWo->currentText());
    const QString reiseId = reise_sel(ui->comboTankenReise->currentText());
    const QString einheitId = volEinh_sel(ui->comboVolumen->currentText());
    const QString katId = kat_sel(kat);
    if (ortId.isEmpty() || reiseId.isEmpty() || einheitId.isEmpty() || katId.isEmpty())
        return false;

    QString neueKostId;
    // A record that was a cost gap has no cost row to change, so one is found or made as for a new
    // record; otherwise the existing one is changed for this event.
    if (!kostenLuecke) {
        // The cost component says itself what is missing.
        neueKostId = alterKostId.isEmpty() ? kosten->kost_sel() : kosten->kost_updSel(ergId);
        if (neueKostId.isEmpty())
            return false;
    }

    Tankaenderung t;
    t[A_EINHEIT] = einheitId;
    t[A_KAT] = katId;
    t[A_MENGE] = text(Zahlen::zuDb(ui->lineTankmenge->text()));
    t[A_LITER] = text(Zahlen::zuDb(ui->lineTankmengeLiter->text()));
    t[A_VOLL] = text(Stammdaten::kanon(ui->comboVoll->currentText()));
    t[A_BEMERKUNG] = text(ui->textTankenBem->toPlainText());
    // Kilograms are stored for gas alone; for other kinds a leftover in the hidden field is
    // ignored.
    t[A_KG] = gas ? text(Zahlen::zuDb(ui->lineTankmengeKg->text())) : QString("");
    t[A_TANK] = ui->labelTank_id_f->text();
    t[A_LUECKE] = kostenLuecke ? "1" : "0";
    t[A_NEUSTART] = reiheNeustart ? "1" : "0";
    const QString tankId = tanken_upd(ergId, t);
    if (tankId.isEmpty())
        return false;

    // The remarks shown are the event's own, so they change with it.
    QSqlQuery q;
    // Must hit exactly one row. None means the event is gone, and the changes made to cost and
    // quantities are rolled back with it.
    if (!DbHelfer::ausfuehren(q,
                              "UPDATE tblereignis SET reise_id_f = ?, ort_id_f = ?, kost_id_f = ?, tank_id_f = ?, "
                              "erg_dat_von = ?, erg_km = ?, erg_bemerkungen = ? WHERE erg_id = ?",
                              {reiseId, ortId, Zahlen::leerAlsNull(neueKostId), tankId,
                               Zahlen::datumZuDb(ui->dateTanken->date()),
                               Zahlen::leerAlsNull(gas ? QString() : ui->lineKm->text()), t[A_BEMERKUNG], ergId},
                              "MainTanken::aendern")
        || q.numRowsAffected() != 1)
        return false;
    // The old cost is released after the event has stopped naming it; before the update the event
    // would still count as its user.
    if (kostenLuecke && !alterKostId.isEmpty() && !kosten->kosten_del(alterKostId))
        return false;
    return transaktion.abschliessen();
}

void MainTanken::db_update()
{
    // Declining unloads the record and drops the edits, the same as cancelling.
    if (!melden->frageUpdate()) {
        tanken_clear();
        return;
    }
    // A locked record keeps the date it has; a free one may not be moved into the future.
    if (!satzGesperrt && !datumNichtInZukunft())
        return;
    const bool gas = Stammdaten::kanon(ui->comboTankenWas->currentText()) == KAT_BEZ_GAS;
    // Gas has no reading to ask for. Here just an empty field is refused; the questions of
    // check_km and check_date belong to new records.
    if (!gas && ui->lineKm->text().isEmpty()) {
        melde(true, tr("Bitte korrektes Datum und Kilometerstand eingeben!"));
        return;
    }
    if (!pflichtfelderPruefen())
        return;
    if (!aendern()) {
        // A failure of the place panel has been reported there already.
        if (!nav->speicherFehler)
            melde(true, tr("Das Update war NICHT erfolgreich"));
        return;
    }
    melde(false, tr("Das Update war erfolgreich"));
    tanken_clear();
    // Read once more after the clearing, so the changed values appear even when the trip stayed
    // the same and tanken_clear saw no reason to reload.
    tabellen_lesen();
}

void MainTanken::tanken_abbrechen()
{
    tanken_clear();
}

bool MainTanken::loeschen()
{
    Transaktion transaktion("MainTanken::loeschen");
    if (!transaktion.offen())
        return false;
    // The event is deleted first. Its quantities and cost rows then have one user less, and the
    // calls below can tell whether anyone still needs them.
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q, "DELETE FROM tblereignis WHERE erg_id = ?", {ui->labelErg_id->text()},
                              "MainTanken::loeschen")
        || q.numRowsAffected() != 1)
        return false;
    // Rows still named by other events stay; the place row always stays.
    return tanken_del(ui->labelTank_id_f->text()) && kosten->kosten_del(ui->labelKost_id_f->text())
           && transaktion.abschliessen();
}

// The ids come from the hidden labels, so the record must still be loaded when loeschen runs; the
// form is cleared after it, or at once when the user declines.
void MainTanken::erg_del()
{
    if (!melden->frageLoeschen()) {
        tanken_clear();
        return;
    }
    if (!loeschen()) {
        melde(true, tr("Der Datensatz konnte nicht gelöscht werden"));
        return;
    }
    melde(false, tr("Der Datensatz wurde gelöscht"));
    tanken_clear();
    tabellen_lesen();
}

// ==================================================================== backfill, cost gap, series restart

namespace {
// Grey while backfill mode is off, yellow while it is on; nachtragZeigen applies them to the
// frame.
const QString kNachtragAus = QStringLiteral("background-color: #e8e8e8");
const QString kNachtragAn = QStringLiteral("background-color: #f5d76e");
} // namespace

QString MainTanken::nachtragText(bool aktiv)
{
    if (aktiv)
        return tr("<p style=\"font-size:14pt; font-weight:700; color:#a40000;\">⚠ Nachtrag-Modus aktiv</p>"
                  "<p style=\"font-size:12pt; color:#a40000;\">Plausibilitäts-Warnungen für Datum/Km vor dem letzten "
                  "Eintrag werden deaktiviert. Bitte trotzdem auf chronologische Reihenfolge der Einträge achten — "
                  "Datum und Km müssen monoton wachsen, sonst wird die Verbrauchsberechnung inkonsistent. "
                  "Korridor-Prüfung (Tacho-Konsistenz) bleibt aktiv. Endet beim Schließen des Moduls.</p>");
    return tr("<p style=\"font-size:13pt;\">Nachtrag-Modus inaktiv. Aktivieren, um mehrere alte Tankungen ohne "
              "wiederholte Datum/Km-Warnungen einzutragen.</p>");
}

// Derives colour, text and caption from nachtragModus alone, so it is called after each change of
// that flag.
void MainTanken::nachtragZeigen()
{
    ui->frameNachtrag->setStyleSheet(nachtragModus ? kNachtragAn : kNachtragAus);
    ui->labelNachtragInfo->setText(nachtragText(nachtragModus));
    ui->pushNachtragToggle->setText(nachtragModus ? tr("Nachtrag-Modus\ndeaktivieren")
                                                  : tr("Nachtrag-Modus\naktivieren"));
}

void MainTanken::nachtrag_toggle()
{
    nachtragModus = !nachtragModus;
    nachtragZeigen();
    if (nachtragModus)
        return; // the anchor follows the next save
    // Leaving the mode drops the anchor, and the reference goes back to the last record of the
    // chosen kind.
    nachtragAnkerErgId.clear();
    km_last(ui->comboTankenWas->currentText());
}

void MainTanken::sonderfaelle_anpassen()
{
    const bool gas = Stammdaten::kanon(ui->comboTankenWas->currentText()) == KAT_BEZ_GAS;
    ui->checkKostenLuecke->show();
    ui->checkReiheNeustart->setVisible(!gas);
    // A hidden box must not keep its tick, or the flag would be stored with a gas record without
    // being visible. Box and flag are cleared together, without asking.
    if (gas && ui->checkReiheNeustart->isChecked()) {
        const QSignalBlocker still(ui->checkReiheNeustart);
        ui->checkReiheNeustart->setChecked(false);
        reiheNeustart = false;
    }
}

// Runs after the click has already changed the box, so declining has to set it back. The flag and
// the cost panel follow once the user agrees.
void MainTanken::kostenLuecke_toggle(bool checked)
{
    QString frageText;
    if (checked) {
        // A visible update button means a stored record is loaded. If it has a cost row, the
        // question warns that this cost goes when the change is saved; nothing is deleted here.
        const bool hatBestehendeKosten = !ui->pushUpdate->isHidden() && !ui->labelKost_id_f->text().isEmpty();
        // These two stay German in every language.
        frageText = hatBestehendeKosten
                        ? QStringLiteral("Tankung als 'Kosten unbekannt' markieren?\n\nDie bestehenden Kostendaten "
                                         "werden\nbeim Speichern GELÖSCHT.\n\nDie Tankung wird nicht mehr in\n"
                                         "Kostenberechnungen einbezogen.\nIn Liter-Berechnungen bleibt sie\nnormal "
                                         "enthalten.")
                        : QStringLiteral("Tankung als 'Kosten unbekannt' markieren?\n\nDie Kosten-Felder werden "
                                         "gesperrt.\n\nDie Tankung wird nicht mehr in\nKostenberechnungen "
                                         "einbezogen.\nIn Liter-Berechnungen bleibt sie\nnormal enthalten.");
    } else {
        frageText = tr("'Kosten unbekannt'-Markierung aufheben?\n\nDie Kosten-Felder werden freigegeben.\nBitte "
                       "Betrag und Währung eingeben —\nsonst schlägt das Speichern fehl.");
    }
    const bool ja = frage(frageText);
    melden->warnung_hide();
    if (!ja) {
        // setChecked sends no clicked signal, so restoring the box does not ask again.
        const QSignalBlocker still(ui->checkKostenLuecke);
        ui->checkKostenLuecke->setChecked(!checked);
        return;
    }
    kosten->setKostenLuecke(checked);
    kostenLuecke = checked;
    // The lock holds amount and currency: a locked record gets its own cost back, still locked.
    if (!checked && satzGesperrt) {
        if (!ui->labelKost_id_f->text().isEmpty())
            kosten->kosten_edit();
        kosten->kosten_editReadOnly(true);
    }
}

int MainTanken::verbrauchAlteCountInZeitraum(const QString &reise_id, const QString &kat_id,
                                             const QString &datumGrenze)
{
    // An empty trip, category or date cannot match a stored calculation, so the count is 0 without
    // a query.
    if (reise_id.isEmpty() || kat_id.isEmpty() || datumGrenze.isEmpty())
        return 0;
    QSqlQuery q;
    // Counts the calculations that the limit cuts in two: they start before it and end on or after
    // it. For one from day 1 to day 31, day 1 is no hit, while days 2 to 31 are. The limit is
    // bound twice, once for each comparison.
    if (!DbHelfer::ausfuehren(q,
                              "SELECT COUNT(*) FROM tblverbrauch WHERE reise_id_f = ? AND tankKat_id_f = ? AND "
                              "verb_von < ? AND ? <= verb_bis",
                              {reise_id, kat_id, datumGrenze, datumGrenze}, "MainTanken::verbrauchAlteCountInZeitraum")
        || !q.next())
        return 0;
    return q.value(0).toInt();
}

void MainTanken::reiheNeustart_toggle(bool checked)
{
    QString frageText;
    if (checked) {
        const QString kat = Stammdaten::kanon(ui->comboTankenWas->currentText());
        // Gas or no chosen kind gives an empty id; the count is then 0 and the extra hint is left
        // out.
        const QString katId = kat == KAT_BEZ_DIESEL   ? KAT_ID_DIESEL
                              : kat == KAT_BEZ_BENZIN ? KAT_ID_BENZIN
                              : kat == KAT_BEZ_ADBLUE ? KAT_ID_ADBLUE
                                                      : QString();
        const int nVerb = verbrauchAlteCountInZeitraum(reise_aktiveId(), katId,
                                                       Zahlen::datumZuDb(ui->dateTanken->date()));
        frageText = tr("Tankreihe ab hier neu starten?\n\nBei künftigen Verbrauchsberechnungen\nwerden die vor dieser "
                       "Tankung liegenden\nTankungen (gleiche Vivar/Tankart)\nals getrennte Reihe behandelt.\n\n"
                       "Sinnvoll, wenn dazwischen Tankungen\nvergessen wurden und nicht nachgetragen\nwerden können.");
        if (nVerb > 0)
            frageText += tr("\n\nHinweis: %1 gespeicherte Verbrauchs-\nberechnung(en) liegen im Zeitraum und\nkönnten "
                            "veraltet sein — ggf. neu rechnen.")
                             .arg(nVerb);
    } else {
        // Stays German in every language.
        frageText = QStringLiteral("Reihen-Neustart-Marker aufheben?\n\nDie Tankreihe wird wieder "
                                   "zusammengeführt\nmit den vorherigen Tankungen.\n\nBestehende "
                                   "Verbrauchsberechnungen\nkönnten veraltet sein — ggf. neu rechnen.");
    }
    const bool ja = frage(frageText);
    melden->warnung_hide();
    if (!ja) {
        const QSignalBlocker still(ui->checkReiheNeustart);
        ui->checkReiheNeustart->setChecked(!checked);
        return;
    }
    // Takes effect with the next save or update, which write the flag into the quantities row.
    reiheNeustart = checked;
}

// ==================================================================== reset

namespace {
// The refuelling events of the scope and the events a reset keeps; with a trip both bind its id once.
QString resetUmfang(bool eineReise)
{
    return eineReise ? QStringLiteral("tank_id_f IS NOT NULL AND reise_id_f = ?")
                     : QStringLiteral("tank_id_f IS NOT NULL");
}
QString resetBleibt(bool eineReise)
{
    // The test for NULL is needed beside the comparison: in SQL a NULL trip is neither equal nor
    // unequal to the id, so such an event would otherwise not count as kept and its shared rows
    // could be deleted.
    return eineReise ? QStringLiteral("(tank_id_f IS NULL OR reise_id_f IS NULL OR reise_id_f != ?)")
                     : QStringLiteral("tank_id_f IS NULL");
}
// Rows named by a refuelling of the scope and by no kept event; counting and deleting use the same.
QString resetZeilen(const QString &idSpalte, const QString &verweis, bool eineReise)
{
    // If a cost row is named by a refuelling of trip A and by an event of trip B, the first
    // condition selects it and the second spares it. The inner IS NOT NULL is essential: one NULL
    // in the list would keep NOT IN from ever being true, and no row would be found.
    return idSpalte + " IN (SELECT " + verweis + " FROM tblereignis WHERE " + resetUmfang(eineReise) + ") AND "
           + idSpalte + " NOT IN (SELECT " + verweis + " FROM tblereignis WHERE " + verweis + " IS NOT NULL AND "
           + resetBleibt(eineReise) + ")";
}
QVariantList resetWerte(const QString &reise_id)
{
    // The id appears twice because resetZeilen uses both conditions, each with one placeholder.
    // Without a trip neither has any, and the list is empty.
    return reise_id.isEmpty() ? QVariantList() : QVariantList{reise_id, reise_id};
}

// One step of the reset: the statement, its bound values, and the table name for the error
// message.
struct Loeschung
{
    QString tabelle;
    QString sql;
    QVariantList werte;
};
// In the order they run: with one trip the rows are chosen through its events, so those go last.
QList<Loeschung> resetLoeschungen(const QString &reise_id)
{
    const bool eine = !reise_id.isEmpty();
    const Loeschung kosten{"tblkosten", "DELETE FROM tblkosten WHERE " + resetZeilen("kost_id", "kost_id_f", eine),
                           resetWerte(reise_id)};
    // For all trips the events can go before the quantities, because tbltanken is emptied without
    // looking at them. The costs still come first, as they are found through the events.
    if (!eine)
        return {kosten,
                {"tblereignis", "DELETE FROM tblereignis WHERE tank_id_f IS NOT NULL", {}},
                {"tbltanken", "DELETE FROM tbltanken", {}}};
    return {kosten,
            {"tbltanken", "DELETE FROM tbltanken WHERE " + resetZeilen("tank_id", "tank_id_f", true),
             resetWerte(reise_id)},
            {"tblereignis", "DELETE FROM tblereignis WHERE tank_id_f IS NOT NULL AND reise_id_f = ?", {reise_id}}};
}

// A failed count gives 0, the same as nothing found.
int anzahl(const QString &sql, const QVariantList &werte)
{
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q, sql, werte, "MainTanken::reset_zaehlen") || !q.next())
        return 0;
    return q.value(0).toInt();
}
} // namespace

// Uses the same conditions as the deletion, so the numbers in the question match what goes. It has
// to run before the deletion, which removes the events the rows are found through. Without a trip
// id each quantities row counts, also one no event names.
void MainTanken::reset_zaehlen(const QString &reise_id, int &nTanken, int &nEreignisse, int &nKosten)
{
    const bool eine = !reise_id.isEmpty();
    nTanken = eine ? anzahl("SELECT COUNT(*) FROM tbltanken WHERE " + resetZeilen("tank_id", "tank_id_f", true),
                            resetWerte(reise_id))
                   : anzahl("SELECT COUNT(*) FROM tbltanken", {});
    nEreignisse = eine ? anzahl("SELECT COUNT(*) FROM tblereignis WHERE " + resetUmfang(true), {reise_id})
                       : anzahl("SELECT COUNT(*) FROM tblereignis WHERE " + resetUmfang(false), {});
    nKosten = anzahl("SELECT COUNT(*) FROM tblkosten WHERE " + resetZeilen("kost_id", "kost_id_f", eine),
                     resetWerte(reise_id));
}

bool MainTanken::sicherungGeprueft(const QString &original, const QString &kopie)
{
    // The size is a quick first test that catches a copy cut short before the database is opened
    // at all.
    if (!QFileInfo::exists(kopie) || QFileInfo(kopie).size() != QFileInfo(original).size())
        return false;
    // A connection name of its own keeps this check apart from the default connection the program
    // works with.
    const QString name = QStringLiteral("kavi_tankreset_pruefung");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(kopie);
        // Read-only, so the check cannot alter the copy it judges.
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (db.open()) {
            QSqlQuery q(db);
            // The copy passes when the check can be run and its first row is "ok"; any other text
            // describes damage.
            ok = q.exec("PRAGMA integrity_check") && q.next() && q.value(0).toString() == "ok";
            q.finish();
            db.close();
        }
    }
    // Outside the block on purpose: the database and query objects must be gone before the
    // connection is removed, or Qt warns that it is still in use.
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Runs all deletions in one transaction, so either the three tables change together or none does.
// The result tells at which stage it failed, and fehlerStelle names the table and error text for a
// failed statement.
MainTanken::ResetFehler MainTanken::resetLoeschen(const QString &reise_id, QString &fehlerStelle)
{
    Transaktion transaktion("MainTanken::reset_ausfuehren");
    if (!transaktion.offen())
        return ResetFehler::Transaktion;
    for (const Loeschung &l : resetLoeschungen(reise_id)) {
        QSqlQuery q;
        if (!DbHelfer::ausfuehren(q, l.sql, l.werte, "MainTanken::reset_ausfuehren")) {
            fehlerStelle = l.tabelle + ": " + q.lastError().driverText();
            return ResetFehler::Loeschen; // rolled back here
        }
    }
    return transaktion.abschliessen() ? ResetFehler::Keiner : ResetFehler::Commit;
}

// Makes a checked copy of the database file first and deletes only when that succeeded. Errors are
// shown here, so the caller just stops on false.
bool MainTanken::reset_ausfuehren(const QString &reise_id, QString &backupPfad)
{
    backupPfad.clear();
    QSqlDatabase db = QSqlDatabase::database();
    const QString dbPfad = db.databaseName();
    // A database without a file on disk cannot be copied, so the reset ends before anything
    // changes.
    if (dbPfad.isEmpty() || !QFileInfo::exists(dbPfad)) {
        QMessageBox::critical(this, tr("Reset fehlgeschlagen"),
                              tr("Datenbank-Pfad konnte nicht ermittelt werden.\nReset abgebrochen."));
        return false;
    }
    const QFileInfo info(dbPfad);
    // The stamp goes down to the second, so later resets get a name of their own beside the
    // earlier backups.
    const QString stempel = QDateTime::currentDateTime().toString("yyyy-MM-dd_HHmmss");
    // The copy lands in the folder of the database: kosten.db becomes
    // kosten.db.backup_pre_tankreset_ followed by the stamp.
    backupPfad = info.absolutePath() + "/" + info.fileName() + ".backup_pre_tankreset_" + stempel;
    // QFile::copy refuses an existing file; a copy that is not whole is no safety.
    if (!QFile::copy(dbPfad, backupPfad) || !sicherungGeprueft(dbPfad, backupPfad)) {
        QMessageBox::critical(this, tr("Backup fehlgeschlagen"),
                              tr("Backup-Datei konnte nicht erstellt werden.\nPfad: %1\n\nReset abgebrochen — "
                                 "Datenbank unverändert.")
                                  .arg(backupPfad));
        // Emptied after the message has used it, so the caller is not handed the path of a backup
        // that cannot be used.
        backupPfad.clear();
        return false;
    }
    QString fehlerStelle;
    // In the failure cases below the backup exists and its path is part of each message; the data
    // is as it was before.
    switch (resetLoeschen(reise_id, fehlerStelle)) {
    case ResetFehler::Keiner:
        return true;
    case ResetFehler::Transaktion:
        QMessageBox::critical(this, tr("Transaktion fehlgeschlagen"),
                              tr("Datenbank-Transaktion konnte nicht gestartet werden.\nReset abgebrochen — "
                                 "Datenbank unverändert.\n\nBackup wurde trotzdem angelegt unter:\n%1")
                                  .arg(backupPfad));
        break;
    case ResetFehler::Loeschen:
        QMessageBox::critical(this, tr("Reset fehlgeschlagen"),
                              tr("Beim Löschen ist ein Fehler aufgetreten:\n%1\n\nDatenbank unverändert "
                                 "(Rollback).\nBackup unter:\n%2")
                                  .arg(fehlerStelle, backupPfad));
        break;
    case ResetFehler::Commit:
        QMessageBox::critical(this, tr("Commit fehlgeschlagen"),
                              tr("Transaktion konnte nicht abgeschlossen werden.\nDatenbank unverändert "
                                 "(Rollback).\n\nBackup unter:\n%1")
                                  .arg(backupPfad));
        break;
    }
    return false;
}

// Leads through three gates before anything is deleted: choice of scope, confirmation with the
// counts, and a typed code word. Leaving at any of them changes nothing.
void MainTanken::tabelle_reset()
{
    const QString aktuelleReise = ui->comboTankenReise->currentText();
    const QString aktuelleReiseId = aktuelleReise.isEmpty() ? QString() : reise_sel(aktuelleReise);
    // The choice of a single trip is offered just when its name leads to an id. This matters,
    // because an empty id means all trips further down.
    const bool mitReise = !aktuelleReise.isEmpty() && !aktuelleReiseId.isEmpty();

    // The informative text and the captions of this box stay German in every language.
    QMessageBox umfang(QMessageBox::Warning, tr("Tank-Daten zurücksetzen"),
                       tr("<b>Welche Tank-Daten sollen gelöscht werden?</b>"), QMessageBox::NoButton, this);
    // The trip's name is shown as typed, never read as markup.
    umfang.setInformativeText(
        (mitReise ? "Aktuell gewählte Vivar: <b>" + aktuelleReise.toHtmlEscaped() + "</b><br><br>" : QString())
        + "Reisen, Trips und andere Module bleiben unangetastet.");
    QPushButton *nurReise = nullptr;
    if (mitReise) {
        // In a button caption "&" marks a shortcut key; doubling it shows the character, so a name
        // like "A & B" appears as typed.
        nurReise = umfang.addButton("Nur \"" + QString(aktuelleReise).replace('&', "&&") + "\"",
                                    QMessageBox::ActionRole);
        nurReise->setObjectName("pushResetReise");
    }
    QPushButton *alle = umfang.addButton("Alle Reisen (Komplett-Reset)", QMessageBox::DestructiveRole);
    alle->setObjectName("pushResetAlle");
    QPushButton *abbrechen = umfang.addButton("Abbrechen", QMessageBox::RejectRole);
    abbrechen->setObjectName("pushResetAbbrechen");
    // Enter and Escape both lead to cancelling, so the box cannot start a reset by a careless key
    // press.
    umfang.setDefaultButton(abbrechen);
    umfang.setEscapeButton(abbrechen);
    umfang.exec();
    // An empty id stands for all trips from here on. Each button is therefore tested by itself,
    // and anything else returns, so a closed box is not taken for the full reset.
    QString resetReiseId;
    if (umfang.clickedButton() == alle)
        resetReiseId.clear();
    else if (nurReise && umfang.clickedButton() == nurReise)
        resetReiseId = aktuelleReiseId;
    else
        return;

    // Counted before the deletion; the same numbers serve the confirmation and the final report.
    int nTanken = 0, nEreignisse = 0, nKosten = 0;
    reset_zaehlen(resetReiseId, nTanken, nEreignisse, nKosten);
    if (nTanken == 0 && nEreignisse == 0 && nKosten == 0) {
        QMessageBox::information(this, tr("Nichts zu löschen"),
                                 tr("Es gibt keine Tank-Datensätze, die dem gewählten Filter entsprechen. "
                                    "Datenbank unverändert."));
        return;
    }

    const QString scope = resetReiseId.isEmpty() ? tr("ALLE Reisen") : tr("Vivar \"%1\"").arg(aktuelleReise);
    QMessageBox bestaetigung(QMessageBox::Warning, tr("Bestätigung erforderlich"),
                             tr("<b>Möchten Sie wirklich fortfahren?</b>"), QMessageBox::NoButton, this);
    // As plain text made safe for the rich-text label: a name with "<" or "&" shows as typed.
    bestaetigung.setInformativeText(Qt::convertFromPlainText(
        tr("Scope: %1\n\nTank-Datensätze: %2\nEreignis-Datensätze: %3\nKosten-Datensätze: %4\n\nVor dem Löschen wird "
           "automatisch ein Backup der Datenbank erstellt.\n\nDatenverlust ist NICHT umkehrbar (außer über das "
           "Backup).")
            .arg(scope, QString::number(nTanken), QString::number(nEreignisse), QString::number(nKosten))));
    QPushButton *weiter = bestaetigung.addButton(tr("Weiter"), QMessageBox::DestructiveRole);
    weiter->setObjectName("pushResetWeiter");
    QPushButton *nein = bestaetigung.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
    nein->setObjectName("pushResetAbbrechen");
    bestaetigung.setDefaultButton(nein);
    bestaetigung.setEscapeButton(nein);
    bestaetigung.exec();
    // Compared with the one button that continues, so every other way of closing the box stops
    // here.
    if (bestaetigung.clickedButton() != weiter)
        return;

    bool ok = false;
    const QString codewort = QInputDialog::getText(
        this, tr("Letzte Sicherheitsabfrage"),
        tr("Zur Bestätigung bitte das Wort <b>LOESCHEN</b> eingeben (in Großbuchstaben, ohne Anführungszeichen):"),
        QLineEdit::Normal, QString(), &ok);
    // Cancelling the input ends quietly, while a wrong word gets a message.
    if (!ok)
        return;
    // An exact comparison: lower case or an added blank is refused.
    if (codewort != QLatin1String("LOESCHEN")) {
        QMessageBox::information(this, tr("Reset abgebrochen"),
                                 tr("Codewort nicht korrekt eingegeben. Datenbank unverändert."));
        return;
    }

    QString backupPfad;
    if (!reset_ausfuehren(resetReiseId, backupPfad))
        return;
    QMessageBox::information(this, tr("Reset durchgeführt"),
                             tr("Tank-Daten wurden gelöscht.\n\nGelöscht:\n  Tank-Datensätze: %1\n  "
                                "Ereignis-Datensätze: %2\n  Kosten-Datensätze: %3\n\nBackup gespeichert unter:\n%4")
                                 .arg(QString::number(nTanken), QString::number(nEreignisse),
                                      QString::number(nKosten), backupPfad));
    // The anchor may have been among the deleted events, so backfill mode ends with the reset.
    // This comes before tanken_clear, which would look the anchor up through km_last.
    nachtragModus = false;
    nachtragAnkerErgId.clear();
    nachtragZeigen();
    tanken_clear();
    // An explicit read is needed: when the trip stays the same, tanken_clear leaves the tables
    // alone and they would still show the deleted rows.
    tabellen_lesen();
}
