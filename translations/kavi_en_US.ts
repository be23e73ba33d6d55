<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>FrameReise</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Auswahl einer Vivar &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;(*Erforderlich)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Select a trip &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;(*Required)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>MainAbfragen</name>
    <message>
        <source>Datenbank - Abfragen</source>
        <translation>Database — queries</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Datenbank - Abfragen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Database — queries&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Dieses Fenster ist noch nicht gebaut.</source>
        <translation>This window has not been built yet.</translation>
    </message>
    <message>
        <source>Zurück zur Startseite</source>
        <translation>Back to start page</translation>
    </message>
</context>
<context>
    <name>MainAuswahl</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Änderungsmöglichkeit der Auswahlmenüs (Hinzufügen neuer Termini)&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Einmal Klicken: zusätzlichen Ausdruck eingeben, zweimal Klicken: Auswahl öffnen&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700; color:#a40000;&quot;&gt;Es können nur Einträge hinzugefügt, NICHT gelöscht werden!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700; color:#a40000;&quot;&gt;Nur mit Bedacht anwenden!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Edit selection menus (add new terms)&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Single click: enter additional term; double click: open selection&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700; color:#a40000;&quot;&gt;Entries can only be added, NOT deleted!&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700; color:#a40000;&quot;&gt;Use with care!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Zahlungsweise&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Payment method&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Daten absenden</source>
        <translation>Submit data</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Reisekosten&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Travel expenses&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Neuer Datensatz</source>
        <translation>New record</translation>
    </message>
    <message>
        <source>Zurück zur Startseite</source>
        <translation>Back to start page</translation>
    </message>
    <message>
        <source>Es wurde kein neuer Wert eingegeben</source>
        <translation>No new value was entered</translation>
    </message>
    <message>
        <source>Der Datensatz ist schon vorhanden</source>
        <translation>Record already exists</translation>
    </message>
    <message>
        <source>Der Datensatz konnte NICHT gespeichert werden</source>
        <translation>Record could NOT be saved</translation>
    </message>
    <message>
        <source>Der Datensatz wurde gespeichert</source>
        <translation>Record saved</translation>
    </message>
</context>
<context>
    <name>MainBackup</name>
    <message>
        <source>Backup / Restore</source>
        <translation>Backup / Restore</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Backup / Restore&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Backup / Restore&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Dieses Fenster ist noch nicht gebaut.</source>
        <translation>This window has not been built yet.</translation>
    </message>
    <message>
        <source>Zurück zur Startseite</source>
        <translation>Back to start page</translation>
    </message>
</context>
<context>
    <name>MainDownload</name>
    <message>
        <source>Vivar - Download</source>
        <translation>Trip — download</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Vivar - Download&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Trip — download&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Dieses Fenster ist noch nicht gebaut.</source>
        <translation>This window has not been built yet.</translation>
    </message>
    <message>
        <source>Zurück zur Startseite</source>
        <translation>Back to start page</translation>
    </message>
</context>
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
        <source>MainKaviStart</source>
        <translation>MainKaviStart</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:24pt; font-weight:700;&quot;&gt;Startseite&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:24pt; font-weight:700;&quot;&gt;Start page&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Quit program</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Vivar - Tagebuch&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Trip — journal&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vivar - 
Kosten</source>
        <translation>Trip — 
costs</translation>
    </message>
    <message>
        <source>Vivar - 
Tagestrip</source>
        <translation>Trip — 
daily leg</translation>
    </message>
    <message>
        <source>neue Vivar
 anlegen / löschen</source>
        <translation>Create / delete
new trip</translation>
    </message>
    <message>
        <source>Maße - 
Umrechnung</source>
        <translation>Measurements
conversion</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Tankbuch&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Fueling log&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tanken 
</source>
        <translation>Fueling 
</translation>
    </message>
    <message>
        <source>Verbrauchs-
 berechnung</source>
        <translation>Consumption
 calculation</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Kontakte&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Contacts&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>
Kontakte
</source>
        <translation>
Contacts
</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Sonstiges&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Misc&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auswahlmenüs 
ändern</source>
        <translation>Edit
dropdowns</translation>
    </message>
    <message>
        <source>Fahrzeug
Verwaltung</source>
        <translation>Vehicle
management</translation>
    </message>
    <message>
        <source>Datenbank
Abfragen</source>
        <translation>Database
Queries</translation>
    </message>
    <message>
        <source>Backup /
Restore</source>
        <translation>Backup /
Restore</translation>
    </message>
    <message>
        <source>Vivar-
Download</source>
        <translation>Trip
download</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; font-weight:700;&quot;&gt;Anleitung als PDF&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; font-weight:700;&quot;&gt;Manual as PDF&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Anleitung öffnen</source>
        <translation>Open manual</translation>
    </message>
    <message>
        <source>Zurück zur Startseite</source>
        <translation>Back to start page</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; font-weight:700;&quot;&gt;Version&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; font-weight:700;&quot;&gt;Version&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Datenverzeichnis:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Data directory:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; font-weight:700;&quot;&gt;Lizenzbestimmungen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; font-weight:700;&quot;&gt;License terms&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Über - Lizenz</source>
        <translation>About — License</translation>
    </message>
    <message>
        <source>Sprache...</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Die Fahrzeug-Verwaltung beeinflusst das
Verhalten der gesamten App. Änderungen hier
können weitreichende Folgen haben.

Wirklich fortfahren?</source>
        <translation>Vehicle management affects the behavior
of the entire app. Changes made here
can have far-reaching consequences.

