/*
 * Installs the built program into a temporary prefix with CMake and inspects the result: files in
 * their places, an executable program, a valid desktop entry. The installation runs once in
 * initTestCase(); the tests after it just read below m_ziel, and Qt Test does not run them if it
 * fails.
 */
#include "testumgebung.h"

#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

class TestInstallation : public QObject
{
    Q_OBJECT

private:
    QString m_ziel;

private slots:
    void initTestCase()
    {
        m_ziel = TestUmgebung::basis() + "/prefix";
        QProcess p;
        // cmake --install does not build anything, so KAVI_BINARY_DIR must hold a finished build.
        p.start(KAVI_CMAKE, {"--install", KAVI_BINARY_DIR, "--prefix", m_ziel});
        QVERIFY(p.waitForFinished(120000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    }

    void dateienAnIhremPlatz_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::newRow("Programm") << "bin/kavi";
        QTest::newRow("Seed-Datenbank") << "share/kavi-reise/seed/kavi_reise.db";
        QTest::newRow("Anleitung") << "share/kavi-reise/seed/PDF/Texte/Anleitung.pdf";
        QTest::newRow("Manual") << "share/kavi-reise/seed/PDF/Texte/Manual.pdf";
        QTest::newRow("Desktop-Eintrag") << "share/applications/kavi-reise.desktop";
        QTest::newRow("Symbol") << "share/icons/hicolor/scalable/apps/kavi-reise.svg";
    }
    void dateienAnIhremPlatz()
    {
        QFETCH(QString, pfad);
        QVERIFY2(QFileInfo(m_ziel + "/" + pfad).isFile(), qPrintable(pfad));
        // isFile() also accepts an empty file, so the size is checked as well.
        QVERIFY(QFileInfo(m_ziel + "/" + pfad).size() > 0);
    }

    void programmIstAusfuehrbar()
    {
        QVERIFY(QFileInfo(m_ziel + "/bin/kavi").isExecutable());
    }

    void desktopEintragIstGueltig()
    {
        const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
        // The validator is an external tool; without it the test is skipped, not failed.
        if (validator.isEmpty())
            QSKIP("desktop-file-validate fehlt (Paket desktop-file-utils)");
        QProcess p;
        p.start(validator, {m_ziel + "/share/applications/kavi-reise.desktop"});
        QVERIFY(p.waitForFinished(30000));
        const QByteArray ausgabe = p.readAllStandardOutput() + p.readAllStandardError();
        QVERIFY2(p.exitCode() == 0, ausgabe.constData());
        // The validator can print warnings or hints and still exit with 0, so its output must be
        // empty too.
        QVERIFY2(ausgabe.trimmed().isEmpty(), ausgabe.constData());
    }

    void desktopEintragInhalt()
    {
        // Desktop entries consist of groups with key=value lines, so the INI reader of QSettings
        // can read them.
        QSettings eintrag(m_ziel + "/share/applications/kavi-reise.desktop", QSettings::IniFormat);
        eintrag.beginGroup("Desktop Entry");
        QCOMPARE(eintrag.value("Type").toString(), QString("Application"));
        QCOMPARE(eintrag.value("Name").toString(), QString("Kavi-Vivar"));
        QCOMPARE(eintrag.value("Comment").toString(), QString("Vivar- und Verbrauchsverwaltung für Wohnmobile"));
        QCOMPARE(eintrag.value("Exec").toString(), QString("kavi"));
        QCOMPARE(eintrag.value("Icon").toString(), QString("kavi-reise"));
        QCOMPARE(eintrag.value("Terminal").toString(), QString("false"));
    }
};

KAVI_TEST_MAIN(TestInstallation)
#include "tst_installation.moc"
