#pragma once

#include "platform/links/link_opener.h"
#include "platform/maps/map_launcher.h"

#include <memory>

// Shows places through a "geo:" link when an app takes them, else as a web map in the browser.
class DesktopMapLauncher : public MapLauncher {
public:
    explicit DesktopMapLauncher(std::shared_ptr<LinkOpener> opener);

    QCoro::Task<QList<MapApp>> installedMaps() override;
    QCoro::Task<bool> showMarker(MapApp app, double latitude, double longitude, QString title) override;

private:
    std::shared_ptr<LinkOpener> opener_;
};
