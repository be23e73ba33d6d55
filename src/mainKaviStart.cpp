/*
 * Start page of the application, from which the other windows are opened and to which the user
 * returns. The button slots pass the pointer of their window to oeffnen, and eventFilter brings
 * the start page back when a watched window is hidden and nothing else has shown it. Help and
 * licence are no windows of their own but frames in this form that take turns with the normal
 * view. The language choice is written to the settings, where pdf_edit reads it to pick the
 * manual.
 */
#include "mainKaviStart.h"

#include "ui_mainKaviStart.h"

#include "bildschirm.h"
#include "dbmanager.h"
#include "mainBackup.h"
#include "mainDownload.h"
#include "mainabfragen.h"
#include "mainauswahl.h"
#include "mainfahrzeug.h"
#include "mainkontakte.h"
#include "mainreisekosten.h"
#include "maintanken.h"
#include "maintrip.h"
#include "mainumrechnung.h"
#include "mainverbrauch.h"
#include "meldung.h"
#include "pfade.h"
#include "reiseneu.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <cstdlib>

MainKaviStart::MainKaviStart(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainKaviStart)
{
    ui->setupUi(this);
    Bildschirm::anpassen(this);
    connect(ui->pushReiseNeu, &QPushButton::clicked, this, &MainKaviStart::reise_neu);
    connect(ui->pushKontakte, &QPushButton::clicked, this, &MainKaviStart::kontakte_neu);
    connect(ui->pushReisekosten, &QPushButton::clicked, this, &MainKaviStart::reise_kosten);
    connect(ui->pushTanken, &QPushButton::clicked, this, &MainKaviStart::tanken_zeigen);
    connect(ui->pushVerbrauch, &QPushButton::clicked, this, &MainKaviStart::verbrauch_zeigen);
    connect(ui->pushReiseTagestrip, &QPushButton::clicked, this, &MainKaviStart::trip_zeigen);
    connect(ui->pushUmrechnung, &QPushButton::clicked, this, &MainKaviStart::umrech_zeigen);
    connect(ui->pushAuswahlMenu, &QPushButton::clicked, this, &MainKaviStart::auswahl_zeigen);
    connect(ui->pushAbfragen, &QPushButton::clicked, this, &MainKaviStart::abfragen_zeigen);
    connect(ui->pushFahrzeug, &QPushButton::clicked, this, &MainKaviStart::fahrzeug_zeigen);
    connect(ui->pushBackup, &QPushButton::clicked, this, &MainKaviStart::backup_zeigen);
    connect(ui->pushDownload, &QPushButton::clicked, this, &MainKaviStart::download_zeigen);
    connect(ui->actionAnleitung, &QAction::triggered, this, &MainKaviStart::hilfe_zeigen);
    connect(ui->pushBackHilfe, &QPushButton::clicked, this, &MainKaviStart::hilfe_hide);
    connect(ui->pushHilfe, &QPushButton::clicked, this, &MainKaviStart::pdf_edit);
    connect(ui->actionLizenz, &QAction::triggered, this, &MainKaviStart::lizenz_zeigen);
    connect(ui->pushBackLizenz, &QPushButton::clicked, this, &MainKaviStart::lizenz_hide);
    connect(ui->actionSprache, &QAction::triggered, this, &MainKaviStart::sprache_zeigen);
    connect(ui->pushBeenden, &QPushButton::clicked, this, &MainKaviStart::prog_beenden);
    connect(ui->actionBeenden, &QAction::triggered, this, &MainKaviStart::prog_beenden);
    // frameHilfe and frameLizenz start hidden in the form itself: hidden before the first layout, the
    // long licence text is neither measured nor laid out until its page is shown.
}

MainKaviStart::~MainKaviStart()
{
    delete ui;
    delete reiseNeu;
    delete kontakte;
    delete reisekosten;
    delete tanken;
    delete verbrauch;
    delete trip;
    delete umrech;
    delete auswahl;
    delete abfragen;
    delete fahrzeug;
    delete backup;
    delete download;
}

void MainKaviStart::reise_neu()
{
    oeffnen(reiseNeu);
}

bool MainKaviStart::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // The type check must come before the cast below, which is valid only for widgets.
    if (ereignis->type() == QEvent::Hide && objekt->isWidgetType()) {
        // Deferred: a quit closes every window and must still end the program; the back actions,
        // which show the start page themselves, make this a no-op.
        QPointer<QWidget> fenster(static_cast<QWidget *>(objekt));
        // By the time this runs the window may be gone, which the QPointer shows as null; with
        // this as context the call is dropped if the start page itself is destroyed. A window that
        // is visible again needs nothing, and a minimised one still counts as visible, so
        // minimising does not bring up the start page.
        QTimer::singleShot(0, this, [this, fenster] {
            if (fenster && !fenster->isVisible() && !isVisible())
                show();
        });
    }
    // The event is only observed and goes on to the window as usual.
    return QMainWindow::eventFilter(objekt, ereignis);
}

void MainKaviStart::kontakte_neu()
{
    oeffnen(kontakte);
}

void MainKaviStart::reise_kosten()
{
    oeffnen(reisekosten);
}

void MainKaviStart::tanken_zeigen()
{
    oeffnen(tanken);
}

void MainKaviStart::verbrauch_zeigen()
{
    oeffnen(verbrauch);
}

void MainKaviStart::trip_zeigen()
{
    oeffnen(trip);
}

void MainKaviStart::umrech_zeigen()
{
    oeffnen(umrech);
}

