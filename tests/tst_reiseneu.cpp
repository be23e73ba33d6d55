/*
 * Operates the trip dialog ReiseNeu through its widgets and checks the outcome in the message
 * text, in the dialog's list and in the database. Before each test, init sets up the database, the
 * object that answers questions, and the dialog; cleanup then checks that no unexpected question
 * came up. Answers are queued before the click that raises the question. Tests that write trips by
 * SQL build the dialog again afterwards, so that its list shows them. Names are compared with
 * care, since the list shows translated names while the database keeps the German ones.
 */
#include "dialogantworter.h"
#include "fensterhilfe.h"
#include "framereise.h"
#include "meldung.h"
#include "reiseneu.h"
#include "testumgebung.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTranslator>

using Fensterhilfe::meldungstext;

namespace {

// Gives the first column of the first row as text. "<keiner>" stands for no row and for a failed
// query alike, so it cannot be mistaken for an empty name, which the seed does contain. Values are
// bound in the order of the question marks.
QString wert(const QString &sql, const QVariantList &werte = {})
{
    QSqlQuery q;
    q.prepare(sql);
    for (const QVariant &w : werte)
        q.addBindValue(w);
    if (!q.exec() || !q.next())
        return "<keiner>";
    return q.value(0).toString();
}

// The ids of a table, in order, as one text.
QString ids(const QString &tabelle, const QString &idSpalte, const QString &bedingung = "1")
{
    // Table names, column names and conditions cannot be bound as values, so they are joined into
    // the statement; the callers pass fixed texts. The default condition "1" is true for every
    // row. A table without rows gives an empty text.
    QSqlQuery q("SELECT " + idSpalte + " FROM " + tabelle + " WHERE " + bedingung + " ORDER BY " + idSpalte);
    QStringList liste;
    while (q.next())
        liste << q.value(0).toString();
    return liste.join(',');
}

// All rows of the journal tables, to see that nothing changed.
QString abbild()
{
    QStringList teile;
    // These are the tables that a deletion could touch, directly or through an event or a contact.
    // The table name is put before each row, so that equal rows of two tables stay
    // distinguishable.
    for (const char *tab : {"tblreise", "tblereignis", "tblorte", "tblkosten", "tblreisetagestrip", "tblfotos",
                            "tblkontakt", "tbltanken", "tblverbrauch"}) {
        QSqlQuery q(QString("SELECT * FROM ") + tab);
        while (q.next()) {
            QStringList zeile;
            // NULL is written out because its text form is empty, and a reference reset from NULL
            // to an empty text would otherwise go unnoticed.
            for (int i = 0; i < q.record().count(); ++i)
                zeile << (q.value(i).isNull() ? "NULL" : q.value(i).toString());
            teile << QString(tab) + ":" + zeile.join(',');
        }
    }
    return teile.join('\n');
}
} // namespace

// The private functions act as the user would, by filling the field, choosing a row and clicking;
// the slots below them are the tests. Both work on the current dialog, which a test may replace
// halfway.
class TestReiseNeu : public QObject
{
    Q_OBJECT

private:
    // Owned by the test class: created in init, replaced by neuerDialog and deleted in cleanup.
    // Pointers to its widgets become invalid when it is replaced.
    ReiseNeu *dialog = nullptr;
    // Holds the queued answers and a record of the questions asked. It is made before the dialog
    // and reset to null in cleanup.
    DialogAntworter *antworter = nullptr;

    // Looks a widget up by object name and type at the time of the call, so it finds the widgets
    // of the current dialog even after a replacement. It gives null if name or type do not match.
    template<typename T>
    T *w(const char *name)
    {
        return dialog->findChild<T *>(name);
    }

    // The names as displayed, in row order. Under the English translation these are the translated
    // names, not the stored ones.
    QStringList tabelle() { return Fensterhilfe::spalte(w<QTableView>("tableReise")->model(), 1); }

    // Gives the first row with this displayed name, or -1 if there is none; loeschFrage uses the
    // -1 as proof that the trip has left the list.
    int zeileVon(const QString &name)
    {
        return int(tabelle().indexOf(name));
    }

