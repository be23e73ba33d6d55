/*
 * Runs the change to a new vehicle on a real database and file tree and checks what is on disk
 * afterwards. A change picks an archive name, copies the live database, prepares the archive and a
 * new database in staging, and then swaps both in by renames. Some cases run the whole chain and
 * others call a single stage, so that an obstacle can be placed between two of them. Failures are
 * judged by comparing checksums of the live state before and after. Once the swap has begun, the
 * default connection is gone, so a case that continues has to reopen it first.
 */
#include "dbmanager.h"
#include "fahrzeugwechsel.h"
#include "pfade.h"
#include "testumgebung.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// A fixed day keeps the names predictable: it is part of the archive folder's name and of the
// database copy's name, and it is stored as the archive date.
const QString kDatum = "2026-05-01";

QList<QVariantList> zeilen(const QString &datei, const QString &abfrage)
{
    return TestUmgebung::zeilenAufDatei(datei, abfrage);
}

// The first column of the first row. Without a row the result is an invalid QVariant, which toInt
// turns into 0 and toString into an empty string.
QVariant wert(const QString &datei, const QString &abfrage)
{
    const auto z = zeilen(datei, abfrage);
    return z.isEmpty() ? QVariant() : z.first().value(0);
}

QByteArray pruefsumme(const QString &datei)
{
    QFile f(datei);
    // This marker cannot equal a SHA-1 in hex, so a missing file differs from an empty one, while
    // two missing files compare as equal.
    if (!f.open(QIODevice::ReadOnly))
        return "<fehlt>";
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
}

// Relative paths of every file below ordner with the checksum of its content.
QStringList baum(const QString &ordner)
{
    QStringList liste;
    // Only files are listed, hidden ones included; an empty folder that appears or vanishes does
    // not change the result.
    QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        liste << QDir(ordner).relativeFilePath(p) + " " + pruefsumme(p);
    }
    // The iterator promises no order, and two trees can only be compared as lists once both are
    // sorted.
    liste.sort();
    return liste;
}

// What must survive every failed change: the live database and the live file tree.
struct Stand
{
    QByteArray db;
    QStringList pdf;
    // Reads the files themselves rather than querying the database, so a single changed byte
    // counts as a difference.
    static Stand jetzt() { return {pruefsumme(Pfade::db()), baum(Pfade::pdfRoot())}; }
    bool operator==(const Stand &o) const { return db == o.db && pdf == o.pdf; }
};

// The values are chosen to expose mix-ups: quotes, a comma and an umlaut in the name, different
// values for adblue and gas, and an empty FIN and remark that are expected as NULL in the
// database.
NeuesFahrzeug neuesFahrzeug()
{
    NeuesFahrzeug n;
    n.bez = "Kastenwagen \"Möwe\", 2";
    n.fin = "";
    n.erstzul = "2024-03-15";
    n.kraftstoff = "Benzin";
    n.adblue = 0;
    n.gas = 1;
    n.bem = "";
    return n;
}

// One level of a folder, with subfolders and hidden entries. The sort goes by character code, so
// upper case comes first: "PDF" stands before "archiv.db" in the expected lists.
QStringList vorhandeneEintraege(const QString &ordner)
{
    QStringList namen = QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    namen.sort();
    return namen;
}

} // namespace

class TestFahrzeugWechsel : public QObject
{
    Q_OBJECT

private:
    // A journal with an earlier archived vehicle, a gap in the vehicle ids, own reference rows,
    // a trip with a place, an event, a photo set with files, and two contacts linked to all of it.
    void journalAnlegen()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
        const QString fz = "INSERT INTO tblfahrzeug (fahrzeug_bez, fahrzeug_fin, fahrzeug_erstzul, kraftstoff_haupt,"
                           " hat_adblue, hat_gas, fahrzeug_bem, fahrzeug_aktiv, archiv_db_pfad,"
                           " fahrzeug_archiv_datum) VALUES (?,?,?,?,?,?,?,?,?,?)";
        // The NULL values for FIN and remark matter: wechselVollstaendig checks that they are
        // still NULL, not empty strings, after the row has been carried over.
        QVERIFY(TestUmgebung::sql(fz, {"Alter Bus", QVariant(), "1999-01-01", "Diesel", 0, 0, QVariant(), 0,
                         "/alt/archive/alter_bus_2020-01-01/archiv.db", "2020-01-01"}));
        QVERIFY(TestUmgebung::sql(fz, {"Geloescht", "X", "2001-01-01", "Diesel", 0, 0, "", 0, "/weg", "2021-01-01"}));
        QVERIFY(TestUmgebung::sql(fz, {"Camper B-Klasse 544", "WDB123", "2019-06-01", "Diesel", 1, 1, "Bemerkung", 1,
                         QVariant(), QVariant()}));
        // The row is deleted after the Camper was inserted, so the ids 1 and 3 remain. The new
        // database is expected to number them 1 and 2 without the gap.
        QVERIFY(TestUmgebung::sql("DELETE FROM tblfahrzeug WHERE fahrzeug_bez = 'Geloescht'"));
        // The extra payment type and the altered currency factor differ from the seed. They show
        // that a change takes the reference rows from the live database and not from the seed.
        QVERIFY(TestUmgebung::sql("INSERT INTO tblbezahlart (bezArt_bezeichnung) VALUES ('Krypto')"));
        QVERIFY(TestUmgebung::sql("UPDATE tblkostenwaehrung SET kostWae_faktor = 1.11 WHERE kostWae_id = 2"));
        QVERIFY(TestUmgebung::sql("INSERT INTO tblreise (reise_bezeichnung) VALUES ('Nordkap')"));
        QVERIFY(TestUmgebung::sql("INSERT INTO tblorte (ort_bezeichnung, ort_lat, ort_lon) VALUES ('Tromsø', 69.6, 18.9)"));
        QVERIFY(TestUmgebung::sql("INSERT INTO tblfotos (foto_id, foto_liste, foto_texte) VALUES (1, 'a.jpg,', 't.pdf,')"));
        // The seed already holds three trips and one place, so Nordkap has id 4 and Tromsø has id
        // 2.
        QVERIFY(TestUmgebung::sql("INSERT INTO tblereignis (reise_id_f, ort_id_f, foto_id_f, erg_dat_von, erg_km)"
                    " VALUES (4, 2, 1, '2025-07-01', 12345)"));
        const QString kon = "INSERT INTO tblkontakt (reise_id_f, kon_nachname, kon_vorname, kon_email,"
                            " kon_bemerkungen, foto_id_f, ort_id_f, kon_wann) VALUES (?,?,?,?,?,?,?,?)";
        QVERIFY(TestUmgebung::sql(kon, {4, "Berg", "Åsa", "asa@example.org", "Zeile 1\nZeile 2", 1, 2, "2025-07-02"}));
        // A contact without links: a change has to cope with NULL in the trip, place and photo
        // columns as well as with real ids.
        QVERIFY(TestUmgebung::sql(kon, {QVariant(), "Ohne", "Links", QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}));
        // These files match the names in the photo set above, where each list entry ends with a
        // comma.
        TestUmgebung::schreibeDatei(Pfade::pdfFotos() + "a.jpg", "FOTO");
        TestUmgebung::schreibeDatei(Pfade::pdfTexte() + "t.pdf", "TEXT");
        TestUmgebung::schreibeDatei(Pfade::pdfNavigation() + "n.gpx", "GPX");
    }

    // The name expected for the Camper on this day: the slug of "Camper B-Klasse 544", an
    // underscore and the date.
    QString m_archivName = "camper_b-klasse_544_" + kDatum;

    // Checks the three places a change prepares or fills. A failing QVERIFY returns from this
    // helper only, so the calling test is marked as failed but runs on.
    void pruefeNichtsVorbereitetUebrig(const QString &archivName)
    {
        QVERIFY(!QFileInfo::exists(FahrzeugWechsel::stagingOrdner(archivName)));
        QVERIFY(!QFileInfo::exists(FahrzeugWechsel::stagingNeueDb()));
        QVERIFY(!QFileInfo::exists(Pfade::archivFuer(archivName)));
    }

