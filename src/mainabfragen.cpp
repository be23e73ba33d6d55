/*
 * Lists and sums stored trip records in four read-only views behind one menu: contacts, day-trip
 * legs, trip costs and saved PDF texts. Choosing a trip in a combo box fires a slot that refills
 * the date lists where the view has them, then builds a query, loads the view's model and, for
 * legs and costs, adds up a column into a label. Combo boxes are the state the slots share:
 * queries read the current trip, category and dates from them, and an empty trip entry means
 * nothing is chosen. Column lists and SELECT lists must keep the same order, because loading,
 * highlighting and summing go by position.
 */
#include "mainabfragen.h"
#include "ui_mainabfragen.h"

#include "bildschirm.h"
#include "dateiliste.h"
#include "dbhelfer.h"
#include "fenster.h"
#include "meldung.h"
#include "pfade.h"
#include "stammdaten.h"
#include "zahlen.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLocale>
#include <QPalette>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QUrl>

namespace {
// The trip-cost category of refuelling: refuellings have their own log and stay out of the cost query.
const QString REISEKOST_ID_TANKEN = QStringLiteral("6");
// Only real trips are offered; the catch-all trips have nothing to query by trip.
const QString REISE_ECHT_FILTER =
    QStringLiteral("WHERE reise_bezeichnung NOT IN ('', 'Allgemein - Keine Vivar', 'Sonstige')");

// Places are joined LEFT: a record whose place row is missing must still be listed and summed.
const QString SQL_KONTAKTE = QStringLiteral(
    "SELECT tblkontakt.kon_id, tblkontakt.reise_id_f, tblkontakt.ort_id_f, tblkontakt.foto_id_f, "
    "tblreise.reise_bezeichnung, tblorte.ort_bezeichnung, tblkontakt.kon_wann, tblkontakt.kon_nachname, "
    "tblkontakt.kon_vorname, tblkontakt.kon_ort, tblkontakt.kon_land, tblkontakt.kon_tel1, tblkontakt.kon_tel2, "
    "tblkontakt.kon_email, tblkontakt.kon_website, tblkontakt.kon_bemerkungen, "
    "CASE WHEN IFNULL(tblkontakt.foto_id_f, '') = '' THEN NULL ELSE 'Fotos vorhanden' END "
    "FROM tblkontakt LEFT JOIN tblreise ON tblreise.reise_id = tblkontakt.reise_id_f "
    "LEFT JOIN tblorte ON tblorte.ort_id = tblkontakt.ort_id_f ");

// Photo and text lists come with the legs in the same query.
const QString SQL_TRIPS = QStringLiteral(
    "SELECT tblereignis.erg_id, tblereignis.reise_id_f, tblereignis.ort_id_f, tblereignis.trip_id_f, "
    "tblereignis.foto_id_f, tblreise.reise_bezeichnung, tblereignis.erg_dat_von, tblreisetagestrip.trip_startKm, "
    "tblreisetagestrip.trip_zielKm, tblreisetagestrip.trip_tagesKm, tblreisetagestrip.trip_gesamtKm, "
    "tblreisetagestrip.trip_von, tblreisetagestrip.trip_bis, tblorte.ort_bezeichnung, tblorte.ort_lat, "
    "tblorte.ort_lon, tblorte.ort_hoehe, tblorte.ort_navDatei, tblreisetagestrip.trip_bemerkungen, "
    "tblreisetagestrip.wetter_allg, tblreisetagestrip.wetter_bem, tblreisetagestrip.wetter_min, "
    "tblreisetagestrip.wetter_max, tblfotos.foto_liste, tblfotos.foto_texte "
    "FROM tblereignis INNER JOIN tblreise ON tblreise.reise_id = tblereignis.reise_id_f "
    "INNER JOIN tblreisetagestrip ON tblreisetagestrip.trip_id = tblereignis.trip_id_f "
    "LEFT JOIN tblorte ON tblorte.ort_id = tblereignis.ort_id_f "
    "LEFT JOIN tblfotos ON tblfotos.foto_id = tblereignis.foto_id_f "
    "WHERE tblreise.reise_bezeichnung = ?");
// Zero-based position of trip_tagesKm in SQL_TRIPS and of "Tages Km" in spaltenTrip: five keys
// take 0 to 4, then trip name 5, date 6, start 7, target 8, day's kilometres 9. A column inserted
// before it in both lists moves this number too, or db_trip adds up the wrong column.
const int TRIP_TAGESKM = 9;

// Cost and category are joined INNER, so an event lacking either row is neither listed nor summed,
// while a missing place only leaves its cell empty. The two placeholders are the trip name and the
// excluded category, in that order; conditions appended later bind their values after these.
const QString SQL_KOSTEN = QStringLiteral(
    "SELECT tblereignis.erg_id, tblereignis.reise_id_f, tblereignis.ort_id_f, tblereignis.kost_id_f, "
    "tblereignis.reisekost_id_f, tblreise.reise_bezeichnung, tblereignis.erg_dat_von, tblereignis.erg_km, "
    "tblreisekosten.reisekost_bezeichnung, tblkosten.kost_betrag, tblkosten.kost_betragEuro, "
    "tblorte.ort_bezeichnung, tblereignis.erg_bemerkungen "
    "FROM tblereignis INNER JOIN tblreise ON tblreise.reise_id = tblereignis.reise_id_f "
    "INNER JOIN tblkosten ON tblkosten.kost_id = tblereignis.kost_id_f "
    "INNER JOIN tblreisekosten ON tblreisekosten.reisekost_id = tblereignis.reisekost_id_f "
    "LEFT JOIN tblorte ON tblorte.ort_id = tblereignis.ort_id_f "
    "WHERE tblreise.reise_bezeichnung = ? AND tblereignis.reisekost_id_f != ?");
// These three are zero-based positions in SQL_KOSTEN and spaltenKosten alike. The first two choose
// the column to highlight, the last one the column to sum.
const int KOSTEN_VIVAR = 5;
const int KOSTEN_KOSTENSTELLE = 8;
const int KOSTEN_EURO = 10;

// Both fragments start with a space because they are glued directly onto a finished WHERE clause.
// BETWEEN includes both ends, so the same day as start and end selects that one day.
const QString SQL_DATUM_BEREICH = QStringLiteral(" AND tblereignis.erg_dat_von BETWEEN ? AND ?");
// The event id settles the order of several events on one day, so reloading gives the same
// sequence. It has to be appended last, after every AND condition.
const QString SQL_NACH_DATUM = QStringLiteral(" ORDER BY tblereignis.erg_dat_von, tblereignis.erg_id");

// Key columns carry the plain database name as their title and are not translated, unlike the
// visible titles, which go through tr().
Tabellenspalte schluessel(const char *name)
{
    return {Tabellenspalte::Art::Schluessel, QString::fromLatin1(name)};
}

// The header of an empty list: the model holds the header items only.
void kopfSetzen(QStandardItemModel *modell, const QList<Tabellenspalte> &spalten)
{
    // clear() drops the header items and the column count together with the rows, so both have to
    // be set again afterwards. The model takes ownership of the new header items.
    modell->clear();
    modell->setColumnCount(spalten.size());
    for (int i = 0; i < spalten.size(); ++i)
        modell->setHorizontalHeaderItem(i, new QStandardItem(spalten.at(i).titel));
}

// The column the list is ordered or filtered by is shown green.
void spalteMarkieren(QStandardItemModel *modell, int spalte)
{
    const QBrush gruen(Qt::green, Qt::SolidPattern);
    modell->setHeaderData(spalte, Qt::Horizontal, gruen, Qt::BackgroundRole);
    // Colours are set on the cells that exist now, so this has to run after loading; rows added
    // later stay unmarked. On an empty model only the header turns green.
    for (int zeile = 0; zeile < modell->rowCount(); ++zeile) {
        if (QStandardItem *zelle = modell->item(zeile, spalte))
            zelle->setBackground(gruen);
    }
}

// Returns exactly one text per row, in row order, with an empty string where the model holds no
// item. The sum functions skip such entries instead of failing on them.
QStringList zellenTexte(const QStandardItemModel *modell, int spalte)
{
    QStringList texte;
    for (int zeile = 0; zeile < modell->rowCount(); ++zeile) {
        const QStandardItem *zelle = modell->item(zeile, spalte);
        texte << (zelle ? zelle->text() : QString());
    }
    return texte;
}

// The tables' one look through the palette: with a style sheet, fitting a long list to its cells takes
// several times as long.
void tabellenFarben(QTableView *tabelle)
{
    QPalette farben = tabelle->palette();
    // AlternateBase shows only in tables with alternating row colours switched on, which the
    // design_tab functions for trips, costs and texts do.
    farben.setColor(QPalette::Base, Qt::white);
    farben.setColor(QPalette::AlternateBase, QColor(192, 226, 241));
    farben.setColor(QPalette::Text, Qt::black);
    tabelle->setPalette(farben);
}

// Start list on its first, end list on its last date.
void ganzenBereichWaehlen(QComboBox *start, QComboBox *end)
{
    // Relies on both lists being sorted by date, earliest first, as the queries behind them
    // ensure. An empty list is left without a selection.
    if (start->count() > 0)
        start->setCurrentIndex(0);
    if (end->count() > 0)
        end->setCurrentIndex(end->count() - 1);
}

// Only a span narrower than the whole list counts as a date filter in the sum label.
bool bereichEingeschraenkt(const QComboBox *start, const QComboBox *end)
{
    // Texts are compared, not indexes, because the leg list can hold a day more than once. With
    // entries A, A, B, choosing the second A as start and B as end still counts as the whole span;
    // choosing B as start counts as narrowed.
    return start->count() > 0 && end->count() > 0 &&
           (start->currentText() != start->itemText(0) || end->currentText() != end->itemText(end->count() - 1));
}
} // namespace

