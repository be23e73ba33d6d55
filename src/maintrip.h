#pragma once

#include <QMainWindow>

namespace Ui {
class MainTrip;
}

// Day-trip window, opened from the start page.
class MainTrip : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainTrip(QWidget *parent = nullptr);
    ~MainTrip() override;

private slots:
    void back_start();

private:
    Ui::MainTrip *ui;
};
