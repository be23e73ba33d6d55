// The check for German texts left in the English interface: first the check itself on small fixture
// widgets, then every window of the program in the English interface.
#include "dialogantworter.h"
#include "fahrzeug.h"
#include "loeschsicherung.h"
#include "mainKaviStart.h"
#include "meldung.h"
#include "sprachpruefung.h"
#include "testumgebung.h"
#include "tskatalog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>

// The program's own main is renamed while main.cpp is included, so that its functions can be used
// here without a second main in the executable. The undef has to follow at once, because the
// test's own main at the end would otherwise be renamed as well.
#define main kavi_programm_main
#include "main.cpp"
#undef main

namespace {

// The translations of the English catalogue, for the check that English texts pass.
QStringList englischeUebersetzungen()
{
    // Entries are taken unfiltered, so an untranslated or repeated one stays in the list. A
    // catalogue that gives no entries yields an empty list, which englischeTexteBestehen rejects
    // by its count before it loops over the texts.
    QStringList texte;
    for (const TsKatalog::Eintrag &e : TsKatalog::lies(TsKatalog::englisch()).eintraege)
        texte << e.uebersetzung;
    return texte;
}

// One fixture widget of a kind, showing the text where that kind shows it.
QWidget *fixtur(const QString &art, const QString &text)
{
    // The window has no parent and belongs to the caller; its children go with it. The art strings
    // must match the rows of fensterTexte_data letter for letter, since an unknown one gives a
    // bare window with no text to find. The other texts in a fixture are English or neutral, so
    // that one find can come only from the text under test.
    auto *fenster = new QWidget;
    // The name appears in the expected find for a window title: "in fixtur [QWidget,
    // Fenstertitel]".
    fenster->setObjectName("fixtur");
    if (art == "Fenstertitel") {
        fenster->setWindowTitle(text);
    } else if (art == "Label") {
        (new QLabel(text, fenster))->setObjectName("labelFix");
    } else if (art == "Knopf") {
        (new QPushButton(text, fenster))->setObjectName("pushFix");
    } else if (art == "Gruppe") {
        (new QGroupBox(text, fenster))->setObjectName("groupFix");
    } else if (art == "Reiter") {
        // The tested text sits on the second tab, index 1, and the expected find says "Reiter 1":
        // positions in finds count from 0. The tab bar is a child that Qt names
        // qt_tabwidget_tabbar, and this name, not one set here, stands in the find.
        auto *tab = new QTabWidget(fenster);
        tab->addTab(new QWidget, "Tab");
        tab->addTab(new QWidget, text);
    } else if (art == "Auswahlliste") {
        auto *c = new QComboBox(fenster);
        c->setObjectName("comboFix");
        // The empty entry and the place name must both pass, so the check has to go through the
        // whole list and not stop at the current entry, which is the empty one.
        c->addItems({"", "Oslo", text});
    } else if (art == "Platzhalter Zeile") {
        (new QLineEdit(fenster))->setPlaceholderText(text);
    } else if (art == "Feldinhalt") {
        // The content of a field is judged more mildly than a label: "Vivar" is expected as a find
        // because it is in the catalogue, while "Bad Tölz und Umgebung" passes despite its umlaut
        // and its "und", since a field may show stored data.
        auto *feld = new QLineEdit(text, fenster);
        feld->setObjectName("lineFix");
        feld->setReadOnly(true);
    } else if (art == "Platzhalter Textfeld") {
        (new QTextEdit(fenster))->setPlaceholderText(text);
    } else if (art == "Platzhalter Klartext") {
        (new QPlainTextEdit(fenster))->setPlaceholderText(text);
    } else if (art == "Tooltip") {
        (new QPushButton("OK", fenster))->setToolTip(text);
    } else if (art == "Aktion") {
        // The tested action stands beside an English one in an English menu, so a find has to name
        // the right action.
        auto *leiste = new QMenuBar(fenster);
        QMenu *menu = leiste->addMenu("File");
        menu->addAction("Quit");
        menu->addAction(text);
    } else if (art == "Menü") {
        // Here the title of the menu is the text under test, and its only action is English.
        auto *leiste = new QMenuBar(fenster);
        leiste->addMenu(text)->addAction("Quit");
    } else if (art == "Spaltenkopf" || art == "verborgene Spalte") {
        // The model has no rows, only three headers, so a find cannot come from a cell. The raw
        // column name reise_id has to pass. The window is made the parent because a view does not
        // take ownership of its model.
        auto *modell = new QStandardItemModel(0, 3, fenster);
        modell->setHorizontalHeaderLabels({"reise_id", "Trip", text});
        auto *tabelle = new QTableView(fenster);
        tabelle->setObjectName("tableFix");
        tabelle->setModel(modell);
        // Hiding comes after setModel: before that the header has no section 2 to hide. The same
        // German header that is a find in a visible column is expected to give none here.
        if (art == "verborgene Spalte")
            tabelle->setColumnHidden(2, true);
    } else if (art == "verborgene Seite") {
        // Unlike a hidden column, a hidden page counts: the program may show it later, so its
        // label is expected as a find although it cannot be seen now.
        auto *stapel = new QStackedWidget(fenster);
        stapel->addWidget(new QLabel("Page one"));
        auto *seite = new QWidget;
        (new QLabel(text, seite))->setObjectName("labelSpaeter");
        stapel->addWidget(seite);
        seite->hide();
    } else if (art == "eigenes Fenster") {
        // a dialog made with the window as parent is checked on its own
        auto *dialog = new QDialog(fenster);
        new QLabel(text, dialog);
    }
    return fenster;
}

// Every modal dialog that comes up is checked, then closed with Escape's meaning (reject), so that
// questions and their German texts are seen without anything being confirmed.
class ModalPruefer : public QObject
{
public:
    // Finds of all dialogs seen during the object's life are gathered here; klicken reads them
    // once the click has returned.
    QStringList funde;
    QStringList gesehen;

