#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Starting a detached copy of the program and ending this one, behind a seam so that tests
// record what would be started instead of starting it.
class Neustart
{
public:
    using Starter = std::function<bool(const QString &programm, const QStringList &argumente,
                                       const QString &arbeitsordner)>;
    using Beender = std::function<void()>;

    // Starts the program's own executable with this process's arguments and working directory,
    // then asks the running program to quit.
    static void ausloesen();
    // Ends the running program without starting a new one (after a restore or a reset of the data root).
    static void beenden();

    static void setzeStarter(const Starter &starter);
    static void setzeBeender(const Beender &beender);
    // Back to the real calls.
    static void zuruecksetzen();

private:
    Neustart() = delete;
};
