/*
 * Lists, enters, changes and deletes trip costs that are not refuellings; each is an event row
 * naming a trip, a place, a cost row and a category. The trip box drives the table: a change of
 * its text runs db_lesen, which fills the model in the column order of Spalte. Saving and changing
 * share one path: formEreignis collects the plain values, names become ids inside a Transaktion,
 * and the returned Ausgang decides the message. Two hidden labels carry the ids of the loaded
 * record from table_edit to update and zeile_del, until reisekosten_clear empties them.
 */
#include "mainreisekosten.h"
#include "ui_mainreisekosten.h"

#include "bildschirm.h"
#include "dbhelfer.h"
#include "fenster.h"
#include "mainkosten.h"
#include "mainnav.h"
#include "maintanken.h"
#include "meldung.h"
#include "stammdaten.h"
#include "tabellenlader.h"
#include "zahlen.h"

#include <QDebug>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QStandardItemModel>

namespace {
// Positions in the model, equal to the order of the SELECT list in tabellenAbfrage and of
// tabellenSpalten; a column added in one place has to be added in all three. The first five are
// ids, so the readable data starts at S_REISE = 5, and S_ANZAHL = 13 is the number of columns.
enum Spalte {
    S_ERG_ID,
    S_REISE_ID,
    S_ORT_ID,
    S_KOST_ID,
    S_REISEKOST_ID,
    S_REISE,
    S_DATUM,
    S_KM,
    S_KOSTENSTELLE,
    S_BETRAG,
    S_EURO,
    S_ORT,
    S_BEMERKUNGEN,
    S_ANZAHL
};

// Green goes with the enabled save button for a new record (neuModus), the silver style below with
// the disabled one while a stored record is loaded (editModus).
const QString kSpeichernGruen = QStringLiteral(
    "QPushButton {background-color: rgb(115, 210, 22); color: black; border-style: outset; border-width: 3px; "
    "border-color: black; border-radius: 7px; font: bold 20px; padding: 6px;}");
const QString kSpeichernSilber = QStringLiteral(
    "QPushButton {background-color: silver; border-style: outset; border-width: 3px; border-color: black; "
    "border-radius: 7px; font: bold 20px; padding: 6px;}");

// Built on each call instead of once as a constant, so tr() yields the titles in the language set
// at that moment. The list follows Spalte: five key columns, then the eight data columns.
QList<Tabellenspalte> tabellenSpalten()
{
    const auto s = Tabellenspalte::schluessel();
    return {s,
            s,
            s,
            s,
            s,
            Tabellenspalte::begriff(MainReisekosten::tr("Vivar")),
            Tabellenspalte::text(MainReisekosten::tr("Datum")),
            Tabellenspalte::text(MainReisekosten::tr("Km")),
            Tabellenspalte::begriff(MainReisekosten::tr("Kostenstelle")),
            Tabellenspalte::geld(MainReisekosten::tr("Betrag")),
            Tabellenspalte::geld(MainReisekosten::tr("Euro")),
            Tabellenspalte::text(MainReisekosten::tr("Ort")),
            Tabellenspalte::text(MainReisekosten::tr("Bemerkungen"))};
}

// Bound values are text, also when empty: a null QString would be stored as NULL.
QString text(const QString &t)
{
    return t.isNull() ? QString("") : t;
}
} // namespace

