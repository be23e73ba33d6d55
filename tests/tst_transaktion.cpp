// One save, change or delete with its value rows: everything or nothing.
#include "dbhelfer.h"
#include "testumgebung.h"

#include <QSqlDatabase>

class TestTransaktion : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(TestUmgebung::frischeDatenbank()); }

    void ohneAbschlussZurueckgerollt()
    {
        {
            Transaktion t("test");
            QVERIFY(t.offen());
            QVERIFY(!DbHelfer::einfuegen("tblorte", "ort_id", {{"ort_bezeichnung", "Bergen"}}).isEmpty());
            QCOMPARE(TestUmgebung::anzahl("tblorte"), 2);
        }
        QCOMPARE(TestUmgebung::anzahl("tblorte"), 1);
    }

    void abschliessenBehaelt()
    {
        {
            Transaktion t("test");
            QVERIFY(!DbHelfer::einfuegen("tblorte", "ort_id", {{"ort_bezeichnung", "Bergen"}}).isEmpty());
            QVERIFY(t.abschliessen());
            QVERIFY(!t.offen());
        }
        QCOMPARE(TestUmgebung::anzahl("tblorte"), 2);
    }

    // A commit the database refuses (a deferred constraint) is reported, rolled back, and leaves no
    // transaction open that would make every later save fail.
    void gescheiterterAbschlussRolltZurueck()
    {
        QVERIFY(TestUmgebung::sql("PRAGMA foreign_keys = ON"));
        QVERIFY(TestUmgebung::sql("CREATE TABLE tblprobe (id INTEGER PRIMARY KEY, ort_id_f INTEGER "
                                  "REFERENCES tblorte (ort_id) DEFERRABLE INITIALLY DEFERRED)"));
        {
            Transaktion t("test");
            QVERIFY(t.offen());
            QVERIFY(!DbHelfer::einfuegen("tblorte", "ort_id", {{"ort_bezeichnung", "Bergen"}}).isEmpty());
            QVERIFY(!DbHelfer::einfuegen("tblprobe", "id", {{"ort_id_f", 999}}).isEmpty());
            QVERIFY(!t.abschliessen());
        }
        QCOMPARE(TestUmgebung::anzahl("tblorte"), 1);
        QCOMPARE(TestUmgebung::wert("SELECT COUNT(*) FROM tblprobe").toInt(), 0);
        {
            Transaktion t("test");
            QVERIFY(t.offen());
            QVERIFY(!DbHelfer::einfuegen("tblorte", "ort_id", {{"ort_bezeichnung", "Oslo"}}).isEmpty());
            QVERIFY(t.abschliessen());
        }
        QCOMPARE(TestUmgebung::anzahl("tblorte"), 2);
    }

    // A transaction that is already running belongs to someone else: this one never begins.
    void laufendeTransaktionWirdNichtUebernommen()
    {
        QSqlDatabase db = QSqlDatabase::database();
        QVERIFY(db.transaction());
        {
            Transaktion t("test");
            QVERIFY(!t.offen());
            QVERIFY(!t.abschliessen());
        }
        QVERIFY(!DbHelfer::einfuegen("tblorte", "ort_id", {{"ort_bezeichnung", "Oslo"}}).isEmpty());
        QVERIFY(db.commit());
        QCOMPARE(TestUmgebung::anzahl("tblorte"), 2);
    }
};

KAVI_TEST_MAIN(TestTransaktion)
#include "tst_transaktion.moc"
