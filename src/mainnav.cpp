/*
 * Keeps the place records in tblorte and the form that edits them: coordinates, altitude and a
 * list of navigation files. A file picked by the user first exists only as a list row carrying its
 * source path; saving copies it into the navigation folder and then writes its filed name to the
 * place row. New records go through ort_speich or ort_speichNav, while loaded ones go through
 * nav_edit and then nav_upd, which may move the record to another row. The list model is the
 * shared state behind all of this, and navDateiPfad and listNav must stay in step with its pending
 * rows. A double-click on a row records the choice that the open, copy and delete actions work on
 * later. The degree calculator and the position request both end by filling the same coordinate
 * fields that the save reads.
 */
#include "mainnav.h"
#include "ui_mainnav.h"

#include "bildschirm.h"
#include "dateiliste.h"
#include "dbhelfer.h"
#include "meldung.h"
#include "pfade.h"
#include "positionsquelle.h"
#include "wertzeilen.h"
#include "zahlen.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QUrl>

#include <cmath>
#include <optional>

namespace {
const QString kTabelle = QStringLiteral("tblorte");
const QString kId = QStringLiteral("ort_id");
const QString kListe = QStringLiteral("ort_navDatei");
// Model role holding the picked path of a row that is not stored yet.
constexpr int kQuelleRolle = Qt::UserRole + 1;

// Returns the unsigned value, or nothing when a part does not parse or is out of range; the
// direction is applied later by umrechnen. Without seconds the minutes may have decimals: 52
// degrees and 31.5 minutes give 52 + 31.5 / 60 = 52.525. With seconds the minutes must be whole:
// 52, 31 and 12 give 31 + 12 / 60 = 31.2 minutes, so 52 + 31.2 / 60 = 52.52.
std::optional<double> dezimalGrad(const MainNav::GradEingabe &e, int maxGrad, bool mitSekunden)
{
    bool ok = false;
    const int grad = e.grad.toInt(&ok, 10);
    if (!ok || grad < 0 || grad > maxGrad)
        return std::nullopt;
    if (!mitSekunden) {
        // The upper limit is exclusive: 59.999 minutes pass, while 60 has to be entered as one
        // more degree.
        double minuten = 0;
        if (!Zahlen::lesbar(e.minuten, &minuten) || minuten < 0 || minuten >= 60.0)
            return std::nullopt;
        return grad + minuten / 60.0;
    }
    const int minuten = e.minuten.toInt(&ok, 10);
    if (!ok || minuten < 0 || minuten > 59)
        return std::nullopt;
    double sekunden = 0;
    if (!Zahlen::lesbar(e.sekunden, &sekunden) || sekunden < 0 || sekunden >= 60.0)
        return std::nullopt;
    return grad + (minuten + sekunden / 60.0) / 60.0;
}

// Missing seconds count only for the method that uses them, otherwise the decimal-minutes input
// could never be complete.
bool unvollstaendig(const MainNav::GradEingabe &e, bool mitSekunden)
{
    return e.richtung.isEmpty() || e.grad.isEmpty() || e.minuten.isEmpty() || (mitSekunden && e.sekunden.isEmpty());
}

QString roterHinweis(const QString &zeile1, const QString &zeile2)
{
    const QString stil = QStringLiteral(" font-size:14pt; font-weight:700; color:#ff0000;");
    // The three-argument form of arg replaces the markers in one pass, so a percent sign inside a
    // translated line is not taken for a marker. Both lines are escaped because the label shows
    // the result as rich text.
    return QStringLiteral("<html><head/><body><p><span style=\"%1\">%2</span></p><p><span style=\"%1\">%3</span></p>"
                          "</body></html>")
        .arg(stil, zeile1.toHtmlEscaped(), zeile2.toHtmlEscaped());
}
} // namespace

MainNav::MainNav(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainNav)
    , isEditMode(false)
{
    // The widgets exist only after this call, so the connections, validators and hiding below have
    // to follow it.
    ui->setupUi(this);
    verbinden();
    melden = new Meldung();
    modelNav = new QStandardItemModel(this);
    validatorenSetzen();
    // These parts start hidden and are shown on demand, by the calculator, the file pick, the edit
    // mode or the position request.
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->frameNavUmrech, ui->frameGradMinSek, ui->frameGradMin, ui->labelGenau, ui->lineGenau,
             ui->listNavDatei, ui->frameNavEdit, ui->frameNavDel, ui->labelNavDateiEdit, ui->labelNavInfo3,
             ui->labelOrt_id_f})
        w->hide();
}

// The widgets themselves are children of this window and go with the base class; ui holds only
// pointers to them. The model is a child too, but deleting it here takes it out of the parent's
// child list, so it is not deleted twice.
MainNav::~MainNav()
{
    delete ui;
    delete melden;
    delete modelNav;
}

