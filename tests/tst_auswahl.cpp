/*
 * Tests the window in which a user adds payment methods and travel cost categories. Each test gets
 * a fresh database, a DialogAntworter that answers the confirmation question and a new window.
 * senden() plays the user: it types a text, lines up the answer and clicks the button. The tests
 * then check the message shown and read the tables directly through spalte(), so that window and
 * database are judged apart from each other.
 */
#include "dialogantworter.h"
#include "fensterhilfe.h"
#include "mainauswahl.h"
#include "meldung.h"
#include "testumgebung.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTranslator>

using Fensterhilfe::meldungstext;

namespace {

// Returns the first column of the result as texts. NULL becomes the word "NULL", so that it
// differs from an empty text; a query that fails yields an empty list, as next() is then false.
QStringList spalte(const QString &sql)
{
    QSqlQuery q(sql);
    QStringList werte;
    while (q.next())
        werte << (q.value(0).isNull() ? "NULL" : q.value(0).toString());
    return werte;
}

// Both lists are compared in order. The blank last entry of the combo boxes is not part of them;
// the tests append it.
const QStringList ZAHLUNGEN = {"Keine Angabe", "Sonstige", "Überweisung", "Paypal", "EC-Karte",
                               "Kreditkarte",  "bar",      "Amazon Payment", "Vorkasse", "Bankeinzug"};
const QStringList KATEGORIEN = {"",        "Sonstige",     "Hotel",     "Camping", "Gebühren",
                                "Mautgebühren", "Transport", "Alkohol", "Lebensmittel"};
} // namespace

using Fensterhilfe::eintraege;

class TestAuswahl : public QObject
{
    Q_OBJECT

private:
    MainAuswahl *fenster = nullptr;
    DialogAntworter *antworter = nullptr;

    QComboBox *combo(const char *name) { return fenster->findChild<QComboBox *>(name); }


    // Types text into the list's edit field, sends it and answers the question with ja or nein; with
    // gefragt false no question may come.
    void senden(const char *liste, const QString &text, bool ja = true, bool gefragt = true)
    {
        // Every value other than "zahlung" means the travel cost list.
        const bool zahlung = QByteArray(liste) == "zahlung";
        combo(zahlung ? "comboZahlungsweise" : "comboReisekosten")->setCurrentText(text);
        const int vorher = antworter->protokoll().size();
        if (gefragt && ja)
            antworter->ja();
        else if (gefragt)
            antworter->nein();
        // The answer is lined up before this line because click() comes back after the window's
        // slot has run, question included. Afterwards no answer may be left over, and the protocol
        // is one entry longer if a question was due. A failing QCOMPARE here leaves senden() but
        // not the calling test.
        fenster->findChild<QPushButton *>(zahlung ? "pushZahlungsweise" : "pushReisekosten")->click();
        QCOMPARE(antworter->offen(), 0);
        QCOMPARE(antworter->protokoll().size(), vorher + (gefragt ? 1 : 0));
    }

