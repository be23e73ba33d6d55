/*
 * Enters, lists, changes and deletes the day legs of the chosen trip, each a tblereignis row
 * naming a place, a leg row and perhaps a photo set. Legs chain in erg_id order: km_last finds the
 * record before the current one, and start reading, total and date check build on it. The id
 * labels, geladen and letzteGeladen describe the loaded record; table_edit fills them, the update
 * and delete paths read them, and trip_clear empties them, so it has to follow the writing. Place,
 * leg and photo rows can be shared, so a record is pointed at its new row before the old one is
 * released.
 */
#include "maintrip.h"
#include "ui_maintrip.h"

#include "bildschirm.h"
#include "fenster.h"
#include "mainfoto.h"
#include "mainnav.h"
#include "mainwetter.h"
#include "stammdaten.h"
#include "tabellenlader.h"
#include "wertzeilen.h"
#include "zahlen.h"

#include <QCalendarWidget>
#include <QDebug>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QStandardItemModel>

#include <algorithm>

using TagestripRegeln::Befund;
using TagestripRegeln::Vorgaenger;

namespace {
// The colours tell the user the state of a field: WEISS is open for input, GRAU marks a start
// reading taken over from the record before, GESPERRT marks what is locked while a record is
// loaded, and SILBER marks the save button while it is disabled.
const char *const WEISS = "white";
const char *const GRAU = "rgb(211, 215, 207)";
const char *const GESPERRT = "lightgrey";
const char *const GRUEN = "rgb(115, 210, 22)";
const char *const SILBER = "silver";
const char *const KM_KNOPF = "#51ba6f";

// setStyleSheet replaces the whole sheet of a widget, so a mere change of colour has to bring
// border, font and padding along again. That is why the full rule is built here for each call.
QString stil(const char *selektor, const char *farbe)
{
    return QStringLiteral("%1 {background-color: %2; border-style: outset; border-width: 3px; border-color: black; "
                          "border-radius: 7px; font: bold 20px; color: black; padding: 6px;}")
        .arg(QLatin1String(selektor), QLatin1String(farbe));
}

// The day-trip records of one trip, oldest first: the last row is the newest record, the only one
// that may be deleted and the one a new leg starts from.
const QString LISTE_SQL = QStringLiteral(
    "SELECT e.erg_id, e.reise_id_f, e.ort_id_f, e.trip_id_f, e.foto_id_f, r.reise_bezeichnung, e.erg_dat_von, "
    "t.trip_startKm, t.trip_zielKm, t.trip_tagesKm, t.trip_gesamtKm, t.trip_von, t.trip_bis, o.ort_bezeichnung, "
    "o.ort_lat, o.ort_lon, o.ort_hoehe, o.ort_navDatei, t.trip_bemerkungen, t.wetter_allg, t.wetter_bem, "
    "t.wetter_min, t.wetter_max, f.foto_liste, f.foto_texte "
    "FROM tblereignis e "
    "INNER JOIN tblreise r ON r.reise_id = e.reise_id_f "
    "INNER JOIN tblorte o ON o.ort_id = e.ort_id_f "
    "INNER JOIN tblreisetagestrip t ON t.trip_id = e.trip_id_f "
    "LEFT JOIN tblfotos f ON f.foto_id = e.foto_id_f "
    "WHERE e.reise_id_f = ? ORDER BY e.erg_id");

// The same eleven columns that etappenWerte fills for a new leg. etappeAendern reads the stored
// row through this list, so a leg column added to one place and not to the other would be missing
// from the values of a changed leg.
const QStringList ETAPPEN_SPALTEN = {"trip_von",      "trip_bis",         "trip_startKm", "trip_zielKm",
                                     "trip_tagesKm",  "trip_gesamtKm",    "trip_bemerkungen",
                                     "wetter_allg",   "wetter_bem",       "wetter_min",   "wetter_max"};

// Names the table, its key and the column through which an event refers to its leg, so that
// Wertzeilen::aendern can work on the reference of one event.
const Wertzeilen::Verweis ETAPPE_DES_EREIGNISSES{"tblereignis", "erg_id", "trip_id_f"};
// Counterpart for the place; ortAendern takes the column name from it when it points the event at
// another place.
const Wertzeilen::Verweis ORT_DES_EREIGNISSES{"tblereignis", "erg_id", "ort_id_f"};

// A text column keeps an empty field as empty text, so that equal legs are found again.
QVariant alsText(const QString &text)
{
    // A null QString would be bound as SQL NULL, which a comparison with = does not match;
    // QString("") is empty but not null and compares like any other text.
    return QVariant(text.isNull() ? QString("") : text);
}

// Overwrites the first entry of that column and keeps its position; a column not yet in the list
// is appended, so no column gets in twice through this function.
void setzen(Spaltenwerte &werte, const QString &spalte, const QVariant &wert)
{
    for (auto &w : werte) {
        if (w.first == spalte) {
            w.second = wert;
            return;
        }
    }
    // Not reached from etappeAendern, whose list already holds each column it sets.
    werte << qMakePair(spalte, wert);
}

// Weather terms in a stable order: a reloaded selection may come back in another order.
QStringList wetterBegriffe(const QString &liste)
{
    // Without SkipEmptyParts an empty text would split into one empty term and differ from an
    // empty list. With it, two selections holding the terms a and b compare equal in either order,
    // as both end up sorted as a, b.
    QStringList begriffe = Stammdaten::kanonListe(liste).split(',', Qt::SkipEmptyParts);
    std::sort(begriffe.begin(), begriffe.end());
    return begriffe;
}

// Describes the 25 columns in the order in which LISTE_SQL selects them, which is also the order
// the S_ indices of the loaded row rely on; a new column has to go into all of them at the same
// position. The list is built on each call, so tr() looks up the headings with the translators
// installed at that moment.
QList<Tabellenspalte> tabellenSpalten()
{
    // Stands for the five id columns at the front, which are needed to load a record; the visible
    // headings begin with the sixth column.
    const auto s = Tabellenspalte::schluessel();
    return {s,
            s,
            s,
            s,
            s,
            Tabellenspalte::begriff(MainTrip::tr("Vivar")),
            Tabellenspalte::text(MainTrip::tr("Datum")),
            Tabellenspalte::text(MainTrip::tr("Km Start")),
            Tabellenspalte::text(MainTrip::tr("Km Ziel")),
            Tabellenspalte::text(MainTrip::tr("Tages Km")),
            Tabellenspalte::text(MainTrip::tr("Gesamt Km")),
            Tabellenspalte::text(MainTrip::tr("Von")),
            Tabellenspalte::text(MainTrip::tr("Nach")),
            Tabellenspalte::text(MainTrip::tr("Übernachtungsplatz")),
            Tabellenspalte::zahl(MainTrip::tr("Nav Breite")),
            Tabellenspalte::zahl(MainTrip::tr("Nav Länge")),
            Tabellenspalte::text(MainTrip::tr("Höhe")),
            Tabellenspalte::text(MainTrip::tr("Nav Datei")),
            Tabellenspalte::text(MainTrip::tr("Bemerkungen")),
            Tabellenspalte::begriffe(MainTrip::tr("Wetter")),
            Tabellenspalte::text(MainTrip::tr("Wetter Bem")),
            Tabellenspalte::text(MainTrip::tr("Temp Min")),
            Tabellenspalte::text(MainTrip::tr("Temp Max")),
            Tabellenspalte::text(MainTrip::tr("Fotos")),
            Tabellenspalte::text(MainTrip::tr("Texte"))};
}
} // namespace

