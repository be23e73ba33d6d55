#pragma once

#include <QMainWindow>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

class Meldung;
class QGeoPositionInfo;
class QRegularExpressionValidator;
class QStandardItemModel;

namespace Ui {
class MainNav;
}

// The place component: finds or creates place rows for the record windows, shows and updates the
// coordinates of a place, converts coordinates, asks for the current position, and files the
// navigation files (GPX, KMZ) of a place in PDF/Navigation/. It lives embedded in its hosts.
class MainNav : public QMainWindow
{
    Q_OBJECT

public:
    // The stored list, the chosen entry and the chosen row, as set by a double-click.
    using NavWahl = std::array<QString, 3>;
    // Latitude, longitude, altitude as shown, and the names of the shown list.
    using NavWerte = std::array<QString, 4>;

    explicit MainNav(QWidget *parent = nullptr);
    ~MainNav() override;

    // Full paths of the files picked since the last clearing and not yet listed with a place.
    QStringList navDateiPfad;
    // The names of those picks as a file-name list ("a.gpx,b.kmz,"); after storing, the names the
    // files were stored under.
    QString listNav;
    // True when the last ort_speich, ort_speichNav or nav_upd could not write; the user was told.
    bool speicherFehler = false;

    QStringList ort_combo();
    // Id of the place of that name, created when missing; "1" (no place) for an empty name.
    QString ort_speich(const QString &ort);
    // Stores the picks, then finds or creates the place of that name and the shown coordinates and
    // lists the picks with it. Null for an empty name without a matching place, and on failure.
    QString ort_speichNav(const QString &uplatz);
    // arr: latitude, longitude, altitude, navigation-file list, id, as read from the database.
    void nav_edit(const QString *arr);
    void frameNav_show();
    NavWerte nav_auslesen();
    // Stores every pending pick in the navigation folder; false when one could not be stored.
    bool navDatei_speich();
    // For a host whose save failed and was rolled back: deletes the files the last store copied in,
    // unless a place lists them. Files it found stored already stay.
    void ablage_zuruecknehmen();
    QString nav_text_gesamt(QStringList dateiPfad);
    void position_get();

    // Coordinate calculator, without a window.
    enum class Rechnung { Ok, Leer, Ungueltig };
    struct GradEingabe
    {
        QString richtung;
        QString grad;
        QString minuten;
        QString sekunden; // unused by the decimal-minutes method
    };
    struct Koordinate
    {
        Rechnung status = Rechnung::Ok;
        QString lat;
        QString lon;
    };
    static Koordinate umrechnen(const GradEingabe &breite, const GradEingabe &laenge, bool mitSekunden);
    // Decimal degrees as shown: 6 significant digits, decimal comma.
    static QString dezimalText(double wert);
    // Latitude, longitude, accuracy and altitude of a position, as the fields show them.
    static std::array<QString, 4> positionsTexte(const QGeoPositionInfo &info);

signals:
    void navDeleted();

public slots:
    void nav_clear();
    // Writes the picks and the coordinates to the loaded place. Returns the id of the place row that
    // now holds them: the loaded id, or another row when the loaded one is shared with other
    // records (the host then stores that id); "1" for a record without a place. Null when no place
    // row is loaded, and on failure (then speicherFehler is set and the user was told).
    QString nav_upd();
    void nav_close();

    void navRech_zeigen();
    void navRech1_zeigen();
    void navRech2_zeigen();
    void nav_rech1();
    void nav_rech2();
    void navRech_close();

    void navDatei_get();
    QString gps_edit(const QModelIndex &index);
    NavWahl delGps_edit(const QModelIndex &index);
    void nav_anzeigen();
    void navDatei_change();
    QString nav_del();

    void positionUpdated(const QGeoPositionInfo &info);
    void position_error();

private:
    Ui::MainNav *ui;
    QRegularExpressionValidator *validator = nullptr;
    Meldung *melden;
    QStandardItemModel *modelNav;
    QString pfadAlt;
    NavWahl arrNav;
    bool isEditMode;
    // The files the last navDatei_speich copied into the folder, until the form is cleared.
    QStringList neuAbgelegt;

    struct Ortszeile
    {
        QVariant name;
        QVariant navDatei;
    };
    enum class Gelesen { Fehler, Keine, Gefunden };

    void verbinden();
    void validatorenSetzen();
    void setzeValidator(const QString &muster, std::initializer_list<QWidget *> felder);
    QString speicherFehlschlag();
    void keinePositionZeigen();
    // The degree fields of both calculator methods and their results.
    void rechnerLeeren();
    void rechnungUebernehmen(const Koordinate &k, bool mitSekunden);

    void zeileAnhaengen(const QString &name, const QString &quelle);
    QStringList gezeigteNamen() const;
    QStringList offeneNamen() const;
    int offenerIndex(int zeile) const;
    void offeneWahlEntfernen(int zeile);
    // A deleted name leaves the shown list with every stored row of it; pending picks stay.
    void gespeicherteZeilenEntfernen(const QString &name);

    Gelesen ortLesen(const QString &id, Ortszeile &ort);
    bool ortGeteilt(const QString &id);
    bool listeSchreiben(const QString &id, const QString &liste);
    // The list with the pending picks behind it, each name once; warns when a pick was listed already.
    QString mitOffenenNamen(const QString &liste);
};
