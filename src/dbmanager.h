#pragma once

#include <QString>

class Meldung;

// Opens the program's one database connection (the default one) and keeps its schema current.
class DbManager
{
public:
    DbManager();
    ~DbManager();
    DbManager(const DbManager &) = delete;
    DbManager &operator=(const DbManager &) = delete;

    void db_open();
    void db_close();

private:
    void schemaSichern();
    bool spalteVorhanden(const QString &tabelle, const QString &spalte);
    void spalteSichern(const QString &tabelle, const QString &spalte, const QString &definition);
    void reserviertenOrtSichern();

    Meldung *melden;
};
