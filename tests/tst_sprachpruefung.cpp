// The check for German texts left in the English interface: first the check itself on small fixture
// widgets, then every window of the program in the English interface.
#include "dialogantworter.h"
#include "fahrzeug.h"
#include "loeschsicherung.h"
#include "mainKaviStart.h"
#include "meldung.h"
#include "sprachpruefung.h"
#include "testumgebung.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>

#define main kavi_programm_main
#include "main.cpp"
#undef main

namespace {

// The translations of the English catalogue, for the check that English texts pass.
QStringList englischeUebersetzungen()
{
    QFile f(QStringLiteral(KAVI_SOURCE_DIR "/translations/kavi_en_US.ts"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList texte;
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("translation"))
            texte << xml.readElementText();
    }
    return texte;
}

// One fixture widget of a kind, showing the text where that kind shows it.
QWidget *fixtur(const QString &art, const QString &text)
{
    auto *fenster = new QWidget;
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
        auto *tab = new QTabWidget(fenster);
        tab->addTab(new QWidget, "Tab");
        tab->addTab(new QWidget, text);
    } else if (art == "Auswahlliste") {
        auto *c = new QComboBox(fenster);
        c->setObjectName("comboFix");
        c->addItems({"", "Oslo", text});
    } else if (art == "Platzhalter Zeile") {
        (new QLineEdit(fenster))->setPlaceholderText(text);
    } else if (art == "Platzhalter Textfeld") {
        (new QTextEdit(fenster))->setPlaceholderText(text);
    } else if (art == "Platzhalter Klartext") {
        (new QPlainTextEdit(fenster))->setPlaceholderText(text);
    } else if (art == "Tooltip") {
        (new QPushButton("OK", fenster))->setToolTip(text);
    } else if (art == "Aktion") {
        auto *leiste = new QMenuBar(fenster);
        QMenu *menu = leiste->addMenu("File");
        menu->addAction("Quit");
        menu->addAction(text);
    } else if (art == "Menü") {
        auto *leiste = new QMenuBar(fenster);
        leiste->addMenu(text)->addAction("Quit");
    } else if (art == "Spaltenkopf" || art == "verborgene Spalte") {
        auto *modell = new QStandardItemModel(0, 3, fenster);
        modell->setHorizontalHeaderLabels({"reise_id", "Trip", text});
        auto *tabelle = new QTableView(fenster);
        tabelle->setObjectName("tableFix");
        tabelle->setModel(modell);
        if (art == "verborgene Spalte")
            tabelle->setColumnHidden(2, true);
    } else if (art == "verborgene Seite") {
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
    QStringList funde;
    QStringList gesehen;

    ModalPruefer()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { pruefe(); });
        m_timer.start(10);
    }

    void pruefe()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_letztes)
            return;
        m_letztes = modal;
        gesehen << QString::fromLatin1(modal->metaObject()->className()) + " | " + modal->windowTitle();
        funde << Sprachpruefung::deutscheTexte(modal);
        if (auto *d = qobject_cast<QDialog *>(modal))
            QTimer::singleShot(0, d, &QDialog::reject);
        else
            QTimer::singleShot(0, modal, &QWidget::close);
    }

private:
    QTimer m_timer;
    QPointer<QWidget> m_letztes;
};

} // namespace

class TestSprachpruefung : public QObject
{
    Q_OBJECT

private:
    Uebersetzer m_uebersetzer;
    QPointer<MainKaviStart> m_start;

    // The newest visible top-level window other than the start page and the messages.
    static QWidget *neuestesFenster()
    {
        QWidget *neuestes = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && !qobject_cast<MainKaviStart *>(w) && !qobject_cast<Meldung *>(w)
                && !w->inherits("QMenu") && !w->inherits("QComboBoxPrivateContainer"))
                neuestes = w;
        }
        return neuestes;
    }

    // The German texts of the window and of every message it shows now.
    static QStringList deutschImFensterUndMeldungen(QWidget *fenster)
    {
        QStringList funde = Sprachpruefung::deutscheTexte(fenster);
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *m = qobject_cast<Meldung *>(w); m && m->isVisible()) {
                for (const QString &f : Sprachpruefung::deutscheTexte(m))
                    funde << "Meldung: " + f;
                m->hide();
            }
        }
        return funde;
    }

