/*
 * Attaches photos and documents to records. Picked files wait as paths in pfadFoto and pfadText
 * until foto_speichern or foto_upd copies them into two folders and writes their names as lists
 * into one tblfotos row, whose id goes back to the caller. foto_edit and text_edit load such a
 * row, and double-clicks then mark stored names for removal or drop pending picks. Copies are made
 * before the row is written and taken back if that fails, while files of removed names go only
 * after the write. Both sides share isEditMode and the loaded id, which is kept in labelFoto_id.
 */
#include "mainfoto.h"
#include "ui_mainfoto.h"

#include "bildschirm.h"
#include "dateiliste.h"
#include "dbhelfer.h"
#include "meldung.h"
#include "pfade.h"
#include "stammdaten.h"
#include "wertzeilen.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QImageReader>
#include <QLayout>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QUrl>

namespace {
// Full path of a pick that is not stored yet; stored names carry no path.
constexpr int RolleAuswahlPfad = Qt::UserRole + 1;
// File name of a text cell in the text gallery (header cells carry none).
constexpr int RolleGalerieText = Qt::UserRole + 2;

// These are the real column names of tblfotos. They go into SQL text and tell DateiListe which
// column to look a file name up in, so they must match the table.
const QString SPALTE_FOTOS = QStringLiteral("foto_liste");
const QString SPALTE_TEXTE = QStringLiteral("foto_texte");

// German plural ending for the status line: 1 gives "1 Foto", 2 gives "2 Fotos". The same ending
// serves "PDF".
QString mehrzahl(int anzahl)
{
    return anzahl == 1 ? QString() : QStringLiteral("s");
}

QStandardItem *textItem(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

QStandardItem *bildItem(const QPixmap &bild)
{
    auto *item = new QStandardItem;
    item->setData(bild, Qt::DecorationRole);
    item->setEditable(false);
    return item;
}

// Names of marks that the list really holds, taken out of it.
QStringList markierteEntfernen(QString *liste, const QStringList &marken)
{
    // Marks that the list does not hold are passed over, so the result names only what was really
    // taken out. With the list a, b and the marks b, c the list becomes a and the result is b.
    // foto_upd uses the result to decide which files may be deleted.
    QStringList entfernt;
    for (const QString &name : marken) {
        if (!DateiListe::enthaelt(*liste, name))
            continue;
        *liste = DateiListe::entfernen(*liste, name);
        entfernt << name;
    }
    return entfernt;
}
} // namespace

// Builds the page with every frame that depends on a choice hidden; the show, edit and gallery
// methods open them again as needed.
MainFoto::MainFoto(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainFoto)
{
    ui->setupUi(this);

    // File names are appended directly to these two paths, as in pfadFotos + name, so both must
    // end with a separator.
    pfadFotos = Pfade::pdfFotos();
    pfadTexte = Pfade::pdfTexte();
    QDir().mkpath(pfadFotos);
    QDir().mkpath(pfadTexte);

    // The models and the message helper get no parent, so Qt does not free them; the destructor
    // has to.
    modelFotoAuswahl = new QStandardItemModel;
    modelFotoGalerie = new QStandardItemModel;
    modelTextAuswahl = new QStandardItemModel;
    modelTextGalerie = new QStandardItemModel;
    melden = new Meldung(nullptr);

    ui->tableFotoZeigen->setModel(modelFotoAuswahl);
    ui->tableFotoGalerie->setModel(modelFotoGalerie);
    ui->listTextAuswahl->setModel(modelTextAuswahl);
    ui->listTextGalerie->setModel(modelTextGalerie);
    // A double-click chooses an entry; it must not open an editor on the name.
    for (QAbstractItemView *v : {static_cast<QAbstractItemView *>(ui->tableFotoZeigen),
                                 static_cast<QAbstractItemView *>(ui->tableFotoGalerie),
                                 static_cast<QAbstractItemView *>(ui->listTextAuswahl),
                                 static_cast<QAbstractItemView *>(ui->listTextGalerie)})
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);

    connect(ui->pushFotoAuswahl, &QPushButton::clicked, this, &MainFoto::foto_open);
    connect(ui->pushTextAuswahl, &QPushButton::clicked, this, &MainFoto::text_open);
    connect(ui->pushFotoDelOk, &QPushButton::clicked, this, &MainFoto::foto_del);
    connect(ui->pushFotoEdit, &QPushButton::clicked, this, &MainFoto::foto_zeigen);
    connect(ui->pushFotoOrt, &QPushButton::clicked, this, &MainFoto::foto_andererOrt);
    connect(ui->pushTextDelOk, &QPushButton::clicked, this, &MainFoto::text_del);
    connect(ui->pushPdfEdit, &QPushButton::clicked, this, &MainFoto::pdf_zeigen);
    connect(ui->pushPdfOrt, &QPushButton::clicked, this, &MainFoto::pdf_andererOrt);
    connect(ui->tableFotoZeigen, &QAbstractItemView::doubleClicked, this, &MainFoto::delFoto_edit);
    // Two slots hang on this double-click and run in the order they are connected. delText_edit
    // may take the row of a pending pick out of the model, so pdf_edit has to look the item up
    // again and cope with finding none.
    connect(ui->listTextAuswahl, &QAbstractItemView::doubleClicked, this, &MainFoto::delText_edit);
    connect(ui->listTextAuswahl, &QAbstractItemView::doubleClicked, this, &MainFoto::pdf_edit);
    connect(ui->listTextGalerie, &QAbstractItemView::doubleClicked, this, &MainFoto::textGalerie_oeffnen);

