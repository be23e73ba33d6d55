/*
 * Lists the vehicles of tblfahrzeug and offers three frames: entering a new vehicle, editing the
 * active one, and viewing or deleting an archived one. A double click on a table row picks the
 * edit or archive frame by the row's status, and opening one frame closes the others. The
 * new-vehicle form serves two purposes, chosen by m_erstEinrichtung: inserting the very first
 * vehicle, or handing the input to FahrzeugWechsel and restarting. The edit frame is filled from
 * the loaded Fahrzeug data, so that data has to be reloaded after a save before it is shown again.
 */
#include "mainfahrzeug.h"

#include "ui_mainfahrzeug.h"

#include "bildschirm.h"
#include "dbhelfer.h"
#include "fahrzeug.h"
#include "fahrzeugarchiv.h"
#include "fahrzeugwechsel.h"
#include "fenster.h"
#include "loeschsicherung.h"
#include "meldung.h"
#include "neustart.h"
#include "stammdaten.h"
#include "zahlen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTimer>
#include <QUrl>

namespace {
const char *const AKTIV_FARBE = "#b4e1ab";
// The order is that of the table columns and must match both the header labels in design_tab and
// the texts in tabellenZeile. S_ANZAHL stays last so that it equals the column count: S_ID is 0,
// S_ERSTZUL is 6, S_ANZAHL is 7.
enum Spalte { S_ID, S_STATUS, S_BEZ, S_KRAFTSTOFF, S_ADBLUE, S_GAS, S_ERSTZUL, S_ANZAHL };
} // namespace

MainFahrzeug::MainFahrzeug(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainFahrzeug)
    , m_erstEinrichtung(false)
{
    ui->setupUi(this);
    Bildschirm::anpassen(this);
    melden = new Meldung(nullptr);
    modelTab = new QStandardItemModel(0, S_ANZAHL, this);

    // The blank entry at index 0 stands for no choice. neu_reset returns to it by index, so it has
    // to stay first.
    ui->comboNeuKraftstoff->addItem(QString());
    ui->comboNeuKraftstoff->addItem(Stammdaten::anzeige("Diesel"));
    ui->comboNeuKraftstoff->addItem(Stammdaten::anzeige("Benzin"));

    // The braces need one element type, so the date fields and the combo box are cast to their
    // common base QWidget.
    for (QWidget *feld : {static_cast<QWidget *>(ui->dateNeuErstzul), static_cast<QWidget *>(ui->dateUpdErstzul),
                          static_cast<QWidget *>(ui->comboNeuKraftstoff)})
        Bildschirm::radNurMitFokus(feld, ui->scrollArea);

    ui->frameNeuEingabe->hide();
    ui->frameUpdate->hide();
    ui->frameArchiv->hide();

    connect(ui->pushBackStart, &QPushButton::clicked, this, &MainFahrzeug::back_start);
    connect(ui->pushNeuStart, &QPushButton::clicked, this, &MainFahrzeug::neu_starten);
    connect(ui->pushNeuAbsenden, &QPushButton::clicked, this, &MainFahrzeug::neu_absenden);
    connect(ui->pushNeuReset, &QPushButton::clicked, this, &MainFahrzeug::neu_reset);
    connect(ui->pushNeuAbbrechen, &QPushButton::clicked, this, &MainFahrzeug::neu_abbrechen);
    connect(ui->pushUpdate, &QPushButton::clicked, this, &MainFahrzeug::db_update);
    connect(ui->pushUpdAbbrechen, &QPushButton::clicked, this, &MainFahrzeug::upd_abbrechen);
    connect(ui->pushArcOrdner, &QPushButton::clicked, this, &MainFahrzeug::arc_ordner);
    connect(ui->pushArcAbfragen, &QPushButton::clicked, this, &MainFahrzeug::arc_abfragen);
    connect(ui->pushArcLoeschen, &QPushButton::clicked, this, &MainFahrzeug::arc_loeschen);
    connect(ui->pushArcAbbrechen, &QPushButton::clicked, this, &MainFahrzeug::arc_abbrechen);
    connect(ui->tableFahrzeug, &QTableView::doubleClicked, this, &MainFahrzeug::tabelle_doppelklick);
    // Each pair is connected in both directions, because one call only lets the first button
    // uncheck the second.
    radioPaarVerbinden(ui->radioNeuAdblueJa, ui->radioNeuAdblueNein);
    radioPaarVerbinden(ui->radioNeuAdblueNein, ui->radioNeuAdblueJa);
    radioPaarVerbinden(ui->radioNeuGasJa, ui->radioNeuGasNein);
    radioPaarVerbinden(ui->radioNeuGasNein, ui->radioNeuGasJa);

    // The headers and the model have to be set up before rows are read, since db_lesen hides a
    // column and sizes the view by its contents.
    design_tab();
    db_lesen();
    aktivFahrzeugZeigen();
}

