#pragma once

#include <QMainWindow>
#include <QString>

#include <array>

class QStringListModel;

namespace Ui {
class MainWetter;
}

// Weather of a day trip: terms chosen from tblwetter (shown translated, handed out as the stored
// German terms), a remark and the lowest and highest temperature. Embedded as the tab "Wetter".
class MainWetter : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWetter(QWidget *parent = nullptr);
    ~MainWetter() override;

    void wetter_combo();
    void wetter_clear();
    void frameWetter_show();
    // arr points at four values in the order of wetter_auslesen().
    void wetter_edit(const QString *arr);

public slots:
    // Terms joined with "," in selection order (null when none), remark, minimum, maximum.
    std::array<QString, 4> wetter_auslesen();

private:
    void begriffWaehlen(const QString &begriff);

    Ui::MainWetter *ui;
    QStringListModel *modelWetter;
};
