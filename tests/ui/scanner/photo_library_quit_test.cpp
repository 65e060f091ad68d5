/*
 * Checks that closing the window and QML engine while the file-dialog photo picker is open over a
 * folder of pictures writes no crash report. The fixture starts from an empty service locator
 * holding only a theme cubit, exposes the QML types and localizations the dialog needs, and points
 * crash reporting at a temp folder. The test waits until the first row's focus outline shows
 * before destroying the harness, and then expects both the report list and the folder to be empty.
 */
#include "application/settings/theme_cubit.h"
#include "core/crashlytics/core_crashlytics.h"
#include "core/di/service_locator.h"
#include "infrastructure/scanner/file_dialog_photo_library_picker.h"
#include "resources/l10n/localizations.h"
#include "support/qml_harness.h"
#include "support/temp_folder.h"
#include "support/test_paths.h"
#include "support/wait_for.h"
#include "ui/shell/image_providers.h"
#include "ui/theme/theme_object.h"
#include "ui/widgets/widgets_qml_types.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

class PhotoLibraryQuitTest : public testing::Test {
protected:
    void SetUp() override {
        ServiceLocator::instance().reset();
        ServiceLocator::instance().registerSingleton(std::make_shared<ThemeCubit>());
        Localizations::exposeToQml();
        ThemeObject::exposeToQml();
        exposeWidgetsToQml();
        test::waitFor(Localizations::instance().loadPreferred());
        crashlytics.init();
    }
    void TearDown() override { ServiceLocator::instance().reset(); }

    // Declared before crashlytics, whose constructor takes this folder's path; members are built
    // in this order.
    test::TempFolder reports;
    CoreCrashlytics crashlytics{reports.path()};
};

// The app quits with the library open over a folder of pictures, its list holding the keys: the
// window and the engine go with the dialog, and nothing of that is taken for a fault of the app.
TEST_F(PhotoLibraryQuitTest, QuittingWithTheLibraryOpenWritesNoReport) {
    test::TempFolder folder;
    for (const QString& name : {QStringLiteral("a.png"), QStringLiteral("b.png")})
        ASSERT_TRUE(QFile::copy(test::testdataDir() + QStringLiteral("/codes/qrcode-6/1.png"), folder.filePath(name)));
    auto harness = std::make_unique<test::QmlHarness>();
    installImageProviders(harness->engine());
    // Crash reporting watches this engine, so anything its teardown reports would show up.
    crashlytics.watch(harness->engine());
    ASSERT_TRUE(harness->loadText("import QtQuick\nWindow { width: 390; height: 844; visible: true }"));
    FileDialogPhotoLibraryPicker picker;
    const QCoro::Task<std::optional<QString>> picking = picker.pickImage();
    QObject* dialog = nullptr;
    ASSERT_TRUE(test::waitUntil([&] {
        dialog = harness->window()->findChild<QObject*>(QStringLiteral("photoLibraryDialog"));
        return dialog && dialog->property("visible").toBool();
    }));
    // Pointing the dialog at the folder lists the two copied pictures.
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(folder.path()));
    ASSERT_TRUE(test::waitUntil([&] {
        const auto* row = harness->find(QStringLiteral("photoLibraryItem_0"));
        const auto* outline = row ? row->findChild<QQuickItem*>(QStringLiteral("keyListRowFocus")) : nullptr;
        return outline && outline->isVisible();
    }));

    // Destroys the window and engine while the picker's task is still waiting.
    harness.reset();

    EXPECT_TRUE(crashlytics.reports().isEmpty()) << crashlytics.reports().first().error.toStdString();
    EXPECT_TRUE(QDir(reports.path()).isEmpty());
}

}  // namespace
