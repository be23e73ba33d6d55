#pragma once

#include <QString>
#include <QWidget>

// Profile of the one active vehicle, loaded at start-up and read by every window that needs it.
// Only laden() writes these values.
class Fahrzeug
{
public:
    static bool laden();
    static bool istGeladen();

    static QString bezeichnung;
    static QString fin;
    static QString erstzulassung;  // "yyyy-MM-dd" as stored
    static QString kraftstoffHaupt; // canonical "Diesel" or "Benzin"
    static bool hatAdblue;
    static bool hatGas;
    static QString bemerkung;

private:
    Fahrzeug() = delete;
    static void leeren();

    static bool geladen;
};

// Stand-in for the vehicles window until it is built: it offers only the interface start-up uses.
class MainFahrzeug : public QWidget
{
    Q_OBJECT

public:
    explicit MainFahrzeug(QWidget *parent = nullptr);

    void setzeErstEinrichtungsModus();

signals:
    void erstEinrichtungFertig();
};
