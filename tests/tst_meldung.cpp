/*
 * Checks a dialog that serves both as a message and as a yes/no question, each mode with its own
 * frame. Tests either take the single steps (set a text, switch the mode, run exec, read goBack)
 * or use the combined calls zeigen, zeigenUndWarten and the frage family, which do all of that at
 * once. In a question goBack carries the answer: true means no, false means yes. Because a modal
 * dialog blocks its caller, the answer or the inspection has to be queued before the dialog opens.
 * Many tests reuse one instance, to show what one use leaves behind for the next.
 */
#include "bildschirm.h"
#include "dialogantworter.h"
#include "meldung.h"
#include "testumgebung.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTranslator>

class TestMeldung : public QObject
{
    Q_OBJECT

private:
    // The three helpers find a child by its object name in the form. findChild returns null for an
    // unknown name, so renaming a widget there means changing the names here. The dialog keeps
    // ownership.
    static QLabel *label(Meldung &m, const char *name) { return m.findChild<QLabel *>(name); }
    static QPushButton *knopf(Meldung &m, const char *name) { return m.findChild<QPushButton *>(name); }
    static QFrame *frame(Meldung &m, const char *name) { return m.findChild<QFrame *>(name); }

    // Runs the dialog modally and lets the answerer give one answer.
    static void fuehreAus(Meldung &m, const QString &antwort)
    {
        DialogAntworter antworter;
        // The answer must be registered before exec, which does not return until the dialog is
        // closed.
        antworter.antwort(antwort);
        m.exec();
        // A failed check leaves just this helper, so the calling test goes on and may report
        // further failures.
        QVERIFY2(antworter.unerwartet().isEmpty(), qPrintable(antworter.unerwartet().join("; ")));
        QCOMPARE(antworter.offen(), 0);
    }

private slots:
    void neueMeldungIstImMeldungsModus()
    {
        Meldung m(nullptr);
        QVERIFY(!m.goBack);
        QVERIFY(m.isWindow());
        QCOMPARE(m.windowTitle(), QString("Hinweis"));
        // The dialog has not been shown yet, so isVisible would be false for both frames. isHidden
        // tells which one is explicitly hidden.
        QVERIFY(frame(m, "frameWarnung")->isHidden());
        QVERIFY(!frame(m, "frameMeldung")->isHidden());
        QCOMPARE(m.size(), QSize(671, 686));
        QCOMPARE(m.maximumWidth(), 700);
    }

    // The columns give the mode, the way of closing, and goBack before and after. In a question
    // every way out except "Ja" has to turn goBack from false to true.
    void antworten_data()
    {
        QTest::addColumn<bool>("frage");
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<bool>("goBackVorher");
        QTest::addColumn<bool>("goBackNachher");

        QTest::newRow("Frage: Ja") << true << "pushWarnungJa" << false << false;
        QTest::newRow("Frage: Nein und Zurück") << true << "pushBackWarnung" << false << true;
        QTest::newRow("Frage: Escape") << true << "escape" << false << true;
        QTest::newRow("Frage: Schliessknopf") << true << "schliessen" << false << true;
        QTest::newRow("Meldung: Zurück") << false << "pushBack" << false << false;
        QTest::newRow("Meldung: Escape") << false << "escape" << false << false;
        QTest::newRow("Meldung: Schliessknopf") << false << "schliessen" << false << false;
        // In message mode nothing touches goBack, not even a value left over from a question.
        QTest::newRow("Meldung: Zurück, goBack bleibt") << false << "pushBack" << true << true;
        QTest::newRow("Meldung: Escape, goBack bleibt") << false << "escape" << true << true;
        QTest::newRow("Meldung: Schliessknopf, goBack bleibt") << false << "schliessen" << true << true;
    }
    void antworten()
    {
        QFETCH(bool, frage);
        QFETCH(QString, antwort);
        QFETCH(bool, goBackVorher);
        QFETCH(bool, goBackNachher);

        Meldung m(nullptr);
        m.goBack = goBackVorher;
        if (frage) {
            // A question takes two steps: del_warnung supplies text and colours, warnung_zeigen
            // switches the frame. A message needs no switch here, as a new dialog starts in
            // message mode.
            m.del_warnung();
            m.warnung_zeigen();
        } else {
            m.info("Hallo");
        }
        fuehreAus(m, antwort);
        QVERIFY(!m.isVisible());
        // For the row "Frage: Escape" goBack starts false and must end true; for "Meldung: Escape,
        // goBack bleibt" it starts and ends true.
        QCOMPARE(m.goBack, goBackNachher);
    }