void MainNav::verbinden()
{
    connect(ui->pushKoordRech, &QPushButton::clicked, this, &MainNav::navRech_zeigen);
    connect(ui->pushGradMinSek, &QPushButton::clicked, this, &MainNav::navRech1_zeigen);
    connect(ui->pushGradMin, &QPushButton::clicked, this, &MainNav::navRech2_zeigen);
    connect(ui->pushUmrechClose1, &QPushButton::clicked, this, &MainNav::navRech_close);
    connect(ui->pushUmrechClose2, &QPushButton::clicked, this, &MainNav::navRech_close);
    connect(ui->pushStandort, &QPushButton::clicked, this, &MainNav::position_get);
    connect(ui->pushNavDatei, &QPushButton::clicked, this, &MainNav::navDatei_get);
    connect(ui->pushUmrech1, &QPushButton::clicked, this, &MainNav::nav_rech1);
    connect(ui->pushUmrech2, &QPushButton::clicked, this, &MainNav::nav_rech2);
    // One double-click runs both slots, in the order of connection: gps_edit sets the path used
    // for opening and copying, delGps_edit sets the choice nav_del works on. Dropping either one
    // leaves the buttons working on an older selection.
    connect(ui->listNavDatei, &QListView::doubleClicked, this, &MainNav::gps_edit);
    connect(ui->listNavDatei, &QListView::doubleClicked, this, &MainNav::delGps_edit);
    connect(ui->pushAndererOrt, &QPushButton::clicked, this, &MainNav::navDatei_change);
    connect(ui->pushNavEdit, &QPushButton::clicked, this, &MainNav::nav_anzeigen);
    connect(ui->pushNavDel, &QPushButton::clicked, this, &MainNav::nav_del);
}

// The fields share one new validator per call, owned by this window; the member just points to the
// latest one. The cast is unchecked, so callers may pass nothing but QLineEdit widgets.
void MainNav::setzeValidator(const QString &muster, std::initializer_list<QWidget *> felder)
{
    validator = new QRegularExpressionValidator(QRegularExpression(muster), this);
    for (QWidget *feld : felder)
        static_cast<QLineEdit *>(feld)->setValidator(validator);
}

// The patterns restrict the shape of typed text and expect a decimal comma. For the degree and
// minute fields of the calculator they limit only the number of digits, so 75 minutes can be
// typed; the numeric limits are enforced in dezimalGrad.
void MainNav::validatorenSetzen()
{
    setzeValidator(R"(([0-9][0-9]\,\d{1,6})|([0-9]\,\d{1,6})|(\-[0-9][0-9]\,\d{1,6})|(\-[0-9]\,\d{1,6}))",
                   {ui->lineLat});
    setzeValidator(R"(([0-1][0-9][0-9]\,\d{1,6})|([0-9][0-9]\,\d{1,6})|([0-9]\,\d{1,6})|)"
                   R"((\-[0-1][0-9][0-9]\,\d{1,6})|(\-[0-9][0-9]\,\d{1,6})|(\-[0-9]\,\d{1,6}))",
                   {ui->lineLon});
    // Allows whole numbers from -999 to 9999.
    setzeValidator(R"((\d{1,4})|(\-\d{1,3}))", {ui->lineHoehe});
    setzeValidator(R"(N|n|S|s|\-|\+)", {ui->lineNordSued1, ui->lineNordSued2});
    setzeValidator(R"(W|w|E|e|O|o|\+|\-)", {ui->lineOstWest1, ui->lineOstWest2});
    setzeValidator(R"([0-9]{0,3})", {ui->lineLatGrad1, ui->lineLatGrad2});
    setzeValidator(R"([0-9]{0,3})", {ui->lineLonGrad1, ui->lineLonGrad2});
    setzeValidator(R"([0-9]{0,2})", {ui->lineLatMin1, ui->lineLonMin1});
    // The decimal-minutes method needs up to six decimals here, whereas the fields of the other
    // method take whole minutes and put the fraction into the seconds.
    setzeValidator(R"([0-9]{0,2}(\,[0-9]{1,6})?)", {ui->lineLatMin2, ui->lineLonMin2});
    setzeValidator(R"([0-9]{0,2}(\,[0-9]{1,2})?)", {ui->lineLatSek1, ui->lineLonSek1});
}

// Returns a null id so that a failing save can report and leave in one statement. A null id alone
// is ambiguous, because it also stands for "no place row"; speicherFehler tells the two apart.
QString MainNav::speicherFehlschlag()
{
    speicherFehler = true;
    melden->zeigen(Meldung::Art::Warnung, tr("Der Datensatz konnte NICHT gespeichert werden"));
    return {};
}

// ---------------------------------------------------------------- places

QStringList MainNav::ort_combo()
{
    QStringList namen;
    QSqlQuery q;
    // The reserved "no place" row is no place to choose.
    if (!DbHelfer::ausfuehren(q,
                              "SELECT ort_bezeichnung FROM tblorte WHERE NOT (ort_id = ? AND ort_bezeichnung IS NULL) "
                              "ORDER BY ort_id",
                              {Reserviert::KEIN_ORT}, "MainNav::ort_combo:"))
        return namen;
    while (q.next())
        namen << q.value(0).toString();
    return namen;
}

