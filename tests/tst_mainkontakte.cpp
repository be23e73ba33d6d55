/*
 * Drives the contacts form through its widgets, as a user would, and then compares four things:
 * the database rows, the photo and text files on disk, the message shown, and the state the form
 * is left in. Rows and files a test needs are put in place directly before the form is built, so
 * that its lists already hold them. Answers to dialogs are queued in a DialogAntworter before the
 * click that brings the dialog up. Failing writes are produced with SQLite triggers, which let the
 * form's own checks pass and stop just the chosen statement. Tests with a matching _data function
 * run once per row of it.
 */
#include "dialogantworter.h"
#include "fensterhilfe.h"
#include "mainKaviStart.h"
#include "mainfoto.h"
#include "mainkontakte.h"
#include "meldung.h"
#include "pfade.h"
#include "testumgebung.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTranslator>

using Fensterhilfe::doppelklick;
using Fensterhilfe::eintraege;
using Fensterhilfe::kind;
using Fensterhilfe::meldungen;
using Fensterhilfe::meldungEnthaelt;

namespace {
// Returns the row count as text, so expected values are written as strings such as "1". The table
// name is joined into the statement because SQL takes no placeholder there; pass fixed names.
QString anzahl(const QString &tabelle)
{
    return TestUmgebung::wert("SELECT COUNT(*) FROM " + tabelle).toString();
}

// Inserts a contact past the form and its checks, which also allows rows the form would refuse.
// The defaults are trip 3, shown as "Sonstige", and place 1, the reserved row for no place. An
// invalid QVariant as fotoId is bound as NULL, meaning no photo set.
QString kontaktAnlegen(const QString &nachname, const QVariant &fotoId = QVariant(), const QString &ortId = "1",
                       const QString &reiseId = "3", const QString &vorname = "Eva")
{
    TestUmgebung::sql("INSERT INTO tblkontakt (reise_id_f, ort_id_f, kon_nachname, kon_vorname, kon_email, "
                      "foto_id_f, kon_wann) VALUES (?, ?, ?, ?, '', ?, '01.05.2024')",
                      {reiseId, ortId, nachname, vorname, fotoId});
    // The highest id belongs to the row just inserted as long as ids ascend, which holds for a
    // fresh database filled by one test.
    return TestUmgebung::wert("SELECT MAX(kon_id) FROM tblkontakt").toString();
}

} // namespace

// QtTest runs the private slots as tests, one after another on the same object, with init() before
// and cleanup() after each data row. The helpers therefore stand in the plain private section:
// declared as slots, they could be picked up as tests.
class TestMainKontakte : public QObject
{
    Q_OBJECT

private:
    // Numbers the picture folders. It keeps counting across tests because the test object lives
    // for the whole run, so two picks with the same file name never share a folder.
    int m_nr = 0;

    // Input for ausfuellen(). The defaults describe a contact the form accepts, so a test names
    // just what matters to it, and {} stands for Eva Muster on "Sonstige" without a place. Brace
    // lists fill the members by position (trip, place, last name, first name, email), so
    // reordering them would silently change many tests.
    struct Kontakt
    {
        QString reise = "Sonstige";
        QString wo;
        QString nachname = "Muster";
        QString vorname = "Eva";
        QString email;
    };

    void zeigen(MainKontakte &w)
    {
        // The qualified name is needed: inside the class a plain zeigen() finds this member, which
        // hides the helper of the same name.
        Fensterhilfe::zeigen(&w);
    }

    // Writes all five fields each time, so an empty value clears what stood there before. Fields
    // outside the struct, such as the phone number or the street, keep their content and are set
    // by the tests themselves.
    void ausfuellen(MainKontakte &w, const Kontakt &k)
    {
        kind<QComboBox>(w, "comboReise")->setCurrentText(k.reise);
        // On an editable box setCurrentText() accepts text that is not in the list. That is how a
        // place unknown to the database, such as "Rom" on a fresh one, gets typed.
        kind<QComboBox>(w, "comboWo")->setCurrentText(k.wo);
        kind<QLineEdit>(w, "lineNachname")->setText(k.nachname);
        kind<QLineEdit>(w, "lineVorname")->setText(k.vorname);
        kind<QLineEdit>(w, "lineEmail")->setText(k.email);
    }

    // Gives access to the items behind the table. The cast works while the view holds the
    // QStandardItemModel directly; with a proxy model in between it would give null.
    QStandardItemModel *tabelle(MainKontakte &w)
    {
        return qobject_cast<QStandardItemModel *>(kind<QTableView>(w, "tableKontakte")->model());
    }

    // Collects the texts of one column from top to bottom, so a single comparison checks the
    // number of rows, their order and their content. The columns read here are 4 trip, 5 place, 7
    // last name, 8 first name, 10 country and 15 photos.
    QStringList spalte(MainKontakte &w, int nr)
    {
        QStringList werte;
        for (int i = 0; i < tabelle(w)->rowCount(); ++i)
            werte << tabelle(w)->item(i, nr)->text();
        return werte;
    }

    // Chooses the listed contact of that last name by a double-click on its row.
    void waehlen(MainKontakte &w, const QString &nachname)
    {
        // indexOf() gives the first row with that name, or -1 if it is not listed. A failing check
        // in a helper leaves just the helper: the failure is recorded, but the calling test goes
        // on.
        const int zeile = spalte(w, 7).indexOf(nachname);
        QVERIFY2(zeile >= 0, qPrintable(nachname));
        auto *v = kind<QTableView>(w, "tableKontakte");
        doppelklick(v, v->model()->index(zeile, 7));
        // Shows that the double-click reached the form. Without this, later steps could act on an
        // empty form and fail with a misleading result.
        QCOMPARE(kind<QLineEdit>(w, "lineNachname")->text(), nachname);
    }

    // Creates pictures outside the photo folder, as a user's own files would be, and returns their
    // full paths in the order of the names. Each call uses a new folder.
    QStringList neueBilder(const QStringList &namen)
    {
        const QString ordner = TestUmgebung::basis() + "/picks" + QString::number(++m_nr) + "/";
        QStringList pfade;
        for (int i = 0; i < namen.size(); ++i) {
            // The red part grows by 40 per picture (0, 40, 80), so the files of one call differ in
            // content. From the eighth on it repeats the range shifted: 280 is cut to 24 by qRgb.
            TestUmgebung::bildSchreiben(ordner + namen[i], qRgb(40 * i, 100, 200));
            pfade << ordner + namen[i];
        }
        return pfade;
    }