// Builds the window in a fixed order: components first, because ort_auswahl asks nav for its
// places, then the trip list, then the connections, then message box and model, and last the calls
// that fill the form from the chosen trip.
MainTrip::MainTrip(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainTrip)
{
    ui->setupUi(this);
    Bildschirm::anpassen(this);

    // Each goes into its tab widget when its panel is first opened (komponenteEinsetzen).
    wetter = new MainWetter(nullptr);
    nav = new MainNav(nullptr);
    foto = new MainFoto(nullptr);

    // Equal minimum and maximum pin the popup calendar to 450 pixels. calendarWidget() returns
    // null unless the date field has its calendar popup switched on, so the form has to keep that
    // setting.
    ui->dateTrip->calendarWidget()->setMinimumWidth(450);
    ui->dateTrip->calendarWidget()->setMaximumWidth(450);

    // The element type is spelled out because the fields are of different widget classes, and a
    // bare braced list in a range-for needs one common type.
    for (QWidget *feld : std::initializer_list<QWidget *>{ui->dateTrip, ui->dateTripLast, ui->comboTripReise,
                                                          ui->comboUplatz})
        Bildschirm::radNurMitFokus(feld, ui->scrollArea);

    // An empty labelErg_id means that no record is loaded. A text left over from the form would
    // make km_last take it for an id; a text that is no number turns into 0, and the search for
    // erg_id < 0 would miss the real predecessor.
    for (QLabel *label : {ui->labelTableIndex, ui->labelErg_id, ui->labelReise_id_f, ui->labelOrt_id_f,
                          ui->labelTrip_id_f, ui->labelFoto_id_f})
        label->clear();

    // The list has to be filled before the trip of the last entry is chosen in it. If there is no
    // such trip, the choice stays where filling the list left it.
    reise_combo();
    reise_letzteEingabe();
    datum_aktuell();

    connect(ui->pushBackStart, &QPushButton::clicked, this, &MainTrip::back_start);
    connect(ui->pushDatenNeu, &QPushButton::clicked, this, &MainTrip::trip_clear);
    connect(ui->pushKmTag, &QPushButton::clicked, this, &MainTrip::km_tag);
    connect(ui->pushKmGesNeu, &QPushButton::clicked, this, &MainTrip::km_ges);
    connect(ui->pushSpeichern, &QPushButton::clicked, this, &MainTrip::erg_speich);
    connect(ui->pushUpdate, &QPushButton::clicked, this, &MainTrip::trip_update);
    connect(ui->pushAbbrechen, &QPushButton::clicked, this, &MainTrip::trip_abbrechen);
    connect(ui->pushDelete, &QPushButton::clicked, this, &MainTrip::trip_delete);
    connect(ui->pushTableShow, &QPushButton::clicked, this, &MainTrip::table_show);
    connect(ui->tableTrip, &QTableView::doubleClicked, this, &MainTrip::table_edit);
    connect(ui->pushWetterShow, &QPushButton::clicked, this, &MainTrip::wetter_show);
    connect(ui->pushNavZeigen, &QPushButton::clicked, this, &MainTrip::nav_zeigen);
    connect(ui->pushFotoShow, &QPushButton::clicked, this, &MainTrip::foto_zeigen);
    connect(ui->pushTextShow, &QPushButton::clicked, this, &MainTrip::text_zeigen);
    connect(ui->pushGalerieShow, &QPushButton::clicked, this, &MainTrip::foto_galerie);
    connect(ui->pushTextGalerieShow, &QPushButton::clicked, this, &MainTrip::text_galerie);
    // The table shows coordinates and navigation file from the place rows, so it is read again
    // when the component reports a deletion.
    connect(nav, &MainNav::navDeleted, this, &MainTrip::db_lesen);
    // Qt runs these three slots in the order of connection on each change of trip: start reading,
    // places, table. They are connected after the list was filled, so filling it does not trigger
    // them; the constructor calls them once itself at its end.
    connect(ui->comboTripReise, &QComboBox::currentTextChanged, this, &MainTrip::km_start);
    connect(ui->comboTripReise, &QComboBox::currentTextChanged, this, &MainTrip::ort_auswahl);
    connect(ui->comboTripReise, &QComboBox::currentTextChanged, this, &MainTrip::db_lesen);

    // Has no parent, so the destructor deletes it; model and validator are children of the window
    // and go with it.
    melden = new Meldung(nullptr);
    modelTabTrip = new QStandardItemModel(0, S_ANZAHL, this);
    // Lets one to six digits be typed, so 999999 is the largest reading. The validator restrains
    // typing, not setText, so readings set by the code pass unchecked.
    validator = new QRegularExpressionValidator(QRegularExpression("[0-9]{1,6}"), this);
    ui->lineKmStart->setValidator(validator);
    ui->lineKmZiel->setValidator(validator);

    // The panel buttons decide by isHidden(), so the panels have to be hidden explicitly here, or
    // the first click would close instead of open. labelKmLast comes back at once through km_start
    // below.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->pushUpdate, ui->pushAbbrechen, ui->pushDelete,
                                                       ui->frameTableTrip, ui->tabFotoText, ui->pushGalerieShow,
                                                       ui->pushTextGalerieShow, ui->frame_id, ui->labelKmLast,
                                                       ui->tabWetterShow, ui->tabNavShow})
        w->hide();

    design_tab();
    // Does by hand what a change of trip does through the connections, since the trip was chosen
    // before they existed. The table frame is already hidden here, so db_lesen reads the rows
    // without fitting the columns.
    km_start();
    ort_auswahl();
    db_lesen();
}

// Deleting ui frees just the structure of pointers; the widgets are children of the window and go
// in the base destructor. A component that sits in a tab widget leaves its parent when deleted
// here, so it is not deleted a second time.
MainTrip::~MainTrip()
{
    delete ui;
    delete melden;
    // A component whose panel was never opened belongs to no tab widget.
    delete wetter;
    delete nav;
    delete foto;
}

void MainTrip::back_start()
{
    Fenster::zurueckZumStart(this);
}

void MainTrip::melde(Meldung::Art art, const QString &text)
{
    message = text;
    melden->zeigen(art, message);
}

// ---------------------------------------------------------------- selection lists

void MainTrip::reise_combo()
{
    // Appends to the list without emptying it; trip_clear does that beforehand. Entries carry the
    // shown form of the name, which reise_sel turns back before it looks for the id. A failed
    // query leaves the list as it is.
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q, "SELECT reise_bezeichnung FROM tblreise ORDER BY reise_id", {},
                              "MainTrip::reise_combo"))
        return;
    while (q.next()) {
        const QString name = q.value(0).toString();
        if (!name.isEmpty())
            ui->comboTripReise->addItem(Stammdaten::anzeige(name));
    }
}

// Preselects the trip of the newest event that has a leg. Events without one are passed over, so
// an entry of another kind does not decide which trip is offered.
void MainTrip::reise_letzteEingabe()
{
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q,
                              "SELECT r.reise_bezeichnung FROM tblereignis e INNER JOIN tblreise r "
                              "ON r.reise_id = e.reise_id_f WHERE e.trip_id_f IS NOT NULL "
                              "ORDER BY e.erg_id DESC LIMIT 1",
                              {}, "MainTrip::reise_letzteEingabe")
        || !q.next())
        return;
    ui->comboTripReise->setCurrentText(Stammdaten::anzeige(q.value(0).toString()));
}

void MainTrip::datum_aktuell()
{
    ui->dateTrip->setDate(QDate::currentDate());
}

// Refills the place field, with a blank first entry so that no place is preselected. A chosen trip
// offers the places of its own events, no trip offers the list of the nav component. Since the
// field is emptied, a place name has to be set after this call, as table_edit does.
void MainTrip::ort_auswahl()
{
    ui->comboUplatz->clear();
    ui->comboUplatz->addItem(QString());
    const QString reiseId = reise_sel(ui->comboTripReise->currentText());
    if (reiseId.isEmpty()) {
        ui->comboUplatz->addItems(nav->ort_combo());
        return;
    }
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q,
                              "SELECT DISTINCT o.ort_bezeichnung FROM tblorte o INNER JOIN tblereignis e "
                              "ON e.ort_id_f = o.ort_id WHERE e.reise_id_f = ? ORDER BY o.ort_bezeichnung",
                              {reiseId}, "MainTrip::ort_auswahl"))
        return;
    while (q.next()) {
        // The reserved "no place" has no name and is no place to choose.
        const QString name = q.value(0).toString();
        if (!name.isEmpty())
            ui->comboUplatz->addItem(name);
    }
}

