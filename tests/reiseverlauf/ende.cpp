// The journey's second half: backup, a change, the restore and the next start, the export and the change
// of vehicle.
#include "reise.h"
#include "reiseschritte.h"

#include "fahrzeug.h"
#include "fsutils.h"
#include "mainBackup.h"
#include "mainDownload.h"
#include "mainfahrzeug.h"
#include "mainkontakte.h"
#include "mainreisekosten.h"
#include "maintanken.h"
#include "neustart.h"
#include "pfade.h"
#include "stammdaten.h"
#include "urlrecorder.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFrame>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>

using Fensterhilfe::kind;

namespace Reise {

namespace {

// The English run allows no German text in these steps' windows and messages beyond the texts the
// program keeps German on purpose (Sprachpruefung::absichtlichDeutsch: the workers' messages, the backup
// window's size lines, the export summary, the two folder dialogs' captions). The stored data these
// steps show (trip, places, vehicle and contact names) hold no German, so no exception of their own.

// The journal's tables, without SQLite's own.
QStringList tabellen()
{
    QStringList namen;
    QSqlQuery q;
    if (q.exec("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name")) {
        while (q.next())
            namen << q.value(0).toString();
    }
    return namen;
}

QString standAlles()
{
    return TestUmgebung::stand(tabellen());
}

QString standOhne(const QStringList &ohne)
{
    QStringList t = tabellen();
    for (const QString &o : ohne)
        t.removeAll(o);
    return TestUmgebung::stand(t);
}

// The data root's files as the journal owns them: the database file is compared through its rows (a
// start may rewrite its header), the restore's safety copies are its own.
QStringList liveDateien()
{
    QStringList rest;
    for (const QString &z : TestUmgebung::baumListe(stand().datenwurzel)) {
        if (!z.startsWith("kavi_reise.db") && !z.startsWith("pre_restore_backups/"))
            rest << z;
    }
    return rest;
}

struct Zeilen
{
    QStringList spalten;
    QMap<QString, QStringList> nachId; // first column -> typed values
};

Zeilen zeilenNachId(const QString &tabelle)
{
    Zeilen z;
    QSqlQuery q;
    if (!q.exec("SELECT * FROM " + tabelle + " ORDER BY 1"))
        return z;
    for (int i = 0; i < q.record().count(); ++i)
        z.spalten << q.record().fieldName(i);
    while (q.next()) {
        QStringList werte;
        for (int i = 0; i < q.record().count(); ++i)
            werte << QString("%1:%2").arg(q.value(i).typeName(), q.value(i).toString());
        z.nachId.insert(q.value(0).toString(), werte);
    }
    return z;
}

QStringList spalte(const QString &sql, const QVariantList &werte = {})
{
    QSqlQuery q;
    q.prepare(sql);
    for (const QVariant &w : werte)
        q.addBindValue(w);
    QStringList liste;
    if (q.exec()) {
        while (q.next())
            liste << q.value(0).toString();
    }
    return liste;
}

QString wert(const QString &sql, const QVariantList &werte = {})
{
    return TestUmgebung::wert(sql, werte).toString();
}

// The trip cost of 2026-05-02 (Lyon, 45 EUR) and the gas refuelling of the journey's trip.
QString lyonKosten()
{
    return wert("SELECT e.erg_id FROM tblereignis e JOIN tblkosten k ON k.kost_id = e.kost_id_f "
                "WHERE e.reise_id_f = ? AND e.erg_dat_von = '2026-05-02' AND e.tank_id_f IS NULL "
                "AND e.trip_id_f IS NULL AND abs(k.kost_betrag - 45) < 0.001",
                {stand().reiseId});
}
QString gasTanken()
{
    return wert("SELECT e.erg_id FROM tblereignis e JOIN tbltanken t ON t.tank_id = e.tank_id_f "
                "JOIN tbltankenkategorie c ON c.tankKat_id = t.tankKat_id_f WHERE e.reise_id_f = ? AND c.tankKat_bez = 'Gas'",
                {stand().reiseId});
}

void waehle(QComboBox *c, const QString &text)
{
    const int i = c->findText(text);
    QVERIFY2(i >= 0, qPrintable(c->objectName() + ": " + text));
    c->setCurrentIndex(i);
}

int zeileMitId(QTableView *t, const QString &id)
{
    return Fensterhilfe::zeileMit(t->model(), id);
}

void doppelklick(QTableView *t, const QString &id)
{
    const int r = zeileMitId(t, id);
    QVERIFY2(r >= 0, qPrintable(t->objectName() + ": Zeile fehlt " + id));
    emit t->doubleClicked(t->model()->index(r, 6));
}

// Every scripted answer given, no modal dialog left, the window's progress dialog gone.
bool ruhig(QWidget *fenster, const DialogAntworter &antworter)
{
    const auto fertig = [&] {
        bool dialogWeg = true;
        for (QProgressDialog *d : fenster->findChildren<QProgressDialog *>())
            dialogWeg = dialogWeg && !d->isVisible();
        return antworter.offen() == 0 && !QApplication::activeModalWidget() && dialogWeg;
    };
    if (!QTest::qWaitFor(fertig, 30000))
        return false;
    QCoreApplication::processEvents();
    return true;
}

#define KEINE_UNERWARTETEN(antworter)                                                                            \
    QVERIFY2((antworter).unerwartet().isEmpty(), qPrintable((antworter).unerwartet().join("\n")))

// Opens a window from the start page and chooses the journey's trip in its trip list; nullptr when the
// window or the trip is missing.
template <typename T>
T *mitReiseOeffnen(const QString &knopf, const QString &reiseListe)
{
    T *f = oeffnen<T>(knopf);
    if (!f)
        return nullptr;
    pruefeSprache(f);
    auto *liste = kind<QComboBox>(*f, reiseListe);
    const int i = liste->findText(stand().reiseName);
    if (i < 0)
        return nullptr;
    liste->setCurrentIndex(i);
    return f;
}

// The amount column of the trip-cost table for one event.
QString betragInTabelle(QTableView *tabelle, const QString &ergId)
{
    return tabelle->model()->index(zeileMitId(tabelle, ergId), 9).data().toString();
}

// A value table after a change of records: every row still named by an event keeps its values, every
// row no event names any more is gone, and no row is new but the one given.
void freigabePruefen(const Zeilen &vorher, const QString &tabelle, const QString &verweis, const QString &neu)
{
    const Zeilen nachher = zeilenNachId(tabelle);
    for (auto it = vorher.nachId.cbegin(); it != vorher.nachId.cend(); ++it) {
        const bool genannt
            = wert("SELECT COUNT(*) FROM tblereignis WHERE " + verweis + " = ?", {it.key()}).toInt() > 0;
        if (genannt)
            QCOMPARE(nachher.nachId.value(it.key()), it.value());
        else
            QVERIFY2(!nachher.nachId.contains(it.key()), qPrintable(tabelle + ": Zeile blieb " + it.key()));
    }
    for (const QString &id : nachher.nachId.keys())
        QVERIFY2(vorher.nachId.contains(id) || id == neu, qPrintable(tabelle + ": neue Zeile " + id));
}

// Records what the program would start and that it ended itself; the real calls come back at the end.
struct NeustartRecorder
{
    int starts = 0;
    int beendet = 0;
    NeustartRecorder()
    {
        Neustart::setzeStarter([this](const QString &, const QStringList &, const QString &) {
            ++starts;
            return true;
        });
        Neustart::setzeBeender([this] { ++beendet; });
    }
    ~NeustartRecorder() { Neustart::zuruecksetzen(); }
};

QString backupZeileWaehlen(MainBackup *f, const QString &ordnerName)
{
    auto *t = kind<QTableView>(*f, "tableBackups");
    const int r = Fensterhilfe::zeileMit(t->model(), ordnerName, 4);
    if (r < 0)
        return QString();
    t->setCurrentIndex(t->model()->index(r, 0));
    return ordnerName;
}

// Every entry of a folder, hidden ones too, sorted by their code units.
QStringList ordnerInhalt(const QString &ordner)
{
    QStringList liste = QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    liste.sort();
    return liste;
}

// The names of a comma-ended list column, as the photo component and the navigation files store them.
QStringList namen(const QStringList &listen)
{
    QStringList alle;
    for (const QString &l : listen) {
        for (const QString &teil : l.split(',')) {
            const QString n = teil.trimmed();
            if (!n.isEmpty() && !alle.contains(n))
                alle << n;
        }
    }
    alle.sort();
    return alle;
}

} // namespace

void sicherung()
{
    DialogAntworter antworter;
    MainBackup *f = oeffnen<MainBackup>("pushBackup");
    QVERIFY(f);
    pruefeSprache(f);

    // A backup folder of its own in the temporary area, chosen as the user does.
    const QString ordner = TestUmgebung::basis() + "/sicherungen";
    QVERIFY(QDir().mkpath(ordner));
    antworter.ordner(ordner);
    kind<QPushButton>(*f, "pushPfadAendern")->click();
    QVERIFY(ruhig(f, antworter));
    QCOMPARE(QSettings().value("backup/pfad").toString(), ordner);
    QVERIFY(kind<QLabel>(*f, "labelPfadAktuell")->text().contains(ordner));
    QCOMPARE(kind<QTableView>(*f, "tableBackups")->model()->rowCount(), 0);

    const QString standVorher = standAlles();
    const QStringList dateienVorher = liveDateien();
    const QByteArray dbVorher = TestUmgebung::liesDatei(Pfade::db());
    antworter.messageBox(QMessageBox::Ok);
    kind<QPushButton>(*f, "pushBackupStarten")->click();
    QVERIFY(ruhig(f, antworter));
    KEINE_UNERWARTETEN(antworter);

    const QStringList neu = QDir(ordner).entryList({"kavi_backup_*"}, QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(neu.size(), 1);
    const QString backup = ordner + "/" + neu.first();
    QVERIFY2(antworter.protokoll().value(1).endsWith("Backup erfolgreich erstellt:\n" + backup),
             qPrintable(antworter.protokoll().join("\n")));
    pruefeMeldungen(antworter);

    // The backup holds the database as it was, the document tree as it is live, and its description.
    QCOMPARE(ordnerInhalt(backup),
             QStringList({"PDF", "backup_info.txt", "kavi_reise.db"}));
    QCOMPARE(TestUmgebung::liesDatei(backup + "/kavi_reise.db"), dbVorher);
    QCOMPARE(TestUmgebung::baumListe(backup + "/PDF"), TestUmgebung::baumListe(Pfade::pdfRoot()));
    QVERIFY(MainBackup::sanityCheckBackup(backup));
    const QStringList info = QString::fromUtf8(TestUmgebung::liesDatei(backup + "/backup_info.txt")).split('\n');
    QCOMPARE(info.value(0), QString("Kavi-Vivar Backup"));
    QCOMPARE(info.value(7), "PDF-Dateianzahl: " + QString::number(FsUtils::countFiles(Pfade::pdfRoot())));
    // Photos and the track are part of it.
    QVERIFY(FsUtils::countFiles(backup + "/PDF/Fotos") >= 2);
    QVERIFY(FsUtils::countFiles(backup + "/PDF/Navigation") >= 1);

    // The list shows it with its sizes, beside the live sizes; the live journal is untouched.
    QVERIFY(!backupZeileWaehlen(f, neu.first()).isEmpty());
    auto *liste = kind<QTableView>(*f, "tableBackups")->model();
    QCOMPARE(liste->rowCount(), 1);
    QCOMPARE(liste->index(0, 2).data().toString(), FsUtils::formatBytes(QFileInfo(backup + "/kavi_reise.db").size()));
    QCOMPARE(liste->index(0, 3).data().toString(), FsUtils::formatBytes(FsUtils::dirSizeBytes(backup + "/PDF")));
    QVERIFY(kind<QLabel>(*f, "labelQuelleDb")->text().endsWith(FsUtils::formatBytes(QFileInfo(Pfade::db()).size())));
    QVERIFY(kind<QLabel>(*f, "labelQuellePdf")->text().contains(
        QString("(%1 ").arg(FsUtils::countFiles(Pfade::pdfRoot()))));
    QCOMPARE(standAlles(), standVorher);
    QCOMPARE(liveDateien(), dateienVorher);

    pruefeWertzeilen();
    stand().sicherungsOrdner = backup;
    stand().standBeiSicherung = standVorher;
    stand().dateienBeiSicherung = dateienVorher;
    verlassen(f, antworter);
}

void aendernNachSicherung()
{
    QVERIFY(!stand().sicherungsOrdner.isEmpty());
    const QString lyon = lyonKosten();
    const QString gas = gasTanken();
    QVERIFY2(lyon.toInt() > 0, qPrintable(lyon));
    QVERIFY2(gas.toInt() > 0, qPrintable(gas));
    const QStringList geaendert = {"tblereignis", "tblkosten", "tbltanken"};
    const QString restVorher = standOhne(geaendert);
    const Zeilen ereignisVorher = zeilenNachId("tblereignis");
    const Zeilen kostenVorher = zeilenNachId("tblkosten");
    const Zeilen tankenVorher = zeilenNachId("tbltanken");
    const QString lyonKostAlt = wert("SELECT kost_id_f FROM tblereignis WHERE erg_id = ?", {lyon});
    const QString lyonWaehrungUndArt
        = wert("SELECT kostWae_id_f || '|' || bezArt_id_f FROM tblkosten WHERE kost_id = ?", {lyonKostAlt});
    const QString gasKost = wert("SELECT ifnull(kost_id_f, '') FROM tblereignis WHERE erg_id = ?", {gas});
    const QString gasTank = wert("SELECT tank_id_f FROM tblereignis WHERE erg_id = ?", {gas});

    // The amount of the Lyon trip cost: 45 becomes 50.
    {
        DialogAntworter antworter;
        auto *f = mitReiseOeffnen<MainReisekosten>("pushReisekosten", "comboReiseAuswahl");
        QVERIFY(f);
        auto *tabelle = kind<QTableView>(*f, "tableReisekosten");
        QCOMPARE(betragInTabelle(tabelle, lyon), QString("45,00"));
        doppelklick(tabelle, lyon);
        QCOMPARE(kind<QLineEdit>(*f, "lineBetrag")->text(), QString("45"));
        betragTippen(*f, "50");
        antworter.ja();
        kind<QPushButton>(*f, "pushUpdate")->click();
        QVERIFY(ruhig(f, antworter));
        KEINE_UNERWARTETEN(antworter);
        QCOMPARE(antworter.protokoll().size(), 1);
        pruefeSprache(f);
        pruefeMeldungen(antworter);
        QCOMPARE(betragInTabelle(tabelle, lyon), QString("50,00"));
        verlassen(f, antworter);
    }

    // The gas refuelling, which the refuelling window lets go freely.
    {
        DialogAntworter antworter;
        auto *f = mitReiseOeffnen<MainTanken>("pushTanken", "comboTankenReise");
        QVERIFY(f);
        auto *gasTabelle = kind<QTableView>(*f, "tableGas");
        doppelklick(gasTabelle, gas);
        QVERIFY(!kind<QPushButton>(*f, "pushDelete")->isHidden());
        antworter.ja();
        kind<QPushButton>(*f, "pushDelete")->click();
        QVERIFY(ruhig(f, antworter));
        KEINE_UNERWARTETEN(antworter);
        QCOMPARE(antworter.protokoll().size(), 1);
        pruefeSprache(f);
        pruefeMeldungen(antworter);
        waehle(kind<QComboBox>(*f, "comboTankenReise"), stand().reiseName);
        QCOMPARE(zeileMitId(gasTabelle, gas), -1);
        QCOMPARE(zeileMitId(kind<QTableView>(*f, "tableTanken"), gas), -1);
        verlassen(f, antworter);
    }

    // The database differs exactly so: the other tables as they were, the gas event gone, the Lyon event
    // names a cost row with the new amount, and no other record's cost or quantity row changed.
    QCOMPARE(standOhne(geaendert), restVorher);
    const Zeilen ereignis = zeilenNachId("tblereignis");
    QMap<QString, QStringList> erwartet = ereignisVorher.nachId;
    erwartet.remove(gas);
    const int kostSpalte = ereignis.spalten.indexOf("kost_id_f");
    QVERIFY(kostSpalte > 0);
    QStringList lyonJetzt = ereignis.nachId.value(lyon);
    QStringList lyonAlt = erwartet.value(lyon);
    QVERIFY(!lyonJetzt.isEmpty());
    lyonJetzt[kostSpalte] = lyonAlt[kostSpalte] = QString();
    QCOMPARE(lyonJetzt, lyonAlt);
    erwartet.remove(lyon);
    QMap<QString, QStringList> rest = ereignis.nachId;
    rest.remove(lyon);
    QCOMPARE(rest, erwartet);

    const QString lyonKostNeu = wert("SELECT kost_id_f FROM tblereignis WHERE erg_id = ?", {lyon});
    QCOMPARE(wert("SELECT kost_betrag || '|' || kost_betragEuro FROM tblkosten WHERE kost_id = ?", {lyonKostNeu}),
             QString("50.0|50.0"));
    QCOMPARE(wert("SELECT kostWae_id_f || '|' || bezArt_id_f FROM tblkosten WHERE kost_id = ?", {lyonKostNeu}),
             lyonWaehrungUndArt);

    // Rows still named keep their values; rows nobody names any more are gone; only the Lyon cost is new.
    freigabePruefen(kostenVorher, "tblkosten", "kost_id_f", lyonKostNeu);
    freigabePruefen(tankenVorher, "tbltanken", "tank_id_f", QString());
    const auto genannt = [](const QString &spalteName, const QString &id) {
        return wert("SELECT COUNT(*) FROM tblereignis WHERE " + spalteName + " = ?", {id}).toInt() > 0;
    };
    if (!gasKost.isEmpty() && !genannt("kost_id_f", gasKost))
        QVERIFY(!zeilenNachId("tblkosten").nachId.contains(gasKost));
    QVERIFY(!genannt("tank_id_f", gasTank));
    QVERIFY(!zeilenNachId("tbltanken").nachId.contains(gasTank));
    pruefeWertzeilen();
    // Nothing on disk changed with it.
    QCOMPARE(liveDateien(), stand().dateienBeiSicherung);
    QVERIFY(standAlles() != stand().standBeiSicherung);
}

void wiederherstellen()
{
    QVERIFY(!stand().sicherungsOrdner.isEmpty());
    const QString standGeaendert = standAlles();
    const QByteArray dbGeaendert = TestUmgebung::liesDatei(Pfade::db());
    const QStringList pdfGeaendert = TestUmgebung::baumListe(Pfade::pdfRoot());

    {
        NeustartRecorder neustart;
        DialogAntworter antworter;
        MainBackup *f = oeffnen<MainBackup>("pushBackup");
        QVERIFY(f);
        pruefeSprache(f);
        const QString name = QFileInfo(stand().sicherungsOrdner).fileName();
        QCOMPARE(backupZeileWaehlen(f, name), name);
        antworter.messageBox(QMessageBox::Yes).messageBox(QMessageBox::Ok);
        kind<QPushButton>(*f, "pushRestoreStarten")->click();
        QVERIFY(ruhig(f, antworter));
        KEINE_UNERWARTETEN(antworter);
        QTRY_COMPARE(neustart.beendet, 1);
        // A restore ends the program; it does not start it again.
        QCOMPARE(neustart.starts, 0);
        const QStringList p = antworter.protokoll();
        QCOMPARE(p.size(), 2);
        QVERIFY2(p.at(0).contains(stand().sicherungsOrdner), qPrintable(p.at(0)));
        QVERIFY2(p.at(1).contains("Restore erfolgreich abgeschlossen."), qPrintable(p.at(1)));
        pruefeMeldungen(antworter);
        // The connection is closed before the end.
        QVERIFY(!QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)));

        // The live data are the backup's; the safety copy holds what was live before.
        QCOMPARE(TestUmgebung::liesDatei(Pfade::db()),
                 TestUmgebung::liesDatei(stand().sicherungsOrdner + "/kavi_reise.db"));
        QCOMPARE(liveDateien(), stand().dateienBeiSicherung);
        const QStringList sicherheit = QDir(Pfade::preRestore()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(sicherheit.size(), 1);
        const QString alt = Pfade::preRestore() + "/" + sicherheit.first();
        QVERIFY2(p.at(1).contains(alt), qPrintable(p.at(1)));
        QCOMPARE(TestUmgebung::liesDatei(alt + "/kavi_reise.db"), dbGeaendert);
        QCOMPARE(TestUmgebung::baumListe(alt + "/PDF"), pdfGeaendert);
    }

    naechsterStart();
    QCOMPARE(standAlles(), stand().standBeiSicherung);
    QVERIFY(standAlles() != standGeaendert);
    QCOMPARE(liveDateien(), stand().dateienBeiSicherung);
    pruefeWertzeilen();

    // The backup folder chosen before stays set, and its backup is still listed.
    {
        DialogAntworter antworter;
        MainBackup *f = oeffnen<MainBackup>("pushBackup");
        QVERIFY(f);
        const QString name = QFileInfo(stand().sicherungsOrdner).fileName();
        QCOMPARE(backupZeileWaehlen(f, name), name);
        verlassen(f, antworter);
    }

    // What the user sees: the trip cost shows 45 again and the gas refuelling is back.
    const QString lyon45 = lyonKosten();
    const QString gas = gasTanken();
    QVERIFY(lyon45.toInt() > 0 && gas.toInt() > 0);
    DialogAntworter antworter;
    {
        auto *f = mitReiseOeffnen<MainReisekosten>("pushReisekosten", "comboReiseAuswahl");
        QVERIFY(f);
        auto *tabelle = kind<QTableView>(*f, "tableReisekosten");
        QCOMPARE(betragInTabelle(tabelle, lyon45), QString("45,00"));
        verlassen(f, antworter);
    }
    {
        auto *f = mitReiseOeffnen<MainTanken>("pushTanken", "comboTankenReise");
        QVERIFY(f);
        QVERIFY(zeileMitId(kind<QTableView>(*f, "tableGas"), gas) >= 0);
        verlassen(f, antworter);
    }
}

void reiseExport()
{
    const QVariantList reise = {stand().reiseId};
    // What the trip's events name: photos and texts of their sets, tracks of their places.
    const QStringList fotos = namen(spalte("SELECT f.foto_liste FROM tblereignis e JOIN tblfotos f ON f.foto_id = "
                                           "e.foto_id_f WHERE e.reise_id_f = ?",
                                           reise));
    const QStringList texte = namen(spalte("SELECT f.foto_texte FROM tblereignis e JOIN tblfotos f ON f.foto_id = "
                                           "e.foto_id_f WHERE e.reise_id_f = ?",
                                           reise));
    const QStringList tracks = namen(spalte("SELECT o.ort_navDatei FROM tblereignis e JOIN tblorte o ON o.ort_id = "
                                            "e.ort_id_f WHERE e.reise_id_f = ?",
                                            reise));
    const QStringList kontaktFotos = namen(spalte("SELECT f.foto_liste FROM tblkontakt k JOIN tblfotos f ON "
                                                  "f.foto_id = k.foto_id_f"));
    QVERIFY2(!fotos.isEmpty() && !tracks.isEmpty(), qPrintable(fotos.join(",") + " / " + tracks.join(",")));
    QVERIFY(!kontaktFotos.isEmpty());
    const QString standVorher = standAlles();
    const QStringList dateienVorher = liveDateien();

    DialogAntworter antworter;
    MainDownload *f = oeffnen<MainDownload>("pushDownload");
    QVERIFY(f);
    auto *combo = kind<QComboBox>(*f, "comboReise");
    waehle(combo, stand().reiseName);
    const int gesamt = fotos.size() + texte.size() + tracks.size();
    qint64 bytes = 0;
    for (const auto &[unter, liste] : QList<QPair<QString, QStringList>>{{"Fotos", fotos}, {"Navigation", tracks}, {"Texte", texte}}) {
        for (const QString &name : liste)
            bytes += QFileInfo(Pfade::pdfRoot() + "/" + unter + "/" + name).size();
    }
    QVERIFY(kind<QLabel>(*f, "labelAuswahl")->text().contains(FsUtils::formatBytes(bytes)));
    QVERIFY2(kind<QLabel>(*f, "labelAuswahl")->text().contains(QString("Auswahl gesamt: %1 Datei(en)").arg(gesamt)),
             qPrintable(kind<QLabel>(*f, "labelAuswahl")->text()));
    QVERIFY(kind<QPushButton>(*f, "pushDownloadStarten")->isEnabled());
    pruefeSprache(f);

    const QString basis = TestUmgebung::basis() + "/export";
    QVERIFY(QDir().mkpath(basis));
    const QString ziel = basis + "/" + MainDownload::sanitizePath(stand().reiseName);
    antworter.ordner(basis).messageBox(QMessageBox::Yes).messageBox(QMessageBox::Ok);
    kind<QPushButton>(*f, "pushDownloadStarten")->click();
    QVERIFY(ruhig(f, antworter));
    KEINE_UNERWARTETEN(antworter);
    const QStringList p = antworter.protokoll();
    QCOMPARE(p.size(), 3);
    QVERIFY2(p.at(1).contains(stand().reiseName) && p.at(1).contains(ziel)
                 && p.at(1).contains(FsUtils::formatBytes(bytes)),
             qPrintable(p.at(1)));
    QVERIFY2(p.at(2).contains(QString("Download erfolgreich.\n\nKopiert: %1 Datei(en)\nZielordner:\n%2").arg(gesamt).arg(ziel)),
             qPrintable(p.at(2)));
    pruefeMeldungen(antworter);

    // The folder holds the files the trip's events name, byte for byte, in one sub-folder per kind, and
    // nothing else: no records, no photo that only the contact names.
    QStringList ordner;
    if (!fotos.isEmpty())
        ordner << "Fotos";
    if (!tracks.isEmpty())
        ordner << "Navigation";
    if (!texte.isEmpty())
        ordner << "Texte";
    QCOMPARE(ordnerInhalt(ziel), ordner);
    const QList<QPair<QString, QStringList>> gruppen = {{"Fotos", fotos}, {"Navigation", tracks}, {"Texte", texte}};
    for (const auto &[unter, liste] : gruppen) {
        QCOMPARE(ordnerInhalt(ziel + "/" + unter), liste);
        for (const QString &name : liste)
            QCOMPARE(TestUmgebung::liesDatei(ziel + "/" + unter + "/" + name),
                     TestUmgebung::liesDatei(Pfade::pdfRoot() + "/" + unter + "/" + name));
    }
    for (const QString &k : kontaktFotos) {
        if (!fotos.contains(k))
            QVERIFY2(!QFileInfo::exists(ziel + "/Fotos/" + k), qPrintable(k));
    }
    pruefeWertzeilen();
    // Only read: the journal and its files are as they were.
    QCOMPARE(standAlles(), standVorher);
    QCOMPARE(liveDateien(), dateienVorher);
    verlassen(f, antworter);
}

void fahrzeugwechsel()
{
    const QString neuerName = "Knaus Sky TI 650";
    const QString heute = QDate::currentDate().toString("yyyy-MM-dd");
    const QStringList alleTabellen = tabellen();
    const QString standVorher = standAlles();
    const QString ohneFahrzeugVorher = standOhne({"tblfahrzeug"});
    const QString referenzVorher = TestUmgebung::stand(
        {"tblbezahlart", "tblkostenwaehrung", "tblreisekosten", "tbltankenkategorie", "tbltankenvoleinh"});
    const QStringList kontakteVorher = spalte("SELECT kon_id || '|' || kon_nachname || '|' || ifnull(kon_vorname, '') "
                                              "FROM tblkontakt ORDER BY kon_id");
    const Zeilen fahrzeugVorher = zeilenNachId("tblfahrzeug");
    const QString altId = wert("SELECT fahrzeug_id FROM tblfahrzeug WHERE fahrzeug_aktiv = 1");
    QCOMPARE(wert("SELECT fahrzeug_bez FROM tblfahrzeug WHERE fahrzeug_id = ?", {altId}), QString("Hymer B 544"));
    QVERIFY(!kontakteVorher.isEmpty());
    const QStringList pdfVorher = TestUmgebung::baumListe(Pfade::pdfRoot());
    const QByteArray dbVorher = TestUmgebung::liesDatei(Pfade::db());
    const QStringList archiveVorher = QDir(Pfade::archivRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);

    {
        NeustartRecorder neustart;
        // The start page asks first whether to go into the vehicle management at all.
        DialogAntworter antworter;
        antworter.ja();
        MainFahrzeug *f = oeffnen<MainFahrzeug>("pushFahrzeug");
        QVERIFY(f);
        QCOMPARE(antworter.protokoll().size(), 1);
        pruefeSprache(f);
        kind<QPushButton>(*f, "pushNeuStart")->click();
        kind<QLineEdit>(*f, "lineNeuBez")->setText(neuerName);
        auto *kraftstoff = kind<QComboBox>(*f, "comboNeuKraftstoff");
        for (int i = 0; i < kraftstoff->count(); ++i) {
            if (Stammdaten::kanon(kraftstoff->itemText(i)) == "Benzin")
                kraftstoff->setCurrentIndex(i);
        }
        QCOMPARE(Stammdaten::kanon(kraftstoff->currentText()), QString("Benzin"));
        kind<QRadioButton>(*f, "radioNeuAdblueNein")->click();
        kind<QRadioButton>(*f, "radioNeuGasJa")->click();
        kind<QDateEdit>(*f, "dateNeuErstzul")->setDate(QDate(2024, 3, 15));
        pruefeSprache(f);
        antworter.ja();
        kind<QPushButton>(*f, "pushNeuAbsenden")->click();
        QVERIFY(ruhig(f, antworter));
        KEINE_UNERWARTETEN(antworter);
        QCOMPARE(antworter.protokoll().size(), 2);
        QVERIFY(antworter.protokoll().last().contains("Hymer B 544"));
        QVERIFY(antworter.protokoll().last().contains(neuerName));
        pruefeMeldungen(antworter);
        // The program starts itself again and ends.
        QCOMPARE(neustart.starts, 1);
        QCOMPARE(neustart.beendet, 1);
    }

    // The archive holds the whole old journal: every row (the old vehicle now marked archived) and the files.
    QStringList archive = QDir(Pfade::archivRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &a : archiveVorher)
        archive.removeAll(a);
    QCOMPARE(archive.size(), 1);
    const QString archivName = archive.first();
    QVERIFY2(archivName.endsWith(heute), qPrintable(archivName));
    const QString archivDb = Pfade::archivDbFuer(archivName);
    QVERIFY(QFileInfo(archivDb).isFile());
    QCOMPARE(int(QFile::permissions(archivDb) & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)), 0);
    QCOMPARE(TestUmgebung::baumListe(Pfade::archivPdfFuer(archivName)), pdfVorher);
    // The pre-change copy is the database as it was.
    QCOMPARE(TestUmgebung::liesDatei(Pfade::db() + ".bak_pre_wechsel_" + heute), dbVorher);
    // The live tree is new: the three folders and the manuals, as the seed has them.
    QCOMPARE(TestUmgebung::baumListe(Pfade::pdfRoot()), TestUmgebung::baumListe(TestUmgebung::gebauterSeed() + "/PDF"));

