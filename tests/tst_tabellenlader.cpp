// Record tables: read-only, keys first and hidden, terms in the interface language, one query.
#include "tabellenlader.h"
#include "testumgebung.h"
#include "zahlen.h"

#include <QHeaderView>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QTranslator>

namespace {
const QList<Tabellenspalte> SPALTEN = {Tabellenspalte::schluessel(), Tabellenspalte::schluessel(),
                                       Tabellenspalte::begriff("Vivar"), Tabellenspalte::zahl("Betrag"),
                                       Tabellenspalte::text("Fotos")};

// Trip costs of one trip with their photo list, from one joined query.
const char *SQL = "SELECT e.erg_id, e.foto_id_f, r.reise_bezeichnung, k.kost_betrag, f.foto_liste "
                  "FROM tblereignis e JOIN tblreise r ON r.reise_id = e.reise_id_f "
                  "JOIN tblkosten k ON k.kost_id = e.kost_id_f LEFT JOIN tblfotos f ON f.foto_id = e.foto_id_f "
                  "WHERE e.reise_id_f = ? ORDER BY e.erg_id";

// Sixty rows of few different texts: the long text fits the third column (row 0) but wraps in the
// narrow second one (row 59, beyond the rows a shown view measures for the width); some remarks have
// two lines.
const QList<Tabellenspalte> SPALTEN_FIT = {Tabellenspalte::schluessel(), Tabellenspalte::text("Ort"),
                                           Tabellenspalte::text("Ziel"), Tabellenspalte::text("Bemerkungen"),
                                           Tabellenspalte::zahl("Betrag")};
const char *SQL_FIT =
    "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 59) "
    "SELECT i, CASE WHEN i = 59 THEN 'Stellplatz am Hafen Innsbruck' ELSE 'kurz' END, "
    "CASE WHEN i = 0 THEN 'Stellplatz am Hafen Innsbruck' ELSE 'Hafen' END, "
    "CASE WHEN i % 7 = 3 THEN 'zwei' || char(10) || 'Zeilen' ELSE 'Parkgebühr' END, (i % 5) * 1.5 FROM n";

// Column widths, then row heights.
QList<int> masse(const QTableView &ansicht)
{
    QList<int> m;
    for (int c = 0; c < ansicht.model()->columnCount(); ++c)
        m << ansicht.columnWidth(c);
    for (int r = 0; r < ansicht.model()->rowCount(); ++r)
        m << ansicht.rowHeight(r);
    return m;
}

// Fitted as Qt fits a view of its own: every cell measured.
void selbstEingepasst(QTableView &ansicht)
{
    ansicht.resizeColumnsToContents();
    ansicht.resizeRowsToContents();
}

// Sixty rows for the row heights: every cell one line, or a few rows higher by a wrapping text beyond the
// measured rows (at spaces, hyphens or a slash; a long word without one stays a line), a script the
// view's font lacks, a line break, empty and missing texts.
const char *SQL_EINZEILIG =
    "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 59) "
    "SELECT i, 'Hafen ' || (i % 4), CASE WHEN i % 3 = 0 THEN 'Parkgebühr' ELSE 'Fähre' END, "
    "CASE WHEN i % 2 THEN '' ELSE NULL END, (i % 5) * 1.5 FROM n";
const char *SQL_GEMISCHT =
    "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 59) "
    "SELECT i, CASE WHEN i = 45 THEN 'Stellplatz am Hafen Innsbruck' WHEN i = 46 THEN 'Stellplatz-am-Hafen-Innsbruck' "
    "WHEN i = 47 THEN 'Stellplatzamhafeninnsbruck' WHEN i = 48 THEN 'kurz/lang' ELSE 'kurz' END, "
    "CASE WHEN i = 30 THEN '東京 ☀ مرحبا' WHEN i = 31 THEN 'ก่อน' ELSE 'Hafen' END, "
    "CASE WHEN i % 2 THEN '' ELSE NULL END, CASE WHEN i = 50 THEN 'a' || char(10) || 'b' ELSE '1,5' END FROM n";

// Row marks as the windows set them: some size nothing, some size the cell.
enum class Marke { Keine, Hintergrund, GrosseSchrift, Ausrichtung };

Zeilenmarke zeilenmarke(Marke art)
{
    if (art == Marke::Keine)
        return {};
    return [art](const QSqlQuery &zeile, const QList<QStandardItem *> &zellen) {
        if (zeile.value(0).toInt() % 9 != 4)
            return;
        for (QStandardItem *zelle : zellen) {
            if (art == Marke::Hintergrund) {
                zelle->setBackground(Qt::yellow);
                zelle->setToolTip("markiert");
            } else if (art == Marke::GrosseSchrift) {
                QFont schrift = zelle->font();
                schrift.setPixelSize(30);
                zelle->setFont(schrift);
            } else {
                zelle->setTextAlignment(Qt::AlignRight | Qt::AlignBottom);
            }
        }
    };
}

// Two shown views of the same model that measure only a few rows for the column widths.
struct ZweiAnsichten
{
    QStandardItemModel modell;
    QTableView unsere;
    QTableView eigene;