// Turns a shown trip name into its id and returns an empty text for an empty name, an unknown name
// or a failed query; callers treat that as no trip. If two trips share a name, the lower reise_id
// wins.
QString MainTrip::reise_sel(const QString &name)
{
    QSqlQuery q;
    if (name.isEmpty()
        || !DbHelfer::ausfuehren(q, "SELECT reise_id FROM tblreise WHERE reise_bezeichnung = ? ORDER BY reise_id",
                                 {Stammdaten::kanon(name)}, "MainTrip::reise_sel")
        || !q.next())
        return QString("");
    return q.value(0).toString();
}

// ---------------------------------------------------------------- kilometre chain

Vorgaenger MainTrip::km_last()
{
    // Stays empty when there is no trip, no earlier record or no result from the query; callers
    // find out through vorhanden() or an empty zielKm.
    Vorgaenger v;
    const QString reiseId = reise_sel(ui->comboTripReise->currentText());
    if (reiseId.isEmpty())
        return v;
    QString sql = QStringLiteral(
        "SELECT e.erg_id, e.trip_id_f, e.erg_dat_von, t.trip_startKm, t.trip_zielKm, t.trip_tagesKm, "
        "t.trip_gesamtKm FROM tblreisetagestrip t INNER JOIN tblereignis e ON t.trip_id = e.trip_id_f "
        "WHERE e.reise_id_f = ?");
    QVariantList werte = {reiseId};
    // The newest record, while it is loaded, chains to the record before it.
    const QString geladeneId = ui->labelErg_id->text();
    // With records 5, 8 and 9 of a trip, 9 is found while the form is empty. Once 9 is loaded, its
    // own id is excluded and 8 is found, so a changed leg is measured against its predecessor and
    // not against itself.
    if (!geladeneId.isEmpty()) {
        sql += QStringLiteral(" AND e.erg_id < ?");
        werte << geladeneId.toLongLong();
    }
    // The order of entry decides, not the date: the highest remaining erg_id is the predecessor.
    // The clause has to come after the optional condition above.
    sql += QStringLiteral(" ORDER BY e.erg_id DESC LIMIT 1");
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q, sql, werte, "MainTrip::km_last") || !q.next())
        return v;
    v.ergId = q.value(0).toString();
    v.tripId = q.value(1).toString();
    v.datum = q.value(2).toString();
    v.startKm = q.value(3).toString();
    v.zielKm = q.value(4).toString();
    v.tagesKm = q.value(5).toString();
    v.gesamtKm = q.value(6).toString();
    return v;
}

// Starts a new leg where the last one ended: the destination reading of the record before becomes
// the start reading and is locked, so the chain has no gap. The first leg of a trip gets an open
// field and today's date.
void MainTrip::km_start()
{
    ui->labelKmLast->show();
    const Vorgaenger v = km_last();
    // The stored destination reading decides, not the mere presence of a record: without one there
    // is nothing to continue from and the start reading has to be typed.
    const bool weiter = !v.zielKm.isEmpty();
    ui->labelDatumLast->setVisible(weiter);
    ui->dateTripLast->setVisible(weiter);
    if (weiter) {
        ui->lineKmStart->setText(v.zielKm);
        ui->lineKmStart->setReadOnly(true);
        ui->lineKmStart->setStyleSheet(stil("QLineEdit", GRAU));
        const QDate datum = Zahlen::datumAusDb(v.datum);
        if (datum.isValid()) {
            ui->dateTripLast->setDate(datum);
            // Merely a starting point for choosing the new day: the text for
            // DatumNichtNachVorgaenger counts a date equal to the last one as an error too.
            ui->dateTrip->setDate(datum);
        }
    } else {
        ui->lineKmStart->clear();
        ui->lineKmStart->setReadOnly(false);
        ui->lineKmStart->setStyleSheet(stil("QLineEdit", WEISS));
        ui->dateTrip->setDate(QDate::currentDate());
    }
    // These results belong to the trip or predecessor shown before. km_ges trusts a filled day
    // distance, so an old one must not stay behind.
    for (QLineEdit *feld : {ui->lineKmZiel, ui->lineKmTag, ui->lineKmBisher, ui->lineKmGesNeu})
        feld->clear();
}

// Snapshot of the form as the rules expect it. The readings are trimmed here, so checking,
// calculating and saving work on the same text.
TagestripRegeln::Eingabe MainTrip::eingabe() const
{
    return {ui->comboTripReise->currentText(), ui->dateTrip->date(), ui->lineKmStart->text().trimmed(),
            ui->lineKmZiel->text().trimmed()};
}

// Ok yields an empty text, as there is nothing to report. The switch has no default branch, so a
// compiler can warn when a new finding has no message yet.
QString MainTrip::befundText(Befund befund) const
{
    switch (befund) {
    case Befund::Ok:
        break;
    case Befund::DatumInZukunft:
        return tr("Datum überprüfen\nDas eingegebene Datum liegt in der Zukunft!");
    case Befund::KeineReise:
        return tr("Eine Vivar auswählen");
    case Befund::KeinStartKm:
        return tr("Es muss der Start-Kilometerstand eingegeben werden");
    case Befund::KeinZielKm:
        return tr("Es muss der Ziel-Kilometerstand eingegeben werden");
    case Befund::DatumNichtNachVorgaenger:
        return tr("Datum überprüfen\n Das eingegebene Datum liegt VOR dem zuletzt eingegebenen Wert\n oder ist "
                  "identisch mit dem zuletzt eingegebenen Wert");
    case Befund::ZielUnterStart:
        return tr("Achtung! Der Ziel-Kilometerstand ist kleiner als der Start-Kilometerstand");
    case Befund::ZuWeit:
        return tr("Achtung! Der Ziel-Kilometerstand ist viel größer als der Start-Kilometerstand\n Eingaben "
                  "überprüfen!");
    }
    return {};
}

// Reports the finding and returns true just for Ok. The caller passes the predecessor in, so that
// erg_speich judges and saves a leg against the same record.
bool MainTrip::check_eingabe(const Vorgaenger &vorgaenger)
{
    const Befund befund = TagestripRegeln::pruefen(eingabe(), vorgaenger, QDate::currentDate());
    if (befund == Befund::Ok)
        return true;
    melde(Meldung::Art::Warnung, befundText(befund));
    return false;
}

// A name made of blanks counts as no place. The hint for the last reading is hidden in either
// case, also when the check passes.
bool MainTrip::check_uplatz()
{
    ui->labelKmLast->hide();
    if (!ui->comboUplatz->currentText().trimmed().isEmpty())
        return true;
    melde(Meldung::Art::Warnung, tr("Bitte einen Übernachtungsplatz eingeben oder auswählen"));
    return false;
}

// True means that saving may go on. The question comes only for the first leg of a trip, where no
// earlier record exists to compare the typed readings with.
bool MainTrip::warnung_ersteEingabe(const Vorgaenger &vorgaenger)
{
    if (vorgaenger.vorhanden())
        return true;
    message = tr("Dies ist der erste Datensatz für diese Vivar\n Bitte vorsichtshalber nochmal alle Eingaben "
                 "überprüfen\n Trotzdem speichern?");
    return melden->frage(message);
}

