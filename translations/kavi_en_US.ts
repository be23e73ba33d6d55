<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>MainFahrzeug</name>
    <message>
        <source>Fahrzeuge</source>
        <translation>Vehicles</translation>
    </message>
    <message>
        <source>Platzhalter: Das Fahrzeugfenster ist noch nicht gebaut.</source>
        <translation>Placeholder: the vehicles window has not been built yet.</translation>
    </message>
    <message>
        <source>Kavi-Vivar — Erst-Einrichtung</source>
        <translation>Kavi-Vivar — initial setup</translation>
    </message>
</context>
<context>
    <name>MainKaviStart</name>
    <message>
        <source>Platzhalter: Die Startseite ist noch nicht gebaut.</source>
        <translation>Placeholder: the start page has not been built yet.</translation>
    </message>
</context>
<context>
    <name>Meldung</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt;&quot;&gt;TextLabel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt;&quot;&gt;TextLabel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;TextLabel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;TextLabel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:24pt; font-weight:700; color:#a40000;&quot;&gt;Warnung&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:24pt; font-weight:700; color:#a40000;&quot;&gt;Warning&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;TextLabel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;TextLabel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein und Zurück</source>
        <translation>No, go back</translation>
    </message>
    <message>
        <source>Kritische Warnung</source>
        <translation>Critical warning</translation>
    </message>
    <message>
        <source>Kritische Warnung!</source>
        <translation>Critical warning!</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Warnung!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Eingabe erforderlich</source>
        <translation>Input required</translation>
    </message>
    <message>
        <source>Bitte Km-Stand eingeben</source>
        <translation>Please enter odometer reading</translation>
    </message>
    <message>
        <source>Der Kilometerstand ist ein Pflichtfeld.
Ohne Km-Eingabe kann der Datensatz nicht gespeichert werden.</source>
        <translation>The odometer reading is a mandatory field.
Without a km value, the record cannot be saved.</translation>
    </message>
    <message>
        <source>Soll das Update wirklich durchgeführt werden?
 Der bisherige Datensatz wird überschrieben</source>
        <translation>Really perform the update?
 The previous record will be overwritten</translation>
    </message>
    <message>
        <source>Soll der Datensatz wirklich gelöscht werden?</source>
        <translation>Really delete this record?</translation>
    </message>
    <message>
        <source>Soll die Eingabe wirklich gespeichert werden?
 Dadurch wird das Auswahlmenü um diesen Eintrag ergänzt
 Die bisherigen Einträge bleiben erhalten</source>
        <translation>Really save this input?
 This adds the entry to the selection menu
 Existing entries are retained</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>WARNUNG! Die Datenbank konnte nicht geöffnet werden
%1</source>
        <translation>WARNING! The database could not be opened
%1</translation>
    </message>
    <message>
        <source>Das angelegte Fahrzeug konnte nicht geladen
werden. Bitte App neu starten.</source>
        <translation>The created vehicle could not be loaded.
Please restart the app.</translation>
    </message>
    <message>
        <source>Es ist noch kein Fahrzeug angelegt.

Die App benötigt ein konfiguriertes Fahrzeug,
bevor du mit der Erfassung beginnen kannst.

Bitte im folgenden Dialog dein Fahrzeug anlegen.</source>
        <translation>No vehicle has been set up yet.

The app requires a configured vehicle
before you can begin recording data.

Please create your vehicle in the following dialog.</translation>
    </message>
    <message>
        <source>Das Datenverzeichnis konnte nicht initialisiert
werden. Bitte Schreibrechte pruefen und App neu
starten.</source>
        <translation>The data directory could not be initialised.
Please check write permissions and restart
the app.</translation>
    </message>
</context>
<context>
    <name>Stammdaten</name>
    <message>
        <source>AdBlue</source>
        <translation>AdBlue</translation>
    </message>
    <message>
        <source>Benzin</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Diesel</source>
        <translation>Diesel</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>LPG</translation>
    </message>
    <message>
        <source>Bankeinzug</source>
        <translation>Direct debit</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>EC-Karte</source>
        <translation>Debit card</translation>
    </message>
    <message>
        <source>Keine Angabe</source>
        <translation>Not specified</translation>
    </message>
    <message>
        <source>Kreditkarte</source>
        <translation>Credit card</translation>
    </message>
    <message>
        <source>Sonstige</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Überweisung</source>
        <translation>Bank transfer</translation>
    </message>
    <message>
        <source>Vorkasse</source>
        <translation>Prepayment</translation>
    </message>
    <message>
        <source>bewölkt</source>
        <translation>cloudy</translation>
    </message>
    <message>
        <source>Gewitter</source>
        <translation>thunderstorm</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>rainy</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>snow</translation>
    </message>
    <message>
        <source>sonnig</source>
        <translation>sunny</translation>
    </message>
    <message>
        <source>stürmisch</source>
        <translation>stormy</translation>
    </message>
    <message>
        <source>windig</source>
        <translation>windy</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Allgemein - Keine Vivar</source>
        <translation>General - no trip</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
    </message>
    <message>
        <source>Camping</source>
        <translation>Camping</translation>
    </message>
    <message>
        <source>Gebühren</source>
        <translation>Fees</translation>
    </message>
    <message>
        <source>Tanken</source>
        <translation>Fuel</translation>
    </message>
    <message>
        <source>Mautgebühren</source>
        <translation>Tolls</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Alkohol</source>
        <translation>Alcohol-</translation>
    </message>
    <message>
        <source>Lebensmittel</source>
        <translation>Groceries</translation>
    </message>
    <message>
        <source>Andere Währung oder anderer Umrechnungsfaktor</source>
        <translation>Other currency or other conversion rate</translation>
    </message>
    <message>
        <source>PLN (Zloty)</source>
        <translation>PLN (Zloty)</translation>
    </message>
    <message>
        <source>CZK (Tsch.Krone)</source>
        <translation>CZK (Czech Koruna)</translation>
    </message>
    <message>
        <source>GBP (Brit. Pfund)</source>
        <translation>GBP (British Pound)</translation>
    </message>
    <message>
        <source>SAR (Saudi Riyal)</source>
        <translation>SAR (Saudi Riyal)</translation>
    </message>
    <message>
        <source>TRY (Türk. Lira)</source>
        <translation>TRY (Turkish Lira)</translation>
    </message>
    <message>
        <source>JOD (Jordan. Dinar)</source>
        <translation>JOD (Jordanian Dinar)</translation>
    </message>
    <message>
        <source>IQD (Irak. Dinar)</source>
        <translation>IQD (Iraqi Dinar)</translation>
    </message>
    <message>
        <source>KWD (Kuwait. Dinar)</source>
        <translation>KWD (Kuwaiti Dinar)</translation>
    </message>
    <message>
        <source>OMR (Oman. Rial)</source>
        <translation>OMR (Omani Rial)</translation>
    </message>
    <message>
        <source>AED (Dirham VAE)</source>
        <translation>AED (Dirham UAE)</translation>
    </message>
</context>
</TS>
