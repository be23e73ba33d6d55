/*
 * Turns an amount, a currency and a payment method into a row of tblkosten, and such a row back
 * into form fields. Choosing a currency or finishing the amount runs waeFak_zeigen, which fetches
 * the factor and fills the Euro field; saving goes through formWerte, which translates the shown
 * texts into ids and database numbers before a row is looked up, inserted or exchanged.
 * euroZuBetrag remembers which amount the Euro text belongs to, so a stale Euro value is noticed
 * before saving. The folding currency form borrows the same amount and currency fields, so it has
 * to be closed before these are locked or emptied.
 */
#include "mainkosten.h"
#include "ui_mainkosten.h"

#include "bildschirm.h"
#include "dbhelfer.h"
#include "meldung.h"
#include "stammdaten.h"
#include "wertzeilen.h"
#include "zahlen.h"

#include <QDebug>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSqlQuery>

namespace {
const QString kTabelle = QStringLiteral("tblkosten");
const QString kId = QStringLiteral("kost_id");
// Compared with the result of Stammdaten::kanon, not with the text shown in a list, so it has to
// stay in the stored spelling.
const QString kBasisWaehrung = QStringLiteral("Euro");

// ASCII digits only: another script's digits would pass \d and then read as 0. At most twelve digits
// before the comma: a longer amount would be stored rounded and come back as another number.
const QString kBetragMuster = QStringLiteral("[0-9]{0,12},[0-9][0-9]|[0-9]{0,12}");
// Characters the closed currency field is sized for: the longest seeded currency name ("GBP (Brit. Pfund)").
constexpr int kWaehrungZeichen = 18;

const QString kLookGesperrt = QStringLiteral(
    "background-color: lightgrey; border-style: outset; border-width: 3px; border-color: black; "
    "border-radius: 7px; font: bold 20px; color: black; padding: 6px;");
// Same grey as the locked look, but with grey text.
const QString kLookLuecke = QStringLiteral(
    "background-color: lightgrey; border-style: outset; border-width: 3px; border-color: black; "
    "border-radius: 7px; font: bold 20px; color: gray; padding: 6px;");
const QString kLookFrei = QStringLiteral(
    "background-color: white; border-style: outset; border-width: 3px; border-color: black; "
    "border-radius: 7px; font: bold 20px; color: black; padding: 6px;");
// The looks of the amount and currency while the currency form is open and after it closed.
const QString kFormGrau = QStringLiteral(
    "background-color: lightgrey; border-style: outset; border-width: 3px; border-color: black; "
    "border-radius: 7px; font: bold 20px; padding: 6px;");
const QString kFormWeiss = QStringLiteral(
    "background-color: white; border-style: outset; border-width: 3px; border-color: black; "
    "border-radius: 7px; font: bold 20px; padding: 6px;");

// Bound values must be text, also when empty: a null QString would be bound as NULL and '' never found.
QString text(const QString &t)
{
    // QString("") is empty but not null, which is the difference the binding depends on.
    return t.isNull() ? QString("") : t;
}

// The index order is the contract of Kostenwerte: currency id, payment id, amount, Euro amount.
// formWerte fills the array in this order, and finding, inserting and changing a row all come
// through here, so a new cost column has to be added in both places.
Spaltenwerte spalten(const MainKosten::Kostenwerte &w)
{
    return {{"kostWae_id_f", text(w[0])}, {"bezArt_id_f", text(w[1])}, {"kost_betrag", text(w[2])},
            {"kost_betragEuro", text(w[3])}};
}

// The empty entry has no fixed position: waehrung_combo puts it last, but currencies saved later
// are appended behind it. Hence the search; -1 means the list has none.
int leererEintrag(const QComboBox *combo)
{
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).isEmpty())
            return i;
    }
    return -1;
}

// Adds an empty entry only when the list lacks one, so repeated clearing does not pile them up.
// This also covers comboDeviseWaehlen, which has no entries from this code until faktor_neu fills
// it.
void aufLeerenEintrag(QComboBox *combo)
{
    int i = leererEintrag(combo);
    if (i < 0) {
        combo->addItem(QString());
        i = combo->count() - 1;
    }
    combo->setCurrentIndex(i);
}
} // namespace