// Looks up by name alone, so the coordinates shown in the form play no part. The error flag is
// reset first, otherwise a failure of an earlier save would be read as one of this call.
QString MainNav::ort_speich(const QString &ort)
{
    speicherFehler = false;
    if (ort.isEmpty())
        return Reserviert::KEIN_ORT;
    const QString id = DbHelfer::findenOderEinfuegen(kTabelle, kId, {{"ort_bezeichnung", ort}});
    if (id.isEmpty())
        return speicherFehlschlag();
    return id;
}

QString MainNav::ort_speichNav(const QString &uplatz)
{
    speicherFehler = false;
    // Filing comes first because it can change the row texts: nav_auslesen and mitOffenenNamen
    // below must read the names the files were really stored under. If a file cannot be filed, the
    // database has not been touched yet.
    if (!navDatei_speich())
        return speicherFehlschlag();
    const NavWerte form = nav_auslesen();
    const Spaltenwerte suche = {{"ort_bezeichnung", Zahlen::leerAlsText(uplatz)},
                                {"ort_lat", Zahlen::zuDb(form[0])},
                                {"ort_lon", Zahlen::zuDb(form[1])},
                                {"ort_hoehe", Zahlen::leerAlsText(form[2])}};
    QString gefunden = DbHelfer::finden(kTabelle, kId, suche);
    // The other windows store a place by its name alone, its coordinates NULL: with none typed here it is
    // that same place, not a second row of the name.
    if (gefunden.isEmpty() && !uplatz.isEmpty() && form[0].isEmpty() && form[1].isEmpty() && form[2].isEmpty())
        gefunden = DbHelfer::finden(kTabelle, kId,
                                    {{"ort_bezeichnung", uplatz}, {"ort_lat", QVariant()}, {"ort_lon", QVariant()},
                                     {"ort_hoehe", QVariant()}});
    if (!gefunden.isEmpty()) {
        // The place exists: the picks join its list.
        Ortszeile ort;
        // Without picks there is nothing to add, so the existing row is handed back unchanged and
        // its list is not even read.
        if (navDateiPfad.isEmpty())
            return gefunden;
        // The row was found a moment ago, so a missing row counts as a failure here just like a
        // failed query.
        if (ortLesen(gefunden, ort) != Gelesen::Gefunden)
            return speicherFehlschlag();
        const QString liste = mitOffenenNamen(ort.navDatei.toString());
        // The list is written only when the merge changed it; picks that were all listed already
        // cause no update.
        if (liste != ort.navDatei.toString() && !listeSchreiben(gefunden, liste))
            return speicherFehlschlag();
        return gefunden;
    }
    // Coordinates without a name can match an existing place but never create one. This is a
    // regular result, so speicherFehler stays false.
    if (uplatz.isEmpty())
        return {};
    Spaltenwerte neu = suche;
    // A form without any file row yields a null list, which is stored as NULL rather than as an
    // empty text.
    neu << qMakePair(kListe, form[3].isNull() ? QVariant() : QVariant(form[3]));
    const QString id = DbHelfer::einfuegen(kTabelle, kId, neu);
    if (id.isEmpty())
        return speicherFehlschlag();
    return id;
}

// Keeps a failed query apart from a missing row, since nav_upd reports the first to the user and
// accepts the second. The output is filled only for Gefunden. The values stay QVariant so that
// NULL can be told from an empty text.
MainNav::Gelesen MainNav::ortLesen(const QString &id, Ortszeile &ort)
{
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q, "SELECT ort_bezeichnung, ort_navDatei FROM tblorte WHERE ort_id = ?", {id},
                              "MainNav::ortLesen:"))
        return Gelesen::Fehler;
    if (!q.next())
        return Gelesen::Keine;
    ort.name = q.value(0);
    ort.navDatei = q.value(1);
    return Gelesen::Gefunden;
}

bool MainNav::ortGeteilt(const QString &id)
{
    // A count of 0 or 1 means the row may be changed in place; 2 or more means another record
    // depends on it.
    const int nutzer = Wertzeilen::nutzer(Wertzeilen::Art::Ort, id);
    // When the count fails the row is treated as shared, so no other record is changed.
    return nutzer < 0 || nutzer > 1;
}

// Replaces the whole list, so callers must pass the merged or reduced list and not just the names
// that changed.
bool MainNav::listeSchreiben(const QString &id, const QString &liste)
{
    QSqlQuery q;
    return DbHelfer::ausfuehren(q, "UPDATE tblorte SET ort_navDatei = ? WHERE ort_id = ?",
                                {Zahlen::leerAlsText(liste), id}, "MainNav::listeSchreiben:");
}

// Takes the pending names from the row texts, so it gives the filed names only after
// navDatei_speich has run.
QString MainNav::mitOffenenNamen(const QString &liste)
{
    int doppelte = 0;
    const QString zusammen = DateiListe::zusammenfuehren(liste, offeneNamen(), &doppelte);
    if (doppelte > 0)
        melden->zeigen(Meldung::Art::Warnung,
                       tr("Die Datei ist schon bei diesem Datensatz gespeichert\n Das Duplikat wird entfernt"));
    return zusammen;
}