    // The view's double-click signal, as a double-click on the name cell sends it.
    void doppelklick(int zeile)
    {
        auto *tab = w<QTableView>("tableReise");
        emit tab->doubleClicked(tab->model()->index(zeile, 1));
    }

    // Checks nothing itself, because the callers expect different outcomes: saved, refused as
    // empty or duplicate, or failed.
    void anlegen(const QString &name)
    {
        w<QLineEdit>("inputReise")->setText(name);
        w<QPushButton>("pushSpeich")->click();
    }

    // Selects a trip by name, confirms the question and makes sure that it was asked. The same
    // name is expected in the list and in the input field, so it suits trips whose displayed name
    // equals the stored one.
    void loeschen(const QString &name)
    {
        const int zeile = zeileVon(name);
        QVERIFY2(zeile >= 0, qPrintable(name));
        doppelklick(zeile);
        QCOMPARE(w<QLineEdit>("inputReise")->text(), name);
        // Queued before the click, because the question is raised and answered while click() is
        // still running. Afterwards no answer may be left over, or the deletion went ahead without
        // asking.
        antworter->ja();
        w<QPushButton>("pushDelete")->click();
        QCOMPARE(antworter->offen(), 0);
    }

    // Builds the dialog again, so that its list takes up trips written by SQL and a translation
    // installed in the meantime.
    void neuerDialog()
    {
        delete dialog;
        dialog = new ReiseNeu(nullptr);
        dialog->show();
    }

    // Builds the dialog afresh under the English translation; the caller removes it again.
    void englischerDialog(QTranslator &englisch)
    {
        // Qt keeps just a pointer to an installed translator, so the object lives in the calling
        // test. It has to be installed before the dialog is built, since the list gets its names
        // then.
        QVERIFY(englisch.load(":/i18n/kavi_en_US"));
        QCoreApplication::installTranslator(&englisch);
        neuerDialog();
    }

    QString reiseId(const QString &name)
    {
        return wert("SELECT reise_id FROM tblreise WHERE reise_bezeichnung = ?", {name});
    }

    // Trip "Kanal" with trip-cost, day-trip and refuelling events, contacts and a consumption result;
    // place 10 and cost 20 are also used by the trip "Anderswo", place 12 by a contact of "Anderswo".
    void fixtureAnlegen()
    {
        // Fixed ids well above the seed's 1 to 3 let the tests spell out which rows must remain,
        // such as "1,2,3,51" for the trips.
        QVERIFY(TestUmgebung::sql("INSERT INTO tblreise (reise_id, reise_bezeichnung) VALUES (50, 'Kanal'), (51, 'Anderswo')"));
        QVERIFY(TestUmgebung::sql("INSERT INTO tblorte (ort_id, ort_bezeichnung) VALUES (10, 'geteilt'), (11, 'eigen'), "
                     "(12, 'Kontaktort'), (13, 'Tankstelle')"));
        QVERIFY(TestUmgebung::sql("INSERT INTO tblkosten (kost_id, kost_betrag) VALUES (20, 5), (21, 7), (22, 60)"));
        QVERIFY(TestUmgebung::sql("INSERT INTO tbltanken (tank_id, tank_menge) VALUES (30, 40)"));
        QVERIFY(TestUmgebung::sql("INSERT INTO tblreisetagestrip (trip_id, trip_startKm, trip_zielKm) VALUES (40, 100, 200)"));
        QVERIFY(TestUmgebung::sql("INSERT INTO tblfotos (foto_id, foto_liste) VALUES (60, 'a.jpg,'), (61, 'k.jpg,'), "
                     "(62, 'f.jpg,')"));
        // Trip 50 has six events. A deletion takes events 1 to 5 and leaves event 6; event 7
        // belongs to the other trip and keeps place 10 and cost 20 in use.
        QVERIFY(TestUmgebung::sql("INSERT INTO tblereignis (erg_id, reise_id_f, ort_id_f, kost_id_f, reisekost_id_f, tank_id_f, "
                     "trip_id_f, foto_id_f) VALUES "
                     "(1, 50, 10, 20, 3, NULL, NULL, NULL), "  // shares place 10 and cost 20
                     "(2, 50, 11, 21, 4, NULL, NULL, NULL), "  // own place and cost
                     "(3, 50, 12, 21, 5, NULL, NULL, NULL), "  // place 12 also named by a contact
                     "(4, 50, 11, NULL, NULL, NULL, 40, 60), " // day trip
                     "(5, 50, 1, NULL, 7, NULL, NULL, NULL), " // without a place: the reserved row 1
                     "(6, 50, 13, 22, 6, 30, NULL, NULL), "    // refuelling stays
                     "(7, 51, 10, 20, 3, NULL, NULL, NULL)"));
        // The contact of "Kanal" also uses place 11, so that place becomes free after events 2 and
        // 4 and this contact are gone. The other contact holds on to place 12.
        QVERIFY(TestUmgebung::sql("INSERT INTO tblkontakt (kon_id, reise_id_f, kon_nachname, ort_id_f, foto_id_f) VALUES "
                     "(1, 50, 'Eigen', 11, 61), (2, 51, 'Fremd', 12, 62)"));
        QVERIFY(TestUmgebung::sql("INSERT INTO tblverbrauch (verb_id, tankKat_id_f, reise_id_f) VALUES (1, 1, 50)"));
    }

private slots:
    void init()
    {
        // The database has to be ready before the dialog is built, because the dialog lists the
        // trips from the start.
        QVERIFY(TestUmgebung::frischeDatenbank());
        antworter = new DialogAntworter;
        dialog = new ReiseNeu(nullptr);
        Fensterhilfe::zeigen(dialog);
    }