MainFahrzeug::~MainFahrzeug()
{
    // melden has no parent and must be deleted by hand. modelTab is a child of the window, but
    // deleting it here is no double delete: a QObject removes itself from its parent when it is
    // destroyed. The widgets themselves go later, with the QMainWindow base.
    delete ui;
    delete melden;
    delete modelTab;
}

// Auto-exclusion is off, so a pair can be Ja, Nein or neither; checking one unchecks its partner.
void MainFahrzeug::radioPaarVerbinden(QRadioButton *knopf, QRadioButton *partner)
{
    // clicked comes from the user's click and not from setChecked, so unchecking the partner does
    // not call back into the other connection, and neu_reset can clear all four buttons without
    // triggering anything here.
    connect(knopf, &QRadioButton::clicked, this, [partner](bool checked) {
        if (checked)
            partner->setChecked(false);
    });
}

QString MainFahrzeug::datumAnzeige(const QString &gespeichert)
{
    return Zahlen::datumAnzeige(gespeichert);
}

QString MainFahrzeug::jaNeinAnzeige(bool ja)
{
    return Stammdaten::anzeige(ja ? "Ja" : "Nein");
}

// ---- table ----------------------------------------------------------------------------------

void MainFahrzeug::design_tab()
{
    modelTab->setHorizontalHeaderLabels({QStringLiteral("fahrzeug_id"), tr("Status"), tr("Bezeichnung"),
                                         tr("Kraftstoff"), QStringLiteral("AdBlue"), tr("Gas"),
                                         tr("Erstzulassung")});
    ui->tableFahrzeug->setAlternatingRowColors(true);
    ui->tableFahrzeug->setModel(modelTab);
    ui->tableFahrzeug->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableFahrzeug->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// Builds one row in the order of the Spalte enum; stored values are turned into display texts
// here, so the model holds no raw flags. The items are created with new and belong to the model
// once db_lesen inserts the row. A caller that does not insert them has to delete them.
QList<QStandardItem *> MainFahrzeug::tabellenZeile(const QString &id, bool aktiv, const QString &bez,
                                                   const QString &kraftstoff, bool adblue, bool gas,
                                                   const QString &erstzul) const
{
    const QStringList texte = {id,
                               aktiv ? tr("aktiv") : tr("archiviert"),
                               bez,
                               Stammdaten::anzeige(kraftstoff),
                               adblue ? tr("ja") : tr("nein"),
                               gas ? tr("ja") : tr("nein"),
                               datumAnzeige(erstzul)};
    QList<QStandardItem *> zeile;
    for (const QString &text : texte) {
        auto *zelle = new QStandardItem(text);
        if (aktiv)
            zelle->setBackground(QColor(AKTIV_FARBE));
        zeile << zelle;
    }
    return zeile;
}

void MainFahrzeug::db_lesen()
{
    // The old rows go first, so a failed query leaves an empty table rather than outdated rows.
    // fahrzeug_aktiv DESC puts 1 before 0: with vehicles 1 and 2 archived and 3 active, the order
    // is 3, 1, 2.
    modelTab->removeRows(0, modelTab->rowCount());
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q,
                              "SELECT fahrzeug_id, fahrzeug_aktiv, fahrzeug_bez,        kraftstoff_haupt, "
                              "hat_adblue, hat_gas,        fahrzeug_erstzul FROM tblfahrzeug ORDER BY "
                              "fahrzeug_aktiv DESC, fahrzeug_id ASC",
                              {}, "MainFahrzeug::db_lesen(): SELECT"))
        return;
    int zeile = 0;
    while (q.next()) {
        // The column numbers follow the SELECT list, not the Spalte enum: the status is second in
        // both, but the texts are put in table order by tabellenZeile. A NULL flag reads as 0 and
        // so shows as archived or "nein".
        modelTab->insertRow(zeile, tabellenZeile(q.value(0).toString(), q.value(1).toInt() == 1,
                                                 q.value(2).toString(), q.value(3).toString(),
                                                 q.value(4).toInt() == 1, q.value(5).toInt() == 1,
                                                 q.value(6).toString()));
        ++zeile;
    }
    // The id is hidden from view but stays in the model, where tabelle_doppelklick reads it to
    // know which vehicle was meant.
    ui->tableFahrzeug->hideColumn(S_ID);
    ui->tableFahrzeug->resizeColumnsToContents();
    ui->tableFahrzeug->resizeRowsToContents();
}

// Takes id and status from the clicked row, whichever column was hit. The status is compared with
// the same translated text that tabellenZeile wrote, so both places must keep using the same
// source string. If the matching frame is already open the click is ignored, so a second double
// click on the active vehicle does not overwrite edits that are not saved yet.
void MainFahrzeug::tabelle_doppelklick(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QString id = modelTab->index(index.row(), S_ID).data().toString();
    const QString status = modelTab->index(index.row(), S_STATUS).data().toString();
    if (status == tr("aktiv")) {
        if (!ui->frameUpdate->isVisible())
            frameUpdate_oeffnen(id);
    } else if (!ui->frameArchiv->isVisible()) {
        frameArchiv_oeffnen(id);
    }
}