    void warnungCancelMeldetZurueck()
    {
        Meldung m(nullptr);
        // Called directly, without a running dialog: it both returns true and sets goBack. The
        // long-text test below uses the same call to end an open question.
        QVERIFY(m.warnung_cancel());
        QVERIFY(m.goBack);
    }

    void meldungsArten_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("kopf");
        QTest::addColumn<QString>("kopfStil");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("textStil");

        QTest::newRow("kritisch") << "kritisch" << "Kritische Warnung" << "Kritische Warnung!"
                                  << "QLabel {color: #df0000; font: bold 24px;}" << "Text A"
                                  << "QLabel {color: #df0000; font: bold 20px;}";
        QTest::newRow("warnung") << "warnung" << "Warnung" << "Warnung!" << "QLabel {color: #ea9c00; font: bold 24px;}"
                                 << "Text A" << "QLabel {color: black; font: bold 18px;}";
        QTest::newRow("info") << "info" << "Info" << "Info" << "QLabel {color: #00a000; font: bold 24px;}" << "Text A"
                              << "QLabel {color: black; font: bold 18px;}";
        // This kind takes no text from the caller; heading and message are fixed. Its styles are
        // the same as those of "kritisch".
        QTest::newRow("km_pflicht") << "km" << "Eingabe erforderlich" << "Bitte Km-Stand eingeben"
                                    << "QLabel {color: #df0000; font: bold 24px;}"
                                    << "Der Kilometerstand ist ein Pflichtfeld.\nOhne Km-Eingabe kann der Datensatz "
                                       "nicht gespeichert werden."
                                    << "QLabel {color: #df0000; font: bold 20px;}";
    }
    void meldungsArten()
    {
        QFETCH(QString, art);
        QFETCH(QString, titel);
        QFETCH(QString, kopf);
        QFETCH(QString, kopfStil);
        QFETCH(QString, text);
        QFETCH(QString, textStil);

        Meldung m(nullptr);
        if (art == "kritisch")
            m.kritisch("Text A");
        else if (art == "warnung")
            m.warnung("Text A");
        else if (art == "info")
            m.info("Text A");
        else
            m.km_pflicht_warnung();
        // The frame checks below use isVisible, which is true only when the dialog itself is shown
        // too.
        m.show();
        QCOMPARE(m.windowTitle(), titel);
        QCOMPARE(label(m, "labelMeldungInfo")->text(), kopf);
        QCOMPARE(label(m, "labelMeldungInfo")->styleSheet(), kopfStil);
        QCOMPARE(label(m, "labelMeldungText")->text(), text);
        QCOMPARE(label(m, "labelMeldungText")->styleSheet(), textStil);
        // A message kind never switches the mode.
        QVERIFY(frame(m, "frameMeldung")->isVisible());
        QVERIFY(!frame(m, "frameWarnung")->isVisible());
        m.hide();
    }

    void frageArten_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("frage");
        QTest::addColumn<QString>("frageStil");
        QTest::addColumn<QString>("farbe");

        QTest::newRow("upd") << "upd"
                             << "Soll das Update wirklich durchgeführt werden?\n Der bisherige Datensatz wird überschrieben"
                             << "QLabel {color: darkblue; font: bold 22px;}" << "rgb(114, 159, 207)";
        // The question's text and its "Ja" button are coloured separately, so each row carries a
        // label style and a button colour.
        QTest::newRow("del") << "del" << "Soll der Datensatz wirklich gelöscht werden?"
                             << "QLabel {color: darkred; font: bold 22px;}" << "rgb(232, 147, 133)";
        QTest::newRow("change") << "change"
                                << "Soll die Eingabe wirklich gespeichert werden?\n Dadurch wird das Auswahlmenü um "
                                   "diesen Eintrag ergänzt\n Die bisherigen Einträge bleiben erhalten"
                                << "QLabel {color: darkgreen; font: bold 22px;}" << "rgb(115, 210, 22)";
        // The caller supplies the question here, while the colours are the same as for "change".
        QTest::newRow("speich") << "speich" << "Eigene Frage?" << "QLabel {color: darkgreen; font: bold 22px;}"
                                << "rgb(115, 210, 22)";
    }
    void frageArten()
    {
        QFETCH(QString, art);
        QFETCH(QString, frage);
        QFETCH(QString, frageStil);
        QFETCH(QString, farbe);

        Meldung m(nullptr);
        // Gives the dialog a message title first, so the check for "Rückfrage" below proves that
        // the question replaces it.
        m.info("vorher");
        if (art == "upd")
            m.upd_warnung();
        else if (art == "del")
            m.del_warnung();
        else if (art == "change")
            m.change_warnung();
        else
            m.speich_warnung("Eigene Frage?");
        m.warnung_zeigen();
        m.show();
        QCOMPARE(label(m, "labelWarnungText")->text(), frage);
        QCOMPARE(label(m, "labelWarnungText")->styleSheet(), frageStil);
        const QString jaStil = knopf(m, "pushWarnungJa")->styleSheet();
        // The style is checked in two pieces, the colours at its start and the border and font
        // further on. What stands between them is left open.
        QVERIFY2(jaStil.startsWith("QPushButton {background-color: " + farbe + "; color: black;"), qPrintable(jaStil));
        QVERIFY(jaStil.contains("border-radius: 7px; font: bold 20px; padding: 6px;}"));
        // The question sets its own title over the earlier message's; its own heading is fixed.
        QCOMPARE(m.windowTitle(), QString("Rückfrage"));
        // The angle brackets show that the heading is marked-up text; the check finds the word
        // between two tags whatever the formatting around it.
        QVERIFY(label(m, "labelWarnungInfo")->text().contains(">Warnung<"));
        QVERIFY(frame(m, "frameWarnung")->isVisible());
        QVERIFY(!frame(m, "frameMeldung")->isVisible());
        m.hide();
    }

    void speichNachDelWirdGruen()
    {
        Meldung m(nullptr);
        m.del_warnung();
        QVERIFY(knopf(m, "pushWarnungJa")->styleSheet().contains("rgb(232, 147, 133)"));
        // The same button was just coloured by the delete question. The new question has to
        // overwrite that colour, or a harmless save would look like a deletion.
        m.speich_warnung("Weiter?");
        QVERIFY(knopf(m, "pushWarnungJa")->styleSheet().contains("rgb(115, 210, 22)"));
    }

    // Neither the form's placeholder nor the title of the critical message before it stays on a question.
    void frageHatEigenenTitel()
    {
        Meldung m(nullptr);
        m.del_warnung();
        m.warnung_zeigen();
        QCOMPARE(m.windowTitle(), QString("Rückfrage"));
        // Puts a different title on the dialog, so the next question has to set its own again.
        m.zeigen(Meldung::Art::Kritisch, "Fehler");
        QCOMPARE(m.windowTitle(), QString("Kritische Warnung"));
        DialogAntworter antworter;
        antworter.nein();
        // frage has closed the dialog by the time it returns, so the title it had while open is
        // read from the answerer's log.
        QVERIFY(!m.frage("Weiter?"));
        // value(0) gives an empty string when nothing was logged, so the check fails with a
        // message instead of reading past the end of the list.
        QVERIFY2(antworter.protokoll().value(0).startsWith("Meldung | Rückfrage | "),
                 qPrintable(antworter.protokoll().value(0)));
    }

    // A message after a question on the same instance shows the message frame again.
    void meldungNachFrage()
    {
        Meldung m(nullptr);
        m.del_warnung();
        m.warnung_zeigen();
        fuehreAus(m, "pushBackWarnung");
        QVERIFY(m.goBack);
        // With the single steps the caller cleans up: goBack keeps the "no" from the question
        // until it is reset, and warnung_hide leads back to message mode. The frage calls tested
        // further down do both themselves.
        m.goBack = false;
        m.warnung_hide();
        m.warnung("Achtung");
        m.show();
        QVERIFY(frame(m, "frameMeldung")->isVisible());
        QVERIFY(!frame(m, "frameWarnung")->isVisible());
        QCOMPARE(label(m, "labelMeldungText")->text(), QString("Achtung"));
        m.hide();
    }

    // Two questions in a row: the mode persists, and each answer is read on its own.
    void zweiFragenNacheinander()
    {
        Meldung m(nullptr);
        m.upd_warnung();
        m.warnung_zeigen();
        fuehreAus(m, "pushWarnungJa");
        // Still false after "Ja", so the true checked at the end can come only from the second
        // question.
        QVERIFY(!m.goBack);
        m.del_warnung();
        // No second warnung_zeigen is needed, because the dialog is still in question mode and
        // only the text was changed.
        fuehreAus(m, "escape");
        QVERIFY(m.goBack);
    }

    void frageNachOffenerMeldungIstModal()
    {
        // The same instance still shows a non-modal message when the question comes.
        Meldung m(nullptr);
        m.info("gespeichert");
        m.show();
        QVERIFY(m.isVisible());
        m.del_warnung();
        m.warnung_zeigen();
        DialogAntworter antworter;
        antworter.nein();
        // The zero timer is queued before exec and fires inside its event loop, the only time the
        // dialog can be seen as the active modal window.
        QTimer::singleShot(0, [&m] { QVERIFY(QApplication::activeModalWidget() == &m); });
        m.exec();
        QCOMPARE(antworter.offen(), 0);
        QVERIFY(m.goBack);
    }

    // The one call of a message: message mode even after a question, the kind's title and text, shown
    // without blocking, goBack untouched.
    void zeigen_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("kopf");
        // The enum value travels as an int, a type the data table can carry without registration,
        // and is cast back in the test.
        QTest::newRow("Info") << int(Meldung::Art::Info) << "Info"
                              << "Info";
        QTest::newRow("Warnung") << int(Meldung::Art::Warnung) << "Warnung"
                                 << "Warnung!";
        QTest::newRow("Kritisch") << int(Meldung::Art::Kritisch) << "Kritische Warnung"
                                  << "Kritische Warnung!";
    }
    void zeigen()
    {
        QFETCH(int, art);
        QFETCH(QString, titel);
        QFETCH(QString, kopf);

        Meldung m(nullptr);
        m.goBack = true;
        // Starts from question mode with goBack set, the state in which a leftover from the
        // question would show.
        m.del_warnung();
        m.warnung_zeigen();
        m.zeigen(Meldung::Art(art), "Text B");
        QVERIFY(m.isVisible());
        // zeigen must return with the dialog open and not modal. A modal one would hold up the
        // rest of the program.
        QVERIFY(!m.isModal());
        QCOMPARE(m.windowTitle(), titel);
        QCOMPARE(label(m, "labelMeldungInfo")->text(), kopf);
        QCOMPARE(label(m, "labelMeldungText")->text(), QString("Text B"));
        QVERIFY(frame(m, "frameMeldung")->isVisible());
        QVERIFY(!frame(m, "frameWarnung")->isVisible());
        QVERIFY(m.goBack);
        m.hide();
    }

    // The modal form returns only once the message is closed, however it is closed.
    void zeigenUndWarten_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::newRow("Zurück") << "pushBack";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("Schliessknopf") << "schliessen";
    }
    void zeigenUndWarten()
    {
        QFETCH(QString, antwort);
        Meldung m(nullptr);
        DialogAntworter antworter;
        antworter.antwort(antwort);
        // Blocks until the queued answer closes the message, so all checks come afterwards and
        // look at the log or at the state left behind.
        m.zeigenUndWarten(Meldung::Art::Kritisch, "Halt");
        QCOMPARE(antworter.offen(), 0);
        QVERIFY2(antworter.unerwartet().isEmpty(), qPrintable(antworter.unerwartet().join("; ")));
        QCOMPARE(antworter.protokoll().size(), 1);
        // A log entry holds the window title, then heading and text on separate lines. Comparing
        // just the start leaves open what follows them.
        QVERIFY(antworter.protokoll().first().startsWith("Meldung | Kritische Warnung | Kritische Warnung!\nHalt"));
        QVERIFY(!m.isVisible());
        QVERIFY(!m.goBack);
    }

    // Each question call: true only for "Ja"; "Nein und Zurück", Escape and the close button are "no".
    // Afterwards goBack is false again and the instance is back in message mode.
    void fragen_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<bool>("ja");
        QTest::addColumn<QString>("frage");

        const QString upd =
            "Soll das Update wirklich durchgeführt werden?\n Der bisherige Datensatz wird überschrieben";
        const QString del = "Soll der Datensatz wirklich gelöscht werden?";
        const QString change = "Soll die Eingabe wirklich gespeichert werden?\n Dadurch wird das Auswahlmenü um diesen "
                               "Eintrag ergänzt\n Die bisherigen Einträge bleiben erhalten";
        // Pairs the name of each call with the question it must show. "Eigene Frage?" is passed in
        // again as a literal in fragen(), so the two have to stay the same.
        const QList<QPair<QString, QString>> arten = {
            {"frage", "Eigene Frage?"}, {"update", upd}, {"loeschen", del}, {"aenderung", change}};
        // Four calls times four ways of closing give 16 rows, named for example "update: Escape".
        for (const auto &a : arten) {
            QTest::addRow("%s: Ja", qPrintable(a.first)) << a.first << "pushWarnungJa" << true << a.second;
            QTest::addRow("%s: Nein", qPrintable(a.first)) << a.first << "pushBackWarnung" << false << a.second;
            QTest::addRow("%s: Escape", qPrintable(a.first)) << a.first << "escape" << false << a.second;
            QTest::addRow("%s: Schliessknopf", qPrintable(a.first)) << a.first << "schliessen" << false << a.second;
        }
    }
    void fragen()
    {
        QFETCH(QString, art);
        QFETCH(QString, antwort);
        QFETCH(bool, ja);
        QFETCH(QString, frage);

        Meldung m(nullptr);
        // An open message on the same instance does not change the answer.
        m.zeigen(Meldung::Art::Info, "vorher");
        DialogAntworter antworter;
        antworter.antwort(antwort);
        // Starts as false, the value for "no", and is then set by whichever call the row names.
        bool ergebnis = false;
        if (art == "frage")
            ergebnis = m.frage("Eigene Frage?");
        else if (art == "update")
            ergebnis = m.frageUpdate();
        else if (art == "loeschen")
            ergebnis = m.frageLoeschen();
        else
            ergebnis = m.frageAenderung();
        QCOMPARE(antworter.offen(), 0);
        QVERIFY2(antworter.unerwartet().isEmpty(), qPrintable(antworter.unerwartet().join("; ")));
        // The question text is the last part of the log entry, so this shows which question was
        // really on screen.
        QVERIFY2(antworter.protokoll().value(0).endsWith(frage), qPrintable(antworter.protokoll().value(0)));
        QCOMPARE(ergebnis, ja);
        QVERIFY(!m.goBack);
        QVERIFY(!m.isVisible());
        // The dialog is closed by now, so isHidden is asked instead of isVisible to see which
        // frame the next use would show.
        QVERIFY(frame(m, "frameWarnung")->isHidden());
        QVERIFY(!frame(m, "frameMeldung")->isHidden());
    }

    // A text of 60 lines: the dialog stays inside the screen, its buttons in view, and the whole text can
    // be scrolled to, in a message and in a question.
    void langerTextBleibtErreichbar_data()
    {
        QTest::addColumn<bool>("frage");
        QTest::newRow("Meldung") << false;
        QTest::newRow("Frage") << true;
    }
    void langerTextBleibtErreichbar()
    {
        QFETCH(bool, frage);
        QStringList zeilen;
        for (int i = 1; i <= 60; ++i)
            zeilen << QString("Zeile %1 eines langen Textes, der umbrechen darf").arg(i);
        const QString text = zeilen.join('\n') + "\nLetzte Zeile";

        Meldung m(nullptr);
        const QRect frei = m.screen()->availableGeometry();
        // Holds what was measured while the dialog was open. Once frage returns, the dialog is
        // closed and back in message mode, so sizes and button visibility could no longer be read.
        struct Befund
        {
            QRect fenster;
            QList<QRect> knoepfe;
            int bildlaufMax = 0;
            int ueberstand = 0;
            bool textGanz = false;
        } befund;
        auto ansehen = [&] {
            // Each mode has its own scroll area and label, and the hidden one would give
            // meaningless sizes.
            auto *flaeche = m.findChild<QScrollArea *>(frage ? "scrollWarnung" : "scrollMeldung");
            QLabel *l = label(m, frage ? "labelWarnungText" : "labelMeldungText");
            befund.fenster = m.geometry();
            for (const char *name : {"pushBack", "pushWarnungJa", "pushBackWarnung"}) {
                QPushButton *k = knopf(m, name);
                if (k->isVisible())
                    befund.knoepfe << QRect(k->mapToGlobal(QPoint(0, 0)), k->size());
            }
            befund.bildlaufMax = flaeche->verticalScrollBar()->maximum();
            // The part of the content that does not fit into the viewport. With content 1500
            // pixels high and a viewport of 500 it is 1000, and the scroll bar's maximum has to be
            // just that for the last line to be reachable.
            befund.ueberstand = flaeche->widget()->height() - flaeche->viewport()->height();
            // The label is as tall as its wrapped text needs: nothing of it is cut off.
            befund.textGanz =
                l->height() >= l->heightForWidth(l->width()) && l->geometry().bottom() < flaeche->widget()->height();
        };
        if (frage) {
            // frage blocks, so the measuring is queued first and runs inside its event loop.
            // warnung_cancel then ends the question as a "no"; without it the test would hang.
            QTimer::singleShot(0, &m, [&] {
                ansehen();
                m.warnung_cancel();
            });
            QVERIFY(!m.frage(text));
        } else {
            m.zeigen(Meldung::Art::Info, text);
            // zeigen returns at once, so the test waits until the window is really on screen
            // before it measures.
            QVERIFY(QTest::qWaitForWindowExposed(&m));
            ansehen();
            m.hide();
        }
        QVERIFY2(frei.contains(befund.fenster), qPrintable(QString("%1,%2 %3x%4")
                                                               .arg(befund.fenster.x())
                                                               .arg(befund.fenster.y())
                                                               .arg(befund.fenster.width())
                                                               .arg(befund.fenster.height())));
        // It has grown as far as the screen lets it.
        QCOMPARE(befund.fenster.height(), Bildschirm::begrenzt(QSize(671, 100000), frei.size()).height());
        // A question shows "Ja" and "Nein und Zurück", a message only "Zurück". The count also
        // keeps the loop below from passing on an empty list.
        QCOMPARE(befund.knoepfe.size(), frage ? 2 : 1);
        for (const QRect &k : befund.knoepfe)
            QVERIFY(frei.contains(k));
        QVERIFY(befund.textGanz);
        QVERIFY(befund.bildlaufMax > 0);
        QCOMPARE(befund.bildlaufMax, befund.ueberstand);
    }

    // A short text keeps the form's size where the screen has room for it, and a long text before it
    // does not leave the dialog tall.
    void kurzerTextBehaeltDieForm()
    {
        Meldung m(nullptr);
        // 80 lines make the dialog grow first; the short text that follows on the same instance
        // has to bring it back.
        m.zeigen(Meldung::Art::Warnung, QString("lang\n").repeated(80));
        m.zeigen(Meldung::Art::Warnung, "kurz");
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        // Lets pending layout and resize events run, so that the final size is measured.
        QCoreApplication::processEvents();
        const QSize frei = m.screen()->availableGeometry().size();
        // 671 by 686 is the size a new dialog has. The limit is applied to the expected value as
        // well, so the test also holds on a smaller screen.
        QCOMPARE(m.size(), Bildschirm::begrenzt(QSize(671, 686), frei));
        // A maximum of 0 means the text fits and there is nothing to scroll.
        QCOMPARE(m.findChild<QScrollArea *>("scrollMeldung")->verticalScrollBar()->maximum(), 0);
        m.hide();
    }

    void knoepfeUndTexte()
    {
        Meldung m(nullptr);
        QCOMPARE(knopf(m, "pushBack")->text(), QString("Zurück"));
        QCOMPARE(knopf(m, "pushWarnungJa")->text(), QString("Ja"));
        QCOMPARE(knopf(m, "pushBackWarnung")->text(), QString("Nein und Zurück"));
        QCOMPARE(knopf(m, "pushWarnungJa")->minimumWidth(), 200);
        // The width limit and word wrap belong together: a long question breaks into more lines
        // instead of widening the dialog.
        QCOMPARE(label(m, "labelWarnungText")->maximumWidth(), 620);
        QVERIFY(label(m, "labelWarnungText")->wordWrap());
        for (const char *name : {"pushBack", "pushWarnungJa", "pushBackWarnung"})
            QCOMPARE(knopf(m, name)->cursor().shape(), Qt::ClosedHandCursor);
        QVERIFY(knopf(m, "pushBack")->styleSheet().startsWith("background-color: rgb(237, 212, 0);"));
        QVERIFY(knopf(m, "pushBackWarnung")->styleSheet().startsWith("background-color: rgb(237, 212, 0);"));
    }

    void englischeTexte()
    {
        QTranslator t;
        QVERIFY(t.load(":/i18n/kavi_en_US.qm"));
        // Installed before the dialog is built, so that the button texts set at construction are
        // translated too. It applies to the whole application until it is removed at the end.
        QCoreApplication::installTranslator(&t);
        Meldung m(nullptr);
        m.kritisch("x");
        QCOMPARE(m.windowTitle(), QString("Critical warning"));
        QCOMPARE(label(m, "labelMeldungInfo")->text(), QString("Critical warning!"));
        QCOMPARE(knopf(m, "pushBack")->text(), QString("Back"));
        QCOMPARE(knopf(m, "pushWarnungJa")->text(), QString("Yes"));
        QCOMPARE(knopf(m, "pushBackWarnung")->text(), QString("No, go back"));
        QVERIFY(label(m, "labelWarnungInfo")->text().contains(">Warning<"));
        // The question text is set only now, after the message, and must also come from the
        // translator.
        m.del_warnung();
        QCOMPARE(label(m, "labelWarnungText")->text(), QString("Really delete this record?"));
        QCOMPARE(m.windowTitle(), QString("Please confirm"));
        QCoreApplication::removeTranslator(&t);
    }
};

// The class has Q_OBJECT but is defined in a .cpp file, so the generated moc file must be included
// after it.
KAVI_TEST_MAIN(TestMeldung)
#include "tst_meldung.moc"