    void cleanup()
    {
        // A question that no test step expected fails the test here, even if its own checks
        // passed. The pointer is null if init stopped before creating the object.
        if (antworter)
            QVERIFY2(antworter->unerwartet().isEmpty(), qPrintable(antworter->unerwartet().join('\n')));
        delete dialog;
        delete antworter;
        antworter = nullptr;
        // Messages are windows of their own. One left visible would carry over into the next test,
        // where the message text is read again.
        for (QWidget *t : QApplication::topLevelWidgets())
            if (qobject_cast<Meldung *>(t))
                t->hide();
    }

    // Column 0 carries the id and is hidden, column 1 carries the name. The two labels that
    // remember the selection stay hidden too, though other tests read them.
    void liste()
    {
        // The seed's nameless first trip is listed as an empty row.
        QCOMPARE(tabelle(), QStringList({"", "Allgemein - Keine Vivar", "Sonstige"}));
        auto *tab = w<QTableView>("tableReise");
        QVERIFY(tab->isColumnHidden(0));
        QCOMPARE(tab->model()->headerData(1, Qt::Horizontal).toString(), QString("Vivar"));
        QCOMPARE(tab->model()->headerData(0, Qt::Horizontal).toString(), QString("reise_id"));
        QVERIFY(w<QLabel>("labelId")->isHidden());
        QVERIFY(w<QLabel>("labelIndex")->isHidden());
        QVERIFY(w<QPushButton>("pushDelete")->isHidden());
    }

