/*
 * Tests the translation between the German terms that are stored and the texts that are shown, one
 * at a time, as comma lists and as combo box entries. A fixed list of term pairs is run through
 * anzeige and kanon, first without and then with the English catalogue. The catalogue is installed
 * application-wide, so each test that needs it switches it on itself and cleanup takes it out
 * again. The database is set up once before the first test and is shared by the combo box tests.
 */
#include "stammdaten.h"
#include "testumgebung.h"

#include <QComboBox>
#include <QSqlQuery>
#include <QTranslator>

namespace {
// The canonical terms with their English renderings, in kanon's order.
const QList<QPair<QString, QString>> &begriffe()
{
    // A new term needs its pair here, and the count checked in englischHinUndZurueck must rise
    // with it. The English text has to match the catalogue character for character, including the
    // hyphen in "Alcohol-".
    static const QList<QPair<QString, QString>> liste = {
        {"AdBlue", "AdBlue"},
        {"Benzin", "Petrol"},
        {"Diesel", "Diesel"},
        {"Gas", "LPG"},
        {"Bankeinzug", "Direct debit"},
        {"bar", "Cash"},
        {"EC-Karte", "Debit card"},
        {"Keine Angabe", "Not specified"},
        {"Kreditkarte", "Credit card"},
        {"Sonstige", "Other"},
        {"Überweisung", "Bank transfer"},
        {"Vorkasse", "Prepayment"},
        {"bewölkt", "cloudy"},
        {"Gewitter", "thunderstorm"},
        {"Regen", "rainy"},
        {"Schnee", "snow"},
        {"sonnig", "sunny"},
        {"stürmisch", "stormy"},
        {"windig", "windy"},
        {"Ja", "Yes"},
        {"Nein", "No"},
        {"Allgemein - Keine Vivar", "General - no trip"},
        {"Hotel", "Hotel"},
        {"Camping", "Camping"},
        {"Gebühren", "Fees"},
        {"Tanken", "Refuelling"},
        {"Mautgebühren", "Tolls"},
        {"Transport", "Transport"},
        {"Alkohol", "Alcohol-"},
        {"Lebensmittel", "Groceries"},
        {"Andere Währung oder anderer Umrechnungsfaktor", "Other currency or other conversion rate"},
        {"PLN (Zloty)", "PLN (Zloty)"},
        {"CZK (Tsch.Krone)", "CZK (Czech Koruna)"},
        {"GBP (Brit. Pfund)", "GBP (British Pound)"},
        {"SAR (Saudi Riyal)", "SAR (Saudi Riyal)"},
        {"TRY (Türk. Lira)", "TRY (Turkish Lira)"},
        {"JOD (Jordan. Dinar)", "JOD (Jordanian Dinar)"},
        {"IQD (Irak. Dinar)", "IQD (Iraqi Dinar)"},
        {"KWD (Kuwait. Dinar)", "KWD (Kuwaiti Dinar)"},
        {"OMR (Oman. Rial)", "OMR (Omani Rial)"},
        {"AED (Dirham VAE)", "AED (Dirham UAE)"},
    };
    return liste;
}
} // namespace

// Qt Test runs the private slots in the order of declaration. A slot ending in _data supplies the
// rows for the slot of the same name, which then runs once for each row.
class TestStammdaten : public QObject
{
    Q_OBJECT

private:
    // Installing does not hand over ownership, so the translator is a member and outlives every
    // test that installs it.
    QTranslator m_englisch;

    void englisch(bool an)
    {
        if (an)
            QCoreApplication::installTranslator(&m_englisch);
        else
            QCoreApplication::removeTranslator(&m_englisch);
    }

private slots:
    // If either check fails, Qt Test skips the test functions, since they would have no catalogue
    // or no database to work on.
    void initTestCase()
    {
        QVERIFY(m_englisch.load(":/i18n/kavi_en_US.qm"));
        QVERIFY(TestUmgebung::frischeDatenbank());
    }

    // Runs after every test function and every data row, even when a check has failed and returned
    // early, so English never leaks into the next one. Removing a translator that is not installed
    // does no harm.
    void cleanup() { englisch(false); }

