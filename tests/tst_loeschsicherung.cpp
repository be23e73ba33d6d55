/*
 * Tests the dialog shown before a vehicle is deleted, which can export the contacts of an archive
 * to CSV, open its PDF folder, and let the user go on or cancel. The static helpers for fields,
 * lines, file names and writing are checked directly; the rest runs through the real dialogs.
 * Since those block, the answers are queued in a DialogAntworter before the call, and its log is
 * compared afterwards. archivMitKontakten() supplies archives made from the built seed database.
 */
#include "dialogantworter.h"
#include "loeschsicherung.h"
#include "pfade.h"
#include "testumgebung.h"
#include "urlrecorder.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>

namespace {

// The 16 columns in the order in which the export writes them. The expected rows below must keep
// the same order.
const QString kKopf = "kon_id,reise_id_f,kon_nachname,kon_vorname,kon_strasse,kon_plz,kon_ort,kon_land,kon_tel1,"
                      "kon_tel2,kon_email,kon_website,kon_bemerkungen,foto_id_f,ort_id_f,kon_wann";

} // namespace

class TestLoeschSicherung : public QObject
{
    Q_OBJECT

private:
    QString m_ziel;

    // Creates an archive from the seed database, with two contacts or none, and returns the path
    // of its database. QFile::copy() neither creates folders nor overwrites, so the archive folder
    // must exist first, and a test that checks the exact contacts needs an archive name of its
    // own.
    QString archivMitKontakten(const QString &name, bool mitKontakten)
    {
        const QString db = Pfade::archivDbFuer(name);
        QDir().mkpath(Pfade::archivPdfFuer(name));
        QFile::copy(TestUmgebung::gebauterSeed() + "/kavi_reise.db", db);
        if (mitKontakten) {
            // Town, country, both phone numbers and website are not inserted, so they must come
            // out as empty fields.
            const QString ins = "INSERT INTO tblkontakt (reise_id_f, kon_nachname, kon_vorname, kon_strasse, kon_plz,"
                                " kon_email, kon_bemerkungen, foto_id_f, ort_id_f, kon_wann)"
                                " VALUES (?,?,?,?,?,?,?,?,?,?)";
            // Each value tries one CSV rule: a comma, quotes, blanks that must stay, a leading
            // zero, a null and a line break. The second contact adds a lone carriage return and
            // nulls in the number and date columns.
            TestUmgebung::sqlAufDatei(db, ins,
                                      {4, "Müller, Hans", "Sag \"Moin\"", "   ", "01234", QVariant(),
                                       "Zeile 1\nZeile 2", 7, 2, "2025-07-02"});
            TestUmgebung::sqlAufDatei(
                db, ins, {QVariant(), "Berg", "Åsa", "", "", "a@b.se", "CR\rhier", QVariant(), 1, QVariant()});
        }
        return db;
    }

