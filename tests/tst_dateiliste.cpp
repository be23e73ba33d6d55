/*
 * Checks the comma-terminated file lists kept in text columns, the copying of picked files into a
 * folder, the removal of files that no row lists any more, and the database helpers behind this.
 * The string cases are driven by data tables; the file cases work on real files below
 * TestUmgebung::basis(). Tests that need rows call frischeDatenbank() before their first query and
 * datenbankSchliessen() at the end. Qt Test runs init() before each test function and each data
 * row, so every run gets its own numbered folders and sees no files of an earlier one.
 */
#include "dateiliste.h"
#include "dbhelfer.h"
#include "testumgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

class TestDateiListe : public QObject
{
    Q_OBJECT

private:
    // Both paths end in a slash because the tests append bare file names to them directly.
    QString m_ordner;
    QString m_picks;

private slots:
    void init()
    {
        // Static, so the number survives from call to call. It is raised while m_ordner is built
        // and then reused for m_picks, so the first run gets ablage1 and picks1; swapping the two
        // lines would pair different numbers.
        static int n = 0;
        m_ordner = TestUmgebung::basis() + "/ablage" + QString::number(++n) + "/";
        m_picks = TestUmgebung::basis() + "/picks" + QString::number(n) + "/";
        // Only the target folder is made here. The picks folder comes into being when
        // schreibeDatei writes the first file into it.
        QDir().mkpath(m_ordner);
    }

    void lesen_data()
    {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QStringList>("namen");
        // An empty text must give no names at all, where a plain split at the comma would give one
        // empty name.
        QTest::newRow("leer") << "" << QStringList();
        QTest::newRow("eins") << "a.jpg," << QStringList({"a.jpg"});
        QTest::newRow("zwei") << "a.jpg,b.jpg," << QStringList({"a.jpg", "b.jpg"});
        // A list without the final comma is still read in full, but it does not survive the way
        // back: writing these two names gives "a.jpg,b.jpg,".
        QTest::newRow("ohne Schlusskomma") << "a.jpg,b.jpg" << QStringList({"a.jpg", "b.jpg"});
    }
    void lesen()
    {
        QFETCH(QString, liste);
        QFETCH(QStringList, namen);
        QCOMPARE(DateiListe::lesen(liste), namen);
        // The round trip holds for texts in the written form only, which is either empty or closed
        // by a comma.
        if (liste.endsWith(',') || liste.isEmpty())
            QCOMPARE(DateiListe::schreiben(namen), liste);
    }

    void enthaelt_data()
    {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("erwartet");
        QTest::newRow("genau") << "1.jpg," << "1.jpg" << true;
        // "11.jpg," contains the text "1.jpg,", so a plain substring search would give a false hit
        // here. Names have to be compared entry by entry.
        QTest::newRow("kein Teilstring") << "11.jpg," << "1.jpg" << false;
        QTest::newRow("Endung allein") << "a.gpx," << "gpx" << false;
        QTest::newRow("zweiter Eintrag") << "x.gpx,tour.gpx," << "tour.gpx" << true;
        QTest::newRow("leer") << "" << "a" << false;
    }
    void enthaelt()
    {
        QFETCH(QString, liste);
        QFETCH(QString, name);
        QFETCH(bool, erwartet);
        QCOMPARE(DateiListe::enthaelt(liste, name), erwartet);
    }

    void hinzufuegenUndEntfernen()
    {
        // Adding to an empty text already sets the closing comma. The second "a.jpg" below changes
        // nothing, so the list keeps two entries in the order of their first arrival.
        QString l = DateiListe::hinzufuegen("", "a.jpg");
        l = DateiListe::hinzufuegen(l, "11.jpg");
        l = DateiListe::hinzufuegen(l, "a.jpg");
        QCOMPARE(l, QString("a.jpg,11.jpg,"));
        // "1.jpg" is not an entry although "11.jpg" ends with it, so the list must come back
        // unchanged.
        QCOMPARE(DateiListe::entfernen(l, "1.jpg"), l);
        QCOMPARE(DateiListe::entfernen(l, "a.jpg"), QString("11.jpg,"));
    }