// The helper panels come first, because ort_auswahl asks nav for the places. Date, places and
// categories are filled before the connections are made, the trip list after them, since its
// filling is meant to load the table.
MainReisekosten::MainReisekosten(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainReisekosten)
    , modelTab(new QStandardItemModel(0, S_ANZAHL, this))
{
    ui->setupUi(this);
    kosten = new MainKosten(nullptr);
    nav = new MainNav(nullptr);
    melden = new Meldung(nullptr);

    // The form's two placeholder pages give way to the cost panel.
    ui->tabKostenShow->removeTab(0);
    // After the removal the second placeholder has moved to index 0. It is hidden, not removed, so
    // the cost panel added next gets index 1, the index made current below.
    ui->tabKostenShow->setTabVisible(0, false);
    ui->tabKostenShow->addTab(kosten, tr("Kosten-Modul"));
    ui->tabKostenShow->setCurrentIndex(1);
    ui->tabKostenShow->adjustSize();

    Bildschirm::anpassen(this);
    for (QWidget *feld : std::initializer_list<QWidget *>{ui->comboReiseAuswahl, ui->dateReisekosten, ui->comboOrt,
                                                          ui->comboReisekosten})
        Bildschirm::radNurMitFokus(feld, ui->scrollArea);
    kosten->radNurMitFokus(ui->scrollArea);

    datum_aktuell();
    ort_auswahl();
    kostenstelle_combo();

    // Hosts rely on this order: the cost panel clears before the window, and a double-click loads the
    // row into the window before the panel loads its cost once more.
    connect(ui->pushBackStart, &QPushButton::clicked, this, &MainReisekosten::back_start);
    connect(ui->pushSpeichern, &QPushButton::clicked, this, &MainReisekosten::db_speichern);
    // Qt runs the slots of one signal in the order they were connected, so swapping two of these
    // lines swaps the steps at run time.
    connect(ui->pushDatenNeu, &QPushButton::clicked, kosten, &MainKosten::kosten_clear);
    connect(ui->pushDatenNeu, &QPushButton::clicked, this, &MainReisekosten::reisekosten_clear);
    connect(ui->tableReisekosten, &QTableView::doubleClicked, this, &MainReisekosten::table_edit);
    connect(ui->tableReisekosten, &QTableView::doubleClicked, kosten, &MainKosten::kosten_edit);
    connect(ui->pushUpdate, &QPushButton::clicked, this, &MainReisekosten::update);
    connect(ui->pushDelete, &QPushButton::clicked, this, &MainReisekosten::zeile_del);
    connect(ui->pushUpdateAbbrechen, &QPushButton::clicked, this, &MainReisekosten::abbrechen);
    // Connected before reise_db fills the box, so a trip that becomes current there or in
    // reise_last loads its costs without a further call.
    connect(ui->comboReiseAuswahl, &QComboBox::currentTextChanged, this, &MainReisekosten::db_lesen);

    ui->labelErg_id->hide();
    ui->labelKost_id_f->hide();
    ui->pushUpdate->hide();
    ui->pushDelete->hide();
    ui->pushUpdateAbbrechen->hide();

    design_tab();
    db_lesen();
    reise_db();
    reise_last();
    datum_last();

    // Eighteen digits still fit the integer column; a longer reading would come back rounded, with an exponent.
    validator = new QRegularExpressionValidator(QRegularExpression("[0-9]{0,18}"), this);
    // The pattern also accepts an empty field, so a trip cost may go without a kilometre reading.
    ui->lineKm->setValidator(validator);
}

MainReisekosten::~MainReisekosten()
{
    // The list is torn down with the form; no reload may run into a half-destroyed window.
    ui->comboReiseAuswahl->disconnect(this);
    // ui is a struct of pointers; the widgets are children of the window and die in the base class
    // destructor, after this body. That is why the trip box had to be disconnected first.
    delete ui;
    // melden and nav were created without a parent, so nothing else would delete them.
    delete melden;
    delete nav;
    // kosten is a page of the tab widget and goes with it.
}

void MainReisekosten::melde(bool fehler, const QString &text)
{
    message = text;
    melden->zeigen(fehler ? Meldung::Art::Warnung : Meldung::Art::Info, message);
}

// ---------------------------------------------------------------- lists and presets

void MainReisekosten::reise_db()
{
    // Adds to the list without clearing it, so it expects an empty box. Trips without a name are
    // skipped, and the shown form of a name is turned back with kanon in reise_sel.
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q, "SELECT reise_bezeichnung FROM tblreise ORDER BY reise_id", {},
                              "MainReisekosten::reise_db"))
        return;
    while (q.next()) {
        const QString name = q.value(0).toString();
        if (!name.isEmpty())
            ui->comboReiseAuswahl->addItem(Stammdaten::anzeige(name));
    }
}

