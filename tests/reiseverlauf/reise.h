#pragma once

#include "dialogantworter.h"
#include "sprachpruefung.h"
#include "fensterhilfe.h"
#include "testumgebung.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QtTest>

class MainKaviStart;

// One journey through the whole program on one data root, in the order a user goes: the steps share
// what earlier steps made (ids, file names, the state at the backup) through Reise::stand().
namespace Reise {

struct Stand
{
    QString sprache;        // "de_DE" or "en_US"
    QString datenwurzel;    // the data root of the whole journey
    QString reiseName;      // the trip made in the second step
    int reiseId = 0;
    // Filled by the backup step and checked after the restore and the next start.
    QString sicherungsOrdner;
    QString standBeiSicherung;
    QStringList dateienBeiSicherung;
};

Stand &stand();
bool englisch();

// The running program's start: first start on an empty data root (first setup of the vehicle) and the
// next start after the program ended itself, both through the program's own start-up code.
void ersterStart(DialogAntworter &antworter);
void naechsterStart();

// The one visible start page; nullptr when none is shown.
MainKaviStart *startseite();

// Clicks a start page button and returns the newest visible top-level window of class T, or nullptr.
QWidget *oeffnenAllgemein(const QString &knopf, const char *klasse);
template <typename T>
T *oeffnen(const QString &knopf)
{
    return qobject_cast<T *>(oeffnenAllgemein(knopf, T::staticMetaObject.className()));
}

// integrity_check and foreign_key_check of the live database; a failure fails the calling step.
void pruefeDatenbank();

// The value rows (places, costs, refuelling quantities, day-trip legs, photo sets): each set of values
// stored once, each row still named by a record; the reserved rows (the "no place", the seed's trips) as
// the seed has them. A failure fails the calling step.
void pruefeWertzeilen();

// In the English run: no German text left in the window (nor in the messages it shows) apart from
// the texts kept German on purpose; in the German run nothing to check.
// ausnahmen: the stored data the window shows as stored (names, terms), each with its reason in the
// calling test; the texts the program keeps German are in Sprachpruefung::absichtlichDeutsch().
void pruefeSprache(QWidget *fenster, const QStringList &ausnahmen = {});
// The same for every dialog the answerer has answered so far and every message on screen; an exception
// may also be a part of a longer text (a question that names stored data).
void pruefeMeldungen(const DialogAntworter &antworter, const QStringList &ausnahmen = {});

// Leaves the window through its back button and checks that the start page is shown again.
void zurueckZumStart(QWidget *fenster, const QString &knopf = QStringLiteral("pushBackStart"));

// Leaves a window as each step does: no dialog came that the step did not expect, no German text left in
// the English run (in the window, the answered dialogs and the messages, which are closed), and back to
// the start page.
void verlassen(QWidget *fenster, const DialogAntworter &antworter, const QStringList &ausnahmen = {});

// Types an amount into the cost panel's amount field as a user does: the panel converts on Return.
void betragTippen(QWidget &fenster, const QString &betrag);

// The texts of the messages on screen, which are closed; in the English run the step fails when one is
// German.
QString meldungenAbholen();
// The same, and the step fails unless one holds the text that the window shows for this source text in
// the running language.
void meldungErwartet(const char *kontext, const char *text);
// The running language's form of a window text, for comparisons that hold in both runs.
QString uebersetzt(const char *kontext, const char *text);
// Number of rows of a table that meet a condition.
int zeilen(const QString &tabelle, const QString &bedingung = QStringLiteral("1"), const QVariantList &werte = {});

} // namespace Reise