MainKosten::MainKosten(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainKosten)
{
    ui->setupUi(this);
    // Filled before the connections exist, so filling runs no conversion.
    waehrung_combo();
    zahlungsweise_combo();
    // One entry ("Andere Währung oder anderer Umrechnungsfaktor") is three times as long as the currencies;
    // sized by it, the currency field would take the width of the fields beside it on a smaller screen.
    // Its open list shows every entry whole.
    ui->comboWaehrung->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ui->comboWaehrung->setMinimumContentsLength(kWaehrungZeichen);

    connect(ui->pushWaehrungsformular, &QPushButton::clicked, this, &MainKosten::waehrung_zeigen);
    connect(ui->pushWaehrungSchliessen, &QPushButton::clicked, this, &MainKosten::waehrung_schliessen);
    connect(ui->pushWaehrungClear, &QPushButton::clicked, this, &MainKosten::waehrung_clear);
    connect(ui->pushWaehrungNeu, &QPushButton::clicked, this, &MainKosten::waehrung_neu);
    connect(ui->pushFaktorNeu, &QPushButton::clicked, this, &MainKosten::faktor_neu);
    connect(ui->pushUebernahmeWae, &QPushButton::clicked, this, &MainKosten::waehrung_speichern);
    connect(ui->pushUebernahmeFak, &QPushButton::clicked, this, &MainKosten::faktor_speichern);
    connect(ui->comboWaehrung, &QComboBox::currentTextChanged, this, &MainKosten::waeFak_zeigen);
    // editingFinished comes from the user leaving the field or pressing Return with input the
    // validator accepts. A setText from code does not send it, so code that fills the amount has
    // to see to the Euro field itself.
    connect(ui->lineBetrag, &QLineEdit::editingFinished, this, &MainKosten::waeFak_zeigen);

    ui->lineBetrag->setValidator(new QRegularExpressionValidator(QRegularExpression(kBetragMuster), this));
    // Created without a parent, so no Qt object tree deletes it; the destructor does.
    melden = new Meldung(nullptr);

    ui->frameWaehrung->hide();
    ui->frameWaehrungNeu->hide();
    ui->frameFaktorNeu->hide();
    // Never shown to the user: the label serves as storage for the loaded kost_id, which
    // kosten_auslesen hands out as the last field.
    ui->labelKost_id_f->hide();
}

MainKosten::~MainKosten()
{
    // Closing moves the focus out of the amount, which would run the conversion in a half-destroyed panel.
    ui->lineBetrag->disconnect(this);
    // The slot behind both signals reads ui and may use melden, while the child widgets live on
    // until the base class destructor. Both connections therefore have to go before the two
    // deletes.
    ui->comboWaehrung->disconnect(this);
    delete ui;
    delete melden;
}

// The factor may come with a comma or a point. In the header's second example 10.5 × 0.25 is
// 2.625, which binary floating point holds exactly; the tie goes to the even digit, giving 2,62
// and not 2,63.
QString MainKosten::euroBetrag(const QString &betrag, const QString &faktor)
{
    return Zahlen::festWiePrintf(Zahlen::wert(betrag) * Zahlen::wert(faktor), 2);
}

void MainKosten::warnen(const QString &text)
{
    message = text;
    melden->zeigen(Meldung::Art::Warnung, message);
}

void MainKosten::radNurMitFokus(QAbstractScrollArea *flaeche)
{
    for (QComboBox *combo : {ui->comboWaehrung, ui->comboZahlungsweise, ui->comboDeviseWaehlen})
        Bildschirm::radNurMitFokus(combo, flaeche);
}

// ---------------------------------------------------------------- lists

void MainKosten::fuelleWaehrungen(QComboBox *combo)
{
    // Appends without clearing, so the caller empties the list first. The order by id matters
    // beyond looks: faktor_neu removes the first entry as the base currency. If the query fails,
    // the list stays as the caller left it.
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q, "SELECT kostWae_bezeichnung FROM tblkostenwaehrung ORDER BY kostWae_id", {},
                              "MainKosten::fuelleWaehrungen"))
        return;
    while (q.next())
        combo->addItem(Stammdaten::anzeige(q.value(0).toString()));
}

void MainKosten::waehrung_combo()
{
    ui->comboWaehrung->clear();
    fuelleWaehrungen(ui->comboWaehrung);
    // The empty entry becomes the current one, so no currency is preselected and betragUndWaehrung
    // stays false until the user picks one.
    ui->comboWaehrung->addItem(QString());
    ui->comboWaehrung->setCurrentIndex(ui->comboWaehrung->count() - 1);
    ui->lineFaktor->clear();
}