Really continue?</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>choose language</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Die Sprache konnte NICHT gespeichert werden.</source>
        <translation>The language could NOT be saved.</translation>
    </message>
    <message>
        <source>Sprache gewählt</source>
        <translation>chosen language</translation>
    </message>
    <message>
        <source>Die Sprache wurde gespeichert.

Bitte die App neu starten, damit die Änderung wirksam wird.</source>
        <translation>Language saved. Please restart the App</translation>
    </message>
</context>
<context>
    <name>MainKontakte</name>
    <message>
        <source>Kontakte</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Kontakte&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Contacts&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Dieses Fenster ist noch nicht gebaut.</source>
        <translation>This window has not been built yet.</translation>
    </message>
    <message>
        <source>Zurück zur Startseite</source>
        <translation>Back to start page</translation>
    </message>
</context>
<context>
    <name>MainReisekosten</name>
    <message>
        <source>Vivar - Kosten</source>
        <translation>Trip — costs</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Vivar - Kosten&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Trip — costs&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Dieses Fenster ist noch nicht gebaut.</source>
        <translation>This window has not been built yet.</translation>
    </message>
    <message>
        <source>Zurück zur Startseite</source>
        <translation>Back to start page</translation>
    </message>
</context>
<context>
    <name>MainTanken</name>
    <message>
        <source>Tankbuch</source>
        <translation>Fueling log</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Tankbuch&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Fueling log&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Dieses Fenster ist noch nicht gebaut.</source>
        <translation>This window has not been built yet.</translation>
    </message>
    <message>
        <source>Zurück zur Startseite</source>
        <translation>Back to start page</translation>
    </message>
</context>
<context>
    <name>MainTrip</name>
    <message>
        <source>Vivar - Tagestrip</source>
        <translation>Trip — daily leg</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Vivar - Tagestrip&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Trip — daily leg&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Dieses Fenster ist noch nicht gebaut.</source>
        <translation>This window has not been built yet.</translation>
    </message>
    <message>
        <source>Zurück zur Startseite</source>
        <translation>Back to start page</translation>
    </message>
</context>
<context>
    <name>MainUmrechnung</name>
    <message>
        <source>Maße - Umrechnung</source>
        <translation>Measurements — conversion</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Maße - Umrechnung&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Measurements — conversion&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Dieses Fenster ist noch nicht gebaut.</source>
        <translation>This window has not been built yet.</translation>
    </message>
    <message>
        <source>Zurück zur Startseite</source>
        <translation>Back to start page</translation>
    </message>
</context>
<context>
    <name>MainVerbrauch</name>
    <message>
        <source>Verbrauchsberechnung</source>
        <translation>Consumption calculation</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Verbrauchsberechnung&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Consumption calculation&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Dieses Fenster ist noch nicht gebaut.</source>
        <translation>This window has not been built yet.</translation>
    </message>
    <message>
        <source>Zurück zur Startseite</source>
        <translation>Back to start page</translation>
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
    <name>ReiseNeu</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Vivar neu anlegen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Create new trip&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Daten absenden</source>
        <translation>Submit data</translation>
    </message>
    <message>
        <source>Eingabe löschen</source>
        <translation>Clear input</translation>
    </message>
    <message>
        <source>Zurück zur Startseite</source>
        <translation>Back to start page</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;Löschen eines Datensatzes:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#a40000;&quot;&gt;Eintrag in der Tabelle durch Klick oder Doppelklick auswählen&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#a40000;&quot;&gt;-&amp;gt; &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-style:italic; color:#a40000;&quot;&gt;&amp;quot;Datensatz löschen&amp;quot;  klicken&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;Deleting a record:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#a40000;&quot;&gt;Select an entry in the table by click or double click&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#a40000;&quot;&gt;-&amp;gt; &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-style:italic; color:#a40000;&quot;&gt;&amp;quot;Delete record&amp;quot;  click&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Datensatz 
 löschen</source>
        <translation>Delete 
 record</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; font-weight:700; color:#cc0000;&quot;&gt;Achtung beim Löschen!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; font-weight:700; color:#cc0000;&quot;&gt;Caution when deleting!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Es wird nicht nur die Vivar gelöscht, &lt;br/&gt;sondern auch die damit verknüpften Datensätze&lt;br/&gt;(Datum-Ereignisse, Kosten, Orte; Tanken bleibt)&lt;br/&gt;Im Zweifelsfall lieber belassen&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Not only the trip is deleted, &lt;br/&gt;but also its linked records&lt;br/&gt;(dated events, costs, places; fueling stays)&lt;br/&gt;If in doubt, better leave it&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vivar</source>
        <translation>Trip</translation>
    </message>
    <message>
        <source>Bitte eine Vivar eingeben</source>
        <translation>Please enter a trip</translation>
    </message>
    <message>
        <source>Der Datensatz ist schon vorhanden</source>
        <translation>Record already exists</translation>
    </message>
    <message>
        <source>Der Datensatz wurde NICHT gespeichert</source>
        <translation>Record was NOT saved</translation>
    </message>
    <message>
        <source>Der Datensatz wurde gespeichert</source>
        <translation>Record saved</translation>
    </message>
    <message>
        <source>Es konnte kein Datensatz ausgewählt werden</source>
        <translation>No record could be selected</translation>
    </message>
    <message>
        <source>Bitte einen Datensatz zum Löschen auswählen</source>
        <translation>Please select a record to delete</translation>
    </message>
    <message>
        <source>Der Datensatz konnte nicht gelöscht werden.
Die Vivar und ihre Datensätze bleiben unverändert.</source>
        <translation>Record could not be deleted.
The trip and its records remain unchanged.</translation>
    </message>
    <message>
        <source>Der Datensatz wurde gelöscht</source>
        <translation>Record deleted</translation>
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
