#pragma once

#include <QString>

// The one place that knows where the program's data live. init() fixes the data root once at start-up.
class Pfade
{
public:
    static bool init();

    static QString datenWurzel();
    static QString db();
    static QString pdfRoot();
    static QString pdfFotos();
    static QString pdfTexte();
    static QString pdfNavigation();
    static QString archivRoot();
    static QString backups();
    static QString preRestore();
    static QString archivFuer(const QString &name);
    static QString archivDbFuer(const QString &name);
    static QString archivPdfFuer(const QString &name);

private:
    Pfade() = delete;

    static QString seedQuelle();
    static void unterbrochenenWechselZuruecknehmen();
    static bool seedWennNoetig();
    static void abgebrochenenSeedAufraeumen(const QString &seedBaum);
    static bool struktur_sicherstellen();
    static bool seedDateiNachholen(const QString &relPfad);

    static QString s_wurzel;
};
