#pragma once

#include <QMainWindow>

class QThread;
class DownloadWorker;

namespace Ui {
class MainDownload;
}

// Trip-export window, opened from the start page. Each instance owns an idle worker thread from
// construction until it is destroyed.
class MainDownload : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainDownload(QWidget *parent = nullptr);
    ~MainDownload() override;

private slots:
    void back_start();

private:
    Ui::MainDownload *ui;
    QThread *workerThread;
    DownloadWorker *worker;
};
