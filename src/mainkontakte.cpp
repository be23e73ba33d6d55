#include "mainkontakte.h"
#include "ui_mainkontakte.h"

MainKontakte::MainKontakte(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainKontakte)
{
    ui->setupUi(this);
    connect(ui->pushBackStart, &QPushButton::clicked, this, &MainKontakte::back_start);
}

MainKontakte::~MainKontakte()
{
    delete ui;
}

void MainKontakte::back_start()
{
    close();
    if (parentWidget())
        parentWidget()->show();
}
