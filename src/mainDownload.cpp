#include "mainDownload.h"
#include "ui_mainDownload.h"

#include "downloadWorker.h"

#include <QThread>

MainDownload::MainDownload(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainDownload)
    , workerThread(new QThread(this))
    , worker(new DownloadWorker)
{
    ui->setupUi(this);
    connect(ui->pushBackStart, &QPushButton::clicked, this, &MainDownload::back_start);
    workerThread->setObjectName("DownloadWorkerThread");
    worker->moveToThread(workerThread);
    workerThread->start();
}

MainDownload::~MainDownload()
{
    // The worker may only go once its thread has stopped.
    workerThread->quit();
    workerThread->wait();
    delete worker;
    delete ui;
}

void MainDownload::back_start()
{
    close();
    if (parentWidget())
        parentWidget()->show();
}
