#pragma once

#include <QMainWindow>
#include <QString>

#include <array>
#include <optional>

class MainKosten;
class MainNav;
class Meldung;
class QModelIndex;
class QPushButton;
class QRegularExpressionValidator;
class QSqlQuery;
class QStandardItem;
class QStandardItemModel;
class QTableView;

namespace Ui {
class MainTanken;
}

// The refuelling log: refuellings of the main fuel (Diesel or Benzin), of LPG gas and of AdBlue, checked
// against the odometer chain of their fuel family, saved with their quantities and cost rows, and
// listed per trip in three fold-out tables from which a record is loaded for changing.
class MainTanken : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainTanken(QWidget *parent = nullptr);
    ~MainTanken() override;

    // Ids of tbltankenkategorie and tblreisekosten that the seed fixes; other windows read them here.
    inline static const QString KAT_ID_DIESEL = QStringLiteral("1");
    inline static const QString KAT_ID_BENZIN = QStringLiteral("2");
    inline static const QString KAT_ID_GAS = QStringLiteral("3");
    inline static const QString KAT_ID_ADBLUE = QStringLiteral("4");
    // reisekost_id of the trip-cost category "Tanken" that every refuelling event carries.
    inline static const QString REISEKOST_ID_TANKEN = QStringLiteral("6");
    inline static const QString KAT_BEZ_DIESEL = QStringLiteral("Diesel");
    inline static const QString KAT_BEZ_BENZIN = QStringLiteral("Benzin");
    inline static const QString KAT_BEZ_GAS = QStringLiteral("Gas");
    inline static const QString KAT_BEZ_ADBLUE = QStringLiteral("AdBlue");

    // ---- the rules, on plain values (no window, no database)

    // Diesel and Benzin share one odometer chain; gas (without readings) and AdBlue are chains of their own.
    enum class Familie { Sprit, Gas, AdBlue };
    // True when kat_bez is the canonical name or its shown form.
    static bool istKat(const QString &kat_bez, const QString &kanonBez);
    // The family of a shown or canonical kind; an empty or unknown text is the main fuel.
    static Familie familie(const QString &kat_bez);
    // SQL condition on the joined tbltanken row; made of the constants only, never of input.
    static QString katFamilieWhereKlausel(const QString &kat_bez);
    // A stored or typed kilometre reading as a number; empty, NULL or unreadable counts as 0.
    static qint64 kmZahl(const QString &text);
    // The reading fits between the family's records dated before and after it (bounds inclusive); with
    // no record after it, it always fits.
    static bool korridorPasst(std::optional<qint64> vorKm, std::optional<qint64> nachKm, qint64 km);

    enum class KmBefund { Passt, Pflicht, Korridor, DeutlichGroesser, Kleiner, Gleich };
    // letzterKm: the family's last reading (0 when it has none); the corridor is judged beforehand.
    static KmBefund kmBefund(const QString &kmText, qint64 letzterKm, bool korridorOk, bool nachtrag);

    enum class DatumBefund { Passt, Vorher, Gleich };
    // Dates as "yyyy-MM-dd"; letztesDatum empty when the family has no record.
    static DatumBefund datumBefund(const QString &neuesDatum, const QString &letztesDatum, bool nachtrag);

    // New texts of the litre and kilogram fields; nullopt leaves a field as it is.
    struct Umrechnung
    {
        std::optional<QString> liter;
        std::optional<QString> kg;
    };
    static Umrechnung umrechnen(const QString &menge, const QString &einheitId, bool gas);

    // ---- backfill and special cases of the record in the form

    bool nachtragModus = false;
    // erg_id of the record saved last in backfill mode; empty when there is none.
    QString nachtragAnkerErgId;
    bool kostenLuecke = false;
    bool reiheNeustart = false;

    // Shows the series-restart box for every kind but gas; choosing gas clears it without a question.
    void sonderfaelle_anpassen();
    // Stored consumption results of the trip and fuel kind whose period a restart on datumGrenze changes:
    // it falls after the period's first day and not after its last. 0 when a text is empty.
    int verbrauchAlteCountInZeitraum(const QString &reise_id, const QString &kat_id, const QString &datumGrenze);

    // ---- reset of one trip's (reise_id) or all trips' (empty) refuelling data

    // The rows the reset deletes; a count whose query fails stays 0.
    void reset_zaehlen(const QString &reise_id, int &nTanken, int &nEreignisse, int &nKosten);
    // Safety copy beside the database, checked, then the deletions in one transaction. True after the
    // commit; every failure has been reported. backupPfad receives the copy's path.
    bool reset_ausfuehren(const QString &reise_id, QString &backupPfad);
    // The copy is whole: as large as the original and a database that passes its integrity check.
    static bool sicherungGeprueft(const QString &original, const QString &kopie);

    // ---- lists of the form

    void reise_combo();
    void reise_last();
    QString reise_aktiveId();
    void was_combo();
    void volumen_combo_kat(const QString &kat_bez);
    void voll_combo();
    void ort_auswahl();

    // ---- reference record and checks

    void km_last(const QString &kat_bez);
    bool isLetzterDerKategorie(const QString &erg_id, const QString &kat_id);
    bool korridor_pruefen(const QString &kat_bez, const QString &eingabeDatum, qint64 eingabeKm, QString &vorKm,
                          QString &nachKm);

    // ---- saving

    void tanken_hide();
    QString kat_sel(const QString &kat);
    QString volEinh_sel(const QString &volEinh);
    QString reise_sel(const QString &reise);
    // Unit id, kind id, quantity, full flag, cost-gap flag, series-restart flag.
    using Tankwerte = std::array<QString, 6>;
    QString tank_proof(const Tankwerte &werte);
    // Unit id, kind id, quantity, litres, full flag, remarks, kilograms, cost-gap flag, series-restart flag.
    using Tankzeile = std::array<QString, 9>;
    QString tank_ins(const Tankzeile &zeile);
    QString tank_sel();
    // Trip id, place id, cost id, trip-cost category id, quantities id, date, km, remarks.
    using Ereignis = std::array<QString, 8>;
    enum EreignisFeld { E_REISE, E_ORT, E_KOSTEN, E_REISEKOST, E_TANK, E_DATUM, E_KM, E_BEMERKUNG };
    QString erg_proof(const Ereignis &satz);
    QString erg_ins(const Ereignis &satz);

    // ---- tables

    void design_tab();
    void design_tabGas();
    void design_tabAdBlue();
    void db_lesenTank();
    void db_lesenGas();
    void db_lesenAdBlue();
    void tabellen_lesen();

    // ---- edit mode: fields a record older than the youngest of its kind may no longer change

    void editFelderSperren();
    void editFelderEntsperren();

    // ---- changing and deleting the loaded record

    // Unit id, kind id, quantity, litres, full flag, remarks, kilograms, tank id, cost-gap flag,
    // series-restart flag.
    using Tankaenderung = std::array<QString, 10>;
    enum TankaenderungFeld { A_EINHEIT, A_KAT, A_MENGE, A_LITER, A_VOLL, A_BEMERKUNG, A_KG, A_TANK, A_LUECKE, A_NEUSTART };
    // Gives the event ergId the quantities row with the new values, copy-on-write: a row other events
    // share keeps its values for them. Returns the tank_id the event now names; empty on failure.
    QString tanken_upd(const QString &ergId, const Tankaenderung &arr);
    // Releases the quantities row once no event names it any more; false when the delete failed.
    bool tanken_del(const QString &id);
    void erg_del();

