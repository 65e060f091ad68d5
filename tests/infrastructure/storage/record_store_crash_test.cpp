#include "core/di/service_locator.h"
#include "fakes/recording_error_log.h"
#include "record_store.h"
#include "sample_records.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace {

// The record that a child saves as number n of a round: a link, every third one a barcode with a
// food product.
std::shared_ptr<const CodeObject> crashRecord(int round, int n) {
    const QString id = QStringLiteral("r%1-n%2").arg(round).arg(n);
    if (n % 3 == 2)
        return test::barcode(id, test::foodProduct(id));
    auto common =
        test::storedCommon(id, EncodingType::qr, DateTime::local(2025, 1, 2).addMilliseconds(round * 1000 + n));
    common.customTitle = QStringLiteral("title %1").arg(n);
    return std::make_shared<UrlCode>(common, UrlCode::Fields{.url = QStringLiteral("https://example.com/%1").arg(id)});
}

// Run by the test below in a child process, which it kills: saves records until then, printing
// each one whose save has returned.
TEST(RecordStoreCrashTest, DISABLED_ChildSavesUntilKilled) {
    const QString folder = qEnvironmentVariable("TIVORA_CRASH_STORE");
    const int round = qEnvironmentVariableIntValue("TIVORA_CRASH_ROUND");
    ASSERT_FALSE(folder.isEmpty());
    test::RecordStore store(folder);
    for (int n = 0;; ++n) {
        test::waitFor(store.scans->save(crashRecord(round, n)));
        std::printf("saved %d %d\n", round, n);
        std::fflush(stdout);
    }
}

TEST(RecordStoreCrashTest, EveryReturnedSaveSurvivesAKillAtARandomMoment) {
    auto& locator = ServiceLocator::instance();
    locator.reset();
    const auto log = std::make_shared<test::RecordingErrorLog>();
    locator.registerSingleton<ErrorLogService>(log);
    test::TempFolder folder;
    std::mt19937 random(20260115);
    std::vector<std::pair<int, int>> saved;

    for (int round = 0; round < 20; ++round) {
        QProcess child;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TIVORA_CRASH_STORE"), folder.path());
        environment.insert(QStringLiteral("TIVORA_CRASH_ROUND"), QString::number(round));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_also_run_disabled_tests"),
                     QStringLiteral("--gtest_filter=RecordStoreCrashTest.DISABLED_ChildSavesUntilKilled")});
        // Kill once the child is saving, at a random moment of its next saves.
        QByteArray output;
        while (!output.contains("saved") && child.waitForReadyRead(10000))
            output += child.readAllStandardOutput();
        ASSERT_TRUE(output.contains("saved")) << child.readAllStandardError().toStdString();
        child.waitForFinished(std::uniform_int_distribution(0, 60)(random));
        child.kill();
        ASSERT_TRUE(child.waitForFinished(10000));
        output += child.readAllStandardOutput();

        for (const QByteArray& line : output.split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() == 3 && words[0] == "saved")
                saved.emplace_back(words[1].toInt(), words[2].toInt());
        }

        const test::RecordStore reopened(folder.path());
        const auto all = test::waitFor(reopened.scans->readAll());
        EXPECT_GE(all.size(), qsizetype(saved.size())) << "round " << round;
        for (const auto& [savedRound, n] : saved) {
            const auto expected = crashRecord(savedRound, n);
            EXPECT_EQ(*test::waitFor(reopened.scans->read(expected->id())), *expected)
                << expected->id().value().toStdString();
        }
        EXPECT_TRUE(log->errors.isEmpty()) << log->errors.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_GT(saved.size(), 20u);
    locator.reset();
}

}  // namespace
