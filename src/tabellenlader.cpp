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
        break;
    }
    return wert.isNull() ? QString() : wert.toString();
}

Tabellenspalte spalteNr(const QList<Tabellenspalte> &spalten, int i)
{
    return i < spalten.size() ? spalten.at(i) : Tabellenspalte::text({});
}
} // namespace

bool Tabellenlader::laden(QStandardItemModel *modell, const QString &sql, const QVariantList &werte,
                          const QList<Tabellenspalte> &spalten, QString *fehler)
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
    const int anzahl = satz.count();
    modell->setColumnCount(anzahl);
    for (int i = 0; i < anzahl; ++i) {
        const Tabellenspalte s = spalteNr(spalten, i);
        const bool eigenerName = s.art == Tabellenspalte::Art::Schluessel || s.titel.isEmpty();
        modell->setHorizontalHeaderItem(i, new QStandardItem(eigenerName ? satz.fieldName(i) : s.titel));
    }
    while (q.next()) {
        QList<QStandardItem *> zeile;
        zeile.reserve(anzahl);
        for (int i = 0; i < anzahl; ++i) {
            auto *zelle = new QStandardItem(zellenText(q.value(i), spalteNr(spalten, i).art));
            zelle->setEditable(false);
            zeile << zelle;
        }
        modell->appendRow(zeile);
    }
    if (fehler)
        fehler->clear();
    return true;
}

void Tabellenlader::zeigen(QTableView *ansicht, QStandardItemModel *modell, const QList<Tabellenspalte> &spalten)
{
    if (ansicht->model() != modell)
        ansicht->setModel(modell);
    ansicht->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int i = 0; i < modell->columnCount(); ++i)
        ansicht->setColumnHidden(i, spalteNr(spalten, i).art == Tabellenspalte::Art::Schluessel);
    ansicht->resizeColumnsToContents();
    ansicht->resizeRowsToContents();
}
