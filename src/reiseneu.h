#pragma once

#include <QDialog>
#include <QModelIndex>
#include <QString>
#include <QStringList>

class Meldung;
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
    void design_tab();
    void db_lesen();
    void melde(const QString &text, bool istInfo);
    void speichernFreigeben(bool frei);
    // Deletes the trip's non-refuelling events with their unshared rows, its contacts and the trip.
    static bool reiseLoeschen(const QString &reiseId);
    void modellZeileEntfernen(const QString &reiseId);

    Ui::ReiseNeu *ui;
    QStandardItemModel *modelTab;
    Meldung *melden;
};
