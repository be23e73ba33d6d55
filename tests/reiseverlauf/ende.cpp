// The journey's second half: backup, a change, the restore and the next start, the export and the change
// of vehicle.
#include "reise.h"
#include "reiseschritte.h"

namespace Reise {

void sicherung() { QSKIP("noch nicht gebaut"); }
void aendernNachSicherung() { QSKIP("noch nicht gebaut"); }
void wiederherstellen() { QSKIP("noch nicht gebaut"); }
void reiseExport() { QSKIP("noch nicht gebaut"); }
void fahrzeugwechsel() { QSKIP("noch nicht gebaut"); }

} // namespace Reise