    void deutschBleibtAlles()
    {
        for (const auto &[deutsch, englischerText] : begriffe()) {
            QCOMPARE(Stammdaten::anzeige(deutsch), deutsch);
            QCOMPARE(Stammdaten::kanon(deutsch), deutsch);
            // Without the English catalogue an English text is no term.
            if (englischerText != deutsch)
                QCOMPARE(Stammdaten::kanon(englischerText), englischerText);
        }
    }

    void englischHinUndZurueck()
    {
        englisch(true);
        // Guards the loop below against a shortened list, which would otherwise pass with fewer
        // terms checked.
        QCOMPARE(begriffe().size(), 41);
        for (const auto &[deutsch, englischerText] : begriffe()) {
            QCOMPARE(Stammdaten::anzeige(deutsch), englischerText);
            QCOMPARE(Stammdaten::kanon(Stammdaten::anzeige(deutsch)), deutsch);
            // German terms must stay valid input while English is on, because stored values go
            // through kanon too.
            QCOMPARE(Stammdaten::kanon(deutsch), deutsch);
        }
    }

    // kanon can only lead back to one German term if no two terms share an English text. A
    // duplicate would make the set smaller than the list.
    void englischeTexteSindVerschieden()
    {
        QSet<QString> gesehen;
        for (const auto &paar : begriffe())
            gesehen.insert(paar.second);
        QCOMPARE(gesehen.size(), begriffe().size());
    }

    void keinBegriffBleibt_data()
    {
        QTest::addColumn<bool>("englischAn");
        QTest::addColumn<QString>("text");

        for (bool an : {false, true}) {
            // The language prefix keeps the row names distinct, as each text is added once per
            // language.
            const char *sprache = an ? "en" : "de";
            QTest::addRow("%s: Paypal", sprache) << an << "Paypal";
            QTest::addRow("%s: Euro", sprache) << an << "Euro";
            QTest::addRow("%s: Liter", sprache) << an << "Liter";
            QTest::addRow("%s: leer", sprache) << an << "";
            QTest::addRow("%s: eigene Bezahlart", sprache) << an << "Tankkarte Firma";
            // From here on the rows are near misses: terms match only with exact case, punctuation
            // and spacing, so "lpg" or "Petrol " counts as the user's own text and comes back
            // unchanged.
            QTest::addRow("%s: kleingeschrieben", sprache) << an << "lpg";
            QTest::addRow("%s: ohne Bindestrich", sprache) << an << "Alcohol";
            QTest::addRow("%s: Leerzeichen davor", sprache) << an << " LPG";
            QTest::addRow("%s: Leerzeichen danach", sprache) << an << "Petrol ";
            QTest::addRow("%s: deutsch klein", sprache) << an << "diesel";
        }
    }
    void keinBegriffBleibt()
    {
        QFETCH(bool, englischAn);
        QFETCH(QString, text);
        englisch(englischAn);
        QCOMPARE(Stammdaten::kanon(text), text);
        QCOMPARE(Stammdaten::anzeige(text), text);
    }

    void begriffsListen_data()
    {
        QTest::addColumn<bool>("englischAn");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("gezeigt");
        QTest::addColumn<QString>("zurueck");
        QTest::newRow("de: zwei") << false << "sonnig,Regen" << "sonnig, Regen" << "sonnig,Regen";
        QTest::newRow("en: zwei") << true << "sonnig,Regen" << "sunny, rainy" << "sonnig,Regen";
        // Blanks around a part are dropped and empty parts vanish: " windig ,,Schnee," is shown as
        // "windy, snow" and goes back as "windig,Schnee". The shown form separates with comma and
        // blank, the stored form with a comma alone.
        QTest::newRow("en: Leerzeichen und leere Teile") << true << " windig ,,Schnee," << "windy, snow"
                                                         << "windig,Schnee";
        QTest::newRow("en: eigener Begriff") << true << "Nebel,sonnig" << "Nebel, sunny" << "Nebel,sonnig";
        QTest::newRow("leer") << false << "" << "" << "";
        QTest::newRow("nur Kommas") << true << " , ," << "" << "";
    }
    void begriffsListen()
    {
        QFETCH(bool, englischAn);
        QFETCH(QString, gespeichert);
        QFETCH(QString, gezeigt);
        QFETCH(QString, zurueck);
        englisch(englischAn);
        QCOMPARE(Stammdaten::anzeigeListe(gespeichert), gezeigt);
        QCOMPARE(Stammdaten::kanonListe(gezeigt), zurueck);
        // The stored form is also accepted directly and comes out tidied, even while English is
        // on.
        QCOMPARE(Stammdaten::kanonListe(gespeichert), zurueck);
        // No term left is no list at all, so it is stored as NULL.
        QCOMPARE(Stammdaten::kanonListe(gezeigt).isNull(), zurueck.isEmpty());
    }