// Has no empty entry, unlike the currencies: the payment method with the lowest id is at index 0
// and acts as the default that kosten_clear and setKostenLuecke return to.
void MainKosten::zahlungsweise_combo()
{
    ui->comboZahlungsweise->clear();
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q, "SELECT bezArt_bezeichnung FROM tblbezahlart ORDER BY bezArt_id", {},
                              "MainKosten::zahlungsweise_combo"))
        return;
    while (q.next())
        ui->comboZahlungsweise->addItem(Stammdaten::anzeige(q.value(0).toString()));
}

// ---------------------------------------------------------------- reading and converting

MainKosten::Felder MainKosten::kosten_auslesen()
{
    // formWerte reads these by index, so the order must match the one given at Felder.
    return {ui->lineBetrag->text(),  ui->comboWaehrung->currentText(),      ui->lineFaktor->text(),
            ui->lineEuro->text(),    ui->comboZahlungsweise->currentText(), ui->labelKost_id_f->text()};
}

// Without a currency the factor field keeps its content and is used as it stands. An amount of 100
// with factor 1.08 gives "108,00"; a currency without an amount gives "0,00", since an empty
// amount counts as 0. The user is warned only when both are missing, and the Euro field is then
// left alone.
void MainKosten::waeFak_zeigen()
{
    const QString waehrung = ui->comboWaehrung->currentText();
    if (!waehrung.isEmpty()) {
        QSqlQuery q;
        // With several rows of that name the last one counts.
        if (DbHelfer::ausfuehren(q,
                                 "SELECT kostWae_faktor FROM tblkostenwaehrung WHERE kostWae_bezeichnung = ? "
                                 "ORDER BY kostWae_id",
                                 {Stammdaten::kanon(waehrung)}, "MainKosten::waeFak_zeigen")) {
            while (q.next())
                ui->lineFaktor->setText(Zahlen::anzeige(q.value(0)));
        }
    }
    const QString betrag = ui->lineBetrag->text();
    if (betrag.isEmpty() && waehrung.isEmpty()) {
        warnen(tr("Bitte einen Betrag eingeben und\n eine Währung auswählen"));
        return;
    }
    ui->lineEuro->setText(euroBetrag(betrag, ui->lineFaktor->text()));
    // Recorded together with the Euro text, so that euroNachziehen can tell later whether the two
    // still belong together.
    euroZuBetrag = betrag;
}

// Say 12 was converted and the user then types 12,5 and saves at once: the field differs from
// euroZuBetrag, so the conversion runs before formWerte reads the Euro text. An unchanged amount
// is not converted again, which preserves a loaded Euro value.
void MainKosten::euroNachziehen()
{
    // An amount the validator still calls unfinished ("12,5") sends no editingFinished.
    if (ui->lineBetrag->text() != euroZuBetrag)
        waeFak_zeigen();
}

// ---------------------------------------------------------------- cost rows

QString MainKosten::kostWae_sel(const QString &waehrung, const QString &faktor)
{
    QSqlQuery q;
    // The factor is compared as stored, so a rounded display form would find no row. Of several
    // equal rows the lowest id wins. A failed query and a missing row both end in "", and
    // formWerte treats them alike.
    if (!DbHelfer::ausfuehren(q,
                              "SELECT kostWae_id FROM tblkostenwaehrung WHERE kostWae_bezeichnung = ? AND "
                              "kostWae_faktor = ? ORDER BY kostWae_id LIMIT 1",
                              {Stammdaten::kanon(waehrung), text(faktor)}, "MainKosten::kostWae_sel")
        || !q.next())
        return QString("");
    return q.value(0).toString();
}

QString MainKosten::bezArt_sel(const QString &zahlungsweise)
{
    // As with the currency, the shown name is first turned into its stored form, and "" stands for
    // both a failed query and an unknown name.
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q,
                              "SELECT bezArt_id FROM tblbezahlart WHERE bezArt_bezeichnung = ? ORDER BY bezArt_id "
                              "LIMIT 1",
                              {Stammdaten::kanon(zahlungsweise)}, "MainKosten::bezArt_sel")
        || !q.next())
        return QString("");
    return q.value(0).toString();
}

QString MainKosten::kost_query(const Kostenwerte &werte)
{
    return DbHelfer::finden(kTabelle, kId, spalten(werte));
}

QString MainKosten::kost_ins(const Kostenwerte &werte)
{
    return DbHelfer::einfuegen(kTabelle, kId, spalten(werte));
}