// Expects an array of at least five entries. The file rows are appended to those already shown, so
// the form has to be cleared before another place is loaded; clearing afterwards would switch the
// edit mode off again.
void MainNav::nav_edit(const QString *arr)
{
    isEditMode = true;
    ui->labelNavInfo2->hide();
    ui->pushStandort->hide();
    ui->labelNavDateiEdit->show();
    ui->lineLat->setText(Zahlen::anzeige(arr[0]));
    ui->lineLon->setText(Zahlen::anzeige(arr[1]));
    ui->lineHoehe->setText(arr[2]);
    ui->labelOrt_id_f->setText(arr[4]);
    const QStringList namen = DateiListe::lesen(arr[3]);
    if (namen.isEmpty())
        return;
    ui->listNavDatei->show();
    // An empty source marks the row as already stored, which keeps it out of filing and out of the
    // pending names.
    for (const QString &name : namen)
        zeileAnhaengen(name, QString());
    ui->listNavDatei->setModel(modelNav);
}

// Works on the id kept in the hidden label, which nav_edit filled. A row used by one record is
// updated in place; for a shared row the record is pointed to a matching or newly created row, and
// the host has to store the returned id.
QString MainNav::nav_upd()
{
    speicherFehler = false;
    const QString id = ui->labelOrt_id_f->text();
    if (!navDatei_speich())
        return speicherFehlschlag();
    const NavWerte form = nav_auslesen();
    const QString lat = Zahlen::zuDb(form[0]);
    const QString lon = Zahlen::zuDb(form[1]);
    const QString hoehe = Zahlen::leerAlsText(form[2]);

    Ortszeile ort;
    if (id == Reserviert::KEIN_ORT)
        return id; // a record without a place has no place row to change
    const Gelesen gelesen = ortLesen(id, ort);
    if (gelesen == Gelesen::Fehler)
        return speicherFehlschlag();
    if (gelesen == Gelesen::Keine)
        return {}; // no place loaded (or it is gone): there is no row to hand back

    // Without picks the stored list is carried over as it is, so changing only coordinates neither
    // rewrites it nor triggers the duplicate warning.
    const bool mitDateien = !navDateiPfad.isEmpty();
    const QString liste = mitDateien ? mitOffenenNamen(ort.navDatei.toString()) : ort.navDatei.toString();
    if (!ortGeteilt(id)) {
        // The list and the coordinates are two separate updates. If the second fails, the first
        // has already run, and undoing it is left to the rollback in the host.
        if (mitDateien && !listeSchreiben(id, liste))
            return speicherFehlschlag();
        QSqlQuery q;
        if (!DbHelfer::ausfuehren(q, "UPDATE tblorte SET ort_lat = ?, ort_lon = ?, ort_hoehe = ? WHERE ort_id = ?",
                                  {lat, lon, hoehe, id}, "MainNav::nav_upd:"))
            return speicherFehlschlag();
        return id;
    }

    // Other records share the loaded row: they keep it as it is, this record gets the row of its values.
    const Spaltenwerte suche = {{"ort_bezeichnung", ort.name}, {"ort_lat", lat}, {"ort_lon", lon}, {"ort_hoehe", hoehe}};
    // The search covers name and coordinates but not the file list. With unchanged coordinates it
    // can therefore return the loaded row itself.
    QString ziel = DbHelfer::finden(kTabelle, kId, suche);
    if (ziel.isEmpty()) {
        Spaltenwerte neu = suche;
        // An unset list stays NULL in the new row when there are no files to carry over.
        neu << qMakePair(kListe, liste.isEmpty() && ort.navDatei.isNull() ? QVariant() : QVariant(liste));
        ziel = DbHelfer::einfuegen(kTabelle, kId, neu);
        if (ziel.isEmpty())
            return speicherFehlschlag();
    } else {
        Ortszeile zielOrt;
        if (ortLesen(ziel, zielOrt) != Gelesen::Gefunden)
            return speicherFehlschlag();
        // The target keeps its own files and gains those of the loaded row plus the picks. With
        // "a.gpx," in the target and "a.gpx,b.kmz," carried over, b.kmz is the only name to add.
        const QString zielListe = DateiListe::zusammenfuehren(zielOrt.navDatei.toString(), DateiListe::lesen(liste));
        if (zielListe != zielOrt.navDatei.toString() && !listeSchreiben(ziel, zielListe))
            return speicherFehlschlag();
    }
    // Later saves and deletions read the id from this label, so it must follow the record to its
    // new row.
    ui->labelOrt_id_f->setText(ziel);
    return ziel;
}

// Ends the edit mode and drops all picks. It also forgets which files were copied in, so after a
// failed save ablage_zuruecknehmen has to be called before this.
void MainNav::nav_clear()
{
    isEditMode = false;
    ui->labelNavInfo2->show();
    ui->labelNavInfo3->hide();
    ui->pushStandort->show();
    rechnerLeeren();
    for (QLineEdit *feld : {ui->lineLat, ui->lineLon, ui->lineHoehe, ui->lineGenau})
        feld->clear();
    // Removes the rows and keeps the model, because the view stays attached to it.
    modelNav->removeRows(0, modelNav->rowCount());
    ui->listNavDatei->hide();
    ui->frameNavDel->hide();
    ui->labelNavInfo3->hide();
    ui->frameNavEdit->hide();
    navDateiPfad.clear();
    listNav.clear();
    neuAbgelegt.clear();
}

