/*
 * Checks the vehicle window against a real test database: the table, the frames for editing,
 * archive and new entry, and the first setup, where the window offers nothing but the entry form.
 * Rows are written directly by SQL and loaded into the static Fahrzeug data, then oeffnen() shows
 * the window and the tests click its widgets by object name. Results are read back from the
 * database with spalte(), from the widgets and from the log of a DialogAntworter, whose answers
 * must be queued before the click that opens the dialog. The tests on closing and quitting run a
 * real event loop and tell its end apart by the exit code.
 */
#include "dialogantworter.h"
#include "fensterhilfe.h"
#include "fahrzeug.h"
#include "mainKaviStart.h"
#include "mainfahrzeug.h"
#include "meldung.h"
#include "testumgebung.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

using Fensterhilfe::meldungstext;

namespace {
// One vehicle as the tests write it. The rows are filled by position, so a change in the order of
// the fields shifts values in the calls that use it.
struct Zeile
{
    QString id;
    int aktiv;
    QString bez;
    QString fin; // "<NULL>" for NULL
    // Stored exactly as given, so tests can also put in dates that are not ISO.
    QString erstzul;
    QString kraftstoff;
    int adblue;
    int gas;
    // An empty path is stored as NULL, as fits a vehicle that has not been archived.
    QString pfad;
};

// Stands for a database NULL in plain strings, so a comparison can tell NULL from an empty text.
const QString NULLTEXT = "<NULL>";

QVariant wert(const QString &text)
{
    return text == NULLTEXT ? QVariant() : QVariant(text);
}

// Returns true when exactly one row was written. After a failed insert the affected count is not
// 1, so the caller's check fails and the database error is in the output.
bool fahrzeugEinfuegen(const Zeile &z)
{
    QSqlQuery q;
    q.prepare("INSERT INTO tblfahrzeug (fahrzeug_id, fahrzeug_bez, fahrzeug_fin, fahrzeug_erstzul, "
              "kraftstoff_haupt, hat_adblue, hat_gas, fahrzeug_bem, fahrzeug_aktiv, archiv_db_pfad, "
              "fahrzeug_archiv_datum) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // The values follow the column list of the statement, not the order of the struct: aktiv is
    // the second field but the ninth value. The remark is NULL, and a vehicle that is not active
    // gets the fixed archive date 2024-05-01.
    for (const QVariant &v : QVariantList{z.id, z.bez, wert(z.fin), z.erstzul, z.kraftstoff, z.adblue, z.gas,
                                          QVariant(), z.aktiv, z.pfad.isEmpty() ? QVariant() : QVariant(z.pfad),
                                          z.aktiv ? QVariant() : QVariant("2024-05-01")})
        q.addBindValue(v);
    if (!q.exec())
        qWarning() << q.lastError().text();
    return q.numRowsAffected() == 1;
}

// One column of one vehicle row, or "<NULL>"; "<fehlt>" when there is no such row.
QString spalte(const QString &id, const QString &name)
{
    QSqlQuery q;
    // A column name cannot be a bound value in SQL, so it is joined into the text; the id is
    // bound.
    q.prepare("SELECT " + name + " FROM tblfahrzeug WHERE fahrzeug_id = ?");
    q.addBindValue(id);
    if (!q.exec() || !q.next())
        return "<fehlt>";
    return q.value(0).isNull() ? NULLTEXT : q.value(0).toString();
}

// Gives -1 when the query fails, so a broken table is not mistaken for an empty one.
int anzahlFahrzeuge()
{
    QSqlQuery q("SELECT COUNT(*) FROM tblfahrzeug");
    return q.next() ? q.value(0).toInt() : -1;
}

} // namespace

// The helpers work on m_fenster, so a window has to be opened or assigned before w(), modell() or
// doppelklick() is used.
class TestMainFahrzeug : public QObject
{
    Q_OBJECT

private:
    QWidget *m_start = nullptr; // stands in for the start page
    // Turns null by itself when the window is deleted, which the tests use to see whether a closed
    // window is really gone.
    QPointer<MainFahrzeug> m_fenster;

    template<typename T>
    T *w(const char *name)
    {
        return Fensterhilfe::kind<T>(*m_fenster, name);
    }

    // Waits until the window is on screen, since clicks at table positions need a finished layout.
    // The start page becomes its parent, and cleanup() deletes both.
    MainFahrzeug *oeffnen()
    {
        m_fenster = new MainFahrzeug(m_start);
        m_fenster->show();
        if (!QTest::qWaitForWindowExposed(m_fenster))
            qWarning("Fenster nicht sichtbar");
        return m_fenster;
    }

    // Gives null if the table has another kind of model; the tests rely on it being a standard
    // item model.
    QStandardItemModel *modell()
    {
        return qobject_cast<QStandardItemModel *>(w<QTableView>("tableFahrzeug")->model());
    }

    int zeileMitId(const QString &id) { return Fensterhilfe::zeileMit(modell(), id); }

    // Clicks like a user, at the middle of the row's cell. Column 2 is used because the id in
    // column 0 is hidden and has no area to hit.
    void doppelklick(const QString &id)
    {
        auto *tab = w<QTableView>("tableFahrzeug");
        const QModelIndex idx = modell()->index(zeileMitId(id), 2);
        QVERIFY(idx.isValid());
        // The position is taken from the visible part of the table, so the row must be scrolled
        // into view before its rectangle is asked for.
        tab->scrollTo(idx);
        const QPoint punkt = tab->visualRect(idx).center();
        // An item view takes a double-click only on the index that was pressed before.
        QTest::mouseClick(tab->viewport(), Qt::LeftButton, {}, punkt);
        QTest::mouseDClick(tab->viewport(), Qt::LeftButton, {}, punkt);
    }

    // Active 3, archived 1 and 2.
    void dreiFahrzeuge()
    {
        // The three rows cover the cases the window has to show: archived with a full record,
        // archived with a NULL number and an empty date, and active with quotes, a comma and
        // umlauts in the name.
        QVERIFY(fahrzeugEinfuegen({"1", 0, "Alt eins", "FIN1", "2001-02-03", "Diesel", 0, 0, "/a/1/archiv.db"}));
        QVERIFY(fahrzeugEinfuegen({"2", 0, "Alt zwei", NULLTEXT, "", "Benzin", 1, 0, "/a/2/archiv.db"}));
        QVERIFY(fahrzeugEinfuegen({"3", 1, "Vivar \"Hügel\", Ölbus", "WDB123", "2019-06-30", "Diesel", 1, 1, ""}));
        // The window takes the active vehicle from this static data, so it must be loaded after
        // the insert and before oeffnen().
        QVERIFY(Fahrzeug::laden());
    }

