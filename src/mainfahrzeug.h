#pragma once

#include <QMainWindow>
#include <QModelIndex>
#include <QString>
#include <functional>

namespace Ui {
class MainFahrzeug;
}
class Meldung;
class QSqlDatabase;
class QCloseEvent;
class QRadioButton;
class QStandardItem;
class QStandardItemModel;

// Vehicle administration: the vehicle table, the new-vehicle input (also first setup),
// editing the active vehicle and the read-only frame of an archived vehicle.
class MainFahrzeug : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainFahrzeug(QWidget *parent = nullptr);
    ~MainFahrzeug() override;

    void design_tab();
    void db_lesen();
    void setzeErstEinrichtungsModus();

    // "yyyy-MM-dd" as "dd.MM.yyyy"; empty when the stored text is no such date.
    static QString datumAnzeige(const QString &gespeichert);
    // The display form of a stored yes/no flag: Stammdaten "Ja" or "Nein".
    static QString jaNeinAnzeige(bool ja);
    // The vehicle window's names for the archive rules, which live in FahrzeugWechsel and FahrzeugArchiv.
    static QString slug(const QString &name);
    static QString archivDbPfadZuPdfPfad(const QString &archivDbPfad);
    static bool mitArchivDbLesen(const QString &archivDbPfad, const std::function<void(QSqlDatabase &)> &aktion);

signals:
    void erstEinrichtungFertig();

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void back_start();
    void neu_starten();
    void neu_absenden();
    void neu_reset();
    void neu_abbrechen();
    void db_update();
    void upd_abbrechen();
    void arc_ordner();
    void arc_abfragen();
    void arc_abbrechen();
    void arc_loeschen();
    void tabelle_doppelklick(const QModelIndex &index);

private:
    void frameNeu_zuruecksetzen();
    void frameUpdate_oeffnen(const QString &fahrzeug_id);
    void frameArchiv_oeffnen(const QString &fahrzeug_id);
    void alleEditFrames_schliessen();
    void aktivFahrzeugZeigen();
    void radioPaarVerbinden(QRadioButton *knopf, QRadioButton *partner);
    void archivKnoepfeFreigeben(bool frei);

    void erstEinrichtung_absenden(const QString &neuBez, const QString &neuFin, const QString &neuErstzul,
                                  const QString &neuKraftstoff, int neuAdblue, int neuGas, const QString &neuBem);
    // Outside first setup a submitted vehicle starts the vehicle change.
    void wechsel_einleiten(const QString &neuBez, const QString &neuKraftstoffAnzeige, const QString &neuKraftstoff,
                           const QString &neuFin, const QString &neuErstzul, int neuAdblue, int neuGas,
                           const QString &neuBem);
    // Starts the program anew on the new database and ends this process.
    void wechsel_restart();

    QList<QStandardItem *> tabellenZeile(const QString &id, bool aktiv, const QString &bez, const QString &kraftstoff,
                                         bool adblue, bool gas, const QString &erstzul) const;

    Ui::MainFahrzeug *ui;
    Meldung *melden;
    QStandardItemModel *modelTab;
    QString upd_fin_original;
    QString upd_fahrzeug_id;
    QString arc_fahrzeug_id;
    bool m_erstEinrichtung;
};
