/*
 * Tests RegularFileReader, which reads a path only when it resolves to a regular file, following
 * symlinks and optionally stopping at a byte limit. A missing path gives nullopt, while a folder,
 * socket or pipe throws FileReadException without being opened. The second test puts a named pipe
 * at each path an app component reads, with HOME redirected to a temporary folder and remote
 * config pointed at a server answering 503. Each component must fall back or throw as listed,
 * never open the pipe, and leave it in place unless the case is marked replaced.
 */
#include "core/analytics/stored_identifier.h"
#include "core/auth/auth_session.h"
#include "core/config/service_configuration.h"
#include "core/crashlytics/core_crashlytics.h"
#include "core/remote_config/core_remote_config.h"
#include "core/storage/core_local_storage.h"
#include "core/storage/preference_save_exception.h"
#include "infrastructure/storage/box_provider.h"
#include "infrastructure/storage/box_store_exception.h"
#include "infrastructure/storage/file_access_exception.h"
#include "infrastructure/storage/private_files.h"
#include "platform/files/file_read_exception.h"
#include "platform/files/regular_file_reader.h"
#include "support/fake_http_server.h"
#include "support/named_pipe.h"
#include "support/scoped_configuration.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QStandardPaths>
#include <QUuid>

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(RegularFileReaderTest, ReadsRegularFilesAndRefusesWhatElseIsAtThePathWithoutOpeningIt) {
    test::TempFolder folder;
    const QString file = folder.filePath(QStringLiteral("values.json"));
    QFile regular(file);
    ASSERT_TRUE(regular.open(QIODevice::WriteOnly));
    regular.write("{\"a\": 1}");
    regular.close();
    ASSERT_TRUE(QFile::link(file, folder.filePath(QStringLiteral("link.json"))));
    ASSERT_TRUE(QDir().mkdir(folder.filePath(QStringLiteral("folder"))));
    QLocalServer socket;
    ASSERT_TRUE(socket.listen(folder.filePath(QStringLiteral("socket"))));
    test::NamedPipe pipe(folder.filePath(QStringLiteral("pipe")));
    ASSERT_TRUE(pipe.isCreated());

    EXPECT_EQ(RegularFileReader::read(file), QByteArray("{\"a\": 1}"));
    // A limit of 4 returns only the first four bytes.
    EXPECT_EQ(RegularFileReader::read(file, 4), QByteArray("{\"a\""));
    // A symlink to a regular file is followed and read.
    EXPECT_EQ(RegularFileReader::read(folder.filePath(QStringLiteral("link.json"))), QByteArray("{\"a\": 1}"));
    // A missing path is not an error but an empty optional.
    EXPECT_EQ(RegularFileReader::read(folder.filePath(QStringLiteral("absent"))), std::nullopt);
    for (const char* name : {"folder", "socket", "pipe"}) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        try {
            RegularFileReader::read(path);
            // Reached only if read returned instead of throwing.
            ADD_FAILURE() << name << " was read";
        } catch (const FileReadException& error) {
            EXPECT_EQ(error.message(), QStringLiteral("cannot read %1: it is not a regular file").arg(path));
        }
    }
    // The helper records whether anyone opened the pipe; a check of the file type alone must not.
    EXPECT_FALSE(pipe.wasOpened());
}

