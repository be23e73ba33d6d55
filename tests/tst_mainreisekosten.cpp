// The trip-cost window: lists and presets, saving with its refusals and duplicate test, the table,
// changing copy-on-write, cancelling and deleting, each checked in the database file.
#include "dialogantworter.h"
#include "fensterhilfe.h"
#include "mainkosten.h"
#include "mainreisekosten.h"
#include "meldung.h"
#include "testumgebung.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTranslator>
#include <QValidator>

#include <memory>

namespace {
QString sichtbarerText()
{
    return DialogAntworter::sichtbareMeldungsTexte();
}

// A failure is told once: two stacked messages would each hide the other.
int sichtbareMeldungen()
{
    return sichtbareFenster<Meldung>().size();
}

// Every row of the tables a trip cost touches, with the stored types, and the database file itself.
QString stand()
{
    // The trip, refuelling and contact tables are not in this list, so two equal results say
    // nothing about them. Callers take the first result after their own fixture changes and
    // triggers, and the second after the click.
    return TestUmgebung::stand({"tblereignis", "tblkosten", "tblorte", "tblreisekosten", "tblkostenwaehrung"});
}

// Comparing the bytes is stricter than comparing stand(): it also covers the tables that list
// leaves out and can show a write whose row changes cancel out. It is used where the user is
// refused or declines, so that nothing at all may be written.
QByteArray datei()
{
    return TestUmgebung::liesDatei(QSqlDatabase::database().databaseName());
}

// One complete input that the window accepts; a test changes just the field it is about. The texts
// have to match list entries, since trip, category, currency and payment are chosen by their text.
// The place is the exception: it is typed and may be new. "Camping" is stored as category 4 and
// "bar" as payment 7.
struct Eingabe
{
    QString reise = "Norwegen";
    QDate datum = QDate(2024, 6, 10);
    QString km = "12345";
    QString ort = "Bergen";
    QString kategorie = "Camping";
    QString betrag = "25";
    QString waehrung = "Euro";
    QString zahlungsweise = "bar";
    QString bemerkung = "Stellplatz am Hafen";
};
} // namespace

using Fensterhilfe::waehle;

// Each test starts from a new database with two trips, puts in its rows, opens the window and
// works it through its widgets, found by object name. The result is then read in three places: the
// visible message, the form with its table, and the database. Rows meant for the lists or presets
// go in before the window is opened; triggers that force a failure go in after it, so that opening
// runs undisturbed.
class TestMainReisekosten : public QObject
{
    Q_OBJECT

private:
    // The window has no parent, so this pointer is its only owner. The test for the way back to
    // the start page keeps its window out of here, because there the parent owns it.
    std::unique_ptr<MainReisekosten> m_f;

    // Searches from the window downwards and so also reaches the widgets of the embedded cost
    // panel, such as lineBetrag or comboWaehrung. It needs an open window: before oeffnen() the
    // pointer is null.
    template <typename T>
    T *w(const QString &name)
    {
        return Fensterhilfe::suche<T>(m_f.get(), name);
    }
    // The window's own label of that name; the cost panel has one of the same name.
    QLabel *idLabel(const QString &name)
    {
        // Callers use the result without testing it, so the warning is what tells which label name
        // no longer fits.
        QLabel *l = Fensterhilfe::eigenes<QLabel>(*m_f, name);
        if (!l)
            qWarning() << "fehlt:" << name;
        return l;
    }
    QComboBox *combo(const QString &name) { return w<QComboBox>(name); }
    // Fetched anew at each call, so a model the window might exchange is not held on to. The cast
    // gives null for another model type, a proxy for instance; the tests rely on the table showing
    // the item model directly, so that row numbers of model and view agree.
    QStandardItemModel *modell() { return qobject_cast<QStandardItemModel *>(w<QTableView>("tableReisekosten")->model()); }
    void klick(const QString &knopf) { w<QPushButton>(knopf)->click(); }

    // On a second call in one test the new window is built before reset() destroys the old one.
    // Showing it is part of the job: isVisible() in editModus() is true only for widgets whose
    // window is shown.
    void oeffnen()
    {
        m_f.reset(new MainReisekosten(nullptr));
        Fensterhilfe::zeigen(m_f.get());
    }
    // The amount goes through the typing helper because setText() emits no textEdited() and is not
    // held back by the field's validator.
    void betragTippen(const QString &b) { Fensterhilfe::tippen(w<QLineEdit>("lineBetrag"), b); }
    // An empty text does not mean the same for each field. For trip and category it leaves the
    // present choice alone; for the place it clears the field, and for the currency it chooses the
    // entry with empty text. The amount is entered before currency and payment.
    void erfassen(const Eingabe &e)
    {
        if (!e.reise.isEmpty())
            waehle(combo("comboReiseAuswahl"), e.reise);
        w<QDateEdit>("dateReisekosten")->setDate(e.datum);
        w<QLineEdit>("lineKm")->setText(e.km);
        // setEditText() leaves the chosen index as it is, so the text alone says which place is
        // meant. A name not in the list is how the tests get a new place row.
        combo("comboOrt")->setEditText(e.ort);
        if (!e.kategorie.isEmpty())
            waehle(combo("comboReisekosten"), e.kategorie);
        w<QTextEdit>("textReisekosten")->setPlainText(e.bemerkung);
        betragTippen(e.betrag);
        waehle(combo("comboWaehrung"), e.waehrung);
        waehle(combo("comboZahlungsweise"), e.zahlungsweise);
    }
    // Only presses the button; whether the save was accepted is for the caller to check, as
    // several tests expect a refusal.
    void speichern(const Eingabe &e)
    {
        erfassen(e);
        klick("pushSpeichern");
    }
    // Gives -1 if the record is not in the table. The table holds only the chosen trip's records,
    // so that trip has to be chosen first.
    int zeileVon(const QString &ergId) { return Fensterhilfe::zeileMit(modell(), ergId); }
    // Emits the view's signal instead of moving a mouse, so nothing depends on row positions on
    // the screen. Column 6 is the date, a visible column; the id columns 0 to 4 are hidden and
    // could not be hit by a user. A failed check in here leaves only this helper: the test is
    // marked as failed but its next lines still run.
    void doppelklick(const QString &ergId)
    {
        const int zeile = zeileVon(ergId);
        QVERIFY2(zeile >= 0, qPrintable("Zeile fehlt: " + ergId));
        QTableView *t = w<QTableView>("tableReisekosten");
        emit t->doubleClicked(t->model()->index(zeile, 6));
    }
    // A loaded record: saving as new is disabled, and change, delete and cancel can be reached.
    // isVisible() asks for more than "not hidden", as the window itself must be shown too.
    bool editModus()
    {
        return !w<QPushButton>("pushSpeichern")->isEnabled() && w<QPushButton>("pushUpdate")->isVisible()
               && w<QPushButton>("pushDelete")->isVisible() && w<QPushButton>("pushUpdateAbbrechen")->isVisible();
    }
    // The counterpart of editModus(). The two id labels must be empty as well: they are hidden, so
    // an id left from the last loaded record would not be noticed on the screen. isHidden() looks
    // at the button's own state, whether or not its parents are shown.
    bool neuModus()
    {
        return w<QPushButton>("pushSpeichern")->isEnabled() && w<QPushButton>("pushUpdate")->isHidden()
               && w<QPushButton>("pushDelete")->isHidden() && w<QPushButton>("pushUpdateAbbrechen")->isHidden()
               && idLabel("labelErg_id")->text().isEmpty() && idLabel("labelKost_id_f")->text().isEmpty();
    }