private slots:
    void back_start();
    void menge_liter();
    void tanken_zeigen();
    void tanken_clear();
    void db_speichern();
    void tableTanken_toggle();
    void tableGas_toggle();
    void tableAdBlue_toggle();
    void tableTank_edit(const QModelIndex &index);
    void tableGas_edit(const QModelIndex &index);
    void tableAdBlue_edit(const QModelIndex &index);
    bool check_km();
    bool check_date();
    void reise_geaendert();
    void db_update();
    void tanken_abbrechen();
    void tabelle_reset();
    void nachtrag_toggle();
    void kostenLuecke_toggle(bool checked);
    void reiheNeustart_toggle(bool checked);

private:
    // Date and reading of the family's last record, over all trips.
    struct Bezug
    {
        QString km;
        QString datum;
    };
    std::optional<Bezug> letzterDerFamilie(const QString &kat_bez);
    std::optional<QString> nachbarKm(const QString &kat_bez, const QString &datum, bool davor);
    void bezugZeigen(const Bezug &bezug, bool gas);

    void felderFreigeben(bool frei);
    static QString nachtragText(bool aktiv);
    void nachtragZeigen();
    enum class ResetFehler { Keiner, Transaktion, Loeschen, Commit };
    ResetFehler resetLoeschen(const QString &reise_id, QString &fehlerStelle);
    void melde(bool fehler, const QString &text);
    bool frage(const QString &text);
    bool editModus() const;
    // A refuelling dated after today is refused, as the day-trip window refuses one.
    bool datumNichtInZukunft();
    // Reloads the tables when they show another trip than the list: the list may change its current
    // trip without a signal (refilled, then preselected on its first entry).
    void tabellenZurReise();
    // Trip, quantity, kind, unit, full flag and, without a cost gap, amount and currency; says what is missing.
    bool pflichtfelderPruefen();

    // Outcome of a save that passed the form checks.
    enum class Ausgang { Gespeichert, Fremdschluessel, Doppelt, Fehler };
    Ausgang speichern(QString &ergId);
    // The change and the deletion of the loaded record, each in one transaction.
    bool aendern();
    bool loeschen();

    // Which table a record is loaded from; they differ in columns and in the youngest-record rule.
    enum class Tabelle { Sprit, Gas, AdBlue };
    struct Tabellenart;
    Tabellenart tabellenart(Tabelle art) const;
    void kopfSetzen(Tabelle art);
    void tabelleLesen(Tabelle art);
    void satzLaden(Tabelle art, const QModelIndex &index);
    static void kostenLueckeMarkieren(QStandardItem *euro);
    static void neustartMarkieren(const QList<QStandardItem *> &zeile);

    void toggle(Tabelle art, QPushButton *knopf, const QString &auf, const QString &zu);

    Ui::MainTanken *ui;
    QStandardItemModel *modelTab = nullptr;
    QStandardItemModel *modelTabGas = nullptr;
    QStandardItemModel *modelTabAdBlue = nullptr;
    Meldung *melden = nullptr;
    QRegularExpressionValidator *validator = nullptr;
    MainKosten *kosten = nullptr;
    MainNav *nav = nullptr;
    QString message;
    // The trip text the tables were read for; none before the first read.
    std::optional<QString> tabellenReise;
    // The loaded record is older than the youngest of its kind: its key fields are locked.
    bool satzGesperrt = false;

    static constexpr double FAKTOR_GALLONE_US_ZU_LITER = 3.785;
    static constexpr double FAKTOR_GALLONE_IMP_ZU_LITER = 4.546;
    static constexpr double FAKTOR_KG_ZU_LITER_LPG = 1.85;
    static constexpr int KM_WARN_SCHWELLE = 2000;
};