// The newest trip cost by erg_id (the one entered last): an event with a cost row that is no refuelling.
QString MainReisekosten::letzteReisekosten(const QString &spalte)
{
    // The column name is pasted into the SQL because a placeholder can stand for a value but not
    // for a name; pass fixed column names here, as both callers do. Newest means entered last: a
    // cost dated the 3rd but entered after one dated the 10th yields the 3rd. No row and a failed
    // query both give an empty text.
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q,
                              "SELECT " + spalte
                                  + " FROM tblereignis INNER JOIN tblreise ON tblreise.reise_id = tblereignis.reise_id_f "
                                    "WHERE tblereignis.kost_id_f IS NOT NULL AND tblereignis.reisekost_id_f != ? "
                                    "ORDER BY tblereignis.erg_id DESC LIMIT 1",
                              {MainTanken::REISEKOST_ID_TANKEN}, "MainReisekosten::letzteReisekosten")
        || !q.next())
        return {};
    return q.value(0).toString();
}

// Preselects the trip of the cost entered last. When there is none, or its name is not in the
// list, the current selection stays.
void MainReisekosten::reise_last()
{
    const QString name = letzteReisekosten("tblreise.reise_bezeichnung");
    if (name.isEmpty())
        return;
    const int i = ui->comboReiseAuswahl->findText(Stammdaten::anzeige(name));
    if (i >= 0)
        ui->comboReiseAuswahl->setCurrentIndex(i);
}

void MainReisekosten::datum_aktuell()
{
    ui->dateReisekosten->setDate(QDate::currentDate());
}

// Leaves the date alone when no usable one is found, so a call of datum_aktuell just before it
// provides today as the fallback.
void MainReisekosten::datum_last()
{
    const QDate datum = Zahlen::datumAusDb(letzteReisekosten("tblereignis.erg_dat_von"));
    if (datum.isValid())
        ui->dateReisekosten->setDate(datum);
}

// The empty first entry stands for no place; reisekosten_clear counts on finding it at index 0.
void MainReisekosten::ort_auswahl()
{
    ui->comboOrt->clear();
    ui->comboOrt->addItem(QString());
    ui->comboOrt->addItems(nav->ort_combo());
}

void MainReisekosten::kostenstelle_combo()
{
    ui->comboReisekosten->clear();
    QSqlQuery q;
    // Refuelling costs belong to the refuelling window; the nameless first row is no category.
    if (!DbHelfer::ausfuehren(q,
                              "SELECT reisekost_bezeichnung FROM tblreisekosten WHERE reisekost_id != ? AND "
                              "reisekost_bezeichnung != '' ORDER BY reisekost_id",
                              {MainTanken::REISEKOST_ID_TANKEN}, "MainReisekosten::kostenstelle_combo"))
        return;
    while (q.next())
        ui->comboReisekosten->addItem(Stammdaten::anzeige(q.value(0).toString()));
}

// Names need not be unique here: with two trips of the same name the one with the lowest id is
// taken, so the result is the same at each call.
QString MainReisekosten::reise_sel(const QString &reise)
{
    QSqlQuery q;
    if (reise.isEmpty()
        || !DbHelfer::ausfuehren(q, "SELECT reise_id FROM tblreise WHERE reise_bezeichnung = ? ORDER BY reise_id LIMIT 1",
                                 {Stammdaten::kanon(reise)}, "MainReisekosten::reise_sel")
        || !q.next())
        return QString("");
    return q.value(0).toString();
}

// May insert a category row, so speichern and aendern call it inside their transaction; a record
// that fails later leaves no new category behind.
QString MainReisekosten::reisekost_sel(const QString &kostenstelle)
{
    if (kostenstelle.isEmpty())
        return QString("");
    return text(DbHelfer::findenOderEinfuegen("tblreisekosten", "reisekost_id",
                                              {{"reisekost_bezeichnung", Stammdaten::kanon(kostenstelle)}}));
}

// ---------------------------------------------------------------- table

