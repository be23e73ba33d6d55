/*
 * Checks the export window of a trip: the pure name helpers first, then the window itself, driven
 * through its child widgets looked up by object name. For each test init() builds a fresh database
 * with three trips and puts small files of known size on disk, so totals, messages and folder
 * contents can be compared exactly. Window tests queue their answers in a DialogAntworter before
 * clicking the start button, then wait in abgeschlossen() until the dialogs and the worker are
 * done. After that they compare the dialog log, which grows over several exports in one test, with
 * what lies in the target folder.
 */
#include "dialogantworter.h"
#include "fensterhilfe.h"
#include "fsutils.h"
#include "mainDownload.h"
#include "pfade.h"
#include "testumgebung.h"
#include "threadsperre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QSettings>
#include <QThread>

using Fensterhilfe::kind;

namespace {

// Holds three characters a folder name may not have, so the folder differs from the trip name: it
// becomes "Rom_ Tag 1_2_".
const QString kReise = "Rom: Tag 1/2?";

} // namespace

class TestMainDownload : public QObject
{
    Q_OBJECT

private:
    int m_nummer = 0;

    // Gives a new empty folder per call. The counter is static and survives from test to test, so
    // two data rows of the same test write to different folders, such as /ausgabe1 and /ausgabe2.
    static QString neuesZiel()
    {
        static int n = 0;
        const QString ziel = TestUmgebung::basis() + "/ausgabe" + QString::number(++n);
        QDir().mkpath(ziel);
        return ziel;
    }

    // Reads the total line from its label, so the tests compare the text the user sees, including
    // the file counts and the formatted size.
    static QString summe(MainDownload &f) { return kind<QLabel>(f, "labelAuswahl")->text(); }
    static bool startbar(MainDownload &f) { return kind<QPushButton>(f, "pushDownloadStarten")->isEnabled(); }

    // Selects by visible text, so the name must match an entry of the list exactly; an empty text
    // goes back to the blank first entry.
    static void reiseWaehlen(MainDownload &f, const QString &reise)
    {
        kind<QComboBox>(f, "comboReise")->setCurrentText(reise);
    }

    // Every scripted answer given, no dialog left open, the progress dialog gone.
    static bool abgeschlossen(MainDownload &f, const DialogAntworter &antworter)
    {
        // The progress dialog counts as gone when there is none or when it is hidden, because a
        // closed dialog may still exist as a child of the window for a while.
        const auto ruhig = [&] {
            const auto dialoge = f.findChildren<QProgressDialog *>();
            const bool dialogWeg = dialoge.isEmpty() || !dialoge.first()->isVisible();
            return antworter.offen() == 0 && !QApplication::activeModalWidget() && dialogWeg;
        };
        // The wait keeps the event loop running, which the worker's results need to reach the
        // window. After 20 seconds the test gives up instead of hanging.
        if (!QTest::qWaitFor(ruhig, 20000))
            return false;
        // One more round of events lets a dialog that was just posted show up before the
        // unexpected ones are counted.
        QCoreApplication::processEvents();
        return antworter.unerwartet().isEmpty();
    }

