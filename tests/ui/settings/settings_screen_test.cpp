/*
 * Tests the settings screen through SettingsScreenModel and the fixture's collaborators. It covers
 * the switches with their stored flags and analytics, failed saves on a full disk, when the
 * optional rows show, the share text, and the rows that navigate or open links. showSettings loads
 * the screen at /settings and returns its model. Several tests change a collaborator, then toggle
 * a switch on the model and settle, after which the rows are expected to match the changed state.
 */
#include "application/settings/settings_screen_cubit.h"
#include "ui/settings/settings_screen_model.h"
#include "support/file_size_limit.h"
#include "support/shown_toasts.h"
#include "ui/flows/drawn_check.h"
#include "ui/settings/settings_screens_fixture.h"

namespace {

class SettingsScreenTest : public test::SettingsScreensFixture {
protected:
    SettingsScreenModel* showSettings() {
        EXPECT_TRUE(show(QStringLiteral("settings/SettingsScreen"), QStringLiteral("/settings")));
        return model<SettingsScreenModel>();
    }
};

TEST_F(SettingsScreenTest, TheSwitchesStoreTheirFlagsAndTheHistoryAndDuplicateOnesLogWhereTheyMove) {
    SettingsScreenModel* settings = showSettings();
    ASSERT_NE(settings, nullptr);
    // All four switches start on.
    EXPECT_TRUE(settings->vibrationActive() && settings->soundActive() && settings->recordEnabled() &&
                settings->duplicateEnabled());

    tap(QStringLiteral("settingsRecordSwitch"));
    EXPECT_FALSE(settings->recordEnabled());
    // The history event logs lowercase "off"/"on", while the duplicates event below logs
    // "Off"/"On".
    EXPECT_EQ(lastParameters(QStringLiteral("change_save_history_preference")),
              ValueMap({{QStringLiteral("history_status"), "off"}}));
    EXPECT_EQ(storage->readBool(QStringLiteral("save_record_enabled")), false);
    tap(QStringLiteral("settingsRecordSwitch"));
    EXPECT_EQ(lastParameters(QStringLiteral("change_save_history_preference")),
              ValueMap({{QStringLiteral("history_status"), "on"}}));

    tap(QStringLiteral("settingsDuplicatesSwitch"));
    EXPECT_EQ(lastParameters(QStringLiteral("change_duplicated_scans_preference")),
              ValueMap({{QStringLiteral("duplicated_scans_status"), "Off"}}));
    tap(QStringLiteral("settingsDuplicatesSwitch"));
    EXPECT_EQ(lastParameters(QStringLiteral("change_duplicated_scans_preference")),
              ValueMap({{QStringLiteral("duplicated_scans_status"), "On"}}));

    tap(QStringLiteral("settingsVibrationSwitch"));
    tap(QStringLiteral("settingsSoundSwitch"));
    EXPECT_EQ(storage->readBool(QStringLiteral("play_vibrations")), false);
    EXPECT_EQ(storage->readBool(QStringLiteral("play_sounds")), false);
    // Duplicates was tapped twice, so it is back to true. The four events come from the record and
    // duplicate switches, each tapped twice.
    EXPECT_EQ(storage->readBool(QStringLiteral("save_duplicated_scans")), true);
    EXPECT_EQ(eventNames().size(), 4);
}

// On a full disk each switch stays drawn as stored and each failed tap says so once; after space is
// freed, nothing the user did not see is written with the next save.
TEST_F(SettingsScreenTest, ASwitchWhoseSaveFailsStaysAsStoredAndSaysSo) {
    SettingsScreenModel* settings = showSettings();
    ASSERT_NE(settings, nullptr);
    const QString vibration = QStringLiteral("settingsVibrationSwitch");
    const QString switches[] = {vibration, QStringLiteral("settingsSoundSwitch"), QStringLiteral("settingsRecordSwitch")};
    test::ShownToasts toasts;
    {
        // The limit lasts only for this block, and each tap inside it fails to save. isActive is
        // asserted so that the test cannot pass with writes still working.
        const test::FileSizeLimit full(16);
        ASSERT_TRUE(full.isActive());
        for (const QString& name : switches) {
            tap(name);
            // After a failed save the switch still shows its stored value, on, and stays drawn and
            // usable.
            EXPECT_TRUE(item(name)->property("value").toBool()) << name.toStdString();
            EXPECT_TRUE(test::drawnAndUsable(harness.window(), item(name)));
        }
    }
    // One error toast per failed tap, three in all.
    EXPECT_EQ(toasts.texts(), QStringList(3, QStringLiteral("Something wrong happened")));
    EXPECT_TRUE(settings->vibrationActive() && settings->soundActive() && settings->recordEnabled());

    // With the limit lifted, only the two taps made now are saved.
    tap(QStringLiteral("settingsDuplicatesSwitch"));
    tap(vibration);
    EXPECT_FALSE(item(vibration)->property("value").toBool());
    // A new CoreLocalStorage on the same file reads what was really written. Sound and record,
    // whose saves failed, have no entries at all.
    CoreLocalStorage file(folder.filePath(QStringLiteral("preferences.json")));
    test::waitFor(file.init());
    EXPECT_EQ(file.read(QStringLiteral("save_duplicated_scans")), Value(false));
    EXPECT_EQ(file.read(QStringLiteral("play_vibrations")), Value(false));
    EXPECT_FALSE(file.hasData(QStringLiteral("play_sounds")));
    EXPECT_FALSE(file.hasData(QStringLiteral("save_record_enabled")));
    EXPECT_EQ(toasts.texts().size(), 3);
}

TEST_F(SettingsScreenTest, TheRateRowShowsWhenTheInAppModalServesOrTheStoreCanAsk) {
    SettingsScreenModel* settings = showSettings();
    // Hidden while neither the store nor the in-app setting can serve a rating.
    EXPECT_FALSE(shown(QStringLiteral("settingsRate")));

    storeReview->available = true;
    settings->toggleVibration();
    test::settle();
    EXPECT_TRUE(shown(QStringLiteral("settingsRate")));

    storeReview->available = false;
    // Setting "1" enables the in-app modal even with store rating off; tapping the row asks for
    // one modal with requested_by_user.
    config->values.insert(QStringLiteral("settings_review_intern_logic"), QStringLiteral("1"));
    settings->toggleVibration();
    test::settle();
    ASSERT_TRUE(shown(QStringLiteral("settingsRate")));
    tap(QStringLiteral("settingsRate"));
    EXPECT_EQ(modal->moments, QList<RatingMoment>{RatingMoment::requested_by_user});
}

TEST_F(SettingsScreenTest, TheRevokeRowNeedsAdsSwitchedOnAndTheFormRequired) {
    // The row needs both adTrigger triggered and revokeRequired. Each one alone leaves it hidden,
    // and a tap with both shows the form once.
    adPermission->revokeRequired = true;
    SettingsScreenModel* settings = showSettings();
    EXPECT_FALSE(shown(QStringLiteral("settingsRevoke")));

    adTrigger->triggered = true;
    adPermission->revokeRequired = false;
    settings->togglePlaySounds();
    test::settle();
    EXPECT_FALSE(shown(QStringLiteral("settingsRevoke")));

    adPermission->revokeRequired = true;
    settings->togglePlaySounds();
    test::settle();
    ASSERT_TRUE(shown(QStringLiteral("settingsRevoke")));
    tap(QStringLiteral("settingsRevoke"));
    EXPECT_EQ(adPermission->formsShown, 1);
}

TEST_F(SettingsScreenTest, TheShareRowSharesTheAppWithItsStorePage) {
    ServiceConfiguration::instance().setOverride(QStringLiteral("store_page_url"), QStringLiteral("https://store.example/tivora"));
    showSettings();
    tap(QStringLiteral("settingsShare"));
    // The override is cleared before any assertion that could stop the test early.
    ServiceConfiguration::instance().setOverride(QStringLiteral("store_page_url"), QString());
    ASSERT_EQ(sheet->requests.size(), 1);
    // The store page gets two query parameters, both set to in_app_share.
    EXPECT_EQ(sheet->requests[0].text, QStringLiteral("Tivora has been shared with you! \n\nCreate and scan any QR code\n"
                                                      "https://store.example/tivora?af_channel=in_app_share&campaign=in_app_share"));
    EXPECT_TRUE(sheet->requests[0].anchor.has_value());
}

TEST_F(SettingsScreenTest, TheRowsAndTheBarLeadToTheirPages) {
    SettingsScreenModel* settings = showSettings();
    const std::pair<const char*, const char*> pushes[] = {{"settingsThemes", "/settings/themes"},
                                                          {"settingsHelp", "/settings/help"},
                                                          {"settingsContact", "/settings/contact"},
                                                          {"settingsLicenses", "/settings/licenses"}};
    // The licences' link stands in the footer, below the first screenful.
    QQuickItem* scroll = item(QStringLiteral("settingsScroll"));
    // Scrolls to the bottom with contentY = contentHeight - height.
    scroll->setProperty("contentY", scroll->property("contentHeight").toReal() - scroll->height());
    test::settle();
    for (const auto& [row, location] : pushes) {
        tap(QString::fromLatin1(row));
        EXPECT_EQ(router().location(), QString::fromLatin1(location)) << row;
        // Returning to /settings after each push lets the next row be tapped from the settings
        // screen.
        router().go(QStringLiteral("/settings"));
    }
    EXPECT_EQ(lastParameters(QStringLiteral("tap_help_button")), ValueMap({{QStringLiteral("source"), "settings"}}));
    EXPECT_EQ(lastParameters(QStringLiteral("tap_contact_button")),
              ValueMap({{QStringLiteral("screen_tap_contact"), "Settings menu"}}));

    tap(QStringLiteral("settingsTerms"));
    tap(QStringLiteral("settingsPrivacy"));
    EXPECT_EQ(links->opened, (QList<QUrl>{QUrl(QStringLiteral("https://tivora.example/terms-of-use")),
                                          QUrl(QStringLiteral("https://tivora.example/privacy-policy"))}));

    // The stored colour is ARGB hex: "ff3048cc" stands for 0xFF3048CC.
    test::waitFor(storage->write(QStringLiteral("custom_qr_foreground_color"), QStringLiteral("ff3048cc")));
    tap(QStringLiteral("settingsColors"));
    EXPECT_EQ(colourSheet->sources, QList<CodeObjectDataSource>{CodeObjectDataSource::settings});
    EXPECT_EQ(lastParameters(QStringLiteral("open_change_qr_colour")),
              ValueMap({{QStringLiteral("pro_creator_button_status"), "Open"}}));
    // The model still shows opaque black after the sheet opens, and takes up the stored colour
    // only once the sheet reports a change.
    EXPECT_EQ(settings->foregroundColor(), QColor::fromRgba(0xFF000000));
    colourSheet->changed();
    EXPECT_EQ(settings->foregroundColor(), QColor::fromRgba(0xFF3048CC));
}

TEST_F(SettingsScreenTest, TheFirstRowsAndTheVersionAreDrawn) {
    // The rows are checked with the Rate row shown as well.
    storeReview->available = true;
    showSettings();
    test::settle();
    for (const char* name : {"settingsHelp", "settingsColors", "settingsThemes"})
        EXPECT_TRUE(test::drawnAndUsable(harness.window(), item(QLatin1String(name)))) << name;
    auto* version = item(QStringLiteral("settingsVersion"));
    // The footer shows the application's own version string.
    EXPECT_EQ(version->property("text").toString(), QCoreApplication::applicationVersion());
    EXPECT_TRUE(version->isVisible());
    saveScreenshots(QStringLiteral("settings"));
}

}  // namespace
