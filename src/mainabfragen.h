#pragma once

#include <QMainWindow>

namespace Ui {
class MainAbfragen;
}

// Query window, opened from the start page.
class MainAbfragen : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainAbfragen(QWidget *parent = nullptr);
    ~MainAbfragen() override;

private slots:
    void back_start();

private:
    Ui::MainAbfragen *ui;
};
