/*
 * Gives each test program a throwaway environment and the helpers to fill, damage and inspect it.
 * The constructor creates one temporary folder, points the process environment into it and places
 * the seed there; the path helpers read that folder through a static pointer, so they need a
 * living TestUmgebung object. A test then calls frischeDatenbank(), which moves to a new numbered
 * data root and opens the default connection that the query helpers work on. The helpers that take
 * a database file open a named connection and remove it again, leaving the default one as it was.
 */
#include "testumgebung.h"

#include "dbmanager.h"
#include "fsutils.h"
#include "pfade.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

QTemporaryDir *TestUmgebung::s_dir = nullptr;
// Only ever counts up, so no data root name comes back within one run: the constructor takes
// data1, the first frischeDatenbank() data2.
int TestUmgebung::s_zaehler = 0;

TestUmgebung::TestUmgebung()
{
    // Has to come first: neueDatenwurzel() and seedOrdner() below both go through basis(), which
    // dereferences this pointer.
    s_dir = new QTemporaryDir(QDir::tempPath() + "/kavi-test-XXXXXX");
    const QString b = s_dir->path();
    QDir().mkpath(b + "/home");
    QDir().mkpath(b + "/config");
    QDir().mkpath(b + "/appdir");
    qputenv("HOME", (b + "/home").toUtf8());
    qputenv("XDG_CONFIG_HOME", (b + "/config").toUtf8());
    qputenv("APPDIR", (b + "/appdir").toUtf8());
    qputenv("LANGUAGE", "de_DE");
    neueDatenwurzel();
    seedAnlegen(seedOrdner());
}

TestUmgebung::~TestUmgebung()
{
    // Deleting the QTemporaryDir also removes the folder with all data roots made in it.
    delete s_dir;
    s_dir = nullptr;
}

QString TestUmgebung::basis()
{
    return s_dir->path();
}

QString TestUmgebung::seedOrdner()
{
    return basis() + "/appdir/usr/share/kavi-reise/seed";
}

QString TestUmgebung::gebauterSeed()
{
    // QStringLiteral needs a string literal, so the build has to define KAVI_SEED_DIR with its
    // quotes.
    return QStringLiteral(KAVI_SEED_DIR);
}

bool TestUmgebung::seedAnlegen(const QString &ziel)
{
    return FsUtils::copyDirRecursive(gebauterSeed(), ziel, FsUtils::Overwrite);
}

QString TestUmgebung::neueDatenwurzel()
{
    const QString daten = basis() + "/data" + QString::number(++s_zaehler);
    QDir().mkpath(daten);
    qputenv("XDG_DATA_HOME", daten.toUtf8());
    // Only the dataN folder exists at this point; this subfolder is named but not created here.
    return daten + "/Kavi-Vivar";
}

void TestUmgebung::datenbankSchliessen()
{
    DbManager().db_close();
}

bool TestUmgebung::frischeDatenbank()
{
    // Closing comes before the switch, so that the default connection does not stay on the file of
    // the previous data root. The new XDG_DATA_HOME must in turn be set before Pfade::init() runs.
    datenbankSchliessen();
    neueDatenwurzel();
    if (!Pfade::init())
        return false;
    DbManager().db_open();
    return QSqlDatabase::database().isOpen();
}

QString TestUmgebung::schreibeDatei(const QString &pfad, const QByteArray &inhalt)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    // WriteOnly truncates, so an existing file is replaced and not appended to.
    if (f.open(QIODevice::WriteOnly))
        f.write(inhalt);
    return pfad;
}