// Signals are connected before the combo boxes are filled, and the message object is created
// before the first query. The window starts on its menu frame, with the four view frames hidden
// and the trip and category lists loaded once.
MainAbfragen::MainAbfragen(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainAbfragen)
{
    ui->setupUi(this);
    Bildschirm::anpassen(this);

    connect(ui->pushBackStart, &QPushButton::clicked, this, &MainAbfragen::back_start);
    connect(ui->pushKontakte, &QPushButton::clicked, this, &MainAbfragen::kontakte_zeigen);
    connect(ui->pushBackKon, &QPushButton::clicked, this, &MainAbfragen::kontakte_hide);
    connect(ui->pushVorname, &QPushButton::clicked, this, &MainAbfragen::kon_vorname);
    connect(ui->pushNachname, &QPushButton::clicked, this, &MainAbfragen::kon_nachname);
    connect(ui->pushKontakteReisen, &QPushButton::clicked, this, &MainAbfragen::kon_reise);
    connect(ui->pushTagestrip, &QPushButton::clicked, this, &MainAbfragen::trip_zeigen);
    connect(ui->pushBackTrip, &QPushButton::clicked, this, &MainAbfragen::trip_hide);
    connect(ui->comboTripReise, &QComboBox::currentTextChanged, this, &MainAbfragen::trip_reise_changed);
    connect(ui->pushTripFilterAnwenden, &QPushButton::clicked, this, &MainAbfragen::trip_filter_anwenden);
    connect(ui->pushTripFilterReset, &QPushButton::clicked, this, &MainAbfragen::trip_filter_reset);
    connect(ui->pushReisekosten, &QPushButton::clicked, this, &MainAbfragen::kosten_zeigen);
    connect(ui->pushBackKosten, &QPushButton::clicked, this, &MainAbfragen::kosten_hide);
    connect(ui->pushKostenNeu, &QPushButton::clicked, this, &MainAbfragen::tabKosten_clear);
    connect(ui->comboKostenReise, &QComboBox::currentTextChanged, this, &MainAbfragen::kosten_reise_changed);
    connect(ui->comboKostenKat, &QComboBox::currentTextChanged, this, &MainAbfragen::db_kostenKat);
    connect(ui->pushKostenFilterAnwenden, &QPushButton::clicked, this, &MainAbfragen::kosten_filter_anwenden);
    connect(ui->pushKostenFilterReset, &QPushButton::clicked, this, &MainAbfragen::kosten_filter_reset);
    connect(ui->pushTexte, &QPushButton::clicked, this, &MainAbfragen::texte_zeigen);
    connect(ui->pushBackTexte, &QPushButton::clicked, this, &MainAbfragen::texte_hide);
    connect(ui->comboTexteReise, &QComboBox::currentTextChanged, this, &MainAbfragen::db_texte);
    connect(ui->tableTexte, &QTableView::doubleClicked, this, &MainAbfragen::pdf_edit);

    // Created without a parent, so the destructor has to delete it. It must exist before
    // reise_combo and kostenstelle_combo run below, since both report a failed query through it.
    melden = new Meldung(nullptr);

    modelKon = new QStandardItemModel(0, 16, this);
    modelTabTrip = new QStandardItemModel(0, 25, this);
    modelTabKosten = new QStandardItemModel(0, 13, this);
    modelTexte = new QStandardItemModel(0, 3, this);

    for (QComboBox *auswahl : {ui->comboTripReise, ui->comboTripDatumStart, ui->comboTripDatumEnd,
                               ui->comboKostenReise, ui->comboKostenKat, ui->comboKostenDatumStart,
                               ui->comboKostenDatumEnd, ui->comboTexteReise})
        Bildschirm::radNurMitFokus(auswahl, ui->scrollArea);

    for (QTableView *tabelle : {ui->tableKontakte, ui->tableTrip, ui->tableReisekosten, ui->tableTexte})
        tabellenFarben(tabelle);
    for (QWidget *frame : {ui->frameKontakte, ui->frameTrip, ui->frameReisekosten, ui->frameTexte})
        frame->hide();

    reise_combo();
    kostenstelle_combo();
}