    for (QWidget *w : {static_cast<QWidget *>(ui->frameFoto), static_cast<QWidget *>(ui->frameText),
                       static_cast<QWidget *>(ui->frameFotoDel), static_cast<QWidget *>(ui->frameTextDel),
                       static_cast<QWidget *>(ui->labelFoto_id), static_cast<QWidget *>(ui->labelFoto_id_f),
                       static_cast<QWidget *>(ui->frameFotoZeigen), static_cast<QWidget *>(ui->frameFotoGalerie),
                       static_cast<QWidget *>(ui->frameTextGalerie), static_cast<QWidget *>(ui->framePdfEdit),
                       static_cast<QWidget *>(ui->frameFotoEdit), static_cast<QWidget *>(ui->labelFotoEdit)})
        w->hide();

    status_update();
}

MainFoto::~MainFoto()
{
    // This frees only the structure of pointers; the widgets themselves are children of the window
    // and go later with the base class. The views let go of a model when it is destroyed, so the
    // models may be deleted before them.
    delete ui;
    delete melden;
    delete modelFotoAuswahl;
    delete modelFotoGalerie;
    delete modelTextAuswahl;
    delete modelTextGalerie;
}

// ---- sides and hints ----

void MainFoto::fotoText_close()
{
    ui->frameFoto->show();
    ui->frameText->hide();
}

void MainFoto::foto_show()
{
    // The delete frame is closed on switching sides, so a removal has to be started by a fresh
    // double-click on a photo.
    ui->frameFoto->show();
    ui->frameText->hide();
    ui->frameFotoDel->hide();
    ui->labelFotoDel->hide();
}

void MainFoto::text_show()
{
    ui->frameText->show();
    ui->frameFoto->hide();
    ui->frameTextDel->hide();
}

void MainFoto::foto_text_show()
{
    ui->frameText->show();
    ui->frameFoto->hide();
    ui->frameFotoDel->hide();
    ui->frameTextDel->hide();
}

void MainFoto::edit_hinweis_setzen(const QString &hinweis)
{
    ui->labelEditHinweis->setText(hinweis);
}

// ---- picking ----

void MainFoto::fotoSpalteSetzen(int spalte, const QString &name, const QString &pfad, const QPixmap &bild)
{
    // Each photo takes one column, with the name in row 0 and the picture in row 1. The path role
    // on the name item is the only thing that tells a pending pick from a stored photo: foto_open
    // passes a path, foto_edit an empty one.
    QStandardItem *namensItem = textItem(name);
    if (!pfad.isEmpty())
        namensItem->setData(pfad, RolleAuswahlPfad);
    modelFotoAuswahl->setItem(0, spalte, namensItem);
    modelFotoAuswahl->setItem(1, spalte, bildItem(bild));
}

void MainFoto::foto_open()
{
    ui->frameFotoZeigen->show();
    const QStringList pfade = QFileDialog::getOpenFileNames(this, tr("Bilddateien auswählen"), QDir::homePath(),
                                                            tr("Bilddateien(*.png *.jpg *.bmp)"));
    if (pfade.isEmpty())
        return;
    // New picks go behind the columns already there. With 2 photos shown and 3 picked, they land
    // in columns 2, 3 and 4, so stored photos keep their positions.
    const int erste = modelFotoAuswahl->columnCount();
    for (int i = 0; i < pfade.size(); ++i)
        fotoSpalteSetzen(erste + i, QFileInfo(pfade[i]).fileName(), pfade[i], pixmapLaden(pfade[i], 250));
    ui->tableFotoZeigen->setModel(modelFotoAuswahl);
    ui->tableFotoZeigen->resizeColumnsToContents();
    ui->tableFotoZeigen->resizeRowsToContents();
    // Has to follow resizeRowsToContents, which would otherwise replace the fixed height of the
    // name row.
    ui->tableFotoZeigen->setRowHeight(0, 50);

    listFoto += foto_text_gesamt(pfade);
    // This path list, not the table model, is what gets stored later. Whoever changes one must
    // change the other, as foto_auswahl_entf does.
    pfadFoto += pfade;
    status_update();
}

void MainFoto::text_open()
{
    ui->frameTextZeigen->show();
    const QStringList pfade = QFileDialog::getOpenFileNames(
        this, tr("Textdateien auswählen"), QDir::homePath(),
        tr("Textdateien(*.pdf *.doc *.docx *.xls *.xlsx *.odt *.ods *.txt)"));
    if (pfade.isEmpty())
        return;
    // Documents are listed one per row, so new picks are appended below the last row, behind any
    // stored names.
    const int erste = modelTextAuswahl->rowCount();
    for (int i = 0; i < pfade.size(); ++i) {
        QStandardItem *item = textItem(QFileInfo(pfade[i]).fileName());
        // Marks the entry as a pending pick. delText_edit and pdf_edit test whether this role is
        // set, and text_auswahl_entf reads the path back from it.
        item->setData(pfade[i], RolleAuswahlPfad);
        modelTextAuswahl->setItem(erste + i, 0, item);
    }
    ui->listTextAuswahl->setModel(modelTextAuswahl);

    listText += foto_text_gesamt(pfade);
    pfadText += pfade;
    status_update();
}

QString MainFoto::foto_text_gesamt(QStringList dateiPfad)
{
    return DateiListe::ausPfaden(dateiPfad);
}