QByteArray TestUmgebung::liesDatei(const QString &pfad)
{
    QFile f(pfad);
    // An empty file gives an empty array, which keeps it distinct from one that cannot be opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

void TestUmgebung::alleNamenBelegen(const QString &pfad)
{
    schreibeDatei(pfad, "im Weg");
    // The number follows the whole name, extension included: "a.db" leads to "a.db_2" up to
    // "a.db_99", 99 files with the plain one.
    for (int n = 2; n <= 99; ++n)
        schreibeDatei(pfad + "_" + QString::number(n), "im Weg");
}

QVariant TestUmgebung::wert(const QString &sql, const QVariantList &werte)
{
    QSqlQuery q;
    q.prepare(sql);
    for (const QVariant &w : werte)
        q.addBindValue(w);
    // A failed statement and an empty result both end here; the error text tells them apart. A row
    // whose first column is NULL does not: it gives a null QVariant.
    if (!q.exec() || !q.next())
        return QVariant(QStringLiteral("<keine Zeile: %1>").arg(q.lastError().text()));
    return q.value(0);
}

bool TestUmgebung::sql(const QString &text, const QVariantList &werte)
{
    QSqlQuery q;
    q.prepare(text);
    for (const QVariant &w : werte)
        q.addBindValue(w);
    if (q.exec())
        return true;
    qWarning() << "Testdaten:" << text << q.lastError().text();
    return false;
}

QString TestUmgebung::text(const QString &sql, const QVariantList &werte)
{
    return wert(sql, werte).toString();
}

int TestUmgebung::anzahl(const QString &tabelle)
{
    // The marker text of a failed query converts to 0, so 0 stands for an empty table as well as
    // for one that could not be read.
    return wert("SELECT COUNT(*) FROM " + tabelle).toInt();
}

QString TestUmgebung::einfuegen(const QString &sql, const QVariantList &werte)
{
    QSqlQuery q;
    q.prepare(sql);
    for (const QVariant &w : werte)
        q.addBindValue(w);
    if (!q.exec()) {
        qWarning() << "Testdaten:" << sql << q.lastError().text();
        return {};
    }
    return q.lastInsertId().toString();
}

QString TestUmgebung::fotoSatz(const QVariant &fotos, const QVariant &texte)
{
    return einfuegen("INSERT INTO tblfotos (foto_liste, foto_texte) VALUES (?, ?)", {fotos, texte});
}

QString TestUmgebung::kostenVon(const QString &ergId)
{
    // In SQLite, || with a NULL operand gives NULL, so one missing value makes the whole result an
    // empty string. An event without a cost row gives the marker of wert() instead. Amount 12.5,
    // currency 1, payment 2 and 12.5 Euro read "12.5|1|2|12.5".
    return text("SELECT k.kost_betrag || '|' || k.kostWae_id_f || '|' || k.bezArt_id_f || '|' || k.kost_betragEuro "
                "FROM tblereignis e JOIN tblkosten k ON k.kost_id = e.kost_id_f WHERE e.erg_id = ?",
                {ergId});
}

bool TestUmgebung::fahrzeugAnlegen(const QString &bezeichnung, const QString &datei)
{
    const QString einfuegen = "INSERT INTO tblfahrzeug (fahrzeug_bez, fahrzeug_fin, fahrzeug_erstzul, "
                              "kraftstoff_haupt, hat_adblue, hat_gas, fahrzeug_aktiv) "
                              "VALUES (?, 'FIN', '2020-01-01', 'Diesel', 0, 0, 1)";
    return datei.isEmpty() ? sql(einfuegen, {bezeichnung}) : sqlAufDatei(datei, einfuegen, {bezeichnung});
}

bool TestUmgebung::datenbankMitFahrzeug(const QString &datei, const QString &bezeichnung)
{
    QDir().mkpath(QFileInfo(datei).absolutePath());
    // QFile::copy() refuses to overwrite, so datei must not exist yet. The copy takes over the
    // seed's permissions, which may be read-only, hence the write permission before the INSERT.
    return QFile::copy(gebauterSeed() + "/kavi_reise.db", datei)
           && QFile::setPermissions(datei, QFile::ReadOwner | QFile::WriteOwner) && fahrzeugAnlegen(bezeichnung, datei);
}

bool TestUmgebung::seiteBeschaedigen(const QString &datei, const QString &tabelle)
{
    const QList<QVariantList> groesse = zeilenAufDatei(datei, "PRAGMA page_size");
    const QList<QVariantList> wurzel = zeilenAufDatei(
        datei, QString("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = '%1'").arg(tabelle));
    if (groesse.isEmpty() || wurzel.isEmpty())
        return false;
    const qint64 seitenGroesse = groesse.first().value(0).toLongLong();
    const qint64 seite = wurzel.first().value(0).toLongLong();
    // Page 1 holds the file header; a damage there would make the file no database at all.
    if (seitenGroesse <= 0 || seite < 2)
        return false;
    QFile f(datei);
    // SQLite counts pages from 1: with a page size of 4096, root page 5 starts at byte 16384.
    // ReadWrite keeps the rest of the file, where WriteOnly alone would empty it.
    if (!f.open(QIODevice::ReadWrite) || !f.seek((seite - 1) * seitenGroesse))
        return false;
    const QByteArray muell(int(seitenGroesse), char(0xA5));
    return f.write(muell) == muell.size() && f.flush();
}

void TestUmgebung::bildSchreiben(const QString &pfad, QRgb farbe, const QSize &groesse)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(farbe);
    // On failure QVERIFY2 marks the test as failed and returns from this helper only; the calling
    // test function runs on.
    QVERIFY2(bild.save(pfad, "PNG"), qPrintable(pfad));
}

