/*
 * Tests CoreLocalStorage, a key-value preference store kept as a JSON file at path() in a
 * temporary folder. init() loads the file, and write() changes a key and saves it, returning an
 * operation the tests wait on. writeInMemory() changes memory only, while read() and hasData()
 * answer from memory. restarted() stands for a later start of the app by initializing a new store
 * on the same file. The tests cover typed round trips, writes made before init, merging between
 * instances, a writer killed mid-save, saves refused by a size limit, unreadable files and a
 * refused value type.
 */
#include "core/storage/core_local_storage.h"
#include "core/storage/preference_save_exception.h"
#include "support/captured_log.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class CoreLocalStorageTest : public ::testing::Test {
protected:
    QString path() const { return folder.filePath(QStringLiteral("preferences.json")); }

    // The store as the next start of the app finds it.
    std::unique_ptr<CoreLocalStorage> restarted() const {
        // Waits for init() before returning, so every read already sees the file's contents.
        auto storage = std::make_unique<CoreLocalStorage>(path());
        test::waitFor(storage->init());
        return storage;
    }

    test::TempFolder folder;
};

TEST_F(CoreLocalStorageTest, ValuesSurviveARestartWithTheirTypesInAFileOnlyTheUserReads) {
    {
        CoreLocalStorage storage(path());
        test::waitFor(storage.init());
        test::waitFor(storage.write(QStringLiteral("flag"), false));
        test::waitFor(storage.write(QStringLiteral("count"), 3));
        test::waitFor(storage.write(QStringLiteral("ratio"), 0.25));
        test::waitFor(storage.write(QStringLiteral("name"), QStringLiteral("Zoë")));
        // Nested maps and lists must come back with the types of their elements too.
        test::waitFor(storage.write(QStringLiteral("map"), ValueMap{{QStringLiteral("a"), 1}, {QStringLiteral("b"), true}}));
        test::waitFor(storage.write(QStringLiteral("list"), ValueList{Value(1), Value(QStringLiteral("x"))}));
    }
    const auto storage = restarted();
    EXPECT_EQ(storage->read(QStringLiteral("flag")), Value(false));
    EXPECT_EQ(storage->read(QStringLiteral("count")), Value(3));
    EXPECT_EQ(storage->read(QStringLiteral("ratio")), Value(0.25));
    EXPECT_EQ(storage->read(QStringLiteral("name")), Value(QStringLiteral("Zoë")));
    EXPECT_EQ(storage->read(QStringLiteral("map")), Value(ValueMap{{QStringLiteral("a"), 1}, {QStringLiteral("b"), true}}));
    EXPECT_EQ(storage->read(QStringLiteral("list")), Value(ValueList{Value(1), Value(QStringLiteral("x"))}));
    // A key never written is absent: hasData is false and read gives no value rather than a
    // default.
    EXPECT_FALSE(storage->hasData(QStringLiteral("missing")));
    EXPECT_EQ(storage->read(QStringLiteral("missing")), std::nullopt);

    const QFileDevice::Permissions permissions = QFileInfo(path()).permissions();
    EXPECT_TRUE(permissions & QFileDevice::ReadOwner);
    EXPECT_FALSE(permissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
}

TEST_F(CoreLocalStorageTest, KeysReadAbsentUntilInitLoadsTheFile) {
    {
        CoreLocalStorage storage(path());
        // This write is made without init(), yet it still reaches the file.
        test::waitFor(storage.write(QStringLiteral("theme"), QStringLiteral("dark")));
    }
    CoreLocalStorage storage(path());
    EXPECT_FALSE(storage.hasData(QStringLiteral("theme")));
    test::waitFor(storage.init());
    EXPECT_EQ(storage.read(QStringLiteral("theme")), Value(QStringLiteral("dark")));
}

TEST_F(CoreLocalStorageTest, AWriteBeforeInitKeepsTheValuesOfEarlierRuns) {
    {
        CoreLocalStorage storage(path());
        test::waitFor(storage.write(QStringLiteral("SESSION_COUNTER"), 7));
    }
    {
        CoreLocalStorage storage(path());
        // A write made before init() must merge with the file instead of replacing it.
        // SESSION_COUNTER from the earlier run survives, and the init() that follows keeps the
        // newer theme.
        test::waitFor(storage.write(QStringLiteral("theme"), QStringLiteral("light")));
        test::waitFor(storage.init());
        EXPECT_EQ(storage.read(QStringLiteral("theme")), Value(QStringLiteral("light")));
    }
    const auto storage = restarted();
    EXPECT_EQ(storage->read(QStringLiteral("SESSION_COUNTER")), Value(7));
    EXPECT_EQ(storage->read(QStringLiteral("theme")), Value(QStringLiteral("light")));
}

TEST_F(CoreLocalStorageTest, AValueWrittenInMemoryReachesTheFileOnlyWithALaterWrite) {
    {
        CoreLocalStorage storage(path());
        test::waitFor(storage.init());
        storage.writeInMemory(QStringLiteral("last_fullscreen_ad_shown_at"), 1000);
        EXPECT_EQ(storage.read(QStringLiteral("last_fullscreen_ad_shown_at")), Value(1000));
    }
    // Nothing else was saved, so the value written only in memory was lost with the store.
    EXPECT_FALSE(restarted()->hasData(QStringLiteral("last_fullscreen_ad_shown_at")));
    {
        CoreLocalStorage storage(path());
        test::waitFor(storage.init());
        storage.writeInMemory(QStringLiteral("last_fullscreen_ad_shown_at"), 2000);
        // Any later save carries the pending in-memory value along with it.
        test::waitFor(storage.write(QStringLiteral("other"), true));
    }
    EXPECT_EQ(restarted()->read(QStringLiteral("last_fullscreen_ad_shown_at")), Value(2000));
}

TEST_F(CoreLocalStorageTest, TwoInstancesKeepEachOthersChanges) {
    {
        CoreLocalStorage storage(path());
        test::waitFor(storage.write(QStringLiteral("play_sounds"), true));
        test::waitFor(storage.write(QStringLiteral("vibrate"), true));
    }
    // Two stores are open on the same file at once. Each save keeps the other's earlier changes,
    // including second's in-memory value, which went to the file with its write of vibrate.
    const auto first = restarted();
    const auto second = restarted();
    test::waitFor(first->write(QStringLiteral("play_sounds"), false));
    second->writeInMemory(QStringLiteral("last_fullscreen_ad_shown_at"), 1000);
    test::waitFor(second->write(QStringLiteral("vibrate"), false));
    test::waitFor(first->write(QStringLiteral("theme"), QStringLiteral("dark")));

    const auto later = restarted();
    EXPECT_EQ(later->read(QStringLiteral("play_sounds")), Value(false));
    EXPECT_EQ(later->read(QStringLiteral("vibrate")), Value(false));
    EXPECT_EQ(later->read(QStringLiteral("theme")), Value(QStringLiteral("dark")));
    EXPECT_EQ(later->read(QStringLiteral("last_fullscreen_ad_shown_at")), Value(1000));
}

TEST_F(CoreLocalStorageTest, AWriterKilledMidSaveLeavesTheFileIntact) {
    {
        CoreLocalStorage storage(path());
        test::waitFor(storage.write(QStringLiteral("marker"), QStringLiteral("before")));
    }
    // A value of one mebi-character makes each save long enough to be caught while it is under
    // way.
    const QString large(1024 * 1024, QLatin1Char('x'));
    // The child writes one byte to the pipe once it is running, and the parent waits for that byte
    // before it starts watching the file.
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // Saves large values over and over until it is killed.
        CoreLocalStorage storage(path());
        const char byte = 1;
        if (::write(started[1], &byte, 1) != 1)
            _exit(1);
        // Each round's result is dropped without waiting for it; the loop only ends with SIGKILL.
        for (int round = 0;; ++round)
            auto saving = storage.write(QStringLiteral("marker"), QStringLiteral("after %1 ").arg(round) + large);
    }
    char byte = 0;
    ASSERT_EQ(::read(started[0], &byte, 1), 1);
    // Kills it while a save is under way: a file beside the store, or the store itself changed.
    const qint64 sizeBefore = QFileInfo(path()).size();
    const bool saving = test::waitUntil([&] {
        return QDir(folder.path()).entryList(QDir::Files).size() > 1 || QFileInfo(path()).size() != sizeBefore;
    });
    kill(writer, SIGKILL);
    // Asserted only after the kill, so that a failed wait still leaves no child running.
    ASSERT_TRUE(saving);
    int status = 0;
    waitpid(writer, &status, 0);
    close(started[0]);
    close(started[1]);
    // The child must have died from the signal, not exited by itself.
    ASSERT_TRUE(WIFSIGNALED(status));

    const auto marker = restarted()->read(QStringLiteral("marker"));
    ASSERT_TRUE(marker && marker->isText());
    const QString text = marker->toText();
    // Either the old value or one complete new value from any round is accepted. A partial value
    // would fail the check on the suffix.
    EXPECT_TRUE(text == QLatin1String("before") || (text.startsWith(QLatin1String("after ")) && text.endsWith(large)))
        << "a torn value of " << text.size() << " characters";
}

