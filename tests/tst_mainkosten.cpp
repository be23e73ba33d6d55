// The cost panel: conversion, shared cost rows, copy-on-write, loading, locks and the currency form.
#include "dialogantworter.h"
#include "fensterhilfe.h"
#include "mainkosten.h"
#include "meldung.h"
#include "stammdaten.h"
#include "testumgebung.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include <QValidator>

#include <memory>

using Fensterhilfe::meldungstext;

namespace {
// Reads the event's link to its cost row straight from the table, so a test can see which row the
// event points at after a change without trusting what the panel shows.
QString kostIdVon(const QString &ergId)
{
    return TestUmgebung::text("SELECT kost_id_f FROM tblereignis WHERE erg_id = ?", {ergId});
}
} // namespace

using Fensterhilfe::waehle;

// Drives a real MainKosten through its child widgets and compares the result with the widgets and
// with the tables. The literal ids rest on the seeded rows: currency 1 is Euro, 2 USD (1.08), 4
// CHF (1.05) and 5 "Keine Angabe"; payment 5 is "EC-Karte" and 7 "bar". TestUmgebung::kostenVon()
// answers as amount|currency|payment|Euro. A slot named x_data fills the rows for slot x, which
// fetches the columns by name.
class TestMainKosten : public QObject
{
    Q_OBJECT

private:
    // The panel gets no parent, so this pointer alone owns it. It is filled by neu() and empty
    // between two tests.
    std::unique_ptr<MainKosten> m_k;

    // The search runs anew on each call and in the current panel, so the accessors below stay
    // right after neu(). A pointer kept from before neu() would dangle.
    template <typename T>
    T *w(const QString &name)
    {
        return Fensterhilfe::suche<T>(m_k.get(), name);
    }
    QLineEdit *betrag() { return w<QLineEdit>("lineBetrag"); }
    QComboBox *waehrung() { return w<QComboBox>("comboWaehrung"); }
    QLineEdit *faktor() { return w<QLineEdit>("lineFaktor"); }
    QLineEdit *euro() { return w<QLineEdit>("lineEuro"); }
    QComboBox *zahlungsweise() { return w<QComboBox>("comboZahlungsweise"); }

