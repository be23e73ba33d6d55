#include "mainBackup.h"
#include "ui_mainBackup.h"

#include "backupWorker.h"

#include <QThread>

MainBackup::MainBackup(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainBackup)
    , workerThread(new QThread(this))
    , worker(new BackupWorker)
{
    ui->setupUi(this);
    connect(ui->pushBackStart, &QPushButton::clicked, this, &MainBackup::back_start);
    workerThread->setObjectName("BackupWorkerThread");
    worker->moveToThread(workerThread);
    workerThread->start();
}

MainBackup::~MainBackup()
{
    // The worker may only go once its thread has stopped.
    workerThread->quit();
    workerThread->wait();
    delete worker;
    delete ui;
}

void MainBackup::back_start()
{
    close();
    if (parentWidget())
        parentWidget()->show();
}