// On a full disk a write fails, the key keeps its earlier value in memory as in the file, and a
// later save after space was freed writes nothing the user never saw; the log says why.
TEST_F(CoreLocalStorageTest, AWriteThatCannotBeSavedKeepsTheEarlierValueAndTheLogNamesTheCause) {
    const struct {
        const char* name;
        // What the file holds before: a large note makes the next save too large to fit.
        QString note;
        // Largest file size in bytes allowed through FileSizeLimit while the failing writes run.
        // The log is then expected to carry the EFBIG message.
        rlim_t limit;
    } cases[] = {
        {"the lock file cannot be made", QStringLiteral("short"), 16},
        {"the file does not fit", QString(2000, QLatin1Char('x')), 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts with no file, so the values of the previous row do not carry over.
        QFile::remove(path());
        {
            CoreLocalStorage storage(path());
            test::waitFor(storage.write(QStringLiteral("play_sounds"), true));
            test::waitFor(storage.write(QStringLiteral("note"), c.note));
        }
        const auto storage = restarted();
        storage->writeInMemory(QStringLiteral("last_fullscreen_ad_shown_at"), 1000);
        test::CapturedLog log;
        {
            const test::FileSizeLimit limit(c.limit);
            ASSERT_TRUE(limit.isActive());
            // The second write adds a new key, so a failed save must undo both a change and an
            // addition in memory.
            EXPECT_THROW(test::waitFor(storage->write(QStringLiteral("play_sounds"), false)), PreferenceSaveException);
            EXPECT_THROW(test::waitFor(storage->write(QStringLiteral("play_vibrations"), false)), PreferenceSaveException);
        }
        EXPECT_EQ(storage->read(QStringLiteral("play_sounds")), Value(true));
        EXPECT_FALSE(storage->hasData(QStringLiteral("play_vibrations")));
        EXPECT_EQ(storage->read(QStringLiteral("last_fullscreen_ad_shown_at")), Value(1000));
        const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));
        EXPECT_TRUE(log.contains(tooLarge)) << log.messages().join(QLatin1Char('\n')).toStdString();
        // The cause logged must be the size error, not a lock held by another process.
        EXPECT_FALSE(log.contains(QStringLiteral("locked by another process")));

        // With the limit lifted, this save must not bring back either of the two refused values.
        test::waitFor(storage->write(QStringLiteral("theme"), QStringLiteral("dark")));
        const auto later = restarted();
        EXPECT_EQ(later->read(QStringLiteral("play_sounds")), Value(true));
        EXPECT_FALSE(later->hasData(QStringLiteral("play_vibrations")));
        EXPECT_EQ(later->read(QStringLiteral("theme")), Value(QStringLiteral("dark")));
        // Written in memory only before the failures, it goes with the next save as it always did.
        EXPECT_EQ(later->read(QStringLiteral("last_fullscreen_ad_shown_at")), Value(1000));
    }
}

