#include "mainKaviStart.h"
#include "testumgebung.h"

#include <QAction>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>

#include <cstdio>
#include <cstdlib>

namespace {
const char *const KIND = "KAVI_BEENDEN_KIND";

// Opens windows and goes back from each, so they stay as hidden children, the backup and export
// windows with their running worker threads among them.
void fensterOeffnenUndVerlassen(MainKaviStart &start)
{
    for (const char *knopf : {"pushBackup", "pushDownload", "pushTanken", "pushReiseNeu", "pushBackup"}) {
        start.findChild<QPushButton *>(knopf)->click();
        for (QWidget *w : start.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w->isWindow() && w->isVisible())
                w->findChild<QPushButton *>("pushBackStart")->click();
        }
    }
}
} // namespace

class TestBeenden : public QObject
{
    Q_OBJECT

private:
    static void laufeKind(const QString &weg, int &code, QProcess::ExitStatus &status, QString &ausgabe)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(KIND, weg);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(), {"kind"});
        QVERIFY(p.waitForFinished(60000));
        code = p.exitCode();
        status = p.exitStatus();
        ausgabe = QString::fromUtf8(p.readAll());
    }

private slots:
    // Run only inside the child process: ends the process the way KAVI_BEENDEN_KIND names.
    void kind()
    {
        const QString weg = qEnvironmentVariable(KIND);
        if (weg.isEmpty())
            QSKIP("nur im Kindprozess");
        MainKaviStart *start = nullptr;
        if (weg == "ohneVerbindung") {
            // The database connection may already be gone.
            TestUmgebung::datenbankSchliessen();
            QVERIFY(!QSqlDatabase::contains());
            start = new MainKaviStart(nullptr);
        } else {
            QVERIFY(TestUmgebung::frischeDatenbank());
            start = new MainKaviStart(nullptr);
            start->show();
            fensterOeffnenUndVerlassen(*start);
            QVERIFY(start->isVisible());
        }
        // Runs inside exit(): tells the parent whether the connection was closed before the end.
        std::atexit([] {
            std::printf("KIND: Verbindung %s\n", QSqlDatabase::contains() ? "offen" : "geschlossen");
            std::fflush(stdout);
        });
        qInfo("KIND: beendet jetzt");
        if (weg == "menue")
            start->findChild<QAction *>("actionBeenden")->trigger();
        else
            start->findChild<QPushButton *>("pushBeenden")->click();
        QFAIL("Beenden hat den Prozess nicht beendet");
    }

    void beendenMitVerstecktenFenstern_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("Knopf") << "knopf";
        QTest::newRow("Menü") << "menue";
        QTest::newRow("ohne Verbindung") << "ohneVerbindung";
    }
    void beendenMitVerstecktenFenstern()
    {
        if (qEnvironmentVariableIsSet(KIND))
            QSKIP("nur im Elternprozess");
        QFETCH(QString, weg);
        int code = -1;
        QProcess::ExitStatus status = QProcess::CrashExit;
        QString ausgabe;
        laufeKind(weg, code, status, ausgabe);
        QCOMPARE(status, QProcess::NormalExit);
        QCOMPARE(code, 0);
        QVERIFY2(ausgabe.contains("KIND: beendet jetzt"), qPrintable(ausgabe));
        // The process ended inside the slot: the test run never reached its summary.
        QVERIFY2(!ausgabe.contains("Totals:"), qPrintable(ausgabe));
        QVERIFY2(!ausgabe.contains("QThread: Destroyed"), qPrintable(ausgabe));
        QVERIFY2(ausgabe.contains("KIND: Verbindung geschlossen"), qPrintable(ausgabe));
    }
};

KAVI_TEST_MAIN(TestBeenden)
#include "tst_beenden.moc"
