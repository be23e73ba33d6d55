/*
 * Calculates the fuel consumption of one trip and fuel kind between two full-tank dates and
 * manages the stored results. Choosing trip and kind fills the date lists; tab_verbrauch then
 * checks the selection, reads the refuellings, hands them to Verbrauchsrechnung and shows the
 * marked rows and the sums. A successful calculation leaves its trip, kind and span in the members
 * ending in _aktuell, which saving needs; changing trip or kind withdraws the trip and kind keys.
 * Stored rows are listed by tab_verbAlt. Deleting takes two steps: a warning sets delModus, and
 * the confirmation acts on it.
 */
#include "mainverbrauch.h"
#include "ui_mainverbrauch.h"

#include "bildschirm.h"
#include "dbhelfer.h"
#include "fenster.h"
#include "fahrzeug.h"
#include "maintanken.h"
#include "stammdaten.h"
#include "tabellenlader.h"
#include "zahlen.h"

#include <QColor>
#include <QDebug>
#include <QFont>
#include <QHeaderView>
#include <QLocale>
#include <QSignalBlocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>

using Verbrauchsrechnung::Markierung;
using Verbrauchsrechnung::Verweigerung;

namespace {
// The stored name of the default trip. The list holds translated names, so it has to pass through
// Stammdaten::anzeige before it is selected there.
const QString KEINE_VIVAR = QStringLiteral("Allgemein - Keine Vivar");
// The value of tank_voll that marks a full tank. It filters the date lists in datum_combo and sets
// the full flag of each refuelling in tab_verbrauch, so both must agree with what the database
// holds.
const QString VOLL = QStringLiteral("Ja");

// Every refuelling of the span, partial ones too: they count between two full tanks.
const QString TANKUNGEN_SQL = QStringLiteral(
    "SELECT tblereignis.erg_id, tblereignis.reise_id_f, tbltanken.tankKat_id_f, tblereignis.kost_id_f, "
    "tblereignis.tank_id_f, tblereignis.erg_dat_von, tblereignis.erg_km, tbltanken.tank_mengeLiter, "
    "tbltanken.tank_voll, tblkosten.kost_betragEuro, tbltanken.tank_kostenLuecke, tbltanken.tank_reiheNeustart "
    "FROM tblereignis LEFT JOIN tblkosten ON tblkosten.kost_id = tblereignis.kost_id_f "
    "INNER JOIN tbltanken ON tbltanken.tank_id = tblereignis.tank_id_f "
    "WHERE tblereignis.reise_id_f = ? AND tblereignis.reisekost_id_f = ? AND tbltanken.tankKat_id_f = ? "
    "AND tblereignis.erg_dat_von BETWEEN ? AND ? ORDER BY tblereignis.erg_dat_von, tblereignis.erg_id");

// The order of these ten columns is a contract with the column list in tab_verbAlt and with
// AltSpalte: verb_kmGes is column 5 and verb_kmLiter column 8. The inner joins drop a result whose
// trip or fuel kind no longer has a row.
const QString ERGEBNISSE_SQL = QStringLiteral(
    "SELECT tblverbrauch.verb_id, tbltankenkategorie.tankKat_bez, tblreise.reise_bezeichnung, tblverbrauch.verb_von, "
    "tblverbrauch.verb_bis, tblverbrauch.verb_kmGes, tblverbrauch.verb_literGes, tblverbrauch.verb_euroGes, "
    "tblverbrauch.verb_kmLiter, tblverbrauch.verb_euroLiter FROM tblverbrauch "
    "INNER JOIN tblreise ON tblreise.reise_id = tblverbrauch.reise_id_f "
    "INNER JOIN tbltankenkategorie ON tbltankenkategorie.tankKat_id = tblverbrauch.tankKat_id_f "
    "WHERE tblverbrauch.reise_id_f = ? ORDER BY tblverbrauch.verb_von");

// Columns of the stored-results list; the distance is shown as stored.
enum AltSpalte { ALT_ID, ALT_ART, ALT_KM = 5, ALT_VERBRAUCH = 8 };

// Columns of the calculation table; the key columns before the trip are hidden.
enum TabSpalte { TAB_VIVAR = 5, TAB_DATUM, TAB_KM, TAB_LITER, TAB_EURO, TAB_ART, TAB_ANZAHL };
// The number of key columns. Columns 0 to 4 of TANKUNGEN_SQL, erg_id to tank_id_f, are copied to
// the same positions in the table, so a new key column shifts TabSpalte, the headings in
// design_tab and the value indexes in tab_verbrauch together.
constexpr int TAB_SCHLUESSEL = TAB_VIVAR;

// An emptied field is stored as empty text, not as NULL.
QVariant alsText(const QString &text)
{
    // A null QString would be bound as NULL, so it is replaced by a text that is empty but not
    // null.
    return QVariant(text.isNull() ? QStringLiteral("") : text);
}

QVariant nullDouble()
{
    // A null variant that still has the type double: it is bound as NULL and says "no value".
    // tab_verbAlt later finds an empty cell there and shows a dash.
    return QVariant(QMetaType(QMetaType::Double));
}

// The lists show translated names; the look-up uses the stored canonical one. The first row counts.
QString idZumNamen(const QString &sql, const QString &angezeigt, const QString &wer)
{
    QSqlQuery q;
    // The order of the tests matters: next() may be called only after the query has run. An empty
    // name, a failed query and an unknown name all end in an empty string, which callers test with
    // isEmpty().
    if (angezeigt.isEmpty() || !DbHelfer::ausfuehren(q, sql, {Stammdaten::kanon(angezeigt)}, wer) || !q.next())
        return {};
    return q.value(0).toString();
}

// Measuring every cell of a long table is slow. A column holds one trip, one fuel kind, dates, or
// numbers whose digits are equally wide, so its longest text is its widest: only that cell and the
// italic start row are measured.
void spaltenAnpassen(QTableView *ansicht, QStandardItemModel *modell)
{
    for (int spalte = 0; spalte < modell->columnCount(); ++spalte) {
        // A hidden column keeps its old width, so columns have to be shown or hidden before this
        // function runs.
        if (ansicht->isColumnHidden(spalte))
            continue;
        int breiteste = 0;
        // Row 0 is the first candidate, hence the start at 1. With text lengths 8, 10 and 10 row 1
        // wins, as an equal length does not replace the earlier row.
        for (int zeile = 1; zeile < modell->rowCount(); ++zeile) {
            if (modell->item(zeile, spalte)->text().size() > modell->item(breiteste, spalte)->text().size())
                breiteste = zeile;
        }
        // The heading sets the minimum width, and in an empty table it is the only measure.
        int noetig = ansicht->horizontalHeader()->sectionSizeHint(spalte);
        // Row 0 is measured even when it is not the longest, because its italic font can need more
        // room. The bounds check covers an empty table, where breiteste is 0 but no row exists.
        for (int zeile : {0, breiteste})
            if (zeile < modell->rowCount())
                noetig = qMax(noetig, ansicht->sizeHintForIndex(modell->index(zeile, spalte)).width());
        ansicht->setColumnWidth(spalte, noetig);
    }
}

// The distance is listed as stored, but SQLite hands a round one such as 100000 back as "1e+05".
QString streckeGelistet(const QString &gelesen)
{
    bool zahl = false;
    // The C locale reads a point as the decimal sign whatever the language of the user, which fits
    // numbers that come as text from the database.
    const double wert = QLocale::c().toDouble(gelesen, &zahl);
    // Only a number with an exponent is rewritten. "1234.5" contains no e and stays as it is, and
    // so does a text that is no number.
    if (!zahl || !gelesen.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return gelesen;
    // "1e+05" becomes "100000". The shortest precision adds no digits, whereas the default of six
    // decimals would give "100000.000000".
    return QString::number(wert, 'f', QLocale::FloatingPointShortest);
}

QStandardItem *zelle(const QString &text)
{
    // The caller holds the item until appendRow hands it to the model, which then owns it.
    auto *z = new QStandardItem(text);
    z->setEditable(false);
    return z;
}
} // namespace

MainVerbrauch::MainVerbrauch(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainVerbrauch)
{
    ui->setupUi(this);
    Bildschirm::anpassen(this);
    // The lists are filled before any signal is connected, so the slots, which use the models and
    // the message window, cannot run before those exist.
    reise_combo();
    kat_combo();

    modelTab = new QStandardItemModel(0, TAB_ANZAHL, this);
    modelTabAlt = new QStandardItemModel(0, 10, this);
    melden = new Meldung(nullptr);

    connect(ui->pushBackStart, &QPushButton::clicked, this, &MainVerbrauch::back_start);
    connect(ui->pushSpeichern, &QPushButton::clicked, this, &MainVerbrauch::tab_verbrauch);
    connect(ui->pushSpeichernVerbrauch, &QPushButton::clicked, this, &MainVerbrauch::speichern_verbrauch_manuell);
    connect(ui->pushVerbAltShow, &QPushButton::clicked, this, &MainVerbrauch::verbAlt_toggle);
    connect(ui->pushDatenNeu, &QPushButton::clicked, this, &MainVerbrauch::clear);
    connect(ui->pushVerbAltDelZeile, &QPushButton::clicked, this, &MainVerbrauch::del_zeile_warnung);
    connect(ui->pushVerbAltDelAll, &QPushButton::clicked, this, &MainVerbrauch::del_warnung);
    connect(ui->pushDelAll, &QPushButton::clicked, this, &MainVerbrauch::del_bestaetigen);
    connect(ui->pushDelCancel, &QPushButton::clicked, this, &MainVerbrauch::del_abbrechen);
    connect(ui->comboTankenWas, &QComboBox::currentTextChanged, this, &MainVerbrauch::datum_combo);
    connect(ui->comboTankenReise, &QComboBox::currentTextChanged, this, &MainVerbrauch::reise_geaendert);
    connect(ui->tableVerbAlt, &QTableView::clicked, this, &MainVerbrauch::table_edit);

    for (QComboBox *feld : {ui->comboTankenReise, ui->comboTankenWas, ui->comboDatumStart, ui->comboDatumEnd})
        Bildschirm::radNurMitFokus(feld, ui->scrollArea);

    // The casts give the braced list a single element type; frames, tables and buttons are
    // different classes, and without the casts the type of the list could not be deduced.
    for (QWidget *w : {static_cast<QWidget *>(ui->frameVerbrauch), static_cast<QWidget *>(ui->tableVerbrauch),
                       static_cast<QWidget *>(ui->frameVerbAlt), static_cast<QWidget *>(ui->frame_id),
                       static_cast<QWidget *>(ui->frameDelWarnung), static_cast<QWidget *>(ui->pushSpeichernVerbrauch)})
        w->hide();

    design_tab();
    design_tabAlt();
    {
        // Selecting the default trip would run reise_geaendert, which loads the stored results
        // itself. The signal is held back so that the call below is the single load at start-up.
        const QSignalBlocker sperre(ui->comboTankenReise);
        ui->comboTankenReise->setCurrentText(Stammdaten::anzeige(KEINE_VIVAR));
    }
    tab_verbAlt();
}

MainVerbrauch::~MainVerbrauch()
{
    // Deleting ui frees just the structure of pointers; the widgets are children of the window.
    // The message window was created without a parent and must be deleted here. The models do have
    // the window as parent, but an object deleted early leaves its parent's child list, so they
    // are not freed twice.
    delete ui;
    delete melden;
    delete modelTab;
    delete modelTabAlt;
}

void MainVerbrauch::back_start()
{
    // The closed window lives on hidden, so it is emptied now and does not show the old selection
    // when it is opened again.
    clear();
    Fenster::zurueckZumStart(this);
}

void MainVerbrauch::melde(Meldung::Art art, const QString &text)
{
    message = text;
    melden->zeigen(art, message);
}

// ---- selection lists ----

void MainVerbrauch::reise_combo()
{
    // The first entry added to an empty list becomes the current one and changes the text. Without
    // the blocker a refill would run reise_geaendert and its queries halfway through.
    const QSignalBlocker sperre(ui->comboTankenReise);
    ui->comboTankenReise->clear();
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q,
                              "SELECT reise_bezeichnung FROM tblreise WHERE reise_bezeichnung IS NOT NULL AND "
                              "reise_bezeichnung != '' ORDER BY reise_bezeichnung",
                              {}, "MainVerbrauch::reise_combo"))
        return;
    while (q.next())
        ui->comboTankenReise->addItem(Stammdaten::anzeige(q.value(0).toString()));
}

