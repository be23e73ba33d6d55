#include "mainabfragen.h"
#include "ui_mainabfragen.h"

MainAbfragen::MainAbfragen(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainAbfragen)
{
    ui->setupUi(this);
    connect(ui->pushBackStart, &QPushButton::clicked, this, &MainAbfragen::back_start);
}

MainAbfragen::~MainAbfragen()
{
    delete ui;
}

void MainAbfragen::back_start()
{
    close();
    if (parentWidget())
        parentWidget()->show();
}
