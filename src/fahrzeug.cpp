/*
 * Keeps the active vehicle's profile in static fields, one set for the whole program. laden()
 * empties them, reads the row with fahrzeug_aktiv = 1 and sets geladen last, so istGeladen() is
 * true only after a complete load. Otherwise the texts are empty and the flags false.
 */
#include "fahrzeug.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

QString Fahrzeug::bezeichnung;
QString Fahrzeug::fin;
QString Fahrzeug::erstzulassung;
QString Fahrzeug::kraftstoffHaupt;
bool Fahrzeug::hatAdblue = false;
bool Fahrzeug::hatGas = false;
QString Fahrzeug::bemerkung;
bool Fahrzeug::geladen = false;

void Fahrzeug::leeren()
{
    geladen = false;
    bezeichnung.clear();
    fin.clear();
    erstzulassung.clear();
    kraftstoffHaupt.clear();
    hatAdblue = false;
    hatGas = false;
    bemerkung.clear();
}

// Cleared first, so a failed load never leaves an earlier vehicle's values behind.
bool Fahrzeug::laden()
{
    leeren();
    QSqlQuery q;
    if (!q.prepare("SELECT fahrzeug_bez, fahrzeug_fin, fahrzeug_erstzul,        kraftstoff_haupt, hat_adblue, "
                   "hat_gas,        fahrzeug_bem FROM tblfahrzeug WHERE fahrzeug_aktiv = 1")
        || !q.exec()) {
        qDebug() << "Fahrzeug::laden(): SELECT fehlgeschlagen:" << q.lastError().text();
        return false;
    }
    if (!q.next()) {
        qDebug() << "Fahrzeug::laden(): kein aktives Fahrzeug in tblfahrzeug";
        return false;
    }
    // The indexes follow the column order in the SELECT above, so both must change together. A
    // NULL text becomes an empty string, a NULL flag becomes false.
    bezeichnung = q.value(0).toString();
    fin = q.value(1).toString();
    erstzulassung = q.value(2).toString();
    kraftstoffHaupt = q.value(3).toString();
    hatAdblue = q.value(4).toInt() == 1;
    hatGas = q.value(5).toInt() == 1;
    bemerkung = q.value(6).toString();
    geladen = true;
    return true;
}

bool Fahrzeug::istGeladen()
{
    return geladen;
}
