/*
 * Works out distance, litres, cost and consumption for one block of refuellings between two full
 * tanks. rechnen() checks the span, counts the row flags, lets blockSuchen() find the block in a
 * single pass and markieren() label the rows, and only then decides whether the block can be
 * computed. Counts and marks are therefore filled even when the result is a refusal, except when
 * the span itself is refused. The texts are set last, from the finished numbers.
 */
#include "verbrauchsrechnung.h"

#include "zahlen.h"

#include <QDate>

namespace Verbrauchsrechnung {
namespace {

// Stored litres carry a decimal point; anything else counts as nothing.
double literVon(const Tankung &t)
{
    return Zahlen::ausDb(t.liter);
}

// A cost counts only when an amount is stored and the row is not flagged as a gap; a flagged row's
// amount is left out even if present.
bool kostenBekannt(const Tankung &t)
{
    return !t.euro.isNull() && !t.kostenLuecke;
}

double euroVon(const Tankung &t)
{
    return Zahlen::ausDb(t.euro.toString());
}

// Running sums of one block; gezaehlt holds them up to the last full tank, lauf also the partial
// refuellings after it.
struct Summen
{
    double liter = 0.0;
    double euro = 0.0;
    double literMitKosten = 0.0;

    // Litres are summed twice so that the price per litre ignores refuellings of unknown cost: 40
    // l for 60 euros plus 20 l without a cost give 60 l in total, but 60 / 40 = 1.5 euros per
    // litre.
    void dazu(const Tankung &t)
    {
        const double l = literVon(t);
        liter += l;
        if (kostenBekannt(t)) {
            euro += euroVon(t);
            literMitKosten += l;
        }
    }
};

struct Block
{
    int start = -1; // row index of the start row; -1 while waiting for a full tank
    int ende = -1;  // row index of the last full tank
    Summen lauf;
    Summen gezaehlt;
    bool kmGesetzt = false;
    int kmErst = 0;
    int kmLetzt = 0;

