/*
 * Specifies ServiceLocator's registration kinds through a small Greeter interface. There are four
 * synchronous kinds: a factory, a lazy singleton, an eager singleton and a factory that takes a
 * parameter. Each may also be registered under a name, apart from the unnamed registration.
 * Asynchronous singletons and factories are built by QCoro tasks; getAsync awaits them, while a
 * plain get answers only a finished singleton. A missing registration, a duplicate, or a lookup of
 * the wrong kind throws ServiceLocatorError.
 */
#include "core/di/service_locator.h"

#include "support/wait_for.h"

#include <QCoro/QCoroTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct Greeter {
    virtual ~Greeter() = default;
    virtual QString greet() const = 0;
};

struct EnglishGreeter : Greeter {
    explicit EnglishGreeter(QString name = QStringLiteral("you")) : name(std::move(name)) {}
    QString greet() const override { return QStringLiteral("hello ") + name; }
    QString name;
};

// Waits on a single-shot timer inside the event loop, counts the creation through the caller's
// pointer, and returns a greeter named "later". This lets a test see when and how often creation
// ran. The pointer must outlive the task.
QCoro::Task<std::shared_ptr<Greeter>> createLater(int* created, std::chrono::milliseconds after) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(after);
    co_await timer;
    ++*created;
    co_return std::make_shared<EnglishGreeter>(QStringLiteral("later"));
}

// Fails only after a real wait, so the failure surfaces while the locator's asynchronous creation
// is underway.
QCoro::Task<std::shared_ptr<Greeter>> failLater() {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(std::chrono::milliseconds(5));
    co_await timer;
    throw std::runtime_error("cannot create");
}

class ServiceLocatorTest : public ::testing::Test {
protected:
    // A fresh locator for each test, apart from the process-wide instance.
    ServiceLocator locator;
};

TEST_F(ServiceLocatorTest, FactoryGivesANewInstanceAtEveryLookup) {
    int built = 0;
    locator.registerFactory<Greeter>([&built] {
        ++built;
        return std::make_shared<EnglishGreeter>();
    });
    // Registering builds nothing; each get below runs the factory once.
    EXPECT_EQ(built, 0);
    const auto first = locator.get<Greeter>();
    const auto second = locator.get<Greeter>();
    EXPECT_NE(first, second);
    EXPECT_EQ(built, 2);
}

TEST_F(ServiceLocatorTest, LazySingletonIsBuiltAtTheFirstLookupOnly) {
    int built = 0;
    locator.registerLazySingleton<Greeter>([&built] {
        ++built;
        return std::make_shared<EnglishGreeter>();
    });
    EXPECT_EQ(built, 0);
    EXPECT_EQ(locator.get<Greeter>(), locator.get<Greeter>());
    EXPECT_EQ(built, 1);
}

TEST_F(ServiceLocatorTest, EagerSingletonIsTheRegisteredInstance) {
    const auto instance = std::make_shared<EnglishGreeter>();
    locator.registerSingleton<Greeter>(instance);
    EXPECT_EQ(locator.get<Greeter>(), instance);
}

TEST_F(ServiceLocatorTest, NamedRegistrationsAreApartFromTheUnnamedOne) {
    locator.registerLazySingleton<Greeter>([] { return std::make_shared<EnglishGreeter>(QStringLiteral("stored")); });
    locator.registerLazySingleton<Greeter>([] { return std::make_shared<EnglishGreeter>(QStringLiteral("memory")); },
                                           QStringLiteral("inMemory"));
    EXPECT_EQ(locator.get<Greeter>()->greet(), QStringLiteral("hello stored"));
    EXPECT_EQ(locator.get<Greeter>(QStringLiteral("inMemory"))->greet(), QStringLiteral("hello memory"));
    EXPECT_EQ(locator.get<Greeter>(QStringLiteral("inMemory")), locator.get<Greeter>(QStringLiteral("inMemory")));
    EXPECT_NE(locator.get<Greeter>(), locator.get<Greeter>(QStringLiteral("inMemory")));
}

TEST_F(ServiceLocatorTest, FactoryWithParameterBuildsFromTheCallersValue) {
    locator.registerFactoryParam<Greeter, QString>([](QString name) { return std::make_shared<EnglishGreeter>(name); });
    // The parameter type is part of the lookup, so an int parameter or no parameter finds no
    // registration.
    EXPECT_EQ((locator.getWithParam<Greeter, QString>(QStringLiteral("Ada"))->greet()), QStringLiteral("hello Ada"));
    EXPECT_THROW((locator.getWithParam<Greeter, int>(3)), ServiceLocatorError);
    EXPECT_THROW(locator.get<Greeter>(), ServiceLocatorError);
}

TEST_F(ServiceLocatorTest, MissingRegistrationIsAProgrammingErrorNamingTheType) {
    try {
        // A name that was never registered; the message must name both the type and that name.
        locator.get<Greeter>(QStringLiteral("absent"));
        FAIL() << "expected a ServiceLocatorError";
    } catch (const ServiceLocatorError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Greeter"), std::string::npos) << message;
        EXPECT_NE(message.find("absent"), std::string::npos) << message;
    }
    // getAsync fails the same way, through the awaited task.
    EXPECT_THROW(test::waitFor(locator.getAsync<Greeter>()), ServiceLocatorError);
}

