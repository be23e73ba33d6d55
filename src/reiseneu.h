#pragma once

#include <QDialog>
#include <QModelIndex>
#include <QString>
#include <QStringList>

class Meldung;
struct Tabellenspalte;
class QStandardItemModel;

namespace Ui {
class ReiseNeu;
}

// Lists, creates and deletes trips.
class ReiseNeu : public QDialog
{
    Q_OBJECT

public:
    explicit ReiseNeu(QWidget *parent = nullptr);
    ~ReiseNeu() override;

private slots:
    void back_start();
    void db_speichern();
    void clear();
    void table_edit(const QModelIndex &index);
    void zeile_del();

private:
    static QList<Tabellenspalte> spalten();
    void design_tab();
    void db_lesen();
    void speichernFreigeben(bool frei);
    // The trip's non-refuelling events: erg_id, ort_id_f, kost_id_f, trip_id_f, foto_id_f.
    static bool ereignisseLesen(const QString &reiseId, QList<QStringList> &zeilen);
    // Deletes those events with their unshared rows, then the trip's contacts and the trip.
    static bool reiseLoeschen(const QString &reiseId, const QList<QStringList> &zeilen);
    void modellZeileEntfernen(const QString &reiseId);
    // The deletion question: the trip as shown and what goes with it.
    static QString loeschFrage(const QString &reise, int ereignisse, int kontakte);

    Ui::ReiseNeu *ui;
    QStandardItemModel *modelTab;
    Meldung *melden;
};