    // A dialog run with exec() holds up the click that opened it until it is closed, so the caller
    // cannot look at it. Its nested event loop still serves timers, and the tick every 10 ms is
    // what reaches the dialog, checks it and ends it. Without the timer such a click would never
    // return.
    explicit ModalPruefer(const QStringList &ausnahmen)
        : m_ausnahmen(ausnahmen)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { pruefe(); });
        m_timer.start(10);
    }

    // Runs on each timer tick and is also called directly by klicken, so it must bear being called
    // repeatedly for one dialog.
    void pruefe()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            m_letztes = nullptr; // a dialog kept as a member may come up again
            return;
        }
        // A dialog can still be up at the next tick, after its closing was queued; it must not be
        // reported twice.
        if (modal == m_letztes)
            return;
        m_letztes = modal;
        gesehen << QString::fromLatin1(modal->metaObject()->className()) + " | " + modal->windowTitle();
        funde << Sprachpruefung::deutscheTexte(modal, m_ausnahmen);
        // Closing is only queued, so this function is finished before the dialog goes. The dialog
        // is the context of the call: if it is deleted first, the call is dropped. A modal window
        // that is no QDialog has no reject and is closed instead.
        if (auto *d = qobject_cast<QDialog *>(modal))
            QTimer::singleShot(0, d, &QDialog::reject);
        else
            QTimer::singleShot(0, modal, &QWidget::close);
    }

private:
    QStringList m_ausnahmen;
    QTimer m_timer;
    // A guarded pointer turns null when the dialog is deleted. With a plain pointer, a new dialog
    // created at the same address would be taken for the old one, left unchecked and never closed.
    QPointer<QWidget> m_letztes;
};

} // namespace

// Qt Test runs the slots in the order of their declaration, and this order matters. initTestCase
// builds the data, the tests of the check itself use fixtures, deutscheOberflaecheWirdGefunden
// needs the interface still German, and startseiteEnglisch then installs the English catalogue on
// which the window tests after it rely. A slot ending in _data supplies the rows for the slot of
// the same name.
class TestSprachpruefung : public QObject
{
    Q_OBJECT

private:
    // Kept as a member because installing a translator does not hand over ownership: it has to
    // live as long as the windows are translated, which is longer than the slot that installs it.
    Uebersetzer m_uebersetzer;
    // One start page serves all rows of fensterEnglisch. It is created by whichever English test
    // first finds the pointer null, after the catalogue is installed in a full run, so that its
    // texts are set in English from the beginning.
    QPointer<MainKaviStart> m_start;
    QStringList m_daten; // the sample journal's names, shown as stored

