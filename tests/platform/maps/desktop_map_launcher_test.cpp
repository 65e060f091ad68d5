/*
 * Tests DesktopMapLauncher, which lists the map apps whose link schemes its opener can open and
 * shows a marker by opening a geo: link or an OpenStreetMap web link through that opener.
 */
#include "fakes/recording_link_opener.h"
#include "platform/maps/desktop_map_launcher.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

// A geo app ranks ahead of the web map, and an opener with no schemes gives an empty list.
TEST(DesktopMapLauncherTest, ListsAGeoAppFirstThenTheWebMap) {
    const struct {
        QSet<QString> schemes;
        QList<MapApp> expected;
    } cases[] = {
        {{QStringLiteral("geo"), QStringLiteral("https")}, {MapApp::geoHandler, MapApp::webMap}},
        {{QStringLiteral("https")}, {MapApp::webMap}},
        {{}, {}},
    };
    for (const auto& entry : cases) {
        DesktopMapLauncher launcher(std::make_shared<test::RecordingLinkOpener>(entry.schemes));
        EXPECT_EQ(test::waitFor(launcher.installedMaps()), entry.expected);
    }
}

TEST(DesktopMapLauncherTest, ShowsTheMarkerThroughTheAppsLink) {
    auto opener =
        std::make_shared<test::RecordingLinkOpener>(QSet<QString>{QStringLiteral("geo"), QStringLiteral("https")});
    DesktopMapLauncher launcher(opener);
    EXPECT_TRUE(
        test::waitFor(launcher.showMarker(MapApp::geoHandler, 40.4168, -3.7038, QStringLiteral("Sol & (plaza)"))));
    EXPECT_TRUE(test::waitFor(launcher.showMarker(MapApp::webMap, 40.0, -3.5, QStringLiteral("ignored"))));
    ASSERT_EQ(opener->opened.size(), 2);
    // The geo link repeats the coordinates in q and appends the label in parentheses, with the
    // space, & and parentheses percent-encoded.
    EXPECT_EQ(opener->opened[0].toEncoded(),
              QByteArray("geo:40.4168,-3.7038?q=40.4168,-3.7038(Sol%20%26%20%28plaza%29)"));
    // The web map drops the label, writes 40.0 as 40, and zooms to level 16.
    EXPECT_EQ(opener->opened[1].toEncoded(),
              QByteArray("https://www.openstreetmap.org/?mlat=40&mlon=-3.5#map=16/40/-3.5"));
}

}  // namespace
