/*
 * Drives NativeStoreVersionService against a local fake HTTP server whose address is placed in the
 * store_lookup_url setting. lookUp installs a handler that returns one canned response, then waits
 * for iosStoreVersion. Each test then checks the version found, the request sent, and what reached
 * the recording error log.
 */
#include "fakes/recording_error_log.h"
#include "infrastructure/version/native_store_version_service.h"
#include "support/fake_http_server.h"
#include "support/scoped_configuration.h"
#include "support/wait_for.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

class NativeStoreVersionServiceTest : public ::testing::Test {
protected:
    NativeStoreVersionServiceTest() { configuration.set(QStringLiteral("store_lookup_url"), server.url().toString()); }

    std::optional<StoreVersionInfo> lookUp(test::FakeResponse response) {
        server.setHandler([response](const test::RecordedRequest&) { return response; });
        return test::waitFor(service.iosStoreVersion());
    }

    test::ScopedConfiguration configuration;
    test::FakeHttpServer server;
    std::shared_ptr<test::RecordingErrorLog> errorLog = std::make_shared<test::RecordingErrorLog>();
    NativeStoreVersionService service{errorLog};
};

TEST_F(NativeStoreVersionServiceTest, AsksByBundleIdentifierAndTakesTheFirstResultsVersion) {
    // There are two results here, and only the first one's version, 2.4.0, is taken. The request
    // goes to /lookup with the application name as bundleId.
    const auto found = lookUp(test::FakeResponse::json(
        R"({"resultCount":2,"results":[{"version":"2.4.0","trackViewUrl":"https://store.example/app"},{"version":"1.0"}]})"));
    EXPECT_EQ(found, StoreVersionInfo{QStringLiteral("2.4.0")});
    const test::RecordedRequest& request = server.requests().first();
    EXPECT_EQ(request.url.path(), QStringLiteral("/lookup"));
    EXPECT_EQ(QUrlQuery(request.url).queryItemValue(QStringLiteral("bundleId")), QCoreApplication::applicationName());
    EXPECT_TRUE(errorLog->errors.isEmpty());
}

TEST_F(NativeStoreVersionServiceTest, AnEmptyListOrAnotherStatusFindsNoneAndLogsNothing) {
    EXPECT_EQ(lookUp(test::FakeResponse::json(R"({"results":[]})")), std::nullopt);
    // A 404 finds nothing even with a well-formed body, and neither the 404 nor the empty list is
    // logged as an error.
    EXPECT_EQ(lookUp(test::FakeResponse::json(R"({"results":[{"version":"9"}]})", 404)), std::nullopt);
    EXPECT_TRUE(errorLog->errors.isEmpty());
}

TEST_F(NativeStoreVersionServiceTest, MalformedAnswersAndNetworkFailuresAreLoggedOnce) {
    // Each body fails in its own way: it is not JSON, results is not an array, a result lacks
    // trackViewUrl, or the version is a number. Each yields no version and exactly one logged
    // error, so four errors in all.
    const QList<QByteArray> bodies{"<html></html>", R"({"results":{}})", R"({"results":[{"version":"2.4.0"}]})",
                                   R"({"results":[{"version":2,"trackViewUrl":"https://store.example/app"}]})"};
    for (const QByteArray& body : bodies)
        EXPECT_EQ(lookUp(test::FakeResponse::json(body)), std::nullopt) << body.toStdString();
    EXPECT_EQ(errorLog->errors.size(), bodies.size());

    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // The service reads the URL on each lookup, so pointing it at a port whose listener has just
    // closed makes the next request fail to connect. That failure is logged once more, giving the
    // bodies' count plus one.
    configuration.set(QStringLiteral("store_lookup_url"), QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
    closed.close();
    EXPECT_EQ(test::waitFor(service.iosStoreVersion()), std::nullopt);
    EXPECT_EQ(errorLog->errors.size(), bodies.size() + 1);
}

}  // namespace
