/*
 * Checks that a store box whose file is damaged gets set aside, that each failure is logged, and
 * that only the first one reaches the user as an error toast. The fixture rebuilds the
 * process-wide service locator for each test: localisation loaded for US English, a recording
 * error log, and a box provider over a fresh temporary folder. It then registers the utilities,
 * which the toast checks show are what turn a set-aside box into a toast. The destructor dismisses
 * any toast and empties the locator, so nothing carries into the next test.
 */
#include "core/di/service_locator.h"
#include "fakes/recording_error_log.h"
#include "infrastructure/storage/box_provider.h"
#include "resources/l10n/l10n_registrations.h"
#include "resources/l10n/s.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"
#include "ui/utilities/utilities_registrations.h"
#include "ui/widgets/toast_presenter.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class SetAsideStoreNoticeTest : public ::testing::Test {
protected:
    SetAsideStoreNoticeTest() {
        auto& locator = ServiceLocator::instance();
        // Reset comes first because the locator is a single instance and may still hold another
        // test's services.
        locator.reset();
        registerL10n(locator);
        // Awaited before anything registers, so the toast text compared below is the US English
        // one.
        test::waitFor(S::load(LocaleId{QStringLiteral("en"), {}, QStringLiteral("US")}));
        locator.registerSingleton<ErrorLogService>(log);
        locator.registerSingleton(provider);
        // Utilities register last, after the log and provider they depend on are in the locator.
        registerUtilities(locator);
    }
    ~SetAsideStoreNoticeTest() override {
        ToastPresenter::instance().dismiss();
        ServiceLocator::instance().reset();
    }

    // Writes 15 × 300 = 4500 bytes of plain text where the box's SQLite file goes, so it cannot
    // open as a database; the ASSERTs only leave this void helper, not the test.
    void damage(const QString& name) const {
        ASSERT_TRUE(QDir().mkpath(directory));
        QFile box(directory + QLatin1Char('/') + name + QStringLiteral(".sqlite"));
        ASSERT_TRUE(box.open(QIODevice::WriteOnly));
        ASSERT_GT(box.write(QByteArray("not a database ").repeated(300)), 0);
    }

    test::TempFolder folder;
    // Members initialise in declaration order, so the folder exists before its path is taken here
    // and before the provider below is built over it.
    const QString directory = folder.filePath(QStringLiteral("store"));
    std::shared_ptr<test::RecordingErrorLog> log = std::make_shared<test::RecordingErrorLog>();
    std::shared_ptr<BoxProvider> provider = std::make_shared<BoxProvider>(directory);
};

// The log has the details; the user hears once that something went wrong, however many boxes.
TEST_F(SetAsideStoreNoticeTest, ADamagedBoxSetAsideIsToldToTheUserOnce) {
    damage(QStringLiteral("ScanRecord"));
    damage(QStringLiteral("CreateRecord"));
    // An undamaged box opens with no toast, so the toast checked next comes from the damage alone.
    test::waitFor(provider->box(QStringLiteral("QrBarcodeProduct")));
    EXPECT_FALSE(ToastPresenter::instance().shown());

    test::waitFor(provider->box(QStringLiteral("ScanRecord")));
    // Opening the first damaged box sets it aside and raises an error toast with the generic text,
    // not the details.
    EXPECT_TRUE(ToastPresenter::instance().shown());
    EXPECT_TRUE(ToastPresenter::instance().error());
    EXPECT_EQ(ToastPresenter::instance().message(), QStringLiteral("Something wrong happened"));

    ToastPresenter::instance().dismiss();
    // The second damaged box is set aside and logged too, making two errors, but raises no new
    // toast after the first was dismissed.
    test::waitFor(provider->box(QStringLiteral("CreateRecord")));
    EXPECT_FALSE(ToastPresenter::instance().shown());
    EXPECT_EQ(log->errors.size(), 2);
}

}  // namespace
