#pragma once

#include "dbhelfer.h"
#include "meldung.h"
#include "tagestripregeln.h"

#include <QMainWindow>
#include <QModelIndex>
#include <QString>
#include <QStringList>

class MainFoto;
class MainNav;
class MainWetter;
class QRegularExpressionValidator;
class QStandardItemModel;
class QTabWidget;

namespace Ui {
class MainTrip;
}

// The day-trip log: one record per driven leg of a trip, chained by the odometer into day and trip
// kilometres, with its overnight place, weather, navigation files, photos and texts. The weather,
// place and photo components are its tab pages.
class MainTrip : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainTrip(QWidget *parent = nullptr);
    ~MainTrip() override;

    // Columns of the day-trip table; the first five are the hidden ids.
    enum Spalte {
        S_ERG_ID,
        S_REISE_ID,
        S_ORT_ID,
        S_TRIP_ID,
        S_FOTO_ID,
        S_REISE,
        S_DATUM,
        S_START_KM,
        S_ZIEL_KM,
        S_TAGES_KM,
        S_GESAMT_KM,
        S_VON,
        S_NACH,
        S_ORT,
        S_LAT,
        S_LON,
        S_HOEHE,
        S_NAV_DATEI,
        S_BEMERKUNGEN,
        S_WETTER,
        S_WETTER_BEM,
        S_TEMP_MIN,
        S_TEMP_MAX,
        S_FOTOS,
        S_TEXTE,
        S_ANZAHL
    };

private slots:
    void back_start();
    void km_tag();
    void km_ges();
    void erg_speich();
    void table_show();
    void wetter_show();
    void nav_zeigen();
    void trip_clear();
    void foto_zeigen();
    void text_zeigen();
    void fotoText_close();
    void foto_galerie();
    void text_galerie();
    void table_edit(const QModelIndex &index);
    void trip_update();
    void trip_abbrechen();
    void trip_delete();

private:
    // What an update has to write, found by comparing the form with the loaded row.
    struct Aenderung
    {
        bool etappe = false; // from, to, remarks, weather
        bool kette = false;  // date or end reading of the trip's newest record
        bool ortName = false;  // another overnight place
        bool ortDaten = false; // its coordinates, or a new navigation file
        bool fotos = false;    // photos or texts picked or marked for removal
        bool irgendeine() const { return etappe || kette || ortName || ortDaten || fotos; }
    };

    void reise_combo();
    // Selects the trip of the newest day-trip record.
    void reise_letzteEingabe();
    void datum_aktuell();
    void ort_auswahl();
    QString reise_sel(const QString &name);
    // The selected trip's newest record, leaving out the record loaded for editing.
    TagestripRegeln::Vorgaenger km_last();
    void km_start();
    bool check_eingabe(const TagestripRegeln::Vorgaenger &vorgaenger);
    bool check_uplatz();
    bool warnung_ersteEingabe(const TagestripRegeln::Vorgaenger &vorgaenger);
    // The leg row of these values, found or inserted; empty on failure.
    QString trip_speich(const Spaltenwerte &etappe);
    void design_tab();
    void db_lesen();
    void tabelleEinpassen();

    void melde(Meldung::Art art, const QString &text);
    QString befundText(TagestripRegeln::Befund befund) const;
    TagestripRegeln::Eingabe eingabe() const;
    Spaltenwerte etappenWerte(const QString &startKm, const QString &zielKm, int tagesKm, int gesamtKm);
    bool schonVorhanden(const QString &reiseId, const Spaltenwerte &etappe, const QString &datum,
                        const QString &startKm);
    // Teilweise: a change whose leg, date and place are stored, but not its photos or texts.
    enum class Ausgang { Erledigt, Doppelt, Teilweise, Fehler };
    Ausgang speichern(const TagestripRegeln::Vorgaenger &vorgaenger);
    Ausgang aendern(const Aenderung &a);

    Aenderung aenderungFeststellen();
    bool etappeAendern(const QString &ergId, bool kette);
    bool datumAendern(const QString &ergId);
    bool ortAendern(const QString &ergId, bool ortDaten);
    bool fotosAendern(const QString &ergId);
    bool ereignisSetzen(const QString &ergId, const QString &spalte, const QVariant &wert);

    void komponenteEinsetzen(QTabWidget *tab, QWidget *komponente, const QString &titel);
    void fotoTextSeite(bool fotos);
    void galerieZeigen(void (MainFoto::*galerie)(const QString &));
    void wetterPanel(bool offen);
    void navPanel(bool offen);
    void tabellePanel(bool offen);
    void neuModus();
    void sperren(bool letzteZeile);

    Ui::MainTrip *ui;
    Meldung *melden;
    QStandardItemModel *modelTabTrip;
    QRegularExpressionValidator *validator;
    MainWetter *wetter = nullptr;
    MainNav *nav = nullptr;
    MainFoto *foto = nullptr;
    QString lastReise;
    QString message;
    // The cells of the row loaded for editing; empty in new-record mode.
    QStringList geladen;
    bool letzteGeladen = false;
    // True when a component told the user of its own failure already.
    bool komponenteGemeldet = false;
};