    // Starts the export, reads the save dialog that it opens and cancels it; gives the proposed path.
    QString exportDialogAnsehen(LoeschSicherung &dlg, QString *titel = nullptr, QStringList *filter = nullptr)
    {
        QString vorschlag;
        // kontakteExport() does not return while its save dialog is open, so the dialog has to be
        // read from inside its event loop. The timer looks for it every 20 ms. The archive must
        // hold contacts: otherwise a message opens instead, and nothing here would close it.
        QTimer nachsehen;
        nachsehen.setInterval(20);
        connect(&nachsehen, &QTimer::timeout, this, [&] {
            auto *fd = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!fd)
                return;
            // Stopped as soon as the dialog is found, so no further tick handles it a second time.
            nachsehen.stop();
            if (titel)
                *titel = fd->windowTitle();
            if (filter)
                *filter = fd->nameFilters();
            vorschlag = fd->selectedFiles().value(0);
            // Cancelling lets kontakteExport() return. Everything must be read before that;
            // vorschlag is captured by reference and is filled by the time the function returns
            // it.
            fd->reject();
        });
        nachsehen.start();
        dlg.kontakteExport();
        return vorschlag;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
        m_ziel = TestUmgebung::basis() + "/export";
        QDir().mkpath(m_ziel);
    }

    void csvFeld_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("feld");
        QTest::newRow("einfach") << "Berg" << "Berg";
        QTest::newRow("leer") << "" << "";
        // Blanks are neither trimmed nor quoted.
        QTest::newRow("nur Blanks") << "   " << "   ";
        QTest::newRow("Komma") << "Müller, Hans" << "\"Müller, Hans\"";
        // Inner quotes are doubled and the whole field is then wrapped in quotes.
        QTest::newRow("Anfuehrungszeichen") << "Sag \"Moin\"" << "\"Sag \"\"Moin\"\"\"";
        QTest::newRow("Zeilenumbruch") << "a\nb" << "\"a\nb\"";
        QTest::newRow("Wagenruecklauf") << "a\rb" << "\"a\rb\"";
        // The comma is the separator here, so a semicolon needs no quotes.
        QTest::newRow("Semikolon bleibt") << "a;b" << "a;b";
        // One quote becomes four: the doubled inner one plus the pair around the field.
        QTest::newRow("nur ein Anfuehrungszeichen") << "\"" << "\"\"\"\"";
    }
    void csvFeld()
    {
        QFETCH(QString, wert);
        QFETCH(QString, feld);
        QCOMPARE(LoeschSicherung::csvFeld(wert), feld);
    }

    void csvZeile()
    {
        // Five values give four separators, so the last one, a null string, leaves a comma at the
        // end. Nulls become empty fields without quotes, numbers keep the decimal point, and the
        // line break is left to the writer.
        QCOMPARE(LoeschSicherung::csvZeile({1, QVariant(), "x,y", 2.5, QString()}), QString("1,,\"x,y\",2.5,"));
    }

    void dateiVorschlag_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("vorschlag");
        // The vehicle's folder-name form, as its archive folder has it.
        QTest::newRow("normal") << "Camper 544"
                                << "kontakte_camper_544_2026-05-01.csv";
        QTest::newRow("Schraegstriche") << "A/B\\C"
                                        << "kontakte_a-b-c_2026-05-01.csv";
        QTest::newRow("leer") << ""
                              << "kontakte_unbekannt_2026-05-01.csv";
        QTest::newRow("Umlaut und Punkt") << "Möwe.v2"
                                          << "kontakte_moewe-v2_2026-05-01.csv";
        // The apostrophe and the quote before Bus each become "-", and spaces become "_". The
        // quote and comma after Bus together give a single "-", hence "-bus-_1987".
        QTest::newRow("Anfuehrungszeichen") << "Rosie's \"Bus\", 1987"
                                            << "kontakte_rosie-s_-bus-_1987_2026-05-01.csv";
        // When no letter or digit is left, the name falls back to "unbekannt".
        QTest::newRow("nur Satzzeichen") << "!?\"/.,"
                                         << "kontakte_unbekannt_2026-05-01.csv";
        // 80 of the 300 characters remain, which makes a file name of 9 + 80 + 15 = 104
        // characters, well below the 255 that common file systems allow.
        QTest::newRow("sehr lang") << QString(300, 'x') << "kontakte_" + QString(80, 'x') + "_2026-05-01.csv";
    }
    void dateiVorschlag()
    {
        QFETCH(QString, name);
        QFETCH(QString, vorschlag);
        QCOMPARE(LoeschSicherung::dateiVorschlag(name, QDate(2026, 5, 1)), vorschlag);
    }

    void exportUeberDenDialog()
    {
        const QString db = archivMitKontakten("export", true);
        const QString ziel = m_ziel + "/kontakte.csv";
        QFile::remove(ziel);
        LoeschSicherung dlg(db, Pfade::archivPdfFuer("export"), "Camper", nullptr);
        DialogAntworter antworter;
        // Two dialogs follow each other: the save dialog gets the path, then the closing message
        // is dismissed. The answers must be queued first because kontakteExport() blocks until
        // both are done.
        antworter.datei(ziel).zurueck();
        dlg.kontakteExport();
        QVERIFY2(antworter.unerwartet().isEmpty(), qPrintable(antworter.unerwartet().join("; ")));

        // The three leading bytes are the UTF-8 byte order mark, by which spreadsheet programs
        // recognise the encoding. In the first row the six empty fields between 01234 and the
        // remarks are town, country, two phone numbers, email and website. In the second, the
        // empty field after the id is the missing trip.
        const QByteArray erwartet = "\xEF\xBB\xBF" + kKopf.toUtf8() + "\n"
                                    + QString("1,4,\"Müller, Hans\",\"Sag \"\"Moin\"\"\",   ,01234,,,,,,,"
                                              "\"Zeile 1\nZeile 2\",7,2,2025-07-02\n"
                                              "2,,Berg,Åsa,,,,,,,a@b.se,,\"CR\rhier\",,1,\n")
                                          .toUtf8();
        QCOMPARE(TestUmgebung::liesDatei(ziel), erwartet);
        const QStringList p = antworter.protokoll();
        QCOMPARE(p.size(), 2);
        QVERIFY(p.at(0).startsWith("QFileDialog | Kontakte als CSV speichern"));
        QVERIFY(p.at(1).startsWith("Meldung | Info"));
        // The message gives the number of exported contacts, without the header line, and the full
        // target path.
        QVERIFY(p.at(1).endsWith("2 Kontakt(e) wurden exportiert nach:\n\n" + ziel));
    }

    // The save dialog proposes the desktop folder with one file named after the vehicle's folder-name form
    // and offers CSV first: quotes in the name must not turn into a list of names, nor a "/" into a path.
    void speicherDialogSchlaegtVor_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ordnerName");
        QTest::newRow("Schraegstriche") << "Ü/Bus\\2"
                                        << "ue-bus-2";
        QTest::newRow("Anfuehrungszeichen") << "Rosie's \"Bus\", 1987"
                                            << "rosie-s_-bus-_1987";
        QTest::newRow("nur Satzzeichen") << "\"\""
                                         << "unbekannt";
    }
    void speicherDialogSchlaegtVor()
    {
        QFETCH(QString, name);
        QFETCH(QString, ordnerName);
        const QString db = archivMitKontakten("vorschlag", true);
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        // The desktop folder must exist, or the dialog would propose the home folder, as the next
        // test shows.
        QDir().mkpath(desktop);
        LoeschSicherung dlg(db, Pfade::archivPdfFuer("vorschlag"), name, nullptr);
        QString titel;
        QStringList filter;
        const QString vorschlag = exportDialogAnsehen(dlg, &titel, &filter);
        QCOMPARE(titel, QString("Kontakte als CSV speichern"));
        QCOMPARE(vorschlag,
                 desktop + "/kontakte_" + ordnerName + "_" + QDate::currentDate().toString("yyyy-MM-dd") + ".csv");
        QCOMPARE(filter, QStringList({"CSV-Dateien (*.csv)", "Alle Dateien (*)"}));
        // Looking at the proposal and cancelling must not leave a file behind.
        QVERIFY(QDir(desktop).entryList(QDir::Files).isEmpty());
    }

    // Without a desktop folder the proposal lies in the home folder, not in the program's own folder.
    void ohneDesktopSchlaegtHomeVor()
    {
        const QString db = archivMitKontakten("ohnedesktop", true);
        // Other tests may have created the desktop folder. writableLocation() still returns its
        // path after the removal, so the program has to check that the folder is really there.
        QDir(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)).removeRecursively();
        LoeschSicherung dlg(db, Pfade::archivPdfFuer("ohnedesktop"), "Hymer", nullptr);
        const QString vorschlag = exportDialogAnsehen(dlg);
        QCOMPARE(QFileInfo(vorschlag).absolutePath(), QDir::homePath());
    }

    // The safeguard's messages and its save dialog stay German in the English interface too.
    void meldungenBleibenDeutsch()
    {
        QTranslator englisch;
        QVERIFY(englisch.load(":/i18n/kavi_en_US.qm"));
        QCoreApplication::installTranslator(&englisch);
        // An archive without contacts, so the export ends in a message and not in the save dialog.
        // Together with the one for the folder that makes two messages, and two answers.
        const QString db = archivMitKontakten("englisch", false);
        LoeschSicherung leer(db, QString(), "Hymer", nullptr);
        DialogAntworter antworter;
        antworter.zurueck().zurueck();
        leer.archivOeffnen();
        leer.kontakteExport();
        // Removed before the checks, so a failing one cannot leave the English texts installed for
        // the tests that follow.
        QCoreApplication::removeTranslator(&englisch);
        const QStringList p = antworter.protokoll();
        QCOMPARE(p.size(), 2);
        QVERIFY2(p.at(0).contains("Der Pfad des Archiv-PDF-Ordners ist leer."), qPrintable(p.at(0)));
        QVERIFY2(p.at(1).contains("In der Archiv-Datenbank sind keine Kontakte"), qPrintable(p.at(1)));
    }

    void dateinameOhneEndung()
    {
        const QString db = archivMitKontakten("endung", true);
        const QString ziel = m_ziel + "/kontakte_ohne_endung";
        LoeschSicherung dlg(db, Pfade::archivPdfFuer("endung"), "Camper", nullptr);
        DialogAntworter antworter;
        antworter.datei(ziel).zurueck();
        dlg.kontakteExport();
        QVERIFY(antworter.unerwartet().isEmpty());
        // The file is read under exactly the name that was typed, so the export must not append
        // ".csv" on its own.
        QVERIFY(TestUmgebung::liesDatei(ziel).startsWith("\xEF\xBB\xBF" + kKopf.toUtf8() + "\n"));
    }

    void keineKontakte()
    {
        const QString db = archivMitKontakten("leer", false);
        LoeschSicherung dlg(db, Pfade::archivPdfFuer("leer"), "Camper", nullptr);
        DialogAntworter antworter;
        antworter.zurueck();
        dlg.kontakteExport();
        const QStringList p = antworter.protokoll();
        // A single entry in the log means that the save dialog did not open at all.
        QCOMPARE(p.size(), 1);
        QVERIFY(p.at(0).startsWith("Meldung | Info"));
        QVERIFY(p.at(0).endsWith("In der Archiv-Datenbank sind keine Kontakte\nhinterlegt.\nEs gibt nichts zu "
                                 "exportieren."));
    }

    void archivNichtLesbar()
    {
        // No archive is created under this name, so there is no database to open. The critical
        // message must be the first dialog and must name the path.
        const QString db = Pfade::archivDbFuer("gibt_es_nicht");
        LoeschSicherung dlg(db, Pfade::archivPdfFuer("gibt_es_nicht"), "Camper", nullptr);
        DialogAntworter antworter;
        antworter.zurueck();
        dlg.kontakteExport();
        QVERIFY(antworter.protokoll().value(0).startsWith("Meldung | Kritische Warnung"));
        QVERIFY(antworter.protokoll().value(0).endsWith("Die Archiv-Datenbank konnte nicht geöffnet\nwerden.\n\n"
                                                        "Pfad: "
                                                        + db));
    }

    void speichernAbgebrochen()
    {
        const QString db = archivMitKontakten("abbruch", true);
        const QStringList vorher = QDir(m_ziel).entryList(QDir::Files);
        LoeschSicherung dlg(db, Pfade::archivPdfFuer("abbruch"), "Camper", nullptr);
        DialogAntworter antworter;
        antworter.abbrechen();
        dlg.kontakteExport();
        // Just the save dialog appears in the log: cancelling brings no message, neither of
        // success nor of failure.
        QCOMPARE(antworter.protokoll().size(), 1);
        QVERIFY(antworter.unerwartet().isEmpty());
        QCOMPARE(QDir(m_ziel).entryList(QDir::Files), vorher);
    }

    void vorhandeneDateiWirdGanzErsetzt()
    {
        const QString ziel = m_ziel + "/ersetzt.csv";
        // The old text is much longer than the new content. Without truncation its tail would
        // remain after the second line.
        schreibe(ziel);
        QString fehler;
        QVERIFY(LoeschSicherung::csvSchreiben(ziel, {"a,b", "1,2"}, fehler));
        // The literal is split after the byte order mark because a hex escape takes in all hex
        // digits that follow, and the "a" of the first column would become part of it. Each line
        // ends with a line feed, the last one too.
        QCOMPARE(TestUmgebung::liesDatei(ziel), QByteArray("\xEF\xBB\xBF" "a,b\n1,2\n"));
    }

    void schreibfehlerWerdenGemeldet()
    {
        QString fehler;
        // m_ziel is a folder, so it cannot be opened for writing, whatever rights the user has.
        QVERIFY(!LoeschSicherung::csvSchreiben(m_ziel, {"a"}, fehler));
        QVERIFY(fehler.startsWith("Die Zieldatei konnte nicht zum Schreiben\ngeöffnet werden:\n\n" + m_ziel + "\n\n"));
        // Linux offers /dev/full, which can be opened but fails each write with "no space left".
        // Systems without it skip this part.
        if (QFileInfo::exists("/dev/full")) {
            // 70000 characters outgrow a usual file buffer, so the failure can already appear
            // while writing and not just on flushing.
            QVERIFY(!LoeschSicherung::csvSchreiben("/dev/full", {QString(70000, 'x')}, fehler));
            QVERIFY(fehler.startsWith("Die Zieldatei konnte nicht vollständig\ngeschrieben werden:"));
        }
    }

    // %1 stands for the folder path, which the test fills in with arg(). Texts without the
    // placeholder pass through unchanged.
    void archivOeffnen_data()
    {
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<bool>("geoeffnet");
        QTest::newRow("vorhanden") << "vorhanden" << "" << true;
        QTest::newRow("leer") << "" << "Der Pfad des Archiv-PDF-Ordners ist leer." << false;
        QTest::newRow("fehlt") << "fehlt" << "Der Archiv-PDF-Ordner existiert nicht:\n\n%1\n\nMöglicherweise wurde "
                                             "er manuell verschoben\noder gelöscht."
                               << false;
    }
    void archivOeffnen()
    {
        QFETCH(QString, pdf);
        QFETCH(QString, meldung);
        QFETCH(bool, geoeffnet);
        QString pfad;
        if (pdf == "vorhanden")
            pfad = QFileInfo(archivMitKontakten("oeffnen", false)).absolutePath() + "/PDF";
        else if (pdf == "fehlt")
            pfad = Pfade::archivPdfFuer("nicht_da");
        UrlRecorder urls;
        // The database path leads to no prepared archive; opening the folder depends on the PDF
        // path alone.
        LoeschSicherung dlg(Pfade::archivDbFuer("x"), pfad, "Camper", nullptr);
        DialogAntworter antworter;
        // An answer is queued only where a message is expected. The case with an existing folder
        // must get by without any dialog, which the log size confirms.
        if (!meldung.isEmpty())
            antworter.zurueck();
        dlg.archivOeffnen();
        QCOMPARE(urls.urls, geoeffnet ? QList<QUrl>({QUrl::fromLocalFile(pfad)}) : QList<QUrl>());
        QCOMPARE(antworter.protokoll().size(), meldung.isEmpty() ? 0 : 1);
        if (!meldung.isEmpty())
            QVERIFY(antworter.protokoll().value(0).endsWith(meldung.arg(pfad)));
    }

    // Only the button for going on yields Accepted. Escape and closing the window count as
    // cancelling, so a deletion never follows from merely dismissing the dialog.
    void entscheidung_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<int>("ergebnis");
        QTest::newRow("Weiter zur Loeschung") << "pushWeiter" << int(QDialog::Accepted);
        QTest::newRow("Abbrechen") << "pushAbbrechen" << int(QDialog::Rejected);
        QTest::newRow("Escape") << "escape" << int(QDialog::Rejected);
        QTest::newRow("Schliessen") << "schliessen" << int(QDialog::Rejected);
    }
    void entscheidung()
    {
        QFETCH(QString, antwort);
        QFETCH(int, ergebnis);
        // These paths need not exist: showing the dialog and choosing an answer does not read the
        // archive.
        LoeschSicherung dlg("/a/archiv.db", "/a/PDF", "Möwe", nullptr);
        DialogAntworter antworter;
        antworter.antwort(antwort);
        QCOMPARE(dlg.exec(), ergebnis);
        QVERIFY(antworter.unerwartet().isEmpty());
    }

    void formUndFahrzeugZeile()
    {
        LoeschSicherung dlg("/a/archiv.db", "/a/PDF", "Möwe", nullptr);
        QCOMPARE(dlg.windowTitle(), QString("Sicherungs-Optionen - Vor dem Löschen"));
        // The label and the buttons are looked up by object name, so a widget renamed in the form
        // is no longer found here.
        QCOMPARE(dlg.findChild<QLabel *>("labelFahrzeug")->text(), QString("Fahrzeug: Möwe"));
        for (const char *name : {"pushArchivOeffnen", "pushKontakteExport", "pushWeiter", "pushAbbrechen"})
            QCOMPARE(dlg.findChild<QPushButton *>(name)->cursor().shape(), Qt::PointingHandCursor);
    }

private:
    // Declared outside the private slots, because Qt Test would otherwise take a slot for a test
    // of its own.
    static void schreibe(const QString &pfad)
    {
        QFile f(pfad);
        if (f.open(QIODevice::WriteOnly))
            f.write("alter Inhalt, der ganz ersetzt wird, weil er laenger ist als alles andere hier drin");
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code is included
// after it, where the full class is known.
KAVI_TEST_MAIN(TestLoeschSicherung)
#include "tst_loeschsicherung.moc"
