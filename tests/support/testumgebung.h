#pragma once

#include "fsutils.h"

#include <QApplication>
#include <QColor>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

// Points HOME, XDG_DATA_HOME, XDG_CONFIG_HOME and APPDIR at fresh temporary folders and lays a copy
// of the built seed below APPDIR, before the application object exists. Nothing a test does can
// reach the real user's data or settings.
class TestUmgebung
{
public:
    TestUmgebung();
    ~TestUmgebung();

    static QString basis();
    // The seed folder that the program finds through APPDIR.
    static QString seedOrdner();
    // The seed the build made; never changed by tests.
    static QString gebauterSeed();
    // Copies the built seed to ziel (a folder); true on success.
    static bool seedAnlegen(const QString &ziel);

    // A new empty XDG_DATA_HOME, so the next Pfade::init() starts from nothing. Returns the data root
    // that init() will use.
    static QString neueDatenwurzel();
    // Closes the default connection, makes a fresh seeded data root and opens it. True when usable.
    static bool frischeDatenbank();
    static void datenbankSchliessen();

    // Small file helpers for fixtures: writing makes missing folders; reading a missing file gives "<fehlt>".
    static QString schreibeDatei(const QString &pfad, const QByteArray &inhalt);
    static QByteArray liesDatei(const QString &pfad);
    // A leftover file under the name and under every numbered name (_2 to _99) it could be set aside to.
    static void alleNamenBelegen(const QString &pfad);
    // Every entry below ordner, one line each: relative path and, for a file, size and checksum; a folder
    // ends in "/", a link shows its target. Sorted, so that two listings compare line by line.
    static QStringList baumListe(const QString &ordner);
    // Runs a fixture statement on a database file of its own connection; a failure is printed and gives false.
    static bool sqlAufDatei(const QString &datei, const QString &text, const QVariantList &werte = {});
    // Every row of a query on a database file, on a connection of its own; none (and a warning) on failure.
    static QList<QVariantList> zeilenAufDatei(const QString &datei, const QString &abfrage);

    // First column of the first row of a query on the default connection, values bound in order;
    // "<keine Zeile: …>" when there is none, so a comparison shows what went wrong.
    static QVariant wert(const QString &sql, const QVariantList &werte = {});
    // Runs a fixture statement on the default connection; a failure is printed and gives false.
    static bool sql(const QString &text, const QVariantList &werte = {});
    // wert() as text.
    static QString text(const QString &sql, const QVariantList &werte = {});
    // The number of rows in a table.
    static int anzahl(const QString &tabelle);
    // Runs a fixture INSERT on the default connection and gives the new row's id; "" (and a warning) on failure.
    static QString einfuegen(const QString &sql, const QVariantList &werte = {});
    // A new photo set row with these lists; its id.
    static QString fotoSatz(const QVariant &fotos, const QVariant &texte = QVariant());
    // Amount, currency id, payment id and Euro amount of an event's cost, as stored.
    static QString kostenVon(const QString &ergId);
    // One active Diesel vehicle of that name (FIN "FIN", first registered 2020-01-01), in the live database
    // or, given a file, in that database file.
    static bool fahrzeugAnlegen(const QString &bezeichnung, const QString &datei = QString());
    // A copy of the built seed database at datei (missing folders made) with one such vehicle: it passes
    // the sanity check, and the vehicle's name tells two of them apart.
    static bool datenbankMitFahrzeug(const QString &datei, const QString &bezeichnung);
    // Writes garbage over the root page of one table's b-tree in a database file: the vehicle and the other
    // tables still read as before, while PRAGMA integrity_check fails. True when done.
    static bool seiteBeschaedigen(const QString &datei, const QString &tabelle);
    // Makes the file-tree calls of one kind on one path fail with fehler (an errno), as a file system root
    // never meets would; FsUtils::stoerungAufheben() gives the real calls back.
    static void stoerungAn(FsUtils::Vorgang vorgang, const QString &pfad, int fehler);
    // A small PNG of one colour, making missing folders; a failed save fails the test.
    static void bildSchreiben(const QString &pfad, QRgb farbe, const QSize &groesse = QSize(8, 6));
    // Every row of the tables with the stored type of each value, one line a row: compared before and
    // after an action that must leave the database as it was.
    static QString stand(const QStringList &tabellen);

private:
    static QTemporaryDir *s_dir;
    static int s_zaehler;
};

// The visible top-level windows of one class, in creation order.
template <typename T>
QList<T *> sichtbareFenster()
{
    QList<T *> liste;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            liste << t;
    }
    return liste;
}

#define KAVI_TEST_MAIN(Klasse)                                                                                   \
    int main(int argc, char **argv)                                                                              \
    {                                                                                                            \
        TestUmgebung umgebung;                                                                                   \
        QApplication app(argc, argv);                                                                            \
        QApplication::setOrganizationName("ve-dask");                                                            \
        QApplication::setApplicationName("Kavi-Vivar");                                                          \
        QApplication::setApplicationVersion("1.0");                                                              \
        Klasse tc;                                                                                               \
        return QTest::qExec(&tc, argc, argv);                                                                    \
    }