void MainFahrzeug::aktivFahrzeugZeigen()
{
    Bildschirm::textVonVorn(ui->lineAktivFahrzeug,
                            Fahrzeug::istGeladen() ? Fahrzeug::bezeichnung : tr("(kein aktives Fahrzeug)"));
}

// ---- new-vehicle frame ----------------------------------------------------------------------

void MainFahrzeug::neu_starten()
{
    // The other frames are closed before the form opens, so only one set of input fields is in
    // use. The start button disappears until frameNeu_zuruecksetzen brings it back.
    ui->frameUpdate->hide();
    ui->frameArchiv->hide();
    neu_reset();
    ui->pushNeuStart->hide();
    ui->frameNeuEingabe->show();
}

void MainFahrzeug::neu_reset()
{
    ui->lineNeuBez->clear();
    ui->lineNeuFin->clear();
    ui->dateNeuErstzul->setDate(QDate::currentDate());
    ui->comboNeuKraftstoff->setCurrentIndex(0);
    // Both buttons of a pair are cleared, so neither answer is preset and neu_absenden insists on
    // an explicit one.
    ui->radioNeuAdblueJa->setChecked(false);
    ui->radioNeuAdblueNein->setChecked(false);
    ui->radioNeuGasJa->setChecked(false);
    ui->radioNeuGasNein->setChecked(false);
    ui->textNeuBem->clear();
}

void MainFahrzeug::neu_abbrechen()
{
    frameNeu_zuruecksetzen();
}

// Shared by the cancel button and by the methods that open another frame. It leaves the typed
// values in the fields; they are cleared by neu_reset when neu_starten opens the form again.
void MainFahrzeug::frameNeu_zuruecksetzen()
{
    ui->frameNeuEingabe->hide();
    ui->pushNeuStart->show();
}

// Checks the mandatory fields one after another and stops at the first gap, so the user sees one
// message at a time and the form keeps its input. FIN and remark may stay empty. Only a complete
// form reaches the branch at the end, which picks first setup or vehicle change.
void MainFahrzeug::neu_absenden()
{
    const QString neuBez = ui->lineNeuBez->text().trimmed();
    const QString neuKraftstoffAnzeige = ui->comboNeuKraftstoff->currentText();
    // The box shows the text from Stammdaten::anzeige; kanon turns it back into the form that is
    // stored. The displayed text is kept as well, for the question in wechsel_einleiten.
    const QString neuKraftstoff = Stammdaten::kanon(neuKraftstoffAnzeige);
    const bool adblueJa = ui->radioNeuAdblueJa->isChecked();
    const bool adblueNein = ui->radioNeuAdblueNein->isChecked();
    const bool gasJa = ui->radioNeuGasJa->isChecked();
    const bool gasNein = ui->radioNeuGasNein->isChecked();

    if (neuBez.isEmpty()) {
        melden->zeigen(Meldung::Art::Kritisch, tr("Pflichtangabe fehlt:\n\nBitte eine Fahrzeug-Bezeichnung eingeben."));
        return;
    }
    if (neuKraftstoff.isEmpty()) {
        melden->zeigen(Meldung::Art::Kritisch,
                       tr("Pflichtangabe fehlt:\n\nBitte den Hauptkraftstoff auswählen\n(Diesel oder Benzin)."));
        return;
    }
    if (!adblueJa && !adblueNein) {
        melden->zeigen(Meldung::Art::Kritisch,
                       tr("Pflichtangabe fehlt:\n\nBitte beim AdBlue-System 'Ja' oder 'Nein'\nauswählen."));
        return;
    }
    if (!gasJa && !gasNein) {
        melden->zeigen(Meldung::Art::Kritisch,
                       tr("Pflichtangabe fehlt:\n\nBitte beim Gas-System 'Ja' oder 'Nein'\nauswählen."));
        return;
    }

    const QString neuFin = ui->lineNeuFin->text().trimmed();
    const QString neuErstzul = Zahlen::datumZuDb(ui->dateNeuErstzul->date());
    // After the checks above, exactly the unanswered case is ruled out, so a 0 here means that
    // "Nein" was chosen and not that the question was skipped.
    const int neuAdblue = adblueJa ? 1 : 0;
    const int neuGas = gasJa ? 1 : 0;
    const QString neuBem = ui->textNeuBem->toPlainText().trimmed();

    if (m_erstEinrichtung)
        erstEinrichtung_absenden(neuBez, neuFin, neuErstzul, neuKraftstoff, neuAdblue, neuGas, neuBem);
    else
        wechsel_einleiten(neuBez, neuKraftstoffAnzeige, neuKraftstoff, neuFin, neuErstzul, neuAdblue, neuGas,
                          neuBem);
}