bool MainKosten::betragUndWaehrung()
{
    // A bare "," passes the validator as unfinished input, but is no amount.
    return Zahlen::lesbar(ui->lineBetrag->text()) && !ui->comboWaehrung->currentText().isEmpty();
}

std::optional<MainKosten::Kostenwerte> MainKosten::formWerte()
{
    if (!betragUndWaehrung()) {
        qDebug() << "MainKosten::formWerte: Betrag oder Währung fehlt";
        return std::nullopt;
    }
    // Has to run before the fields are read: f is a snapshot and would otherwise carry the Euro
    // text of an earlier amount.
    euroNachziehen();
    const Felder f = kosten_auslesen();
    const QString betrag = Zahlen::zuDb(f[0]);
    // An overflowing product ("inf") would be stored as text.
    if (!f[3].isEmpty() && !Zahlen::lesbar(f[3])) {
        qDebug().noquote() << "MainKosten::formWerte: Euro-Betrag" << f[3] << "ist keine Zahl";
        return std::nullopt;
    }
    // A cost without its currency or payment row could never be loaded again.
    const QString waehrungId = kostWae_sel(f[1], Zahlen::zuDb(f[2]));
    // Looked up by the shown text, not by list position, so the order of the list has no influence
    // on the id stored.
    const QString bezArtId = bezArt_sel(f[4]);
    if (waehrungId.isEmpty() || bezArtId.isEmpty()) {
        qDebug().noquote() << "MainKosten::formWerte: keine Zeile für Währung" << f[1] << "mit Faktor" << f[2]
                           << "oder Zahlungsweise" << f[4];
        return std::nullopt;
    }
    // An empty Euro text passes the number check above and is handed on as '' rather than NULL, so
    // that a later search by the same four values can match it.
    return Kostenwerte{waehrungId, bezArtId, betrag, text(Zahlen::zuDb(f[3]))};
}

// Searches before it inserts, so records with the same four values share one row. That sharing is
// why kost_updSel must not simply overwrite a row.
QString MainKosten::kost_sel()
{
    const std::optional<Kostenwerte> werte = formWerte();
    if (!werte)
        return QString("");
    const QString vorhanden = kost_query(*werte);
    return vorhanden.isEmpty() ? text(kost_ins(*werte)) : vorhanden;
}

QString MainKosten::kost_updSel(const QString &ergId)
{
    // formWerte tests the same condition but reports it only in the debug output, so the message
    // for the user has to come first.
    if (!betragUndWaehrung()) {
        warnen(tr("Es muss ein Betrag eingegeben\n  und eine Währung ausgewählt werden"));
        return QString("");
    }
    const std::optional<Kostenwerte> werte = formWerte();
    if (!werte)
        return QString("");
    // This reference goes to aendern together with an erg_id, and the query below reads
    // tblereignis.kost_id_f. The event's reference therefore has to stay first in the list that
    // verweise returns for costs.
    const Wertzeilen::Verweis ereignis = Wertzeilen::verweise(Wertzeilen::Art::Kosten).first();
    QSqlQuery q;
    // The event's own row, not the form's label: only that row may be released.
    if (!DbHelfer::ausfuehren(q, "SELECT kost_id_f FROM tblereignis WHERE erg_id = ?", {ergId},
                              "MainKosten::kost_updSel")
        || !q.next()) {
        qDebug().noquote() << "MainKosten::kost_updSel: Ereignis" << ergId << "nicht gefunden";
        return QString("");
    }
    const QString alteId = q.value(0).toString();
    const QString neueId = Wertzeilen::aendern(Wertzeilen::Art::Kosten, ereignis, ergId, alteId, spalten(*werte));
    // The label follows only a successful change; after a failure it keeps the id it had.
    if (!neueId.isEmpty())
        ui->labelKost_id_f->setText(neueId);
    return text(neueId);
}

bool MainKosten::kosten_del(const QString &id)
{
    // Any outcome other than Fehler counts as success.
    return Wertzeilen::freigeben(Wertzeilen::Art::Kosten, id) != Wertzeilen::Freigabe::Fehler;
}

