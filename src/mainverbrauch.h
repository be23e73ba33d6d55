#pragma once

#include "meldung.h"
#include "verbrauchsrechnung.h"

#include <QMainWindow>
#include <QModelIndex>
#include <QString>

class QStandardItem;
class QStandardItemModel;

namespace Ui {
class MainVerbrauch;
}

// Consumption window: the consumption of one trip and fuel kind between two full-tank dates, and the
// stored results. Opened from the start page; a closed window stays a hidden child of it.
class MainVerbrauch : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainVerbrauch(QWidget *parent = nullptr);
    ~MainVerbrauch() override;

public slots:
    void clear();

private slots:
    void back_start();
    void reise_geaendert();
    void datum_combo();
    void tab_verbrauch();
    void verbAlt_toggle();
    void table_edit(const QModelIndex &index);
    void del_zeile_warnung();
    void del_zeile();
    void del_warnung();
    void del_abbrechen();
    void del_bestaetigen();
    void del_all();
    void speichern_verbrauch_manuell();

private:
    // The values that select the full-tank refuellings of the chosen trip and kind.
    struct Auswahl
    {
        QString reiseId;
        QString reisekostId;
        QString katId;
        QString voll;
    };

    void reise_combo();
    void kat_combo();
    QString reise_aktiveId() const;
    QString kat_idSel(const QString &kat) const;
    Auswahl werte_sel() const;
    void clear_table();
    void clear_verbrauch();
    void design_tab();
    void design_tabAlt();
    void tab_verbAlt();
    void speichern_verbrauch(const QString &kat_id, const QString &reise_id);

    // No result on screen: table and result fields emptied and hidden, nothing to save.
    void rechnungVerbergen();
    void melde(Meldung::Art art, const QString &text);
    QString verweigerungsText(Verbrauchsrechnung::Verweigerung v) const;
    void zeileMarkieren(const QList<QStandardItem *> &zeile, Verbrauchsrechnung::Markierung m);
    void ergebnisZeigen(const Verbrauchsrechnung::Ergebnis &e, bool gas);
    void hinweisZeigen(const Verbrauchsrechnung::Ergebnis &e);
    void delWarnungZeigen(const QString &modus, const QString &text);
    void delFertig(const QString &text);

    Ui::MainVerbrauch *ui;
    Meldung *melden = nullptr;
    QStandardItemModel *modelTab = nullptr;
    QStandardItemModel *modelTabAlt = nullptr;
    QString message;
    QString kat_id_aktuell;
    QString reise_id_aktuell;
    // The span the shown result was computed for; saving stores it, not what the date lists show now.
    QString von_aktuell;
    QString bis_aktuell;
    QString delModus;
};