// The refuelling window offers the same kinds: the vehicle's main fuel, AdBlue only beside Diesel, gas.
void MainVerbrauch::kat_combo()
{
    const QSignalBlocker sperre(ui->comboTankenWas);
    ui->comboTankenWas->clear();
    // With a vehicle loaded the list is cut to what it can take: a Diesel with AdBlue and gas gets
    // Diesel, AdBlue and Gas, while a petrol vehicle gets no AdBlue even if hatAdblue is set.
    // Without a vehicle every kind in the database is offered.
    if (Fahrzeug::istGeladen()) {
        ui->comboTankenWas->addItem(Stammdaten::anzeige(Fahrzeug::kraftstoffHaupt));
        if (Fahrzeug::kraftstoffHaupt == QLatin1String("Diesel") && Fahrzeug::hatAdblue)
            ui->comboTankenWas->addItem(Stammdaten::anzeige("AdBlue"));
        if (Fahrzeug::hatGas)
            ui->comboTankenWas->addItem(Stammdaten::anzeige("Gas"));
    } else {
        QSqlQuery q;
        if (DbHelfer::ausfuehren(q, "SELECT tankKat_bez FROM tbltankenkategorie", {}, "MainVerbrauch::kat_combo"))
            while (q.next())
                ui->comboTankenWas->addItem(Stammdaten::anzeige(q.value(0).toString()));
    }
    // The empty first entry means that no kind is chosen. kat_idSel turns it into an empty key,
    // and clear() relies on it being at index 0.
    ui->comboTankenWas->insertItem(0, QString());
    ui->comboTankenWas->setCurrentIndex(0);
}

