#include "mainverbrauch.h"
#include "ui_mainverbrauch.h"

MainVerbrauch::MainVerbrauch(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainVerbrauch)
{
    ui->setupUi(this);
    connect(ui->pushBackStart, &QPushButton::clicked, this, &MainVerbrauch::back_start);
}

MainVerbrauch::~MainVerbrauch()
{
    delete ui;
}

void MainVerbrauch::clear()
{
    // Selections and results are not built yet; they are reset here once they are.
}

void MainVerbrauch::back_start()
{
    clear();
    close();
    if (parentWidget())
        parentWidget()->show();
}
