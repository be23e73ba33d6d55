/*
 * Collects the files that a trip's events name and hands them to a background copy into a new
 * folder. The chosen trip and the three ticks lead into updateAuswahlInfo, which reads the trip
 * through dateienDerReise, keeps that result for as long as the trip stays the same, and builds
 * the lists and byte sum of the ticked kinds. download_starten works only from these lists: it
 * asks for a target folder, derives a free folder name, asks for consent and starts the worker.
 * The worker's finished signal ends the run in onFinished. While a run lasts, the window can
 * neither be closed nor left.
 */
#include "mainDownload.h"
#include "ui_mainDownload.h"

#include "bildschirm.h"
#include "dateiliste.h"
#include "dbhelfer.h"
#include "downloadWorker.h"
#include "fenster.h"
#include "fsutils.h"
#include "hintergrundthread.h"
#include "meldung.h"
#include "pfade.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSet>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace {

// The settings key of the target folder chosen last.
const QString kZielordnerSchluessel = QStringLiteral("download/zielordner");

// A QSet iterates in no fixed order, so without the sort the same trip could give its files in a
// different sequence each time.
QStringList sortiert(const QSet<QString> &menge)
{
    QStringList liste(menge.begin(), menge.end());
    // By UTF-16 code units: upper-case initials first.
    std::sort(liste.begin(), liste.end());
    return liste;
}

} // namespace

MainDownload::MainDownload(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainDownload)
    , melden(new Meldung(nullptr))
    , worker(new DownloadWorker)
    , hintergrund(new HintergrundThread(this, worker))
{
    ui->setupUi(this);
    Bildschirm::anpassen(this);
    Bildschirm::radNurMitFokus(ui->comboReise, ui->scrollArea);
    pdfRoot = Pfade::pdfRoot();

    connect(worker, &DownloadWorker::finished, this, &MainDownload::onFinished);
    connect(ui->pushBackStart, &QPushButton::clicked, this, &MainDownload::back_start);
    connect(ui->comboReise, &QComboBox::currentTextChanged, this, &MainDownload::selektion_geaendert);
    // Connected before setChecked, so a box that changes here already runs updateAuswahlInfo.
    // pdfRoot must be set by then, because that method hands it on when a trip is selected.
    for (QCheckBox *c : {ui->checkFotos, ui->checkTracks, ui->checkTexte}) {
        connect(c, &QCheckBox::toggled, this, &MainDownload::selektion_geaendert);
        c->setChecked(true);
    }
    connect(ui->pushDownloadStarten, &QPushButton::clicked, this, &MainDownload::download_starten);

    reise_combo_befuellen();
    // Needed although the combo box was just filled: reise_combo_befuellen blocks its signals, so
    // nothing else would bring the label and the button into their starting state.
    updateAuswahlInfo();
}

MainDownload::~MainDownload()
{
    // First the thread: a running export ends before anything it reports to goes.
    delete hintergrund;
    delete ui;
    delete melden;
}

// ---- pure rules ----

QString MainDownload::sanitizePath(const QString &name)
{
    static const QString verboten = QStringLiteral("\\/:*?\"<>|");
    // "Rom: Teil 1/2." becomes "Rom_ Teil 1_2": the colon and the slash are replaced and the final
    // dot is cut off. A name of dots alone, such as "...", loses everything and ends as the
    // fallback name.
    QString ergebnis = name;
    for (QChar &c : ergebnis) {
        if (verboten.contains(c))
            c = '_';
    }
    while (ergebnis.endsWith('.') || ergebnis.endsWith(' '))
        ergebnis.chop(1);
    return ergebnis.isEmpty() ? QStringLiteral("Vivar") : ergebnis;
}

QString MainDownload::uniqueZielVerzeichnis(const QString &basisOrdner, const QString &reisenameSafe)
{
    // Nothing is created here; the name is free only at the moment of the check. With "Rom" and
    // "Rom_2" occupied the result is "Rom_3"; there is no "_1", because the plain name counts as
    // the first.
    const QString basis = basisOrdner + "/" + reisenameSafe;
    if (!FsUtils::isOccupied(basis))
        return basis;
    for (int n = 2; n <= 999; ++n) {
        // The arg call with several strings replaces all places in one pass, so a "%2" inside a
        // folder or trip name stays as it is. Chained single calls would replace it.
        const QString kandidat = QString("%1/%2_%3").arg(basisOrdner, reisenameSafe, QString::number(n));
        if (!FsUtils::isOccupied(kandidat))
            return kandidat;
    }
    return basis + "_neu";
}

QStringList MainDownload::listenNamen(const QString &liste)
{
    QStringList namen;
    for (const QString &teil : liste.split(',', Qt::SkipEmptyParts)) {
        // SkipEmptyParts drops only parts without any character; a part of blanks gets past it and
        // is empty only after trimming. "a.jpg, ,b.jpg," therefore gives "a.jpg" and "b.jpg".
        const QString name = teil.trimmed();
        if (!name.isEmpty())
            namen << name;
    }
    return namen;
}