// The models are also children of the window; deleting one here takes it off the parent's list, so
// it is not deleted a second time. melden has no parent and would leak without its delete.
// Deleting ui frees only the structure of pointers, as the widgets belong to the window.
MainAbfragen::~MainAbfragen()
{
    delete modelKon;
    delete modelTabTrip;
    delete modelTabKosten;
    delete modelTexte;
    delete melden;
    delete ui;
}

// ---- pure parts ----

MainAbfragen::Datumsbereich MainAbfragen::datumPruefen(const QString &start, const QString &end)
{
    // Checked before the comparison, because an empty start sorts before every other text and
    // would otherwise pass as a valid range.
    if (start.isEmpty() || end.isEmpty())
        return Datumsbereich::Unvollstaendig;
    // This compares text, which matches the calendar only for dates written year first with
    // fixed-width month and day. Equal dates pass, giving a span of one day.
    if (start > end)
        return Datumsbereich::Umgekehrt;
    return Datumsbereich::Gueltig;
}

// Adds up whole kilometres and leaves out whatever does not read as an integer. For example "120",
// " 80 ", "" and "abc" give 200. An empty list gives 0.
qint64 MainAbfragen::kmSumme(const QStringList &tagesKm)
{
    qint64 summe = 0;
    for (const QString &text : tagesKm) {
        bool ok = false;
        const qint64 km = QLocale::c().toLongLong(text.trimmed(), &ok);
        if (ok)
            summe += km;
    }
    return summe;
}

// Only texts that Zahlen::lesbar accepts count towards the sum; an empty or unreadable amount adds
// nothing and raises no message, although its row still counts as an entry in the label.
double MainAbfragen::euroSumme(const QStringList &euro)
{
    double summe = 0.0;
    for (const QString &text : euro) {
        double betrag = 0.0;
        if (Zahlen::lesbar(text, &betrag))
            summe += betrag;
    }
    return summe;
}

// Trims each name and drops the blank ones, keeping the order of the stored list. Without the
// check, db_texte would add a table row with no file name to open.
QStringList MainAbfragen::textNamen(const QString &liste)
{
    QStringList namen;
    for (const QString &teil : DateiListe::lesen(liste)) {
        const QString name = teil.trimmed();
        if (!name.isEmpty())
            namen << name;
    }
    return namen;
}

