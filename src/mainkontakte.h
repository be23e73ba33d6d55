#pragma once

#include "dbhelfer.h"
#include "meldung.h"
#include "tabellenlader.h"

#include <QMainWindow>
#include <QModelIndex>
#include <QString>

class MainFoto;
class MainNav;
class QCalendarWidget;
class QSqlQuery;
class QStandardItemModel;

namespace Ui {
class MainKontakte;
}

// Contacts window: the people met on a trip, with the place where they were met and a set of photos
// and texts. Opened from the start page; a closed window stays a hidden child of it.
class MainKontakte : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainKontakte(QWidget *parent = nullptr);
    ~MainKontakte() override;

    // Trip list, last-name list and contacts table from the database.
    void db_lesen();

protected:
    void hideEvent(QHideEvent *ereignis) override;

private slots:
    void back_start();
    void fotoText_zeigen();
    void fotoText_close();
    void fotoSeite_zeigen();
    void textSeite_zeigen();
    void galerie_zeigen();
    void cal_zeigen();
    void datum_zeigen();
    void combo_anzeigen();
    void table_edit(const QModelIndex &index);

    void db_speichern();
    void clear();
    void update();
    void kontakte_abbrechen();
    void zeile_del();

private:
    // The place and photo set a stored contact names.
    struct Schluessel
    {
        QString ortId;
        QString fotoId;
    };

    void ort_auswahl();
    void design_tab();
    QList<Tabellenspalte> tabellenSpalten() const;

    void melde(Meldung::Art art, const QString &text);
    void kontaktWaehlen(const QString &spalte, const QString &wert);
    void kontaktZeigen(const QSqlQuery &q);
    void gewaehltZeigen();
    void modulZeigen(bool offen);
    void formLeeren();
    QString formReise() const;
    // Trip and last name as saving and changing need them; false after the user was told.
    bool eingabePruefen(QString *reiseId);
    // The form's values under their contact columns; the photo set is not among them.
    Spaltenwerte formWerte(const QString &reiseId, const QString &ortId) const;
    bool kontaktSchreiben(const QString &konId, const QString &reiseId, const QString &ortId);
    // Saving and changing; false when nothing was stored, gemeldet when a component told the user why.
    bool einfuegen(const QString &reiseId, bool *gemeldet);
    bool kontaktAendern(const QString &konId, const QString &reiseId, bool *gemeldet);
    // What the chosen contact names; false after the user was told (fehler when the statement failed,
    // keinKontakt when no stored contact is chosen).
    bool gewaehlterKontakt(const QString &konId, Schluessel *s, const QString &fehler, const QString &keinKontakt);
    bool fotoIdSetzen(const QString &konId, const QString &fotoId);
    // The contact's fields were stored, its photos and texts were not.
    void fotoFehlerZeigen();

    Ui::MainKontakte *ui;
    QStandardItemModel *modelTab = nullptr;
    Meldung *melden = nullptr;
    MainFoto *foto = nullptr;
    MainNav *nav = nullptr;
    QCalendarWidget *cal = nullptr;
    QString message;
};