// Shows old and new vehicle side by side and does nothing until the user agrees. After that
// FahrzeugWechsel does the whole change; this method only passes on the values and acts on the
// result, either with a restart or with an error message.
void MainFahrzeug::wechsel_einleiten(const QString &neuBez, const QString &neuKraftstoffAnzeige,
                                     const QString &neuKraftstoff, const QString &neuFin, const QString &neuErstzul,
                                     int neuAdblue, int neuGas, const QString &neuBem)
{
    const QString altBez = Fahrzeug::istGeladen() ? Fahrzeug::bezeichnung : tr("(unbekannt)");
    const QString leer = tr("(leer)");
    // One multi-argument arg(), so a "%1" typed into a value stays as typed.
    const QString frage =
        tr("Fahrzeug-Wechsel einleiten\n==========================\n\nAltes Fahrzeug:  %1\n\nNeues Fahrzeug:\n"
           "  Bezeichnung:   %2\n  FIN:           %3\n  Erstzulassung: %4\n  Kraftstoff:    %5\n"
           "  AdBlue:        %6\n  Gas:           %7\n  Bemerkung:     %8\n\nEs passiert:\n"
           "  • Die aktuelle Datenbank wird ins\n    Archiv-Verzeichnis kopiert (readonly).\n"
           "  • Der PDF-Ordner wird ebenfalls ins\n    Archiv verschoben.\n"
           "  • Eine neue leere Datenbank wird angelegt,\n    die Kontakte werden übernommen.\n"
           "  • Die App startet sich danach neu.\n\nDieser Vorgang kann NICHT rückgängig gemacht\nwerden.\n\n"
           "Wirklich fortfahren?")
            .arg(altBez, neuBez, neuFin.isEmpty() ? leer : neuFin, datumAnzeige(neuErstzul), neuKraftstoffAnzeige,
                 jaNeinAnzeige(neuAdblue == 1), jaNeinAnzeige(neuGas == 1), neuBem.isEmpty() ? leer : neuBem);
    if (!melden->frage(frage))
        return;

    // The struct takes the stored form of fuel and date, while the question above showed the
    // readable one.
    NeuesFahrzeug neu;
    neu.bez = neuBez;
    neu.fin = neuFin;
    neu.erstzul = neuErstzul;
    neu.kraftstoff = neuKraftstoff;
    neu.adblue = neuAdblue;
    neu.gas = neuGas;
    neu.bem = neuBem;

    // Override cursors are stacked, so each set needs one restore. It is restored before the
    // result is examined, so the error message does not appear under a wait cursor.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const FahrzeugWechsel::Ergebnis ergebnis =
        FahrzeugWechsel::durchfuehren(neu, altBez, Zahlen::datumZuDb(QDate::currentDate()));
    QGuiApplication::restoreOverrideCursor();
    // No table or field is refreshed after success, because the restart announced in the question
    // follows at once.
    if (ergebnis.ausgang == FahrzeugWechsel::Ausgang::Erfolg) {
        wechsel_restart();
        return;
    }
    // The new-vehicle frame keeps its input, so the user can correct and submit again.
    melden->zeigen(Meldung::Art::Kritisch, FahrzeugWechsel::meldungFuer(ergebnis));
}

void MainFahrzeug::wechsel_restart()
{
    Neustart::ausloesen();
}

// This and the next two methods pass their arguments on unchanged; changes to the rules belong in
// FahrzeugWechsel and FahrzeugArchiv.
QString MainFahrzeug::slug(const QString &name)
{
    return FahrzeugWechsel::slug(name);
}

QString MainFahrzeug::archivDbPfadZuPdfPfad(const QString &archivDbPfad)
{
    return FahrzeugArchiv::archivDbPfadZuPdfPfad(archivDbPfad);
}

bool MainFahrzeug::mitArchivDbLesen(const QString &archivDbPfad, const std::function<void(QSqlDatabase &)> &aktion)
{
    return FahrzeugArchiv::mitArchivDbLesen(archivDbPfad, aktion);
}

// ---- first setup ----------------------------------------------------------------------------

void MainFahrzeug::setzeErstEinrichtungsModus()
{
    // The flag changes three other methods: neu_absenden inserts directly instead of starting a
    // vehicle change, back_start refuses to leave, and closeEvent asks before ending the app. The
    // lines below match this by hiding the buttons and frames that make no sense without a
    // vehicle, so submitting or closing the window are the ways on.
    m_erstEinrichtung = true;
    ui->pushBackStart->hide();
    ui->frameNeu->show();
    ui->frameUpdate->hide();
    ui->frameArchiv->hide();
    ui->frameTable->hide();
    ui->pushNeuStart->hide();
    ui->frameNeuEingabe->show();
    ui->pushNeuAbbrechen->hide();
    neu_reset();
    setWindowTitle(tr("Kavi-Vivar — Erst-Einrichtung"));
}

