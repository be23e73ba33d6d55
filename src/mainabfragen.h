#pragma once

#include "tabellenlader.h"

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>

class Meldung;
class QComboBox;
class QModelIndex;
class QStandardItemModel;

namespace Ui {
class MainAbfragen;
}

// Read-only queries over the journal: contacts, day trips, trip costs (without refuelling) and saved
// texts, each in its own frame below the menu. Nothing here writes to the database.
class MainAbfragen : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainAbfragen(QWidget *parent = nullptr);
    ~MainAbfragen() override;

    enum class Datumsbereich { Gueltig, Unvollstaendig, Umgekehrt };
    // Two stored dates "yyyy-MM-dd" compare as text; equal dates are a valid span.
    static Datumsbereich datumPruefen(const QString &start, const QString &end);
    // Whole daily kilometres only; an empty or other text adds nothing.
    static qint64 kmSumme(const QStringList &tagesKm);
    // Euro amounts as stored or shown (12.5 and "12,50" alike); unreadable texts add nothing.
    static double euroSumme(const QStringList &euro);
    // The names of a stored text list, trimmed; empty parts give no name.
    static QStringList textNamen(const QString &liste);

    // Tells the user why a span is refused.
    bool datumValid(const QString &start, const QString &end);

private slots:
    void back_start();
    void kontakte_zeigen();
    void kontakte_hide();
    void kon_vorname();
    void kon_nachname();
    void kon_reise();
    void trip_zeigen();
    void trip_hide();
    void trip_reise_changed();
    void trip_filter_anwenden();
    void trip_filter_reset();
    void kosten_zeigen();
    void kosten_hide();
    void tabKosten_clear();
    void kosten_reise_changed();
    void db_kostenKat();
    void db_kostenReise();
    void kosten_filter_anwenden();
    void kosten_filter_reset();
    void kostenKat_zeigen();
    void texte_zeigen();
    void texte_hide();
    void db_texte();
    void pdf_edit(const QModelIndex &index);

private:
    static QList<Tabellenspalte> spaltenKon();
    static QList<Tabellenspalte> spaltenTrip();
    static QList<Tabellenspalte> spaltenKosten();
    static QList<Tabellenspalte> spaltenTexte();

    void reise_combo();
    void design_tabKon();
    void kon_filter(const QString &orderBy, int highlightCol);
    void db_kon(const QString &sql);

    void trip_leeren();
    void design_tabTrip();
    void tripDatum_combo();
    void db_trip();

    void kosten_leeren();
    void kostenstelle_combo();
    void design_tabKosten();
    void kostenDatum_combo();
    void db_kostenLaden(const QString &kat);

    void design_tabTexte();

    void nurFrameZeigen(QWidget *frame);
    void zumMenue(QWidget *frame);
    // Both lists get the same dates; start on the first, end on the last.
    void datumListenFuellen(QComboBox *start, QComboBox *end, const QString &sql, const QVariantList &werte,
                            const QString &fehlerText);
    void warnen(const QString &text);

    Ui::MainAbfragen *ui;
    QStandardItemModel *modelKon;
    QStandardItemModel *modelTabTrip;
    QStandardItemModel *modelTabKosten;
    QStandardItemModel *modelTexte;
    Meldung *melden;
    QString message;
};
