// The consumption calculation without a window: refuelling rows in, result or refusal out.
#include "testumgebung.h"
#include "verbrauchsrechnung.h"

using namespace Verbrauchsrechnung;

namespace {
// "day km litres euro [flags]" per row, rows split by ";": km or euro "-" is none; flags T partial,
// L cost gap, N series restart. Days are in May 2024.
QList<Tankung> zeilen(const QString &text)
{
    QList<Tankung> liste;
    // Empty parts are skipped here and between the fields, so the blank after a ";" does no harm
    // and an empty text gives an empty list, as the row "keine Zeile" needs.
    for (const QString &teil : text.split(';', Qt::SkipEmptyParts)) {
        const QStringList f = teil.split(' ', Qt::SkipEmptyParts);
        Tankung t;
        // The day is appended as text and must have two digits, so that it equals what tag()
        // builds for the span.
        t.datum = "2024-05-" + f.at(0);
        t.km = f.at(1) == "-" ? QString() : f.at(1);
        // The litres stay raw text, which lets a row carry "40,0" or "inf" and leaves the parsing
        // to the calculation.
        t.liter = f.at(2);
        // A euro text that is no number stays text, as the database keeps it.
        bool zahl = false;
        const double euro = f.at(3).toDouble(&zahl);
        t.euro = f.at(3) == "-" ? QVariant() : zahl ? QVariant(euro) : QVariant(f.at(3));
        // value() gives an empty string when the fifth field is missing, where at() would be out
        // of range; a row without flags is thus a full tank with no gap and no restart.
        const QString flags = f.value(4);
        t.voll = !flags.contains('T');
        t.kostenLuecke = flags.contains('L');
        t.neustart = flags.contains('N');
        liste << t;
    }
    return liste;
}

QString tag(int t)
{
    // Pads to two digits: tag(1) is "2024-05-01", tag(11) is "2024-05-11".
    return QString("2024-05-%1").arg(t, 2, 10, QChar('0'));
}
} // namespace

