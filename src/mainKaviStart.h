#pragma once

#include <QWidget>

// Stand-in for the start page until it is built.
class MainKaviStart : public QWidget
{
    Q_OBJECT

public:
    explicit MainKaviStart(QWidget *parent = nullptr);
};
