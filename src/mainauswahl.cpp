/*
 * Fills two combo boxes from lookup tables and inserts what the user types there as a new row. The
 * methods for the two lists just pick box, table and column; combo_befuellen does the reading and
 * eintrag_speichern the checking and writing for both. Typed text passes through Stammdaten::kanon
 * before it is compared or stored. Saving does not reload a box; auswahl_clear does.
 */
#include "mainauswahl.h"
#include "ui_mainauswahl.h"

#include "bildschirm.h"
#include "dbhelfer.h"
#include "fenster.h"
#include "maintanken.h"
#include "meldung.h"
#include "stammdaten.h"

#include <QSqlQuery>

MainAuswahl::MainAuswahl(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainAuswahl)
{
    ui->setupUi(this);
    Bildschirm::anpassen(this);
    connect(ui->pushBackStart, &QPushButton::clicked, this, &MainAuswahl::back_start);
    connect(ui->pushDatenNeu, &QPushButton::clicked, this, &MainAuswahl::auswahl_clear);
    connect(ui->pushZahlungsweise, &QPushButton::clicked, this, &MainAuswahl::zahlungsweise);
    connect(ui->pushReisekosten, &QPushButton::clicked, this, &MainAuswahl::reisekosten);
    melden = new Meldung(nullptr);
    zahlungsweise_combo();
    reisekosten_combo();
}

MainAuswahl::~MainAuswahl()
{
    // The Meldung was created without a parent, so Qt does not delete it with the window.
    delete ui;
    delete melden;
}

void MainAuswahl::back_start()
{
    Fenster::zurueckZumStart(this);
}

void MainAuswahl::zahlungsweise_combo()
{
    combo_befuellen(ui->comboZahlungsweise, "tblbezahlart", "bezArt_bezeichnung", QString(), true);
}

void MainAuswahl::reisekosten_combo()
{
    // The refuelling category belongs to the refuelling log and is not offered here.
    combo_befuellen(ui->comboReisekosten, "tblreisekosten", "reisekost_bezeichnung",
                    "reisekost_id != " + MainTanken::REISEKOST_ID_TANKEN, true);
}

void MainAuswahl::zahlungsweise()
{
    eintrag_speichern(ui->comboZahlungsweise, "tblbezahlart", "bezArt_bezeichnung");
}

void MainAuswahl::reisekosten()
{
    eintrag_speichern(ui->comboReisekosten, "tblreisekosten", "reisekost_bezeichnung");
}

void MainAuswahl::auswahl_clear()
{
    // combo_befuellen only appends, so without clearing first a reload would list the entries
    // twice.
    ui->comboZahlungsweise->clear();
    ui->comboReisekosten->clear();
    zahlungsweise_combo();
    reisekosten_combo();
}

void MainAuswahl::combo_befuellen(QComboBox *combo, const QString &tabelle, const QString &spalte,
                                  const QString &whereExtra, bool uebersetzen)
{
    // Table and column names cannot be bound as SQL parameters, so they are joined into the text.
    // They must come from constants, as in the calls here, not from input.
    QString sql = "SELECT " + spalte + " FROM " + tabelle;
    if (!whereExtra.isEmpty())
        sql += " WHERE " + whereExtra;
    QSqlQuery q;
    if (DbHelfer::ausfuehren(q, sql, {}, "MainAuswahl::combo_befuellen " + tabelle)) {
        while (q.next()) {
            const QString wert = q.value(0).toString();
            combo->addItem(uebersetzen ? Stammdaten::anzeige(wert) : wert);
        }
    }
    // The blank entry is added and selected even when the query failed, so an untouched box is
    // caught by the empty check in eintrag_speichern.
    combo->addItem(QString());
    combo->setCurrentText(QString());
}

void MainAuswahl::eintrag_speichern(QComboBox *combo, const QString &tabelle, const QString &spalte)
{
    // Nothing typed: nothing to ask about.
    const QString eingabe = combo->currentText().trimmed();
    if (eingabe.isEmpty()) {
        melden->zeigen(Meldung::Art::Warnung, tr("Es wurde kein neuer Wert eingegeben"));
        return;
    }
    if (!melden->frageAenderung())
        return;
    const QString neuerWert = Stammdaten::kanon(eingabe);
    QSqlQuery doppelt;
    // LOWER on both sides makes a stored "Bar" block a typed "bar".
    const bool geprueft =
        DbHelfer::ausfuehren(doppelt, "SELECT 1 FROM " + tabelle + " WHERE LOWER(" + spalte + ") = LOWER(?)",
                             {neuerWert}, "MainAuswahl::eintrag_speichern Duplikat");
    if (geprueft && doppelt.next()) {
        melden->zeigen(Meldung::Art::Warnung, tr("Der Datensatz ist schon vorhanden"));
        return;
    }
    QSqlQuery einfuegen;
    // A failed duplicate check counts as not saved: the || stops before the INSERT runs.
    if (!geprueft
        || !DbHelfer::ausfuehren(einfuegen, "INSERT INTO " + tabelle + " (" + spalte + ") VALUES (?)", {neuerWert},
                                 "MainAuswahl::eintrag_speichern")) {
        melden->zeigen(Meldung::Art::Warnung, tr("Der Datensatz konnte NICHT gespeichert werden"));
        return;
    }
    melden->zeigen(Meldung::Art::Info, tr("Der Datensatz wurde gespeichert"));
}
