// Shared value rows: a change of one record never changes another, a row goes only with its last user.
#include "testumgebung.h"
#include "wertzeilen.h"

namespace {
using Art = Wertzeilen::Art;
// Table, key column and reference column: aendern needs these three to find the record by its id
// and point it to another value row.
const Wertzeilen::Verweis EREIGNIS_KOSTEN{"tblereignis", "erg_id", "kost_id_f"};
const Wertzeilen::Verweis EREIGNIS_FOTOS{"tblereignis", "erg_id", "foto_id_f"};

// A NULL result turns into an empty string here, so a lookup that finds nothing fails the
// comparison instead of stopping the test.
QString text(const QString &sql, const QVariantList &werte = {})
{
    return TestUmgebung::wert(sql, werte).toString();
}

// Goes from the event through its reference to the cost row, so the result changes when the event
// is re-pointed. The amount comes first, then currency key and payment key: row 1 reads
// "12.5|1|2". One NULL part would make the whole joined text NULL.
QString kostenVon(const QString &ergId)
{
    return text("SELECT k.kost_betrag || '|' || k.kostWae_id_f || '|' || k.bezArt_id_f FROM tblereignis e "
                "JOIN tblkosten k ON k.kost_id = e.kost_id_f WHERE e.erg_id = ?",
                {ergId});
}

QString fotosVon(const QString &ergId)
{
    return text("SELECT f.foto_liste || '|' || f.foto_texte FROM tblereignis e "
                "JOIN tblfotos f ON f.foto_id = e.foto_id_f WHERE e.erg_id = ?",
                {ergId});
}

// A table name cannot be bound as a parameter, so it is joined into the statement; pass only fixed
// names.
int zeilen(const QString &tabelle)
{
    return TestUmgebung::wert("SELECT COUNT(*) FROM " + tabelle).toInt();
}
} // namespace

