#include "core/network/http_client.h"
#include "domain/parsing/linkedin_code_parser.h"
#include "domain/parsing/redirect_lookup.h"
#include "domain/parsing/tiktok_code_parser.h"
#include "support/fake_http_server.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using std::chrono::milliseconds;
using test::FakeResponse;

// A location holding "/found" is what these lookups look for.
std::optional<QString> found(const QString& location, const QUrl&) {
    if (location.contains(QLatin1String("/found")))
        return location;
    return std::nullopt;
}

class RedirectLookupTest : public ::testing::Test {
protected:
    // Answers each path from the table, 200 for any other.
    void answer(std::map<QString, FakeResponse> byPath) {
        // The table is moved into the handler, so each call of answer replaces all earlier routes.
        server.setHandler([byPath = std::move(byPath)](const test::RecordedRequest& request) {
            const auto it = byPath.find(request.url.path());
            return it == byPath.end() ? FakeResponse{} : it->second;
        });
    }

    QByteArray local(const char* path) const { return server.url(QString::fromLatin1(path)).toEncoded(); }
    // The same server under another host name: the lookup must not take it for the admitted one.
    QByteArray foreign(const char* path) const {
        return QStringLiteral("http://localhost:%1%2").arg(server.port()).arg(QLatin1String(path)).toUtf8();
    }

    std::optional<QString> follow(const char* path, RedirectLookup::Limits limits = {}) const {
        const RedirectLookup lookup(std::make_shared<HttpClient>(), {{QStringLiteral("http"), QStringLiteral("127.0.0.1")}},
                                    limits);
        return test::waitFor(lookup.follow(server.url(QString::fromLatin1(path)), found));
    }

    test::FakeHttpServer server;
};

// Relative locations resolve against the current URL, so "c" from /b leads to /c, and an absolute
// local URL is fetched too. An accepted https location is returned without being fetched, which
// leaves four requests.
TEST_F(RedirectLookupTest, FollowsRedirectsByHandUntilTheTarget) {
    answer({{"/a", FakeResponse::redirect("/b", 301)},
            {"/b", FakeResponse::redirect("c", 302)},
            {"/c", FakeResponse::redirect(local("/d"), 307)},
            {"/d", FakeResponse::redirect("https://profiles.example/found/x", 308)},
            {"/e", FakeResponse::redirect("/found/here", 303)}});
    EXPECT_EQ(follow("/a"), QStringLiteral("https://profiles.example/found/x"));
    EXPECT_EQ(server.requests().size(), 4);
    // A 303 counts as a redirect, and the accepted location comes back as written, not resolved.
    EXPECT_EQ(follow("/e"), QStringLiteral("/found/here"));
}

TEST_F(RedirectLookupTest, AtMostFiveRedirectsAreLookedAt) {
    answer({{"/1", FakeResponse::redirect("/2")},
            {"/2", FakeResponse::redirect("/3")},
            {"/3", FakeResponse::redirect("/4")},
            {"/4", FakeResponse::redirect("/5")},
            {"/5", FakeResponse::redirect("/6")},
            {"/6", FakeResponse::redirect("/found")},
            {"/loop", FakeResponse::redirect("/loop")}});
    // From /2, the fifth Location seen is /found and is accepted. From /1 it would be the sixth,
    // so the lookup gives nothing. A self-redirect ends after six requests.
    EXPECT_EQ(follow("/2"), QStringLiteral("/found"));
    EXPECT_EQ(follow("/1"), std::nullopt);
    // Every path now redirects to /loop, so the count of requests shows where the lookup stops.
    server.setHandler([](const test::RecordedRequest&) { return FakeResponse::redirect("/loop"); });
    const auto before = server.requests().size();
    EXPECT_EQ(follow("/loop"), std::nullopt);
    EXPECT_EQ(server.requests().size() - before, 6);
}