QString MainVerbrauch::reise_aktiveId() const
{
    return idZumNamen("SELECT reise_id FROM tblreise WHERE reise_bezeichnung = ?", ui->comboTankenReise->currentText(),
                      "MainVerbrauch::reise_aktiveId");
}

QString MainVerbrauch::kat_idSel(const QString &kat) const
{
    return idZumNamen("SELECT tankKat_id FROM tbltankenkategorie WHERE tankKat_bez = ?", kat,
                      "MainVerbrauch::kat_idSel");
}

MainVerbrauch::Auswahl MainVerbrauch::werte_sel() const
{
    return {reise_aktiveId(), MainTanken::REISEKOST_ID_TANKEN, kat_idSel(ui->comboTankenWas->currentText()), VOLL};
}

void MainVerbrauch::datum_combo()
{
    // Runs when the kind changes and, through reise_geaendert, when the trip does. Dropping the
    // keys here means that a result still on screen can no longer be saved under the new
    // selection; the calculation button returns in place of the save button.
    ui->comboDatumStart->clear();
    ui->comboDatumEnd->clear();
    ui->pushSpeichernVerbrauch->hide();
    kat_id_aktuell.clear();
    reise_id_aktuell.clear();
    ui->pushSpeichern->show();

    const Auswahl a = werte_sel();
    // Without a trip or a kind both lists stay empty, and the query is skipped.
    if (a.reiseId.isEmpty() || a.katId.isEmpty())
        return;
    // The gas refuellings carry no kilometre reading and are listed all the same.
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q,
                              "SELECT tblereignis.erg_dat_von FROM tbltanken INNER JOIN tblereignis ON "
                              "tbltanken.tank_id = tblereignis.tank_id_f WHERE tblereignis.reise_id_f = ? AND "
                              "tblereignis.reisekost_id_f = ? AND tbltanken.tankKat_id_f = ? AND tbltanken.tank_voll = ?",
                              {a.reiseId, a.reisekostId, a.katId, a.voll}, "MainVerbrauch::datum_combo"))
        return;
    while (q.next()) {
        const QString datum = q.value(0).toString();
        // Both lists get the same dates, so any full tank can serve as start or as end. Whether
        // the chosen pair makes sense is checked when the calculation starts.
        ui->comboDatumStart->addItem(datum);
        ui->comboDatumEnd->addItem(datum);
    }
}

