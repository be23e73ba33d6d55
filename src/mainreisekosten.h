#pragma once

#include <QMainWindow>

namespace Ui {
class MainReisekosten;
}

// Trip-cost records window, opened from the start page.
class MainReisekosten : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainReisekosten(QWidget *parent = nullptr);
    ~MainReisekosten() override;

public:
    void reisekosten_clear();

private slots:
    void back_start();

private:
    Ui::MainReisekosten *ui;
};