// Turns the result of datumPruefen into a warning for the user and a yes or no for the caller.
// Only the two slots that apply a filter ask it; the loading functions themselves take the dates
// as they stand.
bool MainAbfragen::datumValid(const QString &start, const QString &end)
{
    switch (datumPruefen(start, end)) {
    case Datumsbereich::Unvollstaendig:
        warnen(tr("Bitte Start- und Enddatum auswählen."));
        return false;
    case Datumsbereich::Umgekehrt:
        warnen(tr("Ungültiger Datumsbereich:\nDas Enddatum liegt VOR dem Startdatum."));
        return false;
    case Datumsbereich::Gueltig:
        break;
    }
    return true;
}

// ---- window ----

QList<Tabellenspalte> MainAbfragen::spaltenKon()
{
    // Must follow the SELECT list of SQL_KONTAKTE one for one, 17 entries. The sort slots pass
    // positions from this list: 4 is the trip, 7 the surname, 8 the first name.
    return {schluessel("kon_id"),
            schluessel("reise_id_f"),
            schluessel("ort_id_f"),
            schluessel("foto_id_f"),
            Tabellenspalte::begriff(tr("Vivar")),
            Tabellenspalte::text(tr("Wo")),
            Tabellenspalte::text(tr("Wann")),
            Tabellenspalte::text(tr("Nachname")),
            Tabellenspalte::text(tr("Vorname")),
            Tabellenspalte::text(tr("Ort")),
            Tabellenspalte::text(tr("Land")),
            Tabellenspalte::text(tr("Telefon 1")),
            Tabellenspalte::text(tr("Telefon 2")),
            Tabellenspalte::text(tr("Email")),
            Tabellenspalte::text(tr("Website")),
            Tabellenspalte::text(tr("Bemerkungen")),
            Tabellenspalte::text(tr("Fotos"))};
}

// Follows SQL_TRIPS one for one, 25 entries. TRIP_TAGESKM and the highlighted column 5 in db_trip
// point into this order.
QList<Tabellenspalte> MainAbfragen::spaltenTrip()
{
    return {schluessel("erg_id"),
            schluessel("reise_id_f"),
            schluessel("ort_id_f"),
            schluessel("trip_id_f"),
            schluessel("foto_id_f"),
            Tabellenspalte::begriff(tr("Vivar")),
            Tabellenspalte::text(tr("Datum")),
            Tabellenspalte::zahl(tr("Km Start")),
            Tabellenspalte::zahl(tr("Km Ziel")),
            Tabellenspalte::zahl(tr("Tages Km")),
            Tabellenspalte::zahl(tr("Gesamt Km")),
            Tabellenspalte::text(tr("Von")),
            Tabellenspalte::text(tr("Nach")),
            Tabellenspalte::text(tr("Übernachtungsplatz")),
            Tabellenspalte::zahl(tr("Nav Breite")),
            Tabellenspalte::zahl(tr("Nav Länge")),
            Tabellenspalte::text(tr("Höhe")),
            Tabellenspalte::text(tr("Nav Datei")),
            Tabellenspalte::text(tr("Bemerkungen")),
            Tabellenspalte::text(tr("Wetter")),
            Tabellenspalte::text(tr("Wetter Bem")),
            Tabellenspalte::text(tr("Temp Min")),
            Tabellenspalte::text(tr("Temp Max")),
            Tabellenspalte::text(tr("Fotos")),
            Tabellenspalte::text(tr("Texte"))};
}

// Follows SQL_KOSTEN one for one, 13 entries; the KOSTEN_ constants are positions in it.
QList<Tabellenspalte> MainAbfragen::spaltenKosten()
{
    return {schluessel("erg_id"),
            schluessel("reise_id_f"),
            schluessel("ort_id_f"),
            schluessel("kost_id_f"),
            schluessel("reisekost_id_f"),
            Tabellenspalte::begriff(tr("Vivar")),
            Tabellenspalte::text(tr("Datum")),
            Tabellenspalte::zahl(tr("Km")),
            Tabellenspalte::text(tr("Kostenstelle")),
            Tabellenspalte::geld(tr("Betrag")),
            Tabellenspalte::geld(tr("Euro")),
            Tabellenspalte::text(tr("Ort")),
            Tabellenspalte::text(tr("Bemerkungen"))};
}

// Matches the three items db_texte puts together by hand for each row, not a SELECT list. pdf_edit
// relies on the file name being at position 2.
QList<Tabellenspalte> MainAbfragen::spaltenTexte()
{
    return {Tabellenspalte::begriff(tr("Vivar")), Tabellenspalte::text(tr("Datum")),
            Tabellenspalte::text(tr("Texte"))};
}

void MainAbfragen::warnen(const QString &text)
{
    message = text;
    melden->zeigen(Meldung::Art::Warnung, message);
}

// Sets the visibility of all five frames, the menu included, by comparing each with the argument,
// so exactly the given one remains on show whatever was visible before.
void MainAbfragen::nurFrameZeigen(QWidget *frame)
{
    for (QWidget *f : {static_cast<QWidget *>(ui->frameMenus), static_cast<QWidget *>(ui->frameKontakte),
                       static_cast<QWidget *>(ui->frameTrip), static_cast<QWidget *>(ui->frameReisekosten),
                       static_cast<QWidget *>(ui->frameTexte)})
        f->setVisible(f == frame);
}