    // The newest visible top-level window other than the start page and the messages.
    static QWidget *neuestesFenster()
    {
        // The last match wins, but Qt promises no order for the list of top-level widgets. The
        // result is therefore definite only while a single such window is visible, which is why
        // the tests hide a window once they are done with it.
        QWidget *neuestes = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            // Open menus and the drop-down lists of combo boxes are top-level widgets too and
            // could be taken for the window. The class of the drop-down is private to Qt, so it
            // can be recognised only by name.
            if (w->isVisible() && !qobject_cast<MainKaviStart *>(w) && !qobject_cast<Meldung *>(w)
                && !w->inherits("QMenu") && !w->inherits("QComboBoxPrivateContainer"))
                neuestes = w;
        }
        // Null when no window qualifies, for instance when a button opened nothing; callers verify
        // the pointer before using it.
        return neuestes;
    }

    // The German texts of the window and of every message it shows now.
    QStringList deutschImFensterUndMeldungen(QWidget *fenster) const
    {
        // Widget texts and table cells are collected by separate calls, because cells mostly hold
        // stored data and are judged by a narrower rule.
        QStringList funde = Sprachpruefung::deutscheTexte(fenster, m_daten);
        funde << Sprachpruefung::deutscheZellen(fenster, m_daten);
        for (QWidget *w : QApplication::topLevelWidgets()) {
            // Message windows may exist without being shown, and only a visible one belongs to the
            // step just made.
            if (auto *m = qobject_cast<Meldung *>(w); m && m->isVisible()) {
                for (const QString &f : Sprachpruefung::deutscheTexte(m, m_daten))
                    funde << "Meldung: " + f;
                // Hidden after reading, or the message would still be visible at the next click
                // and be counted as a result of that one too.
                m->hide();
            }
        }
        return funde;
    }

    // Clicks one control of the window (a button or check box by name, "aktion:name" for a menu action,
    // "wahl:combo:n" for a list entry, "doppelt:table..." for a double click on a row) and gives what is
    // German afterwards in the window, in its messages and in the dialogs it opened meanwhile.
    QStringList klicken(QWidget *fenster, const QString &was)
    {
        // Created before anything is clicked, since a blocking dialog can only be handled by a
        // timer that is already running. It lives for this one call, so its finds belong to this
        // one click.
        ModalPruefer modal(m_daten);
        if (was.startsWith("wahl:")) {
            // "wahl:combo:n" picks entry n, "wahl:combo:-1" the last one
            const QStringList teile = was.split(':');
            // A control that is not there is returned as a find, here and in the branches below. A
            // renamed control thus makes the test fail instead of silently dropping out of the
            // sweep.
            auto *combo = fenster->findChild<QComboBox *>(teile.value(1));
            if (!combo)
                return {"fehlt: " + was};
            const int n = teile.value(2).toInt();
            // With five entries, n = -1 gives 5 - 1 = 4, the last index, and n = 2 stays 2. A
            // missing or unreadable number becomes 0, the first entry.
            combo->setCurrentIndex(n < 0 ? combo->count() + n : n);
            // Setting the index from code emits only the change signals, not those of a choice
            // made by the user. Both are sent by hand, so that slots connected to either of them
            // run as after a real selection.
            emit combo->activated(combo->currentIndex());
            emit combo->textActivated(combo->currentText());
        } else if (was.startsWith("doppelt:")) {
            // "doppelt:table:combo" first picks the first entry of the list that fills the table;
            // "doppelt:table:#n" opens row n
            const QStringList teile = was.split(':');
            // "doppelt:tableFahrzeug:#1" gives row 1, the second one; without a "#" part it is row
            // 0.
            const int zeile = teile.value(2).startsWith('#') ? teile.value(2).mid(1).toInt() : 0;
            auto *tabelle = fenster->findChild<QTableView *>(teile.value(1));
            // The size is tested first because a search with an omitted name would match the first
            // combo box it meets. A part such as "#1" is looked up here as well, finds no list of
            // that name and leaves the pointer null, so the loop below is skipped.
            auto *combo = teile.size() > 2 ? fenster->findChild<QComboBox *>(teile.value(2)) : nullptr;
            // The row count is looked at before each choice, so a table that is already filled
            // keeps its selection. With entries 0 and 1 giving no rows and entry 2 giving some,
            // the loop chooses 0, 1 and 2 and stops at the next look.
            for (int i = 0; combo && tabelle && tabelle->model() && i < combo->count(); ++i) {
                if (tabelle->model()->rowCount() > 0)
                    break;
                combo->setCurrentIndex(i);
                emit combo->activated(i);
                emit combo->textActivated(combo->currentText());
            }
            // This also covers the last choice of the loop, after which the rows are not counted
            // again there. Row 1 needs at least two rows; too few are returned as a find, so that
            // missing sample data are noticed.
            if (!tabelle || !tabelle->model() || tabelle->model()->rowCount() <= zeile)
                return {"keine Zeile in " + was};
            // The signal is sent directly, which needs neither a mouse position nor a visible
            // table.
            emit tabelle->doubleClicked(tabelle->model()->index(zeile, 1));
        } else if (was.startsWith("aktion:")) {
            // The prefix "aktion:" is seven characters long, so "aktion:actionSprache" leaves
            // "actionSprache".
            auto *aktion = fenster->findChild<QAction *>(was.mid(7));
            if (!aktion)
                return {"fehlt: " + was};
            aktion->trigger();
        } else {
            auto *knopf = fenster->findChild<QAbstractButton *>(was);
            if (!knopf)
                return {"fehlt: " + was};
            // A disabled button could not be pressed by a user and a click would have no effect,
            // so the step ends without a find. Whether a button is enabled can depend on the
            // clicks before it.
            if (!knopf->isEnabled())
                return {};
            knopf->click();
        }
        // what the click deferred (a message, a dialog opened from a queued call) comes now
        QCoreApplication::processEvents();
        // A modal dialog opened without blocking may have come up less than one tick ago; the
        // direct call makes sure it is not missed. One already seen by the timer is recognised and
        // skipped.
        modal.pruefe();
        QStringList funde;
        // The prefix tells which click brought up the dialog, as in "Dialog nach
        // aktion:actionSprache: ...", the form that deutscheOberflaecheWirdGefunden looks for.
        for (const QString &f : modal.funde)
            funde << "Dialog nach " + was + ": " + f;
        // a find already there before the click is listed once, without the click
        funde << deutschImFensterUndMeldungen(fenster);
        return funde;
    }

    // No find when none is expected, else exactly one that begins as expected.
    static bool einFundWieErwartet(const QStringList &funde, const QString &erwartet)
    {
        // Two finds fail even if the first is the right one, so a text reported twice by the check
        // is noticed. Only the beginning is compared, which lets a row leave open the reason or
        // the place.
        return erwartet.isEmpty() ? funde.isEmpty() : funde.size() == 1 && funde.first().startsWith(erwartet);
    }

    // A long list of finds is cut off in a failure message, so each is printed on a line of its own.
    static bool keineFunde(const QStringList &funde)
    {
        // Finds contain quotation marks, which would be printed escaped without noquote.
        for (const QString &f : funde)
            qWarning().noquote() << f;
        return funde.isEmpty();
    }

    // Every tab of every tab widget in turn: a page may set texts when it is shown.
    QStringList reiterDurchgehen(QWidget *fenster) const
    {
        QStringList funde;
        // The search goes through all levels, so tab widgets nested in a page are visited too.
        for (QTabWidget *tab : fenster->findChildren<QTabWidget *>()) {
            const int vorher = tab->currentIndex();
            for (int i = 0; i < tab->count(); ++i) {
                // The change signal runs its slots before this call returns, so texts they set
                // directly are there for the check that follows. The whole window is checked for
                // each tab, so one find can come several times; the caller removes the
                // repetitions.
                tab->setCurrentIndex(i);
                funde << Sprachpruefung::deutscheTexte(fenster, m_daten);
            }
            // Back to the tab found at the start, so that the clicks that follow meet the window
            // as it was opened.
            tab->setCurrentIndex(vorher);
        }
        return funde;
    }