// Shows the input once more, inserts the vehicle and then closes the window. Declining the
// question or a failed INSERT leaves window, input and m_erstEinrichtung as they were, so the user
// can submit again.
void MainFahrzeug::erstEinrichtung_absenden(const QString &neuBez, const QString &neuFin,
                                            const QString &neuErstzul, const QString &neuKraftstoff, int neuAdblue,
                                            int neuGas, const QString &neuBem)
{
    const QString leer = tr("(leer)");
    const QString frage =
        tr("Fahrzeug anlegen\n================\n\n  Bezeichnung:   %1\n  FIN:           %2\n  Erstzulassung: %3\n"
           "  Kraftstoff:    %4\n  AdBlue:        %5\n  Gas:           %6\n  Bemerkung:     %7\n\n"
           "Mit 'Ja' wird das Fahrzeug in die Datenbank\ngeschrieben, danach startet die App normal.\n\n"
           "Wirklich fortfahren?")
            .arg(neuBez, neuFin.isEmpty() ? leer : neuFin, datumAnzeige(neuErstzul), Stammdaten::anzeige(neuKraftstoff),
                 jaNeinAnzeige(neuAdblue == 1), jaNeinAnzeige(neuGas == 1), neuBem.isEmpty() ? leer : neuBem);
    if (!melden->frage(frage))
        return;

    QSqlQuery q;
    // The first vehicle is written as active (1) and both archive columns as NULL, as no archive
    // belongs to it. The seven placeholders are filled in the order of the column list, so a new
    // column needs its value at the same position.
    if (!DbHelfer::ausfuehren(q,
                              "INSERT INTO tblfahrzeug   (fahrzeug_bez, fahrzeug_fin, fahrzeug_erstzul,    "
                              "kraftstoff_haupt, hat_adblue, hat_gas, fahrzeug_bem,    fahrzeug_aktiv, "
                              "archiv_db_pfad, fahrzeug_archiv_datum) VALUES (?, ?, ?, ?, ?, ?, ?, 1, NULL, NULL)",
                              {neuBez, Zahlen::leerAlsText(neuFin), neuErstzul, neuKraftstoff, neuAdblue, neuGas,
                               Zahlen::leerAlsText(neuBem)},
                              "erstEinrichtung_absenden(): INSERT")) {
        melden->zeigen(Meldung::Art::Kritisch,
                       tr("Das Fahrzeug konnte nicht in die Datenbank\ngeschrieben werden. Details in der "
                          "Konsole.\n\nBitte App beenden und erneut versuchen."));
        return;
    }
    qDebug() << "erstEinrichtung_absenden(): Fahrzeug angelegt, id =" << q.lastInsertId().toString();
    // Has to be cleared before close(): closeEvent would otherwise treat the finished setup as an
    // abort and ask whether to quit the app. Listeners of the signal also see the window already
    // out of setup mode.
    m_erstEinrichtung = false;
    emit erstEinrichtungFertig();
    close();
}

// Outside first setup the window closes as usual. During setup, closing means ending the app:
// "Nein" ignores the event and keeps the window open, "Ja" accepts it and quits the event loop
// explicitly, so ending does not depend on whether other windows exist.
void MainFahrzeug::closeEvent(QCloseEvent *event)
{
    if (!m_erstEinrichtung) {
        QMainWindow::closeEvent(event);
        return;
    }
    if (!melden->frage(tr("App wirklich beenden?\n\nOhne angelegtes Fahrzeug kann die Kavi-Vivar-App\nnicht "
                          "gestartet werden.\n\nMit 'Ja' wird die App beendet. Beim nächsten Start\nerscheint "
                          "dieser Dialog erneut."))) {
        event->ignore();
        return;
    }
    qDebug() << "closeEvent(): Erst-Einrichtung abgebrochen, App-Ende";
    event->accept();
    QCoreApplication::quit();
}

// ---- editing the active vehicle -------------------------------------------------------------

void MainFahrzeug::frameUpdate_oeffnen(const QString &fahrzeug_id)
{
    ui->frameArchiv->hide();
    frameNeu_zuruecksetzen();
    upd_fahrzeug_id = fahrzeug_id;

    ui->lineUpdBez->setText(Fahrzeug::bezeichnung);
    ui->lineUpdFin->setText(Fahrzeug::fin);
    // Kept so that db_update can tell whether the FIN was edited and ask only then.
    upd_fin_original = Fahrzeug::fin;
    const QDate erstzul = Zahlen::datumAusDb(Fahrzeug::erstzulassung);
    // A date field cannot show an empty value, so a missing or unreadable stored date appears as
    // today.
    ui->dateUpdErstzul->setDate(erstzul.isValid() ? erstzul : QDate::currentDate());
    ui->textUpdBem->setPlainText(Fahrzeug::bemerkung);
    Bildschirm::textVonVorn(ui->lineUpdKraftstoff, Stammdaten::anzeige(Fahrzeug::kraftstoffHaupt));
    Bildschirm::textVonVorn(ui->lineUpdAdblue, jaNeinAnzeige(Fahrzeug::hatAdblue));
    Bildschirm::textVonVorn(ui->lineUpdGas, jaNeinAnzeige(Fahrzeug::hatGas));

    ui->frameUpdate->show();
}

