/*
 * Runs the contacts form: it lists the stored contacts, loads a chosen one into the fields, and
 * inserts, changes or deletes it together with its place and its photo-text set. The form has two
 * modes: clear() prepares a new entry, while kontaktWaehlen, reached from the surname list or a
 * table double-click, switches to changing through gewaehltZeigen. The chosen contact is
 * remembered in hidden labels, and labelKon_id decides which row update and zeile_del work on.
 * Saving touches several tables in separate steps, so their order matters, and a new place or set
 * that the contact does not end up using is released again. A finished change ends with db_lesen
 * and clear.
 */
#include "mainkontakte.h"
#include "ui_mainkontakte.h"

#include "bildschirm.h"
#include "fenster.h"
#include "mainfoto.h"
#include "mainnav.h"
#include "stammdaten.h"
#include "wertzeilen.h"

#include <QCalendarWidget>
#include <QDebug>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QStandardItemModel>

#include <limits>

namespace {
// Look of the save button while it is disabled because a stored contact is chosen; STIL_GRUEN is
// its look for a new entry.
const QString STIL_SILBER = QStringLiteral(
    "QPushButton {background-color: silver; border-style: outset; border-width: 3px; border-color: black; "
    "border-radius: 7px; font: bold 20px; padding: 6px;}");
const QString STIL_GRUEN = QStringLiteral(
    "QPushButton {background-color: rgb(115, 210, 22); color: black; border-style: outset; border-width: 3px; "
    "border-color: black; border-radius: 7px; font: bold 20px; padding: 6px;}");

// A contact is listed and choosable only with an existing trip and place.
const QString KONTAKT_VON = QStringLiteral(
    " FROM tblkontakt INNER JOIN tblreise ON tblreise.reise_id = tblkontakt.reise_id_f"
    " INNER JOIN tblorte ON tblorte.ort_id = tblkontakt.ort_id_f");

// The LEFT JOIN keeps contacts that have no photo set; an inner join would drop them from the
// table. KONTAKT_VON must stay defined above this constant, because constants of one source file
// are initialised in the order they are written.
const QString TABELLE_SQL = QStringLiteral(
    "SELECT tblkontakt.kon_id, tblkontakt.reise_id_f, tblkontakt.ort_id_f, tblkontakt.foto_id_f, "
    "tblreise.reise_bezeichnung, tblorte.ort_bezeichnung, tblkontakt.kon_wann, tblkontakt.kon_nachname, "
    "tblkontakt.kon_vorname, tblkontakt.kon_ort, tblkontakt.kon_land, tblkontakt.kon_tel1, tblkontakt.kon_email, "
    "tblkontakt.kon_website, tblkontakt.kon_bemerkungen, tblfotos.foto_liste")
    + KONTAKT_VON + " LEFT JOIN tblfotos ON tblfotos.foto_id = tblkontakt.foto_id_f ORDER BY tblkontakt.kon_id";

// Ends without a condition, because kontaktWaehlen appends WHERE and ORDER BY. kontaktZeigen reads
// the result by column name, so the order of columns is free here, but each name it asks for must
// be selected.
const QString WAHL_SQL = QStringLiteral(
    "SELECT tblkontakt.kon_id, tblkontakt.reise_id_f, tblkontakt.ort_id_f, tblkontakt.foto_id_f, "
    "tblreise.reise_bezeichnung, tblorte.ort_bezeichnung, tblkontakt.kon_wann, tblkontakt.kon_nachname, "
    "tblkontakt.kon_vorname, tblkontakt.kon_strasse, tblkontakt.kon_plz, tblkontakt.kon_ort, tblkontakt.kon_land, "
    "tblkontakt.kon_tel1, tblkontakt.kon_tel2, tblkontakt.kon_email, tblkontakt.kon_website, "
    "tblkontakt.kon_bemerkungen")
    + KONTAKT_VON;

// An empty field is stored as empty text, so that the duplicate rule finds it again.
QVariant alsText(const QString &text)
{
    // Qt binds a null QString as SQL NULL, and NULL = '' is not true in a comparison. Turning null
    // into a non-null empty text keeps stored values and search values alike.
    return text.isNull() ? QVariant(QString("")) : QVariant(text);
}

QVariant idOderNull(const QString &id)
{
    // The opposite rule to alsText: a missing key is stored as NULL, so a contact without photos
    // refers to no row of tblfotos.
    return id.isEmpty() ? QVariant() : QVariant(id);
}

QString reiseIdFuer(const QString &reise)
{
    // An empty result covers three cases: no name given, a failed query and no trip of that name.
    // If several trips share the name, the one with the lowest reise_id wins.
    QSqlQuery q;
    if (reise.isEmpty()
        || !DbHelfer::ausfuehren(q, "SELECT reise_id FROM tblreise WHERE reise_bezeichnung = ? ORDER BY reise_id",
                                 {reise}, "MainKontakte::reiseIdFuer")
        || !q.next())
        return {};
    return q.value(0).toString();
}

// Same trip and the same last name, first name and e-mail, compared exactly (case and blanks count).
bool istDuplikat(const QString &reise, const QString &nachname, const QString &vorname, const QString &email,
                 bool *ok)
{
    // COALESCE makes a stored NULL equal to an empty field, so a row without an e-mail still
    // matches a form without one. The trip is compared by name, not by id.
    QSqlQuery q;
    *ok = DbHelfer::ausfuehren(q,
                               "SELECT tblkontakt.kon_id FROM tblreise INNER JOIN tblkontakt ON tblreise.reise_id = "
                               "tblkontakt.reise_id_f WHERE COALESCE(tblkontakt.kon_nachname, '') = ? AND "
                               "COALESCE(tblkontakt.kon_vorname, '') = ? AND COALESCE(tblkontakt.kon_email, '') = ? "
                               "AND tblreise.reise_bezeichnung = ? LIMIT 1",
                               {alsText(nachname), alsText(vorname), alsText(email), reise},
                               "MainKontakte::istDuplikat");
    // False also comes back when the query failed, so the caller has to look at ok before it
    // trusts the answer.
    return *ok && q.next();
}
} // namespace

