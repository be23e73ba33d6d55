#include "bildschirm.h"
#include "fahrzeug.h"
#include "mainKaviStart.h"
#include "mainfahrzeug.h"
#include "testumgebung.h"

#include <QComboBox>
#include <QDateEdit>
#include <QScreen>
#include <QWheelEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>

// The tall vehicles window and start page must fit on the screen, so their lower buttons stay reachable.
class TestBildschirm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(TestUmgebung::frischeDatenbank());
        QVERIFY(TestUmgebung::sql("INSERT INTO tblfahrzeug (fahrzeug_bez, fahrzeug_fin, fahrzeug_erstzul, "
                                  "kraftstoff_haupt, hat_adblue, hat_gas, fahrzeug_bem, fahrzeug_aktiv) "
                                  "VALUES ('Hymer B 544', 'WDB1', '2020-01-01', 'Diesel', 1, 0, '', 1)"));
        QVERIFY(Fahrzeug::laden());
    }

    void begrenzt_data()
    {
        QTest::addColumn<QSize>("gewuenscht");
        QTest::addColumn<QSize>("verfuegbar");
        QTest::addColumn<QSize>("erwartet");
        QTest::newRow("zu hoch") << QSize(1044, 2000) << QSize(1920, 1080) << QSize(1044, 1020);
        QTest::newRow("passt") << QSize(859, 946) << QSize(1920, 1080) << QSize(859, 946);
        QTest::newRow("zu breit und zu hoch") << QSize(1044, 2000) << QSize(800, 600) << QSize(780, 540);
        QTest::newRow("kein Bildschirm") << QSize(841, 1986) << QSize() << QSize(841, 1986);
    }
    void begrenzt()
    {
        QFETCH(QSize, gewuenscht);
        QFETCH(QSize, verfuegbar);
        QFETCH(QSize, erwartet);
        QCOMPARE(Bildschirm::begrenzt(gewuenscht, verfuegbar), erwartet);
    }

    // Editing the vehicle: the save button lies below the screen's edge unless the window fits and
    // its scroll area can scroll down to it.
    void fahrzeugfensterPasstUndScrolltZumSpeichern()
    {
        MainKaviStart start(nullptr);
        MainFahrzeug fenster(&start);
        fenster.show();
        const QSize frei = fenster.screen()->availableGeometry().size();
        QVERIFY(fenster.height() < frei.height());
        QVERIFY(fenster.width() <= frei.width());
        QVERIFY(start.height() < frei.height());

        auto *tabelle = fenster.findChild<QTableView *>("tableFahrzeug");
        QVERIFY(tabelle);
        emit tabelle->doubleClicked(tabelle->model()->index(0, 1));
        auto *speichern = fenster.findChild<QWidget *>("pushUpdate");
        QVERIFY(speichern && speichern->isVisible());
        auto *flaeche = fenster.findChild<QScrollArea *>("scrollArea");
        QTRY_VERIFY(flaeche->verticalScrollBar()->maximum() > 0);
        flaeche->ensureWidgetVisible(speichern);
        const QPoint imFenster = speichern->mapTo(&fenster, QPoint(0, speichern->height()));
        QVERIFY(imFenster.y() <= fenster.height());
    }

    // Scrolling the form with the wheel across the date or fuel field must not change it; a field
    // the user has clicked into still takes the wheel.
    void radAendertFeldNurMitFokus_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<bool>("fokus");
        QTest::newRow("Erstzulassung bearbeiten, ohne Fokus") << "dateUpdErstzul" << false;
        QTest::newRow("Erstzulassung neu, ohne Fokus") << "dateNeuErstzul" << false;
        QTest::newRow("Kraftstoff neu, ohne Fokus") << "comboNeuKraftstoff" << false;
        QTest::newRow("Erstzulassung bearbeiten, mit Fokus") << "dateUpdErstzul" << true;
    }
    void radAendertFeldNurMitFokus()
    {
        QFETCH(QString, feld);
        QFETCH(bool, fokus);
        MainKaviStart start(nullptr);
        MainFahrzeug fenster(&start);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        auto *tabelle = fenster.findChild<QTableView *>("tableFahrzeug");
        emit tabelle->doubleClicked(tabelle->model()->index(0, 1));
        fenster.findChild<QWidget *>("frameNeuEingabe")->show();
        auto *combo = fenster.findChild<QComboBox *>("comboNeuKraftstoff");
        combo->setCurrentIndex(1);

        QWidget *w = fenster.findChild<QWidget *>(feld);
        QVERIFY(w);
        auto wert = [&] {
            if (auto *d = qobject_cast<QDateEdit *>(w))
                return d->date().toString(Qt::ISODate);
            return qobject_cast<QComboBox *>(w)->currentText();
        };
        if (fokus) {
            fenster.activateWindow();
            w->setFocus();
            QTRY_VERIFY(w->hasFocus());
        } else {
            fenster.findChild<QWidget *>("textUpdBem")->setFocus();
        }
        if (auto *d = qobject_cast<QDateEdit *>(w))
            d->setCurrentSection(QDateTimeEdit::DaySection); // as after an earlier click on the day
        const QString vorher = wert();
        const QPointF mitte(20, w->height() / 2.0); // over the day of a date
        QWheelEvent rad(mitte, w->mapToGlobal(mitte), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w, &rad);
        QCOMPARE(wert() != vorher, fokus);
    }
};

KAVI_TEST_MAIN(TestBildschirm)
#include "tst_bildschirm.moc"
