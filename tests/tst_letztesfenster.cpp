#include "mainKaviStart.h"
#include "meldung.h"
#include "reiseneu.h"
#include "testumgebung.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

// Closing a window by its title bar must never end the program while the start page waits hidden.
class TestLetztesFenster : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(TestUmgebung::frischeDatenbank()); }

    // The trips dialog reports a saved trip in a message; the user closes that message by its title
    // bar. The program must go on with the trips dialog still open.
    void meldungPerTitelleisteBeendetNichtDasProgramm()
    {
        MainKaviStart start(nullptr);
        start.show();
        start.findChild<QPushButton *>("pushReiseNeu")->click();
        auto *dialog = start.findChild<ReiseNeu *>();
        QVERIFY(dialog);
        QVERIFY(!start.isVisible());
        dialog->findChild<QLineEdit *>("inputReise")->setText("Fjord's Ende");
        dialog->findChild<QPushButton *>("pushSpeich")->click();
        QList<Meldung *> meldungen = sichtbareFenster<Meldung>();
        QCOMPARE(meldungen.size(), 1);

        // Inside the running event loop, as for the user; only a quit would end it before the timer.
        QWindow *titelleiste = meldungen.first()->windowHandle();
        QVERIFY(titelleiste);
        QTimer::singleShot(0, titelleiste, [titelleiste] { titelleiste->close(); });
        QTimer::singleShot(500, qApp, [] { QCoreApplication::exit(7); });
        QCOMPARE(QCoreApplication::exec(), 7);
        QVERIFY(!meldungen.first()->isVisible());
        QVERIFY(dialog->isVisible());
    }
};

KAVI_TEST_MAIN(TestLetztesFenster)
#include "tst_letztesfenster.moc"