MainKontakte::MainKontakte(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainKontakte)
{
    ui->setupUi(this);
    Bildschirm::anpassen(this);

    // Both start without a parent. addTab then makes foto a child of the tab widget, while nav
    // stays a parentless helper that is used here for its place list and place storage.
    foto = new MainFoto(nullptr);
    nav = new MainNav(nullptr);
    ui->tabFotoText->addTab(foto, tr("Foto-Text-Modul"));
    ui->tabFotoText->setCurrentWidget(foto);

    connect(ui->pushBackStart, &QPushButton::clicked, this, &MainKontakte::back_start);
    connect(ui->pushSpeichern, &QPushButton::clicked, this, &MainKontakte::db_speichern);
    // This signal also fires when code changes the list, as in db_lesen and formLeeren.
    // combo_anzeigen therefore has to cope with calls that no user caused.
    connect(ui->comboKontakte, &QComboBox::currentTextChanged, this, &MainKontakte::combo_anzeigen);
    connect(ui->pushUpdate, &QPushButton::clicked, this, &MainKontakte::update);
    connect(ui->pushAbbrechenUpdate, &QPushButton::clicked, this, &MainKontakte::kontakte_abbrechen);
    connect(ui->pushDatenNeu, &QPushButton::clicked, this, &MainKontakte::clear);
    connect(ui->pushDelete, &QPushButton::clicked, this, &MainKontakte::zeile_del);
    connect(ui->pushFotoTextShow, &QPushButton::clicked, this, &MainKontakte::fotoText_zeigen);
    connect(ui->pushFotoSeite, &QPushButton::clicked, this, &MainKontakte::fotoSeite_zeigen);
    connect(ui->pushTextSeite, &QPushButton::clicked, this, &MainKontakte::textSeite_zeigen);
    connect(ui->pushGalerieShow, &QPushButton::clicked, this, &MainKontakte::galerie_zeigen);
    connect(ui->pushFotoTextClose, &QPushButton::clicked, this, &MainKontakte::fotoText_close);
    connect(ui->tableKontakte, &QTableView::doubleClicked, this, &MainKontakte::table_edit);
    // Clicking or marking text in the date field changes its selection and opens the picker. Code
    // that sets or clears this field has to block its signals, or the picker could pop up by
    // itself.
    connect(ui->lineWann, &QLineEdit::selectionChanged, this, &MainKontakte::cal_zeigen);
    cal = new QCalendarWidget(nullptr);
    cal->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The picker is a window without a parent, so Qt would otherwise count it among the windows
    // whose closing decides when the application quits.
    cal->setAttribute(Qt::WA_QuitOnClose, false);
    connect(cal, &QCalendarWidget::clicked, this, &MainKontakte::datum_zeigen);

    for (QComboBox *feld : {ui->comboKontakte, ui->comboReise, ui->comboWo})
        Bildschirm::radNurMitFokus(feld, ui->scrollArea);

    ui->pushUpdate->hide();
    ui->pushAbbrechenUpdate->hide();
    // These labels are storage, not display: they hold the row number and the keys of the chosen
    // contact out of the user's sight.
    for (QLabel *label : {ui->labelKon_index, ui->labelKon_id, ui->labelReise_id_f, ui->labelOrt_id_f,
                          ui->labelFoto_id_f})
        label->hide();
    modulZeigen(false);

    melden = new Meldung(nullptr);
    // The model has to exist before design_tab and db_lesen, which both fill it, just as nav has
    // to exist before ort_auswahl asks it for places.
    modelTab = new QStandardItemModel(this);

    design_tab();
    db_lesen();
    ort_auswahl();
}

