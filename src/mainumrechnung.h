#pragma once

#include "meldung.h"
#include "umrechnung.h"

#include <QMainWindow>
#include <QString>

class QComboBox;
class QLineEdit;
class QStandardItemModel;

namespace Ui {
class MainUmrechnung;
}

// Unit converter: one typed value at a time, US customary to metric and back, beside a table of
// approximate Fahrenheit and Celsius pairs. Reads and writes no data.
class MainUmrechnung : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainUmrechnung(QWidget *parent = nullptr);
    ~MainUmrechnung() override;

private slots:
    void back_start();
    void umrech1();
    void umrech2();
    void clear();

private:
    void design_tab();
    void lesen_tab();
    // One panel: its input, unit list and the two result fields.
    void umrechnen(Umrechnung::Richtung richtung, QLineEdit *eingabe, QComboBox *einheit, QLineEdit *ergebnis,
                   QLineEdit *ergebnisEinheit, const QString &warnung);

    Ui::MainUmrechnung *ui;
    QStandardItemModel *modelTab = nullptr;
    Meldung *melden = nullptr;
    QString message;
};