    // Trip 4 "Norwegen" with trip costs 1 and 2 sharing cost row 1 (12.5 USD cash, 13.50 Euro), place 2.
    void zweiGeteilte()
    {
        QVERIFY(TestUmgebung::sql("INSERT INTO tblorte (ort_id, ort_bezeichnung) VALUES (2, 'Oslo')"));
        // The Euro amount fits the factor 1.08 of currency 2: 12.5 x 1.08 = 13.5. Payment 7 is
        // "bar". The tests later compare this row as "12.5|2|7|13.5".
        QVERIFY(TestUmgebung::sql("INSERT INTO tblkosten (kost_id, kostWae_id_f, bezArt_id_f, kost_betrag, "
                                  "kost_betragEuro) VALUES (1, 2, 7, 12.5, 13.5)"));
        // Event 1 is "Camping" (4), event 2 "Hotel" (3), and both name cost row 1. A change
        // written into that row for one event would therefore show up in the other.
        QVERIFY(TestUmgebung::sql("INSERT INTO tblereignis (erg_id, reise_id_f, ort_id_f, kost_id_f, reisekost_id_f, "
                                  "erg_dat_von, erg_km, erg_bemerkungen) VALUES "
                                  "(1, 4, 2, 1, 4, '2024-06-01', 100, 'eins'), (2, 4, 2, 1, 3, '2024-06-02', 200, 'zwei')"));
    }
    // A refuelling that shares cost row 1.
    void tankenTeilt()
    {
        QVERIFY(TestUmgebung::sql("INSERT INTO tbltanken (tank_id, volEinh_id_f, tankKat_id_f, tank_menge) "
                                  "VALUES (1, 1, 1, 40)"));
        // Category 6 is the one the window leaves out, so event 3 does not appear in the table but
        // still keeps cost row 1 in use. The row it names comes from zweiGeteilte(), which has to
        // run first.
        QVERIFY(TestUmgebung::sql("INSERT INTO tblereignis (erg_id, reise_id_f, ort_id_f, kost_id_f, reisekost_id_f, "
                                  "tank_id_f, erg_dat_von, erg_km) VALUES (3, 4, 1, 1, 6, 1, '2024-06-03', 300)"));
    }

