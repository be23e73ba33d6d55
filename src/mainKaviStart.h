#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>

class MainAbfragen;
class MainAuswahl;
class MainBackup;
class MainDownload;
class MainFahrzeug;
class MainKontakte;
class MainReisekosten;
class MainTanken;
class MainTrip;
class MainUmrechnung;
class MainVerbrauch;
class ReiseNeu;

namespace Ui {
class MainKaviStart;
}

// The home window: opens every other window, shows help and licence, picks the language and quits.
class MainKaviStart : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainKaviStart(QWidget *parent = nullptr);
    ~MainKaviStart() override;

    // Path of the user manual to open for the stored language setting.
    static QString anleitungsPfad(const QString &sprache);

private slots:
    void reise_neu();
    void prog_beenden();
    void kontakte_neu();
    void reise_kosten();
    void tanken_zeigen();
    void verbrauch_zeigen();
    void trip_zeigen();
    void umrech_zeigen();
    void auswahl_zeigen();
    void abfragen_zeigen();
    void fahrzeug_zeigen();
    void backup_zeigen();
    void download_zeigen();
    void hilfe_zeigen();
    void hilfe_hide();
    void lizenz_zeigen();
    void lizenz_hide();
    void pdf_edit();
    void sprache_zeigen();

protected:
    // A window closed by its title bar (or a dialog by Escape) would leave the start page hidden
    // and the program running with nothing on screen.
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    // Hides the start page, makes a new window with it as parent and shows that window.
    template<typename Fenster>
    void oeffnen(QPointer<Fenster> &member)
    {
        hide();
        member = new Fenster(this);
        member->installEventFilter(this);
        member->show();
    }
    void startansichtZeigen(bool sichtbar);

    Ui::MainKaviStart *ui;
    // The newest instance of each window; earlier ones stay hidden children of the start page.
    QPointer<ReiseNeu> reiseNeu;
    QPointer<MainKontakte> kontakte;
    QPointer<MainReisekosten> reisekosten;
    QPointer<MainTanken> tanken;
    QPointer<MainVerbrauch> verbrauch;
    QPointer<MainTrip> trip;
    QPointer<MainUmrechnung> umrech;
    QPointer<MainAuswahl> auswahl;
    QPointer<MainAbfragen> abfragen;
    QPointer<MainFahrzeug> fahrzeug;
    QPointer<MainBackup> backup;
    QPointer<MainDownload> download;
};
