#pragma once

#include <QDialog>

namespace Ui {
class Meldung;
}

// The one dialog for messages and yes/no questions. After a question the caller reads goBack:
// true means "Nein und Zurück" (also Escape and the close button); the caller resets it.
class Meldung : public QDialog
{
    Q_OBJECT

public:
    explicit Meldung(QWidget *parent = nullptr);
    ~Meldung() override;

    bool goBack = false;

    enum class Art { Info, Warnung, Kritisch };
    // A message: message mode, the kind's title and heading, the text, shown without blocking.
    void zeigen(Art art, const QString &text);
    // The same message, modal: returns once the user has closed it (start-up, the deletion safeguard).
    void zeigenUndWarten(Art art, const QString &text);
    // Questions, asked modal; true for "Ja". goBack is read and set back inside; Escape and the close
    // button are "Nein und Zurück". Afterwards the dialog is in message mode again.
    bool frage(const QString &text);
    bool frageUpdate();
    // A deletion question; its own text, or the general one.
    bool frageLoeschen(const QString &text = QString());
    bool frageAenderung();

    bool warnung_cancel();
    void warnung_zeigen();
    void warnung_hide();

    void kritisch(const QString &text);
    void warnung(const QString &text);
    void info(const QString &text);
    void km_pflicht_warnung();
    // The refusal of a record dated after today, the same in every window that checks it.
    static QString datumInZukunft();

    void upd_warnung();
    void del_warnung(const QString &text = QString());
    void change_warnung();
    void speich_warnung(const QString &text);

    // Asks the question a confirmation kind has prepared; true for "Ja". After "Nein und Zurück",
    // Escape or closing, goBack is reset and the dialog is back in message mode.
    bool bestaetigt();

public slots:
    void meldung_close();
    // A dialog that is still open as a message would run the question without modality.
    int exec() override;

protected:
    // Escape and the window's close button both arrive here.
    void reject() override;
    void showEvent(QShowEvent *ereignis) override;

private:
    bool frageModus() const;
    void modusSetzen(bool frage);
    void groesseAnpassen();
    bool antwort();
    void fuellen(Art art, const QString &text);
    void setzeKopf(const QString &titel, const QString &kopf, const QString &kopfStil);
    void setzeFrage(const QString &frage, const QString &frageStil, const QString &jaStil);

    Ui::Meldung *ui;
    // The form's height: a short text keeps it, a longer one makes the dialog grow.
    int m_formHoehe = 0;
};