void MainVerbrauch::reise_geaendert()
{
    // The date lists depend on trip and kind together, so they are read again only if a kind is
    // chosen.
    if (!ui->comboTankenWas->currentText().isEmpty()) {
        datum_combo();
    } else {
        ui->comboDatumStart->clear();
        ui->comboDatumEnd->clear();
    }
    rechnungVerbergen();
    tab_verbAlt();
    // The remembered row belonged to the list of the previous trip. If it stayed, a confirmed
    // deletion would remove a result that is no longer on screen.
    ui->labelErg_id->clear();
}

void MainVerbrauch::rechnungVerbergen()
{
    // clear_table also removes the columns and headings, so design_tab has to follow it.
    clear_table();
    design_tab();
    clear_verbrauch();
    ui->frameVerbrauch->hide();
    ui->tableVerbrauch->hide();
    ui->pushSpeichernVerbrauch->hide();
    ui->pushSpeichern->show();
    kat_id_aktuell.clear();
    reise_id_aktuell.clear();
}

void MainVerbrauch::clear()
{
    // The two selections below run datum_combo and reise_geaendert if they change the text. If
    // both already have their default, no signal comes, which is why the date lists and the result
    // are cleared here directly.
    ui->comboDatumStart->clear();
    ui->comboDatumEnd->clear();
    ui->comboTankenWas->setCurrentIndex(0);
    ui->comboTankenReise->setCurrentText(Stammdaten::anzeige(KEINE_VIVAR));
    rechnungVerbergen();
}

void MainVerbrauch::clear_table()
{
    modelTab->clear();
    modelTab->setRowCount(0);
    modelTab->setColumnCount(0);
}

void MainVerbrauch::clear_verbrauch()
{
    for (QLineEdit *feld : {ui->lineKmGes, ui->lineVerbGes, ui->lineKostGes, ui->lineKmVerb, ui->lineKostLiter})
        feld->clear();
}

// ---- calculation ----

void MainVerbrauch::design_tab()
{
    using S = Tabellenspalte;
    // The order of the headings must match TabSpalte and the order in which tab_verbrauch appends
    // the cells of a row.
    Tabellenlader::leer(ui->tableVerbrauch, modelTab,
                        {S::schluessel("erg_id"), S::schluessel("reise_id_f"), S::schluessel("tankKat_id_f"),
                         S::schluessel("kost_id_f"), S::schluessel("tank_id_f"), S::text(tr("Vivar")),
                         S::text(tr("Datum")), S::text(tr("Km")), S::text(tr("Liter")), S::text(tr("Euro")),
                         S::text(tr("Spritart"))});
    ui->tableVerbrauch->setAlternatingRowColors(true);
}

QString MainVerbrauch::verweigerungsText(Verweigerung v) const
{
    // The switch has no default label, so a compiler with warnings enabled can point out a new
    // reason that has no text yet.
    switch (v) {
    case Verweigerung::KeineSpritart:
        return tr("Bitte zuerst die Spritart auswählen,\n danach Start- und Enddatum");
    case Verweigerung::KeinDatum:
        return tr("Keine Volltankung für diese Vivar und Spritart –\n es gibt kein Start- und Enddatum zur Auswahl");
    case Verweigerung::EndeVorStart:
        return tr("Bitte Datum überprüfen\n Das Enddatum liegt VOR dem Startdatum");
    case Verweigerung::GleichesDatum:
        return tr("Bitte Datum überprüfen\n Start- und Enddatum sind identisch –\n für eine Verbrauchsberechnung sind\n "
                  "mindestens zwei Volltankungen nötig");
    case Verweigerung::KeineTankung:
        return tr("Keine Tankungen im gewählten Zeitraum\n für die gewählte Vivar/Kraftstoff-Kombination\n gefunden");
    case Verweigerung::NurEineTankung:
        return tr("Nur eine Tankung gefunden –\n für eine Verbrauchsberechnung sind\n mindestens zwei "
                  "Volltankungen nötig");
    case Verweigerung::KeinBlock:
        return tr("Keine Berechnung möglich –\n nach dem letzten Reihen-Neustart\n folgt keine Volltankung");
    case Verweigerung::KeineKm:
        return tr("Keine Berechnung möglich –\n in den Datensätzen sind keine\n Kilometerstände eingetragen");
    case Verweigerung::KmNull:
        return tr("Keine Berechnung möglich –\n Start- oder Endkilometer ist Null");
    case Verweigerung::KmDifferenz:
        return tr("Keine Berechnung möglich –\n Kilometer-Differenz ist Null oder\n negativ. Bitte Kilometerstände "
                  "prüfen");
    case Verweigerung::Keine:
        break;
    }
    return {};
}

