-- Seed rows. The explicit ids leave the sequence counters at the highest id of each table.
INSERT INTO tblbezahlart (bezArt_id, bezArt_bezeichnung) VALUES
 (1, 'Keine Angabe'), (2, 'Sonstige'), (3, 'Überweisung'), (4, 'Paypal'), (5, 'EC-Karte'),
 (6, 'Kreditkarte'), (7, 'bar'), (8, 'Amazon Payment'), (10, 'Vorkasse'), (11, 'Bankeinzug');
INSERT INTO tblkostenwaehrung (kostWae_id, kostWae_bezeichnung, kostWae_faktor) VALUES
 (1, 'Euro', 1.0), (2, 'USD', 1.08), (3, 'CAD', 0.79), (4, 'CHF', 1.05),
 (5, 'Keine Angabe', ''), (6, 'Andere Währung oder anderer Umrechnungsfaktor', ''),
 (7, 'PLN (Zloty)', 0.235), (8, 'CZK (Tsch.Krone)', 0.039), (9, 'GBP (Brit. Pfund)', 1.18),
 (10, 'SAR (Saudi Riyal)', 0.25), (11, 'TRY (Türk. Lira)', 0.027), (12, 'JOD (Jordan. Dinar)', 1.41),
 (13, 'IQD (Irak. Dinar)', 0.00067), (14, 'KWD (Kuwait. Dinar)', 3.25), (15, 'OMR (Oman. Rial)', 2.6),
 (16, 'AED (Dirham VAE)', 0.25);
INSERT INTO tblreise (reise_id, reise_bezeichnung) VALUES
 (1, NULL), (2, 'Allgemein - Keine Vivar'), (3, 'Sonstige');
INSERT INTO tblreisekosten (reisekost_id, reisekost_bezeichnung) VALUES
 (1, NULL), (2, 'Sonstige'), (3, 'Hotel'), (4, 'Camping'), (5, 'Gebühren'), (6, 'Tanken'),
 (7, 'Mautgebühren'), (9, 'Transport'), (11, 'Alkohol'), (12, 'Lebensmittel');
INSERT INTO tbltankenkategorie (tankKat_id, tankKat_bez) VALUES
 (1, 'Diesel'), (2, 'Benzin'), (3, 'Gas'), (4, 'AdBlue');
INSERT INTO tbltankenvoleinh (volEinh_id, volEinh_bezeichnung) VALUES
 (1, 'Liter'), (2, 'Gallonen-US'), (3, 'Kilogramm'), (4, 'Gallonen-Imp');
INSERT INTO tblwetter (wetter_id, wetter_list) VALUES
 (1, 'sonnig'), (2, 'bewölkt'), (3, 'Regen'), (4, 'Schnee'), (5, 'Gewitter'), (6, 'windig'), (7, 'stürmisch');
-- Row 1 of the places is the reserved "no place": records saved without a place point here.
INSERT INTO tblorte (ort_id, ort_bezeichnung) VALUES (1, NULL);