QString MainReisekosten::tabellenAbfrage()
{
    // The place by LEFT JOIN: a trip cost without a place is listed even where no place row 1 exists.
    return QStringLiteral(
        "SELECT tblereignis.erg_id AS erg_id, tblereignis.reise_id_f AS reise_id_f, tblereignis.ort_id_f AS ort_id_f, "
        "tblereignis.kost_id_f AS kost_id_f, tblereignis.reisekost_id_f AS reisekost_id_f, "
        "tblreise.reise_bezeichnung, tblereignis.erg_dat_von, tblereignis.erg_km, "
        "tblreisekosten.reisekost_bezeichnung, tblkosten.kost_betrag, tblkosten.kost_betragEuro, "
        "tblorte.ort_bezeichnung, tblereignis.erg_bemerkungen FROM tblereignis "
        "INNER JOIN tblreise ON tblreise.reise_id = tblereignis.reise_id_f "
        "LEFT JOIN tblorte ON tblorte.ort_id = tblereignis.ort_id_f "
        "INNER JOIN tblkosten ON tblkosten.kost_id = tblereignis.kost_id_f "
        "INNER JOIN tblreisekosten ON tblreisekosten.reisekost_id = tblereignis.reisekost_id_f "
        "WHERE tblereignis.reisekost_id_f != ? AND tblereignis.reise_id_f = ? "
        "ORDER BY tblereignis.erg_dat_von, tblereignis.erg_id");
}

// Key columns are headed with their database names, the others with their titles: index 4 gives
// reisekost_id_f, index 5 the title of the trip column.
void MainReisekosten::design_tab()
{
    const QList<Tabellenspalte> spalten = tabellenSpalten();
    const QStringList schluessel = {"erg_id", "reise_id_f", "ort_id_f", "kost_id_f", "reisekost_id_f"};
    for (int i = 0; i < S_ANZAHL; ++i)
        modelTab->setHorizontalHeaderItem(i, new QStandardItem(i < schluessel.size() ? schluessel.at(i)
                                                                                     : spalten.at(i).titel));
    ui->tableReisekosten->setAlternatingRowColors(true);
    ui->tableReisekosten->setModel(modelTab);
}

void MainReisekosten::db_lesen()
{
    // The two bound values must keep the order of the placeholders in tabellenAbfrage: the
    // excluded refuelling category first, then the trip id.
    const QList<Tabellenspalte> spalten = tabellenSpalten();
    const QString reiseId = reise_sel(ui->comboReiseAuswahl->currentText());
    Tabellenlader::laden(modelTab, tabellenAbfrage(), {MainTanken::REISEKOST_ID_TANKEN, reiseId}, spalten);
    Tabellenlader::zeigen(ui->tableReisekosten, modelTab, spalten);
}

// ---------------------------------------------------------------- modes

void MainReisekosten::neuModus()
{
    // The save button and the group of update, delete and cancel exclude each other, so a loaded
    // record cannot be inserted a second time by pressing save.
    ui->pushSpeichern->setEnabled(true);
    ui->pushSpeichern->setStyleSheet(kSpeichernGruen);
    ui->pushUpdate->hide();
    ui->pushDelete->hide();
    ui->pushUpdateAbbrechen->hide();
}

void MainReisekosten::editModus()
{
    ui->pushSpeichern->setEnabled(false);
    ui->pushSpeichern->setStyleSheet(kSpeichernSilber);
    ui->pushUpdate->show();
    ui->pushDelete->show();
    ui->pushUpdateAbbrechen->show();
}