// Fills the two fields that km_ges adds up. For the first leg of a trip missing entries are named
// together in one message; otherwise check_eingabe reports the finding it gets.
void MainTrip::km_tag()
{
    const Vorgaenger v = km_last();
    const TagestripRegeln::Eingabe e = eingabe();
    if (!v.vorhanden() && (e.reise.isEmpty() || e.startKm.isEmpty() || e.zielKm.isEmpty())) {
        melde(Meldung::Art::Warnung, tr("Bitte folgende Eingabefelder überprüfen:\n Vivar\n Datum \n "
                                        "Kilometerstand Start\n Kilometerstand Ziel"));
        return;
    }
    if (!check_eingabe(v))
        return;
    ui->lineKmTag->setText(QString::number(TagestripRegeln::tagesKm(e.startKm, e.zielKm)));
    // A day distance of 0 gives the total as it stood before this leg; km_ges adds the day to it.
    ui->lineKmBisher->setText(QString::number(TagestripRegeln::gesamtKm(0, v)));
}

void MainTrip::km_ges()
{
    // Needs the result of km_tag, so an empty field sends the user to that button first.
    if (ui->lineKmTag->text().isEmpty()) {
        melde(Meldung::Art::Warnung,
              tr("Zuerst die Tages-Kilometer berechnen\n durch Klicken auf 'Klicken für Tages-Km'"));
        return;
    }
    // The distance is read back from the field and checked once more, since it is the text shown
    // there that goes into the sum.
    const int tagesKm = TagestripRegeln::km(ui->lineKmTag->text());
    const Befund befund = TagestripRegeln::tagesKmPruefen(tagesKm);
    if (befund != Befund::Ok) {
        melde(Meldung::Art::Warnung, befundText(befund));
        return;
    }
    // With 120 in the day field and 800 in the field for the total so far, 920 is shown.
    ui->lineKmGesNeu->setText(QString::number(tagesKm + TagestripRegeln::km(ui->lineKmBisher->text())));
}

// ---------------------------------------------------------------- saving

Spaltenwerte MainTrip::etappenWerte(const QString &startKm, const QString &zielKm, int tagesKm, int gesamtKm)
{
    // Read once, in the order terms, remark, minimum, maximum. Without terms wetter_allg becomes
    // NULL, while the other three keep an empty text; the duplicate search compares these same
    // values.
    const std::array<QString, 4> w = wetter->wetter_auslesen();
    return {{"trip_von", alsText(ui->lineVon->text())},
            {"trip_bis", alsText(ui->lineNach->text())},
            {"trip_startKm", startKm},
            {"trip_zielKm", zielKm},
            {"trip_tagesKm", QString::number(tagesKm)},
            {"trip_gesamtKm", QString::number(gesamtKm)},
            {"trip_bemerkungen", alsText(ui->textUplatzBem->toPlainText())},
            {"wetter_allg", Zahlen::leerAlsNull(w[0])},
            {"wetter_bem", alsText(w[1])},
            {"wetter_min", alsText(w[2])},
            {"wetter_max", alsText(w[3])}};
}

QString MainTrip::trip_speich(const Spaltenwerte &etappe)
{
    // An equal leg that is already stored is reused and its id returned, so several events can
    // name one row. Changes and deletions therefore have to reckon with other users of it.
    return DbHelfer::findenOderEinfuegen(Wertzeilen::tabelle(Wertzeilen::Art::Tagestrip),
                                         Wertzeilen::idSpalte(Wertzeilen::Art::Tagestrip), etappe);
}

// A duplicate has the same trip, the same leg values, the same date and the same start reading;
// place and photos are not compared. The leg is just looked up here, not inserted, so a refused
// save adds nothing.
bool MainTrip::schonVorhanden(const QString &reiseId, const Spaltenwerte &etappe, const QString &datum,
                              const QString &startKm)
{
    const QString tripId = DbHelfer::finden(Wertzeilen::tabelle(Wertzeilen::Art::Tagestrip),
                                            Wertzeilen::idSpalte(Wertzeilen::Art::Tagestrip), etappe);
    if (tripId.isEmpty())
        return false;
    QSqlQuery q;
    DbHelfer::ausfuehren(q,
                         "SELECT erg_id FROM tblereignis WHERE reise_id_f = ? AND trip_id_f = ? AND erg_dat_von = ? "
                         "AND erg_km = ?",
                         {reiseId, tripId, datum, startKm}, "MainTrip::schonVorhanden");
    // A failed query has no row and therefore counts as not present.
    return q.next();
}

void MainTrip::erg_speich()
{
    const Vorgaenger v = km_last();
    // The checks stop at the first failure, so one message appears at a time. The question about
    // the first record comes last, when the entries have already passed the other checks.
    if (!check_eingabe(v) || !check_uplatz() || !warnung_ersteEingabe(v))
        return;
    // Set by speichern when a component reported the failure, which keeps the general message from
    // following it. It has to be reset before each attempt, or an earlier failure would silence a
    // later one.
    komponenteGemeldet = false;
    switch (speichern(v)) {
    case Ausgang::Erledigt:
        melde(Meldung::Art::Info, tr("Der Datensatz wurde gespeichert"));
        trip_clear();
        break;
    case Ausgang::Doppelt:
        // The form keeps its contents here and after a failure, so the entries can be corrected; a
        // successful save alone empties it.
        melde(Meldung::Art::Warnung, tr("Der Datensatz ist schon vorhanden"));
        break;
    case Ausgang::Teilweise: // a new record is stored whole or not at all
    case Ausgang::Fehler:
        if (!komponenteGemeldet)
            melde(Meldung::Art::Warnung, tr("Der Datensatz konnte NICHT gespeichert werden"));
        break;
    }
}

// Place, leg and photo set made for a record that is then not saved go again with the rollback; the
// photo set's copied files go with it.
MainTrip::Ausgang MainTrip::speichern(const Vorgaenger &vorgaenger)
{
    Transaktion transaktion("MainTrip::speichern");
    if (!transaktion.offen())
        return Ausgang::Fehler;
    const QString reiseId = reise_sel(ui->comboTripReise->currentText());
    if (reiseId.isEmpty())
        return Ausgang::Fehler;
    const TagestripRegeln::Eingabe e = eingabe();
    const QString datum = Zahlen::datumZuDb(e.datum);
    // Day km and total follow from the readings as they stand now, whatever the buttons showed before.
    const int tagesKm = TagestripRegeln::tagesKm(e.startKm, e.zielKm);
    const Spaltenwerte etappe =
        etappenWerte(e.startKm, e.zielKm, tagesKm, TagestripRegeln::gesamtKm(tagesKm, vorgaenger));
    // Comes before the first write, so a duplicate leaves without creating a place, a leg or a
    // photo set.
    if (schonVorhanden(reiseId, etappe, datum, e.startKm))
        return Ausgang::Doppelt;

    const QString ortId = nav->ort_speichNav(ui->comboUplatz->currentText());
    // The flag has to be read right after the call: it tells that the component failed and has
    // spoken to the user, whatever id came back.
    if (nav->speicherFehler) {
        komponenteGemeldet = true;
        return Ausgang::Fehler;
    }
    const QString tripId = trip_speich(etappe);
    if (ortId.isEmpty() || tripId.isEmpty())
        return Ausgang::Fehler;
    // Last of the three, because photo files are copied as well: if place or leg fails, no file
    // has been touched yet.
    const QString fotoId = foto->foto_speichern();
    if (foto->speicherFehler) {
        komponenteGemeldet = true;
        return Ausgang::Fehler;
    }
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q,
                              "INSERT INTO tblereignis (reise_id_f, ort_id_f, trip_id_f, erg_dat_von, erg_km, foto_id_f) "
                              "VALUES (?, ?, ?, ?, ?, ?)",
                              {reiseId, ortId, tripId, datum, e.startKm, Zahlen::leerAlsNull(fotoId)},
                              "MainTrip::speichern")
        || !transaktion.abschliessen()) {
        // The photo set was made for this event alone. A rollback takes back rows but not files,
        // so the set is handed back to the component whether the insert or the commit failed.
        foto->satz_freigeben(fotoId);
        return Ausgang::Fehler;
    }
    return Ausgang::Erledigt;
}