    // A second call swaps the panel within a test. Tests that insert a currency by SQL and then
    // pick it call this afterwards, so that the panel is built with the new row in the table.
    void neu()
    {
        m_k.reset(new MainKosten(nullptr));
        Fensterhilfe::zeigen(m_k.get());
    }
    // Typed and finished with Return, as the user does.
    void tippen(const QString &t) { Fensterhilfe::tippen(betrag(), t); }
    // The default payment is row 7. For example "12,50" with "USD" leaves 13,50 in the Euro field,
    // since 12.5 x 1.08 = 13.5.
    void erfasse(const QString &b, const QString &wae, const QString &zahl = "bar")
    {
        tippen(b);
        waehle(waehrung(), wae);
        waehle(zahlungsweise(), zahl);
    }
    void klick(const QString &knopf) { w<QPushButton>(knopf)->click(); }
    // Needs an amount in the form first, because the panel refuses to open the currency form
    // without one. A failed check in here marks the test as failed but returns only to the caller.
    void formularOeffnen()
    {
        klick("pushWaehrungsformular");
        QVERIFY(!w<QFrame>("frameWaehrung")->isHidden());
    }
    // Two events that share cost row 1 (12.5 USD, paid cash, 13.50 Euro).
    void zweiNutzer()
    {
        // The numbers fit the seeded factor: 12.5 x 1.08 = 13.5. Loading compares the Euro amount
        // too, so a change here has to be followed in the "13,5" that the tests pass to laden().
        QVERIFY(TestUmgebung::sql("INSERT INTO tblkosten (kost_id, kostWae_id_f, bezArt_id_f, kost_betrag, "
                                  "kost_betragEuro) VALUES (1, 2, 7, 12.5, 13.5)"));
        // Both events carry kost_id_f 1, which is what makes the row shared; they differ only in
        // their id.
        for (const char *id : {"1", "2"})
            QVERIFY(TestUmgebung::sql("INSERT INTO tblereignis (erg_id, reise_id_f, ort_id_f, kost_id_f, "
                                      "reisekost_id_f, erg_dat_von) VALUES (?, 3, 1, 1, 4, '2024-05-01')",
                                      {id}));
    }
    // kosten_edit() takes no arguments: the id and the Euro text must be set on the panel before
    // the call. The Euro text has a decimal comma and must fit the stored amount, otherwise the
    // form stays empty, as ladenOhnePassendeZeile() shows.
    void laden(const QString &kostId, const QString &euroText)
    {
        m_k->labelKost = kostId;
        m_k->euroGet = euroText;
        m_k->kosten_edit();
    }

private slots:
    // Runs before each test and each data row. The database has to be there before the panel,
    // which fills its lists from it. If this fails, Qt skips the test function.
    void init()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
        neu();
    }
    // Qt calls this after a failed test as well, so no panel is alive when the next init() sets up
    // the database again.
    void cleanup() { m_k.reset(); }

    void listenNachTabelle()
    {
        // 16 seeded currencies and one empty entry at the end. The empty one, index 16, is the one
        // selected at the start.
        QCOMPARE(waehrung()->count(), 17);
        QCOMPARE(waehrung()->itemText(0), QString("Euro"));
        QCOMPARE(waehrung()->currentText(), QString());
        QCOMPARE(waehrung()->currentIndex(), 16);
        QCOMPARE(zahlungsweise()->currentText(), QString("Keine Angabe"));
        QVERIFY(w<QFrame>("frameWaehrung")->isHidden());
        QVERIFY(w<QLabel>("labelKost_id_f")->isHidden());
        // Factor and Euro amount are derived from the currency and the amount, so the user can't
        // type into them.
        QVERIFY(faktor()->isReadOnly() && euro()->isReadOnly());
    }

    void umrechnung_data()
    {
        QTest::addColumn<QString>("betragText");
        QTest::addColumn<QStringList>("waehrungen");
        QTest::addColumn<QString>("faktorText");
        QTest::addColumn<QString>("euroText");
        // The factor is shown with a decimal comma and the Euro amount with two places: 100 x 1.08
        // = 108,00.
        QTest::newRow("100 USD") << "100" << QStringList{"USD"} << "1,08" << "108,00";
        QTest::newRow("1,05 CHF") << "1,05" << QStringList{"CHF"} << "1,05" << "1,10";
        QTest::newRow("Euro") << "12,50" << QStringList{"Euro"} << "1" << "12,50";
        // This currency has an empty factor. It is shown as empty and counts as zero, so 50 gives
        // 0,00 and no message.
        QTest::newRow("leerer Faktor") << "50" << QStringList{"Keine Angabe"} << "" << "0,00";
        // Going on to the empty entry keeps the last conversion: 10 x 1.08 stays at 10,80 and the
        // factor is not cleared.
        QTest::newRow("zurueck zur leeren Waehrung") << "10" << QStringList{"USD", ""} << "1,08" << "10,80";
        QTest::newRow("ohne Betrag") << "" << QStringList{"USD"} << "1,08" << "0,00";
        // The factor is shown with all its places. Cut to two it would read 0,00, while the real
        // result is 1000 x 0.00067 = 0,67.
        QTest::newRow("kleiner Faktor") << "1000" << QStringList{"IQD (Irak. Dinar)"} << "0,00067" << "0,67";
    }
    void umrechnung()
    {
        QFETCH(QString, betragText);
        QFETCH(QStringList, waehrungen);
        QFETCH(QString, faktorText);
        QFETCH(QString, euroText);
        // tippen() ends with Return, and Return in an empty form brings the warning checked in
        // leeresFormularWarnt(). That would break the check for no message at the end.
        if (!betragText.isEmpty())
            tippen(betragText);
        // The entries are picked one after the other, so a row with two of them tests the change
        // between them and not just the last choice.
        for (const QString &wae : waehrungen)
            waehle(waehrung(), wae);
        QCOMPARE(faktor()->text(), faktorText);
        QCOMPARE(euro()->text(), euroText);
        QVERIFY(!DialogAntworter::sichtbareMeldung());
    }

    void euroBetragRechnet_data()
    {
        QTest::addColumn<QString>("betragText");
        QTest::addColumn<QString>("faktorText");
        QTest::addColumn<QString>("ergebnis");
        // The two arguments use different notations: the amount has the comma of the form, the
        // factor the dot of the database. 1.05 x 1.05 = 1.1025 gives "1,10".
        QTest::newRow("Komma und Punkt") << "1,05" << "1.05" << "1,10";
        QTest::newRow("leer ist null") << "" << "1.08" << "0,00";
        QTest::newRow("unlesbar ist null") << "12" << "abc" << "0,00";
        // 2.5 x 0.235 = 0.5875, which is no tie and simply goes up to 0,59.
        QTest::newRow("rundet wie printf") << "2,5" << "0.235" << "0,59";
        // Exact ties of the double go to the even digit, as printf rounds them.
        QTest::newRow("2,625 zur geraden Ziffer") << "10,50" << "0.25" << "2,62";
        QTest::newRow("0,125 zur geraden Ziffer") << "0,50" << "0.25" << "0,12";
        QTest::newRow("6,125 zur geraden Ziffer") << "12,25" << "0.5" << "6,12";
        // Going to the even digit is not the same as rounding down: 0.375 lies between 0,37 and
        // 0,38, and 8 is even, so this one goes up.
        QTest::newRow("0,375 zur geraden Ziffer") << "1,50" << "0.25" << "0,38";
        // No tie either: the double nearest to 1.005 is slightly smaller than 1.005, so the result
        // is 1,00 and not 1,01.
        QTest::newRow("1,005 liegt darunter") << "1" << "1.005" << "1,00";
    }
    void euroBetragRechnet()
    {
        QFETCH(QString, betragText);
        QFETCH(QString, faktorText);
        QFETCH(QString, ergebnis);
        // The function is static and is tested on its own here; the next test follows the same
        // rounding through the form into the table.
        QCOMPARE(MainKosten::euroBetrag(betragText, faktorText), ergebnis);
    }

    // What the form shows is what the cost row keeps, ties rounded as printf rounds them.
    void euroWieGezeigtGespeichert_data()
    {
        QTest::addColumn<QString>("betragText");
        QTest::addColumn<QString>("faktorDb");
        QTest::addColumn<QString>("euroText");
        QTest::addColumn<QString>("euroDb");
        QTest::newRow("10,50 x 0,25") << "10,50" << "0.25" << "2,62" << "2.62";
        QTest::newRow("0,50 x 0,25") << "0,50" << "0.25" << "0,12" << "0.12";
        QTest::newRow("12,25 x 0,5") << "12,25" << "0.5" << "6,12" << "6.12";
        // Both directions of a tie: 0.625 goes down to 0,62 and 0.875 in the next row goes up to
        // 0,88, because 2 and 8 are the even digits.
        QTest::newRow("2,50 x 0,25") << "2,50" << "0.25" << "0,62" << "0.62";
        QTest::newRow("3,50 x 0,25") << "3,50" << "0.25" << "0,88" << "0.88";
        // The form shows two fixed places, but the table holds a number, which reads back as
        // "108".
        QTest::newRow("100 x 1,08") << "100" << "1.08" << "108,00" << "108";
    }
    void euroWieGezeigtGespeichert()
    {
        QFETCH(QString, betragText);
        QFETCH(QString, faktorDb);
        QFETCH(QString, euroText);
        QFETCH(QString, euroDb);
        QVERIFY(TestUmgebung::sql("INSERT INTO tblkostenwaehrung (kostWae_bezeichnung, kostWae_faktor) "
                                  "VALUES ('Viertel', ?)",
                                  {faktorDb}));
        // The panel from init() was built before "Viertel" existed; only a new one offers it.
        neu();
        erfasse(betragText, "Viertel");
        QCOMPARE(euro()->text(), euroText);
        // kost_sel() returns the id of the row that matches the form and creates that row if there
        // is none. An empty id means that nothing could be stored.
        const QString id = m_k->kost_sel();
        QVERIFY(!id.isEmpty());
        QCOMPARE(TestUmgebung::text("SELECT kost_betragEuro FROM tblkosten WHERE kost_id = ?", {id}), euroDb);
    }

    void leeresFormularWarnt()
    {
        // The value serves as a marker: had the conversion run for the empty form, it would be
        // 0,00 at the end. The warning has to leave the field alone.
        euro()->setText("7,00");
        betrag()->setFocus();
        QTest::keyClick(betrag(), Qt::Key_Return);
        QVERIFY(meldungstext().contains("Bitte einen Betrag eingeben und\n eine Währung auswählen"));
        QCOMPARE(euro()->text(), QString("7,00"));
    }

    void betragPruefung_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<int>("zustand");
        QTest::newRow("ganze Zahl") << "12" << int(QValidator::Acceptable);
        QTest::newRow("zwei Stellen") << "12,50" << int(QValidator::Acceptable);
        QTest::newRow("nur Nachkomma") << ",50" << int(QValidator::Acceptable);
        // QLineEdit sends editingFinished on Return only while its validator calls the text
        // acceptable. With the empty text acceptable, Return in an empty field still reaches the
        // panel, which can then warn.
        QTest::newRow("leer") << "" << int(QValidator::Acceptable);
        // The amount takes up to twelve digits and then either nothing or a comma with exactly two
        // more. One place or none after the comma may still be completed, so it is Intermediate
        // and can be typed; a third place is Invalid and is not let into the field.
        QTest::newRow("Komma am Ende") << "12," << int(QValidator::Intermediate);
        QTest::newRow("eine Stelle") << "12,5" << int(QValidator::Intermediate);
        QTest::newRow("drei Stellen") << "12,505" << int(QValidator::Invalid);
        QTest::newRow("Punkt") << "12.50" << int(QValidator::Invalid);
        QTest::newRow("Buchstaben") << "zwölf" << int(QValidator::Invalid);
        QTest::newRow("Minus") << "-5" << int(QValidator::Invalid);
        // Only the digits 0 to 9 count, not the decimal digits of other scripts, which a
        // Unicode-aware digit class would let through.
        QTest::newRow("arabische Ziffern") << QString::fromUtf8("١٢") << int(QValidator::Invalid);
        // The limit counts the digits before the comma: twelve of them with two places pass, a
        // thirteenth is refused.
        QTest::newRow("zwölf Stellen") << "123456789012,50" << int(QValidator::Acceptable);
        QTest::newRow("dreizehn Stellen") << "1234567890123" << int(QValidator::Invalid);
    }
    void betragPruefung()
    {
        QFETCH(QString, eingabe);
        QFETCH(int, zustand);
        // validate() takes text and position by reference and may change them, so it gets a local
        // copy.
        QString t = eingabe;
        int pos = 0;
        QCOMPARE(int(betrag()->validator()->validate(t, pos)), zustand);
    }

    void gleicheKostenTeilenEineZeile()
    {
        erfasse("12,50", "USD");
        const QString erste = m_k->kost_sel();
        QVERIFY(!erste.isEmpty());
        // Empties the form so that the second entry starts from nothing: the same id must come
        // from the equal content, not from something left in the fields.
        m_k->kosten_clear();
        erfasse("12,50", "USD");
        QCOMPARE(m_k->kost_sel(), erste);
        // Asking again without a change must not add a row either.
        QCOMPARE(m_k->kost_sel(), erste);
        QCOMPARE(TestUmgebung::anzahl("tblkosten"), 1);
        // typeof shows that the amount is stored as a number and not as the typed text "12,50".
        QCOMPARE(TestUmgebung::text(
                     "SELECT kost_betrag || '|' || kost_betragEuro || '|' || typeof(kost_betrag) FROM tblkosten"),
                 QString("12.5|13.5|real"));

        // Another payment method is another cost.
        waehle(zahlungsweise(), "EC-Karte");
        // The payment method is part of what makes two costs equal, so the same amount in the same
        // currency gets a second row.
        QVERIFY(m_k->kost_sel() != erste);
        QCOMPARE(TestUmgebung::anzahl("tblkosten"), 2);
    }

    void gespeicherteZahlWirdGefunden_data()
    {
        QTest::addColumn<QString>("betragDb");
        QTest::addColumn<QString>("euroDb");
        // The amount is compared as a number: the text "12.50" has to find the stored 12.5.
        // Compared as text the two would differ, and each save would add a row of its own.
        QTest::newRow("12.50 findet 12.5") << "12.50" << "12.5";
        QTest::newRow("12 findet 12.0") << "12" << "12.0";
    }
    void gespeicherteZahlWirdGefunden()
    {
        QFETCH(QString, betragDb);
        QFETCH(QString, euroDb);
        // Bound as doubles, so the row holds real numbers and the test is about the search text
        // alone.
        QVERIFY(TestUmgebung::sql("INSERT INTO tblkosten (kost_id, kostWae_id_f, bezArt_id_f, kost_betrag, "
                                  "kost_betragEuro) VALUES (5, 1, 7, ?, ?)",
                                  {QString(euroDb).toDouble(), QString(euroDb).toDouble()}));
        QCOMPARE(m_k->kost_query({"1", "7", betragDb, euroDb}), QString("5"));
        // kost_query() takes currency id, payment id, amount and Euro amount in this order. Here
        // just the Euro amount differs, and that is enough for an empty answer.
        QCOMPARE(m_k->kost_query({"1", "7", betragDb, "13"}), QString());
    }

    void leererTextNurGleichLeerem()
    {
        // Neither NULL nor 0 counts as equal to the empty text. Only the row with '' inserted
        // further down may be found, as id 3.
        QVERIFY(TestUmgebung::sql("INSERT INTO tblkosten (kost_id, kostWae_id_f, bezArt_id_f, kost_betrag, "
                                  "kost_betragEuro) VALUES (1, 5, 1, 10, NULL), (2, 5, 1, 10, 0)"));
        QCOMPARE(m_k->kost_query({"5", "1", "10", ""}), QString());
        QVERIFY(TestUmgebung::sql("INSERT INTO tblkosten (kost_id, kostWae_id_f, bezArt_id_f, kost_betrag, "
                                  "kost_betragEuro) VALUES (3, 5, 1, 10, '')"));
        QCOMPARE(m_k->kost_query({"5", "1", "10", ""}), QString("3"));

        // A currency with the empty factor is found by it, never the one of the same name without one.
        QVERIFY(TestUmgebung::sql("INSERT INTO tblkostenwaehrung (kostWae_id, kostWae_bezeichnung, kostWae_faktor) "
                                  "VALUES (40, 'Ohne', NULL), (41, 'Ohne', '')"));
        QCOMPARE(m_k->kostWae_sel("Ohne", ""), QString("41"));
        QCOMPARE(m_k->kostWae_sel("Keine Angabe", ""), QString("5"));
        // The reverse holds as well: a factor of "0" does not match the currency whose factor is
        // empty.
        QCOMPARE(m_k->kostWae_sel("Keine Angabe", "0"), QString());
    }

    // The form holds no cost that could be stored and loaded again: nothing is written.
    void unvollstaendigeKostenWerdenNichtAngelegt_data()
    {
        QTest::addColumn<QString>("betragText");
        QTest::addColumn<QString>("waehrungText");
        QTest::addColumn<QString>("faktorText");
        QTest::newRow("ohne Betrag") << "" << "USD" << "";
        QTest::newRow("ohne Waehrung") << "12" << "" << "";
        // A currency is looked up by name and factor together. No USD row has the factor 1.07, so
        // there is no currency id and no cost can be stored.
        QTest::newRow("Faktor passt zu keiner Zeile") << "12" << "USD" << "1,07";
        // A comma alone can be typed, because an amount may start with it, but it is not a number.
        QTest::newRow("nur Komma") << "," << "Euro" << "";
    }
    void unvollstaendigeKostenWerdenNichtAngelegt()
    {
        QFETCH(QString, betragText);
        QFETCH(QString, waehrungText);
        QFETCH(QString, faktorText);
        if (!betragText.isEmpty())
            tippen(betragText);
        waehle(waehrung(), waehrungText);
        // The field is read-only for the user only; setText() still changes it. This puts the
        // shown factor out of step with the currency.
        if (!faktorText.isEmpty())
            faktor()->setText(faktorText);
        QCOMPARE(m_k->kost_sel(), QString());
        QCOMPARE(TestUmgebung::anzahl("tblkosten"), 0);
    }

    // A factor so large that the Euro amount overflows: "inf" is no amount to store.
    void ueberlaufenderEuroWirdNichtAngelegt()
    {
        // 999999999999 x 1e300 is about 1e312, beyond the largest double of about 1.8e308, so the
        // product is infinite.
        QVERIFY(TestUmgebung::sql("INSERT INTO tblkostenwaehrung (kostWae_id, kostWae_bezeichnung, kostWae_faktor) "
                                  "VALUES (40, 'Riesig', 1e300)"));
        neu();
        erfasse("999999999999", "Riesig");
        QCOMPARE(m_k->kost_sel(), QString());
        QCOMPARE(TestUmgebung::anzahl("tblkosten"), 0);
    }

    // An amount the validator calls unfinished sends no editingFinished; the stored Euro still fits it.
    void euroFolgtDemGezeigtenBetrag()
    {
        erfasse("10", "USD");
        QCOMPARE(euro()->text(), QString("10,80"));
        // Selecting everything lets the typed text replace the 10 instead of being added to it.
        betrag()->setFocus();
        betrag()->selectAll();
        // No Return follows on purpose. "20,5" is Intermediate for the validator, so kost_sel()
        // has to work out the Euro amount itself: 20.5 x 1.08 = 22.14. Otherwise the old 10.80
        // would be stored beside the new amount.
        QTest::keyClicks(betrag(), "20,5");
        const QString id = m_k->kost_sel();
        QVERIFY(!id.isEmpty());
        QCOMPARE(
            TestUmgebung::text("SELECT kost_betrag || '|' || kost_betragEuro FROM tblkosten WHERE kost_id = ?", {id}),
            QString("20.5|22.14"));
        QCOMPARE(euro()->text(), QString("22,14"));
    }

    void ladenZeigtGespeichertes()
    {
        zweiNutzer();
        laden("1", "13,5");
        QCOMPARE(betrag()->text(), QString("12,5"));
        QCOMPARE(waehrung()->currentText(), QString("USD"));
        QCOMPARE(faktor()->text(), QString("1,08"));
        // The Euro amount is shown as it was handed over, "13,5", and not as the "13,50" a new
        // conversion would give.
        QCOMPARE(euro()->text(), QString("13,5"));
        QCOMPARE(zahlungsweise()->currentText(), QString("bar"));
        QCOMPARE(w<QLabel>("labelKost_id_f")->text(), QString("1"));
        // Index 5 of the list read from the form is the id of the loaded cost.
        QCOMPARE(m_k->kosten_auslesen()[5], QString("1"));
        QVERIFY(!DialogAntworter::sichtbareMeldung());

        // Loaded again unchanged, it is found as the same row.
        QCOMPARE(m_k->kost_sel(), QString("1"));
        QCOMPARE(TestUmgebung::anzahl("tblkosten"), 1);
    }

    void ladenOhnePassendeZeile_data()
    {
        QTest::addColumn<QString>("kostId");
        QTest::addColumn<QString>("euroText");
        QTest::newRow("leere Id") << "" << "13,5";
        // The id exists, but its row holds 13.5. Id and Euro amount have to fit together before a
        // row is shown.
        QTest::newRow("anderer Euro-Betrag") << "1" << "14";
    }
    void ladenOhnePassendeZeile()
    {
        QFETCH(QString, kostId);
        QFETCH(QString, euroText);
        zweiNutzer();
        // Fills the form first, so anything the failed load fails to clear would show up below.
        erfasse("99", "CHF");
        laden(kostId, euroText);
        QCOMPARE(betrag()->text(), QString());
        QCOMPARE(waehrung()->currentText(), QString());
        QCOMPARE(faktor()->text(), QString());
        // The Euro amount and the id label keep what the caller passed in, even though no row was
        // found for the other fields.
        QCOMPARE(euro()->text(), euroText);
        QCOMPARE(zahlungsweise()->currentIndex(), 0);
        QCOMPARE(w<QLabel>("labelKost_id_f")->text(), kostId);
    }

    void leerenLaesstLabelUndSchweigt()
    {
        zweiNutzer();
        laden("1", "13,5");
        m_k->kosten_clear();
        QCOMPARE(betrag()->text(), QString());
        QCOMPARE(waehrung()->currentText(), QString());
        QCOMPARE(faktor()->text(), QString());
        QCOMPARE(euro()->text(), QString());
        QCOMPARE(zahlungsweise()->currentIndex(), 0);
        // Clearing empties the inputs but leaves the id in the hidden label, so code that reads
        // the label afterwards still gets the last loaded cost.
        QCOMPARE(w<QLabel>("labelKost_id_f")->text(), QString("1"));
        QVERIFY(!DialogAntworter::sichtbareMeldung());
    }

    // One of two events sharing a row gets its own row; the other keeps amount, currency and payment.
    void aendernTeiltNichtMit()
    {
        zweiNutzer();
        laden("1", "13,5");
        tippen("20");
        waehle(waehrung(), "CHF");
        waehle(zahlungsweise(), "EC-Karte");
        // kost_updSel() takes the id of the event, not of the cost. It returns the cost row the
        // event points at afterwards, or an empty text if nothing was changed.
        const QString neueId = m_k->kost_updSel("1");
        QVERIFY(!neueId.isEmpty() && neueId != "1");
        QCOMPARE(kostIdVon("1"), neueId);
        // 20 x 1.05 = 21.0 for the first event, while the second still sees the values of row 1.
        QCOMPARE(TestUmgebung::kostenVon("1"), QString("20.0|4|5|21.0"));
        QCOMPARE(TestUmgebung::kostenVon("2"), QString("12.5|2|7|13.5"));
        QCOMPARE(w<QLabel>("labelKost_id_f")->text(), neueId);

        // The second user changes too: the old row goes with its last user.
        laden("1", "13,5");
        tippen("20");
        waehle(waehrung(), "CHF");
        waehle(zahlungsweise(), "EC-Karte");
        // The form now matches the row made for the first event, so that row is shared again and
        // no third one appears. Row 1 has lost its last user and is deleted, which leaves one row.
        QCOMPARE(m_k->kost_updSel("2"), neueId);
        QCOMPARE(TestUmgebung::anzahl("tblkosten"), 1);
    }

    // A refuelling (category 6 with a quantities row) shares the row: it keeps it.
    void tankenBehaeltSeineKosten()
    {
        zweiNutzer();
        QVERIFY(TestUmgebung::sql("INSERT INTO tbltanken (tank_id, volEinh_id_f, tankKat_id_f, tank_menge) "
                                  "VALUES (1, 1, 1, 40)"));
        // Turns the second event into the refuelling after the fact; it still points at cost row
        // 1.
        QVERIFY(TestUmgebung::sql("UPDATE tblereignis SET reisekost_id_f = 6, tank_id_f = 1 WHERE erg_id = 2"));
        laden("1", "13,5");
        tippen("15");
        QVERIFY(!m_k->kost_updSel("1").isEmpty());
        QCOMPARE(TestUmgebung::kostenVon("2"), QString("12.5|2|7|13.5"));
        // Only the amount was typed, so currency and payment come from the loaded row: 15 x 1.08 =
        // 16.2.
        QCOMPARE(TestUmgebung::kostenVon("1"), QString("15.0|2|7|16.2"));
    }

    void aendernOhneBetragWarnt_data()
    {
        QTest::addColumn<QString>("betragText");
        QTest::newRow("leer") << "";
        QTest::newRow("nur Komma") << ",";
    }
    void aendernOhneBetragWarnt()
    {
        QFETCH(QString, betragText);
        zweiNutzer();
        laden("1", "13,5");
        // Typed without Return, unlike tippen(): Return in the empty field would bring the other
        // warning, and the message checked here has to come from kost_updSel().
        betrag()->clear();
        QTest::keyClicks(betrag(), betragText);
        QCOMPARE(betrag()->text(), betragText);
        QCOMPARE(m_k->kost_updSel("1"), QString());
        QVERIFY(meldungstext().contains("Es muss ein Betrag eingegeben\n  und eine Währung ausgewählt werden"));
        // A refused change must leave both the link and the row untouched, so that the event keeps
        // its old cost.
        QCOMPARE(kostIdVon("1"), QString("1"));
        QCOMPARE(TestUmgebung::kostenVon("1"), QString("12.5|2|7|13.5"));
    }

    void aendernEinesUnbekanntenEreignisses()
    {
        zweiNutzer();
        erfasse("5", "USD");
        // There is no event 99. The 5 USD in the form would be a new cost, and the count of 1
        // shows that no row is left behind without a user.
        QCOMPARE(m_k->kost_updSel("99"), QString());
        QCOMPARE(TestUmgebung::anzahl("tblkosten"), 1);
    }

    void loeschenNurOhneNutzer()
    {
        zweiNutzer();
        // The result is true although the row stays, because two events still use it. True
        // therefore doesn't tell that something was deleted; count the rows for that.
        QVERIFY(m_k->kosten_del("1"));
        QCOMPARE(TestUmgebung::anzahl("tblkosten"), 1);
        QVERIFY(TestUmgebung::sql("DELETE FROM tblereignis"));
        QVERIFY(m_k->kosten_del("1"));
        QCOMPARE(TestUmgebung::anzahl("tblkosten"), 0);
    }

    void sperrenUndFreigeben()
    {
        erfasse("10", "USD");
        m_k->kosten_editReadOnly(true);
        QVERIFY(betrag()->isReadOnly());
        QVERIFY(!waehrung()->isEnabled());
        // This lock covers amount and currency only; the payment method can still be changed.
        // setKostenLuecke() is the one that locks it too.
        QVERIFY(zahlungsweise()->isEnabled());
        // Compares the whole style text, so any change to the look of a locked field has to be
        // repeated here.
        QCOMPARE(betrag()->styleSheet(),
                 QString("QLineEdit {background-color: lightgrey; border-style: outset; border-width: 3px; "
                         "border-color: black; border-radius: 7px; font: bold 20px; color: black; padding: 6px;}"));
        QVERIFY(waehrung()->styleSheet().startsWith("QComboBox {background-color: lightgrey;"));
        // Locking must not empty the form or convert anew; amount and Euro stay as entered.
        QCOMPARE(betrag()->text(), QString("10"));
        QCOMPARE(euro()->text(), QString("10,80"));

        m_k->kosten_editReadOnly(false);
        QVERIFY(!betrag()->isReadOnly());
        QVERIFY(waehrung()->isEnabled());
        QVERIFY(betrag()->styleSheet().startsWith("QLineEdit {background-color: white;"));
        QVERIFY(waehrung()->styleSheet().contains("color: black;"));
    }

    // A locked cost keeps the currency form shut: opening it empties the currency, closing it frees the amount.
    void gesperrtOhneWaehrungsformular()
    {
        erfasse("10", "USD");
        formularOeffnen();
        // Locks while the currency form is open, so the lock has to close it as well as disable
        // its button.
        m_k->kosten_editReadOnly(true);
        QVERIFY(w<QFrame>("frameWaehrung")->isHidden());
        QVERIFY(!w<QPushButton>("pushWaehrungsformular")->isEnabled());
        // The direct call bypasses the disabled button and shows that the method checks the lock
        // itself.
        m_k->waehrung_zeigen();
        QVERIFY(w<QFrame>("frameWaehrung")->isHidden());
        QVERIFY(betrag()->isReadOnly() && !waehrung()->isEnabled());
        QVERIFY(betrag()->styleSheet().startsWith("QLineEdit {background-color: lightgrey;"));
        QCOMPARE(betrag()->text(), QString("10"));

        m_k->kosten_editReadOnly(false);
        QVERIFY(w<QPushButton>("pushWaehrungsformular")->isEnabled());
        // Works without typing again, because the amount 10 has survived the lock.
        formularOeffnen();
    }

    void kostenLuecke()
    {
        erfasse("10", "USD", "EC-Karte");
        // Unlike kosten_editReadOnly(), this empties the fields and locks the payment method too.
        m_k->setKostenLuecke(true);
        QCOMPARE(betrag()->text(), QString());
        QCOMPARE(waehrung()->currentText(), QString());
        QCOMPARE(faktor()->text(), QString());
        QCOMPARE(euro()->text(), QString());
        QCOMPARE(zahlungsweise()->currentIndex(), 0);
        QVERIFY(betrag()->isReadOnly() && faktor()->isReadOnly() && euro()->isReadOnly());
        QVERIFY(!waehrung()->isEnabled() && !zahlungsweise()->isEnabled());
        // The list names its type because line edits and combo boxes have different pointer types,
        // from which no common one can be deduced.
        for (QWidget *feld : std::initializer_list<QWidget *>{betrag(), waehrung(), faktor(), euro(), zahlungsweise()})
            QVERIFY2(feld->styleSheet().contains("color: gray;"), qPrintable(feld->objectName()));
        QVERIFY(!DialogAntworter::sichtbareMeldung());

        m_k->setKostenLuecke(false);
        QVERIFY(!betrag()->isReadOnly() && waehrung()->isEnabled() && zahlungsweise()->isEnabled());
        // Unlocking doesn't open all five fields: factor and Euro stay read-only and grey, as in a
        // new panel, and only their text turns black again.
        QVERIFY(faktor()->isReadOnly() && euro()->isReadOnly());
        QVERIFY(betrag()->styleSheet().startsWith("QLineEdit {background-color: white;"));
        QVERIFY(faktor()->styleSheet().startsWith("QLineEdit {background-color: lightgrey;"));
        QVERIFY(faktor()->styleSheet().contains("color: black;"));
        QVERIFY(!DialogAntworter::sichtbareMeldung());
    }

    // ---- currency form

    void formularBrauchtBetrag()
    {
        // The form is still empty here. The warning comes instead of the currency form, whose
        // frame stays hidden.
        klick("pushWaehrungsformular");
        QVERIFY(meldungstext().contains("Bitte zuerst einen Betrag eingeben"));
        QVERIFY(w<QFrame>("frameWaehrung")->isHidden());
    }

    void formularOeffnenLeertWaehrung()
    {
        erfasse("100", "USD");
        formularOeffnen();
        // Index -1 means that nothing is selected, which is different from the empty entry in the
        // list. Both give an empty currentText().
        QCOMPARE(waehrung()->currentIndex(), -1);
        QCOMPARE(faktor()->text(), QString());
        // With an amount but no factor the conversion gives zero, not an empty field.
        QCOMPARE(euro()->text(), QString("0,00"));
        QVERIFY(betrag()->isReadOnly());
        QVERIFY(w<QFrame>("frameWaehrungNeu")->isHidden());
        QVERIFY(w<QFrame>("frameFaktorNeu")->isHidden());

        klick("pushWaehrungSchliessen");
        QVERIFY(w<QFrame>("frameWaehrung")->isHidden());
        QVERIFY(!betrag()->isReadOnly());
        // The USD chosen before is not restored; the user has to pick a currency again after
        // closing.
        QCOMPARE(waehrung()->currentText(), QString());
    }

    // A new or loaded record starts with the currency form closed and an amount to type in.
    void neuerSatzSchliesstWaehrungsformular_data()
    {
        QTest::addColumn<bool>("laden");
        QTest::newRow("leeren") << false;
        QTest::newRow("laden") << true;
    }
    void neuerSatzSchliesstWaehrungsformular()
    {
        QFETCH(bool, laden);
        zweiNutzer();
        erfasse("100", "USD");
        // Brings the currency form into a half-filled state, so that both ways of starting a new
        // record have something to clean up.
        formularOeffnen();
        klick("pushWaehrungNeu");
        w<QLineEdit>("lineDeviseNeu")->setText("Rupie");
        // The fetched bool has the same name as the helper and hides it, hence the this->.
        if (laden)
            this->laden("1", "13,5");
        else
            m_k->kosten_clear();
        // isHidden() tells whether a widget was itself hidden, not whether its parent is. The
        // inner frames therefore have to be closed one by one, or they would appear again with the
        // outer frame.
        for (const char *rahmen : {"frameWaehrung", "frameWaehrungNeu", "frameFaktorNeu"})
            QVERIFY2(w<QFrame>(rahmen)->isHidden(), rahmen);
        QCOMPARE(w<QLineEdit>("lineDeviseNeu")->text(), QString());
        QVERIFY(!betrag()->isReadOnly());
        QCOMPARE(betrag()->text(), QString(laden ? "12,5" : ""));
        QCOMPARE(waehrung()->currentText(), QString(laden ? "USD" : ""));

        // Goes on working with the panel to show that it is usable again: 25 in Euro, with the
        // factor 1, gives 25,00.
        tippen("25");
        QCOMPARE(betrag()->text(), QString("25"));
        waehle(waehrung(), "Euro");
        QCOMPARE(euro()->text(), QString("25,00"));
        QVERIFY(!DialogAntworter::sichtbareMeldung());
    }

    void neueWaehrung_data()
    {
        QTest::addColumn<QString>("betragText");
        QTest::addColumn<QString>("faktorEingabe");
        QTest::addColumn<QString>("faktorDb");
        QTest::addColumn<QString>("faktorGezeigt");
        QTest::addColumn<QString>("euroText");
        QTest::newRow("0,5") << "10" << "0,5" << "0.5" << "0,5" << "5,00";
        // Cut to two places the factor would become 0,01 and the result 10,00 instead of 1000 x
        // 0.0063 = 6,30.
        QTest::newRow("kleiner Faktor bleibt ganz") << "1000" << "0,0063" << "0.0063" << "0,0063" << "6,30";
        QTest::newRow("drei Stellen") << "10" << "0,235" << "0.235" << "0,235" << "2,35";
    }
    void neueWaehrung()
    {
        QFETCH(QString, betragText);
        QFETCH(QString, faktorEingabe);
        QFETCH(QString, faktorDb);
        QFETCH(QString, faktorGezeigt);
        QFETCH(QString, euroText);
        tippen(betragText);
        formularOeffnen();
        klick("pushWaehrungNeu");
        QVERIFY(!w<QFrame>("frameWaehrungNeu")->isHidden());
        w<QLineEdit>("lineDeviseNeu")->setText("IDR (Rupiah)");
        w<QLineEdit>("lineFaktorZuEuro")->setText(faktorEingabe);
        // Taking over the new currency stores it, selects it, converts the waiting amount and
        // closes the form, all from this one click.
        klick("pushUebernahmeWae");

        QCOMPARE(TestUmgebung::text(
                     "SELECT kostWae_faktor FROM tblkostenwaehrung WHERE kostWae_bezeichnung = 'IDR (Rupiah)'"),
                 faktorDb);
        QCOMPARE(waehrung()->currentText(), QString("IDR (Rupiah)"));
        // In the open panel the new currency is added at the end of the list. A panel built later
        // has it at index 16, the place the empty entry held with 16 currencies.
        QCOMPARE(waehrung()->itemText(waehrung()->count() - 1), QString("IDR (Rupiah)"));
        QCOMPARE(faktor()->text(), faktorGezeigt);
        QCOMPARE(euro()->text(), euroText);
        QVERIFY(w<QFrame>("frameWaehrung")->isHidden());
        QVERIFY(!betrag()->isReadOnly());
        QCOMPARE(w<QLineEdit>("lineDeviseNeu")->text(), QString());

        // Stored with that currency, and loaded again with its full factor.
        const QString id = m_k->kost_sel();
        QVERIFY(!id.isEmpty());
        QCOMPARE(TestUmgebung::text("SELECT w.kostWae_bezeichnung FROM tblkosten k JOIN tblkostenwaehrung w "
                                    "ON w.kostWae_id = k.kostWae_id_f WHERE k.kost_id = ?",
                                    {id}),
                 QString("IDR (Rupiah)"));
        neu();
        QCOMPARE(waehrung()->findText("IDR (Rupiah)"), 16);
        laden(id, euroText);
        QCOMPARE(waehrung()->currentText(), QString("IDR (Rupiah)"));
        QCOMPARE(faktor()->text(), faktorGezeigt);
        QCOMPARE(betrag()->text(), betragText);
        // The currency is found by name and factor, so this works only if the factor came through
        // storing, loading and showing without losing a digit.
        QCOMPARE(m_k->kost_sel(), id);
    }

    void neueWaehrungGleichenNamens()
    {
        tippen("10");
        formularOeffnen();
        klick("pushWaehrungNeu");
        w<QLineEdit>("lineDeviseNeu")->setText("USD");
        w<QLineEdit>("lineFaktorZuEuro")->setText("1,2");
        klick("pushUebernahmeWae");
        QCOMPARE(TestUmgebung::text("SELECT COUNT(*) FROM tblkostenwaehrung WHERE kostWae_bezeichnung = 'USD'"),
                 QString("2"));
        // The old USD keeps its place and the new one goes to the end. findText() returns the
        // first hit, so a selection by name alone would end up at the old currency with 1,08.
        QCOMPARE(waehrung()->findText("USD"), 1);
        QCOMPARE(waehrung()->itemText(waehrung()->count() - 1), QString("USD"));
        QCOMPARE(faktor()->text(), QString("1,2"));
        QCOMPARE(euro()->text(), QString("12,00"));
        const QString id = m_k->kost_sel();
        // The highest id belongs to the row just inserted. Name and factor 1.2 together tell it
        // apart from the seeded USD.
        QCOMPARE(TestUmgebung::text("SELECT kostWae_id_f FROM tblkosten WHERE kost_id = ?", {id}),
                 TestUmgebung::text("SELECT MAX(kostWae_id) FROM tblkostenwaehrung"));
    }

    void neueWaehrungVerweigert_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("faktorText");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("ohne Name") << "" << "0,5" << "Bitte neue Währung und Faktor eingeben";
        // A name of spaces counts as no name.
        QTest::newRow("nur Leerzeichen") << "   " << "0,5" << "Bitte neue Währung und Faktor eingeben";
        QTest::newRow("ohne Faktor") << "Rupie" << "" << "Bitte neue Währung und Faktor eingeben";
        const QString keineZahl = "Der Umrechnungsfaktor muss eine positive Zahl sein";
        QTest::newRow("Faktor mit Buchstaben") << "Rupie" << "null komma fünf" << keineZahl;
        QTest::newRow("Faktor null") << "Rupie" << "0" << keineZahl;
        QTest::newRow("Faktor negativ") << "Rupie" << "-0,5" << keineZahl;
        QTest::newRow("Faktor unendlich") << "Rupie" << "inf" << keineZahl;
        QTest::newRow("Faktor keine Zahl") << "Rupie" << "nan" << keineZahl;
    }
    void neueWaehrungVerweigert()
    {
        QFETCH(QString, name);
        QFETCH(QString, faktorText);
        QFETCH(QString, meldung);
        tippen("10");
        formularOeffnen();
        klick("pushWaehrungNeu");
        w<QLineEdit>("lineDeviseNeu")->setText(name);
        w<QLineEdit>("lineFaktorZuEuro")->setText(faktorText);
        klick("pushUebernahmeWae");
        QVERIFY2(meldungstext().contains(meldung), qPrintable(meldungstext()));
        // Still the 16 seeded currencies. The form stays open with the typed name, so the user can
        // correct the entry and try again.
        QCOMPARE(TestUmgebung::anzahl("tblkostenwaehrung"), 16);
        QVERIFY(!w<QFrame>("frameWaehrung")->isHidden());
        QCOMPARE(w<QLineEdit>("lineDeviseNeu")->text(), name);
    }

    void fehlgeschlageneNeueWaehrung()
    {
        // The trigger makes SQLite refuse each insert into this table while reading still works,
        // which gives a failed save without harming the connection.
        QVERIFY(TestUmgebung::sql("CREATE TRIGGER sperre BEFORE INSERT ON tblkostenwaehrung "
                                  "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
        tippen("10");
        formularOeffnen();
        klick("pushWaehrungNeu");
        w<QLineEdit>("lineDeviseNeu")->setText("Rupie");
        w<QLineEdit>("lineFaktorZuEuro")->setText("0,5");
        klick("pushUebernahmeWae");
        QVERIFY(meldungstext().contains("Die Währung konnte NICHT gespeichert werden"));
        QVERIFY(!w<QFrame>("frameWaehrung")->isHidden());
        QCOMPARE(w<QLineEdit>("lineDeviseNeu")->text(), QString("Rupie"));
        // A currency that was not saved must not be offered, or a cost could be entered with a
        // currency that has no row.
        QCOMPARE(waehrung()->findText("Rupie"), -1);
        QCOMPARE(faktor()->text(), QString());
        QCOMPARE(m_k->kost_sel(), QString());
    }

    void neuerFaktor()
    {
        QVERIFY(TestUmgebung::sql("INSERT INTO tblkostenwaehrung (kostWae_id, kostWae_bezeichnung, kostWae_faktor) "
                                  "VALUES (30, 'USD', 1.2)"));
        // An old cost at the old factor: 50 x 1.08 = 54. It is there for the last check.
        QVERIFY(TestUmgebung::sql("INSERT INTO tblkosten (kost_id, kostWae_id_f, bezArt_id_f, kost_betrag, "
                                  "kost_betragEuro) VALUES (1, 2, 7, 50, 54)"));
        neu();
        tippen("100");
        formularOeffnen();
        klick("pushFaktorNeu");
        QComboBox *wahl = w<QComboBox>("comboDeviseWaehlen");
        // Euro is the base of the conversion with the factor 1, so it is not offered for a new
        // factor.
        QCOMPARE(wahl->findText("Euro"), -1);
        QCOMPARE(wahl->itemText(0), QString("USD"));
        QCOMPARE(wahl->currentText(), QString());
        waehle(wahl, "USD");
        w<QLineEdit>("lineFaktorNeu")->setText("1,10");
        klick("pushUebernahmeFak");

        // The new factor goes to every row of that name, so the seeded USD and row 30 both end up
        // at 1.1.
        QCOMPARE(TestUmgebung::text(
                     "SELECT GROUP_CONCAT(kostWae_faktor) FROM tblkostenwaehrung WHERE kostWae_bezeichnung = 'USD'"),
                 QString("1.1,1.1"));
        QCOMPARE(waehrung()->currentText(), QString("USD"));
        QCOMPARE(faktor()->text(), QString("1,1"));
        QCOMPARE(euro()->text(), QString("110,00"));
        int usd = 0;
        for (int i = 0; i < waehrung()->count(); ++i)
            usd += waehrung()->itemText(i) == "USD" ? 1 : 0;
        QCOMPARE(usd, 2);
        QVERIFY(w<QFrame>("frameWaehrung")->isHidden());
        // A new factor does not reach back into stored costs: the old one keeps 54 and does not
        // become 55. The || makes SQLite itself turn the number into text, which is why it reads
        // "54.0".
        QCOMPARE(TestUmgebung::text("SELECT kost_betragEuro || '' FROM tblkosten WHERE kost_id = 1"), QString("54.0"));
    }

    // The currency was picked in the cost form while the currency form was open: its text does not
    // change, and the factor must still be the full one, or the currency is never found again.
    void neuerFaktorDerGezeigtenWaehrung()
    {
        tippen("1000");
        formularOeffnen();
        // Opening the form had emptied the currency; this picks it again while the form is still
        // open.
        waehle(waehrung(), "USD");
        klick("pushFaktorNeu");
        waehle(w<QComboBox>("comboDeviseWaehlen"), "USD");
        w<QLineEdit>("lineFaktorNeu")->setText("0,0063");
        klick("pushUebernahmeFak");
        QCOMPARE(waehrung()->currentText(), QString("USD"));
        QCOMPARE(faktor()->text(), QString("0,0063"));
        QCOMPARE(euro()->text(), QString("6,30"));
        const QString id = m_k->kost_sel();
        QVERIFY(!id.isEmpty());
        // The currency keeps its row 2, because a new factor updates the row and does not add one.
        QCOMPARE(TestUmgebung::text("SELECT kostWae_id_f FROM tblkosten WHERE kost_id = ?", {id}), QString("2"));
    }

    void neuerFaktorVerweigert_data()
    {
        QTest::addColumn<QString>("wahlText");
        QTest::addColumn<QString>("faktorText");
        QTest::addColumn<QString>("meldung");
        const QString fehlt = "Bitte eine Währung auswählen\n  und den neuen Faktor eingeben";
        const QString keineZahl = "Der Umrechnungsfaktor muss eine positive Zahl sein";
        QTest::newRow("keine Waehrung") << "" << "1,1" << fehlt;
        QTest::newRow("Euro") << "Euro" << "1,1" << fehlt;
        QTest::newRow("kein Faktor") << "USD" << "" << fehlt;
        QTest::newRow("Faktor null") << "USD" << "0,00" << keineZahl;
        QTest::newRow("Faktor negativ") << "USD" << "-1,1" << keineZahl;
    }
    void neuerFaktorVerweigert()
    {
        QFETCH(QString, wahlText);
        QFETCH(QString, faktorText);
        QFETCH(QString, meldung);
        tippen("100");
        formularOeffnen();
        klick("pushFaktorNeu");
        QComboBox *wahl = w<QComboBox>("comboDeviseWaehlen");
        // Euro is missing from this list, so the entry is added by hand to reach the check behind
        // the button.
        if (wahlText == "Euro")
            wahl->addItem("Euro"); // a second row of that name would offer it
        waehle(wahl, wahlText);
        w<QLineEdit>("lineFaktorNeu")->setText(faktorText);
        klick("pushUebernahmeFak");
        QVERIFY2(meldungstext().contains(meldung), qPrintable(meldungstext()));
        // Euro and USD keep the factors 1 and 1.08 in each refused case.
        QCOMPARE(TestUmgebung::text(
                     "SELECT GROUP_CONCAT(kostWae_faktor, '|') FROM tblkostenwaehrung WHERE kostWae_id IN (1, 2)"),
                 QString("1.0|1.08"));
        QVERIFY(!w<QFrame>("frameWaehrung")->isHidden());
    }

    void fehlgeschlagenerFaktor()
    {
        // Refuses updates only, so the panel can read the currencies but can't save the new
        // factor.
        QVERIFY(TestUmgebung::sql("CREATE TRIGGER sperre BEFORE UPDATE ON tblkostenwaehrung "
                                  "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
        tippen("100");
        formularOeffnen();
        klick("pushFaktorNeu");
        waehle(w<QComboBox>("comboDeviseWaehlen"), "USD");
        w<QLineEdit>("lineFaktorNeu")->setText("1,5");
        klick("pushUebernahmeFak");
        QVERIFY(meldungstext().contains("Der Umrechnungsfaktor konnte NICHT gespeichert werden"));
        QVERIFY(!w<QFrame>("frameWaehrung")->isHidden());
        QCOMPARE(w<QLineEdit>("lineFaktorNeu")->text(), QString("1,5"));
        QCOMPARE(TestUmgebung::text("SELECT kostWae_faktor FROM tblkostenwaehrung WHERE kostWae_id = 2"),
                 QString("1.08"));
        // The currency stays unselected, as opening the form left it; a failed save must not
        // select anything.
        QCOMPARE(waehrung()->currentIndex(), -1);
    }

    void zuruecksetzenLaesstEinenLeereintrag()
    {
        tippen("100");
        formularOeffnen();
        klick("pushFaktorNeu");
        QComboBox *wahl = w<QComboBox>("comboDeviseWaehlen");
        // The count before the first reset is the measure: an empty entry added on each reset
        // would show after three clicks as three entries too many.
        const int anzahl = wahl->count();
        waehle(wahl, "CHF");
        w<QLineEdit>("lineFaktorNeu")->setText("1");
        for (int i = 0; i < 3; ++i)
            klick("pushWaehrungClear");
        QCOMPARE(wahl->count(), anzahl);
        QCOMPARE(wahl->currentText(), QString());
        QCOMPARE(w<QLineEdit>("lineFaktorNeu")->text(), QString());
    }

    void englischeOberflaeche()
    {
        QTranslator englisch;
        QVERIFY(englisch.load(":/i18n/kavi_en_US"));
        // Must come before neu(), so that the panel is built with the English texts.
        QCoreApplication::installTranslator(&englisch);
        neu();
        QCOMPARE(w<QPushButton>("pushWaehrungsformular")->text(), QString("Open currency form"));
        // Seeded names are shown translated and stored in German.
        QCOMPARE(waehrung()->itemText(4), Stammdaten::anzeige("Keine Angabe"));
        QVERIFY(waehrung()->itemText(4) != "Keine Angabe");
        tippen("10");
        // Chosen by index because the shown texts are translated. Index 4 is currency 5 and index
        // 6 in the next line is payment 7, which gives "5|7" in the table.
        waehrung()->setCurrentIndex(4);
        zahlungsweise()->setCurrentIndex(6);
        const QString id = m_k->kost_sel();
        QCOMPARE(TestUmgebung::text("SELECT kostWae_id_f || '|' || bezArt_id_f FROM tblkosten WHERE kost_id = ?", {id}),
                 QString("5|7"));

        // Empties amount and currency again, so that Return brings the warning, this time in
        // English.
        betrag()->clear();
        waehle(waehrung(), "");
        betrag()->setFocus();
        QTest::keyClick(betrag(), Qt::Key_Return);
        QVERIFY2(meldungstext().contains("Please enter an amount and\n select a currency"), qPrintable(meldungstext()));
        // The panel goes before its translation is removed. If a check above fails and returns
        // early, the destructor of QTranslator takes it out of the application.
        m_k.reset();
        QCoreApplication::removeTranslator(&englisch);
    }
};

KAVI_TEST_MAIN(TestMainKosten)
#include "tst_mainkosten.moc"
