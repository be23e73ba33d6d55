#include "mainumrechnung.h"
#include "ui_mainumrechnung.h"

MainUmrechnung::MainUmrechnung(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainUmrechnung)
{
    ui->setupUi(this);
    connect(ui->pushBackStart, &QPushButton::clicked, this, &MainUmrechnung::back_start);
}

MainUmrechnung::~MainUmrechnung()
{
    delete ui;
}

void MainUmrechnung::back_start()
{
    close();
    if (parentWidget())
        parentWidget()->show();
}
