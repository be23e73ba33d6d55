/*
 * Fills a combo box with the trip names from the database while the frame is being built;
 * setupUi() has to run first, since it creates that box.
 */
#include "framereise.h"
#include "ui_framereise.h"

#include "dbhelfer.h"
#include "stammdaten.h"

#include <QSqlQuery>

FrameReise::FrameReise(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::FrameReise)
{
    ui->setupUi(this);
    reise_db();
}

FrameReise::~FrameReise()
{
    delete ui;
}

void FrameReise::reise_db()
{
    QSqlQuery q;
    // A failed query adds no entries.
    if (!DbHelfer::ausfuehren(q, "SELECT reise_bezeichnung FROM tblreise", {}, "FrameReise::reise_db"))
        return;
    while (q.next())
        ui->comboReiseAuswahl->addItem(Stammdaten::anzeige(q.value(0).toString()));
}
