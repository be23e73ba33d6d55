// The journey's first half: first setup, the trip and its records, the consumption and the queries.
#include "reise.h"
#include "reiseschritte.h"

namespace Reise {

void ersteEinrichtung()
{
    DialogAntworter antworter;
    ersterStart(antworter);
    QSKIP("noch nicht gebaut");
}

void reiseAnlegen() { QSKIP("noch nicht gebaut"); }
void reisekosten() { QSKIP("noch nicht gebaut"); }
void tanken() { QSKIP("noch nicht gebaut"); }
void tagestrips() { QSKIP("noch nicht gebaut"); }
void kontakt() { QSKIP("noch nicht gebaut"); }
void verbrauch() { QSKIP("noch nicht gebaut"); }
void abfragen() { QSKIP("noch nicht gebaut"); }

} // namespace Reise