    // The shared fixture, opened on its trip.
    void geteiltOeffnen(bool mitTanken = false)
    {
        // The rows go in before the window is built, since it fills its lists and presets on
        // opening. The trip is then chosen outright, so that the tests do not hang on the preset.
        zweiGeteilte();
        if (mitTanken)
            tankenTeilt();
        oeffnen();
        waehle(combo("comboReiseAuswahl"), "Norwegen");
    }

private slots:
    // The ids 4 and 5 are given outright because the fixtures name the trips by number. The rows
    // for currencies, payments, categories and the place with id 1 come with the new database.
    void init()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
        QVERIFY(TestUmgebung::sql("INSERT INTO tblreise (reise_id, reise_bezeichnung) VALUES (4, 'Norwegen'), "
                                  "(5, 'Spanien')"));
    }
    // Runs after a failed test too, so no window with its models lives on into the next init(),
    // which sets up the database again.
    void cleanup() { m_f.reset(); }

    void oeffnetImNeuModus()
    {
        oeffnen();
        QComboBox *reise = combo("comboReiseAuswahl");
        // Two entries that come with the database and the two trips from init().
        QCOMPARE(reise->count(), 4);
        QCOMPARE(reise->itemText(0), QString("Allgemein - Keine Vivar"));
        QCOMPARE(reise->itemText(1), QString("Sonstige"));
        QCOMPARE(reise->itemText(3), QString("Spanien"));
        // With no trip cost entered yet there is nothing to take a preset from: the first trip and
        // today's date stand in.
        QCOMPARE(reise->currentIndex(), 0);
        QCOMPARE(w<QDateEdit>("dateReisekosten")->date(), QDate::currentDate());
        QCOMPARE(w<QDateEdit>("dateReisekosten")->displayFormat(), QString("dd.MM.yyyy"));

        QComboBox *kat = combo("comboReisekosten");
        QStringList kategorien;
        for (int i = 0; i < kat->count(); ++i)
            kategorien << kat->itemText(i);
        // Eight of the ten rows in tblreisekosten: ids 1 and 6 are left out, the second being the
        // refuelling category.
        QCOMPARE(kategorien, QStringList({"Sonstige", "Hotel", "Camping", "Gebühren", "Mautgebühren", "Transport",
                                          "Alkohol", "Lebensmittel"}));
        // The one entry is empty and stands for "no place", stored as the reserved row 1 of
        // tblorte. Real places therefore start at index 1, which is why other tests ask for
        // findText() > 0 and not >= 0.
        QCOMPARE(combo("comboOrt")->itemText(0), QString());
        QCOMPARE(combo("comboOrt")->count(), 1);
        QVERIFY(combo("comboOrt")->isEditable());

        QVERIFY(neuModus());
        // Hidden, yet in use: the labels carry the ids of the loaded record and its cost row, as
        // ladenFuerBearbeitung() checks.
        QVERIFY(idLabel("labelErg_id")->isHidden() && idLabel("labelKost_id_f")->isHidden());
        QTabWidget *tabs = w<QTabWidget>("tabKostenShow");
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QString("Kosten-Modul"));
        QVERIFY(qobject_cast<MainKosten *>(tabs->currentWidget()));
        QVERIFY(!tabs->isTabVisible(0));
        QCOMPARE(modell()->columnCount(), 13);
        QCOMPARE(modell()->rowCount(), 0);
        QVERIFY(!DialogAntworter::sichtbareMeldung());
    }

    // Renaming the refuelling category changes nothing: it is left out by its id.
    void tankenBleibtAusDerListe()
    {
        QVERIFY(TestUmgebung::sql("UPDATE tblreisekosten SET reisekost_bezeichnung = 'Treibstoff' WHERE reisekost_id = 6"));
        // A category without a name is not offered either. The table now has 11 rows; without ids
        // 1, 6 and 20 the count stays at 8.
        QVERIFY(TestUmgebung::sql("INSERT INTO tblreisekosten (reisekost_id, reisekost_bezeichnung) VALUES (20, '')"));
        oeffnen();
        QCOMPARE(combo("comboReisekosten")->findText("Treibstoff"), -1);
        QCOMPARE(combo("comboReisekosten")->findText(""), -1);
        QCOMPARE(combo("comboReisekosten")->count(), 8);
    }

    // The presets follow the order of entry, not the date of the cost. Of the events 1, 2, 7, 8
    // and 9 the highest id that counts is 7, although its date, in January 2023, is the earliest
    // of all.
    void vorgabenVomZuletztErfassten()
    {
        zweiGeteilte();
        QVERIFY(TestUmgebung::sql("INSERT INTO tblkosten (kost_id, kostWae_id_f, bezArt_id_f, kost_betrag, "
                                  "kost_betragEuro) VALUES (2, 1, 1, 5, 5)"));
        // Entered last, but earlier in time; later refuelling and day-trip events do not count.
        QVERIFY(TestUmgebung::sql("INSERT INTO tblereignis (erg_id, reise_id_f, ort_id_f, kost_id_f, reisekost_id_f, "
                                  "erg_dat_von) VALUES (7, 5, 1, 2, 3, '2023-01-15')"));
        // Category 6 makes this a refuelling: newer by id and by date than event 7, and still not
        // the source of the presets.
        QVERIFY(TestUmgebung::sql("INSERT INTO tblereignis (erg_id, reise_id_f, ort_id_f, kost_id_f, reisekost_id_f, "
                                  "erg_dat_von) VALUES (8, 4, 1, 2, 6, '2025-01-01')"));
        // An event without category and cost, on trip 3. It has the highest id of all and must be
        // passed over as well.
        QVERIFY(TestUmgebung::sql("INSERT INTO tblereignis (erg_id, reise_id_f, ort_id_f, erg_dat_von) "
                                  "VALUES (9, 3, 1, '2025-02-01')"));
        oeffnen();
        QCOMPARE(combo("comboReiseAuswahl")->currentText(), QString("Spanien"));
        QCOMPARE(w<QDateEdit>("dateReisekosten")->date(), QDate(2023, 1, 15));
        // Presetting the trip must also fill the table for it, without anyone touching the list.
        QCOMPARE(modell()->rowCount(), 1);
        QCOMPARE(modell()->index(0, 0).data().toString(), QString("7"));
        QCOMPARE(combo("comboOrt")->count(), 2);
        QCOMPARE(combo("comboOrt")->itemText(1), QString("Oslo"));
    }

    // The amounts are stored as numbers with a point and shown with a comma and two decimals: 12.5
    // becomes "12,50". The date column keeps the stored form with the year first.
    void tabelleZeigtZahlenMitKomma()
    {
        zweiGeteilte();
        tankenTeilt();
        oeffnen();
        waehle(combo("comboReiseAuswahl"), "Norwegen");
        // Three events belong to the trip, but the refuelling is not listed.
        QCOMPARE(modell()->rowCount(), 2);
        QTableView *t = w<QTableView>("tableReisekosten");
        const QStringList kopf = {"erg_id", "reise_id_f", "ort_id_f", "kost_id_f", "reisekost_id_f", "Vivar", "Datum",
                                  "Km", "Kostenstelle", "Betrag", "Euro", "Ort", "Bemerkungen"};
        // Thirteen columns, the first five holding ids. They stay in the model, hidden, because
        // the rows are found and loaded by them.
        for (int i = 0; i < kopf.size(); ++i) {
            QCOMPARE(modell()->headerData(i, Qt::Horizontal).toString(), kopf.at(i));
            QCOMPARE(t->isColumnHidden(i), i < 5);
        }
        QStringList erste;
        for (int i = 0; i < 13; ++i)
            erste << modell()->index(0, i).data().toString();
        QCOMPARE(erste, QStringList({"1", "4", "2", "1", "4", "Norwegen", "2024-06-01", "100", "Camping", "12,50",
                                     "13,50", "Oslo", "eins"}));
        // An editable cell would open its editor on a double-click, which is meant to load the
        // record.
        QVERIFY(!(modell()->item(0, 9)->flags() & Qt::ItemIsEditable));

        // A trip without costs still needs its headings and hidden columns.
        // QStandardItemModel::clear() drops the columns along with the rows, and a view then no
        // longer knows which were hidden, so both have to hold after each refill.
        waehle(combo("comboReiseAuswahl"), "Spanien");
        QCOMPARE(modell()->rowCount(), 0);
        QCOMPARE(modell()->columnCount(), 13);
        QVERIFY(t->isColumnHidden(0) && !t->isColumnHidden(5));
    }

    void speichernSchreibtDasEreignis()
    {
        oeffnen();
        Eingabe e;
        // A foreign currency, so that amount and Euro amount differ and cannot be mistaken for
        // each other.
        e.waehrung = "USD";
        speichern(e);
        QVERIFY(sichtbarerText().contains("Der Datensatz wurde gespeichert"));
        QCOMPARE(TestUmgebung::anzahl("tblereignis"), 1);
        // Joining with NULL by || gives NULL in SQL, so the three columns expected to be NULL are
        // wrapped in IFNULL; without it the whole text would be lost. The join on the place also
        // shows that "Bergen" got a row of its own.
        QCOMPARE(TestUmgebung::text(
                     "SELECT reise_id_f || '|' || o.ort_bezeichnung || '|' || reisekost_id_f || '|' || erg_dat_von "
                     "|| '|' || erg_km || '|' || erg_bemerkungen || '|' || IFNULL(tank_id_f, 'null') || '|' || "
                     "IFNULL(trip_id_f, 'null') || '|' || IFNULL(foto_id_f, 'null') FROM tblereignis e "
                     "JOIN tblorte o ON o.ort_id = e.ort_id_f"),
                 QString("4|Bergen|4|2024-06-10|12345|Stellplatz am Hafen|null|null|null"));
        // Amount, currency id, payment id, Euro amount: 25 x 1.08 = 27.0.
        QCOMPARE(TestUmgebung::kostenVon(TestUmgebung::text("SELECT erg_id FROM tblereignis")),
                 QString("25.0|2|7|27.0"));

        // The form is empty again; trip and the date of the cost just saved stay.
        QCOMPARE(combo("comboReiseAuswahl")->currentText(), QString("Norwegen"));
        // The date does not jump back to today, so the costs of one day can be entered one after
        // the other.
        QCOMPARE(w<QDateEdit>("dateReisekosten")->date(), QDate(2024, 6, 10));
        QCOMPARE(w<QLineEdit>("lineKm")->text(), QString());
        QCOMPARE(combo("comboOrt")->currentText(), QString());
        QCOMPARE(combo("comboReisekosten")->currentIndex(), 0);
        QCOMPARE(w<QTextEdit>("textReisekosten")->toPlainText(), QString());
        QCOMPARE(w<QLineEdit>("lineBetrag")->text(), QString());
        QCOMPARE(combo("comboWaehrung")->currentText(), QString());
        QVERIFY(neuModus());
        QCOMPARE(modell()->rowCount(), 1);
        QCOMPARE(modell()->index(0, 11).data().toString(), QString("Bergen"));
        // A new place is offered at once, without reopening the window.
        QVERIFY(combo("comboOrt")->findText("Bergen") > 0);
    }

    // A record without a place takes the reserved place row 1. It has to go through the whole life
    // of a record like any other: listed, loaded, changed and deleted, with row 1 still there at
    // the end.
    void ohneOrtGelistetBearbeitbarLoeschbar()
    {
        oeffnen();
        Eingabe e;
        e.ort.clear();
        e.km.clear();
        e.bemerkung.clear();
        speichern(e);
        // An empty reading is stored as empty text, neither NULL nor 0. typeof() and quote() are
        // asked because a plain read would show NULL and '' alike.
        QCOMPARE(TestUmgebung::text("SELECT ort_id_f || '|' || typeof(erg_km) || '|' || quote(erg_km) || '|' || "
                                    "quote(erg_bemerkungen) FROM tblereignis"),
                 QString("1|text|''|''"));
        QCOMPARE(TestUmgebung::anzahl("tblorte"), 1);
        QCOMPARE(modell()->rowCount(), 1);
        QCOMPARE(modell()->index(0, 11).data().toString(), QString());

        const QString id = TestUmgebung::text("SELECT erg_id FROM tblereignis");
        doppelklick(id);
        QVERIFY(editModus());
        QCOMPARE(combo("comboOrt")->currentText(), QString());
        QCOMPARE(w<QLineEdit>("lineBetrag")->text(), QString("25"));
        w<QTextEdit>("textReisekosten")->setPlainText("ohne Ort");
        // The answer to the coming question is registered before the click, because the lines
        // after the click already check the outcome.
        DialogAntworter antworter;
        antworter.ja();
        klick("pushUpdate");
        QVERIFY(sichtbarerText().contains("Das Update war erfolgreich"));
        QCOMPARE(TestUmgebung::text("SELECT ort_id_f || '|' || erg_bemerkungen FROM tblereignis"),
                 QString("1|ohne Ort"));

        doppelklick(id);
        antworter.ja();
        klick("pushDelete");
        QVERIFY(sichtbarerText().contains("Der Datensatz wurde gelöscht"));
        QCOMPARE(TestUmgebung::anzahl("tblereignis"), 0);
        // The record was the only user of its cost row, so that row goes with it.
        QCOMPARE(TestUmgebung::anzahl("tblkosten"), 0);
        QCOMPARE(TestUmgebung::text("SELECT COUNT(*) FROM tblorte WHERE ort_id = 1"), QString("1"));
        QCOMPARE(modell()->rowCount(), 0);
        QVERIFY(neuModus());
        QVERIFY(antworter.unerwartet().isEmpty());
    }

    // The first column is a key that the test turns into a preparation or an input, the second the
    // message expected for it. Amount and currency share one message, whichever of the two is
    // missing.
    void speichernVerweigert_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("keine Vivar") << "keineReise" << "Bitte eine Vivar auswählen";
        QTest::newRow("keine Kostenstelle") << "keineKategorie" << "Bitte eine Kostenstelle auswählen";
        QTest::newRow("kein Betrag") << "keinBetrag" << "Bitte Betrag UND Währung eingeben";
        QTest::newRow("keine Waehrung") << "keineWaehrung" << "Bitte Betrag UND Währung eingeben";
        // The field is not empty here, but a lone comma is no number and has to count as a missing
        // amount.
        QTest::newRow("nur Komma") << "nurKomma" << "Bitte Betrag UND Währung eingeben";
        // Amount and currency are both filled in; the open currency form alone is the reason for
        // the refusal.
        QTest::newRow("Waehrungsformular offen") << "formularOffen" << "Bitte Betrag UND Währung eingeben";
    }
    void speichernVerweigert()
    {
        QFETCH(QString, fall);
        QFETCH(QString, meldung);
        // With every trip name empty there is no trip left to choose.
        if (fall == "keineReise")
            QVERIFY(TestUmgebung::sql("UPDATE tblreise SET reise_bezeichnung = ''"));
        // Ids 1 and 6 are the two that the list leaves out, so keeping just these leaves it
        // without an entry to choose.
        if (fall == "keineKategorie")
            QVERIFY(TestUmgebung::sql("DELETE FROM tblreisekosten WHERE reisekost_id NOT IN (1, 6)"));
        oeffnen();
        Eingabe e;
        e.reise = fall == "keineReise" ? QString() : e.reise;
        e.kategorie = fall == "keineKategorie" ? QString() : e.kategorie;
        e.betrag = fall == "keinBetrag" ? QString() : fall == "nurKomma" ? QString(",") : e.betrag;
        e.waehrung = fall == "keineWaehrung" ? QString() : e.waehrung;
        erfassen(e);
        // Opened after the form is filled, since the open currency form holds the amount
        // read-only.
        if (fall == "formularOffen")
            klick("pushWaehrungsformular");
        // Both snapshots are taken after the preparations above, which write to the database
        // themselves, and right before the click they are to judge.
        const QString vorher = stand();
        const QByteArray bytes = datei();
        klick("pushSpeichern");
        QVERIFY2(sichtbarerText().contains(meldung), qPrintable(sichtbarerText()));
        QCOMPARE(stand(), vorher);
        QCOMPARE(datei(), bytes);
        // A refused save leaves the input alone, so the user only has to add what was missing.
        QCOMPARE(combo("comboOrt")->currentText(), QString("Bergen"));
        QCOMPARE(w<QTextEdit>("textReisekosten")->toPlainText(), e.bemerkung);
    }

    // One step of the save fails after place or cost were made for it: they go again, the form keeps its input.
    void fehlgeschlagenesSpeichernHinterlaesstNichts_data()
    {
        // Each text is the middle part of a CREATE TRIGGER statement and names the table whose
        // insert is to fail. The three together cover every table a save inserts into.
        QTest::addColumn<QString>("sperre");
        QTest::newRow("Ereignis") << "INSERT ON tblereignis";
        QTest::newRow("Kostenbetrag") << "INSERT ON tblkosten";
        QTest::newRow("Ort") << "INSERT ON tblorte";
    }
    void fehlgeschlagenesSpeichernHinterlaesstNichts()
    {
        QFETCH(QString, sperre);
        oeffnen();
        // RAISE(ABORT) undoes only the failing statement and leaves an open transaction with its
        // earlier changes standing. Place and cost rows written before it are therefore gone only
        // if the save itself takes them back.
        QVERIFY(TestUmgebung::sql("CREATE TRIGGER sperre BEFORE " + sperre + " BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
        const QString vorher = stand();
        Eingabe e;
        e.betrag = "31";
        speichern(e);
        QVERIFY(sichtbarerText().contains("Der Datensatz konnte NICHT gespeichert werden"));
        QCOMPARE(sichtbareMeldungen(), 1);
        QCOMPARE(stand(), vorher);
        // Just the reserved place row: "Bergen" must not stay behind.
        QCOMPARE(TestUmgebung::anzahl("tblorte"), 1);
        QCOMPARE(TestUmgebung::anzahl("tblkosten"), 0);
        QCOMPARE(modell()->rowCount(), 0);
        QCOMPARE(combo("comboOrt")->currentText(), QString("Bergen"));
        QCOMPARE(w<QLineEdit>("lineBetrag")->text(), QString("31"));
        QVERIFY(neuModus());
    }

    // A record counts as already present if trip, date, category, place and the whole cost agree,
    // the cost being amount, currency, factor and payment. Reading and remark do not count: a
    // record that differs in just these is still refused.
    void doppelteErkennung_data()
    {
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<bool>("gespeichert");
        QTest::newRow("gleich") << "" << false;
        QTest::newRow("gleich, anderer Km und Bemerkung") << "km" << false;
        QTest::newRow("naechster Tag") << "tag" << true;
        QTest::newRow("andere Vivar") << "reise" << true;
        QTest::newRow("andere Kostenstelle") << "kategorie" << true;
        QTest::newRow("anderer Ort") << "ort" << true;
        QTest::newRow("ohne Ort") << "ohneOrt" << true;
        QTest::newRow("anderer Betrag") << "betrag" << true;
        QTest::newRow("andere Waehrung") << "waehrung" << true;
        QTest::newRow("anderer Faktor") << "faktor" << true;
        QTest::newRow("andere Zahlungsweise") << "zahlungsweise" << true;
    }
    void doppelteErkennung()
    {
        QFETCH(QString, aenderung);
        QFETCH(bool, gespeichert);
        oeffnen();
        Eingabe e;
        // Currency 2, the one whose factor is changed below.
        e.waehrung = "USD";
        speichern(e);
        QCOMPARE(TestUmgebung::anzahl("tblereignis"), 1);

        // For the case "gleich" the text is empty, no branch applies and the same input is saved a
        // second time.
        if (aenderung == "km") {
            e.km = "12999";
            e.bemerkung = "zweite Nacht";
        } else if (aenderung == "tag") {
            e.datum = e.datum.addDays(1);
        } else if (aenderung == "reise") {
            e.reise = "Spanien";
        } else if (aenderung == "kategorie") {
            e.kategorie = "Hotel";
        } else if (aenderung == "ort") {
            e.ort = "Lyon";
        } else if (aenderung == "ohneOrt") {
            e.ort.clear();
        } else if (aenderung == "betrag") {
            e.betrag = "26";
        } else if (aenderung == "waehrung") {
            e.waehrung = "CHF";
        } else if (aenderung == "faktor") {
            // Same amount, other value: 25 USD came to 27.00 Euro at 1.08 and come to 27.50 at
            // 1.1. The window stays open, so the new factor has to reach the cost panel without a
            // restart.
            QVERIFY(TestUmgebung::sql("UPDATE tblkostenwaehrung SET kostWae_faktor = 1.1 WHERE kostWae_id = 2"));
        } else if (aenderung == "zahlungsweise") {
            e.zahlungsweise = "EC-Karte";
        }
        // All fields are filled in again, as the first save emptied the form.
        speichern(e);
        const QString meldung = sichtbarerText();
        QCOMPARE(TestUmgebung::anzahl("tblereignis"), gespeichert ? 2 : 1);
        QVERIFY2(meldung.contains(gespeichert ? "Der Datensatz wurde gespeichert" : "Der Datensatz ist schon vorhanden"),
                 qPrintable(meldung));
        if (!gespeichert) {
            // The refused record stays in the form.
            QCOMPARE(w<QLineEdit>("lineKm")->text(), e.km);
            // The refused save must not leave a second cost row that no event names.
            QCOMPARE(TestUmgebung::anzahl("tblkosten"), 1);
        }
    }

    // Two nights at the same campsite at the same price: one cost row serves both.
    void zweiNaechteTeilenDieKosten()
    {
        oeffnen();
        Eingabe e;
        speichern(e);
        e.datum = e.datum.addDays(1);
        speichern(e);
        QCOMPARE(TestUmgebung::anzahl("tblereignis"), 2);
        QCOMPARE(TestUmgebung::anzahl("tblkosten"), 1);
        // The reserved row and "Bergen", which the second save has to find again instead of adding
        // it twice.
        QCOMPARE(TestUmgebung::anzahl("tblorte"), 2);
        QCOMPARE(modell()->rowCount(), 2);
    }

    void ladenFuerBearbeitung()
    {
        // The second record is loaded first, so that a mix-up with the first table row would show
        // in date, reading, category and remark.
        geteiltOeffnen();
        doppelklick("2");
        QVERIFY(editModus());
        QCOMPARE(idLabel("labelErg_id")->text(), QString("2"));
        QCOMPARE(idLabel("labelKost_id_f")->text(), QString("1"));
        QCOMPARE(combo("comboReiseAuswahl")->currentText(), QString("Norwegen"));
        QCOMPARE(w<QDateEdit>("dateReisekosten")->date(), QDate(2024, 6, 2));
        QCOMPARE(w<QLineEdit>("lineKm")->text(), QString("200"));
        QCOMPARE(combo("comboReisekosten")->currentText(), QString("Hotel"));
        QCOMPARE(combo("comboOrt")->currentText(), QString("Oslo"));
        QCOMPARE(w<QTextEdit>("textReisekosten")->toPlainText(), QString("zwei"));
        // The amount comes without a trailing zero, as someone would type it, while the table
        // shows 12,50 and the Euro field keeps its two decimals.
        QCOMPARE(w<QLineEdit>("lineBetrag")->text(), QString("12,5"));
        QCOMPARE(combo("comboWaehrung")->currentText(), QString("USD"));
        QCOMPARE(w<QLineEdit>("lineFaktor")->text(), QString("1,08"));
        QCOMPARE(w<QLineEdit>("lineEuro")->text(), QString("13,50"));
        QCOMPARE(combo("comboZahlungsweise")->currentText(), QString("bar"));
        QVERIFY(!DialogAntworter::sichtbareMeldung());

        // Another row while one is loaded simply loads that one.
        doppelklick("1");
        // No cancelling is needed in between: each field is replaced by the values of the new
        // record.
        QCOMPARE(idLabel("labelErg_id")->text(), QString("1"));
        QCOMPARE(combo("comboReisekosten")->currentText(), QString("Camping"));
        QVERIFY(editModus());
    }

    void aendernTeiltNichtMit_data()
    {
        QTest::addColumn<bool>("mitTanken");
        QTest::newRow("zwei Reisekosten") << false;
        QTest::newRow("und ein Tankvorgang") << true;
    }
    // Changing one event of a shared cost row must give that event a row of its own. The others
    // keep the old one, a refuelling included, even though this window does not list it.
    void aendernTeiltNichtMit()
    {
        QFETCH(bool, mitTanken);
        geteiltOeffnen(mitTanken);
        doppelklick("1");
        betragTippen("20");
        waehle(combo("comboWaehrung"), "CHF");
        waehle(combo("comboZahlungsweise"), "EC-Karte");
        combo("comboOrt")->setEditText("Tromsø");
        DialogAntworter antworter;
        antworter.ja();
        klick("pushUpdate");
        QVERIFY(sichtbarerText().contains("Das Update war erfolgreich"));
        // 20 CHF come to 21.0 Euro, which is a factor of 1.05. The event now names a new cost row
        // with currency 4 and payment 5.
        QCOMPARE(TestUmgebung::kostenVon("1"), QString("20.0|4|5|21.0"));
        QCOMPARE(TestUmgebung::kostenVon("2"), QString("12.5|2|7|13.5"));
        if (mitTanken)
            QCOMPARE(TestUmgebung::kostenVon("3"), QString("12.5|2|7|13.5"));
        QCOMPARE(
            TestUmgebung::text("SELECT o.ort_bezeichnung FROM tblereignis e JOIN tblorte o ON o.ort_id = e.ort_id_f "
                               "WHERE erg_id = 1"),
            QString::fromUtf8("Tromsø"));
        QCOMPARE(TestUmgebung::text("SELECT ort_id_f FROM tblereignis WHERE erg_id = 2"), QString("2"));
        // The old shared row and the new one, no more.
        QCOMPARE(TestUmgebung::anzahl("tblkosten"), 2);
        QVERIFY(neuModus());
        QCOMPARE(modell()->index(zeileVon("1"), 9).data().toString(), QString("20,00"));
        QCOMPARE(modell()->index(zeileVon("2"), 9).data().toString(), QString("12,50"));
    }

    // A cost row of its own: the change leaves no row behind that nobody names.
    void aendernEinesEigenenKostensatzes()
    {
        zweiGeteilte();
        // Leaves event 1 as the only user of cost row 1. Done before opening, so the window does
        // not list event 2 at all.
        QVERIFY(TestUmgebung::sql("DELETE FROM tblereignis WHERE erg_id = 2"));
        oeffnen();
        waehle(combo("comboReiseAuswahl"), "Norwegen");
        doppelklick("1");
        betragTippen("14");
        combo("comboOrt")->setEditText("");
        DialogAntworter antworter;
        antworter.ja();
        klick("pushUpdate");
        // 14 x 1.08 = 15.12; currency and payment are kept from the loaded record. Together with
        // the single cost row below this allows either way: the old row rewritten, or a new one
        // made and the old one removed.
        QCOMPARE(TestUmgebung::kostenVon("1"), QString("14.0|2|7|15.12"));
        QCOMPARE(TestUmgebung::anzahl("tblkosten"), 1);
        // Clearing the place leads back to the reserved row, not to NULL.
        QCOMPARE(TestUmgebung::text("SELECT ort_id_f FROM tblereignis WHERE erg_id = 1"), QString("1"));
        // Oslo had no other user and stays all the same: a known place, still offered.
        QCOMPARE(TestUmgebung::text("SELECT ort_bezeichnung FROM tblorte WHERE ort_id = 2"), QString("Oslo"));
        QVERIFY(combo("comboOrt")->findText("Oslo") > 0);
    }

    // Three ways to turn the question down: its button, the Escape key and closing the window. All
    // of them have to count as a no.
    void aendernVerneint_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::newRow("Nein und Zurueck") << "pushBackWarnung";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("Schliessen") << "schliessen";
    }
    void aendernVerneint()
    {
        QFETCH(QString, antwort);
        geteiltOeffnen();
        const QString vorher = stand();
        const QByteArray bytes = datei();
        doppelklick("1");
        betragTippen("99");
        // Cost, category and place are all changed, so that a write to any of the tables would be
        // noticed.
        waehle(combo("comboReisekosten"), "Hotel");
        combo("comboOrt")->setEditText("Neuer Ort");
        DialogAntworter antworter;
        antworter.antwort(antwort);
        klick("pushUpdate");
        QCOMPARE(antworter.offen(), 0);
        QCOMPARE(stand(), vorher);
        QCOMPARE(datei(), bytes);
        // A declined change ends the editing and drops the input. A failed one is different: there
        // the record stays loaded, see aendernScheitertOhneSpuren().
        QVERIFY(neuModus());
        QCOMPARE(w<QLineEdit>("lineBetrag")->text(), QString());
    }

    // The event update or the cost row for the new values fails: nothing is changed, nothing reported as done.
    void aendernScheitertOhneSpuren_data()
    {
        QTest::addColumn<QString>("sperre");
        QTest::addColumn<QString>("meldung");
        // The trigger fires when erg_km is among the columns the UPDATE sets, even if its value
        // stays the same. The test does not touch the reading, so the window has to write that
        // column with each change.
        QTest::newRow("Ereignis") << "UPDATE OF erg_km ON tblereignis" << "Das Update war NICHT erfolgreich!";
        QTest::newRow("neuer Kostenbetrag") << "INSERT ON tblkosten" << "Das Update war NICHT erfolgreich!";
        // The place component tells this failure itself.
        QTest::newRow("Ort") << "INSERT ON tblorte" << "Der Datensatz konnte NICHT gespeichert werden";
    }
    void aendernScheitertOhneSpuren()
    {
        QFETCH(QString, sperre);
        QFETCH(QString, meldung);
        geteiltOeffnen();
        QVERIFY(TestUmgebung::sql("CREATE TRIGGER sperre BEFORE " + sperre + " BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
        const QString vorher = stand();
        doppelklick("1");
        // A new amount and a new place are both needed: without them no row would be inserted into
        // tblkosten or tblorte, and those two triggers would have nothing to stop.
        betragTippen("77");
        combo("comboOrt")->setEditText("Neuer Ort");
        DialogAntworter antworter;
        antworter.ja();
        klick("pushUpdate");
        QVERIFY2(sichtbarerText().contains(meldung), qPrintable(sichtbarerText()));
        // Place, cost and event are handled in turn, but the failure of one must not be reported
        // again by the next.
        QCOMPARE(sichtbareMeldungen(), 1);
        QCOMPARE(stand(), vorher);
        // Nothing is lost: the record stays loaded with the user's input.
        QVERIFY(editModus());
        QCOMPARE(w<QLineEdit>("lineBetrag")->text(), QString("77"));
    }

    // The amount is checked before the user is asked to confirm. No answer is registered here, and
    // the log of questions has to stay empty.
    void aendernBrauchtBetragUndWaehrung()
    {
        geteiltOeffnen();
        const QString vorher = stand();
        doppelklick("1");
        betragTippen("");
        DialogAntworter antworter;
        klick("pushUpdate");
        QVERIFY(sichtbarerText().contains("Bitte Betrag UND Währung eingeben"));
        QCOMPARE(stand(), vorher);
        QVERIFY(editModus());
        QVERIFY(antworter.protokoll().isEmpty());
    }

    void abbrechenUndNeuerDatensatz_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<bool>("waehrungsformular");
        QTest::newRow("Abbrechen") << "pushUpdateAbbrechen" << false;
        QTest::newRow("Neuer Datensatz") << "pushDatenNeu" << false;
        // The open currency form holds the amount read-only; the new record must take a typed amount.
        QTest::newRow("Abbrechen, Waehrungsformular offen") << "pushUpdateAbbrechen" << true;
        QTest::newRow("Neuer Datensatz, Waehrungsformular offen") << "pushDatenNeu" << true;
    }
    // Both ways out of editing have to leave the same state: an empty form in new mode, with the
    // currency form closed and the amount open for typing again.
    void abbrechenUndNeuerDatensatz()
    {
        QFETCH(QString, knopf);
        QFETCH(bool, waehrungsformular);
        geteiltOeffnen();
        const QString vorher = stand();
        doppelklick("1");
        if (waehrungsformular)
            klick("pushWaehrungsformular");
        klick(knopf);
        QVERIFY(neuModus());
        QCOMPARE(stand(), vorher);
        QCOMPARE(w<QLineEdit>("lineBetrag")->text(), QString());
        QVERIFY(!w<QLineEdit>("lineBetrag")->isReadOnly());
        QVERIFY(w<QWidget>("frameWaehrung")->isHidden());
        QCOMPARE(w<QLineEdit>("lineKm")->text(), QString());

        // The next save is a new record; the one loaded before stays as it was.
        Eingabe e;
        // An amount that differs from the fixture, so the new cost row cannot be taken for the
        // shared one.
        e.betrag = "8";
        speichern(e);
        // The two from the fixture and the new one. Had an id of the loaded record been left over,
        // the save might have overwritten that record instead.
        QCOMPARE(TestUmgebung::anzahl("tblereignis"), 3);
        // The new event is found by its id, the highest in the table.
        QCOMPARE(TestUmgebung::text("SELECT kost_betrag FROM tblkosten k JOIN tblereignis e ON e.kost_id_f = "
                                    "k.kost_id WHERE e.erg_id = (SELECT max(erg_id) FROM tblereignis)"),
                 QString("8"));
        QCOMPARE(TestUmgebung::kostenVon("1"), QString("12.5|2|7|13.5"));
        QCOMPARE(TestUmgebung::text("SELECT erg_bemerkungen FROM tblereignis WHERE erg_id = 1"), QString("eins"));
    }

    void loeschenGibtKostenMitDemLetztenFrei_data()
    {
        QTest::addColumn<bool>("mitTanken");
        QTest::newRow("zwei Reisekosten") << false;
        QTest::newRow("und ein Tankvorgang") << true;
    }
    // A cost row may go only with the last event that names it, whoever that is. After event 1 is
    // deleted, event 2 still uses it; after event 2 it depends on the refuelling, so the row stays
    // in one case and is removed in the other.
    void loeschenGibtKostenMitDemLetztenFrei()
    {
        QFETCH(bool, mitTanken);
        geteiltOeffnen(mitTanken);
        DialogAntworter antworter;
        doppelklick("1");
        antworter.ja();
        klick("pushDelete");
        QVERIFY(sichtbarerText().contains("Der Datensatz wurde gelöscht"));
        QCOMPARE(TestUmgebung::anzahl("tblkosten"), 1);
        QCOMPARE(TestUmgebung::kostenVon("2"), QString("12.5|2|7|13.5"));
        QCOMPARE(zeileVon("1"), -1);
        // The place is still used by the other trip cost.
        QCOMPARE(TestUmgebung::text("SELECT ort_bezeichnung FROM tblorte WHERE ort_id = 2"), QString("Oslo"));

        doppelklick("2");
        antworter.ja();
        klick("pushDelete");
        QCOMPARE(TestUmgebung::anzahl("tblkosten"), mitTanken ? 1 : 0);
        if (mitTanken)
            QCOMPARE(TestUmgebung::kostenVon("3"), QString("12.5|2|7|13.5"));
        // The place stays after its last user, still offered for the next record; so does the reserved row.
        QCOMPARE(TestUmgebung::anzahl("tblorte"), 2);
        QCOMPARE(TestUmgebung::text("SELECT ort_bezeichnung FROM tblorte WHERE ort_id = 2"), QString("Oslo"));
        QVERIFY(combo("comboOrt")->findText("Oslo") > 0);
        QCOMPARE(TestUmgebung::text("SELECT COUNT(*) FROM tblorte WHERE ort_id = 1"), QString("1"));
        // All ten categories are still there: deleting a cost must not reach the list it was filed
        // under.
        QCOMPARE(TestUmgebung::anzahl("tblreisekosten"), 10);
        QCOMPARE(modell()->rowCount(), 0);
        QVERIFY(neuModus());
    }

    // A trip cost moved to another place leaves the old one as it is, also after its last user.
    void anderenOrtWaehlenBehaeltDenAlten()
    {
        geteiltOeffnen();
        // A contact is a user of the place outside the trip costs. It names "Oslo", so the place
        // is still in use after both events have moved away.
        QVERIFY(TestUmgebung::sql("INSERT INTO tblkontakt (kon_nachname, ort_id_f) VALUES ('Berg', 2)"));
        DialogAntworter antworter;
        // The second round types "Bergen" again, which the first has already made a place. The
        // list at the end holds it once, so it was reused.
        for (const char *erg : {"1", "2"}) {
            doppelklick(erg);
            combo("comboOrt")->setEditText("Bergen");
            antworter.ja();
            klick("pushUpdate");
            QVERIFY(sichtbarerText().contains("Das Update war erfolgreich"));
        }
        // The contact still names Oslo.
        QCOMPARE(TestUmgebung::text("SELECT ort_bezeichnung FROM tblorte WHERE ort_id = 2"), QString("Oslo"));
        // From here on nobody names "Oslo". Moving both events on to "Trondheim" then takes the
        // last user from "Bergen" too, and both places have to outlast that.
        QVERIFY(TestUmgebung::sql("DELETE FROM tblkontakt"));
        doppelklick("1");
        combo("comboOrt")->setEditText("Trondheim");
        antworter.ja();
        klick("pushUpdate");
        doppelklick("2");
        combo("comboOrt")->setEditText("Trondheim");
        antworter.ja();
        klick("pushUpdate");
        QCOMPARE(
            TestUmgebung::text("SELECT GROUP_CONCAT(IFNULL(ort_bezeichnung, '-'), '|') FROM tblorte ORDER BY ort_id"),
            QString("-|Oslo|Bergen|Trondheim"));
    }

    // Declining a deletion also leaves the edit mode, and both records are still listed.
    void loeschenVerneint()
    {
        geteiltOeffnen();
        const QByteArray bytes = datei();
        doppelklick("1");
        DialogAntworter antworter;
        antworter.nein();
        klick("pushDelete");
        QCOMPARE(datei(), bytes);
        QVERIFY(neuModus());
        QCOMPARE(modell()->rowCount(), 2);
    }

    void loeschenScheitert()
    {
        geteiltOeffnen();
        QVERIFY(TestUmgebung::sql("CREATE TRIGGER sperre BEFORE DELETE ON tblkosten "
                                  "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
        // The trigger sits on tblkosten, so it only takes effect if the cost row is really to be
        // deleted. For that, event 1 has to be its last user. This happens behind the open window,
        // whose table still shows event 2.
        QVERIFY(TestUmgebung::sql("DELETE FROM tblereignis WHERE erg_id = 2"));
        const QString vorher = stand();
        doppelklick("1");
        DialogAntworter antworter;
        antworter.ja();
        klick("pushDelete");
        QVERIFY(sichtbarerText().contains("Der Datensatz konnte nicht gelöscht werden"));
        // By the time the cost row refuses to go, the event may already be deleted; it has to come
        // back, and the record stays loaded.
        QCOMPARE(stand(), vorher);
        QVERIFY(editModus());
    }

    // A currency with a small factor, made in the cost panel: saved, listed and loaded with its full factor.
    void kleinerFaktorGespeichertGelistetGeladen()
    {
        // The factor 0.0063 tells whether it is rounded somewhere on the way: 1000 x 0.0063 =
        // 6.30, while two decimals would make it 0.01 and the result 10.00.
        oeffnen();
        Eingabe e;
        // Only a stand-by choice, as the new currency does not exist yet; taking over the currency
        // form replaces it.
        e.waehrung = "Euro";
        erfassen(e);
        // Typed before the currency form opens, because the open form holds the amount read-only.
        betragTippen("1000");
        klick("pushWaehrungsformular");
        klick("pushWaehrungNeu");
        w<QLineEdit>("lineDeviseNeu")->setText("IDR (Rupiah)");
        w<QLineEdit>("lineFaktorZuEuro")->setText("0,0063");
        klick("pushUebernahmeWae");
        QCOMPARE(w<QLineEdit>("lineFaktor")->text(), QString("0,0063"));
        klick("pushSpeichern");
        QVERIFY(sichtbarerText().contains("Der Datensatz wurde gespeichert"));
        QCOMPARE(TestUmgebung::text(
                     "SELECT w.kostWae_bezeichnung FROM tblereignis e JOIN tblkosten k ON k.kost_id = e.kost_id_f "
                     "JOIN tblkostenwaehrung w ON w.kostWae_id = k.kostWae_id_f"),
                 QString("IDR (Rupiah)"));
        QCOMPARE(modell()->rowCount(), 1);
        QCOMPARE(modell()->index(0, 9).data().toString(), QString("1000,00"));
        QCOMPARE(modell()->index(0, 10).data().toString(), QString("6,30"));

        // A new window knows the currency only from the database, so this shows what was stored
        // and not what the cost panel still remembered.
        oeffnen();
        waehle(combo("comboReiseAuswahl"), "Norwegen");
        doppelklick(TestUmgebung::text("SELECT erg_id FROM tblereignis"));
        QCOMPARE(combo("comboWaehrung")->currentText(), QString("IDR (Rupiah)"));
        QCOMPARE(w<QLineEdit>("lineFaktor")->text(), QString("0,0063"));
        QCOMPARE(w<QLineEdit>("lineEuro")->text(), QString("6,30"));
        QCOMPARE(w<QLineEdit>("lineBetrag")->text(), QString("1000"));
    }

    // Round amounts of small currencies: listed, loaded and changed as typed, never as "1e+05".
    void grosseRundeBetraege()
    {
        oeffnen();
        Eingabe e;
        e.betrag = "100000";
        e.waehrung = "IQD (Irak. Dinar)";
        speichern(e);
        QVERIFY(sichtbarerText().contains("Der Datensatz wurde gespeichert"));
        QCOMPARE(modell()->index(0, 9).data().toString(), QString("100000,00"));
        // 100000 x 0.00067 = 67.00.
        QCOMPARE(modell()->index(0, 10).data().toString(), QString("67,00"));

        const QString id = TestUmgebung::text("SELECT erg_id FROM tblereignis");
        // Remembered in order to show below that the change keeps the same cost row.
        const QString kostId = TestUmgebung::text("SELECT kost_id_f FROM tblereignis");
        doppelklick(id);
        QCOMPARE(w<QLineEdit>("lineBetrag")->text(), QString("100000"));
        QCOMPARE(w<QLineEdit>("lineEuro")->text(), QString("67,00"));
        // The loaded text has to pass the field's own validator, just as if it had been typed; a
        // form with an exponent would stand in the way of saving it again.
        QVERIFY(w<QLineEdit>("lineBetrag")->hasAcceptableInput());
        // The cost is not touched. Its amount still goes through the field as text, and only if it
        // is read back as the same number does the event keep its cost row.
        w<QTextEdit>("textReisekosten")->setPlainText("nur die Bemerkung");
        DialogAntworter antworter;
        antworter.ja();
        klick("pushUpdate");
        QVERIFY(sichtbarerText().contains("Das Update war erfolgreich"));
        QCOMPARE(TestUmgebung::anzahl("tblkosten"), 1);
        QCOMPARE(TestUmgebung::text("SELECT kost_id_f FROM tblereignis"), kostId);
        QCOMPARE(TestUmgebung::kostenVon(id), QString("100000.0|13|7|67.0"));
    }

    // Readings the integer column holds exactly; a longer one cannot be typed.
    void kmNurGanzeZahlen_data()
    {
        // The limit is the number of digits. A signed 64-bit integer ends at 9223372036854775807,
        // which has 19 digits, so every number of 18 digits fits while some of 19 do not. The
        // 19-digit value used here would fit, and is refused for its length.
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<int>("zustand");
        // The reading is optional, so an empty field has to be acceptable.
        QTest::newRow("leer") << "" << int(QValidator::Acceptable);
        QTest::newRow("Ziffern") << "123456" << int(QValidator::Acceptable);
        QTest::newRow("achtzehn Stellen") << "123456789012345678" << int(QValidator::Acceptable);
        // Invalid, and not Intermediate, is what keeps a character from being typed at all.
        QTest::newRow("neunzehn Stellen") << "1234567890123456789" << int(QValidator::Invalid);
        QTest::newRow("Komma") << "12,5" << int(QValidator::Invalid);
        QTest::newRow("Minus") << "-5" << int(QValidator::Invalid);
    }
    void kmNurGanzeZahlen()
    {
        QFETCH(QString, eingabe);
        QFETCH(int, zustand);
        oeffnen();
        // validate() takes text and cursor position by reference and may change both, so it gets
        // copies.
        QString t = eingabe;
        int pos = 0;
        QCOMPARE(int(w<QLineEdit>("lineKm")->validator()->validate(t, pos)), zustand);
    }

    void zurueckZurStartseite()
    {
        QMainWindow start;
        start.show();
        // Owned by its parent, which destroys it at the end of the test. Handing it to m_f as well
        // would give it a second owner.
        auto *fenster = new MainReisekosten(&start);
        // Hidden first, so that the start window can only be visible at the end if the button
        // brought it back.
        start.hide();
        Fensterhilfe::zeigen(fenster);
        fenster->findChild<QPushButton *>("pushBackStart")->click();
        QVERIFY(!fenster->isVisible());
        QVERIFY(start.isVisible());
        QCOMPARE(fenster->parentWidget(), &start);
    }

    // The first size must leave some height free on the screen's usable area, which excludes task
    // bars; the width may fill it. After that, turning the wheel over a field without focus must
    // not change its value, as it would when someone scrolls through the form.
    void ersteGroesseUndMausrad()
    {
        oeffnen();
        const QSize frei = m_f->screen()->availableGeometry().size();
        QVERIFY(m_f->height() < frei.height());
        QVERIFY(m_f->width() <= frei.width());

        for (const char *name : {"comboReisekosten", "comboWaehrung", "dateReisekosten"}) {
            QWidget *feld = w<QWidget>(name);
            // Puts the focus elsewhere in each round, so the field under the wheel is one the user
            // is not working in.
            w<QTextEdit>("textReisekosten")->setFocus();
            const auto wert = [feld] {
                if (auto *d = qobject_cast<QDateEdit *>(feld))
                    return d->date().toString(Qt::ISODate);
                return qobject_cast<QComboBox *>(feld)->currentText();
            };
            // An entry in the middle: at either end of the list a wheel step could have no effect
            // for lack of a neighbour, and the check would prove nothing.
            if (auto *c = qobject_cast<QComboBox *>(feld))
                c->setCurrentIndex(2);
            const QString vorher = wert();
            const QPointF mitte(20, feld->height() / 2.0);
            // One notch of an ordinary wheel, 120 units, turned downwards. sendEvent() delivers it
            // at once, so the value can be compared on the next line.
            QWheelEvent rad(mitte, feld->mapToGlobal(mitte), QPoint(), QPoint(0, -120), Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(feld, &rad);
            QCOMPARE(wert(), vorher);
        }
    }

    void englischeOberflaeche()
    {
        QTranslator englisch;
        QVERIFY(englisch.load(":/i18n/kavi_en_US"));
        // Installed before the window is built, because texts set during construction are
        // translated at that moment.
        QCoreApplication::installTranslator(&englisch);
        zweiGeteilte();
        oeffnen();
        QTabWidget *tabs = w<QTabWidget>("tabKostenShow");
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QString("Cost module"));
        QCOMPARE(w<QPushButton>("pushSpeichern")->text(), QString("Submit data"));
        QCOMPARE(modell()->headerData(8, Qt::Horizontal).toString(), QString("Cost category"));
        // The id headings are column names and stay as they are; the headings of the visible
        // columns are translated.
        QCOMPARE(modell()->headerData(0, Qt::Horizontal).toString(), QString("erg_id"));
        waehle(combo("comboReiseAuswahl"), "Norwegen");
        // The database holds the German name "Sonstige"; the translation happens on display, in
        // the list as well as in the table.
        QCOMPARE(combo("comboReisekosten")->itemText(0), QString("Other"));
        QCOMPARE(modell()->index(zeileVon("2"), 8).data().toString(), QString("Hotel"));
        // Category 5 is "Gebühren". "Hotel" reads the same in both languages and would not show
        // whether the table translates. The row is changed behind the window, hence the call to
        // db_lesen().
        QVERIFY(TestUmgebung::sql("UPDATE tblereignis SET reisekost_id_f = 5 WHERE erg_id = 1"));
        m_f->db_lesen();
        QCOMPARE(modell()->index(zeileVon("1"), 8).data().toString(), QString("Fees"));
        // Trip and category already have a choice, so the missing amount is what the refusal is
        // about.
        klick("pushSpeichern");
        QVERIFY2(sichtbarerText().contains("Please enter amount AND currency"), qPrintable(sichtbarerText()));
        // The window goes first, because removing a translator sends a language change to the
        // widgets that still exist.
        m_f.reset();
        QCoreApplication::removeTranslator(&englisch);
    }
};

KAVI_TEST_MAIN(TestMainReisekosten)
#include "tst_mainreisekosten.moc"
