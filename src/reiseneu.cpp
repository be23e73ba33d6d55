/*
 * Adds trips, called Vivar in the texts, and deletes one together with the records that hang on
 * it. The form has two modes, switched by speichernFreigeben(): entering a new name, or holding a
 * trip picked in the table, when only deletion is offered. table_edit() puts the picked trip's id
 * into the hidden labelId, where zeile_del() finds it. Deletion first gathers numbers for its
 * question, then reads and deletes inside one transaction; the helpers only return false on
 * failure and leave the undoing to its rollback.
 */
#include "reiseneu.h"
#include "ui_reiseneu.h"

#include "bildschirm.h"
#include "dbhelfer.h"
#include "fenster.h"
#include "maintanken.h"
#include "meldung.h"
#include "stammdaten.h"
#include "tabellenlader.h"
#include "wertzeilen.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>

namespace {
// The disabled button keeps the toolkit's greyed text colour.
const QString STIL_SPEICHERN_GESPERRT = QStringLiteral(
    "QPushButton {background-color: silver; border-style: outset; border-width: 3px; border-color: black; "
    "border-radius: 7px; font: bold 20px; padding: 6px;}");
const QString STIL_SPEICHERN_FREI = QStringLiteral(
    "QPushButton {background-color: rgb(115, 210, 22); color: black; border-style: outset; border-width: 3px; "
    "border-color: black; border-radius: 7px; font: bold 20px; padding: 6px;}");

// The trip's own value rows go with its last user; a row whose users cannot be counted stops the
// deletion, so the trip stays whole.
bool freigegeben(Wertzeilen::Art art, const QString &id)
{
    return Wertzeilen::freigebenStreng(art, id) != Wertzeilen::Freigabe::Fehler;
}

// The trip's contacts go like its events: their place and photo set with the last user.
bool kontakteLoeschen(const QString &reiseId)
{
    QSqlQuery kontakte;
    if (!DbHelfer::ausfuehren(kontakte, "SELECT ort_id_f, foto_id_f FROM tblkontakt WHERE reise_id_f = ?", {reiseId},
                              "ReiseNeu::zeile_del Kontakte"))
        return false;
    // The ids are collected before the DELETE, since afterwards nothing would lead to the places
    // and photos.
    QList<QPair<QString, QString>> werte;
    while (kontakte.next())
        werte << qMakePair(kontakte.value(0).toString(), kontakte.value(1).toString());
    QSqlQuery loeschen;
    if (!DbHelfer::ausfuehren(loeschen, "DELETE FROM tblkontakt WHERE reise_id_f = ?", {reiseId},
                              "ReiseNeu::zeile_del tblkontakt"))
        return false;
    // The contacts are gone by now, so they no longer count as users of their place and photo set.
    for (const auto &w : werte) {
        if (!freigegeben(Wertzeilen::Art::Ort, w.first) || !freigegeben(Wertzeilen::Art::Fotos, w.second))
            return false;
    }
    return true;
}
} // namespace

ReiseNeu::ReiseNeu(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ReiseNeu)
{
    ui->setupUi(this);
    Bildschirm::anpassen(this);
    connect(ui->pushBackStart, &QPushButton::clicked, this, &ReiseNeu::back_start);
    connect(ui->pushSpeich, &QPushButton::clicked, this, &ReiseNeu::db_speichern);
    connect(ui->pushClear, &QPushButton::clicked, this, &ReiseNeu::clear);
    // A click selects, as the form says; a double-click begins with one.
    connect(ui->tableReise, &QTableView::clicked, this, &ReiseNeu::table_edit);
    connect(ui->tableReise, &QTableView::doubleClicked, this, &ReiseNeu::table_edit);
    connect(ui->pushDelete, &QPushButton::clicked, this, &ReiseNeu::zeile_del);
    ui->labelId->hide();
    ui->labelIndex->hide();
    ui->pushDelete->hide();
    melden = new Meldung(nullptr);
    modelTab = new QStandardItemModel(0, 2, this);
    design_tab();
    db_lesen();
}

ReiseNeu::~ReiseNeu()
{
    delete ui;
    delete melden;
    delete modelTab;
}

void ReiseNeu::back_start()
{
    Fenster::zurueckZumStart(this);
}

// The order is that of the SELECT in db_lesen(): the key in column 0, where table_edit() and
// modellZeileEntfernen() look for the id, then the name.
QList<Tabellenspalte> ReiseNeu::spalten()
{
    return {Tabellenspalte::schluessel(), Tabellenspalte::begriff(tr("Vivar"))};
}

void ReiseNeu::design_tab()
{
    Tabellenlader::zeigen(ui->tableReise, modelTab, spalten());
}

