/*
 * Checks the service that turns the photo picker's choice into bytes (execute) or into a path
 * (executeWithPath). Before each test the ServiceLocator is reset and a ChosenPicture is
 * registered as the PhotoLibraryPicker singleton; the fake returns a set path, returns nullopt for
 * a cancel, or throws. A cancel or a failing picker gives nullopt, while a chosen file that is
 * empty, missing or larger than 50 MB throws MalformedImagePickerException.
 */
#include "infrastructure/scanner/photo_library_image_picker_service.h"

#include "core/di/service_locator.h"
#include "domain/scanner/malformed_image_picker_exception.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QFile>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The user's choice in the photo picker: a path, a cancel, or a picker that breaks.
class ChosenPicture : public PhotoLibraryPicker {
public:
    QCoro::Task<std::optional<QString>> pickImage() override {
        // Thrown inside the coroutine body, so it surfaces when the service awaits the task; the
        // tests expect nullopt then.
        if (fails)
            throw std::runtime_error("the picker broke");
        // A copy: co_return of a member would move out of it.
        co_return std::optional<QString>(path);
    }

    // Left as nullopt, it stands for a cancelled pick.
    std::optional<QString> path;
    bool fails = false;
};

class PhotoLibraryImagePickerServiceTest : public testing::Test {
protected:
    void SetUp() override {
        // Reset first so that no registration from another test reaches this one.
        ServiceLocator::instance().reset();
        ServiceLocator::instance().registerSingleton<PhotoLibraryPicker>(choice);
    }
    void TearDown() override { ServiceLocator::instance().reset(); }

    // Writes the bytes, possibly none, into the temp folder and returns the file's full path for
    // the fake picker to hand out.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }

    test::TempFolder folder;
    // The same object the locator holds, so setting path or fails in a test changes what the
    // service gets on its next call.
    std::shared_ptr<ChosenPicture> choice = std::make_shared<ChosenPicture>();
};

TEST_F(PhotoLibraryImagePickerServiceTest, GivesTheChosenPictureAsBytesOrAsItsPath) {
    choice->path = writeFile(QStringLiteral("photo.png"), QByteArray("picture bytes"));
    PhotoLibraryImagePickerService picker;
    EXPECT_EQ(test::waitFor(picker.execute()), QByteArray("picture bytes"));
    EXPECT_EQ(test::waitFor(picker.executeWithPath()), choice->path);
}

TEST_F(PhotoLibraryImagePickerServiceTest, ACancelledOrBrokenPickerGivesNothing) {
    PhotoLibraryImagePickerService picker;
    // path is still nullopt here, so this is the cancelled pick.
    EXPECT_EQ(test::waitFor(picker.execute()), std::nullopt);
    choice->fails = true;
    EXPECT_EQ(test::waitFor(picker.execute()), std::nullopt);
    EXPECT_EQ(test::waitFor(picker.executeWithPath()), std::nullopt);
}

TEST_F(PhotoLibraryImagePickerServiceTest, APictureWithoutBytesIsMalformed) {
    PhotoLibraryImagePickerService picker;
    // An existing empty file and a path that was never created; both calls must refuse each of
    // them.
    for (const QString& path : {writeFile(QStringLiteral("empty.png"), {}), folder.filePath(QStringLiteral("gone.png"))}) {
        choice->path = path;
        EXPECT_THROW(test::waitFor(picker.execute()), MalformedImagePickerException);
        EXPECT_THROW(test::waitFor(picker.executeWithPath()), MalformedImagePickerException);
    }
}

TEST_F(PhotoLibraryImagePickerServiceTest, APictureOverFiftyMegabytesIsRefusedUnread) {
    QFile large(folder.filePath(QStringLiteral("huge.png")));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // Sparse: the size is there without the bytes.
    ASSERT_TRUE(large.resize(50 * 1024 * 1024 + 1));
    large.close();
    choice->path = large.fileName();
    PhotoLibraryImagePickerService picker;
    for (int i = 0; i < 2; ++i) {
        try {
            if (i == 0)
                test::waitFor(picker.execute());
            else
                test::waitFor(picker.executeWithPath());
            ADD_FAILURE() << "a picture over the cap was taken";
        } catch (const MalformedImagePickerException& error) {
            EXPECT_EQ(error.message(), QStringLiteral("the chosen picture is larger than 50 MB"));
        }
    }
    // Exactly 52 428 800 bytes is read whole, so the cap refuses only sizes greater than 50 MB.
    ASSERT_TRUE(large.resize(50 * 1024 * 1024));
    EXPECT_EQ(test::waitFor(picker.execute())->size(), 50 * 1024 * 1024);
}

}  // namespace