QString MainFoto::statusText(int fotos, int texte)
{
    // Counts only pending picks, not files already stored. Two photos and one document give "2
    // Fotos und 1 PDF vorgemerkt" behind the check mark; with no picks the text is empty and the
    // labels go blank.
    const QString haken = QString(QChar(0x2713));
    if (fotos >= 1 && texte >= 1)
        return haken
               + QStringLiteral(" %1 Foto%2 und %3 PDF%4 vorgemerkt")
                     .arg(QString::number(fotos), mehrzahl(fotos), QString::number(texte), mehrzahl(texte));
    if (fotos >= 1)
        return haken + QStringLiteral(" %1 Foto%2 vorgemerkt").arg(QString::number(fotos), mehrzahl(fotos));
    if (texte >= 1)
        return haken + QStringLiteral(" %1 PDF%2 vorgemerkt").arg(QString::number(texte), mehrzahl(texte));
    return QString();
}

void MainFoto::status_update()
{
    // Both sides show the same total, so a pick made on one side stays visible after switching to
    // the other. Has to be called after each change to pfadFoto or pfadText.
    const QString text = statusText(pfadFoto.size(), pfadText.size());
    ui->labelStatusFoto->setText(text);
    ui->labelStatusText->setText(text);
}

QPixmap MainFoto::pixmapLaden(const QString &pfad, int groesse)
{
    // The result fits into a square of groesse and keeps its proportions, and small pictures are
    // enlarged too: at 250 both 1000 x 500 and 100 x 50 become 250 x 125.
    QImageReader leser(pfad);
    const QImage bild = pfad.isEmpty() ? QImage() : leser.read();
    if (bild.isNull()) {
        // A missing or unreadable picture becomes a transparent square of the full size, so its
        // cell still has room and can be double-clicked.
        QPixmap leer(groesse, groesse);
        leer.fill(Qt::transparent);
        return leer;
    }
    return QPixmap::fromImage(bild.scaled(groesse, groesse, Qt::KeepAspectRatio, Qt::FastTransformation));
}

// Replaces the target only once the new copy is complete, so a failed copy keeps the old file.
bool MainFoto::fotoKopieren(const QString &quelle, const QString &ziel)
{
    const QString zwischen = ziel + ".kavi-neu";
    // QFile::copy does not overwrite, so a temporary file left by an earlier run would make the
    // next copy fail.
    QFile::remove(zwischen);
    if (!QFile::copy(quelle, zwischen))
        return false;
    // QFile::rename refuses an existing target, so the old file has to be removed just before. If
    // either step fails, the temporary copy is cleaned up.
    if ((QFileInfo::exists(ziel) && !QFile::remove(ziel)) || !QFile::rename(zwischen, ziel)) {
        QFile::remove(zwischen);
        return false;
    }
    return true;
}

QPixmap MainFoto::vorschau(const QString &name, int groesse) const
{
    // A name that DateiListe::sichererName refuses is never joined to the folder; the empty path
    // makes pixmapLaden return its transparent square.
    return pixmapLaden(DateiListe::sichererName(name) ? pfadFotos + name : QString(), groesse);
}

// ---- storing ----

QVariant MainFoto::listenWert(const QString &liste)
{
    // An empty list is stored as NULL, not as empty text. The trip galleries select with IS NOT
    // NULL and depend on this to pass over sets without photos or without documents.
    return DateiListe::lesen(liste).isEmpty() ? QVariant() : QVariant(liste);
}

void MainFoto::fehlerMelden(const QString &text)
{
    // foto_speichern returns an empty id both when nothing was picked and when storing failed, and
    // foto_upd returns the loaded id on failure. This flag is what tells the cases apart; both
    // methods reset it when they start.
    speicherFehler = true;
    melden->zeigen(Meldung::Art::Kritisch, text);
}

MainFoto::Ablage MainFoto::ablegen(const QStringList &pfade, const QString &ordner, const QString &spalte)
{
    // Copies all picks of one side or keeps none. If the third of three files fails, the first two
    // are taken back, the user is told and ok is false, so callers must test ok before they use
    // the names.
    Ablage ablage;
    ablage.ordner = ordner;
    ablage.spalte = spalte;
    if (pfade.isEmpty())
        return ablage;
    for (const QString &pfad : pfade) {
        bool kopiert = false;
        const QString name = DateiListe::ablegen(pfad, ordner, &kopiert);
        if (name.isEmpty()) {
            ablage.ok = false;
            ablageZuruecknehmen(ablage);
            fehlerMelden(tr("Die Datei konnte nicht gespeichert werden:\n%1").arg(pfad));
            return ablage;
        }
        ablage.namen << name;
        // Only files that this call created are noted here. A file that was already in the folder
        // may belong to other sets and must survive when the storing is undone.
        if (kopiert)
            ablage.neuAngelegt << name;
    }
    return ablage;
}

void MainFoto::ablageZuruecknehmen(const Ablage &ablage)
{
    unbenannteLoeschen(ablage.neuAngelegt, ablage.ordner, ablage.spalte);
}

void MainFoto::unbenannteLoeschen(const QStringList &namen, const QString &ordner, const QString &spalte)
{
    // A file is deleted only through a check against its column in tblfotos, because several sets
    // can name the same file. The table must therefore be up to date before this runs; a row that
    // still lists the name keeps the file.
    for (const QString &name : namen)
        DateiListe::entfernenWennUngenannt(ordner, name, "tblfotos", spalte);
}