// Hides just the given frame, which is enough because nurFrameZeigen left it as the only one
// visible.
void MainAbfragen::zumMenue(QWidget *frame)
{
    frame->hide();
    ui->frameMenus->show();
}

// The query must return the date in its first column, sorted ascending, since the first and last
// rows become the preselected span. fehlerText needs a %1, which receives the database error.
void MainAbfragen::datumListenFuellen(QComboBox *start, QComboBox *end, const QString &sql, const QVariantList &werte,
                                      const QString &fehlerText)
{
    // Emptied before the query, so a failure leaves no dates of the previous trip behind. With
    // both lists empty the loading functions add no date condition and show the whole trip.
    start->clear();
    end->clear();
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q, sql, werte, "MainAbfragen::datumListenFuellen:")) {
        warnen(fehlerText.arg(q.lastError().text()));
        return;
    }
    while (q.next()) {
        start->addItem(q.value(0).toString());
        end->addItem(q.value(0).toString());
    }
    // Needed above all for the end list: a combo box selects the first item added to it, so
    // without this both lists would stand on the earliest day.
    ganzenBereichWaehlen(start, end);
}

void MainAbfragen::back_start()
{
    Fenster::zurueckZumStart(this);
}

void MainAbfragen::reise_combo()
{
    // Clearing a list that stood on a trip reports the change, so its frame empties itself.
    const QList<QComboBox *> listen = {ui->comboTripReise, ui->comboKostenReise, ui->comboTexteReise};
    // All lists are emptied first and then given a blank entry, which becomes the current one and
    // stands for no trip. If the query below fails, that blank entry is all they offer.
    for (QComboBox *liste : listen)
        liste->clear();
    for (QComboBox *liste : listen)
        liste->addItem(QString());

    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q,
                              "SELECT reise_bezeichnung FROM tblreise " + REISE_ECHT_FILTER +
                                  " ORDER BY reise_bezeichnung COLLATE NOCASE",
                              {}, "MainAbfragen::reise_combo:")) {
        warnen(tr("Datenbank-Fehler beim Laden der Reisen:\n%1").arg(q.lastError().text()));
        return;
    }
    while (q.next()) {
        // The lists hold the display form of the name, so the slots pass the chosen text through
        // Stammdaten::kanon before comparing it with the database.
        const QString name = Stammdaten::anzeige(q.value(0).toString());
        for (QComboBox *liste : listen)
            liste->addItem(name);
    }
}

// ---- contacts ----

void MainAbfragen::kontakte_zeigen()
{
    nurFrameZeigen(ui->frameKontakte);
    // The view opens with headers only. Contacts are loaded once one of the three order buttons is
    // pressed.
    design_tabKon();
}

void MainAbfragen::kontakte_hide()
{
    zumMenue(ui->frameKontakte);
}

void MainAbfragen::design_tabKon()
{
    kopfSetzen(modelKon, spaltenKon());
    Tabellenlader::zeigen(ui->tableKontakte, modelKon, spaltenKon());
}

void MainAbfragen::kon_vorname()
{
    kon_filter("ORDER BY tblkontakt.kon_vorname COLLATE NOCASE", 8);
}

void MainAbfragen::kon_nachname()
{
    kon_filter("ORDER BY tblkontakt.kon_nachname COLLATE NOCASE", 7);
}

// COLLATE NOCASE belongs to the first name only; the trip names sort by the column's own
// collation.
void MainAbfragen::kon_reise()
{
    kon_filter("ORDER BY tblreise.reise_bezeichnung, tblkontakt.kon_vorname COLLATE NOCASE", 4);
}

// orderBy has to be a complete ORDER BY clause, because another sort term is appended to it with a
// comma. The contact id at the end gives contacts with equal names a fixed order.
void MainAbfragen::kon_filter(const QString &orderBy, int highlightCol)
{
    db_kon(SQL_KONTAKTE + orderBy + ", tblkontakt.kon_id");
    // Runs after loading, as the cells must exist to be coloured. After a failed load the table
    // has no rows and just the header is marked.
    spalteMarkieren(modelKon, highlightCol);
}

void MainAbfragen::db_kon(const QString &sql)
{
    QString fehler;
    if (!Tabellenlader::laden(modelKon, sql, {}, spaltenKon(), &fehler)) {
        // Puts the table back to bare headers before the warning appears, so no earlier or
        // half-loaded list stands behind the message.
        design_tabKon();
        warnen(tr("Datenbank-Fehler beim Laden der Kontakte:\n%1").arg(fehler));
        return;
    }
    Tabellenlader::zeigen(ui->tableKontakte, modelKon, spaltenKon());
}

// ---- day trips ----

void MainAbfragen::trip_zeigen()
{
    nurFrameZeigen(ui->frameTrip);
    trip_leeren();
}

// Brings the view back to its state without a trip. It serves both opening the frame and choosing
// the blank entry.
void MainAbfragen::trip_leeren()
{
    design_tabTrip();
    ui->comboTripDatumStart->clear();
    ui->comboTripDatumEnd->clear();
    ui->labelTripSumme->setText(tr("Tageskilometer-Summe: –"));
}

void MainAbfragen::trip_hide()
{
    zumMenue(ui->frameTrip);
}