// ---------------------------------------------------------------- panels

// A component becomes the only tab of its tab widget when its panel is first opened. Styling its many
// widgets is left until then: for the three of them it would take about as long as the rest of opening
// the window.
void MainTrip::komponenteEinsetzen(QTabWidget *tab, QWidget *komponente, const QString &titel)
{
    // Makes the call repeatable: the panels ask on each opening, and a component already inserted
    // is left alone.
    if (tab->indexOf(komponente) >= 0)
        return;
    // addTab hands the component over to the tab widget as its parent, which is why it could be
    // created without one.
    tab->addTab(komponente, titel);
    tab->adjustSize();
}

// Sets the given state instead of toggling it, so trip_clear may close a panel that is closed
// already or was never opened; in that case the component is not inserted either.
void MainTrip::wetterPanel(bool offen)
{
    if (offen)
        komponenteEinsetzen(ui->tabWetterShow, wetter, tr("Wetter"));
    ui->tabWetterShow->setVisible(offen);
    ui->pushWetterShow->setText(offen ? tr("Wetter-Modul schließen") : tr("Wetter-Modul aufklappen"));
    if (offen)
        wetter->frameWetter_show();
}

// Works like wetterPanel. table_edit opens it when the loaded place has a latitude or a navigation
// file.
void MainTrip::navPanel(bool offen)
{
    if (offen)
        komponenteEinsetzen(ui->tabNavShow, nav, tr("Navigations-Modul"));
    ui->tabNavShow->setVisible(offen);
    ui->pushNavZeigen->setText(offen ? tr("Navigations-Modul schließen") : tr("Navigations-Modul aufklappen"));
    if (offen)
        nav->frameNav_show();
}

void MainTrip::tabellePanel(bool offen)
{
    ui->frameTableTrip->setVisible(offen);
    // db_lesen leaves out the fitting while the frame is hidden, so it has to be made up for at
    // each opening.
    if (offen)
        tabelleEinpassen();
    ui->pushTableShow->setText(offen ? tr("Tabelle (Reisetrip) schließen") : tr("Tabelle (Reisetrip) aufklappen"));
}

void MainTrip::wetter_show()
{
    // isHidden() tells whether the panel itself was hidden, whatever the state of the window
    // around it; isVisible() would also be false for an open panel in a window not on screen.
    wetterPanel(ui->tabWetterShow->isHidden());
}

void MainTrip::nav_zeigen()
{
    navPanel(ui->tabNavShow->isHidden());
}

void MainTrip::table_show()
{
    tabellePanel(ui->frameTableTrip->isHidden());
}

void MainTrip::foto_zeigen()
{
    fotoTextSeite(true);
}

void MainTrip::text_zeigen()
{
    fotoTextSeite(false);
}

// Opens the photo or the text side; the button of the side already open closes the panel.
void MainTrip::fotoTextSeite(bool fotos)
{
    // The gallery button of a side doubles as the mark for which side is open, since both sides
    // share one tab widget.
    QPushButton *galerie = fotos ? ui->pushGalerieShow : ui->pushTextGalerieShow;
    // With the photo side open, a click for photos finds the panel and its gallery button shown
    // and closes it. A click for texts finds the text button hidden, falls through and switches
    // sides.
    if (!ui->tabFotoText->isHidden() && !galerie->isHidden()) {
        fotoText_close();
        return;
    }
    komponenteEinsetzen(ui->tabFotoText, foto, tr("Foto-Text-Modul"));
    ui->tabFotoText->show();
    ui->pushGalerieShow->setVisible(fotos);
    ui->pushTextGalerieShow->setVisible(!fotos);
    if (fotos)
        foto->foto_show();
    else
        foto->text_show();
    ui->pushFotoShow->setText(fotos ? tr("Foto - Modul schließen") : tr("Foto - Modul öffnen"));
    ui->pushTextShow->setText(fotos ? tr("Text - Modul öffnen") : tr("Text - Modul schließen"));
}

// Hides the panel but leaves the chosen photos and texts in the component; trip_clear empties
// those separately.
void MainTrip::fotoText_close()
{
    ui->tabFotoText->hide();
    ui->pushGalerieShow->hide();
    ui->pushTextGalerieShow->hide();
    ui->pushFotoShow->setText(tr("Foto - Modul öffnen"));
    ui->pushTextShow->setText(tr("Text - Modul öffnen"));
}

// Shared by both galleries: the caller passes the MainFoto method to run, which gets the id of the
// chosen trip. Without a trip it warns and stops.
void MainTrip::galerieZeigen(void (MainFoto::*galerie)(const QString &))
{
    const QString reise = ui->comboTripReise->currentText();
    if (reise.isEmpty()) {
        melde(Meldung::Art::Warnung, tr("Zuerst eine reise auswählen"));
        return;
    }
    (foto->*galerie)(reise_sel(reise));
}

void MainTrip::foto_galerie()
{
    galerieZeigen(&MainFoto::foto_galerieTrip);
}

void MainTrip::text_galerie()
{
    galerieZeigen(&MainFoto::text_galerie);
}

// ---------------------------------------------------------------- form reset

void MainTrip::neuModus()
{
    // Takes back what table_edit and sperren changed. A widget locked there has to be opened again
    // here; the one exception is lineKmStart, whose state km_start sets according to the
    // predecessor.
    ui->pushSpeichern->setEnabled(true);
    ui->pushSpeichern->setStyleSheet(stil("QPushButton", GRUEN));
    ui->pushUpdate->hide();
    ui->pushAbbrechen->hide();
    ui->pushDelete->hide();
    for (QPushButton *knopf : {ui->pushKmTag, ui->pushKmGesNeu}) {
        knopf->setEnabled(true);
        knopf->setStyleSheet(stil("QPushButton", KM_KNOPF));
    }
    ui->comboTripReise->setEnabled(true);
    ui->comboTripReise->setStyleSheet(stil("QComboBox", WEISS));
    ui->dateTrip->setReadOnly(false);
    ui->dateTrip->setStyleSheet(stil("QDateEdit", WEISS));
    ui->lineKmZiel->setReadOnly(false);
    ui->lineKmZiel->setStyleSheet(stil("QLineEdit", WEISS));
}

// Brings the window back to an empty form for the same trip, after a save, update, deletion or
// cancel and before a record is loaded. The ids go first, because km_start further down would
// otherwise chain to the record before the one just closed.
void MainTrip::trip_clear()
{
    for (QLabel *label : {ui->labelTableIndex, ui->labelErg_id, ui->labelReise_id_f, ui->labelOrt_id_f,
                          ui->labelTrip_id_f, ui->labelFoto_id_f})
        label->clear();
    // trip_update and trip_delete compare the size of this list with S_ANZAHL, so an empty one
    // makes them return at once.
    geladen.clear();
    letzteGeladen = false;

    // The trip list is filled anew and the kept trip chosen again; the form follows it once.
    lastReise = ui->comboTripReise->currentText();
    {
        // Emptying, refilling and choosing would each be able to run the three connected slots,
        // with the wrong trip in between. The block ends the silence before they are called once
        // by hand below.
        const QSignalBlocker sperre(ui->comboTripReise);
        ui->comboTripReise->clear();
        reise_combo();
        if (!lastReise.isEmpty())
            ui->comboTripReise->setCurrentText(lastReise);
    }
    for (QLineEdit *feld : {ui->lineKmStart, ui->lineKmZiel, ui->lineKmTag, ui->lineKmBisher, ui->lineKmGesNeu,
                            ui->lineVon, ui->lineNach})
        feld->clear();
    ui->comboUplatz->clear();
    ui->textUplatzBem->clear();
    // The lowest date stands in until km_start finds a predecessor and enters its date.
    ui->dateTripLast->setDate(ui->dateTripLast->minimumDate());
    neuModus();

    nav->nav_clear();
    // Today's date is the default; km_start replaces it with the date of the record before, if
    // that can be read.
    datum_aktuell();
    km_start();
    ort_auswahl();
    db_lesen();

    wetter->wetter_clear();
    foto->foto_clear();
    foto->text_clear();
    // Panels start closed; table_edit opens again the ones for which the loaded record has
    // contents.
    fotoText_close();
    tabellePanel(false);
    navPanel(false);
    wetterPanel(false);
}

