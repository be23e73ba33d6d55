/*
 * Opens the default SQLite connection and brings the schema up to what the program needs.
 * db_open() calls schemaSichern() only after a successful open; that creates the vehicle table and
 * its index when missing, adds lacking columns and fills the reserved place row. A schema step
 * that fails is logged and the following ones still run.
 */
#include "dbmanager.h"

#include "meldung.h"
#include "pfade.h"
#include "wertzeilen.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

// The message dialog is built only when opening fails: at every start it would cost the time of a
// whole dialog with its fonts before the first window.
DbManager::DbManager()
    : melden(nullptr)
{
}

DbManager::~DbManager()
{
    // The dialog is created without a parent, so it is deleted here; if opening never failed the
    // pointer is null and delete does nothing.
    delete melden;
}

void DbManager::db_open()
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE");
    db.setDatabaseName(Pfade::db());
    if (db.open()) {
        schemaSichern();
        return;
    }
    qDebug() << "Datenbank nicht offen:" << Pfade::db();
    if (!melden)
        melden = new Meldung(nullptr);
    melden->zeigen(Meldung::Art::Kritisch,
                   QCoreApplication::translate("QObject", "WARNUNG! Die Datenbank konnte nicht geöffnet werden\n%1")
                       .arg(Pfade::db()));
}

void DbManager::db_close()
{
    const QString name = QLatin1String(QSqlDatabase::defaultConnection);
    if (!QSqlDatabase::contains(name))
        return;
    {
        // The inner block ends the life of db before removeDatabase(), since Qt requires that no
        // QSqlDatabase object for the connection is left by then. The false fetches the connection
        // without opening it.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

bool DbManager::spalteVorhanden(const QString &tabelle, const QString &spalte)
{
    QSqlQuery q;
    if (!q.exec("PRAGMA table_info(" + tabelle + ")"))
        return false;
    while (q.next()) {
        if (q.value(1).toString() == spalte)
            return true;
    }
    return false;
}

void DbManager::spalteSichern(const QString &tabelle, const QString &spalte, const QString &definition)
{
    if (spalteVorhanden(tabelle, spalte))
        return;
    QSqlQuery q;
    if (q.exec("ALTER TABLE " + tabelle + " ADD COLUMN " + spalte + " " + definition))
        qDebug().noquote() << "schemaSichern:" << spalte << "hinzugefügt";
    else
        qDebug().noquote() << "schemaSichern: ADD COLUMN" << spalte << "fehlgeschlagen:" << q.lastError().text();
}

// Records saved without a place carry place id 1; an empty place table gets that reserved row,
// so the first real place is never mistaken for "no place". A table with rows is left alone.
void DbManager::reserviertenOrtSichern()
{
    QSqlQuery zaehlen;
    // A failed count returns as well, so the row goes only into a table known to be empty.
    if (!zaehlen.exec("SELECT COUNT(*) FROM tblorte") || !zaehlen.next() || zaehlen.value(0).toInt() != 0)
        return;
    QSqlQuery q;
    q.prepare("INSERT INTO tblorte (ort_id, ort_bezeichnung) VALUES (?, NULL)");
    q.addBindValue(Reserviert::KEIN_ORT);
    if (q.exec())
        qDebug() << "schemaSichern: reservierter Ort 1 angelegt";
    else
        qDebug() << "schemaSichern: reservierter Ort 1 fehlgeschlagen:" << q.lastError().text();
}

void DbManager::schemaSichern()
{
    QSqlQuery q;
    if (!q.exec("CREATE TABLE IF NOT EXISTS tblfahrzeug (    fahrzeug_id       INTEGER PRIMARY KEY AUTOINCREMENT,"
                "    fahrzeug_bez      TEXT,    fahrzeug_fin      TEXT,    fahrzeug_erstzul  TEXT,"
                "    kraftstoff_haupt  TEXT    CHECK(kraftstoff_haupt IN ('Diesel', 'Benzin')),"
                "    hat_adblue        INTEGER CHECK(hat_adblue IN (0, 1)),"
                "    hat_gas           INTEGER CHECK(hat_gas IN (0, 1)),    fahrzeug_bem      TEXT,"
                "    fahrzeug_aktiv    INTEGER CHECK(fahrzeug_aktiv IN (0, 1)),    archiv_db_pfad    TEXT)"))
        qDebug() << "schemaSichern: tblfahrzeug CREATE fehlgeschlagen:" << q.lastError().text();

    // Only rows with fahrzeug_aktiv = 1 are in this index, so at most one vehicle can be active
    // while any number may hold 0 or NULL. A change of vehicle must clear the old row before it
    // sets the new one.
    QSqlQuery idx;
    if (!idx.exec("CREATE UNIQUE INDEX IF NOT EXISTS idx_fahrzeug_aktiv_unique     ON tblfahrzeug(fahrzeug_aktiv)"
                  "     WHERE fahrzeug_aktiv = 1"))
        qDebug() << "schemaSichern: idx_fahrzeug_aktiv_unique fehlgeschlagen:" << idx.lastError().text();

    // This column is not in the CREATE above, so a new table gets it here too; the order matters.
    spalteSichern("tblfahrzeug", "fahrzeug_archiv_datum", "TEXT");
    // Existing rows read as 0. SQLite refuses to add a NOT NULL column without a non-null default.
    spalteSichern("tbltanken", "tank_kostenLuecke", "INTEGER NOT NULL DEFAULT 0");
    spalteSichern("tbltanken", "tank_reiheNeustart", "INTEGER NOT NULL DEFAULT 0");
    reserviertenOrtSichern();
}
