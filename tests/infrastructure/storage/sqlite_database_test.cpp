#include "infrastructure/storage/sqlite_database.h"
#include "infrastructure/storage/box_store_exception.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// The names of the files made or removed in a folder while it is watched.
class FolderWatch {
public:
    explicit FolderWatch(const QString& folder) : descriptor_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (descriptor_ >= 0 &&
            ::inotify_add_watch(descriptor_, QFile::encodeName(folder).constData(), IN_CREATE | IN_DELETE) < 0) {
            ::close(descriptor_);
            descriptor_ = -1;
        }
    }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }

    bool isActive() const { return descriptor_ >= 0; }

    QStringList touchedNames() const {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        ssize_t read = 0;
        while ((read = ::read(descriptor_, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < read;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0)
                    names << QFile::decodeName(event->name);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return names;
    }

private:
    int descriptor_;
};

// Another process may open the store's name at any moment: an open that fails never makes a file
// there, even for a moment to learn why it failed, as that process would write into a file then
// removed. SQLite takes no path longer than 512 bytes, which the system takes.
TEST(SqliteDatabaseTest, AFailedOpenOfAMissingStoreNeverMakesAFileUnderItsName) {
    const test::TempFolder folder;
    const QString deep = folder.filePath(QString(200, QLatin1Char('a')) + QLatin1Char('/') +
                                         QString(200, QLatin1Char('b')) + QLatin1Char('/') +
                                         QString(100, QLatin1Char('c')));
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString store = deep + QStringLiteral("/ScanRecord.sqlite");
    const FolderWatch watch(deep);
    ASSERT_TRUE(watch.isActive());

    try {
        SqliteDatabase opened(store, {});
        FAIL() << "SQLite opened a path longer than it takes";
    } catch (const BoxStoreException& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Cannot open %1: unable to open database file").arg(store));
        EXPECT_EQ(error.cause(), BoxStoreException::Cause::none);
    }

    EXPECT_FALSE(watch.touchedNames().contains(QStringLiteral("ScanRecord.sqlite")));
    EXPECT_EQ(QDir(deep).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList());
}

}  // namespace