// Call it after the database rollback: the check looks for the name in tblorte, and a list entry
// from the failed save that is still there would keep the file in the folder.
void MainNav::ablage_zuruecknehmen()
{
    for (const QString &name : std::as_const(neuAbgelegt))
        DateiListe::entfernenWennUngenannt(Pfade::pdfNavigation(), name, kTabelle, kListe);
    neuAbgelegt.clear();
}

void MainNav::frameNav_show()
{
    ui->frameNav->show();
}

// Hides the calculator along with the form but leaves its fields filled; navRech_close is the one
// that also empties them.
void MainNav::nav_close()
{
    ui->frameNav->hide();
    ui->frameNavUmrech->hide();
    ui->frameGradMinSek->hide();
    ui->frameGradMin->hide();
}

MainNav::NavWerte MainNav::nav_auslesen()
{
    const QStringList namen = gezeigteNamen();
    // The list part covers stored and pending rows alike, and is null when no row is shown.
    return {ui->lineLat->text(), ui->lineLon->text(), ui->lineHoehe->text(),
            namen.isEmpty() ? QString() : DateiListe::schreiben(namen)};
}

// ---------------------------------------------------------------- navigation files

void MainNav::zeileAnhaengen(const QString &name, const QString &quelle)
{
    auto *item = new QStandardItem(name);
    item->setEditable(false);
    if (!quelle.isEmpty())
        item->setData(quelle, kQuelleRolle);
    modelNav->appendRow(item);
}

QStringList MainNav::gezeigteNamen() const
{
    QStringList namen;
    for (int zeile = 0; zeile < modelNav->rowCount(); ++zeile)
        namen << modelNav->item(zeile)->text();
    return namen;
}

QStringList MainNav::offeneNamen() const
{
    QStringList namen;
    for (int zeile = 0; zeile < modelNav->rowCount(); ++zeile) {
        if (!modelNav->item(zeile)->data(kQuelleRolle).toString().isEmpty())
            namen << modelNav->item(zeile)->text();
    }
    return namen;
}

// Translates a row number into a position in navDateiPfad by counting the pending rows before it.
// With the rows stored, pending, stored, pending, row 3 gives index 1. This holds only while picks
// are appended to the model and to navDateiPfad in the same order.
int MainNav::offenerIndex(int zeile) const
{
    int index = 0;
    for (int z = 0; z < zeile; ++z) {
        if (!modelNav->item(z)->data(kQuelleRolle).toString().isEmpty())
            ++index;
    }
    return index;
}

void MainNav::gespeicherteZeilenEntfernen(const QString &name)
{
    // Runs from the end, so removing a row does not shift those still to be checked.
    for (int zeile = modelNav->rowCount() - 1; zeile >= 0; --zeile) {
        const QStandardItem *item = modelNav->item(zeile);
        if (item->text() == name && item->data(kQuelleRolle).toString().isEmpty())
            modelNav->removeRow(zeile);
    }
}

// Only for a pending row: for a stored one the index would point to the path of some other pick.
// The row, its path and its name have to go together, and listNav is rebuilt from the rows that
// remain.
void MainNav::offeneWahlEntfernen(int zeile)
{
    navDateiPfad.removeAt(offenerIndex(zeile));
    modelNav->removeRow(zeile);
    listNav = DateiListe::schreiben(offeneNamen());
}

QString MainNav::nav_text_gesamt(QStringList dateiPfad)
{
    return DateiListe::ausPfaden(dateiPfad);
}

void MainNav::navDatei_get()
{
    ui->listNavDatei->show();
    const QStringList pfade = QFileDialog::getOpenFileNames(this, tr("Nav-Datei auswählen"), QDir::homePath(),
                                                            tr("Nav-Datei(*.gpx *.kmz)"));
    if (pfade.isEmpty())
        return;
    // The row shows the name in its list form and keeps the full path, since the file is not
    // copied until the place is saved.
    for (const QString &pfad : pfade)
        zeileAnhaengen(DateiListe::listenName(QFileInfo(pfad).fileName()), pfad);
    ui->listNavDatei->setModel(modelNav);
    // Plain appending works because each name in the list ends with a comma: "a.gpx," and "b.kmz,"
    // join to "a.gpx,b.kmz,".
    listNav += nav_text_gesamt(pfade);
    navDateiPfad += pfade;
}

