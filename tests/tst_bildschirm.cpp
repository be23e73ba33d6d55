#include "bildschirm.h"
#include "dialogantworter.h"
#include "fahrzeug.h"
#include "loeschsicherung.h"
#include "mainKaviStart.h"
#include "mainauswahl.h"
#include "mainfahrzeug.h"
#include "reiseneu.h"
#include "testumgebung.h"

#include <QComboBox>
#include <QDateEdit>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QWheelEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>

// The tall vehicles window and start page must fit on the screen, so their lower buttons stay reachable.
class TestBildschirm : public QObject
{
    Q_OBJECT

    // Every window the start page opens, by the button that opens it.
    static void fensterDerStartseite()
    {
        QTest::addColumn<QString>("knopf");
        QTest::newRow("Reisekosten") << "pushReisekosten";
        QTest::newRow("Tanken") << "pushTanken";
        QTest::newRow("Tagestrip") << "pushReiseTagestrip";
        QTest::newRow("Kontakte") << "pushKontakte";
        QTest::newRow("Vivars") << "pushReiseNeu";
        QTest::newRow("Verbrauch") << "pushVerbrauch";
        QTest::newRow("Umrechnung") << "pushUmrechnung";
        QTest::newRow("Auswahlmenues") << "pushAuswahlMenu";
        QTest::newRow("Abfragen") << "pushAbfragen";
        QTest::newRow("Fahrzeuge") << "pushFahrzeug";
        QTest::newRow("Backup") << "pushBackup";
        QTest::newRow("Download") << "pushDownload";
    }

    // Opens the window of that start-page button (the vehicles window after its question) and returns it.
    static QWidget *oeffnen(MainKaviStart &start, const QString &knopf)
    {
        start.show();
        DialogAntworter antworter;
        antworter.ja();
        start.findChild<QPushButton *>(knopf)->click();
        QWidget *fenster = nullptr;
        for (QWidget *w : start.findChildren<QWidget *>())
            if (w->isWindow() && w->isVisible())
                fenster = w;
        return fenster;
    }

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