MainKontakte::~MainKontakte()
{
    delete ui;
    delete melden;
    // The model and foto also have Qt parents. Deleting a child removes it from its parent first,
    // so the base destructor does not delete them a second time.
    delete modelTab;
    delete foto;
    delete nav;
    delete cal;
    // hideEvent tests this pointer before using it, so it must not keep pointing at the deleted
    // picker.
    cal = nullptr;
}

void MainKontakte::hideEvent(QHideEvent *ereignis)
{
    // The date picker is a window of its own; it must not stay on screen without the form.
    if (cal)
        cal->hide();
    QMainWindow::hideEvent(ereignis);
}

void MainKontakte::back_start()
{
    Fenster::zurueckZumStart(this);
}

// ---- lists and table ----

QList<Tabellenspalte> MainKontakte::tabellenSpalten() const
{
    // The order must match the select list of TABELLE_SQL: 16 entries, the first four for the
    // keys, then trip, place and the contact's own data, with the photo list last. A column added
    // in one place has to be added at the same position in the other.
    return {Tabellenspalte::schluessel(),          Tabellenspalte::schluessel(),
            Tabellenspalte::schluessel(),          Tabellenspalte::schluessel(),
            Tabellenspalte::begriff(tr("Vivar")),  Tabellenspalte::text(tr("Wo")),
            Tabellenspalte::text(tr("Wann")),      Tabellenspalte::text(tr("Nachname")),
            Tabellenspalte::text(tr("Vorname")),   Tabellenspalte::text(tr("Ort")),
            Tabellenspalte::text(tr("Land")),      Tabellenspalte::text(tr("Telefon 1")),
            Tabellenspalte::text(tr("Email")),     Tabellenspalte::text(tr("Website")),
            Tabellenspalte::text(tr("Bemerkungen")), Tabellenspalte::text(tr("Fotos"))};
}

void MainKontakte::design_tab()
{
    const QList<Tabellenspalte> spalten = tabellenSpalten();
    const QStringList schluessel = {"kon_id", "reise_id_f", "ort_id_f", "foto_id_f"};
    modelTab->setColumnCount(spalten.size());
    // The four key columns are headed with their raw column names, the others with their titles: i
    // = 3 gives "foto_id_f", i = 4 gives "Vivar".
    for (int i = 0; i < spalten.size(); ++i)
        modelTab->setHorizontalHeaderItem(i, new QStandardItem(i < schluessel.size() ? schluessel[i] : spalten[i].titel));
    Tabellenlader::zeigen(ui->tableKontakte, modelTab, spalten);
}

