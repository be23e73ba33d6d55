#pragma once

#include <QMainWindow>

class DownloadWorker;
class HintergrundThread;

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
    DownloadWorker *worker;
    HintergrundThread *hintergrund;
};