// The tables feed short row texts through zeilen() and tag() into the calculation. Refusals and
// marks travel as int, so the columns need no metatype of their own.
class TestVerbrauchsrechnung : public QObject
{
    Q_OBJECT

private slots:
    void rechnen_data()
    {
        QTest::addColumn<QString>("zeilen");
        QTest::addColumn<bool>("gas");
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("bis");
        QTest::addColumn<int>("verweigerung");
        QTest::addColumn<QStringList>("felder"); // distance, litres, euro, consumption, cost per litre
        QTest::addColumn<int>("luecken");
        QTest::addColumn<int>("neustarts");

        const int ok = int(Verweigerung::Keine);
        const QStringList keine;
        // The first full tank only sets the start, its 50 l and 80 € do not count: 900 - 500 = 400
        // km, 40 l, 64 €, 40 / 400 * 100 = 10,00 and 64 / 40 = 1,600.
        const QStringList diesel = {"400", "40,00", "64,00", "10,00", "1,600"};
        QTest::newRow("Diesel 500/900") << "01 500 50.0 80.00; 11 900 40.0 64.00" << false << 1 << 11 << ok << diesel
                                        << 0 << 0;
        // Gas is reckoned per day and leaves the distance empty: 20 + 10 = 30 l and 15 + 8 = 23 €
        // over the 20 days from 1 to 21 give 1,50 and 23 / 30 = 0,767.
        QTest::newRow("Gas Tag 1/11/21") << "01 - 11.0 9.00; 11 - 20.0 15.00; 21 - 10.0 8.00" << true << 1 << 21
                                         << ok << QStringList{"", "30,00", "23,00", "1,50", "0,767"} << 0 << 0;
        // The restart moves the start to day 11, so only the last row counts: 10 l in 10 days, 8 €
        // for 10 l.
        QTest::newRow("Gas Neustart Tag 11") << "01 - 11.0 9.00; 11 - 20.0 15.00 N; 21 - 10.0 8.00" << true << 1
                                             << 21 << ok << QStringList{"", "10,00", "8,00", "1,00", "0,800"} << 0
                                             << 1;
        // A restart on the row that starts the block anyway changes no figure, but it is still
        // counted.
        QTest::newRow("Neustart erste Zeile") << "01 500 50.0 80.00 N; 11 900 40.0 64.00" << false << 1 << 11 << ok
                                              << diesel << 0 << 1;
        // The block begins at the restart with km 500: 900 - 500 = 400 km, 40 + 50 = 90 l, 90 /
        // 400 * 100 = 22,50.
        QTest::newRow("Neustart Mitte")
            << "01 100 10 10; 05 300 20 20; 10 500 30 30 N; 15 700 40 40; 20 900 50 50" << false << 1 << 20 << ok
            << QStringList{"400", "90,00", "90,00", "22,50", "1,000"} << 0 << 1;
        // Start and end of the block fall on the same row, so the distance is 0 and the result is
        // refused.
        QTest::newRow("Neustart letzte Zeile") << "01 500 50 80; 11 900 40 64 N" << false << 1 << 11
                                               << int(Verweigerung::KmDifferenz) << keine << 0 << 1;
        // Gas has no distance to refuse, so the same case gives a result: over 0 days the
        // consumption is a dash and the sums are 0.
        QTest::newRow("Gas Neustart letzte Zeile") << "01 - 11 9; 11 - 20 15; 21 - 10 8 N" << true << 1 << 21 << ok
                                                   << QStringList{"", "0,00", "0,00", "—", "0,000"} << 0 << 1;
        // The cost of the start row is not part of the sum, so a gap there leaves the figures
        // alone and only raises the counter.
        QTest::newRow("Kostenluecke Startzeile") << "01 500 50.0 - L; 11 900 40.0 64.00" << false << 1 << 11 << ok
                                                 << diesel << 1 << 0;
        // Cost per litre over the litres whose cost is known: 45 € for 30 l, not for 50 l.
        QTest::newRow("Kostenluecke spaeter") << "01 500 50 80; 06 700 20 - L; 11 900 30 45" << false << 1 << 11
                                              << ok << QStringList{"400", "50,00", "45,00", "12,50", "1,500"} << 1
                                              << 0;
        // With the gap flag the 30 € of day 6 are ignored as well: still 45 € for 30 l, while the
        // consumption uses all 50 l.
        QTest::newRow("Kostenluecke mit Betrag") << "01 500 50 80; 06 700 20 30 L; 11 900 30 45" << false << 1 << 11
                                                 << ok << QStringList{"400", "50,00", "45,00", "12,50", "1,500"}
                                                 << 1 << 0;
        // A missing cost without the flag is left out of the cost per litre in the same way, but
        // the gap counter stays 0.
        QTest::newRow("ohne Kostenzeile") << "01 500 50 80; 06 700 20 -; 11 900 30 45" << false << 1 << 11 << ok
                                          << QStringList{"400", "50,00", "45,00", "12,50", "1,500"} << 0 << 0;
        // With no litre of known cost the cost per litre is shown as 0,000 instead of being
        // divided by 0.
        QTest::newRow("alle ohne Kosten") << "01 500 50 -; 11 900 40 - L" << false << 1 << 11 << ok
                                          << QStringList{"400", "40,00", "0,00", "10,00", "0,000"} << 1 << 0;
        // A partial fill between two full tanks counts in full: 20 + 30 = 50 l and 30 + 45 = 75 €.
        QTest::newRow("Teilbetankung dazwischen") << "01 500 50 80; 06 700 20 30 T; 11 900 30 45" << false << 1
                                                  << 11 << ok
                                                  << QStringList{"400", "50,00", "75,00", "12,50", "1,500"} << 0 << 0;
        // The partial fill lies on the end day but after the last full tank, so neither its km nor
        // its litres enter the result.
        QTest::newRow("Teilbetankung nach letzter Volltankung")
            << "01 500 50.0 80.00; 11 900 40.0 64.00; 11 1000 20 30 T" << false << 1 << 11 << ok << diesel << 0 << 0;
        // A partial fill cannot start a block: it begins at the next full tank, day 10 with km
        // 500, whose own 30 l do not count, leaving 400 km and 50 l.
        QTest::newRow("Neustart auf Teilbetankung")
            << "01 100 10 10; 05 300 20 20; 08 400 15 15 TN; 10 500 30 30; 20 900 50 50" << false << 1 << 20 << ok
            << QStringList{"400", "50,00", "50,00", "12,50", "1,000"} << 0 << 1;
        // No full tank follows the restart, so there is no block at all; the restart is counted
        // even so.
        QTest::newRow("Neustart auf Teilbetankung am Ende")
            << "01 500 50 80; 11 900 40 64; 11 1000 20 30 TN" << false << 1 << 11 << int(Verweigerung::KeinBlock)
            << keine << 0 << 1;
        // 5 + 20 = 25 l and 4 + 15 = 19 € over 10 days: 2,50 per day and 19 / 25 = 0,760.
        QTest::newRow("Gas mit Teilbetankung") << "01 - 11.0 9.00; 05 - 5.0 4.00 T; 11 - 20.0 15.00" << true << 1
                                               << 11 << ok << QStringList{"", "25,00", "19,00", "2,50", "0,760"} << 0
                                               << 0;
        QTest::newRow("Startkm 0") << "01 0 50 80; 11 900 40 64" << false << 1 << 11 << int(Verweigerung::KmNull)
                                   << keine << 0 << 0;
        QTest::newRow("Endkm 0") << "01 500 50 80; 11 0 40 64" << false << 1 << 11 << int(Verweigerung::KmNull)
                                 << keine << 0 << 0;
        QTest::newRow("km fallend") << "01 900 50 80; 11 500 40 64" << false << 1 << 11
                                    << int(Verweigerung::KmDifferenz) << keine << 0 << 0;
        // Equal km are refused like falling ones, since the consumption divides by the distance.
        QTest::newRow("km gleich") << "01 900 50 80; 11 900 40 64" << false << 1 << 11
                                   << int(Verweigerung::KmDifferenz) << keine << 0 << 0;
        QTest::newRow("keine km") << "01 - 50 80; 11 - 40 64" << false << 1 << 11 << int(Verweigerung::KeineKm)
                                  << keine << 0 << 0;
        // The rows refused just before for want of km are enough for gas: 40 l in 10 days are
        // 4,00.
        QTest::newRow("Gas ohne km") << "01 - 50 80; 11 - 40 64" << true << 1 << 11 << ok
                                     << QStringList{"", "40,00", "64,00", "4,00", "1,600"} << 0 << 0;
        QTest::newRow("eine Zeile") << "01 500 50 80" << false << 1 << 11 << int(Verweigerung::NurEineTankung)
                                    << keine << 0 << 0;
        // Only full tanks count towards the two that are needed.
        QTest::newRow("eine Volltankung und Teilbetankung") << "01 500 50 80; 05 600 10 10 T" << false << 1 << 11
                                                            << int(Verweigerung::NurEineTankung) << keine << 0 << 0;
        QTest::newRow("keine Zeile") << "" << false << 1 << 11 << int(Verweigerung::KeineTankung) << keine << 0 << 0;
        QTest::newRow("nur Teilbetankungen") << "02 500 50 80 T; 05 600 10 10 T" << false << 1 << 11
                                             << int(Verweigerung::KeineTankung) << keine << 0 << 0;
        // The span itself is refused, although two usable rows are there.
        QTest::newRow("gleiches Datum") << "01 500 50 80; 01 900 40 64" << false << 1 << 1
                                        << int(Verweigerung::GleichesDatum) << keine << 0 << 0;
        QTest::newRow("Ende vor Start") << "01 500 50 80; 11 900 40 64" << false << 11 << 1
                                        << int(Verweigerung::EndeVorStart) << keine << 0 << 0;
        // A text that is no number counts as 0 l and does not refuse the result; 64 € over 0 l
        // then show 0,000.
        QTest::newRow("Liter mit Komma zaehlen 0") << "01 500 50 80; 11 900 40,0 64" << false << 1 << 11 << ok
                                                   << QStringList{"400", "0,00", "64,00", "0,00", "0,000"} << 0 << 0;
        QTest::newRow("Liter mit Kommagruppe zaehlen 0")
            << "01 500 50 80; 11 900 1,234 64" << false << 1 << 11 << ok
            << QStringList{"400", "0,00", "64,00", "0,00", "0,000"} << 0 << 0;
        // "inf" would parse as a double, but it has to count as 0 too, or it would spread through
        // the sums.
        QTest::newRow("Liter inf zaehlen 0") << "01 500 50 80; 11 900 inf 64" << false << 1 << 11 << ok
                                             << QStringList{"400", "0,00", "64,00", "0,00", "0,000"} << 0 << 0;
        QTest::newRow("Euro mit Kommagruppe zaehlt 0")
            << "01 500 50 80; 11 900 40 1,234" << false << 1 << 11 << ok
            << QStringList{"400", "40,00", "0,00", "10,00", "0,000"} << 0 << 0;
        QTest::newRow("Euro mit Komma zaehlt 0") << "01 500 50 80; 11 900 40 64,5" << false << 1 << 11 << ok
                                                 << QStringList{"400", "40,00", "0,00", "10,00", "0,000"} << 0 << 0;
        // Both counters cover the whole span, the rows before the restart included.
        QTest::newRow("Zaehler ueber den Zeitraum")
            << "01 100 10 - L; 05 300 20 20 N; 10 500 30 - L; 15 700 40 40 N; 20 900 50 50" << false << 1 << 20 << ok
            << QStringList{"200", "50,00", "50,00", "25,00", "1,000"} << 2 << 2;
    }
    void rechnen()
    {
        QFETCH(QString, zeilen);
        QFETCH(bool, gas);
        QFETCH(int, von);
        QFETCH(int, bis);
        QFETCH(int, verweigerung);
        QFETCH(QStringList, felder);
        QFETCH(int, luecken);
        QFETCH(int, neustarts);

        // The fetched variable "zeilen" hides the helper of that name and this slot hides the
        // calculation, hence the two qualified calls.
        const Ergebnis e = Verbrauchsrechnung::rechnen(tag(von), tag(bis), ::zeilen(zeilen), gas);
        QCOMPARE(int(e.verweigerung), verweigerung);
        // A refused result has no texts to compare; its rows in the table carry an empty list.
        if (e.ok()) {
            QCOMPARE(QStringList({e.streckeText, e.literText, e.euroText, e.verbrauchText, e.euroProLiterText}),
                     felder);
        }
        // These two refusals concern the span alone, so the counters are left unchecked for them;
        // for the other refusals they must still be right.
        if (verweigerung != int(Verweigerung::GleichesDatum) && verweigerung != int(Verweigerung::EndeVorStart)) {
            QCOMPARE(e.luecken, luecken);
            QCOMPARE(e.neustarts, neustarts);
        }
    }

