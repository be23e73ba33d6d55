#include "maintrip.h"
#include "ui_maintrip.h"

MainTrip::MainTrip(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainTrip)
{
    ui->setupUi(this);
    connect(ui->pushBackStart, &QPushButton::clicked, this, &MainTrip::back_start);
}

MainTrip::~MainTrip()
{
    delete ui;
}

void MainTrip::back_start()
{
    close();
    if (parentWidget())
        parentWidget()->show();
}
