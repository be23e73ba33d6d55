<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>FrameReise</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Auswahl einer Vivar &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;(*Erforderlich)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Select a trip &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;(*Required)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vivar-Auswahl</source>
        <translation>Trip choice</translation>
    </message>
</context>
<context>
    <name>LoeschSicherung</name>
    <message>
        <source>Sicherungs-Optionen - Vor dem Löschen</source>
        <translation>Backup options — before deletion</translation>
    </message>
    <message>
        <source>Sicherungs-Optionen</source>
        <translation>Backup options</translation>
    </message>
    <message>
        <source>Du bist dabei, ein archiviertes Fahrzeug endgültig zu löschen. Möchtest du vorher noch Daten sichern?</source>
        <translation>You are about to permanently delete an archived vehicle. Would you like to back up data first?</translation>
    </message>
    <message>
        <source>Fahrzeug: (wird zur Laufzeit gesetzt)</source>
        <translation>Vehicle: (set at run time)</translation>
    </message>
    <message>
        <source>Archivordner im Dateimanager öffnen
(Fotos, Texte, Navigation)</source>
        <translation>Open archive folder in file manager
(photos, notes, navigation)</translation>
    </message>
    <message>
        <source>Kontakte als CSV-Datei exportieren</source>
        <translation>Export contacts as CSV file</translation>
    </message>
    <message>
        <source>Wenn du mit dem Sichern fertig bist:</source>
        <translation>When you have finished backing up:</translation>
    </message>
    <message>
        <source>Weiter zur Löschung</source>
        <translation>Proceed to deletion</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fahrzeug: %1</source>
        <translation>Vehicle: %1</translation>
    </message>
</context>
<context>
    <name>MainAbfragen</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Datenbank - Abfragen&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;Hier können keine Werte verändert werden,&lt;br/&gt;dies ist nur in den entsprechenden Menüs möglich&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Database — queries&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;No values can be changed here,&lt;br/&gt;this is only possible in the corresponding menus&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Kontakte</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Tagestrips</source>
        <translation>Daily legs</translation>
    </message>
    <message>
        <source>Reisekosten (außer Tanken)</source>
        <translation>Travel expenses (except refuelling)</translation>
    </message>
    <message>
        <source>gespeicherte Texte</source>
        <translation>Saved notes</translation>
    </message>
    <message>
        <source>Zurück zum Startmenü</source>
        <translation>Back to start menu</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:18pt; font-weight:700;&quot;&gt;Kontakte&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;geordnet nach:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:18pt; font-weight:700;&quot;&gt;Contacts&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;sorted by:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Reisen</source>
        <translation>Trips</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Zuerst Vivar auswählen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;First select trip&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Von:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;From:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Bis:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;To:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Datumsfilter anwenden</source>
        <translation>Apply date filter</translation>
    </message>
    <message>
        <source>Filter zurücksetzen</source>
        <translation>Reset filter</translation>
    </message>
    <message>
        <source>Tageskilometer-Summe: –</source>
        <translation>Daily kilometre total: –</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Zuerst Vivar wählen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;First select trip&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Kostenkategorie wählen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Select cost category&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Neue Abfrage</source>
        <translation>New query</translation>
    </message>
    <message>
        <source>Kosten-Summe (Euro): –</source>
        <translation>Cost total (Euro): –</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Durch Doppelklick auf einen Eintrag&lt;br/&gt;kann das PDF geöffnet werden&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;By double-clicking an entry&lt;br/&gt;the PDF can be opened&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bitte Start- und Enddatum auswählen.</source>
        <translation>Please select a start and an end date.</translation>
    </message>
    <message>
        <source>Ungültiger Datumsbereich:
Das Enddatum liegt VOR dem Startdatum.</source>
        <translation>Invalid date range:
The end date lies BEFORE the start date.</translation>
    </message>
    <message>
        <source>Vivar</source>
        <translation>Trip</translation>
    </message>
    <message>
        <source>Wo</source>
        <translation>Where</translation>
    </message>
    <message>
        <source>Wann</source>
        <translation>When</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Telefon 1</source>
        <translation>Phone 1</translation>
    </message>
    <message>
        <source>Telefon 2</source>
        <translation>Phone 2</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Km Start</source>
        <translation>Km start</translation>
    </message>
    <message>
        <source>Km Ziel</source>
        <translation>Km destination</translation>
    </message>
    <message>
        <source>Tages Km</source>
        <translation>Daily km</translation>
    </message>
    <message>
        <source>Gesamt Km</source>
        <translation>Total km</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Nach</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Übernachtungsplatz</source>
        <translation>Overnight spot</translation>
    </message>
    <message>
        <source>Nav Breite</source>
        <translation>Nav latitude</translation>
    </message>
    <message>
        <source>Nav Länge</source>
        <translation>Nav longitude</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Nav Datei</source>
        <translation>Nav file</translation>
    </message>
    <message>
        <source>Wetter</source>
        <translation>Weather</translation>
    </message>
    <message>
        <source>Wetter Bem</source>
        <translation>Weather notes</translation>
    </message>
    <message>
        <source>Temp Min</source>
        <translation>Temp min</translation>
    </message>
    <message>
        <source>Temp Max</source>
        <translation>Temp max</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Texts</translation>
    </message>
    <message>
        <source>Km</source>
        <translation>Km</translation>
    </message>
    <message>
        <source>Kostenstelle</source>
        <translation>Cost category</translation>
    </message>
    <message>
        <source>Betrag</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Datenbank-Fehler beim Laden der Reisen:
%1</source>
        <translation>Database error loading trips:
%1</translation>
    </message>
    <message>
        <source>Datenbank-Fehler beim Laden der Kontakte:
%1</source>
        <translation>Database error loading contacts:
%1</translation>
    </message>
    <message>
        <source>Datenbank-Fehler beim Laden der Trip-Daten:
%1</source>
        <translation>Database error loading daily legs:
%1</translation>
    </message>
    <message>
        <source>Datenbank-Fehler beim Laden der Kostenkategorien:
%1</source>
        <translation>Database error loading cost categories:
%1</translation>
    </message>
    <message>
        <source>Datenbank-Fehler beim Laden der Kosten-Daten:
%1</source>
        <translation>Database error loading cost dates:
%1</translation>
    </message>
    <message>
        <source>Datenbank-Fehler beim Laden der Reisekosten:
%1</source>
        <translation>Database error loading travel expenses:
%1</translation>
    </message>
    <message>
        <source>Datenbank-Fehler beim Laden der Vivar-ID:
%1</source>
        <translation>Database error loading trip ID:
%1</translation>
    </message>
    <message>
        <source>Datenbank-Fehler beim Laden der Texte:
%1</source>
        <translation>Database error loading notes:
%1</translation>
    </message>
    <message>
        <source>Der Eintrag ist kein reiner Dateiname und wird nicht geöffnet:
%1</source>
        <translation>The entry is not a bare file name and is not opened:
%1</translation>
    </message>
    <message>
        <source>Die PDF-Datei wurde nicht gefunden:
%1</source>
        <translation>PDF file not found:
%1</translation>
    </message>
    <message>
        <source>Die PDF-Datei konnte nicht geöffnet werden:
%1</source>
        <translation>The PDF file could not be opened:
%1</translation>
    </message>
    <message>
        <source>Datenbank-Abfragen</source>
        <translation>Database queries</translation>
    </message>
</context>
<context>
    <name>MainAuswahl</name>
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
    <message>
        <source>Auswahlmenüs ändern</source>
        <translation>Edit dropdowns</translation>
    </message>
</context>
<context>
    <name>MainBackup</name>
    <message>
        <source>Backup / Restore</source>
        <translation>Backup / Restore</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Datenbank-Backup / Restore&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Database backup / restore&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Hinweis:&lt;/b&gt; Es werden vollständige Backups erstellt (Datenbank + kompletter PDF-Ordner). Bei wachsendem PDF-Bestand kann das viel Platz beanspruchen. &lt;b&gt;Maximal 3 Backups&lt;/b&gt; werden im Verzeichnis behalten — ältere werden bei jedem neuen Backup automatisch gelöscht.&lt;/p&gt;&lt;p&gt;Restore überschreibt die aktive Datenbank. Vor dem Restore wird automatisch ein Pre-Restore-Backup angelegt.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Note:&lt;/b&gt; Complete backups are created (database + entire PDF folder). With a growing PDF collection, this can take up a lot of space. &lt;b&gt;Maximum 3 backups&lt;/b&gt; are kept in the directory — older ones are automatically deleted with each new backup.&lt;/p&gt;&lt;p&gt;Restore overwrites the active database. A pre-restore backup is created automatically before restoring.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Backup-Pfad: ...</source>
        <translation>Backup path: ...</translation>
    </message>
    <message>
        <source>Pfad öffnen</source>
        <translation>Open path</translation>
    </message>
    <message>
        <source>Pfad ändern...</source>
        <translation>Change path...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Backup erstellen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Create backup&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Aktuelle DB-Größe: ...</source>
        <translation>Current DB size: ...</translation>
    </message>
    <message>
        <source>Aktueller PDF-Ordner: ...</source>
        <translation>Current PDF folder: ...</translation>
    </message>
    <message>
        <source>BACKUP STARTEN</source>
        <translation>START BACKUP</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Vorhandene Backups / Restore&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Existing backups / restore&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore aus Auswahl</source>
        <translation>Restore from selection</translation>
    </message>
    <message>
        <source>Anderes Verzeichnis...</source>
        <translation>Other directory...</translation>
    </message>
    <message>
        <source>Backup löschen</source>
        <translation>Delete backup</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Setzt das komplette Datenverzeichnis zurück.&lt;br/&gt;Vor dem Löschen wird automatisch ein Backup angelegt. &lt;br/&gt;Erfordert Codewort-Bestätigung.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Resets the entire data directory.&lt;br/&gt;A backup is created automatically before deletion. &lt;br/&gt;Requires codeword confirmation.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Datenverzeichnis Reset</source>
        <translation>Data directory reset</translation>
    </message>
    <message>
        <source> (vor Reset)</source>
        <translation> (before reset)</translation>
    </message>
    <message>
        <source>Dieses Verzeichnis kann nicht wiederhergestellt werden: es ist das aktive Datenverzeichnis selbst, liegt in dessen PDF-Ordner oder enthält es.
%1

Restore wird abgebrochen.</source>
        <translation>This directory cannot be restored: it is the active data directory itself, lies in its PDF folder or contains it.
%1

Restore is cancelled.</translation>
    </message>
    <message>
        <source>Das Auto-Backup wurde erfolgreich erstellt, aber das Löschen des Datenverzeichnisses ist fehlgeschlagen.

Die Daten sind weiterhin vorhanden. Bitte App manuell beenden und das Backup bei Bedarf wiederherstellen.

Backup-Pfad: %1</source>
        <translation>The auto-backup was created successfully, but deleting the data directory failed.

The data are still there. Please quit the app manually and restore the backup if needed.

Backup path: %1</translation>
    </message>
    <message>
        <source>Das Auto-Backup wurde erfolgreich erstellt, aber das Löschen des Datenverzeichnisses ist auf halbem Weg stehen geblieben.

Bereits gelöscht:
%1

Nicht gelöscht werden konnte:
%2

Die Datenbank ist noch vorhanden. Alles Gelöschte liegt im Auto-Backup. Bitte App manuell beenden und das Backup wiederherstellen.

Backup-Pfad: %3</source>
        <translation>The auto-backup was created successfully, but deleting the data directory stopped half way.

Already deleted:
%1

Could not be deleted:
%2

The database is still there. Everything deleted is in the auto-backup. Please quit the app manually and restore the backup.

Backup path: %3</translation>
    </message>
    <message>
        <source>Datum / Zeit</source>
        <translation>Date / time</translation>
    </message>
    <message>
        <source>Gesamtgröße</source>
        <translation>Total size</translation>
    </message>
    <message>
        <source>DB-Größe</source>
        <translation>DB size</translation>
    </message>
    <message>
        <source>PDF-Größe</source>
        <translation>PDF size</translation>
    </message>
    <message>
        <source>Verzeichnis</source>
        <translation>Directory</translation>
    </message>
    <message>
        <source>Backup-Pfad: %1</source>
        <translation>Backup path: %1</translation>
    </message>
    <message>
        <source>Das Backup-Verzeichnis darf nicht im PDF-Ordner liegen, sonst würde jedes Backup sich selbst kopieren:
%1</source>
        <translation>The backup directory must not lie in the PDF folder, or every backup would copy itself:
%1</translation>
    </message>
    <message>
        <source>Backup-Verzeichnis existiert nicht:
%1

Bitte Pfad prüfen oder neu setzen.</source>
        <translation>Backup directory does not exist:
%1

Please check or reset the path.</translation>
    </message>
    <message>
        <source>Backup-Verzeichnis konnte nicht im Dateimanager geöffnet werden:
%1</source>
        <translation>Backup directory could not be opened in file manager:
%1</translation>
    </message>
    <message>
        <source>Aktuelle Datenbank nicht gefunden:
%1</source>
        <translation>Active database not found:
%1</translation>
    </message>
    <message>
        <source>Auto-Backup vor Reset</source>
        <translation>Auto-Backup before reset</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Backup wird gestartet...</source>
        <translation>Starting backup...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bitte zuerst ein Backup aus der Liste auswählen.</source>
        <translation>Please select a backup from the list first.</translation>
    </message>
    <message>
        <source>Das ausgewählte Backup hat den Sanity-Check nicht bestanden:
%1

Restore wird abgebrochen.</source>
        <translation>The selected backup did not pass the sanity check:
%1

Restore is cancelled.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Achtung — die aktive Datenbank und der PDF-Ordner werden durch das Backup ersetzt:

%1

Die aktuelle Datenbank und der PDF-Ordner werden vorher unter %2 gesichert.

Fortfahren?</source>
        <translation>Attention — the active database and the PDF folder will be replaced by the backup:

%1

The current database and the PDF folder are saved under %2 first.

Continue?</translation>
    </message>
    <message>
        <source>Das gewählte Verzeichnis enthält keine kavi_reise.db:
%1</source>
        <translation>The chosen directory contains no kavi_reise.db:
%1</translation>
    </message>
    <message>
        <source>Das ausgewählte Verzeichnis hat den Sanity-Check nicht bestanden:
%1

Restore wird abgebrochen.</source>
        <translation>The selected directory did not pass the sanity check:
%1

Restore is cancelled.</translation>
    </message>
    <message>
        <source>Restore (extern)</source>
        <translation>Restore (external)</translation>
    </message>
    <message>
        <source>Achtung — die aktive Datenbank und der PDF-Ordner werden durch das externe Backup ersetzt:

%1

Die aktuelle Datenbank und der PDF-Ordner werden vorher unter %2 gesichert.

Fortfahren?</source>
        <translation>Attention — the active database and the PDF folder will be replaced by the external backup:

%1

The current database and the PDF folder are saved under %2 first.

Continue?</translation>
    </message>
    <message>
        <source>Restore bestätigen</source>
        <translation>Confirm restore</translation>
    </message>
    <message>
        <source>Restore wird gestartet...</source>
        <translation>Starting restore...</translation>
    </message>
    <message>
        <source>Backup-Verzeichnis löschen?

%1</source>
        <translation>Delete backup directory?

%1</translation>
    </message>
    <message>
        <source>Backup konnte nicht gelöscht werden:
%1</source>
        <translation>Backup could not be deleted:
%1</translation>
    </message>
    <message>
        <source>Datenverzeichnis zurücksetzen</source>
        <translation>Reset data directory</translation>
    </message>
    <message>
        <source>Achtung - dieser Vorgang löscht das komplette Datenverzeichnis (Datenbank, PDFs, Fotos, Navigation, Archiv, Pre-Restore-Backups).

Vor dem Löschen wird automatisch ein Backup erstellt, das alles Gelöschte enthält, vor der Rotation geschützt ist und in der Backup-Liste als &apos;(vor Reset)&apos; markiert wird.

Zur Bestätigung bitte das Wort LOESCHEN eingeben (in Großbuchstaben, ohne Anführungszeichen):</source>
        <translation>Attention - this deletes the entire data directory (database, PDFs, photos, navigation, archive, pre-restore backups).

Before deleting, a backup is created automatically that holds everything deleted, is protected from rotation and is marked &apos;(before reset)&apos; in the backup list.