    // The first reading is kept and the last one overwritten with each call. Rows without a
    // reading are skipped, and an unreadable one becomes 0, which kmPruefen() refuses if it ends
    // up first or last.
    void km(const Tankung &t)
    {
        if (t.km.isEmpty())
            return;
        const int stand = t.km.toInt();
        if (!kmGesetzt) {
            kmErst = stand;
            kmGesetzt = true;
        }
        kmLetzt = stand;
    }
};

Block blockSuchen(const QList<Tankung> &zeilen)
{
    Block b;
    for (int i = 0; i < zeilen.size(); ++i) {
        const Tankung &t = zeilen.at(i);
        // Drops the sums and readings gathered so far, so the block found is the one after the
        // last restart. The restart row itself is still examined below and can open the new block.
        if (t.neustart)
            b = Block();
        if (b.start < 0) {
            if (t.voll) {
                // The start row gives its reading but skips the sums. With start and end equal, a
                // block that gets no further full tank has no litres and no distance.
                b.start = b.ende = i;
                b.km(t);
            }
            continue;
        }
        // Added before the full-tank test, because the litres of the closing full tank replace
        // fuel used within the block.
        b.lauf.dazu(t);
        if (t.voll) {
            // Takes over the partial refuellings since the previous full tank as well; those that
            // no full tank follows stay in lauf and never reach the result.
            b.gezaehlt = b.lauf;
            b.ende = i;
            b.km(t);
        }
    }
    return b;
}

QList<Markierung> markieren(const QList<Tankung> &zeilen, const Block &b)
{
    QList<Markierung> marken;
    bool startGesetzt = false;
    for (int i = 0; i < zeilen.size(); ++i) {
        const Tankung &t = zeilen.at(i);
        Markierung m = Markierung::Keine;
        // This is the first full tank of the whole list, even when a later restart moves the
        // computed block, and it wins over a restart mark on the same row.
        if (t.voll && !startGesetzt) {
            m = Markierung::Start;
            startGesetzt = true;
        } else if (t.neustart) {
            m = Markierung::Neustart;
        } else if (!t.voll) {
            m = (b.start >= 0 && i > b.start && i < b.ende) ? Markierung::Teil : Markierung::TeilNichtGezaehlt;
        }
        marken << m;
    }
    return marken;
}

Verweigerung kmPruefen(const Block &b)
{
    if (!b.kmGesetzt)
        return Verweigerung::KeineKm;
    if (b.kmErst == 0 || b.kmLetzt == 0)
        return Verweigerung::KmNull;
    if (b.kmLetzt - b.kmErst <= 0)
        return Verweigerung::KmDifferenz;
    return Verweigerung::Keine;
}

void texteSetzen(Ergebnis &e, bool gas)
{
    e.streckeText = gas ? QString() : QString::number(e.strecke);
    e.literText = Zahlen::fest(e.liter, 2);
    e.euroText = Zahlen::fest(e.euro, 2);
    // Gas is given in litres per day, with a dash when there are no days or litres. Otherwise it
    // is litres per 100 km, 45 l over 600 km giving 7,50; kmPruefen() has already refused a
    // distance of 0 or less, so the division holds.
    if (gas)
        e.verbrauchText = (e.tage > 0 && e.liter > 0) ? Zahlen::fest(e.liter / e.tage, 2) : STRICH;
    else
        e.verbrauchText = Zahlen::fest(100.0 * e.liter / e.strecke, 2);
    e.euroProLiterText = e.literMitKosten > 0 ? Zahlen::fest(e.euro / e.literMitKosten, 3) : QStringLiteral("0,000");
}

} // namespace

Verweigerung spannePruefen(const QString &von, const QString &bis)
{
    // Dates compare as text; for "yyyy-MM-dd" that is their order.
    if (von > bis)
        return Verweigerung::EndeVorStart;
    if (von == bis)
        return Verweigerung::GleichesDatum;
    return Verweigerung::Keine;
}

Verweigerung auswahlPruefen(const QString &art, const QString &von, const QString &bis)
{
    if (art.isEmpty())
        return Verweigerung::KeineSpritart;
    if (von.isEmpty() || bis.isEmpty())
        return Verweigerung::KeinDatum;
    return spannePruefen(von, bis);
}

Ergebnis rechnen(const QString &von, const QString &bis, const QList<Tankung> &zeilen, bool gas)
{
    Ergebnis e;
    e.verweigerung = spannePruefen(von, bis);
    if (!e.ok())
        return e;

    for (const Tankung &t : zeilen) {
        e.volle += t.voll ? 1 : 0;
        e.luecken += t.kostenLuecke ? 1 : 0;
        e.neustarts += t.neustart ? 1 : 0;
    }
    const Block b = blockSuchen(zeilen);
    e.markierungen = markieren(zeilen, b);
    // Without a block, ende is -1 and the loop would start at row 0; the test on start keeps the
    // count at 0 then.
    for (int i = b.ende + 1; b.start >= 0 && i < zeilen.size(); ++i)
        e.teileNachVoll += zeilen.at(i).voll ? 0 : 1;

    if (e.volle == 0) {
        e.verweigerung = Verweigerung::KeineTankung;
        return e;
    }
    if (e.volle == 1) {
        e.verweigerung = Verweigerung::NurEineTankung;
        return e;
    }
    // Reached only with two or more full tanks, so a missing block here means that a restart came
    // after the last of them.
    if (b.start < 0) {
        e.verweigerung = Verweigerung::KeinBlock;
        return e;
    }
    if (!gas) {
        e.verweigerung = kmPruefen(b);
        if (!e.ok())
            return e;
    }

    e.blockStart = zeilen.at(b.start).datum;
    e.blockEnde = zeilen.at(b.ende).datum;
    e.strecke = gas ? 0 : b.kmLetzt - b.kmErst;
    e.liter = b.gezaehlt.liter;
    e.euro = b.gezaehlt.euro;
    e.literMitKosten = b.gezaehlt.literMitKosten;
    const QDate anfang = Zahlen::datumAusDb(e.blockStart);
    const QDate ende = Zahlen::datumAusDb(e.blockEnde);
    e.tage = (anfang.isValid() && ende.isValid()) ? int(anfang.daysTo(ende)) : 0;
    texteSetzen(e, gas);
    return e;
}

} // namespace Verbrauchsrechnung