    QVERIFY(!QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)));
    {
        QSqlDatabase archiv = QSqlDatabase::addDatabase("QSQLITE");
        archiv.setConnectOptions("QSQLITE_OPEN_READONLY");
        archiv.setDatabaseName(archivDb);
        QVERIFY(archiv.open());
    }
    QCOMPARE(tabellen(), alleTabellen);
    QCOMPARE(standOhne({"tblfahrzeug"}), ohneFahrzeugVorher);
    const Zeilen fahrzeugArchiv = zeilenNachId("tblfahrzeug");
    QCOMPARE(fahrzeugArchiv.nachId.keys(), fahrzeugVorher.nachId.keys());
    for (const QString &id : fahrzeugVorher.nachId.keys()) {
        if (id != altId)
            QCOMPARE(fahrzeugArchiv.nachId.value(id), fahrzeugVorher.nachId.value(id));
    }
    QCOMPARE(wert("SELECT fahrzeug_aktiv || '|' || archiv_db_pfad || '|' || fahrzeug_archiv_datum FROM tblfahrzeug "
                  "WHERE fahrzeug_id = ?",
                  {altId}),
             "0|" + archivDb + "|" + heute);
    QCOMPARE(wert("SELECT COUNT(*) FROM tblfahrzeug WHERE fahrzeug_aktiv = 1"), QString("0"));
    Reise::pruefeDatenbank();
    TestUmgebung::datenbankSchliessen();
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));

    // The next start opens the new journal: the new vehicle, the contacts, nothing of the old trips.
    naechsterStart();
    QCOMPARE(Fahrzeug::bezeichnung, neuerName);
    QCOMPARE(tabellen(), alleTabellen);
    QCOMPARE(TestUmgebung::stand({"tblbezahlart", "tblkostenwaehrung", "tblreisekosten", "tbltankenkategorie",
                                  "tbltankenvoleinh"}),
             referenzVorher);
    QCOMPARE(spalte("SELECT kon_id || '|' || kon_nachname || '|' || ifnull(kon_vorname, '') FROM tblkontakt "
                    "ORDER BY kon_id"),
             kontakteVorher);
    QCOMPARE(spalte("SELECT reise_bezeichnung FROM tblreise"), QStringList("Allgemein - Keine Vivar"));
    // The contacts' trips, places and photos stay with the old journal in the archive.
    QCOMPARE(wert("SELECT COUNT(*) FROM tblkontakt WHERE foto_id_f IS NOT NULL OR ort_id_f <> 1 OR reise_id_f <> "
                  "(SELECT reise_id FROM tblreise)"),
             QString("0"));
    for (const char *leer : {"tblereignis", "tblkosten", "tbltanken", "tblreisetagestrip", "tblfotos", "tblverbrauch"})
        QCOMPARE(wert(QString("SELECT COUNT(*) FROM %1").arg(leer)), QString("0"));
    QCOMPARE(spalte("SELECT ort_id || '|' || ifnull(ort_bezeichnung, '') FROM tblorte"), QStringList("1|"));
    QCOMPARE(wert("SELECT fahrzeug_bez || '|' || kraftstoff_haupt || '|' || hat_adblue || '|' || hat_gas FROM "
                  "tblfahrzeug WHERE fahrzeug_aktiv = 1"),
             neuerName + "|Benzin|0|1");
    QCOMPARE(wert("SELECT COUNT(*) FROM tblfahrzeug WHERE fahrzeug_aktiv = 0 AND fahrzeug_bez = 'Hymer B 544' AND "
                  "archiv_db_pfad = ? AND fahrzeug_archiv_datum = ?",
                  {archivDb, heute}),
             QString("1"));
    QVERIFY(standAlles() != standVorher);

    // What the user sees: the contact is listed; the old trip is offered nowhere.
    {
        DialogAntworter antworter;
        MainKontakte *f = oeffnen<MainKontakte>("pushKontakte");
        QVERIFY(f);
        pruefeSprache(f);
        auto *tabelle = kind<QTableView>(*f, "tableKontakte");
        QStringList gezeigt;
        for (int r = 0; r < tabelle->model()->rowCount(); ++r) {
            for (int c = 0; c < tabelle->model()->columnCount(); ++c)
                gezeigt << tabelle->model()->index(r, c).data().toString();
        }
        QVERIFY2(gezeigt.join('|').contains("Dupont"), qPrintable(gezeigt.join("|")));
        QVERIFY(!gezeigt.contains(stand().reiseName));
        QVERIFY(kind<QComboBox>(*f, "comboReise")->findText(stand().reiseName) < 0);
        verlassen(f, antworter);
    }
    {
        // The vehicles window lists the new vehicle and the archived one.
        DialogAntworter antworter;
        antworter.ja();
        MainFahrzeug *f = oeffnen<MainFahrzeug>("pushFahrzeug");
        QVERIFY(f);
        pruefeSprache(f);
        auto *tabelle = kind<QTableView>(*f, "tableFahrzeug");
        QCOMPARE(tabelle->model()->rowCount(), fahrzeugVorher.nachId.size() + 1);
        QStringList gezeigt;
        for (int r = 0; r < tabelle->model()->rowCount(); ++r) {
            for (int c = 0; c < tabelle->model()->columnCount(); ++c)
                gezeigt << tabelle->model()->index(r, c).data().toString();
        }
        QVERIFY2(gezeigt.contains("Hymer B 544") && gezeigt.contains(neuerName), qPrintable(gezeigt.join("|")));
        // The archived vehicle shows where its journal lies, and its folder opens.
        doppelklick(tabelle, wert("SELECT fahrzeug_id FROM tblfahrzeug WHERE fahrzeug_aktiv = 0 AND fahrzeug_bez = "
                                  "'Hymer B 544'"));
        QVERIFY(kind<QFrame>(*f, "frameArchiv")->isVisible());
        QCOMPARE(kind<QLineEdit>(*f, "lineArcBez")->text(), QString("Hymer B 544"));
        QCOMPARE(kind<QLineEdit>(*f, "lineArcPfad")->text(), archivDb);
        UrlRecorder urls;
        kind<QPushButton>(*f, "pushArcOrdner")->click();
        QCOMPARE(urls.urls, QList<QUrl>({QUrl::fromLocalFile(Pfade::archivPdfFuer(archivName))}));
        kind<QPushButton>(*f, "pushArcAbbrechen")->click();
        verlassen(f, antworter);
    }
    {
        DialogAntworter antworter;
        MainReisekosten *f = oeffnen<MainReisekosten>("pushReisekosten");
        QVERIFY(f);
        QVERIFY(kind<QComboBox>(*f, "comboReiseAuswahl")->findText(stand().reiseName) < 0);
        QCOMPARE(kind<QTableView>(*f, "tableReisekosten")->model()->rowCount(), 0);
        verlassen(f, antworter);
    }
    {
        // The refuelling window offers the new vehicle's fuels, petrol and gas (after the empty choice), and
        // lists nothing.
        DialogAntworter antworter;
        MainTanken *f = oeffnen<MainTanken>("pushTanken");
        QVERIFY(f);
        QStringList arten;
        for (const QString &art : Fensterhilfe::eintraege(kind<QComboBox>(*f, "comboTankenWas")))
            arten << Stammdaten::kanon(art);
        QCOMPARE(arten, QStringList({"", "Benzin", "Gas"}));
        QVERIFY(kind<QComboBox>(*f, "comboTankenReise")->findText(stand().reiseName) < 0);
        for (const char *tabelle : {"tableTanken", "tableGas"})
            QCOMPARE(kind<QTableView>(*f, tabelle)->model()->rowCount(), 0);
        verlassen(f, antworter);
    }
}

} // namespace Reise