To confirm, please type the word LOESCHEN (in capital letters, without quotation marks):</translation>
    </message>
    <message>
        <source>Reset abgebrochen</source>
        <translation>Reset cancelled</translation>
    </message>
    <message>
        <source>Codewort nicht korrekt eingegeben. Datenverzeichnis unverändert.</source>
        <translation>Codeword not entered correctly. Data directory unchanged.</translation>
    </message>
    <message>
        <source>Reset endgültig durchführen?</source>
        <translation>Really carry out the reset?</translation>
    </message>
    <message>
        <source>Folgende Schritte werden jetzt durchgeführt:

1. Auto-Backup wird erstellt
2. Datenverzeichnis wird gelöscht (ohne backups/)
3. App wird beendet

Bei einem Fehler im Auto-Backup wird der Reset abgebrochen und das Datenverzeichnis bleibt unverändert.

Fortfahren?</source>
        <translation>The following steps will now be carried out:

1. An auto-backup is created
2. The data directory is deleted (except backups/)
3. The app quits

If the auto-backup fails, the reset is cancelled and the data directory stays unchanged.

Continue?</translation>
    </message>
    <message>
        <source>Reset abgeschlossen</source>
        <translation>Reset complete</translation>
    </message>
    <message>
        <source>Das Datenverzeichnis wurde zurückgesetzt.

Auto-Backup gespeichert unter:
%1

Die App wird jetzt beendet. Beim nächsten Start wird ein frisches Datenverzeichnis angelegt.</source>
        <translation>The data directory has been reset.

Auto-backup saved under:
%1

The app will now quit. A fresh data directory is created at the next start.</translation>
    </message>
    <message>
        <source>Reset fehlgeschlagen</source>
        <translation>Reset failed</translation>
    </message>
    <message>
        <source>Fehler / Abbruch</source>
        <translation>Error / cancelled</translation>
    </message>
    <message>
        <source>Restore abgeschlossen</source>
        <translation>Restore complete</translation>
    </message>
    <message>
        <source>

Die App wird jetzt beendet. Bitte neu starten, damit die wiederhergestellte Datenbank geladen wird.</source>
        <translation>

The app will now quit. Please start it again to load the restored database.</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Das Backup-Verzeichnis darf nicht im Arbeitsordner des Restores liegen, jeder Restore leert ihn:
%1</source>
        <translation>The backup directory must not lie inside the restore&apos;s work folder, as every restore empties it:
%1</translation>
    </message>
    <message>
        <source>vollständig</source>
        <translation>complete</translation>
    </message>
    <message>
        <source>unvollständig</source>
        <translation>incomplete</translation>
    </message>
    <message>
        <source>Datenbank beschädigt</source>
        <translation>database damaged</translation>
    </message>
    <message>
        <source>Das ausgewählte Backup enthält eine Datenbank, die schon beim Backup die Prüfung (integrity_check) nicht bestanden hat:
%1

Restore wird abgebrochen.</source>
        <translation>The selected backup holds a database that already failed its check (integrity_check) when it was backed up:
%1

Restore is cancelled.</translation>
    </message>
    <message>
        <source>Das ausgewählte Backup ist unvollständig: seine Beschreibungsdatei backup_info.txt, die ein Backup als Letztes schreibt, fehlt. Es wurde vor seinem Ende abgebrochen:
%1

Restore wird abgebrochen. Das unvollständige Backup kann mit &quot;Backup löschen&quot; entfernt werden.</source>
        <translation>The selected backup is incomplete: its description file backup_info.txt, which a backup writes last, is missing. It was stopped before it ended:
%1

Restore is cancelled. The incomplete backup can be removed with &quot;Delete backup&quot;.</translation>
    </message>
    <message>
        <source>Zustand</source>
        <translation>State</translation>
    </message>
    <message>
        <source>

Der Reset wird nicht fortgesetzt: sein Backup muss ein gutes Backup sein. Das Datenverzeichnis bleibt unverändert.</source>
        <translation>

The reset does not go on: its backup must be a good backup. The data directory stays unchanged.</translation>
    </message>
    <message>
        <source>Backup mit beschädigter Datenbank</source>
        <translation>Backup with damaged database</translation>
    </message>
    <message>
        <source>Kein Platz für das Backup</source>
        <translation>No room for the backup</translation>
    </message>
    <message>
        <source>%1

Das älteste Backup (%2) löschen und das Backup noch einmal versuchen?</source>
        <translation>%1

Delete the oldest backup (%2) and try the backup once more?</translation>
    </message>
</context>
<context>
    <name>MainDownload</name>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Download — Dateien einer Vivar exportieren&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Download — export the files of a trip&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Hinweis:&lt;/b&gt; Hier können Sie Dateien einer Vivar (Fotos, Tracks, Texte) in einen externen Ordner kopieren — z.B. um sie an Freunde weiterzugeben oder über Cloud-Dienste zu teilen. Die ursprünglichen Daten bleiben unverändert.&lt;/p&gt;&lt;p&gt;Im Zielordner wird ein Unterordner mit dem Reisenamen angelegt, darin je nach Auswahl die Unterordner &lt;i&gt;Fotos&lt;/i&gt;, &lt;i&gt;Navigation&lt;/i&gt; und &lt;i&gt;Texte&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Note:&lt;/b&gt; Here you can copy the files of a trip (photos, tracks, texts) into an outside folder — e.g. to pass them on to friends or to share them through cloud services. The original data stay unchanged.&lt;/p&gt;&lt;p&gt;In the target folder a subfolder named after the trip is created, holding the subfolders &lt;i&gt;Fotos&lt;/i&gt;, &lt;i&gt;Navigation&lt;/i&gt; and &lt;i&gt;Texte&lt;/i&gt; as chosen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Vivar auswählen:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Choose a trip:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Datei-Typen (mehrfach wählbar):&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;File kinds (several may be chosen):&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Tracks / Navigation</source>
        <translation>Tracks / navigation</translation>
    </message>
    <message>
        <source>Texte (PDFs)</source>
        <translation>Texts (PDFs)</translation>
    </message>
    <message>
        <source>Auswahl gesamt: – (zuerst Vivar auswählen)</source>
        <translation>Selection total: – (choose a trip first)</translation>
    </message>
    <message>
        <source>DOWNLOAD STARTEN</source>
        <translation>START DOWNLOAD</translation>
    </message>
    <message>
        <source>Datenbank-Fehler beim Laden der Reisen:
%1</source>
        <translation>Database error loading trips:
%1</translation>
    </message>
    <message>
        <source>Auswahl gesamt: 0 Dateien — keine Treffer für diese Vivar und Auswahl.</source>
        <translation>Selection total: 0 files — nothing found for this trip and selection.</translation>
    </message>
    <message>
        <source>Bitte zuerst eine Vivar auswählen.</source>
        <translation>Please choose a trip first.</translation>
    </message>
    <message>
        <source>Keine Dateien zum Download vorhanden.</source>
        <translation>There are no files to download.</translation>
    </message>
    <message>
        <source>Download starten</source>
        <translation>Start download</translation>
    </message>
    <message>
        <source>Folgende Dateien werden in den Zielordner kopiert:

  Vivar: %1
  Fotos: %2
  Tracks: %3
  Texte: %4
  Gesamt: %5

Zielordner:
%6

Fortfahren?</source>
        <translation>These files will be copied into the target folder:

  Trip: %1
  Photos: %2
  Tracks: %3
  Texts: %4
  Total: %5

Target folder:
%6

Continue?</translation>
    </message>
    <message>
        <source>Download wird gestartet...</source>
        <translation>Starting download...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fehler / Abbruch</source>
        <translation>Error / cancelled</translation>
    </message>
    <message>
        <source>Download fertig</source>
        <translation>Download finished</translation>
    </message>
    <message>
        <source>Download fertig (mit Hinweisen)</source>
        <translation>Download finished (with notes)</translation>
    </message>
    <message>
        <source>Übersprungene Dateien:

%1</source>
        <translation>Skipped files:

%1</translation>
    </message>
    <message>
        <source>Vivar-Download</source>
        <translation>Trip download</translation>
    </message>
</context>
<context>
    <name>MainFahrzeug</name>
    <message>
        <source>(unbekannt)</source>
        <translation>(unknown)</translation>
    </message>
    <message>
        <source>  (Archiv-DB konnte nicht gelesen werden — Zahlen
   sind nicht verfügbar. Löschung trotzdem möglich.)
</source>
        <translation>  (Archive DB could not be read — numbers
   are not available. Deletion is still possible.)
</translation>
    </message>
    <message>
        <source>  Reisen:       %1
  Ereignisse:   %2
  Tankungen:    %3
  Kosten:       %4
  Orte:         %5
  Kontakte:     %6
  Fotos:        %7
  Wetter:       %8
</source>
        <translation>  Trips:        %1
  Events:       %2
  Refuellings:  %3
  Costs:        %4
  Places:       %5
  Contacts:     %6
  Photos:       %7
  Weather:      %8
</translation>
    </message>
    <message>
        <source>Für das alte Fahrzeug ist heute kein freier
Archiv-Name mehr vorhanden:
%1 bis %1_99 sind belegt.

Der Wechsel wurde abgebrochen, es wurde
nichts verändert.</source>
        <translation>No free archive name is left today for
the old vehicle:
%1 to %1_99 are taken.

The switch was aborted, nothing
has been changed.</translation>
    </message>
    <message>
        <source>Das Pre-Wechsel-Backup der aktiven DB
konnte nicht angelegt werden.

Der Wechsel wurde abgebrochen.</source>
        <translation>The pre-switch backup of the active DB
could not be created.

The switch was aborted.</translation>
    </message>
    <message>
        <source>Der Wechsel konnte nicht vorbereitet werden.

Die alte Datenbank und der PDF-Ordner sind
unverändert. Details in der Qt-Creator-Konsole.</source>
        <translation>The switch could not be prepared.

The old database and the PDF folder are
unchanged. Details in the Qt Creator console.</translation>
    </message>
    <message>
        <source>Schwerwiegender Fehler beim Aktivieren der
neuen Datenbank.

Bitte die App beenden und manuell neu starten.
Sicherheitskopien liegen im Datenverzeichnis
(kavi_reise.db.bak_pre_wechsel_* und .oldsave).</source>
        <translation>Serious error while activating the
new database.

Please close the app and restart manually.
Backup copies are in the data directory
(kavi_reise.db.bak_pre_wechsel_* and .oldsave).</translation>
    </message>
    <message>
        <source>Der Archiv-Ordner konnte nicht angelegt werden:
%1

Der Wechsel wurde zurückgenommen. Die alte Datenbank
und der PDF-Ordner sind wieder aktiv.

Bitte die App beenden und neu starten.</source>
        <translation>The archive folder could not be created:
%1

The switch was undone. The old database
and the PDF folder are active again.

Please close the app and start it again.</translation>
    </message>
    <message>
        <source>Kavi-Vivar — Erst-Einrichtung</source>
        <translation>Kavi-Vivar — initial setup</translation>
    </message>
    <message>
        <source>Fahrzeug-Verwaltung</source>
        <translation>Vehicle management</translation>
    </message>
    <message>
        <source>Zurück zur Startseite</source>
        <translation>Back to start page</translation>
    </message>
    <message>
        <source>Aktives Fahrzeug:</source>
        <translation>Active vehicle:</translation>
    </message>
    <message>
        <source>Neues Fahrzeug anlegen</source>
        <translation>Create new vehicle</translation>
    </message>
    <message>
        <source>Pflichtfelder *</source>
        <translation>Mandatory fields *</translation>
    </message>
    <message>
        <source>Bezeichnung &lt;span style=&quot;color:#a51d2d;&quot;&gt;*&lt;/span&gt;</source>
        <translation>Designation &lt;span style=&quot;color:#a51d2d;&quot;&gt;*&lt;/span&gt;</translation>
    </message>
    <message>
        <source>FIN (Fahrzeug-Ident-Nr.)</source>
        <translation>VIN (vehicle identification no.)</translation>
    </message>
    <message>
        <source>Erstzulassung</source>
        <translation>First registration</translation>
    </message>
    <message>
        <source>Hauptkraftstoff &lt;span style=&quot;color:#a51d2d;&quot;&gt;*&lt;/span&gt;</source>
        <translation>Main fuel &lt;span style=&quot;color:#a51d2d;&quot;&gt;*&lt;/span&gt;</translation>
    </message>
    <message>
        <source>AdBlue-System &lt;span style=&quot;color:#a51d2d;&quot;&gt;*&lt;/span&gt;</source>
        <translation>AdBlue system &lt;span style=&quot;color:#a51d2d;&quot;&gt;*&lt;/span&gt;</translation>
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
        <source>Gas-System &lt;span style=&quot;color:#a51d2d;&quot;&gt;*&lt;/span&gt;</source>
        <translation>LPG system &lt;span style=&quot;color:#a51d2d;&quot;&gt;*&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Daten absenden</source>
        <translation>Submit data</translation>
    </message>
    <message>
        <source>Neuer Datensatz</source>
        <translation>New record</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Aktives Fahrzeug bearbeiten</source>
        <translation>Edit active vehicle</translation>
    </message>
    <message>
        <source>Die beschreibenden Felder (Bezeichnung, FIN, Erstzulassung, Bemerkungen) können geändert werden. Die technischen Felder (Hauptkraftstoff, AdBlue, Gas) sind unveränderlich und werden beim Neuanlegen eines Fahrzeugs festgelegt.</source>
        <translation>The descriptive fields (designation, VIN, first registration, remarks) can be changed. The technical fields (main fuel, AdBlue, LPG) cannot be changed; they are set when a new vehicle is created.</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Designation</translation>
    </message>
    <message>
        <source>Hauptkraftstoff</source>
        <translation>Main fuel</translation>
    </message>
    <message>
        <source>AdBlue-System</source>
        <translation>AdBlue system</translation>
    </message>
    <message>
        <source>Gas-System</source>
        <translation>LPG system</translation>
    </message>
    <message>
        <source>Update - Daten ändern</source>
        <translation>Update - change data</translation>
    </message>
    <message>
        <source>Archiviertes Fahrzeug</source>
        <translation>Archived vehicle</translation>
    </message>
    <message>
        <source>FIN</source>
        <translation>VIN</translation>
    </message>
    <message>
        <source>Archiv-DB-Pfad</source>
        <translation>Archive DB path</translation>
    </message>
    <message>
        <source>Archiviert am</source>
        <translation>Archived on</translation>
    </message>
    <message>
        <source>Archivordner öffnen</source>
        <translation>Open archive folder</translation>
    </message>
    <message>
        <source>In Abfragen laden</source>
        <translation>Load in queries</translation>
    </message>
    <message>
        <source>Fahrzeug-Datensatz löschen</source>
        <translation>Delete vehicle record</translation>
    </message>
    <message>
        <source>Übersicht aller Fahrzeuge</source>
        <translation>Overview of all vehicles</translation>
    </message>
    <message>
        <source>Doppelklick auf eine Zeile öffnet den Bearbeitungs-Bereich. Das aktive Fahrzeug ist grün hervorgehoben.</source>
        <translation>Double-click a row to open the editing area. The active vehicle is highlighted in green.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Kraftstoff</source>
        <translation>Fuel</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>LPG</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>active</translation>
    </message>
    <message>
        <source>archiviert</source>
        <translation>archived</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>(kein aktives Fahrzeug)</source>
        <translation>(no active vehicle)</translation>
    </message>
    <message>
        <source>Pflichtangabe fehlt:

Bitte eine Fahrzeug-Bezeichnung eingeben.</source>
        <translation>Mandatory entry missing:

Please enter a vehicle designation.</translation>
    </message>
    <message>
        <source>Pflichtangabe fehlt:

Bitte den Hauptkraftstoff auswählen
(Diesel oder Benzin).</source>
        <translation>Mandatory entry missing:

Please select the main fuel
(diesel or petrol).</translation>
    </message>
    <message>
        <source>Pflichtangabe fehlt:

Bitte beim AdBlue-System &apos;Ja&apos; oder &apos;Nein&apos;
auswählen.</source>
        <translation>Mandatory entry missing:

Please select &apos;Yes&apos; or &apos;No&apos;
for the AdBlue system.</translation>
    </message>
    <message>
        <source>Pflichtangabe fehlt:

Bitte beim Gas-System &apos;Ja&apos; oder &apos;Nein&apos;
auswählen.</source>
        <translation>Mandatory entry missing:

Please select &apos;Yes&apos; or &apos;No&apos;
for the LPG system.</translation>
    </message>
    <message>
        <source>(leer)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>Das Fahrzeug konnte nicht in die Datenbank
