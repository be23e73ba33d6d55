#pragma once

#include <QMainWindow>
#include <QModelIndex>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

class Meldung;
class QStandardItemModel;

namespace Ui {
class MainFoto;
}

// Photos and text documents of one record, stored as one photo-text set (a row of tblfotos) whose
// files lie in PDF/Fotos/ and PDF/Texte/. Embedded as a tab page by the day-trip and contacts windows.
class MainFoto : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainFoto(QWidget *parent = nullptr);
    ~MainFoto() override;

    QStringList pfadFoto;
    QStringList pfadText;
    QStringList pfadZuLoeschen;
    QStringList pfadZuLoeschenText;
    QString pfadFotos;
    QString pfadTexte;
    QString listFoto;
    QString listText;
    QString pdfStr;
    QString fotoStr;

    // True when the last foto_speichern or foto_upd could not store; the user was told. foto_upd then
    // returns the id the record had before, so the host needs this to tell failure from no change.
    bool speicherFehler = false;

    void edit_hinweis_setzen(const QString &hinweis);
    QString foto_speichern();
    // For a host whose save failed after foto_speichern and was rolled back: deletes the files that
    // call copied in, unless a set names them. Files it found stored already stay.
    void ablage_zuruecknehmen();
    QString foto_upd();
    void foto_clear();
    void text_clear();
    // For a host that has deleted its record: drops the set once no event or contact refers to it,
    // with the files no other set names. False when that could not be done.
    bool satz_freigeben(const QString &id);

    void foto_open();
    void text_open();
    QString foto_text_gesamt(QStringList dateiPfad);
    void status_update();
    void foto_text_show();

    void foto_edit(const QString &id);
    void text_edit(const QString &id);
    std::array<QString, 3> delFoto_edit(const QModelIndex &index);
    std::array<QString, 3> delText_edit(const QModelIndex &index);
    void foto_auswahl_entf(const QModelIndex &index);
    void text_auswahl_entf(const QModelIndex &index);
    void foto_galerieKon();
    void foto_galerieTrip(const QString &reise_id);
    void text_galerie(const QString &reise_id);

    // The status line for n pending photos and m pending texts.
    static QString statusText(int fotos, int texte);

public slots:
    void fotoText_close();
    void foto_show();
    void text_show();
    void pdf_edit(const QModelIndex &index);
    void fotoPfad_edit(const QString &fotoGet);
    void foto_del();
    void text_del();
    void pdf_zeigen();
    void pdf_andererOrt();
    void foto_zeigen();
    void foto_andererOrt();
    void textGalerie_oeffnen(const QModelIndex &index);

private:
    struct Satz
    {
        QVariant fotos;
        QVariant texte;
    };
    // Result of storing picked files: the names they lie under, and the files this call created.
    struct Ablage
    {
        QStringList namen;
        QStringList neuAngelegt;
        QString ordner;
        QString spalte;
        bool ok = true;
    };

    static QPixmap pixmapLaden(const QString &pfad, int groesse);
    static bool fotoKopieren(const QString &quelle, const QString &ziel);
    static QVariant listenWert(const QString &liste);
    QPixmap vorschau(const QString &name, int groesse) const;

    Ablage ablegen(const QStringList &pfade, const QString &ordner, const QString &spalte);
    void ablageZuruecknehmen(const Ablage &ablage);
    QString geladeneId() const;
    QString satzFindenOderAnlegen(const QString &fotos, const QString &texte);
    bool satzLesen(const QString &id, Satz *satz, bool *gefunden);
    QString geaendertSchreiben(const QString &id, const QString &fotos, const QString &texte, bool *ok);
    void unbenannteLoeschen(const QStringList &namen, const QString &ordner, const QString &spalte);
    QString gespeicherteListe(const QString &id, const QString &spalte);
    void aufDesktopKopieren(const QString &quelle, const QString &erfolg, const QString &fehler);
    void fehlerMelden(const QString &text);
    void fotoGalerieAnpassen();
    void fotoSpalteSetzen(int spalte, const QString &name, const QString &pfad, const QPixmap &bild);

    Ui::MainFoto *ui;
    Meldung *melden;
    QStandardItemModel *modelFotoAuswahl;
    QStandardItemModel *modelFotoGalerie;
    QStandardItemModel *modelTextAuswahl;
    QStandardItemModel *modelTextGalerie;
    // What the last foto_speichern stored, until the record is saved or the form cleared.
    QList<Ablage> letzteAblage;
    std::array<QString, 3> arrFoto;
    std::array<QString, 3> arrText;
    bool isEditMode = false;
};
