/*
 * Creates position sources through a replaceable factory, falling back to Qt's default source
 * while no factory is set.
 */
#include "positionsquelle.h"

#include <QGeoPositionInfoSource>

Positionsquelle::Fabrik Positionsquelle::s_fabrik;

QGeoPositionInfoSource *Positionsquelle::erzeugen(QObject *eltern)
{
    if (s_fabrik)
        return s_fabrik(eltern);
    return QGeoPositionInfoSource::createDefaultSource(eltern);
}

void Positionsquelle::setFabrik(const Fabrik &fabrik)
{
    s_fabrik = fabrik;
}