    // Picks new photos in the photo module without saving them; they reach the photo folder and
    // the database only with a later save. The form must be shown already, because isVisible() is
    // false for a child of a window that is not.
    void fotosWaehlen(MainKontakte &w, const QStringList &namen)
    {
        DialogAntworter antworter;
        if (kind<QPushButton>(w, "pushFotoTextShow")->isVisible())
            kind<QPushButton>(w, "pushFotoTextShow")->click();
        // The answer is queued first because the click itself opens the file dialog that takes it.
        // The check for no open answers afterwards proves that the dialog really came up.
        antworter.dateien(neueBilder(namen));
        kind<QPushButton>(w, "pushFotoAuswahl")->click();
        QCOMPARE(antworter.offen(), 0);
    }

    // Marks the stored photo in that column of the photo tab for removal.
    void fotoMarkieren(MainKontakte &w, int spalteNr)
    {
        // Stored photos lie side by side in row 0, one per column: for the list "a.jpg,b.jpg,"
        // column 0 is a.jpg and column 1 is b.jpg.
        auto *v = kind<QTableView>(w, "tableFotoZeigen");
        doppelklick(v, v->model()->index(0, spalteNr));
        // This only marks the photo. The file and the stored list change when pushUpdate goes
        // through, which the tests for failing changes rely on.
        kind<QPushButton>(w, "pushFotoDelOk")->click();
    }

    // True when the form is ready for a new contact: saving enabled and in its colour, the buttons
    // for changing and cancelling hidden, the last name empty. Tests use it for the start state
    // and to see that the form was reset after saving, changing, deleting, cancelling or a
    // declined question. A new button that depends on the mode belongs in this condition.
    bool neuerEintrag(MainKontakte &w)
    {
        return kind<QPushButton>(w, "pushSpeichern")->isEnabled() && kind<QPushButton>(w, "pushUpdate")->isHidden()
               && kind<QPushButton>(w, "pushAbbrechenUpdate")->isHidden()
               && kind<QLineEdit>(w, "lineNachname")->text().isEmpty()
               && kind<QPushButton>(w, "pushSpeichern")->styleSheet().contains("rgb(115, 210, 22)");
    }

    // Callers append the file name directly, so the path has to end with a separator.
    QString fotos() const { return Pfade::pdfFotos(); }

private slots:
    // If this check fails, QtTest skips the test function, so no test runs on a database left over
    // from the one before.
    void init() { QVERIFY(TestUmgebung::frischeDatenbank()); }
    // Runs after failed tests too. The returned messages are dropped; the call is made for its
    // effect alone.
    void cleanup() { meldungen(); }

    void seed_listenUndStart()
    {
        MainKontakte w;
        zeigen(w);
        auto *reise = kind<QComboBox>(w, "comboReise");
        // The choice lists begin with an empty entry, so index 0 means that nothing is chosen and
        // the first real entry has index 1.
        QCOMPARE(eintraege(reise), QStringList({"", "Allgemein - Keine Vivar", "Sonstige"}));
        QCOMPARE(reise->currentIndex(), 0);
        QCOMPARE(eintraege(kind<QComboBox>(w, "comboKontakte")), QStringList({""}));
        QCOMPARE(eintraege(kind<QComboBox>(w, "comboWo")), QStringList({""}));
        QCOMPARE(tabelle(w)->rowCount(), 0);
        QCOMPARE(tabelle(w)->columnCount(), 16);
        auto *v = kind<QTableView>(w, "tableKontakte");
        // The comparison i < 4 is itself the expected value: columns 0 to 3 must be hidden and 4
        // to 15 shown. The headers checked below are those of the first and the last visible
        // column.
        for (int i = 0; i < 16; ++i)
            QCOMPARE(v->isColumnHidden(i), i < 4);
        QCOMPARE(tabelle(w)->horizontalHeaderItem(4)->text(), QString("Vivar"));
        QCOMPARE(tabelle(w)->horizontalHeaderItem(15)->text(), QString("Fotos"));
        QCOMPARE(v->editTriggers(), QAbstractItemView::NoEditTriggers);

        QVERIFY(neuerEintrag(w));
        QVERIFY(kind<QPushButton>(w, "pushDelete")->isVisible());
        QVERIFY(kind<QTabWidget>(w, "tabFotoText")->isHidden());
        QVERIFY(kind<QPushButton>(w, "pushGalerieShow")->isHidden());
        QVERIFY(kind<QPushButton>(w, "pushFotoTextShow")->isVisible());
        QVERIFY(kind<QLabel>(w, "labelKon_id")->isHidden());
        QCOMPARE(kind<QTabWidget>(w, "tabFotoText")->count(), 1);
        QVERIFY(qobject_cast<MainFoto *>(kind<QTabWidget>(w, "tabFotoText")->widget(0)));
        // availableGeometry() leaves out areas such as a task bar. The height has to stay below
        // it, while the width may fill it.
        const QSize frei = w.screen()->availableGeometry().size();
        QVERIFY(w.height() < frei.height());
        QVERIFY(w.width() <= frei.width());
    }

