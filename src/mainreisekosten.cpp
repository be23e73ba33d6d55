#include "mainreisekosten.h"
#include "ui_mainreisekosten.h"

MainReisekosten::MainReisekosten(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainReisekosten)
{
    ui->setupUi(this);
    connect(ui->pushBackStart, &QPushButton::clicked, this, &MainReisekosten::back_start);
}

MainReisekosten::~MainReisekosten()
{
    delete ui;
}

void MainReisekosten::reisekosten_clear()
{
    // The entry form has no fields yet; they are reset here once it has.
}

void MainReisekosten::back_start()
{
    reisekosten_clear();
    close();
    if (parentWidget())
        parentWidget()->show();
}
