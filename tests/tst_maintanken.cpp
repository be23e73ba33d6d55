// The refuelling window: lists and the vehicle profile, the kilometre and date questions, saving with
// its refusals and duplicate test, the three tables with their marks and loading a record with the
// youngest-record lock, each checked in the database file.
#include "dialogantworter.h"
#include "fensterhilfe.h"
#include "fahrzeug.h"
#include "mainkosten.h"
#include "maintanken.h"
#include "meldung.h"
#include "testumgebung.h"
#include "zahlen.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTranslator>

#include <memory>

namespace {
// Result and refusal messages of the window stay on screen without blocking, so a test can read
// them after the click has returned. Questions are modal instead, and a test finds their texts in
// the protocol of its DialogAntworter.
QString sichtbarerText()
{
    return DialogAntworter::sichtbareMeldungsTexte();
}

// Every row of the tables a refuelling touches.
QString stand()
{
    // Tests take this text before and after an action and compare the two. Equality shows that a
    // refused or rolled back action left no row behind, not even a place or cost row made on the
    // way. The stored results in tblverbrauch are not part of it, so a test that cares about them
    // counts them itself.
    return TestUmgebung::stand({"tblereignis", "tbltanken", "tblkosten", "tblorte"});
}

// The quantities row of the newest event: unit, kind, quantity, litres, kilograms, full, flags.
QString neueTankzeile()
{
    // quote() keeps NULL, an empty text and a number apart and stops a NULL from turning the whole
    // joined text into NULL. A Diesel refuelling of 50 litres reads 1|1|50.0|50.0|''|Ja|0|0, where
    // '' is the kilogram column holding an empty text. "Newest" goes by erg_id, not by date, so a
    // backfilled record counts as the newest too.
    return TestUmgebung::text(
        "SELECT t.volEinh_id_f || '|' || t.tankKat_id_f || '|' || quote(t.tank_menge) || '|' || "
        "quote(t.tank_mengeLiter) || '|' || quote(t.tank_mengeKg) || '|' || t.tank_voll || '|' || "
        "t.tank_kostenLuecke || '|' || t.tank_reiheNeustart FROM tblereignis e JOIN tbltanken t ON "
        "t.tank_id = e.tank_id_f ORDER BY e.erg_id DESC LIMIT 1");
}

// The defaults make a complete Diesel refuelling that can be saved, so a test changes just the
// field it is about. An empty trip, kind, unit, full mark, amount or currency makes erfassen skip
// that step and leave the widget as it is. Quantity, reading, place and remarks are written even
// when empty. Under the English translation the list texts have to be replaced, for example voll
// by "Yes".
struct Eingabe
{
    QString reise = "Norwegen";
    QString kat = "Diesel";
    QString menge = "50";
    QString einheit = "Liter";
    QString voll = "Ja";
    QDate datum = QDate(2024, 6, 10);
    QString km = "12345";
    QString ort = "Aral Bergen";
    QString bemerkung = "voll bis oben";
    QString betrag = "80,50";
    QString waehrung = "Euro";
};

// A stored refuelling with its own quantities row, which carries the tank_id of the event.
struct Satz
{
    // The event number and the date are the two values without a default. The number also becomes
    // the tank_id in ablegen, so two records of one test need different numbers even when their
    // quantities are the same.
    Satz(int erg, const QString &datum)
        : erg(erg)
        , datum(datum)
    {
    }
    int erg;
    QString datum;
    // Trip 4 is Norwegen from init. The kinds are 1 Diesel, 2 Benzin, 3 Gas and 4 AdBlue, as the
    // tables and the unit tests show them.
    int reise = 4;
    int kat = 1;
    // A null variant is stored as NULL, which is how a gas record or one without a reading looks.
    // A reading of 0 is a different case and has to be given as such.
    QVariant km;
    QVariant menge = 50;
    int einheit = 1;
    QVariant liter = 50;
    // An empty text, not NULL, because that is what saving a Diesel record in the window leaves in
    // the kilogram column.
    QVariant kg = QString("");
    QString voll = "Ja";
    // Left null, the event has no cost row although luecke is 0. The table shows such a record
    // with a dash, just like one whose gap flag is set.
    QVariant kost;
    int luecke = 0;
    int neustart = 0;
    QString bemerkung;
    int ort = 1;
    // The setters return the object itself, so a record can be built in one expression and handed
    // to ablegen. The temporary lives until that call is over, and ablegen keeps no reference to
    // it.
    Satz &mitReise(int w)
    {
        reise = w;
        return *this;
    }
    Satz &mitKat(int w)
    {
        kat = w;
        return *this;
    }
    Satz &mitKm(const QVariant &w)
    {
        km = w;
        return *this;
    }
    Satz &mitMenge(const QVariant &w)
    {
        menge = w;
        return *this;
    }
    Satz &mitEinheit(int w)
    {
        einheit = w;
        return *this;
    }
    Satz &mitLiter(const QVariant &w)
    {
        liter = w;
        return *this;
    }
    Satz &mitKg(const QVariant &w)
    {
        kg = w;
        return *this;
    }
    Satz &mitVoll(const QString &w)
    {
        voll = w;
        return *this;
    }
    Satz &mitKost(const QVariant &w)
    {
        kost = w;
        return *this;
    }
    Satz &mitLuecke(int w)
    {
        luecke = w;
        return *this;
    }
    Satz &mitNeustart(int w)
    {
        neustart = w;
        return *this;
    }
    Satz &mitBemerkung(const QString &w)
    {
        bemerkung = w;
        return *this;
    }
    Satz &mitOrt(int w)
    {
        ort = w;
        return *this;
    }
};

bool ablegen(const Satz &s)
{
    // Writes straight into the tables, past the checks of the window, so a test can also store
    // states the form would refuse. The quantities row goes first and the event is skipped if that
    // fails. A cost row named in kost is not made here; the test inserts it. The fixed remark 'vom
    // ersten' differs from the event's own remark, so a table or form reading the wrong column is
    // noticed. The 6 is the event kind the window treats as refuelling.
    return TestUmgebung::sql("INSERT INTO tbltanken (tank_id, volEinh_id_f, tankKat_id_f, tank_menge, "
                             "tank_mengeLiter, tank_mengeKg, tank_voll, tank_bemerkungen, tank_kostenLuecke, "
                             "tank_reiheNeustart) VALUES (?, ?, ?, ?, ?, ?, ?, 'vom ersten', ?, ?)",
                             {s.erg, s.einheit, s.kat, s.menge, s.liter, s.kg, s.voll, s.luecke, s.neustart})
           && TestUmgebung::sql("INSERT INTO tblereignis (erg_id, reise_id_f, ort_id_f, kost_id_f, reisekost_id_f, "
                                "tank_id_f, erg_dat_von, erg_km, erg_bemerkungen) VALUES (?, ?, ?, ?, 6, ?, ?, ?, ?)",
                                {s.erg, s.reise, s.ort, s.kost, s.erg, s.datum, s.km, s.bemerkung});
}

// Two Diesel refuellings of Norwegen naming one quantities row (1) and one cost row (1).
bool zweiTeilen()
{
    // Event 2 is the younger one, at 2024-05-10 with 1400 km, so it loads unlocked and can be
    // changed or deleted, while event 1 is older and loads locked. Each has its own remark, and
    // the shared quantities row carries a third, 'geteilt'. That way a test can tell which of the
    // rows a change has written to.
    return TestUmgebung::sql("INSERT INTO tblkosten (kost_id, kostWae_id_f, bezArt_id_f, kost_betrag, "
                             "kost_betragEuro) VALUES (1, 1, 7, 80.5, 80.5)")
           && TestUmgebung::sql("INSERT INTO tbltanken (tank_id, volEinh_id_f, tankKat_id_f, tank_menge, "
                                "tank_mengeLiter, tank_mengeKg, tank_voll, tank_bemerkungen, tank_kostenLuecke, "
                                "tank_reiheNeustart) VALUES (1, 1, 1, 50, 50, '', 'Ja', 'geteilt', 0, 0)")
           && TestUmgebung::sql("INSERT INTO tblereignis (erg_id, reise_id_f, ort_id_f, kost_id_f, reisekost_id_f, "
                                "tank_id_f, erg_dat_von, erg_km, erg_bemerkungen) VALUES (1, 4, 1, 1, 6, 1, "
                                "'2024-05-01', 1000, 'erster'), (2, 4, 1, 1, 6, 1, '2024-05-10', 1400, 'zweiter')");
}

// What one event shows: its own columns, its quantities row and its cost row.
QString satzBild(int ergId)
{
    // The picture has three parts divided by '#': event, quantities, cost. Tests compare it whole
    // or look for a piece, such as "#1|1|40.0|40.0|Ja|" for a changed quantity. The LEFT JOIN
    // keeps a record without a cost row in the result; its joined cost text is then NULL and
    // ifnull turns it into '-'.
    return TestUmgebung::text(
        "SELECT e.reise_id_f || '|' || e.ort_id_f || '|' || quote(e.kost_id_f) || '|' || e.tank_id_f || '|' "
        "|| e.erg_dat_von || '|' || quote(e.erg_km) || '|' || e.erg_bemerkungen || '#' || t.volEinh_id_f || '|' "
        "|| t.tankKat_id_f || '|' || t.tank_menge || '|' || t.tank_mengeLiter || '|' || t.tank_voll || '|' || "
        "t.tank_bemerkungen || '|' || t.tank_kostenLuecke || '|' || t.tank_reiheNeustart || '#' || "
        "ifnull(k.kostWae_id_f || '|' || k.bezArt_id_f || '|' || k.kost_betrag || '|' || k.kost_betragEuro, "
        "'-') FROM tblereignis e JOIN tbltanken t ON t.tank_id = e.tank_id_f LEFT JOIN tblkosten k ON "
        "k.kost_id = e.kost_id_f WHERE e.erg_id = ?",
        {ergId});
}

// Refuellings of two trips sharing a quantities row, a cost row shared with a trip cost, an unused
// quantities row, a day trip, a stored result and a place.
bool resetBestand()
{
    // Events 1 and 2 belong to trip 4, event 3 to trip 5. Quantities row 1 is used by events 1 and
    // 3, row 2 by event 2, row 9 by none. Cost row 1 is also used by event 10, which is no
    // refuelling, since its kind is 3 and not 6. So a reset of trip 4 has to spare quantities row
    // 1 and cost row 1, and events 10 and 11 stay in either kind of reset.
    return TestUmgebung::sql("INSERT INTO tblkosten (kost_id, kostWae_id_f, bezArt_id_f, kost_betrag, "
                             "kost_betragEuro) VALUES (1, 1, 7, 10, 10), (2, 1, 7, 20, 20), (3, 1, 7, 30, 30)")
           && TestUmgebung::sql("INSERT INTO tbltanken (tank_id, volEinh_id_f, tankKat_id_f, tank_menge, tank_voll, "
                                "tank_kostenLuecke, tank_reiheNeustart) VALUES (1, 1, 1, 50, 'Ja', 0, 0), "
                                "(2, 1, 1, 40, 'Ja', 0, 0), (9, 1, 1, 5, 'Ja', 0, 0)")
           && TestUmgebung::sql("INSERT INTO tblorte (ort_id, ort_bezeichnung) VALUES (2, 'Oslo')")
           && TestUmgebung::sql("INSERT INTO tblereignis (erg_id, reise_id_f, ort_id_f, kost_id_f, reisekost_id_f, "
                                "tank_id_f, erg_dat_von, erg_km) VALUES (1, 4, 2, 1, 6, 1, '2024-05-01', 1000), "
                                "(2, 4, 2, 2, 6, 2, '2024-05-02', 1100), (3, 5, 2, 3, 6, 1, '2024-05-03', 1200), "
                                "(10, 4, 2, 1, 3, NULL, '2024-05-01', NULL), (11, 4, 2, NULL, 1, NULL, '2024-05-04', "
                                "NULL)")
           && TestUmgebung::sql("INSERT INTO tblverbrauch (tankKat_id_f, reise_id_f, verb_von, verb_bis) VALUES "
                                "(1, 4, '2024-04-01', '2024-05-01')");
}

QString datenbankPfad()
{
    // The file behind the default connection, which frischeDatenbank sets up anew for each test.
    // The reset puts its copy next to this file.
    return QSqlDatabase::database().databaseName();
}

QStringList sicherungen()
{
    const QFileInfo db(datenbankPfad());
    // Lists what lies beside the database under the name the reset gives its copies, whatever the
    // time at the end of the name. Directories are included, so a copy made as a folder would be
    // counted as well.
    return QDir(db.absolutePath()).entryList({db.fileName() + ".backup_pre_tankreset_*"}, QDir::Files | QDir::Dirs);
}

void profil(const QString &kraftstoff, bool adblue, bool gas)
{
    // The old row goes first, so there is at most one vehicle. An empty fuel leaves the table
    // empty, which means "no profile" and lets the window offer the full list of kinds.
    TestUmgebung::sql("DELETE FROM tblfahrzeug");
    if (!kraftstoff.isEmpty())
        TestUmgebung::sql("INSERT INTO tblfahrzeug (fahrzeug_bez, kraftstoff_haupt, hat_adblue, hat_gas, "
                          "fahrzeug_aktiv) VALUES ('Womo', ?, ?, ?, 1)",
                          {kraftstoff, adblue ? 1 : 0, gas ? 1 : 0});
    // Fahrzeug keeps the loaded profile outside the window and beyond the end of a test. Without
    // this call a new row in the table would not be seen, and without the empty profile in init
    // the one of the previous test would still apply. Call profil before oeffnen, because the
    // window builds its lists when it is made.
    Fahrzeug::laden();
}
} // namespace

using Fensterhilfe::eintraege;
using Fensterhilfe::waehle;

// Each test fills the fresh database, opens the window, works its widgets by name and then
// compares the tables or the shown texts. A slot ending in _data supplies the rows for the slot of
// the same name, and init and cleanup run around each single row, so no row sees the records of
// another.
class TestMainTanken : public QObject
{
    Q_OBJECT

private:
    // Made by oeffnen and destroyed by cleanup, also after a failed test. The tests with a
    // translator reset it themselves, because the window has to be gone before the translation is
    // taken away.
    std::unique_ptr<MainTanken> m_f;

    // The own widget has to be asked for first. Searching the whole tree at once could return a
    // label of the cost panel, and a check of labelKost_id_f would then read the wrong one. The
    // wider search is the fallback for names the window does not have itself. Most callers use the
    // pointer at once, so a wrong name ends the run there.
    template <typename T>
    T *w(const QString &name)
    {
        // The window's own widget of that name; the cost panel has labels of the same names.
        if (T *kind = Fensterhilfe::eigenes<T>(*m_f, name))
            return kind;
        return Fensterhilfe::suche<T>(m_f.get(), name);
    }
    QComboBox *combo(const QString &name) { return w<QComboBox>(name); }
    QLineEdit *zeile(const QString &name) { return w<QLineEdit>(name); }
    QString label(const QString &name) { return w<QLabel>(name)->text(); }
    // Tests keep this pointer while the trip changes and the tables are read again. The window
    // therefore has to refill the model it has; putting a new model into the view would leave
    // those tests looking at the old one.
    QStandardItemModel *modell(const QString &tabelle)
    {
        return qobject_cast<QStandardItemModel *>(w<QTableView>(tabelle)->model());
    }
    void klick(const QString &knopf) { w<QPushButton>(knopf)->click(); }

    // The records, the profile and a translator have to be in place before this call, since the
    // preselected trip, the reference row and the lists are set up on opening. The window gets no
    // parent, so the unique_ptr is its sole owner, and a second call destroys the first window.
    void oeffnen()
    {
        m_f.reset(new MainTanken(nullptr));
        Fensterhilfe::zeigen(m_f.get());
    }
    // The amount is typed rather than set. setText also writes into a read-only field, so the
    // tests that type "999" into a locked amount would prove nothing with it.
    void betragTippen(const QString &b) { Fensterhilfe::tippen(w<QLineEdit>("lineBetrag"), b); }
    // In the order a user goes: the kind presets the date, so the date comes after it.
    void erfassen(const Eingabe &e)
    {
        if (!e.reise.isEmpty())
            waehle(combo("comboTankenReise"), e.reise);
        // The quantity comes before the kind, because choosing a kind with the quantity still
        // empty brings up a warning. That message would then stand beside the one the test wants
        // to see.
        zeile("lineTankmenge")->setText(e.menge);
        if (!e.kat.isEmpty())
            waehle(combo("comboTankenWas"), e.kat);
        // The unit can be chosen only after the kind: until then its list holds just the blank
        // entry, and a change of the kind fills it anew and puts it back on blank.
        if (!e.einheit.isEmpty())
            waehle(combo("comboVolumen"), e.einheit);
        if (!e.voll.isEmpty())
            waehle(combo("comboVoll"), e.voll);
        w<QDateEdit>("dateTanken")->setDate(e.datum);
        zeile("lineKm")->setText(e.km);
        combo("comboTankenWo")->setEditText(e.ort);
        w<QTextEdit>("textTankenBem")->setPlainText(e.bemerkung);
        if (!e.betrag.isEmpty())
            betragTippen(e.betrag);
        if (!e.waehrung.isEmpty())
            waehle(combo("comboWaehrung"), e.waehrung);
    }
    // Returns when the click is done, with any questions on the way answered by the test's
    // DialogAntworter. That object must therefore exist, with its answers queued, before this
    // call. After a refusal the form keeps its input, and calling this again fills it anew with
    // the changed values.
    void speichern(const Eingabe &e)
    {
        erfassen(e);
        klick("pushSpeichern");
    }
    // Looks for the event number, which stands in the hidden column 0. The result is -1 when the
    // table does not list the record, for example because another trip is shown.
    int zeileVon(const QString &tabelle, const QString &ergId)
    {
        return Fensterhilfe::zeileMit(modell(tabelle), ergId);
    }
    void doppelklick(const QString &tabelle, const QString &ergId)
    {
        // Sends the signal of a double click itself, so the table need not be unfolded or scrolled
        // to the row. Column 6 is the date, which is shown in the fuel and the gas table. The
        // record must be listed, so the trip has to be chosen first. A missing row fails the test
        // here but leaves just this helper.
        const int z = zeileVon(tabelle, ergId);
        QVERIFY2(z >= 0, qPrintable("Zeile fehlt: " + ergId));
        QTableView *t = w<QTableView>(tabelle);
        emit t->doubleClicked(t->model()->index(z, 6));
    }
    // The text as the table shows it, thus "80,50" and not 80.5. For a record that is not listed
    // the row is -1, the index is invalid and the result an empty text, so a check for an empty
    // cell should also make sure the row exists.
    QString zelle(const QString &tabelle, const QString &ergId, int spalte)
    {
        return modell(tabelle)->index(zeileVon(tabelle, ergId), spalte).data().toString();
    }
    // The empty labelErg_id is what tells that no record is loaded. isHidden asks for the button's
    // own state, whereas isVisible would also be false when a parent is not shown.
    bool neuModus()
    {
        return w<QPushButton>("pushSpeichern")->isEnabled() && w<QPushButton>("pushUpdate")->isHidden()
               && w<QPushButton>("pushDelete")->isHidden() && w<QPushButton>("pushUpdateAbbrechen")->isHidden()
               && label("labelErg_id").isEmpty();
    }
    // Place and remarks are left out on purpose: they stay editable in a locked record. The whole
    // group has to be locked, so a single field left open makes this false.
    bool gesperrt()
    {
        return zeile("lineKm")->isReadOnly() && zeile("lineTankmenge")->isReadOnly()
               && w<QDateEdit>("dateTanken")->isReadOnly() && !combo("comboTankenReise")->isEnabled()
               && !combo("comboTankenWas")->isEnabled() && !combo("comboVolumen")->isEnabled()
               && !combo("comboVoll")->isEnabled() && zeile("lineBetrag")->isReadOnly()
               && !combo("comboWaehrung")->isEnabled();
    }
    // Not the opposite of gesperrt: a half locked form fails both. A loaded gas record is such a
    // case, since its kind stays fixed while the quantity can be edited, so the gas test asks for
    // the fields one by one.
    bool frei()
    {
        return !zeile("lineKm")->isReadOnly() && !zeile("lineTankmenge")->isReadOnly()
               && !w<QDateEdit>("dateTanken")->isReadOnly() && combo("comboTankenReise")->isEnabled()
               && combo("comboTankenWas")->isEnabled() && !zeile("lineBetrag")->isReadOnly();
    }