void MainKontakte::db_lesen()
{
    // Refilling drops the trip shown in the form, so a caller that wants to keep it must save the
    // text first, as fotoFehlerZeigen does.
    ui->comboReise->clear();
    Stammdaten::comboFuellen(ui->comboReise, "tblreise", "reise_id", "reise_bezeichnung",
                             std::numeric_limits<int>::max());

    ui->comboKontakte->clear();
    // The blank entry goes in first because a combo box selects the first item it receives. With a
    // surname in that place, merely filling the list would load a contact through combo_anzeigen.
    // formLeeren also relies on index 0 being blank.
    ui->comboKontakte->addItem(QString());
    QSqlQuery q;
    // One entry per contact, not per name: a surname stored twice appears twice, and choosing
    // either entry leads to the same search by name.
    if (DbHelfer::ausfuehren(q, "SELECT kon_nachname FROM tblkontakt ORDER BY kon_id", {},
                             "MainKontakte::db_lesen Nachnamen"))
        while (q.next())
            ui->comboKontakte->addItem(q.value(0).toString());

    const QList<Tabellenspalte> spalten = tabellenSpalten();
    // When loading fails, design_tab sets the column headings again, so the view still gets a
    // model with the expected columns.
    if (!Tabellenlader::laden(modelTab, TABELLE_SQL, {}, spalten))
        design_tab();
    Tabellenlader::zeigen(ui->tableKontakte, modelTab, spalten);
}

void MainKontakte::ort_auswahl()
{
    ui->comboWo->clear();
    // Index 0 stands for "no place chosen"; formLeeren returns to it.
    ui->comboWo->addItem(QString());
    ui->comboWo->addItems(nav->ort_combo());
}

// ---- photo module and calendar ----

void MainKontakte::modulZeigen(bool offen)
{
    // The button that opens the module is visible exactly when the rest is hidden, so one flag
    // describes the whole state.
    ui->tabFotoText->setVisible(offen);
    ui->pushGalerieShow->setVisible(offen);
    ui->pushFotoSeite->setVisible(offen);
    ui->pushTextSeite->setVisible(offen);
    ui->pushFotoTextClose->setVisible(offen);
    ui->pushFotoTextShow->setVisible(!offen);
}

void MainKontakte::fotoText_zeigen()
{
    modulZeigen(true);
    foto->foto_show();
}

void MainKontakte::fotoText_close()
{
    // Closing only hides the module. Picked photos and texts stay pending until foto_clear and
    // text_clear are called.
    modulZeigen(false);
}

void MainKontakte::fotoSeite_zeigen()
{
    foto->foto_show();
}

void MainKontakte::textSeite_zeigen()
{
    foto->text_show();
}

void MainKontakte::galerie_zeigen()
{
    // The gallery lies on the photo side.
    foto->foto_show();
    foto->foto_galerieKon();
}

void MainKontakte::cal_zeigen()
{
    // As the picker is a window of its own, these are screen coordinates, not positions within the
    // form.
    cal->setGeometry(10, 10, 500, 250);
    cal->show();
}

void MainKontakte::datum_zeigen()
{
    {
        // Replacing marked text can emit selectionChanged, which is wired to cal_zeigen. The block
        // ends with the inner scope, so later clicks in the field work again.
        const QSignalBlocker sperre(ui->lineWann);
        // Days and months are padded to two digits, so day 7 of month 3 starts with 07.03. The
        // column receives this text as it stands.
        ui->lineWann->setText(cal->selectedDate().toString("dd.MM.yyyy"));
    }
    cal->hide();
}

// ---- choosing a contact ----

void MainKontakte::combo_anzeigen()
{
    // The empty first entry names no contact.
    const QString nachname = ui->comboKontakte->currentText();
    // This test also stops the signals caused by refilling or resetting the list, which arrive
    // with an empty text.
    if (!nachname.isEmpty())
        kontaktWaehlen("tblkontakt.kon_nachname", nachname);
}

void MainKontakte::table_edit(const QModelIndex &index)
{
    // Must come before the label is set, since clear() empties labelKon_index too. If the contact
    // can't be read afterwards, the form is left as an empty new entry.
    clear();
    ui->labelKon_index->setText(QString::number(index.row()));
    // Column 0 holds kon_id because TABELLE_SQL selects it first. item() returns null for a cell
    // without an item, hence the test.
    const QStandardItem *id = modelTab->item(index.row(), 0);
    if (id)
        kontaktWaehlen("tblkontakt.kon_id", id->text());
}