    // Saved without a place, the contact names the reserved place row and is listed and choosable.
    void ohneOrt_gelistetUndWaehlbar()
    {
        MainKontakte w;
        zeigen(w);
        ausfuellen(w, {});
        kind<QLineEdit>(w, "lineStrasse")->setText("Hauptstr. 1");
        kind<QLineEdit>(w, "linePlz")->setText("12345");
        kind<QLineEdit>(w, "lineTel2")->setText("0170 2");
        // The text looks like markup on purpose. If it were loaded back as HTML, the tags would
        // vanish and toPlainText() would give "nett" instead of the typed text.
        kind<QTextEdit>(w, "textBemerkungen")->setPlainText("<b>nett</b>");
        kind<QPushButton>(w, "pushSpeichern")->click();
        QVERIFY(meldungEnthaelt("Der Datensatz wurde gespeichert"));
        QVERIFY(neuerEintrag(w));

        QCOMPARE(TestUmgebung::wert("SELECT ort_id_f FROM tblkontakt").toString(), QString("1"));
        QCOMPARE(TestUmgebung::wert("SELECT reise_id_f FROM tblkontakt").toString(), QString("3"));
        // No photos means NULL in foto_id_f, not an empty text or a zero.
        QVERIFY(TestUmgebung::wert("SELECT foto_id_f FROM tblkontakt").isNull());
        // Joins three columns so one query checks them together. In SQL a NULL in one of them
        // makes the whole result NULL, so a missing value fails the comparison as well.
        QCOMPARE(TestUmgebung::wert("SELECT kon_strasse || '|' || kon_plz || '|' || kon_tel2 FROM tblkontakt")
                     .toString(),
                 QString("Hauptstr. 1|12345|0170 2"));
        // One row is the reserved place alone: an empty place field must not create a place of its
        // own. In the table that place appears as empty text.
        QCOMPARE(anzahl("tblorte"), QString("1"));
        QCOMPARE(spalte(w, 7), QStringList({"Muster"}));
        QCOMPARE(spalte(w, 4), QStringList({"Sonstige"}));
        QCOMPARE(spalte(w, 5), QStringList({""}));
        QCOMPARE(eintraege(kind<QComboBox>(w, "comboKontakte")), QStringList({"", "Muster"}));

        kind<QComboBox>(w, "comboKontakte")->setCurrentIndex(1);
        QCOMPARE(kind<QLineEdit>(w, "lineVorname")->text(), QString("Eva"));
        QCOMPARE(kind<QLineEdit>(w, "lineStrasse")->text(), QString("Hauptstr. 1"));
        QCOMPARE(kind<QComboBox>(w, "comboReise")->currentText(), QString("Sonstige"));
        QCOMPARE(kind<QTextEdit>(w, "textBemerkungen")->toPlainText(), QString("<b>nett</b>"));
        // With a contact chosen the form is in change mode: saving as new is disabled and
        // pushUpdate takes its place.
        QVERIFY(!kind<QPushButton>(w, "pushSpeichern")->isEnabled());
        QVERIFY(kind<QPushButton>(w, "pushUpdate")->isVisible());
        QVERIFY(kind<QPushButton>(w, "pushDelete")->isVisible());

        kind<QPushButton>(w, "pushAbbrechenUpdate")->click();
        QVERIFY(neuerEintrag(w));
        // The first choice went through the name list; this one goes through the table, so both
        // ways are covered on the same contact.
        waehlen(w, "Muster");
        QCOMPARE(kind<QLabel>(w, "labelKon_index")->text(), QString("0"));
        QVERIFY(kind<QPushButton>(w, "pushDelete")->isVisible());
    }

    // A typed place that is not known yet gets its own row in tblorte, and the contact stores the
    // id of that row. The country entered with it has to show up in the table too.
    void speichern_ortUndLand()
    {
        MainKontakte w;
        zeigen(w);
        Kontakt k;
        k.wo = "Rom";
        ausfuellen(w, k);
        kind<QLineEdit>(w, "lineLand")->setText("Italien");
        kind<QPushButton>(w, "pushSpeichern")->click();
        QVERIFY(meldungEnthaelt("Der Datensatz wurde gespeichert"));
        const QString ortId = TestUmgebung::wert("SELECT ort_id FROM tblorte WHERE ort_bezeichnung = 'Rom'").toString();
        QCOMPARE(TestUmgebung::wert("SELECT ort_id_f FROM tblkontakt").toString(), ortId);
        QCOMPARE(spalte(w, 5), QStringList({"Rom"}));
        QCOMPARE(spalte(w, 10), QStringList({"Italien"}));
    }

    void duplikatRegel_data()
    {
        QTest::addColumn<QString>("reise");
        QTest::addColumn<QString>("nachname");
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("erlaubt");
        QTest::newRow("alles gleich") << "Sonstige" << "Muster" << "Eva" << "eva@x.de" << false;
        QTest::newRow("andere Vivar") << "Allgemein - Keine Vivar" << "Muster" << "Eva" << "eva@x.de" << true;
        QTest::newRow("Nachname Gross/klein") << "Sonstige" << "muster" << "Eva" << "eva@x.de" << true;
        QTest::newRow("Vorname mit Leerzeichen") << "Sonstige" << "Muster" << "Eva " << "eva@x.de" << true;
        QTest::newRow("Email anders") << "Sonstige" << "Muster" << "Eva" << "Eva@x.de" << true;
        QTest::newRow("Email leer") << "Sonstige" << "Muster" << "Eva" << "" << true;
    }
    void duplikatRegel()
    {
        QFETCH(QString, reise);
        QFETCH(QString, nachname);
        QFETCH(QString, vorname);
        QFETCH(QString, email);
        QFETCH(bool, erlaubt);
        MainKontakte w;
        zeigen(w);
        Kontakt erster;
        erster.email = "eva@x.de";
        ausfuellen(w, erster);
        kind<QLineEdit>(w, "lineTel1")->setText("111");
        kind<QPushButton>(w, "pushSpeichern")->click();
        QVERIFY(meldungEnthaelt("Der Datensatz wurde gespeichert"));

        // The second member is the place, left empty as in the first contact, so the only
        // differences are those of the data row.
        ausfuellen(w, {reise, QString(), nachname, vorname, email});
        kind<QLineEdit>(w, "lineTel1")->setText("222"); // other fields do not count
        kind<QPushButton>(w, "pushSpeichern")->click();
        QVERIFY(meldungEnthaelt(erlaubt ? "Der Datensatz wurde gespeichert" : "Der Datensatz ist schon vorhanden"));
        QCOMPARE(anzahl("tblkontakt"), QString(erlaubt ? "2" : "1"));
        // After a refusal the form is not cleared, so the phone number typed for the second
        // contact is still there to be corrected or reused.
        if (!erlaubt)
            QCOMPARE(kind<QLineEdit>(w, "lineTel1")->text(), QString("222"));
    }

    // A refused save writes nothing: no contact, no photo set, no copied file, no place.
    void speichernVerweigert_data()
    {
        QTest::addColumn<QString>("reise");
        QTest::addColumn<QString>("nachname");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<bool>("vorhanden");
        const QString vivar = "Bitte eine Vivar auswählen";
        QTest::newRow("keine Vivar") << "" << "Muster" << vivar << false;
        QTest::newRow("unbekannte Vivar") << "Nordkap 2030" << "Muster" << vivar << false;
        QTest::newRow("kein Nachname") << "Sonstige" << "" << "Bitte einen Nachnamen eingeben" << false;
        QTest::newRow("Duplikat") << "Sonstige" << "Muster" << "Der Datensatz ist schon vorhanden" << true;
    }
    // The way to a new trip names the start page's button as it reads there.
    void ohneVivarNenntStartseitenKnopf()
    {
        // The start page is built just to read its button and is never shown. Taking the text from
        // there makes the test fail if the button is renamed and the message is not.
        MainKaviStart start;
        // simplified() turns line breaks and repeated spaces in the button text into single
        // spaces, the form in which the message quotes it.
        const QString knopf = Fensterhilfe::kind<QPushButton>(start, "pushReiseNeu")->text().simplified();
        MainKontakte w;
        zeigen(w);
        ausfuellen(w, {QString(), "Rom", "Muster", "Eva", QString()});
        kind<QPushButton>(w, "pushSpeichern")->click();
        QVERIFY(meldungEnthaelt("'Startseite' -> '" + knopf + "'"));
        QCOMPARE(anzahl("tblkontakt"), QString("0"));
    }

