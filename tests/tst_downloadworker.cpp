/*
 * Runs a DownloadWorker over a small tree of photos, tracks and texts, and checks both what lands
 * in the export folder and what its signals report. init() builds an unused source tree before
 * each test, laufen() performs one download on it, and the resulting Lauf holds everything the two
 * signals said. The paths m_pdf and m_ziel are shared between these steps, so a test that needs an
 * existing target or an obstacle must put it there after init() and before its call of laufen().
 */
#include "downloadWorker.h"
#include "testumgebung.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

class TestDownloadWorker : public QObject
{
    Q_OBJECT

private:
    // Qt Test uses one object for the whole class, so this keeps rising and gives each init() its
    // own directory: lauf1, lauf2 and so on. With a shared directory, files copied by one test
    // would be skipped as existing in the next.
    int m_nummer = 0;
    QString m_pdf, m_ziel;

    // The result of one run. The fields from erfolg to uebersprungen are arguments 0 to 4 of
    // finished; werte and zeilen run in parallel, with one entry for each progressUpdate.
    struct Lauf
    {
        bool erfolg = false;
        QString text;
        QString pfad;
        // Stays -1 if finished did not arrive exactly once, which no test can confuse with a run
        // that copied 0 files.
        int kopiert = -1;
        QStringList uebersprungen;
        QList<int> werte;
        QStringList zeilen;
    };

    // Runs on this thread; abbruchBei cancels once a progress text ends in it.
    Lauf laufen(const QStringList &fotos, const QStringList &tracks, const QStringList &texte,
                const QString &abbruchBei = {})
    {
        DownloadWorker w;
        // Both spies must exist before doDownload(), because the signals are emitted during that
        // call.
        QSignalSpy fort(&w, &DownloadWorker::progressUpdate);
        QSignalSpy fertig(&w, &DownloadWorker::finished);
        // The worker lives on this thread, so the lambda runs inside the emit and the cancel is
        // set while doDownload() is still at work. The spy was connected first and has already
        // recorded the text that triggers it.
        connect(&w, &DownloadWorker::progressUpdate, &w, [&](int, const QString &t) {
            // An empty abbruchBei means no cancel. The check is needed because every text ends
            // with the empty string, so a plain run would otherwise cancel at its first report.
            if (!abbruchBei.isEmpty() && t.endsWith(abbruchBei))
                w.requestCancel();
        });
        w.doDownload(m_pdf, m_ziel, fotos, tracks, texte);
        Lauf l;
        for (const QList<QVariant> &s : fort) {
            l.werte << s.at(0).toInt();
            l.zeilen << s.at(1).toString();
        }
        // Anything but one finished signal is an error in itself. The early return avoids first()
        // on an empty spy and leaves, for example, "finished 0 mal" in text, where a failing
        // comparison shows it.
        if (fertig.size() != 1) {
            l.text = QString("finished %1 mal").arg(fertig.size());
            return l;
        }
        l.erfolg = fertig.first().at(0).toBool();
        l.text = fertig.first().at(1).toString();
        l.pfad = fertig.first().at(2).toString();
        l.kopiert = fertig.first().at(3).toInt();
        l.uebersprungen = fertig.first().at(4).toStringList();
        return l;
    }

private slots:
    void init()
    {
        const QString basis = TestUmgebung::basis() + "/lauf" + QString::number(++m_nummer);
        m_pdf = basis + "/PDF";
        // Neither export nor Rom is created here; the worker has to make them, and some tests
        // block or fill them first.
        m_ziel = basis + "/export/Rom";
        TestUmgebung::schreibeDatei(m_pdf + "/Fotos/a.jpg", "Foto A");
        TestUmgebung::schreibeDatei(m_pdf + "/Fotos/b.jpg", "Foto B");
        TestUmgebung::schreibeDatei(m_pdf + "/Fotos/c.jpg", "Foto C");
        TestUmgebung::schreibeDatei(m_pdf + "/Navigation/tour.gpx", "Track");
        TestUmgebung::schreibeDatei(m_pdf + "/Texte/brief.pdf", "Text");
        // Has the name of a photo but other content, so a mix-up of the two groups shows in the
        // copied bytes.
        TestUmgebung::schreibeDatei(m_pdf + "/Texte/a.jpg", "Text namens a.jpg");
    }

