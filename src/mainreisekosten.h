#pragma once

#include <QMainWindow>
#include <QModelIndex>
#include <QString>

#include <array>

class MainKosten;
class MainNav;
class Meldung;
class QRegularExpressionValidator;
class QStandardItemModel;

namespace Ui {
class MainReisekosten;
}

// Trip costs other than fuel: each one an event of a trip with date, kilometre reading, place,
// category and a shared cost row, entered in the cost panel. Opened from the start page.
class MainReisekosten : public QMainWindow
{
    Q_OBJECT

public:
    // Trip id, place id, cost id, category id, date, km, remarks: the values of one trip-cost event.
    using Ereignis = std::array<QString, 7>;
    enum Feld { F_REISE, F_ORT, F_KOSTEN, F_KATEGORIE, F_DATUM, F_KM, F_BEMERKUNG };

    explicit MainReisekosten(QWidget *parent = nullptr);
    ~MainReisekosten() override;

    void reise_db();
    void reise_last();
    void datum_last();
    void design_tab();
    void db_lesen();
    void datum_aktuell();
    void ort_auswahl();
    void kostenstelle_combo();
    // Category id of a shown name, created when missing; "" on failure.
    QString reisekost_sel(const QString &kostenstelle);
    // Trip id of a shown name; "" when there is none.
    QString reise_sel(const QString &reise);
    // erg_id of an event with the same trip, cost, category, place and date; "" when none.
    QString erg_proof(const Ereignis &satz);
    // erg_id of the new event; "" when the insert failed.
    QString erg_ins(const Ereignis &satz);
    // Writes the event's values; false unless exactly that event was changed.
    bool erg_upd(const Ereignis &satz, const QString &ergId);

    // The trip-cost query of one trip, in the table's column order; bound: refuelling category, trip id.
    static QString tabellenAbfrage();

public slots:
    void reisekosten_clear();

private slots:
    void back_start();
    void db_speichern();
    void table_edit(const QModelIndex &index);
    void update();
    void abbrechen();
    void zeile_del();

private:
    // Gemeldet: a step failed and its component has told the user already.
    enum class Ausgang { Erledigt, Doppelt, Fehler, Gemeldet };
    Ausgang speichern();
    Ausgang aendern(const QString &ergId);
    bool loeschen(const QString &ergId, const QString &kostId);
    Ereignis formEreignis() const;

    void melde(bool fehler, const QString &text);
    void neuModus();
    void editModus();
    // Amount and currency are what a trip cost is about; the cost panel must hold both.
    bool kostenVollstaendig();
    QString letzteReisekosten(const QString &spalte);

    Ui::MainReisekosten *ui;
    QStandardItemModel *modelTab;
    Meldung *melden;
    QRegularExpressionValidator *validator = nullptr;
    MainKosten *kosten;
    MainNav *nav;
    QString message;
};
