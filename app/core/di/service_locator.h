/*
 * Maps a contract type plus an optional name to an Entry saying how to produce the instance.
 * Instances travel as type-erased shared_ptr<void>, which the lookup templates cast back with
 * static_pointer_cast. Registration templates wrap typed producers into erased ones and store them
 * with add, which refuses a key already taken. Lookups find the entry, throwing
 * ServiceLocatorError for an unknown key, then either resolve it at once or, for the two
 * asynchronous kinds, await the creation. Parameterised factories keep their typed function in
 * std::any, so only the exact parameter type recovers it.
 */
#pragma once

#include "core/di/async_readiness.h"
#include "core/di/service_locator_error.h"
#include "core/di/type_name.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QString>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <utility>

// The process-wide dependency container: binds a contract type, optionally with an instance
// name, to a way of producing its instance.
class ServiceLocator {
public:
    // Producers return typed pointers; Entry keeps them erased as void so that one map holds every
    // type.
    template <class T>
    using Producer = std::function<std::shared_ptr<T>()>;
    template <class T>
    using AsyncProducer = std::function<QCoro::Task<std::shared_ptr<T>>()>;
    template <class T, class P>
    using ParamProducer = std::function<std::shared_ptr<T>(P)>;

    static ServiceLocator& instance();

    // A new instance at every lookup.
    template <class T>
    void registerFactory(Producer<T> producer, const QString& name = {}) {
        Entry entry(Kind::factory);
        // Converting shared_ptr<T> to shared_ptr<void> keeps the control block, so the erased
        // pointer still destroys a T.
        entry.producer = [producer] { return std::shared_ptr<void>(producer()); };
        add<T>(name, std::move(entry));
    }

    // Built at the first lookup, the same instance afterwards.
    template <class T>
    void registerLazySingleton(Producer<T> producer, const QString& name = {}) {
        Entry entry(Kind::lazySingleton);
        entry.producer = [producer] { return std::shared_ptr<void>(producer()); };
        add<T>(name, std::move(entry));
    }

    // Already built: the same instance at every lookup.
    template <class T>
    void registerSingleton(std::shared_ptr<T> instance, const QString& name = {}) {
        Entry entry(Kind::singleton);
        entry.instance = std::shared_ptr<void>(std::move(instance));
        add<T>(name, std::move(entry));
    }

    // A new instance at every lookup, built from the value the caller passes.
    template <class T, class P>
    void registerFactoryParam(ParamProducer<T, P> producer, const QString& name = {}) {
        Entry entry(Kind::factoryParam);
        // Stored typed rather than erased because its parameter type varies; std::any holds the
        // whole function.
        entry.paramProducer = std::move(producer);
        add<T>(name, std::move(entry));
    }

    // A new asynchronous creation at every asynchronous lookup.
    template <class T>
    void registerFactoryAsync(AsyncProducer<T> producer, const QString& name = {}) {
        Entry entry(Kind::factoryAsync);
        // eraseType adapts each new task to Task<shared_ptr<void>>.
        entry.asyncProducer = [producer]() { return eraseType<T>(producer()); };
        add<T>(name, std::move(entry));
    }

    // Starts the creation now; `ready` completes when it has finished, and a plain lookup
    // succeeds only after that. Callers that must wait for it await `ready`.
    template <class T>
    void registerSingletonAsync(AsyncProducer<T> producer, const QString& name = {}) {
        Entry entry(Kind::singletonAsync);
        // Shared with the creation task, so the task can report after the entry has been moved
        // into the map.
        entry.readiness = std::make_shared<AsyncReadiness>();
        auto readiness = entry.readiness;
        add<T>(name, std::move(entry));
        // The entry is already in the map when the producer is called, but a plain get on it
        // throws until it settles.
        create(readiness, eraseType<T>(producer()));
    }

    template <class T>
    QCoro::Task<> ready(QString name = {}) {
        // Only singletonAsync entries have a readiness, so every other kind throws here,
        // factoryAsync included.
        const auto readiness = find<T>(name).readiness;
        if (!readiness)
            throw ServiceLocatorError(describe<T>(name) + " is not an asynchronous singleton");
        co_await settled(readiness);
    }

