-- Schema of the seed database, in creation order.
PRAGMA page_size = 4096;
CREATE TABLE tblbezahlart (bezArt_id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, bezArt_bezeichnung VARCHAR);
CREATE TABLE tblkostenwaehrung (kostWae_id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, kostWae_bezeichnung VARCHAR, kostWae_faktor DOUBLE);
CREATE TABLE tblreise (reise_id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, reise_bezeichnung VARCHAR);
CREATE TABLE tblreisekosten (reisekost_id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, reisekost_bezeichnung VARCHAR);
CREATE TABLE tbltankenkategorie (tankKat_id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, tankKat_bez VARCHAR);
CREATE TABLE tbltankenvoleinh (volEinh_id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, volEinh_bezeichnung TIME);
CREATE TABLE tblkosten (kost_id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, kostWae_id_f INTEGER REFERENCES tblkostenwaehrung (kostWae_id), bezArt_id_f INTEGER REFERENCES tblbezahlart (bezArt_id), kost_betrag DOUBLE, kost_betragEuro DOUBLE);
CREATE TABLE tbltanken (tank_id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, volEinh_id_f INTEGER REFERENCES tbltankenvoleinh (volEinh_id), tankKat_id_f INTEGER REFERENCES tbltankenkategorie (tankKat_id), tank_menge DOUBLE, tank_mengeLiter DOUBLE, tank_mengeKg DOUBLE, tank_voll VARCHAR, tank_bemerkungen TEXT, tank_kostenLuecke INTEGER NOT NULL DEFAULT 0, tank_reiheNeustart INTEGER NOT NULL DEFAULT 0);
CREATE TABLE tblverbrauch (verb_id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, tankKat_id_f INTEGER REFERENCES tbltankenkategorie (tankKat_id), reise_id_f INTEGER REFERENCES tblreise (reise_id), verb_von DATE, verb_bis DATE, verb_kmGes DOUBLE, verb_literGes DOUBLE, verb_euroGes DOUBLE, verb_kmLiter DOUBLE, verb_euroLiter DOUBLE);
CREATE TABLE tblorte (ort_id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, ort_bezeichnung VARCHAR, ort_lat DOUBLE, ort_lon DOUBLE, ort_hoehe VARCHAR, ort_navDatei VARCHAR, ort_bemerkungen TEXT);
CREATE TABLE tblwetter (wetter_id INTEGER PRIMARY KEY, wetter_list VARCHAR);
CREATE TABLE tblreisetagestrip (trip_id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, trip_von VARCHAR, trip_bis VARCHAR, trip_startKm INTEGER, trip_zielKm INTEGER, trip_tagesKm INTEGER, trip_gesamtKm INTEGER, trip_bemerkungen TEXT, wetter_allg VARCHAR, wetter_bem TEXT, wetter_min VARCHAR, wetter_max VARCHAR);
CREATE TABLE tblfotos (foto_id INTEGER PRIMARY KEY, foto_liste TEXT, foto_texte TEXT);
CREATE TABLE tblkontakt (kon_id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, reise_id_f INTEGER REFERENCES tblreise (reise_id), kon_nachname VARCHAR, kon_vorname VARCHAR, kon_strasse VARCHAR, kon_plz VARCHAR, kon_ort VARCHAR, kon_land VARCHAR, kon_tel1 VARCHAR, kon_tel2 VARCHAR, kon_email VARCHAR, kon_website VARCHAR, kon_bemerkungen TEXT, foto_id_f INTEGER REFERENCES tblfotos (foto_id), ort_id_f INTEGER REFERENCES tblorte (ort_id), kon_wann DATE);
CREATE TABLE tblereignis (erg_id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, reise_id_f INTEGER REFERENCES tblreise (reise_id), ort_id_f INTEGER REFERENCES tblorte (ort_id), kost_id_f INTEGER REFERENCES tblkosten (kost_id), reisekost_id_f INTEGER REFERENCES tblreisekosten (reisekost_id), tank_id_f INTEGER REFERENCES tbltanken (tank_id), trip_id_f INTEGER REFERENCES tblreisetagestrip (trip_id), erg_dat_von DATE, erg_dat_bis DATE, erg_km INTEGER, erg_bemerkungen TEXT, foto_id_f INTEGER REFERENCES tblfotos (foto_id));
-- The vehicle table as the schema upkeep at start creates and extends it.
CREATE TABLE IF NOT EXISTS tblfahrzeug (    fahrzeug_id       INTEGER PRIMARY KEY AUTOINCREMENT,    fahrzeug_bez      TEXT,    fahrzeug_fin      TEXT,    fahrzeug_erstzul  TEXT,    kraftstoff_haupt  TEXT    CHECK(kraftstoff_haupt IN ('Diesel', 'Benzin')),    hat_adblue        INTEGER CHECK(hat_adblue IN (0, 1)),    hat_gas           INTEGER CHECK(hat_gas IN (0, 1)),    fahrzeug_bem      TEXT,    fahrzeug_aktiv    INTEGER CHECK(fahrzeug_aktiv IN (0, 1)),    archiv_db_pfad    TEXT);
ALTER TABLE tblfahrzeug ADD COLUMN fahrzeug_archiv_datum TEXT;
CREATE UNIQUE INDEX IF NOT EXISTS idx_fahrzeug_aktiv_unique     ON tblfahrzeug(fahrzeug_aktiv)     WHERE fahrzeug_aktiv = 1;