    // The trips dialog and the selection-lists window are taller than a small screen: they keep their
    // first size inside it, and every button of their form can be scrolled to.
    void fensterPasstUndScrollt_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::newRow("Vivars") << "ReiseNeu";
        QTest::newRow("Auswahlmenues") << "MainAuswahl";
    }
    void fensterPasstUndScrollt()
    {
        QFETCH(QString, fenster);
        MainKaviStart start(nullptr);
        QWidget *w = fenster == "ReiseNeu" ? static_cast<QWidget *>(new ReiseNeu(&start))
                                           : static_cast<QWidget *>(new MainAuswahl(&start));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QSize frei = w->screen()->availableGeometry().size();
        QVERIFY(w->height() < frei.height());
        QVERIFY(w->width() < frei.width());
        auto *flaeche = w->findChild<QScrollArea *>("scrollArea");
        QVERIFY(flaeche);
        const QList<QPushButton *> knoepfe = flaeche->widget()->findChildren<QPushButton *>();
        QVERIFY(!knoepfe.isEmpty());
        for (QPushButton *k : knoepfe) {
            if (!k->isVisibleTo(w))
                continue;
            flaeche->ensureWidgetVisible(k);
            const QPoint unten = k->mapTo(flaeche->viewport(), QPoint(0, k->height()));
            QVERIFY2(unten.y() <= flaeche->viewport()->height(), qPrintable(k->objectName()));
        }
        delete w;
    }

    // On a 1366x768 screen every window the start page opens shows its whole form: its fields get the width
    // they ask for (a narrower choice field cuts its entry), or, where the form is wider than the screen,
    // the window takes the screen's width and no part of the form lies beyond a scroll bar.
    void fensterZeigtGanzesFormular_data()
    {
        fensterDerStartseite();
    }
    void fensterZeigtGanzesFormular()
    {
        QFETCH(QString, knopf);
        const QSize schirm(1366, 768);
        Bildschirm::freieFlaecheVorgeben(schirm);
        auto zurueck = qScopeGuard([] { Bildschirm::freieFlaecheVorgeben(QSize()); });
        MainKaviStart start(nullptr);
        QWidget *fenster = oeffnen(start, knopf);
        QVERIFY(fenster);
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        QVERIFY2(fenster->width() <= schirm.width() && fenster->height() <= schirm.height(),
                 qPrintable(QString("%1x%2").arg(fenster->width()).arg(fenster->height())));
        for (QScrollArea *flaeche : fenster->findChildren<QScrollArea *>()) {
            QWidget *form = flaeche->widget();
            if (!form || !flaeche->isVisible() || flaeche->parentWidget()->inherits("QScrollArea"))
                continue;
            QTRY_COMPARE(flaeche->horizontalScrollBar()->maximum(), 0);
            // A form wider than the screen gets the screen's whole width.
            const bool ganzeBreite = fenster->width() >= schirm.width() - 20;
            QVERIFY2(form->width() >= form->sizeHint().width() || ganzeBreite,
                     qPrintable(QString("%1 < %2").arg(form->width()).arg(form->sizeHint().width())));
        }
        // Each button shows its caption whole ("Zurück zur S…" was cut).
        for (QPushButton *knopf : fenster->findChildren<QPushButton *>()) {
            if (!knopf->isVisible())
                continue;
            const int noetig = knopf->sizeHint().width();
            QVERIFY2(knopf->width() >= noetig,
                     qPrintable(QString("%1: %2 < %3").arg(knopf->objectName()).arg(knopf->width()).arg(noetig)));
        }
        // Each choice field shows its current entry whole ("Kein…" was cut from "Keine Angabe"); the currency
        // field also its longest currency.
        if (auto *waehrung = fenster->findChild<QComboBox *>("comboWaehrung")) {
            waehrung->setCurrentText("GBP (Brit. Pfund)");
            QCOMPARE(waehrung->currentText(), QString("GBP (Brit. Pfund)"));
        }
        for (QComboBox *liste : fenster->findChildren<QComboBox *>()) {
            if (!liste->isVisible() || liste->currentText().isEmpty())
                continue;
            QStyleOptionComboBox option;
            option.initFrom(liste);
            option.editable = liste->isEditable();
            const QSize text(liste->fontMetrics().horizontalAdvance(liste->currentText()), liste->fontMetrics().height());
            const int noetig = liste->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, liste).width();
            QVERIFY2(liste->width() >= noetig, qPrintable(QString("%1 (%2): %3 < %4")
                                                                  .arg(liste->objectName(), liste->currentText())
                                                                  .arg(liste->width())
                                                                  .arg(noetig)));
        }
        fenster->close();
    }

    // The open list of every choice field shows each entry whole, also where the field is narrower: a long
    // trip, place and category name, and the longest seeded currency and fuel entries.
    void listeZeigtGanzeEintraege_data()
    {
        fensterDerStartseite();
        // The queries show their choice lists once a query is opened.
        QTest::newRow("Abfragen Tagestrips") << "pushAbfragen|pushTagestrip";
        QTest::newRow("Abfragen Reisekosten") << "pushAbfragen|pushReisekosten";
        QTest::newRow("Abfragen Texte") << "pushAbfragen|pushTexte";
    }
    void listeZeigtGanzeEintraege()
    {
        QFETCH(QString, knopf);
        const QStringList knoepfe = knopf.split('|');
        const QString lang = "2019/21 Orientreise durch die Türkei, Georgien und den Iran bis in den Oman";
        QVERIFY(TestUmgebung::sql("INSERT INTO tblreise (reise_bezeichnung) VALUES (?)", {lang}));
        QVERIFY(TestUmgebung::sql("INSERT INTO tblorte (ort_bezeichnung) VALUES (?)", {lang + " (Ort)"}));
        QVERIFY(TestUmgebung::sql("INSERT INTO tblreisekosten (reisekost_bezeichnung) VALUES (?)",
                                  {lang + " (Kosten)"}));
        auto aufraeumen = qScopeGuard([&] {
            TestUmgebung::sql("DELETE FROM tblreise WHERE reise_bezeichnung = ?", {lang});
            TestUmgebung::sql("DELETE FROM tblorte WHERE ort_bezeichnung = ?", {lang + " (Ort)"});
            TestUmgebung::sql("DELETE FROM tblreisekosten WHERE reisekost_bezeichnung = ?", {lang + " (Kosten)"});
        });
        Bildschirm::freieFlaecheVorgeben(QSize(1366, 768));
        auto zurueck = qScopeGuard([] { Bildschirm::freieFlaecheVorgeben(QSize()); });
        MainKaviStart start(nullptr);
        QWidget *fenster = oeffnen(start, knoepfe.first());
        QVERIFY(fenster);
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
        for (const QString &abfrage : knoepfe.mid(1))
            fenster->findChild<QPushButton *>(abfrage)->click();
        int geprueft = 0;
        for (QComboBox *liste : fenster->findChildren<QComboBox *>()) {
            if (!liste->isVisible() || liste->count() == 0)
                continue;
            int breitester = 0;
            for (int i = 0; i < liste->count(); ++i)
                breitester = qMax(breitester, liste->view()->fontMetrics().horizontalAdvance(liste->itemText(i)));
            liste->showPopup();
            QTRY_VERIFY(liste->view()->isVisible());
            const int sichtbar = liste->view()->viewport()->width();
            liste->hidePopup();
            QVERIFY2(sichtbar >= breitester,
                     qPrintable(QString("%1: %2 < %3").arg(liste->objectName()).arg(sichtbar).arg(breitester)));
            ++geprueft;
        }
        fenster->close();
        if (geprueft == 0)
            QSKIP("no choice field with entries in this window");
    }

    // The safeguard dialog with a very long vehicle name stays as wide as the screen allows.
    void sicherungsdialogMitLangemNamen()
    {
        const QString name = QString("Wohnmobil mit sehr langem Namen ").repeated(10);
        LoeschSicherung dlg(QString(), QString(), name, nullptr);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QVERIFY(dlg.width() <= dlg.screen()->availableGeometry().width());
        QVERIFY(dlg.findChild<QLabel *>("labelFahrzeug")->text().endsWith(name));
    }

    // The language choice is wide enough for its whole title beside the title bar's buttons.
    void sprachwahlZeigtIhrenTitel()
    {
        MainKaviStart start(nullptr);
        start.show();
        int breite = 0;
        int titel = 0;
        QTimer nachsehen;
        nachsehen.setInterval(20);
        connect(&nachsehen, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            nachsehen.stop();
            QFont fett = dialog->font();
            fett.setBold(true);
            titel = QFontMetrics(fett).horizontalAdvance(dialog->windowTitle());
            breite = dialog->width();
            dialog->reject();
        });
        nachsehen.start();
        start.findChild<QAction *>("actionSprache")->trigger();
        QVERIFY(titel > 0);
        QVERIFY2(breite >= titel + 100, qPrintable(QString("%1 < %2 + 100").arg(breite).arg(titel)));
    }

    void titelPlatzBleibtImBildschirm()
    {
        QInputDialog dialog;
        dialog.setLabelText("Sprache:");
        dialog.setWindowTitle(QString("Ein sehr langer Titel ").repeated(40));
        Bildschirm::titelPlatz(&dialog);
        QCOMPARE(dialog.width(), dialog.screen()->availableGeometry().width() - 20);
        // A short title leaves the dialog as wide as its prompt and field need.
        dialog.setWindowTitle("K");
        Bildschirm::titelPlatz(&dialog);
        QVERIFY(dialog.width() >= dialog.sizeHint().width());
        QVERIFY(dialog.width() < 400);
    }

    // Read-only fields show a long text from its beginning: the name of the active vehicle, the archive
    // path of an earlier one.
    void lesefelderZeigenDenAnfang()
    {
        const QString name = "Anfang " + QString(300, 'n');
        const QString pfad = "/Anfang/" + QString(300, 'p') + "/archiv.db";
        QVERIFY(TestUmgebung::sql("UPDATE tblfahrzeug SET fahrzeug_bez = ? WHERE fahrzeug_aktiv = 1", {name}));
        QVERIFY(TestUmgebung::sql("INSERT INTO tblfahrzeug (fahrzeug_bez, fahrzeug_fin, fahrzeug_erstzul, "
                                  "kraftstoff_haupt, hat_adblue, hat_gas, fahrzeug_bem, fahrzeug_aktiv, "
                                  "archiv_db_pfad, fahrzeug_archiv_datum) "
                                  "VALUES (?, 'FIN', '2010-01-01', 'Diesel', 0, 0, '', 0, ?, '2020-01-01')",
                                  {name + " alt", pfad}));
        QVERIFY(Fahrzeug::laden());
        MainKaviStart start(nullptr);
        MainFahrzeug fenster(&start);
        fenster.show();
        auto *aktiv = fenster.findChild<QLineEdit *>("lineAktivFahrzeug");
        QCOMPARE(aktiv->text(), name);
        QCOMPARE(aktiv->cursorPosition(), 0);
        auto *tabelle = fenster.findChild<QTableView *>("tableFahrzeug");
        emit tabelle->doubleClicked(tabelle->model()->index(1, 1));
        auto *archivPfad = fenster.findChild<QLineEdit *>("lineArcPfad");
        QCOMPARE(archivPfad->text(), pfad);
        QCOMPARE(archivPfad->cursorPosition(), 0);
        QCOMPARE(fenster.findChild<QLineEdit *>("lineArcBez")->cursorPosition(), 0);
        QVERIFY(TestUmgebung::sql("DELETE FROM tblfahrzeug WHERE fahrzeug_aktiv = 0"));
        QVERIFY(TestUmgebung::sql("UPDATE tblfahrzeug SET fahrzeug_bez = 'Hymer B 544'"));
        QVERIFY(Fahrzeug::laden());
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
