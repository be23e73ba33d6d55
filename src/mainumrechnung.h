#pragma once

#include <QMainWindow>

namespace Ui {
class MainUmrechnung;
}

// Unit-conversion window, opened from the start page.
class MainUmrechnung : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainUmrechnung(QWidget *parent = nullptr);
    ~MainUmrechnung() override;

private slots:
    void back_start();

private:
    Ui::MainUmrechnung *ui;
};