void MainVerbrauch::zeileMarkieren(const QList<QStandardItem *> &zeile, Markierung m)
{
    // Sets colour, tooltip and font for all cells of one row. This happens before the row enters
    // the model, while changes to the items cause no signals and no repainting.
    QString hintergrund;
    QString tipp;
    bool kursiv = false;
    bool grau = false;
    switch (m) {
    case Markierung::Start:
        hintergrund = "#e8e8e8";
        kursiv = true;
        tipp = QStringLiteral("Startwert der Verbrauchsberechnung – fließt nicht in die Summen ein");
        break;
    case Markierung::Neustart:
        hintergrund = "#cfe2f3";
        tipp = tr("Tankreihe-Neustart — alle vorherigen Tankungen werden ab hier nicht mehr in die Berechnung "
                  "einbezogen.");
        break;
    case Markierung::Teil:
        hintergrund = "#fff2cc";
        tipp = tr("Teilbetankung — ihre Liter und Kosten zählen bis zur nächsten Volltankung mit.");
        break;
    case Markierung::TeilNichtGezaehlt:
        hintergrund = "#f3f3f3";
        grau = true;
        tipp = tr("Teilbetankung ohne folgende Volltankung im berechneten Abschnitt — ihr Kraftstoff ist noch nicht "
                  "verbraucht und fließt nicht in die Berechnung ein.");
        break;
    case Markierung::Keine:
        return;
    }
    for (QStandardItem *z : zeile) {
        z->setBackground(QColor(hintergrund));
        z->setToolTip(tipp);
        if (kursiv) {
            QFont schrift = z->font();
            schrift.setItalic(true);
            z->setFont(schrift);
        }
        if (grau)
            z->setForeground(QColor("#888888"));
    }
}

void MainVerbrauch::tab_verbrauch()
{
    // The old result is removed before anything is checked. Whatever refusal follows, the message
    // does not stand beside sums from an earlier run, and the save button stays hidden until a
    // calculation succeeds.
    clear_table();
    design_tab();
    clear_verbrauch();
    ui->tableVerbrauch->show();
    ui->frameVerbrauch->show();
    ui->pushSpeichernVerbrauch->hide();

    const QString von = ui->comboDatumStart->currentText();
    const QString bis = ui->comboDatumEnd->currentText();
    const QString art = ui->comboTankenWas->currentText();
    // This check needs just the three texts, so a missing kind or a wrong pair of dates is refused
    // before the database is asked.
    const Verweigerung auswahl = Verbrauchsrechnung::auswahlPruefen(art, von, bis);
    if (auswahl != Verweigerung::Keine) {
        melde(Meldung::Art::Warnung, verweigerungsText(auswahl));
        return;
    }

    const QString reise = ui->comboTankenReise->currentText();
    const Auswahl a = werte_sel();
    const bool gas = a.katId == MainTanken::KAT_ID_GAS;

    QSqlQuery q;
    // Must be set before the query runs. The rows are read once from first to last, so the driver
    // need not keep those already passed.
    q.setForwardOnly(true);
    // The values are bound in the order of the question marks: trip, cost kind, fuel kind, start,
    // end. BETWEEN includes both end dates. The cost table is joined with LEFT JOIN, so a
    // refuelling without a cost row is still returned, with a NULL amount.
    if (!DbHelfer::ausfuehren(q, TANKUNGEN_SQL, {a.reiseId, a.reisekostId, a.katId, von, bis},
                              "MainVerbrauch::tab_verbrauch")) {
        melde(Meldung::Art::Warnung, tr("Datenbank-Fehler beim Laden der Tankungen:\n%1").arg(q.lastError().text()));
        return;
    }
    QList<Verbrauchsrechnung::Tankung> tankungen;
    QList<QList<QStandardItem *>> zeilen;
    // Each row is used twice: as raw values for the calculation and as formatted cells for the
    // table. Both lists grow in the same pass, so index i means the same refuelling in each.
    while (q.next()) {
        Verbrauchsrechnung::Tankung t;
        t.datum = q.value(5).toString();
        t.km = q.value(6).toString();
        t.liter = q.value(7).toString();
        t.voll = q.value(8).toString() == a.voll;
        // The amount stays a QVariant, unlike the texts around it, so that a missing amount can be
        // told from an amount of zero.
        t.euro = q.value(9);
        t.kostenLuecke = q.value(10).toInt() == 1;
        t.neustart = q.value(11).toInt() == 1;
        tankungen << t;

        QList<QStandardItem *> zeile;
        for (int i = 0; i < TAB_SCHLUESSEL; ++i)
            zeile << zelle(q.value(i).toString());
        zeile << zelle(reise) << zelle(t.datum) << zelle(t.km) << zelle(Zahlen::anzeige(q.value(7)));
        // A refuelling marked as a cost gap and one without an amount look alike: a grey dash
        // instead of a sum that would read as free fuel.
        const bool ohneBetrag = t.kostenLuecke || t.euro.isNull();
        QStandardItem *euro = zelle(ohneBetrag ? tr("—") : Zahlen::geld(t.euro));
        if (ohneBetrag)
            euro->setForeground(QColor("#888888"));
        zeile << euro << zelle(art);
        zeilen << zeile;
    }

    const Verbrauchsrechnung::Ergebnis e = Verbrauchsrechnung::rechnen(von, bis, tankungen, gas);
    // The marks come back in the order of the refuellings passed in. value(i) returns a default
    // mark if that list is shorter than the table, where at(i) would be out of range.
    for (int i = 0; i < zeilen.size(); ++i) {
        zeileMarkieren(zeilen.at(i), e.markierungen.value(i));
        modelTab->appendRow(zeilen.at(i));
    }
    // Gas has no kilometre readings. The column is switched before the widths are set, because
    // spaltenAnpassen skips whatever is hidden at that moment.
    ui->tableVerbrauch->setColumnHidden(TAB_KM, gas);
    spaltenAnpassen(ui->tableVerbrauch, modelTab);
    // One line of text in every row: all rows are as high as the first.
    if (modelTab->rowCount() > 0) {
        ui->tableVerbrauch->resizeRowToContents(0);
        ui->tableVerbrauch->verticalHeader()->setDefaultSectionSize(ui->tableVerbrauch->rowHeight(0));
    }

    // A refusal at this point leaves the marked rows visible, so the user can look for the cause
    // in them. No keys are set, so there is nothing to save.
    if (!e.ok()) {
        melde(Meldung::Art::Warnung, verweigerungsText(e.verweigerung));
        return;
    }
    ergebnisZeigen(e, gas);

    // The selection is frozen together with the result. If the user then picks another date,
    // saving still writes the span that the figures belong to.
    kat_id_aktuell = a.katId;
    reise_id_aktuell = a.reiseId;
    von_aktuell = von;
    bis_aktuell = bis;
    ui->pushSpeichernVerbrauch->show();
    // The calculation button stays hidden after a success until datum_combo or rechnungVerbergen
    // shows it again.
    ui->pushSpeichern->hide();
    hinweisZeigen(e);
}