    template <class T>
    std::shared_ptr<T> get(const QString& name = {}) {
        // The cast is unchecked. It holds because add keys each entry by typeid(T), so the entry
        // found for T was registered as T.
        return std::static_pointer_cast<T>(resolve(find<T>(name), describe<T>(name)));
    }

    template <class T, class P>
    std::shared_ptr<T> getWithParam(P param, const QString& name = {}) {
        Entry& entry = find<T>(name);
        // A pointer any_cast yields null on any type mismatch. A factory registered with P = int
        // is not found by getWithParam<T, long>, and a non-parameter entry has an empty any.
        const auto* producer = std::any_cast<ParamProducer<T, P>>(&entry.paramProducer);
        if (!producer)
            throw ServiceLocatorError(describe<T>(name) + " is not a factory with a parameter of type " +
                                      readableTypeName<P>());
        return (*producer)(std::move(param));
    }

    // Waits for asynchronous registrations; answers the others at once.
    template <class T>
    QCoro::Task<std::shared_ptr<T>> getAsync(QString name = {}) {
        Entry& entry = find<T>(name);
        if (entry.kind == Kind::factoryAsync)
            co_return std::static_pointer_cast<T>(co_await entry.asyncProducer());
        if (entry.kind == Kind::singletonAsync) {
            // Copied into a local so the readiness outlives the wait even if reset() clears the
            // map meanwhile.
            auto readiness = entry.readiness;
            co_await settled(readiness);
            co_return std::static_pointer_cast<T>(readiness->instance());
        }
        // The synchronous kinds resolve at once; factoryParam still throws here.
        co_return get<T>(name);
    }

    template <class T>
    bool isRegistered(const QString& name = {}) const {
        // Checks only that the exact type and name are present, not whether an asynchronous
        // singleton has settled.
        return entries_.contains(Key{std::type_index(typeid(T)), name});
    }

    // Drops every registration; for tests, which build the container anew.
    void reset() { entries_.clear(); }

private:
    enum class Kind { factory, lazySingleton, singleton, factoryParam, factoryAsync, singletonAsync };
    using Key = std::pair<std::type_index, QString>;

    // Only the fields of its kind are set: producer for factory and lazy singleton, asyncProducer
    // for factoryAsync, paramProducer for factoryParam, instance for singleton and a built lazy
    // one, and readiness for singletonAsync.
    struct Entry {
        explicit Entry(Kind kind) : kind(kind) {}

        Kind kind;
        std::function<std::shared_ptr<void>()> producer;
        std::function<QCoro::Task<std::shared_ptr<void>>()> asyncProducer;
        std::any paramProducer;
        std::shared_ptr<void> instance;
        std::shared_ptr<AsyncReadiness> readiness;
    };

    template <class T>
    static std::string describe(const QString& name) {
        std::string text = readableTypeName<T>();
        if (!name.isEmpty())
            text += " named \"" + name.toStdString() + "\"";
        return text;
    }

    template <class T>
    static QCoro::Task<std::shared_ptr<void>> eraseType(QCoro::Task<std::shared_ptr<T>> task) {
        // Awaiting the moved task passes its exception on to whoever awaits the erased task.
        co_return std::shared_ptr<void>(co_await std::move(task));
    }

    template <class T>
    void add(const QString& name, Entry entry) {
        const Key key{std::type_index(typeid(T)), name};
        // A duplicate throws instead of replacing. The same type under different names makes
        // separate entries.
        if (entries_.contains(key))
            throw ServiceLocatorError(describe<T>(name) + " is already registered");
        entries_.emplace(key, std::move(entry));
    }

    template <class T>
    Entry& find(const QString& name) {
        // An empty name is a key of its own, so an unnamed lookup does not find a named
        // registration.
        const auto it = entries_.find(Key{std::type_index(typeid(T)), name});
        if (it == entries_.end())
            throw ServiceLocatorError(describe<T>(name) + " is not registered");
        return it->second;
    }

    static std::shared_ptr<void> resolve(Entry& entry, const std::string& description);
    static void create(std::shared_ptr<AsyncReadiness> readiness, QCoro::Task<std::shared_ptr<void>> creation);
    static QCoro::Task<> settled(std::shared_ptr<AsyncReadiness> readiness);

    std::map<Key, Entry> entries_;
};