void ReiseNeu::db_lesen()
{
    Tabellenlader::laden(modelTab, "SELECT reise_id, reise_bezeichnung FROM tblreise", {}, spalten());
    design_tab();
}

void ReiseNeu::db_speichern()
{
    // Trimmed and turned into its stored form first, so that the duplicate check compares exactly
    // what would be inserted.
    const QString name = Stammdaten::kanon(ui->inputReise->text().trimmed());
    if (name.isEmpty()) {
        melden->zeigen(Meldung::Art::Warnung, tr("Bitte eine Vivar eingeben"));
        return;
    }
    // 0 goes on to the insert, 1 or more is a duplicate, and a negative number means that counting
    // failed, which must not pass for a free name. An empty id from einfuegen() is a failed
    // insert.
    const int vorhanden = DbHelfer::zaehlen("tblreise", "reise_bezeichnung", name);
    if (vorhanden > 0) {
        melden->zeigen(Meldung::Art::Warnung, tr("Der Datensatz ist schon vorhanden"));
        return;
    }
    if (vorhanden < 0 || DbHelfer::einfuegen("tblreise", "reise_id", {{"reise_bezeichnung", name}}).isEmpty()) {
        melden->zeigen(Meldung::Art::Warnung, tr("Der Datensatz wurde NICHT gespeichert"));
        return;
    }
    melden->zeigen(Meldung::Art::Info, tr("Der Datensatz wurde gespeichert"));
    db_lesen();
}

// true offers saving and hides deletion, false does the reverse, so the delete button shows only
// while a picked row holds the form.
void ReiseNeu::speichernFreigeben(bool frei)
{
    ui->pushSpeich->setEnabled(frei);
    ui->pushSpeich->setStyleSheet(frei ? STIL_SPEICHERN_FREI : STIL_SPEICHERN_GESPERRT);
    ui->pushDelete->setVisible(!frei);
    // While a trip is selected for deletion its name may not be edited, so the form always shows
    // the trip that would be deleted.
    ui->inputReise->setReadOnly(!frei);
}

void ReiseNeu::table_edit(const QModelIndex &index)
{
    // Locking comes before the query, so a failed read leaves a locked, empty form, and
    // zeile_del() refuses an empty name. clear() frees it again.
    speichernFreigeben(false);
    const int zeile = index.row();
    // The id stands in the clicked row itself, so id and row number always name the same trip.
    const QString id = modelTab->index(zeile, 0).data().toString();
    QSqlQuery q;
    const bool gelesen = DbHelfer::ausfuehren(
        q, "SELECT reise_id, reise_bezeichnung FROM tblreise WHERE reise_id = ?", {id}, "ReiseNeu::table_edit");
    if (!gelesen || !q.next()) {
        // Without a trip found nothing stays selected, so no other trip can be deleted by mistake.
        ui->labelId->clear();
        ui->labelIndex->clear();
        ui->inputReise->clear();
        if (!gelesen)
            melden->zeigen(Meldung::Art::Warnung, tr("Es konnte kein Datensatz ausgewählt werden"));
        return;
    }
    ui->labelId->setText(q.value(0).toString());
    ui->labelIndex->setText(QString::number(zeile));
    Bildschirm::textVonVorn(ui->inputReise, q.value(1).toString());
}

void ReiseNeu::clear()
{
    ui->inputReise->clear();
    speichernFreigeben(true);
}

// Appends one list per event, in the column order of the SELECT, which reiseLoeschen() relies on.
// NULL is tested by itself because in SQL a comparison with NULL is not true, so events without a
// reisekost_id_f would drop out.
bool ReiseNeu::ereignisseLesen(const QString &reiseId, QList<QStringList> &zeilen)
{
    QSqlQuery ereignisse;
    if (!DbHelfer::ausfuehren(ereignisse,
                              "SELECT erg_id, ort_id_f, kost_id_f, trip_id_f, foto_id_f FROM tblereignis "
                              "WHERE reise_id_f = ? AND (reisekost_id_f IS NULL OR reisekost_id_f != ?)",
                              {reiseId, MainTanken::REISEKOST_ID_TANKEN}, "ReiseNeu::zeile_del Ereignisse"))
        return false;
    while (ereignisse.next())
        zeilen << QStringList{ereignisse.value(0).toString(), ereignisse.value(1).toString(),
                              ereignisse.value(2).toString(), ereignisse.value(3).toString(),
                              ereignisse.value(4).toString()};
    return true;
}

