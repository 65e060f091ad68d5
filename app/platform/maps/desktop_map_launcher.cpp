/*
 * Offers two ways to show a place: a geo: link for a registered app, and an OpenStreetMap web
 * page. installedMaps asks the LinkOpener which of them it can open, and showMarker builds the
 * link for the chosen way and opens it.
 */
#include "platform/maps/desktop_map_launcher.h"

#include <QLocale>
#include <QUrl>

namespace {

const QByteArray webMapAddress = "https://www.openstreetmap.org/";

// The shortest form that reads back the same value, always with a dot, so 48.8584 stays "48.8584".
QByteArray coordinate(double value) {
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

QUrl linkFor(MapApp app, double latitude, double longitude, const QString& title) {
    const QByteArray place = coordinate(latitude) + ',' + coordinate(longitude);
    // geo: carries the place twice, as the point and as a query with the title in parentheses. For
    // 48.8584, 2.2945 and "Tower" the link is "geo:48.8584,2.2945?q=48.8584,2.2945(Tower)".
    if (app == MapApp::geoHandler)
        return QUrl::fromEncoded("geo:" + place + "?q=" + place + '(' + QUrl::toPercentEncoding(title) + ')',
                                 QUrl::StrictMode);
    // The web map puts its marker at mlat/mlon and centres zoom level 16 on the same point.
    return QUrl::fromEncoded(webMapAddress + "?mlat=" + coordinate(latitude) + "&mlon=" + coordinate(longitude) +
                                 "#map=16/" + coordinate(latitude) + '/' + coordinate(longitude),
                             QUrl::StrictMode);
}

}  // namespace

DesktopMapLauncher::DesktopMapLauncher(std::shared_ptr<LinkOpener> opener) : opener_(std::move(opener)) {}

QCoro::Task<QList<MapApp>> DesktopMapLauncher::installedMaps() {
    QList<MapApp> apps;
    // "geo:0,0" only probes for a geo: handler. It is appended first, so the geo app comes first
    // as the preferred one.
    const bool geoHandler = co_await opener_->canOpen(QUrl(QStringLiteral("geo:0,0")));
    if (geoHandler)
        apps << MapApp::geoHandler;
    // The web map counts only when something opens https links, so the list can be empty.
    const bool webMap = co_await opener_->canOpen(QUrl::fromEncoded(webMapAddress));
    if (webMap)
        apps << MapApp::webMap;
    co_return apps;
}

QCoro::Task<bool> DesktopMapLauncher::showMarker(MapApp app, double latitude, double longitude, QString title) {
    co_return co_await opener_->open(linkFor(app, latitude, longitude, title));
}
