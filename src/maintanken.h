#pragma once

#include <QMainWindow>
#include <QString>

namespace Ui {
class MainTanken;
}

// Refuelling window, opened from the start page.
class MainTanken : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainTanken(QWidget *parent = nullptr);
    ~MainTanken() override;

    // reisekost_id of the trip-cost category "Tanken" that every refuelling event carries.
    inline static const QString REISEKOST_ID_TANKEN = QStringLiteral("6");

private slots:
    void back_start();

private:
    Ui::MainTanken *ui;
};
