// The journey's first half: first setup, the trip and its records, the consumption and the queries.
// TEMPORARY: until the first half is built, the first step lays the journal it makes through SQL and
// files, as the program stores them, and starts the program again on it.
#include "reise.h"
#include "reiseschritte.h"

#include "pfade.h"

namespace Reise {

namespace {
bool journalAnlegen()
{
    const QStringList sql = {
        "INSERT INTO tblfahrzeug (fahrzeug_bez, fahrzeug_fin, fahrzeug_erstzul, kraftstoff_haupt, hat_adblue, hat_gas,"
        " fahrzeug_aktiv) VALUES ('Hymer B 544', 'WDB9066351', '2019-04-01', 'Diesel', 1, 1, 1)",
        "INSERT INTO tblreise (reise_id, reise_bezeichnung) VALUES (4, 'Provence 2026')",
        "INSERT INTO tblorte (ort_id, ort_bezeichnung) VALUES (2, 'Lyon')",
        "INSERT INTO tblorte (ort_id, ort_bezeichnung, ort_lat, ort_lon, ort_navDatei) VALUES "
        "(3, 'Avignon', 43.9493, 4.8055, 'lyon_avignon.gpx,')",
        "INSERT INTO tblorte (ort_id, ort_bezeichnung) VALUES (4, 'Arles')",
        "INSERT INTO tblorte (ort_id, ort_bezeichnung) VALUES (5, 'Tankstelle Valence')",
        "INSERT INTO tblkosten (kost_id, kostWae_id_f, bezArt_id_f, kost_betrag, kost_betragEuro) VALUES "
        "(1, 1, 7, 45, 45), (2, 4, 6, 30, 31.5), (3, 1, 5, 12.5, 12.5), (4, 1, 6, 99, 99), (5, 1, 6, 72, 72),"
        " (6, 1, 7, 10.8, 10.8)",
        "INSERT INTO tbltanken (tank_id, volEinh_id_f, tankKat_id_f, tank_menge, tank_mengeLiter, tank_voll,"
        " tank_kostenLuecke, tank_reiheNeustart) VALUES (1, 1, 1, 55, 55, 'Ja', 0, 0), (2, 1, 1, 20, 20, 'Nein', 1, 0),"
        " (3, 1, 1, 40, 40, 'Ja', 0, 0)",
        "INSERT INTO tbltanken (tank_id, volEinh_id_f, tankKat_id_f, tank_menge, tank_mengeLiter, tank_mengeKg,"
        " tank_voll, tank_kostenLuecke, tank_reiheNeustart) VALUES (4, 1, 3, 12, 12, 6.36, 'Ja', 0, 0)",
        "INSERT INTO tblreisetagestrip (trip_id, trip_von, trip_bis, trip_startKm, trip_zielKm, trip_tagesKm,"
        " trip_gesamtKm, wetter_allg, wetter_min, wetter_max) VALUES"
        " (1, 'Lyon', 'Avignon', 10000, 10230, 230, 230, 'sonnig', '14', '26'),"
        " (2, 'Avignon', 'Avignon', 10230, 10230, 0, 230, 'bewölkt,windig', '12', '21'),"
        " (3, 'Avignon', 'Arles', 10230, 10270, 40, 270, 'Regen', '11', '18')",
        "INSERT INTO tblfotos (foto_id, foto_liste, foto_texte) VALUES (1, 'arles_arena.jpg,', NULL),"
        " (2, 'marie_dupont.jpg,', NULL)",
        "INSERT INTO tblereignis (erg_id, reise_id_f, ort_id_f, kost_id_f, reisekost_id_f, tank_id_f, trip_id_f,"
        " erg_dat_von, erg_km, erg_bemerkungen, foto_id_f) VALUES"
        " (1, 4, 5, 4, 6, 1, NULL, '2026-05-01', 10000, NULL, NULL),"
        " (2, 4, 2, 1, 4, NULL, NULL, '2026-05-02', 10050, 'Camping municipal', NULL),"
        " (3, 4, 3, 2, 4, NULL, NULL, '2026-05-03', 10230, NULL, NULL),"
        " (4, 4, 1, NULL, 6, 2, NULL, '2026-05-03', 10300, NULL, NULL),"
        " (5, 4, 1, 3, 12, NULL, NULL, '2026-05-04', NULL, 'Markt', NULL),"
        " (6, 4, 1, 6, 6, 4, NULL, '2026-05-04', NULL, NULL, NULL),"
        " (7, 4, 5, 5, 6, 3, NULL, '2026-05-05', 10700, NULL, NULL),"
        " (8, 4, 3, NULL, NULL, NULL, 1, '2026-05-02', 10000, NULL, NULL),"
        " (9, 4, 3, NULL, NULL, NULL, 2, '2026-05-03', 10230, NULL, NULL),"
        " (10, 4, 4, NULL, NULL, NULL, 3, '2026-05-04', 10230, NULL, 1)",
        "INSERT INTO tblkontakt (reise_id_f, kon_nachname, kon_vorname, kon_ort, kon_land, foto_id_f, ort_id_f, kon_wann)"
        " VALUES (4, 'Dupont', 'Marie', 'Avignon', 'Frankreich', 2, 3, '2026-05-03')",
        "INSERT INTO tblverbrauch (tankKat_id_f, reise_id_f, verb_von, verb_bis, verb_kmGes, verb_literGes, verb_euroGes,"
        " verb_kmLiter, verb_euroLiter) VALUES (1, 4, '2026-05-01', '2026-05-05', 700, 60, 72, 8.57, 1.8)",
    };
    for (const QString &s : sql) {
        if (!TestUmgebung::sql(s))
            return false;
    }
    TestUmgebung::schreibeDatei(Pfade::pdfNavigation() + "lyon_avignon.gpx", "<gpx><trk><name>Lyon - Avignon</name></trk></gpx>");
    TestUmgebung::schreibeDatei(Pfade::pdfFotos() + "arles_arena.jpg", QByteArray(3000, 'a'));
    TestUmgebung::schreibeDatei(Pfade::pdfFotos() + "marie_dupont.jpg", QByteArray(1200, 'm'));
    return true;
}
} // namespace

void ersteEinrichtung()
{
    DialogAntworter antworter;
    ersterStart(antworter);
    QVERIFY(journalAnlegen());
    stand().reiseName = "Provence 2026";
    stand().reiseId = 4;
    naechsterStart();
}

void reiseAnlegen() { QSKIP("noch nicht gebaut"); }
void reisekosten() { QSKIP("noch nicht gebaut"); }
void tanken() { QSKIP("noch nicht gebaut"); }
void tagestrips() { QSKIP("noch nicht gebaut"); }
void kontakt() { QSKIP("noch nicht gebaut"); }
void verbrauch() { QSKIP("noch nicht gebaut"); }
void abfragen() { QSKIP("noch nicht gebaut"); }

} // namespace Reise
