/*
 * Fills a list from tblwetter and carries the form's four values in and out as one array. Terms
 * change form at this border: anzeige() on the way into the list, kanon() on the way out.
 * Reloading the list drops the selection, so wetter_edit() reloads first and selects afterwards,
 * and wetter_clear() uses the same reload to unselect.
 */
#include "mainwetter.h"
#include "ui_mainwetter.h"

#include "dbhelfer.h"
#include "stammdaten.h"

#include <QItemSelectionModel>
#include <QSqlQuery>
#include <QStringListModel>

MainWetter::MainWetter(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWetter)
{
    ui->setupUi(this);
    modelWetter = new QStringListModel(this);
    wetter_combo();
    ui->listWetter->setSelectionMode(QAbstractItemView::MultiSelection);
    // The terms are chosen, not typed.
    ui->listWetter->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

MainWetter::~MainWetter()
{
    delete ui;
    delete modelWetter;
}

void MainWetter::wetter_combo()
{
    QStringList begriffe;
    // Column 1 is read by position, so the column order of tblwetter matters. A failed query
    // leaves an empty list.
    QSqlQuery q;
    if (DbHelfer::ausfuehren(q, "SELECT * FROM tblwetter", {}, "MainWetter::wetter_combo")) {
        while (q.next())
            begriffe << Stammdaten::anzeige(q.value(1).toString());
    }
    modelWetter->setStringList(begriffe);
    ui->listWetter->setModel(modelWetter);
}

std::array<QString, 4> MainWetter::wetter_auslesen()
{
    QStringList begriffe;
    for (const QModelIndex &index : ui->listWetter->selectionModel()->selectedIndexes())
        begriffe << Stammdaten::kanon(modelWetter->data(index, Qt::DisplayRole).toString());
    // wetter_edit() splits at the comma again, so no term may contain one.
    const QString allgemein = begriffe.isEmpty() ? QString() : begriffe.join(",");
    return {allgemein, ui->textWetterBem->toPlainText(), ui->lineTempMin->text(), ui->lineTempMax->text()};
}

void MainWetter::wetter_edit(const QString *arr)
{
    wetter_combo();
    ui->textWetterBem->setText(arr[1]);
    ui->lineTempMin->setText(arr[2]);
    ui->lineTempMax->setText(arr[3]);
    for (const QString &teil : arr[0].split(',')) {
        // An empty text splits into one empty part, which as a prefix would match the first row.
        if (!teil.isEmpty())
            begriffWaehlen(Stammdaten::anzeige(teil));
    }
}

// An exact (case-blind) entry wins over one that merely starts with the term, and a term named
// twice stays chosen.
void MainWetter::begriffWaehlen(const QString &begriff)
{
    const QModelIndex start = modelWetter->index(0, 0);
    QModelIndexList treffer = modelWetter->match(start, Qt::DisplayRole, begriff, 1, Qt::MatchFixedString);
    if (treffer.isEmpty())
        treffer = modelWetter->match(start, Qt::DisplayRole, begriff, 1, Qt::MatchStartsWith | Qt::MatchWrap);
    if (treffer.isEmpty())
        return;
    // Select adds to the selection, and NoUpdate then moves the current index without touching it.
    ui->listWetter->selectionModel()->select(treffer.first(), QItemSelectionModel::Select);
    ui->listWetter->selectionModel()->setCurrentIndex(treffer.first(), QItemSelectionModel::NoUpdate);
}

void MainWetter::wetter_clear()
{
    ui->textWetterBem->clear();
    ui->lineTempMin->clear();
    ui->lineTempMax->clear();
    wetter_combo();
}

void MainWetter::frameWetter_show()
{
    ui->frameWetter->setVisible(true);
}
