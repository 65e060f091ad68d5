#include "infrastructure/storage/box_provider.h"
#include "fakes/fake_clock.h"
#include "infrastructure/storage/box_code_object_style.h"
#include "infrastructure/storage/box_store_exception.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

constexpr auto ownerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr auto ownerOnlyFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

QFile::Permissions permissionsOf(const QString& path) {
    // Only the bits of owner, group and others; Qt adds the user's own on top.
    return QFileInfo(path).permissions() &
           (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup |
            QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
}

TEST(BoxProviderTest, TheFirstRequestOpensTheThreeBoxesReadableByTheUserOnly) {
    test::TempFolder folder;
    const QString directory = folder.filePath(QStringLiteral("store"));
    BoxProvider provider(directory);

    const BoxDatabase first = test::waitFor(provider.database());
    EXPECT_EQ(first.size(), 3);
    for (const QString& name :
         {QStringLiteral("CreateRecord"), QStringLiteral("ScanRecord"), QStringLiteral("QrBarcodeProduct")})
        ASSERT_TRUE(first.value(name)) << name.toStdString();
    EXPECT_EQ(test::waitFor(provider.database()), first);

    first.value(QStringLiteral("ScanRecord"))->put(QStringLiteral("k"), BoxCodeObjectStyle{});
    EXPECT_EQ(permissionsOf(directory), ownerOnlyFolder);
    for (const QString& file : {QStringLiteral("/ScanRecord.sqlite"), QStringLiteral("/ScanRecord.sqlite-wal"),
                                QStringLiteral("/ScanRecord.sqlite-shm"), QStringLiteral("/QrBarcodeProduct.sqlite")})
        EXPECT_EQ(permissionsOf(directory + file), ownerOnlyFile) << file.toStdString();
}

TEST(BoxProviderTest, RequestsDuringAnOpeningWaitForItAndShareItsBoxes) {
    test::ScopedFakeClock clock;
    test::TempFolder folder;
    BoxProvider provider(folder.filePath(QStringLiteral("store")));

    std::vector<BoxDatabase> results;
    auto request = [&]() -> QCoro::Task<> { results.push_back(co_await provider.database()); };
    auto first = request();
    auto second = request();
    auto third = request();
    EXPECT_EQ(clock->pendingDelays(), 2);
    ASSERT_TRUE(test::waitUntil([&] {
        clock->advance(std::chrono::milliseconds(100));
        return results.size() == 3;
    }));
    EXPECT_EQ(results[1], results[0]);
    EXPECT_EQ(results[2], results[0]);
}

TEST(BoxProviderTest, AFailedOpeningIsTriedAgainByTheNextRequest) {
    test::TempFolder folder;
    const QString directory = folder.filePath(QStringLiteral("store"));
    QFile blocker(directory);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    BoxProvider provider(directory);

    EXPECT_THROW(test::waitFor(provider.database()), BoxStoreException);
    ASSERT_TRUE(blocker.remove());
    EXPECT_EQ(test::waitFor(provider.database()).size(), 3);
}

}  // namespace