    void speichernVerweigert()
    {
        QFETCH(QString, reise);
        QFETCH(QString, nachname);
        QFETCH(QString, meldung);
        QFETCH(bool, vorhanden);
        // The inserted contact has trip 3, Muster, Eva and an empty email, the same four values
        // that are entered below, so the form must see a duplicate.
        if (vorhanden)
            kontaktAnlegen("Muster");
        MainKontakte w;
        zeigen(w);
        // A new place and a new photo go along with each refused save, so a partial write would be
        // seen: a second row in tblorte, a row in tblfotos or a copied a.jpg.
        ausfuellen(w, {reise, "Rom", nachname, "Eva", QString()});
        fotosWaehlen(w, {"a.jpg"});
        kind<QPushButton>(w, "pushSpeichern")->click();
        QVERIFY(meldungEnthaelt(meldung));
        QCOMPARE(anzahl("tblkontakt"), QString(vorhanden ? "1" : "0"));
        QCOMPARE(anzahl("tblfotos"), QString("0"));
        QCOMPARE(anzahl("tblorte"), QString("1"));
        QVERIFY(!QFileInfo::exists(fotos() + "a.jpg"));
        QCOMPARE(kind<QComboBox>(w, "comboWo")->currentText(), QString("Rom"));
        QCOMPARE(kind<QLineEdit>(w, "lineVorname")->text(), QString("Eva"));
    }