// Must run inside the caller's transaction, as a false return can come after rows have gone. Each
// event is deleted before its value rows are released, so that it no longer counts as their user.
bool ReiseNeu::reiseLoeschen(const QString &reiseId, const QList<QStringList> &zeilen)
{
    for (const QStringList &z : zeilen) {
        QSqlQuery q;
        if (!DbHelfer::ausfuehren(q, "DELETE FROM tblereignis WHERE erg_id = ?", {z[0]},
                                  "ReiseNeu::zeile_del tblereignis"))
            return false;
        if (!freigegeben(Wertzeilen::Art::Ort, z[1]) || !freigegeben(Wertzeilen::Art::Kosten, z[2])
            || !freigegeben(Wertzeilen::Art::Tagestrip, z[3]) || !freigegeben(Wertzeilen::Art::Fotos, z[4]))
            return false;
    }

    if (!kontakteLoeschen(reiseId))
        return false;
    QSqlQuery reise;
    if (!DbHelfer::ausfuehren(reise, "DELETE FROM tblreise WHERE reise_id = ?", {reiseId},
                              "ReiseNeu::zeile_del tblreise"))
        return false;
    // A DELETE that matches no row is still a successful statement, so the count is checked; with
    // 0 the caller rolls everything back.
    if (reise.numRowsAffected() != 1) {
        qDebug().noquote() << "ReiseNeu::zeile_del: keine Vivar mit der Id" << reiseId;
        return false;
    }
    return true;
}

// Looks for the id instead of relying on a remembered row number, and stops after the removal, as
// the rows below have moved up.
void ReiseNeu::modellZeileEntfernen(const QString &reiseId)
{
    for (int zeile = 0; zeile < modelTab->rowCount(); ++zeile) {
        if (modelTab->index(zeile, 0).data().toString() == reiseId) {
            modelTab->removeRow(zeile);
            return;
        }
    }
}

QString ReiseNeu::loeschFrage(const QString &reise, int ereignisse, int kontakte)
{
    // All three values go into one arg() call, which replaces the markers in a single pass.
    // Chained calls would take the %2 in a trip named "Tour %2" for a marker and put a number
    // there.
    return tr("Soll die Vivar '%1' samt allen ihren Datensätzen\n(Ereignisse: %2, Kontakte: %3) wirklich "
              "gelöscht werden?")
        .arg(reise, QString::number(ereignisse), QString::number(kontakte));
}

void ReiseNeu::zeile_del()
{
    // The question names the trip, so a trip must be chosen before it is asked.
    if (ui->inputReise->text().isEmpty()) {
        melden->zeigen(Meldung::Art::Warnung, tr("Bitte einen Datensatz zum Löschen auswählen"));
        return;
    }
    const QString reiseId = ui->labelId->text();
    const QString nichtGeloescht =
        tr("Der Datensatz konnte nicht gelöscht werden.\nDie Vivar und ihre Datensätze bleiben unverändert.");
    QList<QStringList> ereignisse;
    // Count and events are needed for the question; if either cannot be read, nothing is asked and
    // nothing deleted.
    const int kontakte = DbHelfer::zaehlen("tblkontakt", "reise_id_f", reiseId);
    if (kontakte < 0 || !ereignisseLesen(reiseId, ereignisse)) {
        melden->zeigen(Meldung::Art::Warnung, nichtGeloescht);
        clear();
        return;
    }
    if (!melden->frageLoeschen(
            loeschFrage(Stammdaten::anzeige(ui->inputReise->text()), int(ereignisse.size()), kontakte))) {
        speichernFreigeben(true);
        return;
    }

    // All or nothing: a failure half way must not leave half a trip behind. The events are read again
    // inside the transaction, so what goes is what the database holds then.
    QSqlDatabase db = QSqlDatabase::database();
    // ereignisseLesen() appends, so without this the events read before the question would stand
    // in the list twice.
    ereignisse.clear();
    bool gelungen = db.transaction() && ereignisseLesen(reiseId, ereignisse);
    if (gelungen && ereignisse.isEmpty())
        melden->zeigen(Meldung::Art::Warnung, tr("Keine Datensätze zum Löschen vorhanden"));
    // The chain stops at the first false, so commit() is reached only when each deletion
    // succeeded, and a failed commit counts as a failure too. A trip without events is still
    // deleted, along with its contacts.
    gelungen = gelungen && reiseLoeschen(reiseId, ereignisse) && db.commit();
    if (!gelungen) {
        // The error is logged before rollback(), which could replace it.
        qDebug().noquote() << "ReiseNeu::zeile_del: Vivar" << reiseId
                           << "nicht gelöscht:" << db.lastError().text();
        db.rollback();
        melden->zeigen(Meldung::Art::Warnung, nichtGeloescht);
        clear();
        return;
    }
    // The table follows only after the commit, so it does not drop a trip whose deletion was
    // rolled back.
    modellZeileEntfernen(reiseId);
    ui->labelId->clear();
    ui->labelIndex->clear();
    ui->inputReise->clear();
    melden->zeigen(Meldung::Art::Info, tr("Der Datensatz wurde gelöscht"));
    clear();
}
