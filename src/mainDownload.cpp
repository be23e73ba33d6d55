#include "mainDownload.h"
#include "ui_mainDownload.h"

#include "downloadWorker.h"
#include "hintergrundthread.h"

MainDownload::MainDownload(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainDownload)
    , worker(new DownloadWorker)
    , hintergrund(new HintergrundThread(this, worker))
{
    ui->setupUi(this);
    connect(ui->pushBackStart, &QPushButton::clicked, this, &MainDownload::back_start);
}

MainDownload::~MainDownload()
{
    // First the thread: a running export ends before anything it reports to goes.
    delete hintergrund;
    delete ui;
}

void MainDownload::back_start()
{
    close();
    if (parentWidget())
        parentWidget()->show();
}