TEST_F(ServiceLocatorTest, RegisteringTheSameTypeAndNameTwiceFails) {
    locator.registerFactory<Greeter>([] { return std::make_shared<EnglishGreeter>(); });
    EXPECT_THROW(locator.registerFactory<Greeter>([] { return std::make_shared<EnglishGreeter>(); }),
                 ServiceLocatorError);
}

TEST_F(ServiceLocatorTest, AwaitedAsyncSingletonIsReadyAfterItsAwait) {
    int created = 0;
    locator.registerSingletonAsync<Greeter>([&created] { return createLater(&created, std::chrono::milliseconds(10)); });
    // The creation has not run right after registration, since its timer has not fired yet.
    EXPECT_EQ(created, 0);
    // ready() waits for the creation to finish; after that, a plain get answers the one instance.
    test::waitFor(locator.ready<Greeter>());
    EXPECT_EQ(created, 1);
    EXPECT_EQ(locator.get<Greeter>()->greet(), QStringLiteral("hello later"));
    EXPECT_EQ(locator.get<Greeter>(), locator.get<Greeter>());
}

TEST_F(ServiceLocatorTest, NotAwaitedAsyncSingletonAnswersTheAsyncLookupWhenCreated) {
    int created = 0;
    locator.registerSingletonAsync<Greeter>([&created] { return createLater(&created, std::chrono::milliseconds(20)); });
    // A plain lookup before the creation has finished fails.
    EXPECT_THROW(locator.get<Greeter>(), ServiceLocatorError);
    // getAsync waits out the 20 ms creation. After that, every lookup, plain or async, gives this
    // same instance.
    const auto instance = test::waitFor(locator.getAsync<Greeter>());
    EXPECT_EQ(created, 1);
    EXPECT_EQ(instance, locator.get<Greeter>());
    EXPECT_EQ(test::waitFor(locator.getAsync<Greeter>()), instance);
}

TEST_F(ServiceLocatorTest, FailedAsyncSingletonReportsItsFailureToEveryLookup) {
    locator.registerSingletonAsync<Greeter>([] { return failLater(); });
    // The task's own std::runtime_error is kept and rethrown, to the async lookup and to later
    // plain lookups alike.
    EXPECT_THROW(test::waitFor(locator.getAsync<Greeter>()), std::runtime_error);
    EXPECT_THROW(locator.get<Greeter>(), std::runtime_error);
}

TEST_F(ServiceLocatorTest, AsyncFactoryCreatesAtEveryAsyncLookup) {
    int created = 0;
    locator.registerFactoryAsync<Greeter>([&created] { return createLater(&created, std::chrono::milliseconds(1)); });
    const auto first = test::waitFor(locator.getAsync<Greeter>());
    const auto second = test::waitFor(locator.getAsync<Greeter>());
    EXPECT_NE(first, second);
    EXPECT_EQ(created, 2);
    // An async factory has no finished instance, so a plain get throws.
    EXPECT_THROW(locator.get<Greeter>(), ServiceLocatorError);
}

TEST_F(ServiceLocatorTest, AsyncFactoryCanWaitForANotAwaitedSingleton) {
    int created = 0;
    locator.registerSingletonAsync<Greeter>([&created] { return createLater(&created, std::chrono::milliseconds(20)); });
    // The factory returns a coroutine lambda that is called at once, with the locator passed as a
    // parameter. Parameters are copied into the coroutine frame, whereas a capture would belong to
    // the temporary lambda object, which is destroyed once the task is returned.
    locator.registerFactoryAsync<EnglishGreeter>([this]() -> QCoro::Task<std::shared_ptr<EnglishGreeter>> {
        return [](ServiceLocator* l) -> QCoro::Task<std::shared_ptr<EnglishGreeter>> {
            const auto inner = co_await l->getAsync<Greeter>();
            co_return std::make_shared<EnglishGreeter>(inner->greet());
        }(&locator);
    });
    const auto outer = test::waitFor(locator.getAsync<EnglishGreeter>());
    EXPECT_EQ(created, 1);
    // The inner greeting "hello later" becomes the outer greeter's name, giving "hello hello
    // later". created stays 1 because the singleton is built once.
    EXPECT_EQ(outer->greet(), QStringLiteral("hello hello later"));
}

TEST_F(ServiceLocatorTest, OtherKindsAnswerTheAsyncLookupAtOnce) {
    locator.registerLazySingleton<Greeter>([] { return std::make_shared<EnglishGreeter>(); });
    // A lazy singleton awaited through getAsync completes at once, with the same instance that get
    // gives.
    EXPECT_EQ(test::waitFor(locator.getAsync<Greeter>()), locator.get<Greeter>());
}

}  // namespace
