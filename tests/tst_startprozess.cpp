// Runs the real program as a process. KAVI_TEST_MODAL_SCHLIESSEN makes it report and close its modal
// start-up messages at once, so a failing start cannot hang the test.
#include "testumgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

// Each test row starts the built program once through starte(), which packs the end of the process
// and its output into a Lauf. modaleMeldungen() then picks the reported messages out of that text,
// so the checks rest on what the program printed and how it exited.
class TestStartProzess : public QObject
{
    Q_OBJECT

private:
    struct Lauf
    {
        // The defaults describe a failed run, exit code -1 and CrashExit, so a field left unfilled
        // cannot pass for a normal end.
        bool beendet = false;
        int code = -1;
        QProcess::ExitStatus status = QProcess::CrashExit;
        QString ausgabe;
    };

    static Lauf starte(const QString &datenOrt, const QString &arbeitsOrdner)
    {
        // Begins with the test's own environment, so the child inherits everything not replaced
        // below, including variables that decide where settings are kept.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", datenOrt);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("KAVI_TEST_MODAL_SCHLIESSEN", "1");
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(arbeitsOrdner);
        p.start(KAVI_EXE, {});
        Lauf lauf;
        // False after 30 seconds, but also when the program could not be started at all. The kill
        // and second wait keep the QProcess from being destroyed while its child still runs.
        lauf.beendet = p.waitForFinished(30000);
        if (!lauf.beendet) {
            p.kill();
            p.waitForFinished(5000);
        }
        lauf.code = p.exitCode();
        lauf.status = p.exitStatus();
        lauf.ausgabe = QString::fromUtf8(p.readAllStandardError() + p.readAllStandardOutput());
        return lauf;
    }

    static QStringList modaleMeldungen(const QString &ausgabe)
    {
        QStringList zeilen;
        for (const QString &zeile : ausgabe.split('\n')) {
            if (zeile.startsWith("main: modale Meldung:"))
                zeilen << zeile;
        }
        return zeilen;
    }

private slots:
    void cleanup() { QSettings().remove("language"); }

    void datenwurzelNichtAnlegbar_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("deutsch") << ""
                                 << "main: modale Meldung: Kritische Warnung | Das Datenverzeichnis konnte nicht "
                                    "initialisiert werden. Bitte Schreibrechte prüfen und App neu starten. | "
                                    "sichtbare Fenster: Meldung";
        QTest::newRow("englisch") << "en_US"
                                  << "main: modale Meldung: Critical warning | The data directory could not be "
                                     "initialised. Please check write permissions and restart the app. | "
                                     "sichtbare Fenster: Meldung";
    }
    void datenwurzelNichtAnlegbar()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, erwartet);
        if (!sprache.isEmpty()) {
            QSettings().setValue("language", sprache);
            // Writes the key to disk now, because another process has to read it.
            QSettings().sync();
        }
        // A file where the data location's folder must go: the data root cannot be created.
        const QString hindernis = TestUmgebung::basis() + "/hindernis-" + QTest::currentDataTag();
        // Opening for writing is enough to create the empty file. It is then passed as
        // XDG_DATA_HOME, and no folder can be made beneath a plain file.
        QFile f(hindernis);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const QString anderswo = TestUmgebung::basis() + "/anderswo";
        QVERIFY(QDir().mkpath(anderswo));

        const Lauf lauf = starte(hindernis, anderswo);

        QVERIFY2(lauf.beendet, qPrintable(lauf.ausgabe));
        QCOMPARE(lauf.status, QProcess::NormalExit);
        QCOMPARE(lauf.code, 1);
        const QStringList meldungen = modaleMeldungen(lauf.ausgabe);
        // Compares the whole list, so a second message fails the test just as a missing one does.
        QCOMPARE(meldungen, QStringList{erwartet});
        QVERIFY(QFileInfo(hindernis).isFile());
        // The program works from its own folder, wherever it was started.
        const QString exeOrdner = QFileInfo(KAVI_EXE).absolutePath();
        QVERIFY2(lauf.ausgabe.contains("main: Arbeitsverzeichnis = \"" + exeOrdner + "\""), qPrintable(lauf.ausgabe));
    }
};

KAVI_TEST_MAIN(TestStartProzess)
#include "tst_startprozess.moc"