// ---------------------------------------------------------------- table and editing

void MainTrip::design_tab()
{
    Tabellenlader::gestalten(ui->tableTrip);
    ui->tableTrip->setModel(modelTabTrip);
}

void MainTrip::db_lesen()
{
    // The same description serves loading and fitting, so headings and cell formats stay in step
    // with the query. If loading fails, the reason goes to the debug output and no message box
    // appears.
    const QList<Tabellenspalte> spalten = tabellenSpalten();
    QString fehler;
    if (!Tabellenlader::laden(modelTabTrip, LISTE_SQL, {reise_sel(ui->comboTripReise->currentText())}, spalten,
                              &fehler))
        qDebug().noquote() << "MainTrip::db_lesen: Tabelle leer:" << fehler;
    // Fitting every cell of a long trip takes longer than reading it; a folded table waits until shown.
    if (!ui->frameTableTrip->isHidden())
        tabelleEinpassen();
}

void MainTrip::tabelleEinpassen()
{
    Tabellenlader::zeigen(ui->tableTrip, modelTabTrip, tabellenSpalten());
}

// Locks what the chain depends on. In the newest record date and destination stay open, as no
// later leg builds on them; in an older one they are locked too, because the next leg starts at
// its destination and carries on its total.
void MainTrip::sperren(bool letzteZeile)
{
    // The trip stays locked for every record: moving a leg to another trip would break both chains.
    ui->comboTripReise->setEnabled(false);
    ui->comboTripReise->setStyleSheet(stil("QComboBox", GESPERRT));
    ui->lineKmStart->setReadOnly(true);
    if (letzteZeile) {
        ui->lineKmStart->setStyleSheet(stil("QLineEdit", GRAU));
        return;
    }
    ui->lineKmStart->setStyleSheet(stil("QLineEdit", GESPERRT));
    ui->dateTrip->setReadOnly(true);
    ui->dateTrip->setStyleSheet(stil("QDateEdit", GESPERRT));
    ui->lineKmZiel->setReadOnly(true);
    ui->lineKmZiel->setStyleSheet(stil("QLineEdit", GESPERRT));
    // Distance and total of an older leg are shown as stored, so the buttons that would work them
    // out anew from the form are disabled.
    for (QPushButton *knopf : {ui->pushKmTag, ui->pushKmGesNeu}) {
        knopf->setEnabled(false);
        knopf->setStyleSheet(stil("QPushButton", GESPERRT));
    }
}

// Loads the double-clicked row: the form is reset first, so that locks, files and panels of a
// record loaded before do not linger, then the row is copied into geladen and from there into the
// fields and components.
void MainTrip::table_edit(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // Taken before the reset, because trip_clear fills the model again and the index need not
    // survive that.
    const int zeile = index.row();
    // The reset reloads the table with the same rows in the same order.
    trip_clear();
    // If reading failed during the reset, the model can have fewer rows or columns than before;
    // the form then simply stays empty.
    if (zeile >= modelTabTrip->rowCount() || modelTabTrip->columnCount() < S_ANZAHL)
        return;
    QStringList z;
    // Keeps the cells as the table shows them. aenderungFeststellen later compares the form with
    // this copy, so its values have to be brought to the same form first.
    for (int spalte = 0; spalte < S_ANZAHL; ++spalte)
        z << modelTabTrip->index(zeile, spalte).data().toString();
    geladen = z;
    // LISTE_SQL sorts by erg_id, so the last row is the newest record: of 12 rows just row 11
    // qualifies.
    letzteGeladen = zeile == modelTabTrip->rowCount() - 1;

    ui->pushSpeichern->setEnabled(false);
    ui->pushSpeichern->setStyleSheet(stil("QPushButton", SILBER));
    ui->pushUpdate->show();
    ui->pushAbbrechen->show();
    ui->pushDelete->setVisible(letzteGeladen);

    ui->labelTableIndex->setText(QString::number(zeile));
    // From here on the record counts as loaded. It has to be set before km_last is asked below,
    // which then looks for the record before this one.
    ui->labelErg_id->setText(z[S_ERG_ID]);
    ui->labelReise_id_f->setText(z[S_REISE_ID]);
    ui->labelOrt_id_f->setText(z[S_ORT_ID]);
    ui->labelTrip_id_f->setText(z[S_TRIP_ID]);
    ui->labelFoto_id_f->setText(z[S_FOTO_ID]);

    ui->comboTripReise->setCurrentText(z[S_REISE]);
    ui->dateTrip->setDate(Zahlen::datumAusDb(z[S_DATUM]));
    // Needed because the reset prepared a new leg. If the newest record runs from 1000 to 1250,
    // km_start has just entered 1250 here, and the record's own 1000 has to replace it.
    ui->lineKmStart->setText(z[S_START_KM]);
    ui->lineKmZiel->setText(z[S_ZIEL_KM]);
    sperren(letzteGeladen);
    ui->labelDatumLast->show();
    ui->dateTripLast->show();
    if (letzteGeladen) {
        // The date it must follow is that of the record before it.
        const Vorgaenger v = km_last();
        // Invalid when the loaded record is the only one of its trip; there is then no date to
        // show, and both widgets are hidden.
        const QDate vorher = Zahlen::datumAusDb(v.datum);
        ui->labelDatumLast->setVisible(vorher.isValid());
        ui->dateTripLast->setVisible(vorher.isValid());
        if (vorher.isValid())
            ui->dateTripLast->setDate(vorher);
        melde(Meldung::Art::Info, tr("Eine Änderung der Felder\n 'Datum' und 'KmZiel'\n ist möglich, weil es sich um "
                                     "den letzten Datensatz handelt.\n 'KmStart' bleibt readonly — er ergibt sich aus "
                                     "dem Vor-Datensatz."));
    } else {
        // Shown as stored, since the buttons are locked. For the newest record the fields stay
        // empty until the user has them worked out again.
        ui->lineKmTag->setText(z[S_TAGES_KM]);
        ui->lineKmGesNeu->setText(z[S_GESAMT_KM]);
        melde(Meldung::Art::Warnung,
              tr("Eine Änderung der Felder\n 'Vivar', 'Datum', 'KmStart' und 'KmZiel'\n ist NICHT möglich,\n  weil "
                 "sonst alle bisherigen Berechnungen nicht mehr stimmen;\n alle anderen Felder können geändert oder "
                 "ergänzt werden"));
    }

    ui->lineVon->setText(z[S_VON]);
    ui->lineNach->setText(z[S_NACH]);
    ui->comboUplatz->setCurrentText(z[S_ORT]);
    ui->textUplatzBem->setPlainText(z[S_BEMERKUNGEN]);

    // The position gives each value its meaning for nav_edit: latitude, longitude, height,
    // navigation file, place id.
    const QString navWerte[5] = {z[S_LAT], z[S_LON], z[S_HOEHE], z[S_NAV_DATEI], z[S_ORT_ID]};
    nav->nav_edit(navWerte);
    if (!z[S_LAT].isEmpty() || !z[S_NAV_DATEI].isEmpty())
        navPanel(true);

    // The table shows the weather terms in their display form; the component gets them turned back
    // into the stored one.
    const QString wetterWerte[4] = {Stammdaten::kanonListe(z[S_WETTER]), z[S_WETTER_BEM], z[S_TEMP_MIN],
                                    z[S_TEMP_MAX]};
    wetter->wetter_edit(wetterWerte);
    if (!wetterWerte[0].isEmpty())
        wetterPanel(true);

    // A photo set can hold photos, texts or both, and each kind is loaded on its own with the same
    // set id.
    const bool fotos = !z[S_FOTOS].isEmpty();
    const bool texte = !z[S_TEXTE].isEmpty();
    if (fotos)
        foto->foto_edit(z[S_FOTO_ID]);
    if (texte)
        foto->text_edit(z[S_FOTO_ID]);
    if (fotos && texte)
        foto->edit_hinweis_setzen("Datensatz enthält Fotos UND Texte");
    else if (fotos)
        foto->edit_hinweis_setzen("Datensatz enthält Fotos");
    else if (texte)
        foto->edit_hinweis_setzen("Datensatz enthält PDFs");
    // One side can be open at a time, so with both kinds the photos are shown and the hint set
    // above mentions the texts.
    if (fotos)
        foto_zeigen();
    else if (texte)
        text_zeigen();
}