// Several contacts of one last name: each is shown in turn, the form ends with the last.
void MainKontakte::kontaktWaehlen(const QString &spalte, const QString &wert)
{
    // spalte becomes part of the SQL text and can't be bound, so callers must pass a fixed column
    // name, as both do here. wert may come from the user and is bound.
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q, WAHL_SQL + " WHERE " + spalte + " = ? ORDER BY tblkontakt.kon_id", {wert},
                              "MainKontakte::kontaktWaehlen"))
        return;
    bool gefunden = false;
    // With contacts 4 and 9 of the same surname, 4 is filled in first and 9 then overwrites it, so
    // update and zeile_del would work on 9. The other one is reached through the table, which
    // searches by kon_id.
    while (q.next()) {
        // Picks not yet saved belong to the form that is being replaced.
        foto->foto_clear();
        foto->text_clear();
        fotoText_close();
        kontaktZeigen(q);
        gefunden = true;
    }
    // Without a hit the buttons stay as they were, so update is not offered for a contact that was
    // not loaded.
    if (gefunden)
        gewaehltZeigen();
}

void MainKontakte::kontaktZeigen(const QSqlQuery &q)
{
    // A NULL key becomes an empty string here, which is how the code below recognises a contact
    // without a photo set.
    const QString fotoId = q.value("foto_id_f").toString();
    ui->labelKon_id->setText(q.value("kon_id").toString());
    ui->labelReise_id_f->setText(q.value("reise_id_f").toString());
    ui->labelOrt_id_f->setText(q.value("ort_id_f").toString());
    ui->labelFoto_id_f->setText(fotoId);
    // The trip is shown in the form anzeige gives it and read back through kanon in formReise. The
    // two have to fit together, or reiseIdFuer would not find the stored name when the contact is
    // saved.
    ui->comboReise->setCurrentText(Stammdaten::anzeige(q.value("reise_bezeichnung").toString()));
    ui->comboWo->setCurrentText(q.value("ort_bezeichnung").toString());
    {
        // Loading a contact must not open the date picker either.
        const QSignalBlocker sperre(ui->lineWann);
        ui->lineWann->setText(q.value("kon_wann").toString());
    }
    ui->lineNachname->setText(q.value("kon_nachname").toString());
    ui->lineVorname->setText(q.value("kon_vorname").toString());
    ui->lineOrt->setText(q.value("kon_ort").toString());
    ui->linePlz->setText(q.value("kon_plz").toString());
    ui->lineStrasse->setText(q.value("kon_strasse").toString());
    ui->lineLand->setText(q.value("kon_land").toString());
    ui->lineTel1->setText(q.value("kon_tel1").toString());
    ui->lineTel2->setText(q.value("kon_tel2").toString());
    ui->lineEmail->setText(q.value("kon_email").toString());
    ui->lineWebsite->setText(q.value("kon_website").toString());
    // Plain text: a remark that looks like markup must come back unchanged when saved.
    ui->textBemerkungen->setPlainText(q.value("kon_bemerkungen").toString());
    // The caller has already closed the module, so a contact without a set is shown with it
    // closed.
    if (fotoId.isEmpty())
        return;
    fotoText_zeigen();
    // Photos and texts belong to the same set, so both calls get the same id.
    foto->foto_edit(fotoId);
    foto->text_edit(fotoId);
}

void MainKontakte::gewaehltZeigen()
{
    // With saving disabled, a loaded contact can only be changed or deleted, not inserted again as
    // a new one. clear() is the way back.
    ui->pushSpeichern->setEnabled(false);
    ui->pushSpeichern->setStyleSheet(STIL_SILBER);
    ui->pushUpdate->show();
    ui->pushAbbrechenUpdate->show();
}

// ---- form ----