// Returns the form to a new record after saving, changing, deleting and cancelling, and before a
// row is loaded. The trip box is left alone on purpose of the table: it keeps showing the same
// trip, and several costs of one trip can be entered in a row.
void MainReisekosten::reisekosten_clear()
{
    // Today is set first as the fallback; datum_last replaces it when an earlier cost has a valid
    // date.
    datum_aktuell();
    datum_last();
    ui->lineKm->clear();
    // The box takes typed text, so index and edit text are both reset; a place typed by hand that
    // is no list entry goes too.
    ui->comboOrt->setCurrentIndex(0);
    ui->comboOrt->setEditText(ui->comboOrt->itemText(0));
    ui->comboReisekosten->setCurrentIndex(0);
    ui->textReisekosten->clear();
    kosten->kosten_clear();
    // Empty id labels mean that no record is loaded; update and zeile_del take their target from
    // them.
    ui->labelErg_id->clear();
    ui->labelKost_id_f->clear();
    neuModus();
}

void MainReisekosten::back_start()
{
    reisekosten_clear();
    Fenster::zurueckZumStart(this);
}

void MainReisekosten::abbrechen()
{
    reisekosten_clear();
}

// ---------------------------------------------------------------- saving

MainReisekosten::Ereignis MainReisekosten::formEreignis() const
{
    // Sets the three values that come straight from fields. The four ids stay empty until the
    // caller looks them up, and the callers test them for emptiness before writing.
    Ereignis satz;
    satz[F_DATUM] = Zahlen::datumZuDb(ui->dateReisekosten->date());
    satz[F_KM] = text(ui->lineKm->text());
    satz[F_BEMERKUNG] = text(ui->textReisekosten->toPlainText());
    return satz;
}

bool MainReisekosten::kostenVollstaendig()
{
    if (kosten->betragUndWaehrung())
        return true;
    melde(true, tr("Bitte Betrag UND Währung eingeben"));
    return false;
}

// The cheap checks run before any row is looked up or made. After a duplicate or an error the form
// keeps its entries, so the user can correct them; a success alone clears it.
void MainReisekosten::db_speichern()
{
    if (ui->comboReiseAuswahl->currentText().isEmpty()) {
        melde(true, tr("Bitte eine Vivar auswählen\n Falls noch keine Vivar in der Auswahlliste vorhanden ist:\n Über "
                       "'Startseite' -> 'neue Vivar anlegen / löschen' eine neue Vivar eingeben"));
        return;
    }
    if (ui->comboReisekosten->currentText().isEmpty()) {
        melde(true, tr("Bitte eine Kostenstelle auswählen"));
        return;
    }
    if (!kostenVollstaendig())
        return;

    switch (speichern()) {
    case Ausgang::Erledigt:
        melde(false, tr("Der Datensatz wurde gespeichert"));
        db_lesen();
        // A place typed in is offered for the next record.
        ort_auswahl();
        reisekosten_clear();
        break;
    case Ausgang::Doppelt:
        melde(true, tr("Der Datensatz ist schon vorhanden"));
        break;
    case Ausgang::Fehler:
        melde(true, tr("Der Datensatz konnte NICHT gespeichert werden"));
        break;
    case Ausgang::Gemeldet:
        break;
    }
}

// Place, cost and category rows made for a record that is then not saved go again with the rollback.
MainReisekosten::Ausgang MainReisekosten::speichern()
{
    // The steps below may insert place, cost and category rows, so the transaction opens before
    // the first of them.
    Transaktion transaktion("MainReisekosten::speichern");
    if (!transaktion.offen())
        return Ausgang::Fehler;
    Ereignis satz = formEreignis();
    satz[F_REISE] = reise_sel(ui->comboReiseAuswahl->currentText());
    satz[F_ORT] = nav->ort_speich(ui->comboOrt->currentText());
    // The place component has shown its own message; a second one would only stack on it.
    if (nav->speicherFehler)
        return Ausgang::Gemeldet;
    satz[F_KOSTEN] = kosten->kost_sel();
    satz[F_KATEGORIE] = reisekost_sel(ui->comboReisekosten->currentText());
    // An empty id would leave the event pointing at nothing. The logged number is the position in
    // Feld, for example 2 for the cost id.
    for (int feld : {F_REISE, F_ORT, F_KOSTEN, F_KATEGORIE}) {
        if (satz[feld].isEmpty()) {
            qDebug() << "MainReisekosten::speichern: kein Wert für Feld" << feld;
            return Ausgang::Fehler;
        }
    }
    // Can run only now, because events are compared by ids, not by the names in the form.
    if (!erg_proof(satz).isEmpty())
        return Ausgang::Doppelt;
    // The insert counts only when the commit succeeds as well; otherwise the user is told that
    // nothing was saved.
    if (erg_ins(satz).isEmpty() || !transaktion.abschliessen())
        return Ausgang::Fehler;
    return Ausgang::Erledigt;
}