// Sorts the differences between form and loaded row into groups, because each is stored in its own
// way: leg, chain, place name, place data and photos. It writes nothing and needs geladen filled.
MainTrip::Aenderung MainTrip::aenderungFeststellen()
{
    const QStringList &z = geladen;
    Aenderung a;
    const std::array<QString, 4> w = wetter->wetter_auslesen();
    // Weather terms are compared as sorted lists, so a selection that merely comes back in another
    // order is no change.
    a.etappe = ui->lineVon->text() != z[S_VON] || ui->lineNach->text() != z[S_NACH]
               || ui->textUplatzBem->toPlainText() != z[S_BEMERKUNGEN] || wetterBegriffe(w[0]) != wetterBegriffe(z[S_WETTER])
               || w[1] != z[S_WETTER_BEM] || w[2] != z[S_TEMP_MIN] || w[3] != z[S_TEMP_MAX];
    // Date and destination are locked in older records, so just the newest one can report a change
    // to the chain.
    a.kette = letzteGeladen
              && (Zahlen::datumZuDb(ui->dateTrip->date()) != z[S_DATUM] || ui->lineKmZiel->text().trimmed() != z[S_ZIEL_KM]);
    const MainNav::NavWerte n = nav->nav_auslesen();
    a.ortName = ui->comboUplatz->currentText() != z[S_ORT];
    // Both sides go through zuDb, so that coordinates are compared in one notation. Files just
    // picked have no counterpart in the row, so their mere presence counts as a change.
    a.ortDaten = Zahlen::zuDb(n[0]) != Zahlen::zuDb(z[S_LAT]) || Zahlen::zuDb(n[1]) != Zahlen::zuDb(z[S_LON])
                 || n[2] != z[S_HOEHE] || !nav->navDateiPfad.isEmpty() || !nav->listNav.isEmpty();
    // Nothing is compared here: the component collects what is to be added or removed, and one
    // filled list is enough.
    a.fotos = !foto->pfadFoto.isEmpty() || !foto->pfadText.isEmpty() || !foto->pfadZuLoeschen.isEmpty()
              || !foto->pfadZuLoeschenText.isEmpty();
    return a;
}

// A column name cannot be bound, so it is joined into the statement; callers pass constants for
// it, not input, while the value is bound. Exactly one row must be hit, so an event that no longer
// exists counts as a failure.
bool MainTrip::ereignisSetzen(const QString &ergId, const QString &spalte, const QVariant &wert)
{
    QSqlQuery q;
    return DbHelfer::ausfuehren(q, "UPDATE tblereignis SET " + spalte + " = ? WHERE erg_id = ?", {wert, ergId},
                                "MainTrip::ereignisSetzen " + spalte)
           && q.numRowsAffected() == 1;
}

// The leg gets the row of its new values; a row other records share stays as they show it.
bool MainTrip::etappeAendern(const QString &ergId, bool kette)
{
    // Starts from the stored leg and lays the form over it. Readings and totals therefore stay as
    // stored unless the chain was changed.
    const QString tripId = ui->labelTrip_id_f->text();
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q, "SELECT " + ETAPPEN_SPALTEN.join(", ") + " FROM tblreisetagestrip WHERE trip_id = ?",
                              {tripId}, "MainTrip::etappeAendern")
        || !q.next())
        return false;
    Spaltenwerte werte;
    // Position i of the result belongs to name i, because the query was built from the same list.
    for (int i = 0; i < ETAPPEN_SPALTEN.size(); ++i)
        werte << qMakePair(ETAPPEN_SPALTEN.at(i), q.value(i));
    const std::array<QString, 4> w = wetter->wetter_auslesen();
    setzen(werte, "trip_von", alsText(ui->lineVon->text()));
    setzen(werte, "trip_bis", alsText(ui->lineNach->text()));
    setzen(werte, "trip_bemerkungen", alsText(ui->textUplatzBem->toPlainText()));
    setzen(werte, "wetter_allg", Zahlen::leerAlsNull(w[0]));
    setzen(werte, "wetter_bem", alsText(w[1]));
    setzen(werte, "wetter_min", alsText(w[2]));
    setzen(werte, "wetter_max", alsText(w[3]));
    if (kette) {
        // The start reading comes from the stored row, not from the locked field.
        const QString startKm = q.value(ETAPPEN_SPALTEN.indexOf("trip_startKm")).toString();
        const QString zielKm = ui->lineKmZiel->text().trimmed();
        const int tagesKm = TagestripRegeln::tagesKm(startKm, zielKm);
        setzen(werte, "trip_zielKm", zielKm);
        setzen(werte, "trip_tagesKm", QString::number(tagesKm));
        // km_last leaves out the loaded record by the id in labelErg_id, so the total builds on
        // the leg before it. The form must not be reset before this point.
        setzen(werte, "trip_gesamtKm", QString::number(TagestripRegeln::gesamtKm(tagesKm, km_last())));
    }
    // An empty id means failure. The reference described by ETAPPE_DES_EREIGNISSES is passed along
    // so that the event ends up naming the row with the new values.
    return !Wertzeilen::aendern(Wertzeilen::Art::Tagestrip, ETAPPE_DES_EREIGNISSES, ergId, tripId, werte).isEmpty();
}

// An unchanged date counts as success without a write, as a change of the chain may concern the
// destination alone.
bool MainTrip::datumAendern(const QString &ergId)
{
    const QString datum = Zahlen::datumZuDb(ui->dateTrip->date());
    return datum == geladen[S_DATUM] || ereignisSetzen(ergId, "erg_dat_von", datum);
}

