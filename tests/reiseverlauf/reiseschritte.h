#pragma once

// The steps of the journey, in their order. Each fails its test slot when something is wrong.
namespace Reise {

// anfang.cpp
void ersteEinrichtung();
void reiseAnlegen();
void reisekosten();
void tanken();
void tagestrips();
void kontakt();
void verbrauch();
void abfragen();

// ende.cpp
void sicherung();
void aendernNachSicherung();
void wiederherstellen();
void reiseExport();
void fahrzeugwechsel();

} // namespace Reise