    // A place made for the failed save goes again; a known place it found stays.
    void speichernInsertFehlschlag_data()
    {
        QTest::addColumn<bool>("bekannt");
        QTest::newRow("neuer Ort") << false;
        QTest::newRow("bekannter Ort ohne Nutzer") << true;
    }
    void speichernInsertFehlschlag()
    {
        QFETCH(bool, bekannt);
        if (bekannt)
            QVERIFY(TestUmgebung::sql("INSERT INTO tblorte (ort_bezeichnung) VALUES ('Rom')"));
        // The trigger aborts each insert into tblkontakt. The form's checks pass, so the failure
        // comes from the database and whatever was prepared for the contact has to be undone.
        QVERIFY(TestUmgebung::sql("CREATE TRIGGER kein_kontakt BEFORE INSERT ON tblkontakt "
                                  "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
        MainKontakte w;
        zeigen(w);
        ausfuellen(w, {"Sonstige", "Rom", "Muster", "Eva", QString()});
        fotosWaehlen(w, {"a.jpg"});
        kind<QPushButton>(w, "pushSpeichern")->click();
        QVERIFY(meldungEnthaelt("Der Datensatz wurde NICHT gespeichert"));
        QCOMPARE(anzahl("tblfotos"), QString("0"));
        // The reserved row always counts. With "Rom" known beforehand two rows must remain; with
        // "Rom" made for this save just one, as it has to be removed again.
        QCOMPARE(anzahl("tblorte"), QString(bekannt ? "2" : "1"));
        QVERIFY(!QFileInfo::exists(fotos() + "a.jpg"));
        QCOMPARE(kind<QLineEdit>(w, "lineNachname")->text(), QString("Muster"));
        QVERIFY(kind<QPushButton>(w, "pushSpeichern")->isEnabled());
    }

    void speichernMitFotos_tabelleUndGalerie()
    {
        MainKontakte w;
        zeigen(w);
        ausfuellen(w, {});
        fotosWaehlen(w, {"a.jpg", "b.jpg"});
        kind<QPushButton>(w, "pushSpeichern")->click();
        QVERIFY(meldungEnthaelt("Der Datensatz wurde gespeichert"));
        QVERIFY(QFileInfo::exists(fotos() + "a.jpg"));
        // The stored list puts a comma after each name, the last one included, so two photos read
        // "a.jpg,b.jpg,".
        QCOMPARE(spalte(w, 15), QStringList({"a.jpg,b.jpg,"}));
        QVERIFY(kind<QTabWidget>(w, "tabFotoText")->isHidden());

        kind<QPushButton>(w, "pushFotoTextShow")->click();
        kind<QPushButton>(w, "pushGalerieShow")->click();
        auto *galerie = kind<QTableView>(w, "tableFotoGalerie");
        QVERIFY(galerie->isVisible());
        QCOMPARE(galerie->model()->index(0, 0).data().toString(), QString("Muster, Eva"));
        // Row 0 carries the contact's name and not a picture, so two photos give three rows.
        QCOMPARE(galerie->model()->rowCount(), 3);

        // A choice opens the module with the contact's photos; unsaved picks are dropped.
        kind<QPushButton>(w, "pushFotoTextClose")->click();
        // Picks a photo without saving, so the choice that follows meets a pending pick which must
        // not end up with the chosen contact.
        fotosWaehlen(w, {"c.jpg"});
        waehlen(w, "Muster");
        QVERIFY(kind<QTabWidget>(w, "tabFotoText")->isVisible());
        auto *auswahl = kind<QTableView>(w, "tableFotoZeigen");
        QCOMPARE(auswahl->model()->columnCount(), 2);
        QCOMPARE(auswahl->model()->index(0, 1).data().toString(), QString("b.jpg"));
        auto *modul = qobject_cast<MainFoto *>(kind<QTabWidget>(w, "tabFotoText")->widget(0));
        QVERIFY(modul->pfadFoto.isEmpty());
    }

    // Choosing a contact without photos after one with photos leaves the module closed and empty.
    void wahlNachNamen_ohneFotosNachMitFotos()
    {
        const QString satz = TestUmgebung::fotoSatz("a.jpg,");
        kontaktAnlegen("Alt", satz);
        kontaktAnlegen("Neu");
        MainKontakte w;
        zeigen(w);
        auto *namen = kind<QComboBox>(w, "comboKontakte");
        namen->setCurrentText("Alt");
        QVERIFY(kind<QTabWidget>(w, "tabFotoText")->isVisible());
        QCOMPARE(kind<QLabel>(w, "labelFoto_id_f")->text(), satz);
        namen->setCurrentText("Neu");
        QVERIFY(kind<QTabWidget>(w, "tabFotoText")->isHidden());
        QCOMPARE(kind<QTableView>(w, "tableFotoZeigen")->model()->columnCount(), 0);
        // An id left here would belong to the photo set of "Alt" and not to the contact now shown.
        QCOMPARE(kind<QLabel>(w, "labelFoto_id_f")->text(), QString());
    }

    // The name list offers a name once per contact, and the entries look alike. Choosing even the
    // first of them shows Berta, who was inserted last, so the position in the list does not
    // decide which contact appears.
    void wahlNachNamen_gleicherNameZeigtLetzten()
    {
        kontaktAnlegen("Muster", QVariant(), "1", "3", "Anna");
        kontaktAnlegen("Muster", QVariant(), "1", "3", "Berta");
        MainKontakte w;
        zeigen(w);
        QCOMPARE(eintraege(kind<QComboBox>(w, "comboKontakte")), QStringList({"", "Muster", "Muster"}));
        kind<QComboBox>(w, "comboKontakte")->setCurrentIndex(1);
        QCOMPARE(kind<QLineEdit>(w, "lineVorname")->text(), QString("Berta"));
    }

    // A contact whose trip is missing is not listed and cannot be chosen; its name is still offered.
    void ohneVivar_nichtGelistet()
    {
        // No trip has the id 99. The insert still goes through, as the name turns up in the list
        // below.
        kontaktAnlegen("Verwaist", QVariant(), "1", "99");
        MainKontakte w;
        zeigen(w);
        QCOMPARE(tabelle(w)->rowCount(), 0);
        QCOMPARE(eintraege(kind<QComboBox>(w, "comboKontakte")), QStringList({"", "Verwaist"}));
        kind<QComboBox>(w, "comboKontakte")->setCurrentIndex(1);
        QVERIFY(kind<QLineEdit>(w, "lineNachname")->text().isEmpty());
        QVERIFY(kind<QPushButton>(w, "pushSpeichern")->isEnabled());
    }

    // Changes place, street and trip at once. The question must be answered with yes, the form
    // goes back to new entry, and the contact must point to a new place row.
    void aendern()
    {
        TestUmgebung::sql("INSERT INTO tblorte (ort_bezeichnung) VALUES ('Rom')");
        const QString rom = TestUmgebung::wert("SELECT MAX(ort_id) FROM tblorte").toString();
        kontaktAnlegen("Muster", QVariant(), rom);
        DialogAntworter antworter;
        MainKontakte w;
        zeigen(w);
        waehlen(w, "Muster");
        QCOMPARE(kind<QComboBox>(w, "comboWo")->currentText(), QString("Rom"));
        kind<QComboBox>(w, "comboWo")->setCurrentText("Paris");
        kind<QLineEdit>(w, "lineStrasse")->setText("Rue 5");
        kind<QComboBox>(w, "comboReise")->setCurrentText("Allgemein - Keine Vivar");
        antworter.ja();
        kind<QPushButton>(w, "pushUpdate")->click();
        QCOMPARE(antworter.offen(), 0);
        QVERIFY(meldungEnthaelt("Der Datensatz wurde gespeichert"));
        QVERIFY(neuerEintrag(w));
        QCOMPARE(TestUmgebung::wert("SELECT kon_strasse FROM tblkontakt").toString(), QString("Rue 5"));
        QCOMPARE(TestUmgebung::wert("SELECT reise_id_f FROM tblkontakt").toString(), QString("2"));
        // Following the id to the name, together with the next check on the old id, shows that the
        // contact moved to another row and that "Rom" was not simply renamed to "Paris".
        QCOMPARE(TestUmgebung::wert("SELECT tblorte.ort_bezeichnung FROM tblkontakt INNER JOIN tblorte ON "
                                    "tblorte.ort_id = tblkontakt.ort_id_f")
                     .toString(),
                 QString("Paris"));
        // The old place had no other user and stays all the same: a known place, still offered.
        QCOMPARE(TestUmgebung::wert("SELECT ort_bezeichnung FROM tblorte WHERE ort_id = ?", {rom}).toString(),
                 QString("Rom"));
        QVERIFY(eintraege(kind<QComboBox>(w, "comboWo")).contains("Rom"));
        QCOMPARE(spalte(w, 5), QStringList({"Paris"}));
    }

    void aendernVerweigert_data()
    {
        QTest::addColumn<QString>("reise");
        QTest::addColumn<QString>("nachname");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("unbekannte Vivar") << "Nordkap 2030" << "Muster" << "Bitte eine Vivar auswählen";
        QTest::newRow("Nachname geleert") << "Sonstige" << "" << "Bitte einen Nachnamen eingeben";
    }
    // No answer is queued, as the input is refused before the question is put. The row stays as it
    // was, while the form keeps the edits and stays in change mode.
    void aendernVerweigert()
    {
        QFETCH(QString, reise);
        QFETCH(QString, nachname);
        QFETCH(QString, meldung);
        kontaktAnlegen("Muster");
        MainKontakte w;
        zeigen(w);
        waehlen(w, "Muster");
        kind<QComboBox>(w, "comboReise")->setCurrentText(reise);
        kind<QLineEdit>(w, "lineNachname")->setText(nachname);
        kind<QLineEdit>(w, "lineVorname")->setText("Neu");
        kind<QPushButton>(w, "pushUpdate")->click();
        QVERIFY(meldungEnthaelt(meldung));
        // Joins first name, last name and trip id, so an untouched row reads "Eva" + "Muster" +
        // "3".
        QCOMPARE(TestUmgebung::wert("SELECT kon_vorname || kon_nachname || reise_id_f FROM tblkontakt").toString(),
                 QString("EvaMuster3"));
        QCOMPARE(kind<QLineEdit>(w, "lineVorname")->text(), QString("Neu"));
        QVERIFY(kind<QPushButton>(w, "pushUpdate")->isVisible());
    }

    // Removing one of two photos deletes just that file and shortens the list from "a.jpg,b.jpg,"
    // to "b.jpg,". The set keeps its row and id.
    void aendernMitFotoEntfernen()
    {
        TestUmgebung::bildSchreiben(fotos() + "a.jpg", qRgb(1, 2, 3));
        TestUmgebung::bildSchreiben(fotos() + "b.jpg", qRgb(4, 5, 6));
        const QString satz = TestUmgebung::fotoSatz("a.jpg,b.jpg,");
        kontaktAnlegen("Muster", satz);
        DialogAntworter antworter;
        MainKontakte w;
        zeigen(w);
        waehlen(w, "Muster");
        fotoMarkieren(w, 0);
        antworter.ja();
        kind<QPushButton>(w, "pushUpdate")->click();
        QVERIFY(meldungEnthaelt("Der Datensatz wurde gespeichert"));
        QVERIFY(!QFileInfo::exists(fotos() + "a.jpg"));
        QVERIFY(QFileInfo::exists(fotos() + "b.jpg"));
        QCOMPARE(TestUmgebung::wert("SELECT foto_liste FROM tblfotos WHERE foto_id = ?", {satz}).toString(),
                 QString("b.jpg,"));
        QCOMPARE(spalte(w, 15), QStringList({"b.jpg,"}));
    }

    // A change that cannot be stored removes no photo file and keeps the user's edits in the form.
    void aendernFehlschlag_behaeltDateienUndForm()
    {
        TestUmgebung::bildSchreiben(fotos() + "a.jpg", qRgb(1, 2, 3));
        TestUmgebung::bildSchreiben(fotos() + "b.jpg", qRgb(4, 5, 6));
        const QString satz = TestUmgebung::fotoSatz("a.jpg,b.jpg,");
        kontaktAnlegen("Muster", satz);
        // Without a column list the trigger stops each update of tblkontakt. As a deleted file
        // cannot be rolled back like a row, the marked a.jpg must still exist after the failure.
        QVERIFY(TestUmgebung::sql("CREATE TRIGGER kein_update BEFORE UPDATE ON tblkontakt "
                                  "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
        DialogAntworter antworter;
        MainKontakte w;
        zeigen(w);
        waehlen(w, "Muster");
        fotoMarkieren(w, 0);
        kind<QLineEdit>(w, "lineVorname")->setText("Erika");
        antworter.ja();
        kind<QPushButton>(w, "pushUpdate")->click();
        QVERIFY(meldungEnthaelt("Der Datensatz wurde NICHT gespeichert"));
        QVERIFY(QFileInfo::exists(fotos() + "a.jpg"));
        QVERIFY(QFileInfo::exists(fotos() + "b.jpg"));
        QCOMPARE(TestUmgebung::wert("SELECT foto_liste FROM tblfotos WHERE foto_id = ?", {satz}).toString(),
                 QString("a.jpg,b.jpg,"));
        QCOMPARE(kind<QLineEdit>(w, "lineVorname")->text(), QString("Erika"));
        QCOMPARE(kind<QLineEdit>(w, "lineNachname")->text(), QString("Muster"));
        QVERIFY(kind<QPushButton>(w, "pushUpdate")->isVisible());
        QCOMPARE(TestUmgebung::wert("SELECT kon_vorname FROM tblkontakt").toString(), QString("Eva"));
    }

    // A change that is not stored leaves the known place it chose as it was, and the contact at its own.
    void aendernFehlschlag_behaeltBekanntenOrt()
    {
        TestUmgebung::sql("INSERT INTO tblorte (ort_bezeichnung) VALUES ('Rom')");
        const QString rom = TestUmgebung::wert("SELECT MAX(ort_id) FROM tblorte").toString();
        // "Paris" is known before the change, so the form finds its row instead of making one.
        // Undoing the failed change must not delete a row that it merely found.
        TestUmgebung::sql("INSERT INTO tblorte (ort_bezeichnung) VALUES ('Paris')");
        kontaktAnlegen("Muster", QVariant(), rom);
        QVERIFY(TestUmgebung::sql("CREATE TRIGGER kein_update BEFORE UPDATE ON tblkontakt "
                                  "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
        // Taken after the setup and before the form is built, so the later comparison covers
        // exactly what the form did to both tables.
        const QString vorher = TestUmgebung::stand({"tblkontakt", "tblorte"});
        DialogAntworter antworter;
        MainKontakte w;
        zeigen(w);
        waehlen(w, "Muster");
        kind<QComboBox>(w, "comboWo")->setCurrentText("Paris");
        antworter.ja();
        kind<QPushButton>(w, "pushUpdate")->click();
        QVERIFY(meldungEnthaelt("Der Datensatz wurde NICHT gespeichert"));
        QCOMPARE(TestUmgebung::stand({"tblkontakt", "tblorte"}), vorher);
        QCOMPARE(kind<QComboBox>(w, "comboWo")->currentText(), QString("Paris"));
    }

    // The contact's fields are stored but its new photo set cannot be named: the set and its copied file
    // go again, the user hears what was and was not stored, and the form stays.
    void aendernFotosNichtGespeichert()
    {
        kontaktAnlegen("Muster");
        // Limited to foto_id_f, the trigger fires only for updates that set this column. The
        // contact's other fields are stored and just the link to the new photo set fails.
        QVERIFY(TestUmgebung::sql("CREATE TRIGGER kein_satz BEFORE UPDATE OF foto_id_f ON tblkontakt "
                                  "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
        DialogAntworter antworter;
        MainKontakte w;
        zeigen(w);
        waehlen(w, "Muster");
        kind<QLineEdit>(w, "lineVorname")->setText("Erika");
        fotosWaehlen(w, {"neu.jpg"});
        antworter.ja();
        kind<QPushButton>(w, "pushUpdate")->click();
        QVERIFY(meldungEnthaelt("Die Kontaktdaten wurden gespeichert,\ndie Fotos und Texte aber NICHT"));
        QCOMPARE(TestUmgebung::wert("SELECT kon_vorname FROM tblkontakt").toString(), QString("Erika"));
        QVERIFY(TestUmgebung::wert("SELECT foto_id_f FROM tblkontakt").isNull());
        QCOMPARE(anzahl("tblfotos"), QString("0"));
        QVERIFY(!QFileInfo::exists(fotos() + "neu.jpg"));
        QCOMPARE(kind<QLineEdit>(w, "lineVorname")->text(), QString("Erika"));
        QCOMPARE(kind<QComboBox>(w, "comboReise")->currentText(), QString("Sonstige"));
        QVERIFY(kind<QPushButton>(w, "pushUpdate")->isVisible());
        // The table is reloaded even though the photos failed, because the first name was stored.
        QCOMPARE(spalte(w, 8), QStringList({"Erika"}));
    }

    // Escape and the close button are "Nein und Zurück": nothing is changed or deleted.
    void frageAbgelehnt_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("antwort");
        // Two buttons times three ways to decline give six rows, named for example "pushDelete
        // escape".
        for (const char *knopf : {"pushUpdate", "pushDelete"})
            for (const char *antwort : {"pushBackWarnung", "escape", "schliessen"})
                QTest::addRow("%s %s", knopf, antwort) << knopf << antwort;
    }
    void frageAbgelehnt()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, antwort);
        TestUmgebung::bildSchreiben(fotos() + "a.jpg", qRgb(1, 2, 3));
        kontaktAnlegen("Muster", TestUmgebung::fotoSatz("a.jpg,"));
        DialogAntworter antworter;
        MainKontakte w;
        zeigen(w);
        waehlen(w, "Muster");
        // An unsaved edit makes a wrongly accepted question visible: "Erika" would then be in the
        // database after pushUpdate.
        kind<QLineEdit>(w, "lineVorname")->setText("Erika");
        antworter.antwort(antwort);
        kind<QPushButton>(w, knopf)->click();
        QCOMPARE(antworter.offen(), 0);
        QVERIFY(antworter.unerwartet().isEmpty());
        QCOMPARE(TestUmgebung::wert("SELECT kon_vorname FROM tblkontakt").toString(), QString("Eva"));
        QCOMPARE(anzahl("tblfotos"), QString("1"));
        QVERIFY(QFileInfo::exists(fotos() + "a.jpg"));
        // Declining also gives up the choice and the edit: the form returns to new entry.
        QVERIFY(neuerEintrag(w));
    }

    // The last user of a photo set takes its files and row along; a set still used elsewhere stays.
    void loeschen_data()
    {
        QTest::addColumn<QString>("mitbenutzer");
        QTest::addColumn<bool>("satzWeg");
        QTest::newRow("letzter Nutzer") << "" << true;
        QTest::newRow("mit Tagesetappe geteilt") << "ereignis" << false;
        QTest::newRow("mit anderem Kontakt geteilt") << "kontakt" << false;
    }
    void loeschen()
    {
        QFETCH(QString, mitbenutzer);
        QFETCH(bool, satzWeg);
        TestUmgebung::bildSchreiben(fotos() + "a.jpg", qRgb(1, 2, 3));
        TestUmgebung::schreibeDatei(Pfade::pdfTexte() + "brief.pdf", "%PDF");
        const QString satz = TestUmgebung::fotoSatz("a.jpg,", "brief.pdf,");
        TestUmgebung::sql("INSERT INTO tblorte (ort_bezeichnung) VALUES ('Rom')");
        const QString rom = TestUmgebung::wert("SELECT MAX(ort_id) FROM tblorte").toString();
        kontaktAnlegen("Muster", satz, rom);
        // The second user of the set is either a row in tblereignis or another contact. Each of
        // them alone must keep the set and its files.
        if (mitbenutzer == "ereignis")
            QVERIFY(TestUmgebung::sql("INSERT INTO tblereignis (reise_id_f, ort_id_f, foto_id_f, erg_dat_von) "
                                      "VALUES (3, ?, ?, '2024-05-01')",
                                      {rom, satz}));
        else if (mitbenutzer == "kontakt")
            kontaktAnlegen("Andere", satz, rom);
        DialogAntworter antworter;
        MainKontakte w;
        zeigen(w);
        waehlen(w, "Muster");
        antworter.ja();
        kind<QPushButton>(w, "pushDelete")->click();
        QVERIFY(meldungEnthaelt("Der Datensatz wurde gelöscht"));
        QCOMPARE(TestUmgebung::wert("SELECT COUNT(*) FROM tblkontakt WHERE kon_nachname = 'Muster'").toString(),
                 QString("0"));
        QCOMPARE(TestUmgebung::wert("SELECT COUNT(*) FROM tblfotos WHERE foto_id = ?", {satz}).toString(),
                 QString(satzWeg ? "0" : "1"));
        // Files and row go together: both the photo and the text exist afterwards exactly when the
        // set's row does.
        QCOMPARE(QFileInfo::exists(fotos() + "a.jpg"), !satzWeg);
        QCOMPARE(QFileInfo::exists(Pfade::pdfTexte() + "brief.pdf"), !satzWeg);
        // The place stays, also after its last user: a known place, still offered.
        QCOMPARE(TestUmgebung::wert("SELECT ort_bezeichnung FROM tblorte WHERE ort_id = ?", {rom}).toString(),
                 QString("Rom"));
        QVERIFY(eintraege(kind<QComboBox>(w, "comboWo")).contains("Rom"));
        QCOMPARE(tabelle(w)->rowCount(), mitbenutzer == "kontakt" ? 1 : 0);
        QVERIFY(neuerEintrag(w));
    }

    // Only bare names are deleted, and only files that no other set still names.
    void loeschen_nurEigeneDateien()
    {
        TestUmgebung::schreibeDatei(Pfade::pdfRoot() + "/wichtig.jpg", "bleibt");
        TestUmgebung::bildSchreiben(fotos() + "geteilt.jpg", qRgb(1, 2, 3));
        TestUmgebung::bildSchreiben(fotos() + "eigen.jpg", qRgb(4, 5, 6));
        const QString satz = TestUmgebung::fotoSatz("../wichtig.jpg,geteilt.jpg,eigen.jpg,");
        // No contact uses this second set. That it names geteilt.jpg is enough to keep the file.
        TestUmgebung::fotoSatz("geteilt.jpg,");
        kontaktAnlegen("Muster", satz);
        DialogAntworter antworter;
        MainKontakte w;
        zeigen(w);
        waehlen(w, "Muster");
        antworter.ja();
        kind<QPushButton>(w, "pushDelete")->click();
        QVERIFY(meldungEnthaelt("Der Datensatz wurde gelöscht"));
        QCOMPARE(TestUmgebung::liesDatei(Pfade::pdfRoot() + "/wichtig.jpg"), QByteArray("bleibt"));
        QVERIFY(QFileInfo::exists(fotos() + "geteilt.jpg"));
        QVERIFY(!QFileInfo::exists(fotos() + "eigen.jpg"));
    }

    // Without a chosen contact nothing is asked and nothing deleted, even with a last name typed.
    void loeschenOhneWahl()
    {
        kontaktAnlegen("Muster");
        DialogAntworter antworter;
        MainKontakte w;
        zeigen(w);
        // Typing a name is not choosing: the contact exists, but the form has no record selected.
        kind<QLineEdit>(w, "lineNachname")->setText("Muster");
        kind<QPushButton>(w, "pushDelete")->click();
        QVERIFY(meldungEnthaelt("Bitte einen Datensatz zum Löschen\naus der Tabelle auswählen"));
        QVERIFY(antworter.protokoll().isEmpty());
        QCOMPARE(anzahl("tblkontakt"), QString("1"));

        // The button is hidden in this state, but click() works on hidden buttons as long as they
        // are enabled, so the form's own check is what gets tested.
        kind<QPushButton>(w, "pushUpdate")->click();
        QVERIFY(meldungEnthaelt("Bitte in der Tabelle einen Datensatz per Doppelklick auswählen"));
        QVERIFY(antworter.protokoll().isEmpty());
    }

    // A delete that removes no row is a failure, and the photo set stays.
    void loeschenTrifftKeineZeile()
    {
        TestUmgebung::bildSchreiben(fotos() + "a.jpg", qRgb(1, 2, 3));
        kontaktAnlegen("Muster", TestUmgebung::fotoSatz("a.jpg,"));
        // RAISE(IGNORE) skips the row without an error: the DELETE succeeds and removes nothing.
        // The form therefore has to look at the number of rows removed and not just at whether the
        // statement ran.
        QVERIFY(TestUmgebung::sql("CREATE TRIGGER bleibt BEFORE DELETE ON tblkontakt BEGIN SELECT RAISE(IGNORE); END"));
        DialogAntworter antworter;
        MainKontakte w;
        zeigen(w);
        waehlen(w, "Muster");
        antworter.ja();
        kind<QPushButton>(w, "pushDelete")->click();
        QVERIFY(meldungEnthaelt("Der Datensatz konnte NICHT gelöscht werden"));
        QCOMPARE(anzahl("tblkontakt"), QString("1"));
        QCOMPARE(anzahl("tblfotos"), QString("1"));
        QVERIFY(QFileInfo::exists(fotos() + "a.jpg"));
    }

    void kalender()
    {
        MainKontakte w;
        zeigen(w);
        auto *wann = kind<QLineEdit>(w, "lineWann");
        QCalendarWidget *cal = nullptr;
        // The calendar is a window of its own and not a child of the form, so kind() on the form
        // is not used and the top-level windows are searched.
        for (QWidget *t : QApplication::topLevelWidgets())
            if (auto *c = qobject_cast<QCalendarWidget *>(t))
                cal = c;
        QVERIFY(cal);
        QVERIFY(cal->isHidden());
        // Selecting text in the date field opens the calendar, so the field first gets something
        // to select. The free text is then replaced by the picked date.
        wann->setText("frei");
        wann->selectAll();
        QVERIFY(cal->isVisible());
        QCOMPARE(cal->geometry(), QRect(10, 10, 500, 250));
        cal->setSelectedDate(QDate(2024, 3, 5));
        // setSelectedDate() does not emit clicked(), which comes from the mouse, so the signal is
        // sent by hand. 5 March 2024 has to arrive as "05.03.2024", day first and with leading
        // zeros.
        emit cal->clicked(QDate(2024, 3, 5));
        QCOMPARE(wann->text(), QString("05.03.2024"));
        QVERIFY(cal->isHidden());

        wann->selectAll();
        QVERIFY(cal->isVisible());
        kind<QPushButton>(w, "pushDatenNeu")->click();
        QVERIFY(wann->text().isEmpty());
        // Leaving the form has to hide the calendar explicitly, since a separate window does not
        // vanish along with another one.
        kind<QPushButton>(w, "pushBackStart")->click();
        QVERIFY(cal->isHidden());
    }

    // Scrolling the form over a choice field does not change it unless the field has the focus.
    void radNurMitFokus_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::newRow("Vivar") << "comboReise";
        QTest::newRow("Wo") << "comboWo";
        QTest::newRow("Kontakte") << "comboKontakte";
    }
    void radNurMitFokus()
    {
        QFETCH(QString, feld);
        // With this place and the contact below, each tested list has an entry after the empty
        // one. With a single entry the wheel could not move the index and the test would pass
        // without proving anything.
        TestUmgebung::sql("INSERT INTO tblorte (ort_bezeichnung) VALUES ('Rom')");
        kontaktAnlegen("Muster");
        MainKontakte w;
        zeigen(w);
        auto *combo = kind<QComboBox>(w, feld);
        kind<QLineEdit>(w, "lineVorname")->setFocus();
        const int vorher = combo->currentIndex();
        const QPointF mitte(10, combo->height() / 2.0);
        // An angle of -120 is one notch downwards, which moves a combo box that reacts to the
        // wheel to its next entry.
        QWheelEvent rad(mitte, combo->mapToGlobal(mitte), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(combo, &rad);
        QCOMPARE(combo->currentIndex(), vorher);
        // A combo box normally takes the focus on wheel movement. StrongFocus allows Tab and click
        // but not the wheel, so scrolling cannot first give the field the focus and then change
        // it.
        QCOMPARE(combo->focusPolicy(), Qt::StrongFocus);
    }

    // The English interface shows the trips translated and stores the canonical name.
    void englisch()
    {
        QTranslator englisch;
        QVERIFY(englisch.load(":/i18n/kavi_en_US"));
        // The translator must be installed before the form is built, since the texts are looked up
        // then. The inner block destroys the form before the translator is removed.
        QCoreApplication::installTranslator(&englisch);
        {
            MainKontakte w;
            zeigen(w);
            QCOMPARE(tabelle(w)->horizontalHeaderItem(4)->text(), QString("Trip"));
            QCOMPARE(kind<QPushButton>(w, "pushSpeichern")->text(), QString("Submit data"));
            // The instruction names the button as the English form shows it.
            const QString loeschHinweis = kind<QLabel>(w, "labelDelete")->text();
            // The label text is markup, so the quotation marks around the button's name are looked
            // for in their escaped form.
            QVERIFY2(loeschHinweis.contains("&quot;Delete record&quot;"), qPrintable(loeschHinweis));
            QVERIFY(!loeschHinweis.contains("löschen"));
            const QString allgemein = eintraege(kind<QComboBox>(w, "comboReise")).value(1);
            QVERIFY(allgemein != "Allgemein - Keine Vivar");
            ausfuellen(w, {allgemein, QString(), "Muster", "Eva", QString()});
            kind<QPushButton>(w, "pushSpeichern")->click();
            QVERIFY(meldungEnthaelt("The record was saved"));
            // Trip 2 is "Allgemein - Keine Vivar". The translated text chosen in the form has to
            // lead back to that row, while the table shows the translation again.
            QCOMPARE(TestUmgebung::wert("SELECT reise_id_f FROM tblkontakt").toString(), QString("2"));
            QCOMPARE(spalte(w, 4), QStringList({allgemein}));
        }
        // Translators apply to the whole application, and the other tests compare German texts. If
        // a check above fails and leaves the function early, the destructor of QTranslator removes
        // it as well.
        QCoreApplication::removeTranslator(&englisch);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it is included
// at the end, where the class is complete.
KAVI_TEST_MAIN(TestMainKontakte)
#include "tst_mainkontakte.moc"