void MainKontakte::formLeeren()
{
    // Emptying the field must not open the date picker.
    const QSignalBlocker sperre(ui->lineWann);
    // Emptying labelKon_id ends the selection: gewaehlterKontakt then finds no row, and update and
    // zeile_del ask the user to choose one.
    for (QLabel *label : {ui->labelKon_index, ui->labelKon_id, ui->labelReise_id_f, ui->labelOrt_id_f,
                          ui->labelFoto_id_f})
        label->clear();
    ui->comboWo->setCurrentIndex(0);
    for (QLineEdit *feld : {ui->lineWann, ui->lineNachname, ui->lineVorname, ui->linePlz, ui->lineOrt,
                            ui->lineStrasse, ui->lineLand, ui->lineTel1, ui->lineTel2, ui->lineEmail,
                            ui->lineWebsite})
        feld->clear();
    ui->textBemerkungen->clear();
    // Only the edit text is emptied and the list of trips stays. formReise then has no name to
    // look up, so eingabePruefen insists on a trip.
    ui->comboReise->setEditText(QString());
    // If a surname was selected, this emits currentTextChanged with an empty text. combo_anzeigen
    // ignores it, so no contact is loaded into the form being emptied.
    ui->comboKontakte->setCurrentIndex(0);
    foto->foto_clear();
    foto->text_clear();
    fotoText_close();
}

// Back to a new entry: "Neuer Datensatz", "Abbrechen", a declined question and every finished change.
void MainKontakte::clear()
{
    formLeeren();
    ui->pushSpeichern->setEnabled(true);
    ui->pushSpeichern->setStyleSheet(STIL_GRUEN);
    ui->pushUpdate->hide();
    ui->pushAbbrechenUpdate->hide();
}

void MainKontakte::kontakte_abbrechen()
{
    clear();
}

QString MainKontakte::formReise() const
{
    return Stammdaten::kanon(ui->comboReise->currentText());
}

Spaltenwerte MainKontakte::formWerte(const QString &reiseId, const QString &ortId) const
{
    // Shared by insert and update. foto_id_f is left out on purpose: db_speichern appends it,
    // while update writes it in a second step, once the photo component has stored its part.
    return {{"reise_id_f", reiseId},
            {"ort_id_f", ortId},
            {"kon_wann", alsText(ui->lineWann->text())},
            {"kon_nachname", alsText(ui->lineNachname->text())},
            {"kon_vorname", alsText(ui->lineVorname->text())},
            {"kon_strasse", alsText(ui->lineStrasse->text())},
            {"kon_plz", alsText(ui->linePlz->text())},
            {"kon_ort", alsText(ui->lineOrt->text())},
            {"kon_land", alsText(ui->lineLand->text())},
            {"kon_tel1", alsText(ui->lineTel1->text())},
            {"kon_tel2", alsText(ui->lineTel2->text())},
            {"kon_email", alsText(ui->lineEmail->text())},
            {"kon_website", alsText(ui->lineWebsite->text())},
            {"kon_bemerkungen", alsText(ui->textBemerkungen->toPlainText())}};
}

void MainKontakte::melde(Meldung::Art art, const QString &text)
{
    message = text;
    melden->zeigen(art, message);
}

// A trip name that names no stored trip is refused too: such a contact could never be listed.
bool MainKontakte::eingabePruefen(QString *reiseId)
{
    *reiseId = reiseIdFuer(formReise());
    // The caller's reiseId has been overwritten at this point, even if the check fails. The trip
    // is tested before the surname, so the user gets one message at a time.
    if (reiseId->isEmpty()) {
        melde(Meldung::Art::Warnung,
              tr("Bitte eine Vivar ausählen\n Falls noch keine Vivar in der Auswahlliste vorhanden ist:\n Über "
                 "'Startseite' -> 'neue Vivar anlegen / löschen' eine neue Vivar eingeben"));
        return false;
    }
    if (ui->lineNachname->text().isEmpty()) {
        melde(Meldung::Art::Warnung, tr("Bitte einen Nachnamen eingeben"));
        return false;
    }
    return true;
}

// ---- saving ----

