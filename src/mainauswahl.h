#pragma once

#include <QMainWindow>
#include <QString>

class Meldung;
class QComboBox;

namespace Ui {
class MainAuswahl;
}

// Adds new entries to the payment-method and trip-cost lists; entries are never changed or deleted here.
class MainAuswahl : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainAuswahl(QWidget *parent = nullptr);
    ~MainAuswahl() override;

    void zahlungsweise_combo();
    void reisekosten_combo();

private slots:
    void back_start();
    void zahlungsweise();
    void reisekosten();
    void auswahl_clear();

private:
    void combo_befuellen(QComboBox *combo, const QString &tabelle, const QString &spalte, const QString &whereExtra,
                         bool uebersetzen);
    void eintrag_speichern(QComboBox *combo, const QString &tabelle, const QString &spalte);

    Ui::MainAuswahl *ui;
    Meldung *melden;
};