void MainVerbrauch::ergebnisZeigen(const Verbrauchsrechnung::Ergebnis &e, bool gas)
{
    // Without kilometre readings gas has no distance to show, and its consumption is given per day
    // instead of per 100 km. Both states are set each time, because the previous result may have
    // been of the other sort.
    ui->labelKmGes->setVisible(!gas);
    ui->lineKmGes->setVisible(!gas);
    ui->labelKmVerb->show();
    ui->lineKmVerb->show();
    ui->labelKmVerb->setText(gas ? tr("<html><head/><body><p><span style=\" font-size:16pt; font-weight:700;\">"
                                      "Verbrauch pro Tag</span></p></body></html>")
                                 : tr("<html><head/><body><p><span style=\" font-size:16pt; font-weight:700;\">"
                                      "Verbrauch auf 100 km</span></p></body></html>"));
    ui->lineKmGes->setText(e.streckeText);
    ui->lineVerbGes->setText(e.literText);
    ui->lineKostGes->setText(e.euroText);
    ui->lineKmVerb->setText(e.verbrauchText);
    ui->lineKostLiter->setText(e.euroProLiterText);
}

// The paragraphs are fixed German texts; only the frame around them is translated.
void MainVerbrauch::hinweisZeigen(const Verbrauchsrechnung::Ergebnis &e)
{
    // The three notes are independent of each other: a span with one cost gap and two restarts
    // gives two paragraphs in a single message. If all three counts are zero, no message appears.
    QString hinweis;
    if (e.luecken > 0)
        hinweis += QStringLiteral("• %1 Tankung(en) ohne Kostenangabe — die Kostensumme oben enthält nur die "
                                  "Tankungen mit Kostendaten, und die Kosten pro Liter beziehen sich nur auf deren "
                                  "Liter.\n  Die Liter-Summe und der Verbrauchswert (l/100 km) sind davon nicht "
                                  "betroffen — alle Tankungen fließen normal ein.\n")
                       .arg(e.luecken);
    if (e.neustarts > 0)
        hinweis += QStringLiteral("• %1 Reihen-Neustart-Markierung(en) im Zeitraum gefunden — die Berechnung läuft "
                                  "nur über den Block AB dem letzten Neustart bis zum Ende.\n  Tankungen vor dem "
                                  "Neustart sind in den angezeigten Werten nicht enthalten.\n")
                       .arg(e.neustarts);
    if (e.teileNachVoll > 0)
        hinweis += QStringLiteral("• %1 Teilbetankung(en) nach der letzten Volltankung — ihr Kraftstoff ist noch "
                                  "nicht verbraucht und fließt nicht in die Berechnung ein.\n")
                       .arg(e.teileNachVoll);
    if (hinweis.isEmpty())
        return;
    melde(Meldung::Art::Info, tr("Hinweis zur Berechnung:\n\n%1").arg(hinweis));
}

// ---- stored results ----