QString MainFoto::satzFindenOderAnlegen(const QString &fotos, const QString &texte)
{
    // An existing row with the same two lists can be reused, so several records may share one set
    // id. That is why geaendertSchreiben counts the users before it changes a row.
    return DbHelfer::findenOderEinfuegen("tblfotos", "foto_id",
                                         {{SPALTE_FOTOS, listenWert(fotos)}, {SPALTE_TEXTE, listenWert(texte)}});
}

QString MainFoto::foto_speichern()
{
    // Stores the pending picks as a set and returns its id. The picks themselves stay in pfadFoto
    // and pfadText until foto_clear and text_clear empty them.
    speicherFehler = false;
    letzteAblage.clear();
    if (pfadFoto.isEmpty() && pfadText.isEmpty())
        return QString();
    const Ablage fotos = ablegen(pfadFoto, pfadFotos, SPALTE_FOTOS);
    if (!fotos.ok)
        return QString();
    const Ablage texte = ablegen(pfadText, pfadTexte, SPALTE_TEXTE);
    if (!texte.ok) {
        // ablegen has already taken back its own documents, but the photos stored just before are
        // left to this method.
        ablageZuruecknehmen(fotos);
        return QString();
    }
    const QString id = satzFindenOderAnlegen(DateiListe::schreiben(fotos.namen), DateiListe::schreiben(texte.namen));
    if (id.isEmpty()) {
        ablageZuruecknehmen(fotos);
        ablageZuruecknehmen(texte);
        fehlerMelden(tr("Der Datensatz konnte NICHT gespeichert werden"));
        return id;
    }
    // Remembered so that the caller can still undo the copies with ablage_zuruecknehmen if its own
    // record cannot be saved. foto_clear and text_clear empty this, so the undo has to come before
    // them.
    letzteAblage = {fotos, texte};
    return id;
}

void MainFoto::ablage_zuruecknehmen()
{
    for (const Ablage &ablage : std::as_const(letzteAblage))
        ablageZuruecknehmen(ablage);
    // Once emptied, a second call finds nothing left to take back.
    letzteAblage.clear();
}

bool MainFoto::satzLesen(const QString &id, Satz *satz, bool *gefunden)
{
    // The return value says only whether the query ran. A missing row also returns true, with
    // gefunden set to false and satz left as it was.
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q, "SELECT foto_liste, foto_texte FROM tblfotos WHERE foto_id = ?", {id},
                              "MainFoto::satzLesen"))
        return false;
    *gefunden = q.next();
    if (*gefunden) {
        satz->fotos = q.value(0).toString();
        satz->texte = q.value(1).toString();
    }
    return true;
}

QString MainFoto::geladeneId() const
{
    // The label doubles as the store for the id of the loaded set. When it is empty, a null
    // QString is returned.
    const QString id = ui->labelFoto_id->text();
    return id.isEmpty() ? QString() : id;
}

// Writes the changed lists of the loaded set id (empty when none). Only this record uses the set:
// it is changed in place, or dropped when nothing is left. No set yet, or one that other records
// still show: the record gets a set of its own. Returns the record's set id, null when it has none.
QString MainFoto::geaendertSchreiben(const QString &id, const QString &fotos, const QString &texte, bool *ok)
{
    // Only names count here: if both lists hold none, the set has nothing left to show and needs
    // no row.
    const bool leer = DateiListe::lesen(fotos).isEmpty() && DateiListe::lesen(texte).isEmpty();
    const int nutzer = id.isEmpty() ? 0 : Wertzeilen::nutzer(Wertzeilen::Art::Fotos, id);
    *ok = true;
    // The count includes the record being edited, so 1 means nobody else shows the set and 0 that
    // no record does yet. A negative count gives no such assurance, and the set is then treated as
    // shared and left untouched.
    if (!id.isEmpty() && nutzer >= 0 && nutzer <= 1) {
        QSqlQuery q;
        if (leer) {
            *ok = DbHelfer::ausfuehren(q, "DELETE FROM tblfotos WHERE foto_id = ?", {id}, "MainFoto::foto_upd");
            // The id is empty here whether or not the DELETE worked, so the caller must look at ok
            // before it uses the result.
            return QString();
        }
        *ok = DbHelfer::ausfuehren(q, "UPDATE tblfotos SET foto_liste = ?, foto_texte = ? WHERE foto_id = ?",
                                   {listenWert(fotos), listenWert(texte), id}, "MainFoto::foto_upd");
        return id;
    }
    // The shared row stays for the other records; this one simply ends up without a set.
    if (leer)
        return QString();
    const QString eigene = satzFindenOderAnlegen(fotos, texte);
    *ok = !eigene.isEmpty();
    return eigene;
}

