/*
 * Tests that AppFolders::restrict tightens the app data and cache folders to 0700 even when they
 * already exist with looser modes. It also checks that camera pictures and handed-out files land
 * in the current run's folder under the cache, with no access for others along the whole path.
 * RunFolder::removeAbandoned is tested on a real run ended by process exit, a folder with no lock,
 * and a live run, of which only the live one must survive. modeOf supplies the permission bits for
 * every check.
 */
#include "platform/camera/file_camera_controller.h"
#include "platform/files/app_folders.h"
#include "platform/files/private_file_writer.h"
#include "platform/files/run_folder.h"
#include "platform/sharing/handed_files.h"
#include "support/decoded_camera_files.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

mode_t modeOf(const QString& path) {
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    // The mask keeps the permission, setuid, setgid and sticky bits and drops the file-type bits,
    // so results compare with plain octal modes like 0700.
    return status.st_mode & 07777;
}

QString cacheFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

TEST(AppFoldersTest, TheDataAndCacheFoldersAreTheUsersAloneFromTheStart) {
    for (const auto location : {QStandardPaths::AppDataLocation, QStandardPaths::CacheLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        SCOPED_TRACE(folder.toStdString());
        // As the first store to open used to leave it.
        ASSERT_TRUE(QDir().mkpath(folder));
        // 0755 lets group and others list the folder; restrict must bring an existing folder down
        // to 0700.
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);

        AppFolders::restrict();

        EXPECT_EQ(modeOf(folder), 0700u);
    }
}

TEST(AppFoldersTest, PicturesAndHandedFilesStayInTheRunsOwnPrivateFolderUnderTheAppsCache) {
    AppFolders::restrict();
    // A lambda scopes the source folder, fake clock and camera, so they are torn down before the
    // checks and only the taken picture's path survives.
    const QString picture = [] {
        QImage shown(32, 32, QImage::Format_Grayscale8);
        shown.fill(128);
        test::TempFolder source;
        const QString file = source.filePath(QStringLiteral("ticket.png"));
        EXPECT_TRUE(shown.save(file));
        const test::ScopedFakeClock clock;
        EXPECT_TRUE(test::decodeCameraFiles({file}, *clock));
        FileCameraController camera({file}, std::chrono::milliseconds(800));
        test::waitFor(camera.initialize());
        const QString taken = test::waitFor(camera.takePicture());
        test::waitFor(camera.dispose());
        return taken;
    }();
    test::TempFolder source;
    const QString exported = source.filePath(QStringLiteral("Codes.csv"));
    // The written file is exactly the path held in exported, so keep is given a file that exists.
    PrivateFileWriter::write(source.path(), QStringLiteral("Codes.csv"), "a,b");
    const QStringList handed = HandedFiles::keep({exported});
    ASSERT_EQ(handed.size(), 1);

    for (const QString& file : {picture, handed.first()}) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_TRUE(file.startsWith(RunFolder::current().path() + QLatin1Char('/')));
        EXPECT_TRUE(RunFolder::current().path().startsWith(cacheFolder() + QLatin1Char('/')));
        // No group or other bits may be set on either file.
        EXPECT_EQ(modeOf(file) & 077, 0u);
        // Every folder between the file and the app's cache keeps others out.
        for (QString folder = QFileInfo(file).absolutePath(); folder.startsWith(cacheFolder());
             folder = QFileInfo(folder).absolutePath())
            EXPECT_EQ(modeOf(folder), 0700u) << folder.toStdString();
    }
    EXPECT_EQ(modeOf(picture), 0600u);

    // Another instance starting now leaves them to this run.
    AppFolders::removeLeftovers();
    EXPECT_TRUE(QFileInfo::exists(picture));
    QFile copy(handed.first());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("a,b"));
}

TEST(RunFolderTest, TheNextStartRemovesOnlyTheFoldersOfRunsThatHaveEnded) {
    test::TempFolder cache;
    const QString root = cache.filePath(QStringLiteral("runs"));
    // A run killed while it held a ticket photo and a handed-out file.
    const pid_t killed = ::fork();
    if (killed == 0) {
        const auto* run = new RunFolder(root);
        PrivateFileWriter::write(run->subFolder(QStringLiteral("camera")), QStringLiteral("ticket.jpg"), "jpeg");
        PrivateFileWriter::write(run->subFolder(QStringLiteral("handed/1")), QStringLiteral("Codes.csv"), "a,b");
        ::_exit(0);
    }
    ASSERT_GT(killed, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(killed, &status, 0), killed);
    // A status of 0 means the child exited normally with code 0, so both files were written.
    ASSERT_EQ(status, 0);
    // A folder whose run ended before it took its lock.
    ASSERT_TRUE(QDir().mkpath(QDir(root).filePath(QStringLiteral("1-0000abcd/export"))));
    // A run still going, as another instance is.
    const RunFolder running(root);
    PrivateFileWriter::write(running.subFolder(QStringLiteral("export")), QStringLiteral("Codes.csv"), "a,b");
    // Three folders: the exited child's, the lockless one and the running one's.
    ASSERT_EQ(QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 3);

    RunFolder::removeAbandoned(root);

    EXPECT_EQ(QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QFileInfo(running.path()).fileName()});
    // The Hidden flag includes dot-files. Only the live run's lock, named after its folder plus
    // ".lock", may remain.
    EXPECT_EQ(QDir(root).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(running.path()).fileName() + QStringLiteral(".lock")});
    EXPECT_TRUE(QFileInfo::exists(QDir(running.path()).filePath(QStringLiteral("export/Codes.csv"))));
}

}  // namespace