    bool zeigen(const char *sql = SQL_FIT, Marke marke = Marke::Keine, const QString &stil = {})
    {
        if (!Tabellenlader::laden(&modell, sql, {}, SPALTEN_FIT, zeilenmarke(marke)))
            return false;
        for (QTableView *ansicht : {&unsere, &eigene}) {
            ansicht->setStyleSheet(stil);
            ansicht->resize(500, 300);
            ansicht->horizontalHeader()->setResizeContentsPrecision(20);
            ansicht->show();
            if (!QTest::qWaitForWindowExposed(ansicht))
                return false;
        }
        eigene.setModel(&modell);
        eigene.setColumnHidden(0, true);
        Tabellenlader::zeigen(&unsere, &modell, SPALTEN_FIT);
        selbstEingepasst(eigene);
        return true;
    }
};
} // namespace

class TestTabellenlader : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
        QVERIFY(TestUmgebung::sql("INSERT INTO tblreise (reise_id, reise_bezeichnung) VALUES (7, 'Allgemein - Keine Vivar')"));
        QVERIFY(TestUmgebung::sql("INSERT INTO tblkosten (kost_id, kost_betrag) VALUES (1, 80.50), (2, 45.0)"));
        QVERIFY(TestUmgebung::sql("INSERT INTO tblfotos (foto_id, foto_liste) VALUES (3, 'a.jpg,b.jpg,')"));
        QVERIFY(TestUmgebung::sql("INSERT INTO tblereignis (erg_id, reise_id_f, kost_id_f, foto_id_f) VALUES "
                                  "(10, 7, 1, 3), (11, 7, 2, NULL), (12, 1, 2, NULL)"));
    }

    void fuelltLesbarUndVerbirgtSchluessel()
    {
        QStandardItemModel modell;
        QTableView ansicht;
        QVERIFY(Tabellenlader::laden(&modell, SQL, {"7"}, SPALTEN));
        Tabellenlader::zeigen(&ansicht, &modell, SPALTEN);
        QCOMPARE(modell.rowCount(), 2);
        QCOMPARE(modell.headerData(0, Qt::Horizontal).toString(), QString("erg_id"));
        QCOMPARE(modell.headerData(1, Qt::Horizontal).toString(), QString("foto_id_f"));
        QCOMPARE(modell.headerData(3, Qt::Horizontal).toString(), QString("Betrag"));
        QVERIFY(ansicht.isColumnHidden(0));
        QVERIFY(ansicht.isColumnHidden(1));
        QVERIFY(!ansicht.isColumnHidden(2));
        QCOMPARE(modell.item(0, 3)->text(), QString("80,5"));
        QCOMPARE(modell.item(1, 3)->text(), QString("45"));
        QCOMPARE(modell.item(0, 4)->text(), QString("a.jpg,b.jpg,"));
        QCOMPARE(modell.item(1, 4)->text(), QString());
        QCOMPARE(ansicht.editTriggers(), QAbstractItemView::NoEditTriggers);
        for (int r = 0; r < modell.rowCount(); ++r)
            for (int c = 0; c < modell.columnCount(); ++c)
                QVERIFY(!(modell.flags(modell.index(r, c)) & Qt::ItemIsEditable));
    }

    // A money column shows the stored amounts with two decimals; the stored values stay as they are, and
    // an amount with more digits keeps them, so the shown text still finds its cost row.
    void geldSpalteZeigtZweiStellen_data()
    {
        QTest::addColumn<QString>("gespeichert"); // an SQL literal for tblkosten.kost_betragEuro
        QTest::addColumn<QString>("gezeigt");
        QTest::newRow("eine Stelle") << "89.6" << "89,60";
        QTest::newRow("ganz") << "52" << "52,00";
        QTest::newRow("zwei Stellen") << "28.5" << "28,50";
        QTest::newRow("null") << "0" << "0,00";
        QTest::newRow("groß") << "100000" << "100000,00";
        QTest::newRow("drei Stellen") << "1.005" << "1,005";
        QTest::newRow("als Text gespeichert") << "'12.5'" << "12,50";
        QTest::newRow("NULL") << "NULL" << "";
    }
    void geldSpalteZeigtZweiStellen()
    {
        QFETCH(QString, gespeichert);
        QFETCH(QString, gezeigt);
        QVERIFY(TestUmgebung::sql("INSERT INTO tblkosten (kost_id, kost_betragEuro) VALUES (9, " + gespeichert + ")"));
        const QString vorher = TestUmgebung::stand({"tblkosten"});
        QStandardItemModel modell;
        QVERIFY(Tabellenlader::laden(&modell, "SELECT kost_id, kost_betragEuro FROM tblkosten WHERE kost_id = 9", {},
                                     {Tabellenspalte::schluessel(), Tabellenspalte::geld("Euro")}));
        QCOMPARE(modell.item(0, 1)->text(), gezeigt);
        QCOMPARE(TestUmgebung::stand({"tblkosten"}), vorher);
        // As the cost panel looks a listed cost up: by the shown amount, bound as text.
        if (!gezeigt.isEmpty())
            QCOMPARE(TestUmgebung::wert("SELECT COUNT(*) FROM tblkosten WHERE kost_id = 9 AND kost_betragEuro = ?",
                                        {Zahlen::zuDb(gezeigt)})
                         .toInt(),
                     1);
    }

    // Each different text is measured once while fitting; the sizes are the ones of measuring every cell.
    void passtEinWieJedeZelleGemessen()
    {
        ZweiAnsichten a;
        QVERIFY(a.zeigen());
        QCOMPARE(masse(a.unsere), masse(a.eigene));
        QVERIFY(a.unsere.rowHeight(59) > a.unsere.rowHeight(1));
        QVERIFY(a.unsere.rowHeight(3) > a.unsere.rowHeight(1));
        QCOMPARE(a.unsere.rowHeight(0), a.unsere.rowHeight(1));
    }

    // Row heights known ahead from each different text of a column are the ones of measuring every row;
    // cells whose font or alignment a mark set are measured as usual.
    void zeilenhoehenWieJedeZeileGemessen_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("marke");
        QTest::addColumn<bool>("gleichHoch");
        QTest::addColumn<QString>("stil");
        const QString einzeilig(SQL_EINZEILIG), gemischt(SQL_GEMISCHT), umbrechend(SQL_FIT);
        // Padded cells are higher than the row numbers beside them, so each cell's height shows.
        const QString gepolstert("QTableView::item { padding: 12px; }");
        // The view's font from its own style sheet, as a window sets it.
        const QString schrift("QTableView { background-color: white; font: bold 16px; }");
        QTest::newRow("einzeilig") << einzeilig << int(Marke::Keine) << true << QString();
        QTest::newRow("einzeilig, Schrift der Ansicht") << einzeilig << int(Marke::Keine) << true << schrift;
        QTest::newRow("gemischt, Schrift der Ansicht") << gemischt << int(Marke::Hintergrund) << false << schrift;
        QTest::newRow("einzeilig, gepolstert") << einzeilig << int(Marke::Hintergrund) << true << gepolstert;
        QTest::newRow("einzeilig, Hintergrund") << einzeilig << int(Marke::Hintergrund) << true << QString();
        QTest::newRow("einzeilig, große Schrift") << einzeilig << int(Marke::GrosseSchrift) << false << QString();
        QTest::newRow("einzeilig, Ausrichtung") << einzeilig << int(Marke::Ausrichtung) << true << QString();
        QTest::newRow("gemischt") << gemischt << int(Marke::Keine) << false << QString();
        QTest::newRow("gemischt, gepolstert") << gemischt << int(Marke::Keine) << false << gepolstert;
        QTest::newRow("gemischt, Hintergrund") << gemischt << int(Marke::Hintergrund) << false << QString();
        QTest::newRow("gemischt, große Schrift") << gemischt << int(Marke::GrosseSchrift) << false << QString();
        QTest::newRow("umbrechend") << umbrechend << int(Marke::Hintergrund) << false << QString();
    }

    void zeilenhoehenWieJedeZeileGemessen()
    {
        QFETCH(QString, sql);
        QFETCH(int, marke);
        QFETCH(bool, gleichHoch);
        QFETCH(QString, stil);
        const QByteArray text = sql.toUtf8();
        ZweiAnsichten a;
        QVERIFY(a.zeigen(text.constData(), Marke(marke), stil));
        QCOMPARE(masse(a.unsere), masse(a.eigene));
        bool alleGleich = true;
        for (int r = 1; r < a.modell.rowCount(); ++r)
            alleGleich = alleGleich && a.unsere.rowHeight(r) == a.unsere.rowHeight(0);
        QCOMPARE(alleGleich, gleichHoch);
        // Fitted again on the same rows, nothing changes.
        Tabellenlader::anpassen(&a.unsere);
        QCOMPARE(masse(a.unsere), masse(a.eigene));
    }

    // After the fitting the view measures as usual: a later change of the cells' look is seen.
    void merktSichNichtsUeberDasEinpassenHinaus()
    {
        ZweiAnsichten a;
        QVERIFY(a.zeigen());
        const int vorher = a.unsere.rowHeight(1);
        for (QTableView *ansicht : {&a.unsere, &a.eigene}) {
            ansicht->setStyleSheet("QTableView::item { padding: 12px; }");
            selbstEingepasst(*ansicht);
        }
        QVERIFY(a.unsere.rowHeight(1) > vorher);
        QCOMPARE(masse(a.unsere), masse(a.eigene));
    }

    void wirdGanzNeuGebaut()
    {
        QStandardItemModel modell;
        QVERIFY(Tabellenlader::laden(&modell, SQL, {"7"}, SPALTEN));
        QVERIFY(Tabellenlader::laden(&modell, SQL, {"1"}, SPALTEN));
        QCOMPARE(modell.rowCount(), 1);
        QCOMPARE(modell.item(0, 0)->text(), QString("12"));
    }

    void begriffInDerSpracheDerOberflaeche()
    {
        QTranslator englisch;
        QVERIFY(englisch.load(":/i18n/kavi_en_US.qm"));
        QCoreApplication::installTranslator(&englisch);
        QStandardItemModel modell;
        const bool geladen = Tabellenlader::laden(&modell, SQL, {"7"}, SPALTEN);
        QCoreApplication::removeTranslator(&englisch);
        QVERIFY(geladen);
        QCOMPARE(modell.item(0, 2)->text(), QString("General - no trip"));
    }

    void begriffslisteInDerSpracheDerOberflaeche()
    {
        QVERIFY(TestUmgebung::sql("INSERT INTO tblreisetagestrip (trip_id, wetter_allg) VALUES (1, 'sonnig,Regen'), "
                                  "(2, NULL)"));
        const QList<Tabellenspalte> spalten = {Tabellenspalte::schluessel(), Tabellenspalte::begriffe("Wetter")};
        const char *sql = "SELECT trip_id, wetter_allg FROM tblreisetagestrip ORDER BY trip_id";
        QTranslator englisch;
        QVERIFY(englisch.load(":/i18n/kavi_en_US.qm"));
        QStandardItemModel modell;
        QVERIFY(Tabellenlader::laden(&modell, sql, {}, spalten));
        QCOMPARE(modell.item(0, 1)->text(), QString("sonnig, Regen"));
        QCOMPARE(modell.item(1, 1)->text(), QString());
        QCoreApplication::installTranslator(&englisch);
        const bool geladen = Tabellenlader::laden(&modell, sql, {}, spalten);
        QCoreApplication::removeTranslator(&englisch);
        QVERIFY(geladen);
        QCOMPARE(modell.item(0, 1)->text(), QString("sunny, rainy"));
    }

    void fehlerLeertUndMeldetDenText()
    {
        QStandardItemModel modell;
        QVERIFY(Tabellenlader::laden(&modell, SQL, {"7"}, SPALTEN));
        QString fehler;
        QVERIFY(!Tabellenlader::laden(&modell, "SELECT gibtsnicht FROM tblereignis", {}, SPALTEN, &fehler));
        QCOMPARE(modell.rowCount(), 0);
        QVERIFY(fehler.contains("gibtsnicht"));
    }
};

KAVI_TEST_MAIN(TestTabellenlader)
#include "tst_tabellenlader.moc"