// One failed file does not stop the others, so some may be copied even when the result is false;
// neuAbgelegt names them for ablage_zuruecknehmen. Filed rows keep their source path and still
// count as pending, which lets the callers add their names to the place afterwards.
bool MainNav::navDatei_speich()
{
    bool alleAbgelegt = true;
    neuAbgelegt.clear();
    for (int zeile = 0; zeile < modelNav->rowCount(); ++zeile) {
        QStandardItem *item = modelNav->item(zeile);
        const QString quelle = item->data(kQuelleRolle).toString();
        if (quelle.isEmpty())
            continue;
        bool kopiert = false;
        const QString name = DateiListe::ablegen(quelle, Pfade::pdfNavigation(), &kopiert);
        if (name.isEmpty()) {
            qDebug() << "MainNav::navDatei_speich: nicht abgelegt:" << quelle;
            alleAbgelegt = false;
            continue;
        }
        // A file that was already in the folder is left out, because taking back this save must
        // not delete it.
        if (kopiert)
            neuAbgelegt << name;
        // The filed name can differ from the picked one, and the database has to get the filed
        // one.
        item->setText(name);
    }
    listNav = DateiListe::schreiben(offeneNamen());
    return alleAbgelegt;
}

// Decides which file the open and copy buttons use: the picked original for a pending row, the
// copy in the folder for a stored one. An empty pfadAlt means the listed name was rejected, and
// the buttons then show a warning instead of acting.
QString MainNav::gps_edit(const QModelIndex &index)
{
    if (!isEditMode)
        return {};
    ui->frameNavEdit->show();
    ui->frameNavDel->show();
    ui->labelNavDateiEdit->show();
    const QString name = index.data(Qt::DisplayRole).toString();
    Bildschirm::textVonVorn(ui->lineNavEdit, name);
    const QString quelle = index.data(kQuelleRolle).toString();
    if (!quelle.isEmpty())
        pfadAlt = quelle; // not stored yet: the picked file itself
    else if (DateiListe::sichererName(name))
        pfadAlt = Pfade::pdfNavigation() + name;
    else
        pfadAlt.clear();
    return pfadAlt;
}

// Reads the list fresh from the database instead of from the view. With "a.gpx,b.kmz," stored, a
// double-click on b.kmz in the second row gives that list, "b.kmz" and "1". The middle entry is
// empty when the place does not list the name, as for a pick not saved yet.
MainNav::NavWahl MainNav::delGps_edit(const QModelIndex &index)
{
    const int zeile = index.row();
    const QString name = index.sibling(zeile, 0).data(Qt::DisplayRole).toString();
    QString liste;
    QSqlQuery q;
    if (DbHelfer::ausfuehren(q, "SELECT ort_navDatei FROM tblorte WHERE ort_id = ?", {ui->labelOrt_id_f->text()},
                             "MainNav::delGps_edit:")
        && q.next())
        liste = q.value(0).toString();
    arrNav = {liste, DateiListe::enthaelt(liste, name) ? name : QString(), QString::number(zeile)};
    return arrNav;
}

// Also serves as the common warning for rejected names: navDatei_change and nav_del come here with
// an empty pfadAlt just for the message.
void MainNav::nav_anzeigen()
{
    if (pfadAlt.isEmpty()) {
        melden->zeigen(Meldung::Art::Warnung,
                       tr("Der Dateiname „%1“ ist ungültig.\nDie Datei wird weder geöffnet noch kopiert "
                          "oder gelöscht.")
                           .arg(ui->lineNavEdit->text()));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(pfadAlt));
}

void MainNav::navDatei_change()
{
    if (pfadAlt.isEmpty()) {
        nav_anzeigen();
        return;
    }
    const QString name = QFileInfo(pfadAlt).fileName();
    const QString ziel = QFileDialog::getSaveFileName(
        this, tr("Nav-Datei speichern"), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + "/" + name,
        tr("Nav-Dateien (*.gpx *.kmz);;Alle Dateien (*)"), nullptr,
        // The copy never replaces a file, so asking whether to replace one would mislead.
        QFileDialog::DontConfirmOverwrite);
    if (ziel.isEmpty())
        return;
    // QFile::copy refuses an existing target and returns false, which is why the warning mentions
    // that case.
    if (QFile::copy(pfadAlt, ziel))
        melden->zeigen(Meldung::Art::Info, tr("Die Datei wurde gespeichert."));
    else
        melden->zeigen(Meldung::Art::Warnung,
                       tr("Die Datei konnte nicht gespeichert werden.\nMöglicherweise existiert sie bereits."));
}