void MainVerbrauch::speichern_verbrauch_manuell()
{
    // The keys are the proof that a finished calculation is on screen; datum_combo and
    // rechnungVerbergen empty them.
    if (kat_id_aktuell.isEmpty() || reise_id_aktuell.isEmpty()) {
        melde(Meldung::Art::Warnung, tr("Bitte zuerst auf 'Berechnung starten' klicken"));
        return;
    }
    speichern_verbrauch(kat_id_aktuell, reise_id_aktuell);
    // Dropping the keys after the attempt limits one calculation to one row at most, since a
    // second call ends at the check above.
    ui->pushSpeichernVerbrauch->hide();
    kat_id_aktuell.clear();
    reise_id_aktuell.clear();
}

// The row is what the result fields show now, edits included, for the span the result was computed for.
void MainVerbrauch::speichern_verbrauch(const QString &kat_id, const QString &reise_id)
{
    const bool gas = kat_id == MainTanken::KAT_ID_GAS;
    // The field holds a number as displayed and has to be turned into the form the database uses.
    // For gas it can also hold the dash that stands for no daily value; that is emptied here and
    // then stored as NULL.
    QString proEinheit = Zahlen::zuDb(ui->lineKmVerb->text());
    if (gas && proEinheit == Verbrauchsrechnung::STRICH)
        proEinheit.clear();
    // For gas the distance is NULL whatever the hidden field contains. For other fuels the text is
    // stored as it stands, without the conversion the other figures get.
    const QVariant strecke = gas ? nullDouble() : alsText(ui->lineKmGes->text());

    QSqlQuery q;
    // The nine values follow the order of the column list. An empty consumption is stored as NULL,
    // unlike the other figures, where an emptied field becomes empty text.
    const bool ok = DbHelfer::ausfuehren(
        q,
        "INSERT INTO tblverbrauch (tankKat_id_f, reise_id_f, verb_von, verb_bis, verb_kmGes, verb_literGes, "
        "verb_euroGes, verb_kmLiter, verb_euroLiter) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {kat_id, reise_id, von_aktuell, bis_aktuell, strecke, alsText(Zahlen::zuDb(ui->lineVerbGes->text())),
         alsText(Zahlen::zuDb(ui->lineKostGes->text())), proEinheit.isEmpty() ? nullDouble() : QVariant(proEinheit),
         alsText(Zahlen::zuDb(ui->lineKostLiter->text()))},
        "MainVerbrauch::speichern_verbrauch");
    if (!ok) {
        melde(Meldung::Art::Warnung, tr("Der Datensatz konnte NICHT gespeichert werden"));
        return;
    }
    melde(Meldung::Art::Info, tr("Die Verbrauchsberechnung wurde gespeichert"));
    // The list is read again from the database, so the new row appears with its key and can be
    // chosen for deletion at once.
    tab_verbAlt();
}

void MainVerbrauch::verbAlt_toggle()
{
    // isHidden() asks whether the frame itself was hidden. isVisible() would also be false while
    // the window around it is not shown, and the switch would then go the wrong way.
    const bool zeigen = ui->frameVerbAlt->isHidden();
    ui->frameVerbAlt->setVisible(zeigen);
    ui->pushVerbAltShow->setText(zeigen ? tr("Frühere Verbrauchsberechnungen schließen")
                                        : tr("Frühere Verbrauchsberechnungen anzeigen"));
}

void MainVerbrauch::design_tabAlt()
{
    // The order follows ERGEBNISSE_SQL. The headings have to be set again after each clear() of
    // the model, which removes them along with the rows.
    const QStringList titel = {"verb_id",      tr("Spritart"),     tr("Vivar"),       tr("Von"),
                               tr("Bis"),      tr("Gesamt-Km"),    tr("Gesamt-Liter"), tr("Gesamt-Euro"),
                               tr("l/100km"), tr("Euro/l")};
    modelTabAlt->setColumnCount(titel.size());
    for (int i = 0; i < titel.size(); ++i)
        modelTabAlt->setHorizontalHeaderItem(i, new QStandardItem(titel.at(i)));
    ui->tableVerbAlt->setAlternatingRowColors(true);
    ui->tableVerbAlt->setModel(modelTabAlt);
}

void MainVerbrauch::tab_verbAlt()
{
    modelTabAlt->clear();
    design_tabAlt();
    const QList<Tabellenspalte> spalten = {
        Tabellenspalte::text("verb_id"),       Tabellenspalte::begriff(tr("Spritart")),
        Tabellenspalte::begriff(tr("Vivar")),  Tabellenspalte::text(tr("Von")),
        Tabellenspalte::text(tr("Bis")),       Tabellenspalte::text(tr("Gesamt-Km")),
        Tabellenspalte::zahl(tr("Gesamt-Liter")), Tabellenspalte::geld(tr("Gesamt-Euro")),
        Tabellenspalte::zahl(tr("l/100km")),   Tabellenspalte::zahl(tr("Euro/l"))};
    // If the trip has no key, nothing is loaded and the empty table keeps the headings set above.
    // If loading fails and leaves no columns, the branch at the end restores them.
    const QString reiseId = reise_aktiveId();
    if (!reiseId.isEmpty() && Tabellenlader::laden(modelTabAlt, ERGEBNISSE_SQL, {reiseId}, spalten)) {
        // Gas is known by its stored name; the list shows it translated.
        for (int i = 0; i < modelTabAlt->rowCount(); ++i) {
            // The cell holds the translated name, so it is turned back into the stored one;
            // comparing the shown text with "Gas" would fail in another language.
            const bool gas = Stammdaten::kanon(modelTabAlt->item(i, ALT_ART)->text()) == QLatin1String("Gas");
            QStandardItem *km = modelTabAlt->item(i, ALT_KM);
            QStandardItem *proEinheit = modelTabAlt->item(i, ALT_VERBRAUCH);
            // A gas row gets a dash even if a distance was stored with it.
            if (gas || km->text().isEmpty())
                km->setText(tr("—"));
            else
                km->setText(streckeGelistet(km->text()));
            // The empty case comes first, so a gas row without a value shows a plain dash and not
            // a dash followed by the unit.
            if (proEinheit->text().isEmpty())
                proEinheit->setText(tr("—"));
            else if (gas)
                proEinheit->setText(proEinheit->text() + " /Tag");
        }
    } else if (modelTabAlt->columnCount() == 0) {
        design_tabAlt();
    }
    Tabellenlader::zeigen(ui->tableVerbAlt, modelTabAlt, spalten);
}

