#include "core/crashlytics/core_crashlytics.h"
#include "core/network/http_client.h"
#include "core/network/http_error.h"
#include "domain/backend/rest_functions_exception.h"
#include "fakes/fake_app_config.h"
#include "fakes/fake_firebase_auth.h"
#include "infrastructure/analytics/firebase_crashlytics_service.h"
#include "infrastructure/backend/rest_functions_service.h"
#include "infrastructure/storage/box_store_exception.h"
#include "infrastructure/storage/file_access_exception.h"
#include "infrastructure/storage/private_files.h"
#include "infrastructure/storage/sqlite_database.h"
#include "support/captured_log.h"
#include "support/endless_answer_server.h"
#include "support/file_size_limit.h"
#include "support/fake_http_server.h"
#include "support/settle.h"
#include "support/tls_refusing_server.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

// The failure of a product lookup over REST to the given base address, as its callers get it.
std::exception_ptr lookupFailure(const QString& base) {
    auto config = std::make_shared<test::FakeAppConfig>();
    config->values.insert(QStringLiteral("rest_base_url"), base);
    test::FakeFirebaseAuth auth;
    RestFunctionsService service(config, auth, 20s);
    try {
        test::waitFor(service.callFunction(RemoteFunction::barcodeLookupV3, {}), 30s);
    } catch (const RestFunctionsException& error) {
        // The code the Parts give the callers, whatever the kind.
        EXPECT_EQ(error.code(), QStringLiteral("17020")) << base.toStdString();
        return std::current_exception();
    } catch (...) {
        ADD_FAILURE() << "not a transport failure: " << base.toStdString();
        return std::current_exception();
    }
    ADD_FAILURE() << "the lookup did not fail: " << base.toStdString();
    return {};
}

// A request that follows redirects in a loop, as the store lookup's client does.
std::exception_ptr redirectLoopFailure(test::FakeHttpServer& server) {
    server.setHandler([](const test::RecordedRequest&) { return test::FakeResponse::redirect("/again"); });
    HttpClient client;
    HttpRequest request;
    request.url = server.url(QStringLiteral("/lookup"));
    try {
        test::waitFor(client.send(request));
    } catch (const HttpError&) {
        return std::current_exception();
    }
    ADD_FAILURE() << "the redirects were followed for ever";
    return {};
}

// What a write of the given size into the folder throws while the disk takes no more than 16 KB.
std::exception_ptr fullDiskFailure(const std::function<void()>& write) {
    const test::FileSizeLimit full(16 * 1024);
    EXPECT_TRUE(full.isActive());
    try {
        write();
    } catch (...) {
        return std::current_exception();
    }
    ADD_FAILURE() << "the write went through";
    return {};
}

// A crash report is written for a fault of the app only. Every request that got no usable answer
// is logged once with its true cause, and only a server that cannot be reached is called offline.
TEST(ErrorLogDecisionsTest, EachStateIsReportedOrLoggedOnceWithItsCause) {
    test::TlsRefusingServer refusing;
    test::FakeHttpServer redirecting;
    test::EndlessAnswerServer inflating(test::EndlessAnswerServer::Framing::gzipChunked);
    quint16 closedPort = 0;
    {
        test::FakeHttpServer gone;
        closedPort = gone.port();
    }
    const QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("picture.png"));
    const QString store = folder.filePath(QStringLiteral("ScanRecord.db"));
    const QString refusingOrigin = refusing.url().toString().chopped(1);
    const struct {
        const char* name;
        std::exception_ptr failure;
        bool reported;
        QString logged;
    } states[] = {
        {"an answer that inflates past its size limit", lookupFailure(inflating.url(QStringLiteral("/api")).toString()),
         false,
         QStringLiteral("not reported (an answer cut at its size limit): RestFunctionsException: answer from %1 cut at "
                        "its size limit of %2 bytes")
             .arg(inflating.url().toString().chopped(1))
             .arg(HttpRequest().maxBodyBytes)},
        {"a base address set wrong", lookupFailure(QStringLiteral("http://backend.example/api")), false,
         QStringLiteral("not reported (an address the app does not call): RestFunctionsException: refused address: "
                        "http://backend.example/api/v2/barcodeLookup")},
        {"a failed TLS handshake", lookupFailure(refusing.url(QStringLiteral("/api")).toString()), false,
         QStringLiteral("not reported (no secure connection): RestFunctionsException: %1: ").arg(refusingOrigin)},
        {"too many redirects", redirectLoopFailure(redirecting), false,
         QStringLiteral("not reported (a refused redirect): HttpError: more than 5 redirects")},
        {"a server that cannot be reached",
         lookupFailure(QStringLiteral("http://127.0.0.1:%1/api").arg(closedPort)), false,
         QStringLiteral("not reported (offline): RestFunctionsException: Connection refused")},
        {"a picture the full disk cannot take",
         fullDiskFailure([&] { PrivateFiles::write(picture, QByteArray(64 * 1024, 'x')); }), false,
         QStringLiteral("not reported (no room left on the disk): FileAccessException: Cannot write %1").arg(picture)},
        {"a record the full disk cannot take",
         fullDiskFailure([&] {
             SqliteDatabase(store, {"PRAGMA journal_mode=WAL", "CREATE TABLE entries(value BLOB)",
                                    "INSERT INTO entries VALUES (zeroblob(65536))"});
         }),
         false, QStringLiteral("not reported (no room left on the disk): BoxStoreException: ")},
        {"an error answer of the backend",
         std::make_exception_ptr(RestFunctionsException(QStringLiteral("internal"), QStringLiteral("no id in the answer"))),
         true, QStringLiteral("RestFunctionsException: no id in the answer")},
        {"an exception of no expected kind", std::make_exception_ptr(std::logic_error("the record has no type")), true,
         QStringLiteral("std::logic_error: the record has no type")},
    };

    for (const auto& state : states) {
        SCOPED_TRACE(state.name);
        CoreCrashlytics crashlytics;
        FirebaseCrashlyticsService errorLog(crashlytics);
        const test::CapturedLog log;

        auto logging = errorLog.logError(state.failure, StackTrace::current());
        test::settle();

        EXPECT_EQ(crashlytics.reports().size(), state.reported ? 1 : 0);
        const QStringList said = log.messages().filter(QStringLiteral("not reported")) +
                                 log.messages().filter(QStringLiteral("non-fatal"));
        ASSERT_EQ(said.size(), 1) << log.messages().join('\n').toStdString();
        EXPECT_TRUE(said.first().contains(state.logged)) << said.first().toStdString();
    }
}

}  // namespace