// Returns the shortened list only when the entry was removed from the database, otherwise null. A
// pending row just leaves the selection; a stored one is confirmed by the user, taken off the
// place's list and then deleted from the folder if no place names it any more.
QString MainNav::nav_del()
{
    bool ok = false;
    // The row entry is empty before the first double-click and after a removal, so the conversion
    // fails and nothing is deleted.
    const int zeile = arrNav[2].toInt(&ok);
    QStandardItem *item = ok ? modelNav->item(zeile) : nullptr;
    // Rows can move after the double-click, so the text has to match the name on display as well;
    // otherwise the number could hit a neighbouring file.
    if (!item || item->text() != ui->lineNavEdit->text())
        return {}; // the chosen row is gone already
    if (!item->data(kQuelleRolle).toString().isEmpty()) {
        offeneWahlEntfernen(zeile);
        arrNav[2].clear();
        // The chosen pick is gone: its actions must not stay on offer.
        ui->lineNavEdit->clear();
        ui->frameNavEdit->hide();
        ui->frameNavDel->hide();
        melden->zeigen(Meldung::Art::Info, tr("Die noch nicht gespeicherte Nav-Datei wurde aus der Auswahl entfernt."));
        return {};
    }
    const QString eintrag = arrNav[1];
    if (eintrag.isEmpty()) {
        melden->zeigen(Meldung::Art::Warnung, tr("Die Nav-Datei ist bei diesem Ort nicht gespeichert."));
        return {};
    }
    // The entry becomes part of a file path below, so a rejected name must stop here. Clearing
    // pfadAlt makes nav_anzeigen warn instead of opening a file.
    if (!DateiListe::sichererName(eintrag)) {
        pfadAlt.clear();
        nav_anzeigen();
        return {};
    }

    if (!melden->frage(tr("Nav-Datei wirklich löschen?\nSie wird auch aus der Datenbank entfernt.")))
        return {};

    const QString neueListe = DateiListe::entfernen(arrNav[0], eintrag);
    const QString datei = Pfade::pdfNavigation() + eintrag;
    if (!QFileInfo::exists(datei)) {
        modelNav->removeRow(zeile);
        arrNav[2].clear();
        melden->zeigen(Meldung::Art::Warnung, tr("Die Datei existiert nicht mehr im Dateisystem."));
        return {};
    }
    // The list is written before the file is touched: the later check for other mentions would
    // still find this place's own entry, and a failed update leaves the file where it is.
    if (!listeSchreiben(ui->labelOrt_id_f->text(), neueListe)) {
        melden->zeigen(Meldung::Art::Warnung, tr("Die Nav-Datei konnte NICHT gelöscht werden."));
        return {};
    }
    gespeicherteZeilenEntfernen(eintrag);
    arrNav[2].clear();
    ui->lineNavEdit->clear();
    ui->frameNavEdit->hide();
    ui->frameNavDel->hide();
    ui->labelNavDateiEdit->hide();
    // Another place may still list the same file.
    if (!DateiListe::entfernenWennUngenannt(Pfade::pdfNavigation(), eintrag, kTabelle, kListe))
        melden->zeigen(Meldung::Art::Warnung,
                       tr("Die Nav-Datei wurde aus der Liste entfernt,\ndie Datei selbst konnte aber nicht "
                          "gelöscht werden."));
    else
        melden->zeigen(Meldung::Art::Info, tr("Die Nav-Datei wurde gelöscht."));
    // Sent even when the file itself could not be deleted, because the place no longer lists it
    // either way.
    emit navDeleted();
    return neueListe;
}

// ---------------------------------------------------------------- calculator

void MainNav::navRech_zeigen()
{
    ui->frameNavUmrech->show();
}

void MainNav::navRech1_zeigen()
{
    ui->frameGradMinSek->show();
    ui->frameGradMin->hide();
}

void MainNav::navRech2_zeigen()
{
    ui->frameGradMinSek->hide();
    ui->frameGradMin->show();
}

// The coordinates already taken over into the form stay, since rechnerLeeren covers only the
// calculator's own input and result fields.
void MainNav::navRech_close()
{
    ui->frameNavUmrech->hide();
    ui->frameGradMinSek->hide();
    ui->frameGradMin->hide();
    rechnerLeeren();
}

void MainNav::rechnerLeeren()
{
    for (QLineEdit *feld : {ui->lineNordSued1, ui->lineLatGrad1, ui->lineLatMin1, ui->lineLatSek1, ui->lineOstWest1,
                            ui->lineLonGrad1, ui->lineLonMin1, ui->lineLonSek1, ui->lineNordSued2, ui->lineLatGrad2,
                            ui->lineLatMin2, ui->lineOstWest2, ui->lineLonGrad2, ui->lineLonMin2, ui->lineErgLatDez1,
                            ui->lineErgLonDez1, ui->lineErgLatDez2, ui->lineErgLonDez2})
        feld->clear();
}

QString MainNav::dezimalText(double wert)
{
    return Zahlen::kurz(wert, 6);
}

// Needs no widgets, only the texts. Missing input is reported before invalid input, so a
// half-filled form gets the request to complete it. For S, 33, 51 and 54 the value is 33 + (51 +
// 54 / 60) / 60 = 33.865, and the direction adds the minus sign.
MainNav::Koordinate MainNav::umrechnen(const GradEingabe &breite, const GradEingabe &laenge, bool mitSekunden)
{
    if (unvollstaendig(breite, mitSekunden) || unvollstaendig(laenge, mitSekunden))
        return {Rechnung::Leer, {}, {}};
    const std::optional<double> lat = dezimalGrad(breite, 90, mitSekunden);
    const std::optional<double> lon = dezimalGrad(laenge, 180, mitSekunden);
    if (!lat || !lon)
        return {Rechnung::Ungueltig, {}, {}};
    // Only the listed letters and the minus sign make a value negative; any other direction text
    // counts as north or east.
    const bool sued = QStringList{"S", "s", "-"}.contains(breite.richtung);
    const bool west = QStringList{"W", "w", "-"}.contains(laenge.richtung);
    return {Rechnung::Ok, (sued ? "-" : "") + dezimalText(*lat), (west ? "-" : "") + dezimalText(*lon)};
}

