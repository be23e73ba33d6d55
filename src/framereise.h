#pragma once

#include <QFrame>

namespace Ui {
class FrameReise;
}

// A trip chooser: a combo box with every stored trip name.
class FrameReise : public QFrame
{
    Q_OBJECT

public:
    explicit FrameReise(QWidget *parent = nullptr);
    ~FrameReise() override;

    void reise_db();

private:
    Ui::FrameReise *ui;
};