    void sonstigeUeberall()
    {
        englisch(true);
        QCOMPARE(Stammdaten::kanon("Other"), QString("Sonstige"));
        QCOMPARE(Stammdaten::kanon("Sonstige"), QString("Sonstige"));
        QCOMPARE(Stammdaten::kanon("Alcohol-"), QString("Alkohol"));
        QCOMPARE(Stammdaten::kanon("LPG"), QString("Gas"));
        // QString compares null and empty as equal, so this asks only for an empty result.
        QCOMPARE(Stammdaten::anzeige(QString()), QString());
    }

    void comboFuelltMitSchwelle()
    {
        QSqlQuery q;
        // Emptied first so that the ids and the item count below are fully known. The database is
        // not rebuilt between tests, so the three rows stay for whatever runs later.
        QVERIFY(q.exec("DELETE FROM tbltankenkategorie"));
        QVERIFY(q.exec("INSERT INTO tbltankenkategorie (tankKat_id, tankKat_bez) VALUES (1, 'Diesel'), "
                       "(2, 'Gas'), (3, 'Gas')"));
        englisch(true);
        QComboBox combo;
        combo.addItem("vorher", "0");
        // With threshold 3 the ids 1 and 2 are translated and id 3 is not. Both rows named "Gas"
        // therefore differ only in their id, which yields "LPG" for one and "Gas" for the other.
        // The entry added beforehand must survive, hence four items.
        Stammdaten::comboFuellen(&combo, "tbltankenkategorie", "tankKat_id", "tankKat_bez", 3);
        QCOMPARE(combo.count(), 4);
        QCOMPARE(combo.itemText(0), QString("vorher"));
        QCOMPARE(combo.itemText(1), QString("Diesel"));
        QCOMPARE(combo.itemData(1).toString(), QString("1"));
        QCOMPARE(combo.itemText(2), QString("LPG"));
        QCOMPARE(combo.itemData(2).toString(), QString("2"));
        // From the threshold on, names are shown as stored.
        QCOMPARE(combo.itemText(3), QString("Gas"));
        QCOMPARE(combo.itemData(3).toString(), QString("3"));
    }

    void comboNimmtNurBezeichner_data()
    {
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("idSpalte");
        QTest::addColumn<QString>("bezSpalte");
        QTest::newRow("Tabelle mit Anhang") << "tblreise; DELETE FROM tblreise" << "reise_id" << "reise_bezeichnung";
        QTest::newRow("Spalte mit Unterabfrage") << "tblreise" << "(SELECT 1)" << "reise_bezeichnung";
        QTest::newRow("leere Spalte") << "tblreise" << "reise_id" << "";
    }
    void comboNimmtNurBezeichner()
    {
        QFETCH(QString, tabelle);
        QFETCH(QString, idSpalte);
        QFETCH(QString, bezSpalte);
        QSqlQuery q;
        QVERIFY(q.exec("SELECT COUNT(*) FROM tblreise") && q.next());
        const int vorher = q.value(0).toInt();
        // With an empty table the comparison at the end would hold even after a deletion, so there
        // must be rows to lose.
        QVERIFY(vorher > 0);
        QComboBox combo;
        Stammdaten::comboFuellen(&combo, tabelle, idSpalte, bezSpalte, 100);
        // The table has rows, so a query that ran with the given names could have filled the box.
        // An empty box shows that the call stopped at a name that is not a plain identifier.
        QCOMPARE(combo.count(), 0);
        QVERIFY(q.exec("SELECT COUNT(*) FROM tblreise") && q.next());
        QCOMPARE(q.value(0).toInt(), vorher);
    }
};

KAVI_TEST_MAIN(TestStammdaten)
#include "tst_stammdaten.moc"