    // The last column is the number of trips afterwards: 3 means refused, 4 means saved. Spaces at
    // the ends are cut before the comparison, so "  Sonstige " meets the existing "Sonstige",
    // while "sonstige" differs in case and counts as new.
    void anlegenPruefungen_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("reisen");
        QTest::newRow("leer") << "" << "Bitte eine Vivar eingeben" << 3;
        QTest::newRow("nur Leerzeichen") << "    " << "Bitte eine Vivar eingeben" << 3;
        QTest::newRow("Duplikat mit Leerzeichen") << "  Sonstige " << "Der Datensatz ist schon vorhanden" << 3;
        QTest::newRow("neu, getrimmt") << "  Nordkap 2026 " << "Der Datensatz wurde gespeichert" << 4;
        QTest::newRow("andere Schreibung ist neu") << "sonstige" << "Der Datensatz wurde gespeichert" << 4;
    }
    void anlegenPruefungen()
    {
        QFETCH(QString, eingabe);
        QFETCH(QString, text);
        QFETCH(int, reisen);
        anlegen(eingabe);
        QVERIFY2(meldungstext().contains(text), qPrintable(meldungstext()));
        QCOMPARE(wert("SELECT COUNT(*) FROM tblreise").toInt(), reisen);
        QCOMPARE(tabelle().size(), reisen);
        // The field keeps the text as typed, with its spaces; just the stored name is trimmed.
        QCOMPARE(w<QLineEdit>("inputReise")->text(), eingabe);
        if (reisen == 4) {
            // The seed's trips have the ids 1 to 3, so the new one gets 4 and is listed last.
            QCOMPARE(reiseId(eingabe.trimmed()), QString("4"));
            QCOMPARE(tabelle().last(), eingabe.trimmed());
        }
    }

    // No trip is stored as "Other"; it is the displayed form of "Sonstige". The check for
    // duplicates therefore has to consider the displayed names too, or the list would show "Other"
    // twice.
    void englischesDuplikatWirdAbgewiesen()
    {
        QTranslator englisch;
        englischerDialog(englisch);
        QCOMPARE(tabelle(), QStringList({"", "General - no trip", "Other"}));
        anlegen("Other");
        // Read before the translator is removed, so that the check sees the message of the English
        // dialog.
        const QString text = meldungstext();
        QCoreApplication::removeTranslator(&englisch);
        QVERIFY2(text.contains("Record already exists"), qPrintable(text));
        QCOMPARE(wert("SELECT COUNT(*) FROM tblreise").toInt(), 3);
    }

    // The catch-all trip shown in English is selected by its stored German name and can be deleted.
    void englischeZeileWaehltGespeichertenNamen()
    {
        QTranslator englisch;
        englischerDialog(englisch);
        const int zeile = zeileVon("General - no trip");
        QVERIFY(zeile >= 0);
        doppelklick(zeile);
        // From here on new texts are German, while the list keeps the names it was built with.
        // That is why the message below is German and the remaining row still reads "Other".
        QCoreApplication::removeTranslator(&englisch);
        QCOMPARE(w<QLineEdit>("inputReise")->text(), QString("Allgemein - Keine Vivar"));
        QCOMPARE(w<QLabel>("labelId")->text(), QString("2"));
        QCOMPARE(w<QLabel>("labelIndex")->text(), QString::number(zeile));
        antworter->ja();
        w<QPushButton>("pushDelete")->click();
        QVERIFY2(meldungstext().contains("Der Datensatz wurde gelöscht"), qPrintable(meldungstext()));
        QCOMPARE(ids("tblreise", "reise_id"), QString("1,3"));
        QCOMPARE(tabelle(), QStringList({"", "Other"}));
    }

    // The trip selection of another window must show the same names as the dialog: seeded ones
    // translated, the user's own "Bretagne" unchanged.
    void reiseAuswahlZeigtAlleNamen()
    {
        anlegen("Bretagne");
        QTranslator englisch;
        QVERIFY(englisch.load(":/i18n/kavi_en_US"));
        QCoreApplication::installTranslator(&englisch);
        // Built while the translator is installed. The entries stay English after its removal, so
        // they can be read later.
        FrameReise rahmen;
        QCoreApplication::removeTranslator(&englisch);
        const auto *combo = rahmen.findChild<QComboBox *>("comboReiseAuswahl");
        QStringList namen;
        for (int i = 0; i < combo->count(); ++i)
            namen << combo->itemText(i);
        QCOMPARE(namen, QStringList({"", "General - no trip", "Other", "Bretagne"}));
        QVERIFY(!combo->isEditable());
    }

    void anlegenScheitertWirdGemeldet()
    {
        // The trigger makes SQLite refuse every insert into the table. The dialog then has to
        // report the failure, and the list must not show a trip that was not stored.
        QVERIFY(TestUmgebung::sql("CREATE TRIGGER hindernis BEFORE INSERT ON tblreise BEGIN SELECT RAISE(ABORT, 'nein'); END"));
        anlegen("Island");
        QVERIFY2(meldungstext().contains("Der Datensatz wurde NICHT gespeichert"), qPrintable(meldungstext()));
        QCOMPARE(tabelle().size(), 3);
    }

    // The name holds both kinds of quotation marks and passes through saving, the duplicate check,
    // selection and deletion. A statement that joined it in as plain text would break at one of
    // these steps.
    void apostrophDurchDenGanzenKreis()
    {
        const QString name = "Bretagne l'été \"spät\"";
        anlegen(name);
        QVERIFY(meldungstext().contains("Der Datensatz wurde gespeichert"));
        QCOMPARE(tabelle().last(), name);
        anlegen(name);
        QVERIFY(meldungstext().contains("Der Datensatz ist schon vorhanden"));
        // Fetched before the deletion, since afterwards the name no longer leads to an id and the
        // events could not be counted.
        const QString id = reiseId(name);
        QVERIFY(TestUmgebung::sql("INSERT INTO tblereignis (reise_id_f, ort_id_f, reisekost_id_f) VALUES (?, 1, 3)", {id}));
        loeschen(name);
        QVERIFY2(meldungstext().contains("Der Datensatz wurde gelöscht"), qPrintable(meldungstext()));
        QCOMPARE(reiseId(name), QString("<keiner>"));
        QCOMPARE(wert("SELECT COUNT(*) FROM tblereignis WHERE reise_id_f = ?", {id}), QString("0"));
        QVERIFY(!tabelle().contains(name));
        // After a successful deletion the form is back in its entry state with nothing selected,
        // ready for a new name.
        QVERIFY(w<QPushButton>("pushSpeich")->isEnabled());
        QVERIFY(w<QPushButton>("pushDelete")->isHidden());
        QVERIFY(w<QLineEdit>("inputReise")->text().isEmpty());
        QVERIFY(w<QLabel>("labelId")->text().isEmpty());
    }

    // Deletes "Kanal" and checks table by table what went and what stayed. A place or cost goes
    // when its last user goes, and the refuelling data stays although its trip is gone.
    void loeschenBehaeltGeteiltesUndTanken()
    {
        fixtureAnlegen();
        neuerDialog();
        const QStringList vorher = tabelle();
        loeschen("Kanal");
        QVERIFY2(meldungstext().contains("Der Datensatz wurde gelöscht"), qPrintable(meldungstext()));

        QCOMPARE(ids("tblreise", "reise_id"), QString("1,2,3,51"));
        // Only the refuelling event of the trip is left, still carrying the trip's id.
        QCOMPARE(ids("tblereignis", "erg_id"), QString("6,7"));
        // Place 10 (other trip), 12 (other trip's contact), 13 (refuelling) and the reserved row 1 stay;
        // 11 goes with the trip's own contact, its last user.
        QCOMPARE(ids("tblorte", "ort_id"), QString("1,10,12,13"));
        // Cost 21 is used by events 2 and 3, both of this trip, so it goes. Cost 20 is still
        // needed by event 7 and cost 22 by the refuelling event.
        QCOMPARE(ids("tblkosten", "kost_id"), QString("20,22"));
        QCOMPARE(ids("tblreisetagestrip", "trip_id"), QString());
        // The photo sets of the trip's day trip and contact go; the other trip's contact keeps its own.
        QCOMPARE(ids("tblfotos", "foto_id"), QString("62"));
        QCOMPARE(ids("tblkontakt", "kon_id"), QString("2"));
        QCOMPARE(ids("tbltanken", "tank_id"), QString("30"));
        // The consumption result stays, like the refuelling it belongs with, even though it names
        // the deleted trip.
        QCOMPARE(ids("tblverbrauch", "verb_id"), QString("1"));

        QStringList erwartet = vorher;
        erwartet.removeOne("Kanal");
        QCOMPARE(tabelle(), erwartet);
        QVERIFY(w<QPushButton>("pushSpeich")->isEnabled());
    }

    // A trip without events can still have contacts, and they must go as well. The contact is
    // attached to id 4, the next one after the seed's three trips.
    void loeschenOhneEreignisse()
    {
        anlegen("Leer");
        QVERIFY(TestUmgebung::sql("INSERT INTO tblkontakt (reise_id_f, kon_nachname) VALUES (4, 'Nur Kontakt')"));
        loeschen("Leer");
        QVERIFY2(meldungstext().contains("Der Datensatz wurde gelöscht"), qPrintable(meldungstext()));
        QCOMPARE(wert("SELECT COUNT(*) FROM tblkontakt"), QString("0"));
        QCOMPARE(tabelle(), QStringList({"", "Allgemein - Keine Vivar", "Sonstige"}));
    }

    void scheiternHalbwegsLaesstAllesStehen_data()
    {
        QTest::addColumn<QString>("hindernis");
        // Events are deleted before the contacts; these obstacles stop the deletion there.
        QTest::newRow("Kontakte") << "BEFORE DELETE ON tblkontakt";
        // Place 11 goes only with the trip's contact, after everything else.
        QTest::newRow("Ort des Kontakts") << "BEFORE DELETE ON tblorte WHEN OLD.ort_id = 11";
    }
    // A deletion that fails halfway must leave every table as it was, including the events already
    // deleted by then. The second attempt shows that nothing of the first one stands in the way.
    void scheiternHalbwegsLaesstAllesStehen()
    {
        QFETCH(QString, hindernis);
        fixtureAnlegen();
        QVERIFY(TestUmgebung::sql("CREATE TRIGGER hindernis " + hindernis + " BEGIN SELECT RAISE(ABORT, 'nein'); END"));
        neuerDialog();
        const QString vorher = abbild();
        const QStringList zeilen = tabelle();
        loeschen("Kanal");
        QVERIFY2(meldungstext().contains("Der Datensatz konnte nicht gelöscht werden"), qPrintable(meldungstext()));
        // The failure message does not contain this wording, so finding it would mean that success
        // was reported as well.
        QVERIFY(!meldungstext().contains("wurde gelöscht"));
        QCOMPARE(abbild(), vorher);
        QCOMPARE(tabelle(), zeilen);
        QVERIFY(w<QPushButton>("pushSpeich")->isEnabled());

        QVERIFY(TestUmgebung::sql("DROP TRIGGER hindernis"));
        loeschen("Kanal");
        QVERIFY(meldungstext().contains("Der Datensatz wurde gelöscht"));
        QCOMPARE(ids("tblereignis", "erg_id"), QString("6,7"));
    }

    void namenloseZeileWaehltNichtsAnderes()
    {
        // Selected first, so that there is an earlier selection with id 3 that could wrongly
        // survive the click on the nameless row.
        doppelklick(zeileVon("Sonstige"));
        QCOMPARE(w<QLineEdit>("inputReise")->text(), QString("Sonstige"));
        QCOMPARE(w<QLabel>("labelId")->text(), QString("3"));
        // The nameless first row: id and row number must not end up naming different trips.
        doppelklick(0);
        QCOMPARE(w<QLabel>("labelIndex")->text(), QString("0"));
        QCOMPARE(w<QLabel>("labelId")->text(), QString("1"));
        QVERIFY(w<QLineEdit>("inputReise")->text().isEmpty());
        // No trip to name, so no question either.
        w<QPushButton>("pushDelete")->click();
        QVERIFY(antworter->protokoll().isEmpty());
        QVERIFY2(meldungstext().contains("Bitte einen Datensatz zum Löschen auswählen"), qPrintable(meldungstext()));
        QCOMPARE(ids("tblreise", "reise_id"), QString("1,2,3"));
        QCOMPARE(tabelle(), QStringList({"", "Allgemein - Keine Vivar", "Sonstige"}));
    }

    // As the form says: a single click on a trip selects it for deletion.
    void einKlickWaehlt()
    {
        anlegen("Alpen");
        auto *tab = w<QTableView>("tableReise");
        const QModelIndex zelle = tab->model()->index(zeileVon("Alpen"), 1);
        // The click needs a point inside the visible area, and a row further down the list may lie
        // outside it.
        tab->scrollTo(zelle);
        // Mouse events of a table go to its viewport, and visualRect gives the cell in the
        // viewport's coordinates.
        QTest::mouseClick(tab->viewport(), Qt::LeftButton, {}, tab->visualRect(zelle).center());
        QCOMPARE(w<QLineEdit>("inputReise")->text(), QString("Alpen"));
        QCOMPARE(w<QLabel>("labelId")->text(), reiseId("Alpen"));
        QVERIFY(w<QPushButton>("pushDelete")->isVisible());
        QVERIFY(!w<QPushButton>("pushSpeich")->isEnabled());
    }

    // The expected counts follow from the fixture: "Kanal" has six events less the refuelling one,
    // which makes 5, and one contact; "Anderswo" has event 7 and contact 2. A trip with nothing
    // attached is asked about too, with zeros.
    void loeschFrage_data()
    {
        QTest::addColumn<QString>("reise");
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("frage");
        QTest::addColumn<int>("ereignisse"); // what the deletion removes
        QTest::addColumn<int>("kontakte");
        // The refuelling event of "Kanal" stays and is not counted.
        QTest::newRow("Kanal") << "Kanal" << false
                               << "Soll die Vivar 'Kanal' samt allen ihren Datensätzen\n(Ereignisse: 5, Kontakte: 1)"
                               << 5 << 1;
        QTest::newRow("Anderswo") << "Anderswo" << false
                                  << "Soll die Vivar 'Anderswo' samt allen ihren Datensätzen\n(Ereignisse: 1, "
                                     "Kontakte: 1)"
                                  << 1 << 1;
        QTest::newRow("ohne alles") << "Sonstige" << false
                                    << "Soll die Vivar 'Sonstige' samt allen ihren Datensätzen\n(Ereignisse: 0, "
                                       "Kontakte: 0)"
                                    << 0 << 0;
        QTest::newRow("englisch, Sammel-Vivar") << "General - no trip" << true
                                                << "Really delete the trip 'General - no trip' with all its records\n"
                                                   "(events: 2, contacts: 0)?"
                                                << 2 << 0;
    }
    // The question names the trip as shown and how many records go with it; after "Ja" exactly those go.
    void loeschFrage()
    {
        QFETCH(QString, reise);
        QFETCH(bool, englisch);
        QFETCH(QString, frage);
        QFETCH(int, ereignisse);
        QFETCH(int, kontakte);
        fixtureAnlegen();
        // Trip 2 gets three events but the question counts 2. Event 10 carries the value 6 in
        // reisekost_id_f, like the fixture's refuelling event, and stays although it names no row
        // of tbltanken.
        QVERIFY(TestUmgebung::sql("INSERT INTO tblereignis (erg_id, reise_id_f, ort_id_f, reisekost_id_f) VALUES "
                                  "(8, 2, 1, 3), (9, 2, 1, 4), (10, 2, 1, 6)"));
        QTranslator uebersetzung;
        if (englisch)
            englischerDialog(uebersetzung);
        else
            neuerDialog();
        // Counted after the fixture is complete, so the differences below are exactly what the
        // confirmed deletion removed.
        const int ereignisseVorher = wert("SELECT COUNT(*) FROM tblereignis").toInt();
        const int kontakteVorher = wert("SELECT COUNT(*) FROM tblkontakt").toInt();
        const int zeile = zeileVon(reise);
        QVERIFY2(zeile >= 0, qPrintable(reise));
        doppelklick(zeile);
        // Answers are used in the order they are queued: the first click is declined, the second
        // confirmed. Both questions must have the same text.
        antworter->nein().ja();
        w<QPushButton>("pushDelete")->click();
        // Declining ends the selection, so the row has to be chosen again before the second click.
        doppelklick(zeileVon(reise));
        w<QPushButton>("pushDelete")->click();
        // Removed after the second click, so both questions appear in the dialog's language. In
        // the German rows it was never installed, and removing it then has no effect.
        QCoreApplication::removeTranslator(&uebersetzung);

        QCOMPARE(antworter->protokoll().size(), 2);
        for (const QString &gefragt : antworter->protokoll())
            QVERIFY2(gefragt.contains(frage), qPrintable(gefragt));
        QCOMPARE(zeileVon(reise), -1);
        QCOMPARE(ereignisseVorher - wert("SELECT COUNT(*) FROM tblereignis").toInt(), ereignisse);
        QCOMPARE(kontakteVorher - wert("SELECT COUNT(*) FROM tblkontakt").toInt(), kontakte);
    }

    // A selected trip switches the form from entering to deleting: saving is disabled, the delete
    // button appears and the name is locked. Declining the question switches back without touching
    // the data.
    void auswahlModusUndAbbruch()
    {
        doppelklick(zeileVon("Sonstige"));
        auto *speich = w<QPushButton>("pushSpeich");
        QVERIFY(!speich->isEnabled());
        QCOMPARE(speich->styleSheet(),
                 QString("QPushButton {background-color: silver; border-style: outset; border-width: 3px; "
                         "border-color: black; border-radius: 7px; font: bold 20px; padding: 6px;}"));
        QVERIFY(w<QPushButton>("pushDelete")->isVisible());
        QCOMPARE(w<QLabel>("labelIndex")->text(), QString::number(zeileVon("Sonstige")));
        // While selected, the name cannot be changed, so the form shows what would be deleted.
        QVERIFY(w<QLineEdit>("inputReise")->isReadOnly());

        // After "Nein" the name stays in the field, unlike after a deletion. Saving it is possible
        // again and ends in the message about the duplicate.
        antworter->nein();
        w<QPushButton>("pushDelete")->click();
        QVERIFY(speich->isEnabled());
        QCOMPARE(speich->styleSheet(),
                 QString("QPushButton {background-color: rgb(115, 210, 22); color: black; border-style: outset; "
                         "border-width: 3px; border-color: black; border-radius: 7px; font: bold 20px; "
                         "padding: 6px;}"));
        QVERIFY(w<QPushButton>("pushDelete")->isHidden());
        QCOMPARE(w<QLineEdit>("inputReise")->text(), QString("Sonstige"));
        QCOMPARE(ids("tblreise", "reise_id"), QString("1,2,3"));
        speich->click();
        QVERIFY(meldungstext().contains("Der Datensatz ist schon vorhanden"));

        // Escape on the question counts as going back as well.
        doppelklick(zeileVon("Sonstige"));
        antworter->escape();
        w<QPushButton>("pushDelete")->click();
        QCOMPARE(ids("tblreise", "reise_id"), QString("1,2,3"));
    }

    // Guards against deleting by an outdated id or row number. "Alpen" with id 4 is selected and
    // declined, "Cornwall" is added, and then "Biskaya" must go while "Alpen" keeps its id.
    void loeschtGenauDieGezeigteZeile()
    {
        anlegen("Alpen");
        anlegen("Biskaya");
        doppelklick(zeileVon("Alpen"));
        antworter->nein();
        w<QPushButton>("pushDelete")->click();
        // A new trip while the old selection is still remembered.
        w<QLineEdit>("inputReise")->setText("Cornwall");
        w<QPushButton>("pushSpeich")->click();
        loeschen("Biskaya");
        QCOMPARE(tabelle(), QStringList({"", "Allgemein - Keine Vivar", "Sonstige", "Alpen", "Cornwall"}));
        QCOMPARE(reiseId("Biskaya"), QString("<keiner>"));
        QCOMPARE(reiseId("Alpen"), QString("4"));
    }

    // Clearing the input is the second way out of the selection: the form returns to its entry
    // state, and unlike after a declined question the field is empty.
    void eingabeLoeschen()
    {
        doppelklick(zeileVon("Sonstige"));
        w<QPushButton>("pushClear")->click();
        QVERIFY(w<QLineEdit>("inputReise")->text().isEmpty());
        QVERIFY(!w<QLineEdit>("inputReise")->isReadOnly());
        QVERIFY(w<QPushButton>("pushSpeich")->isEnabled());
        QVERIFY(w<QPushButton>("pushDelete")->isHidden());
    }
};

KAVI_TEST_MAIN(TestReiseNeu)
#include "tst_reiseneu.moc"
