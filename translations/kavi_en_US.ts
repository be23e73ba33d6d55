<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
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
        <source>Schwerwiegender Fehler: Der Archiv-Ordner konnte
nicht angelegt werden. Es wurde nichts gelöscht.

Die Daten des alten Fahrzeugs liegen in:
%1
%2
%3

Bitte die App beenden und den Zustand manuell prüfen.</source>
        <translation>Serious error: the archive folder could
not be created. Nothing has been deleted.

The data of the old vehicle are in:
%1
%2
%3

Please close the app and check the state manually.</translation>
    </message>
</context>
<context>
    <name>Meldung</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:20pt;&quot;&gt;TextLabel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:12pt;&quot;&gt;TextLabel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:24pt; font-weight:700; color:#a40000;&quot;&gt;Warnung&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:16pt; font-weight:700;&quot;&gt;TextLabel&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein und Zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kritische Warnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kritische Warnung!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingabe erforderlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte Km-Stand eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Kilometerstand ist ein Pflichtfeld.
Ohne Km-Eingabe kann der Datensatz nicht gespeichert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll das Update wirklich durchgeführt werden?
 Der bisherige Datensatz wird überschrieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll der Datensatz wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Eingabe wirklich gespeichert werden?
 Dadurch wird das Auswahlmenü um diesen Eintrag ergänzt
 Die bisherigen Einträge bleiben erhalten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>WARNUNG! Die Datenbank konnte nicht geöffnet werden
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