void MainAbfragen::design_tabTrip()
{
    kopfSetzen(modelTabTrip, spaltenTrip());
    ui->tableTrip->setAlternatingRowColors(true);
    Tabellenlader::zeigen(ui->tableTrip, modelTabTrip, spaltenTrip());
}

void MainAbfragen::trip_reise_changed()
{
    if (ui->comboTripReise->currentText().isEmpty()) {
        trip_leeren();
        return;
    }
    // The date lists must be refilled before loading, because db_trip reads its range from them.
    // In the other order the new trip would be filtered by the previous trip's dates.
    tripDatum_combo();
    db_trip();
}

void MainAbfragen::tripDatum_combo()
{
    // One entry per leg, so the lists count the legs of a day.
    datumListenFuellen(ui->comboTripDatumStart, ui->comboTripDatumEnd,
                       "SELECT tblereignis.erg_dat_von FROM tblereignis INNER JOIN tblreise ON "
                       "tblreise.reise_id = tblereignis.reise_id_f WHERE tblreise.reise_bezeichnung = ? "
                       "AND tblereignis.trip_id_f IS NOT NULL ORDER BY tblereignis.erg_dat_von",
                       {Stammdaten::kanon(ui->comboTripReise->currentText())},
                       tr("Datenbank-Fehler beim Laden der Trip-Daten:\n%1"));
}

void MainAbfragen::trip_filter_anwenden()
{
    if (datumValid(ui->comboTripDatumStart->currentText(), ui->comboTripDatumEnd->currentText()))
        db_trip();
}

// Needs no datumValid call: the lists are sorted, so the first entry cannot lie after the last,
// and empty lists simply mean no date filter.
void MainAbfragen::trip_filter_reset()
{
    ganzenBereichWaehlen(ui->comboTripDatumStart, ui->comboTripDatumEnd);
    db_trip();
}

// Reads trip and dates from the combo boxes, loads the matching legs and writes their kilometre
// sum into the label. The table is reset first, so each early return leaves an empty list rather
// than an outdated one.
void MainAbfragen::db_trip()
{
    design_tabTrip();
    const QString reise = ui->comboTripReise->currentText();
    if (reise.isEmpty()) {
        ui->labelTripSumme->setText(tr("Tageskilometer-Summe: –"));
        return;
    }
    const QString datumStart = ui->comboTripDatumStart->currentText();
    const QString datumEnd = ui->comboTripDatumEnd->currentText();
    // A range needs both ends; with either one missing the date condition is left out altogether.
    const bool datumFilter = !datumStart.isEmpty() && !datumEnd.isEmpty();

    QString sql = SQL_TRIPS;
    // Values are bound by position, so they are added in the order of the placeholders: trip name
    // first, then start and end.
    QVariantList werte = {Stammdaten::kanon(reise)};
    if (datumFilter) {
        sql += SQL_DATUM_BEREICH;
        werte << datumStart << datumEnd;
    }
    sql += SQL_NACH_DATUM;

    QString fehler;
    if (!Tabellenlader::laden(modelTabTrip, sql, werte, spaltenTrip(), &fehler)) {
        design_tabTrip();
        warnen(tr("Datenbank-Fehler beim Laden der Trip-Daten:\n%1").arg(fehler));
        return;
    }
    Tabellenlader::zeigen(ui->tableTrip, modelTabTrip, spaltenTrip());
    spalteMarkieren(modelTabTrip, 5);

    // The sum is taken from the loaded cells, not from a second query, so it covers the same rows
    // as the table and the entry count.
    const qint64 km = kmSumme(zellenTexte(modelTabTrip, TRIP_TAGESKM));
    const QString anzahl = QString::number(modelTabTrip->rowCount());
    // The query carries the date condition even for the full span; the label names the dates only
    // when the choice is narrower than the list.
    if (datumFilter && bereichEingeschraenkt(ui->comboTripDatumStart, ui->comboTripDatumEnd))
        ui->labelTripSumme->setText(QStringLiteral("Tageskilometer-Summe (%1 bis %2): %3 km  [%4 Einträge]")
                                        .arg(datumStart, datumEnd, QString::number(km), anzahl));
    else
        ui->labelTripSumme->setText(
            QStringLiteral("Tageskilometer-Summe (gesamte Vivar): %1 km  [%2 Einträge]").arg(QString::number(km), anzahl));
}

// ---- trip costs ----

void MainAbfragen::kosten_zeigen()
{
    nurFrameZeigen(ui->frameReisekosten);
    kosten_leeren();
}

// The category list keeps its entry; it is offered again once a trip is chosen.
void MainAbfragen::kosten_leeren()
{
    design_tabKosten();
    ui->comboKostenDatumStart->clear();
    ui->comboKostenDatumEnd->clear();
    ui->labelKostenSumme->setText(tr("Kosten-Summe (Euro): –"));
    ui->labelKostenKat->hide();
    ui->comboKostenKat->hide();
}

void MainAbfragen::kosten_hide()
{
    zumMenue(ui->frameReisekosten);
}

// Counterpart to kosten_leeren, which hides both widgets while no trip is chosen.
void MainAbfragen::kostenKat_zeigen()
{
    ui->labelKostenKat->show();
    ui->comboKostenKat->show();
}

void MainAbfragen::design_tabKosten()
{
    kopfSetzen(modelTabKosten, spaltenKosten());
    ui->tableReisekosten->setAlternatingRowColors(true);
    Tabellenlader::zeigen(ui->tableReisekosten, modelTabKosten, spaltenKosten());
}

