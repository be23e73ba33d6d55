#include "maintanken.h"
#include "ui_maintanken.h"

MainTanken::MainTanken(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainTanken)
{
    ui->setupUi(this);
    connect(ui->pushBackStart, &QPushButton::clicked, this, &MainTanken::back_start);
}

MainTanken::~MainTanken()
{
    delete ui;
}

void MainTanken::back_start()
{
    close();
    if (parentWidget())
        parentWidget()->show();
}
