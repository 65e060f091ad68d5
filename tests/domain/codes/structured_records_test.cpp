/*
 * Tests WifiCode, LocationCode and CalendarCode. It checks the payload each writes, their titles,
 * the Wi-Fi open-network and launchable rules, the number formats of a location, and how calendar
 * dates keep their zone through the field map. fromFields must reject missing fields and
 * wrong-kind values with MalformedMapException. Rebuilding from a record's own message and field
 * map must give a record equal under ==. The calendar round trip runs under a fixed time zone set
 * by ScopedTimeZone.
 */
#include "core/time/iso8601.h"
#include "domain/codes/calendar_code.h"
#include "domain/codes/location_code.h"
#include "domain/codes/malformed_map_exception.h"
#include "domain/codes/wifi_code.h"
#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

namespace {

CodeObjectCommon common(std::optional<QString> customTitle = std::nullopt) {
    // The id, encoding and dates are fixed; only the optional custom title varies.
    return CodeObjectCommon{.id = Uuid(QStringLiteral("00000000-0000-1000-8000-000000000001")),
                            .encodingType = EncodingType::qr,
                            .customTitle = customTitle,
                            .creationDate = DateTime::local(2025, 6, 1, 12),
                            .lastUpdateDate = DateTime::local(2025, 6, 2, 12)};
}

using test::ScopedTimeZone;

TEST(WifiCodeTest, PayloadWritesThePresentFieldsInOrder) {
    // Entries are written in the order T, S, P, H, I, A, E, PH2, and only when present. An absent
    // password or hidden flag is skipped, while an empty password writes "P:" and an empty
    // encryption writes "T:". A hidden flag set to false is still written, as "H:false".
    const struct {
        WifiCode::Fields fields;
        const char* payload;
    } cases[] = {
        {{.ssid = QStringLiteral("Home"), .networkEncryption = QStringLiteral("WPA")}, "WIFI:T:WPA;S:Home;"},
        {{.ssid = QStringLiteral("Home"), .networkEncryption = QStringLiteral("WPA"), .hidden = false},
         "WIFI:T:WPA;S:Home;H:false;"},
        {{.ssid = QStringLiteral("Home"), .networkEncryption = QString(), .password = QString()}, "WIFI:T:;S:Home;P:;"},
        {{.ssid = QStringLiteral("Corp"),
          .networkEncryption = QStringLiteral("WPA2-EAP"),
          .password = QStringLiteral("pw"),
          .hidden = true,
          .identity = QStringLiteral("me"),
          .anonymousIdentity = QStringLiteral("anon"),
          .eapMethod = QStringLiteral("PEAP"),
          .phase2Method = QStringLiteral("MSCHAPV2")},
         "WIFI:T:WPA2-EAP;S:Corp;P:pw;H:true;I:me;A:anon;E:PEAP;PH2:MSCHAPV2;"},
        // The format's special characters are escaped in every value.
        {{.ssid = QStringLiteral("My;Net,\"1\""),
          .networkEncryption = QStringLiteral("WPA"),
          .password = QStringLiteral("a:b\\c;d"),
          .identity = QStringLiteral("DOMAIN\\user")},
         R"(WIFI:T:WPA;S:My\;Net\,\"1\";P:a\:b\\c\;d;I:DOMAIN\\user;)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WifiCode(common(), c.fields).message(), QString::fromLatin1(c.payload)) << c.payload;
}

TEST(WifiCodeTest, OpenNetworksNeedNoPasswordAndAreLaunchable) {
    // A network counts as open when its encryption is "nopass" in any case, empty or "none". It is
    // also open when the password is absent or empty. A password is ignored once the encryption
    // says nopass. Every case is launchable because the SSID is set.
    const struct {
        QString encryption;
        std::optional<QString> password;
        bool open;
    } cases[] = {
        {QStringLiteral("nopass"), std::nullopt, true},
        {QStringLiteral("NOPASS"), QStringLiteral("ignored"), true},
        {QString(), std::nullopt, true},
        {QStringLiteral("none"), std::nullopt, true},
        {QStringLiteral("WPA"), QString(), true},
        {QStringLiteral("WPA"), std::nullopt, true},
        {QStringLiteral("WPA"), QStringLiteral("secret12"), false},
        {QStringLiteral("WEP"), QStringLiteral("abcde"), false},
    };
    for (const auto& c : cases) {
        const WifiCode code(
            common(), {.ssid = QStringLiteral("Cafe"), .networkEncryption = c.encryption, .password = c.password});
        EXPECT_EQ(code.isOpenNetwork(), c.open) << c.encryption.toStdString();
        EXPECT_TRUE(code.isLaunchable());
    }
    // With both SSID and encryption empty, the code is not launchable.
    EXPECT_FALSE(WifiCode(common(), {.ssid = QString(), .networkEncryption = QString()}).isLaunchable());
}

TEST(WifiCodeTest, TitleIsTheNetworkName) {
    // The title is the SSID unless a custom title is set.
    EXPECT_EQ(WifiCode(common(), {.ssid = QStringLiteral("Home"), .networkEncryption = QString()}).title(),
              QStringLiteral("Home"));
    EXPECT_EQ(WifiCode(common(QStringLiteral("Mine")), {.ssid = QStringLiteral("Home"), .networkEncryption = QString()})
                  .title(),
              QStringLiteral("Mine"));
}

TEST(LocationCodeTest, PayloadUsesShortestNumbersAndTitleTwoDecimals) {
    const LocationCode plain(common(), {.latitude = 40.0, .longitude = -3.5});
    // The payload writes the shortest decimal that round-trips, with at least one digit after the
    // point: 40 becomes "40.0", and 1e-7 becomes "0.0000001" rather than exponent form.
    EXPECT_EQ(plain.message(), QStringLiteral("geo:40.0,-3.5"));
    // The title rounds each coordinate to two decimals and joins them with ", ".
    EXPECT_EQ(plain.title(), QStringLiteral("40.00, -3.50"));
    EXPECT_FALSE(plain.formattedAltitude().has_value());

    const LocationCode high(common(), {.latitude = 48.858844, .longitude = 2.294351, .altitude = 330.0});
    // A present altitude is appended as a third value.
    EXPECT_EQ(high.message(), QStringLiteral("geo:48.858844,2.294351,330.0"));
    // 48.858844 rounds to "48.86" and 2.294351 rounds to "2.29".
    EXPECT_EQ(high.formattedLatitude(), QStringLiteral("48.86"));
    EXPECT_EQ(high.formattedLongitude(), QStringLiteral("2.29"));
    EXPECT_EQ(LocationCode(common(), {.latitude = 1e-7, .longitude = 0.0}).message(),
              QStringLiteral("geo:0.0000001,0.0"));
    // The custom title wins even over default coordinates.
    EXPECT_EQ(LocationCode(common(QStringLiteral("Tower")), {}).title(), QStringLiteral("Tower"));
}

TEST(LocationCodeTest, FormattedAltitudeDropsTrailingZeros) {
    // Values are rounded to two decimals, then trailing zeros and a bare point are dropped. 12.0
    // gives "12" and 0.004 gives "0", while -0.004 keeps its sign as "-0".
    const struct {
        double altitude;
        const char* text;
    } cases[] = {{12.5, "12.5"}, {12.0, "12"}, {0.004, "0"}, {-0.004, "-0"}, {-412.25, "-412.25"}, {100.0, "100"}};
    for (const auto& c : cases)
        EXPECT_EQ(LocationCode(common(), {.altitude = c.altitude}).formattedAltitude(), QString::fromLatin1(c.text))
            << c.text;
}

TEST(LocationCodeTest, FromFieldsWantsDecimals) {
    // A null altitude is accepted as absent.
    const auto rebuilt = LocationCode::fromFields(common(), QStringLiteral("m"),
                                                  {{QStringLiteral("latitude"), 1.5},
                                                   {QStringLiteral("longitude"), -2.0},
                                                   {QStringLiteral("altitude"), Value()}});
    EXPECT_EQ(rebuilt->longitude(), -2.0);
    // An integer latitude throws even though it would convert to a decimal.
    EXPECT_THROW(LocationCode::fromFields(common(), QStringLiteral("m"),
                                          {{QStringLiteral("latitude"), 1}, {QStringLiteral("longitude"), 2.0}}),
                 MalformedMapException);
    // An integer altitude is rejected the same way.
    EXPECT_THROW(
        LocationCode::fromFields(
            common(), QStringLiteral("m"),
            {{QStringLiteral("latitude"), 1.0}, {QStringLiteral("longitude"), 2.0}, {QStringLiteral("altitude"), 3}}),
        MalformedMapException);
}

TEST(CalendarCodeTest, PayloadWritesFiveLinesAtLeast) {
    // The minimal event has five lines: BEGIN, SUMMARY, DTSTART, DTEND, END. Local times are
    // written as yyyyMMddTHHmmss with no zone suffix.
    const CalendarCode minimal(common(), {.summary = QStringLiteral("Launch"),
                                          .startDate = DateTime::local(2025, 3, 1, 9, 30),
                                          .endDate = DateTime::local(2025, 3, 1, 10, 0)});
    EXPECT_EQ(
        minimal.message(),
        QStringLiteral("BEGIN:VEVENT\nSUMMARY:Launch\nDTSTART:20250301T093000\nDTEND:20250301T100000\nEND:VEVENT"));
    EXPECT_EQ(minimal.title(), QStringLiteral("Launch"));

    const CalendarCode full(common(), {.summary = QStringLiteral("S"),
                                       .description = QStringLiteral("D"),
                                       .url = QStringLiteral("https://x.org"),
                                       .startDate = DateTime::local(2025, 3, 1, 23, 0),
                                       .endDate = DateTime::local(2025, 3, 2, 1, 0),
                                       .location = QStringLiteral("Hall"),
                                       .organizer = QStringLiteral("Org"),
                                       .attendees = QStringList{QStringLiteral("a")}});
    // Location, organizer and attendees do not appear in the payload. Description and URL sit
    // between SUMMARY and DTSTART.
    EXPECT_EQ(full.message(), QStringLiteral("BEGIN:VEVENT\nSUMMARY:S\nDESCRIPTION:D\nURL:https://x.org\n"
                                             "DTSTART:20250301T230000\nDTEND:20250302T010000\nEND:VEVENT"));
}

TEST(CalendarCodeTest, FieldMapKeepsWholeSecondsAndTheZone) {
    // Sets the zone until the end of the test, so local times are read in a known zone.
    ScopedTimeZone zone("America/New_York");
    const CalendarCode original(common(), {.summary = QStringLiteral("S"),
                                           .startDate = DateTime::local(2025, 7, 4, 18, 0, 30, 250),
                                           .endDate = DateTime::utc(2025, 7, 4, 23, 0),
                                           .attendees = QStringList{QStringLiteral("a"), QStringLiteral("b")}});
    // In New York in July, 18:00 local is 22:00 UTC. This guard stops the test if the zone did not
    // take effect.
    ASSERT_EQ(DateTime::local(2025, 7, 4, 18).toUtc().hour(), 22);
    const ValueMap fields = original.serializeFields();
    // The 30.250 s start is stored in whole seconds, as local time with no suffix. The UTC end
    // gets a trailing Z.
    EXPECT_EQ(fields.value(QStringLiteral("startDate")), Value(QStringLiteral("20250704T180030")));
    EXPECT_EQ(fields.value(QStringLiteral("endDate")), Value(QStringLiteral("20250704T230000Z")));
    // Every key is present, absent ones included, in this order.
    EXPECT_EQ(fields.keys(),
              (QStringList{QStringLiteral("summary"), QStringLiteral("description"), QStringLiteral("url"),
                           QStringLiteral("startDate"), QStringLiteral("endDate"), QStringLiteral("location"),
                           QStringLiteral("organizer"), QStringLiteral("attendees")}));

    const auto rebuilt = CalendarCode::fromFields(common(), original.message(), fields);
    // The milliseconds are gone after the round trip; the seconds remain.
    EXPECT_EQ(rebuilt->startDate(), DateTime::local(2025, 7, 4, 18, 0, 30));
    // A UTC time stays the same instant and stays UTC.
    EXPECT_EQ(rebuilt->endDate(), DateTime::utc(2025, 7, 4, 23, 0));
    EXPECT_EQ(rebuilt->attendees(), original.attendees());
    // Rebuilding from the map yields the same payload text.
    EXPECT_EQ(rebuilt->message(), original.message());
    // The payload names the zone of a UTC time too.
    EXPECT_TRUE(original.message().contains(QStringLiteral("DTEND:20250704T230000Z\n")));
}

TEST(CalendarCodeTest, FromFieldsRejectsMissingFieldsAndUnreadableDates) {
    // fromFields reads both the extended form with dashes and colons and the basic form without
    // seconds.
    const ValueMap valid{{QStringLiteral("summary"), QStringLiteral("S")},
                         {QStringLiteral("startDate"), QStringLiteral("2025-03-01T09:30:00")},
                         {QStringLiteral("endDate"), QStringLiteral("20250301T1000")}};
    const auto rebuilt = CalendarCode::fromFields(common(), QStringLiteral("m"), valid);
    EXPECT_EQ(rebuilt->startDate(), DateTime::local(2025, 3, 1, 9, 30));
    EXPECT_EQ(rebuilt->endDate(), DateTime::local(2025, 3, 1, 10, 0));
    // An absent description stays empty.
    EXPECT_FALSE(rebuilt->description().has_value());

    // Despite its name, this replaces or adds the key with the given value.
    const auto without = [&](const QString& key, Value replacement) {
        ValueMap fields = valid;
        fields.insert(key, std::move(replacement));
        return fields;
    };
    // A null summary, an unreadable date, an end date given as DateTime instead of text, and
    // attendees holding numbers each throw.
    for (const ValueMap& fields :
         {without(QStringLiteral("summary"), Value()), without(QStringLiteral("startDate"), QStringLiteral("tomorrow")),
          without(QStringLiteral("endDate"), DateTime::local(2025)),
          without(QStringLiteral("attendees"), ValueList{Value(1)})})
        EXPECT_THROW(CalendarCode::fromFields(common(), QStringLiteral("m"), fields), MalformedMapException);
}

TEST(StructuredRecordsTest, FieldMapsRoundTripToEqualRecords) {
    // Each record is rebuilt from its own message and field map and must compare equal. The Wi-Fi
    // record carries a ; in its password, and the calendar mixes a local start with a UTC end.
    const WifiCode wifi(common(QStringLiteral("t")), {.ssid = QStringLiteral("N"),
                                                      .networkEncryption = QStringLiteral("WPA"),
                                                      .password = QStringLiteral("p;w"),
                                                      .hidden = true,
                                                      .eapMethod = QStringLiteral("TTLS")});
    EXPECT_TRUE(*WifiCode::fromFields(common(QStringLiteral("t")), wifi.message(), wifi.serializeFields()) == wifi);

    const LocationCode location(common(), {.latitude = -33.8688, .longitude = 151.2093, .altitude = 58.5});
    EXPECT_TRUE(*LocationCode::fromFields(common(), location.message(), location.serializeFields()) == location);

    const CalendarCode calendar(common(), {.summary = QStringLiteral("S"),
                                           .startDate = DateTime::local(2025, 1, 1, 8),
                                           .endDate = DateTime::utc(2025, 1, 1, 9),
                                           .organizer = QStringLiteral("O")});
    EXPECT_TRUE(*CalendarCode::fromFields(common(), calendar.message(), calendar.serializeFields()) == calendar);
}

}  // namespace