// Writes the four editable values of the vehicle chosen by frameUpdate_oeffnen. Each refusal,
// whether by a check, the FIN question or a failed UPDATE, returns with the frame still open and
// the input kept.
void MainFahrzeug::db_update()
{
    // The id is empty until the edit frame has been opened once; without it the WHERE clause would
    // have no vehicle to name.
    if (upd_fahrzeug_id.isEmpty()) {
        melden->zeigen(Meldung::Art::Kritisch, tr("Kein aktives Fahrzeug ausgewählt — Update nicht möglich."));
        return;
    }
    const QString bez = ui->lineUpdBez->text();
    const QString neueFin = ui->lineUpdFin->text();
    const QString erstzul = Zahlen::datumZuDb(ui->dateUpdErstzul->date());
    const QString bem = ui->textUpdBem->toPlainText();

    // Blanks around the name are kept as typed, but a name of blanks only names nothing.
    if (bez.trimmed().isEmpty()) {
        melden->zeigen(Meldung::Art::Warnung, tr("Die Fahrzeug-Bezeichnung darf nicht leer sein."));
        return;
    }
    // The texts are compared exactly as they stand, so even an added blank counts as a change and
    // brings up the question.
    if (neueFin != upd_fin_original
        && !melden->frage(tr("Die FIN (Fahrzeug-Ident-Nummer) ist die\neindeutige Identifikation des Fahrzeugs "
                             "und\nändert sich normalerweise nie.\n\nSoll die FIN wirklich geändert werden?")))
        return;

    QSqlQuery q;
    const bool ok = DbHelfer::ausfuehren(
        q,
        "UPDATE tblfahrzeug SET     fahrzeug_bez = ?,     fahrzeug_fin = ?,     fahrzeug_erstzul = ?,     "
        "fahrzeug_bem = ? WHERE fahrzeug_id = ?",
        {bez, Zahlen::leerAlsNull(neueFin), erstzul, Zahlen::leerAlsNull(bem), upd_fahrzeug_id},
        "MainFahrzeug::db_update(): UPDATE");
    // An update that reached no row has saved nothing.
    if (!ok || q.numRowsAffected() != 1) {
        if (ok)
            qDebug() << "MainFahrzeug::db_update(): UPDATE fehlgeschlagen: keine Zeile mit fahrzeug_id"
                     << upd_fahrzeug_id;
        melden->zeigen(Meldung::Art::Kritisch, tr("Die Änderung konnte nicht gespeichert werden."));
        return;
    }
    // The order matters: aktivFahrzeugZeigen reads the name from Fahrzeug, so without loading
    // first it would still show the old one. db_lesen reads the database itself.
    Fahrzeug::laden();
    aktivFahrzeugZeigen();
    db_lesen();
    ui->frameUpdate->hide();
    melden->zeigen(Meldung::Art::Info, tr("Die Änderungen wurden gespeichert."));
}

void MainFahrzeug::upd_abbrechen()
{
    // The edits need no undoing, as frameUpdate_oeffnen fills the fields afresh the next time.
    ui->frameUpdate->hide();
}

// ---- archive frame --------------------------------------------------------------------------

void MainFahrzeug::archivKnoepfeFreigeben(bool frei)
{
    ui->pushArcOrdner->setEnabled(frei);
    ui->pushArcAbfragen->setEnabled(frei);
    ui->pushArcLoeschen->setEnabled(frei);
}

// Unlike the edit frame, this one reads its row from the database, since Fahrzeug holds the active
// vehicle. The frame is shown only after all fields are filled; if the row cannot be read, a
// message appears and the frame stays closed.
void MainFahrzeug::frameArchiv_oeffnen(const QString &fahrzeug_id)
{
    ui->frameUpdate->hide();
    frameNeu_zuruecksetzen();
    arc_fahrzeug_id = fahrzeug_id;

    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q,
                              "SELECT fahrzeug_bez, fahrzeug_fin, fahrzeug_erstzul,        kraftstoff_haupt, "
                              "hat_adblue, hat_gas,        fahrzeug_bem, archiv_db_pfad,        "
                              "fahrzeug_archiv_datum FROM tblfahrzeug WHERE fahrzeug_id = ?",
                              {fahrzeug_id}, "MainFahrzeug::frameArchiv_oeffnen(): SELECT")
        || !q.next()) {
        qDebug().noquote() << "MainFahrzeug::frameArchiv_oeffnen(): Daten nicht gefunden" << q.lastError().text();
        melden->zeigen(Meldung::Art::Kritisch,
                       tr("Die Daten des archivierten Fahrzeugs konnten\nnicht geladen werden."));
        return;
    }
    // These fields are more than display: arc_ordner and arc_loeschen read name, FIN and path back
    // from them. They must therefore hold the plain stored values, without added labels or
    // shortened paths.
    Bildschirm::textVonVorn(ui->lineArcBez, q.value(0).toString());
    Bildschirm::textVonVorn(ui->lineArcFin, q.value(1).toString());
    Bildschirm::textVonVorn(ui->lineArcErstzul, datumAnzeige(q.value(2).toString()));
    Bildschirm::textVonVorn(ui->lineArcKraftstoff, Stammdaten::anzeige(q.value(3).toString()));
    Bildschirm::textVonVorn(ui->lineArcAdblue, jaNeinAnzeige(q.value(4).toInt() == 1));
    Bildschirm::textVonVorn(ui->lineArcGas, jaNeinAnzeige(q.value(5).toInt() == 1));
    ui->textArcBem->setPlainText(q.value(6).toString());
    Bildschirm::textVonVorn(ui->lineArcPfad, q.value(7).toString());
    Bildschirm::textVonVorn(ui->lineArcDatum, datumAnzeige(q.value(8).toString()));
    // arc_abbrechen disables the three buttons, so they have to be enabled again for each vehicle
    // that is opened.
    archivKnoepfeFreigeben(true);
    ui->frameArchiv->show();
}