geschrieben werden. Details in der Konsole.

Bitte App beenden und erneut versuchen.</source>
        <translation>The vehicle could not be written to the
database. Details in the console.

Please close the app and try again.</translation>
    </message>
    <message>
        <source>Kein aktives Fahrzeug ausgewählt — Update nicht möglich.</source>
        <translation>No active vehicle selected — update not possible.</translation>
    </message>
    <message>
        <source>Die Fahrzeug-Bezeichnung darf nicht leer sein.</source>
        <translation>The vehicle designation must not be empty.</translation>
    </message>
    <message>
        <source>Die FIN (Fahrzeug-Ident-Nummer) ist die
eindeutige Identifikation des Fahrzeugs und
ändert sich normalerweise nie.

Soll die FIN wirklich geändert werden?</source>
        <translation>The VIN (vehicle identification number) is the
unique identification of the vehicle and
normally never changes.

Really change the VIN?</translation>
    </message>
    <message>
        <source>Die Änderung konnte nicht gespeichert werden.</source>
        <translation>The change could not be saved.</translation>
    </message>
    <message>
        <source>Die Änderungen wurden gespeichert.</source>
        <translation>The changes have been saved.</translation>
    </message>
    <message>
        <source>Die Daten des archivierten Fahrzeugs konnten
nicht geladen werden.</source>
        <translation>The data of the archived vehicle could
not be loaded.</translation>
    </message>
    <message>
        <source>Fahrzeug-Wechsel einleiten
==========================

Altes Fahrzeug:  %1

Neues Fahrzeug:
  Bezeichnung:   %2
  FIN:           %3
  Erstzulassung: %4
  Kraftstoff:    %5
  AdBlue:        %6
  Gas:           %7
  Bemerkung:     %8

Es passiert:
  • Die aktuelle Datenbank wird ins
    Archiv-Verzeichnis kopiert (readonly).
  • Der PDF-Ordner wird ebenfalls ins
    Archiv verschoben.
  • Eine neue leere Datenbank wird angelegt,
    die Kontakte werden übernommen.
  • Die App startet sich danach neu.

Dieser Vorgang kann NICHT rückgängig gemacht
werden.

Wirklich fortfahren?</source>
        <translation>Initiate vehicle switch
=======================

Old vehicle:    %1

New vehicle:
  Designation:    %2
  VIN:            %3
  First reg.:     %4
  Fuel:           %5
  AdBlue:         %6
  LPG:            %7
  Note:           %8

What happens:
  • The current database is copied to the
    archive directory (read-only).
  • The PDF folder is also moved to
    the archive.
  • A new empty database is created,
    contacts are carried over.
  • The app will restart afterwards.

This operation CANNOT be undone.

Really continue?</translation>
    </message>
    <message>
        <source>Kein Archiv-Pfad für dieses Fahrzeug
hinterlegt.</source>
        <translation>No archive path stored for this
vehicle.</translation>
    </message>
    <message>
        <source>Der Archiv-PDF-Ordner existiert nicht:

%1

Möglicherweise wurde er manuell verschoben
oder gelöscht.</source>
        <translation>The archive PDF folder does not exist:

%1

It may have been manually moved
or deleted.</translation>
    </message>
    <message>
        <source>Der System-Dateimanager konnte nicht
aufgerufen werden.

Pfad: %1</source>
        <translation>The system file manager could not be
launched.

Path: %1</translation>
    </message>
    <message>
        <source>Löschung nicht möglich: Archiv-Daten sind
nicht vollständig geladen.</source>
        <translation>Deletion not possible: archive data is
not fully loaded.</translation>
    </message>
    <message>
        <source>Löschung nicht möglich: Der gespeicherte Archiv-Pfad
liegt nicht im Archiv-Ordner des Programms:

%1

Es wurde nichts gelöscht.</source>
        <translation>Deletion not possible: the stored archive path
does not lie in the program&apos;s archive folder:

%1

Nothing has been deleted.</translation>
    </message>
    <message>
        <source>Fahrzeug endgültig löschen (1/3)
================================

Fahrzeug: %1

Mit dem Löschen werden:
  • die Archiv-Datenbank entfernt
  • der Archiv-PDF-Ordner mit allen
    Fotos, Texten und Navigationsdaten entfernt
  • die Fahrzeug-Zeile aus der aktuellen DB entfernt

Dieser Vorgang kann NICHT rückgängig gemacht werden.

Wirklich fortfahren?</source>
        <translation>Delete vehicle permanently (1/3)
================================

Vehicle: %1

Deleting will remove:
  • the archive database
  • the archive PDF folder with all
    photos, notes and navigation data
  • the vehicle row from the current DB

This operation CANNOT be undone.

Really continue?</translation>
    </message>
    <message>
        <source>FIN: (keine FIN gespeichert)</source>
        <translation>VIN: (no VIN stored)</translation>
    </message>
    <message>
        <source>FIN:         %1</source>
        <translation>VIN:         %1</translation>
    </message>
    <message>
        <source>Fahrzeug löschen — Tippbestätigung</source>
        <translation>Delete vehicle — type confirmation</translation>
    </message>
    <message>
        <source>Bestätigung (2/3)

Bitte tippe zur Sicherheit die Bezeichnung
oder die FIN des Fahrzeugs ein:

Bezeichnung: %1
%2</source>
        <translation>Confirmation (2/3)

For safety, please type the designation
or the VIN of the vehicle:

Designation: %1
%2</translation>
    </message>
    <message>
        <source>Die Eingabe stimmt weder mit der Bezeichnung
noch mit der FIN überein.

Löschung abgebrochen.</source>
        <translation>The input matches neither the designation
nor the VIN.

Deletion aborted.</translation>
    </message>
    <message>
        <source>Letzte Bestätigung (3/3)
========================

Fahrzeug:  %1

Folgende Daten werden gelöscht:

%2
Plus Archiv-DB und Archiv-PDF-Ordner im
Dateisystem.

ENDGÜLTIG löschen?</source>
        <translation>Final confirmation (3/3)
========================

Vehicle:  %1

The following data will be deleted:

%2
Plus the archive DB and the archive PDF folder
in the file system.

Delete PERMANENTLY?</translation>
    </message>
    <message>
        <source>Die Fahrzeug-Zeile konnte nicht aus der
Datenbank entfernt werden.

Archiv-DB und PDF-Ordner wurden bereits
gelöscht. Die Zeile bleibt aber in der
Tabelle erhalten.

Bitte prüfe den Zustand manuell.</source>
        <translation>The vehicle row could not be removed from
the database.

Archive DB and PDF folder have already
been deleted. The row remains in the
table, however.

Please check the state manually.</translation>
    </message>
    <message>
        <source>Fahrzeug &apos;%1&apos; wurde vollständig gelöscht.</source>
        <translation>Vehicle &apos;%1&apos; has been completely deleted.</translation>
    </message>
    <message>
        <source>Fahrzeug gelöscht — aber mit Rest-Arbeit.

Folgende Archiv-Artefakte konnten NICHT
vollständig entfernt werden und liegen noch
auf dem Dateisystem:

%1

Bitte manuell aufräumen. Die Fahrzeug-Zeile
ist bereits aus der Datenbank entfernt.</source>
        <translation>Vehicle deleted — but with work left over.

The following archive artefacts could NOT
be removed completely and are still
in the file system:

%1

Please clean up by hand. The vehicle row
has already been removed from the database.</translation>
    </message>
    <message>
        <source>Es besteht keine Verbindung zur Datenbank.

Der Wechsel wurde nicht begonnen, es wurde
nichts verändert. Bitte die App beenden und
neu starten.</source>
        <translation>There is no connection to the database.

The switch was not started, nothing
has been changed. Please close the app and
start it again.</translation>
    </message>
    <message>
        <source>Schwerwiegender Fehler: Der Archiv-Ordner konnte
nicht angelegt werden. Es wurde nichts gelöscht.

Die Daten des alten Fahrzeugs liegen in:
%1

Bitte die App beenden und den Zustand manuell prüfen.</source>
        <translation>Serious error: the archive folder could
not be created. Nothing has been deleted.

The data of the old vehicle are in:
%1

Please close the app and check the state manually.</translation>
    </message>
    <message>
        <source>Archiv-DB:  %1</source>
        <translation>Archive DB:  %1</translation>
    </message>
    <message>
        <source>PDF-Ordner: %1</source>
        <translation>PDF folder: %1</translation>
    </message>
    <message>
        <source>Das Fahrzeug ist das zentrale Ordnungskriterium der App.
Eine Datenbank = ein aktives Fahrzeug. Das Journal eines archivierten Fahrzeugs bleibt mit seinen Dateien schreibgeschützt in seinem Archivordner erhalten, den dieses Fenster öffnet; seine Kontakte lassen sich vor dem Löschen exportieren. Die Datenbank-Abfragen zeigen nur das Journal des aktiven Fahrzeugs.</source>
        <translation>The vehicle is the central organising criterion of the app.
One database = one active vehicle. The journal of an archived vehicle is kept read-only with its files in its archive folder, which this window opens; its contacts can be exported before it is deleted. The database queries show only the journal of the active vehicle.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Wichtig:&lt;/b&gt; Beim Anlegen eines neuen Fahrzeugs wird das aktuelle Fahrzeug archiviert. Alle bisherigen Daten (Reisen, Tankungen, Kosten, Fotos) bleiben schreibgeschützt in seinem Archivordner erhalten, den dieses Fenster öffnet; die Datenbank-Abfragen zeigen danach nur das Journal des neuen Fahrzeugs.</source>
        <translation>&lt;b&gt;Important:&lt;/b&gt; When a new vehicle is created, the current vehicle is archived. All previous data (trips, refuellings, costs, photos) is kept read-only in its archive folder, which this window opens; the database queries then show only the journal of the new vehicle.</translation>
    </message>
    <message>
        <source>Alle Felder sind schreibgeschützt. Über die Buttons unten lässt sich der Archivordner mit dem schreibgeschützten Journal und seinen Dateien öffnen oder das Fahrzeug samt Archivdaten löschen; vor dem Löschen lassen sich seine Kontakte exportieren. Die Datenbank-Abfragen zeigen nur das Journal des aktiven Fahrzeugs.</source>
        <translation>All fields are read-only. With the buttons below you can open the archive folder with the read-only journal and its files, or delete the vehicle together with its archive data; before deletion its contacts can be exported. The database queries show only the journal of the active vehicle.</translation>
    </message>
    <message>
        <source>Fahrzeug anlegen
================

  Bezeichnung:   %1
  FIN:           %2
  Erstzulassung: %3
  Kraftstoff:    %4
  AdBlue:        %5
  Gas:           %6
  Bemerkung:     %7

Mit &apos;Ja&apos; wird das Fahrzeug in die Datenbank
geschrieben, danach startet die App normal.

Wirklich fortfahren?</source>
        <translation>Create vehicle
==============

  Designation:    %1
  VIN:            %2
  First reg.:     %3
  Fuel:           %4
  AdBlue:         %5
  LPG:            %6
  Note:           %7

With &apos;Yes&apos; the vehicle is written to the database,
then the app starts normally.

Really continue?</translation>
    </message>
    <message>
        <source>App wirklich beenden?

Ohne angelegtes Fahrzeug kann die Kavi-Vivar-App
nicht gestartet werden.

Mit &apos;Ja&apos; wird die App beendet. Beim nächsten Start
erscheint dieser Dialog erneut.</source>
        <translation>Really quit the app?

Without a vehicle the Kavi-Vivar app
cannot be started.

With &apos;Yes&apos; the app quits. At the next start
this dialog appears again.</translation>
    </message>
    <message>
        <source>Die Datenbank-Abfragen zeigen nur das Journal
des aktiven Fahrzeugs.

Das Journal des archivierten Fahrzeugs liegt mit
seinen Dateien schreibgeschützt im Archivordner
(&apos;Archivordner öffnen&apos;).</source>
        <translation>The database queries show only the journal
of the active vehicle.

The journal of the archived vehicle is kept read-only
with its files in the archive folder
(&apos;Open archive folder&apos;).</translation>
    </message>