    void nurFotos()
    {
        const Lauf l = laufen({"a.jpg", "b.jpg", "c.jpg"}, {}, {});
        QVERIFY(l.erfolg);
        QCOMPARE(l.text, "Download erfolgreich.\n\nKopiert: 3 Datei(en)\nZielordner:\n" + m_ziel);
        QCOMPARE(l.pfad, m_ziel);
        QCOMPARE(l.kopiert, 3);
        // Groups without names leave no folder behind.
        QCOMPARE(QDir(m_ziel).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList("Fotos"));
        QCOMPARE(TestUmgebung::liesDatei(m_ziel + "/Fotos/b.jpg"), QByteArray("Foto B"));
        // The percentage is cut, not rounded: 1 of 3 gives 33, 2 of 3 gives 66, 3 of 3 gives 100.
        // The start adds the leading 0 and the closing report the second 100.
        QCOMPARE(l.werte, QList<int>({0, 33, 66, 100, 100}));
        QCOMPARE(l.zeilen, QStringList({"Download wird gestartet...", "Kopiere Fotos: a.jpg (1/3)",
                                        "Kopiere Fotos: b.jpg (2/3)", "Kopiere Fotos: c.jpg (3/3)",
                                        "Download abgeschlossen"}));
    }

    void alleGruppenEinNameInZweien()
    {
        const Lauf l = laufen({"a.jpg"}, {"tour.gpx"}, {"a.jpg", "brief.pdf"});
        QVERIFY(l.erfolg);
        QCOMPARE(l.kopiert, 4);
        QCOMPARE(QDir(m_ziel).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList({"Fotos", "Navigation", "Texte"}));
        // A photo and a text of the same name are two files in two folders.
        QCOMPARE(TestUmgebung::liesDatei(m_ziel + "/Fotos/a.jpg"), QByteArray("Foto A"));
        QCOMPARE(TestUmgebung::liesDatei(m_ziel + "/Texte/a.jpg"), QByteArray("Text namens a.jpg"));
        QCOMPARE(TestUmgebung::liesDatei(m_ziel + "/Navigation/tour.gpx"), QByteArray("Track"));
    }

    void uebersprungeneMitGrund()
    {
        // The content differs from the source "Foto B", so the comparison further down proves that
        // the existing file was not overwritten.
        TestUmgebung::schreibeDatei(m_ziel + "/Fotos/b.jpg", "schon da");
        const Lauf l = laufen({"a.jpg", "b.jpg", "fehlt.jpg"}, {"weg.gpx"}, {});
        QVERIFY(l.erfolg);
        QCOMPARE(l.kopiert, 1);
        // Entries follow the order of the groups and of the names within them. The label for
        // tracks is "Tracks", although their folder is called Navigation.
        QCOMPARE(l.uebersprungen,
                 QStringList({"Fotos/b.jpg (Ziel existiert)", "Fotos/fehlt.jpg (Quelle fehlt)", "Tracks/weg.gpx (Quelle fehlt)"}));
        QCOMPARE(l.text, "Download abgeschlossen mit Hinweisen.\n\nKopiert: 1 Datei(en)\nÜbersprungen: 3 Datei(en)\n"
                         "Zielordner:\n" + m_ziel);
        QCOMPARE(TestUmgebung::liesDatei(m_ziel + "/Fotos/b.jpg"), QByteArray("schon da"));
        // A group whose every source is missing still gets its folder, and it stays empty.
        QVERIFY(QFileInfo(m_ziel + "/Navigation").isDir());
        QVERIFY(QDir(m_ziel + "/Navigation").isEmpty());
        QVERIFY(l.zeilen.contains("Übersprungen (Ziel existiert): b.jpg"));
        QVERIFY(l.zeilen.contains("Übersprungen (Quelle fehlt): weg.gpx"));
    }

    void kopierfehlerTraegtDasEtikettTracks()
    {
        // A file where the group folder must go: the copy cannot be made.
        TestUmgebung::schreibeDatei(m_ziel + "/Navigation", "im Weg");
        // The failure stays within its group: the run goes on, brief.pdf is still copied and
        // erfolg remains true.
        const Lauf l = laufen({}, {"tour.gpx"}, {"brief.pdf"});
        QVERIFY(l.erfolg);
        QCOMPARE(l.uebersprungen, QStringList("Tracks/tour.gpx (Kopierfehler)"));
        QVERIFY(l.zeilen.contains("Kopierfehler: tour.gpx"));
        QCOMPARE(TestUmgebung::liesDatei(m_ziel + "/Texte/brief.pdf"), QByteArray("Text"));
    }

