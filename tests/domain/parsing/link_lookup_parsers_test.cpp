/*
 * Runs the LinkedIn and TikTok parsers against a local fake server, using the real connectivity
 * checker and a redirect lookup that admits only http on 127.0.0.1. A short link at /short
 * redirects to /hop, which redirects to whatever hopTarget holds, so each test decides where the
 * chain ends. /probe answers connectivity checks.
 */
#include "core/network/http_client.h"
#include "domain/codes/linkedin_code.h"
#include "domain/codes/tiktok_code.h"
#include "domain/parsing/linkedin_code_parser.h"
#include "domain/parsing/tiktok_code_parser.h"
#include "infrastructure/connectivity/device_connectivity_checker_service.h"
#include "support/fake_http_server.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

using test::FakeResponse;

// The parsers over the real connectivity checker and a lookup that may fetch only the local server.
class LinkLookupParsersTest : public ::testing::Test {
protected:
    LinkLookupParsersTest() {
        // The handler reads hopTarget when a request arrives, so changing it between parses
        // changes the final redirect.
        server.setHandler([this](const test::RecordedRequest& request) {
            const QString path = request.url.path();
            if (path == QLatin1String("/probe"))
                return FakeResponse{};
            if (path == QLatin1String("/short"))
                return FakeResponse::redirect("/hop", 301);
            if (path == QLatin1String("/hop"))
                return FakeResponse::redirect(hopTarget);
            return FakeResponse{404, {}, {}, {}, -1};
        });
    }

    std::shared_ptr<ConnectivityCheckerService> connectivity(bool online) const {
        // The offline case passes no probe endpoint, so the checker has nothing it can reach.
        ReachabilityOptions options;
        if (online)
            options.endpoints.append(server.url(QStringLiteral("/probe")));
        return std::make_shared<DeviceConnectivityCheckerService>(options);
    }

    RedirectLookup localLookup() const {
        return RedirectLookup(std::make_shared<HttpClient>(), {{QStringLiteral("http"), QStringLiteral("127.0.0.1")}});
    }

    // Counts lookup requests only, leaving out connectivity probes.
    qsizetype lookups() const {
        return std::count_if(server.requests().begin(), server.requests().end(),
                             [](const auto& request) { return request.url.path() != QLatin1String("/probe"); });
    }

    QByteArray hopTarget;
    test::FakeHttpServer server;
};

TEST_F(LinkLookupParsersTest, ALinkedinShortLinkBecomesTheRecordOfThePageItLeadsTo) {
    hopTarget = "https://de.linkedin.com/company/acme?trk=qr";
    LinkedinCodeParser parser(connectivity(true), localLookup());
    const QString shortLink = server.url(QStringLiteral("/short")).toString();
    const auto record = std::dynamic_pointer_cast<const LinkedinCode>(
        test::waitFor(parser.parse(QLatin1Char(' ') + shortLink, CodeSymbologies::AZTEC)));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->identifier(), QStringLiteral("acme"));
    EXPECT_EQ(record->profileType(), LinkedinProfileType::company);
    EXPECT_EQ(record->message(), QLatin1Char(' ') + shortLink);
    EXPECT_EQ(record->encodingType(), EncodingType::aztec);
    // Two requests were made: /short and /hop.
    EXPECT_EQ(lookups(), 2);

    hopTarget = "https://www.linkedin.com/feed/";
    // A feed page is no profile, and a profile path on a non-LinkedIn host is rejected, so both
    // parses give nothing.
    EXPECT_FALSE(test::waitFor(parser.parse(shortLink, CodeSymbologies::QR_CODE)));
    hopTarget = "https://www.example.com/in/jane";
    EXPECT_FALSE(test::waitFor(parser.parse(shortLink, CodeSymbologies::QR_CODE)));
}

TEST_F(LinkLookupParsersTest, NoLookupOffTheListOrOffline) {
    hopTarget = "https://www.linkedin.com/in/jane";
    const QString foreign = QStringLiteral("http://localhost:%1/short").arg(server.port());
    LinkedinCodeParser online(connectivity(true), localLookup());
    // localhost names the same server but is not on the lookup's list.
    EXPECT_FALSE(test::waitFor(online.parse(foreign, CodeSymbologies::QR_CODE)));
    LinkedinCodeParser production(connectivity(true),
                                  RedirectLookup(std::make_shared<HttpClient>(), LinkedinCodeParser::lookupHosts()));
    // The parser's own host list does not admit the local server, and the offline parser must not
    // look anything up.
    EXPECT_FALSE(test::waitFor(production.parse(server.url(QStringLiteral("/short")).toString(), CodeSymbologies::QR_CODE)));
    LinkedinCodeParser offline(connectivity(false), localLookup());
    EXPECT_FALSE(test::waitFor(offline.parse(server.url(QStringLiteral("/short")).toString(), CodeSymbologies::QR_CODE)));
    TikTokCodeParser tiktok(connectivity(true), localLookup());
    // An http TikTok short link is not on the local list either, so it yields nothing.
    const auto plain = test::waitFor(tiktok.parse(QStringLiteral("http://vm.tiktok.com/ZM123/"), CodeSymbologies::QR_CODE));
    EXPECT_FALSE(plain);
    // None of the four parses reached the server beyond probes.
    EXPECT_EQ(lookups(), 0);
}

TEST_F(LinkLookupParsersTest, TikTokShortLinksEndAtTheFirstRedirectToAProfile) {
    hopTarget = "https://www.tiktok.com/@user_1?lang=en";
    const TikTokCodeParser parser(connectivity(true), localLookup());
    // The redirect target is returned with its query as soon as it is a TikTok profile. A
    // non-TikTok host gives nullopt after the same two requests, four in all.
    EXPECT_EQ(test::waitFor(parser.getRedirectedUrl(server.url(QStringLiteral("/short")))),
              QStringLiteral("https://www.tiktok.com/@user_1?lang=en"));
    hopTarget = "https://www.example.com/@user_1";
    EXPECT_EQ(test::waitFor(parser.getRedirectedUrl(server.url(QStringLiteral("/short")))), std::nullopt);
    EXPECT_EQ(lookups(), 4);
}

}  // namespace