// Kilometres and remarks are not compared: two entries that agree in trip, cost, category, place
// and date count as the same record even if those two differ.
QString MainReisekosten::erg_proof(const Ereignis &satz)
{
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q,
                              "SELECT erg_id FROM tblereignis WHERE reise_id_f = ? AND kost_id_f = ? AND "
                              "reisekost_id_f = ? AND ort_id_f = ? AND erg_dat_von = ? ORDER BY erg_id LIMIT 1",
                              {satz[F_REISE], satz[F_KOSTEN], satz[F_KATEGORIE], satz[F_ORT], satz[F_DATUM]},
                              "MainReisekosten::erg_proof")
        || !q.next())
        return QString("");
    return q.value(0).toString();
}

QString MainReisekosten::erg_ins(const Ereignis &satz)
{
    return text(DbHelfer::einfuegen("tblereignis", "erg_id",
                                    {{"reise_id_f", satz[F_REISE]},
                                     {"ort_id_f", satz[F_ORT]},
                                     {"kost_id_f", satz[F_KOSTEN]},
                                     {"reisekost_id_f", satz[F_KATEGORIE]},
                                     {"erg_dat_von", satz[F_DATUM]},
                                     {"erg_km", satz[F_KM]},
                                     {"erg_bemerkungen", satz[F_BEMERKUNG]}}));
}

// ---------------------------------------------------------------- editing

void MainReisekosten::table_edit(const QModelIndex &index)
{
    // Clearing does not touch the trip box, so it causes no reload and the row number of the
    // clicked index still holds afterwards.
    reisekosten_clear();
    const int zeile = index.row();
    // Reads the model at the moment of each call, so nothing between here and the last use may put
    // other rows into the table.
    const auto zelle = [this, zeile](int spalte) { return modelTab->index(zeile, spalte).data().toString(); };
    ui->labelErg_id->setText(zelle(S_ERG_ID));
    ui->labelKost_id_f->setText(zelle(S_KOST_ID));
    ui->comboReiseAuswahl->setCurrentText(zelle(S_REISE));
    const QDate datum = Zahlen::datumAusDb(zelle(S_DATUM));
    if (datum.isValid())
        ui->dateReisekosten->setDate(datum);
    ui->lineKm->setText(zelle(S_KM));
    const int kostenstelle = ui->comboReisekosten->findText(zelle(S_KOSTENSTELLE));
    if (kostenstelle >= 0)
        ui->comboReisekosten->setCurrentIndex(kostenstelle);
    // The cost panel takes its record from these two members, so both are set before kosten_edit.
    // They must stay set after this slot, because the same double-click runs kosten_edit once
    // more.
    kosten->labelKost = zelle(S_KOST_ID);
    kosten->euroGet = zelle(S_EURO);
    kosten->kosten_edit();
    ui->comboOrt->setEditText(zelle(S_ORT));
    ui->textReisekosten->setPlainText(zelle(S_BEMERKUNGEN));
    // Comes last, since the clearing at the top has switched to new-record mode.
    editModus();
}

