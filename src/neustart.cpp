#include "neustart.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace {

bool echtStarten(const QString &programm, const QStringList &argumente, const QString &arbeitsordner)
{
    return QProcess::startDetached(programm, argumente, arbeitsordner);
}

void echtBeenden()
{
    QCoreApplication::quit();
}

Neustart::Starter s_starter = echtStarten;
Neustart::Beender s_beender = echtBeenden;

} // namespace

void Neustart::ausloesen()
{
    // A failed start is not reported: the program ends all the same and is started by hand.
    s_starter(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1), QDir::currentPath());
    s_beender();
}

void Neustart::beenden()
{
    s_beender();
}

void Neustart::setzeStarter(const Starter &starter)
{
    s_starter = starter;
}

void Neustart::setzeBeender(const Beender &beender)
{
    s_beender = beender;
}

void Neustart::zuruecksetzen()
{
    s_starter = echtStarten;
    s_beender = echtBeenden;
}