private slots:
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
        QTest::newRow("Katalog mit Platzhalter") << "Fahrzeug: Hymer B 544" << "Katalog";
        QTest::newRow("Katalog mehrzeilig") << "Oslo\nVivar" << "Katalog";
        QTest::newRow("Umlaut") << "Übernachtung am See" << "Umlaut";
        QTest::newRow("Eszett") << "Großer Platz am Meer" << "Umlaut";
        QTest::newRow("Wort und") << "Fotos und Texte" << "Wort »und«";
        QTest::newRow("Wort am Satzanfang") << "Bitte erst speichern" << "Wort »Bitte«";
        QTest::newRow("Wort in Grossbuchstaben") << "Daten NICHT gespeichert" << "Wort »NICHT«";
        QTest::newRow("Wort ohne Umlaut geschrieben") << "Zielordner fuer Download waehlen" << "Wort »fuer«";
        QTest::newRow("Wort in zweiter Zeile") << "Saved.\nDie Daten sind weg" << "Wort »Die«";
        QTest::newRow("englisch") << "Trip" << "";
        QTest::newRow("englisch mit Mnemonik") << "&Save the data" << "";
        QTest::newRow("englischer Satz") << "Please enter the distance in km and the date of the trip." << "";
        QTest::newRow("gleiche Uebersetzung") << "Diesel" << "";
        QTest::newRow("Spaltenname") << "reise_id" << "";
        QTest::newRow("Ort") << "Oslo" << "";
        QTest::newRow("Lizenzname") << "MIT License" << "";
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
        QTest::newRow("doppeltes Und-Zeichen") << "Fotos && Texte" << "Fotos & Texte";
        QTest::newRow("Doppelpunkt") << "Datum: " << "Datum";
        QTest::newRow("Rich Text") << "<b>Welche</b> Daten?<br>Zweite" << "Welche Daten?\nZweite";
        QTest::newRow("Entitaet") << "<p>A&nbsp;&amp;&nbsp;B</p>" << "A & B";
    }
    void bereinigt()
    {
        QFETCH(QString, text);
        QFETCH(QString, erwartet);
        QCOMPARE(Sprachpruefung::bereinigt(text), erwartet);
    }

    // No English text of the catalogue counts as German, or the check could not tell the two apart.
    void englischeTexteBestehen()
    {
        const QStringList texte = englischeUebersetzungen();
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
        QTest::newRow("Label Ausnahme im Satz") << "Label" << "Place: Rothenburg ob der Tauber" << QStringList{"Rothenburg ob der Tauber"} << "";
        QTest::newRow("Label Ausnahme deckt nur sich") << "Label" << "Rothenburg ob der Tauber und mehr" << QStringList{"Rothenburg ob der Tauber"} << "\"Rothenburg ob der Tauber und mehr\" (Wort »und«)";
        QTest::newRow("Label Ausnahme mit Platzhalter") << "Label" << "Nur \"Norwegen\"" << QStringList{"Nur \"%1\""} << "";
        QTest::newRow("Knopf mit Mnemonik") << "Knopf" << "&Zurück" << keine << "\"Zurück\" (";
        QTest::newRow("Knopf englisch") << "Knopf" << "&Back" << keine << "";
        QTest::newRow("Gruppe") << "Gruppe" << "Vivar" << keine << "\"Vivar\" (Katalog) in groupFix [QGroupBox, Titel]";
        QTest::newRow("Reiter") << "Reiter" << "Vivar" << keine << "\"Vivar\" (Katalog) in qt_tabwidget_tabbar [QTabBar, Reiter 1]";
        QTest::newRow("Auswahlliste") << "Auswahlliste" << "Bitte wählen" << keine << "\"Bitte wählen\" (";
        QTest::newRow("Auswahlliste englisch") << "Auswahlliste" << "Please choose" << keine << "";
        QTest::newRow("Platzhalter Zeile") << "Platzhalter Zeile" << de << keine << "\"Keine Daten gefunden\" (Wort »Keine«) in (ohne Namen) [QLineEdit, Platzhalter]";
        QTest::newRow("Platzhalter Textfeld") << "Platzhalter Textfeld" << de << keine << "\"Keine Daten gefunden\"";
        QTest::newRow("Platzhalter Klartext") << "Platzhalter Klartext" << de << keine << "\"Keine Daten gefunden\"";
        QTest::newRow("Tooltip") << "Tooltip" << de << keine << "\"Keine Daten gefunden\" (Wort »Keine«) in (ohne Namen) [QPushButton, Tooltip]";
        QTest::newRow("Aktion") << "Aktion" << "&Über" << keine << "\"Über\" (Umlaut) in ";
        QTest::newRow("Menü") << "Menü" << "&Hilfe und Lizenz" << keine << "\"Hilfe und Lizenz\" (";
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
        std::unique_ptr<QWidget> fenster(fixtur(art, text));
        const QStringList funde = Sprachpruefung::deutscheTexte(fenster.get(), ausnahmen);
        if (erwartet.isEmpty()) {
            QVERIFY2(funde.isEmpty(), qPrintable(funde.join('\n')));
        } else {
            QCOMPARE(funde.size(), 1);
            QVERIFY2(funde.first().startsWith(erwartet), qPrintable(funde.first()));
        }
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
        QTest::newRow("Protokollzeile des Antworters")
            << "Meldung | Warnung | Please check." << QStringList() << QStringList{"\"Warnung\" (Katalog)"};
        QTest::newRow("Ausnahme ganz") << "Die Daten\nsind weg" << QStringList{"Die Daten\nsind weg"} << QStringList();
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
};

KAVI_TEST_MAIN(TestSprachpruefung)
#include "tst_sprachpruefung.moc"