void MainKaviStart::auswahl_zeigen()
{
    oeffnen(auswahl);
}

void MainKaviStart::abfragen_zeigen()
{
    oeffnen(abfragen);
}

void MainKaviStart::backup_zeigen()
{
    oeffnen(backup);
}

void MainKaviStart::download_zeigen()
{
    oeffnen(download);
}

void MainKaviStart::fahrzeug_zeigen()
{
    // Asked at every opening, and the only window slot here that does so; without a yes nothing is
    // opened.
    Meldung meldung(nullptr);
    if (!meldung.frage(tr("Die Fahrzeug-Verwaltung beeinflusst das\nVerhalten der gesamten App. Änderungen hier\n"
                          "können weitreichende Folgen haben.\n\nWirklich fortfahren?")))
        return;
    oeffnen(fahrzeug);
}

void MainKaviStart::prog_beenden()
{
    // Must come before the exit: std::exit does not unwind the stack, so the destructors of local
    // objects further up no longer run.
    DbManager().db_close();
    // Ends at once: the hidden windows need no orderly teardown.
    std::exit(0);
}

void MainKaviStart::startansichtZeigen(bool sichtbar)
{
    // The casts give the braced list one common element type; the form's pointers are of different
    // widget classes, from which the loop could not deduce one.
    for (QWidget *w : {static_cast<QWidget *>(ui->labelStartseite), static_cast<QWidget *>(ui->pushBeenden),
                       static_cast<QWidget *>(ui->frameReise), static_cast<QWidget *>(ui->frameTanken),
                       static_cast<QWidget *>(ui->frameKontakte), static_cast<QWidget *>(ui->frameSonstiges)})
        w->setVisible(sichtbar);
}

void MainKaviStart::hilfe_zeigen()
{
    ui->frameHilfe->show();
    // The other page may be open when this action is chosen; without the hide both frames would
    // show together. lizenz_zeigen does the same the other way round.
    ui->frameLizenz->hide();
    startansichtZeigen(false);
}

void MainKaviStart::lizenz_zeigen()
{
    ui->labelDatenpfad->setText(Pfade::datenWurzel());
    ui->frameHilfe->hide();
    ui->frameLizenz->show();
    startansichtZeigen(false);
}

void MainKaviStart::hilfe_hide()
{
    // Hides both frames, whichever was open, so that lizenz_hide can use the same way back.
    ui->frameHilfe->hide();
    ui->frameLizenz->hide();
    startansichtZeigen(true);
}

void MainKaviStart::lizenz_hide()
{
    hilfe_hide();
}

QString MainKaviStart::anleitungsPfad(const QString &sprache)
{
    // The file name is appended without a slash, so pdfTexte has to end with one. "en_US" gives
    // Manual.pdf if that file exists; "de_DE", an unset language or a missing Manual.pdf give
    // Anleitung.pdf.
    const QString deutsch = Pfade::pdfTexte() + "Anleitung.pdf";
    if (!sprache.startsWith("en", Qt::CaseInsensitive))
        return deutsch;
    const QString englisch = Pfade::pdfTexte() + "Manual.pdf";
    return QFileInfo::exists(englisch) ? englisch : deutsch;
}

void MainKaviStart::pdf_edit()
{
    const QString sprache = QSettings().value("language").toString();
    QDesktopServices::openUrl(QUrl::fromLocalFile(anleitungsPfad(sprache)));
}

void MainKaviStart::sprache_zeigen()
{
    QSettings einstellungen;
    const QString aktuell = einstellungen.value("language").toString();
    const QStringList anzeigen = {tr("Deutsch"), tr("English")};
    // Runs parallel to anzeigen: the same position must mean the same language in both lists, as
    // the preselection and the result are carried over by index.
    const QStringList codes = {"de_DE", "en_US"};
    // indexOf gives -1 for a language that is unset or not in the list; qMax turns that into 0, so
    // German is preselected.
    const int vorwahl = qMax(0, codes.indexOf(aktuell));
    QInputDialog auswahl(this);
    auswahl.setWindowTitle(tr("Sprache wählen"));
    auswahl.setLabelText(tr("Sprache:"));
    auswahl.setComboBoxItems(anzeigen);
    auswahl.setComboBoxEditable(false);
    auswahl.setTextValue(anzeigen.at(vorwahl));
    Bildschirm::titelPlatz(&auswahl);
    if (auswahl.exec() != QDialog::Accepted)
        return;
    const QString gewaehlt = auswahl.textValue();
    const int pos = anzeigen.indexOf(gewaehlt);
    // Choosing the stored language again writes nothing and shows no message. With no language
    // stored yet, accepting the preselected German does save, because "de_DE" differs from the
    // empty value.
    if (pos < 0 || codes.at(pos) == aktuell)
        return;
    einstellungen.setValue("language", codes.at(pos));
    // setValue alone may leave the change in memory for a while. Only after sync does status tell
    // whether it could be written, and so which of the two messages is true.
    einstellungen.sync();
    if (einstellungen.status() != QSettings::NoError) {
        qDebug() << "MainKaviStart::sprache_zeigen: Einstellung nicht geschrieben:" << einstellungen.fileName();
        QMessageBox::warning(this, tr("Sprache wählen"), tr("Die Sprache konnte NICHT gespeichert werden."));
        return;
    }
    QMessageBox::information(this, tr("Sprache gewählt"),
                             tr("Die Sprache wurde gespeichert.\n\nBitte die App neu starten, damit die Änderung "
                                "wirksam wird."));
}