    // Replaces the window, as a language change needs one built anew. On the first call fenster is
    // null and the delete does nothing.
    void neuesFenster()
    {
        delete fenster;
        fenster = new MainAuswahl(nullptr);
        fenster->show();
    }

private slots:
    void init()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
        antworter = new DialogAntworter;
        neuesFenster();
    }

    void cleanup()
    {
        QVERIFY2(antworter->unerwartet().isEmpty(), qPrintable(antworter->unerwartet().join('\n')));
        delete fenster;
        // The next init() runs neuesFenster(), which deletes what fenster points to, so the
        // pointer must not keep the old address.
        fenster = nullptr;
        delete antworter;
        // A message window left open would be taken for the next test's message;
        // neinSpeichertNichts() relies on none being visible.
        for (QWidget *t : QApplication::topLevelWidgets())
            if (qobject_cast<Meldung *>(t))
                t->hide();
    }

    void listenDesSeeds()
    {
        QCOMPARE(eintraege(combo("comboZahlungsweise")), ZAHLUNGEN + QStringList{""});
        // The refuelling category is not offered; the seed's nameless row comes first.
        QCOMPARE(eintraege(combo("comboReisekosten")), KATEGORIEN + QStringList{""});
        QVERIFY(combo("comboZahlungsweise")->currentText().isEmpty());
        QVERIFY(combo("comboReisekosten")->currentText().isEmpty());
        QVERIFY(combo("comboReisekosten")->isEditable());
    }

    void abgewiesen_data()
    {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gefragt"); // an empty field is refused before the question
        QTest::newRow("leer") << "zahlung" << "" << "Es wurde kein neuer Wert eingegeben" << false;
        QTest::newRow("nur Leerzeichen") << "kosten" << "   " << "Es wurde kein neuer Wert eingegeben" << false;
        // Refused although typed with blanks around it, so the text is trimmed before it is
        // compared.
        QTest::newRow("Hotel mit Leerzeichen") << "kosten" << "  Hotel  " << "Der Datensatz ist schon vorhanden" << true;
        QTest::newRow("hotel klein") << "kosten" << "hotel" << "Der Datensatz ist schon vorhanden" << true;
        // The combo box does not list this category but the table holds it: the search for
        // duplicates has to cover the table, not just what is on show.
        QTest::newRow("Tanken nicht angeboten") << "kosten" << "Tanken" << "Der Datensatz ist schon vorhanden" << true;
        QTest::newRow("BAR gross") << "zahlung" << "BAR" << "Der Datensatz ist schon vorhanden" << true;
        QTest::newRow("Eintrag der Liste") << "zahlung" << "Paypal" << "Der Datensatz ist schon vorhanden" << true;
        // The "Ü" is the same in both spellings and the other letters differ in case alone, so
        // this is a duplicate; umlautInAndererSchreibungIstNeu() has the opposite case.
        QTest::newRow("Umlaut gleich, Rest gross") << "zahlung"
                                                   << "ÜBERWEISUNG"
                                                   << "Der Datensatz ist schon vorhanden" << true;
    }
    void abgewiesen()
    {
        QFETCH(QString, liste);
        QFETCH(QString, eingabe);
        QFETCH(QString, text);
        QFETCH(bool, gefragt);
        // Both tables are compared as one list, so a value that landed in the wrong table would
        // show up too.
        const QStringList vorher = spalte("SELECT bezArt_bezeichnung FROM tblbezahlart")
                                   + spalte("SELECT reisekost_bezeichnung FROM tblreisekosten");
        senden(qPrintable(liste), eingabe, true, gefragt);
        QVERIFY2(meldungstext().contains(text), qPrintable(meldungstext()));
        QCOMPARE(spalte("SELECT bezArt_bezeichnung FROM tblbezahlart")
                     + spalte("SELECT reisekost_bezeichnung FROM tblreisekosten"),
                 vorher);
    }

    void neuerEintrag()
    {
        senden("kosten", "  Fähre ");
        QVERIFY2(meldungstext().contains("Der Datensatz wurde gespeichert"), qPrintable(meldungstext()));
        // The row is stored without the blanks, and no seed id exceeds 12, so the new one is 13.
        QCOMPARE(spalte("SELECT reisekost_id || ':' || reisekost_bezeichnung FROM tblreisekosten "
                        "WHERE reisekost_id > 12"),
                 QStringList{"13:Fähre"});
        // Not listed before "Neuer Datensatz"; the typed text stays and a second send is refused.
        QVERIFY(!eintraege(combo("comboReisekosten")).contains("Fähre"));
        QCOMPARE(combo("comboReisekosten")->currentText(), QString("  Fähre "));
        senden("kosten", combo("comboReisekosten")->currentText());
        QVERIFY(meldungstext().contains("Der Datensatz ist schon vorhanden"));

        // This button reloads both lists: the new category now stands after the seed's entries and
        // before the blank one, and the edit field is empty again.
        fenster->findChild<QPushButton *>("pushDatenNeu")->click();
        QCOMPARE(eintraege(combo("comboReisekosten")), KATEGORIEN + QStringList({"Fähre", ""}));
        QCOMPARE(eintraege(combo("comboZahlungsweise")), ZAHLUNGEN + QStringList{""});
        QVERIFY(combo("comboReisekosten")->currentText().isEmpty());
    }

    // The duplicate test folds only A to Z: an umlaut in other case makes a new entry.
    void umlautInAndererSchreibungIstNeu()
    {
        // Differs from "Gebühren" in the case of G, e, b, h, r, e and n but not of the "ü", so it
        // is refused. The next text changes just the "ü" and is saved.
        senden("kosten", "gEBüHREN");
        QVERIFY2(meldungstext().contains("Der Datensatz ist schon vorhanden"), qPrintable(meldungstext()));
        senden("kosten", "GebÜhren");
        QVERIFY2(meldungstext().contains("Der Datensatz wurde gespeichert"), qPrintable(meldungstext()));
        QCOMPARE(spalte("SELECT reisekost_bezeichnung FROM tblreisekosten WHERE reisekost_id = 13"),
                 QStringList{"GebÜhren"});
        // As the manual tells it: "überweisung" beside the seed's "Überweisung".
        senden("zahlung", "überweisung");
        QVERIFY2(meldungstext().contains("Der Datensatz wurde gespeichert"), qPrintable(meldungstext()));
    }

    void zahlungsweiseMitApostroph()
    {
        senden("zahlung", "Omas' Kasse");
        QVERIFY(meldungstext().contains("Der Datensatz wurde gespeichert"));
        // The apostrophe must arrive in the table as typed; pasted bare into an SQL text it would
        // end the string literal.
        QCOMPARE(spalte("SELECT bezArt_id || ':' || bezArt_bezeichnung FROM tblbezahlart WHERE bezArt_id > 11"),
                 QStringList{"12:Omas' Kasse"});
    }

    void neinSpeichertNichts()
    {
        senden("zahlung", "Scheck", false);
        QVERIFY(DialogAntworter::sichtbareMeldung() == nullptr);
        QCOMPARE(spalte("SELECT COUNT(*) FROM tblbezahlart"), QStringList{"10"});
        // The next question is asked afresh.
        senden("zahlung", "Scheck");
        // Answering no stored nothing and blocked nothing: the same text goes from 10 rows to 11
        // once the answer is yes.
        QCOMPARE(spalte("SELECT COUNT(*) FROM tblbezahlart"), QStringList{"11"});
    }

    void fehlgeschlagenesEinfuegenWirdGemeldet()
    {
        // The trigger aborts each insert into this table, which makes the statement fail while the
        // window and the duplicate search work as usual.
        QVERIFY(TestUmgebung::sql("CREATE TRIGGER hindernis BEFORE INSERT ON tblbezahlart BEGIN SELECT RAISE(ABORT, 'nein'); END"));
        senden("zahlung", "Scheck");
        QVERIFY2(meldungstext().contains("Der Datensatz konnte NICHT gespeichert werden"), qPrintable(meldungstext()));
        // The failure text does not contain these words, so this rules out a success message
        // beside it.
        QVERIFY(!meldungstext().contains("wurde gespeichert"));
        QCOMPARE(spalte("SELECT COUNT(*) FROM tblbezahlart"), QStringList{"10"});
    }

    void englischeEingabe()
    {
        QTranslator englisch;
        QVERIFY(englisch.load(":/i18n/kavi_en_US"));
        QCoreApplication::installTranslator(&englisch);
        // The window is built after the translator is installed, so that its entries and texts
        // come up in English.
        neuesFenster();
        const QStringList gezeigt = eintraege(combo("comboZahlungsweise"));
        // "Cash" is the translated face of a seed entry, not a text in the table, and must still
        // count as a duplicate.
        senden("zahlung", "Cash");
        const QString duplikat = meldungstext();
        senden("zahlung", "Cheque");
        const QString gespeichert = meldungstext();
        // Lists and messages were gathered under the translator and are compared after it is gone.
        QCoreApplication::removeTranslator(&englisch);

        QVERIFY(gezeigt.contains("Cash"));
        QVERIFY(gezeigt.contains("Paypal"));
        QVERIFY2(duplikat.contains("Record already exists"), qPrintable(duplikat));
        QVERIFY2(gespeichert.contains("Record saved"), qPrintable(gespeichert));
        // A new entry goes into the table as typed, also under an English surface; "Cash" has
        // added no row.
        QCOMPARE(spalte("SELECT bezArt_bezeichnung FROM tblbezahlart WHERE bezArt_id > 11"), QStringList{"Cheque"});
    }
};

KAVI_TEST_MAIN(TestAuswahl)
#include "tst_auswahl.moc"