TEST_F(RedirectLookupTest, EveryFailureEndsWithNothing) {
    FakeResponse noLocation;
    noLocation.status = 302;
    FakeResponse slow = FakeResponse::redirect("/found");
    slow.delay = milliseconds(3000);
    FakeResponse dropped;
    dropped.body = QByteArray(100, 'x');
    dropped.dropAfterBodyBytes = 10;
    // The cases are a plain 500, a 500 carrying a Location, a 200 page, a 302 with no Location, a
    // body cut after 10 of 100 bytes, and an answer delayed 3000 ms.
    answer({{"/error", FakeResponse{500, {}, {}, {}, -1}},
            {"/error-redirect", FakeResponse::redirect("/found", 500)},
            {"/page", FakeResponse{}},
            {"/no-location", noLocation},
            {"/slow", slow},
            {"/dropped", dropped}});
    for (const char* path : {"/error", "/error-redirect", "/page", "/no-location", "/dropped"})
        EXPECT_EQ(follow(path), std::nullopt) << path;
    // The slow answer fails only because the time limit is cut to 100 ms.
    EXPECT_EQ(follow("/slow", {.maxRedirects = 5, .timeLimit = milliseconds(100)}), std::nullopt);
}

TEST_F(RedirectLookupTest, NeverFetchesAHostOffTheList) {
    answer({{"/start", FakeResponse::redirect(foreign("/elsewhere"))},
            {"/https", FakeResponse::redirect("https://127.0.0.1/elsewhere")}});
    EXPECT_EQ(follow("/start"), std::nullopt);
    EXPECT_EQ(follow("/https"), std::nullopt);
    // Only the two starting URLs were fetched; neither redirect target was.
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[0].url.path(), QStringLiteral("/start"));
    EXPECT_EQ(server.requests()[1].url.path(), QStringLiteral("/https"));

    const RedirectLookup production(std::make_shared<HttpClient>(), TikTokCodeParser::lookupHosts());
    // TikTok's list does not admit the local server, so not even the first URL is fetched and the
    // count stays at two.
    EXPECT_EQ(test::waitFor(production.follow(server.url(QStringLiteral("/start")), found)), std::nullopt);
    EXPECT_EQ(server.requests().size(), 2);
}

TEST(RedirectLookupHostsTest, TheAppLooksUpOnlyTheServicesOwnHttpsHosts) {
    // admits is checked without any HTTP client.
    const RedirectLookup tiktok(nullptr, TikTokCodeParser::lookupHosts());
    const RedirectLookup linkedin(nullptr, LinkedinCodeParser::lookupHosts());
    const struct {
        const RedirectLookup& lookup;
        const char* url;
        bool admitted;
    } cases[] = {
        {tiktok, "https://vm.tiktok.com/ZM123/", true},
        {tiktok, "https://www.tiktok.com/@a", true},
        {tiktok, "HTTPS://VM.TIKTOK.COM/ZM123/", true},
        {tiktok, "http://vm.tiktok.com/ZM123/", false},
        {tiktok, "https://vm.tiktok.com.example.org/x", false},
        {tiktok, "https://nottiktok.com/x", false},
        {tiktok, "https://lnkd.in/x", false},
        {tiktok, "http://127.0.0.1:8080/x", false},
        {linkedin, "https://lnkd.in/abc", true},
        {linkedin, "https://de.linkedin.com/in/a", true},
        {linkedin, "https://example.com/abc", false},
        {linkedin, "ftp://lnkd.in/abc", false},
        {linkedin, "https://localhost/abc", false},
    };
    // Scheme and host compare without regard to case, and only https counts. de.linkedin.com is
    // admitted, while look-alikes such as vm.tiktok.com.example.org and nottiktok.com are not.
    for (const auto& c : cases)
        EXPECT_EQ(c.lookup.admits(QUrl(QString::fromLatin1(c.url))), c.admitted) << c.url;
}

}  // namespace
