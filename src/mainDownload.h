#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>

class DownloadWorker;
class HintergrundThread;
class Meldung;

namespace Ui {
class MainDownload;
}

// Trip-export window, opened from the start page: copies the photos, tracks and texts that a trip's
// events name into a new folder named after the trip. The copying runs in a DownloadWorker on the
// window's own thread; each instance owns that thread from construction until it is destroyed.
class MainDownload : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainDownload(QWidget *parent = nullptr);
    ~MainDownload() override;

    // A trip name as a folder name: the characters no file system takes become "_", trailing dots
    // and blanks go, nothing left gives "Vivar".
    static QString sanitizePath(const QString &name);
    // basisOrdner/reisenameSafe, or the first free of _2 … _999, else _neu (taken or not).
    static QString uniqueZielVerzeichnis(const QString &basisOrdner, const QString &reisenameSafe);
    // Where the target folder dialog opens: the folder chosen last while it still exists, else the home
    // folder (never the program's working directory).
    static QString startOrdner(const QString &zuletzt);
    // The names of a stored list column: split at commas, trimmed, empty parts dropped.
    static QStringList listenNamen(const QString &liste);
    // Bytes of the regular files ordner/name; a name that is not a bare file name is not looked at.
    static qint64 addSize(const QString &ordner, const QStringList &namen);
    // One kind of file of a trip: its names, sorted, and the bytes of those that exist.
    struct Dateiart
    {
        QStringList namen;
        qint64 bytes = 0;
    };
    struct Reisedateien
    {
        Dateiart fotos, tracks, texte;
    };
    // What the trip's events name, each name once per kind; failed queries leave their kinds empty.
    static Reisedateien dateienDerReise(const QString &reise, const QString &pdfRoot);

protected:
    // The window stays while an export runs.
    void closeEvent(QCloseEvent *event) override;

private slots:
    void back_start();
    void selektion_geaendert();
    void download_starten();
    void onFinished(bool success, const QString &message, const QString &zielPfad, int copied,
                    const QStringList &skipped);

private:
    void reise_combo_befuellen();
    void updateAuswahlInfo();
    void melde(const QString &text);

    Ui::MainDownload *ui;
    Meldung *melden;
    QString message;
    DownloadWorker *worker;
    HintergrundThread *hintergrund;
    QString pdfRoot;
    QStringList listeFotos, listeTracks, listeTexte;
    qint64 listeBytes = 0;

    QString gelesenFuer;
    bool gelesen = false;
    // The chosen trip's lists, read once; ticking a kind on or off only picks from them.
    Reisedateien derReise;
};
