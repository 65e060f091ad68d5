/*
 * Tests UpdateVersionService with a fake app config and a store stub whose answer and lookup count
 * the test controls. shouldShow sets the store's version and the installed application version,
 * then waits for shouldShowUpdateDialog. The new_version_dialog_enabled value decides whether the
 * store is asked and whether the update is mandatory. isNewer holds the version comparison and is
 * tested on its own.
 */
#include "fakes/fake_app_config.h"
#include "infrastructure/version/update_version_service.h"
#include "support/wait_for.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// Returns whatever version the test has set and counts its calls, so a test can tell whether the
// store was asked at all.
class FixedStoreVersion : public StoreVersionService {
public:
    QCoro::Task<std::optional<StoreVersionInfo>> iosStoreVersion() override {
        ++lookups;
        co_return version;
    }

    std::optional<StoreVersionInfo> version;
    int lookups = 0;
};

class UpdateVersionServiceTest : public ::testing::Test {
protected:
    // The real application version is saved here and restored in the destructor, since shouldShow
    // changes it for the whole process.
    UpdateVersionServiceTest() : installed(QCoreApplication::applicationVersion()) {}
    ~UpdateVersionServiceTest() override { QCoreApplication::setApplicationVersion(installed); }

    bool shouldShow(const QString& storeVersion, const QString& installedVersion) {
        store->version = StoreVersionInfo{storeVersion};
        QCoreApplication::setApplicationVersion(installedVersion);
        return test::waitFor(service.shouldShowUpdateDialog());
    }

    QString installed;
    std::shared_ptr<test::FakeAppConfig> config = std::make_shared<test::FakeAppConfig>();
    std::shared_ptr<FixedStoreVersion> store = std::make_shared<FixedStoreVersion>();
    UpdateVersionService service{nullptr, config, store};
};

TEST_F(UpdateVersionServiceTest, DisabledAsksTheStoreNothing) {
    // When the dialog is disabled, the answer is false with zero store lookups, even though the
    // store version is far newer.
    config->values.insert(QStringLiteral("new_version_dialog_enabled"), QStringLiteral("disabled"));
    EXPECT_FALSE(shouldShow(QStringLiteral("9.0.0"), QStringLiteral("1.0.0")));
    EXPECT_EQ(store->lookups, 0);
    EXPECT_FALSE(service.isMandatory());
}

TEST_F(UpdateVersionServiceTest, OfferedWhenTheStoreVersionIsNewer) {
    config->values.insert(QStringLiteral("new_version_dialog_enabled"), QStringLiteral("enabled"));
    EXPECT_TRUE(shouldShow(QStringLiteral("2.4.0"), QStringLiteral("2.3.1")));
    EXPECT_FALSE(shouldShow(QStringLiteral("2.3.1"), QStringLiteral("2.3.1")));
    // The store has 2.9.9 and the installed version is 2.10.0. Parts are compared as numbers, not
    // as text, so 10 beats 9 and no update is offered.
    EXPECT_FALSE(shouldShow(QStringLiteral("2.9.9"), QStringLiteral("2.10.0")));
    EXPECT_FALSE(service.isMandatory());

    // When the store finds no version, no dialog is offered, even with the dialog enabled.
    store->version.reset();
    EXPECT_FALSE(test::waitFor(service.shouldShowUpdateDialog()));
}

TEST_F(UpdateVersionServiceTest, MandatoryOnlyWithItsOwnWord) {
    config->values.insert(QStringLiteral("new_version_dialog_enabled"), QStringLiteral("enabled_mandatory"));
    // Only the exact value enabled_mandatory makes isMandatory true; plain enabled leaves it
    // false, as the test above shows.
    EXPECT_TRUE(shouldShow(QStringLiteral("3.0.0"), QStringLiteral("2.3.1")));
    EXPECT_TRUE(service.isMandatory());
}

TEST(UpdateVersionRuleTest, MissingPartsCountAsZeroAndOtherTextIsNoUpdate) {
    struct Case {
        QString store;
        QString installed;
        bool newer;
    };
    const QList<Case> cases{{"2.4", "2.3.1", true},      {"2.3.1", "2.3", true},   {"2.3", "2.3.0", false},
                            {"2.3.0.1", "2.3.0", true},  {"2.4.0-beta", "2.3.1", false}, {"2.4.0", "", false},
                            {"", "1.0.0", false},        {"10.0.0", "9.9.9", true}};
    for (const Case& c : cases)
        EXPECT_EQ(UpdateVersionService::isNewer(c.store, c.installed), c.newer)
            << c.store.toStdString() << " vs " << c.installed.toStdString();
}

}  // namespace
