#include "reiseneu.h"
#include "ui_reiseneu.h"

#include "dbhelfer.h"
#include "maintanken.h"
#include "meldung.h"
#include "stammdaten.h"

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

// Tables and columns that may still name a row of a value table.
struct Verweis
{
    const char *tabelle;
    const char *spalte;
};

// Deletes the row id of tabelle unless a Verweis still names it. False when a statement failed.
bool loescheWennUnbenutzt(const QString &tabelle, const QString &idSpalte, const QString &id,
                          const QList<Verweis> &verweise)
{
    if (id.isEmpty())
        return true;
    for (const Verweis &v : verweise) {
        const int anzahl = DbHelfer::zaehlen(v.tabelle, v.spalte, id);
        if (anzahl < 0)
            return false;
        if (anzahl > 0)
            return true;
    }
    QSqlQuery q;
    return DbHelfer::ausfuehren(q, "DELETE FROM " + tabelle + " WHERE " + idSpalte + " = ?", {id},
                                "ReiseNeu::zeile_del " + tabelle);
}

// The place row 1 is the reserved "no place" and is never deleted.
const QString KEIN_ORT = QStringLiteral("1");
} // namespace

ReiseNeu::ReiseNeu(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ReiseNeu)
{
    ui->setupUi(this);
    connect(ui->pushBackStart, &QPushButton::clicked, this, &ReiseNeu::back_start);
    connect(ui->pushSpeich, &QPushButton::clicked, this, &ReiseNeu::db_speichern);
    connect(ui->pushClear, &QPushButton::clicked, this, &ReiseNeu::clear);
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
    close();
    if (parentWidget())
        parentWidget()->show();
}

void ReiseNeu::design_tab()
{
    modelTab->setHorizontalHeaderItem(0, new QStandardItem(QStringLiteral("reise_id")));
    modelTab->setHorizontalHeaderItem(1, new QStandardItem(tr("Vivar")));
    ui->tableReise->setModel(modelTab);
    ui->tableReise->hideColumn(0);
}

void ReiseNeu::db_lesen()
{
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q, "SELECT reise_id, reise_bezeichnung FROM tblreise", {}, "ReiseNeu::db_lesen"))
        return;
    int zeile = 0;
    while (q.next()) {
        modelTab->setItem(zeile, 0, new QStandardItem(q.value(0).toString()));
        modelTab->setItem(zeile, 1, new QStandardItem(Stammdaten::anzeige(q.value(1).toString())));
        ++zeile;
    }
    modelTab->setRowCount(zeile);
}

void ReiseNeu::melde(const QString &text, bool istInfo)
{
    melden->warnung_hide();
    if (istInfo)
        melden->info(text);
    else
        melden->warnung(text);
    melden->show();
}

void ReiseNeu::db_speichern()
{
    const QString name = Stammdaten::kanon(ui->inputReise->text().trimmed());
    if (name.isEmpty()) {
        melde(tr("Bitte eine Vivar eingeben"), false);
        return;
    }
    const int vorhanden = DbHelfer::zaehlen("tblreise", "reise_bezeichnung", name);
    if (vorhanden > 0) {
        melde(tr("Der Datensatz ist schon vorhanden"), false);
        return;
    }
    if (vorhanden < 0 || DbHelfer::einfuegen("tblreise", "reise_id", {{"reise_bezeichnung", name}}).isEmpty()) {
        melde(tr("Der Datensatz wurde NICHT gespeichert"), false);
        return;
    }
    melde(tr("Der Datensatz wurde gespeichert"), true);
    db_lesen();
}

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
            melde(tr("Es konnte kein Datensatz ausgewählt werden"), false);
        return;
    }
    ui->labelId->setText(q.value(0).toString());
    ui->labelIndex->setText(QString::number(zeile));
    ui->inputReise->setText(q.value(1).toString());
}

void ReiseNeu::clear()
{
    ui->inputReise->clear();
    speichernFreigeben(true);
}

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

bool ReiseNeu::reiseLoeschen(const QString &reiseId, const QList<QStringList> &zeilen)
{
    for (const QStringList &z : zeilen) {
        QSqlQuery q;
        if (!DbHelfer::ausfuehren(q, "DELETE FROM tblereignis WHERE erg_id = ?", {z[0]},
                                  "ReiseNeu::zeile_del tblereignis"))
            return false;
        const QString ortId = z[1] == KEIN_ORT ? QString() : z[1];
        if (!loescheWennUnbenutzt("tblorte", "ort_id", ortId,
                                  {{"tblereignis", "ort_id_f"}, {"tblkontakt", "ort_id_f"}})
            || !loescheWennUnbenutzt("tblkosten", "kost_id", z[2], {{"tblereignis", "kost_id_f"}})
            || !loescheWennUnbenutzt("tblreisetagestrip", "trip_id", z[3], {{"tblereignis", "trip_id_f"}})
            || !loescheWennUnbenutzt("tblfotos", "foto_id", z[4],
                                     {{"tblereignis", "foto_id_f"}, {"tblkontakt", "foto_id_f"}}))
            return false;
    }

    QSqlQuery kontakte;
    if (!DbHelfer::ausfuehren(kontakte, "DELETE FROM tblkontakt WHERE reise_id_f = ?", {reiseId},
                              "ReiseNeu::zeile_del tblkontakt"))
        return false;
    QSqlQuery reise;
    if (!DbHelfer::ausfuehren(reise, "DELETE FROM tblreise WHERE reise_id = ?", {reiseId},
                              "ReiseNeu::zeile_del tblreise"))
        return false;
    if (reise.numRowsAffected() != 1) {
        qDebug().noquote() << "ReiseNeu::zeile_del: keine Vivar mit der Id" << reiseId;
        return false;
    }
    return true;
}

void ReiseNeu::modellZeileEntfernen(const QString &reiseId)
{
    for (int zeile = 0; zeile < modelTab->rowCount(); ++zeile) {
        if (modelTab->index(zeile, 0).data().toString() == reiseId) {
            modelTab->removeRow(zeile);
            return;
        }
    }
}

void ReiseNeu::zeile_del()
{
    melden->del_warnung();
    if (!melden->bestaetigt()) {
        speichernFreigeben(true);
        return;
    }
    if (ui->inputReise->text().isEmpty()) {
        melde(tr("Bitte einen Datensatz zum Löschen auswählen"), false);
        return;
    }
    const QString reiseId = ui->labelId->text();

    // All or nothing: a failure half way must not leave half a trip behind.
    QSqlDatabase db = QSqlDatabase::database();
    QList<QStringList> ereignisse;
    bool gelungen = db.transaction() && ereignisseLesen(reiseId, ereignisse);
    if (gelungen && ereignisse.isEmpty())
        melde(tr("Keine Datensätze zum Löschen vorhanden"), false);
    gelungen = gelungen && reiseLoeschen(reiseId, ereignisse) && db.commit();
    if (!gelungen) {
        qDebug().noquote() << "ReiseNeu::zeile_del: Vivar" << reiseId
                           << "nicht gelöscht:" << db.lastError().text();
        db.rollback();
        melde(tr("Der Datensatz konnte nicht gelöscht werden.\nDie Vivar und ihre Datensätze bleiben "
                 "unverändert."),
              false);
        clear();
        return;
    }
    modellZeileEntfernen(reiseId);
    ui->labelId->clear();
    ui->labelIndex->clear();
    ui->inputReise->clear();
    melde(tr("Der Datensatz wurde gelöscht"), true);
    clear();
}