// A new name moves this record to the place of that name; only a place no other record or contact
// uses is renamed where it stands, so no one else's place changes.
bool MainTrip::ortAendern(const QString &ergId, bool ortDaten)
{
    // Four cases: the same name changes the place data; a new name renames a place used by this
    // record alone; a known name without new data switches to that place; otherwise the component
    // stores a place under the name with the data shown.
    const QString alteId = ui->labelOrt_id_f->text();
    const QString name = ui->comboUplatz->currentText();
    QString neueId;
    // Tells whether nav took part. Its speicherFehler describes its own last action, so it is not
    // asked when the stored place was simply chosen.
    bool mitKomponente = true;
    if (name == geladen[S_ORT]) {
        // Coordinates and files: the component keeps a shared row as the others show it.
        neueId = nav->nav_upd();
    } else {
        const QString vorhanden = DbHelfer::finden("tblorte", "ort_id", {{"ort_bezeichnung", name}});
        // One user means this event alone, since it still refers to the place at this point. A
        // reserved row is not renamed even then.
        const bool eigene = !Wertzeilen::reserviert(Wertzeilen::Art::Ort, alteId)
                            && Wertzeilen::nutzer(Wertzeilen::Art::Ort, alteId) == 1;
        if (vorhanden.isEmpty() && eigene) {
            // Coordinates and files come first, because nav_upd returns the id of the row that
            // then gets the new name.
            neueId = nav->nav_upd();
            QSqlQuery q;
            if (!nav->speicherFehler && !neueId.isEmpty()
                && !DbHelfer::ausfuehren(q, "UPDATE tblorte SET ort_bezeichnung = ? WHERE ort_id = ?",
                                         {name, neueId}, "MainTrip::ortAendern"))
                return false;
        } else if (!vorhanden.isEmpty() && !ortDaten) {
            neueId = vorhanden; // the chosen place as it is stored
            mitKomponente = false;
        } else {
            // A place of that name with the coordinates and files the panel shows.
            neueId = nav->ort_speichNav(name);
        }
    }
    if (mitKomponente && nav->speicherFehler) {
        komponenteGemeldet = true;
        return false;
    }
    if (neueId.isEmpty())
        return false;
    // The place was changed in its own row, so the event already names the right one and nothing
    // is to be released.
    if (neueId == alteId)
        return true;
    // The event has to leave the old place before that is released, or it would still count as one
    // of its users.
    if (!ereignisSetzen(ergId, ORT_DES_EREIGNISSES.spalte, neueId))
        return false;
    return Wertzeilen::freigeben(Wertzeilen::Art::Ort, alteId) != Wertzeilen::Freigabe::Fehler;
}

// Runs after the transaction of the other changes. The component applies the collected additions
// and removals and returns the id of the resulting set, which can differ from the old one; an
// empty id is stored as NULL.
bool MainTrip::fotosAendern(const QString &ergId)
{
    const QString alteId = ui->labelFoto_id_f->text();
    const QString neueId = foto->foto_upd();
    if (foto->speicherFehler) {
        komponenteGemeldet = true;
        return false;
    }
    if (neueId == alteId)
        return true;
    if (!ereignisSetzen(ergId, "foto_id_f", Zahlen::leerAlsNull(neueId))) {
        // The event still names the old set, so the new one has no user and is released; the old
        // one stays as it was.
        foto->satz_freigeben(neueId);
        return false;
    }
    return foto->satz_freigeben(alteId);
}

void MainTrip::trip_update()
{
    // No record is loaded when the size differs. The comparisons below index geladen by the S_
    // positions and need the full row.
    if (geladen.size() != S_ANZAHL)
        return;
    if (!melden->frageUpdate()) {
        // Declining is a cancel: the typed changes are dropped and the form goes back to a new
        // entry.
        trip_abbrechen();
        return;
    }
    // Has to come before any trip_clear, which empties both the form and the copy it is compared
    // with.
    const Aenderung a = aenderungFeststellen();
    if (!a.irgendeine()) {
        melde(Meldung::Art::Info, tr("Es wurden keine Änderungen festgestellt.\nKein Update erforderlich."));
        trip_clear();
        return;
    }
    // Bad input keeps the record loaded, so nothing typed is lost.
    if (!check_uplatz() || (a.kette && !check_eingabe(km_last())))
        return;

    // Decides further down whether a failure still needs the general message.
    komponenteGemeldet = false;
    // The ids come from the labels and the values from the form, so the reset follows the writing.
    // It also reads the table again, which then shows the stored state when the message appears.
    const Ausgang ausgang = aendern(a);
    trip_clear();
    if (ausgang == Ausgang::Erledigt)
        melde(Meldung::Art::Info, tr("Das Update ist abgeschlossen"));
    // The photo component names only what it could not store; that the rest is stored, the window says.
    else if (ausgang == Ausgang::Teilweise || !komponenteGemeldet)
        melde(Meldung::Art::Warnung, tr("Das Update konnte NICHT vollständig gespeichert werden.\nDie Tabelle zeigt "
                                        "den gespeicherten Stand."));
}

// Leg, date and place together or not at all. The photos come after: removing one deletes its file,
// which no rollback could bring back.
MainTrip::Ausgang MainTrip::aendern(const Aenderung &a)
{
    const QString ergId = ui->labelErg_id->text();
    // Also decides the outcome below: a photo failure is partial if something else was stored
    // before it.
    const bool ohneFotos = a.etappe || a.kette || a.ortName || a.ortDaten;
    if (ohneFotos) {
        // The inner block ends the transaction before the photos are handled.
        Transaktion transaktion("MainTrip::aendern");
        if (!transaktion.offen())
            return Ausgang::Fehler;
        // Evaluated from left to right: leg, date, place, commit. The first failure ends the
        // chain, and the return leaves the transaction without a commit.
        if (((a.etappe || a.kette) && !etappeAendern(ergId, a.kette)) || (a.kette && !datumAendern(ergId))
            || ((a.ortName || a.ortDaten) && !ortAendern(ergId, a.ortDaten)) || !transaktion.abschliessen())
            return Ausgang::Fehler;
    }
    if (!a.fotos || fotosAendern(ergId))
        return Ausgang::Erledigt;
    // If a remark and a photo were changed and the photo fails, the remark is already committed:
    // Teilweise. If the photo was the only change, nothing was stored: Fehler.
    return ohneFotos ? Ausgang::Teilweise : Ausgang::Fehler;
}

void MainTrip::trip_abbrechen()
{
    trip_clear();
}

// Deletes the loaded record if it is the newest of its trip, so no later leg loses the one it
// starts from. Declining the question leaves the record loaded, unlike in trip_update.
void MainTrip::trip_delete()
{
    if (geladen.size() != S_ANZAHL || !letzteGeladen)
        return;
    if (!melden->frage(tr("ACHTUNG: Datensatz wirklich löschen?\nDieser Vorgang kann NICHT rückgängig gemacht "
                          "werden.\nAlle verknüpften Einträge (Orte, Trip, Fotos) werden ebenfalls entfernt,\nsofern "
                          "sie nicht von anderen Datensätzen referenziert werden.")))
        return;
    // Leg, place and photo set go with the record when it was their last user, a contact counting as
    // one; or nothing goes. The set's files stay in their folders: a deleted day trip takes no photo or
    // text off the disk.
    Transaktion transaktion("MainTrip::trip_delete");
    QSqlQuery q;
    // The event goes first: while it exists, it would still count as a user of its leg, place and
    // photo set, and they could not be released. Anything but exactly one deleted row is an error.
    if (!transaktion.offen()
        || !DbHelfer::ausfuehren(q, "DELETE FROM tblereignis WHERE erg_id = ?", {ui->labelErg_id->text()},
                                 "MainTrip::trip_delete")
        || q.numRowsAffected() != 1) {
        melde(Meldung::Art::Warnung, tr("Fehler beim Löschen aus tblereignis!"));
        return;
    }
    // A row kept because others still use it is a normal outcome; just a real error stops the
    // deletion.
    const auto freigegeben = [](Wertzeilen::Art art, const QString &id) {
        return Wertzeilen::freigebenStreng(art, id) != Wertzeilen::Freigabe::Fehler;
    };
    if (!freigegeben(Wertzeilen::Art::Tagestrip, ui->labelTrip_id_f->text())
        || !freigegeben(Wertzeilen::Art::Ort, ui->labelOrt_id_f->text())
        || !freigegeben(Wertzeilen::Art::Fotos, ui->labelFoto_id_f->text()) || !transaktion.abschliessen()) {
        melde(Meldung::Art::Warnung, tr("Der Datensatz konnte NICHT gelöscht werden"));
        return;
    }
    // The form is reset first, so the table behind the message no longer lists the record and the
    // next leg chains to the one before it.
    trip_clear();
    melde(Meldung::Art::Info, tr("Datensatz wurde erfolgreich gelöscht."));
}