    // A null pointer leaves that pair alone. The buttons are clicked, not set, and a click on a
    // checked one clears it, so the form should be fresh.
    void neuEingeben(const QString &bez, int kraftstoffIndex, QRadioButton *adblue, QRadioButton *gas)
    {
        w<QLineEdit>("lineNeuBez")->setText(bez);
        w<QComboBox>("comboNeuKraftstoff")->setCurrentIndex(kraftstoffIndex);
        if (adblue)
            adblue->click();
        if (gas)
            gas->click();
    }

private slots:
    void init()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
        // The vehicle data is static and outlives a test. Loading from the fresh database replaces
        // what the last test left there.
        Fahrzeug::laden();
        m_start = new QWidget;
    }

    // A window that deleted itself on closing has already set m_fenster to null, and deleting null
    // does nothing. A window still open is removed before its parent.
    void cleanup()
    {
        delete m_fenster;
        delete m_start;
        m_start = nullptr;
    }

    void ohneFahrzeug_leereTabelle()
    {
        oeffnen();
        QCOMPARE(modell()->rowCount(), 0);
        QCOMPARE(w<QLineEdit>("lineAktivFahrzeug")->text(), QString("(kein aktives Fahrzeug)"));
        // Counts the hidden id column too; six of the seven are for the user.
        QCOMPARE(modell()->columnCount(), 7);
    }

    // A list that cannot be read leaves the table empty and bothers the user with nothing.
    void tabelle_lesefehler()
    {
        // The table is dropped after init() has loaded from it, so the failure happens when the
        // window fills its list.
        QVERIFY(QSqlQuery().exec("DROP TABLE tblfahrzeug"));
        oeffnen();
        QCOMPARE(modell()->rowCount(), 0);
        QVERIFY(!DialogAntworter::sichtbareMeldung());
    }

