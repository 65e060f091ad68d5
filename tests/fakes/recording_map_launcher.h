#pragma once

#include "platform/maps/map_launcher.h"

#include <QList>

namespace test {

// Map apps the test lists; records every marker shown.
class RecordingMapLauncher : public MapLauncher {
public:
    struct Marker {
        MapApp app;
        double latitude;
        double longitude;
        QString title;
        bool operator==(const Marker&) const = default;
    };

    // A copy: the compiler moves from a member named in a co_return.
    QCoro::Task<QList<MapApp>> installedMaps() override { co_return QList<MapApp>(apps); }
    QCoro::Task<bool> showMarker(MapApp app, double latitude, double longitude, QString title) override {
        markers << Marker{app, latitude, longitude, title};
        co_return true;
    }

    QList<MapApp> apps{MapApp::geoHandler, MapApp::webMap};
    QList<Marker> markers;
};

}  // namespace test
