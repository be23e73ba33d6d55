/*
 * Runs SQL with bound values and logs failures in one place: the lookup, insert, count and
 * table-read methods build their SQL text and pass it through ausfuehren(). Column/value pairs are
 * split into names for the text and values for the binds, both in the same order. Transaktion
 * encloses several such calls; they belong to it because both sides use the default connection.
 */
#include "dbhelfer.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

bool DbHelfer::ausfuehren(QSqlQuery &q, const QString &sql, const QVariantList &werte, const QString &wer)
{
    if (!q.prepare(sql)) {
        qDebug().noquote() << wer << "prepare fehlgeschlagen:" << q.lastError().text();
        return false;
    }
    // Binding is by position: the first value goes to the first "?", so werte must follow the
    // order of the placeholders in sql.
    for (const QVariant &w : werte)
        q.addBindValue(w);
    if (!q.exec()) {
        qDebug().noquote() << wer << "fehlgeschlagen:" << q.lastError().text();
        return false;
    }
    return true;
}

namespace {
QVariantList nurWerte(const Spaltenwerte &werte)
{
    QVariantList liste;
    for (const auto &w : werte)
        liste << w.second;
    return liste;
}
} // namespace

QString DbHelfer::finden(const QString &tabelle, const QString &idSpalte, const Spaltenwerte &werte)
{
    QStringList bedingungen;
    // IS instead of =, because NULL = NULL is not true in SQL. The pairs (a, 1) and (b, NULL) give
    // "a IS ? AND b IS ?", which finds a row with an empty b.
    for (const auto &w : werte)
        bedingungen << w.first + " IS ?";
    QSqlQuery q;
    // The lowest id wins when several rows match, so repeated lookups agree. Without any pairs the
    // WHERE is dropped and the table's lowest id comes back.
    const QString sql = "SELECT " + idSpalte + " FROM " + tabelle
                        + (bedingungen.isEmpty() ? QString() : " WHERE " + bedingungen.join(" AND "))
                        + " ORDER BY " + idSpalte + " LIMIT 1";
    if (!ausfuehren(q, sql, nurWerte(werte), "DbHelfer::finden " + tabelle) || !q.next())
        return {};
    return q.value(0).toString();
}

QString DbHelfer::einfuegen(const QString &tabelle, const QString &idSpalte, const Spaltenwerte &werte)
{
    QStringList spalten, platzhalter;
    for (const auto &w : werte) {
        spalten << w.first;
        platzhalter << "?";
    }
    QSqlQuery q;
    const QString sql = "INSERT INTO " + tabelle + " (" + spalten.join(", ") + ") VALUES (" + platzhalter.join(", ")
                        + ")";
    if (!ausfuehren(q, sql, nurWerte(werte), "DbHelfer::einfuegen " + tabelle))
        return {};
    const QVariant id = q.lastInsertId();
    if (!id.isValid()) {
        qDebug().noquote() << "DbHelfer::einfuegen" << tabelle << "ohne neue" << idSpalte;
        return {};
    }
    return id.toString();
}

QString DbHelfer::findenOderEinfuegen(const QString &tabelle, const QString &idSpalte, const Spaltenwerte &werte)
{
    const QString vorhanden = finden(tabelle, idSpalte, werte);
    if (!vorhanden.isEmpty())
        return vorhanden;
    return einfuegen(tabelle, idSpalte, werte);
}

int DbHelfer::zaehlen(const QString &tabelle, const QString &spalte, const QVariant &wert)
{
    // Unlike in finden(), a null wert matches no row here, because = is never true for NULL.
    QSqlQuery q;
    if (!ausfuehren(q, "SELECT COUNT(*) FROM " + tabelle + " WHERE " + spalte + " = ?", {wert},
                    "DbHelfer::zaehlen " + tabelle)
        || !q.next())
        return -1;
    return q.value(0).toInt();
}

bool DbHelfer::tabelleLesen(const QString &tabelle, Tabelleninhalt &inhalt, QString *fehler)
{
    return tabelleLesen(QSqlDatabase::database(), tabelle, inhalt, fehler);
}

bool DbHelfer::tabelleLesen(const QSqlDatabase &db, const QString &tabelle, Tabelleninhalt &inhalt, QString *fehler)
{
    // Emptied before the query, so a reused inhalt holds no earlier rows even when the read fails.
    inhalt = {};
    QSqlQuery q(db);
    // Has to be set before the query runs; rows are read once in order, so earlier ones need not
    // be kept by the query.
    q.setForwardOnly(true);
    if (!ausfuehren(q, "SELECT * FROM " + tabelle, {}, "DbHelfer::tabelleLesen " + tabelle)) {
        if (fehler)
            *fehler = q.lastError().text();
        return false;
    }
    const QSqlRecord satz = q.record();
    for (int i = 0; i < satz.count(); ++i)
        inhalt.spalten << satz.fieldName(i);
    while (q.next()) {
        QVariantList zeile;
        zeile.reserve(satz.count());
        for (int i = 0; i < satz.count(); ++i)
            zeile << q.value(i);
        inhalt.zeilen << zeile;
    }
    return true;
}

Transaktion::Transaktion(const QString &wer)
    : m_wer(wer)
{
    QSqlDatabase db = QSqlDatabase::database();
    // m_offen is true as long as a rollback is still owed.
    m_offen = db.transaction();
    if (!m_offen)
        qDebug().noquote() << m_wer << "Transaktion nicht begonnen:" << db.lastError().text();
}

Transaktion::~Transaktion()
{
    if (m_offen && !QSqlDatabase::database().rollback())
        qDebug().noquote() << m_wer << "rollback fehlgeschlagen:" << QSqlDatabase::database().lastError().text();
}

bool Transaktion::abschliessen()
{
    if (!m_offen)
        return false;
    QSqlDatabase db = QSqlDatabase::database();
    if (!db.commit()) {
        qDebug().noquote() << m_wer << "commit fehlgeschlagen:" << db.lastError().text();
        return false; // the destructor rolls back
    }
    // Cleared only after a successful commit, so the destructor has nothing left to roll back.
    m_offen = false;
    return true;
}