QString MainFoto::foto_upd()
{
    speicherFehler = false;
    // Applies the marks and the pending picks to the loaded set and returns the id the record
    // should now hold. This can differ from the loaded one, or be empty, so the caller has to save
    // it. On failure the loaded id comes back and speicherFehler is set.
    const QString geladen = geladeneId();
    QString id = geladen;
    const bool markiert = !pfadZuLoeschen.isEmpty() || !pfadZuLoeschenText.isEmpty();
    if (!markiert && pfadFoto.isEmpty() && pfadText.isEmpty())
        return id;

    Satz alt;
    if (!id.isEmpty()) {
        bool gefunden = false;
        if (!satzLesen(id, &alt, &gefunden)) {
            fehlerMelden(tr("Der Datensatz konnte NICHT gespeichert werden"));
            return geladen;
        }
        // The row has vanished meanwhile. The lists then start empty and geaendertSchreiben gives
        // the record a new set.
        if (!gefunden)
            id = QString();
    }

    QString fotos = alt.fotos.toString();
    QString texte = alt.texte.toString();
    // Marked names come out before new ones go in, so a name that is both marked and stored again
    // ends up in the list and its file stays in use.
    const QStringList wegFotos = markierteEntfernen(&fotos, pfadZuLoeschen);
    const QStringList wegTexte = markierteEntfernen(&texte, pfadZuLoeschenText);
    pfadZuLoeschen.clear();
    pfadZuLoeschenText.clear();

    const Ablage neueFotos = ablegen(pfadFoto, pfadFotos, SPALTE_FOTOS);
    if (!neueFotos.ok)
        return geladen;
    const Ablage neueTexte = ablegen(pfadText, pfadTexte, SPALTE_TEXTE);
    if (!neueTexte.ok) {
        ablageZuruecknehmen(neueFotos);
        return geladen;
    }
    int doppeltFoto = 0;
    int doppeltText = 0;
    if (!neueFotos.namen.isEmpty())
        fotos = DateiListe::zusammenfuehren(fotos, neueFotos.namen, &doppeltFoto);
    if (!neueTexte.namen.isEmpty())
        texte = DateiListe::zusammenfuehren(texte, neueTexte.namen, &doppeltText);
    // This is only a notice. The merged list holds the name once and saving goes on.
    if (doppeltFoto + doppeltText > 0)
        melden->zeigen(Meldung::Art::Warnung,
                       tr("Die Datei ist schon bei diesem Datensatz gespeichert\n Das Duplikat wird entfernt"));

    // Reached when there were no picks and no mark matched a stored name; the row needs no write
    // then.
    if (wegFotos.isEmpty() && wegTexte.isEmpty() && neueFotos.namen.isEmpty() && neueTexte.namen.isEmpty())
        return id;

    bool ok = false;
    const QString ergebnis = geaendertSchreiben(id, fotos, texte, &ok);
    if (!ok) {
        // Only the new copies are undone. The files of marked names have not been touched yet, so
        // the old row still finds all of its files.
        ablageZuruecknehmen(neueFotos);
        ablageZuruecknehmen(neueTexte);
        fehlerMelden(tr("Der Datensatz konnte NICHT gespeichert werden"));
        return geladen;
    }
    // Must come after the row is written; before that the old list would still name these files
    // and the check would keep them.
    unbenannteLoeschen(wegFotos, pfadFotos, SPALTE_FOTOS);
    unbenannteLoeschen(wegTexte, pfadTexte, SPALTE_TEXTE);
    return ergebnis;
}

bool MainFoto::satz_freigeben(const QString &id)
{
    // Called when a record gives up its set. True means nothing stands in the way: no id, no such
    // row, row deleted, or row kept for other users. False means that reading or releasing failed.
    if (id.isEmpty())
        return true;
    // The lists are read first: once the set is gone they name the files that may go with it.
    Satz satz;
    bool gefunden = false;
    if (!satzLesen(id, &satz, &gefunden))
        return false;
    if (!gefunden)
        return true;
    const Wertzeilen::Freigabe freigabe = Wertzeilen::freigebenStreng(Wertzeilen::Art::Fotos, id);
    // Files may go only when the row was really deleted; a row that was kept still needs them.
    if (freigabe != Wertzeilen::Freigabe::Geloescht)
        return freigabe == Wertzeilen::Freigabe::Behalten;
    unbenannteLoeschen(DateiListe::lesen(satz.fotos.toString()), pfadFotos, SPALTE_FOTOS);
    unbenannteLoeschen(DateiListe::lesen(satz.texte.toString()), pfadTexte, SPALTE_TEXTE);
    return true;
}

// ---- clearing ----

void MainFoto::foto_clear()
{
    // Edit mode and the loaded id belong to both sides, so clearing the photo side also ends the
    // editing of documents, and text_clear does the same in reverse. Pending picks are cleared
    // separately by each.
    isEditMode = false;
    letzteAblage.clear();
    ui->labelFotoEdit->hide();
    ui->frameFotoZeigen->hide();
    ui->frameFotoDel->hide();
    ui->frameFotoEdit->hide();
    pfadFoto.clear();
    pfadZuLoeschen.clear();
    listFoto.clear();
    modelFotoAuswahl->clear();
    modelFotoGalerie->clear();
    ui->labelFoto_id->clear();
    ui->frameFoto->hide();
    ui->frameFotoGalerie->hide();
    status_update();
    edit_hinweis_setzen(QString());
}

void MainFoto::text_clear()
{
    isEditMode = false;
    letzteAblage.clear();
    ui->frameTextZeigen->hide();
    ui->frameTextDel->hide();
    ui->framePdfEdit->hide();
    pfadText.clear();
    pfadZuLoeschenText.clear();
    listText.clear();
    modelTextAuswahl->clear();
    modelTextGalerie->clear();
    ui->labelFoto_id->clear();
    // takeAt hands over the layout item, so it is deleted here. Deleting the item of a widget
    // leaves the widget alive, which is why labelPdfShow can be added again afterwards.
    QLayout *layout = ui->framePdfShow->layout();
    while (QLayoutItem *item = layout->takeAt(0))
        delete item;
    layout->addWidget(ui->labelPdfShow);
    ui->frameTextGalerie->hide();
    status_update();
}

