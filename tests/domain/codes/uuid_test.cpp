/*
 * Tests the time-based generator for layout, embedded clock, ordering and uniqueness across
 * threads and processes, and tests the random generator for its version and variant marks. timeOf
 * rebuilds the timestamp from the text so it can be compared with the wall clock and with the
 * identifier before it. The uniqueness test launches this same binary to run the disabled printing
 * test, then reads that child's identifiers from its standard output.
 */
#include "domain/codes/uuid.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

#include <cstdio>
#include <thread>
#include <vector>

namespace {

// Distance from the identifiers' clock origin to the Unix epoch, in 100 ns units. Subtracting it
// and dividing by 10000 turns a timestamp into milliseconds that can be compared with
// currentMSecsSinceEpoch.
constexpr quint64 gregorianOffset = 0x01B21DD213814000ULL;

// The 60-bit time of a version-1 identifier, in hundreds of nanoseconds since 1582-10-15.
quint64 timeOf(const QString& id) {
    const quint64 low = id.mid(0, 8).toULongLong(nullptr, 16);
    const quint64 mid = id.mid(9, 4).toULongLong(nullptr, 16);
    const quint64 high = id.mid(15, 3).toULongLong(nullptr, 16);
    // The three hex digits after the version digit go to bits 48–59, the middle field to bits
    // 32–47 and the low field to bits 0–31, which gives 60 bits.
    return high << 48 | mid << 32 | low;
}

QStringList generated(int count) {
    QStringList ids;
    for (int i = 0; i < count; ++i)
        ids.append(Uuid::generate().value());
    return ids;
}

// Run by the test below in a child process: prints identifiers of its own.
TEST(UuidTest, DISABLED_ChildPrintsIdentifiers) {
    // Not run by default because of the DISABLED_ prefix; the parent passes the flag and a filter
    // that name only this test.
    for (const QString& id : generated(2000))
        std::printf("%s\n", qPrintable(id));
}

TEST(UuidTest, IdentifiersCarryTheCurrentTimeInOrderWithTheRfcVariant) {
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const QStringList ids = generated(5000);
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const QString& id = ids[i];
        ASSERT_EQ(id.at(14), QLatin1Char('1')) << id.toStdString();
        ASSERT_TRUE(QStringLiteral("89ab").contains(id.at(19))) << id.toStdString();
        // For example, a timestamp 12345678 units past the offset gives 1234 ms after the Unix
        // epoch, because the division truncates.
        const qint64 milliseconds = qint64((timeOf(id) - gregorianOffset) / 10000);
        ASSERT_GE(milliseconds, before - 1) << id.toStdString();
        // Identifiers made faster than the clock ticks run ahead of it by a tick each.
        ASSERT_LE(milliseconds, after + 1) << id.toStdString();
        if (i > 0) {
            // Strictly greater, so no two identifiers from one process share a timestamp, even
            // when they come from the same clock tick.
            ASSERT_GT(timeOf(id), timeOf(ids[i - 1])) << id.toStdString();
        }
        // One node and clock sequence per process.
        ASSERT_EQ(id.mid(19), ids[0].mid(19));
    }
    // The node is a random one, marked as such by its multicast bit.
    EXPECT_TRUE(ids[0].mid(24, 2).toUInt(nullptr, 16) & 0x01) << ids[0].toStdString();
}

TEST(UuidTest, IdentifiersAreUniqueAcrossThreadsAndProcesses) {
    // The vector is sized before any thread starts, so the references captured below stay valid.
    // Each thread writes only its own list.
    std::vector<QStringList> perThread(6);
    std::vector<std::thread> threads;
    for (QStringList& ids : perThread)
        threads.emplace_back([&ids] { ids = generated(20000); });
    for (std::thread& thread : threads)
        thread.join();
    QSet<QString> seen;
    for (const QStringList& ids : perThread)
        for (const QString& id : ids)
            seen.insert(id);
    EXPECT_EQ(seen.size(), 6 * 20000);

    // Starts with the parent's clock sequence and node. Each child adds its own, so the final
    // count of three needs all three processes to differ.
    QSet<QString> nodes{perThread[0][0].mid(19)};
    for (int child = 0; child < 2; ++child) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_also_run_disabled_tests"),
                       QStringLiteral("--gtest_filter=UuidTest.DISABLED_ChildPrintsIdentifiers")});
        // Waits up to 60 seconds; a child that fails to start or hangs fails the test here.
        ASSERT_TRUE(process.waitForFinished(60000));
        ASSERT_EQ(process.exitCode(), 0);
        int lines = 0;
        for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
            // Only lines the length of an identifier are kept, so other output is skipped; the
            // check below needs exactly 2000 of them.
            if (line.size() != 36)
                continue;
            ++lines;
            seen.insert(QString::fromLatin1(line));
            nodes.insert(QString::fromLatin1(line.mid(19)));
        }
        EXPECT_EQ(lines, 2000);
    }
    EXPECT_EQ(seen.size(), 6 * 20000 + 2 * 2000);
    EXPECT_EQ(nodes.size(), 3);
}

}  // namespace

TEST(UuidTest, RandomIdentifiersAreVersionFourAndDistinct) {
    QSet<QString> seen;
    for (int i = 0; i < 1000; ++i) {
        const QString id = Uuid::generateRandom().value();
        ASSERT_EQ(id.size(), 36);
        ASSERT_EQ(id, id.toLower());
        ASSERT_EQ(id.at(14), QLatin1Char('4')) << id.toStdString();
        ASSERT_TRUE(QStringLiteral("89ab").contains(id.at(19))) << id.toStdString();
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 1000);
}
