#include "core/async/condition_wait.h"
#include "support/wait_for.h"

#include <QCoreApplication>

#include <atomic>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

namespace {

// A state another thread changes, as Qt's decoding thread changes a sound's status.
class Source : public QObject {
    Q_OBJECT
public:
    bool hasChanged() const { return changed_; }

    void changeFromAnotherThread(bool announced = true) {
        std::thread([this, announced] {
            changed_ = true;
            if (announced)
                Q_EMIT changed();
        }).join();
    }

Q_SIGNALS:
    void changed();

private:
    std::atomic<bool> changed_{false};
};

QCoro::Task<bool> changeOf(Source& source, std::chrono::milliseconds timeLimit) {
    return waitUntil(&source, &Source::changed, [&source] { return source.hasChanged(); }, timeLimit);
}

TEST(ConditionWaitTest, AChangeQueuedJustAfterTheLimitIsSeenAndReachesNoFreedWait) {
    constexpr std::chrono::milliseconds limit{50};
    Source source;
    // Due before the wait's limit: once both are due, the event loop runs them in one pass, so the
    // emission is queued just before the limit ends the wait, and delivered after it.
    QTimer changer;
    changer.setSingleShot(true);
    changer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&changer, &QTimer::timeout, &source, [&source] { source.changeFromAnotherThread(); });
    changer.start(limit / 2);
    auto waiting = changeOf(source, limit);
    // Not a wait for a state: the window's thread is kept busy until both timers are due.
    std::this_thread::sleep_for(limit * 3);

    EXPECT_TRUE(test::waitFor(std::move(waiting)));
    // Whatever is still queued for the ended wait is delivered now.
    QCoreApplication::sendPostedEvents();
}

TEST(ConditionWaitTest, TheWaitEndsWhenTheStateChangesAnnouncedOrNotAndAtItsLimitOtherwise) {
    const struct {
        const char* name;
        std::chrono::milliseconds limit;
        bool changes;
        bool announced;
    } cases[] = {
        {"a change announced by the signal", std::chrono::minutes(1), true, true},
        // Made between the first check and the connection, as another thread can.
        {"a change without the signal", std::chrono::minutes(1), true, false},
        {"no change", std::chrono::milliseconds(50), false, false},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        Source source;
        auto waiting = changeOf(source, entry.limit);
        if (entry.changes)
            source.changeFromAnotherThread(entry.announced);
        // Well before the minute's limit.
        EXPECT_EQ(test::waitFor(std::move(waiting), std::chrono::seconds(5)), entry.changes);
    }
}

// A sender destroyed announces nothing more: the wait ends then, long before its limit, giving false
// without asking the condition again, which may read the sender; also when a check of an emission
// before the destruction is still queued.
TEST(ConditionWaitTest, ASenderDestroyedEndsTheWaitWithoutAskingTheConditionAgain) {
    for (const bool announced : {false, true}) {
        SCOPED_TRACE(announced ? "a change announced just before" : "nothing announced");
        auto sender = std::make_unique<QObject>();
        bool gone = false;
        int askedAfter = 0;
        QObject::connect(sender.get(), &QObject::destroyed, [&gone] { gone = true; });
        auto waiting = waitUntil(
            sender.get(), &QObject::objectNameChanged,
            [&, read = sender.get()] {
                if (gone) {
                    ++askedAfter;
                    return false;
                }
                return read->objectName() == QLatin1String("changed");
            },
            std::chrono::minutes(1));
        if (announced)
            sender->setObjectName(QStringLiteral("changed"));
        sender.reset();
        EXPECT_FALSE(test::waitFor(std::move(waiting), std::chrono::seconds(5)));
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(askedAfter, 0);
    }
}

}  // namespace

#include "condition_wait_test.moc"