private slots:
    void cleanup()
    {
        // Tests that swapped files leave the default connection removed; the next one starts afresh.
        TestUmgebung::datenbankSchliessen();
    }

    void slug_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ordner");
        QTest::newRow("Klasse") << "Camper B-Klasse 544" << "camper_b-klasse_544";
        // Ü becomes "ue", a blank an underscore and the slash a hyphen, so " / " turns into "_-_".
        QTest::newRow("Umlaut und Schraegstrich") << "Ü-Wagen / 2" << "ue-wagen_-_2";
        // A run of the same separator shrinks to a single one.
        QTest::newRow("doppelte Zeichen") << "A__B--C" << "a_b-c";
        QTest::newRow("scharfes s") << "Straße" << "strasse";
        // The German umlauts and ß are spelled out; another accented letter such as é becomes a
        // hyphen.
        QTest::newRow("Akzent") << "Café Bus" << "caf-_bus";
        // The brackets turn into hyphens at both ends and are trimmed off there. If nothing
        // remains after trimming, as in the rows below, the name falls back to "unbekannt".
        QTest::newRow("unbekannt") << "(unbekannt)" << "unbekannt";
        QTest::newRow("drei Bindestriche") << "---" << "unbekannt";
        QTest::newRow("nur Leerzeichen") << "   " << "unbekannt";
        QTest::newRow("leer") << "" << "unbekannt";
        // Dots and both kinds of slash turn into hyphens, so a vehicle's name cannot lead out of
        // the archive root: the leading "../" is trimmed away and "etc-x" remains.
        QTest::newRow("Pfadzeichen") << "../etc\\x" << "etc-x";
        QTest::newRow("Grossbuchstaben Umlaut") << "ÄÖÜ" << "aeoeue";
        // The three Cyrillic letters become one hyphen and the blank an underscore. Trimming
        // removes both kinds of separator, which leaves "7".
        QTest::newRow("nicht lateinisch") << "Дом 7" << "7";
        // Cut at 80, so that the archive folder's name always fits the file system.
        QTest::newRow("genau 80") << QString(80, 'a') << QString(80, 'a');
        QTest::newRow("300 Zeichen") << QString(300, 'x') << QString(80, 'x');
        // The blank after 79 letters becomes an underscore and is the 80th character. Trimming has
        // to follow the cut, or the name would end in that separator.
        QTest::newRow("Schnitt auf Trennzeichen") << QString(79, 'b') + " Bus" << QString(79, 'b');
        // The umlauts are spelled out before the cut: 100 times ü gives 200 characters, of which
        // 80 remain, or 40 times "ue". Cutting first would leave 160.
        QTest::newRow("Umlaute vor dem Schnitt") << QString(100, QChar(0xFC)) << QString("ue").repeated(40);
    }
    void slug()
    {
        QFETCH(QString, name);
        QFETCH(QString, ordner);
        QCOMPARE(FahrzeugWechsel::slug(name), ordner);
    }

    void archivNameUndKopieZaehlenGetrennt()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
        QCOMPARE(FahrzeugWechsel::archivNameWaehlen("Camper B-Klasse 544", kDatum), m_archivName);
        // A folder takes the plain name and a file takes "_2", so the first free name ends in
        // "_3".
        QDir().mkpath(Pfade::archivFuer(m_archivName));
        TestUmgebung::schreibeDatei(Pfade::archivFuer(m_archivName + "_2"), "eine Datei blockiert den Namen auch");
        QCOMPARE(FahrzeugWechsel::archivNameWaehlen("Camper B-Klasse 544", kDatum), m_archivName + "_3");

        const QString kopie = Pfade::db() + ".bak_pre_wechsel_" + kDatum;
        QCOMPARE(FahrzeugWechsel::preBackupName(kDatum), kopie);
        QVERIFY(FahrzeugWechsel::preBackup(kDatum));
        QCOMPARE(pruefsumme(kopie), pruefsumme(Pfade::db()));
        QCOMPARE(FahrzeugWechsel::preBackupName(kDatum), kopie + "_2");
        // The copy made above has raised the number for the next copy but leaves the number of the
        // next archive alone.
        QCOMPARE(FahrzeugWechsel::archivNameWaehlen("Camper B-Klasse 544", kDatum), m_archivName + "_3");
    }

    void zweiterWechselAmSelbenTag()
    {
        journalAnlegen();
        QCOMPARE(FahrzeugWechsel::durchfuehren(neuesFahrzeug(), "Camper B-Klasse 544", kDatum).ausgang,
                 FahrzeugWechsel::Ausgang::Erfolg);
        // The first change has removed the default connection, and the next one works on an open
        // live database.
        DbManager().db_open();
        // An extra copy of the day shows that the copies count on their own.
        TestUmgebung::schreibeDatei(Pfade::db() + ".bak_pre_wechsel_" + kDatum + "_2", "fremd");
        // The doubled blank is deliberate: both spellings lead to the same slug, so the second
        // archive has to step aside to "_2".
        const auto zweiter = FahrzeugWechsel::durchfuehren(neuesFahrzeug(), "Camper  B-Klasse 544", kDatum);
        QCOMPARE(zweiter.ausgang, FahrzeugWechsel::Ausgang::Erfolg);
        QCOMPARE(zweiter.archivName, m_archivName + "_2");
        QVERIFY(QFileInfo::exists(Pfade::archivDbFuer(m_archivName)));
        QVERIFY(QFileInfo::exists(Pfade::archivDbFuer(m_archivName + "_2")));
        QVERIFY(QFileInfo::exists(Pfade::db() + ".bak_pre_wechsel_" + kDatum + "_3"));
        // The foreign file keeps its content; the second change wrote its copy to "_3" instead of
        // overwriting it.
        QCOMPARE(pruefsumme(Pfade::db() + ".bak_pre_wechsel_" + kDatum + "_2"),
                 QCryptographicHash::hash("fremd", QCryptographicHash::Sha1).toHex());
    }

    void wechselVollstaendig()
    {
        journalAnlegen();
        const QList<QVariantList> referenzVorher = zeilen(Pfade::db(), "SELECT * FROM tblbezahlart");
        const QList<QVariantList> waehrungVorher = zeilen(Pfade::db(), "SELECT * FROM tblkostenwaehrung");
        // The checksum is taken before the change, because the live path holds a different
        // database afterwards.
        const QByteArray altDb = pruefsumme(Pfade::db());

        const auto e = FahrzeugWechsel::durchfuehren(neuesFahrzeug(), "Camper B-Klasse 544", kDatum);
        QCOMPARE(e.ausgang, FahrzeugWechsel::Ausgang::Erfolg);
        QCOMPARE(e.archivName, m_archivName);
        // Success has no message, so a caller can take an empty text as nothing to report.
        QVERIFY(FahrzeugWechsel::meldungFuer(e).isEmpty());
        // The database file was exchanged underneath the connection. The change leaves the
        // connection removed, and the caller has to open the new file.
        QVERIFY(!QSqlDatabase::contains(QSqlDatabase::defaultConnection));

        // The archive: the old database, marked archived, and the old tree, both read-only.
        const QString archivDb = Pfade::archivDbFuer(m_archivName);
        QCOMPARE(vorhandeneEintraege(Pfade::archivFuer(m_archivName)), QStringList({"PDF", "archiv.db"}));
        // The user bits tell what root may do; owner, group and others are the mode.
        QCOMPARE(QFileInfo(archivDb).permissions() & 0x7077, QFile::ReadOwner | QFile::ReadGroup
                                                                | QFile::ReadOther);
        QCOMPARE(pruefsumme(Pfade::archivPdfFuer(m_archivName) + "/Fotos/a.jpg"),
                 QCryptographicHash::hash("FOTO", QCryptographicHash::Sha1).toHex());
        QCOMPARE(pruefsumme(Pfade::archivPdfFuer(m_archivName) + "/Navigation/n.gpx"),
                 QCryptographicHash::hash("GPX", QCryptographicHash::Sha1).toHex());
        QVERIFY(!(QFileInfo(Pfade::archivPdfFuer(m_archivName) + "/Fotos").permissions() & QFile::WriteOwner));
        QVERIFY(!(QFileInfo(Pfade::archivPdfFuer(m_archivName) + "/Fotos/a.jpg").permissions() & QFile::WriteOwner));
        // The archive folder itself stays writable although its content is not. Without that, the
        // database and the PDF folder could not be removed from it later.
        QVERIFY(QFileInfo(Pfade::archivFuer(m_archivName)).permissions() & QFile::WriteOwner);
        QCOMPARE(wert(archivDb, "SELECT COUNT(*) FROM tblfahrzeug WHERE fahrzeug_aktiv = 1").toInt(), 0);
        // The database was marked while it still lay in staging, so this checks that the stored
        // path is the final one and not the staging path.
        QCOMPARE(zeilen(archivDb, "SELECT archiv_db_pfad, fahrzeug_archiv_datum FROM tblfahrzeug"
                                  " WHERE fahrzeug_bez = 'Camper B-Klasse 544'"),
                 QList<QVariantList>({{archivDb, kDatum}}));
        QCOMPARE(wert(archivDb, "SELECT COUNT(*) FROM tblereignis").toInt(), 1);
        // The copy made before the change equals the old live database byte for byte, without the
        // archive mark.
        QCOMPARE(pruefsumme(Pfade::db() + ".bak_pre_wechsel_" + kDatum), altDb);

        // The new live database.
        const QString db = Pfade::db();
        QCOMPARE(zeilen(db, "SELECT * FROM tblbezahlart"), referenzVorher);
        QCOMPARE(zeilen(db, "SELECT * FROM tblkostenwaehrung"), waehrungVorher);
        QCOMPARE(wert(db, "SELECT COUNT(*) FROM tblreisekosten").toInt(), 10);
        QCOMPARE(wert(db, "SELECT COUNT(*) FROM tbltankenkategorie").toInt(), 4);
        QCOMPARE(wert(db, "SELECT COUNT(*) FROM tbltankenvoleinh").toInt(), 4);
        QCOMPARE(wert(db, "SELECT group_concat(wetter_list, ',') FROM tblwetter").toString(),
                 QString("sonnig,bewölkt,Regen,Schnee,Gewitter,windig,stürmisch"));
        // Of the four trips only the catch-all remains; Nordkap and the seed's two other trips
        // stay behind in the archive.
        QCOMPARE(zeilen(db, "SELECT reise_id, reise_bezeichnung FROM tblreise"),
                 QList<QVariantList>({{1, "Allgemein - Keine Vivar"}}));
        // The one place is a placeholder without a name. It keeps id 1, to which the contacts
        // below are linked.
        QCOMPARE(zeilen(db, "SELECT ort_id, ort_bezeichnung IS NULL FROM tblorte"), QList<QVariantList>({{1, 1}}));
        for (const char *leer : {"tblereignis", "tblkosten", "tbltanken", "tblverbrauch", "tblreisetagestrip",
                                 "tblfotos"})
            QCOMPARE(wert(db, QString("SELECT COUNT(*) FROM ") + leer).toInt(), 0);
        // Contacts move along, but their links would point to rows that no longer exist. Trip and
        // place are set to 1, even where they were NULL, and the photo link becomes NULL. Berg's
        // links thus change from trip 4 and place 2 to 1 and 1.
        QCOMPARE(zeilen(db, "SELECT kon_id, kon_nachname, kon_bemerkungen IS NULL, kon_email IS NULL, reise_id_f,"
                            " ort_id_f, foto_id_f IS NULL FROM tblkontakt ORDER BY kon_id"),
                 QList<QVariantList>({{1, "Berg", 0, 0, 1, 1, 1}, {2, "Ohne", 1, 1, 1, 1, 1}}));
        // The line break inside the remark has to survive the transfer.
        QCOMPARE(wert(db, "SELECT kon_bemerkungen FROM tblkontakt WHERE kon_id = 1").toString(),
                 QString("Zeile 1\nZeile 2"));
        QCOMPARE(wert(db, "SELECT fahrzeug_fin IS NULL AND fahrzeug_bem IS NULL FROM tblfahrzeug"
                          " WHERE fahrzeug_bez = 'Alter Bus'").toInt(), 1);
        // The earlier vehicle keeps its old archive path unchanged, the Camper gets the new one,
        // and the new vehicle follows as the only active row.
        QCOMPARE(zeilen(db, "SELECT fahrzeug_id, fahrzeug_bez, fahrzeug_aktiv, archiv_db_pfad,"
                            " fahrzeug_archiv_datum FROM tblfahrzeug ORDER BY fahrzeug_id"),
                 QList<QVariantList>({{1, "Alter Bus", 0, "/alt/archive/alter_bus_2020-01-01/archiv.db", "2020-01-01"},
                                      {2, "Camper B-Klasse 544", 0, archivDb, kDatum},
                                      {3, neuesFahrzeug().bez, 1, QString(), QString()}}));
        // The empty FIN and remark from neuesFahrzeug arrive as NULL, and the two flags have not
        // changed places.
        QCOMPARE(zeilen(db, "SELECT fahrzeug_fin IS NULL, fahrzeug_bem IS NULL, kraftstoff_haupt, hat_adblue,"
                            " hat_gas, fahrzeug_erstzul FROM tblfahrzeug WHERE fahrzeug_aktiv = 1"),
                 QList<QVariantList>({{1, 1, "Benzin", 0, 1, "2024-03-15"}}));
        // Tables and rows alone are not enough: the index has to exist in the new database as
        // well.
        QCOMPARE(wert(db, "SELECT name FROM sqlite_master WHERE type = 'index'").toString(),
                 QString("idx_fahrzeug_aktiv_unique"));

        // The new live tree holds nothing of the old journal but both manuals.
        QCOMPARE(vorhandeneEintraege(Pfade::pdfRoot()), QStringList({"Fotos", "Navigation", "Texte"}));
        QVERIFY(vorhandeneEintraege(Pfade::pdfFotos()).isEmpty());
        QVERIFY(vorhandeneEintraege(Pfade::pdfNavigation()).isEmpty());
        QCOMPARE(vorhandeneEintraege(Pfade::pdfTexte()), QStringList({"Anleitung.pdf", "Manual.pdf"}));
        // The manual comes from the seed, not from the old journal's Texte folder, which held only
        // t.pdf.
        QCOMPARE(pruefsumme(Pfade::pdfTexte() + "Manual.pdf"),
                 pruefsumme(TestUmgebung::gebauterSeed() + "/PDF/Texte/Manual.pdf"));

        // Nothing of the change's scaffolding is left.
        QCOMPARE(vorhandeneEintraege(Pfade::datenWurzel()),
                 QStringList({"PDF", "archive", "backups", "kavi_reise.db",
                              "kavi_reise.db.bak_pre_wechsel_" + kDatum, "pre_restore_backups"}));
        QCOMPARE(vorhandeneEintraege(Pfade::archivRoot()), QStringList({m_archivName}));
    }

    // A name far longer than a folder name may be: the change archives under the cut name and keeps the
    // full name in the journal, and the next change of the long-named new vehicle works as well.
    void langerNameArchiviertGekuerzt()
    {
        journalAnlegen();
        // 300 characters in all: 150 L, a blank and 149 M. The slug is cut within the run of L,
        // which gives 80 times "l".
        const QString lang = QString(150, 'L') + " " + QString(149, 'M');
        QVERIFY(TestUmgebung::sql("UPDATE tblfahrzeug SET fahrzeug_bez = ? WHERE fahrzeug_aktiv = 1", {lang}));
        const QString gekuerzt = QString(80, 'l') + "_" + kDatum;
        const auto e = FahrzeugWechsel::durchfuehren(neuesFahrzeug(), lang, kDatum);
        QCOMPARE(e.ausgang, FahrzeugWechsel::Ausgang::Erfolg);
        QCOMPARE(e.archivName, gekuerzt);
        QVERIFY(QFileInfo(Pfade::archivDbFuer(gekuerzt)).isFile());
        // The journal stores the full name; the cut applies to the folder only.
        QCOMPARE(wert(Pfade::db(), "SELECT fahrzeug_bez FROM tblfahrzeug WHERE archiv_db_pfad = '"
                                       + Pfade::archivDbFuer(gekuerzt) + "'")
                     .toString(),
                 lang);

        DbManager().db_open();
        NeuesFahrzeug naechstes = neuesFahrzeug();
        naechstes.bez = QString(300, 'N');
        // The active vehicle gets the long name again, so that the second change arrives at the
        // same cut folder name and has to take "_2".
        QVERIFY(TestUmgebung::sql("UPDATE tblfahrzeug SET fahrzeug_bez = ? WHERE fahrzeug_aktiv = 1", {lang}));
        const auto zweiter = FahrzeugWechsel::durchfuehren(naechstes, lang, kDatum);
        QCOMPARE(zweiter.ausgang, FahrzeugWechsel::Ausgang::Erfolg);
        QCOMPARE(zweiter.archivName, gekuerzt + "_2");
    }

    // With no old vehicle there is no row to mark as archived, and the change still succeeds. The
    // new vehicle is then the only row and has id 1.
    void leereFahrzeugTabelle()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
        const auto e = FahrzeugWechsel::durchfuehren(neuesFahrzeug(), "(unbekannt)", kDatum);
        QCOMPARE(e.ausgang, FahrzeugWechsel::Ausgang::Erfolg);
        QCOMPARE(e.archivName, "unbekannt_" + kDatum);
        QCOMPARE(zeilen(Pfade::db(), "SELECT fahrzeug_id, fahrzeug_aktiv FROM tblfahrzeug"),
                 QList<QVariantList>({{1, 1}}));
    }

    // A leftover may be the only copy of an earlier journal: it is moved out of the way, never deleted.
    void alteOldsaveWerdenBeiseitegelegt()
    {
        journalAnlegen();
        TestUmgebung::schreibeDatei(Pfade::db() + ".oldsave", "alt");
        // With "_2" taken, the leftover database has to move on to "_3". The PDF folder finds its
        // own "_2" free, so the two are numbered separately.
        TestUmgebung::schreibeDatei(Pfade::db() + ".oldsave_2", "noch aelter");
        TestUmgebung::schreibeDatei(Pfade::pdfRoot() + ".oldsave/Fotos/x.jpg", "alt");
        QCOMPARE(FahrzeugWechsel::durchfuehren(neuesFahrzeug(), "Camper B-Klasse 544", kDatum).ausgang,
                 FahrzeugWechsel::Ausgang::Erfolg);
        // The plain names are free again: the leftovers were moved aside, and what the swap itself
        // put there is gone after success.
        QVERIFY(!QFileInfo::exists(Pfade::db() + ".oldsave"));
        QVERIFY(!QFileInfo::exists(Pfade::pdfRoot() + ".oldsave"));
        QCOMPARE(TestUmgebung::liesDatei(Pfade::db() + ".oldsave_2"), QByteArray("noch aelter"));
        QCOMPARE(TestUmgebung::liesDatei(Pfade::db() + ".oldsave_3"), QByteArray("alt"));
        QCOMPARE(TestUmgebung::liesDatei(Pfade::pdfRoot() + ".oldsave_2/Fotos/x.jpg"), QByteArray("alt"));
    }

    void alleArchivNamenBelegt()
    {
        journalAnlegen();
        QDir().mkpath(Pfade::archivFuer(m_archivName));
        // The plain name plus "_2" to "_99" makes 99 names, all that the search tries.
        for (int n = 2; n <= 99; ++n)
            QDir().mkpath(Pfade::archivFuer(m_archivName + "_" + QString::number(n)));
        const Stand vorher = Stand::jetzt();
        const auto e = FahrzeugWechsel::durchfuehren(neuesFahrzeug(), "Camper B-Klasse 544", kDatum);
        QCOMPARE(e.ausgang, FahrzeugWechsel::Ausgang::KeinArchivName);
        QVERIFY(Stand::jetzt() == vorher);
        // The archive name is chosen before the database is copied, so this failure comes early
        // enough to leave no copy behind.
        QVERIFY(!QFileInfo::exists(Pfade::db() + ".bak_pre_wechsel_" + kDatum));
        QCOMPARE(QDir(Pfade::archivRoot()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 99);
        // The swap was never reached, so the connection is untouched and the app can go on
        // working.
        QVERIFY(QSqlDatabase::database().isOpen());
        QVERIFY(FahrzeugWechsel::meldungFuer(e).contains(m_archivName + "_99"));
    }

    // The archive name is still free here, so the change gets as far as the copy and stops there,
    // before anything is staged.
    void alleKopieNamenBelegt()
    {
        journalAnlegen();
        const QString basis = Pfade::db() + ".bak_pre_wechsel_" + kDatum;
        TestUmgebung::schreibeDatei(basis, "x");
        for (int n = 2; n <= 99; ++n)
            TestUmgebung::schreibeDatei(basis + "_" + QString::number(n), "x");
        const Stand vorher = Stand::jetzt();
        const auto e = FahrzeugWechsel::durchfuehren(neuesFahrzeug(), "Camper B-Klasse 544", kDatum);
        QCOMPARE(e.ausgang, FahrzeugWechsel::Ausgang::PreBackupFehler);
        QCOMPARE(FahrzeugWechsel::meldungFuer(e),
                 QString("Das Pre-Wechsel-Backup der aktiven DB\nkonnte nicht angelegt werden.\n\n"
                         "Der Wechsel wurde abgebrochen."));
        QVERIFY(Stand::jetzt() == vorher);
        // The last name tried still has its old content; running out of names must not overwrite
        // an existing copy.
        QCOMPARE(pruefsumme(basis + "_99"), QCryptographicHash::hash("x", QCryptographicHash::Sha1).toHex());
        pruefeNichtsVorbereitetUebrig(m_archivName);
    }

    // Each row puts an obstacle in the way of one staging step.
    void stagingFehler_data()
    {
        QTest::addColumn<QString>("hindernis");
        QTest::addColumn<QString>("altBez");
        QTest::newRow("archive-Wurzel ist eine Datei") << "archivDatei" << "Camper B-Klasse 544";
        QTest::newRow("Datei statt Staging-Ordner") << "stagingDatei"
                                                    << "Camper B-Klasse 544";
        QTest::newRow("PDF-Wurzel fehlt") << "pdfFehlt" << "Camper B-Klasse 544";
        QTest::newRow("Archiv-Kopie nicht markierbar") << "ohneFahrzeugTabelle" << "Camper B-Klasse 544";
        QTest::newRow("Ordner statt neuer DB") << "neueDbOrdner" << "Camper B-Klasse 544";
        QTest::newRow("Referenztabelle leer") << "ohneVolumenEinheiten" << "Camper B-Klasse 544";
        QTest::newRow("Wetter leer") << "ohneWetter" << "Camper B-Klasse 544";
    }
    void stagingFehler()
    {
        QFETCH(QString, hindernis);
        QFETCH(QString, altBez);
        journalAnlegen();
        // The same name that the change will arrive at, needed here to place the obstacle exactly
        // at its staging folder.
        const QString archivName = FahrzeugWechsel::slug(altBez) + "_" + kDatum;
        if (hindernis == "archivDatei") {
            QVERIFY(QDir(Pfade::archivRoot()).removeRecursively());
            TestUmgebung::schreibeDatei(Pfade::archivRoot(), "keine Ordner");
        } else if (hindernis == "stagingDatei") {
            TestUmgebung::schreibeDatei(FahrzeugWechsel::stagingOrdner(archivName), "im Weg");
        } else if (hindernis == "pdfFehlt") {
            QVERIFY(QDir(Pfade::pdfRoot()).removeRecursively());
        } else if (hindernis == "ohneFahrzeugTabelle") {
            // The database file can still be copied, but marking the vehicle as archived in that
            // copy fails for lack of the table.
            QVERIFY(TestUmgebung::sql("DROP TABLE tblfahrzeug"));
        } else if (hindernis == "neueDbOrdner") {
            // The file inside makes the path of the new database a non-empty folder, which cannot
            // be removed or replaced as a file.
            TestUmgebung::schreibeDatei(FahrzeugWechsel::stagingNeueDb() + "/inhalt", "im Weg");
        } else if (hindernis == "ohneVolumenEinheiten") {
            // An existing but empty reference table counts as a failure, because the new journal
            // would have no rows to choose from.
            QVERIFY(TestUmgebung::sql("DELETE FROM tbltankenvoleinh"));
        } else if (hindernis == "ohneWetter") {
            QVERIFY(TestUmgebung::sql("DELETE FROM tblwetter"));
        }
        // The state is recorded after the obstacle is in place, because some obstacles alter the
        // live database or remove the live tree themselves.
        const Stand vorher = Stand::jetzt();

        const auto e = FahrzeugWechsel::durchfuehren(neuesFahrzeug(), altBez, kDatum);
        QCOMPARE(e.ausgang, FahrzeugWechsel::Ausgang::StagingFehler);
        QCOMPARE(FahrzeugWechsel::meldungFuer(e),
                 QString("Der Wechsel konnte nicht vorbereitet werden.\n\nDie alte Datenbank und der PDF-Ordner "
                         "sind\nunverändert. Details in der Qt-Creator-Konsole."));
        QVERIFY(Stand::jetzt() == vorher);
        QVERIFY(QSqlDatabase::database().isOpen());
        // The copy was made before staging began, and a failed staging keeps it.
        QVERIFY(QFileInfo::exists(Pfade::db() + ".bak_pre_wechsel_" + kDatum));
        QVERIFY(!QFileInfo::exists(Pfade::archivFuer(archivName)));
        // The test is for a folder here and for a file below, not for mere existence: in two rows
        // the obstacle itself, of the other kind, may still occupy that path.
        QVERIFY(!QFileInfo(FahrzeugWechsel::stagingOrdner(archivName)).isDir());
        QVERIFY(!QFileInfo(FahrzeugWechsel::stagingNeueDb()).isFile());
        // Staging works on further database files; a connection to one of them that was left open
        // would be listed here.
        QVERIFY(QSqlDatabase::connectionNames() == QStringList({QSqlDatabase::defaultConnection}));
    }

    // A rollback with nothing prepared changes nothing: it must not touch the live state or other
    // entries, and missing files are no error for it.
    void rollbackOhneReste()
    {
        journalAnlegen();
        const Stand vorher = Stand::jetzt();
        const QStringList wurzel = vorhandeneEintraege(Pfade::datenWurzel());
        FahrzeugWechsel::rollbackStaging(m_archivName);
        QVERIFY(Stand::jetzt() == vorher);
        QCOMPARE(vorhandeneEintraege(Pfade::datenWurzel()), wurzel);
        QVERIFY(vorhandeneEintraege(Pfade::archivRoot()).isEmpty());
    }

    void stagingOhneLiveDatenbank()
    {
        journalAnlegen();
        // Staging is called directly, without the copy that would come first in a full change, so
        // it is staging itself that meets the missing database.
        QVERIFY(QFile::rename(Pfade::db(), Pfade::db() + ".weg"));
        QString pfad;
        QVERIFY(!FahrzeugWechsel::staging(neuesFahrzeug(), m_archivName, kDatum, pfad));
        FahrzeugWechsel::rollbackStaging(m_archivName);
        pruefeNichtsVorbereitetUebrig(m_archivName);
        QVERIFY(QFile::rename(Pfade::db() + ".weg", Pfade::db()));
    }

    // Obstacles that make one rename of the swap fail; the state table says what each leaves.
    void commitFehler_data()
    {
        QTest::addColumn<QString>("hindernis");
        // The expected outcome travels as a plain int, which QFETCH can carry without registering
        // the enum as a type.
        QTest::addColumn<int>("ausgang");
        QTest::newRow("Schritt 4: kein Platz fuer DB.oldsave") << "dbOldsave" << int(FahrzeugWechsel::Ausgang::CommitFehler);
        QTest::newRow("Schritt 5: kein Platz fuer PDF.oldsave") << "pdfOldsave" << int(FahrzeugWechsel::Ausgang::CommitFehler);
        QTest::newRow("Schritt 6: neue DB verschwunden") << "neueDbWeg" << int(FahrzeugWechsel::Ausgang::CommitFehler);
        // In this row and the next, the new database and tree are already live when the archive's
        // rename fails. All earlier renames have to be undone, which is why the outcome differs.
        QTest::newRow("Schritt 8: Datei statt Archiv-Ordner") << "archivDatei"
                                                             << int(FahrzeugWechsel::Ausgang::ArchivZurueckgenommen);
        QTest::newRow("Schritt 8: Staging-Ordner verschwunden") << "stagingWeg"
                                                               << int(FahrzeugWechsel::Ausgang::ArchivZurueckgenommen);
    }
    void commitFehler()
    {
        QFETCH(QString, hindernis);
        QFETCH(int, ausgang);
        journalAnlegen();
        const Stand vorher = Stand::jetzt();
        QVERIFY(FahrzeugWechsel::preBackup(kDatum));
        QString archivDbPfad;
        QVERIFY(FahrzeugWechsel::staging(neuesFahrzeug(), m_archivName, kDatum, archivDbPfad));
        // Taken before the obstacle is placed, to show later that the failed commit has left the
        // prepared files as they were.
        const QByteArray neueDb = pruefsumme(FahrzeugWechsel::stagingNeueDb());
        const QStringList staging = baum(FahrzeugWechsel::stagingOrdner(m_archivName));

        // The obstacles come after a successful staging, so that only the commit can fail. Either
        // the target of a rename is occupied or its source is missing.
        if (hindernis == "dbOldsave")
            TestUmgebung::alleNamenBelegen(Pfade::db() + ".oldsave");
        else if (hindernis == "pdfOldsave")
            TestUmgebung::alleNamenBelegen(Pfade::pdfRoot() + ".oldsave");
        else if (hindernis == "neueDbWeg")
            QVERIFY(QFile::remove(FahrzeugWechsel::stagingNeueDb()));
        else if (hindernis == "archivDatei")
            TestUmgebung::schreibeDatei(Pfade::archivFuer(m_archivName), "im Weg");
        else if (hindernis == "stagingWeg")
            QVERIFY(QDir(FahrzeugWechsel::stagingOrdner(m_archivName)).removeRecursively());

        const auto c = FahrzeugWechsel::commit(m_archivName);
        FahrzeugWechsel::Ergebnis e;
        e.archivName = m_archivName;
        // The result of the commit is translated into an Ausgang so that meldungFuer can be tested
        // with it. Whatever is not one of the two failures maps to Erfolg, which no row expects.
        e.ausgang = c == FahrzeugWechsel::CommitErgebnis::Fehlgeschlagen ? FahrzeugWechsel::Ausgang::CommitFehler
                    : c == FahrzeugWechsel::CommitErgebnis::ArchivZurueckgenommen
                        ? FahrzeugWechsel::Ausgang::ArchivZurueckgenommen
                        : FahrzeugWechsel::Ausgang::Erfolg;
        QCOMPARE(int(e.ausgang), ausgang);

        // The old journal is live again, and the prepared state is kept for inspection.
        QVERIFY(Stand::jetzt() == vorher);
        // The connection is removed on failure too, so the caller has to reopen the database even
        // though the old file is back.
        QVERIFY(!QSqlDatabase::contains(QSqlDatabase::defaultConnection));
        // The comparison is skipped where the obstacle itself removed the staging folder, and
        // likewise below for the new database.
        if (hindernis != "stagingWeg")
            QCOMPARE(baum(FahrzeugWechsel::stagingOrdner(m_archivName)), staging);
        if (hindernis != "neueDbWeg")
            QCOMPARE(pruefsumme(FahrzeugWechsel::stagingNeueDb()), neueDb);
        QVERIFY(QFileInfo::exists(Pfade::db() + ".bak_pre_wechsel_" + kDatum));
        if (int(e.ausgang) == int(FahrzeugWechsel::Ausgang::ArchivZurueckgenommen)) {
            // After a complete undo nothing remains under the interim names. This is not checked
            // for the other outcome, where the obstacles themselves may occupy them.
            QVERIFY(!QFileInfo::exists(Pfade::db() + ".oldsave"));
            QVERIFY(!QFileInfo::exists(Pfade::pdfRoot() + ".oldsave"));
            QVERIFY(FahrzeugWechsel::meldungFuer(e).contains(Pfade::archivFuer(m_archivName)));
            QVERIFY(FahrzeugWechsel::meldungFuer(e).contains("wieder aktiv"));
        } else {
            QVERIFY(FahrzeugWechsel::meldungFuer(e).startsWith("Schwerwiegender Fehler beim Aktivieren der\n"));
        }
    }

    // An undo that stopped half-way: the message names exactly the places that hold the old journal.
    void halbeRuecknahmeNenntDieOrte_data()
    {
        QTest::addColumn<QStringList>("vorhanden");
        QTest::addColumn<QStringList>("genannt");
        QTest::newRow("neue DB blieb aktiv") << QStringList({"staging", "dbOldsave", "pdfOldsave"})
                                            << QStringList({"staging", "dbOldsave", "pdfOldsave"});
        // The staged new database appears as present in two rows but is named in none, because it
        // holds nothing of the old vehicle. The live path is named only where the old database is
        // back in it.
        QTest::newRow("alte DB zurueck, PDF nicht") << QStringList({"neueDb", "pdfOldsave"})
                                                   << QStringList({"pdfOldsave", "db"});
        QTest::newRow("keine DB aktiv") << QStringList({"neueDb", "dbOldsave", "pdfOldsave"})
                                       << QStringList({"dbOldsave", "pdfOldsave"});
    }
    void halbeRuecknahmeNenntDieOrte()
    {
        QFETCH(QStringList, vorhanden);
        QFETCH(QStringList, genannt);
        QVERIFY(TestUmgebung::frischeDatenbank());
        TestUmgebung::datenbankSchliessen();
        const QHash<QString, QString> pfad = {{"staging", FahrzeugWechsel::stagingOrdner(m_archivName)},
                                              {"dbOldsave", Pfade::db() + ".oldsave"},
                                              {"pdfOldsave", Pfade::pdfRoot() + ".oldsave"},
                                              {"neueDb", FahrzeugWechsel::stagingNeueDb()},
                                              {"db", Pfade::db()}};
        // The live database is removed first, so that each row alone decides which places are
        // occupied.
        QVERIFY(QFile::remove(Pfade::db()));
        for (const QString &v : vorhanden)
            TestUmgebung::schreibeDatei(pfad.value(v) + (v == "staging" || v == "pdfOldsave" ? "/inhalt" : ""), "x");
        if (genannt.contains("db"))
            TestUmgebung::schreibeDatei(Pfade::db(), "alt");
        FahrzeugWechsel::Ergebnis e;
        e.ausgang = FahrzeugWechsel::Ausgang::ArchivUnvollstaendig;
        e.archivName = m_archivName;
        QStringList orte;
        for (const QString &g : genannt)
            orte << pfad.value(g);
        // The result carries only the outcome and the archive name, so the places have to be found
        // by looking at the disk when the message is built. The whole text is compared, which
        // fixes their order too.
        QCOMPARE(FahrzeugWechsel::meldungFuer(e),
                 "Schwerwiegender Fehler: Der Archiv-Ordner konnte\nnicht angelegt werden. Es wurde nichts gelöscht."
                 "\n\nDie Daten des alten Fahrzeugs liegen in:\n"
                     + orte.join("\n") + "\n\nBitte die App beenden und den Zustand manuell prüfen.");
    }

    void commitFehlerUeberDenGanzenWechsel()
    {
        journalAnlegen();
        // The database has already been moved aside when the PDF folder finds no free name, so the
        // change has to bring the database back.
        TestUmgebung::alleNamenBelegen(Pfade::pdfRoot() + ".oldsave");
        const Stand vorher = Stand::jetzt();
        const auto e = FahrzeugWechsel::durchfuehren(neuesFahrzeug(), "Camper B-Klasse 544", kDatum);
        QCOMPARE(e.ausgang, FahrzeugWechsel::Ausgang::CommitFehler);
        QVERIFY(Stand::jetzt() == vorher);
        // The staging folder is the archive folder's name with ".tmp" appended. It still holds the
        // prepared database after the failure.
        QVERIFY(QFileInfo(Pfade::archivDbFuer(m_archivName).replace("/archiv.db", ".tmp/archiv.db")).isFile());
        // A later attempt starts over cleanly once the obstacle is gone.
        QVERIFY(QFile::remove(Pfade::pdfRoot() + ".oldsave_99"));
        DbManager().db_open();
        QCOMPARE(FahrzeugWechsel::durchfuehren(neuesFahrzeug(), "Camper B-Klasse 544", kDatum).ausgang,
                 FahrzeugWechsel::Ausgang::Erfolg);
        // The staging folder of the failed attempt did not block the second one, and after success
        // none is left.
        QVERIFY(!QFileInfo::exists(FahrzeugWechsel::stagingOrdner(m_archivName)));
    }
};

KAVI_TEST_MAIN(TestFahrzeugWechsel)
#include "tst_fahrzeugwechsel.moc"