void MainVerbrauch::table_edit(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    ui->labelTableIndex->setText(QString::number(index.row()));
    // The view shows modelTabAlt itself, so its row number is also the row in the model. The label
    // keeps the key as the current choice, which both del_zeile_warnung and del_zeile read.
    ui->labelErg_id->setText(modelTabAlt->item(index.row(), ALT_ID)->text());
}

void MainVerbrauch::delWarnungZeigen(const QString &modus, const QString &text)
{
    // Nothing is deleted yet. The mode remembers what the warning is about, and a second warning
    // replaces the first, so a confirmation applies to the text shown last.
    delModus = modus;
    ui->labelDelWarnung->setText(text);
    ui->frameDelWarnung->show();
}

void MainVerbrauch::del_zeile_warnung()
{
    // The key is checked before the warning appears, so the user is not asked to confirm the
    // deletion of nothing.
    if (ui->labelErg_id->text().isEmpty()) {
        melde(Meldung::Art::Warnung, tr("Zuerst einen Datensatz in der Tabelle\n auswählen (anklicken)"));
        return;
    }
    delWarnungZeigen("zeile", tr("<html><head/><body><p><span style=\" font-size:18pt; font-weight:700; "
                                 "color:#a40000;\">Achtung! Der markierte Datensatz<br/>wird gelöscht</span></p>"
                                 "</body></html>"));
}

void MainVerbrauch::del_warnung()
{
    delWarnungZeigen("alle", tr("<html><head/><body><p><span style=\" font-size:18pt; font-weight:700; "
                                "color:#a40000;\">Achtung! Alle bisherigen Verbrauchsberechnungen<br/>werden "
                                "gelöscht</span></p></body></html>"));
}

void MainVerbrauch::del_abbrechen()
{
    // The chosen row stays chosen, so the user can ask for its deletion again without another
    // click in the table.
    ui->frameDelWarnung->hide();
    delModus.clear();
}

void MainVerbrauch::del_bestaetigen()
{
    // An empty mode matches neither branch, so a confirmation without a pending warning deletes
    // nothing.
    if (delModus == QLatin1String("zeile"))
        del_zeile();
    else if (delModus == QLatin1String("alle"))
        del_all();
}

void MainVerbrauch::delFertig(const QString &text)
{
    melde(Meldung::Art::Info, text);
    // Reached only after a successful delete. The list is reloaded and the remembered key dropped,
    // since its row may be gone. After a failure the warning and its mode remain, and the user can
    // confirm again or cancel.
    tab_verbAlt();
    ui->labelErg_id->clear();
    ui->frameDelWarnung->hide();
    delModus.clear();
}

// A delete that removes no row did not delete what the user chose.
void MainVerbrauch::del_zeile()
{
    // The key is read and checked again because it can vanish while the warning is open: changing
    // the trip clears it but leaves the warning and its mode in place.
    const QString verbId = ui->labelErg_id->text();
    if (verbId.isEmpty()) {
        melde(Meldung::Art::Warnung, tr("Zuerst einen Datensatz in der Tabelle\n auswählen (anklicken)"));
        return;
    }
    // A DELETE that matches no row still counts as a successful query, so the number of removed
    // rows is tested as well. With 0 rows, for example when the result is already gone, the user
    // gets the failure message.
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q, "DELETE FROM tblverbrauch WHERE verb_id = ?", {verbId}, "MainVerbrauch::del_zeile")
        || q.numRowsAffected() < 1) {
        qDebug() << "MainVerbrauch::del_zeile: keine Zeile geloescht fuer verb_id" << verbId;
        melde(Meldung::Art::Warnung, tr("Der Datensatz konnte NICHT gelöscht werden"));
        return;
    }
    delFertig(tr("Der Datensatz wurde gelöscht"));
}

void MainVerbrauch::del_all()
{
    QSqlQuery q;
    // There is no condition, so the results of all trips go, although the list shows just those of
    // the chosen trip. Unlike del_zeile, an already empty table counts as success here.
    if (!DbHelfer::ausfuehren(q, "DELETE FROM tblverbrauch", {}, "MainVerbrauch::del_all")) {
        melde(Meldung::Art::Warnung, tr("Die Daten konnten NICHT gelöscht werden"));
        return;
    }
    delFertig(tr("Alle Daten wurden gelöscht"));
}