    // The active vehicle comes first and the archived ones follow by id, so the rows inserted as
    // 1, 2, 3 appear as 3, 1, 2.
    void tabelle_reihenfolgeUndFarbe()
    {
        dreiFahrzeuge();
        oeffnen();
        QCOMPARE(modell()->rowCount(), 3);
        const QStringList erwartet = {"3", "1", "2"};
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(modell()->index(r, 0).data().toString(), erwartet[r]);
            const bool aktiv = r == 0;
            QCOMPARE(modell()->index(r, 1).data().toString(), aktiv ? QString("aktiv") : QString("archiviert"));
            for (int c = 0; c < 7; ++c) {
                // The green background has to be set on each cell of the active row, the hidden
                // one included. Archived rows must have no background value at all, not just a
                // white one.
                const QVariant hg = modell()->index(r, c).data(Qt::BackgroundRole);
                if (aktiv)
                    QCOMPARE(hg.value<QBrush>().color(), QColor("#b4e1ab"));
                else
                    QVERIFY(!hg.isValid());
            }
        }
        // The id stays in the model although the user does not see it; the rows are found by it.
        QVERIFY(w<QTableView>("tableFahrzeug")->isColumnHidden(0));
        QCOMPARE(modell()->index(0, 2).data().toString(), QString("Vivar \"Hügel\", Ölbus"));
        QCOMPARE(modell()->index(0, 4).data().toString(), QString("ja"));
        // Row 2 holds vehicle 2, so the petrol, and the "nein" in the gas column, come from there.
        QCOMPARE(modell()->index(2, 3).data().toString(), QString("Benzin"));
        QCOMPARE(modell()->index(2, 5).data().toString(), QString("nein"));
        QCOMPARE(w<QLineEdit>("lineAktivFahrzeug")->text(), QString("Vivar \"Hügel\", Ölbus"));
        QCOMPARE(modell()->headerData(0, Qt::Horizontal).toString(), QString("fahrzeug_id"));
        QCOMPARE(modell()->headerData(4, Qt::Horizontal).toString(), QString("AdBlue"));
    }

    // A stored date is shown when it is a valid ISO date. Anything else leaves the cell empty,
    // even "30.06.2019", which already looks like the display form.
    void datumsSpalte_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("angezeigt");
        QTest::newRow("iso") << "2019-06-30"
                             << "30.06.2019";
        QTest::newRow("leer") << ""
                              << "";
        QTest::newRow("tag zuerst") << "30.06.2019"
                                    << "";
        QTest::newRow("monat 13") << "2019-13-01"
                                  << "";
        QTest::newRow("text") << "irgendwann"
                              << "";
    }

    void datumsSpalte()
    {
        QFETCH(QString, gespeichert);
        QFETCH(QString, angezeigt);
        QVERIFY(fahrzeugEinfuegen({"7", 1, "Bus", "", gespeichert, "Diesel", 0, 0, ""}));
        Fahrzeug::laden();
        oeffnen();
        QCOMPARE(modell()->index(0, 6).data().toString(), angezeigt);
    }

    // Frame states before a double-click, the row clicked, and the frames afterwards.
    void doppelklick_data()
    {
        // A click on the same kind of vehicle as the open frame changes nothing, so typed text is
        // not lost. A click on the other kind switches frames, and the closed frame keeps its old
        // texts: after archiv1 and a click on 3 the archive name still reads "Alt eins".
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("klickId");
        QTest::addColumn<bool>("updateOffen");
        QTest::addColumn<bool>("archivOffen");
        QTest::addColumn<QString>("archivBez");
        QTest::addColumn<QString>("updBez");
        QTest::addColumn<bool>("neuEingabeOffen");

        QTest::newRow("nichts, aktiv") << "" << "3" << true << false << "" << "Vivar \"Hügel\", Ölbus" << false;
        QTest::newRow("nichts, archiviert") << "" << "1" << false << true << "Alt eins" << "" << false;
        QTest::newRow("update offen, aktiv: nichts") << "update" << "3" << true << false << "" << "getippt" << false;
        QTest::newRow("archiv offen, aktiv") << "archiv1" << "3" << true << false << "Alt eins"
                                             << "Vivar \"Hügel\", Ölbus" << false;
        QTest::newRow("archiv offen, anderes archiviert: nichts") << "archiv1" << "2" << false << true << "Alt eins"
                                                                  << "" << false;
        QTest::newRow("update offen, archiviert") << "update" << "2" << false << true << "Alt zwei" << "getippt"
                                                  << false;
        QTest::newRow("neu offen, aktiv") << "neu" << "3" << true << false << "" << "Vivar \"Hügel\", Ölbus" << false;
        QTest::newRow("neu offen, archiviert") << "neu" << "1" << false << true << "Alt eins" << "" << false;
    }

    // Shares its name with the helper that takes an id. The test runner calls this one, as it is a
    // private slot without arguments; the helper is no slot.
    void doppelklick()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, klickId);
        QFETCH(bool, updateOffen);
        QFETCH(bool, archivOffen);
        QFETCH(QString, archivBez);
        QFETCH(QString, updBez);
        QFETCH(bool, neuEingabeOffen);

        dreiFahrzeuge();
        oeffnen();
        // Brings the window into its starting state with real clicks and then types something, so
        // that a later refill of the fields would be noticed.
        if (vorher == "update") {
            doppelklick("3");
            w<QLineEdit>("lineUpdBez")->setText("getippt");
        } else if (vorher == "archiv1") {
            doppelklick("1");
            QVERIFY(w<QFrame>("frameArchiv")->isVisible());
        } else if (vorher == "neu") {
            w<QPushButton>("pushNeuStart")->click();
            w<QLineEdit>("lineNeuBez")->setText("halb getippt");
        }

        doppelklick(klickId);

        QCOMPARE(w<QFrame>("frameUpdate")->isVisible(), updateOffen);
        QCOMPARE(w<QFrame>("frameArchiv")->isVisible(), archivOffen);
        QCOMPARE(w<QFrame>("frameNeuEingabe")->isVisible(), neuEingabeOffen);
        // The start button for a new vehicle is hidden while its entry frame is open, so it must
        // be back once a double-click has closed that frame.
        QVERIFY(w<QPushButton>("pushNeuStart")->isVisible());
        QCOMPARE(w<QLineEdit>("lineArcBez")->text(), archivBez);
        QCOMPARE(w<QLineEdit>("lineUpdBez")->text(), updBez);
        if (archivOffen)
            QVERIFY(w<QPushButton>("pushArcLoeschen")->isEnabled());
        // Closing the entry frame by a double-click hides it but does not clear what was typed.
        if (vorher == "neu")
            QCOMPARE(w<QLineEdit>("lineNeuBez")->text(), QString("halb getippt"));
    }

    // Vehicle 2 has a NULL number and an empty date, and both must show as empty fields. Its
    // archive date 2024-05-01 appears as 01.05.2024.
    void archivRahmen_inhaltUndSchliessen()
    {
        dreiFahrzeuge();
        oeffnen();
        doppelklick("2");
        QCOMPARE(w<QLineEdit>("lineArcFin")->text(), QString());
        QCOMPARE(w<QLineEdit>("lineArcErstzul")->text(), QString());
        QCOMPARE(w<QLineEdit>("lineArcKraftstoff")->text(), QString("Benzin"));
        QCOMPARE(w<QLineEdit>("lineArcAdblue")->text(), QString("Ja"));
        QCOMPARE(w<QLineEdit>("lineArcGas")->text(), QString("Nein"));
        QCOMPARE(w<QLineEdit>("lineArcPfad")->text(), QString("/a/2/archiv.db"));
        QCOMPARE(w<QLineEdit>("lineArcDatum")->text(), QString("01.05.2024"));
        QVERIFY(w<QPushButton>("pushArcOrdner")->isEnabled());
        w<QPushButton>("pushArcAbbrechen")->click();
        QVERIFY(!w<QFrame>("frameArchiv")->isVisible());
        // The buttons act on the vehicle shown, so closing the frame must lock them as well as
        // hide them.
        QVERIFY(!w<QPushButton>("pushArcOrdner")->isEnabled());
        QVERIFY(!w<QPushButton>("pushArcAbfragen")->isEnabled());
        QVERIFY(!w<QPushButton>("pushArcLoeschen")->isEnabled());
        // Closed, it may be opened again for another vehicle.
        doppelklick("1");
        QCOMPARE(w<QLineEdit>("lineArcBez")->text(), QString("Alt eins"));
    }

    // Lists the places that explain archives: three labels that are read directly, and a button
    // whose text appears in a message after a click.
    void archivTexte_data()
    {
        QTest::addColumn<QString>("quelle");
        QTest::newRow("Kopf") << "labelInfo";
        QTest::newRow("neues Fahrzeug") << "labelNeuInfo";
        QTest::newRow("Archivbereich") << "labelArchivInfo";
        QTest::newRow("In Abfragen laden") << "pushArcAbfragen";
    }

    // The queries read only the active journal; no text may promise them an archive. Each says where the
    // archived journal is kept.
    void archivTexte()
    {
        QFETCH(QString, quelle);
        dreiFahrzeuge();
        oeffnen();
        doppelklick("2");
        QVERIFY(w<QFrame>("frameArchiv")->isVisible());
        QString text;
        if (quelle.startsWith("label")) {
            text = w<QLabel>(qPrintable(quelle))->text();
        } else {
            w<QPushButton>(qPrintable(quelle))->click();
            text = meldungstext();
            // It names the button that opens the folder as that button reads.
            QVERIFY2(text.contains("'" + w<QPushButton>("pushArcOrdner")->text() + "'"), qPrintable(text));
        }
        QVERIFY2(text.contains("schreibgeschützt") && text.contains("Archivordner"), qPrintable(text));
        // Allows a line break between the words through the pattern for white space. The optional
        // "danach" and the two adjectives cover the texts about the current vehicle and about a
        // new one.
        static const QRegularExpression nurAktiv("Datenbank-Abfragen zeigen (danach )?nur das Journal\\s+des "
                                                 "(aktiven|neuen) Fahrzeugs");
        QVERIFY2(nurAktiv.match(text).hasMatch(), qPrintable(text));
    }

    void bearbeiten_ausDemProfil()
    {
        dreiFahrzeuge();
        oeffnen();
        doppelklick("3");
        QCOMPARE(w<QLineEdit>("lineUpdFin")->text(), QString("WDB123"));
        QCOMPARE(w<QDateEdit>("dateUpdErstzul")->date(), QDate(2019, 6, 30));
        QCOMPARE(w<QLineEdit>("lineUpdKraftstoff")->text(), QString("Diesel"));
        QCOMPARE(w<QLineEdit>("lineUpdAdblue")->text(), QString("Ja"));
        QCOMPARE(w<QLineEdit>("lineUpdGas")->text(), QString("Ja"));
        // The fuel is shown for information but cannot be changed here, in line with the update
        // that leaves this column alone.
        QVERIFY(w<QLineEdit>("lineUpdKraftstoff")->isReadOnly());
        w<QPushButton>("pushUpdAbbrechen")->click();
        QVERIFY(!w<QFrame>("frameUpdate")->isVisible());
    }

    // The stored date is not ISO, so the editor cannot take it over and starts with today's date.
    void bearbeiten_ungueltigesDatumWirdHeute()
    {
        QVERIFY(fahrzeugEinfuegen({"5", 1, "Bus", "", "30.06.2019", "Diesel", 0, 0, ""}));
        QVERIFY(Fahrzeug::laden());
        oeffnen();
        doppelklick("5");
        QCOMPARE(w<QDateEdit>("dateUpdErstzul")->date(), QDate::currentDate());
    }

    // The identification-number question and how an emptied number is stored.
    void finFrage_data()
    {
        // The question comes when the number differs from the stored one in any way, so a change
        // of case or one added blank counts, and the blank is stored as typed. An emptied number
        // becomes NULL. Escape and closing the dialog count as no.
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("nachher");
        QTest::addColumn<QString>("antwort"); // "" = no question expected
        QTest::addColumn<QString>("gespeichert");

        QTest::newRow("unverändert") << "WDB1" << "WDB1" << "" << "WDB1";
        QTest::newRow("leer zu wert, ja") << NULLTEXT << "WDB9" << "ja" << "WDB9";
        QTest::newRow("wert zu leer, ja") << "WDB1" << "" << "ja" << NULLTEXT;
        QTest::newRow("wert zu leer, nein") << "WDB1" << "" << "nein" << "WDB1";
        QTest::newRow("geändert, escape") << "WDB1" << "WDB2" << "escape" << "WDB1";
        QTest::newRow("geändert, schliessen") << "WDB1" << "WDB2" << "schliessen" << "WDB1";
        QTest::newRow("nur gross/klein") << "wdb1" << "WDB1" << "ja" << "WDB1";
        QTest::newRow("nur leerzeichen") << "WDB1" << "WDB1 " << "ja" << "WDB1 ";
    }

    void finFrage()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, nachher);
        QFETCH(QString, antwort);
        QFETCH(QString, gespeichert);

        // The insert writes the number given by the row, where the text "<NULL>" becomes a real
        // NULL.
        QVERIFY(fahrzeugEinfuegen({"4", 1, "Bus", vorher, "2020-01-01", "Diesel", 0, 1, ""}));
        QVERIFY(Fahrzeug::laden());
        oeffnen();
        doppelklick("4");
        w<QLineEdit>("lineUpdFin")->setText(nachher);
        // Changes the name together with the number, which shows that a refused question holds
        // back the whole update and not just the number. The blanks around it are kept when
        // editing.
        w<QLineEdit>("lineUpdBez")->setText("  Bus neu ");
        w<QPlainTextEdit>("textUpdBem")->setPlainText("Bemerkung");

        DialogAntworter antworter;
        // The question blocks inside the click, so its answer has to be queued beforehand. In the
        // row without a change nothing is queued, and a question would then show up in the log.
        if (antwort == "ja")
            antworter.ja();
        else if (antwort == "nein")
            antworter.nein();
        else if (antwort == "escape")
            antworter.escape();
        else if (antwort == "schliessen")
            antworter.schliessen();
        w<QPushButton>("pushUpdate")->click();

        QCOMPARE(antworter.protokoll().size(), antwort.isEmpty() ? 0 : 1);
        QVERIFY(antworter.unerwartet().isEmpty());
        if (!antwort.isEmpty())
            QVERIFY(antworter.protokoll().first().contains("Soll die FIN wirklich geändert werden?"));
        QCOMPARE(spalte("4", "fahrzeug_fin"), gespeichert);
        const bool gespeichertWorden = antwort.isEmpty() || antwort == "ja";
        QCOMPARE(spalte("4", "fahrzeug_bez"), gespeichertWorden ? QString("  Bus neu ") : QString("Bus"));
        QCOMPARE(w<QFrame>("frameUpdate")->isVisible(), !gespeichertWorden);
        if (gespeichertWorden) {
            QVERIFY(meldungstext().contains("Die Änderungen wurden gespeichert."));
            // The save has to reach four places: the row in the database, the static data, the
            // field for the active vehicle and the table.
            QCOMPARE(Fahrzeug::bezeichnung, QString("  Bus neu "));
            QCOMPARE(w<QLineEdit>("lineAktivFahrzeug")->text(), QString("  Bus neu "));
            QCOMPARE(modell()->index(0, 2).data().toString(), QString("  Bus neu "));
        } else {
            // After a no the frame stays open with the typed number, so the user can correct it
            // and need not start again.
            QCOMPARE(w<QLineEdit>("lineUpdFin")->text(), nachher);
            QVERIFY(!DialogAntworter::sichtbareMeldung());
        }
    }

    // A name made of blanks counts as empty and is refused, although blanks around a real name are
    // kept.
    void update_leererName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("leer") << "";
        QTest::newRow("nur leerzeichen") << "   ";
    }

    void update_leererName()
    {
        QFETCH(QString, name);
        QVERIFY(fahrzeugEinfuegen({"4", 1, "Bus", "F", "2020-01-01", "Diesel", 0, 1, ""}));
        QVERIFY(Fahrzeug::laden());
        oeffnen();
        doppelklick("4");
        w<QLineEdit>("lineUpdBez")->setText(name);
        w<QPushButton>("pushUpdate")->click();
        QVERIFY(meldungstext().contains("Die Fahrzeug-Bezeichnung darf nicht leer sein."));
        QCOMPARE(spalte("4", "fahrzeug_bez"), QString("Bus"));
        QVERIFY(w<QFrame>("frameUpdate")->isVisible());
    }

    void update_leereBemerkungWirdNull()
    {
        QVERIFY(fahrzeugEinfuegen({"4", 1, "Bus", "F", "2020-01-01", "Diesel", 0, 1, ""}));
        // The insert helper leaves the remark NULL, so an old one is set here. It must be in place
        // before the data is loaded, or the edit field would start empty.
        QSqlQuery("UPDATE tblfahrzeug SET fahrzeug_bem = 'alt' WHERE fahrzeug_id = 4");
        QVERIFY(Fahrzeug::laden());
        oeffnen();
        doppelklick("4");
        QCOMPARE(w<QPlainTextEdit>("textUpdBem")->toPlainText(), QString("alt"));
        w<QPlainTextEdit>("textUpdBem")->clear();
        w<QDateEdit>("dateUpdErstzul")->setDate(QDate(2018, 12, 24));
        w<QPushButton>("pushUpdate")->click();
        // An emptied remark is stored as NULL and not as an empty text, as with the number. The
        // new vehicle in erst_anlegen() gets empty texts instead.
        QCOMPARE(spalte("4", "fahrzeug_bem"), NULLTEXT);
        QCOMPARE(spalte("4", "fahrzeug_erstzul"), QString("2018-12-24"));
        // Fuel, flags and activity are never written by an edit.
        QCOMPARE(spalte("4", "kraftstoff_haupt"), QString("Diesel"));
        QCOMPARE(spalte("4", "hat_gas"), QString("1"));
        QCOMPARE(spalte("4", "fahrzeug_aktiv"), QString("1"));
    }

    // A row that vanished meanwhile must not be reported as saved.
    void update_zeileWeg()
    {
        QVERIFY(fahrzeugEinfuegen({"4", 1, "Bus", "F", "2020-01-01", "Diesel", 0, 1, ""}));
        QVERIFY(Fahrzeug::laden());
        oeffnen();
        doppelklick("4");
        // The row goes while the frame is open. An UPDATE that matches no row is no error in SQL,
        // so success has to be judged by the number of changed rows.
        QVERIFY(QSqlQuery().exec("DELETE FROM tblfahrzeug"));
        w<QLineEdit>("lineUpdBez")->setText("Neu");
        w<QPushButton>("pushUpdate")->click();
        QVERIFY(meldungstext().contains("Die Änderung konnte nicht gespeichert werden."));
        QVERIFY(w<QFrame>("frameUpdate")->isVisible());
        // The static data must also keep the old name, as nothing was saved.
        QCOMPARE(Fahrzeug::bezeichnung, QString("Bus"));
    }

    void update_ohneZeile()
    {
        oeffnen();
        // Calls the slot by name, because without a vehicle the frame with its button is not open.
        QMetaObject::invokeMethod(m_fenster, "db_update");
        QVERIFY(meldungstext().contains("Kein aktives Fahrzeug ausgewählt — Update nicht möglich."));
    }

    // The two buttons of a pair exclude each other, but unlike usual radio buttons a checked one
    // can be cleared by clicking it again. That brings back "not answered", which the mandatory
    // checks need to recognise.
    void radioPaare()
    {
        oeffnen();
        auto *ja = w<QRadioButton>("radioNeuAdblueJa");
        auto *nein = w<QRadioButton>("radioNeuAdblueNein");
        auto *gasJa = w<QRadioButton>("radioNeuGasJa");
        w<QPushButton>("pushNeuStart")->click();
        nein->click();
        gasJa->click();
        ja->click();
        QVERIFY(ja->isChecked());
        QVERIFY(!nein->isChecked());
        QVERIFY(gasJa->isChecked()); // the other pair is independent
        ja->click();
        QVERIFY(!ja->isChecked());
        QVERIFY(!nein->isChecked());
    }

    // Cancelling hides the frame and leaves the typed values in it; they are cleared when it is
    // opened the next time. Hence "Bus" is still there after the cancel and gone after the second
    // start.
    void neuRahmen_oeffnenZuruecksetzenAbbrechen()
    {
        oeffnen();
        QVERIFY(!w<QFrame>("frameNeuEingabe")->isVisible());
        w<QPushButton>("pushNeuStart")->click();
        QVERIFY(w<QFrame>("frameNeuEingabe")->isVisible());
        QVERIFY(!w<QPushButton>("pushNeuStart")->isVisible());
        QCOMPARE(w<QComboBox>("comboNeuKraftstoff")->count(), 3);
        // The blank first entry means that no fuel has been chosen; index 2 is petrol.
        QCOMPARE(w<QComboBox>("comboNeuKraftstoff")->itemText(0), QString());
        neuEingeben("Bus", 2, w<QRadioButton>("radioNeuAdblueJa"), w<QRadioButton>("radioNeuGasNein"));
        w<QDateEdit>("dateNeuErstzul")->setDate(QDate(2000, 1, 1));
        w<QPushButton>("pushNeuAbbrechen")->click();
        QVERIFY(!w<QFrame>("frameNeuEingabe")->isVisible());
        QVERIFY(w<QPushButton>("pushNeuStart")->isVisible());
        QCOMPARE(w<QLineEdit>("lineNeuBez")->text(), QString("Bus"));
        w<QPushButton>("pushNeuStart")->click();
        QCOMPARE(w<QLineEdit>("lineNeuBez")->text(), QString());
        QCOMPARE(w<QComboBox>("comboNeuKraftstoff")->currentIndex(), 0);
        QCOMPARE(w<QDateEdit>("dateNeuErstzul")->date(), QDate::currentDate());
        QVERIFY(!w<QRadioButton>("radioNeuAdblueJa")->isChecked());
        QVERIFY(!w<QRadioButton>("radioNeuGasNein")->isChecked());
    }

    // Outside first setup a valid submission asks before the vehicle change; going back writes nothing.
    void neu_ausserhalbErsteinrichtung()
    {
        dreiFahrzeuge();
        oeffnen();
        w<QPushButton>("pushNeuStart")->click();
        neuEingeben("Neu", 1, w<QRadioButton>("radioNeuAdblueNein"), w<QRadioButton>("radioNeuGasNein"));
        DialogAntworter antworter;
        // A no to the question ends the process before anything is written, so the three vehicles
        // from the start must still be there.
        antworter.nein();
        w<QPushButton>("pushNeuAbsenden")->click();
        QVERIFY(antworter.unerwartet().isEmpty());
        QVERIFY(antworter.protokoll().value(0).contains("Fahrzeug-Wechsel einleiten"));
        QCOMPARE(anzahlFahrzeuge(), 3);
    }

    void zurueck()
    {
        oeffnen();
        // Hidden first, so that its being visible after the click is due to the button.
        m_start->hide();
        w<QPushButton>("pushBackStart")->click();
        QVERIFY(!m_fenster->isVisible());
        QVERIFY(m_start->isVisible());
        QVERIFY(m_fenster); // hidden, not deleted
    }

    // Without a start page to go back to, the window stays open; hiding it would leave the user
    // with nothing on screen.
    void zurueck_ohneElternteil()
    {
        MainFahrzeug fenster(nullptr);
        fenster.show();
        fenster.findChild<QPushButton *>("pushBackStart")->click();
        QVERIFY(fenster.isVisible());
    }

    // ---- first setup inside the window ------------------------------------------------------

    void erst_modusZeigtNurEingabe()
    {
        // The mode is set on a window that is already visible, so it has to hide the other frames
        // and buttons at once.
        oeffnen();
        m_fenster->setzeErstEinrichtungsModus();
        QCOMPARE(m_fenster->windowTitle(), QString("Kavi-Vivar — Erst-Einrichtung"));
        for (const char *weg : {"pushBackStart", "pushNeuStart", "pushNeuAbbrechen"})
            QVERIFY2(!w<QPushButton>(weg)->isVisible(), weg);
        // The table goes too: in first setup there is no vehicle to list.
        for (const char *weg : {"frameUpdate", "frameArchiv", "frameTable"})
            QVERIFY2(!w<QFrame>(weg)->isVisible(), weg);
        QVERIFY(w<QFrame>("frameNeuEingabe")->isVisible());
        QVERIFY(w<QPushButton>("pushNeuAbsenden")->isVisible());
        QVERIFY(w<QPushButton>("pushNeuReset")->isVisible());
        QCOMPARE(w<QLineEdit>("lineAktivFahrzeug")->text(), QString("(kein aktives Fahrzeug)"));
        // The back action does nothing in this mode.
        QMetaObject::invokeMethod(m_fenster, "back_start");
        QVERIFY(m_fenster->isVisible());
    }

    // The four mandatory checks in their order; each stops the submission.
    void erst_pflichtpruefungen_data()
    {
        // In each row the fields before the missing one are valid, so the message shows which
        // check stopped the submission. The first row leaves everything open and must report the
        // name. "ja ja" clicks the same button twice, which clears it again and counts as not
        // answered.
        QTest::addColumn<QString>("bez");
        QTest::addColumn<int>("kraftstoff");
        QTest::addColumn<QString>("adblue");
        QTest::addColumn<QString>("gas");
        QTest::addColumn<QString>("meldung");

        const QString m1 = "Bitte eine Fahrzeug-Bezeichnung eingeben.";
        const QString m2 = "Bitte den Hauptkraftstoff auswählen\n(Diesel oder Benzin).";
        const QString m3 = "Bitte beim AdBlue-System 'Ja' oder 'Nein'\nauswählen.";
        const QString m4 = "Bitte beim Gas-System 'Ja' oder 'Nein'\nauswählen.";
        QTest::newRow("alles leer") << "" << 0 << "" << "" << m1;
        QTest::newRow("nur leerzeichen") << "   " << 1 << "ja" << "ja" << m1;
        QTest::newRow("kein kraftstoff") << "Bus" << 0 << "ja" << "ja" << m2;
        QTest::newRow("adblue offen") << "Bus" << 1 << "" << "nein" << m3;
        QTest::newRow("adblue wieder abgewählt") << "Bus" << 2 << "ja ja" << "ja" << m3;
        QTest::newRow("gas offen") << "Bus" << 2 << "nein" << "" << m4;
    }

    void erst_pflichtpruefungen()
    {
        QFETCH(QString, bez);
        QFETCH(int, kraftstoff);
        QFETCH(QString, adblue);
        QFETCH(QString, gas);
        QFETCH(QString, meldung);

        oeffnen();
        m_fenster->setzeErstEinrichtungsModus();
        w<QLineEdit>("lineNeuBez")->setText(bez);
        w<QComboBox>("comboNeuKraftstoff")->setCurrentIndex(kraftstoff);
        // Clicks once per word, so an empty text leaves the pair untouched.
        for (const QString &k : adblue.split(' ', Qt::SkipEmptyParts))
            w<QRadioButton>(k == "ja" ? "radioNeuAdblueJa" : "radioNeuAdblueNein")->click();
        for (const QString &k : gas.split(' ', Qt::SkipEmptyParts))
            w<QRadioButton>(k == "ja" ? "radioNeuGasJa" : "radioNeuGasNein")->click();

        DialogAntworter antworter;
        w<QPushButton>("pushNeuAbsenden")->click();
        QVERIFY(antworter.protokoll().isEmpty()); // no confirmation was asked
        const QString text = meldungstext();
        QVERIFY2(text.contains("Kritische Warnung!"), qPrintable(text));
        QVERIFY2(text.contains("Pflichtangabe fehlt:\n\n" + meldung), qPrintable(text));
        QCOMPARE(anzahlFahrzeuge(), 0);
        // The entries must survive a refused submission, blanks included, so the user can add what
        // is missing.
        QCOMPARE(w<QLineEdit>("lineNeuBez")->text(), bez);
        QVERIFY(m_fenster->isVisible());
    }

    void erst_bestaetigungAbgelehnt()
    {
        oeffnen();
        m_fenster->setzeErstEinrichtungsModus();
        // Spies on the signal that reports the end of the setup, which may not be sent when the
        // user declines.
        QSignalSpy fertig(m_fenster.data(), &MainFahrzeug::erstEinrichtungFertig);
        // A check message still open must not keep the later question from being modal.
        w<QPushButton>("pushNeuAbsenden")->click();
        QVERIFY(DialogAntworter::sichtbareMeldung());
        neuEingeben("Bus", 1, w<QRadioButton>("radioNeuAdblueJa"), w<QRadioButton>("radioNeuGasJa"));
        DialogAntworter antworter;
        antworter.nein();
        w<QPushButton>("pushNeuAbsenden")->click();
        // One entry shows that the question was asked as a modal dialog and took the queued
        // answer.
        QCOMPARE(antworter.protokoll().size(), 1);
        QCOMPARE(anzahlFahrzeuge(), 0);
        QCOMPARE(fertig.count(), 0);
        QVERIFY(m_fenster->isVisible());
        QCOMPARE(w<QLineEdit>("lineNeuBez")->text(), QString("Bus"));
        QVERIFY(w<QRadioButton>("radioNeuGasJa")->isChecked());
    }

    // Quotes, commas, percent signs and non-Latin letters pass unchanged; empty texts stay texts.
    void erst_anlegen()
    {
        // Has no parent and deletes itself when closed, so it must be on the heap. m_fenster
        // follows it and turns null at the end.
        auto *fenster = new MainFahrzeug(nullptr);
        fenster->setAttribute(Qt::WA_DeleteOnClose);
        m_fenster = fenster;
        fenster->setzeErstEinrichtungsModus();
        fenster->show();
        QSignalSpy fertig(fenster, &MainFahrzeug::erstEinrichtungFertig);
        // Starts at -1 for a signal that was not sent, and the handler sets -2 if its query fails,
        // so neither is taken for a count. The expected 1 means that the vehicle is already stored
        // when the signal arrives.
        int aktiveBeimSignal = -1;
        connect(fenster, &MainFahrzeug::erstEinrichtungFertig, this, [&] {
            QSqlQuery q("SELECT COUNT(*) FROM tblfahrzeug WHERE fahrzeug_aktiv = 1");
            aktiveBeimSignal = q.next() ? q.value(0).toInt() : -2;
        });

        const QString name = "Ärzte-Mobil \"Ω\", 'Rüdiger' %1 Ünal Бус";
        // For a new vehicle the blanks around the name are removed: the question and the database
        // show the bare name.
        neuEingeben("  " + name + "  ", 2, w<QRadioButton>("radioNeuAdblueNein"), w<QRadioButton>("radioNeuGasJa"));
        w<QDateEdit>("dateNeuErstzul")->setDate(QDate(2015, 3, 9));
        // A number made of blanks ends as an empty text, shown as "(leer)" in the question and
        // stored as "" rather than NULL.
        w<QLineEdit>("lineNeuFin")->setText("   ");

        DialogAntworter antworter;
        antworter.ja();
        w<QPushButton>("pushNeuAbsenden")->click();
        QTRY_VERIFY(!m_fenster); // closed and deleted without a quit question

        // The one dialog is the confirmation. A second one would mean that closing after a
        // successful setup still asks whether to quit.
        QCOMPARE(antworter.protokoll().size(), 1);
        QVERIFY(antworter.unerwartet().isEmpty());
        const QString frage = antworter.protokoll().first();
        QVERIFY2(frage.contains("Bezeichnung:   " + name + "\n"), qPrintable(frage));
        QVERIFY(frage.contains("FIN:           (leer)\n"));
        QVERIFY(frage.contains("Erstzulassung: 09.03.2015\n"));
        QVERIFY(frage.contains("Kraftstoff:    Benzin\n"));
        QVERIFY(frage.contains("AdBlue:        Nein\n"));
        QVERIFY(frage.contains("Gas:           Ja\n"));
        QVERIFY(frage.contains("Bemerkung:     (leer)\n"));

        QCOMPARE(fertig.count(), 1);
        QCOMPARE(aktiveBeimSignal, 1);
        QCOMPARE(anzahlFahrzeuge(), 1);
        QSqlQuery q("SELECT fahrzeug_id FROM tblfahrzeug");
        QVERIFY(q.next());
        const QString id = q.value(0).toString();
        QCOMPARE(spalte(id, "fahrzeug_bez"), name);
        QCOMPARE(spalte(id, "fahrzeug_fin"), QString(""));
        QCOMPARE(spalte(id, "fahrzeug_bem"), QString(""));
        QCOMPARE(spalte(id, "fahrzeug_erstzul"), QString("2015-03-09"));
        QCOMPARE(spalte(id, "kraftstoff_haupt"), QString("Benzin"));
        QCOMPARE(spalte(id, "hat_adblue"), QString("0"));
        QCOMPARE(spalte(id, "hat_gas"), QString("1"));
        QCOMPARE(spalte(id, "fahrzeug_aktiv"), QString("1"));
        // A new vehicle has no archive, so these two columns stay NULL while the empty remark and
        // number are texts.
        QCOMPARE(spalte(id, "archiv_db_pfad"), NULLTEXT);
        QCOMPARE(spalte(id, "fahrzeug_archiv_datum"), NULLTEXT);
    }

    // A second active vehicle is refused by the database: reported, the window stays in first setup.
    void erst_insertFehlschlag()
    {
        // This active vehicle takes the one place the database allows. The form is still valid, so
        // the submission passes the checks and the question and fails at the insert.
        QVERIFY(fahrzeugEinfuegen({"1", 1, "Schon da", "", "2020-01-01", "Diesel", 0, 0, ""}));
        oeffnen();
        m_fenster->setzeErstEinrichtungsModus();
        QSignalSpy fertig(m_fenster.data(), &MainFahrzeug::erstEinrichtungFertig);
        neuEingeben("Bus", 1, w<QRadioButton>("radioNeuAdblueJa"), w<QRadioButton>("radioNeuGasJa"));
        DialogAntworter antworter;
        antworter.ja();
        w<QPushButton>("pushNeuAbsenden")->click();
        QVERIFY(meldungstext().contains("Das Fahrzeug konnte nicht in die Datenbank\ngeschrieben werden."));
        // The signal may not be sent after a failed insert, since whoever waits for it would go on
        // without the new vehicle.
        QCOMPARE(fertig.count(), 0);
        QCOMPARE(anzahlFahrzeuge(), 1);
        QVERIFY(m_fenster->isVisible());
        QCOMPARE(m_fenster->windowTitle(), QString("Kavi-Vivar — Erst-Einrichtung"));
    }

    void erst_schliessenFragt_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<bool>("bleibt");
        QTest::newRow("nein") << "nein" << true;
        QTest::newRow("escape") << "escape" << true;
        QTest::newRow("fenster schliessen") << "schliessen" << true;
        QTest::newRow("ja") << "ja" << false;
    }

    // Checks both outcomes of the quit question: yes ends the event loop and deletes the window,
    // while the other three answers leave it open in first setup.
    void erst_schliessenFragt()
    {
        QFETCH(QString, antwort);
        QFETCH(bool, bleibt);

        auto *fenster = new MainFahrzeug(nullptr);
        fenster->setAttribute(Qt::WA_DeleteOnClose);
        m_fenster = fenster;
        fenster->setzeErstEinrichtungsModus();
        fenster->show();
        QSignalSpy fertig(fenster, &MainFahrzeug::erstEinrichtungFertig);

        DialogAntworter antworter;
        if (antwort == "ja")
            antworter.ja();
        else if (antwort == "nein")
            antworter.nein();
        else if (antwort == "escape")
            antworter.escape();
        else
            antworter.schliessen();

        // The quit request shows as the end of a running event loop.
        QApplication::setQuitOnLastWindowClosed(false);
        // Closes the window from within the loop started below, since a quit request given before
        // exec() would have nothing to end. Quitting on the last closed window is switched off, so
        // an end with code 0 comes from an explicit quit.
        QTimer::singleShot(0, fenster, [fenster] { fenster->close(); });
        QTimer notbremse;
        notbremse.setSingleShot(true);
        connect(&notbremse, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
        // If the window should stay, the loop has no other end and the timer stops it after 1.5
        // seconds. If it should quit, 10 seconds is just the limit that keeps a failure from
        // hanging.
        notbremse.start(bleibt ? 1500 : 10000);
        // Code 0 means a normal quit, code 7 that the timer had to step in.
        const bool beendet = QCoreApplication::exec() == 0;
        // The setting belongs to the whole application and must be back before the next test.
        QApplication::setQuitOnLastWindowClosed(true);
        if (!bleibt)
            QTRY_VERIFY(!m_fenster);

        QCOMPARE(antworter.protokoll().size(), 1);
        QVERIFY(antworter.protokoll().first().contains("App wirklich beenden?"));
        QCOMPARE(beendet, !bleibt);
        // The window is deleted after a yes and must still exist after the other answers.
        QCOMPARE(bool(m_fenster), bleibt);
        if (bleibt) {
            QVERIFY(m_fenster->isVisible());
            QCOMPARE(m_fenster->windowTitle(), QString("Kavi-Vivar — Erst-Einrichtung"));
        }
        QCOMPARE(fertig.count(), 0);
        QCOMPARE(anzahlFahrzeuge(), 0);
    }

    // Outside first setup closing asks nothing.
    void schliessen_ohneFrage()
    {
        // No answer is queued, so a question appearing here would be noted in the log.
        oeffnen();
        DialogAntworter antworter;
        m_fenster->close();
        QVERIFY(!m_fenster->isVisible());
        QVERIFY(antworter.protokoll().isEmpty());
    }

    // Closed by its title bar, the window brings the hidden start page back instead of leaving the
    // program running with nothing on screen.
    void schliessen_titelleisteZeigtStartseite()
    {
        MainKaviStart start(nullptr);
        start.show();
        DialogAntworter antworter;
        antworter.ja();
        start.findChild<QPushButton *>("pushFahrzeug")->click();
        MainFahrzeug *fenster = start.findChild<MainFahrzeug *>();
        QVERIFY(fenster);
        QVERIFY(!start.isVisible());
        // Closes the platform window, which takes the same path as the button in the title bar
        // rather than a direct call on the widget.
        fenster->windowHandle()->close();
        QTRY_VERIFY(start.isVisible());
        QVERIFY(!fenster->isVisible());
        QCOMPARE(antworter.protokoll().size(), 1);
    }

    // A quit (the restart after a vehicle change) closes the window too and must still end the program.
    void schliessen_beimBeendenEndetDasProgramm()
    {
        oeffnen();
        // Asks for the quit once the loop is running. If the window refused to close, or brought
        // something back, the loop could go on until the timer ends it with 7.
        QTimer::singleShot(0, m_fenster, [] { QCoreApplication::quit(); });
        QTimer notbremse;
        notbremse.setSingleShot(true);
        connect(&notbremse, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
        notbremse.start(10000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!m_fenster->isVisible());
    }

    void englisch_kraftstoffKanonisch()
    {
        QTranslator englisch;
        QVERIFY(englisch.load(":/i18n/kavi_en_US.qm"));
        // Installed before the window is built, because its texts and the fuel list are translated
        // as they are created.
        QCoreApplication::installTranslator(&englisch);
        oeffnen();
        m_fenster->setzeErstEinrichtungsModus();
        QCOMPARE(w<QComboBox>("comboNeuKraftstoff")->itemText(2), QString("Petrol"));
        QCOMPARE(m_fenster->windowTitle(), QString("Kavi-Vivar — initial setup"));
        // Index 2 reads "Petrol" here. The row must still hold "Benzin", so what is stored cannot
        // be the visible text.
        neuEingeben("Bus", 2, w<QRadioButton>("radioNeuAdblueJa"), w<QRadioButton>("radioNeuGasNein"));
        DialogAntworter antworter;
        antworter.ja();
        w<QPushButton>("pushNeuAbsenden")->click();
        // The log has already taken down the English question, so the translator can go before the
        // checks and does not affect later tests.
        QCoreApplication::removeTranslator(&englisch);
        QCOMPARE(antworter.protokoll().size(), 1);
        QVERIFY(antworter.protokoll().first().contains("Petrol"));
        QSqlQuery q("SELECT kraftstoff_haupt FROM tblfahrzeug");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString("Benzin"));
    }

    void reineFunktionen()
    {
        // 2024 is a leap year and 2023 is not, so the same day is shown for one and gives an empty
        // text for the other.
        QCOMPARE(MainFahrzeug::datumAnzeige("2024-02-29"), QString("29.02.2024"));
        QCOMPARE(MainFahrzeug::datumAnzeige("2023-02-29"), QString());
        QCOMPARE(MainFahrzeug::jaNeinAnzeige(true), QString("Ja"));
        QCOMPARE(MainFahrzeug::jaNeinAnzeige(false), QString("Nein"));
    }
};

// The moc code is included after the class because the class is defined in this .cpp file and the
// generated code needs its full definition.
KAVI_TEST_MAIN(TestMainFahrzeug)
#include "tst_mainfahrzeug.moc"
