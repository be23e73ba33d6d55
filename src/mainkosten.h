#pragma once

#include <QMainWindow>
#include <QString>

#include <array>
#include <optional>

class Meldung;
class QAbstractScrollArea;
class QComboBox;
class QLineEdit;
class QWidget;

namespace Ui {
class MainKosten;
}

// The cost panel of the trip-cost and refuelling windows: an amount in some currency, the currency's
// factor to Euro, the Euro amount and the payment method. It finds or creates the shared cost row of
// tblkosten for these values, loads one for editing, gives one record new values copy-on-write, and
// keeps the currencies and their factors (the folding currency form).
class MainKosten : public QMainWindow
{
    Q_OBJECT

public:
    // Amount, currency (shown), factor, Euro amount, payment method (shown), loaded kost_id.
    using Felder = std::array<QString, 6>;
    // kostWae_id_f, bezArt_id_f, kost_betrag, kost_betragEuro: the four values a cost row is found by.
    using Kostenwerte = std::array<QString, 4>;

    explicit MainKosten(QWidget *parent = nullptr);
    ~MainKosten() override;

    // Euro text of the record that kosten_edit loads, as the host's table shows it.
    QString euroGet;
    // kost_id of the record that kosten_edit loads.
    QString labelKost;

    // amount × factor as "%0.2f" writes it, with a decimal comma ("100" × "1.08" → "108,00",
    // "10,50" × "0.25" → "2,62"); empty or unreadable is 0.
    static QString euroBetrag(const QString &betrag, const QString &faktor);

    void waehrung_combo();
    void zahlungsweise_combo();
    // Currency id by shown name and factor (decimal point); "" when no row has both.
    QString kostWae_sel(const QString &waehrung, const QString &faktor);
    QString bezArt_sel(const QString &zahlungsweise);
    // Id of the cost row for the four values, "" when there is none.
    QString kost_query(const Kostenwerte &werte);
    // Inserts the row; its id, or "" when the insert failed.
    QString kost_ins(const Kostenwerte &werte);
    // A readable amount and a chosen currency: what a host checks before it saves a cost.
    bool betragUndWaehrung();
    // Finds or creates the cost row for the form's values. "" when the form holds no complete cost
    // (amount, a known currency with its factor, a known payment method) or the row could not be made.
    QString kost_sel();
    // Gives the event ergId the cost row of the form's values, copy-on-write: a row other records share
    // keeps its values for them, and the event's old row goes once nobody names it. Returns the
    // kost_id the event now names; "" when the form is incomplete (the user is told) or a write
    // failed, and then the event still names its old row.
    QString kost_updSel(const QString &ergId);
    // Empties the cost fields and closes the currency form; locks and the loaded kost_id stay.
    void kosten_clear();
    // Loads the row labelKost whose Euro amount is euroGet; without such a row the fields stay empty.
    void kosten_edit();
    // Deletes the cost row; the host has made sure no record names it any more.
    bool kosten_del(const QString &id);
    // Locks amount and currency of a record whose cost must not change, and with them the currency form,
    // which would empty the currency and free the amount; false frees them.
    void kosten_editReadOnly(bool readonly);
    // A refuelling without cost data: all fields empty and locked in grey. False frees amount, currency
    // and payment method again; factor and Euro stay derived.
    void setKostenLuecke(bool aktiv);
    // The currency and payment lists in the host's scrolled form take the wheel only when focused.
    void radNurMitFokus(QAbstractScrollArea *flaeche);

public slots:
    Felder kosten_auslesen();
    void waeFak_zeigen();
    void waehrung_zeigen();
    void waehrung_schliessen();
    void waehrung_clear();
    void waehrung_neu();
    void faktor_neu();
    void waehrung_speichern();
    void faktor_speichern();

private:
    enum class Look { Gesperrt, Luecke, Frei };
    static void setzeLook(QLineEdit *feld, Look look);
    static void setzeLook(QComboBox *feld, Look look);

    void warnen(const QString &text);
    // A factor the currency form may store: a positive number; otherwise the user is told.
    bool faktorPruefen(const QString &faktor);
    // The four values of the form's cost; nullopt (with the reason in debug) when incomplete.
    std::optional<Kostenwerte> formWerte();
    // The Euro field belongs to the amount shown: an amount typed but not yet converted is converted.
    void euroNachziehen();
    // Takes a stored currency over into the cost form with its full factor, then closes the currency form.
    void waehrungUebernehmen(const QString &name, const QString &faktorDb);
    void fuelleWaehrungen(QComboBox *combo);

    Ui::MainKosten *ui;
    Meldung *melden;
    QString message;
    // The amount the Euro field was last computed or loaded for.
    QString euroZuBetrag;
    // Amount and currency are locked by the host (kosten_editReadOnly).
    bool gesperrt = false;
};