qint64 MainDownload::addSize(const QString &ordner, const QStringList &namen)
{
    qint64 summe = 0;
    for (const QString &name : namen) {
        if (!DateiListe::sichererName(name))
            continue;
        const QFileInfo fi(ordner + "/" + name);
        // A file that does not exist adds nothing to the sum, but its name stays in the caller's
        // list. The window can thus show more files than the bytes account for.
        if (fi.isFile())
            summe += fi.size();
    }
    return summe;
}

// ---- window ----

void MainDownload::melde(const QString &text)
{
    message = text;
    melden->zeigen(Meldung::Art::Warnung, message);
}

void MainDownload::closeEvent(QCloseEvent *event)
{
    if (hintergrund->laeuft()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainDownload::back_start()
{
    // The same rule as in closeEvent, needed here again for the way out through the back button.
    if (hintergrund->laeuft())
        return;
    Fenster::zurueckZumStart(this);
}

void MainDownload::selektion_geaendert()
{
    updateAuswahlInfo();
}

void MainDownload::reise_combo_befuellen()
{
    // clear and addItem change the current text, and each change would run selektion_geaendert on
    // a half-filled list. The block lasts until the method returns, on the error path too.
    const QSignalBlocker sperre(ui->comboReise);
    ui->comboReise->clear();
    // The empty first entry stands for "no trip chosen"; updateAuswahlInfo and download_starten
    // both test for it. It is there even when the query fails.
    ui->comboReise->addItem(QString());
    QSqlQuery q;
    // A trip whose name is NULL drops out as well, since NOT IN yields NULL for it and not true.
    if (!DbHelfer::ausfuehren(q,
                              "SELECT reise_bezeichnung FROM tblreise WHERE reise_bezeichnung NOT IN "
                              "('', 'Allgemein - Keine Vivar', 'Sonstige') ORDER BY reise_bezeichnung COLLATE NOCASE",
                              {}, "MainDownload::reise_combo_befuellen")) {
        melde(tr("Datenbank-Fehler beim Laden der Reisen:\n%1").arg(q.lastError().text()));
        return;
    }
    while (q.next())
        ui->comboReise->addItem(q.value(0).toString());
}

MainDownload::Reisedateien MainDownload::dateienDerReise(const QString &reise, const QString &pdfRoot)
{
    // Sets, because several events of a trip can refer to the same photo or place row, and
    // different rows can name the same file.
    QSet<QString> fotos, texte, tracks;
    QSqlQuery q;
    // One row feeds two kinds, photos from the first column and texts from the second. If this
    // query fails both stay empty, while the tracks are still read by the next one.
    if (DbHelfer::ausfuehren(q,
                             "SELECT tblfotos.foto_liste, tblfotos.foto_texte FROM tblereignis "
                             "INNER JOIN tblreise ON tblreise.reise_id = tblereignis.reise_id_f "
                             "INNER JOIN tblfotos ON tblfotos.foto_id = tblereignis.foto_id_f "
                             "WHERE tblreise.reise_bezeichnung = ?",
                             {reise}, "MainDownload: Fotos-Query")) {
        while (q.next()) {
            for (const QString &n : listenNamen(q.value(0).toString()))
                fotos.insert(n);
            for (const QString &n : listenNamen(q.value(1).toString()))
                texte.insert(n);
        }
    }
    if (DbHelfer::ausfuehren(q,
                             "SELECT tblorte.ort_navDatei FROM tblereignis "
                             "INNER JOIN tblreise ON tblreise.reise_id = tblereignis.reise_id_f "
                             "INNER JOIN tblorte ON tblorte.ort_id = tblereignis.ort_id_f "
                             "WHERE tblreise.reise_bezeichnung = ? AND tblorte.ort_navDatei IS NOT NULL "
                             "AND tblorte.ort_navDatei != ''",
                             {reise}, "MainDownload: Tracks-Query")) {
        while (q.next()) {
            for (const QString &n : listenNamen(q.value(0).toString()))
                tracks.insert(n);
        }
    }
    const auto art = [&](const QSet<QString> &menge, const char *ordner) {
        Dateiart a;
        a.namen = sortiert(menge);
        a.bytes = addSize(pdfRoot + "/" + ordner, a.namen);
        return a;
    };
    // The order must follow the members of Reisedateien: photos, tracks, texts. All three have the
    // same type, so a swap would compile and put files under the wrong kind.
    return {art(fotos, "Fotos"), art(tracks, "Navigation"), art(texte, "Texte")};
}

void MainDownload::updateAuswahlInfo()
{
    // Emptied before the early return, so that without a trip no files of the previous one are
    // left for download_starten.
    listeFotos.clear();
    listeTracks.clear();
    listeTexte.clear();
    listeBytes = 0;
    const QString reise = ui->comboReise->currentText();
    if (reise.isEmpty()) {
        ui->labelAuswahl->setText(tr("Auswahl gesamt: – (zuerst Vivar auswählen)"));
        ui->pushDownloadStarten->setEnabled(false);
        return;
    }
    // Only one trip is kept: going to another and back queries the database again, while ticking a
    // box does not. Changes to the trip's events do not show as long as the same trip stays
    // selected.
    if (!gelesen || reise != gelesenFuer) {
        derReise = dateienDerReise(reise, pdfRoot);
        gelesenFuer = reise;
        gelesen = true;
    }
    // A kind that is not ticked leaves its list empty, as cleared above, and adds no bytes.
    const auto nehmen = [this](QCheckBox *haken, const Dateiart &art, QStringList &liste) {
        if (!haken->isChecked())
            return;
        liste = art.namen;
        listeBytes += art.bytes;
    };
    nehmen(ui->checkFotos, derReise.fotos, listeFotos);
    nehmen(ui->checkTracks, derReise.tracks, listeTracks);
    nehmen(ui->checkTexte, derReise.texte, listeTexte);

    // With 3 photos, 2 tracks and 1 text and the tracks not ticked, this gives 4. A file name that
    // occurs in two kinds counts twice, since duplicates are removed only within a kind.
    const int gesamt = listeFotos.size() + listeTracks.size() + listeTexte.size();
    if (gesamt > 0) {
        ui->labelAuswahl->setText(QString("Auswahl gesamt: %1 Datei(en), %2  [Fotos: %3, Tracks: %4, Texte: %5]")
                                      .arg(gesamt)
                                      .arg(FsUtils::formatBytes(listeBytes))
                                      .arg(listeFotos.size())
                                      .arg(listeTracks.size())
                                      .arg(listeTexte.size()));
    } else {
        ui->labelAuswahl->setText(tr("Auswahl gesamt: 0 Dateien — keine Treffer für diese Vivar und Auswahl."));
    }
    ui->pushDownloadStarten->setEnabled(gesamt > 0);
}

QString MainDownload::startOrdner(const QString &zuletzt)
{
    // An empty path means that no folder was stored yet; a stored one may since have been deleted
    // or lie on a drive that is not mounted.
    if (!zuletzt.isEmpty() && QFileInfo(zuletzt).isDir())
        return zuletzt;
    return QDir::homePath();
}

void MainDownload::download_starten()
{
    if (hintergrund->laeuft())
        return;
    const QString reise = ui->comboReise->currentText();
    if (reise.isEmpty()) {
        melde(tr("Bitte zuerst eine Vivar auswählen."));
        return;
    }
    if (listeFotos.isEmpty() && listeTracks.isEmpty() && listeTexte.isEmpty()) {
        melde(tr("Keine Dateien zum Download vorhanden."));
        return;
    }
    const QString start = startOrdner(QSettings().value(kZielordnerSchluessel).toString());
    const QString basis = QFileDialog::getExistingDirectory(this, "Zielordner für Download wählen", start,
                                                            QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // An empty path means the dialog was cancelled; the stored folder then stays as it was.
    if (basis.isEmpty())
        return;
    // Only a convenience for the next export: a setting that cannot be kept changes nothing else.
    QSettings().setValue(kZielordnerSchluessel, basis);
    // Settled before the question, so the user confirms the final folder, including a number such
    // as "_2".
    const QString zielReiseDir = uniqueZielVerzeichnis(basis, sanitizePath(reise));
    const auto antwort = QMessageBox::question(
        this, tr("Download starten"),
        tr("Folgende Dateien werden in den Zielordner kopiert:\n\n  Vivar: %1\n  Fotos: %2\n  Tracks: %3\n  Texte: %4\n"
           "  Gesamt: %5\n\nZielordner:\n%6\n\nFortfahren?")
            .arg(reise, QString::number(listeFotos.size()), QString::number(listeTracks.size()),
                 QString::number(listeTexte.size()), FsUtils::formatBytes(listeBytes), zielReiseDir),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (antwort != QMessageBox::Yes)
        return;
    // The lists go over as photos, tracks, texts. They share one type, so the compiler would not
    // notice a changed order.
    hintergrund->starten(tr("Download"), tr("Download wird gestartet..."), tr("Abbrechen"), "doDownload", pdfRoot,
                         zielReiseDir, listeFotos, listeTracks, listeTexte);
}

void MainDownload::onFinished(bool success, const QString &text, const QString &, int, const QStringList &skipped)
{
    // Comes before the message boxes on every path: they are modal and hold this method until the
    // user closes them, and the run should not count as going on for that long.
    hintergrund->beendet();
    if (!success) {
        QMessageBox::warning(this, tr("Fehler / Abbruch"), text);
        return;
    }
    if (skipped.isEmpty()) {
        QMessageBox::information(this, tr("Download fertig"), text);
        return;
    }
    // Skipped files do not make the export a failure. Their names go into the detailed text, which
    // the box keeps folded away, so a long list does not blow it up.
    QMessageBox box(QMessageBox::Information, tr("Download fertig (mit Hinweisen)"), text, QMessageBox::Ok, this);
    box.setDetailedText(tr("Übersprungene Dateien:\n\n%1").arg(skipped.join('\n')));
    box.exec();
}