</context>
<context>
    <name>MainFoto</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Foto und Text Modul&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Photo and note module&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Foto zum Hochladen auswählen</source>
        <translation>Select photo to upload</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:18pt; font-weight:700;&quot;&gt;Anzeige der ausgewählten Fotos&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:18pt; font-weight:700;&quot;&gt;Selected photos&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Durch Doppelklick auf ein Foto&lt;br/&gt;kann das Foto zum Löschen vorbereitet werden&lt;br/&gt;oder es kann auf den Desktop kopiert werden&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Double-click a photo&lt;br/&gt;to prepare it for removal&lt;br/&gt;or to copy it to the desktop&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Ausgewähltes Foto&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Selected photo&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Foto editieren</source>
        <translation>Edit photo</translation>
    </message>
    <message>
        <source>Foto auf den Desktop kopieren zur Weiterverarbeitung</source>
        <translation>Copy photo to the desktop for further editing</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Fotogalerie - Gespeicherte Fotos&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Photo gallery - stored photos&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Text zum Hochladen auswählen</source>
        <translation>Select note to upload</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700; color:#a40000;&quot;&gt;Am besten nur PDFs hochladen!&lt;br/&gt;(Texte vorher im Textverarbeitungsprogramm, z.B. MS Office, zu PDF konvertieren).&lt;br/&gt;Es können aber auch andere Formate (MS Office, LibreOffice) verarbeitet werden&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700; color:#a40000;&quot;&gt;Preferably upload PDFs only!&lt;br/&gt;(Convert texts to PDF in your word processor first, e.g. MS Office).&lt;br/&gt;Other formats (MS Office, LibreOffice) can be handled as well&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; font-weight:700;&quot;&gt;Anzeige der ausgewählten Texte&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Durch Doppelklick auf einen Eintrag kann das PDF angezeigt,&lt;br/&gt;auf den Desktop kopiert,&lt;br/&gt;oder zum Löschen vorbereitet werden&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; font-weight:700;&quot;&gt;Selected notes&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Double-click an entry to view the PDF,&lt;br/&gt;copy it to the desktop,&lt;br/&gt;or prepare it for removal&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Ausgewähltes PDF&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Selected PDF&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>PDF editieren</source>
        <translation>Edit PDF</translation>
    </message>
    <message>
        <source>PDF auf den Desktop kopieren zur Weiterverarbeitung</source>
        <translation>Copy PDF to the desktop for further editing</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Ausgewählte PDF&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Selected PDF&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; font-weight:700;&quot;&gt;Liste der gespeicherten Texte&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; font-weight:700;&quot;&gt;List of stored notes&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bilddateien auswählen</source>
        <translation>Select image files</translation>
    </message>
    <message>
        <source>Bilddateien(*.png *.jpg *.bmp)</source>
        <translation>Image files (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Textdateien auswählen</source>
        <translation>Select note files</translation>
    </message>
    <message>
        <source>Textdateien(*.pdf *.doc *.docx *.xls *.xlsx *.odt *.ods *.txt)</source>
        <translation>Note files (*.pdf *.doc *.docx *.xls *.xlsx *.odt *.ods *.txt)</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gespeichert werden:
%1</source>
        <translation>The file could not be stored:
%1</translation>
    </message>
    <message>
        <source>Der Datensatz konnte NICHT gespeichert werden</source>
        <translation>The record could NOT be saved</translation>
    </message>
    <message>
        <source>Die Datei ist schon bei diesem Datensatz gespeichert
 Das Duplikat wird entfernt</source>
        <translation>File is already saved with this record
 The duplicate will be removed</translation>
    </message>
    <message>
        <source>Das Foto &quot;%1&quot;
aus der Auswahl entfernen?</source>
        <translation>Remove the photo &quot;%1&quot;
from selection?</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot;
aus der Auswahl entfernen?</source>
        <translation>Remove the file &quot;%1&quot;
from selection?</translation>
    </message>
    <message>
        <source>Foto auf den Desktop kopiert:
%1</source>
        <translation>Photo copied to desktop:
%1</translation>
    </message>
    <message>
        <source>Foto konnte nicht kopiert werden:
%1</source>
        <translation>Photo could not be copied:
%1</translation>
    </message>
    <message>
        <source>PDF auf den Desktop kopiert:
%1</source>
        <translation>PDF copied to desktop:
%1</translation>
    </message>
    <message>
        <source>PDF konnte nicht kopiert werden:
%1</source>
        <translation>PDF could not be copied:
%1</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot;
existiert bereits auf dem Desktop.
Soll sie überschrieben werden?</source>
        <translation>The file &quot;%1&quot;
already exists on the desktop.
Overwrite?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Vivar</source>
        <translation>Trip</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Texts</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:16pt; color:#c01c28;&quot;&gt;Foto aus dem Datensatz entfernen?&lt;br/&gt;Die Änderung wird erst mit „Daten absenden“ oder „Update - Daten ändern“ wirksam.&lt;br/&gt;„Abbrechen“ setzt zurück.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:16pt; color:#c01c28;&quot;&gt;Remove the photo from the record?&lt;br/&gt;The change takes effect only with &amp;quot;Submit data&amp;quot; or &amp;quot;Update - change data&amp;quot;.&lt;br/&gt;&amp;quot;Cancel&amp;quot; resets it.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:16pt; color:#a40000;&quot;&gt;TEXT / PDF aus dem Datensatz entfernen?&lt;br/&gt;Die Änderung wird erst mit „Daten absenden“ oder „Update - Daten ändern“ wirksam.&lt;br/&gt;„Abbrechen“ setzt zurück.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:16pt; color:#a40000;&quot;&gt;Remove the TEXT / PDF from the record?&lt;br/&gt;The change takes effect only with &amp;quot;Submit data&amp;quot; or &amp;quot;Update - change data&amp;quot;.&lt;br/&gt;&amp;quot;Cancel&amp;quot; resets it.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Foto-Text-Modul</source>
        <translation>Photo / text module</translation>
    </message>
</context>
<context>
    <name>MainKaviStart</name>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Refuelling log&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tanken 
</source>
        <translation>Refuelling 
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
    <message>
        <source>Kavi-Vivar — Startseite</source>
        <translation>Kavi-Vivar — start page</translation>
    </message>
</context>
<context>
    <name>MainKontakte</name>
    <message>
        <source>Zurück zur Startseite</source>
        <translation>Back to start page</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Bitte Kontaktdaten eingeben&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Please enter contact data&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Kontakte - Auswahlliste&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Contacts — selection list&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Vivar - Auswahlliste&lt;br/&gt;* &lt;span style=&quot; color:#a40000;&quot;&gt;Auswahl erforderlich&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Trip — selection list&lt;br/&gt;* &lt;span style=&quot; color:#a40000;&quot;&gt;Selection required&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Wo kennengelernt&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Where met&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Wann kennengelernt&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;When met&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Nachname&lt;br/&gt;&lt;span style=&quot; color:#a40000;&quot;&gt;* Eingabe erforderlich&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Last name&lt;br/&gt;&lt;span style=&quot; color:#a40000;&quot;&gt;* Input required&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Vorname&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;First name&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Plz&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Postal code&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Ort&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;City&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Straße&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Street&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Land&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Country&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Telefon 1&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Phone 1&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Telefon 2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Phone 2&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Email&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Email&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Website&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Website&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Bemerkungen, z.B. Wo kennengelernt&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Notes, e.g. where met&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Foto-Modul öffnen</source>
        <translation>Open photo module</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Foto-Modul schließen</source>
        <translation>Close photo module</translation>
    </message>
    <message>
        <source>gespeicherte Fotos anzeigen</source>
        <translation>Show saved photos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#204a87;&quot;&gt;Ändern eines Datensatzes:&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#204a87;&quot;&gt;&lt;br/&gt;Eintrag in der Tabelle durch Doppelklick auswählen -&amp;gt; &lt;br/&gt;Eintrag erscheint im Eingabefeld -&amp;gt; dort ändern &lt;br/&gt;und mit &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-style:italic; color:#204a87;&quot;&gt;&amp;quot;Update - Daten ändern&amp;quot; &lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#204a87;&quot;&gt;speichern&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#204a87;&quot;&gt;Editing a record:&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#204a87;&quot;&gt;&lt;br/&gt;Select an entry in the table by double-clicking -&amp;gt; &lt;br/&gt;Entry appears in the input field -&amp;gt; edit it there &lt;br/&gt;and save with &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-style:italic; color:#204a87;&quot;&gt;&amp;quot;Update - change data&amp;quot;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update - Daten ändern</source>
        <translation>Update - change data</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;Löschen eines Datensatzes:&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#a40000;&quot;&gt;&lt;br/&gt;Eintrag in der Tabelle durch Klick oder Doppelklick auswählen&lt;br/&gt;-&amp;gt; &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-style:italic; color:#a40000;&quot;&gt;&amp;quot;Datensatz löschen&amp;quot; klicken&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;Deleting a record:&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#a40000;&quot;&gt;&lt;br/&gt;Select an entry from the table by click or double-click&lt;br/&gt;-&amp;gt; &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-style:italic; color:#a40000;&quot;&gt;click &amp;quot;Delete record&amp;quot;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Daten absenden</source>
        <translation>Submit data</translation>
    </message>
    <message>
        <source>Neuer Datensatz</source>
        <translation>New record</translation>
    </message>
    <message>
        <source>Datensatz löschen</source>
        <translation>Delete record</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Gespeicherte Kontaktdaten&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Saved contact data&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Foto-Text-Modul</source>
        <translation>Photo / text module</translation>
    </message>
    <message>
        <source>Vivar</source>
        <translation>Trip</translation>
    </message>
    <message>
        <source>Wo</source>
        <translation>Where</translation>
    </message>
    <message>
        <source>Wann</source>
        <translation>When</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Telefon 1</source>
        <translation>Phone 1</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Bitte eine Vivar auswählen
 Falls noch keine Vivar in der Auswahlliste vorhanden ist:
 Über &apos;Startseite&apos; -&gt; &apos;neue Vivar anlegen / löschen&apos; eine neue Vivar eingeben</source>
        <translation>Please select a trip
 If there is no trip in the selection list yet:
 create a new trip via &apos;Start page&apos; -&gt; &apos;Create / delete new trip&apos;</translation>
    </message>
    <message>
        <source>Bitte einen Nachnamen eingeben</source>
        <translation>Please enter a last name</translation>
    </message>
    <message>
        <source>Der Datensatz wurde NICHT gespeichert</source>
        <translation>The record was NOT saved</translation>
    </message>
    <message>
        <source>Der Datensatz ist schon vorhanden</source>
        <translation>The record already exists</translation>
    </message>
    <message>
        <source>Der Datensatz wurde gespeichert</source>
        <translation>The record was saved</translation>
    </message>
    <message>
        <source>Die Kontaktdaten wurden gespeichert,
die Fotos und Texte aber NICHT</source>
        <translation>The contact data were saved,
but the photos and notes were NOT</translation>
    </message>
    <message>
        <source>Bitte in der Tabelle einen Datensatz per Doppelklick auswählen</source>
        <translation>Please select a record in the table by double-clicking</translation>
    </message>
    <message>
        <source>Der Datensatz konnte NICHT gelöscht werden</source>
        <translation>The record could NOT be deleted</translation>
    </message>
    <message>
        <source>Bitte einen Datensatz zum Löschen
aus der Tabelle auswählen</source>
        <translation>Please select a record to delete
from the table</translation>
    </message>
    <message>
        <source>Der Datensatz wurde gelöscht</source>
        <translation>The record was deleted</translation>
    </message>
    <message>
        <source>Der Datensatz wurde gelöscht,
seine Fotos und Texte konnten aber NICHT entfernt werden</source>
        <translation>The record was deleted,
but its photos and notes could NOT be removed</translation>
    </message>
    <message>
        <source>Kontakte</source>
        <translation>Contacts</translation>
    </message>
</context>
<context>
    <name>MainKosten</name>
    <message>
        <source>Kosteneingabe</source>
        <translation>Cost entry</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;Eingabe in die Felder &apos;&lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000; font-style:italic;&quot;&gt;Betrag&lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;&apos; und &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000; font-style:italic;&quot;&gt;&apos;Währung&apos;&lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt; erforderlich&lt;br/&gt;Werte eingeben oder aus Dropdown-Liste auswählen&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700; color:#000000;&quot;&gt;&apos;&lt;/span&gt;&lt;span style=&quot; font-weight:700; font-style:italic; color:#000000;&quot;&gt;Betrag&apos;&lt;/span&gt;&lt;span style=&quot; font-weight:700; color:#000000;&quot;&gt;: Nur ganze Zahlen oder Dezimalzahlen mit 2 Nach-Kommastellen,&lt;br/&gt;nach dem Muster: &apos;XXXX&apos; oder &apos;XXXX,XX&apos;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;Input in the fields &apos;&lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000; font-style:italic;&quot;&gt;Amount&lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;&apos; and &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000; font-style:italic;&quot;&gt;&apos;Currency&apos;&lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt; required&lt;br/&gt;Enter values or choose from the drop-down list&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700; color:#000000;&quot;&gt;&apos;&lt;/span&gt;&lt;span style=&quot; font-weight:700; font-style:italic; color:#000000;&quot;&gt;Amount&apos;&lt;/span&gt;&lt;span style=&quot; font-weight:700; color:#000000;&quot;&gt;: whole numbers only, or decimals with 2 decimal places,&lt;br/&gt;following the pattern: &apos;XXXX&apos; or &apos;XXXX,XX&apos;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Betrag</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Währung </source>
        <translation>Currency </translation>
    </message>
    <message>
        <source>Umrechnungs-
faktor</source>
        <translation>Conversion
factor</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Zahlungsweise </source>
        <translation>Payment method </translation>
    </message>
    <message>
        <source>Falls die Währung nicht aufgeführt ist
oder der Umrechnungsfaktor angepasst werden muss:</source>
        <translation>If the currency is not listed
or the conversion factor must be adjusted:</translation>
    </message>
    <message>
        <source>Währungsformular aufklappen</source>
        <translation>Open currency form</translation>
    </message>
    <message>
        <source>Anlegen einer neuen Währung</source>
        <translation>Create a new currency</translation>
    </message>
    <message>
        <source>Name der neuen Devise</source>
        <translation>Name of the new currency</translation>
    </message>
    <message>
        <source>Umrechnungsfaktor 
zu Euro</source>
        <translation>Conversion factor 
to Euro</translation>
    </message>
    <message>
        <source>Werte ins Formular übernehmen</source>
        <translation>Take the values into the form</translation>
    </message>
    <message>
        <source>Änderung des Umrechnungsfaktors einer bestehenden Währung</source>
        <translation>Change the conversion factor of an existing currency</translation>
    </message>
    <message>
        <source>Devise auswählen</source>
        <translation>Select currency</translation>
    </message>
    <message>
        <source>neuen Faktor eingeben</source>
        <translation>enter the new factor</translation>
    </message>
    <message>
        <source>Eingabefelder zurücksetzen</source>
        <translation>Reset input fields</translation>
    </message>
    <message>
        <source>Währungsformular schließen</source>
        <translation>Close currency form</translation>
    </message>
    <message>
        <source>Bitte einen Betrag eingeben und
 eine Währung auswählen</source>
        <translation>Please enter an amount and
 select a currency</translation>
    </message>
    <message>
        <source>Es muss ein Betrag eingegeben
  und eine Währung ausgewählt werden</source>
        <translation>An amount must be entered
  and a currency selected</translation>
    </message>
    <message>
        <source>Bitte zuerst einen Betrag eingeben</source>
        <translation>Please enter an amount first</translation>
    </message>
    <message>
        <source>Bitte neue Währung und Faktor eingeben</source>
        <translation>Please enter new currency and factor</translation>
    </message>
    <message>
        <source>Die Währung konnte NICHT gespeichert werden</source>
        <translation>The currency could NOT be saved</translation>
    </message>
    <message>
        <source>Bitte eine Währung auswählen
  und den neuen Faktor eingeben</source>
        <translation>Please select a currency
  and enter the new factor</translation>
    </message>
    <message>
        <source>Der Umrechnungsfaktor konnte NICHT gespeichert werden</source>
        <translation>The conversion factor could NOT be saved</translation>
    </message>
    <message>
        <source>Der Umrechnungsfaktor muss eine positive Zahl sein,
 zum Beispiel 0,235</source>
        <translation>The conversion factor must be a positive number,
 for example 0,235</translation>
    </message>
    <message>
        <source>Kosten</source>
        <translation>Costs</translation>
    </message>
</context>
<context>
    <name>MainNav</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Navigationsdaten&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Navigation data&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Koordinaten&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Coordinates&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Entweder automatisch bestimmen (falls möglich)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Either determine automatically (if possible)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Zur Standortbestimmung</source>
        <translation>For location determination</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Oder händisch&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Or manually&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Eingabe der Breite im Format &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#3465a4;&quot;&gt;XX,XXXXXX&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Eingabe der Länge im Format &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#3465a4;&quot;&gt;XXX,XXXXXX&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Südliche Breite: vorangestelltes Minus - ; Beispiel:&lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#3465a4;&quot;&gt;-46,764528&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Westliche Länge: ebenfalls vorangestelltes Minus - ; Beispiel: &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#3465a4;&quot;&gt;-062,857479&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Input latitude in format &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#3465a4;&quot;&gt;XX,XXXXXX&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Input longitude in format &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#3465a4;&quot;&gt;XXX,XXXXXX&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Southern latitude: leading minus - ; example:&lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#3465a4;&quot;&gt;-46,764528&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Western longitude: also leading minus - ; example: &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#3465a4;&quot;&gt;-062,857479&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Grad Breite&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Degrees latitude&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Grad Länge&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Degrees longitude&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Höhe (Meter)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Altitude (metres)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Genauigkeit (Meter)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Accuracy (metres)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Nav-Datei auswählen</source>
        <translation>Select navigation file</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Um eine Nav-Datei zu editieren:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Doppelklick auf den entsprechenden Listeneintrag&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;To edit a navigation file:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Double-click the corresponding list entry&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Ausgewählte Nav-Datei&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Selected navigation file&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Nav-Datei editieren</source>
        <translation>Edit navigation file</translation>
    </message>
    <message>
        <source>Nav-Datei auf dem Desktop speichern</source>
        <translation>Save navigation file on desktop</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:16pt; color:#a40000;&quot;&gt;Die Nav-Datei löschen? (wird auch aus der Datenbank gelöscht).&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:16pt; color:#a40000;&quot;&gt;Die übrigen Daten bleiben erhalten&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:16pt; color:#a40000;&quot;&gt;Delete the navigation file? (will also be removed from the database).&lt;/span&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:16pt; color:#a40000;&quot;&gt;The remaining data is retained&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Nav-Datei löschen</source>
        <translation>Delete navigation file</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Falls die Daten nicht in obigem Format vorliegen:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;If the data is not in the above format:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&apos;Koordinaten umrechnen&apos; aufklappen</source>
        <translation>Expand &apos;convert coordinates&apos;</translation>
    </message>
    <message>
        <source>Umrechnung von Grad / Minuten / Sekunden auf Grad, Dezimal</source>
        <translation>Conversion from degrees / minutes / seconds to degrees, decimal</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Eingabe&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Grad, Minuten, Sekunden in die entsprechenden Felder eingeben&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#3465a4;&quot;&gt;Für Nord: N oder +; für Süd S oder -&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Input&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Enter degrees, minutes, seconds in the corresponding fields&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#3465a4;&quot;&gt;For north: N or +; for south S or -&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Nord - Süd&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;North - South&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Breite - Grad&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Latitude - degrees&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Breite - Minuten&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Latitude - minutes&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Breite - Sekunden&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Latitude - seconds&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#3465a4;&quot;&gt;Für Ost: E oder +; für West W oder -&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#3465a4;&quot;&gt;For east: E or +; for west W or -&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Ost - West&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;East - West&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Länge - Grad&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Longitude - degrees&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Länge - Minuten&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Longitude - minutes&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Länge - Sekunden&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Longitude - seconds&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Berechnung und Datenübernahme</source>
        <translation>Calculation and data transfer</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Ergebnis&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Result&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Breite - Dezimalgrad&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Latitude - decimal degrees&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Länge - Dezimalgrad&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Longitude - decimal degrees&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Berechnungsfenster schließen</source>
        <translation>Close calculation window</translation>
    </message>
    <message>
        <source>Umrechnung von Grad / Dezimal-Minuten auf Grad, Dezimal</source>
        <translation>Conversion from degrees / decimal minutes to degrees, decimal</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Eingabe&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Grad, Dezimal-Minuten in die entsprechenden Felder eingeben&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#3465a4;&quot;&gt;Für Nord: N oder +; für Süd S oder -&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Input&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Enter degrees, decimal minutes in the corresponding fields&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#3465a4;&quot;&gt;For north: N or +; for south S or -&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Breite - Dezimal-Minuten&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;(Format: XX,XXXX)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Latitude - decimal minutes&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;(Format: XX,XXXX)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Länge - Dezimal-Minuten&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;(Format: XX,XXXX)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Longitude - decimal minutes&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;(Format: XX,XXXX)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Der Datensatz konnte NICHT gespeichert werden</source>
        <translation>The record could NOT be saved</translation>
    </message>
    <message>
        <source>Die Datei ist schon bei diesem Datensatz gespeichert
 Das Duplikat wird entfernt</source>
        <translation>File is already saved with this record
 The duplicate will be removed</translation>
    </message>
    <message>
        <source>Nav-Datei(*.gpx *.kmz)</source>
        <translation>Navigation file (*.gpx *.kmz)</translation>
    </message>
    <message>
        <source>Der Dateiname „%1“ ist ungültig.
Die Datei wird weder geöffnet noch kopiert oder gelöscht.</source>
        <translation>The file name “%1” is not valid.
The file is not opened, copied or deleted.</translation>
    </message>
    <message>
        <source>Nav-Datei speichern</source>
        <translation>Save navigation file</translation>
    </message>
    <message>
        <source>Nav-Dateien (*.gpx *.kmz);;Alle Dateien (*)</source>
        <translation>Navigation files (*.gpx *.kmz);;All files (*)</translation>
    </message>
    <message>
        <source>Die Datei wurde gespeichert.</source>
        <translation>The file was saved.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gespeichert werden.
Möglicherweise existiert sie bereits.</source>
        <translation>The file could not be saved.
It may already exist.</translation>
    </message>
    <message>
        <source>Die noch nicht gespeicherte Nav-Datei wurde aus der Auswahl entfernt.</source>
        <translation>The navigation file, not saved yet, was removed from the selection.</translation>
    </message>
    <message>
        <source>Die Nav-Datei ist bei diesem Ort nicht gespeichert.</source>
        <translation>The navigation file is not saved with this place.</translation>
    </message>
    <message>
        <source>Nav-Datei wirklich löschen?
Sie wird auch aus der Datenbank entfernt.</source>
        <translation>Really delete navigation file?
It will also be removed from the database.</translation>
    </message>
    <message>
        <source>Die Datei existiert nicht mehr im Dateisystem.</source>
        <translation>The file no longer exists in the file system.</translation>
    </message>
    <message>
        <source>Die Nav-Datei konnte NICHT gelöscht werden.</source>
        <translation>The navigation file could NOT be deleted.</translation>
    </message>
    <message>
        <source>Die Nav-Datei wurde aus der Liste entfernt,
die Datei selbst konnte aber nicht gelöscht werden.</source>
        <translation>The navigation file was removed from the list,
but the file itself could not be deleted.</translation>
    </message>
    <message>
        <source>Die Nav-Datei wurde gelöscht.</source>
        <translation>The navigation file was deleted.</translation>
    </message>
    <message>
        <source>Bitte alle Felder ausfüllen:
Himmelsrichtung, Grad, Minuten und Sekunden
für Breite und Länge.</source>
        <translation>Please fill in all fields:
direction, degrees, minutes and seconds
for latitude and longitude.</translation>
    </message>
    <message>
        <source>Bitte alle Felder ausfüllen:
Himmelsrichtung, Grad und Minuten
für Breite und Länge.</source>
        <translation>Please fill in all fields:
direction, degrees and minutes
for latitude and longitude.</translation>
    </message>
    <message>
        <source>Ungültige Eingabe:
Breite max. 90°, Länge max. 180°.
Minuten und Sekunden jeweils kleiner als 60.
Dezimalwerte mit Komma eingeben (z.B. 31,5).</source>
        <translation>Invalid input:
Latitude max. 90°, longitude max. 180°.
Minutes and seconds each less than 60.
Enter decimal values with a comma (e.g. 31,5).</translation>
    </message>
    <message>
        <source>Ungültige Eingabe:
Breite max. 90°, Länge max. 180°.
Minuten kleiner als 60.
Dezimalwerte mit Komma eingeben (z.B. 34,198).</source>
        <translation>Invalid input:
Latitude max. 90°, longitude max. 180°.
Minutes less than 60.
Enter decimal values with a comma (e.g. 34,198).</translation>
    </message>
    <message>
        <source>Eine automatische Standortbestimmung ist nicht möglich;</source>
        <translation>Automatic location determination is not possible;</translation>
    </message>
    <message>
        <source>Bitte die Positionsdaten manuell eingeben</source>
        <translation>Please enter the position data manually</translation>
    </message>
    <message>
        <source>Es konnte keine automatische Position berechnet werden
 Bitte die Daten händisch eingeben</source>
        <translation>No automatic position could be determined
 Please enter the data manually</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;Nach der Umrechnung und dem Klicken auf &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; font-style:italic; color:#a40000;&quot;&gt;&amp;quot;Berechnung und Datenübernahme&amp;quot;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;werden Breite und Länge in den passenden obigen Feldern eingefügt&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;Die Höhe muss extra eingegeben werden&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;After conversion and clicking on &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; font-style:italic; color:#a40000;&quot;&gt;&amp;quot;Calculation and data transfer&amp;quot;&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;latitude and longitude are inserted into the corresponding fields above&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;Altitude must be entered separately&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ort und Navigation</source>
        <translation>Place and navigation</translation>
    </message>
</context>
<context>
    <name>MainReisekosten</name>
    <message>
        <source>Zurück zur Startseite</source>
        <translation>Back to start page</translation>
    </message>
    <message>
        <source>Reisekosten - außer Tanken</source>
        <translation>Trip costs - except refuelling</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Auswahl einer Vivar &lt;/span&gt;&lt;span style=&quot; font-size:16pt; font-weight:700; color:#a40000;&quot;&gt;(*Erforderlich)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Select a trip &lt;/span&gt;&lt;span style=&quot; font-size:16pt; font-weight:700; color:#a40000;&quot;&gt;(*Required)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Datum und Kilometerstand eingeben</source>
        <translation>Enter date and odometer reading</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Km &lt;/span&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;(nur ganze Zahlen eingeben)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Km &lt;/span&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;(whole numbers only)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700; color:#a40000;&quot;&gt;* Eingabe im Feld Datum erforderlich&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700; color:#a40000;&quot;&gt;* Input in the Date field required&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#204a87;&quot;&gt;* Falls kein Datum bekannt ist: Das ungefähre Datum wählen&lt;br/&gt;oder wenigstens Monat und Jahr eingeben nach dem Muster: 01.Monat.Jahr&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#204a87;&quot;&gt;* If the date is not known: choose the approximate date&lt;br/&gt;or at least enter month and year following the pattern: 01.month.year&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ort und Kostenstelle eingeben</source>
        <translation>Enter place and cost category</translation>
    </message>
    <message>
        <source>Ort - Eingeben oder auswählen</source>
        <translation>Place - type or select</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Kostenstelle&lt;/span&gt;&lt;br/&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;(* Eingabe oder Auswahl erforderlich)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Cost category&lt;/span&gt;&lt;br/&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;(* Input or selection required)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Daten absenden</source>
        <translation>Submit data</translation>
    </message>
    <message>
        <source>Neuer Datensatz</source>
        <translation>New record</translation>
    </message>
    <message>
        <source>Update - Daten ändern</source>
        <translation>Update - change data</translation>
    </message>
    <message>
        <source>Datensatz löschen</source>
        <translation>Delete record</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#204a87; font-weight:700;&quot;&gt;Ändern eines Datensatzes:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#204a87;&quot;&gt;Eintrag in der Tabelle durch Doppelklick auswählen&lt;br/&gt;-&amp;gt; Eintrag erscheint im Eingabefeld -&amp;gt; dort ändern&lt;br/&gt;-&amp;gt; und mit &lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#204a87; font-style:italic;&quot;&gt;Update - Daten ändern&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#204a87;&quot;&gt; speichern&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#204a87; font-weight:700;&quot;&gt;Changing a record:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#204a87;&quot;&gt;Select the entry in the table by double-click&lt;br/&gt;-&amp;gt; the entry appears in the input fields -&amp;gt; change it there&lt;br/&gt;-&amp;gt; and save with &lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#204a87; font-style:italic;&quot;&gt;Update - change data&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#204a87;&quot;&gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#a40000; font-weight:700;&quot;&gt;Löschen eines Datensatzes:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#a40000;&quot;&gt;Eintrag in der Tabelle durch Doppelklick auswählen&lt;br/&gt;-&amp;gt; mit &lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#a40000; font-style:italic;&quot;&gt;Datensatz löschen&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#a40000;&quot;&gt; entfernen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#a40000; font-weight:700;&quot;&gt;Deleting a record:&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; color:#a40000;&quot;&gt;Select the entry in the table by double-click&lt;br/&gt;-&amp;gt; remove it with &lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#a40000; font-style:italic;&quot;&gt;Delete record&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#a40000;&quot;&gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vivar</source>
        <translation>Trip</translation>
    </message>
    <message>
        <source>Km</source>
        <translation>Km</translation>
    </message>
    <message>
        <source>Kostenstelle</source>
        <translation>Cost category</translation>
    </message>
    <message>
        <source>Betrag</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Kosten-Modul</source>
        <translation>Cost module</translation>
    </message>
    <message>
        <source>Bitte Betrag UND Währung eingeben</source>
        <translation>Please enter amount AND currency</translation>
    </message>
    <message>
        <source>Bitte eine Vivar auswählen
 Falls noch keine Vivar in der Auswahlliste vorhanden ist:
 Über &apos;Startseite&apos; -&gt; &apos;neue Vivar anlegen / löschen&apos; eine neue Vivar eingeben</source>
        <translation>Please select a trip
 If there is no trip in the list yet:
 enter a new trip via &apos;Start page&apos; -&gt; &apos;Create / delete new trip&apos;</translation>
    </message>
    <message>
        <source>Bitte eine Kostenstelle auswählen</source>
        <translation>Please select a cost category</translation>
    </message>
    <message>
        <source>Der Datensatz wurde gespeichert</source>
        <translation>Record saved</translation>
    </message>
    <message>
        <source>Der Datensatz ist schon vorhanden</source>
        <translation>Record already exists</translation>
    </message>
    <message>
        <source>Der Datensatz konnte NICHT gespeichert werden</source>
        <translation>The record could NOT be saved</translation>
    </message>
    <message>
        <source>Die Felder &apos;Vivar&apos;, &apos;Datum&apos; und &apos;Kostenstelle&apos;
müssen Werte enthalten!
Entweder ausfüllen oder aus der Dropdown-Liste auswählen</source>
        <translation>The fields &apos;Trip&apos;, &apos;Date&apos; and &apos;Cost category&apos;
must contain values!
Either fill them in or select from the drop-down list</translation>
    </message>
    <message>
        <source>Das Update war NICHT erfolgreich!</source>
        <translation>The update was NOT successful!</translation>
    </message>
    <message>
        <source>Das Update war erfolgreich</source>
        <translation>The update was successful</translation>
    </message>
    <message>
        <source>Der Datensatz konnte nicht gelöscht werden</source>
        <translation>The record could not be deleted</translation>
    </message>
    <message>
        <source>Der Datensatz wurde gelöscht</source>
        <translation>Record deleted</translation>
    </message>
    <message>
        <source>Reisekosten</source>
        <translation>Trip costs</translation>
    </message>
</context>
<context>
    <name>MainTanken</name>
    <message>
        <source>Zurück zur Startseite</source>
        <translation>Back to start page</translation>
    </message>
    <message>
        <source>Tanken</source>
        <translation>Refuelling</translation>
    </message>
    <message>
        <source>Bitte alle Daten sorgfältig überprüfen!
Bei Fehleingaben kommt die Berechnung durcheinander.
Bei manchen großen Abweichungen der Daten wird gewarnt,
es kann aber trotzdem gespeichert werden</source>
        <translation>Please check all data carefully!
Wrong entries upset the calculation.
Some large deviations in the data raise a warning,
but the record can still be saved</translation>
    </message>
    <message>
        <source>Vivar auswählen</source>
        <translation>Choose a trip</translation>
    </message>
    <message>
        <source>Tabellen und neue Einträge beziehen sich auf diese Vivar. Für reisefreie Phasen: &quot;Allgemein - Keine Vivar&quot;.</source>
        <translation>Tables and new entries refer to this trip. For times without a trip: &quot;General - no trip&quot;.</translation>
    </message>
    <message>
        <source>Nachtrag-Modus
aktivieren</source>
        <translation>Switch on
backfill mode</translation>
    </message>
    <message>
        <source>Sonderfälle (selten):</source>
        <translation>Special cases (rare):</translation>
    </message>
    <message>
        <source>Kosten unbekannt</source>
        <translation>Cost unknown</translation>
    </message>
    <message>
        <source>Tankreihe ab hier neu starten</source>
        <translation>Restart the refuelling series here</translation>
    </message>
    <message>
        <source>Tankdaten eingeben</source>
        <translation>Enter refuelling data</translation>
    </message>
    <message>
        <source>* Eingabe in die ersten 4 Felder erforderlich</source>
        <translation>* The first 4 fields are required</translation>
    </message>
    <message>
        <source>Tankmenge</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Was wird getankt?</source>
        <translation>What is refuelled?</translation>
    </message>
    <message>
        <source>Volumeneinheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>In Litern</source>
        <translation>In litres</translation>
    </message>
    <message>
        <source>Gas in Kg</source>
        <translation>LPG in kg</translation>
    </message>
    <message>
        <source>Voll getankt?</source>
        <translation>Full tank?</translation>
    </message>
    <message>
        <source>Wo wird getankt</source>
        <translation>Where refuelled</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Hinweis: Falls zusätzlich AdBlue getankt wurde, nach dem Speichern dieses Datensatzes über &quot;Neuer Datensatz&quot; einen weiteren Eintrag mit Kategorie &quot;AdBlue&quot; erfassen (gleiches Datum und Km-Stand sind erlaubt).</source>
        <translation>Note: if AdBlue was filled as well, save this record, then use &quot;New record&quot; to enter another one with the category &quot;AdBlue&quot; (the same date and odometer reading are allowed).</translation>
    </message>
    <message>
        <source>Datum und Kilometerstand eingeben</source>
        <translation>Enter date and odometer reading</translation>
    </message>
    <message>
        <source>Datum eingeben</source>
        <translation>Enter date</translation>
    </message>
    <message>
        <source>Das zuletzt eingegebene Datum und der Kilometerstand</source>
        <translation>The date and odometer reading entered last</translation>
    </message>
    <message>
        <source>Das zuletzt eingegebene Datum</source>
        <translation>The date entered last</translation>
    </message>
    <message>
        <source>* Eingabe in beide Felder erforderlich</source>
        <translation>* Both fields are required</translation>
    </message>
    <message>
        <source>* Eingabe im Feld Datum erforderlich</source>
        <translation>* The date field is required</translation>
    </message>
    <message>
        <source>Neues Datum</source>
        <translation>New date</translation>
    </message>
    <message>
        <source>Neuer Kilometerstand</source>
        <translation>New odometer reading</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#204a87;&quot;&gt;Ändern eines Datensatzes:&lt;/span&gt;&lt;br/&gt;&lt;span style=&quot; font-size:14pt; color:#204a87;&quot;&gt;Eintrag in der Tabelle durch Doppelklick auswählen&lt;br/&gt;-&amp;gt; Eintrag erscheint im Eingabefeld&lt;br/&gt;-&amp;gt; dort ändern&lt;br/&gt;und mit &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-style:italic; color:#204a87;&quot;&gt;&quot;Update - Daten ändern&quot;&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#204a87;&quot;&gt; speichern&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#204a87;&quot;&gt;Changing a record:&lt;/span&gt;&lt;br/&gt;&lt;span style=&quot; font-size:14pt; color:#204a87;&quot;&gt;Double-click the entry in the table&lt;br/&gt;-&amp;gt; the entry appears in the form&lt;br/&gt;-&amp;gt; change it there&lt;br/&gt;and save with &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-style:italic; color:#204a87;&quot;&gt;&quot;Update - change data&quot;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Update - Daten ändern</source>
        <translation>Update - change data</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;Löschen eines Datensatzes:&lt;/span&gt;&lt;br/&gt;&lt;span style=&quot; font-size:14pt; color:#a40000;&quot;&gt;Eintrag in der Tabelle durch Doppelklick auswählen&lt;br/&gt;-&amp;gt; mit &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-style:italic; color:#a40000;&quot;&gt;&quot;Datensatz löschen&quot;&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#a40000;&quot;&gt; entfernen.&lt;br/&gt;Nur der jüngste Eintrag einer Kraftstoffart kann gelöscht werden&lt;br/&gt;(Gas-Einträge immer).&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;Deleting a record:&lt;/span&gt;&lt;br/&gt;&lt;span style=&quot; font-size:14pt; color:#a40000;&quot;&gt;Double-click the entry in the table&lt;br/&gt;-&amp;gt; remove it with &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-style:italic; color:#a40000;&quot;&gt;&quot;Delete record&quot;&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#a40000;&quot;&gt;.&lt;br/&gt;Only the youngest entry of a fuel kind can be deleted&lt;br/&gt;(LPG entries always).&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Datensatz löschen</source>
        <translation>Delete record</translation>
    </message>
    <message>
        <source>Daten absenden</source>
        <translation>Submit data</translation>
    </message>
    <message>
        <source>Neuer Datensatz</source>
        <translation>New record</translation>
    </message>
    <message>
        <source>Tabelle (Sprit) aufklappen</source>
        <translation>Show table (fuel)</translation>
    </message>
    <message>
        <source>Tabelle (AdBlue) aufklappen</source>
        <translation>Show table (AdBlue)</translation>
    </message>
    <message>
        <source>Tabelle (Gas) aufklappen</source>
        <translation>Show table (LPG)</translation>
    </message>
    <message>
        <source>Tank-Daten zurücksetzen (Datenverlust!)</source>
        <translation>Reset refuelling data (data loss!)</translation>
    </message>
    <message>
        <source>Vivar</source>
        <translation>Trip</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Km</source>
        <translation>Km</translation>
    </message>
    <message>
        <source>Liter</source>
        <translation>Litres</translation>
    </message>
    <message>
        <source>Voll</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Kosten-Modul</source>
        <translation>Cost module</translation>
    </message>
    <message>
        <source>Vorgänger-Km: %1, Nachfolger-Km: %2</source>
        <translation>Previous km: %1, next km: %2</translation>
    </message>
    <message>
        <source>Nachfolger-Km: %1 (Eingabe wäre erster Eintrag)</source>
        <translation>Next km: %1 (the entry would be the first one)</translation>
    </message>
    <message>
        <source>ACHTUNG — Tacho-Konsistenz verletzt
 Der Km-Stand passt nicht zur chronologischen Reihenfolge der bestehenden Einträge.
 %1
 Speichern würde die Verbrauchsberechnung inkonsistent machen.
 Trotzdem speichern?</source>
        <translation>ATTENTION — odometer chain broken
 The odometer reading does not fit the chronological order of the existing entries.
 %1
 Saving would make the consumption calculation inconsistent.
 Save anyway?</translation>
    </message>
    <message>
        <source>Bitte Kilometerstand überprüfen
 Der eingegebene Km-Stand ist deutlich größer als
 der zuletzt eingetragene Wert
 Trotzdem speichern?</source>
        <translation>Please check the odometer reading
 The reading entered is much higher than
 the value entered last
 Save anyway?</translation>
    </message>
    <message>
        <source>Bitte Kilometerstand überprüfen
 Der eingegebene Km-Stand ist kleiner als
 der zuletzt eingetragene Wert
 Trotzdem speichern?</source>
        <translation>Please check the odometer reading
 The reading entered is lower than
 the value entered last
 Save anyway?</translation>
    </message>
    <message>
        <source>Bitte Kilometerstand überprüfen
 Der eingegebene Km-Stand ist genauso groß
 wie der zuletzt eingetragene Wert
 Trotzdem speichern?</source>
        <translation>Please check the odometer reading
 The reading entered is the same
 as the value entered last
 Save anyway?</translation>
    </message>
    <message>
        <source>Bitte Datum überprüfen
 Das eingegebene Datum liegt VOR dem
 zuletzt eingetragenen Datum
 Trotzdem speichern?</source>
        <translation>Please check the date
 The date entered lies BEFORE
 the date entered last
 Save anyway?</translation>
    </message>
    <message>
        <source>Bitte Datum überprüfen
 Das eingegebene Datum entspricht dem
 zuletzt eingetragenen Datum
 Trotzdem speichern?</source>
        <translation>Please check the date
 The date entered is the same as
 the date entered last
 Save anyway?</translation>
    </message>
    <message>
        <source>Bitte zuerst eine Tankmenge eingeben</source>
        <translation>Please enter a quantity first</translation>
    </message>
    <message>
        <source>Tabelle (Sprit) zuklappen</source>
        <translation>Hide table (fuel)</translation>
    </message>
    <message>
        <source>Tabelle (Gas) zuklappen</source>
        <translation>Hide table (LPG)</translation>
    </message>
    <message>
        <source>Tabelle (AdBlue) zuklappen</source>
        <translation>Hide table (AdBlue)</translation>
    </message>
    <message>
        <source>Während einer Vivar?
 Entweder &apos;Nein&apos; anklicken (= Allgemein - Keine Vivar)
 oder, bei &apos;Ja&apos;, eine Vivar auswählen
 Falls die Vivar noch nicht hinterlegt ist:
 Über &apos;Startseite&apos; -&gt; &apos;neue Vivar anlegen / löschen&apos; eine neue Vivar eingeben</source>
        <translation>During a trip?
 Either click &apos;No&apos; (= General - no trip)
 or, for &apos;Yes&apos;, choose a trip
 If the trip has not been entered yet:
 Enter a new trip via &apos;Start page&apos; -&gt; &apos;Create / delete new trip&apos;</translation>
    </message>
    <message>
        <source>Bitte diese 4 Felder ausfüllen:
Tankmenge
Was wird getankt
Volumeneinheit
Voll getankt</source>
        <translation>Please fill in these 4 fields:
Quantity
What is refuelled
Unit
Full tank</translation>
    </message>
    <message>
        <source>Bitte Betrag UND Währung eingeben
(oder &apos;Kosten unbekannt&apos; im Sonderfälle-Bereich ankreuzen, wenn keine Kostendaten vorliegen).</source>
        <translation>Please enter amount AND currency
(or tick &apos;Cost unknown&apos; under special cases when there are no cost data).</translation>
    </message>
    <message>
        <source>Interner Fehler: Ein Fremdschlüssel konnte nicht
ermittelt werden (Vivar, Tankdaten oder Kosten).
Der Datensatz wurde NICHT gespeichert.</source>
        <translation>Internal error: a foreign key could not
be determined (trip, refuelling data or cost).
The record was NOT saved.</translation>
    </message>
    <message>
        <source>Der Datensatz ist schon vorhanden</source>
        <translation>The record already exists</translation>
    </message>
    <message>
        <source>Der Datensatz konnte NICHT gespeichert werden</source>
        <translation>The record could NOT be saved</translation>
    </message>
    <message>
        <source>Der Datensatz wurde gespeichert</source>
        <translation>The record has been saved</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Kosten unbekannt — diese Tankung wird in Kostenberechnungen nicht einbezogen.</source>
        <translation>Cost unknown — this refuelling is left out of cost calculations.</translation>
    </message>
    <message>
        <source>Tankreihe-Neustart — Tankungen vor diesem Eintrag werden in Verbrauchsberechnungen ab hier nicht mehr einbezogen.</source>
        <translation>Series restart — refuellings before this entry are no longer included in consumption calculations from here on.</translation>
    </message>
    <message>
        <source>Gas-Datensätze können frei bearbeitet oder
 gelöscht werden (keine Km-Kette wie bei Sprit).</source>
        <translation>LPG records can be changed or
 deleted freely (no odometer chain as with fuel).</translation>
    </message>
    <message>
        <source>Dies ist der letzte AdBlue-Datensatz.
 Alle Felder können verändert oder der Datensatz
 auch komplett gelöscht werden.</source>
        <translation>This is the last AdBlue record.
 All fields can be changed, or the record
 can be deleted completely.</translation>
    </message>
    <message>
        <source>Dies ist der letzte Datensatz dieser Kategorie.
 Alle Felder können verändert oder der Datensatz
 auch komplett gelöscht werden.</source>
        <translation>This is the last record of this category.
 All fields can be changed, or the record
 can be deleted completely.</translation>
    </message>
    <message>
        <source>Eine Änderung von &apos;Vivar&apos;, &apos;Datum&apos;, &apos;Km&apos;,
 &apos;Tankmenge&apos; und &apos;Betrag&apos; ist NICHT möglich,
 weil sonst die AdBlue-Verbrauchsberechnung nicht mehr stimmt.
 Felder wie &apos;Tanken wo&apos;, &apos;Bemerkungen&apos; und
 &apos;Zahlungsweise&apos; können geändert oder ergänzt werden.</source>
        <translation>&apos;Trip&apos;, &apos;Date&apos;, &apos;Km&apos;,
 &apos;Quantity&apos; and &apos;Amount&apos; can NOT be changed,
 because the AdBlue consumption calculation would no longer be right.
 Fields such as &apos;Where refuelled&apos;, &apos;Remarks&apos; and
 &apos;Payment method&apos; can be changed or completed.</translation>
    </message>
    <message>
        <source>Eine Änderung von &apos;Vivar&apos;, &apos;Datum&apos;, &apos;Km&apos;,
 &apos;Tankmenge&apos; und &apos;Betrag&apos; ist NICHT möglich,
 weil sonst die Verbrauchsberechnung nicht mehr stimmt.
 Felder wie &apos;Tanken wo&apos;, &apos;Bemerkungen&apos; und
 &apos;Zahlungsweise&apos; können geändert oder ergänzt werden.</source>
        <translation>&apos;Trip&apos;, &apos;Date&apos;, &apos;Km&apos;,
 &apos;Quantity&apos; and &apos;Amount&apos; can NOT be changed,
 because the consumption calculation would no longer be right.
 Fields such as &apos;Where refuelled&apos;, &apos;Remarks&apos; and
 &apos;Payment method&apos; can be changed or completed.</translation>
    </message>
    <message>
        <source>Bitte korrektes Datum und Kilometerstand eingeben!</source>
        <translation>Please enter a correct date and odometer reading!</translation>
    </message>
    <message>
        <source>Das Update war NICHT erfolgreich</source>
        <translation>The update was NOT successful</translation>
    </message>
    <message>
        <source>Das Update war erfolgreich</source>
        <translation>The update was successful</translation>
    </message>
    <message>
        <source>Der Datensatz konnte nicht gelöscht werden</source>
        <translation>The record could not be deleted</translation>
    </message>
    <message>
        <source>Der Datensatz wurde gelöscht</source>
        <translation>The record has been deleted</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;⚠ Nachtrag-Modus aktiv&lt;/p&gt;&lt;p style=&quot;font-size:12pt; color:#a40000;&quot;&gt;Plausibilitäts-Warnungen für Datum/Km vor dem letzten Eintrag werden deaktiviert. Bitte trotzdem auf chronologische Reihenfolge der Einträge achten — Datum und Km müssen monoton wachsen, sonst wird die Verbrauchsberechnung inkonsistent. Korridor-Prüfung (Tacho-Konsistenz) bleibt aktiv. Endet beim Schließen des Moduls.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;⚠ Backfill mode active&lt;/p&gt;&lt;p style=&quot;font-size:12pt; color:#a40000;&quot;&gt;Plausibility warnings for a date/km before the last entry are switched off. Please still keep the entries in chronological order — date and km must keep growing, otherwise the consumption calculation becomes inconsistent. The corridor check (odometer consistency) stays active. Ends when the module is closed.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Nachtrag-Modus
deaktivieren</source>
        <translation>Switch off
backfill mode</translation>
    </message>
    <message>
        <source>&apos;Kosten unbekannt&apos;-Markierung aufheben?

Die Kosten-Felder werden freigegeben.
Bitte Betrag und Währung eingeben —
sonst schlägt das Speichern fehl.</source>
        <translation>Remove the &apos;Cost unknown&apos; mark?

The cost fields are unlocked.
Please enter amount and currency —
otherwise saving fails.</translation>
    </message>
    <message>
        <source>Tankreihe ab hier neu starten?

Bei künftigen Verbrauchsberechnungen
werden die vor dieser Tankung liegenden
Tankungen (gleiche Vivar/Tankart)
als getrennte Reihe behandelt.

Sinnvoll, wenn dazwischen Tankungen
vergessen wurden und nicht nachgetragen
werden können.</source>
        <translation>Restart the refuelling series here?

Future consumption calculations
treat the refuellings before this one
(same trip/fuel kind)
as a separate series.

Useful when refuellings in between
were forgotten and cannot be
entered later.</translation>
    </message>
    <message>
        <source>

Hinweis: %1 gespeicherte Verbrauchs-
berechnung(en) liegen im Zeitraum und
könnten veraltet sein — ggf. neu rechnen.</source>
        <translation>

Note: %1 stored consumption
calculation(s) lie in the period and
may be out of date — recalculate if needed.</translation>
    </message>
    <message>
        <source>Reset fehlgeschlagen</source>
        <translation>Reset failed</translation>
    </message>
    <message>
        <source>Datenbank-Pfad konnte nicht ermittelt werden.
Reset abgebrochen.</source>
        <translation>The database path could not be determined.
Reset cancelled.</translation>
    </message>
    <message>
        <source>Backup fehlgeschlagen</source>
        <translation>Backup failed</translation>
    </message>
    <message>
        <source>Backup-Datei konnte nicht erstellt werden.
Pfad: %1

Reset abgebrochen — Datenbank unverändert.</source>
        <translation>The backup file could not be created.
Path: %1

Reset cancelled — database unchanged.</translation>
    </message>
    <message>
        <source>Transaktion fehlgeschlagen</source>
        <translation>Transaction failed</translation>
    </message>
    <message>
        <source>Datenbank-Transaktion konnte nicht gestartet werden.
Reset abgebrochen — Datenbank unverändert.

Backup wurde trotzdem angelegt unter:
%1</source>
        <translation>The database transaction could not be started.
Reset cancelled — database unchanged.

The backup was still created at:
%1</translation>
    </message>
    <message>
        <source>Beim Löschen ist ein Fehler aufgetreten:
%1

Datenbank unverändert (Rollback).
Backup unter:
%2</source>
        <translation>An error occurred while deleting:
%1

Database unchanged (rollback).
Backup at:
%2</translation>
    </message>
    <message>
        <source>Commit fehlgeschlagen</source>
        <translation>Commit failed</translation>
    </message>
    <message>
        <source>Transaktion konnte nicht abgeschlossen werden.
Datenbank unverändert (Rollback).

Backup unter:
%1</source>
        <translation>The transaction could not be completed.
Database unchanged (rollback).

Backup at:
%1</translation>
    </message>
    <message>
        <source>Tank-Daten zurücksetzen</source>
        <translation>Reset refuelling data</translation>
    </message>
    <message>
        <source>&lt;b&gt;Welche Tank-Daten sollen gelöscht werden?&lt;/b&gt;</source>
        <translation>&lt;b&gt;Which refuelling data should be deleted?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Nichts zu löschen</source>
        <translation>Nothing to delete</translation>
    </message>
    <message>
        <source>Es gibt keine Tank-Datensätze, die dem gewählten Filter entsprechen. Datenbank unverändert.</source>
        <translation>There are no refuelling records that match the chosen filter. Database unchanged.</translation>
    </message>
    <message>
        <source>ALLE Reisen</source>
        <translation>ALL trips</translation>
    </message>
    <message>
        <source>Vivar &quot;%1&quot;</source>
        <translation>Trip &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Bestätigung erforderlich</source>
        <translation>Confirmation required</translation>
    </message>
    <message>
        <source>&lt;b&gt;Möchten Sie wirklich fortfahren?&lt;/b&gt;</source>
        <translation>&lt;b&gt;Do you really want to continue?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Scope: %1

Tank-Datensätze: %2
Ereignis-Datensätze: %3
Kosten-Datensätze: %4

Vor dem Löschen wird automatisch ein Backup der Datenbank erstellt.

Datenverlust ist NICHT umkehrbar (außer über das Backup).</source>
        <translation>Scope: %1

Refuelling records: %2
Event records: %3
Cost records: %4

Before deleting, a backup of the database is made automatically.

Data loss can NOT be undone (except through the backup).</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Letzte Sicherheitsabfrage</source>
        <translation>Last safety question</translation>
    </message>
    <message>
        <source>Zur Bestätigung bitte das Wort &lt;b&gt;LOESCHEN&lt;/b&gt; eingeben (in Großbuchstaben, ohne Anführungszeichen):</source>
        <translation>To confirm, please type the word &lt;b&gt;LOESCHEN&lt;/b&gt; (in capitals, without quotes):</translation>
    </message>
    <message>
        <source>Reset abgebrochen</source>
        <translation>Reset cancelled</translation>
    </message>
    <message>
        <source>Codewort nicht korrekt eingegeben. Datenbank unverändert.</source>
        <translation>Code word not entered correctly. Database unchanged.</translation>
    </message>
    <message>
        <source>Reset durchgeführt</source>
        <translation>Reset done</translation>
    </message>
    <message>
        <source>Tank-Daten wurden gelöscht.

Gelöscht:
  Tank-Datensätze: %1
  Ereignis-Datensätze: %2
  Kosten-Datensätze: %3

Backup gespeichert unter:
%4</source>
        <translation>Refuelling data have been deleted.

Deleted:
  Refuelling records: %1
  Event records: %2
  Cost records: %3

Backup saved at:
%4</translation>
    </message>
    <message>
        <source>Nachtrag-Modus inaktiv. Aktivieren, um mehrere alte Tankungen ohne wiederholte Datum/Km-Warnungen einzutragen.</source>
        <translation>Backfill mode inactive. Switch it on to enter several old refuellings without repeated date/km warnings.</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:13pt;&quot;&gt;Nachtrag-Modus inaktiv. Aktivieren, um mehrere alte Tankungen ohne wiederholte Datum/Km-Warnungen einzutragen.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:13pt;&quot;&gt;Backfill mode inactive. Switch it on to enter several old refuellings without repeated date/km warnings.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>MainTrip</name>
    <message>
        <source>Zurück zur Startseite</source>
        <translation>Back to start page</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h1&gt;&lt;span style=&quot; font-size:xx-large; font-weight:700;&quot;&gt;Vivar - Tagestrip&lt;/span&gt;&lt;/h1&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h1&gt;&lt;span style=&quot; font-size:xx-large; font-weight:700;&quot;&gt;Trip — daily leg&lt;/span&gt;&lt;/h1&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;&lt;span style=&quot; font-size:x-large; font-weight:700; color:#982504;&quot;&gt;Achtung: Unbedingt beachten! &lt;/span&gt;&lt;br/&gt;&lt;span style=&quot; font-size:x-large; font-weight:700; color:#982504;&quot;&gt;(Sonst stimmen die Berechnungen nicht)&lt;/span&gt;&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h2&gt;&lt;span style=&quot; font-size:x-large; font-weight:700; color:#982504;&quot;&gt;Attention: be sure to observe! &lt;/span&gt;&lt;br/&gt;&lt;span style=&quot; font-size:x-large; font-weight:700; color:#982504;&quot;&gt;(otherwise the calculations will be wrong)&lt;/span&gt;&lt;/h2&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;&lt;span style=&quot; font-size:large; font-weight:700;&quot;&gt;Datensätze in der gefahrenen Reihenfolge eingeben!&lt;/span&gt;&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Keine Datensätze &amp;quot;zwischenrein&amp;quot; einfügen&lt;/li&gt;&lt;li&gt;Maßgeblich ist der Kilometerstand des Tachos&lt;/li&gt;&lt;li&gt;Auch die Reihenfolge des Datums sollte stimmen&lt;/li&gt;&lt;li&gt;Löschen eines Datensatzes zwischendrin ändert nichts an den berechneten Gesamtkilometern&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700; color:#982504;&quot;&gt;Unbedingt erforderlich sind nur:&lt;/span&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Auswahl der Vivar&lt;/li&gt;&lt;li&gt;Datum&lt;/li&gt;&lt;li&gt;Kilometerstand Start und Ziel&lt;/li&gt;&lt;li&gt;Die beiden &amp;quot;Klicken&amp;quot;-Schaltflächen im Abschnitt &amp;quot;Kilometerangaben&amp;quot;&lt;/li&gt;&lt;li&gt;Übernachtungsplatz&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Alles andere ist fakultativ&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;&lt;span style=&quot; font-size:large; font-weight:700;&quot;&gt;Enter the records in the order driven!&lt;/span&gt;&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Do not insert records &amp;quot;in between&amp;quot;&lt;/li&gt;&lt;li&gt;The odometer reading is what counts&lt;/li&gt;&lt;li&gt;The order of the dates should be right as well&lt;/li&gt;&lt;li&gt;Deleting a record in between does not change the calculated total kilometres&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700; color:#982504;&quot;&gt;Only these are required:&lt;/span&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Choice of the trip&lt;/li&gt;&lt;li&gt;Date&lt;/li&gt;&lt;li&gt;Odometer reading at start and end&lt;/li&gt;&lt;li&gt;The two &amp;quot;Click&amp;quot; buttons in the section &amp;quot;Kilometres&amp;quot;&lt;/li&gt;&lt;li&gt;Overnight place&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Everything else is optional&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; font-weight:700;&quot;&gt;Auswahl der Vivar&lt;/span&gt; &lt;span style=&quot; font-size:16pt; font-weight:700; color:#a40000;&quot;&gt;* erforderlich&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; font-weight:700;&quot;&gt;Choice of the trip&lt;/span&gt; &lt;span style=&quot; font-size:16pt; font-weight:700; color:#a40000;&quot;&gt;* required&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; font-weight:700;&quot;&gt;Datum und Kilometerstand eingeben&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; font-weight:700;&quot;&gt;Enter date and odometer reading&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;* Eingabe in alle Felder erforderlich&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;* all fields required&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Das zuletzt bei dieser Vivar eingegebene Datum und der Kilometerstand&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;The date and odometer reading last entered for this trip&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Kilometerstand Start&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Odometer at start&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Datum letzte Eingabe&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Date of last entry&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Kilometerstand Ziel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Odometer at end&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Datum neue Eingabe&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Date of new entry&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; font-weight:700;&quot;&gt;Berechnung der Reisekilometer&lt;/span&gt; &lt;span style=&quot; font-size:16pt; font-weight:700; color:#a40000;&quot;&gt;* Beide Schaltflächen &amp;quot;Klicken&amp;quot; sind Pflicht&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; font-weight:700;&quot;&gt;Calculation of the trip kilometres&lt;/span&gt; &lt;span style=&quot; font-size:16pt; font-weight:700; color:#a40000;&quot;&gt;* Both &amp;quot;Click&amp;quot; buttons are required&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Zur Berechnung der Tageskilometer klicken&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Click to calculate the day kilometres&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Klicken für Tages-Km</source>
        <translation>Click for day km</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; font-style:italic;&quot;&gt;Bisherige&lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt; Vivar-Gesamtkilometer&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; font-style:italic;&quot;&gt;Previous&lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt; trip total kilometres&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Zur Berechnung der &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; font-style:italic;&quot;&gt;neuen&lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt; Gesamtkilometer klicken&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Click to calculate the &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; font-style:italic;&quot;&gt;new&lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt; total kilometres&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Klicken für neue Gesamt-Km</source>
        <translation>Click for new total km</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; font-weight:700;&quot;&gt;Strecke&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; font-weight:700;&quot;&gt;Route&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Von&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;From&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Nach&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;To&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; font-weight:700;&quot;&gt;Übernachtungsplatz&lt;/span&gt; &lt;span style=&quot; font-size:16pt; font-weight:700; color:#a40000;&quot;&gt;* Eingabe erforderlich&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; font-weight:700;&quot;&gt;Overnight place&lt;/span&gt; &lt;span style=&quot; font-size:16pt; font-weight:700; color:#a40000;&quot;&gt;* required&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Bemerkungen zum Platz&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Remarks on the place&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Wetter-Modul aufklappen</source>
        <translation>Open weather module</translation>
    </message>
    <message>
        <source>Navigations-Modul aufklappen</source>
        <translation>Open navigation module</translation>
    </message>
    <message>
        <source>Foto - Modul öffnen</source>
        <translation>Open photo module</translation>
    </message>
    <message>
        <source>Text - Modul öffnen</source>
        <translation>Open text module</translation>
    </message>
    <message>
        <source>gespeicherte Fotos anzeigen</source>
        <translation>show stored photos</translation>
    </message>
    <message>
        <source>gespeicherte Texte anzeigen</source>
        <translation>show stored texts</translation>
    </message>
    <message>
        <source>Update - Daten ändern</source>
        <translation>Update - change data</translation>
    </message>
    <message>
        <source>Datensatz löschen</source>
        <translation>Delete record</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;Löschen eines Datensatzes:&lt;/span&gt;&lt;br/&gt;&lt;span style=&quot; font-size:14pt; color:#a40000;&quot;&gt;Eintrag in der Tabelle durch Doppelklick auswählen -&amp;gt; &amp;quot;Datensatz löschen&amp;quot;. Gelöscht werden kann nur der letzte Eintrag einer Vivar, damit die Kilometer-Kette stimmt.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#a40000;&quot;&gt;Deleting a record:&lt;/span&gt;&lt;br/&gt;&lt;span style=&quot; font-size:14pt; color:#a40000;&quot;&gt;Choose the entry in the table by double-click -&amp;gt; &amp;quot;Delete record&amp;quot;. Only the last entry of a trip can be deleted, so that the kilometre chain stays right.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#204a87;&quot;&gt;Ändern eines Datensatzes:&lt;/span&gt;&lt;br/&gt;&lt;span style=&quot; font-size:14pt; color:#204a87;&quot;&gt;Eintrag in der Tabelle durch Doppelklick auswählen -&amp;gt; &lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#204a87;&quot;&gt;Eintrag erscheint im Eingabefeld -&amp;gt; dort ändern &lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#204a87;&quot;&gt;und mit &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-style:italic; color:#204a87;&quot;&gt;&amp;quot;Update - Daten ändern&amp;quot; &lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#204a87;&quot;&gt;speichern&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700; color:#204a87;&quot;&gt;Changing a record:&lt;/span&gt;&lt;br/&gt;&lt;span style=&quot; font-size:14pt; color:#204a87;&quot;&gt;Choose the entry in the table by double-click -&amp;gt; &lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#204a87;&quot;&gt;the entry appears in the input fields -&amp;gt; change it there &lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#204a87;&quot;&gt;and save with &lt;/span&gt;&lt;span style=&quot; font-size:14pt; font-style:italic; color:#204a87;&quot;&gt;&amp;quot;Update - change data&amp;quot;&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#204a87;&quot;&gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Daten absenden</source>
        <translation>Submit data</translation>
    </message>
    <message>
        <source>Neuer Datensatz</source>
        <translation>New record</translation>
    </message>
    <message>
        <source>Tabelle (Reisetrip) aufklappen</source>
        <translation>Open table (trip legs)</translation>
    </message>
    <message>
        <source>Vivar</source>
        <translation>Trip</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Km Start</source>
        <translation>Km start</translation>
    </message>
    <message>
        <source>Km Ziel</source>
        <translation>Km end</translation>
    </message>
    <message>
        <source>Tages Km</source>
        <translation>Day km</translation>
    </message>
    <message>
        <source>Gesamt Km</source>
        <translation>Total km</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Nach</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Übernachtungsplatz</source>
        <translation>Overnight place</translation>
    </message>
    <message>
        <source>Nav Breite</source>
        <translation>Nav latitude</translation>
    </message>
    <message>
        <source>Nav Länge</source>
        <translation>Nav longitude</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Nav Datei</source>
        <translation>Nav file</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Wetter</source>
        <translation>Weather</translation>
    </message>
    <message>
        <source>Wetter Bem</source>
        <translation>Weather remark</translation>
    </message>
    <message>
        <source>Temp Min</source>
        <translation>Temp min</translation>
    </message>
    <message>
        <source>Temp Max</source>
        <translation>Temp max</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Texts</translation>
    </message>
    <message>
        <source>Foto-Text-Modul</source>
        <translation>Photo-text module</translation>
    </message>
    <message>
        <source>Navigations-Modul</source>
        <translation>Navigation module</translation>
    </message>
    <message>
        <source>Eine Vivar auswählen</source>
        <translation>Choose a trip</translation>
    </message>
    <message>
        <source>Es muss der Start-Kilometerstand eingegeben werden</source>
        <translation>The odometer reading at the start must be entered</translation>
    </message>
    <message>
        <source>Es muss der Ziel-Kilometerstand eingegeben werden</source>
        <translation>The odometer reading at the end must be entered</translation>
    </message>
    <message>
        <source>Datum überprüfen
 Das eingegebene Datum liegt VOR dem zuletzt eingegebenen Wert
 oder ist identisch mit dem zuletzt eingegebenen Wert</source>
        <translation>Check the date
 The date entered lies BEFORE the last value entered
 or is the same as the last value entered</translation>
    </message>
    <message>
        <source>Achtung! Der Ziel-Kilometerstand ist kleiner als der Start-Kilometerstand</source>
        <translation>Attention! The odometer reading at the end is lower than at the start</translation>
    </message>
    <message>
        <source>Achtung! Der Ziel-Kilometerstand ist viel größer als der Start-Kilometerstand
 Eingaben überprüfen!</source>
        <translation>Attention! The odometer reading at the end is much higher than at the start
 Check the entries!</translation>
    </message>
    <message>
        <source>Bitte einen Übernachtungsplatz eingeben oder auswählen</source>
        <translation>Please enter or choose an overnight place</translation>
    </message>
    <message>
        <source>Dies ist der erste Datensatz für diese Vivar
 Bitte vorsichtshalber nochmal alle Eingaben überprüfen
 Trotzdem speichern?</source>
        <translation>This is the first record of this trip
 Please check all entries once more to be safe
 Save anyway?</translation>
    </message>
    <message>
        <source>Bitte folgende Eingabefelder überprüfen:
 Vivar
 Datum 
 Kilometerstand Start
 Kilometerstand Ziel</source>
        <translation>Please check these input fields:
 Trip
 Date 
 Odometer at start
 Odometer at end</translation>
    </message>
    <message>
        <source>Zuerst die Tages-Kilometer berechnen
 durch Klicken auf &apos;Klicken für Tages-Km&apos;</source>
        <translation>First calculate the day kilometres
 by clicking &apos;Click for day km&apos;</translation>
    </message>
    <message>
        <source>Der Datensatz konnte NICHT gespeichert werden</source>
        <translation>The record could NOT be saved</translation>
    </message>
    <message>
        <source>Der Datensatz ist schon vorhanden</source>
        <translation>The record already exists</translation>
    </message>
    <message>
        <source>Der Datensatz wurde gespeichert</source>
        <translation>The record has been saved</translation>
    </message>
    <message>
        <source>Wetter-Modul schließen</source>
        <translation>Close weather module</translation>
    </message>
    <message>
        <source>Navigations-Modul schließen</source>
        <translation>Close navigation module</translation>
    </message>
    <message>
        <source>Tabelle (Reisetrip) schließen</source>
        <translation>Close table (trip legs)</translation>
    </message>
    <message>
        <source>Foto - Modul schließen</source>
        <translation>Close photo module</translation>
    </message>
    <message>
        <source>Text - Modul schließen</source>
        <translation>Close text module</translation>
    </message>
    <message>
        <source>Zuerst eine Vivar auswählen</source>
        <translation>First choose a trip</translation>
    </message>
    <message>
        <source>Eine Änderung der Felder
 &apos;Datum&apos; und &apos;KmZiel&apos;
 ist möglich, weil es sich um den letzten Datensatz handelt.
 &apos;KmStart&apos; bleibt readonly — er ergibt sich aus dem Vor-Datensatz.</source>
        <translation>The fields
 &apos;Date&apos; and &apos;Km end&apos;
 can be changed because this is the last record.
 &apos;Km start&apos; stays read-only — it follows from the previous record.</translation>
    </message>
    <message>
        <source>Eine Änderung der Felder
 &apos;Vivar&apos;, &apos;Datum&apos;, &apos;KmStart&apos; und &apos;KmZiel&apos;
 ist NICHT möglich,
  weil sonst alle bisherigen Berechnungen nicht mehr stimmen;
 alle anderen Felder können geändert oder ergänzt werden</source>
        <translation>The fields
 &apos;Trip&apos;, &apos;Date&apos;, &apos;Km start&apos; and &apos;Km end&apos;
 can NOT be changed,
  because otherwise all calculations so far would be wrong;
 all other fields can be changed or completed</translation>
    </message>
    <message>
        <source>Es wurden keine Änderungen festgestellt.
Kein Update erforderlich.</source>
        <translation>No changes were found.
No update needed.</translation>
    </message>
    <message>
        <source>Das Update ist abgeschlossen</source>
        <translation>The update is complete</translation>
    </message>
    <message>
        <source>Das Update konnte NICHT vollständig gespeichert werden.
Die Tabelle zeigt den gespeicherten Stand.</source>
        <translation>The update could NOT be saved completely.
The table shows what is stored.</translation>
    </message>
    <message>
        <source>ACHTUNG: Datensatz wirklich löschen?
Dieser Vorgang kann NICHT rückgängig gemacht werden.
Alle verknüpften Einträge (Orte, Trip, Fotos) werden ebenfalls entfernt,
sofern sie nicht von anderen Datensätzen referenziert werden.</source>
        <translation>ATTENTION: Really delete the record?
This can NOT be undone.
All linked entries (places, leg, photos) are removed as well,
unless other records refer to them.</translation>
    </message>
    <message>
        <source>Fehler beim Löschen aus tblereignis!</source>
        <translation>Error while deleting from tblereignis!</translation>
    </message>
    <message>
        <source>Datensatz wurde erfolgreich gelöscht.</source>
        <translation>The record was deleted.</translation>
    </message>
    <message>
        <source>Der Datensatz konnte NICHT gelöscht werden</source>
        <translation>The record could NOT be deleted</translation>
    </message>
    <message>
        <source>Vivar - Tagestrip</source>
        <translation>Trip — daily leg</translation>
    </message>
</context>
<context>
    <name>MainUmrechnung</name>
    <message>
        <source>Zurück zur Startseite</source>
        <translation>Back to start page</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Umrechnung US zu Metrisch&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Conversion US to metric&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Einheit wählen</source>
        <translation>Select unit</translation>
    </message>
    <message>
        <source>Meilen</source>
        <translation>Miles</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Inch</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Feet</translation>
    </message>
    <message>
        <source>Yard</source>
        <translation>Yard</translation>
    </message>
    <message>
        <source>Gallon</source>
        <translation>Gallon</translation>
    </message>
    <message>
        <source>Fluid Ounce</source>
        <translation>Fluid ounce</translation>
    </message>
    <message>
        <source>Pint</source>
        <translation>Pint</translation>
    </message>
    <message>
        <source>Ounce</source>
        <translation>Ounce</translation>
    </message>
    <message>
        <source>Pound</source>
        <translation>Pound</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Berechnung starten</source>
        <translation>Start calculation</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Umrechnung Metrisch zu US&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Conversion metric to US&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Kilometer</source>
        <translation>Kilometre</translation>
    </message>
    <message>
        <source>cm zu inch</source>
        <translation>cm to inch</translation>
    </message>
    <message>
        <source>Meter zu feet</source>
        <translation>Metres to feet</translation>
    </message>
    <message>
        <source>Meter zu Yard</source>
        <translation>Metres to yards</translation>
    </message>
    <message>
        <source>Liter zu gallon</source>
        <translation>Litres to gallons</translation>
    </message>
    <message>
        <source>Liter zu fluid ounce</source>
        <translation>Litres to fluid ounces</translation>
    </message>
    <message>
        <source>Liter zu pint</source>
        <translation>Litres to pints</translation>
    </message>
    <message>
        <source>Kilogramm zu ounce</source>
        <translation>Kilograms to ounces</translation>
    </message>
    <message>
        <source>Kilogramm zu pound</source>
        <translation>Kilograms to pounds</translation>
    </message>
    <message>
        <source>Celsius zu Fahrenheit</source>
        <translation>Celsius to Fahrenheit</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:18pt; font-weight:700;&quot;&gt;Ungefähre Umrechnung von&lt;br/&gt;Fahrenheit zu Celsius&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:18pt; font-weight:700;&quot;&gt;Approximate conversion from&lt;br/&gt;Fahrenheit to Celsius&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Neue Berechnung</source>
        <translation>New calculation</translation>
    </message>
    <message>
        <source>Zuerst einen umzurechnenden Wert eingeben
 und die Einheit auswählen</source>
        <translation>First enter a value to convert
 and select the unit</translation>
    </message>
    <message>
        <source>Zuerst einen umzurechnenden Wert eingeben
 und eine Einheit auswählen</source>
        <translation>First enter a value to convert
 and select a unit</translation>
    </message>
    <message>
        <source>~ 30°</source>
        <translation>~ 30°</translation>
    </message>
    <message>
        <source>0°</source>
        <translation>0°</translation>
    </message>
    <message>
        <source>~ 40°</source>
        <translation>~ 40°</translation>
    </message>
    <message>
        <source>5°</source>
        <translation>5°</translation>
    </message>
    <message>
        <source>50°</source>
        <translation>50°</translation>
    </message>
    <message>
        <source>10°</source>
        <translation>10°</translation>
    </message>
    <message>
        <source>~ 60°</source>
        <translation>~ 60°</translation>
    </message>
    <message>
        <source>15°</source>
        <translation>15°</translation>
    </message>
    <message>
        <source>~ 70°</source>
        <translation>~ 70°</translation>
    </message>
    <message>
        <source>20°</source>
        <translation>20°</translation>
    </message>
    <message>
        <source>77°</source>
        <translation>77°</translation>
    </message>
    <message>
        <source>25°</source>
        <translation>25°</translation>
    </message>
    <message>
        <source>~ 85°</source>
        <translation>~ 85°</translation>
    </message>
    <message>
        <source>30°</source>
        <translation>30°</translation>
    </message>
    <message>
        <source>95°</source>
        <translation>95°</translation>
    </message>
    <message>
        <source>35°</source>
        <translation>35°</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>l</source>
        <translation>l</translation>
    </message>
    <message>
        <source>ml</source>
        <translation>ml</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>miles</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>feet</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>yard</translation>
    </message>
    <message>
        <source>gallon</source>
        <translation>gallon</translation>
    </message>
    <message>
        <source>fluid ounce</source>
        <translation>fluid ounce</translation>
    </message>
    <message>
        <source>pint</source>
        <translation>pint</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>ounce</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>pound</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>Maße - Umrechnung</source>
        <translation>Measurements conversion</translation>
    </message>
</context>
<context>
    <name>MainVerbrauch</name>
    <message>
        <source>Zurück zur Startseite</source>
        <translation>Back to start page</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Tanken - Verbrauchsberechnung&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Refuelling — consumption calculation&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Vivar auswählen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Select trip&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Die Verbrauchsberechnung bezieht sich auf diese Vivar. Für reisefreie Phasen: &quot;Allgemein - Keine Vivar&quot;.</source>
        <translation>The consumption calculation refers to this trip. For trip-free periods: &quot;General - no trip&quot;.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Zuerst Spritart auswählen&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;First select fuel type&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Datum für die Verbrauchsberechnung auswählen (Start - End)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Select date for consumption calculation (start — end)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Startdatum</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Enddatum</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#a40000;&quot;&gt;Es werden nur Daten angezeigt, an denen voll getankt wurde&lt;br/&gt;und der Kilometerstand eingetragen wurde&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#a40000;&quot;&gt;Only data with full refuellings is displayed&lt;br/&gt;and the odometer reading was entered&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:18pt; font-weight:700;&quot;&gt;Verbrauchsberechnung&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:18pt; font-weight:700;&quot;&gt;Consumption calculation&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Gefahrene Kilometer&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Kilometres driven&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Gesamtverbrauch&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Total consumption&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Gesamtkosten in Euro&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Total cost in Euros&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Verbrauch auf 100 km&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Consumption per 100 km&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Kosten pro Liter&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Cost per litre&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Berechnung starten</source>
        <translation>Start calculation</translation>
    </message>
    <message>
        <source>Ergebnis speichern</source>
        <translation>Save result</translation>
    </message>
    <message>
        <source>Neue Berechnung</source>
        <translation>New calculation</translation>
    </message>
    <message>
        <source>Frühere Verbrauchsberechnungen anzeigen</source>
        <translation>Show earlier consumption calculations</translation>
    </message>
    <message>
        <source>Markierte Zeile löschen</source>
        <translation>Delete marked row</translation>
    </message>
    <message>
        <source>Alle früheren Verbrauchsberechnungen löschen</source>
        <translation>Delete all previous consumption calculations</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; font-weight:700; color:#a40000;&quot;&gt;Achtung! Alle bisherigen Verbrauchsberechnungen&lt;br/&gt;werden gelöscht&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; font-weight:700; color:#a40000;&quot;&gt;Attention! All previous consumption calculations&lt;br/&gt;will be deleted&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Vivar</source>
        <translation>Trip</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Km</source>
        <translation>Km</translation>
    </message>
    <message>
        <source>Liter</source>
        <translation>Liters</translation>
    </message>
    <message>
        <source>Euro</source>
        <translation>Euro</translation>
    </message>
    <message>
        <source>Spritart</source>
        <translation>Fuel type</translation>
    </message>
    <message>
        <source>Bitte Datum überprüfen
 Das Enddatum liegt VOR dem Startdatum</source>
        <translation>Please check date
 The end date is BEFORE the start date</translation>
    </message>
    <message>
        <source>Bitte Datum überprüfen
 Start- und Enddatum sind identisch –
 für eine Verbrauchsberechnung sind
 mindestens zwei Volltankungen nötig</source>
        <translation>Please check date
 Start and end date are identical –
 a consumption calculation requires
 at least two full refuellings</translation>
    </message>
    <message>
        <source>Keine Berechnung möglich –
 nach dem letzten Reihen-Neustart
 folgt keine Volltankung</source>
        <translation>Calculation not possible –
 no full refuelling follows
 the last series restart</translation>
    </message>
    <message>
        <source>Keine Berechnung möglich –
 in den Datensätzen sind keine
 Kilometerstände eingetragen</source>
        <translation>Calculation not possible –
 no odometer readings are recorded
 in the data</translation>
    </message>
    <message>
        <source>Keine Berechnung möglich –
 Start- oder Endkilometer ist Null</source>
        <translation>Calculation not possible –
 start or end odometer reading is zero</translation>
    </message>
    <message>
        <source>Keine Berechnung möglich –
 Kilometer-Differenz ist Null oder
 negativ. Bitte Kilometerstände prüfen</source>
        <translation>Calculation not possible –
 kilometre difference is zero or
 negative. Please check odometer readings</translation>
    </message>
    <message>
        <source>Tankreihe-Neustart — alle vorherigen Tankungen werden ab hier nicht mehr in die Berechnung einbezogen.</source>
        <translation>Refuelling series restart — from here on, all earlier refuellings are no longer included in the calculation.</translation>
    </message>
    <message>
        <source>Teilbetankung — ihre Liter und Kosten zählen bis zur nächsten Volltankung mit.</source>
        <translation>Partial refuelling — its litres and cost count towards the next full refuelling.</translation>
    </message>
    <message>
        <source>Teilbetankung ohne folgende Volltankung im berechneten Abschnitt — ihr Kraftstoff ist noch nicht verbraucht und fließt nicht in die Berechnung ein.</source>
        <translation>Partial refuelling without a following full refuelling in the calculated section — its fuel is not used yet and is not included in the calculation.</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Verbrauch pro Tag&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Consumption per day&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Hinweis zur Berechnung:

%1</source>
        <translation>Note on calculation:

%1</translation>
    </message>
    <message>
        <source>Der Datensatz konnte NICHT gespeichert werden</source>
        <translation>Record could NOT be saved</translation>
    </message>
    <message>
        <source>Die Verbrauchsberechnung wurde gespeichert</source>
        <translation>The consumption calculation was saved</translation>
    </message>
    <message>
        <source>Frühere Verbrauchsberechnungen schließen</source>
        <translation>Close earlier consumption calculations</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Bis</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Gesamt-Km</source>
        <translation>Total km</translation>
    </message>
    <message>
        <source>Gesamt-Liter</source>
        <translation>Total liters</translation>
    </message>
    <message>
        <source>Gesamt-Euro</source>
        <translation>Total euro</translation>
    </message>
    <message>
        <source>l/100km</source>
        <translation>l/100km</translation>
    </message>
    <message>
        <source>Euro/l</source>
        <translation>Euro/l</translation>
    </message>
    <message>
        <source>Zuerst einen Datensatz in der Tabelle
 auswählen (anklicken)</source>
        <translation>First select a record from the table
 (click on it)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; font-weight:700; color:#a40000;&quot;&gt;Achtung! Der markierte Datensatz&lt;br/&gt;wird gelöscht&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; font-weight:700; color:#a40000;&quot;&gt;Attention! The marked record&lt;br/&gt;will be deleted&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Der Datensatz konnte NICHT gelöscht werden</source>
        <translation>Record could NOT be deleted</translation>
    </message>
    <message>
        <source>Der Datensatz wurde gelöscht</source>
        <translation>Record deleted</translation>
    </message>
    <message>
        <source>Die Daten konnten NICHT gelöscht werden</source>
        <translation>The data could NOT be deleted</translation>
    </message>
    <message>
        <source>Alle Daten wurden gelöscht</source>
        <translation>All data deleted</translation>
    </message>
    <message>
        <source>Bitte zuerst die Spritart auswählen,
 danach Start- und Enddatum</source>
        <translation>Please choose the fuel type first,
 then the start and end date</translation>
    </message>
    <message>
        <source>Keine Volltankung für diese Vivar und Spritart –
 es gibt kein Start- und Enddatum zur Auswahl</source>
        <translation>No full refuelling for this trip and fuel type –
 there is no start and end date to choose</translation>
    </message>
    <message>
        <source>Bitte zuerst auf &apos;Berechnung starten&apos; klicken</source>
        <translation>Please click &apos;Start calculation&apos; first</translation>
    </message>
    <message>
        <source>Verbrauchsberechnung</source>
        <translation>Consumption calculation</translation>
    </message>
    <message>
        <source>Keine Tankungen im gewählten Zeitraum
 für die gewählte Vivar/Kraftstoff-Kombination
 gefunden</source>
        <translation>No refuellings found in the selected period
 for the chosen trip/fuel combination</translation>
    </message>
    <message>
        <source>Nur eine Tankung gefunden –
 für eine Verbrauchsberechnung sind
 mindestens zwei Volltankungen nötig</source>
        <translation>Only one refuelling found –
 a consumption calculation requires
 at least two full refuellings</translation>
    </message>
    <message>
        <source>Datenbank-Fehler beim Laden der Tankungen:
%1</source>
        <translation>Database error while loading the refuellings:
%1</translation>
    </message>
</context>
<context>
    <name>MainWetter</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Wetter&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:20pt; font-weight:700;&quot;&gt;Weather&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Kurz und knapp; &lt;br/&gt;Mehrfachauswahl möglich&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;In brief; &lt;br/&gt;Multiple selection possible&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Wetter ausführlich&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Detailed weather&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Temperatur&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;Temperature&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Min:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Min:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;°C&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;°C&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Max:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt; font-weight:700;&quot;&gt;Max:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Wetter</source>
        <translation>Weather</translation>
    </message>
</context>
<context>
    <name>Meldung</name>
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
    <message>
        <source>Rückfrage</source>
        <translation>Please confirm</translation>
    </message>
    <message>
        <source>Datum überprüfen
Das eingegebene Datum liegt in der Zukunft!</source>
        <translation>Check the date
The date entered lies in the future!</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Notice</translation>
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
werden. Bitte Schreibrechte prüfen und App neu
starten.</source>
        <translation>The data directory could not be initialised.
Please check write permissions and restart
the app.</translation>
    </message>
</context>
<context>
    <name>ReiseNeu</name>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3&gt;Not only the trip is deleted, &lt;br/&gt;but also its linked records&lt;br/&gt;(dated events, costs, places; refuelling stays)&lt;br/&gt;If in doubt, better leave it&lt;/h3&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
    <message>
        <source>Keine Datensätze zum Löschen vorhanden</source>
        <translation>No records available for deletion</translation>
    </message>
    <message>
        <source>Soll die Vivar &apos;%1&apos; samt allen ihren Datensätzen
(Ereignisse: %2, Kontakte: %3) wirklich gelöscht werden?</source>
        <translation>Really delete the trip &apos;%1&apos; with all its records
(events: %2, contacts: %3)?</translation>
    </message>
    <message>
        <source>Vivars anlegen und löschen</source>
        <translation>Create and delete trips</translation>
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
        <translation>Refuelling</translation>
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