// ---- stored sets: loading and choosing ----

QString MainFoto::gespeicherteListe(const QString &id, const QString &spalte)
{
    // The column name is joined into the SQL because a placeholder can stand only for a value;
    // callers pass one of the SPALTE constants. An empty id, a failed query and a missing row all
    // give an empty result, so foto_upd uses satzLesen, which keeps them apart.
    QSqlQuery q;
    if (id.isEmpty()
        || !DbHelfer::ausfuehren(q, "SELECT " + spalte + " FROM tblfotos WHERE foto_id = ?", {id},
                                 "MainFoto::gespeicherteListe")
        || !q.next())
        return QString();
    return q.value(0).toString();
}

void MainFoto::foto_edit(const QString &id)
{
    isEditMode = true;
    ui->labelFotoEdit->show();
    ui->tableFotoZeigen->horizontalHeader()->hide();
    ui->frameFotoZeigen->show();
    ui->frameFotoDel->hide();
    modelFotoAuswahl->clear();
    modelFotoGalerie->clear();
    // From here on foto_del and foto_upd work on this set, as they read the id back from the
    // label.
    ui->labelFoto_id->setText(id);

    const QStringList namen = DateiListe::lesen(gespeicherteListe(id, SPALTE_FOTOS));
    // The empty path leaves the pick role unset, so a double-click offers these photos for marking
    // rather than dropping them from the selection.
    for (int i = 0; i < namen.size(); ++i)
        fotoSpalteSetzen(i, namen[i], QString(), vorschau(namen[i], 250));
    ui->tableFotoZeigen->setModel(modelFotoAuswahl);
    ui->tableFotoZeigen->resizeColumnsToContents();
    ui->tableFotoZeigen->setRowHeight(0, 20);
    ui->tableFotoZeigen->resizeRowToContents(1);
}

void MainFoto::text_edit(const QString &id)
{
    isEditMode = true;
    ui->frameTextZeigen->show();
    ui->frameTextDel->hide();
    modelTextAuswahl->clear();
    modelTextGalerie->clear();
    ui->labelFoto_id->setText(id);

    const QStringList namen = DateiListe::lesen(gespeicherteListe(id, SPALTE_TEXTE));
    for (int i = 0; i < namen.size(); ++i)
        modelTextAuswahl->setItem(i, 0, textItem(namen[i]));
    ui->listTextAuswahl->setModel(modelTextAuswahl);
}

std::array<QString, 3> MainFoto::delFoto_edit(const QModelIndex &index)
{
    // The name is always taken from row 0, so a double-click on the picture below works as well.
    const QStandardItem *item = modelFotoAuswahl->item(0, index.column());
    // Picks, also those made while a stored set is open, are taken out of the selection.
    if (!isEditMode || (item && item->data(RolleAuswahlPfad).isValid())) {
        foto_auswahl_entf(index);
        return arrFoto;
    }
    if (!item)
        return arrFoto;
    ui->frameFotoDel->show();
    ui->frameFotoEdit->show();
    ui->labelFotoDel->show();
    const int spalte = index.column();
    const QString name = item->text();
    Bildschirm::textVonVorn(ui->lineFotoEdit, name);
    fotoPfad_edit(name);
    const QString liste = gespeicherteListe(ui->labelFoto_id->text(), SPALTE_FOTOS);
    // Keeps the stored list, the chosen name and its column for foto_del. The name stays empty if
    // the stored list does not hold it, and foto_del then does nothing.
    arrFoto = {liste, DateiListe::enthaelt(liste, name) ? name : QString(), QString::number(spalte)};
    return arrFoto;
}

std::array<QString, 3> MainFoto::delText_edit(const QModelIndex &index)
{
    const QStandardItem *item = modelTextAuswahl->item(index.row(), 0);
    // As with the photos, a pending pick is dropped after a question, while a stored document is
    // only offered for removal.
    if (!isEditMode || (item && item->data(RolleAuswahlPfad).isValid())) {
        text_auswahl_entf(index);
        return arrText;
    }
    if (!item)
        return arrText;
    ui->frameTextDel->show();
    const int zeile = index.row();
    const QString name = item->text();
    const QString liste = gespeicherteListe(ui->labelFoto_id->text(), SPALTE_TEXTE);
    arrText = {liste, DateiListe::enthaelt(liste, name) ? name : QString(), QString::number(zeile)};
    return arrText;
}

void MainFoto::pdf_edit(const QModelIndex &index)
{
    if (!isEditMode || index.model() != modelTextAuswahl)
        return;
    const QStandardItem *item = modelTextAuswahl->item(index.row(), index.column());
    // A pick is not stored yet, so there is nothing to open or copy.
    if (!item || item->data(RolleAuswahlPfad).isValid())
        return;
    ui->framePdfEdit->show();
    ui->frameTextDel->show();
    const QString name = item->text();
    // For a name that is refused the path stays empty, and pdf_zeigen and pdf_andererOrt then do
    // nothing.
    pdfStr = DateiListe::sichererName(name) ? pfadTexte + name : QString();
    Bildschirm::textVonVorn(ui->linePdfEdit, name);
}

void MainFoto::fotoPfad_edit(const QString &fotoGet)
{
    fotoStr = DateiListe::sichererName(fotoGet) ? pfadFotos + fotoGet : QString();
}