void MainKontakte::db_speichern()
{
    QString reiseId;
    if (!eingabePruefen(&reiseId))
        return;
    bool ok = false;
    const bool doppelt =
        istDuplikat(formReise(), ui->lineNachname->text(), ui->lineVorname->text(), ui->lineEmail->text(), &ok);
    // If the duplicate search itself failed, nothing is known about existing contacts, so saving
    // is refused rather than risked.
    if (!ok) {
        melde(Meldung::Art::Warnung, tr("Der Datensatz wurde NICHT gespeichert"));
        return;
    }
    if (doppelt) {
        melde(Meldung::Art::Warnung, tr("Der Datensatz ist schon vorhanden"));
        return;
    }

    // Checked before anything is written, so a refusal leaves no rows or files behind.
    const QString fotoId = foto->foto_speichern();
    // No message here, because the photo component has already told the user. The form is kept for
    // another try.
    if (foto->speicherFehler)
        return;
    const QString ortId = nav->ort_speich(ui->comboWo->currentText());
    if (nav->speicherFehler) {
        // The photo set was stored just before and no contact refers to it yet, so it is given
        // back.
        foto->satz_freigeben(fotoId);
        return;
    }
    Spaltenwerte werte = formWerte(reiseId, ortId);
    werte << qMakePair(QStringLiteral("foto_id_f"), idOderNull(fotoId));
    // An empty id from einfuegen means that no row was written. Place and photo set were obtained
    // in earlier steps and are released one by one.
    if (DbHelfer::einfuegen("tblkontakt", "kon_id", werte).isEmpty()) {
        Wertzeilen::freigeben(Wertzeilen::Art::Ort, ortId);
        foto->satz_freigeben(fotoId);
        melde(Meldung::Art::Warnung, tr("Der Datensatz wurde NICHT gespeichert"));
        return;
    }
    melde(Meldung::Art::Info, tr("Der Datensatz wurde gespeichert"));
    // Reloading comes before clear() because refilling the lists can leave a trip selected, which
    // clear() then empties.
    db_lesen();
    clear();
}

// ---- changing ----

// The keys are read from the database, not from the form: a change or deletion works on what is stored.
bool MainKontakte::gewaehlterKontakt(const QString &konId, Schluessel *s, const QString &fehler,
                                     const QString &keinKontakt)
{
    // Two messages, because a failed query and a missing row call for different advice; an empty
    // konId, with nothing chosen, ends in the second. s is filled only on success.
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q, "SELECT ort_id_f, foto_id_f FROM tblkontakt WHERE kon_id = ?", {konId},
                              "MainKontakte::gewaehlterKontakt")) {
        melde(Meldung::Art::Warnung, fehler);
        return false;
    }
    if (!q.next()) {
        melde(Meldung::Art::Warnung, keinKontakt);
        return false;
    }
    s->ortId = q.value(0).toString();
    // NULL turns into an empty string, so update can compare this value directly with the id that
    // foto_upd returns.
    s->fotoId = q.value(1).toString();
    return true;
}

bool MainKontakte::kontaktSchreiben(const QString &konId, const QString &reiseId, const QString &ortId)
{
    QStringList zuweisungen;
    QVariantList werte;
    // Assignments and values grow in the same loop, which keeps each placeholder in step with its
    // value. The 14 form values come first and konId is the 15th, for the WHERE clause.
    for (const auto &spalte : formWerte(reiseId, ortId)) {
        zuweisungen << spalte.first + " = ?";
        werte << spalte.second;
    }
    werte << konId;
    QSqlQuery q;
    return DbHelfer::ausfuehren(q, "UPDATE tblkontakt SET " + zuweisungen.join(", ") + " WHERE kon_id = ?", werte,
                                "MainKontakte::kontaktSchreiben")
           && q.numRowsAffected() == 1;
}

bool MainKontakte::fotoIdSetzen(const QString &konId, const QString &fotoId)
{
    // An empty id removes the reference, as needed when the contact no longer has a photo set.
    QSqlQuery q;
    return DbHelfer::ausfuehren(q, "UPDATE tblkontakt SET foto_id_f = ? WHERE kon_id = ?", {idOderNull(fotoId), konId},
                                "MainKontakte::fotoIdSetzen")
           && q.numRowsAffected() == 1;
}

void MainKontakte::fotoFehlerZeigen()
{
    melde(Meldung::Art::Warnung, tr("Die Kontaktdaten wurden gespeichert,\ndie Fotos und Texte aber NICHT"));
    // The table shows what is stored; the form keeps the user's input.
    const QString reise = ui->comboReise->currentText();
    // This empties the trip field but not the hidden labels, so after the trip is put back the
    // same contact is still chosen and update can be tried again.
    db_lesen();
    ui->comboReise->setCurrentText(reise);
}