void MainFahrzeug::arc_abbrechen()
{
    ui->frameArchiv->hide();
    archivKnoepfeFreigeben(false);
}

// ---- navigation -----------------------------------------------------------------------------

void MainFahrzeug::alleEditFrames_schliessen()
{
    ui->frameUpdate->hide();
    ui->frameArchiv->hide();
    frameNeu_zuruecksetzen();
}

void MainFahrzeug::back_start()
{
    // During first setup, or without a parent window, there is no start window to return to. The
    // call is then only logged and the window stays as it is.
    if (m_erstEinrichtung || !parentWidget()) {
        qDebug() << "back_start(): kein gültiger Rückweg (Erst-Einrichtung" << m_erstEinrichtung << "parent"
                 << parentWidget() << ")";
        return;
    }
    Fenster::zurueckZumStart(this);
}

void MainFahrzeug::arc_ordner()
{
    const QString pfad = ui->lineArcPfad->text().trimmed();
    if (pfad.isEmpty()) {
        melden->zeigen(Meldung::Art::Kritisch, tr("Kein Archiv-Pfad für dieses Fahrzeug\nhinterlegt."));
        return;
    }
    // Only the database path is stored; the folder of the PDF files is derived from it. isDir is
    // false for a missing path and also for a plain file of that name, so both end in the warning.
    const QString ordner = FahrzeugArchiv::archivDbPfadZuPdfPfad(pfad);
    if (!QFileInfo(ordner).isDir()) {
        melden->zeigen(Meldung::Art::Warnung,
                       tr("Der Archiv-PDF-Ordner existiert nicht:\n\n%1\n\nMöglicherweise wurde er manuell "
                          "verschoben\noder gelöscht.")
                           .arg(ordner));
        return;
    }
    qDebug() << "arc_ordner(): öffne" << ordner;
    // fromLocalFile builds a proper file URL, so blanks or umlauts in the path need no handling
    // here. A false return means that the desktop could not be asked to open it.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(ordner)))
        melden->zeigen(Meldung::Art::Kritisch,
                       tr("Der System-Dateimanager konnte nicht\naufgerufen werden.\n\nPfad: %1").arg(ordner));
}

void MainFahrzeug::arc_abfragen()
{
    melden->zeigen(Meldung::Art::Info,
                   tr("Die Datenbank-Abfragen zeigen nur das Journal\ndes aktiven Fahrzeugs.\n\n"
                      "Das Journal des archivierten Fahrzeugs liegt mit\nseinen Dateien schreibgeschützt im "
                      "Archivordner\n('Archivordner öffnen')."));
}

