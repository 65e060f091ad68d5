#pragma once

#include "platform/maps/map_app.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

// The map apps of the device.
class MapLauncher {
public:
    virtual ~MapLauncher() = default;

    // The map apps present, the preferred first.
    virtual QCoro::Task<QList<MapApp>> installedMaps() = 0;
    // Shows a titled marker at the place; true when the app opened.
    virtual QCoro::Task<bool> showMarker(MapApp app, double latitude, double longitude, QString title) = 0;
};