    void sichererName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("sicher");
        QTest::newRow("normal") << "tour.gpx" << true;
        QTest::newRow("Umlaut und Blank") << "Über den Paß.pdf" << true;
        QTest::newRow("Schraegstrich") << "../x.gpx" << false;
        // The backslash is refused as well as the slash, whatever the platform uses to separate
        // folders.
        QTest::newRow("Backslash") << "a\\b.jpg" << false;
        // "." and ".." hold no separator, yet appended to a folder path they mean a folder and not
        // a file in it.
        QTest::newRow("Punkt") << "." << false;
        QTest::newRow("Punktpunkt") << ".." << false;
        QTest::newRow("leer") << "" << false;
    }
    void sichererName()
    {
        QFETCH(QString, name);
        QFETCH(bool, sicher);
        QCOMPARE(DateiListe::sichererName(name), sicher);
    }

    void ablegenNeu()
    {
        const QString pick = TestUmgebung::schreibeDatei(m_picks + "tour.gpx", "EINS");
        // The result is the bare name without the folder, in the form in which it can go into a
        // list.
        QCOMPARE(DateiListe::ablegen(pick, m_ordner), QString("tour.gpx"));
        QCOMPARE(TestUmgebung::liesDatei(m_ordner + "tour.gpx"), QByteArray("EINS"));
    }

    void ablegenGleicherInhaltWirdWiederverwendet()
    {
        TestUmgebung::schreibeDatei(m_ordner + "tour.gpx", "EINS");
        const QString pick = TestUmgebung::schreibeDatei(m_picks + "tour.gpx", "EINS");
        QCOMPARE(DateiListe::ablegen(pick, m_ordner), QString("tour.gpx"));
        // One file in the folder shows that no numbered second copy was made beside the existing
        // one.
        QCOMPARE(QDir(m_ordner).entryList(QDir::Files).size(), 1);
    }

    void ablegenAndererInhaltBekommtFreienNamen()
    {
        TestUmgebung::schreibeDatei(m_ordner + "tour.gpx", "EINS");
        // With tour.gpx and tour_2.gpx both taken by other content, the search has to go on to 3.
        // Numbering starts at 2 and the number goes before the extension.
        TestUmgebung::schreibeDatei(m_ordner + "tour_2.gpx", "ZWEI");
        const QString pick = TestUmgebung::schreibeDatei(m_picks + "tour.gpx", "DREI");
        QCOMPARE(DateiListe::ablegen(pick, m_ordner), QString("tour_3.gpx"));
        QCOMPARE(TestUmgebung::liesDatei(m_ordner + "tour.gpx"), QByteArray("EINS"));
        QCOMPARE(TestUmgebung::liesDatei(m_ordner + "tour_2.gpx"), QByteArray("ZWEI"));
        QCOMPARE(TestUmgebung::liesDatei(m_ordner + "tour_3.gpx"), QByteArray("DREI"));
        // The same bytes again find their earlier copy under the numbered name.
        const QString nochmal = TestUmgebung::schreibeDatei(m_picks + "b/tour.gpx", "ZWEI");
        // tour.gpx holds EINS and is passed over, tour_2.gpx holds ZWEI and matches, so its name
        // is returned.
        QCOMPARE(DateiListe::ablegen(nochmal, m_ordner), QString("tour_2.gpx"));
    }

    // Only a file this call put there counts as copied: a failed save takes back exactly those.
    void ablegenSagtObKopiert_data()
    {
        QTest::addColumn<QByteArray>("liegtSchon");
        QTest::addColumn<QByteArray>("gewaehlt");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("kopiert");
        // A null QByteArray means that the file is not written at all; isNull() tells this apart
        // from a file that exists but is empty.
        QTest::newRow("neu") << QByteArray() << QByteArray("EINS") << "tour.gpx" << true;
        QTest::newRow("gleicher Inhalt") << QByteArray("EINS") << QByteArray("EINS") << "tour.gpx" << false;
        QTest::newRow("anderer Inhalt") << QByteArray("EINS") << QByteArray("ZWEI") << "tour_2.gpx" << true;
        // A missing pick gives an empty name and must also set the flag to false, so a caller has
        // nothing to take back.
        QTest::newRow("Wahl fehlt") << QByteArray("EINS") << QByteArray() << "" << false;
    }
    void ablegenSagtObKopiert()
    {
        QFETCH(QByteArray, liegtSchon);
        QFETCH(QByteArray, gewaehlt);
        QFETCH(QString, name);
        QFETCH(bool, kopiert);
        if (!liegtSchon.isNull())
            TestUmgebung::schreibeDatei(m_ordner + "tour.gpx", liegtSchon);
        const QString pick = m_picks + "tour.gpx";
        if (!gewaehlt.isNull())
            TestUmgebung::schreibeDatei(pick, gewaehlt);
        // Starts as the opposite of the expected value, so the comparison fails if ablegen leaves
        // the flag unwritten.
        bool gesagt = !kopiert;
        QCOMPARE(DateiListe::ablegen(pick, m_ordner, &gesagt), name);
        QCOMPARE(gesagt, kopiert);
    }

    void ablegenOhneEndung()
    {
        TestUmgebung::schreibeDatei(m_ordner + "README", "A");
        const QString pick = TestUmgebung::schreibeDatei(m_picks + "README", "B");
        // Without an extension the number simply goes at the end of the name.
        QCOMPARE(DateiListe::ablegen(pick, m_ordner), QString("README_2"));
    }

    void ablegenErsetztKomma()
    {
        // The comma separates list entries: left in the name, "Rom, Tag 1.jpg" would be read back
        // as the two names "Rom" and " Tag 1.jpg". The copy on disk has to carry the changed name
        // too, or the list would point to nothing.
        const QString pick = TestUmgebung::schreibeDatei(m_picks + "Rom, Tag 1.jpg", "F");
        QCOMPARE(DateiListe::ablegen(pick, m_ordner), QString("Rom_ Tag 1.jpg"));
        QCOMPARE(TestUmgebung::liesDatei(m_ordner + "Rom_ Tag 1.jpg"), QByteArray("F"));
    }

    void ablegenScheitert()
    {
        // Failure is reported as an empty name, here because the source file does not exist.
        QVERIFY(DateiListe::ablegen(m_picks + "fehlt.jpg", m_ordner).isEmpty());
        // A file where the folder must go.
        const QString hindernis = TestUmgebung::schreibeDatei(TestUmgebung::basis() + "/kein-ordner", "x");
        const QString pick = TestUmgebung::schreibeDatei(m_picks + "a.jpg", "A");
        QVERIFY(DateiListe::ablegen(pick, hindernis + "/").isEmpty());
    }

    void zusammenfuehren_data()
    {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QStringList>("neu");
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<int>("doppelte");
        QTest::newRow("leer und nichts") << "" << QStringList() << "" << 0;
        QTest::newRow("leer und zwei") << "" << QStringList({"a.jpg", "b.jpg"}) << "a.jpg,b.jpg," << 0;
        QTest::newRow("angehaengt") << "a.jpg," << QStringList({"b.jpg"}) << "a.jpg,b.jpg," << 0;
        // Listed names keep their places and only new ones are appended. Here a.jpg is skipped and
        // counted as one duplicate, then c.jpg goes to the end.
        QTest::newRow("schon gelistet bleibt vorn")
            << "a.jpg,b.jpg," << QStringList({"a.jpg", "c.jpg"}) << "a.jpg,b.jpg,c.jpg," << 1;
        // Repeats within the new names count as well: the first c.jpg is added, the second raises
        // the counter to 1.
        QTest::newRow("zweimal gewaehlt") << "" << QStringList({"c.jpg", "c.jpg"}) << "c.jpg," << 1;
        QTest::newRow("ganze Namen") << "11.jpg," << QStringList({"1.jpg"}) << "11.jpg,1.jpg," << 0;
    }
    void zusammenfuehren()
    {
        QFETCH(QString, liste);
        QFETCH(QStringList, neu);
        QFETCH(QString, ergebnis);
        QFETCH(int, doppelte);
        // No row expects -1, so a counter that was never written is noticed.
        int gezaehlt = -1;
        QCOMPARE(DateiListe::zusammenfuehren(liste, neu, &gezaehlt), ergebnis);
        QCOMPARE(gezaehlt, doppelte);
        QCOMPARE(DateiListe::zusammenfuehren(liste, neu), ergebnis);
    }

    void ausPfaden()
    {
        QCOMPARE(DateiListe::ausPfaden({}), QString());
        // Only the last part of each path is kept, with the same comma rule as in ablegen. The
        // names therefore match the copies on disk as long as ablegen did not have to add a
        // number.
        QCOMPARE(DateiListe::ausPfaden({"/home/a/Rom, Tag 1.jpg", "/tmp/b.pdf"}), QString("Rom_ Tag 1.jpg,b.pdf,"));
    }

    // A file goes from disk only when no row lists it any more, and never on a doubt.
    void entfernenWennUngenannt_data()
    {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("bleibt");
        QTest::newRow("ungenannt") << "b.jpg,"
                                   << "a.jpg" << true << false;
        // Keeping a file that is still listed counts as success, so the result is true although
        // the file stays.
        QTest::newRow("noch genannt") << "b.jpg,a.jpg,"
                                      << "a.jpg" << true << true;
        QTest::newRow("nur als Teil eines Namens") << "aa.jpg,"
                                                   << "a.jpg" << true << false;
    }
    void entfernenWennUngenannt()
    {
        QFETCH(QString, liste);
        QFETCH(QString, name);
        QFETCH(bool, ok);
        QFETCH(bool, bleibt);
        QVERIFY(TestUmgebung::frischeDatenbank());
        // The row must be there before the call, because the decision is made from what the column
        // holds at that moment.
        QVERIFY(TestUmgebung::sql("INSERT INTO tblfotos (foto_liste) VALUES (?)", {liste}));
        TestUmgebung::schreibeDatei(m_ordner + name, "F");
        QCOMPARE(DateiListe::entfernenWennUngenannt(m_ordner, name, "tblfotos", "foto_liste"), ok);
        QCOMPARE(QFileInfo::exists(m_ordner + name), bleibt);
        TestUmgebung::datenbankSchliessen();
    }

    void entfernenWennUngenanntGrenzfaelle()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
        // A missing file is no failure.
        QVERIFY(DateiListe::entfernenWennUngenannt(m_ordner, "fehlt.jpg", "tblfotos", "foto_liste"));
        // A name that is no bare file name never reaches the disk.
        const QString draussen = TestUmgebung::schreibeDatei(TestUmgebung::basis() + "/draussen.jpg", "D");
        // m_ordner lies directly below basis(), so this name would lead exactly to the file
        // written above. The call still returns true, since refusing such a name is not treated as
        // a failed deletion.
        QVERIFY(DateiListe::entfernenWennUngenannt(m_ordner, "../draussen.jpg", "tblfotos", "foto_liste"));
        QVERIFY(QFileInfo::exists(draussen));
        // When the lists cannot be read, the file counts as named and stays.
        TestUmgebung::schreibeDatei(m_ordner + "a.jpg", "A");
        QVERIFY(DateiListe::entfernenWennUngenannt(m_ordner, "a.jpg", "tblgibtsnicht", "spalte"));
        QVERIFY(QFileInfo::exists(m_ordner + "a.jpg"));
        // A dangling link under the name goes too.
        QVERIFY(QFile::link(m_ordner + "weg.jpg", m_ordner + "link.jpg"));
        QVERIFY(DateiListe::entfernenWennUngenannt(m_ordner, "link.jpg", "tblfotos", "foto_liste"));
        // exists() follows a link and would say false for a dangling one even before the call, so
        // the check asks for the link itself.
        QVERIFY(!QFileInfo(m_ordner + "link.jpg").isSymLink());
        // What cannot be deleted (a folder in the file's place) is reported.
        TestUmgebung::schreibeDatei(m_ordner + "ordner.jpg/inhalt", "I");
        QVERIFY(!DateiListe::entfernenWennUngenannt(m_ordner, "ordner.jpg", "tblfotos", "foto_liste"));
        QVERIFY(QFileInfo(m_ordner + "ordner.jpg").isDir());
        TestUmgebung::datenbankSchliessen();
    }

    void tabelleLesen()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
        QVERIFY(TestUmgebung::sql("INSERT INTO tblorte (ort_bezeichnung, ort_hoehe) VALUES ('Rom', NULL)"));
        Tabelleninhalt inhalt;
        QString fehler = "alt";
        QVERIFY(DbHelfer::tabelleLesen("tblorte", inhalt, &fehler));
        QCOMPARE(inhalt.spalten.first(), QString("ort_id"));
        QVERIFY(inhalt.spalten.contains("ort_navDatei"));
        // The fresh database already holds the reserved place with id 1, so Rom is the second row.
        QCOMPARE(inhalt.zeilen.size(), 2);
        const QVariantList rom = inhalt.zeilen.at(1);
        // Cells belong to columns by position alone. Equal lengths are what allows indexOf() on
        // the column list to serve as an index into the row.
        QCOMPARE(rom.size(), inhalt.spalten.size());
        QCOMPARE(rom.at(inhalt.spalten.indexOf("ort_bezeichnung")).toString(), QString("Rom"));
        // NULL has to arrive as a null value and not as empty text.
        QVERIFY(rom.at(inhalt.spalten.indexOf("ort_hoehe")).isNull());
        // A failed read leaves nothing of an earlier one and says why.
        QVERIFY(!DbHelfer::tabelleLesen("tblgibtsnicht", inhalt, &fehler));
        QVERIFY(inhalt.spalten.isEmpty() && inhalt.zeilen.isEmpty());
        QVERIFY2(fehler.contains("tblgibtsnicht"), qPrintable(fehler));
        TestUmgebung::datenbankSchliessen();
    }

    void wirdGenanntSiehtNurGanzeEintraege()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
        QSqlQuery q;
        QVERIFY(q.exec("INSERT INTO tblfotos (foto_liste, foto_texte) VALUES ('11.jpg,a.jpg,', 'brief.pdf,')"));
        QVERIFY(DateiListe::wirdGenannt("tblfotos", "foto_liste", "11.jpg"));
        QVERIFY(DateiListe::wirdGenannt("tblfotos", "foto_liste", "a.jpg"));
        QVERIFY(!DateiListe::wirdGenannt("tblfotos", "foto_liste", "1.jpg"));
        // brief.pdf stands in the same row but in the other column, and the question is asked per
        // column.
        QVERIFY(!DateiListe::wirdGenannt("tblfotos", "foto_liste", "brief.pdf"));
        QVERIFY(DateiListe::wirdGenannt("tblfotos", "foto_texte", "brief.pdf"));
        // When the question cannot be answered, the file counts as named and is kept.
        QVERIFY(DateiListe::wirdGenannt("tblgibtsnicht", "spalte", "a.jpg"));
        TestUmgebung::datenbankSchliessen();
    }

    void findenOderEinfuegen()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
        const Spaltenwerte rom = {{"ort_bezeichnung", "Rom"}, {"ort_lat", "48.1"}, {"ort_lon", QVariant()}};
        const QString id = DbHelfer::findenOderEinfuegen("tblorte", "ort_id", rom);
        QCOMPARE(id, QString("2"));
        // The same number written otherwise, and NULL matching NULL, find the same row.
        const Spaltenwerte rom2 = {{"ort_bezeichnung", "Rom"}, {"ort_lat", "48.10"}, {"ort_lon", QVariant()}};
        QCOMPARE(DbHelfer::findenOderEinfuegen("tblorte", "ort_id", rom2), id);
        // Empty text is not NULL, so this is a different place from the one above: finden returns
        // an empty id and the insert makes row 3.
        const Spaltenwerte romLeer = {{"ort_bezeichnung", "Rom"}, {"ort_lat", "48.1"}, {"ort_lon", ""}};
        QCOMPARE(DbHelfer::finden("tblorte", "ort_id", romLeer), QString());
        QCOMPARE(DbHelfer::findenOderEinfuegen("tblorte", "ort_id", romLeer), QString("3"));
        QCOMPARE(DbHelfer::zaehlen("tblorte", "ort_bezeichnung", "Rom"), 2);
        QVERIFY(DbHelfer::einfuegen("tblgibtsnicht", "id", {{"x", "1"}}).isEmpty());
        // -1 means that counting failed, which keeps it apart from 0 for no match.
        QCOMPARE(DbHelfer::zaehlen("tblgibtsnicht", "x", "1"), -1);
        TestUmgebung::datenbankSchliessen();
    }

    void werteMitAnfuehrungszeichenBleibenWerte()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
        // Pasted into the SQL text, the quote would end the literal and the rest would run as a
        // statement. Bound as a value it is stored and found again character by character.
        const QString boese = "O'Brien\"; DROP TABLE tblorte; --";
        const QString id = DbHelfer::einfuegen("tblorte", "ort_id", {{"ort_bezeichnung", boese}});
        QVERIFY(!id.isEmpty());
        QCOMPARE(DbHelfer::finden("tblorte", "ort_id", {{"ort_bezeichnung", boese}}), id);
        // A count of 1 also proves that the table still exists, since a missing one gives -1.
        QCOMPARE(DbHelfer::zaehlen("tblorte", "ort_id", "1"), 1);
        TestUmgebung::datenbankSchliessen();
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
KAVI_TEST_MAIN(TestDateiListe)
#include "tst_dateiliste.moc"
