#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class QSqlDatabase;
class QSqlQuery;

// Column name and value; a null QVariant stands for SQL NULL.
using Spaltenwerte = QList<QPair<QString, QVariant>>;

// A whole table as read: its column names and every row's values in that order.
struct Tabelleninhalt
{
    QStringList spalten;
    QList<QVariantList> zeilen;
};

// Checked statements on the default connection, and the find-or-insert of value rows
// (places, costs, refuelling quantities, day trips, photo sets) that several windows share.
// Table and column names come only from the program's own constants; values are always bound.
class DbHelfer
{
public:
    // Prepares sql, binds werte in order and runs it. On failure a debug line names wer.
    static bool ausfuehren(QSqlQuery &q, const QString &sql, const QVariantList &werte, const QString &wer);

    // Id of a row whose columns all equal the given values (NULL equals NULL); empty when none.
    static QString finden(const QString &tabelle, const QString &idSpalte, const Spaltenwerte &werte);
    // Id of the new row; empty when the insert failed.
    static QString einfuegen(const QString &tabelle, const QString &idSpalte, const Spaltenwerte &werte);
    static QString findenOderEinfuegen(const QString &tabelle, const QString &idSpalte, const Spaltenwerte &werte);

    // Rows of tabelle whose spalte equals wert; -1 when the count failed.
    static int zaehlen(const QString &tabelle, const QString &spalte, const QVariant &wert);

    // Every column and row of tabelle, on the default connection or on db. False when the query failed;
    // fehler (when given) then holds the database's text.
    static bool tabelleLesen(const QString &tabelle, Tabelleninhalt &inhalt, QString *fehler = nullptr);
    static bool tabelleLesen(const QSqlDatabase &db, const QString &tabelle, Tabelleninhalt &inhalt,
                             QString *fehler = nullptr);

private:
    DbHelfer() = delete;
};

// One save, change or delete of a record with its value rows, on the default connection: everything or
// nothing. Rolled back when it goes out of scope without a successful abschliessen().
class Transaktion
{
public:
    explicit Transaktion(const QString &wer);
    ~Transaktion();
    Transaktion(const Transaktion &) = delete;
    Transaktion &operator=(const Transaktion &) = delete;

    // False when the transaction could not be begun; nothing may be written then.
    bool offen() const { return m_offen; }
    // Commits; false (and rolled back) when that failed or the transaction never began.
    bool abschliessen();

private:
    QString m_wer;
    bool m_offen = false;
};