// Each file the app reads from its folders, with a named pipe in its place: the reader goes on
// without opening it, and the pipe is neither read nor replaced.
TEST(RegularFileReaderTest, NoFileOfTheAppsFoldersIsOpenedWhenAPipeTakesItsPlace) {
    test::TempFolder home;
    const QByteArray previousHome = qgetenv("HOME");
    // Redirecting HOME moves the QStandardPaths locations derived from it into the temporary home.
    qputenv("HOME", home.path().toUtf8());
    test::FakeHttpServer server;
    // Every request gets 503, so remote config can take no values from the server.
    server.setHandler([](const test::RecordedRequest&) { return test::FakeResponse::json("{}", 503); });
    test::ScopedConfiguration configuration;
    configuration.set(QStringLiteral("remote_config_url"), server.url(QStringLiteral("/config")).toString());

    struct Case {
        const char* name;
        std::function<QString()> pipePath;
        std::function<void(const QString& pipe)> read;
        // A file written in the pipe's place, when the reader makes what it did not find.
        bool replaced = false;
    };
    // Each factory builds a path under home/data and makes its parent folders, so nested names
    // such as code_objects/1.jpg work. home is captured by reference and outlives every use in the
    // loop.
    const auto inFolder = [&home](const char* name) {
        return [&home, name] {
            const QString path = home.filePath(QStringLiteral("data/") + QString::fromLatin1(name));
            QDir().mkpath(QFileInfo(path).absolutePath());
            return path;
        };
    };
    const auto inAppFolder = [](QStandardPaths::StandardLocation location, const char* name) {
        return [location, name] {
            const QString folder = QStandardPaths::writableLocation(location);
            QDir().mkpath(folder);
            return QDir(folder).filePath(QString::fromLatin1(name));
        };
    };
    const Case cases[] = {
        {"preferences", inFolder("preferences.json"),
         [](const QString& pipe) {
             CoreLocalStorage storage(pipe);
             test::waitFor(storage.init());
             test::waitFor(storage.write(QStringLiteral("play_sounds"), false));
             // The write is not refused and the value reads back from the storage, yet the pipe is
             // still at the path afterwards.
             EXPECT_EQ(storage.read(QStringLiteral("play_sounds")), Value(false));
         }},
        {"the preferences' lock", inFolder("preferences.json.lock"),
         [](const QString& pipe) {
             // chopped(5) drops ".lock", so the storage uses preferences.json and meets the pipe
             // at its lock path; saving must then fail.
             CoreLocalStorage storage(pipe.chopped(5));
             test::waitFor(storage.init());
             EXPECT_THROW(test::waitFor(storage.write(QStringLiteral("play_sounds"), false)), PreferenceSaveException);
         }},
        {"the remote values", inFolder("remote-config.json"),
         [](const QString& pipe) {
             CoreCrashlytics crashlytics;
             CoreRemoteConfig remoteConfig(crashlytics, pipe);
             test::waitFor(remoteConfig.init());
             // With neither the pipe nor the 503 server supplying values, the expected value is
             // 300.
             EXPECT_EQ(remoteConfig.getInt(QStringLiteral("ad_app_open_min_time_between_ads")), 300);
         }},
        {"services.json", inAppFolder(QStandardPaths::AppConfigLocation, "services.json"),
         [](const QString&) {
             ServiceConfiguration::instance().reload();
             // With a pipe as services.json, the reload yields an empty website_url.
             EXPECT_EQ(ServiceConfiguration::instance().value(QStringLiteral("website_url")), QString());
         }},
        {"the signed-in user", inFolder("auth-user.json"),
         [](const QString& pipe) { EXPECT_FALSE(AuthSession({}, pipe).load()); }},
        {"an installation identifier", inAppFolder(QStandardPaths::AppDataLocation, "amplitude-device-id"),
         [](const QString&) {
             // A valid UUID is still produced, and this case is marked replaced, so a regular file
             // is written where the pipe was.
             EXPECT_FALSE(QUuid::fromString(StoredIdentifier::read(QStringLiteral("amplitude-device-id"))).isNull());
         },
         true},
        {"a record's image", inFolder("code_objects/1.jpg"),
         [](const QString& pipe) { EXPECT_THROW(PrivateFiles::read(pipe), FileAccessException); }},
        {"a record box", inFolder("store/ScanRecord.sqlite"),
         [](const QString& pipe) {
             BoxProvider boxes(QFileInfo(pipe).absolutePath());
             // Opening the box throws when its database file is a pipe.
             EXPECT_THROW(test::waitFor(boxes.box(BoxProvider::scanRecordBox)), BoxStoreException);
         }},
        {"a record box's journal", inFolder("store/ScanRecord.sqlite-wal"),
         [](const QString& pipe) {
             BoxProvider boxes(QFileInfo(pipe).absolutePath());
             // A pipe in place of the write-ahead log also makes the box fail to open.
             EXPECT_THROW(test::waitFor(boxes.box(BoxProvider::scanRecordBox)), BoxStoreException);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = c.pipePath();
        {
            // The scope ends the pipe helper before the path is inspected below.
            test::NamedPipe pipe(path);
            ASSERT_TRUE(pipe.isCreated()) << path.toStdString();
            c.read(path);
            EXPECT_FALSE(pipe.wasOpened());
        }
        const QFileInfo left(path);
        EXPECT_TRUE(left.exists());
        // A regular file at the path only for cases marked replaced; otherwise the pipe itself is
        // still there.
        EXPECT_EQ(left.isFile(), c.replaced);
        QFile::remove(path);
    }
    // Restores HOME and reloads the configuration singleton, so later tests don't see this test's
    // folder or values.
    qputenv("HOME", previousHome);
    ServiceConfiguration::instance().reload();
}

}  // namespace