void MainFoto::foto_del()
{
    if (ui->labelFoto_id->text().isEmpty() || arrFoto[1].isEmpty())
        return;
    const int spalte = arrFoto[2].toInt();
    const QStandardItem *item = modelFotoAuswahl->item(0, spalte);
    // The position was noted at the double-click and columns may have moved since, so the column
    // goes only if it still shows the chosen name. The mark is set either way.
    if (item && item->text() == arrFoto[1])
        modelFotoAuswahl->removeColumn(spalte);
    // Only a mark: neither the row nor the file changes until foto_upd runs. Clearing the name
    // afterwards keeps a second click from marking it twice.
    pfadZuLoeschen << arrFoto[1];
    arrFoto[1].clear();
    ui->frameFotoDel->hide();
    ui->frameFotoEdit->hide();
    ui->lineFotoEdit->clear();
}

void MainFoto::text_del()
{
    if (ui->labelFoto_id->text().isEmpty() || arrText[1].isEmpty())
        return;
    const int zeile = arrText[2].toInt();
    const QStandardItem *item = modelTextAuswahl->item(zeile, 0);
    // The same check as in foto_del, by row: the entry is removed only if the chosen name still
    // stands there.
    if (item && item->text() == arrText[1])
        modelTextAuswahl->removeRow(zeile);
    pfadZuLoeschenText << arrText[1];
    arrText[1].clear();
    ui->frameTextDel->hide();
    ui->framePdfEdit->hide();
    ui->linePdfEdit->clear();
}

// ---- taking out pending picks ----

void MainFoto::foto_auswahl_entf(const QModelIndex &index)
{
    const int spalte = index.column();
    const QStandardItem *item = modelFotoAuswahl->item(0, spalte);
    if (!item || item->text().isEmpty() || !item->data(RolleAuswahlPfad).isValid())
        return;
    const QString name = item->text();
    const QString pfad = item->data(RolleAuswahlPfad).toString();
    if (!melden->frage(tr("Das Foto \"%1\"\naus der Auswahl entfernen?").arg(name)))
        return;
    modelFotoAuswahl->removeColumn(spalte);
    // Removes a single occurrence. If the same file was picked twice, the other column keeps its
    // path and is still stored.
    pfadFoto.removeOne(pfad);
    listFoto = foto_text_gesamt(pfadFoto);
    status_update();
}

void MainFoto::text_auswahl_entf(const QModelIndex &index)
{
    const int zeile = index.row();
    const QStandardItem *item = modelTextAuswahl->item(zeile, 0);
    if (!item || item->text().isEmpty() || !item->data(RolleAuswahlPfad).isValid())
        return;
    const QString name = item->text();
    const QString pfad = item->data(RolleAuswahlPfad).toString();
    if (!melden->frage(tr("Die Datei \"%1\"\naus der Auswahl entfernen?").arg(name)))
        return;
    modelTextAuswahl->removeRow(zeile);
    // The path comes from the item and not from the row number, because the rows of stored names
    // come first and shift the positions against pfadText.
    pfadText.removeOne(pfad);
    listText = foto_text_gesamt(pfadText);
    status_update();
}

// ---- opening and copying to the desktop ----

void MainFoto::foto_zeigen()
{
    if (!fotoStr.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(fotoStr));
}

void MainFoto::pdf_zeigen()
{
    if (!pdfStr.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(pdfStr));
}

void MainFoto::foto_andererOrt()
{
    aufDesktopKopieren(fotoStr, tr("Foto auf den Desktop kopiert:\n%1"), tr("Foto konnte nicht kopiert werden:\n%1"));
}

void MainFoto::pdf_andererOrt()
{
    aufDesktopKopieren(pdfStr, tr("PDF auf den Desktop kopiert:\n%1"), tr("PDF konnte nicht kopiert werden:\n%1"));
}

void MainFoto::aufDesktopKopieren(const QString &quelle, const QString &erfolg, const QString &fehler)
{
    if (quelle.isEmpty())
        return;
    // The copy keeps the stored file name, so an earlier copy on the desktop is replaced only
    // after the user agrees.
    const QString name = QFileInfo(quelle).fileName();
    const QString ziel = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + "/" + name;
    if (QFileInfo::exists(ziel)
        && !melden->frage(
            tr("Die Datei \"%1\"\nexistiert bereits auf dem Desktop.\nSoll sie überschrieben werden?").arg(name)))
        return;
    const bool ok = fotoKopieren(quelle, ziel);
    melden->zeigen(ok ? Meldung::Art::Info : Meldung::Art::Warnung, (ok ? erfolg : fehler).arg(name));
}

// ---- galleries ----

void MainFoto::fotoGalerieAnpassen()
{
    ui->tableFotoGalerie->setModel(modelFotoGalerie);
    ui->tableFotoGalerie->resizeColumnsToContents();
    ui->tableFotoGalerie->resizeRowsToContents();
    // Has to come after the rows were fitted to their contents, or the caption row would lose its
    // fixed height.
    ui->tableFotoGalerie->setRowHeight(0, 20);
}