// Both error cases leave the previous results and coordinates untouched. On success the values go
// to the result fields of the method used and also straight into the place's coordinate fields,
// where the next save picks them up.
void MainNav::rechnungUebernehmen(const Koordinate &k, bool mitSekunden)
{
    if (k.status == Rechnung::Leer) {
        melden->zeigen(
            Meldung::Art::Warnung,
            mitSekunden ? tr("Bitte alle Felder ausfüllen:\nHimmelsrichtung, Grad, Minuten und Sekunden\nfür Breite "
                             "und Länge.")
                        : tr("Bitte alle Felder ausfüllen:\nHimmelsrichtung, Grad und Minuten\nfür Breite und Länge."));
        return;
    }
    if (k.status == Rechnung::Ungueltig) {
        melden->zeigen(Meldung::Art::Warnung,
                       mitSekunden
                           ? tr("Ungültige Eingabe:\nBreite max. 90°, Länge max. 180°.\nMinuten und Sekunden jeweils "
                                "kleiner als 60.\nDezimalwerte mit Komma eingeben (z.B. 31,5).")
                           : tr("Ungültige Eingabe:\nBreite max. 90°, Länge max. 180°.\nMinuten kleiner als "
                                "60.\nDezimalwerte mit Komma eingeben (z.B. 34,198)."));
        return;
    }
    (mitSekunden ? ui->lineErgLatDez1 : ui->lineErgLatDez2)->setText(k.lat);
    ui->lineLat->setText(k.lat);
    (mitSekunden ? ui->lineErgLonDez1 : ui->lineErgLonDez2)->setText(k.lon);
    ui->lineLon->setText(k.lon);
}

void MainNav::nav_rech1()
{
    rechnungUebernehmen(umrechnen({ui->lineNordSued1->text(), ui->lineLatGrad1->text(), ui->lineLatMin1->text(),
                                   ui->lineLatSek1->text()},
                                  {ui->lineOstWest1->text(), ui->lineLonGrad1->text(), ui->lineLonMin1->text(),
                                   ui->lineLonSek1->text()},
                                  true),
                        true);
}

void MainNav::nav_rech2()
{
    // The seconds are passed empty and are not looked at, because the last argument selects the
    // decimal-minutes method.
    rechnungUebernehmen(
        umrechnen({ui->lineNordSued2->text(), ui->lineLatGrad2->text(), ui->lineLatMin2->text(), QString()},
                  {ui->lineOstWest2->text(), ui->lineLonGrad2->text(), ui->lineLonMin2->text(), QString()}, false),
        false);
}

// ---------------------------------------------------------------- position

void MainNav::keinePositionZeigen()
{
    ui->labelNavInfo3->setText(roterHinweis(tr("Eine automatische Standortbestimmung ist nicht möglich;"),
                                            tr("Bitte die Positionsdaten manuell eingeben")));
    ui->labelNavInfo3->show();
}

void MainNav::position_get()
{
    QGeoPositionInfoSource *quelle = Positionsquelle::erzeugen(this);
    if (!quelle) {
        keinePositionZeigen();
        melden->zeigen(
            Meldung::Art::Warnung,
            tr("Es konnte keine automatische Position berechnet werden\n Bitte die Daten händisch eingeben"));
        return;
    }
    // Connected before the request, so that neither a quick answer nor an early error is missed.
    connect(quelle, &QGeoPositionInfoSource::positionUpdated, this, &MainNav::positionUpdated);
    connect(quelle, &QGeoPositionInfoSource::errorOccurred, this, &MainNav::position_error);
    ui->labelGenau->show();
    ui->lineGenau->show();
    // Asks for a single position; a timeout of 0 leaves the waiting time to the source.
    quelle->requestUpdate(0);
}

std::array<QString, 4> MainNav::positionsTexte(const QGeoPositionInfo &info)
{
    const QGeoCoordinate c = info.coordinate();
    const double genau = info.attribute(QGeoPositionInfo::HorizontalAccuracy);
    // A position without altitude reports it as NaN, which becomes an empty field instead of a
    // number.
    return {dezimalText(c.latitude()), dezimalText(c.longitude()), QString::number(genau, 'g', 6),
            std::isnan(c.altitude()) ? QString() : dezimalText(c.altitude())};
}

// Overwrites whatever was typed, including the altitude, which ends up empty when the position has
// none. The accuracy is for display only, as nav_auslesen does not read it.
void MainNav::positionUpdated(const QGeoPositionInfo &info)
{
    const std::array<QString, 4> texte = positionsTexte(info);
    ui->lineLat->setText(texte[0]);
    ui->lineLon->setText(texte[1]);
    ui->lineGenau->setText(texte[2]);
    ui->lineHoehe->setText(texte[3]);
}

// Shows the hint in the form without a message box and leaves the coordinate fields as they are,
// so typed values survive a failed request.
void MainNav::position_error()
{
    keinePositionZeigen();
}