TEST_F(CoreLocalStorageTest, EveryFileThatIsNotJsonIsKeptAsideUnderItsOwnNameAndTheStoreStartsEmpty) {
    // Two different damaged contents are each written over the store before a restart. Each one
    // must get its own aside file, rather than the second replacing the first.
    const QList<QByteArray> damaged{"{\"theme\": \"dark\", trunc", "[1, 2"};
    for (const QByteArray& content : damaged) {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        const auto storage = restarted();
        EXPECT_FALSE(storage->hasData(QStringLiteral("theme")));
        // This write leaves a fresh, valid store, which the next round overwrites with damaged
        // content.
        test::waitFor(storage->write(QStringLiteral("theme"), QStringLiteral("light")));
    }
    const QStringList asides =
        QDir(folder.path()).entryList({QStringLiteral("preferences.json.unreadable-*")}, QDir::Files, QDir::Name);
    ASSERT_EQ(asides.size(), 2) << asides.join(QLatin1Char(' ')).toStdString();
    QList<QByteArray> kept;
    for (const QString& name : asides) {
        QFile aside(folder.filePath(name));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        kept.append(aside.readAll());
    }
    // Both sides are sorted, because the aside names do not fix which content comes first.
    std::sort(kept.begin(), kept.end());
    QList<QByteArray> expected = damaged;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);
}

TEST_F(CoreLocalStorageTest, AFileThatCannotBeOpenedIsNeverSavedOver) {
    // A socket exists yet cannot be opened for reading, even by root.
    QLocalServer socket;
    // listen() makes a socket file at the store's path, which the store cannot open.
    ASSERT_TRUE(socket.listen(path())) << socket.errorString().toStdString();

    const auto storage = restarted();
    test::waitFor(storage->write(QStringLiteral("theme"), QStringLiteral("light")));
    // Writes still succeed and are answered from memory.
    EXPECT_EQ(storage->read(QStringLiteral("theme")), Value(QStringLiteral("light")));
    test::waitFor(storage->write(QStringLiteral("play_sounds"), false));
    EXPECT_TRUE(QFileInfo(path()).exists());
    // The socket is still there and has not been replaced by a regular file.
    EXPECT_FALSE(QFileInfo(path()).isFile());
}

TEST_F(CoreLocalStorageTest, ADateTimeIsRefusedBecauseTheFileHoldsJsonValuesOnly) {
    CoreLocalStorage storage(path());
    // writeInMemory throws at once for this value and stores nothing.
    EXPECT_THROW(storage.writeInMemory(QStringLiteral("when"), DateTime::utc(2026)), std::invalid_argument);
    EXPECT_FALSE(storage.hasData(QStringLiteral("when")));
}

}  // namespace