void MainFoto::foto_galerieKon()
{
    ui->frameFotoGalerie->show();
    modelFotoGalerie->clear();
    modelFotoGalerie->setVerticalHeaderItem(0, new QStandardItem(tr("Name")));
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(q,
                              "SELECT tblkontakt.kon_id, tblkontakt.kon_nachname, tblkontakt.kon_vorname, "
                              "tblkontakt.foto_id_f, tblfotos.foto_liste FROM tblfotos INNER JOIN tblkontakt "
                              "ON tblfotos.foto_id = tblkontakt.foto_id_f",
                              {}, "MainFoto::foto_galerieKon"))
        return;
    // One column per contact, with the name in row 0 and the photos from row 1 down. The values
    // are read by position, so a change to the SELECT list has to be followed here.
    for (int spalte = 0; q.next(); ++spalte) {
        const QString name = q.value(1).toString() + ", " + q.value(2).toString();
        const QStringList fotos = DateiListe::lesen(q.value(4).toString());
        for (int i = 0; i < fotos.size(); ++i) {
            modelFotoGalerie->setItem(0, spalte, textItem(name));
            modelFotoGalerie->setItem(i + 1, spalte, bildItem(vorschau(fotos[i], 150)));
        }
    }
    fotoGalerieAnpassen();
}

void MainFoto::foto_galerieTrip(const QString &reise_id)
{
    modelFotoGalerie->clear();
    modelFotoGalerie->setVerticalHeaderItem(0, new QStandardItem(tr("Vivar")));
    modelFotoGalerie->setVerticalHeaderItem(1, new QStandardItem(tr("Ort")));
    modelFotoGalerie->setVerticalHeaderItem(2, new QStandardItem(tr("Datum")));
    ui->frameFotoGalerie->show();
    QSqlQuery q;
    if (!DbHelfer::ausfuehren(
            q,
            "SELECT tblereignis.erg_id, tblereignis.reise_id_f, tblereignis.ort_id_f, tblereignis.foto_id_f, "
            "tblereignis.erg_dat_von, tblorte.ort_bezeichnung, tblreise.reise_bezeichnung, tblfotos.foto_liste, "
            "tblfotos.foto_texte FROM tblereignis INNER JOIN tblreise ON tblreise.reise_id = tblereignis.reise_id_f "
            "INNER JOIN tblorte ON tblorte.ort_id = tblereignis.ort_id_f INNER JOIN tblfotos ON tblfotos.foto_id = "
            "tblereignis.foto_id_f WHERE tblereignis.reise_id_f = ? AND tblfotos.foto_liste IS NOT NULL",
            {reise_id}, "MainFoto::foto_galerieTrip"))
        return;
    for (int spalte = 0; q.next(); ++spalte) {
        const QStringList fotos = DateiListe::lesen(q.value(7).toString());
        // Rows 0 to 2 hold trip, place and date, so the photos start at row 3 and the third one
        // lands in row 5. The headings are set inside the loop, so an event whose list holds no
        // names gets none.
        for (int i = 0; i < fotos.size(); ++i) {
            modelFotoGalerie->setItem(0, spalte, textItem(Stammdaten::anzeige(q.value(6).toString())));
            modelFotoGalerie->setItem(1, spalte, textItem(q.value(5).toString()));
            modelFotoGalerie->setItem(2, spalte, textItem(q.value(4).toString()));
            modelFotoGalerie->setItem(i + 3, spalte, bildItem(vorschau(fotos[i], 150)));
        }
    }
    fotoGalerieAnpassen();
}

void MainFoto::text_galerie(const QString &reise_id)
{
    ui->frameTextGalerie->show();
    modelTextGalerie->clear();
    modelTextGalerie->setVerticalHeaderItem(0, new QStandardItem(tr("Vivar")));
    modelTextGalerie->setVerticalHeaderItem(1, new QStandardItem(tr("Datum")));
    modelTextGalerie->setVerticalHeaderItem(2, new QStandardItem(tr("Texte")));
    QSqlQuery q;
    const bool ok = DbHelfer::ausfuehren(
        q,
        "SELECT tblereignis.erg_id, tblereignis.reise_id_f, tblereignis.foto_id_f, tblereignis.erg_dat_von, "
        "tblreise.reise_bezeichnung, tblfotos.foto_texte FROM tblereignis INNER JOIN tblreise ON "
        "tblreise.reise_id = tblereignis.reise_id_f INNER JOIN tblfotos ON tblfotos.foto_id = tblereignis.foto_id_f "
        "WHERE tblereignis.reise_id_f = ? AND tblfotos.foto_texte IS NOT NULL",
        {reise_id}, "MainFoto::text_galerie");
    // If the query fails, the loop is skipped but the view is still set up, showing an empty
    // gallery.
    for (int spalte = 0; ok && q.next(); ++spalte) {
        const QStringList texte = DateiListe::lesen(q.value(5).toString());
        for (int i = 0; i < texte.size(); ++i) {
            modelTextGalerie->setItem(0, spalte, textItem(Stammdaten::anzeige(q.value(4).toString())));
            modelTextGalerie->setItem(1, spalte, textItem(q.value(3).toString()));
            QStandardItem *item = textItem(texte[i]);
            // Only file cells get this role. textGalerie_oeffnen reads the name from it and not
            // from the shown text, so a double-click on a trip name or date is not taken for a
            // file.
            item->setData(texte[i], RolleGalerieText);
            modelTextGalerie->setItem(i + 2, spalte, item);
        }
    }
    ui->listTextGalerie->setModel(modelTextGalerie);
    ui->listTextGalerie->resizeColumnsToContents();
    ui->listTextGalerie->resizeRowsToContents();
}

void MainFoto::textGalerie_oeffnen(const QModelIndex &index)
{
    if (index.model() != modelTextGalerie)
        return;
    const QString name = index.data(RolleGalerieText).toString();
    if (DateiListe::sichererName(name))
        QDesktopServices::openUrl(QUrl::fromLocalFile(pfadTexte + name));
}
