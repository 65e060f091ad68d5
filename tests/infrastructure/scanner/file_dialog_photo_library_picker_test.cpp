#include "infrastructure/scanner/file_dialog_photo_library_picker.h"
#include "support/test_paths.h"

#include "support/qml_harness.h"
#include "support/wait_for.h"

#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// Picks with the real dialog over an app window, answering it the way a user would.
class FileDialogPhotoLibraryPickerTest : public testing::Test {
protected:
    void SetUp() override {
        QDir().mkpath(pictures);
        ASSERT_TRUE(harness.loadText("import QtQuick\nWindow { width: 390; height: 844; visible: true }"));
    }

    // Starts picking and waits until the dialog shows.
    QObject* openDialog() {
        picking = [](FileDialogPhotoLibraryPicker& picker, std::optional<QString>& path, bool& done) -> QCoro::Task<> {
            path = co_await picker.pickImage();
            done = true;
        }(picker, path, done);
        QObject* dialog = nullptr;
        test::waitUntil([&] {
            dialog = harness.window()->findChild<QObject*>(QStringLiteral("photoLibraryDialog"));
            return dialog && dialog->property("visible").toBool();
        });
        return dialog;
    }

    // What a click on a file in the dialog's list and then on its accept button do.
    void choose(QObject* dialog, const QString& file) {
        for (QObject* shown : harness.window()->findChildren<QObject*>()) {
            if (shown->inherits("QQuickFileDialogImpl"))
                shown->setProperty("selectedFile", QUrl::fromLocalFile(file));
        }
        QMetaObject::invokeMethod(dialog, "accept");
    }

    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    test::QmlHarness harness;
    FileDialogPhotoLibraryPicker picker;
    QCoro::Task<> picking;
    std::optional<QString> path = QStringLiteral("unset");
    bool done = false;
};

TEST_F(FileDialogPhotoLibraryPickerTest, OpensOnThePicturesFolderAndGivesTheChosenFile) {
    QObject* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->property("currentFolder").toUrl().toLocalFile(), pictures);
    const QString chosen = test::testdataDir() + QStringLiteral("/codes/qrcode-6/1.png");
    choose(dialog, chosen);
    ASSERT_TRUE(test::waitUntil([&] { return done; }));
    EXPECT_EQ(path, chosen);
}

TEST_F(FileDialogPhotoLibraryPickerTest, ACancelledDialogGivesNothing) {
    QObject* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    QMetaObject::invokeMethod(dialog, "reject");
    ASSERT_TRUE(test::waitUntil([&] { return done; }));
    EXPECT_EQ(path, std::nullopt);
}

TEST_F(FileDialogPhotoLibraryPickerTest, WithoutAWindowThereIsNothingToPickFrom) {
    harness.window()->hide();
    EXPECT_EQ(test::waitFor(picker.pickImage()), std::nullopt);
}

}  // namespace
