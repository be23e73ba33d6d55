#pragma once

#include <QMainWindow>

class QThread;
class BackupWorker;

namespace Ui {
class MainBackup;
}

// Backup and restore window, opened from the start page. Each instance owns an idle worker thread from
// construction until it is destroyed.
class MainBackup : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainBackup(QWidget *parent = nullptr);
    ~MainBackup() override;

private slots:
    void back_start();

private:
    Ui::MainBackup *ui;
    QThread *workerThread;
    BackupWorker *worker;
};
