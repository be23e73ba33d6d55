#pragma once

#include <QMainWindow>

namespace Ui {
class MainVerbrauch;
}

// Consumption window, opened from the start page.
class MainVerbrauch : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainVerbrauch(QWidget *parent = nullptr);
    ~MainVerbrauch() override;

public:
    void clear();

private slots:
    void back_start();

private:
    Ui::MainVerbrauch *ui;
};