void MainKosten::kosten_clear()
{
    // The currency form holds the amount read-only; a new record starts with an amount to type in.
    if (!ui->frameWaehrung->isHidden())
        waehrung_schliessen();
    // Without the block, selecting the empty currency after the amount has been cleared would run
    // waeFak_zeigen with both fields empty and show the user its warning.
    const QSignalBlocker waehrung(ui->comboWaehrung);
    const QSignalBlocker betrag(ui->lineBetrag);
    ui->lineBetrag->clear();
    ui->comboZahlungsweise->setCurrentIndex(0);
    aufLeerenEintrag(ui->comboWaehrung);
    ui->lineFaktor->clear();
    ui->lineEuro->clear();
    // Matches the amount just emptied; a leftover value would make euroNachziehen run the
    // conversion for an empty field.
    euroZuBetrag.clear();
}

// The fields are cleared first, so nothing of the previous record remains if no row is found. The
// inner joins need the currency row and the payment row to exist, and the Euro amount must match
// as well as the id.
void MainKosten::kosten_edit()
{
    kosten_clear();
    QSqlQuery q;
    const bool gefunden =
        DbHelfer::ausfuehren(
            q,
            "SELECT tblkosten.kost_betrag, tblkostenwaehrung.kostWae_bezeichnung, tblkostenwaehrung.kostWae_faktor, "
            "tblbezahlart.bezArt_bezeichnung FROM tblkosten "
            "INNER JOIN tblkostenwaehrung ON tblkostenwaehrung.kostWae_id = tblkosten.kostWae_id_f "
            "INNER JOIN tblbezahlart ON tblbezahlart.bezArt_id = tblkosten.bezArt_id_f "
            "WHERE tblkosten.kost_id = ? AND tblkosten.kost_betragEuro = ?",
            {text(labelKost), text(Zahlen::zuDb(euroGet))}, "MainKosten::kosten_edit")
        && q.next();
    if (gefunden) {
        // Set before the currency, because selecting the currency fires the conversion and that
        // reads the amount.
        ui->lineBetrag->setText(Zahlen::anzeige(q.value(0)));
        // Runs the conversion; factor and Euro are then set to the stored ones.
        const int waehrung = ui->comboWaehrung->findText(Stammdaten::anzeige(q.value(1).toString()));
        if (waehrung >= 0)
            ui->comboWaehrung->setCurrentIndex(waehrung);
        // The conversion took the factor of the last row with this name, while the cost may refer
        // to another row of the same name. Writing the joined factor back lets kostWae_sel find a
        // row with that factor on saving.
        ui->lineFaktor->setText(Zahlen::anzeige(q.value(2)));
    }
    // Replaces whatever the conversion computed, so the stored Euro amount is shown even if the
    // factor has changed since. It also runs when no row was found.
    ui->lineEuro->setText(Zahlen::anzeige(euroGet));
    if (gefunden) {
        const int zahlungsweise = ui->comboZahlungsweise->findText(Stammdaten::anzeige(q.value(3).toString()));
        if (zahlungsweise >= 0)
            ui->comboZahlungsweise->setCurrentIndex(zahlungsweise);
    }
    ui->labelKost_id_f->setText(labelKost);
    // Marks the loaded Euro text as belonging to the loaded amount. Without it, euroNachziehen
    // would recompute on saving and replace the stored Euro amount although the user changed
    // nothing.
    euroZuBetrag = ui->lineBetrag->text();
}

// ---------------------------------------------------------------- locks and cost gap

void MainKosten::setzeLook(QLineEdit *feld, Look look)
{
    const QString &stil = look == Look::Gesperrt ? kLookGesperrt : look == Look::Luecke ? kLookLuecke : kLookFrei;
    feld->setStyleSheet("QLineEdit {" + stil + "}");
}

// A separate overload because the style selector has to name the widget's class; the choice of
// look is the same as for line edits.
void MainKosten::setzeLook(QComboBox *feld, Look look)
{
    const QString &stil = look == Look::Gesperrt ? kLookGesperrt : look == Look::Luecke ? kLookLuecke : kLookFrei;
    feld->setStyleSheet("QComboBox {" + stil + "}");
}

void MainKosten::kosten_editReadOnly(bool readonly)
{
    // The currency form empties the currency and frees the amount when it closes: a locked cost has none.
    if (readonly && !ui->frameWaehrung->isHidden())
        waehrung_schliessen();
    // waehrung_zeigen checks this flag itself, since it is a public slot and can be called without
    // the button that is disabled here. The form is closed further up because closing makes the
    // amount writable and white, which would undo the lock if it came afterwards.
    gesperrt = readonly;
    ui->pushWaehrungsformular->setEnabled(!readonly);
    const Look look = readonly ? Look::Gesperrt : Look::Frei;
    ui->lineBetrag->setReadOnly(readonly);
    ui->comboWaehrung->setEnabled(!readonly);
    setzeLook(ui->lineBetrag, look);
    setzeLook(ui->comboWaehrung, look);
}