void MainAbfragen::kostenstelle_combo()
{
    // Clearing a list that stood on a category reports a change and so runs db_kostenKat, which
    // loads again if a trip is still chosen.
    ui->comboKostenKat->clear();
    ui->comboKostenKat->addItem(QString());
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q,
                              "SELECT reisekost_bezeichnung FROM tblreisekosten WHERE reisekost_id != ? "
                              "ORDER BY reisekost_bezeichnung COLLATE NOCASE",
                              {REISEKOST_ID_TANKEN}, "MainAbfragen::kostenstelle_combo:")) {
        warnen(tr("Datenbank-Fehler beim Laden der Kostenkategorien:\n%1").arg(q.lastError().text()));
        return;
    }
    while (q.next())
        ui->comboKostenKat->addItem(Stammdaten::anzeige(q.value(0).toString()));
}

void MainAbfragen::kosten_reise_changed()
{
    if (ui->comboKostenReise->currentText().isEmpty()) {
        kosten_leeren();
        return;
    }
    kostenKat_zeigen();
    // Dates come before loading here too, as db_kostenLaden takes its range from these lists.
    kostenDatum_combo();
    db_kostenReise();
}

// DISTINCT offers each day once, however many costs it has. The conditions keep out refuelling, as
// SQL_KOSTEN does, so a day with nothing but refuelling is not offered.
void MainAbfragen::kostenDatum_combo()
{
    datumListenFuellen(ui->comboKostenDatumStart, ui->comboKostenDatumEnd,
                       "SELECT DISTINCT tblereignis.erg_dat_von FROM tblereignis INNER JOIN tblreise ON "
                       "tblreise.reise_id = tblereignis.reise_id_f WHERE tblreise.reise_bezeichnung = ? "
                       "AND tblereignis.kost_id_f IS NOT NULL AND tblereignis.reisekost_id_f != ? "
                       "ORDER BY tblereignis.erg_dat_von",
                       {Stammdaten::kanon(ui->comboKostenReise->currentText()), REISEKOST_ID_TANKEN},
                       tr("Datenbank-Fehler beim Laden der Kosten-Daten:\n%1"));
}

void MainAbfragen::db_kostenKat()
{
    db_kostenLaden(ui->comboKostenKat->currentText());
}

// Passes an empty category, which db_kostenLaden reads as no category condition. The entry
// standing in the category list has no influence on this load.
void MainAbfragen::db_kostenReise()
{
    db_kostenLaden(QString());
}

void MainAbfragen::kosten_filter_anwenden()
{
    // The category list's empty entry stands for all categories.
    if (datumValid(ui->comboKostenDatumStart->currentText(), ui->comboKostenDatumEnd->currentText()))
        db_kostenKat();
}

void MainAbfragen::kosten_filter_reset()
{
    ganzenBereichWaehlen(ui->comboKostenDatumStart, ui->comboKostenDatumEnd);
    db_kostenKat();
}

void MainAbfragen::tabKosten_clear()
{
    // Refilling every trip list empties the day-trip and texts frames as well.
    reise_combo();
    // Comes after reise_combo, which has already put the trip list on its blank entry. A change
    // reported while the categories are cleared therefore finds no trip and starts no query.
    kostenstelle_combo();
    // Called explicitly because a trip list that already stood on the blank entry reports no
    // change and would leave the view as it was.
    kosten_leeren();
}

// Shared loader for all cost lists; an empty kat means all categories. Without a trip it resets
// only the label and leaves the table alone, since emptying the table is the job of kosten_leeren.
void MainAbfragen::db_kostenLaden(const QString &kat)
{
    const QString reise = ui->comboKostenReise->currentText();
    if (reise.isEmpty()) {
        ui->labelKostenSumme->setText(tr("Kosten-Summe (Euro): –"));
        return;
    }
    const QString datumStart = ui->comboKostenDatumStart->currentText();
    const QString datumEnd = ui->comboKostenDatumEnd->currentText();
    const bool datumFilter = !datumStart.isEmpty() && !datumEnd.isEmpty();
    const bool katFilter = !kat.isEmpty();

    QString sql = SQL_KOSTEN;
    // The order of the values mirrors the SQL text: trip, excluded refuelling category, then the
    // chosen category if there is one, then start and end. Moving one of the blocks below means
    // moving its text and its values together.
    QVariantList werte = {Stammdaten::kanon(reise), REISEKOST_ID_TANKEN};
    if (katFilter) {
        sql += " AND tblreisekosten.reisekost_bezeichnung = ?";
        werte << Stammdaten::kanon(kat);
    }
    if (datumFilter) {
        sql += SQL_DATUM_BEREICH;
        werte << datumStart << datumEnd;
    }
    sql += SQL_NACH_DATUM;

    QString fehler;
    if (!Tabellenlader::laden(modelTabKosten, sql, werte, spaltenKosten(), &fehler)) {
        design_tabKosten();
        warnen(tr("Datenbank-Fehler beim Laden der Reisekosten:\n%1").arg(fehler));
        return;
    }
    Tabellenlader::zeigen(ui->tableReisekosten, modelTabKosten, spaltenKosten());
    // Marks the category column when a category narrows the list, otherwise the trip column.
    spalteMarkieren(modelTabKosten, katFilter ? KOSTEN_KOSTENSTELLE : KOSTEN_VIVAR);

    // The shown amounts keep every stored number exactly, only with a comma.
    const QString summe = Zahlen::fest(euroSumme(zellenTexte(modelTabKosten, KOSTEN_EURO)), 2);
    const QString anzahl = QString::number(modelTabKosten->rowCount());
    // The texts go into a single arg() call, which replaces all markers in one pass. With chained
    // calls, a category name containing something like %2 would itself be filled in.
    if (katFilter)
        ui->labelKostenSumme->setText(
            QStringLiteral("Kosten-Summe (Euro, Kategorie '%1'): %2 €  [%3 Einträge]").arg(kat, summe, anzahl));
    else
        ui->labelKostenSumme->setText(
            QStringLiteral("Kosten-Summe (Euro, alle Kategorien): %1 €  [%2 Einträge]").arg(summe, anzahl));
}