    // Diesel records 1 (older, 80,50 Euro) and 2 (youngest, 60 Euro), each with its own cost row; erg loaded.
    void dieselMitKostenLaden(const QString &erg)
    {
        // With "1" the form ends up locked, with "2" it is free, and the callers use that
        // difference. The amounts 80.5 and 60 differ, so a cost taken from the wrong record shows.
        // Record 3 shares cost row 2 with the youngest Diesel, which means a change to the cost of
        // record 2 must not write into that row.
        QVERIFY(TestUmgebung::sql("INSERT INTO tblkosten (kost_id, kostWae_id_f, bezArt_id_f, kost_betrag, "
                                  "kost_betragEuro) VALUES (1, 1, 7, 80.5, 80.5), (2, 1, 7, 60, 60)"));
        QVERIFY(ablegen(Satz(1, "2024-05-01").mitKm(1000).mitKost(1)));
        QVERIFY(ablegen(Satz(2, "2024-05-10").mitKm(1400).mitKost(2)));
        // The family's last record is Benzin: the youngest Diesel stays free.
        QVERIFY(ablegen(Satz(3, "2024-06-01").mitKat(2).mitKm(1900).mitKost(2)));
        oeffnen();
        waehle(combo("comboTankenReise"), "Norwegen");
        doppelklick("tableTanken", erg);
    }

private slots:
    void init()
    {
        // The fresh database already brings some trips, the general one with id 2 among them, and
        // one place with id 1. Records of the tests name this place by default, and a count of 1
        // in tblorte means that no place was added.
        QVERIFY(TestUmgebung::frischeDatenbank());
        QVERIFY(TestUmgebung::sql("INSERT INTO tblreise (reise_id, reise_bezeichnung) VALUES (4, 'Norwegen'), "
                                  "(5, 'Spanien')"));
        profil({}, false, false);
    }
    // Takes the window down before the next init replaces the database under it.
    void cleanup() { m_f.reset(); }

    void oeffnetImNeuModus()
    {
        QVERIFY(TestUmgebung::sql("INSERT INTO tblorte (ort_id, ort_bezeichnung) VALUES (2, 'Oslo')"));
        oeffnen();
        QCOMPARE(m_f->windowTitle(), QString("Tanken"));
        // The list is in alphabetical order and not in the order of the ids: Norwegen is 4,
        // Spanien 5 and the first entry has id 2. Tests choose by text for that reason.
        QCOMPARE(eintraege(combo("comboTankenReise")),
                 QStringList({"Allgemein - Keine Vivar", "Norwegen", "Sonstige", "Spanien"}));
        QCOMPARE(combo("comboTankenReise")->currentIndex(), 0);
        QCOMPARE(eintraege(combo("comboTankenWas")), QStringList({"", "Diesel", "Benzin", "Gas", "AdBlue"}));
        QCOMPARE(combo("comboTankenWas")->currentIndex(), 0);
        // Before a kind is chosen there is no unit to offer, as the units depend on the kind.
        QCOMPARE(eintraege(combo("comboVolumen")), QStringList({""}));
        QCOMPARE(eintraege(combo("comboVoll")), QStringList({"", "Ja", "Nein"}));
        QCOMPARE(eintraege(combo("comboTankenWo")), QStringList({"", "Oslo"}));
        QVERIFY(combo("comboTankenWo")->isEditable());
        QVERIFY(zeile("lineTankmengeLiter")->isReadOnly() && zeile("lineTankmengeKg")->isReadOnly());
        QCOMPARE(label("labelKmLast"), QString("Das zuletzt eingegebene Datum und der Kilometerstand"));

        // The hidden widgets belong to gas, to a loaded record, to the folded tables or to a last
        // refuelling that does not exist yet. The loop after this one holds the counterpart, so a
        // widget moved from one group to the other is noticed.
        for (const char *name : {"comboVolumen", "comboVoll", "lineTankmengeLiter", "lineTankmengeKg",
                                 "labelDatumKmGas", "labelKmLastGas", "labelDatumKmGasReq", "labelAdblueHinweis",
                                 "pushUpdate", "pushUpdateAbbrechen", "pushDelete", "frameTableTanken", "frameTableGas",
                                 "frameTableAdBlue", "frame_id", "dateTankenLetzter", "lineKmLetzter"})
            QVERIFY2(w<QWidget>(name)->isHidden(), name);
        for (const char *name : {"lineKm", "dateTanken", "pushTableGasToggle", "pushTableAdBlueToggle",
                                 "checkReiheNeustart", "checkKostenLuecke"})
            QVERIFY2(!w<QWidget>(name)->isHidden(), name);
        QVERIFY(neuModus());
        // With no earlier refuelling to follow, the date starts on today. As soon as there is one,
        // the date starts on that of the reference row.
        QCOMPARE(w<QDateEdit>("dateTanken")->date(), QDate::currentDate());
        QVERIFY(!m_f->nachtragModus && !m_f->kostenLuecke && !m_f->reiheNeustart && m_f->nachtragAnkerErgId.isEmpty());

        QTabWidget *tabs = w<QTabWidget>("tabKostenShow");
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->tabText(0), QString("Kosten-Modul"));
        QVERIFY(qobject_cast<MainKosten *>(tabs->widget(0)));
        // Fuel and gas have 13 columns and AdBlue 12. The fuel table has a column for the kind
        // because it holds Diesel and Benzin together, the gas table one for kilograms, and AdBlue
        // needs neither.
        QCOMPARE(modell("tableTanken")->columnCount(), 13);
        QCOMPARE(modell("tableGas")->columnCount(), 13);
        QCOMPARE(modell("tableAdBlue")->columnCount(), 12);
        QVERIFY(!DialogAntworter::sichtbareMeldung());

