#pragma once

#include <functional>

class QGeoPositionInfoSource;
class QObject;

// Where the place component gets its position source from. The program uses Qt Positioning's
// default source; tests put in a source of their own, since a headless machine has none.
class Positionsquelle
{
public:
    using Fabrik = std::function<QGeoPositionInfoSource *(QObject *eltern)>;

    static QGeoPositionInfoSource *erzeugen(QObject *eltern);
    // An empty Fabrik restores the default.
    static void setFabrik(const Fabrik &fabrik);

private:
    Positionsquelle() = delete;
    static Fabrik s_fabrik;
};