// ---- saved texts ----

void MainAbfragen::texte_zeigen()
{
    nurFrameZeigen(ui->frameTexte);
    design_tabTexte();
}

void MainAbfragen::texte_hide()
{
    zumMenue(ui->frameTexte);
}

void MainAbfragen::design_tabTexte()
{
    kopfSetzen(modelTexte, spaltenTexte());
    ui->tableTexte->setAlternatingRowColors(true);
    Tabellenlader::zeigen(ui->tableTexte, modelTexte, spaltenTexte());
}

// Works in two steps: the trip name is resolved to its id, then the events of that id supply the
// text lists. The table is emptied first, so a blank entry, an unknown name or a failed query
// leaves only headers.
void MainAbfragen::db_texte()
{
    design_tabTexte();
    const QString reise = ui->comboTexteReise->currentText();
    if (reise.isEmpty())
        return;

    QSqlQuery idAbfrage;
    if (!DbHelfer::ausfuehren(idAbfrage, "SELECT reise_id FROM tblreise WHERE reise_bezeichnung = ? ORDER BY reise_id",
                              {Stammdaten::kanon(reise)}, "MainAbfragen::db_texte:")) {
        warnen(tr("Datenbank-Fehler beim Laden der Vivar-ID:\n%1").arg(idAbfrage.lastError().text()));
        return;
    }
    // No match ends quietly with an empty table. If several trips share the name, the first one by
    // reise_id is used.
    if (!idAbfrage.next())
        return;
    const QString reiseId = idAbfrage.value(0).toString();

    // Only the events' sets: texts filed with a contact belong to the contact, not to the trip.
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q,
                              "SELECT tblereignis.erg_dat_von, tblreise.reise_bezeichnung, tblfotos.foto_texte "
                              "FROM tblereignis INNER JOIN tblreise ON tblreise.reise_id = tblereignis.reise_id_f "
                              "INNER JOIN tblfotos ON tblfotos.foto_id = tblereignis.foto_id_f "
                              "WHERE tblereignis.reise_id_f = ? AND tblfotos.foto_texte IS NOT NULL" +
                                  SQL_NACH_DATUM,
                              {reiseId}, "MainAbfragen::db_texte:")) {
        warnen(tr("Datenbank-Fehler beim Laden der Texte:\n%1").arg(q.lastError().text()));
        return;
    }
    while (q.next()) {
        const QString vivar = Stammdaten::anzeige(q.value(1).toString());
        const QString datum = q.value(0).toString();
        // One event yields a row for each file name, repeating trip and date; a list without
        // usable names yields no row. Three names in a set thus become three rows that can be
        // opened separately.
        for (const QString &name : textNamen(q.value(2).toString())) {
            QList<QStandardItem *> zeile = {new QStandardItem(vivar), new QStandardItem(datum),
                                            new QStandardItem(name)};
            // Standard items are editable by default, and a double click could then start editing
            // the name instead of just opening the file.
            for (QStandardItem *zelle : zeile)
                zelle->setEditable(false);
            // The model takes ownership of the items, so nothing has to be deleted here.
            modelTexte->appendRow(zeile);
        }
    }
    // Shown again now that the rows are in, because design_tabTexte handed over the list while it
    // was still empty.
    Tabellenlader::zeigen(ui->tableTexte, modelTexte, spaltenTexte());
}

void MainAbfragen::pdf_edit(const QModelIndex &index)
{
    // A double click on trip or date does nothing; only the column with file names leads to a
    // file.
    if (index.column() != 2)
        return;
    const QString name = index.data().toString();
    if (name.isEmpty())
        return;
    // A name from the database is joined to the folder only as a bare file name.
    if (!DateiListe::sichererName(name)) {
        qDebug() << "MainAbfragen::pdf_edit: kein reiner Dateiname" << name;
        warnen(tr("Der Eintrag ist kein reiner Dateiname und wird nicht geöffnet:\n%1").arg(name));
        return;
    }
    // Folder and name are joined without a separator, so Pfade::pdfTexte() has to end with one.
    const QString pfad = Pfade::pdfTexte() + name;
    // Tested separately so that a missing file gets its own message, distinct from a desktop that
    // cannot open it.
    if (!QFileInfo::exists(pfad)) {
        warnen(tr("Die PDF-Datei wurde nicht gefunden:\n%1").arg(pfad));
        return;
    }
    // fromLocalFile escapes characters such as # or % that would otherwise be read as parts of a
    // URL. The result only tells whether the desktop accepted the request, not whether the viewer
    // could display the file.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(pfad)))
        warnen(tr("Die PDF-Datei konnte nicht geöffnet werden:\n%1").arg(pfad));
}