        // The reading takes digits only.
        QLineEdit *km = zeile("lineKm");
        km->setFocus();
        // Keys are sent one by one so that the input filter of the field takes part; setText would
        // go past a validator. Letters, the minus and the comma are dropped, and the digits around
        // them stay.
        QTest::keyClicks(km, "12a3-4,5");
        QCOMPARE(km->text(), QString("12345"));
        QLineEdit *menge = zeile("lineTankmenge");
        menge->setFocus();
        // The first comma is kept as the decimal sign and the second is refused: "4x5,3,7" becomes
        // "45,37".
        QTest::keyClicks(menge, "4x5,3,7");
        QCOMPARE(menge->text(), QString("45,37"));
    }

    // Offered kinds (after the blank entry) and which table buttons show, by vehicle profile.
    void fahrzeugprofil_data()
    {
        QTest::addColumn<QString>("kraftstoff");
        QTest::addColumn<bool>("adblue");
        QTest::addColumn<bool>("gas");
        QTest::addColumn<QStringList>("arten");
        QTest::addColumn<bool>("knopfAdBlue");
        QTest::addColumn<bool>("knopfGas");
        // Without a profile nothing is known about the vehicle, so the window holds back neither a
        // kind nor a table button.
        QTest::newRow("ohne Profil") << "" << false << false << QStringList({"Diesel", "Benzin", "Gas", "AdBlue"})
                                     << true << true;
        QTest::newRow("Diesel mit allem")
            << "Diesel" << true << true << QStringList({"Diesel", "AdBlue", "Gas"}) << true << true;
        QTest::newRow("Diesel nur AdBlue")
            << "Diesel" << true << false << QStringList({"Diesel", "AdBlue"}) << true << false;
        QTest::newRow("Diesel ohne") << "Diesel" << false << false << QStringList({"Diesel"}) << false << false;
        // Kinds and buttons are decided apart from each other. A petrol vehicle marked with AdBlue
        // is not offered AdBlue as a kind, yet the button for the AdBlue table shows.
        QTest::newRow("Benzin mit AdBlue") << "Benzin" << true << false << QStringList({"Benzin"}) << true << false;
        QTest::newRow("Benzin mit Gas") << "Benzin" << false << true << QStringList({"Benzin", "Gas"}) << false << true;
    }
    void fahrzeugprofil()
    {
        QFETCH(QString, kraftstoff);
        QFETCH(bool, adblue);
        QFETCH(bool, gas);
        QFETCH(QStringList, arten);
        QFETCH(bool, knopfAdBlue);
        QFETCH(bool, knopfGas);
        profil(kraftstoff, adblue, gas);
        // Makes sure the profile really arrived in Fahrzeug; otherwise the rows would all run
        // without one and the lists below would fail for a misleading reason.
        QCOMPARE(Fahrzeug::istGeladen(), !kraftstoff.isEmpty());
        // Gas records from earlier do not bring the gas button back.
        QVERIFY(ablegen(Satz(1, "2024-01-01").mitKat(3)));
        oeffnen();
        QCOMPARE(eintraege(combo("comboTankenWas")), QStringList({""}) + arten);
        QCOMPARE(!w<QWidget>("pushTableAdBlueToggle")->isHidden(), knopfAdBlue);
        QCOMPARE(!w<QWidget>("pushTableGasToggle")->isHidden(), knopfGas);
        // The list looks the same after a clearing.
        klick("pushDatenNeu");
        QCOMPARE(eintraege(combo("comboTankenWas")), QStringList({""}) + arten);
    }

    void einheitenJeKraftstoff_data()
    {
        QTest::addColumn<QString>("kat");
        QTest::addColumn<QStringList>("einheiten");
        QTest::addColumn<bool>("kg");
        // Gas is sold by litre or kilogram and has no gallons, the liquids have gallons but no
        // kilograms. The last column also says whether the gas layout is shown: kilograms visible,
        // the reading hidden and the label under the date swapped.
        QTest::newRow("Gas") << "Gas" << QStringList({"", "Liter", "Kilogramm"}) << true;
        QTest::newRow("Diesel") << "Diesel" << QStringList({"", "Liter", "Gallonen-US", "Gallonen-Imp"}) << false;
        QTest::newRow("AdBlue") << "AdBlue" << QStringList({"", "Liter", "Gallonen-US", "Gallonen-Imp"}) << false;
    }
    void einheitenJeKraftstoff()
    {
        QFETCH(QString, kat);
        QFETCH(QStringList, einheiten);
        QFETCH(bool, kg);
        oeffnen();
        // Set before the kind, so that the check for "no message" further down speaks about the
        // change of the kind and not about a missing quantity.
        zeile("lineTankmenge")->setText("20");
        waehle(combo("comboTankenWas"), kat);
        QCOMPARE(eintraege(combo("comboVolumen")), einheiten);
        QCOMPARE(combo("comboVolumen")->currentIndex(), 0);
        QCOMPARE(zeile("lineTankmengeLiter")->text(), QString());
        QVERIFY(!combo("comboVolumen")->isHidden() && !zeile("lineTankmengeLiter")->isHidden());
        QCOMPARE(!zeile("lineTankmengeKg")->isHidden(), kg);
        QCOMPARE(zeile("lineKm")->isHidden(), kg);
        QCOMPARE(w<QLabel>("labelDatumKmGas")->isHidden(), !kg);
        QCOMPARE(w<QLabel>("labelDatumKm")->isHidden(), kg);
        QVERIFY(!DialogAntworter::sichtbareMeldung());

        waehle(combo("comboVolumen"), "Liter");
        // Choosing the unit is enough to convert. 20 litres stay 20, and for gas they give 10,8
        // kg, which fits 0.54 kg per litre. For Diesel the kilogram field stays empty.
        QCOMPARE(zeile("lineTankmengeLiter")->text(), QString("20"));
        QCOMPARE(zeile("lineTankmengeKg")->text(), kg ? QString("10,8") : QString());
        // A change of the kind starts the unit and the converted values again.
        waehle(combo("comboTankenWas"), kat == "Gas" ? "Diesel" : "Gas");
        QCOMPARE(combo("comboVolumen")->currentIndex(), 0);
        QCOMPARE(zeile("lineTankmengeLiter")->text(), QString());
        QCOMPARE(zeile("lineTankmengeKg")->text(), QString());
    }

    void kraftstoffOhneMengeWarnt()
    {
        oeffnen();
        // The quantity is still empty at this point. This warning is the reason why the other
        // tests fill in the quantity before they choose a kind.
        waehle(combo("comboTankenWas"), "Benzin");
        QVERIFY2(sichtbarerText().contains("Bitte zuerst eine Tankmenge eingeben"), qPrintable(sichtbarerText()));
    }

    void adblueHinweis_data()
    {
        QTest::addColumn<bool>("adblue");
        QTest::addColumn<QString>("kat");
        QTest::addColumn<bool>("hinweis");
        // The hint goes with a Diesel refuelling of a vehicle that has AdBlue. Choosing AdBlue
        // itself or gas shows none, even with the same vehicle.
        QTest::newRow("Diesel mit AdBlue") << true << "Diesel" << true;
        QTest::newRow("Diesel ohne AdBlue") << false << "Diesel" << false;
        QTest::newRow("AdBlue") << true << "AdBlue" << false;
        QTest::newRow("Gas") << true << "Gas" << false;
    }
    void adblueHinweis()
    {
        QFETCH(bool, adblue);
        QFETCH(QString, kat);
        QFETCH(bool, hinweis);
        profil("Diesel", adblue, true);
        oeffnen();
        zeile("lineTankmenge")->setText("30");
        waehle(combo("comboTankenWas"), kat);
        QCOMPARE(!w<QLabel>("labelAdblueHinweis")->isHidden(), hinweis);
    }

    void bezugszeileJeFamilie()
    {
        // Benzin and Diesel are one chain: the Benzin record is the newest of it.
        QVERIFY(ablegen(Satz(1, "2024-03-01").mitKat(1).mitKm(1000)));
        QVERIFY(ablegen(Satz(2, "2024-04-01").mitKat(2).mitKm(1500)));
        QVERIFY(ablegen(Satz(3, "2024-05-01").mitKat(3)));
        QVERIFY(ablegen(Satz(4, "2024-02-01").mitKat(4).mitKm(900)));
        // Same date, entered later: the later entry is the reference.
        QVERIFY(ablegen(Satz(5, "2024-02-01").mitKat(4).mitKm(950)));
        oeffnen();
        QDateEdit *letzter = w<QDateEdit>("dateTankenLetzter");
        QVERIFY(letzter->isReadOnly() && zeile("lineKmLetzter")->isReadOnly());
        // No kind is chosen yet, and the reference is that of the fuel chain. It comes from the
        // Benzin record with 1500 km, not from the Diesel one with 1000.
        QCOMPARE(letzter->date(), QDate(2024, 4, 1));
        QCOMPARE(zeile("lineKmLetzter")->text(), QString("1500"));
        QCOMPARE(w<QDateEdit>("dateTanken")->date(), QDate(2024, 4, 1));

        zeile("lineTankmenge")->setText("20");
        waehle(combo("comboTankenWas"), "Gas");
        QCOMPARE(letzter->date(), QDate(2024, 5, 1));
        // Gas has no reading, so just the date remains and the label changes with it. The date for
        // the new record follows the reference row of the chosen kind.
        QVERIFY(!letzter->isHidden() && zeile("lineKmLetzter")->isHidden() && w<QLabel>("labelKmLast")->isHidden());
        QVERIFY(!w<QLabel>("labelKmLastGas")->isHidden());
        QCOMPARE(w<QDateEdit>("dateTanken")->date(), QDate(2024, 5, 1));

        waehle(combo("comboTankenWas"), "AdBlue");
        QCOMPARE(letzter->date(), QDate(2024, 2, 1));
        QCOMPARE(zeile("lineKmLetzter")->text(), QString("950"));
        QVERIFY(!zeile("lineKmLetzter")->isHidden() && w<QLabel>("labelKmLastGas")->isHidden());

        // The records are deleted behind the back of the window. Going to Diesel and back makes it
        // read the reference again, as choosing AdBlue a second time would be no change. With
        // nothing left in the family the reference row disappears and the date falls back to
        // today.
        QVERIFY(TestUmgebung::sql("DELETE FROM tblereignis WHERE erg_id IN (4, 5)"));
        waehle(combo("comboTankenWas"), "Diesel");
        waehle(combo("comboTankenWas"), "AdBlue");
        QVERIFY(letzter->isHidden() && zeile("lineKmLetzter")->isHidden());
        QCOMPARE(w<QDateEdit>("dateTanken")->date(), QDate::currentDate());
    }

    // The family's last reading is 50000 (a Benzin record); the record is Diesel, saved a day later.
    void kilometerFragen_data()
    {
        QTest::addColumn<QString>("km");
        QTest::addColumn<QString>("frage");
        // R is the last reading, 50000. Up to 2000 km more pass without a question, so 52000 is
        // the last quiet value and 52001 the first that is asked about. An equal reading and a
        // lower one have wordings of their own.
        QTest::newRow("R+1") << "50001"
                             << "";
        QTest::newRow("R+2000") << "52000"
                                << "";
        QTest::newRow("R+2001") << "52001"
                                << "deutlich größer";
        QTest::newRow("R-1") << "49999"
                             << "ist kleiner als";
        QTest::newRow("R") << "50000"
                           << "genauso groß";
    }
    void kilometerFragen()
    {
        QFETCH(QString, km);
        QFETCH(QString, frage);
        // The older Diesel record catches a check that looks at the same kind only: measured
        // against 49000, the readings 49999 and 50000 would pass without a question, and 52000
        // would be asked about although it is within the limit.
        QVERIFY(ablegen(Satz(1, "2024-05-01").mitKat(1).mitKm(49000)));
        QVERIFY(ablegen(Satz(2, "2024-06-01").mitKat(2).mitKm(50000)));
        oeffnen();
        Eingabe e;
        // One day after the last record, so the question about the date does not come up and the
        // protocol holds the reading question alone.
        e.datum = QDate(2024, 6, 2);
        e.km = km;
        // A question is modal and the click does not return before it is answered, so the answers
        // are queued first. A question without a queued answer ends up in unerwartet, and an
        // answer that was not needed still counts in offen. Checking both shows that neither more
        // nor fewer questions came.
        DialogAntworter antworter;
        if (!frage.isEmpty())
            antworter.nein();
        const QString vorher = stand();
        speichern(e);
        QVERIFY(antworter.unerwartet().isEmpty());
        QCOMPARE(antworter.offen(), 0);
        if (frage.isEmpty()) {
            // Two stored records and the new one.
            QCOMPARE(TestUmgebung::anzahl("tblereignis"), 3);
            return;
        }
        QCOMPARE(antworter.protokoll().size(), 1);
        QVERIFY2(antworter.protokoll().first().contains(frage), qPrintable(antworter.protokoll().first()));
        // "Nein" leaves the database as it was and the typed reading in its field, so the user can
        // correct it.
        QCOMPARE(stand(), vorher);
        QCOMPARE(zeile("lineKm")->text(), km);

        // "Ja" saves anyway.
        antworter.ja();
        klick("pushSpeichern");
        QCOMPARE(antworter.offen(), 0);
        QCOMPARE(TestUmgebung::anzahl("tblereignis"), 3);
        QCOMPARE(
            TestUmgebung::text("SELECT erg_km FROM tblereignis WHERE erg_id = (SELECT MAX(erg_id) FROM tblereignis)"),
            km);
    }

    void ersterEintragFragtNichts_data()
    {
        QTest::addColumn<QString>("vorher");
        // The word "null" stands for a record whose reading is NULL, the empty text for no record
        // at all. In each of the three cases there is no reading to measure against, so even a 7
        // passes without a question.
        QTest::newRow("keiner") << "";
        QTest::newRow("letzter Stand 0") << "0";
        QTest::newRow("letzter Stand leer") << "null";
    }
    void ersterEintragFragtNichts()
    {
        QFETCH(QString, vorher);
        if (!vorher.isEmpty())
            QVERIFY(ablegen(Satz(1, "2024-05-01").mitKm(vorher == "null" ? QVariant() : QVariant(0))));
        oeffnen();
        Eingabe e;
        // The date of the defaults lies after 2024-05-01, which keeps the date question away as
        // well. No answer is queued, so any question would be unexpected.
        e.km = "7";
        DialogAntworter antworter;
        speichern(e);
        QVERIFY(antworter.unerwartet().isEmpty());
        QVERIFY(sichtbarerText().contains("Der Datensatz wurde gespeichert"));
    }

    void korridor_data()
    {
        QTest::addColumn<bool>("mitVorgaenger");
        QTest::addColumn<bool>("nachtrag");
        QTest::addColumn<QString>("km");
        QTest::addColumn<QStringList>("fragen");
        const QString beide = "Vorgänger-Km: 1000, Nachfolger-Km: 3000";
        // The new record is dated 2024-04-01, between 1000 km on 2024-03-01 and 3000 km on
        // 2024-05-01. With 500 or 3500 the question about the neighbours comes in place of the one
        // about the last reading, and not in addition to it.
        QTest::newRow("darunter") << true << false << "500" << QStringList({beide});
        QTest::newRow("darueber") << true << false << "3500" << QStringList({beide});
        QTest::newRow("darunter im Nachtrag") << true << true << "500" << QStringList({beide});
        // The limits belong to the corridor, so 1000 and 3000 raise no question about the
        // neighbours. The normal check against the last reading, 3000, then takes over and finds
        // 1000 smaller and 3000 equal.
        QTest::newRow("untere Grenze") << true << false << "1000" << QStringList({"ist kleiner als"});
        QTest::newRow("obere Grenze") << true << false << "3000" << QStringList({"genauso groß"});
        // In backfill mode the comparison with the last reading is left out, which leaves nothing
        // to ask at the limit. The corridor still applies there, as the row with 500 shows.
        QTest::newRow("Grenze im Nachtrag") << true << true << "1000" << QStringList();
        // With no earlier record there is just an upper limit, and the question says that the
        // input would become the first entry.
        QTest::newRow("nur spaeterer") << false << false << "3500"
                                       << QStringList({"Nachfolger-Km: 3000 (Eingabe wäre erster Eintrag)"});
    }
    void korridor()
    {
        QFETCH(bool, mitVorgaenger);
        QFETCH(bool, nachtrag);
        QFETCH(QString, km);
        QFETCH(QStringList, fragen);
        if (mitVorgaenger)
            QVERIFY(ablegen(Satz(1, "2024-03-01").mitKm(1000)));
        QVERIFY(ablegen(Satz(2, "2024-05-01").mitKm(3000)));
        // Same date as the new record: no neighbour.
        QVERIFY(ablegen(Satz(3, "2024-04-01").mitKat(2).mitKm(90000)));
        oeffnen();
        // Set directly, without the button, so that the test depends on the mode alone and not on
        // what switching does to the form.
        m_f->nachtragModus = nachtrag;
        Eingabe e;
        e.datum = QDate(2024, 4, 1);
        e.km = km;
        DialogAntworter antworter;
        // Answered "Ja" each, so that no later question hides behind the first.
        for (int i = 0; i < fragen.size() + (nachtrag ? 0 : 1); ++i)
            antworter.ja();
        speichern(e);
        QVERIFY(antworter.unerwartet().isEmpty());
        const QStringList protokoll = antworter.protokoll();
        for (int i = 0; i < fragen.size(); ++i)
            QVERIFY2(protokoll.value(i).contains(fragen.at(i)), qPrintable(protokoll.join("\n")));
        if (!fragen.isEmpty() && fragen.first().contains("Km: "))
            QVERIFY(protokoll.first().contains("ACHTUNG — Tacho-Konsistenz verletzt"));
        // Outside backfill the record of 2024-05-01 is the last one: the new date lies before it.
        if (!nachtrag)
            QVERIFY2(protokoll.last().contains("liegt VOR dem"), qPrintable(protokoll.join("\n")));
        QCOMPARE(protokoll.size(), fragen.size() + (nachtrag ? 0 : 1));
        // Three stored records with a predecessor or two without one, and the new record, which is
        // saved since each question was answered "Ja".
        QCOMPARE(TestUmgebung::anzahl("tblereignis"), mitVorgaenger ? 4 : 3);
    }

    void leererKmWirdAbgelehnt_data()
    {
        QTest::addColumn<bool>("nachtrag");
        QTest::newRow("normal") << false;
        QTest::newRow("Nachtrag") << true;
    }
    void leererKmWirdAbgelehnt()
    {
        QFETCH(bool, nachtrag);
        oeffnen();
        m_f->nachtragModus = nachtrag;
        Eingabe e;
        // The other fields are valid, so the refusal is about the reading alone. Backfill mode
        // does not lift this rule; a gas record, in contrast, is saved without a reading.
        e.km.clear();
        DialogAntworter antworter;
        speichern(e);
        QVERIFY(antworter.unerwartet().isEmpty());
        QVERIFY2(sichtbarerText().contains("Der Kilometerstand ist ein Pflichtfeld"), qPrintable(sichtbarerText()));
        QCOMPARE(TestUmgebung::anzahl("tblereignis"), 0);
        QCOMPARE(TestUmgebung::anzahl("tbltanken"), 0);
        // The one place is the one the fresh database brings. The typed "Aral Bergen" must not
        // have been stored, since the refusal comes before any row is made.
        QCOMPARE(TestUmgebung::anzahl("tblorte"), 1);
    }

    void datumFragen_data()
    {
        QTest::addColumn<QString>("kat");
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<bool>("nachtrag");
        QTest::addColumn<QString>("km");
        QTest::addColumn<QString>("frage");
        // 1500 is 500 km above the last reading and within the limit, so the date is the one thing
        // left to ask about.
        QTest::newRow("gleich") << "Diesel" << QDate(2024, 5, 1) << false << "1500"
                                << "entspricht dem";
        // The reading 900 fits below the later record with 1000 km, so the corridor is quiet, and
        // backfill mode accepts an earlier date without asking.
        QTest::newRow("frueher im Nachtrag") << "Diesel" << QDate(2024, 4, 1) << true << "900"
                                             << "";
        // Gas is measured against the gas record of 2024-06-01, not against the Diesel one of
        // 2024-05-01. That is why 2024-06-01 counts as equal and 2024-06-02 is the first date
        // without a question.
        QTest::newRow("Gas frueher") << "Gas" << QDate(2024, 4, 1) << false << ""
                                     << "liegt VOR dem";
        QTest::newRow("Gas gleich") << "Gas" << QDate(2024, 6, 1) << false << ""
                                    << "entspricht dem";
        QTest::newRow("Gas spaeter") << "Gas" << QDate(2024, 6, 2) << false << ""
                                     << "";
    }
    void datumFragen()
    {
        QFETCH(QString, kat);
        QFETCH(QDate, datum);
        QFETCH(bool, nachtrag);
        QFETCH(QString, km);
        QFETCH(QString, frage);
        QVERIFY(ablegen(Satz(1, "2024-05-01").mitKm(1000)));
        QVERIFY(ablegen(Satz(2, "2024-06-01").mitKat(3)));
        oeffnen();
        m_f->nachtragModus = nachtrag;
        Eingabe e;
        e.kat = kat;
        e.datum = datum;
        e.km = km;
        DialogAntworter antworter;
        // "Nein" ends the save at the first question, so the first entry of the protocol is the
        // one to look at and the count stays at the two stored records.
        if (!frage.isEmpty())
            antworter.nein();
        speichern(e);
        QVERIFY(antworter.unerwartet().isEmpty());
        if (frage.isEmpty()) {
            QVERIFY2(sichtbarerText().contains("Der Datensatz wurde gespeichert"), qPrintable(sichtbarerText()));
            return;
        }
        QVERIFY2(antworter.protokoll().value(0).contains(frage), qPrintable(antworter.protokoll().join("\n")));
        QCOMPARE(TestUmgebung::anzahl("tblereignis"), 2);
    }

    void speichertDiesel()
    {
        oeffnen();
        Eingabe e;
        speichern(e);
        QVERIFY2(sichtbarerText().contains("Der Datensatz wurde gespeichert"), qPrintable(sichtbarerText()));
        // Unit and kind are stored by id, the litres equal the typed quantity and both special
        // flags are 0.
        QCOMPARE(neueTankzeile(), QString("1|1|50.0|50.0|''|Ja|0|0"));
        QCOMPARE(TestUmgebung::text("SELECT tank_bemerkungen FROM tbltanken"), QString("voll bis oben"));
        // The database was empty, so there is exactly one event and the query needs no WHERE. The
        // inner joins give no row at all if the place or the cost row is missing. The columns for
        // day trip, photo and end date stay NULL for a refuelling.
        QCOMPARE(TestUmgebung::text(
                     "SELECT e.reise_id_f || '|' || o.ort_bezeichnung || '|' || e.reisekost_id_f || '|' || "
                     "e.erg_dat_von || '|' || quote(e.erg_km) || '|' || e.erg_bemerkungen || '|' || "
                     "quote(e.trip_id_f) || '|' || quote(e.foto_id_f) || '|' || quote(e.erg_dat_bis) || '|' || "
                     "k.kost_betrag || '|' || k.kost_betragEuro || '|' || k.kostWae_id_f FROM tblereignis e JOIN "
                     "tblorte o ON o.ort_id = e.ort_id_f JOIN tblkosten k ON k.kost_id = e.kost_id_f"),
                 QString("4|Aral Bergen|6|2024-06-10|12345|voll bis oben|NULL|NULL|NULL|80.5|80.5|1"));

        // The form is empty again, on the trip of the record just saved, and the tables show it.
        QVERIFY(neuModus());
        // The trip is the one input that stays, so several refuellings of a trip can be entered
        // one after the other. The reference row already shows the record just saved.
        QCOMPARE(combo("comboTankenReise")->currentText(), QString("Norwegen"));
        QCOMPARE(combo("comboTankenWas")->currentText(), QString());
        QCOMPARE(zeile("lineTankmenge")->text(), QString());
        QCOMPARE(zeile("lineKm")->text(), QString());
        QCOMPARE(combo("comboTankenWo")->currentText(), QString());
        QCOMPARE(w<QTextEdit>("textTankenBem")->toPlainText(), QString());
        QCOMPARE(zeile("lineBetrag")->text(), QString());
        QVERIFY(combo("comboTankenWo")->findText("Aral Bergen") > 0);
        QCOMPARE(zeile("lineKmLetzter")->text(), QString("12345"));
        QCOMPARE(w<QDateEdit>("dateTankenLetzter")->date(), QDate(2024, 6, 10));
        QCOMPARE(modell("tableTanken")->rowCount(), 1);
        QStringList zellen;
        // The first five columns are the hidden ids; from column 5 on comes what the user sees.
        // The amount is shown with two decimals, the quantity without needless ones.
        for (int i = 5; i < 13; ++i)
            zellen << modell("tableTanken")->index(0, i).data().toString();
        QCOMPARE(zellen,
                 QStringList({"Norwegen", "2024-06-10", "12345", "50", "Ja", "80,50", "Diesel", "voll bis oben"}));
    }

    // Gas stores no reading, even with digits left from an earlier kind; kilograms and litres follow the unit.
    void gasMengen_data()
    {
        QTest::addColumn<QString>("menge");
        QTest::addColumn<QString>("einheit");
        QTest::addColumn<QString>("zeile");
        // 12.5 kg divided by 0.54 is 23.148, stored as 23.1 litres. The other way round, 20 litres
        // times 0.54 give 10.8 kg. The typed quantity itself is stored in the unit it was typed
        // in.
        QTest::newRow("12,5 kg") << "12,5"
                                 << "Kilogramm"
                                 << "3|3|12.5|23.1|12.5|Ja|0|0";
        QTest::newRow("20 L") << "20"
                              << "Liter"
                              << "1|3|20.0|20.0|10.8|Ja|0|0";
    }
    void gasMengen()
    {
        QFETCH(QString, menge);
        QFETCH(QString, einheit);
        QFETCH(QString, zeile);
        oeffnen();
        Eingabe e;
        e.kat = "Gas";
        e.menge = menge;
        e.einheit = einheit;
        // The reading field is hidden for gas, yet setText fills it all the same, which is the
        // state after digits were typed and the kind was then changed. The event must get NULL and
        // not 77777.
        e.km = "77777";
        speichern(e);
        QVERIFY2(sichtbarerText().contains("Der Datensatz wurde gespeichert"), qPrintable(sichtbarerText()));
        QCOMPARE(neueTankzeile(), zeile);
        QCOMPARE(TestUmgebung::text("SELECT quote(erg_km) FROM tblereignis"), QString("NULL"));
        QCOMPARE(modell("tableGas")->rowCount(), 1);
        QCOMPARE(modell("tableTanken")->rowCount(), 0);
    }

    void kostenLueckeOhneBetrag()
    {
        oeffnen();
        // Setting the member goes round the checkbox with its question. The flag alone is what
        // lets the save accept a missing amount and currency.
        m_f->kostenLuecke = true;
        Eingabe e;
        e.betrag.clear();
        e.waehrung.clear();
        speichern(e);
        QVERIFY2(sichtbarerText().contains("Der Datensatz wurde gespeichert"), qPrintable(sichtbarerText()));
        QCOMPARE(TestUmgebung::text("SELECT quote(kost_id_f) FROM tblereignis"), QString("NULL"));
        QCOMPARE(neueTankzeile(), QString("1|1|50.0|50.0|''|Ja|1|0"));
        QCOMPARE(TestUmgebung::anzahl("tblkosten"), 0);
        // The mark belongs to one record. Left set, it would turn the next refuelling into one
        // without cost as well.
        QVERIFY(!m_f->kostenLuecke);
        // The first event of a fresh table gets the number 1, and column 10 of the fuel table is
        // the amount.
        QCOMPARE(zelle("tableTanken", "1", 10), QString("—"));
    }

    void doppelte_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<bool>("zweiterGespeichert");
        QTest::newRow("gleiche Gas-Tankung") << "gas" << false;
        QTest::newRow("gleiche Kostenluecke") << "luecke" << false;
        // The place is not part of the comparison: the same refuelling typed with another place is
        // still a duplicate. A different reading or another kind makes it a record of its own.
        QTest::newRow("gleich an anderem Ort") << "ort" << false;
        QTest::newRow("AdBlue neben Diesel") << "adblue" << true;
        QTest::newRow("anderer Km") << "km" << true;
    }
    void doppelte()
    {
        QFETCH(QString, fall);
        QFETCH(bool, zweiterGespeichert);
        oeffnen();
        Eingabe e;
        if (fall == "gas")
            e.kat = "Gas";
        // Set before the first save and once more before the second, because a successful save
        // clears it.
        m_f->kostenLuecke = fall == "luecke";
        if (fall == "luecke") {
            e.betrag.clear();
            e.waehrung.clear();
        }
        speichern(e);
        QCOMPARE(TestUmgebung::anzahl("tblereignis"), 1);

        if (fall == "adblue")
            e.kat = "AdBlue";
        if (fall == "ort")
            e.ort = "Shell Oslo";
        if (fall == "km")
            e.km = "12400";
        m_f->kostenLuecke = fall == "luecke";
        DialogAntworter antworter;
        // Same date as the record just saved (and for Diesel the same reading): the questions are answered "Ja".
        const bool gleicheFamilie = fall != "adblue";
        // The second Diesel repeats both date and reading and needs two answers. Gas has no
        // reading, and 12400 is 55 km above the stored 12345, so these two are asked about the
        // date alone. AdBlue is measured in its own family, which is still empty, and brings no
        // question.
        if (gleicheFamilie && fall != "gas" && fall != "km")
            antworter.ja(); // "genauso groß"
        if (gleicheFamilie)
            antworter.ja(); // "entspricht"
        // Taken after the first save, so it holds that record with its place, cost and quantities.
        const QString vorher = stand();
        speichern(e);
        QVERIFY(antworter.unerwartet().isEmpty());
        QCOMPARE(antworter.offen(), 0);
        if (zweiterGespeichert) {
            QVERIFY2(sichtbarerText().contains("Der Datensatz wurde gespeichert"), qPrintable(sichtbarerText()));
            QCOMPARE(TestUmgebung::anzahl("tblereignis"), 2);
            return;
        }
        QVERIFY2(sichtbarerText().contains("Der Datensatz ist schon vorhanden"), qPrintable(sichtbarerText()));
        // Nothing of the refused record stays, not even a place typed for it.
        QCOMPARE(stand(), vorher);
        QCOMPARE(combo("comboTankenWo")->currentText(), e.ort);
    }

    void zweiDieselTeilenMengenzeile()
    {
        oeffnen();
        Eingabe e;
        e.bemerkung = "erste Tankung";
        speichern(e);
        // Ten days later and 655 km further, so no question comes up. Quantity, unit, kind, amount
        // and currency are the same as before, and therefore the same quantities row can serve
        // both.
        e.datum = QDate(2024, 6, 20);
        e.km = "13000";
        e.bemerkung = "zweite Tankung";
        speichern(e);
        QCOMPARE(TestUmgebung::anzahl("tblereignis"), 2);
        QCOMPARE(TestUmgebung::anzahl("tbltanken"), 1);
        QCOMPARE(TestUmgebung::text("SELECT COUNT(DISTINCT tank_id_f) FROM tblereignis"), QString("1"));
        // Column 12 comes from the event. The remark in the shared quantities row could belong to
        // just one of the two, so neither the table nor the loaded form may take it from there.
        QCOMPARE(zelle("tableTanken", "1", 12), QString("erste Tankung"));
        QCOMPARE(zelle("tableTanken", "2", 12), QString("zweite Tankung"));

        doppelklick("tableTanken", "1");
        QCOMPARE(w<QTextEdit>("textTankenBem")->toPlainText(), QString("erste Tankung"));
        doppelklick("tableTanken", "2");
        QCOMPARE(w<QTextEdit>("textTankenBem")->toPlainText(), QString("zweite Tankung"));
    }

    void pflichtfelder_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QString>("meldung");
        // Quantity, unit, full mark and kind are checked together and share one message, whichever
        // of them is missing.
        const QString vier = "Bitte diese 4 Felder ausfüllen:";
        QTest::newRow("keine Vivar") << "reise"
                                     << "Während einer Vivar?";
        QTest::newRow("keine Menge") << "menge" << vier;
        QTest::newRow("unlesbare Menge") << "komma" << vier;
        QTest::newRow("keine Einheit") << "einheit" << vier;
        QTest::newRow("kein Voll") << "voll" << vier;
        QTest::newRow("keine Art") << "art" << vier;
        QTest::newRow("kein Betrag") << "betrag"
                                     << "Bitte Betrag UND Währung eingeben";
        QTest::newRow("keine Waehrung") << "waehrung"
                                        << "Bitte Betrag UND Währung eingeben";
    }
    void pflichtfelder()
    {
        QFETCH(QString, fall);
        QFETCH(QString, meldung);
        // The trip cannot simply be left out, since the list preselects an entry. Blanking the
        // names in the database leaves an entry with no text to choose from.
        if (fall == "reise")
            QVERIFY(TestUmgebung::sql("UPDATE tblreise SET reise_bezeichnung = ''"));
        oeffnen();
        Eingabe e;
        if (fall == "reise")
            e.reise.clear();
        if (fall == "einheit")
            e.einheit.clear();
        if (fall == "voll")
            e.voll.clear();
        if (fall == "betrag")
            e.betrag.clear();
        if (fall == "waehrung")
            e.waehrung.clear();
        if (fall == "art") {
            // Without a kind the unit list has just its blank entry, so the unit must be skipped
            // too; erfassen would look for "Liter" in vain.
            e.kat.clear();
            e.einheit.clear();
        }
        erfassen(e);
        // The quantity is emptied after the form has been filled, because it has to be there when
        // the kind is chosen. A bare comma is put in by setText and counts as no quantity.
        if (fall == "menge")
            zeile("lineTankmenge")->clear();
        if (fall == "komma")
            zeile("lineTankmenge")->setText(",");
        const QString vorher = stand();
        // No answer is queued: a missing field has to be refused outright, before any question.
        DialogAntworter antworter;
        klick("pushSpeichern");
        QVERIFY(antworter.unerwartet().isEmpty());
        QVERIFY2(sichtbarerText().contains(meldung), qPrintable(sichtbarerText()));
        QCOMPARE(stand(), vorher);
        QCOMPARE(combo("comboTankenWo")->currentText(), e.ort);
    }

    // A step of the save fails after rows were made for it: they go again, the form keeps its input.
    void fehlgeschlagenesSpeichernHinterlaesstNichts_data()
    {
        QTest::addColumn<QString>("sperre");
        QTest::addColumn<QString>("meldung");
        // Each row blocks the insert into another table. With the event blocked, place, cost and
        // quantities may already have been made for it, so this row shows best whether the save
        // takes them back.
        QTest::newRow("Ereignis") << "INSERT ON tblereignis"
                                  << "Der Datensatz konnte NICHT gespeichert werden";
        QTest::newRow("Kosten") << "INSERT ON tblkosten"
                                << "Interner Fehler: Ein Fremdschlüssel";
        QTest::newRow("Tankdaten") << "INSERT ON tbltanken"
                                   << "Interner Fehler: Ein Fremdschlüssel";
        QTest::newRow("Ort") << "INSERT ON tblorte"
                             << "Der Datensatz konnte NICHT gespeichert werden";
    }
    void fehlgeschlagenesSpeichernHinterlaesstNichts()
    {
        QFETCH(QString, sperre);
        QFETCH(QString, meldung);
        oeffnen();
        // The trigger makes the one insert fail with an error while the rest of the database works
        // as usual. The window is opened first, so the failure concerns the save and not the
        // opening.
        QVERIFY(TestUmgebung::sql("CREATE TRIGGER sperre BEFORE " + sperre
                                  + " BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
        const QString vorher = stand();
        Eingabe e;
        speichern(e);
        QVERIFY2(sichtbarerText().contains(meldung), qPrintable(sichtbarerText()));
        QCOMPARE(stand(), vorher);
        QCOMPARE(combo("comboTankenWo")->currentText(), e.ort);
        QCOMPARE(zeile("lineTankmenge")->text(), e.menge);
        QCOMPARE(modell("tableTanken")->rowCount(), 0);
        QVERIFY(neuModus());
    }

    void tabellenMitMarken()
    {
        QVERIFY(TestUmgebung::sql("INSERT INTO tblkosten (kost_id, kostWae_id_f, bezArt_id_f, kost_betrag, "
                                  "kost_betragEuro) VALUES (1, 1, 7, 80.50, 80.50)"));
        // The quantity is 50 and the litres 45, so the value in column 8 tells which of the two
        // the table shows: the litres.
        QVERIFY(ablegen(Satz(1, "2024-05-01").mitKm(1000).mitLiter(45.0).mitKost(1).mitBemerkung("eins")));
        QVERIFY(ablegen(Satz(2, "2024-05-02").mitKat(2).mitKm(1100).mitKost(1).mitLuecke(1)));
        QVERIFY(ablegen(Satz(3, "2024-05-03").mitKm(1200).mitKost(1).mitNeustart(1)));
        QVERIFY(ablegen(Satz(4, "2024-05-04").mitKm(1300).mitLuecke(1).mitNeustart(1)));
        // No cost row although the flag is 0.
        QVERIFY(ablegen(Satz(5, "2024-05-05").mitKm(1400)));
        QVERIFY(ablegen(Satz(6, "2024-05-06").mitKat(3).mitLiter(20).mitKg(10.8).mitKost(1).mitNeustart(1)));
        QVERIFY(ablegen(Satz(7, "2024-05-07").mitKat(4).mitKm(1500).mitLiter(10).mitNeustart(1)));
        QVERIFY(ablegen(Satz(8, "2024-05-08").mitReise(5).mitKm(1600)));
        oeffnen();
        waehle(combo("comboTankenReise"), "Norwegen");

        QStandardItemModel *sprit = modell("tableTanken");
        // The first five headings are the ids, kept in the model for loading a record and hidden
        // in the view.
        const QStringList kopf = {"erg_id", "reise_id_f", "ort_id_f", "kost_id_f", "tank_id_f", "Vivar",      "Datum",
                                  "Km",     "Liter",      "Voll",     "Euro",      "Kategorie", "Bemerkungen"};
        QCOMPARE(sprit->columnCount(), kopf.size());
        for (int i = 0; i < kopf.size(); ++i) {
            QCOMPARE(sprit->headerData(i, Qt::Horizontal).toString(), kopf.at(i));
            QCOMPARE(w<QTableView>("tableTanken")->isColumnHidden(i), i < 5);
        }
        // Records 1 to 5 are Diesel or Benzin of Norwegen. Record 6 is gas, 7 is AdBlue and 8
        // belongs to Spanien.
        QCOMPARE(sprit->rowCount(), 5);
        QStringList erste;
        for (int i = 0; i < 13; ++i)
            erste << zelle("tableTanken", "1", i);
        QCOMPARE(erste, QStringList({"1", "4", "1", "1", "1", "Norwegen", "2024-05-01", "1000", "45", "Ja", "80,50",
                                     "Diesel", "eins"}));
        QCOMPARE(zelle("tableTanken", "2", 11), QString("Benzin"));
        QCOMPARE(w<QTableView>("tableTanken")->editTriggers(), QAbstractItemView::NoEditTriggers);
        for (const char *tabelle : {"tableTanken", "tableGas", "tableAdBlue"}) {
            QTableView *t = w<QTableView>(tabelle);
            QVERIFY(t->alternatingRowColors());
            QCOMPARE(t->palette().color(QPalette::AlternateBase), QColor(192, 226, 241));
            QVERIFY(t->font().bold() && t->font().pixelSize() == 16);
        }
        QVERIFY(!(sprit->item(0, 8)->flags() & Qt::ItemIsEditable));

        const auto item = [&](const QString &tabelle, const QString &erg, int spalte) {
            return modell(tabelle)->item(zeileVon(tabelle, erg), spalte);
        };
        const QString lueckeTipp = "Kosten unbekannt — diese Tankung wird in Kostenberechnungen nicht einbezogen.";
        const QString neustartTipp = "Tankreihe-Neustart — Tankungen vor diesem Eintrag werden in "
                                     "Verbrauchsberechnungen ab hier nicht mehr einbezogen.";
        // A dash stands for a set gap flag or for a missing cost row, either being enough: record
        // 2 has the flag and a cost row, record 5 no flag and no cost row, record 4 the flag and
        // no cost row.
        for (const char *erg : {"2", "4", "5"}) {
            QCOMPARE(item("tableTanken", erg, 10)->text(), QString("—"));
            QCOMPARE(item("tableTanken", erg, 10)->foreground().color(), QColor("#888888"));
        }
        QCOMPARE(item("tableTanken", "2", 10)->toolTip(), lueckeTipp);
        QCOMPARE(item("tableTanken", "5", 10)->toolTip(), lueckeTipp);
        QCOMPARE(item("tableTanken", "3", 10)->text(), QString("80,50"));
        // A restart colours the whole row, hidden cells included. Record 4 is both a gap and a
        // restart, and the restart tip has to stand in each cell, the cost cell as well. So the
        // restart mark must be put on after the gap mark, or the gap tip would win there.
        for (int i = 0; i < 13; ++i) {
            QCOMPARE(item("tableTanken", "3", i)->background().color(), QColor("#cfe2f3"));
            QCOMPARE(item("tableTanken", "4", i)->toolTip(), neustartTipp);
            QCOMPARE(item("tableTanken", "4", i)->background().color(), QColor("#cfe2f3"));
        }
        QCOMPARE(item("tableTanken", "1", 6)->background().style(), Qt::NoBrush);

        QStandardItemModel *gas = modell("tableGas");
        QCOMPARE(gas->columnCount(), 13);
        QCOMPARE(gas->rowCount(), 1);
        QCOMPARE(gas->headerData(9, Qt::Horizontal).toString(), QString("Kg"));
        QStringList gasZeile;
        for (int i = 5; i < 13; ++i)
            gasZeile << zelle("tableGas", "6", i);
        QCOMPARE(gasZeile, QStringList({"Norwegen", "2024-05-06", "", "20", "10,8", "Ja", "80,50", ""}));
        // The ids, the trip and the reading are hidden in the gas table. Column 7 stays in the
        // model although gas has no reading.
        for (int i = 0; i < 13; ++i)
            QCOMPARE(w<QTableView>("tableGas")->isColumnHidden(i), i <= 5 || i == 7);
        // Record 6 has the restart flag in the database, but the gas table gives it no colour.
        QCOMPARE(item("tableGas", "6", 6)->background().style(), Qt::NoBrush);

        QStandardItemModel *adblue = modell("tableAdBlue");
        QCOMPARE(adblue->columnCount(), 12);
        QCOMPARE(adblue->headerData(11, Qt::Horizontal).toString(), QString("Bemerkungen"));
        QCOMPARE(item("tableAdBlue", "7", 10)->text(), QString("—"));
        QCOMPARE(item("tableAdBlue", "7", 7)->background().color(), QColor("#cfe2f3"));

        waehle(combo("comboTankenReise"), "Spanien");
        // The models fetched earlier are used again here, which works only as long as the window
        // refills them in place.
        QCOMPARE(sprit->rowCount(), 1);
        QCOMPARE(gas->rowCount(), 0);
        QCOMPARE(sprit->columnCount(), 13);
        // Without a trip of the shown name every refuelling of every trip is listed.
        QVERIFY(TestUmgebung::sql("UPDATE tblreise SET reise_bezeichnung = 'Spanien alt' WHERE reise_id = 5"));
        m_f->tabellen_lesen();
        // The list still shows "Spanien", but no trip in the database has that name any more, so
        // the filter by trip falls away. That gives records 1 to 5 and record 8.
        QCOMPARE(sprit->rowCount(), 6);
        QCOMPARE(gas->rowCount(), 1);
        QCOMPARE(adblue->rowCount(), 1);
    }

    void tabellenKlappen()
    {
        const QString lang = "eine sehr lange Bemerkung, die nicht in eine schmale Spalte passt";
        QVERIFY(ablegen(Satz(1, "2024-05-01").mitKm(1000).mitBemerkung(lang)));
        oeffnen();
        waehle(combo("comboTankenReise"), "Norwegen");
        QTableView *sprit = w<QTableView>("tableTanken");
        // The width of the long remark in the table's own font, so the comparison does not depend
        // on the font of the machine.
        const int breit = sprit->fontMetrics().horizontalAdvance(lang);
        // A folded table is fitted to its contents when it is unfolded, and on each load while it is open.
        QVERIFY(sprit->columnWidth(12) < breit);
        klick("pushTableTankenToggle");
        QVERIFY(sprit->columnWidth(12) >= breit);
        // The text is doubled while the table is open, so the column needs at least twice the
        // width. If a load did not fit the columns again, the old width would remain.
        QVERIFY(TestUmgebung::sql("UPDATE tblereignis SET erg_bemerkungen = ? WHERE erg_id = 1", {lang + lang}));
        m_f->tabellen_lesen();
        QVERIFY(sprit->columnWidth(12) >= 2 * breit);
        klick("pushTableTankenToggle");

        QPushButton *knopf = w<QPushButton>("pushTableGasToggle");
        klick("pushTableGasToggle");
        QVERIFY(!w<QWidget>("frameTableGas")->isHidden());
        // The caption names what the next click will do, and so it has to change in both
        // directions.
        QCOMPARE(knopf->text(), QString("Tabelle (Gas) zuklappen"));
        klick("pushTableGasToggle");
        QVERIFY(w<QWidget>("frameTableGas")->isHidden());
        QCOMPARE(knopf->text(), QString("Tabelle (Gas) aufklappen"));
        klick("pushTableTankenToggle");
        QCOMPARE(w<QPushButton>("pushTableTankenToggle")->text(), QString("Tabelle (Sprit) zuklappen"));
        QVERIFY(!w<QWidget>("frameTableTanken")->isHidden());
        klick("pushTableAdBlueToggle");
        QCOMPARE(w<QPushButton>("pushTableAdBlueToggle")->text(), QString("Tabelle (AdBlue) zuklappen"));
    }

    void juengsterFreiAeltererGesperrt()
    {
        QVERIFY(TestUmgebung::sql("INSERT INTO tblorte (ort_id, ort_bezeichnung) VALUES (2, 'Oslo')"));
        // 74.5 in the currency with id 2, worth 80.46 Euro. The form must show the paid amount and
        // "USD", not the value in Euro.
        QVERIFY(TestUmgebung::sql("INSERT INTO tblkosten (kost_id, kostWae_id_f, bezArt_id_f, kost_betrag, "
                                  "kost_betragEuro) VALUES (1, 2, 7, 74.5, 80.46)"));
        // Nearly each value differs from the defaults, so a field that is not filled on loading,
        // or filled from another record, shows up in the comparisons below.
        QVERIFY(ablegen(Satz(1, "2024-05-01")
                            .mitKm(1000)
                            .mitMenge(45.37)
                            .mitLiter(45.37)
                            .mitVoll("Nein")
                            .mitKost(1)
                            .mitBemerkung("alt")
                            .mitOrt(2)));
        QVERIFY(ablegen(Satz(2, "2024-05-10").mitKm(1400).mitKost(1)));
        // Younger, but Benzin: the Diesel records are judged among themselves.
        QVERIFY(ablegen(Satz(3, "2024-06-01").mitKat(2).mitKm(1900).mitKost(1)));
        oeffnen();
        waehle(combo("comboTankenReise"), "Norwegen");

        doppelklick("tableTanken", "1");
        QCOMPARE(label("labelErg_id"), QString("1"));
        QCOMPARE(label("labelTank_id_f"), QString("1"));
        QCOMPARE(label("labelKost_id_f"), QString("1"));
        QCOMPARE(label("labelOrt_id_f"), QString("2"));
        QCOMPARE(label("labelReise_id_f"), QString("4"));
        // The window remembers the row of the loaded record. The number is taken from the model,
        // so the test does not rest on an order of the rows.
        QCOMPARE(label("labelTableIndex"), QString::number(zeileVon("tableTanken", "1")));
        QCOMPARE(combo("comboTankenReise")->currentText(), QString("Norwegen"));
        QCOMPARE(combo("comboTankenWas")->currentText(), QString("Diesel"));
        QCOMPARE(combo("comboVolumen")->currentText(), QString("Liter"));
        QCOMPARE(combo("comboVoll")->currentText(), QString("Nein"));
        QCOMPARE(combo("comboTankenWo")->currentText(), QString("Oslo"));
        QCOMPARE(zeile("lineTankmenge")->text(), QString("45,37"));
        QCOMPARE(zeile("lineTankmengeLiter")->text(), QString("45,37"));
        QCOMPARE(zeile("lineKm")->text(), QString("1000"));
        QCOMPARE(w<QDateEdit>("dateTanken")->date(), QDate(2024, 5, 1));
        QCOMPARE(w<QTextEdit>("textTankenBem")->toPlainText(), QString("alt"));
        QCOMPARE(zeile("lineBetrag")->text(), QString("74,5"));
        QCOMPARE(combo("comboWaehrung")->currentText(), QString("USD"));
        // Older than the youngest Diesel: locked, not deletable, its own reference row.
        QVERIFY(!w<QPushButton>("pushSpeichern")->isEnabled());
        QVERIFY(!w<QWidget>("pushUpdate")->isHidden() && !w<QWidget>("pushUpdateAbbrechen")->isHidden());
        QVERIFY(w<QWidget>("pushDelete")->isHidden());
        QVERIFY(gesperrt());
        // A locked record can still get another place or remark, since neither enters the
        // consumption figures. That is also why "Update" stays available.
        QVERIFY(combo("comboTankenWo")->isEnabled());
        QVERIFY(!w<QTextEdit>("textTankenBem")->isReadOnly());
        QCOMPARE(w<QDateEdit>("dateTankenLetzter")->date(), QDate(2024, 5, 1));
        QCOMPARE(zeile("lineKmLetzter")->text(), QString("1000"));
        QVERIFY(!zeile("lineKmLetzter")->isHidden());
        QVERIFY2(sichtbarerText().contains("ist NICHT möglich,\n weil sonst die Verbrauchsberechnung"),
                 qPrintable(sichtbarerText()));
        QVERIFY(!sichtbarerText().contains("AdBlue"));
        // The message must not block: it opens during the double click, and a modal one would stop
        // the test, and the user, until it is closed.
        QVERIFY(!DialogAntworter::sichtbareMeldung()->isModal());

        doppelklick("tableTanken", "2");
        QCOMPARE(label("labelErg_id"), QString("2"));
        QVERIFY(!w<QWidget>("pushDelete")->isHidden());
        QVERIFY(frei());
        QVERIFY2(sichtbarerText().contains("Dies ist der letzte Datensatz dieser Kategorie."),
                 qPrintable(sichtbarerText()));
        // Edit mode: choosing the kind neither warns nor touches the reference row.
        zeile("lineTankmenge")->clear();
        // The message of the load is hidden first, so that the next check would notice a new one.
        // The quantity was emptied on purpose, because for a new record this choice would warn.
        DialogAntworter::sichtbareMeldung()->hide();
        const QDate bezug = w<QDateEdit>("dateTankenLetzter")->date();
        waehle(combo("comboTankenWas"), "Benzin");
        QVERIFY(!DialogAntworter::sichtbareMeldung());
        QCOMPARE(w<QDateEdit>("dateTankenLetzter")->date(), bezug);

        doppelklick("tableTanken", "3");
        // The youngest Benzin record is free as well. Diesel and Benzin share the chain of
        // readings, but each kind has a youngest record of its own for the lock.
        QVERIFY(!w<QWidget>("pushDelete")->isHidden());
        QVERIFY(frei());

        // "Neuer Datensatz" leaves edit mode and frees every field.
        doppelklick("tableTanken", "1");
        klick("pushDatenNeu");
        QVERIFY(neuModus());
        QVERIFY(frei());
        QCOMPARE(zeile("lineBetrag")->text(), QString());
        // Back in new mode the reference row no longer shows the loaded record but the last one of
        // the whole fuel chain, the Benzin record with 1900 km.
        QCOMPARE(zeile("lineKmLetzter")->text(), QString("1900"));
    }

    void adblueGleicherTag()
    {
        // Date and reading are equal, so only the event number can decide which of the two is the
        // youngest. The later entry wins, and exactly one of them is free.
        QVERIFY(ablegen(Satz(1, "2024-05-01").mitKat(4).mitKm(1000).mitLiter(10)));
        QVERIFY(ablegen(Satz(2, "2024-05-01").mitKat(4).mitKm(1000).mitLiter(12)));
        oeffnen();
        waehle(combo("comboTankenReise"), "Norwegen");
        doppelklick("tableAdBlue", "1");
        QVERIFY(w<QWidget>("pushDelete")->isHidden());
        QVERIFY(gesperrt());
        QVERIFY(sichtbarerText().contains("AdBlue-Verbrauchsberechnung"));
        doppelklick("tableAdBlue", "2");
        QVERIFY(!w<QWidget>("pushDelete")->isHidden());
        QVERIFY(frei());
        QVERIFY(sichtbarerText().contains("Dies ist der letzte AdBlue-Datensatz."));
        QCOMPARE(combo("comboTankenWas")->currentText(), QString("AdBlue"));
        QVERIFY(w<QLabel>("labelAdblueHinweis")->isHidden());
    }

    void gasFreiMitSeinerArt()
    {
        QVERIFY(ablegen(Satz(1, "2024-05-01").mitKat(3).mitMenge(12.5).mitEinheit(3).mitLiter(23.1).mitKg(12.5)));
        // A younger gas record makes record 1 the older one. For Diesel that would lock it; gas
        // records stay free whatever their age.
        QVERIFY(ablegen(Satz(2, "2024-06-01").mitKat(3)));
        oeffnen();
        waehle(combo("comboTankenReise"), "Norwegen");
        // A date no record has serves as a mark. If loading a gas record touched the reference
        // row, the mark would be gone at the end.
        w<QDateEdit>("dateTankenLetzter")->setDate(QDate(2000, 1, 1));
        doppelklick("tableGas", "1");
        QCOMPARE(combo("comboTankenWas")->currentText(), QString("Gas"));
        // The kind of a gas record cannot be changed, because turning it into fuel would put a
        // record without a reading into the chain.
        QVERIFY(!combo("comboTankenWas")->isEnabled());
        QCOMPARE(combo("comboVolumen")->currentText(), QString("Kilogramm"));
        QCOMPARE(zeile("lineTankmenge")->text(), QString("12,5"));
        QCOMPARE(zeile("lineTankmengeLiter")->text(), QString("23,1"));
        QCOMPARE(zeile("lineTankmengeKg")->text(), QString("12,5"));
        QVERIFY(!zeile("lineTankmengeKg")->isHidden());
        QCOMPARE(zeile("lineKm")->text(), QString());
        QVERIFY(!w<QWidget>("pushDelete")->isHidden());
        QVERIFY(!zeile("lineTankmenge")->isReadOnly());
        QVERIFY2(sichtbarerText().contains("Gas-Datensätze können frei bearbeitet"), qPrintable(sichtbarerText()));
        QCOMPARE(w<QDateEdit>("dateTankenLetzter")->date(), QDate(2000, 1, 1));
    }

    void kostenLueckeLaden()
    {
        QVERIFY(ablegen(Satz(1, "2024-05-01").mitKm(1000).mitLuecke(1).mitNeustart(1)));
        oeffnen();
        waehle(combo("comboTankenReise"), "Norwegen");
        doppelklick("tableTanken", "1");
        // Both flags come from the quantities row without a question. No DialogAntworter is set
        // up, as loading must not behave like a click on the boxes.
        QVERIFY(m_f->kostenLuecke && m_f->reiheNeustart);
        QVERIFY(w<QCheckBox>("checkKostenLuecke")->isChecked());
        QVERIFY(w<QCheckBox>("checkReiheNeustart")->isChecked());
        QCOMPARE(label("labelKost_id_f"), QString());
        QCOMPARE(zeile("lineBetrag")->text(), QString());
        // This is the only record and so the youngest, which means the amount is not locked
        // because of its age. The lock comes from the gap alone, and "Neuer Datensatz" has to lift
        // it again.
        QVERIFY(zeile("lineBetrag")->isReadOnly() && !combo("comboWaehrung")->isEnabled());
        klick("pushDatenNeu");
        QVERIFY(!m_f->kostenLuecke && !m_f->reiheNeustart);
        QVERIFY(!w<QCheckBox>("checkKostenLuecke")->isChecked());
        QVERIFY(!zeile("lineBetrag")->isReadOnly());
    }

    // "Neuer Datensatz" closes a currency form left open; the next refuelling is saved with its typed amount.
    void neuerDatensatzSchliesstWaehrungsformular()
    {
        oeffnen();
        Eingabe e;
        erfassen(e);
        // Opening the currency form changes the state of the amount and currency fields. "Neuer
        // Datensatz" therefore has to close it and free the amount, or the next refuelling could
        // not be typed in.
        klick("pushWaehrungsformular");
        QVERIFY(!w<QWidget>("frameWaehrung")->isHidden());
        klick("pushDatenNeu");
        QVERIFY(neuModus());
        QVERIFY(w<QWidget>("frameWaehrung")->isHidden());
        QVERIFY(!zeile("lineBetrag")->isReadOnly());
        e.betrag = "30";
        speichern(e);
        QVERIFY2(sichtbarerText().contains("Der Datensatz wurde gespeichert"), qPrintable(sichtbarerText()));
        // The stored amount is the one typed after the reset. Both columns hold 30 because Euro
        // needs no conversion.
        QCOMPARE(TestUmgebung::text("SELECT k.kost_betrag || '|' || k.kost_betragEuro FROM tblkosten k JOIN "
                                    "tblereignis e ON e.kost_id_f = k.kost_id"),
                 QString("30.0|30.0"));
    }

    // The newest refuelling (by erg_id) is in Spanien; a Norwegen record is loaded while Norwegen is shown.
    void ladenAusAndererVivar()
    {
        QVERIFY(ablegen(Satz(1, "2024-05-01").mitKm(1000).mitBemerkung("Norwegen")));
        QVERIFY(ablegen(Satz(2, "2023-01-01").mitReise(5).mitKm(500)));
        oeffnen();
        // Record 2 has the older date but the higher event number, and the number decides the
        // preselection.
        QCOMPARE(combo("comboTankenReise")->currentText(), QString("Spanien"));
        waehle(combo("comboTankenReise"), "Norwegen");
        QCOMPARE(modell("tableTanken")->rowCount(), 1);
        doppelklick("tableTanken", "1");
        QCOMPARE(label("labelErg_id"), QString("1"));
        QCOMPARE(combo("comboTankenReise")->currentText(), QString("Norwegen"));
        QCOMPARE(w<QTextEdit>("textTankenBem")->toPlainText(), QString("Norwegen"));
        // Loading sets the trip field itself, and this must not send the tables back to the
        // preselected trip, which would take the loaded record out of its own table.
        QCOMPARE(modell("tableTanken")->rowCount(), 1);
        QCOMPARE(zelle("tableTanken", "1", 0), QString("1"));
    }

    void nachtragFolgtDemGespeicherten()
    {
        QVERIFY(ablegen(Satz(1, "2024-05-01").mitKm(5000)));
        oeffnen();
        m_f->nachtragModus = true;
        Eingabe e;
        // More than a year before the stored record and far below its reading. In backfill mode it
        // passes the corridor, which has just an upper limit of 5000 here, and no question comes.
        e.datum = QDate(2023, 3, 1);
        e.km = "1000";
        DialogAntworter antworter;
        speichern(e);
        QVERIFY(antworter.unerwartet().isEmpty());
        QVERIFY(sichtbarerText().contains("Der Datensatz wurde gespeichert"));
        const QString neu = TestUmgebung::text("SELECT MAX(erg_id) FROM tblereignis");
        // The anchor is the event number of the record just saved. The reference row follows it
        // rather than the youngest record, so old receipts can be entered one after the other,
        // each checked by eye against the one before.
        QCOMPARE(m_f->nachtragAnkerErgId, neu);
        QVERIFY(m_f->nachtragModus);
        QCOMPARE(zeile("lineKmLetzter")->text(), QString("1000"));
        QCOMPARE(w<QDateEdit>("dateTankenLetzter")->date(), QDate(2023, 3, 1));
        QCOMPARE(w<QDateEdit>("dateTanken")->date(), QDate(2023, 3, 1));
        // Gas is another family: its reference row is its own youngest, not the anchor.
        zeile("lineTankmenge")->setText("20");
        waehle(combo("comboTankenWas"), "Gas");
        QVERIFY(w<QDateEdit>("dateTankenLetzter")->isHidden());
    }

    void vorauswahlNachZuletztErfasst()
    {
        QVERIFY(ablegen(Satz(1, "2024-05-01").mitKm(5000)));
        // Backfilled last, with an old date.
        QVERIFY(ablegen(Satz(2, "2020-01-01").mitReise(5).mitKm(100)));
        // An event of another kind, newer still, does not count.
        QVERIFY(TestUmgebung::sql("INSERT INTO tblereignis (erg_id, reise_id_f, ort_id_f, reisekost_id_f, erg_dat_von) "
                                  "VALUES (3, 2, 1, 3, '2024-07-01')"));
        // Event 3 is the newest of all and lies in trip 2, but its kind is 3 and not refuelling,
        // so Spanien with event 2 is preselected.
        oeffnen();
        QCOMPARE(combo("comboTankenReise")->currentText(), QString("Spanien"));
        QCOMPARE(modell("tableTanken")->rowCount(), 1);
        QCOMPARE(m_f->reise_aktiveId(), QString("5"));
    }

    void englischeOberflaeche()
    {
        QTranslator englisch;
        // The translation has to be installed before the window is made, since lists, captions and
        // tab titles get their texts then.
        QVERIFY(englisch.load(":/i18n/kavi_en_US"));
        QCoreApplication::installTranslator(&englisch);
        QVERIFY(ablegen(Satz(1, "2024-05-01").mitReise(2).mitKat(2).mitKm(5000)));
        QVERIFY(ablegen(Satz(2, "2024-05-02").mitReise(4).mitKm(5100)));
        oeffnen();
        waehle(combo("comboTankenReise"), "General - no trip");
        // The shown name is translated while the database keeps the German one, so the filter has
        // to find its way back to id 2. The same holds for the kind: "Petrol" is stored as 2.
        QCOMPARE(m_f->reise_aktiveId(), QString("2"));
        QCOMPARE(modell("tableTanken")->rowCount(), 1);
        QCOMPARE(zelle("tableTanken", "1", 11), QString("Petrol"));
        QCOMPARE(zelle("tableTanken", "1", 5), QString("General - no trip"));
        QCOMPARE(eintraege(combo("comboTankenWas")), QStringList({"", "Diesel", "Petrol", "LPG", "AdBlue"}));
        QCOMPARE(w<QTabWidget>("tabKostenShow")->tabText(0), QString("Cost module"));

        // Petrol and Diesel are still one chain.
        Eingabe e;
        e.reise = "General - no trip";
        e.kat = "Petrol";
        e.voll = "Yes";
        e.datum = QDate(2024, 5, 3);
        // 5050 is above the last Petrol reading, 5000, but below the last Diesel one, 5100. The
        // question comes only if the translated kinds are still recognised as one chain. With 5200
        // nothing is left to ask.
        e.km = "5050";
        DialogAntworter antworter;
        antworter.nein();
        speichern(e);
        QVERIFY2(antworter.protokoll().value(0).contains("Please check"), qPrintable(antworter.protokoll().join("|")));
        e.km = "5200";
        speichern(e);
        QVERIFY2(sichtbarerText().contains("The record has been saved"), qPrintable(sichtbarerText()));
        // The full mark is stored as "Ja" although "Yes" was chosen. Otherwise the stored values
        // would depend on the language of the day.
        QCOMPARE(neueTankzeile(), QString("1|2|50.0|50.0|''|Ja|0|0"));
        // The window goes first, because taking a translator away sends a language change to the
        // widgets that still exist. The translator is a local object and must also not stay
        // installed after the test.
        m_f.reset();
        QCoreApplication::removeTranslator(&englisch);
    }

    void ersteGroesseUndMausrad()
    {
        oeffnen();
        const QSize frei = m_f->screen()->availableGeometry().size();
        QVERIFY(m_f->height() < frei.height());
        QVERIFY(m_f->width() <= frei.width());

        zeile("lineTankmenge")->setText("20");
        for (const char *name : {"comboTankenWas", "comboTankenReise", "comboWaehrung", "dateTanken"}) {
            QWidget *feld = w<QWidget>(name);
            // The focus is put elsewhere first: the case is a user who scrolls the window and
            // passes over a field with the pointer. A field that took the wheel would change its
            // value unnoticed.
            w<QTextEdit>("textTankenBem")->setFocus();
            const auto wert = [feld] {
                if (auto *d = qobject_cast<QDateEdit *>(feld))
                    return d->date().toString(Qt::ISODate);
                return qobject_cast<QComboBox *>(feld)->currentText();
            };
            const QString vorher = wert();
            const QPointF mitte(20, feld->height() / 2.0);
            // -120 is one notch of the wheel towards the user, which in a plain combo box would
            // select the next entry and in a date field lower the value. The event is sent
            // straight to the field, so the real position of the mouse does not matter.
            QWheelEvent rad(mitte, feld->mapToGlobal(mitte), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                            Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(feld, &rad);
            QCOMPARE(wert(), vorher);
        }
    }

    // ---- changing and deleting

    void aenderungTeiltNicht_data()
    {
        QTest::addColumn<QString>("was");
        QTest::newRow("menge") << "menge";
        QTest::newRow("neustart") << "neustart";
        QTest::newRow("kosten") << "kosten";
        QTest::newRow("bemerkung") << "bemerkung";
    }
    // Copy-on-write: the edited record gets a row with its values; the other keeps its own.
    void aenderungTeiltNicht()
    {
        QFETCH(QString, was);
        QVERIFY(zweiTeilen());
        // Record 1 is not touched in the form, so its picture has to be the same after each kind
        // of change to record 2.
        const QString ersterVorher = satzBild(1);
        oeffnen();
        waehle(combo("comboTankenReise"), "Norwegen");
        doppelklick("tableTanken", "2");
        QVERIFY(frei());
        if (was == "menge") {
            zeile("lineTankmenge")->setText("40");
            // setText does not send this signal, but the conversion needs it. Without it the
            // litres would stay at 50 while the quantity says 40.
            emit zeile("lineTankmenge")->editingFinished();
        } else if (was == "neustart") {
            // The blocked signals keep the question of the checkbox away, and the member is set by
            // hand to match the box. The questions have tests of their own.
            const QSignalBlocker still(w<QCheckBox>("checkReiheNeustart"));
            w<QCheckBox>("checkReiheNeustart")->setChecked(true);
            m_f->reiheNeustart = true;
        } else if (was == "kosten") {
            betragTippen("60");
        } else {
            w<QTextEdit>("textTankenBem")->setPlainText("neu");
        }
        DialogAntworter antworter;
        // Answers the question whether the change is meant, which "Update" asks.
        antworter.ja();
        klick("pushUpdate");
        QVERIFY2(antworter.unerwartet().isEmpty(), qPrintable(antworter.unerwartet().join('\n')));
        QVERIFY2(sichtbarerText().contains("Das Update war erfolgreich"), qPrintable(sichtbarerText()));
        QVERIFY(neuModus());
        QCOMPARE(satzBild(1), ersterVorher);
        const QString zweiter = satzBild(2);
        if (was == "menge") {
            // The record now has a quantities row of its own. Written into the shared row 1, the
            // 40 litres would have changed record 1 as well.
            QVERIFY2(zweiter.contains("#1|1|40.0|40.0|Ja|"), qPrintable(zweiter));
            QVERIFY(TestUmgebung::text("SELECT tank_id_f FROM tblereignis WHERE erg_id = 2") != "1");
        } else if (was == "neustart") {
            QVERIFY2(zweiter.contains("|0|1#"), qPrintable(zweiter));
            QVERIFY(TestUmgebung::text("SELECT tank_id_f FROM tblereignis WHERE erg_id = 2") != "1");
        } else if (was == "kosten") {
            QVERIFY2(zweiter.endsWith("#1|7|60.0|60.0"), qPrintable(zweiter));
            QVERIFY(TestUmgebung::text("SELECT kost_id_f FROM tblereignis WHERE erg_id = 2") != "1");
        } else {
            // In the picture the event's remark is the last value before the first '#'. Remarks
            // stand in the event itself, so changing them needs no copy of the quantities row.
            QVERIFY2(zweiter.contains("|zweiter|") == false && zweiter.contains("|neu#"), qPrintable(zweiter));
            // The shared quantities row keeps the remarks of the record that made it.
            QCOMPARE(TestUmgebung::text("SELECT tank_id_f FROM tblereignis WHERE erg_id = 2"), QString("1"));
            QCOMPARE(TestUmgebung::text("SELECT tank_bemerkungen FROM tbltanken WHERE tank_id = 1"),
                     QString("geteilt"));
        }
        // A copy is made just in the table whose values changed, and the other shared row stays
        // shared.
        QCOMPARE(TestUmgebung::anzahl("tbltanken"), was == "menge" || was == "neustart" ? 2 : 1);
        QCOMPARE(TestUmgebung::anzahl("tblkosten"), was == "kosten" ? 2 : 1);
    }

    // Changing the second back to the first one's values joins it to the shared row again.
    void aenderungFindetVorhandeneZeile()
    {
        QVERIFY(zweiTeilen());
        QVERIFY(TestUmgebung::sql("INSERT INTO tbltanken (tank_id, volEinh_id_f, tankKat_id_f, tank_menge, "
                                  "tank_mengeLiter, tank_voll, tank_kostenLuecke, tank_reiheNeustart) VALUES "
                                  "(2, 1, 1, 40, 40, 'Ja', 0, 0)"));
        QVERIFY(TestUmgebung::sql("UPDATE tblereignis SET tank_id_f = 2 WHERE erg_id = 2"));
        oeffnen();
        waehle(combo("comboTankenReise"), "Norwegen");
        doppelklick("tableTanken", "2");
        // 50 litres are what row 1 holds, so the update should find that row rather than change
        // row 2 or make a third. The remark of row 1, 'geteilt', does not stand in the way, so
        // remarks take no part in the search.
        zeile("lineTankmenge")->setText("50");
        emit zeile("lineTankmenge")->editingFinished();
        DialogAntworter antworter;
        antworter.ja();
        klick("pushUpdate");
        QCOMPARE(TestUmgebung::text("SELECT tank_id_f FROM tblereignis WHERE erg_id = 2"), QString("1"));
        // Its own old row went with its last user.
        QCOMPARE(TestUmgebung::anzahl("tbltanken"), 1);
    }

    void aenderungAbgelehntOderAbgebrochen_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("nein") << "nein";
        QTest::newRow("escape") << "escape";
        QTest::newRow("abbrechen") << "abbrechen";
    }
    void aenderungAbgelehntOderAbgebrochen()
    {
        QFETCH(QString, weg);
        QVERIFY(zweiTeilen());
        const QString vorher = stand();
        oeffnen();
        waehle(combo("comboTankenReise"), "Norwegen");
        doppelklick("tableTanken", "2");
        zeile("lineTankmenge")->setText("40");
        betragTippen("60");
        DialogAntworter antworter;
        if (weg == "abbrechen") {
            klick("pushUpdateAbbrechen");
        } else {
            // Closing the question with Escape has to count as "Nein", never as consent.
            antworter.antwort(weg == "nein" ? "pushBackWarnung" : "escape");
            klick("pushUpdate");
        }
        QVERIFY(antworter.unerwartet().isEmpty());
        QCOMPARE(stand(), vorher);
        // Declining leaves edit mode and drops the input, just as the cancel button does. A failed
        // update is treated the other way and keeps the record in the form.
        QVERIFY(neuModus());
        QVERIFY(frei());
        QCOMPARE(zeile("lineTankmenge")->text(), QString());
    }

    // A failing event update leaves no half-changed record and keeps the form.
    void aenderungFehlschlagRolltZurueck()
    {
        QVERIFY(zweiTeilen());
        // The trigger stops the update of the event. By then a quantities row for 40 litres and
        // the new place may have been made, and the comparison of the four tables shows whether
        // they were taken back.
        QVERIFY(TestUmgebung::sql("CREATE TRIGGER sperre BEFORE UPDATE ON tblereignis BEGIN "
                                  "SELECT RAISE(ABORT, 'gesperrt'); END"));
        const QString vorher = stand();
        oeffnen();
        waehle(combo("comboTankenReise"), "Norwegen");
        doppelklick("tableTanken", "2");
        zeile("lineTankmenge")->setText("40");
        combo("comboTankenWo")->setEditText("Neuer Ort");
        DialogAntworter antworter;
        antworter.ja();
        klick("pushUpdate");
        QVERIFY2(sichtbarerText().contains("Das Update war NICHT erfolgreich"), qPrintable(sichtbarerText()));
        QCOMPARE(stand(), vorher);
        // The record is still loaded with its typed values, so the user can try again without
        // entering them anew.
        QCOMPARE(label("labelErg_id"), QString("2"));
        QCOMPARE(zeile("lineTankmenge")->text(), QString("40"));
    }

    void aenderungPrueftFelder()
    {
        QVERIFY(zweiTeilen());
        const QString vorher = stand();
        oeffnen();
        waehle(combo("comboTankenReise"), "Norwegen");
        doppelklick("tableTanken", "2");
        // A fuel record may not lose its reading through a change either. After the refusal the
        // record stays loaded, so the test can put the reading back and go on with the amount.
        zeile("lineKm")->clear();
        DialogAntworter antworter;
        antworter.ja();
        klick("pushUpdate");
        QVERIFY2(sichtbarerText().contains("Bitte korrektes Datum und Kilometerstand eingeben!"),
                 qPrintable(sichtbarerText()));
        QCOMPARE(stand(), vorher);
        QCOMPARE(label("labelErg_id"), QString("2"));
        zeile("lineKm")->setText("1400");
        betragTippen("");
        antworter.ja();
        klick("pushUpdate");
        QVERIFY2(sichtbarerText().contains("Bitte Betrag UND Währung eingeben"), qPrintable(sichtbarerText()));
        QCOMPARE(stand(), vorher);
    }

    void gasAenderungOhneKm()
    {
        // A gas record with a reading, which the form itself would not store. The gap flag is set
        // so that the update does not ask for an amount.
        QVERIFY(ablegen(Satz(1, "2024-05-01").mitKat(3).mitKm(777).mitMenge(20).mitLiter(20).mitKg(10.8)
                            .mitLuecke(1)));
        oeffnen();
        waehle(combo("comboTankenReise"), "Norwegen");
        doppelklick("tableGas", "1");
        zeile("lineTankmenge")->setText("30");
        emit zeile("lineTankmenge")->editingFinished();
        DialogAntworter antworter;
        antworter.ja();
        klick("pushUpdate");
        QVERIFY2(sichtbarerText().contains("Das Update war erfolgreich"), qPrintable(sichtbarerText()));
        // The update clears the old reading: gas has none, and 777 must not be carried along from
        // the database.
        QVERIFY(TestUmgebung::wert("SELECT erg_km FROM tblereignis WHERE erg_id = 1").isNull());
        QCOMPARE(
            TestUmgebung::text("SELECT t.tank_menge FROM tblereignis e JOIN tbltanken t ON t.tank_id = e.tank_id_f"),
            QString("30"));
    }

    // Shared rows stay while another event names them and go with the last one; the place stays.
    void loeschenBehaeltGeteilteZeilen()
    {
        QVERIFY(zweiTeilen());
        // Both events are moved to place 2, so after the second deletion no event names it any
        // more. The place must still be there.
        QVERIFY(TestUmgebung::sql("UPDATE tblereignis SET ort_id_f = 2"));
        QVERIFY(TestUmgebung::sql("INSERT INTO tblorte (ort_id, ort_bezeichnung) VALUES (2, 'Oslo')"));
        oeffnen();
        waehle(combo("comboTankenReise"), "Norwegen");
        doppelklick("tableTanken", "2");
        DialogAntworter antworter;
        antworter.ja();
        klick("pushDelete");
        QVERIFY2(sichtbarerText().contains("Der Datensatz wurde gelöscht"), qPrintable(sichtbarerText()));
        QVERIFY(neuModus());
        QCOMPARE(TestUmgebung::anzahl("tblereignis"), 1);
        // Record 1 still names the shared quantities and cost rows, so both survive the first
        // deletion.
        QCOMPARE(TestUmgebung::anzahl("tbltanken"), 1);
        QCOMPARE(TestUmgebung::anzahl("tblkosten"), 1);
        QCOMPARE(modell("tableTanken")->rowCount(), 1);
        waehle(combo("comboTankenReise"), "Norwegen");
        doppelklick("tableTanken", "1");
        // After record 2 is gone, record 1 has become the youngest Diesel, and so it can now be
        // deleted.
        QVERIFY(!w<QWidget>("pushDelete")->isHidden());
        antworter.ja();
        klick("pushDelete");
        QCOMPARE(TestUmgebung::anzahl("tblereignis"), 0);
        QCOMPARE(TestUmgebung::anzahl("tbltanken"), 0);
        QCOMPARE(TestUmgebung::anzahl("tblkosten"), 0);
        QCOMPARE(TestUmgebung::text("SELECT ort_bezeichnung FROM tblorte WHERE ort_id = 2"), QString("Oslo"));
    }

    void loeschenAbgelehntOderFehlgeschlagen_data()
    {
        QTest::addColumn<bool>("fehlschlag");
        QTest::newRow("nein") << false;
        QTest::newRow("fehlschlag") << true;
    }
    void loeschenAbgelehntOderFehlgeschlagen()
    {
        QFETCH(bool, fehlschlag);
        QVERIFY(ablegen(Satz(1, "2024-05-01").mitKm(1000).mitKost(1)));
        QVERIFY(TestUmgebung::sql("INSERT INTO tblkosten (kost_id, kostWae_id_f, bezArt_id_f, kost_betrag, "
                                  "kost_betragEuro) VALUES (1, 1, 7, 80.5, 80.5)"));
        // The event goes first; a failing delete of its cost row must bring it back.
        if (fehlschlag)
            QVERIFY(TestUmgebung::sql("CREATE TRIGGER sperre BEFORE DELETE ON tblkosten BEGIN "
                                      "SELECT RAISE(ABORT, 'gesperrt'); END"));
        const QString vorher = stand();
        oeffnen();
        waehle(combo("comboTankenReise"), "Norwegen");
        doppelklick("tableTanken", "1");
        DialogAntworter antworter;
        if (fehlschlag)
            antworter.ja();
        else
            antworter.nein();
        klick("pushDelete");
        QCOMPARE(stand(), vorher);
        if (fehlschlag) {
            QVERIFY2(sichtbarerText().contains("Der Datensatz konnte nicht gelöscht werden"),
                     qPrintable(sichtbarerText()));
            // After a failure the record stays in the form. After "Nein" the form goes back to an
            // empty new record.
            QCOMPARE(label("labelErg_id"), QString("1"));
        } else {
            QVERIFY(neuModus());
        }
    }

    // Choosing another trip while a record is loaded reloads the tables and keeps the form.
    void reisewechselBehaeltFormular()
    {
        QVERIFY(ablegen(Satz(1, "2024-05-01").mitKm(1000)));
        QVERIFY(ablegen(Satz(2, "2024-05-02").mitReise(5).mitKm(1100)));
        oeffnen();
        waehle(combo("comboTankenReise"), "Spanien");
        doppelklick("tableTanken", "2");
        QCOMPARE(combo("comboTankenReise")->currentText(), QString("Spanien"));
        // An unsaved input serves as the mark: it would be lost if changing the trip loaded the
        // record again or cleared the form.
        zeile("lineTankmenge")->setText("33");
        waehle(combo("comboTankenReise"), "Norwegen");
        QCOMPARE(zeileVon("tableTanken", "1"), 0);
        QCOMPARE(zeileVon("tableTanken", "2"), -1);
        QCOMPARE(zeile("lineTankmenge")->text(), QString("33"));
        QCOMPARE(label("labelErg_id"), QString("2"));
    }

    // ---- backfill, cost gap, series restart

    void kostenLueckeZuKosten_data()
    {
        QTest::addColumn<bool>("zeileDa");
        QTest::newRow("neue Kostenzeile") << false;
        QTest::newRow("vorhandene Kostenzeile") << true;
    }
    // A record without cost data gets a cost row found or made for the values typed.
    void kostenLueckeZuKosten()
    {
        QFETCH(bool, zeileDa);
        QVERIFY(ablegen(Satz(1, "2024-05-01").mitKm(1000).mitLuecke(1)));
        if (zeileDa)
            QVERIFY(TestUmgebung::sql("INSERT INTO tblkosten (kost_id, kostWae_id_f, bezArt_id_f, kost_betrag, "
                                      "kost_betragEuro) VALUES (9, 1, 1, 70, 70)"));
        oeffnen();
        waehle(combo("comboTankenReise"), "Norwegen");
        doppelklick("tableTanken", "1");
        DialogAntworter antworter;
        antworter.ja();
        // click() behaves like the user and brings up the question, unlike setChecked on a blocked
        // box. "Ja" clears the flag and frees the amount for typing.
        w<QCheckBox>("checkKostenLuecke")->click();
        QVERIFY(antworter.protokoll().value(0).contains("'Kosten unbekannt'-Markierung aufheben?"));
        QVERIFY(!m_f->kostenLuecke && !w<QCheckBox>("checkKostenLuecke")->isChecked());
        QVERIFY(!zeile("lineBetrag")->isReadOnly());
        betragTippen("70");
        waehle(combo("comboWaehrung"), "Euro");
        antworter.ja();
        klick("pushUpdate");
        QVERIFY2(sichtbarerText().contains("Das Update war erfolgreich"), qPrintable(sichtbarerText()));
        QCOMPARE(TestUmgebung::anzahl("tblkosten"), 1);
        const QString kostId = TestUmgebung::text("SELECT kost_id_f FROM tblereignis WHERE erg_id = 1");
        QCOMPARE(kostId, zeileDa ? QString("9") : TestUmgebung::text("SELECT kost_id FROM tblkosten"));
        QCOMPARE(TestUmgebung::wert("SELECT kost_betrag FROM tblkosten").toDouble(), 70.0);
        QCOMPARE(TestUmgebung::text(
                     "SELECT t.tank_kostenLuecke FROM tblereignis e JOIN tbltanken t ON t.tank_id = e.tank_id_f"),
                 QString("0"));
    }

    // Cost to gap: NULL in the event; the cost row goes only with its last user.
    void kostenZuKostenLuecke()
    {
        QVERIFY(zweiTeilen());
        oeffnen();
        waehle(combo("comboTankenReise"), "Norwegen");
        DialogAntworter antworter;
        // Record 2 goes first and is free, record 1 is older and loads locked. Its lock does not
        // keep the gap switch from working, which the second round shows.
        for (const QString &erg : {QString("2"), QString("1")}) {
            waehle(combo("comboTankenReise"), "Norwegen");
            doppelklick("tableTanken", erg);
            antworter.ja();
            w<QCheckBox>("checkKostenLuecke")->click();
            QVERIFY2(antworter.protokoll().last().contains("GELÖSCHT"), qPrintable(antworter.protokoll().join('|')));
            QVERIFY(m_f->kostenLuecke);
            // Ticking the box empties the amount in the form at once. The cost row in the database
            // goes later, with the update.
            QCOMPARE(zeile("lineBetrag")->text(), QString());
            antworter.ja();
            klick("pushUpdate");
            QVERIFY2(sichtbarerText().contains("Das Update war erfolgreich"), qPrintable(sichtbarerText()));
            QVERIFY(TestUmgebung::wert("SELECT kost_id_f FROM tblereignis WHERE erg_id = ?", {erg}).isNull());
            QCOMPARE(TestUmgebung::text(
                         "SELECT t.tank_kostenLuecke FROM tblereignis e JOIN tbltanken t ON t.tank_id = e.tank_id_f "
                         "WHERE e.erg_id = ?",
                         {erg}),
                     QString("1"));
            // While the first still names it, the cost row stays; with the second it goes.
            QCOMPARE(TestUmgebung::anzahl("tblkosten"), erg == "2" ? 1 : 0);
        }
        QVERIFY(antworter.unerwartet().isEmpty());
        // Both now share the gap row; the old shared row went with its last user.
        QCOMPARE(TestUmgebung::anzahl("tbltanken"), 1);
    }

    void sonderfallNeinBehaeltAlles_data()
    {
        // The column "geladen" serves twice: it says whether the record with both flags is loaded,
        // and it is the state the box must show after "Nein", as the loaded record has both boxes
        // ticked and a new one neither.
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("geladen");
        QTest::addColumn<QString>("frage");
        QTest::newRow("Luecke ankreuzen, neu") << "checkKostenLuecke" << false << "Die Kosten-Felder werden gesperrt";
        QTest::newRow("Luecke aufheben") << "checkKostenLuecke" << true << "Markierung aufheben";
        QTest::newRow("Neustart ankreuzen") << "checkReiheNeustart" << false << "Tankreihe ab hier neu starten?";
        QTest::newRow("Neustart aufheben") << "checkReiheNeustart" << true << "Reihen-Neustart-Marker aufheben?";
    }
    void sonderfallNeinBehaeltAlles()
    {
        QFETCH(QString, box);
        QFETCH(bool, geladen);
        QFETCH(QString, frage);
        QVERIFY(ablegen(Satz(1, "2024-05-01").mitKm(1000).mitLuecke(1).mitNeustart(1)));
        oeffnen();
        if (geladen) {
            waehle(combo("comboTankenReise"), "Norwegen");
            doppelklick("tableTanken", "1");
        } else {
            erfassen(Eingabe());
        }
        const QString betrag = zeile("lineBetrag")->text();
        const bool gesperrt = zeile("lineBetrag")->isReadOnly();
        const bool luecke = m_f->kostenLuecke;
        const bool neustart = m_f->reiheNeustart;
        DialogAntworter antworter;
        antworter.nein();
        // The click has already turned the box over when the question appears. "Nein" therefore
        // has to turn it back, and without asking a second time: just one answer is queued.
        w<QCheckBox>(box)->click();
        QVERIFY2(antworter.protokoll().value(0).contains(frage), qPrintable(antworter.protokoll().join('|')));
        QCOMPARE(w<QCheckBox>(box)->isChecked(), geladen);
        QCOMPARE(m_f->kostenLuecke, luecke);
        QCOMPARE(m_f->reiheNeustart, neustart);
        QCOMPARE(zeile("lineBetrag")->text(), betrag);
        QCOMPARE(zeile("lineBetrag")->isReadOnly(), gesperrt);
        QVERIFY(!DialogAntworter::sichtbareMeldung());
    }

    void neustartZaehltBetroffeneErgebnisse_data()
    {
        QTest::addColumn<QString>("kat");
        QTest::addColumn<QString>("datum");
        QTest::addColumn<int>("anzahl");
        // A result counts when its first day is before the given date and its last day is not. The
        // periods of trip 4 run from 04-01 to 05-01 and from 04-20 to 05-10. 04-25 lies in both
        // and gives 2, 05-10 in the second only and gives 1, while 04-01 is the first day of the
        // first and gives 0.
        QTest::newRow("letzter Tag des zweiten") << "1" << "2024-05-10" << 1;
        QTest::newRow("in beiden") << "1" << "2024-04-25" << 2;
        QTest::newRow("nach beiden") << "1" << "2024-05-11" << 0;
        QTest::newRow("erster Tag des ersten") << "1" << "2024-04-01" << 0;
        QTest::newRow("letzter Tag des ersten") << "1" << "2024-05-01" << 2;
        QTest::newRow("Benzin") << "2" << "2024-04-25" << 0;
        QTest::newRow("ohne Art") << "" << "2024-04-25" << 0;
    }
    // A restart changes the results whose period it falls into after the first day.
    void neustartZaehltBetroffeneErgebnisse()
    {
        QFETCH(QString, kat);
        QFETCH(QString, datum);
        QFETCH(int, anzahl);
        // The third result has a period that covers most of the dates but belongs to trip 5.
        // Counted by mistake, it would raise the numbers by one.
        QVERIFY(TestUmgebung::sql("INSERT INTO tblverbrauch (tankKat_id_f, reise_id_f, verb_von, verb_bis) VALUES "
                                  "(1, 4, '2024-04-01', '2024-05-01'), (1, 4, '2024-04-20', '2024-05-10'), "
                                  "(1, 5, '2024-04-01', '2024-05-10')"));
        oeffnen();
        QCOMPARE(m_f->verbrauchAlteCountInZeitraum("4", kat, datum), anzahl);
    }

    void neustartHinweisImDialog_data()
    {
        QTest::addColumn<QString>("kat");
        QTest::addColumn<QString>("hinweis");
        QTest::newRow("Diesel") << "Diesel" << "Hinweis: 2 gespeicherte";
        QTest::newRow("Benzin") << "Benzin" << "";
    }
    void neustartHinweisImDialog()
    {
        QFETCH(QString, kat);
        QFETCH(QString, hinweis);
        QVERIFY(TestUmgebung::sql("INSERT INTO tblverbrauch (tankKat_id_f, reise_id_f, verb_von, verb_bis) VALUES "
                                  "(1, 4, '2024-04-01', '2024-05-01'), (1, 4, '2024-04-20', '2024-05-10')"));
        oeffnen();
        Eingabe e;
        e.kat = kat;
        // This date falls into both Diesel periods, hence the "2" in the hint. For Benzin there is
        // no stored result and the line is left out rather than shown with a zero.
        e.datum = QDate(2024, 4, 25);
        erfassen(e);
        DialogAntworter antworter;
        antworter.ja();
        w<QCheckBox>("checkReiheNeustart")->click();
        const QString frage = antworter.protokoll().value(0);
        QVERIFY2(frage.contains("Tankreihe ab hier neu starten?"), qPrintable(frage));
        QCOMPARE(frage.contains("Hinweis:"), !hinweis.isEmpty());
        if (!hinweis.isEmpty())
            QVERIFY2(frage.contains(hinweis), qPrintable(frage));
        QVERIFY(m_f->reiheNeustart && w<QCheckBox>("checkReiheNeustart")->isChecked());
        // Saved with the flag: a row of its own.
        klick("pushSpeichern");
        QVERIFY2(sichtbarerText().contains("Der Datensatz wurde gespeichert"), qPrintable(sichtbarerText()));
        // The picture ends with the gap flag and the restart flag: 0 and 1.
        QVERIFY(neueTankzeile().endsWith("|0|1"));
    }

    void gasLoeschtNeustart()
    {
        oeffnen();
        erfassen(Eingabe());
        DialogAntworter antworter;
        antworter.ja();
        w<QCheckBox>("checkReiheNeustart")->click();
        QVERIFY(m_f->reiheNeustart);
        // Gas has no series to restart, so the box is hidden and its flag dropped. Going back to
        // Diesel shows the box again but does not bring the tick back.
        waehle(combo("comboTankenWas"), "Gas");
        QVERIFY(w<QCheckBox>("checkReiheNeustart")->isHidden());
        QVERIFY(!w<QCheckBox>("checkReiheNeustart")->isChecked() && !m_f->reiheNeustart);
        QVERIFY(!w<QCheckBox>("checkKostenLuecke")->isHidden());
        waehle(combo("comboTankenWas"), "Diesel");
        QVERIFY(!w<QCheckBox>("checkReiheNeustart")->isHidden());
        QVERIFY(!w<QCheckBox>("checkReiheNeustart")->isChecked());
        // The one question is that of the first click. Clearing the flag through the kind must not
        // ask.
        QCOMPARE(antworter.protokoll().size(), 1);
    }

    void nachtragSchalten()
    {
        QVERIFY(ablegen(Satz(1, "2024-05-01").mitKm(5000)));
        oeffnen();
        klick("pushNachtragToggle");
        QVERIFY(m_f->nachtragModus);
        QCOMPARE(w<QFrame>("frameNachtrag")->styleSheet(), QString("background-color: #f5d76e"));
        QVERIFY(label("labelNachtragInfo").contains("⚠ Nachtrag-Modus aktiv"));
        QCOMPARE(w<QPushButton>("pushNachtragToggle")->text(), QString("Nachtrag-Modus\ndeaktivieren"));
        // Switching the mode on does not move the reference row yet, because there is no anchor
        // before a record has been saved in this mode.
        QCOMPARE(zeile("lineKmLetzter")->text(), QString("5000"));
        Eingabe e;
        e.datum = QDate(2023, 3, 1);
        e.km = "1000";
        DialogAntworter antworter;
        speichern(e);
        QVERIFY(antworter.unerwartet().isEmpty());
        QVERIFY(!m_f->nachtragAnkerErgId.isEmpty());
        QCOMPARE(zeile("lineKmLetzter")->text(), QString("1000"));
        klick("pushNachtragToggle");
        // The anchor has to go with the mode. If it stayed, the reference row would keep showing
        // the old backfilled record instead of the youngest one with 5000 km.
        QVERIFY(!m_f->nachtragModus && m_f->nachtragAnkerErgId.isEmpty());
        QCOMPARE(w<QFrame>("frameNachtrag")->styleSheet(), QString("background-color: #e8e8e8"));
        QVERIFY(label("labelNachtragInfo").contains("Nachtrag-Modus inaktiv"));
        QCOMPARE(w<QPushButton>("pushNachtragToggle")->text(), QString("Nachtrag-Modus\naktivieren"));
        QCOMPARE(zeile("lineKmLetzter")->text(), QString("5000"));
    }

    // Backfill mode and the special-case switches leave a loaded record's date, reading and lock alone;
    // after "Update" + "Ja" it is stored as it was.
    void schalterAendernGeladenenSatzNicht_data()
    {
        QTest::addColumn<QString>("erg");
        QTest::addColumn<QString>("schalter");
        QTest::newRow("älterer, Nachtrag an und aus") << "1" << "pushNachtragToggle";
        QTest::newRow("jüngster, Nachtrag an und aus") << "2" << "pushNachtragToggle";
        QTest::newRow("älterer, Kosten unbekannt an und aus") << "1" << "checkKostenLuecke";
        QTest::newRow("älterer, Neustart an und aus") << "1" << "checkReiheNeustart";
    }
    void schalterAendernGeladenenSatzNicht()
    {
        QFETCH(QString, erg);
        QFETCH(QString, schalter);
        dieselMitKostenLaden(erg);
        const QDate datum = w<QDateEdit>("dateTanken")->date();
        const QString km = zeile("lineKm")->text();
        // The states before switching are kept, since the expected result depends on the row:
        // record 1 is locked and record 2 free, and each has to stay what it was.
        const bool warGesperrt = gesperrt();
        const bool betragGesperrt = zeile("lineBetrag")->isReadOnly();
        // What the lock holds: date, reading, quantities and the cost with its payment method.
        const QString kern = "SELECT e.erg_dat_von || '|' || e.erg_km || '|' || t.tank_menge || '|' || "
                             "t.tank_kostenLuecke || '|' || t.tank_reiheNeustart || '|' || ifnull(k.kostWae_id_f || "
                             "'|' || k.bezArt_id_f || '|' || k.kost_betrag, '-') FROM tblereignis e JOIN tbltanken "
                             "t ON t.tank_id = e.tank_id_f LEFT JOIN tblkosten k ON k.kost_id = e.kost_id_f WHERE "
                             "e.erg_id = ?";
        const QString bild = TestUmgebung::text(kern, {erg});
        QVERIFY(!bild.isEmpty());

        DialogAntworter antworter;
        // Two clicks switch on and off again. The checkboxes ask each time, the backfill button
        // does not. Ticking "Kosten unbekannt" empties the amount, so unticking it has to bring
        // back the stored cost with its payment method.
        for (int i = 0; i < 2; ++i) {
            if (schalter != "pushNachtragToggle")
                antworter.ja();
            w<QAbstractButton>(schalter)->click();
        }
        QVERIFY(antworter.unerwartet().isEmpty());
        QCOMPARE(w<QDateEdit>("dateTanken")->date(), datum);
        QCOMPARE(zeile("lineKm")->text(), km);
        QCOMPARE(gesperrt(), warGesperrt);
        QCOMPARE(zeile("lineBetrag")->isReadOnly(), betragGesperrt);
        // Typing into the locked amount must have no effect. If switching had silently unlocked
        // it, 999 would end up in the database and the last comparison would fail.
        if (betragGesperrt)
            betragTippen("999");
        antworter.ja();
        klick("pushUpdate");
        QVERIFY2(sichtbarerText().contains("Das Update war erfolgreich"), qPrintable(sichtbarerText()));
        QCOMPARE(TestUmgebung::text(kern, {erg}), bild);
    }

    // The currency form would empty the currency and free the amount: a locked record does not open it,
    // the youngest still takes a new currency or factor over into its cost.
    void waehrungsformularAmGeladenenSatz_data()
    {
        QTest::addColumn<QString>("erg");
        QTest::addColumn<QString>("weg");
        QTest::addColumn<QString>("kostenNachher");
        QTest::newRow("älterer, auf und zu") << "1" << "schliessen" << QString();
        QTest::newRow("älterer, neue Währung") << "1" << "waehrung" << QString();
        QTest::newRow("älterer, neuer Faktor") << "1" << "faktor" << QString();
        // The amount typed later is 999. With the new currency at 0.5 it is worth 499.5 Euro, with
        // the dollar's new factor of 2 it is worth 1998. An empty expectation means that the cost
        // stays as it was.
        QTest::newRow("jüngster, neue Währung") << "2" << "waehrung" << "Rupie|999.0|499.5|bar";
        QTest::newRow("jüngster, neuer Faktor") << "2" << "faktor" << "USD|999.0|1998.0|bar";
    }
    void waehrungsformularAmGeladenenSatz()
    {
        QFETCH(QString, erg);
        QFETCH(QString, weg);
        QFETCH(QString, kostenNachher);
        dieselMitKostenLaden(erg);
        const QString kosten = "SELECT w.kostWae_bezeichnung || '|' || k.kost_betrag || '|' || k.kost_betragEuro || "
                               "'|' || b.bezArt_bezeichnung FROM tblereignis e JOIN tblkosten k ON k.kost_id = "
                               "e.kost_id_f JOIN tblkostenwaehrung w ON w.kostWae_id = k.kostWae_id_f JOIN "
                               "tblbezahlart b ON b.bezArt_id = k.bezArt_id_f WHERE e.erg_id = ?";
        const QString vorher = TestUmgebung::text(kosten, {erg});
        QVERIFY(!vorher.isEmpty());
        const QString betrag = zeile("lineBetrag")->text();
        const QString waehrung = combo("comboWaehrung")->currentText();

        // Only what the user can reach: a shown, enabled button.
        const auto knopf = [this](const QString &name) {
            // click() also works on a button that is hidden, so without this test the locked
            // record would be driven through a form its user cannot open. Where the button cannot
            // be reached, the steps below have no effect on the cost.
            QPushButton *b = w<QPushButton>(name);
            if (b->isVisible() && b->isEnabled())
                b->click();
        };
        knopf("pushWaehrungsformular");
        if (weg == "waehrung") {
            knopf("pushWaehrungNeu");
            zeile("lineDeviseNeu")->setText("Rupie");
            zeile("lineFaktorZuEuro")->setText("0,5");
            knopf("pushUebernahmeWae");
        } else if (weg == "faktor") {
            knopf("pushFaktorNeu");
            if (combo("comboDeviseWaehlen")->isVisible())
                waehle(combo("comboDeviseWaehlen"), "USD");
            zeile("lineFaktorNeu")->setText("2");
            knopf("pushUebernahmeFak");
        } else {
            knopf("pushWaehrungSchliessen");
        }
        QVERIFY(w<QWidget>("frameWaehrung")->isHidden());
        // Noted before the update, since a successful one empties and frees the form again.
        const bool nochGesperrt = zeile("lineBetrag")->isReadOnly() && !combo("comboWaehrung")->isEnabled();
        const QString gezeigt = zeile("lineBetrag")->text() + "|" + combo("comboWaehrung")->currentText();
        betragTippen("999");

        DialogAntworter antworter;
        antworter.ja();
        klick("pushUpdate");
        QVERIFY(antworter.unerwartet().isEmpty());
        QCOMPARE(TestUmgebung::text(kosten, {erg}), kostenNachher.isEmpty() ? vorher : kostenNachher);
        QVERIFY2(sichtbarerText().contains("Das Update war erfolgreich"), qPrintable(sichtbarerText()));
        if (kostenNachher.isEmpty()) {
            QVERIFY(nochGesperrt);
            QCOMPARE(gezeigt, betrag + "|" + waehrung);
        }
    }

    // Whatever puts the trip list on its first entry, the tables show that trip, not the one shown before.
    void tabellenZeigenDieGewaehlteVivar_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("Neuer Datensatz") << "pushDatenNeu";
        QTest::newRow("Abbrechen") << "pushUpdateAbbrechen";
        QTest::newRow("Nein zur Änderung") << "pushUpdate";
        QTest::newRow("Nein zum Löschen") << "pushDelete";
    }
    void tabellenZeigenDieGewaehlteVivar()
    {
        QFETCH(QString, weg);
        QVERIFY(ablegen(Satz(1, "2024-05-01").mitKm(1000)));
        // The newest refuelling is in the first trip of the list.
        QVERIFY(ablegen(Satz(2, "2024-01-01").mitReise(2).mitKm(500)));
        oeffnen();
        const QString erste = combo("comboTankenReise")->itemText(0);
        QCOMPARE(combo("comboTankenReise")->currentText(), erste);
        waehle(combo("comboTankenReise"), "Norwegen");
        // Norwegen is now shown and lists record 1. When the form is cleared, the trip field jumps
        // back to the first entry, and the tables have to follow it to record 2.
        QCOMPARE(Fensterhilfe::spalte(modell("tableTanken"), 0), QStringList({"1"}));
        if (weg != "pushDatenNeu")
            doppelklick("tableTanken", "1");
        DialogAntworter antworter;
        if (weg == "pushUpdate" || weg == "pushDelete")
            antworter.nein();
        klick(weg);
        QVERIFY(antworter.unerwartet().isEmpty());
        QVERIFY(neuModus());
        QCOMPARE(combo("comboTankenReise")->currentText(), erste);
        QCOMPARE(Fensterhilfe::spalte(modell("tableTanken"), 0), QStringList({"2"}));
        QCOMPARE(m_f->reise_aktiveId(), QString("2"));
    }

    // The reading takes at most six digits, stored as an integer; a reading stored as a real number
    // earlier is shown in digits, never with an exponent.
    void kmStandGanzzahlig()
    {
        oeffnen();
        Eingabe e;
        e.km.clear();
        erfassen(e);
        // Typed rather than set, so that the field limits the input as it does for a user. The
        // first six digits stay and the rest is dropped.
        Fensterhilfe::tippen(zeile("lineKm"), "123456789012345678901234");
        QCOMPARE(zeile("lineKm")->text(), QString("123456"));
        DialogAntworter antworter;
        klick("pushSpeichern");
        QVERIFY(antworter.unerwartet().isEmpty());
        QVERIFY2(sichtbarerText().contains("Der Datensatz wurde gespeichert"), qPrintable(sichtbarerText()));
        // typeof tells an integer from a real number or a text, which look alike once the value
        // has been read as a string.
        QCOMPARE(TestUmgebung::text("SELECT typeof(erg_km) || '|' || erg_km FROM tblereignis"),
                 QString("integer|123456"));
    }
    void gespeicherterKmOhneExponent()
    {
        QVERIFY(ablegen(Satz(1, "2024-05-01").mitKm(1.23456789012346e+23)));
        // Makes sure the database really holds a real number. Were it stored in another way, the
        // test would no longer cover the case it is about.
        QCOMPARE(TestUmgebung::text("SELECT typeof(erg_km) FROM tblereignis"), QString("real"));
        oeffnen();
        waehle(combo("comboTankenReise"), "Norwegen");
        // The 15 significant digits are written out and followed by nine zeros. Table, reference
        // row and form each turn the number into text, so each is checked.
        const QString ziffern = "123456789012346000000000";
        QCOMPARE(zelle("tableTanken", "1", 7), ziffern);
        QCOMPARE(zeile("lineKmLetzter")->text(), ziffern);
        doppelklick("tableTanken", "1");
        QCOMPARE(zeile("lineKm")->text(), ziffern);
    }

    // A bare "," is no amount: one clear refusal, nothing stored, for a new record and a change alike.
    void kommaAlsBetrag_data()
    {
        QTest::addColumn<bool>("aendern");
        QTest::newRow("speichern") << false;
        QTest::newRow("ändern") << true;
    }
    void kommaAlsBetrag()
    {
        QFETCH(bool, aendern);
        QVERIFY(zweiTeilen());
        const QString vorher = stand();
        oeffnen();
        DialogAntworter antworter;
        if (aendern) {
            waehle(combo("comboTankenReise"), "Norwegen");
            doppelklick("tableTanken", "2");
            betragTippen(",");
            antworter.ja();
        } else {
            Eingabe e;
            // Later than both records and 100 km above the last reading, so no question comes and
            // the refusal of the amount is the sole message.
            e.datum = QDate(2024, 6, 1);
            e.km = "1500";
            e.betrag = ",";
            erfassen(e);
        }
        // Called for its effect: it takes away the messages shown so far, such as the one from
        // loading the record, so the next call returns just those of the click.
        Fensterhilfe::meldungen();
        klick(aendern ? "pushUpdate" : "pushSpeichern");
        QVERIFY(antworter.unerwartet().isEmpty());
        const QStringList texte = Fensterhilfe::meldungen();
        QCOMPARE(texte.size(), 1);
        QVERIFY2(texte.value(0).contains("Bitte Betrag UND Währung eingeben"), qPrintable(texte.join('|')));
        QCOMPARE(stand(), vorher);
        QCOMPARE(label("labelErg_id"), aendern ? QString("2") : QString());
    }

    // A date after today is refused before any question, as in the day-trip window; today is saved.
    void zukunftWirdAbgelehnt_data()
    {
        QTest::addColumn<QString>("kat");
        QTest::addColumn<bool>("aendern");
        QTest::addColumn<int>("tage");
        QTest::newRow("Diesel morgen") << "Diesel" << false << 1;
        QTest::newRow("Gas morgen") << "Gas" << false << 1;
        QTest::newRow("AdBlue in einem Jahr") << "AdBlue" << false << 365;
        // Today is the border case that must still be accepted; one day later is refused.
        QTest::newRow("Diesel heute") << "Diesel" << false << 0;
        QTest::newRow("Änderung auf morgen") << "Diesel" << true << 1;
    }
    void zukunftWirdAbgelehnt()
    {
        QFETCH(QString, kat);
        QFETCH(bool, aendern);
        QFETCH(int, tage);
        QVERIFY(zweiTeilen());
        const QString vorher = stand();
        oeffnen();
        const QDate datum = QDate::currentDate().addDays(tage);
        DialogAntworter antworter;
        if (aendern) {
            waehle(combo("comboTankenReise"), "Norwegen");
            doppelklick("tableTanken", "2");
            w<QDateEdit>("dateTanken")->setDate(datum);
            antworter.ja();
            klick("pushUpdate");
        } else {
            Eingabe e;
            e.kat = kat;
            e.datum = datum;
            // 100 km above the last fuel reading, so the reading gives no reason for a question in
            // any row.
            e.km = "1500";
            speichern(e);
        }
        QVERIFY(antworter.unerwartet().isEmpty());
        if (tage == 0) {
            QVERIFY2(sichtbarerText().contains("Der Datensatz wurde gespeichert"), qPrintable(sichtbarerText()));
            QCOMPARE(TestUmgebung::text("SELECT erg_dat_von FROM tblereignis ORDER BY erg_id DESC LIMIT 1"),
                     Zahlen::datumZuDb(datum));
            return;
        }
        // A change is confirmed first and its date looked at afterwards, hence one entry in the
        // protocol. A new record is refused without any question.
        QCOMPARE(antworter.protokoll().size(), aendern ? 1 : 0);
        QVERIFY2(sichtbarerText().contains("Das eingegebene Datum liegt in der Zukunft!"),
                 qPrintable(sichtbarerText()));
        QCOMPARE(stand(), vorher);
    }

    // Three of the questions stay German in every language; the others are translated.
    void sonderfallFragenEnglisch()
    {
        QTranslator englisch;
        QVERIFY(englisch.load(":/i18n/kavi_en_US"));
        QCoreApplication::installTranslator(&englisch);
        oeffnen();
        Eingabe e;
        e.voll = "Yes";
        // The trip is left on the preselected entry, because its name may be translated and does
        // not matter here.
        e.reise.clear();
        erfassen(e);
        DialogAntworter antworter;
        // Four answers for four clicks: each box is ticked and unticked, and each of these steps
        // asks.
        antworter.ja().ja().ja().ja();
        w<QCheckBox>("checkKostenLuecke")->click();
        w<QCheckBox>("checkKostenLuecke")->click();
        w<QCheckBox>("checkReiheNeustart")->click();
        w<QCheckBox>("checkReiheNeustart")->click();
        const QStringList p = antworter.protokoll();
        QCOMPARE(p.size(), 4);
        QVERIFY2(p.value(0).contains("Tankung als 'Kosten unbekannt' markieren?"), qPrintable(p.value(0)));
        QVERIFY2(p.value(1).contains("Remove the 'Cost unknown' mark?"), qPrintable(p.value(1)));
        QVERIFY2(p.value(2).contains("Restart the refuelling series here?"), qPrintable(p.value(2)));
        QVERIFY2(p.value(3).contains("Reihen-Neustart-Marker aufheben?"), qPrintable(p.value(3)));
        klick("pushNachtragToggle");
        QVERIFY(label("labelNachtragInfo").contains("Backfill mode active"));
        m_f.reset();
        QCoreApplication::removeTranslator(&englisch);
    }

    // ---- reset

    void resetLoeschtGenauDasGezaehlte_data()
    {
        QTest::addColumn<bool>("alle");
        QTest::addColumn<QList<int>>("zahlen");
        QTest::addColumn<QString>("ereignisseDanach");
        QTest::addColumn<QString>("tankenDanach");
        QTest::addColumn<QString>("kostenDanach");
        // The three numbers are quantities rows, events and cost rows. For trip 4 events 1 and 2
        // go. Quantities row 2 goes with them, while row 1 is still used by event 3 and the unused
        // row 9 is left alone. Cost row 2 goes, and row 1 stays for event 10.
        QTest::newRow("eine Vivar") << false << QList<int>{1, 2, 1} << "3,10,11" << "1,9" << "1,3";
        // Without a trip events 1 to 3 go with quantities rows 1, 2 and 9, so the unused row is
        // cleared here too. Cost rows 2 and 3 go; row 1 is kept by event 10.
        QTest::newRow("alle") << true << QList<int>{3, 3, 2} << "10,11" << "" << "1";
    }
    void resetLoeschtGenauDasGezaehlte()
    {
        QFETCH(bool, alle);
        QFETCH(QList<int>, zahlen);
        QFETCH(QString, ereignisseDanach);
        QFETCH(QString, tankenDanach);
        QFETCH(QString, kostenDanach);
        QVERIFY(resetBestand());
        oeffnen();
        waehle(combo("comboTankenReise"), "Norwegen");
        // Mode and anchor are set so that the test can see the reset clear them. The anchor names
        // event 2, which no longer exists afterwards.
        m_f->nachtragModus = true;
        m_f->nachtragAnkerErgId = "2";
        int nTanken = -1, nEreignisse = -1, nKosten = -1;
        // An empty trip means all trips. The counts are what the user is told before agreeing, so
        // they are compared further down with the rows that really went.
        m_f->reset_zaehlen(alle ? QString() : QString("4"), nTanken, nEreignisse, nKosten);
        QCOMPARE((QList<int>{nTanken, nEreignisse, nKosten}), zahlen);
        const int tanken = TestUmgebung::anzahl("tbltanken"), ereignisse = TestUmgebung::anzahl("tblereignis"),
                  kosten = TestUmgebung::anzahl("tblkosten");

        DialogAntworter antworter;
        // The dialogs come in this order: choice of scope, warning, code word, result. The result
        // is therefore the fourth entry of the protocol, at index 3.
        antworter.knopf(alle ? "pushResetAlle" : "pushResetReise")
            .knopf("pushResetWeiter")
            .text("LOESCHEN")
            .messageBox(QMessageBox::Ok);
        klick("pushTabelleReset");
        QVERIFY2(antworter.unerwartet().isEmpty(), qPrintable(antworter.unerwartet().join('\n')));
        QVERIFY2(antworter.protokoll().value(3).contains("Reset durchgeführt"), qPrintable(antworter.protokoll().join('\n')));
        QCOMPARE(tanken - TestUmgebung::anzahl("tbltanken"), nTanken);
        QCOMPARE(ereignisse - TestUmgebung::anzahl("tblereignis"), nEreignisse);
        QCOMPARE(kosten - TestUmgebung::anzahl("tblkosten"), nKosten);
        QCOMPARE(
            TestUmgebung::text("SELECT group_concat(erg_id) FROM (SELECT erg_id FROM tblereignis ORDER BY erg_id)"),
            ereignisseDanach);
        QCOMPARE(
            TestUmgebung::text("SELECT group_concat(tank_id) FROM (SELECT tank_id FROM tbltanken ORDER BY tank_id)"),
            tankenDanach);
        QCOMPARE(
            TestUmgebung::text("SELECT group_concat(kost_id) FROM (SELECT kost_id FROM tblkosten ORDER BY kost_id)"),
            kostenDanach);
        // The stored consumption result of trip 4 outlives the reset, and so does the place.
        QCOMPARE(TestUmgebung::anzahl("tblverbrauch"), 1);
        QCOMPARE(TestUmgebung::text("SELECT ort_bezeichnung FROM tblorte WHERE ort_id = 2"), QString("Oslo"));
        QCOMPARE(sicherungen().size(), 1);
        // The copy passes the check although rows have been deleted from the database since it was
        // made.
        QVERIFY(MainTanken::sicherungGeprueft(datenbankPfad(),
                                              QFileInfo(datenbankPfad()).absolutePath() + "/" + sicherungen().first()));
        QVERIFY(!m_f->nachtragModus && m_f->nachtragAnkerErgId.isEmpty());
        QCOMPARE(w<QFrame>("frameNachtrag")->styleSheet(), QString("background-color: #e8e8e8"));
        QVERIFY(neuModus());
        waehle(combo("comboTankenReise"), "Spanien");
        // Event 3 in Spanien is still listed after a reset of Norwegen and gone after a complete
        // one.
        QCOMPARE(modell("tableTanken")->rowCount(), alle ? 0 : 1);
    }

    void resetCodewortFalsch_data()
    {
        QTest::addColumn<QString>("wort");
        // The code word is compared exactly: small letters or a leading blank are not forgiven.
        QTest::newRow("klein") << "loeschen";
        QTest::newRow("Leerzeichen") << " LOESCHEN";
        QTest::newRow("abgebrochen") << "";
    }
    void resetCodewortFalsch()
    {
        QFETCH(QString, wort);
        QVERIFY(resetBestand());
        const QString vorher = stand();
        oeffnen();
        DialogAntworter antworter;
        antworter.knopf("pushResetAlle").knopf("pushResetWeiter");
        if (wort.isEmpty())
            antworter.abbrechen();
        else
            antworter.text(wort).messageBox(QMessageBox::Ok);
        klick("pushTabelleReset");
        QVERIFY2(antworter.unerwartet().isEmpty(), qPrintable(antworter.unerwartet().join('\n')));
        // A wrong word brings a fourth dialog that says so. Cancelling the input ends the reset
        // without a further message.
        QCOMPARE(antworter.protokoll().size(), wort.isEmpty() ? 3 : 4);
        if (!wort.isEmpty())
            QVERIFY(antworter.protokoll().value(3).contains("Codewort nicht korrekt"));
        QCOMPARE(stand(), vorher);
        // The copy is made only after the right code word, so a reset that was called off leaves
        // no file behind.
        QVERIFY(sicherungen().isEmpty());
    }

    void resetNichtsZuLoeschen()
    {
        oeffnen();
        DialogAntworter antworter;
        // With nothing to delete, the message comes directly after the choice of scope. Neither
        // the warning nor the code word is asked for.
        antworter.knopf("pushResetAlle").messageBox(QMessageBox::Ok);
        klick("pushTabelleReset");
        QVERIFY(antworter.unerwartet().isEmpty());
        QVERIFY(antworter.protokoll().value(1).contains("Nichts zu löschen"));
        QVERIFY(sicherungen().isEmpty());
    }

    // A file where the copy must go: the copy fails and nothing is deleted.
    void resetVorhandeneKopieVerweigert()
    {
        QVERIFY(resetBestand());
        const QString vorher = stand();
        oeffnen();
        const QFileInfo db(datenbankPfad());
        const QDateTime jetzt = QDateTime::currentDateTime();
        // The name of the copy ends in the time to the second. The files for this second and the
        // next four make sure that the name is taken even if the reset starts a little later.
        for (int s = 0; s < 5; ++s) {
            QFile f(db.absolutePath() + "/" + db.fileName() + ".backup_pre_tankreset_"
                    + jetzt.addSecs(s).toString("yyyy-MM-dd_HHmmss"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("alt");
        }
        DialogAntworter antworter;
        antworter.messageBox(QMessageBox::Ok);
        // Starts with a text so that the test can see it emptied. A path left in it would point to
        // a copy that was not made.
        QString pfad = "x";
        QVERIFY(!m_f->reset_ausfuehren(QString(), pfad));
        QVERIFY(pfad.isEmpty());
        QVERIFY2(antworter.protokoll().value(0).contains("Backup fehlgeschlagen"), qPrintable(antworter.protokoll().join('|')));
        QCOMPARE(stand(), vorher);
        // Still the five files prepared above, so no copy was made under another name.
        QCOMPARE(sicherungen().size(), 5);
    }

    void resetFehlschlagRolltZurueck()
    {
        QVERIFY(resetBestand());
        // The deletion fails at the quantities rows. Events or cost rows that were already deleted
        // have to come back, which the comparison of the tables shows.
        QVERIFY(TestUmgebung::sql("CREATE TRIGGER sperre BEFORE DELETE ON tbltanken BEGIN "
                                  "SELECT RAISE(ABORT, 'gesperrt'); END"));
        const QString vorher = stand();
        oeffnen();
        DialogAntworter antworter;
        antworter.messageBox(QMessageBox::Ok);
        QString pfad;
        QVERIFY(!m_f->reset_ausfuehren(QString(), pfad));
        QVERIFY2(antworter.protokoll().value(0).contains("Reset fehlgeschlagen"), qPrintable(antworter.protokoll().join('|')));
        QCOMPARE(stand(), vorher);
        // The copy was made before the deletion began. It is kept after a failure, and its path is
        // handed back to the caller.
        QVERIFY(QFileInfo::exists(pfad));
        QCOMPARE(sicherungen().size(), 1);
    }

    void sicherungWirdGeprueft()
    {
        QVERIFY(resetBestand());
        const QString db = datenbankPfad();
        const QString kopie = QFileInfo(db).absolutePath() + "/kopie.db";
        QVERIFY(QFile::copy(db, kopie));
        // The good copy is checked first, so that the refusals below are known to come from the
        // damage.
        QVERIFY(MainTanken::sicherungGeprueft(db, kopie));
        // Cut short, or as long but not a database.
        QFile f(kopie);
        // Half the length stands for a copy that broke off. After that the file has the full
        // length again but no database inside, so comparing the sizes alone is not enough.
        QVERIFY(f.resize(QFileInfo(db).size() / 2));
        QVERIFY(!MainTanken::sicherungGeprueft(db, kopie));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(QFileInfo(db).size(), 'x'));
        f.close();
        QVERIFY(!MainTanken::sicherungGeprueft(db, kopie));
        QVERIFY(!MainTanken::sicherungGeprueft(db, kopie + ".fehlt"));
    }

    void resetUmfangsfrage_data()
    {
        QTest::addColumn<QString>("reise");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QStringList>("knoepfe");
        // The same name is written in two ways. The text of the dialog is HTML, so its characters
        // are escaped there. In a button a single '&' would mark a shortcut and vanish, so it is
        // doubled, while '<' and '>' stay as they are.
        QTest::newRow("mit Zeichen") << "A<b>&C" << "Aktuell gewählte Vivar: <b>A&lt;b&gt;&amp;C</b><br><br>"
                                     << QStringList{"Nur \"A<b>&&C\"", "Alle Reisen (Komplett-Reset)", "Abbrechen"};
        QTest::newRow("ohne Vivar") << "" << ""
                                    << QStringList{"Alle Reisen (Komplett-Reset)", "Abbrechen"};
    }
    // The trip's name is shown as typed; without a trip only the complete reset is offered.
    void resetUmfangsfrage()
    {
        QFETCH(QString, reise);
        QFETCH(QString, info);
        QFETCH(QStringList, knoepfe);
        // Removes the two trips from init, so the given name, or no name at all, is what the list
        // has to offer.
        QVERIFY(TestUmgebung::sql("DELETE FROM tblreise WHERE reise_id > 3"));
        if (!reise.isEmpty())
            QVERIFY(TestUmgebung::sql("INSERT INTO tblreise (reise_id, reise_bezeichnung) VALUES (7, ?)", {reise}));
        oeffnen();
        if (reise.isEmpty())
            combo("comboTankenReise")->clear();
        else
            waehle(combo("comboTankenReise"), reise);
        QString gesehen;
        QStringList beschriftungen;
        // The click below does not return while the dialog is open, so its texts have to be read
        // from inside its event loop. The timer fires there, notes them and presses cancel, which
        // lets the click return.
        QTimer::singleShot(50, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            gesehen = box->informativeText();
            for (QAbstractButton *b : box->buttons())
                beschriftungen << b->text();
            box->findChild<QPushButton *>("pushResetAbbrechen")->click();
        });
        klick("pushTabelleReset");
        QCOMPARE(gesehen, info + "Reisen, Trips und andere Module bleiben unangetastet.");
        // The order of the buttons in a message box depends on the platform, so both lists are
        // sorted before they are compared.
        beschriftungen.sort();
        knoepfe.sort();
        QCOMPARE(beschriftungen, knoepfe);
        QVERIFY(sicherungen().isEmpty());
    }

    void zurueckZurStartseite()
    {
        QWidget start;
        start.show();
        // Belongs to the start page as its parent, which deletes it at the end of the test. It is
        // therefore not kept in m_f, which would delete it a second time.
        auto *fenster = new MainTanken(&start);
        // Without this flag a widget with a parent is drawn inside it and would be invisible while
        // the start page is hidden.
        fenster->setWindowFlag(Qt::Window);
        start.hide();
        fenster->show();
        fenster->findChild<QPushButton *>("pushBackStart")->click();
        QVERIFY(!fenster->isVisible());
        QVERIFY(start.isVisible());
        // The window is closed but still belongs to the start page.
        QCOMPARE(fenster->parentWidget(), &start);
    }
};

// The moc include after this line is needed because the class with Q_OBJECT is declared in a
// source file and not in a header.
KAVI_TEST_MAIN(TestMainTanken)
#include "tst_maintanken.moc"