// Switching the gap off does not bring back the values emptied when it was switched on. The method
// leaves gesperrt and the loaded kost_id alone, but it sets the same locks on amount and currency
// as kosten_editReadOnly, so the later of the two calls decides.
void MainKosten::setKostenLuecke(bool aktiv)
{
    // Blocked for the same reason as in kosten_clear: emptying amount and currency would otherwise
    // raise the warning about missing input.
    const QSignalBlocker waehrung(ui->comboWaehrung);
    const QSignalBlocker betrag(ui->lineBetrag);
    if (aktiv) {
        ui->lineBetrag->clear();
        aufLeerenEintrag(ui->comboWaehrung);
        ui->lineFaktor->clear();
        ui->lineEuro->clear();
        ui->comboZahlungsweise->setCurrentIndex(0);
        euroZuBetrag.clear();
        for (QLineEdit *feld : {ui->lineBetrag, ui->lineFaktor, ui->lineEuro}) {
            feld->setReadOnly(true);
            setzeLook(feld, Look::Luecke);
        }
        for (QComboBox *feld : {ui->comboWaehrung, ui->comboZahlungsweise}) {
            // A combo box has no read-only mode, so it is disabled where the line edits are set
            // read-only.
            feld->setEnabled(false);
            setzeLook(feld, Look::Luecke);
        }
        return;
    }
    ui->lineBetrag->setReadOnly(false);
    setzeLook(ui->lineBetrag, Look::Frei);
    for (QComboBox *feld : {ui->comboWaehrung, ui->comboZahlungsweise}) {
        feld->setEnabled(true);
        setzeLook(feld, Look::Frei);
    }
    // Factor and Euro are results of the conversion, so they stay read-only here and take the
    // locked look instead of the free one.
    for (QLineEdit *feld : {ui->lineFaktor, ui->lineEuro}) {
        feld->setReadOnly(true);
        setzeLook(feld, Look::Gesperrt);
    }
}

// ---------------------------------------------------------------- currency form

void MainKosten::waehrung_zeigen()
{
    if (gesperrt)
        return;
    // An amount is required up front because the field is read-only while the form is open and
    // waehrungUebernehmen converts it at the end.
    if (ui->lineBetrag->text().isEmpty()) {
        warnen(tr("Bitte zuerst einen Betrag eingeben"));
        return;
    }
    ui->frameWaehrung->show();
    ui->lineFaktor->clear();
    ui->lineEuro->clear();
    ui->lineBetrag->setReadOnly(true);
    ui->lineBetrag->setStyleSheet("QLineEdit {" + kFormGrau + "}");
    // Dropping a chosen currency fires the conversion. As the factor is already cleared, the Euro
    // field then reads "0,00" instead of an amount at the old factor; the amount is present, so no
    // warning appears.
    ui->comboWaehrung->setCurrentIndex(-1);
    ui->comboWaehrung->setStyleSheet("QComboBox {" + kFormGrau + "}");
}

void MainKosten::waehrung_neu()
{
    ui->frameWaehrungNeu->show();
}

void MainKosten::faktor_neu()
{
    ui->frameFaktorNeu->show();
    // Refilled on each opening, so currencies saved in the meantime are offered too.
    ui->comboDeviseWaehlen->clear();
    fuelleWaehrungen(ui->comboDeviseWaehlen);
    // The base currency, the first of the table, keeps its factor 1.
    if (ui->comboDeviseWaehlen->count() > 0)
        ui->comboDeviseWaehlen->removeItem(0);
    ui->comboDeviseWaehlen->addItem(QString());
    ui->comboDeviseWaehlen->setCurrentIndex(ui->comboDeviseWaehlen->count() - 1);
}

bool MainKosten::faktorPruefen(const QString &faktor)
{
    double wert = 0.0;
    // Zero, a negative or an unreadable factor would turn every cost in that currency into a wrong Euro amount.
    if (Zahlen::lesbar(faktor, &wert) && wert > 0.0)
        return true;
    warnen(tr("Der Umrechnungsfaktor muss eine positive Zahl sein,\n zum Beispiel 0,235"));
    return false;
}