    // An empty photo or place id is stored as NULL, so the event refers to no set at all instead
    // of one with an empty id. The return value is the highest event id, which is the new row as
    // long as ids ascend.
    static int ereignis(const QString &reiseId, const QString &fotoId, const QString &ortId)
    {
        TestUmgebung::sql("INSERT INTO tblereignis (reise_id_f, foto_id_f, ort_id_f) VALUES (?, ?, ?)",
                          {reiseId, fotoId.isEmpty() ? QVariant() : QVariant(fotoId),
                           ortId.isEmpty() ? QVariant() : QVariant(ortId)});
        return TestUmgebung::wert("SELECT max(erg_id) FROM tblereignis").toInt();
    }

private slots:
    // Runs before each data row too, so a test may rename tables, delete photos or change lists
    // without affecting the next row.
    void init()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
        const QString rom = TestUmgebung::einfuegen("INSERT INTO tblreise (reise_bezeichnung) VALUES (?)", {kReise});
        TestUmgebung::einfuegen("INSERT INTO tblreise (reise_bezeichnung) VALUES (?)", {"alpen"});
        const QString nord =
            TestUmgebung::einfuegen("INSERT INTO tblreise (reise_bezeichnung) VALUES (?)", {"Nordkap"});
        // Two events share one photo set and one place; a second set names a missing photo.
        const QString satz = TestUmgebung::fotoSatz(" b.jpg ,A.jpg,", "brief.pdf,b.jpg,");
        // Repeats A.jpg from the first set and adds a name without a file. The trip therefore has
        // three different photos, A.jpg, b.jpg and fehlt.jpg, of which two can be copied.
        const QString satz2 = TestUmgebung::fotoSatz("A.jpg,fehlt.jpg,");
        const QString ort = TestUmgebung::einfuegen(
            "INSERT INTO tblorte (ort_bezeichnung, ort_navDatei) VALUES ('Rom', ?)", {"tour.gpx,"});
        // The same event twice: names reached through both rows must be counted once, or the photo
        // count would rise above 3.
        ereignis(rom, satz, ort);
        ereignis(rom, satz, ort);
        ereignis(rom, satz2, "");
        // Photos that only a contact names are no part of the export.
        const QString konSatz = TestUmgebung::fotoSatz("kontakt.jpg,");
        QVERIFY(TestUmgebung::sql("INSERT INTO tblkontakt (reise_id_f, kon_nachname, foto_id_f) VALUES (?, 'Berg', ?)",
                                  {nord, konSatz}));
        // The sizes differ so that a wrong total shows which file was left out or counted twice.
        // Together they give 1000 + 200 + 30 + 40 + 5 = 1275 bytes for the first trip; the contact
        // photo is extra.
        TestUmgebung::schreibeDatei(Pfade::pdfFotos() + "A.jpg", QByteArray(1000, 'a'));
        TestUmgebung::schreibeDatei(Pfade::pdfFotos() + "b.jpg", QByteArray(200, 'b'));
        TestUmgebung::schreibeDatei(Pfade::pdfFotos() + "kontakt.jpg", "k");
        TestUmgebung::schreibeDatei(Pfade::pdfNavigation() + "tour.gpx", QByteArray(30, 't'));
        TestUmgebung::schreibeDatei(Pfade::pdfTexte() + "brief.pdf", QByteArray(40, 'p'));
        // Has the same name as a photo but other content, which tells whether photos and texts are
        // kept apart.
        TestUmgebung::schreibeDatei(Pfade::pdfTexte() + "b.jpg", QByteArray(5, 'x'));
    }

    // The replacement comes before the trimming at the end, as the last row shows: "../.." first
    // becomes ".._..", then loses its trailing dots and ends as ".._". A name of which nothing is
    // left falls back to "Vivar".
    void sanitizePath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ordner");
        QTest::newRow("verbotene Zeichen") << "Rom: Tag 1/2?" << "Rom_ Tag 1_2_";
        QTest::newRow("alle neun") << "a\\b/c:d*e?f\"g<h>i|j" << "a_b_c_d_e_f_g_h_i_j";
        QTest::newRow("Punkte am Ende") << "Sommer..." << "Sommer";
        QTest::newRow("Punkte und Blanks am Ende") << "Sommer . ." << "Sommer";
        QTest::newRow("nur Punkte und Blanks") << " . .. " << "Vivar";
        QTest::newRow("leer") << "" << "Vivar";
        QTest::newRow("vorn bleibt") << " .Rom" << " .Rom";
        QTest::newRow("Umlaute bleiben") << "Südtirol & Co." << "Südtirol & Co";
        QTest::newRow("Punkt-Punkt wird kein Weg") << "../.." << ".._";
    }
    void sanitizePath()
    {
        QFETCH(QString, name);
        QFETCH(QString, ordner);
        QCOMPARE(MainDownload::sanitizePath(name), ordner);
    }

    // belegtBis says how many names of the series are taken, where 1 is the plain name and n from
    // 2 on is the name with "_n". Numbers go up to 999; when those are used up, the ending "_neu"
    // is returned.
    void uniqueZielVerzeichnis_data()
    {
        QTest::addColumn<QString>("ordner");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("belegtBis");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("frei") << "" << "Rom" << 0 << "Rom";
        QTest::newRow("Name belegt") << "" << "Rom" << 1 << "Rom_2";
        QTest::newRow("bis _2 belegt") << "" << "Rom" << 2 << "Rom_3";
        QTest::newRow("bis _998 belegt") << "" << "Rom" << 998 << "Rom_999";
        QTest::newRow("alle belegt") << "" << "Rom" << 999 << "Rom_neu";
        // A "%" in the trip's or the chosen folder's name is kept as it is, never filled by the number.
        QTest::newRow("%1 im Namen") << "" << "Tour %1" << 1 << "Tour %1_2";
        QTest::newRow("%2 und %1 im Namen") << "" << "%2 nach %1" << 2 << "%2 nach %1_3";
        QTest::newRow("%1 im Ordner") << "/Ziel %1" << "Rom" << 1 << "Rom_2";
    }
    void uniqueZielVerzeichnis()
    {
        QFETCH(QString, ordner);
        QFETCH(QString, name);
        QFETCH(int, belegtBis);
        QFETCH(QString, ergebnis);
        // The extra subfolder lets a percent sign stand in the path before the name, where a text
        // filled in by placeholders could trip over it.
        const QString basis = neuesZiel() + ordner;
        QVERIFY(QDir().mkpath(basis));
        // Takes the names in turn as folder, dangling link and file: with belegtBis 3 that would
        // be Rom, Rom_2 and Rom_3. A link to nothing counts as taken although a plain existence
        // check follows it and finds no file.
        for (int n = 1; n <= belegtBis; ++n) {
            const QString pfad = basis + "/" + name + (n == 1 ? QString() : "_" + QString::number(n));
            // A file, a folder and a dangling link all take a name.
            if (n % 3 == 0)
                TestUmgebung::schreibeDatei(pfad, "Datei");
            else if (n % 3 == 1)
                QDir().mkpath(pfad);
            else
                QVERIFY(QFile::link(basis + "/nirgends", pfad));
        }
        QCOMPARE(MainDownload::uniqueZielVerzeichnis(basis, name), basis + "/" + ergebnis);
        // The function hands out a name and creates nothing, so even in the row where "_neu" is
        // the answer that path must still be free afterwards.
        QVERIFY(!FsUtils::isOccupied(basis + "/" + name + "_neu"));
    }

    // Names are trimmed and empty parts dropped, so the closing comma that stored lists carry
    // yields no extra name and a list of mere commas and blanks yields none.
    void listenNamen()
    {
        QCOMPARE(MainDownload::listenNamen(" a.jpg ,b.jpg,"), QStringList({"a.jpg", "b.jpg"}));
        QCOMPARE(MainDownload::listenNamen(", ,"), QStringList());
    }

    // The trips were inserted as Rom, alpen, Nordkap; the expected order shows sorting without
    // regard to case, since plain byte order would put "alpen" last.
    void oeffnet()
    {
        MainDownload f;
        QCOMPARE(Fensterhilfe::eintraege(kind<QComboBox>(f, "comboReise")), QStringList({"", "alpen", "Nordkap", kReise}));
        QCOMPARE(summe(f), QString("Auswahl gesamt: – (zuerst Vivar auswählen)"));
        QVERIFY(!startbar(f));
        for (const char *c : {"checkFotos", "checkTracks", "checkTexte"})
            QVERIFY(kind<QCheckBox>(f, c)->isChecked());
    }

    // Renaming the table makes the query fail while the window is being built. The window must
    // still open, with just the blank entry, and report the error.
    void reiselisteFehler()
    {
        QVERIFY(TestUmgebung::sql("ALTER TABLE tblreise RENAME TO tblreise_weg"));
        MainDownload f;
        QCOMPARE(Fensterhilfe::eintraege(kind<QComboBox>(f, "comboReise")), QStringList({""}));
        QVERIFY(Fensterhilfe::meldungEnthaelt("Datenbank-Fehler beim Laden der Reisen:\n"));
    }

    // Unticking the texts takes away 40 + 5 bytes, so 1275 becomes 1230 and the count drops from 6
    // to 4. Nordkap has nothing but a contact's photo, which is no part of the export, hence its
    // zero.
    void auswahlsumme_data()
    {
        QTest::addColumn<QString>("reise");
        QTest::addColumn<QString>("aus");
        QTest::addColumn<QString>("text");
        // Each name once per kind, the missing photo counted but not sized.
        QTest::newRow("alles") << kReise << ""
                               << "Auswahl gesamt: 6 Datei(en), " + FsUtils::formatBytes(1275)
                                      + "  [Fotos: 3, Tracks: 1, Texte: 2]";
        QTest::newRow("ohne Texte") << kReise << "checkTexte"
                                    << "Auswahl gesamt: 4 Datei(en), " + FsUtils::formatBytes(1230)
                                           + "  [Fotos: 3, Tracks: 1, Texte: 0]";
        QTest::newRow("nichts angehakt") << kReise << "checkFotos,checkTracks,checkTexte"
                                         << "Auswahl gesamt: 0 Dateien — keine Treffer für diese Vivar und Auswahl.";
        QTest::newRow("nur Kontaktfotos") << "Nordkap" << ""
                                          << "Auswahl gesamt: 0 Dateien — keine Treffer für diese Vivar und Auswahl.";
    }
    void auswahlsumme()
    {
        QFETCH(QString, reise);
        QFETCH(QString, aus);
        QFETCH(QString, text);
        MainDownload f;
        reiseWaehlen(f, reise);
        for (const QString &c : aus.split(',', Qt::SkipEmptyParts))
            kind<QCheckBox>(f, c)->setChecked(false);
        QCOMPARE(summe(f), text);
        // The text for no hits reads "0 Dateien" while the counted one reads "Datei(en)", so this
        // search cannot match a real count such as 10.
        QCOMPARE(startbar(f), !text.contains("0 Dateien"));
        // Going back to the blank entry must also undo the total and lock the button again, not
        // keep the last trip's values.
        reiseWaehlen(f, "");
        QCOMPARE(summe(f), QString("Auswahl gesamt: – (zuerst Vivar auswählen)"));
        QVERIFY(!startbar(f));
    }

    // The target folder dialog opens in the folder chosen last while that is still a folder, else in the
    // home folder; never in the program's working directory.
    void zielordnerDialogOeffnetDaheimOderImLetzten_data()
    {
        QTest::addColumn<QString>("zuletzt"); // "" none, "ordner", "weg" (removed), "datei" (a file now)
        QTest::addColumn<bool>("dortAuf");
        QTest::newRow("noch keiner gewählt") << "" << false;
        QTest::newRow("der zuletzt gewählte") << "ordner" << true;
        QTest::newRow("der zuletzt gewählte ist weg") << "weg" << false;
        QTest::newRow("an seiner Stelle eine Datei") << "datei" << false;
    }
    void zielordnerDialogOeffnetDaheimOderImLetzten()
    {
        QFETCH(QString, zuletzt);
        QFETCH(bool, dortAuf);
        // If both were the same folder, the check at the end could not tell the home folder from
        // the working directory.
        QVERIFY(QDir::currentPath() != QDir::homePath());
        const QString ordner = neuesZiel();
        MainDownload f;
        f.show();
        reiseWaehlen(f, kReise);
        DialogAntworter antworter;
        // The setting may still hold the folder of an earlier export, which would spoil the row
        // where none has been chosen yet.
        QSettings().remove("download/zielordner");
        if (!zuletzt.isEmpty()) {
            // Chosen once by the user, in an export cancelled at its question.
            antworter.ordner(ordner).messageBox(QMessageBox::No);
            kind<QPushButton>(f, "pushDownloadStarten")->click();
            QVERIFY(abgeschlossen(f, antworter));
        }
        // The folder is removed after it was remembered, so the stored path now points to nothing
        // or, in the last row, to a file of the same name.
        if (zuletzt == "weg" || zuletzt == "datei")
            QVERIFY(QDir(ordner).removeRecursively());
        if (zuletzt == "datei")
            TestUmgebung::schreibeDatei(ordner, "kein Ordner");
        // This second dialog is cancelled, because what matters is the folder it opened in, which
        // the log notes at the end of the entry.
        antworter.abbrechen();
        kind<QPushButton>(f, "pushDownloadStarten")->click();
        QVERIFY(abgeschlossen(f, antworter));
        const QString erwartet = dortAuf ? ordner : QDir::homePath();
        QVERIFY2(antworter.protokoll().constLast().endsWith("| " + erwartet), qPrintable(antworter.protokoll().join('\n')));
        QVERIFY(antworter.protokoll().constLast().startsWith("QFileDialog"));
    }

    // Follows a whole export: the folder choice, the question with the totals, the copying by the
    // worker and the result message, which are three dialogs in that order.
    void exportImFenster()
    {
        const QString basis = neuesZiel();
        MainDownload f;
        f.show();
        reiseWaehlen(f, kReise);
        DialogAntworter antworter;
        antworter.ordner(basis).messageBox(QMessageBox::Yes).messageBox(QMessageBox::Ok);
        kind<QPushButton>(f, "pushDownloadStarten")->click();
        QVERIFY(abgeschlossen(f, antworter));
        const QString ziel = basis + "/Rom_ Tag 1_2_";
        const QStringList p = antworter.protokoll();
        QCOMPARE(p.size(), 3);
        QVERIFY(p.at(0).startsWith("QFileDialog | Zielordner für Download wählen"));
        QCOMPARE(p.at(1), "QMessageBox | Download starten | Folgende Dateien werden in den Zielordner kopiert:\n\n"
                          "  Vivar: " + kReise + "\n  Fotos: 3\n  Tracks: 1\n  Texte: 2\n  Gesamt: "
                              + FsUtils::formatBytes(1275) + "\n\nZielordner:\n" + ziel + "\n\nFortfahren?");
        // Six files were announced but five copied: fehlt.jpg has no source, so it is skipped and
        // listed in the details, and the export goes on.
        QCOMPARE(p.at(2), "QMessageBox | Download fertig (mit Hinweisen) | Download abgeschlossen mit Hinweisen.\n\n"
                          "Kopiert: 5 Datei(en)\nÜbersprungen: 1 Datei(en)\nZielordner:\n" + ziel
                              + " | Details: Übersprungene Dateien:\n\nFotos/fehlt.jpg (Quelle fehlt)");
        QCOMPARE(QDir(ziel + "/Fotos").entryList(QDir::Files), QStringList({"A.jpg", "b.jpg"}));
        QCOMPARE(QDir(ziel + "/Navigation").entryList(QDir::Files), QStringList({"tour.gpx"}));
        QCOMPARE(QDir(ziel + "/Texte").entryList(QDir::Files), QStringList({"b.jpg", "brief.pdf"}));
        // Five bytes of x prove that this b.jpg came from the text folder and not from the
        // 200-byte photo of that name.
        QCOMPARE(TestUmgebung::liesDatei(ziel + "/Texte/b.jpg"), QByteArray(5, 'x'));

        // The same export again goes to a new numbered folder; a complete one reports plainly.
        QVERIFY(QFile::remove(Pfade::pdfFotos() + "b.jpg"));
        TestUmgebung::schreibeDatei(Pfade::pdfFotos() + "fehlt.jpg", "da");
        // Choosing another trip and coming back makes the window look at the files again, since
        // the disk has changed since the first selection.
        reiseWaehlen(f, "Nordkap");
        reiseWaehlen(f, kReise);
        // Without photos the removed b.jpg plays no part: one track and two texts make the 3
        // copies expected below, and no Fotos folder is made.
        kind<QCheckBox>(f, "checkFotos")->setChecked(false);
        antworter.ordner(basis).messageBox(QMessageBox::Yes).messageBox(QMessageBox::Ok);
        kind<QPushButton>(f, "pushDownloadStarten")->click();
        QVERIFY(abgeschlossen(f, antworter));
        // The log was not emptied, so entries 0 to 2 belong to the first export and entry 5 is the
        // result message of the second.
        QVERIFY(antworter.protokoll().at(5).startsWith("QMessageBox | Download fertig | Download erfolgreich.\n\n"
                                                       "Kopiert: 3 Datei(en)\nZielordner:\n" + ziel + "_2"));
        QCOMPARE(QDir(ziel + "_2").entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"Navigation", "Texte"}));
    }

    // The export of a trip whose folder exists already goes to the next numbered folder of its own name.
    void belegterOrdnerMitProzentImNamen_data()
    {
        // The names look like numbered placeholders. If the path were filled in step by step, the
        // number of the folder could land inside the name instead of after it.
        QTest::addColumn<QString>("reise");
        QTest::addColumn<QString>("ordner");
        QTest::newRow("Tour %1") << "Tour %1" << "";
        QTest::newRow("%2 vor %1") << "%2 vor %1" << "";
        QTest::newRow("Zielordner mit %1") << "Tour %1" << "/Ablage %1";
    }
    void belegterOrdnerMitProzentImNamen()
    {
        QFETCH(QString, reise);
        QFETCH(QString, ordner);
        const QString id = TestUmgebung::einfuegen("INSERT INTO tblreise (reise_bezeichnung) VALUES (?)", {reise});
        ereignis(id, TestUmgebung::fotoSatz("A.jpg,"), "");
        const QString basis = neuesZiel() + ordner;
        // The folder named after the trip exists before the export, which forces the ending "_2".
        QVERIFY(QDir().mkpath(basis + "/" + reise));
        MainDownload f;
        f.show();
        reiseWaehlen(f, reise);
        DialogAntworter antworter;
        antworter.ordner(basis).messageBox(QMessageBox::Yes).messageBox(QMessageBox::Ok);
        kind<QPushButton>(f, "pushDownloadStarten")->click();
        QVERIFY(abgeschlossen(f, antworter));
        const QString ziel = basis + "/" + reise + "_2";
        const QStringList p = antworter.protokoll();
        QCOMPARE(p.size(), 3);
        QVERIFY2(p.at(1).endsWith("Zielordner:\n" + ziel + "\n\nFortfahren?"), qPrintable(p.at(1)));
        QCOMPARE(p.at(2), "QMessageBox | Download fertig | Download erfolgreich.\n\nKopiert: 1 Datei(en)\nZielordner:\n"
                              + ziel);
        QCOMPARE(TestUmgebung::liesDatei(ziel + "/Fotos/A.jpg"), QByteArray(1000, 'a'));
        // The older folder must stay as it was; the copies may not be mixed into it.
        QVERIFY(QDir(basis + "/" + reise).isEmpty());
    }

    void nichtsGeschiehtOhneJa_data()
    {
        QTest::addColumn<bool>("ordnerAbgebrochen");
        QTest::newRow("Ordnerwahl abgebrochen") << true;
        QTest::newRow("Frage verneint") << false;
    }
    // Covers both ways to stop before the copying. Neither may leave a trace: no trip folder, no
    // progress dialog and no message.
    void nichtsGeschiehtOhneJa()
    {
        QFETCH(bool, ordnerAbgebrochen);
        const QString basis = neuesZiel();
        MainDownload f;
        f.show();
        reiseWaehlen(f, kReise);
        DialogAntworter antworter;
        if (ordnerAbgebrochen)
            antworter.abbrechen();
        else
            antworter.ordner(basis).messageBox(QMessageBox::No);
        kind<QPushButton>(f, "pushDownloadStarten")->click();
        QVERIFY(abgeschlossen(f, antworter));
        QVERIFY(QDir(basis).isEmpty());
        QVERIFY(f.findChildren<QProgressDialog *>().isEmpty());
        QVERIFY(Fensterhilfe::meldungen().isEmpty());
    }

    void abbrechen()
    {
        const QString basis = neuesZiel();
        MainDownload f;
        f.show();
        reiseWaehlen(f, kReise);
        DialogAntworter antworter;
        antworter.ordner(basis).messageBox(QMessageBox::Yes);
        // Holds the worker thread from before the click until loesen(), so the cancel is given
        // before a file has been copied. Without it these small files could be done first and the
        // count of 0 would depend on timing.
        Threadsperre sperre(f.findChild<QThread *>("DownloadWorkerThread"));
        kind<QPushButton>(f, "pushDownloadStarten")->click();
        QTRY_VERIFY(f.findChild<QProgressDialog *>());
        QProgressDialog *dlg = f.findChild<QProgressDialog *>();
        QCOMPARE(dlg->windowTitle(), QString("Download"));
        QCOMPARE(dlg->windowModality(), Qt::WindowModal);
        // The window stays while the export runs.
        kind<QPushButton>(f, "pushBackStart")->click();
        QVERIFY(f.isVisible());
        antworter.messageBox(QMessageBox::Ok);
        dlg->findChild<QPushButton *>()->click();
        // The label changes while the worker is still held, so the window confirms the cancel
        // itself and does not wait for the thread.
        QCOMPARE(dlg->labelText(), QString("Abbruch wird durchgeführt..."));
        // Must come after the cancel click; only then can the worker run, notice the request and
        // finish.
        sperre.loesen();
        QVERIFY(abgeschlossen(f, antworter));
        const QString ziel = basis + "/Rom_ Tag 1_2_";
        QCOMPARE(antworter.protokoll().at(2), "QMessageBox | Fehler / Abbruch | Download abgebrochen.\n\nBisher kopiert: "
                                              "0 Datei(en)\nTeilergebnis liegt in:\n" + ziel);
        // The partial export stays on disk.
        QVERIFY(QFileInfo(ziel + "/Fotos").isDir());
        // The subfolder was made before the worker noticed the cancel, but no file had been copied
        // into it.
        QCOMPARE(FsUtils::countFiles(ziel), 0);
    }

    void fremderNameWirdAbgelehnt()
    {
        // A file just outside the photo folder that "../x" would reach, and an export folder it would
        // write beside.
        TestUmgebung::schreibeDatei(Pfade::pdfRoot() + "/x", QByteArray(5000, 'z'));
        // Gives both photo sets the same two names and no texts, so after removing duplicates two
        // photos are left.
        QVERIFY(TestUmgebung::sql("UPDATE tblfotos SET foto_liste = '../x,A.jpg,', foto_texte = NULL"));
        const QString basis = neuesZiel();
        MainDownload f;
        f.show();
        reiseWaehlen(f, kReise);
        // Leaves photos as the one kind in the export, so the target may hold nothing but the
        // Fotos folder.
        kind<QCheckBox>(f, "checkTracks")->setChecked(false);
        // Counted, but never looked at on disk.
        QCOMPARE(summe(f), "Auswahl gesamt: 2 Datei(en), " + FsUtils::formatBytes(1000)
                               + "  [Fotos: 2, Tracks: 0, Texte: 0]");
        DialogAntworter antworter;
        antworter.ordner(basis).messageBox(QMessageBox::Yes).messageBox(QMessageBox::Ok);
        kind<QPushButton>(f, "pushDownloadStarten")->click();
        QVERIFY(abgeschlossen(f, antworter));
        // The refused name is reported with its own reason, unlike a missing source, and A.jpg
        // beside it is still copied.
        QVERIFY(antworter.protokoll().at(2).endsWith(
            "| Details: Übersprungene Dateien:\n\nFotos/../x (Name unzulässig)"));
        const QString ziel = basis + "/Rom_ Tag 1_2_";
        QCOMPARE(QDir(basis).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList("Rom_ Tag 1_2_"));
        // "../x" seen from the Fotos folder would end up here, next to it, so this listing shows
        // that nothing was written there.
        QCOMPARE(QDir(ziel).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList("Fotos"));
        QCOMPARE(QDir(ziel + "/Fotos").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList("A.jpg"));
    }

    // The window is a child of the start page and is deleted with it. The page has not been shown
    // before the click, so its being visible afterwards is the work of the button.
    void zurueckZurStartseite()
    {
        QWidget start;
        auto *f = new MainDownload(&start);
        f->show();
        kind<QPushButton>(*f, "pushBackStart")->click();
        QVERIFY(!f->isVisible());
        QVERIFY(start.isVisible());
    }
};

// The class with Q_OBJECT stands in a .cpp file, so its generated moc code has to be included
// here, after the class definition.
KAVI_TEST_MAIN(TestMainDownload)
#include "tst_maindownload.moc"