QStringList TestUmgebung::baumListe(const QString &ordner)
{
    QStringList zeilen;
    // QDir::System makes broken links show up too. Links to folders are listed but not entered,
    // since FollowSymlinks is not set.
    QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        const QString rel = QDir(ordner).relativeFilePath(fi.filePath());
        // Asked before isDir(), which follows a link and would report a link to a folder as a
        // folder.
        if (fi.isSymLink())
            zeilen << rel + " -> " + fi.symLinkTarget();
        else if (fi.isDir())
            zeilen << rel + "/";
        else
            zeilen << QString("%1 %2 %3").arg(rel).arg(fi.size()).arg(QString::fromLatin1(
                          QCryptographicHash::hash(liesDatei(fi.filePath()), QCryptographicHash::Sha1).toHex()));
    }
    zeilen.sort();
    return zeilen;
}

bool TestUmgebung::sqlAufDatei(const QString &datei, const QString &text, const QVariantList &werte)
{
    bool ok = false;
    {
        // The inner block ends the life of db and q before removeDatabase(), which otherwise warns
        // that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "testumgebung_datei");
        db.setDatabaseName(datei);
        if (db.open()) {
            QSqlQuery q(db);
            q.prepare(text);
            for (const QVariant &w : werte)
                q.addBindValue(w);
            ok = q.exec();
            if (!ok)
                qWarning() << "Testdaten:" << text << q.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("testumgebung_datei");
    return ok;
}

QList<QVariantList> TestUmgebung::zeilenAufDatei(const QString &datei, const QString &abfrage)
{
    QList<QVariantList> ergebnis;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "testumgebung_lesen");
        db.setDatabaseName(datei);
        if (db.open()) {
            QSqlQuery q(db);
            // A failed query and one without rows both return an empty list; only the failure
            // prints a warning.
            if (q.exec(abfrage)) {
                while (q.next()) {
                    QVariantList z;
                    for (int i = 0; i < q.record().count(); ++i)
                        z << q.value(i);
                    ergebnis << z;
                }
            } else {
                qWarning() << abfrage << q.lastError().text();
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase("testumgebung_lesen");
    return ergebnis;
}

QString TestUmgebung::stand(const QStringList &tabellen)
{
    QStringList zeilen;
    for (const QString &tabelle : tabellen) {
        QSqlQuery q;
        // Sorting by the first column keeps the row order stable between two calls. One unreadable
        // table replaces the whole result with the error marker.
        if (!q.exec(QString("SELECT * FROM %1 ORDER BY 1").arg(tabelle)))
            return "<fehler: " + tabelle + ">";
        while (q.next()) {
            QStringList werte;
            for (int i = 0; i < q.record().count(); ++i)
                werte << QString("%1:%2").arg(q.value(i).typeName(), q.value(i).toString());
            zeilen << tabelle + " " + werte.join("|");
        }
    }
    return zeilen.join('\n');
}

void TestUmgebung::stoerungAn(FsUtils::Vorgang vorgang, const QString &pfad, int fehler)
{
    const QString gestoert = QDir::cleanPath(pfad);
    // Captures by value, because the handler is called long after this function has returned. Both
    // paths are cleaned, so "/a//b/" matches "/a/b"; links are not resolved.
    FsUtils::setzeStoerung([=](FsUtils::Vorgang v, const QString &p) {
        return v == vorgang && QDir::cleanPath(p) == gestoert ? fehler : 0;
    });
}