void MainKosten::waehrungUebernehmen(const QString &name, const QString &faktorDb)
{
    {
        // The block ends with this scope, so selecting the entry runs no conversion of its own;
        // the single explicit call below does it.
        const QSignalBlocker still(ui->comboWaehrung);
        int i = ui->comboWaehrung->findText(name);
        if (i < 0) {
            ui->comboWaehrung->addItem(name);
            i = ui->comboWaehrung->count() - 1;
        }
        ui->comboWaehrung->setCurrentIndex(i);
    }
    // The full factor, never a rounded display form: the currency is found again by it.
    ui->lineFaktor->setText(Zahlen::anzeige(faktorDb));
    // Reads the factor from the table again, so the currency has to be stored before this method
    // is called. With an amount of 100 and a factor of 0.235 the Euro field becomes "23,50".
    waeFak_zeigen();
    waehrung_schliessen();
}

void MainKosten::waehrung_speichern()
{
    const QString name = ui->lineDeviseNeu->text().trimmed();
    const QString faktor = Zahlen::zuDb(ui->lineFaktorZuEuro->text());
    if (name.isEmpty() || faktor.isEmpty()) {
        warnen(tr("Bitte neue Währung und Faktor eingeben"));
        return;
    }
    if (!faktorPruefen(faktor))
        return;
    // einfuegen returns the new id; an empty one means that no row was stored, and the form stays
    // open with the user's input.
    if (DbHelfer::einfuegen("tblkostenwaehrung", "kostWae_id",
                            {{"kostWae_bezeichnung", name}, {"kostWae_faktor", faktor}})
            .isEmpty()) {
        warnen(tr("Die Währung konnte NICHT gespeichert werden"));
        return;
    }
    {
        // A new row of a name that exists already gets its own entry, as the table has two rows.
        const QSignalBlocker still(ui->comboWaehrung);
        ui->comboWaehrung->addItem(name);
    }
    waehrungUebernehmen(name, faktor);
}

void MainKosten::faktor_speichern()
{
    const QString waehrung = ui->comboDeviseWaehlen->currentText();
    const QString faktor = Zahlen::zuDb(ui->lineFaktorNeu->text());
    // faktor_neu already leaves the first currency out of the list; this check goes by name and so
    // does not depend on the table's order.
    if (waehrung.isEmpty() || Stammdaten::kanon(waehrung) == kBasisWaehrung || faktor.isEmpty()) {
        warnen(tr("Bitte eine Währung auswählen\n  und den neuen Faktor eingeben"));
        return;
    }
    if (!faktorPruefen(faktor))
        return;
    QSqlQuery q;
    // Changes all rows of that name at once. The Euro amounts already stored in tblkosten are not
    // touched, so an older cost keeps its Euro value while kosten_edit shows it beside the new
    // factor.
    if (!DbHelfer::ausfuehren(q, "UPDATE tblkostenwaehrung SET kostWae_faktor = ? WHERE kostWae_bezeichnung = ?",
                              {faktor, Stammdaten::kanon(waehrung)}, "MainKosten::faktor_speichern")
        || q.numRowsAffected() < 1) {
        // Also reached when the statement ran but no row had that name.
        warnen(tr("Der Umrechnungsfaktor konnte NICHT gespeichert werden"));
        return;
    }
    waehrungUebernehmen(waehrung, faktor);
}

// Makes the amount writable unconditionally, so a caller that wants it locked has to close the
// form first. The currency chosen before opening does not come back: unless waehrungUebernehmen
// has selected one, the user has to pick again.
void MainKosten::waehrung_schliessen()
{
    ui->frameWaehrung->hide();
    ui->frameWaehrungNeu->hide();
    ui->frameFaktorNeu->hide();
    ui->lineBetrag->setReadOnly(false);
    ui->lineBetrag->setStyleSheet("QLineEdit {" + kFormWeiss + "}");
    ui->comboWaehrung->setStyleSheet("QComboBox {" + kFormWeiss + "}");
    waehrung_clear();
}

// Empties just the inputs of the currency form; amount, currency, factor and Euro of the cost
// itself stay. It serves both the clear button and closing.
void MainKosten::waehrung_clear()
{
    ui->lineDeviseNeu->clear();
    ui->lineFaktorZuEuro->clear();
    aufLeerenEintrag(ui->comboDeviseWaehlen);
    ui->lineFaktorNeu->clear();
}
