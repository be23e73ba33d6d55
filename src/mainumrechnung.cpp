/*
 * Converts a typed number between US and metric units, one input row for each direction, and shows
 * a small fixed table of Fahrenheit and Celsius values. Both buttons end in the same routine,
 * which gets the direction and the widgets of its row, checks the input, and leaves the
 * arithmetic, number format and unit name to Umrechnung. The table is filled once in the
 * constructor and takes no part in the conversions.
 */
#include "mainumrechnung.h"
#include "ui_mainumrechnung.h"

#include "bildschirm.h"
#include "fenster.h"
#include "zahlen.h"

#include <QCoreApplication>
#include <QStandardItemModel>

MainUmrechnung::MainUmrechnung(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainUmrechnung)
{
    // Has to run first: it creates the widgets that the connections, validators and table setup
    // below use.
    ui->setupUi(this);
    Bildschirm::anpassen(this);
    connect(ui->pushBackStart, &QPushButton::clicked, this, &MainUmrechnung::back_start);
    connect(ui->pushDatenNeu, &QPushButton::clicked, this, &MainUmrechnung::clear);
    connect(ui->pushRech1, &QPushButton::clicked, this, &MainUmrechnung::umrech1);
    connect(ui->pushRech2, &QPushButton::clicked, this, &MainUmrechnung::umrech2);
    for (QComboBox *liste : {ui->comboRech1Einheit, ui->comboRech2Einheit})
        Bildschirm::radNurMitFokus(liste, ui->scrollArea);
    // Temperatures may be below zero.
    for (QLineEdit *feld : {ui->lineRech1Eingabe, ui->lineRech2Eingabe})
        feld->setValidator(Zahlen::dezimalValidator(this, true));
    modelTab = new QStandardItemModel(0, 1, this);
    // Created without a parent, so the destructor has to delete it; the model above belongs to the
    // window and goes with it.
    melden = new Meldung(nullptr);
    design_tab();
    lesen_tab();
}

MainUmrechnung::~MainUmrechnung()
{
    delete ui;
    delete melden;
}

void MainUmrechnung::back_start()
{
    Fenster::zurueckZumStart(this);
}

void MainUmrechnung::umrechnen(Umrechnung::Richtung richtung, QLineEdit *eingabe, QComboBox *einheit,
                               QLineEdit *ergebnis, QLineEdit *ergebnisEinheit, const QString &warnung)
{
    // Only a number converts: a lone sign or comma is no value, not 0.
    double zahl = 0.0;
    // The list position itself selects the conversion, so the order of the combo box entries must
    // match the numbering in Umrechnung. Position 0 and -1 (nothing selected) count as no unit.
    const int eintrag = einheit->currentIndex();
    if (!Zahlen::lesbar(eingabe->text(), &zahl) || eintrag <= 0) {
        message = warnung;
        melden->zeigen(Meldung::Art::Warnung, message);
        // Leaves before the result fields are touched, so they keep what they showed.
        return;
    }
    const double wert = Umrechnung::rechnen(richtung, eintrag, zahl);
    ergebnis->setText(Umrechnung::anzeige(wert));
    // The unit name is looked up at run time under this context, so its translations must be filed
    // there.
    ergebnisEinheit->setText(QCoreApplication::translate("MainUmrechnung", Umrechnung::einheit(richtung, eintrag)));
}

void MainUmrechnung::umrech1()
{
    umrechnen(Umrechnung::Richtung::UsZuMetrisch, ui->lineRech1Eingabe, ui->comboRech1Einheit,
              ui->lineRech1Ergebnis, ui->lineRech1Einheit,
              tr("Zuerst einen umzurechnenden Wert eingeben\n und die Einheit auswählen"));
}

void MainUmrechnung::umrech2()
{
    umrechnen(Umrechnung::Richtung::MetrischZuUs, ui->lineRech2Eingabe, ui->comboRech2Einheit,
              ui->lineRech2Ergebnis, ui->lineRech2Einheit,
              tr("Zuerst einen umzurechnenden Wert eingeben\n und eine Einheit auswählen"));
}

void MainUmrechnung::clear()
{
    ui->lineRech1Eingabe->clear();
    // Back to the entry that umrechnen() refuses, so a unit must be chosen again before the next
    // conversion.
    ui->comboRech1Einheit->setCurrentIndex(0);
    ui->lineRech1Ergebnis->clear();
    ui->lineRech1Einheit->clear();
    ui->lineRech2Eingabe->clear();
    ui->comboRech2Einheit->setCurrentIndex(0);
    ui->lineRech2Ergebnis->clear();
    ui->lineRech2Einheit->clear();
}

void MainUmrechnung::design_tab()
{
    modelTab->setHorizontalHeaderItem(0, new QStandardItem(QStringLiteral("° F")));
    // The model starts with one column; setting this header adds the second.
    modelTab->setHorizontalHeaderItem(1, new QStandardItem(QStringLiteral("° C")));
    ui->tableTemp->setAlternatingRowColors(true);
    ui->tableTemp->setModel(modelTab);
}

void MainUmrechnung::lesen_tab()
{
    // A tilde marks a rounded Fahrenheit value: 20 °C is 68 °F and appears as ~ 70°, while 25 °C
    // is exactly 77 °F.
    const QList<QPair<QString, QString>> paare = {
        {tr("~ 30°"), tr("0°")},  {tr("~ 40°"), tr("5°")},  {tr("50°"), tr("10°")},  {tr("~ 60°"), tr("15°")},
        {tr("~ 70°"), tr("20°")}, {tr("77°"), tr("25°")},   {tr("~ 85°"), tr("30°")}, {tr("95°"), tr("35°")}};
    for (int zeile = 0; zeile < paare.size(); ++zeile) {
        modelTab->setItem(zeile, 0, new QStandardItem(paare.at(zeile).first));
        modelTab->setItem(zeile, 1, new QStandardItem(paare.at(zeile).second));
    }
}