    // What is missing comes first: the kind, then a date, then the span itself.
    void auswahlPruefen_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("bis");
        QTest::addColumn<int>("verweigerung");
        // Everything is missing here, and the kind is the one reported.
        QTest::newRow("nichts") << "" << "" << "" << int(Verweigerung::KeineSpritart);
        QTest::newRow("Daten ohne Art") << "" << "2024-05-01" << "2024-05-11" << int(Verweigerung::KeineSpritart);
        QTest::newRow("Art ohne Daten") << "Diesel" << "" << "" << int(Verweigerung::KeinDatum);
        QTest::newRow("ohne Ende") << "Diesel" << "2024-05-01" << "" << int(Verweigerung::KeinDatum);
        QTest::newRow("gleich") << "Diesel" << "2024-05-01" << "2024-05-01" << int(Verweigerung::GleichesDatum);
        QTest::newRow("verkehrt") << "Gas" << "2024-05-11" << "2024-05-01" << int(Verweigerung::EndeVorStart);
        QTest::newRow("gut") << "Gas" << "2024-05-01" << "2024-05-11" << int(Verweigerung::Keine);
    }
    void auswahlPruefen()
    {
        QFETCH(QString, art);
        QFETCH(QString, von);
        QFETCH(QString, bis);
        QFETCH(int, verweigerung);
        QCOMPARE(int(Verbrauchsrechnung::auswahlPruefen(art, von, bis)), verweigerung);
    }

    void gasTageVomBlockStart()
    {
        const Ergebnis e = Verbrauchsrechnung::rechnen(tag(1), tag(21), zeilen("01 - 11.0 9.00; 11 - 20.0 15.00 N; 21 - 10.0 8.00"), true);
        // The days run from the restart to the end, 21 - 11 = 10, and not over the 20 days of the
        // chosen span.
        QCOMPARE(e.blockStart, tag(11));
        QCOMPARE(e.tage, 10);
    }

    // The first full tank carries the start mark, even with a restart on it; a later restart its own.
    void markierungen_data()
    {
        QTest::addColumn<QString>("zeilen");
        QTest::addColumn<QList<int>>("marken");
        // The marks are compared as a list with one entry per row, in the order of the rows, the
        // uncounted ones included.
        const int keine = int(Markierung::Keine), start = int(Markierung::Start), neu = int(Markierung::Neustart),
                  teil = int(Markierung::Teil), nicht = int(Markierung::TeilNichtGezaehlt);
        QTest::newRow("einfach") << "01 500 50 80; 11 900 40 64" << QList<int>{start, keine};
        QTest::newRow("Neustart erste Zeile") << "01 500 50 80 N; 11 900 40 64" << QList<int>{start, keine};
        // Rows before the restart keep their marks: the first one is still the start, although the
        // block begins at the third.
        QTest::newRow("Neustart Mitte") << "01 100 10 10; 05 300 20 20; 10 500 30 30 N; 15 700 40 40"
                                        << QList<int>{start, keine, neu, keine};
        // The same flag gives two marks: day 6 lies between full tanks and counts, day 12 follows
        // the last one and does not.
        QTest::newRow("Teilbetankungen") << "01 500 50 80; 06 700 20 30 T; 11 900 30 45; 12 950 10 15 T"
                                         << QList<int>{start, teil, keine, nicht};
        // Only the partial fill after the restart is counted; the one of day 3 lies before the
        // block.
        QTest::newRow("Teilbetankung vor dem Block")
            << "01 100 10 10; 03 200 5 5 T; 05 300 20 20 N; 08 400 15 15 T; 10 500 30 30"
            << QList<int>{start, nicht, neu, teil, keine};
        QTest::newRow("Teilbetankung vor erster Volltankung") << "01 450 5 5 T; 01 500 50 80; 11 900 40 64"
                                                              << QList<int>{nicht, start, keine};
    }
    void markierungen()
    {
        QFETCH(QString, zeilen);
        QFETCH(QList<int>, marken);
        const Ergebnis e = Verbrauchsrechnung::rechnen(tag(1), tag(20), ::zeilen(zeilen), false);
        QList<int> ist;
        for (Markierung m : e.markierungen)
            ist << int(m);
        QCOMPARE(ist, marken);
    }

    void teilbetankungNachLetzterVolltankungGezaehlt()
    {
        const Ergebnis e = Verbrauchsrechnung::rechnen(tag(1), tag(11), zeilen("01 500 50 80; 11 900 40 64; 11 950 20 30 T"), false);
        // The partial fill shares day 11 with the last full tank; the order of the rows, not the
        // date, makes it one that comes after.
        QCOMPARE(e.teileNachVoll, 1);
        QCOMPARE(e.blockEnde, tag(11));
    }
};

KAVI_TEST_MAIN(TestVerbrauchsrechnung)
#include "tst_verbrauchsrechnung.moc"