// Deletes an archived vehicle in a fixed order: check the data and the path, pass the
// LoeschSicherung dialog and three confirmations, remove the files, then remove the row. Until
// dateienLoeschen is called, each return leaves files and database row untouched.
void MainFahrzeug::arc_loeschen()
{
    // The values are copied before the dialogs run, so the checks, the questions and the deletion
    // all work with the same vehicle.
    const QString id = arc_fahrzeug_id;
    const QString name = ui->lineArcBez->text().trimmed();
    const QString fin = ui->lineArcFin->text().trimmed();
    const QString dbPfad = ui->lineArcPfad->text().trimmed();
    const QString pdfPfad = FahrzeugArchiv::archivDbPfadZuPdfPfad(dbPfad);

    if (id.isEmpty() || dbPfad.isEmpty()) {
        melden->zeigen(Meldung::Art::Kritisch,
                       tr("Löschung nicht möglich: Archiv-Daten sind\nnicht vollständig geladen."));
        return;
    }
    // The path comes from the database; only an archive of this data root may be unlocked and removed.
    if (!FahrzeugArchiv::liegtImArchiv(dbPfad)) {
        qDebug() << "arc_loeschen: Archiv-Pfad liegt nicht im Archiv-Ordner, abgelehnt:" << dbPfad;
        melden->zeigen(Meldung::Art::Kritisch,
                       tr("Löschung nicht möglich: Der gespeicherte Archiv-Pfad\nliegt nicht im Archiv-Ordner "
                          "des Programms:\n\n%1\n\nEs wurde nichts gelöscht.")
                           .arg(dbPfad));
        return;
    }

    {
        LoeschSicherung sicherung(dbPfad, pdfPfad, name, this);
        if (sicherung.exec() != QDialog::Accepted) {
            qDebug() << "arc_loeschen: abgebrochen im Sicherungs-Dialog";
            return;
        }
    }

    if (!melden->frage(tr("Fahrzeug endgültig löschen (1/3)\n================================\n\nFahrzeug: %1\n\n"
                          "Mit dem Löschen werden:\n  • die Archiv-Datenbank entfernt\n"
                          "  • der Archiv-PDF-Ordner mit allen\n    Fotos, Texten und Navigationsdaten entfernt\n"
                          "  • die Fahrzeug-Zeile aus der aktuellen DB entfernt\n\n"
                          "Dieser Vorgang kann NICHT rückgängig gemacht werden.\n\nWirklich fortfahren?")
                           .arg(name)))
        return;

    const QString finZeile = fin.isEmpty() ? tr("FIN: (keine FIN gespeichert)") : tr("FIN:         %1").arg(fin);
    QInputDialog tippen(this);
    tippen.setWindowTitle(tr("Fahrzeug löschen — Tippbestätigung"));
    tippen.setLabelText(tr("Bestätigung (2/3)\n\nBitte tippe zur Sicherheit die Bezeichnung\noder die FIN des "
                           "Fahrzeugs ein:\n\nBezeichnung: %1\n%2")
                            .arg(name, finZeile));
    tippen.setTextEchoMode(QLineEdit::Normal);
    Bildschirm::titelPlatz(&tippen);
    // Cancelling ends the deletion without a message, whereas a text that does not match is
    // reported below.
    if (tippen.exec() != QDialog::Accepted)
        return;
    const QString getippt = tippen.textValue();
    if (!FahrzeugArchiv::tippBestaetigungPasst(getippt, name, fin)) {
        melden->zeigen(Meldung::Art::Kritisch,
                       tr("Die Eingabe stimmt weder mit der Bezeichnung\nnoch mit der FIN überein.\n\n"
                          "Löschung abgebrochen."));
        return;
    }

    // The counts come from the archive database itself, so they have to be read before
    // dateienLoeschen removes it.
    const QString zahlen = FahrzeugArchiv::statistikText(FahrzeugArchiv::statistikLesen(dbPfad));
    if (!melden->frage(tr("Letzte Bestätigung (3/3)\n========================\n\nFahrzeug:  %1\n\n"
                          "Folgende Daten werden gelöscht:\n\n%2\nPlus Archiv-DB und Archiv-PDF-Ordner im\n"
                          "Dateisystem.\n\nENDGÜLTIG löschen?")
                           .arg(name, zahlen)))
        return;

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Files that cannot be removed do not stop the process. They are collected in reste, the row
    // is deleted all the same, and the closing message lists them for clearing up by hand.
    const QStringList reste = FahrzeugArchiv::dateienLoeschen(dbPfad, pdfPfad);
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q, "DELETE FROM tblfahrzeug WHERE fahrzeug_id = ?", {id},
                              "arc_loeschen: DELETE tblfahrzeug")) {
        // The wait cursor is restored separately on the failure path and on the success path, in
        // both cases before a message opens. A new early return between set and restore needs its
        // own restore.
        QGuiApplication::restoreOverrideCursor();
        melden->zeigen(Meldung::Art::Kritisch,
                       tr("Die Fahrzeug-Zeile konnte nicht aus der\nDatenbank entfernt werden.\n\n"
                          "Archiv-DB und PDF-Ordner wurden bereits\ngelöscht. Die Zeile bleibt aber in der\n"
                          "Tabelle erhalten.\n\nBitte prüfe den Zustand manuell."));
        return;
    }
    qDebug() << "arc_loeschen: tblfahrzeug-Zeile gelöscht, id =" << id;
    QGuiApplication::restoreOverrideCursor();
    // The frame still shows the deleted vehicle, so it is closed and the remembered id cleared; a
    // further arc_loeschen would stop at its check for an empty id. db_lesen then drops the row
    // from the table before the final message appears.
    arc_abbrechen();
    arc_fahrzeug_id.clear();
    db_lesen();
    if (reste.isEmpty())
        melden->zeigen(Meldung::Art::Info, tr("Fahrzeug '%1' wurde vollständig gelöscht.").arg(name));
    else
        melden->zeigen(Meldung::Art::Warnung,
                       tr("Fahrzeug gelöscht — aber mit Rest-Arbeit.\n\nFolgende Archiv-Artefakte konnten NICHT\n"
                          "vollständig entfernt werden und liegen noch\nauf dem Dateisystem:\n\n%1\n\n"
                          "Bitte manuell aufräumen. Die Fahrzeug-Zeile\nist bereits aus der Datenbank entfernt.")
                           .arg(reste.join("\n")));
}
