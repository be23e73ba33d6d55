#pragma once

#include <QMainWindow>

namespace Ui {
class MainKontakte;
}

// Contacts window, opened from the start page.
class MainKontakte : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainKontakte(QWidget *parent = nullptr);
    ~MainKontakte() override;

private slots:
    void back_start();

private:
    Ui::MainKontakte *ui;
};