private slots:
    // A small sample journal, so that the tables have rows to open and the lists have entries.
    void initTestCase()
    {
        // The old connection is closed before the data root changes. After that the order is
        // fixed: the tool fills the new root, the paths are set up, the database is opened, and
        // only then can rows be added.
        TestUmgebung::datenbankSchliessen();
        const QString wurzel = TestUmgebung::neueDatenwurzel();
        QProcess werkzeug;
        // The journal is made by a separate program, with its amounts given here and the target
        // folder as the last argument. The counts must leave enough rows for the double clicks in
        // fensterEnglisch_data, which report an empty table as a find.
        werkzeug.start(KAVI_BEISPIELJOURNAL, {"--jahre", "1", "--ereignisse", "120", "--fotos", "6", "--texte", "2",
                                              "--tracks", "2", "--seed", KAVI_SEED_DIR, wurzel});
        // Two minutes instead of Qt's default of 30 seconds. The call also gives false when the
        // program could not be started at all.
        QVERIFY(werkzeug.waitForFinished(120000));
        QVERIFY2(werkzeug.exitCode() == 0, werkzeug.readAllStandardError().constData());
        QVERIFY(Pfade::init());
        DbManager().db_open();
        QVERIFY(QSqlDatabase::database().isOpen());
        // an earlier vehicle in the archive, for the vehicles window's archive page
        const QString archivDb = Pfade::archivDbFuer("Alt_2020");
        // Copying does not create folders and does not overwrite a file, so the folder is made
        // first and a copy left from before would make the next line fail.
        QVERIFY(QDir().mkpath(QFileInfo(archivDb).absolutePath()));
        QVERIFY(QFile::copy(TestUmgebung::gebauterSeed() + "/kavi_reise.db", archivDb));
        // The vehicle is inactive (fahrzeug_aktiv 0) and carries the path of the copy just made.
        // It supplies the second row that "doppelt:tableFahrzeug:#1" opens.
        QVERIFY(TestUmgebung::sql("INSERT INTO tblfahrzeug (fahrzeug_bez, fahrzeug_fin, fahrzeug_erstzul, "
                                  "kraftstoff_haupt, hat_adblue, hat_gas, fahrzeug_bem, fahrzeug_aktiv, "
                                  "archiv_db_pfad, fahrzeug_archiv_datum) VALUES ('Alter Bus', '', "
                                  "'2001-05-01', 'Benzin', 0, 1, '', 0, ?, '2020-01-01')",
                                  {archivDb}));
        QVERIFY(Fahrzeug::laden());
        // Collected after the last insert, so that the names are taken from the finished data.
        m_daten = Sprachpruefung::gespeicherteNamen();
        // With an empty list, place names with umlauts would be reported as German texts in window
        // after window; this fails earlier and more clearly.
        QVERIFY(m_daten.size() > 10);
    }

    void cleanupTestCase()
    {
        // The start page goes before the translators, because removing one sends a language change
        // to the windows still there. Deleting is harmless when no English test created the page,
        // as the pointer is then null.
        delete m_start;
        QCoreApplication::removeTranslator(&m_uebersetzer.programm);
        QCoreApplication::removeTranslator(&m_uebersetzer.qt);
        // The choice written by startseiteEnglisch is taken back, so that it does not outlast this
        // run in the settings.
        QSettings().remove("language");
    }

    // ---- The check itself ----

    void grund_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("Katalog") << "Vivar" << "Katalog";
        QTest::newRow("Katalog mit Mnemonik") << "&Vivar" << "Katalog";
        QTest::newRow("Katalog mit Doppelpunkt") << "Vivar:" << "Katalog";
        QTest::newRow("Katalog als Rich Text") << "<html><head/><body><p><span style=\" font-weight:700;\">Vivar</span></p></body></html>"
                                                << "Katalog";
        // A catalogue text with a placeholder is recognised with the value filled in, here the
        // name of the vehicle.
        QTest::newRow("Katalog mit Platzhalter") << "Fahrzeug: Hymer B 544" << "Katalog";
        // Lines are judged one by one: the first is a place name and passes, the second gives the
        // reason.
        QTest::newRow("Katalog mehrzeilig") << "Oslo\nVivar" << "Katalog";
        QTest::newRow("Umlaut") << "Übernachtung am See" << "Umlaut";
        QTest::newRow("Eszett") << "Großer Platz am Meer" << "Umlaut";
        QTest::newRow("Wort und") << "Fotos und Texte" << "Wort »und«";
        // The reason quotes the word as written in the text, with its capital letter, although
        // upper and lower case do not matter for finding it.
        QTest::newRow("Wort am Satzanfang") << "Bitte erst speichern" << "Wort »Bitte«";
        QTest::newRow("Wort in Grossbuchstaben") << "Daten NICHT gespeichert" << "Wort »NICHT«";
        QTest::newRow("Wort ohne Umlaut geschrieben") << "Zielordner fuer Download waehlen" << "Wort »fuer«";
        QTest::newRow("Wort in zweiter Zeile") << "Saved.\nDie Daten sind weg" << "Wort »Die«";
        QTest::newRow("englisch") << "Trip" << "";
        QTest::newRow("englisch mit Mnemonik") << "&Save the data" << "";
        QTest::newRow("englischer Satz") << "Please enter the distance in km and the date of the trip." << "";
        // A word that is the same in both languages cannot show that a translation is absent, so
        // it has to pass.
        QTest::newRow("gleiche Uebersetzung") << "Diesel" << "";
        QTest::newRow("Spaltenname") << "reise_id" << "";
        QTest::newRow("Ort") << "Oslo" << "";
        QTest::newRow("Lizenzname") << "MIT License" << "";
        // Only whole words count: "Dieselpreis" begins with "Die" and "Undine" with "Und", and
        // neither may be reported.
        QTest::newRow("Wortteil") << "Dieselpreis in Undine" << "";
        QTest::newRow("leer") << "   " << "";
    }
    void grund()
    {
        QFETCH(QString, text);
        QFETCH(QString, erwartet);
        QCOMPARE(Sprachpruefung::grund(text), erwartet);
    }

    void bereinigt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("Mnemonik") << "&Speichern" << "Speichern";
        // A doubled ampersand is how Qt shows a literal one, so one of the two stays, whereas the
        // single one in the row before only marks a shortcut and disappears.
        QTest::newRow("doppeltes Und-Zeichen") << "Fotos && Texte" << "Fotos & Texte";
        QTest::newRow("Doppelpunkt") << "Datum: " << "Datum";
        QTest::newRow("Rich Text") << "<b>Welche</b> Daten?<br>Zweite" << "Welche Daten?\nZweite";
        // The ampersand that comes out of the entity is text and must not be removed as a shortcut
        // mark; the protected spaces become plain ones.
        QTest::newRow("Entitaet") << "<p>A&nbsp;&amp;&nbsp;B</p>" << "A & B";
    }
    void bereinigt()
    {
        QFETCH(QString, text);
        QFETCH(QString, erwartet);
        QCOMPARE(Sprachpruefung::bereinigt(text), erwartet);
    }

    void schreibfehler_data()
    {
        const QString umlaut = QStringLiteral("»%1« (Umlaut als ae/oe/ue)");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("erwartet");
        // Only "auswaehlen" is reported. "zuerst" also contains "ue" but is spelled correctly, so
        // the letter pair alone is not enough for a find.
        QTest::newRow("ae") << "Bitte zuerst eine Vivar auswaehlen" << QStringList{umlaut.arg("auswaehlen")};
        // One text can give several finds, in the order in which they stand in it.
        QTest::newRow("oe und ue in zwei Zeilen") << "Backup loeschen?\nAlles wurde zurueckgelegt."
                                                  << QStringList{umlaut.arg("loeschen"), umlaut.arg("zurueckgelegt")};
        QTest::newRow("am Wortanfang") << "Uebersprungen: 2" << QStringList{umlaut.arg("Uebersprungen")};
        QTest::newRow("ss statt ß") << "in Grossbuchstaben, Strasse" << QStringList{"»Grossbuchstaben« (ss statt ß)",
                                                                                   "»Strasse« (ss statt ß)"};
        QTest::newRow("zwei Leerzeichen") << "Foto  Modul öffnen" << QStringList{"»Foto  Modul« (zwei Leerzeichen)"};
        QTest::newRow("Leerzeichen vor Satzzeichen") << "Voll getankt ?\nGrad , Dezimal"
                                                     << QStringList{"»getankt ?« (Leerzeichen vor Satzzeichen)",
                                                                    "»Grad ,« (Leerzeichen vor Satzzeichen)"};
        // Words in which "ue" or "ss" is right, and a space before a dash, must all pass; these
        // are the likely false alarms when the rule is tightened.
        QTest::newRow("richtig geschrieben")
            << "Zuerst die neue Quelle aktuell und manuell prüfen: Feuer, Steuer, Dauer, Schluss, Kosten, Größe.\n"
               "Von - Bis – Ort? Ja!"
            << QStringList();
        QTest::newRow("in Großbuchstaben") << "das Wort LOESCHEN, AED (Dirham VAE), AdBlue" << QStringList();
        // Several spaces after a colon align a column and are allowed, unlike the two spaces
        // between words in "Foto  Modul".
        QTest::newRow("ausgerichtete Spalten") << "  Reisen:       %1\n  Orte:         %2" << QStringList();
        // Rich text shows a run of spaces as one, so the double space is not visible and is no
        // find.
        QTest::newRow("Rich Text wie gezeigt") << "<p>Foto  Modul</p>" << QStringList();
    }
    void schreibfehler()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, erwartet);
        QCOMPARE(Sprachpruefung::schreibfehler(text), erwartet);
    }

    // Every German text the program shows, and the German manual, is written as German is written.
    void deutschRichtigGeschrieben_data()
    {
        QTest::addColumn<QStringList>("orte");
        QTest::addColumn<QStringList>("texte");
        // The two lists run in parallel: entry i of orte says where entry i of texte comes from,
        // so both must grow together. Each source becomes one row with all its texts, and the row
        // holds copies, which is why the lists can be cleared and filled again.
        QStringList orte, texte;
        const TsKatalog::Katalog k = TsKatalog::lies(TsKatalog::englisch());
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler));
        // The source text of an entry is the German one; the context serves as its place in the
        // failure message.
        for (const TsKatalog::Eintrag &e : k.eintraege) {
            orte << e.kontext;
            texte << e.quelle;
        }
        QTest::newRow("Katalog") << orte << texte;
        orte.clear();
        texte.clear();
        for (const Sprachpruefung::Ausnahme &a : Sprachpruefung::absichtlichDeutsch()) {
            orte << a.fenster;
            texte << a.text;
        }
        QTest::newRow("absichtlich deutsch") << orte << texte;
        orte.clear();
        texte.clear();
        static const QRegularExpression code(QStringLiteral("`[^`]*`"));
        const QDir anleitung(KAVI_SOURCE_DIR "/manual/de");
        for (const QString &name : anleitung.entryList({"*.md"}, QDir::Files)) {
            QFile datei(anleitung.filePath(name));
            QVERIFY(datei.open(QIODevice::ReadOnly | QIODevice::Text));
            const QStringList zeilen = QString::fromUtf8(datei.readAll()).split('\n');
            for (int i = 0; i < zeilen.size(); ++i) {
                orte << QStringLiteral("%1:%2").arg(name).arg(i + 1);
                // Code in backticks is replaced by a dot and not removed: "die `x` Taste" would
                // become "die  Taste" and be reported for its two spaces. The copy is needed
                // because replace changes the string in place and the list is const.
                texte << QString(zeilen.at(i)).replace(code, QStringLiteral("·"));
            }
        }
        // A wrong or missing folder gives an empty file list and no error, and the test would then
        // pass without having read anything.
        QVERIFY(texte.size() > 100);
        QTest::newRow("Anleitung") << orte << texte;
    }
    void deutschRichtigGeschrieben()
    {
        QFETCH(QStringList, orte);
        QFETCH(QStringList, texte);
        QVERIFY(!texte.isEmpty());
        // All finds are gathered before the verdict, so that one run names all the places to
        // correct.
        QStringList funde;
        for (int i = 0; i < texte.size(); ++i) {
            for (const QString &f : Sprachpruefung::schreibfehler(texte.at(i)))
                funde << orte.at(i) + ": " + f;
        }
        QVERIFY2(funde.isEmpty(), qPrintable(funde.join('\n')));
    }

    // No English text of the catalogue counts as German, or the check could not tell the two apart.
    void englischeTexteBestehen()
    {
        const QStringList texte = englischeUebersetzungen();
        // The lower bound keeps the loop from passing on an empty or barely read catalogue.
        QVERIFY(texte.size() > 500);
        QStringList falsch;
        for (const QString &t : texte) {
            if (!Sprachpruefung::deutscheTexte(t).isEmpty())
                falsch << t + " -> " + Sprachpruefung::deutscheTexte(t).join("; ");
        }
        QVERIFY2(falsch.isEmpty(), qPrintable(falsch.join('\n')));
    }

    // Each kind of text a window shows is found, with where it is.
    void fensterTexte_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("ausnahmen");
        QTest::addColumn<QString>("erwartet"); // the start of the one find, or "" for none
        const QString de = "Keine Daten gefunden";
        const QString en = "No data found";
        const QStringList keine;
        QTest::newRow("Fenstertitel") << "Fenstertitel" << de << keine << "\"Keine Daten gefunden\" (Wort »Keine«) in fixtur [QWidget, Fenstertitel]";
        QTest::newRow("Label") << "Label" << de << keine << "\"Keine Daten gefunden\" (Wort »Keine«) in labelFix [QLabel, Text]";
        QTest::newRow("Label englisch") << "Label" << en << keine << "";
        QTest::newRow("Label Rich Text") << "Label" << "<b>Vivar</b>:" << keine << "\"Vivar\" (Katalog) in labelFix";
        QTest::newRow("Label Ausnahme") << "Label" << "Oslo – Tromsø" << QStringList{"Oslo – Tromsø"} << "";
        // The name contains the German words "ob" and "der". The exception takes it out of the
        // sentence, and what is left is English.
        QTest::newRow("Label Ausnahme im Satz") << "Label" << "Place: Rothenburg ob der Tauber" << QStringList{"Rothenburg ob der Tauber"} << "";
        // The same exception covers only the name; the "und" after it is still found, and the find
        // quotes the whole text.
        QTest::newRow("Label Ausnahme deckt nur sich") << "Label" << "Rothenburg ob der Tauber und mehr" << QStringList{"Rothenburg ob der Tauber"} << "\"Rothenburg ob der Tauber und mehr\" (Wort »und«)";
        // A "%1" in an exception stands for whatever was filled in, here "Norwegen".
        QTest::newRow("Label Ausnahme mit Platzhalter") << "Label" << "Nur \"Norwegen\"" << QStringList{"Nur \"%1\""} << "";
        // The expected text has lost the shortcut mark, and the beginning ends at the bracket, so
        // this row does not fix which reason is given.
        QTest::newRow("Knopf mit Mnemonik") << "Knopf" << "&Zurück" << keine << "\"Zurück\" (";
        QTest::newRow("Knopf englisch") << "Knopf" << "&Back" << keine << "";
        QTest::newRow("Gruppe") << "Gruppe" << "Vivar" << keine << "\"Vivar\" (Katalog) in groupFix [QGroupBox, Titel]";
        QTest::newRow("Reiter") << "Reiter" << "Vivar" << keine << "\"Vivar\" (Katalog) in qt_tabwidget_tabbar [QTabBar, Reiter 1]";
        QTest::newRow("Auswahlliste") << "Auswahlliste" << "Bitte wählen" << keine << "\"Bitte wählen\" (";
        QTest::newRow("Auswahlliste englisch") << "Auswahlliste" << "Please choose" << keine << "";
        QTest::newRow("Platzhalter Zeile") << "Platzhalter Zeile" << de << keine << "\"Keine Daten gefunden\" (Wort »Keine«) in (ohne Namen) [QLineEdit, Platzhalter]";
        QTest::newRow("Feldinhalt Katalogwort") << "Feldinhalt" << "Vivar" << keine << "\"Vivar\" (Katalog) in lineFix [QLineEdit, Inhalt]";
        QTest::newRow("Feldinhalt Daten") << "Feldinhalt" << "Bad Tölz und Umgebung" << keine << "";
        QTest::newRow("Platzhalter Textfeld") << "Platzhalter Textfeld" << de << keine << "\"Keine Daten gefunden\"";
        QTest::newRow("Platzhalter Klartext") << "Platzhalter Klartext" << de << keine << "\"Keine Daten gefunden\"";
        QTest::newRow("Tooltip") << "Tooltip" << de << keine << "\"Keine Daten gefunden\" (Wort »Keine«) in (ohne Namen) [QPushButton, Tooltip]";
        QTest::newRow("Aktion") << "Aktion" << "&Über" << keine << "\"Über\" (Umlaut) in ";
        QTest::newRow("Menü") << "Menü" << "&Hilfe und Lizenz" << keine << "\"Hilfe und Lizenz\" (";
        // The text has an umlaut and is in the catalogue as well; the catalogue is the reason that
        // is reported.
        QTest::newRow("Spaltenkopf") << "Spaltenkopf" << "Übernachtungsplatz" << keine << "\"Übernachtungsplatz\" (Katalog) in tableFix [QTableView, Spaltenkopf 2]";
        QTest::newRow("Spaltenkopf englisch") << "Spaltenkopf" << "Overnight place" << keine << "";
        QTest::newRow("verborgene Spalte") << "verborgene Spalte" << "Übernachtungsplatz" << keine << "";
        QTest::newRow("verborgene Seite") << "verborgene Seite" << de << keine << "\"Keine Daten gefunden\" (Wort »Keine«) in labelSpaeter";
        QTest::newRow("eigenes Fenster") << "eigenes Fenster" << de << keine << "";
        QTest::newRow("Einheit absichtlich deutsch") << "Auswahlliste" << "Gallonen-US" << keine << "";
    }
    void fensterTexte()
    {
        QFETCH(QString, art);
        QFETCH(QString, text);
        QFETCH(QStringList, ausnahmen);
        QFETCH(QString, erwartet);
        // The fixture is never shown, so the check must not depend on visibility. The pointer owns
        // the window and deletes it with its children, also when the verification below leaves the
        // function early.
        std::unique_ptr<QWidget> fenster(fixtur(art, text));
        const QStringList funde = Sprachpruefung::deutscheTexte(fenster.get(), ausnahmen);
        QVERIFY2(einFundWieErwartet(funde, erwartet), qPrintable(funde.join('\n')));
    }

    // A table cell counts when it is a German catalogue term or has a German tool tip; data do not.
    void zellen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("Katalogwort") << "Vivar" << "" << "\"Vivar\" (Katalog) in Zelle 1/1 von QWidget/tableFix/1";
        QTest::newRow("englisch") << "Trip" << "" << "";
        QTest::newRow("Daten mit Umlaut") << "Tromsø – Bad Tölz" << "" << "";
        QTest::newRow("deutscher Tooltip") << "12,5" << "Keine Kosten bekannt" << "\"Keine Kosten bekannt\" (Wort »Keine«) als Tooltip in Zelle 1/1";
        QTest::newRow("absichtlich deutscher Tooltip") << "45" << "Startwert der Verbrauchsberechnung – fließt nicht in die Summen ein" << "";
    }
    void zellen()
    {
        QFETCH(QString, text);
        QFETCH(QString, tooltip);
        QFETCH(QString, erwartet);
        QWidget fenster;
        // Only two of the four cells get an item, so the check also meets cells without one. The
        // tested cell is at row 1, column 1, and the finds name it "Zelle 1/1", counted from 0.
        auto *modell = new QStandardItemModel(2, 2, &fenster);
        auto *zelle = new QStandardItem(text);
        zelle->setToolTip(tooltip);
        modell->setItem(1, 1, zelle);
        modell->setItem(0, 0, new QStandardItem("Oslo"));
        auto *tabelle = new QTableView(&fenster);
        tabelle->setObjectName("tableFix");
        tabelle->setModel(modell);
        // The text with umlauts is passed as stored data, as m_daten is in the window tests.
        const QStringList funde = Sprachpruefung::deutscheZellen(&fenster, {"Tromsø – Bad Tölz"});
        QVERIFY2(einFundWieErwartet(funde, erwartet), qPrintable(funde.join('\n')));
    }

    // A loose text (a message) gives its German lines; exceptions cover whole texts, lines and data.
    void meldungsTexte_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("ausnahmen");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("englisch") << "Saved.\n\nThe trip \"Oslo\" was stored." << QStringList() << QStringList();
        QTest::newRow("eine deutsche Zeile")
            << "Saved.\n\nDie Daten wurden gespeichert." << QStringList()
            << QStringList{"\"Die Daten wurden gespeichert.\" (Wort »Die«)"};
        // A log line is split at its bars and the parts are judged singly, so only the German part
        // is quoted. fensterEnglisch passes such lines from its DialogAntworter.
        QTest::newRow("Protokollzeile des Antworters")
            << "Meldung | Warnung | Please check." << QStringList() << QStringList{"\"Warnung\" (Katalog)"};
        QTest::newRow("Ausnahme ganz") << "Die Daten\nsind weg" << QStringList{"Die Daten\nsind weg"} << QStringList();
        // An exception of several lines also applies when its lines are only part of a longer
        // message.
        QTest::newRow("Ausnahme zeilenweise")
            << "Stored.\nDie Daten\nsind weg" << QStringList{"Die Daten\nsind weg"} << QStringList();
        QTest::newRow("Ausnahme als Daten") << "Trip \"Bad Tölz\" saved." << QStringList{"Bad Tölz"} << QStringList();
        QTest::newRow("absichtlich deutsch")
            << QString::fromUtf8("Reihen-Neustart-Marker aufheben?\n\nDie Tankreihe wird wieder zusammengeführt\n"
                                 "mit den vorherigen Tankungen.\n\nBestehende Verbrauchsberechnungen\n"
                                 "könnten veraltet sein — ggf. neu rechnen.")
            << QStringList() << QStringList();
    }
    void meldungsTexte()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, ausnahmen);
        QFETCH(QStringList, erwartet);
        QCOMPARE(Sprachpruefung::deutscheTexte(text, ausnahmen), erwartet);
    }

    // ---- Every window in the English interface ----

    // Before the English catalogue is installed the same sweep finds the German interface, so an empty
    // result below means English and not a sweep that sees nothing.
    void deutscheOberflaecheWirdGefunden()
    {
        // A start page of its own, gone at the end of the function, because m_start has to be
        // created after the change of language.
        MainKaviStart start(nullptr);
        start.show();
        QStringList funde = Sprachpruefung::deutscheTexte(&start, m_daten);
        funde << klicken(&start, "aktion:actionSprache") << klicken(&start, "pushReiseNeu");
        QWidget *reisen = neuestesFenster();
        QVERIFY(reisen);
        // Saving the form while it is still empty brings the message that is expected below.
        funde << klicken(reisen, "pushSpeich");
        const QString alle = funde.join('\n');
        // The four expectations stand for the four ways a text is reached: a label in the window,
        // a menu action, a modal dialog and a message. If one way stopped working, the English
        // tests would pass for lack of anything seen.
        QVERIFY2(alle.contains("\"Startseite\" (Katalog) in labelStartseite [QLabel, Text]"), qPrintable(alle));
        QVERIFY(alle.contains("\"Beenden\" (Katalog) in menuDatei [QMenu, Aktion actionBeenden]"));
        QVERIFY(alle.contains("Dialog nach aktion:actionSprache: \"Sprache wählen\" (Katalog)"));
        QVERIFY(alle.contains("Meldung: \"Bitte eine Vivar eingeben\" (Katalog) in labelMeldungText"));
        reisen->hide();
    }

    // The start page with its menus, the help and licence pages and the language choice.
    void startseiteEnglisch()
    {
        // The setting is written before the translator is loaded. The list passed to that call
        // names German, so the translation verified below also shows that the stored choice
        // prevails.
        QSettings().setValue("language", "en_US");
        auto &app = *static_cast<QApplication *>(QCoreApplication::instance());
        ladeSpracheUndInstalliereTranslator(app, m_uebersetzer, {"de-DE"});
        QCOMPARE(QCoreApplication::translate("MainKaviStart", "Sprache wählen"), QString("choose language"));
        if (!m_start) {
            m_start = new MainKaviStart(nullptr);
            m_start->show();
        }
        QStringList funde = Sprachpruefung::deutscheTexte(m_start, m_daten);
        // The help and licence pages are each left by their back button before the next step. The
        // language choice is only looked at: the dialog is rejected by klicken, so the interface
        // stays English.
        for (const QString was : {"aktion:actionAnleitung", "pushBackHilfe", "aktion:actionLizenz", "pushBackLizenz",
                                  "aktion:actionSprache"})
            funde << klicken(m_start, was);
        // The page is checked once at first and again after each of the five clicks, so one label
        // left in German could be listed six times.
        funde.removeDuplicates();
        QVERIFY2(keineFunde(funde), "Deutsch auf der Startseite");
    }

    void fensterEnglisch_data()
    {
        // knopf is the button on the start page that opens the window; klicks are the steps inside
        // it, in the notation of klicken. The steps build on each other: a panel has to be opened
        // before its buttons are used, and an opened row is cancelled before the next is opened.
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QStringList>("klicks");
        QTest::newRow("Vivars") << "pushReiseNeu" << QStringList{"pushSpeich", "doppelt:tableReise", "pushClear"};
        QTest::newRow("Kontakte") << "pushKontakte"
                                  << QStringList{"pushSpeichern", "doppelt:tableKontakte:comboReise",
                                                 "pushFotoTextShow", "pushFotoSeite", "pushTextSeite",
                                                 "pushFotoTextClose", "pushAbbrechenUpdate", "pushDatenNeu"};
        QTest::newRow("Reisekosten") << "pushReisekosten"
                                     << QStringList{"pushSpeichern", "pushWaehrungsformular", "pushWaehrungNeu",
                                                    "pushFaktorNeu", "pushWaehrungSchliessen",
                                                    "doppelt:tableReisekosten:comboReiseAuswahl",
                                                    "pushUpdateAbbrechen", "pushDatenNeu"};
        // The two check boxes come twice, first for a new entry and then with a stored row open,
        // since their questions may differ between the two states.
        QTest::newRow("Tanken") << "pushTanken"
                                << QStringList{"pushSpeichern", "pushNachtragToggle", "checkKostenLuecke",
                                               "checkReiheNeustart", "pushTableTankenToggle", "pushTableAdBlueToggle",
                                               "pushTableGasToggle", "doppelt:tableTanken:comboTankenReise",
                                               "checkKostenLuecke", "checkReiheNeustart", "pushUpdateAbbrechen",
                                               "doppelt:tableAdBlue:comboTankenReise", "pushUpdateAbbrechen", "pushTabelleReset",
                                               "pushWaehrungsformular", "pushDatenNeu"};
        // Saving is tried first without a choice. Then entries 1 and 3 of comboTankenWas are each
        // calculated from the first to the last date; the dates are picked anew because the other
        // choice can fill their lists again.
        QTest::newRow("Verbrauch") << "pushVerbrauch"
                                   << QStringList{"pushSpeichern", "wahl:comboTankenReise:0", "wahl:comboTankenWas:1",
                                                  "wahl:comboDatumStart:0", "wahl:comboDatumEnd:-1", "pushSpeichern",
                                                  "wahl:comboTankenWas:3", "wahl:comboDatumStart:0",
                                                  "wahl:comboDatumEnd:-1", "pushSpeichern", "pushVerbAltShow",
                                                  "pushVerbAltDelAll", "pushDelCancel", "pushDatenNeu"};
        QTest::newRow("Tagestrip") << "pushReiseTagestrip"
                                   << QStringList{"pushSpeichern", "pushKmTag", "pushKmGesNeu", "pushWetterShow",
                                                  "pushNavZeigen", "pushKoordRech", "pushGradMinSek", "pushGradMin",
                                                  "pushFotoShow", "pushTextShow", "pushTableShow",
                                                  "doppelt:tableTrip:comboTripReise", "pushAbbrechen",
                                                  "pushDatenNeu"};
        QTest::newRow("Umrechnung") << "pushUmrechnung" << QStringList{"pushRech1", "pushRech2", "pushDatenNeu"};
        QTest::newRow("Auswahlmenues") << "pushAuswahlMenu"
                                       << QStringList{"pushZahlungsweise", "pushReisekosten", "pushDatenNeu"};
        QTest::newRow("Abfragen") << "pushAbfragen"
                                  << QStringList{"pushKontakte", "pushVorname", "pushNachname", "pushKontakteReisen",
                                                 "pushBackKon", "pushTagestrip", "wahl:comboTripReise:-1",
                                                 "pushTripFilterAnwenden", "pushTripFilterReset", "pushBackTrip",
                                                 "pushReisekosten", "wahl:comboKostenReise:-1",
                                                 "pushKostenFilterAnwenden", "pushKostenFilterReset", "pushKostenNeu",
                                                 "pushBackKosten", "pushTexte", "wahl:comboTexteReise:-1",
                                                 "pushBackTexte"};
        // Row #0 and row #1 lead to different pages, and the pushArc steps work only on the
        // archived vehicle added by initTestCase. The deletion is not confirmed, so the vehicle
        // stays.
        QTest::newRow("Fahrzeuge") << "pushFahrzeug"
                                   << QStringList{"pushNeuStart", "pushNeuAbsenden", "pushNeuAbbrechen",
                                                  "doppelt:tableFahrzeug:#0", "pushUpdAbbrechen",
                                                  "doppelt:tableFahrzeug:#1", "pushArcOrdner", "pushArcAbfragen",
                                                  "pushArcLoeschen", "pushArcAbbrechen"};
        // Restoring, deleting and resetting would destroy the data the next row needs. Modal
        // questions are rejected by ModalPruefer, so the steps go only as far as their dialogs.
        QTest::newRow("Backup") << "pushBackup"
                                << QStringList{"pushRestoreStarten", "pushBackupLoeschen", "pushReset"};
        // The check box is clicked twice, which shows both states and leaves it as it was for the
        // second start.
        QTest::newRow("Download") << "pushDownload"
                                  << QStringList{"pushDownloadStarten", "wahl:comboReise:-1", "checkFotos",
                                                 "checkFotos", "pushDownloadStarten"};
    }
    void fensterEnglisch()
    {
        QFETCH(QString, knopf);
        QFETCH(QStringList, klicks);
        if (!m_start) {
            m_start = new MainKaviStart(nullptr);
            m_start->show();
        }
        // Events are processed while waiting, because the start page may become visible only some
        // time after the previous window was hidden.
        QTRY_VERIFY(m_start->isVisible());
        DialogAntworter antworter;
        // The answer has to be lined up before the click, since the warning is answered while the
        // click is still running.
        if (knopf == "pushFahrzeug")
            antworter.ja(); // the warning before the vehicle management
        m_start->findChild<QAbstractButton *>(knopf)->click();
        QWidget *fenster = neuestesFenster();
        QVERIFY(fenster);
        QStringList funde;
        // Messages answered during opening are gone by now; their texts survive only in the log
        // and are checked from there.
        for (const QString &zeile : antworter.protokoll())
            funde << Sprachpruefung::deutscheTexte(zeile, m_daten);
        // The freshly opened window and its tabs are checked before the clicks, which change what
        // it shows.
        funde << deutschImFensterUndMeldungen(fenster) << reiterDurchgehen(fenster);
        for (const QString &was : klicks)
            funde << klicken(fenster, was);
        funde.removeDuplicates();
        // The verification below leaves the function when it fails, so the window is hidden first.
        // Otherwise it would stay visible and neuestesFenster could return it for the next row.
        fenster->hide();
        QVERIFY2(keineFunde(funde), qPrintable("Deutsch in " + QString::fromLatin1(fenster->metaObject()->className())));
    }

    // The safeguard before deleting an archived vehicle: its form is translated, its messages not.
    void loeschsicherungEnglisch()
    {
        // The dialog is checked without being shown or run, as its buttons can be clicked all the
        // same. Messages that stay German on purpose pass only if they are among the exceptions of
        // the check.
        LoeschSicherung dialog(TestUmgebung::basis() + "/fehlt.db", QString(), "Hymer B 544", nullptr);
        QStringList funde = Sprachpruefung::deutscheTexte(&dialog, m_daten);
        for (const QString was : {"pushArchivOeffnen", "pushKontakteExport"})
            funde << klicken(&dialog, was);
        QVERIFY2(keineFunde(funde), "Deutsch in der Sicherung vor dem Löschen");
    }
};

KAVI_TEST_MAIN(TestSprachpruefung)
#include "tst_sprachpruefung.moc"
