// Tables whose rows carry photo and text lists read them in the one query of the table, not one query
// per row: the number of statements a load runs does not grow with the number of rows.
#include "mainabfragen.h"
#include "maintrip.h"
#include "fensterhilfe.h"
#include "testumgebung.h"

#include <QComboBox>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QTableView>
#include <sqlite3.h>

namespace {
int s_anweisungen = 0;

int zaehle(unsigned, void *, void *, void *)
{
    ++s_anweisungen;
    return 0;
}

bool spurAn(bool an)
{
    const QVariant handle = QSqlDatabase::database().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3 *db = *static_cast<sqlite3 *const *>(handle.constData());
    return db && sqlite3_trace_v2(db, an ? SQLITE_TRACE_STMT : 0, an ? zaehle : nullptr, nullptr) == SQLITE_OK;
}

// One trip "Island" with `etappen` day legs, each with its place and a photo-and-text set of its own.
bool reiseMitEtappen(int etappen)
{
    if (!TestUmgebung::sql("INSERT INTO tblreise (reise_id, reise_bezeichnung) VALUES (50, 'Island')"))
        return false;
    for (int i = 0; i < etappen; ++i) {
        const int id = 100 + i;
        const QString datum = QDate(2024, 6, 1).addDays(i).toString("yyyy-MM-dd");
        if (!TestUmgebung::sql("INSERT INTO tblorte (ort_id, ort_bezeichnung) VALUES (?, ?)", {id, "Ort " + QString::number(i)})
            || !TestUmgebung::sql("INSERT INTO tblfotos (foto_id, foto_liste, foto_texte) VALUES (?, ?, ?)",
                                  {id, QString("f%1.jpg,").arg(i), QString("t%1.pdf,").arg(i)})
            || !TestUmgebung::sql("INSERT INTO tblreisetagestrip (trip_id, trip_von, trip_bis, trip_startKm, trip_zielKm, "
                                  "trip_tagesKm, trip_gesamtKm) VALUES (?, 'a', 'b', ?, ?, 100, ?)",
                                  {id, 1000 + 100 * i, 1100 + 100 * i, 100 * (i + 1)})
            || !TestUmgebung::sql("INSERT INTO tblereignis (erg_id, reise_id_f, ort_id_f, trip_id_f, foto_id_f, "
                                  "erg_dat_von, erg_km) VALUES (?, 50, ?, ?, ?, ?, ?)",
                                  {id, id, id, id, datum, 1100 + 100 * i}))
            return false;
    }
    return true;
}

} // namespace

class TestAnweisungszahl : public QObject
{
    Q_OBJECT

    // Statements run while the trip "Island" is chosen in the window's trip list.
    template <typename Fenster>
    int anweisungenBeimWaehlen(int etappen, const QString &knopf)
    {
        if (!TestUmgebung::frischeDatenbank() || !reiseMitEtappen(etappen))
            return -1;
        Fenster fenster(nullptr);
        fenster.show();
        if (!knopf.isEmpty())
            Fensterhilfe::kind<QPushButton>(fenster, knopf)->click();
        QComboBox *reisen = Fensterhilfe::kind<QComboBox>(fenster, "comboTripReise");
        const int island = reisen->findText("Island");
        if (island < 0)
            return -2;
        reisen->setCurrentIndex(island == 0 ? -1 : 0);
        s_anweisungen = 0;
        if (!spurAn(true))
            return -3;
        reisen->setCurrentIndex(island);
        spurAn(false);
        // The table must really list the legs, or the count proves nothing.
        QTableView *tabelle = Fensterhilfe::kind<QTableView>(fenster, "tableTrip");
        if (!tabelle || !tabelle->model() || tabelle->model()->rowCount() != etappen)
            return -4;
        return s_anweisungen;
    }

private slots:
    void abfrageTagestrips()
    {
        const int wenige = anweisungenBeimWaehlen<MainAbfragen>(2, "pushTagestrip");
        const int viele = anweisungenBeimWaehlen<MainAbfragen>(25, "pushTagestrip");
        QVERIFY2(wenige > 0, qPrintable(QString::number(wenige)));
        QCOMPARE(viele, wenige);
    }

    void tagestripFenster()
    {
        const int wenige = anweisungenBeimWaehlen<MainTrip>(2, QString());
        const int viele = anweisungenBeimWaehlen<MainTrip>(25, QString());
        QVERIFY2(wenige > 0, qPrintable(QString::number(wenige)));
        QCOMPARE(viele, wenige);
    }
};

KAVI_TEST_MAIN(TestAnweisungszahl)
#include "tst_anweisungszahl.moc"