    void fehlschlaegeVorDemExport_data()
    {
        QTest::addColumn<bool>("ordnerVerbaut");
        QTest::addColumn<QString>("text");
        QTest::newRow("keine Namen") << false << "Keine Dateien zum Download ausgewählt.";
        QTest::newRow("Ordner nicht anlegbar") << true << "Ziel-Ordner konnte nicht angelegt werden:\n";
    }
    void fehlschlaegeVorDemExport()
    {
        QFETCH(bool, ordnerVerbaut);
        QFETCH(QString, text);
        // Puts a file at basis/export, the parent of m_ziel, so that the directory Rom cannot be
        // created below it.
        if (ordnerVerbaut)
            TestUmgebung::schreibeDatei(QFileInfo(m_ziel).absolutePath(), "eine Datei statt des Ordners");
        const Lauf l = ordnerVerbaut ? laufen({"a.jpg"}, {}, {}) : laufen({}, {}, {});
        QVERIFY(!l.erfolg);
        // The row holds just the start of the message. m_ziel is added here because the data
        // function runs before init() has set the path for the row.
        QCOMPARE(l.text, ordnerVerbaut ? text + m_ziel : text);
        QCOMPARE(l.pfad, QString());
        QCOMPARE(l.kopiert, 0);
        // Both refusals come before the first progress report, so not even the starting 0 is sent.
        QVERIFY(l.werte.isEmpty());
        QVERIFY(!QFileInfo::exists(m_ziel));
    }

    void abbruchWaehrendDatei2()
    {
        // The report of file 2 comes once its copy is done, before file 3 is looked at.
        const Lauf l = laufen({"a.jpg", "b.jpg", "c.jpg"}, {}, {"brief.pdf"}, "b.jpg (2/4)");
        // The total of 4 is three photos plus one text. The cancel arrives with report 2, so c.jpg
        // is not copied and the text group is never entered, which is why its folder must be
        // missing.
        QVERIFY(!l.erfolg);
        QCOMPARE(l.text, "Download abgebrochen.\n\nBisher kopiert: 2 Datei(en)\nTeilergebnis liegt in:\n" + m_ziel);
        QCOMPARE(l.pfad, m_ziel);
        QCOMPARE(l.kopiert, 2);
        QVERIFY(QFileInfo::exists(m_ziel + "/Fotos/b.jpg"));
        QVERIFY(!QFileInfo::exists(m_ziel + "/Fotos/c.jpg"));
        QVERIFY(!QFileInfo::exists(m_ziel + "/Texte"));
        QVERIFY(!l.zeilen.contains("Download abgeschlossen"));
    }

    void abbruchAmAnfangEinerGruppe()
    {
        // a.jpg is the last photo, so the cancel is already pending when the worker moves on to
        // the texts.
        const Lauf l = laufen({"a.jpg"}, {}, {"brief.pdf"}, "a.jpg (1/2)");
        QVERIFY(!l.erfolg);
        QCOMPARE(l.kopiert, 1);
        // The group's folder is made before its first file is looked at.
        QVERIFY(QFileInfo(m_ziel + "/Texte").isDir());
        QVERIFY(QDir(m_ziel + "/Texte").isEmpty());
    }

    void nurBlosseDateinamen_data()
    {
        // Each row is a name that is more than a plain file name: it holds a separator or is the
        // parent directory itself.
        QTest::addColumn<QString>("name");
        QTest::newRow("hinauf") << "../x";
        QTest::newRow("zwei hinauf") << "../../Texte/brief.pdf";
        QTest::newRow("absolut") << "/etc/hostname";
        QTest::newRow("Backslash") << "..\\x";
        QTest::newRow("Punkt-Punkt") << "..";
    }
    void nurBlosseDateinamen()
    {
        QFETCH(QString, name);
        // Outside the photo folder lies a file the name would reach.
        TestUmgebung::schreibeDatei(m_pdf + "/x", "ausserhalb");
        // Taken after the extra file is written and before the run, so that any difference later
        // comes from the worker.
        const QStringList vorher = TestUmgebung::baumListe(QFileInfo(m_pdf).absolutePath());
        const Lauf l = laufen({name, "a.jpg"}, {}, {});
        QVERIFY(l.erfolg);
        QCOMPARE(l.kopiert, 1);
        // The reason must be the name, not a missing source: the name is refused whether or not a
        // file can be reached through it. The valid a.jpg after it is still copied.
        QCOMPARE(l.uebersprungen, QStringList("Fotos/" + name + " (Name unzulässig)"));
        QCOMPARE(QDir(m_ziel + "/Fotos").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList("a.jpg"));
        QCOMPARE(QDir(m_ziel).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList("Fotos"));
        QStringList nachher = TestUmgebung::baumListe(QFileInfo(m_pdf).absolutePath());
        // The lookahead drops entries that begin with export, since the run is meant to create
        // those. What remains must equal the earlier list, so nothing was written beside the
        // export folder.
        nachher = nachher.filter(QRegularExpression("^(?!export)"));
        QCOMPARE(nachher, vorher);
    }
};

// The class has Q_OBJECT in a .cpp file, so the moc output has to be included after it.
KAVI_TEST_MAIN(TestDownloadWorker)
#include "tst_downloadworker.moc"
