#include "tabellenlader.h"

#include "dbhelfer.h"
#include "stammdaten.h"
#include "zahlen.h"

#include <QAbstractItemView>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTableView>

namespace {
QString zellenText(const QVariant &wert, Tabellenspalte::Art art)
{
    switch (art) {
    case Tabellenspalte::Art::Begriff:
        return Stammdaten::anzeige(wert.toString());
    case Tabellenspalte::Art::Begriffe:
        return Stammdaten::anzeigeListe(wert.toString());
    case Tabellenspalte::Art::Zahl:
        return Zahlen::anzeige(wert);
    case Tabellenspalte::Art::Schluessel:
    case Tabellenspalte::Art::Text:
    case Tabellenspalte::Art::Merkmal:
        break;
    }
    return wert.isNull() ? QString() : wert.toString();
}

Tabellenspalte spalteNr(const QList<Tabellenspalte> &spalten, int i)
{
    return i < spalten.size() ? spalten.at(i) : Tabellenspalte::text({});
}

// The columns as the model holds them: without the ones only a row mark reads.
QList<Tabellenspalte> modellSpalten(const QList<Tabellenspalte> &spalten)
{
    QList<Tabellenspalte> gezeigt;
    for (const Tabellenspalte &s : spalten) {
        if (s.art != Tabellenspalte::Art::Merkmal)
            gezeigt << s;
    }
    return gezeigt;
}
} // namespace

bool Tabellenlader::laden(QStandardItemModel *modell, const QString &sql, const QVariantList &werte,
                          const QList<Tabellenspalte> &spalten, QString *fehler)
{
    return laden(modell, sql, werte, spalten, Zeilenmarke(), fehler);
}

bool Tabellenlader::laden(QStandardItemModel *modell, const QString &sql, const QVariantList &werte,
                          const QList<Tabellenspalte> &spalten, const Zeilenmarke &marke, QString *fehler)
{
    modell->clear();
    QSqlQuery q;
    q.setForwardOnly(true);
    if (!DbHelfer::ausfuehren(q, sql, werte, "Tabellenlader::laden")) {
        if (fehler)
            *fehler = q.lastError().text();
        return false;
    }
    const QSqlRecord satz = q.record();
    QList<int> gezeigt; // result column of each model column
    for (int i = 0; i < satz.count(); ++i) {
        if (spalteNr(spalten, i).art != Tabellenspalte::Art::Merkmal)
            gezeigt << i;
    }
    modell->setColumnCount(gezeigt.size());
    for (int j = 0; j < gezeigt.size(); ++j) {
        const Tabellenspalte s = spalteNr(spalten, gezeigt.at(j));
        const bool eigenerName = s.art == Tabellenspalte::Art::Schluessel || s.titel.isEmpty();
        modell->setHorizontalHeaderItem(j, new QStandardItem(eigenerName ? satz.fieldName(gezeigt.at(j)) : s.titel));
    }
    while (q.next()) {
        QList<QStandardItem *> zeile;
        zeile.reserve(gezeigt.size());
        for (int i : gezeigt) {
            auto *zelle = new QStandardItem(zellenText(q.value(i), spalteNr(spalten, i).art));
            zelle->setEditable(false);
            zeile << zelle;
        }
        if (marke)
            marke(q, zeile);
        modell->appendRow(zeile);
    }
    if (fehler)
        fehler->clear();
    return true;
}

void Tabellenlader::gestalten(QTableView *ansicht)
{
    QPalette farben = ansicht->palette();
    farben.setColor(QPalette::Base, Qt::white);
    farben.setColor(QPalette::AlternateBase, QColor(192, 226, 241));
    farben.setColor(QPalette::Text, Qt::black);
    ansicht->setPalette(farben);
    QFont schrift = ansicht->font();
    schrift.setPixelSize(16);
    schrift.setBold(true);
    ansicht->setFont(schrift);
    ansicht->setAlternatingRowColors(true);
}

void Tabellenlader::zeigen(QTableView *ansicht, QStandardItemModel *modell, const QList<Tabellenspalte> &alleSpalten,
                          Groesse groesse)
{
    const QList<Tabellenspalte> spalten = modellSpalten(alleSpalten);
    if (ansicht->model() != modell)
        ansicht->setModel(modell);
    ansicht->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int i = 0; i < modell->columnCount(); ++i)
        ansicht->setColumnHidden(i, spalteNr(spalten, i).art == Tabellenspalte::Art::Schluessel);
    if (groesse == Groesse::Anpassen)
        anpassen(ansicht);
}

void Tabellenlader::anpassen(QTableView *ansicht)
{
    ansicht->resizeColumnsToContents();
    ansicht->resizeRowsToContents();
}