void MainReisekosten::update()
{
    if (ui->comboReiseAuswahl->currentText().isEmpty() || Zahlen::datumZuDb(ui->dateReisekosten->date()).isEmpty()
        || ui->comboReisekosten->currentText().isEmpty()) {
        melde(true, tr("Die Felder 'Vivar', 'Datum' und 'Kostenstelle'\nmüssen Werte enthalten!\nEntweder ausfüllen "
                       "oder aus der Dropdown-Liste auswählen"));
        return;
    }
    if (!kostenVollstaendig())
        return;
    // Answering no drops the edits and unloads the record, the same as cancelling.
    if (!melden->frageUpdate()) {
        reisekosten_clear();
        return;
    }
    // aendern does not return Doppelt; the case is listed so that the switch covers each value of
    // Ausgang. After a failure the record stays loaded with the user's entries.
    switch (aendern(ui->labelErg_id->text())) {
    case Ausgang::Erledigt:
        break;
    case Ausgang::Gemeldet:
        return;
    case Ausgang::Doppelt:
    case Ausgang::Fehler:
        melde(true, tr("Das Update war NICHT erfolgreich!"));
        return;
    }
    melde(false, tr("Das Update war erfolgreich"));
    db_lesen();
    ort_auswahl();
    reisekosten_clear();
}

// The cost goes copy-on-write: a cost row that other records share keeps its values for them.
MainReisekosten::Ausgang MainReisekosten::aendern(const QString &ergId)
{
    Transaktion transaktion("MainReisekosten::aendern");
    if (!transaktion.offen())
        return Ausgang::Fehler;
    Ereignis satz = formEreignis();
    satz[F_REISE] = reise_sel(ui->comboReiseAuswahl->currentText());
    satz[F_KATEGORIE] = reisekost_sel(ui->comboReisekosten->currentText());
    satz[F_ORT] = nav->ort_speich(ui->comboOrt->currentText());
    if (nav->speicherFehler)
        return Ausgang::Gemeldet;
    for (int feld : {F_REISE, F_KATEGORIE, F_ORT}) {
        if (satz[feld].isEmpty())
            return Ausgang::Fehler;
    }
    // The cost is handled after the other ids have been checked. It needs the event's id, because
    // the panel has to know which record is changing its cost; the id it returns may be that of
    // another row.
    satz[F_KOSTEN] = kosten->kost_updSel(ergId);
    if (satz[F_KOSTEN].isEmpty() || !erg_upd(satz, ergId) || !transaktion.abschliessen())
        return Ausgang::Fehler;
    return Ausgang::Erledigt;
}

bool MainReisekosten::erg_upd(const Ereignis &satz, const QString &ergId)
{
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q,
                              "UPDATE tblereignis SET reise_id_f = ?, ort_id_f = ?, kost_id_f = ?, reisekost_id_f = ?, "
                              "erg_dat_von = ?, erg_km = ?, erg_bemerkungen = ? WHERE erg_id = ?",
                              {satz[F_REISE], satz[F_ORT], satz[F_KOSTEN], satz[F_KATEGORIE], satz[F_DATUM],
                               satz[F_KM], satz[F_BEMERKUNG], text(ergId)},
                              "MainReisekosten::erg_upd"))
        return false;
    // SQLite counts a matched row even when its values stay equal, so an unchanged record passes.
    // Zero means the event no longer exists.
    return q.numRowsAffected() == 1;
}

// ---------------------------------------------------------------- deleting

void MainReisekosten::zeile_del()
{
    if (!melden->frageLoeschen()) {
        reisekosten_clear();
        return;
    }
    if (!loeschen(ui->labelErg_id->text(), ui->labelKost_id_f->text())) {
        melde(true, tr("Der Datensatz konnte nicht gelöscht werden"));
        return;
    }
    melde(false, tr("Der Datensatz wurde gelöscht"));
    reisekosten_clear();
    db_lesen();
}

// The cost row goes with its last user; place and category rows stay, a place is a known place.
bool MainReisekosten::loeschen(const QString &ergId, const QString &kostId)
{
    Transaktion transaktion("MainReisekosten::loeschen");
    if (!transaktion.offen())
        return false;
    // The event goes before its cost row: as long as the event names the cost, that row still has
    // a user.
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q, "DELETE FROM tblereignis WHERE erg_id = ?", {text(ergId)},
                              "MainReisekosten::loeschen")
        || q.numRowsAffected() != 1)
        return false;
    // When releasing the cost fails, the commit is skipped and the event is there again after the
    // rollback.
    return kosten->kosten_del(kostId) && transaktion.abschliessen();
}