void MainKontakte::update()
{
    const QString konId = ui->labelKon_id->text();
    // The old keys have to be read before kontaktSchreiben overwrites the place; afterwards it
    // would be unknown which place to release.
    Schluessel alt;
    if (!gewaehlterKontakt(konId, &alt, tr("Der Datensatz wurde NICHT gespeichert"),
                           tr("Bitte in der Tabelle einen Datensatz per Doppelklick auswählen")))
        return;
    QString reiseId;
    if (!eingabePruefen(&reiseId))
        return;
    // Declining discards the entered changes and returns to a new entry; it does not go back to
    // editing.
    if (!melden->frageUpdate()) {
        clear();
        return;
    }

    const QString ortId = nav->ort_speich(ui->comboWo->currentText());
    // The contact row is still untouched here, so leaving early changes nothing about it.
    if (nav->speicherFehler)
        return;
    // The contact row first: the photo component deletes the files of removed photos, which must
    // not happen for a change that is not stored.
    if (!kontaktSchreiben(konId, reiseId, ortId)) {
        // With place 5 stored and 8 entered, a failed write releases 8, as the contact still uses
        // 5. If both are 5, nothing may be released.
        if (ortId != alt.ortId)
            Wertzeilen::freigeben(Wertzeilen::Art::Ort, ortId);
        melde(Meldung::Art::Warnung, tr("Der Datensatz wurde NICHT gespeichert"));
        return;
    }
    // The reverse case after a successful write: the contact now refers to 8, so 5 is released.
    // Before the write the contact itself would still have referred to it.
    if (ortId != alt.ortId)
        Wertzeilen::freigeben(Wertzeilen::Art::Ort, alt.ortId);

    const QString fotoId = foto->foto_upd();
    // The returned id can't show a failure, since it is then the same as before; the flag has to
    // be tested first.
    if (foto->speicherFehler) {
        fotoFehlerZeigen();
        return;
    }
    // The reference is written only if the id changed, for example from empty to 12 when a contact
    // gets its first photo. If that write fails, set 12 belongs to no contact and is released.
    if (fotoId != alt.fotoId && !fotoIdSetzen(konId, fotoId)) {
        foto->satz_freigeben(fotoId);
        fotoFehlerZeigen();
        return;
    }
    melde(Meldung::Art::Info, tr("Der Datensatz wurde gespeichert"));
    db_lesen();
    clear();
}

// ---- deleting ----

void MainKontakte::zeile_del()
{
    const QString konId = ui->labelKon_id->text();
    Schluessel alt;
    if (!gewaehlterKontakt(konId, &alt, tr("Der Datensatz konnte NICHT gelöscht werden"),
                           tr("Bitte einen Datensatz zum Löschen\naus der Tabelle auswählen")))
        return;
    // As in update, declining also drops the selection.
    if (!melden->frageLoeschen()) {
        clear();
        return;
    }
    QSqlQuery q;
    // The contact goes first, because a photo set is dropped only once no contact or event refers
    // to it. A row that was already gone counts as a failure, and place and set are then left
    // alone.
    if (!DbHelfer::ausfuehren(q, "DELETE FROM tblkontakt WHERE kon_id = ?", {konId}, "MainKontakte::zeile_del")
        || q.numRowsAffected() != 1) {
        melde(Meldung::Art::Warnung, tr("Der Datensatz konnte NICHT gelöscht werden"));
        return;
    }
    // A place that can't be released is only logged: the contact itself is gone, and the user's
    // message below depends on the photos alone.
    if (Wertzeilen::freigeben(Wertzeilen::Art::Ort, alt.ortId) == Wertzeilen::Freigabe::Fehler)
        qDebug().noquote() << "MainKontakte::zeile_del: Ort" << alt.ortId << "bleibt stehen";
    if (foto->satz_freigeben(alt.fotoId))
        melde(Meldung::Art::Info, tr("Der Datensatz wurde gelöscht"));
    else
        melde(Meldung::Art::Warnung,
              tr("Der Datensatz wurde gelöscht,\nseine Fotos und Texte konnten aber NICHT entfernt werden"));
    // Runs after a partial success too, since the contact row has been deleted in either case.
    db_lesen();
    clear();
}