// Every test slot starts from the two events that init sets up and checks two things: which row an
// event now points to, and how many value rows are left. The second check catches orphaned rows
// that the first cannot see.
class TestWertzeilen : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, so deletes, renamed tables and triggers from
    // one test do not reach the next.
    void init()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
        // Two events share cost row 1 and photo set 1.
        QVERIFY(TestUmgebung::sql("INSERT INTO tblkosten (kost_id, kostWae_id_f, bezArt_id_f, kost_betrag, "
                                  "kost_betragEuro) VALUES (1, 1, 2, 12.5, 12.5)"));
        QVERIFY(TestUmgebung::sql("INSERT INTO tblfotos (foto_id, foto_liste, foto_texte) VALUES (1, 'a.jpg,', 't.pdf,')"));
        for (const char *id : {"1", "2"})
            QVERIFY(TestUmgebung::sql("INSERT INTO tblereignis (erg_id, reise_id_f, ort_id_f, kost_id_f, foto_id_f, "
                                      "erg_dat_von) VALUES (?, 1, 1, 1, 1, '2024-05-01')",
                                      {id}));
    }

    void kostenAendernLaesstDenAnderenSatz()
    {
        // Record 1 currently uses row 1, which record 2 shares. The row must therefore not be
        // overwritten; a new one is made and its id comes back.
        const QString neu = Wertzeilen::aendern(Art::Kosten, EREIGNIS_KOSTEN, "1", "1",
                                                {{"kostWae_id_f", "2"}, {"bezArt_id_f", "3"},
                                                 {"kost_betrag", "20.0"}, {"kost_betragEuro", "21.6"}});
        QVERIFY(!neu.isEmpty());
        QVERIFY(neu != "1");
        // The amount was passed as "20.0" and is read back from the database in the same form; the
        // keys follow in the order of kostenVon, not of the list above.
        QCOMPARE(kostenVon("1"), QString("20.0|2|3"));
        QCOMPARE(kostenVon("2"), QString("12.5|1|2"));
        // Row 1 stays for event 2 and the new row serves event 1.
        QCOMPARE(zeilen("tblkosten"), 2);

        // The second change of the other record finds the row the first one made, and the old row goes
        // with its last user.
        QCOMPARE(Wertzeilen::aendern(Art::Kosten, EREIGNIS_KOSTEN, "2", "1",
                                     {{"kostWae_id_f", "2"}, {"bezArt_id_f", "3"},
                                      {"kost_betrag", "20"}, {"kost_betragEuro", "21.6"}}),
                 neu);
        // Passing "20" found the row stored from "20.0", so amounts match by value and not by
        // spelling. No row was added and row 1 lost its last user: 2 becomes 1.
        QCOMPARE(zeilen("tblkosten"), 1);
        // The count alone would not tell which of the two rows was removed.
        QCOMPARE(text("SELECT COUNT(*) FROM tblkosten WHERE kost_id = 1"), QString("0"));
    }

    // The same rule for photo sets, this time changing the second event while the first must keep
    // its list.
    void fotosAendernLaesstDenAnderenSatz()
    {
        const QString neu = Wertzeilen::aendern(Art::Fotos, EREIGNIS_FOTOS, "2", "1",
                                                {{"foto_liste", "a.jpg,b.jpg,"}, {"foto_texte", "t.pdf,"}});
        QVERIFY(!neu.isEmpty());
        QCOMPARE(fotosVon("1"), QString("a.jpg,|t.pdf,"));
        QCOMPARE(fotosVon("2"), QString("a.jpg,b.jpg,|t.pdf,"));
        // Event 2 has moved away, so of the two users of set 1 only event 1 is left.
        QCOMPARE(Wertzeilen::nutzer(Art::Fotos, "1"), 1);
    }

    // Unchanged values return the old id, even though the row is shared. "12.50" equals the stored
    // 12.5, so a different spelling must not create a second row.
    void gleicheWerteBehaltenDieZeile()
    {
        QCOMPARE(Wertzeilen::aendern(Art::Kosten, EREIGNIS_KOSTEN, "1", "1",
                                     {{"kostWae_id_f", "1"}, {"bezArt_id_f", "2"},
                                      {"kost_betrag", "12.50"}, {"kost_betragEuro", "12.5"}}),
                 QString("1"));
        QCOMPARE(zeilen("tblkosten"), 1);
    }

    // freigeben does not detach anyone; it deletes only when no record refers to the row any more.
    // The users go from 2 to 1 to 0 here, and only the last call deletes.
    void freigebenNurMitDemLetztenNutzer()
    {
        QCOMPARE(Wertzeilen::freigeben(Art::Kosten, "1"), Wertzeilen::Freigabe::Behalten);
        QVERIFY(TestUmgebung::sql("DELETE FROM tblereignis WHERE erg_id = 1"));
        QCOMPARE(Wertzeilen::freigeben(Art::Kosten, "1"), Wertzeilen::Freigabe::Behalten);
        QVERIFY(TestUmgebung::sql("DELETE FROM tblereignis WHERE erg_id = 2"));
        QCOMPARE(Wertzeilen::freigeben(Art::Kosten, "1"), Wertzeilen::Freigabe::Geloescht);
        QCOMPARE(zeilen("tblkosten"), 0);
    }

    // Contacts count as users of a photo set as well as events. With both events gone, the contact
    // alone keeps set 1 alive.
    void kontaktHaeltDenSatz()
    {
        QVERIFY(TestUmgebung::sql("INSERT INTO tblkontakt (kon_nachname, foto_id_f, ort_id_f) VALUES ('M', 1, 1)"));
        QVERIFY(TestUmgebung::sql("DELETE FROM tblereignis"));
        QCOMPARE(Wertzeilen::nutzer(Art::Fotos, "1"), 1);
        QCOMPARE(Wertzeilen::freigeben(Art::Fotos, "1"), Wertzeilen::Freigabe::Behalten);
        QCOMPARE(zeilen("tblfotos"), 1);
    }

    // The reserved place has no users and is still kept, so a user count of 0 is not enough to
    // delete it.
    void reservierterOrtBleibt()
    {
        QVERIFY(TestUmgebung::sql("DELETE FROM tblereignis"));
        QCOMPARE(Wertzeilen::nutzer(Art::Ort, Reserviert::KEIN_ORT), 0);
        QCOMPARE(Wertzeilen::freigeben(Art::Ort, Reserviert::KEIN_ORT), Wertzeilen::Freigabe::Behalten);
        QCOMPARE(text("SELECT COUNT(*) FROM tblorte WHERE ort_id = 1"), QString("1"));
    }

    void fehlgeschlageneZaehlungLoeschtNichts()
    {
        // Without this the events would still hold the photo set, and its survival would prove
        // nothing about the failed count.
        QVERIFY(TestUmgebung::sql("DELETE FROM tblereignis"));
        // With the table renamed, the query that counts contacts fails.
        QVERIFY(TestUmgebung::sql("ALTER TABLE tblkontakt RENAME TO tblkontakt_weg"));
        // -1 marks a failed count and must stay distinct from 0, which would allow the row to be
        // deleted.
        QCOMPARE(Wertzeilen::nutzer(Art::Fotos, "1"), -1);
        QCOMPARE(Wertzeilen::freigeben(Art::Fotos, "1"), Wertzeilen::Freigabe::Behalten);
        // The strict form tells the caller, so it can stop instead of going on unsure.
        QCOMPARE(Wertzeilen::freigebenStreng(Art::Fotos, "1"), Wertzeilen::Freigabe::Fehler);
        QCOMPARE(zeilen("tblfotos"), 1);
    }

    // Apart from a failed count, the strict form answers as freigeben does: shared and reserved
    // rows are kept, unused ones deleted. An empty id counts as kept, not as an error.
    void strengeFreigabeWieFreigabe()
    {
        QCOMPARE(Wertzeilen::freigebenStreng(Art::Kosten, "1"), Wertzeilen::Freigabe::Behalten);
        QCOMPARE(Wertzeilen::freigebenStreng(Art::Ort, Reserviert::KEIN_ORT), Wertzeilen::Freigabe::Behalten);
        QCOMPARE(Wertzeilen::freigebenStreng(Art::Kosten, QString()), Wertzeilen::Freigabe::Behalten);
        QVERIFY(TestUmgebung::sql("DELETE FROM tblereignis"));
        QCOMPARE(Wertzeilen::freigebenStreng(Art::Kosten, "1"), Wertzeilen::Freigabe::Geloescht);
        QCOMPARE(zeilen("tblkosten"), 0);
    }

    // The record cannot be re-pointed: it keeps its row, and the row made for it is gone again.
    void fehlgeschlagenesUmhaengenHinterlaesstNichts()
    {
        // The trigger aborts every UPDATE on the events but leaves tblkosten writable, so the new
        // cost row can be inserted before the re-pointing fails.
        QVERIFY(TestUmgebung::sql("CREATE TRIGGER sperre BEFORE UPDATE ON tblereignis "
                                  "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
        // An empty id reports the failure, so callers must check for it before using the result.
        QCOMPARE(Wertzeilen::aendern(Art::Kosten, EREIGNIS_KOSTEN, "1", "1",
                                     {{"kostWae_id_f", "2"}, {"bezArt_id_f", "3"},
                                      {"kost_betrag", "99"}, {"kost_betragEuro", "99"}}),
                 QString());
        QCOMPARE(kostenVon("1"), QString("12.5|1|2"));
        QCOMPARE(zeilen("tblkosten"), 1);
    }

    // An UPDATE that matches no record is no SQL error, so success has to be judged by whether
    // record 77 was really changed. The row with amount 99 must not remain without a user.
    void unbekannterSatzWirdNichtUmgehaengt()
    {
        QCOMPARE(Wertzeilen::aendern(Art::Kosten, EREIGNIS_KOSTEN, "77", "1",
                                     {{"kostWae_id_f", "2"}, {"bezArt_id_f", "3"},
                                      {"kost_betrag", "99"}, {"kost_betragEuro", "99"}}),
                 QString());
        QCOMPARE(zeilen("tblkosten"), 1);
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so its generated moc code has to be included
// after it.
KAVI_TEST_MAIN(TestWertzeilen)
#include "tst_wertzeilen.moc"
