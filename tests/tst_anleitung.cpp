/*
 * Checks which PDF manual the start window hands to the desktop for a language setting. Each case
 * stores the language before the window is built, catches the opened URL in a UrlRecorder and
 * compares it with the expected file. A PDF that has to be missing is renamed for the time of the
 * click.
 */
#include "mainKaviStart.h"
#include "pfade.h"
#include "testumgebung.h"
#include "urlrecorder.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QSettings>

class TestAnleitung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
        QVERIFY(QFile::exists(Pfade::pdfTexte() + "Anleitung.pdf"));
        QVERIFY(QFile::exists(Pfade::pdfTexte() + "Manual.pdf"));
    }

    void anleitungWaehlen_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<bool>("mitManual");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("en_US, beide da") << "en_US" << true << "Manual.pdf";
        QTest::newRow("en_US, nur Anleitung") << "en_US" << false << "Anleitung.pdf";
        QTest::newRow("EN_us, Gross/klein egal") << "EN_us" << true << "Manual.pdf";
        QTest::newRow("leer") << "" << true << "Anleitung.pdf";
        QTest::newRow("de_DE") << "de_DE" << true << "Anleitung.pdf";
    }
    void anleitungWaehlen()
    {
        QFETCH(QString, sprache);
        QFETCH(bool, mitManual);
        QFETCH(QString, erwartet);
        {
            QSettings s;
            s.setValue("language", sprache);
        }
        const QString manual = Pfade::pdfTexte() + "Manual.pdf";
        const QString beiseite = manual + ".beiseite";
        if (!mitManual)
            QVERIFY(QFile::rename(manual, beiseite));

        // Must exist before the click, or the URL would go to the desktop's real viewer.
        UrlRecorder recorder;
        MainKaviStart start;
        start.show();
        start.findChild<QAction *>("actionAnleitung")->trigger();
        // Action and button are both set off, yet one URL is expected below: one of the two must
        // open nothing.
        start.findChild<QPushButton *>("pushHilfe")->click();

        // Put back before the comparisons, because a failing QCOMPARE leaves the method at once
        // and later cases need Manual.pdf.
        if (!mitManual)
            QVERIFY(QFile::rename(beiseite, manual));
        QCOMPARE(recorder.urls.size(), 1);
        QCOMPARE(recorder.urls.first(), QUrl::fromLocalFile(Pfade::pdfTexte() + erwartet));
        // The start page only hands the file over; the help view stays as it is.
        QVERIFY(start.findChild<QWidget *>("frameHilfe")->isVisible());
    }

    void fehlendeAnleitungWirdTrotzdemUebergeben()
    {
        QSettings().setValue("language", "de_DE");
        const QString anleitung = Pfade::pdfTexte() + "Anleitung.pdf";
        QVERIFY(QFile::rename(anleitung, anleitung + ".beiseite"));
        UrlRecorder recorder;
        MainKaviStart start;
        start.findChild<QPushButton *>("pushHilfe")->click();
        QVERIFY(QFile::rename(anleitung + ".beiseite", anleitung));
        // The URL must come although the file was away during the click: the window does not hold
        // it back.
        QCOMPARE(recorder.urls, QList<QUrl>{QUrl::fromLocalFile(anleitung)});
    }
};

KAVI_TEST_MAIN(TestAnleitung)
#include "tst_anleitung.moc"
