/*
 * Checks, one state at a time, what FirebaseCrashlyticsService does with each failure the app can
 * meet. A fault of the app gets a crash report. An expected state gets one "not reported" line
 * that names its cause. The failures come from real code against local servers, redirect loops,
 * disks limited by a file size limit, unreadable pictures and folders where a store file should
 * be. Helpers that return an exception_ptr fail while the table is built, so their row only logs
 * the result. A Happening runs its whole service against the row's own error log when the loop
 * reaches it. A second test fills the disk so that no new folder or file can be made.
 */
#include "application/scanner/lookup_failure.h"
#include "application/shell/core_startup_service.h"
#include "core/analytics/core_amplitude_analytics.h"
#include "core/attribution/desktop_attribution_sdk.h"
#include "core/crashlytics/core_crashlytics.h"
#include "core/network/http_client.h"
#include "core/storage/core_local_storage.h"
#include "core/network/http_error.h"
#include "domain/backend/rest_functions_exception.h"
#include "domain/codes/barcode.h"
#include "domain/lottery/lottery_ticket.h"
#include "domain/preferences/anonymous_installation_id.h"
#include "fakes/fake_app_config.h"
#include "fakes/fake_firebase_auth.h"
#include "fakes/fake_responses.h"
#include "fakes/fixed_connectivity_checker.h"
#include "fakes/local_startup_adapters.h"
#include "fakes/recording_analytics.h"
#include "fakes/recording_link_opener.h"
#include "infrastructure/analytics/firebase_crashlytics_service.h"
#include "infrastructure/backend/rest_functions_service.h"
#include "domain/lottery/unreadable_ticket_picture.h"
#include "infrastructure/lottery/firebase_retrieve_winning_ticket_service.h"
#include "infrastructure/lottery/mlkit_lottery_ticket_scanner_service.h"
#include "infrastructure/lottery/tesseract_text_recognizer.h"
#include "infrastructure/preferences/key_value_local_storage_service.h"
#include "infrastructure/products/firebase_retrieve_product_from_barcode.h"
#include "infrastructure/parsing/scanning_container.h"
#include "infrastructure/rating/firebase_send_review_service.h"
#include "infrastructure/scanner/mlkit_read_code_object_from_image.h"
#include "infrastructure/storage/box_provider.h"
#include "infrastructure/storage/box_store_exception.h"
#include "infrastructure/storage/file_access_exception.h"
#include "infrastructure/storage/private_files.h"
#include "infrastructure/storage/sqlite_database.h"
#include "support/captured_log.h"
#include "support/encoded_picture.h"
#include "support/endless_answer_server.h"
#include "support/file_size_limit.h"
#include "support/full_disk.h"
#include "support/named_files.h"
#include "support/fake_http_server.h"
#include "support/raw_answer_server.h"
#include "support/scoped_configuration.h"
#include "support/settle.h"
#include "support/temp_folder.h"
#include "support/tls_refusing_server.h"
#include "support/wait_for.h"
#include "ui/products/view_barcode.h"
#include "ui/result/product_link_launch.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

// The backend's functions over REST at `base`, for the user of `auth`.
std::shared_ptr<RestFunctionsService> restBackend(const QString& base, CoreFirebaseAuth& auth) {
    auto config = std::make_shared<test::FakeAppConfig>();
    config->values.insert(QStringLiteral("rest_base_url"), base);
    return std::make_shared<RestFunctionsService>(config, auth, 20s);
}

// The backend's functions over REST at `server`, which answers every request with `response`.
std::shared_ptr<RestFunctionsService> answeringBackend(test::FakeHttpServer& server, const test::FakeResponse& response,
                                                       CoreFirebaseAuth& auth) {
    // The handler keeps its own copy of the response, and every request gets that answer until
    // another handler is set.
    server.setHandler([response](const test::RecordedRequest&) { return response; });
    return restBackend(server.url(QStringLiteral("/api")).toString(), auth);
}

// The failure of a product lookup over REST to the given base address, as its callers get it,
// with the code the callers are given: "17020" for every failure on the network.
std::exception_ptr lookupFailure(const QString& base, const QString& code = QStringLiteral("17020")) {
    // The service takes auth by reference, so auth lives in this frame until the call has ended.
    test::FakeFirebaseAuth auth;
    const std::shared_ptr<RestFunctionsService> service = restBackend(base, auth);
    try {
        // The call waits up to 30 s. A lookup that succeeds falls through to the failure below.
        test::waitFor(service->callFunction(RemoteFunction::barcodeLookupV3, {}), 30s);
    } catch (const RestFunctionsException& error) {
        // Any RestFunctionsException counts, but its code must match. Every network failure gives
        // "17020", and a caller that expects another code, such as "not-found" for a 404, passes
        // it in.
        EXPECT_EQ(error.code(), code) << base.toStdString();
        // The exception is returned, not rethrown, so its row can log it later to a fresh error
        // log.
        return std::current_exception();
    } catch (...) {
        // Any other exception is still returned, so the row logs what was really thrown while the
        // test is marked failed.
        ADD_FAILURE() << "not a transport failure: " << base.toStdString();
        return std::current_exception();
    }
    ADD_FAILURE() << "the lookup did not fail: " << base.toStdString();
    return {};
}

// A request that follows redirects in a loop, as the store lookup's client does.
std::exception_ptr redirectLoopFailure(test::FakeHttpServer& server) {
    // Every request is sent on to "/again" on the same server, so no final answer ever comes. The
    // client has to give up, and the row expects it to do so after 5 redirects.
    server.setHandler([](const test::RecordedRequest&) { return test::FakeResponse::redirect("/again"); });
    HttpClient client;
    HttpRequest request;
    request.url = server.url(QStringLiteral("/lookup"));
    try {
        // Only HttpError is caught. Anything else escapes the helper while the table is being
        // built.
        test::waitFor(client.send(request));
    } catch (const HttpError&) {
        return std::current_exception();
    }
    ADD_FAILURE() << "the redirects were followed for ever";
    return {};
}

// What a write throws while the disk takes no more than 16 KB.
std::exception_ptr fullDiskFailure(const std::function<void()>& write) {
    // The limit lasts only as long as `full` does. isActive shows it really took effect on this
    // machine.
    const test::FileSizeLimit full(16 * 1024);
    EXPECT_TRUE(full.isActive());
    try {
        // Callers write 64 KB, four times the 16 KB limit, so the write has to fail.
        write();
    } catch (...) {
        return std::current_exception();
    }
    ADD_FAILURE() << "the write went through";
    return {};
}

// What happened, told to the error log as the app tells it.
using Happening = std::function<void(const std::shared_ptr<ErrorLogService>&)>;

// A failure that reaches the error log as it is.
Happening logged(std::exception_ptr failure) {
    // The task is dropped. A report can arrive after this returns, which is why the loop settles
    // after each row.
    return [failure](const std::shared_ptr<ErrorLogService>& errorLog) {
        auto logging = errorLog->logError(failure, StackTrace::current());
    };
}

// A failed product lookup, which the scanner leaves out of the log when the device is offline.
Happening lookupLogged(std::exception_ptr failure) {
    return [failure](const std::shared_ptr<ErrorLogService>& errorLog) {
        // Every row built with this expects exactly one line, so none of their failures may be
        // filtered out here as an expected offline lookup.
        if (!isExpectedLookupFailure(failure))
            auto logging = errorLog->logError(failure, StackTrace::current());
    };
}

// A product lookup over REST from a server that answers every request with `response`.
std::exception_ptr lookupAnswered(test::FakeHttpServer& server, const test::FakeResponse& response,
                                  const QString& code = QStringLiteral("unknown")) {
    // Without an explicit code, "unknown" is expected, as for a 302 or a plain 500 page. The
    // broken-off answer is a transport failure, so its row passes "17020".
    server.setHandler([response](const test::RecordedRequest&) { return response; });
    return lookupFailure(server.url(QStringLiteral("/api")).toString(), code);
}

class FixedInstallationId : public AnonymousInstallationId {
public:
    // Services that send the installation id get the same value on every run.
    QString value() override { return QStringLiteral("installation-7"); }
};

// A winning-numbers lookup over REST, answered by the server, with its own error log.
Happening winningNumbersLookup(test::FakeHttpServer& server, const test::FakeResponse& response) {
    // This runs only when the loop reaches its row, so the handler is set then and the service
    // logs to that row's error log. The server is captured by reference, and the test's local
    // servers outlive every row.
    return [&server, response](const std::shared_ptr<ErrorLogService>& errorLog) {
        test::FakeFirebaseAuth auth;
        FirebaseRetrieveWinningTicketService service(answeringBackend(server, response, auth),
                                                     std::make_shared<FixedInstallationId>(), errorLog,
                                                     std::make_shared<test::FixedConnectivityChecker>());
        // Any exception is swallowed. The row judges only what the service logged.
        try {
            test::waitFor(service.execute(LotteryTicket(LotteryTicketType::powerball, DateTime::local(2024, 3, 9), {})),
                          30s);
            ADD_FAILURE() << "the lookup did not fail";
        } catch (...) {
        }
    };
}

// The lookup and link rows share these, so their expected messages quote the same digits and the
// same id.
const QString productDigits = QStringLiteral("4006381333931");

const Uuid productId(QStringLiteral("7f0d5c8e-1a2b-11ef-8000-0242ac120002"));

// A product lookup over REST, answered by the server with `answer`, as the scanner makes it, for
// the user of `auth`.
std::exception_ptr productLookupFailure(test::FakeHttpServer& server, const QByteArray& answer,
                                        CoreFirebaseAuth& auth) {
    // The answer is sent as JSON with the default status, so the failure comes from reading its
    // body.
    const std::shared_ptr<RestFunctionsService> backend = answeringBackend(server, test::FakeResponse::json(answer), auth);
    const test::TempFolder folder;
    // The lookup reads and writes this storage through KeyValueLocalStorageService, so init must
    // have finished before the lookup starts.
    CoreLocalStorage preferences(folder.filePath(QStringLiteral("preferences.json")));
    test::waitFor(preferences.init());
    FirebaseRetrieveProductFromBarcode lookup(backend, QStringLiteral("installation-7"),
                                              std::make_shared<KeyValueLocalStorageService>(preferences),
                                              std::make_shared<test::RecordingAnalytics>(), folder.path());
    // An EAN-13 barcode with the shared id and digits. The "unknown form" row expects the digits
    // back in its message.
    const auto barcode = std::make_shared<const Barcode>(
        CodeObjectCommon{.id = productId, .encodingType = EncodingType::barcode}, BarcodeType::ean13, productDigits);
    try {
        test::waitFor(lookup.execute(barcode), 30s);
    } catch (...) {
        return std::current_exception();
    }
    ADD_FAILURE() << "the lookup did not fail: " << answer.toStdString();
    return {};
}

// For callers without a user of their own. This fake auth lives only as long as the lookup.
std::exception_ptr productLookupFailure(test::FakeHttpServer& server, const QByteArray& answer) {
    test::FakeFirebaseAuth auth;
    return productLookupFailure(server, answer, auth);
}

// The identity service's addresses on `server`.
void configureIdentityService(test::ScopedConfiguration& configuration, const QUrl& server) {
    configuration.set(QStringLiteral("firebase_api_key"), QStringLiteral("api-key"));
    configuration.set(QStringLiteral("firebase_auth_url"),
                      server.resolved(QUrl(QStringLiteral("/v1/accounts:signUp"))).toString());
    configuration.set(QStringLiteral("firebase_token_url"), server.resolved(QUrl(QStringLiteral("/v1/token"))).toString());
}

// The anonymous sign-in, answered by the identity service with `answer`, with its own error log.
Happening signInAnswered(test::FakeHttpServer& identity, const test::FakeResponse& answer) {
    // The handler is set when the row runs, so the two sign-in rows on the one identity server
    // each get their own answer.
    return [&identity, answer](const std::shared_ptr<ErrorLogService>& errorLog) {
        identity.setHandler([answer](const test::RecordedRequest&) { return answer; });
        test::ScopedConfiguration configuration;
        configureIdentityService(configuration, identity.url());
        const test::TempFolder folder;
        CoreFirebaseAuth auth(errorLog, std::make_shared<test::FixedConnectivityChecker>(),
                              folder.filePath(QStringLiteral("auth-user.json")));
        // init must come before the sign-in. The answer makes the sign-in fail, so there is no
        // user afterwards and the failure reaches the error log.
        test::waitFor(auth.init());
        test::waitFor(auth.loginAnonymously());
        EXPECT_FALSE(auth.currentUser());
    };
}

// A product lookup of a user whose token has run out and whose refresh the identity service
// refuses, as the scanner makes it.
Happening lookupWithARefusedRefresh(test::FakeHttpServer& backend, test::FakeHttpServer& identity) {
    return [&backend, &identity](const std::shared_ptr<ErrorLogService>& errorLog) {
        // The sign-up answers with tokens whose expiresIn is "0", so they are already stale. The
        // next request has to refresh them, and the token address refuses with 400.
        identity.setHandler([](const test::RecordedRequest& request) {
            if (request.url.path() == QLatin1String("/v1/token"))
                return test::FakeResponse::json(R"({"error": {"code": 400, "message": "TOKEN_EXPIRED"}})", 400);
            return test::FakeResponse::json(
                R"({"idToken": "id-1", "refreshToken": "refresh-1", "expiresIn": "0", "localId": "user-1"})");
        });
        test::ScopedConfiguration configuration;
        configureIdentityService(configuration, identity.url());
        const test::TempFolder folder;
        CoreFirebaseAuth auth(errorLog, std::make_shared<test::FixedConnectivityChecker>(),
                              folder.filePath(QStringLiteral("auth-user.json")));
        test::waitFor(auth.init());
        // If the backend's request count grows past this, the lookup was sent without a valid
        // token.
        const qsizetype asked = backend.requests().size();
        // The "{}" answer is never read, because the lookup has to stop at the refused refresh.
        // Its failure then passes the scanner's filter on its way to the log.
        lookupLogged(productLookupFailure(backend, "{}", auth))(errorLog);
        EXPECT_EQ(backend.requests().size(), asked) << "the lookup went out without a token";
    };
}

// The start-up of the outside services, whose sign-in goes to `identity` and must end within
// `signInLimit`, with its own error log; `arrange` readies the local services first.
Happening startUp(const QUrl& identity, std::chrono::milliseconds signInLimit = AuthSession::defaultTimeLimit,
                  std::function<void(test::LocalStartupAdapters&)> arrange = {}) {
    // The sign-in limit goes into LocalStartupAdapters, so the slow-answer row can make the
    // sign-in give up after 300 ms.
    return [identity, signInLimit, arrange](const std::shared_ptr<ErrorLogService>& errorLog) {
        test::ScopedConfiguration configuration;
        configureIdentityService(configuration, identity);
        const test::TempFolder folder;
        test::LocalStartupAdapters local(folder.filePath(QStringLiteral("preferences.json")), signInLimit);
        // arrange runs after the adapters exist and before the start-up, so a row can script a
        // call to fail, as the app-check row does.
        if (arrange)
            arrange(local);
        CoreStartupService startUp(local.adapters(), errorLog);
        // waitFor rethrows, so the start-up must end normally after logging its own failure.
        test::waitFor(startUp.execute(), 30s);
        EXPECT_FALSE(local.auth.currentUser());
        // No AdMob calls shows that the start-up stopped at the failed step.
        EXPECT_TRUE(local.adMob.calls().calls().isEmpty()) << "the services after the failure started";
    };
}

// A batch of events that the analytics server refuses with `status`.
Happening analyticsBatchRefused(test::FakeHttpServer& server, int status) {
    return [&server, status](const std::shared_ptr<ErrorLogService>& errorLog) {
        // Every batch is refused with `status` and an empty JSON body.
        server.setHandler([status](const test::RecordedRequest&) { return test::FakeResponse::json("{}", status); });
        test::ScopedConfiguration configuration;
        // Both settings are in place before the service is made, so its init finds them.
        configuration.set(QStringLiteral("amplitude_url"), server.url(QStringLiteral("/2/httpapi")).toString());
        configuration.set(QStringLiteral("amplitude_api_key"), QStringLiteral("project-key"));
        CoreAmplitudeAnalytics amplitude(errorLog);
        test::waitFor(amplitude.init());
        test::waitFor(amplitude.logEvent(QStringLiteral("scan_code")));
        // One event and one flush make one batch: the single request checked below, and the "batch
        // of 1 events" the row's message names.
        test::waitFor(amplitude.flush());
        EXPECT_EQ(server.requests().size(), 1);
    };
}

// A tap on a product's marketplace link on a machine where no app takes it.
std::exception_ptr productLinkFailure(const std::optional<QString>& marketplaceUrl) {
    // The opener records links and opens none. A URL without a scheme gets https in front, as the
    // expected message shows. A product with no URL fails differently, and its row expects a
    // report.
    const auto product = std::make_shared<const ViewBarcode>(ViewCodeObjectHeader{.id = productId, .subtitle = productDigits},
                                                             ViewBarcodeContent{.marketplaceUrl = marketplaceUrl});
    try {
        test::waitFor(openProductLink(std::make_shared<test::RecordingLinkOpener>(), product));
    } catch (...) {
        return std::current_exception();
    }
    ADD_FAILURE() << "the link was opened";
    return {};
}

// A review sent over REST, answered by the server, with its own error log.
Happening reviewSent(test::FakeHttpServer& server, const test::FakeResponse& response) {
    return [&server, response](const std::shared_ptr<ErrorLogService>& errorLog) {
        test::FakeFirebaseAuth auth;
        FirebaseSendReviewService review(answeringBackend(server, response, auth),
                                         std::make_shared<FixedInstallationId>(), errorLog,
                                         []() -> QCoro::Task<QString> { co_return QStringLiteral("1.0"); });
        // A bad answer makes execute return false rather than throw. The service logs the failure
        // itself.
        EXPECT_FALSE(test::waitFor(review.execute(5, QStringLiteral("Great")), 30s));
    };
}

// A photo chosen for import that holds no picture the reader takes.
std::exception_ptr photoImportFailure(const QByteArray& bytes) {
    // The container is kept alive for the whole read.
    const test::ScanningContainer container;
    MLKitReadCodeObjectFromImage reader;
    try {
        test::waitFor(reader.execute(bytes), 30s);
    } catch (...) {
        return std::current_exception();
    }
    ADD_FAILURE() << "the photo was read";
    return {};
}

// A ticket photo read by the lottery's scanner, which passes on a file that holds no picture for
// the lottery's camera to log and tell the user of.
Happening ticketPhotoScanned(const QString& path) {
    return [path](const std::shared_ptr<ErrorLogService>& errorLog) {
        // The scanner takes a factory that makes its text recognizer and logs through the row's
        // error log.
        MlKitLotteryTicketScannerService scanner([] { return std::make_unique<TesseractTextRecognizer>(); }, errorLog);
        try {
            // Only UnreadableTicketPicture is caught. Any other exception would escape the row.
            test::waitFor(scanner.scanLotteryTicket(path), 60s);
            ADD_FAILURE() << "the photo was read";
        } catch (const UnreadableTicketPicture&) {
            auto logging = errorLog->logError(std::current_exception(), StackTrace::current());
        }
    };
}

// What opening a box throws.
std::exception_ptr boxOpeningFailure(const QString& folder) {
    // Going by the expected messages, opening the scan-record box uses ScanRecord.sqlite inside
    // `folder`.
    BoxProvider boxes(folder);
    try {
        test::waitFor(boxes.box(BoxProvider::scanRecordBox));
    } catch (...) {
        return std::current_exception();
    }
    ADD_FAILURE() << "the box opened";
    return {};
}

// A crash report is written for a fault of the app only. Every request that got no usable answer,
// every answer that is an error, every setting left empty and every file in the way is logged once
// with its true cause, and only a server that cannot be reached is called offline.
TEST(ErrorLogDecisionsTest, EachStateIsReportedOrLoggedOnceWithItsCause) {
    // The servers exist before the table, because most rows make their failing request while the
    // table is being built.
    test::TlsRefusingServer refusing;
    test::FakeHttpServer redirecting;
    test::FakeHttpServer backend;
    test::FakeHttpServer identity;
    test::FakeHttpServer analytics;
    // It answers with bytes that form no HTTP response at all.
    test::RawAnswerServer notHttp("garbage\r\n\r\n");
    // Made before the table: they wait for their request as long as the rows before it may take.
    const test::EndlessAnswerBounds patient{.time = std::chrono::seconds(60)};
    // The two servers send endless bodies: plain chunked for the size-limit row, gzip chunked for
    // the row about an encoding nobody asked for.
    test::EndlessAnswerServer endless(test::EndlessAnswerServer::Framing::chunked, {}, patient);
    test::EndlessAnswerServer compressed(test::EndlessAnswerServer::Framing::gzipChunked, {}, patient);
    // A server is opened and destroyed inside the block. Its port was just in use and is now
    // closed, so connecting to it is refused.
    quint16 closedPort = 0;
    {
        test::FakeHttpServer gone;
        closedPort = gone.port();
    }
    test::ScopedConfiguration configuration;
    // These addresses are left empty, so sharing finds no invite link to make.
    for (const char* key : {"appsflyer_invite_base_url", "store_page_url", "website_url"})
        configuration.set(QString::fromLatin1(key), {});
    const QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("picture.png"));
    const QString store = folder.filePath(QStringLiteral("ScanRecord.db"));
    const QString preferences = folder.filePath(QStringLiteral("preferences.json"));
    const QString inTheWay = folder.filePath(QStringLiteral("in-the-way"));
    // A folder with the store file's name stands where BoxProvider expects a file.
    QDir().mkpath(inTheWay + QStringLiteral("/ScanRecord.sqlite"));
    const QString fullBoxes = folder.filePath(QStringLiteral("full"));
    const QString drawnTicket = folder.filePath(QStringLiteral("ticket.jpg"));
    {
        QFile drawing(drawnTicket);
        // The .jpg file holds a drawing, not a photo, so neither scanner can decode it.
        ASSERT_TRUE(drawing.open(QIODevice::WriteOnly) && drawing.write(test::svgNaming(picture)) > 0 && drawing.flush());
    }
    const QString refusingOrigin = refusing.url().toString().chopped(1);
    const QString backendUrl = backend.url(QStringLiteral("/api/v2/barcodeLookup")).toString();
    // For example, statusLine(404) expects "...(the server answered with status 404):
    // RestFunctionsException: Request failed with status 404".
    const auto statusLine = [](int status) {
        return QStringLiteral("not reported (the server answered with status %1): RestFunctionsException: Request failed "
                              "with status %1")
            .arg(status);
    };
    // Each row gives how the state comes about, whether it earns a crash report, and text that its
    // one log line must contain. Rows built from exceptions fail in table order while the table is
    // made, so the shared backend's handler is replaced row after row.
    const struct {
        const char* name;
        Happening happen;
        bool reported;
        QString logged;
    } states[] = {
        {"an answer past its size limit", lookupLogged(lookupFailure(endless.url(QStringLiteral("/api")).toString())),
         false,
         QStringLiteral("not reported (an answer cut at its size limit): RestFunctionsException: answer from %1 cut at "
                        "its size limit of %2 bytes")
             .arg(endless.url().toString().chopped(1))
             .arg(HttpRequest().maxBodyBytes)},
        {"an answer in an encoding not asked for",
         lookupLogged(lookupFailure(compressed.url(QStringLiteral("/api")).toString())), false,
         QStringLiteral("not reported (an answer that cannot be decoded): RestFunctionsException: %1: a body encoded as "
                        "gzip, which was not asked for")
             .arg(compressed.url().toString().chopped(1))},
        {"a base address the app does not call", lookupLogged(lookupFailure(QStringLiteral("http://backend.example/api"))),
         false,
         QStringLiteral("not reported (an address the app does not call): RestFunctionsException: refused address: "
                        "http://backend.example/api/v2/barcodeLookup")},
        {"a failed TLS handshake", lookupLogged(lookupFailure(refusing.url(QStringLiteral("/api")).toString())), false,
         QStringLiteral("not reported (no secure connection): RestFunctionsException: %1: ").arg(refusingOrigin)},
        {"too many redirects", logged(redirectLoopFailure(redirecting)), false,
         QStringLiteral("not reported (a refused redirect): HttpError: more than 5 redirects")},
        {"a refused connection: a closed port",
         lookupLogged(lookupFailure(QStringLiteral("http://127.0.0.1:%1/api").arg(closedPort))), false,
         QStringLiteral("not reported (the server refused the connection): RestFunctionsException: Connection refused")},
        {"a server that broke off its answer",
         lookupLogged(lookupAnswered(backend, test::dropped(test::FakeResponse::json(QByteArray(2000, 'x')), 10),
                                    QStringLiteral("17020"))),
         false,
         QStringLiteral("not reported (the server closed the connection without a whole HTTP answer): "
                        "RestFunctionsException: Connection closed")},
        {"a server that answers with no HTTP", lookupLogged(lookupFailure(notHttp.url(QStringLiteral("/api")).toString())),
         false,
         QStringLiteral("not reported (the server closed the connection without a whole HTTP answer): "
                        "RestFunctionsException: Connection closed")},
        {"a redirect answer to a lookup",
         lookupLogged(lookupAnswered(backend, test::FakeResponse::redirect("https://elsewhere.example/"))), false,
         statusLine(302)},
        {"a not-found answer to a lookup", lookupLogged(lookupAnswered(backend, test::FakeResponse::json("", 404), QStringLiteral("not-found"))),
         false,
         statusLine(404)},
        {"a server error page for a lookup",
         lookupLogged(lookupAnswered(backend, [] {
             test::FakeResponse page = test::FakeResponse::json("<html>Internal Server Error</html>", 500);
             page.headers = {{"Content-Type", "text/html"}};
             return page;
         }())),
         false, statusLine(500)},
        {"an error answer of the backend with its own text",
         lookupLogged(lookupAnswered(backend, test::FakeResponse::json(R"({"code":"internal","error":"no id"})", 500),
                                    QStringLiteral("internal"))),
         false, QStringLiteral("not reported (the server answered with status 500): RestFunctionsException: no id")},
        {"a winning-numbers answer without its row", winningNumbersLookup(backend, test::FakeResponse::json("{}")), false,
         QStringLiteral("not reported (an answer the app cannot read): MalformedWinningRowAnswer: winningRow is null")},
        {"a product answer whose code is a number",
         lookupLogged(productLookupFailure(
             backend, R"({"type":"classic","ean":4006381333931,"fromApi":"EAN","eanSearchInformation":{}})")),
         false,
         QStringLiteral("not reported (an answer the app cannot read): MalformedProductAnswer: field \"ean\" must be a "
                        "text, found a whole number")},
        {"a product answer whose name is a list",
         lookupLogged(productLookupFailure(backend, R"({"type":"amazon","ean":"4006381333931","name":["x"]})")), false,
         QStringLiteral("not reported (an answer the app cannot read): MalformedProductAnswer: field \"name\" must be a "
                        "text, found a list")},
        {"a product answer whose pictures are a text",
         lookupLogged(productLookupFailure(
             backend, R"({"type":"amazon","ean":"4006381333931","name":"Mug","images":"none"})")),
         false,
         QStringLiteral("not reported (an answer the app cannot read): MalformedProductAnswer: field \"images\" must be "
                        "a list, found a text")},
        {"a product answer whose nutrient amount is a text",
         lookupLogged(productLookupFailure(backend, R"({"type":"classic","ean":"4006381333931","fromApi":"OpenFood",
             "openFoodFactsInformation":{"nutrientInformation":{"fat":["low","3 g"]}}})")),
         false,
         QStringLiteral("not reported (an answer the app cannot read): NutrientAmountException: the amount of \"fat\" "
                        "must be a number, found a text")},
        {"a product answer of a form the lookup does not know",
         lookupLogged(productLookupFailure(backend, R"({"type":"shop","ean":"4006381333931"})")), false,
         QStringLiteral("not reported (an answer the app cannot read): InvalidFormatApiProductResponseError: "
                        "InvalidFormatApiProductResponseError: 4006381333931")},
        {"a product link no app here opens", logged(productLinkFailure(QStringLiteral("www.amazon.com/dp/B0001"))), false,
         QStringLiteral("not reported (no app here opens the product's link): ProductLinkNotOpened: No app opens the "
                        "product link https://www.amazon.com/dp/B0001 for barcode 4006381333931")},
        {"a product link asked of a product without one", logged(productLinkFailure(std::nullopt)), true,
         QStringLiteral("ProductLinkNotOpened: No product url found for barcode 4006381333931")},
        {"a sign-in answered with an error",
         signInAnswered(identity,
                        test::FakeResponse::json(R"({"error": {"code": 400, "message": "ADMIN_ONLY_OPERATION"}})", 400)),
         false,
         QStringLiteral("not reported (the server answered with status 400): LoginStateError: Error with FirebaseLogin: "
                        "the identity service answered 400 ADMIN_ONLY_OPERATION")},
        {"a sign-in answered without tokens", signInAnswered(identity, test::FakeResponse::json(R"({"localId": "u"})")),
         false,
         QStringLiteral("not reported (an answer the app cannot read): LoginStateError: Error with FirebaseLogin: the "
                        "identity service answered without tokens")},
        {"a token refresh refused under a lookup", lookupWithARefusedRefresh(backend, identity), false,
         QStringLiteral("not reported (the server answered with status 400): AuthException: the identity service "
                        "answered 400 TOKEN_EXPIRED")},
        {"the start-up's sign-in answered too slowly", [&identity](const std::shared_ptr<ErrorLogService>& errorLog) {
             // A held answer is never sent, so the sign-in waits until its 300 ms limit runs out.
             identity.setHandler([](const test::RecordedRequest&) {
                 test::FakeResponse answer = test::FakeResponse::json("{}");
                 answer.held = true;
                 return answer;
             });
             startUp(identity.url(), 300ms)(errorLog);
         },
         false, QStringLiteral("not reported (the server answered too slowly): HttpError: no answer within 300 ms")},
        {"the start-up's sign-in refused", startUp(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(closedPort))), false,
         QStringLiteral("not reported (the server refused the connection): HttpError: Connection refused")},
        {"an exception of no expected kind in the start-up",
         startUp(identity.url(), AuthSession::defaultTimeLimit,
                 [](test::LocalStartupAdapters& local) {
                     local.appCheck.calls().failOn(QStringLiteral("init"), QStringLiteral("no attestation"));
                 }),
         true, QStringLiteral("OutsideServiceException: init: no attestation")},
        {"a batch of analytics events refused", analyticsBatchRefused(analytics, 400), false,
         QStringLiteral("not reported (the server answered with status 400): UnusableAnswer: Amplitude refused a batch "
                        "of 1 events with status 400")},
        {"a review answered with a body that is no JSON",
         reviewSent(backend, test::typedResponse("text/html", "<html>Thanks</html>")), false,
         QStringLiteral("not reported (an answer the app cannot read): RestFunctionsException: Invalid JSON in response")},
        {"sharing the app with no invite link configured", logged([] {
             // With the invite and website addresses empty, making a link fails. The lambda is
             // called at once, so the row gets the exception itself.
             DesktopAttributionSdk attribution;
             try {
                 test::waitFor(attribution.generateInviteLink(QStringLiteral("in_app_share"),
                                                              QStringLiteral("in_app_share")));
             } catch (...) {
                 return std::current_exception();
             }
             ADD_FAILURE() << "an invite link was made";
             return std::exception_ptr();
         }()),
         false,
         QStringLiteral("not reported (no invite link is configured): InviteLinkNotConfigured: No invite link: no https "
                        "invite link or website address is configured")},
        {"a photo to import that is a drawing", logged(photoImportFailure(test::svgNaming(picture))), false,
         QStringLiteral("not reported (a picture the app cannot read): MalformedImagePickerException: the chosen picture "
                        "cannot be decoded: not a picture")},
        {"a ticket photo that is a drawing", ticketPhotoScanned(drawnTicket), false,
         QStringLiteral("not reported (a picture the app cannot read): UnreadableTicketPicture: the picture cannot be "
                        "read: not a picture")},
        {"a folder in the place of a store file", logged(boxOpeningFailure(inTheWay)), false,
         QStringLiteral("not reported (something other than a file in the store file's place): BoxStoreException: The "
                        "box ScanRecord cannot be opened from %1/ScanRecord.sqlite")
             .arg(inTheWay)},
        {"a picture the full disk cannot take",
         logged(fullDiskFailure([&] { PrivateFiles::write(picture, QByteArray(64 * 1024, 'x')); })), false,
         QStringLiteral("not reported (no room left on the disk): FileAccessException: Cannot write %1").arg(picture)},
        {"a record the full disk cannot take",
         logged(fullDiskFailure([&] {
             // The insert adds a 64 KB blob to a WAL database, which cannot fit under the 16 KB
             // limit. Only the message's prefix is checked.
             SqliteDatabase(store, {"PRAGMA journal_mode=WAL", "CREATE TABLE entries(value BLOB)",
                                    "INSERT INTO entries VALUES (zeroblob(65536))"});
         })),
         false, QStringLiteral("not reported (no room left on the disk): BoxStoreException: ")},
        {"a box the full disk cannot open", logged([&] {
             // With a limit of 0, not even the box's file can be made. The limit ends when the
             // lambda returns, before the row logs.
             const test::FileSizeLimit full(0);
             EXPECT_TRUE(full.isActive());
             return boxOpeningFailure(fullBoxes);
         }()),
         false,
         QStringLiteral("not reported (no room left on the disk): BoxStoreException: The box ScanRecord cannot be "
                        "opened from %1/ScanRecord.sqlite")
             .arg(fullBoxes)},
        {"a preference the full disk cannot take", logged(fullDiskFailure([&] {
             CoreLocalStorage storage(preferences);
             // A title of 64 K characters makes the preference file far larger than 16 KB.
             test::waitFor(storage.write(QStringLiteral("custom_title"), Value(QString(64 * 1024, QLatin1Char('x')))));
         })),
         false,
         QStringLiteral("not reported (no room left on the disk): PreferenceSaveException: cannot save the preferences: "
                        "cannot write %1")
             .arg(preferences)},
        {"an exception of no expected kind", logged(std::make_exception_ptr(std::logic_error("the record has no type"))),
         true, QStringLiteral("std::logic_error: the record has no type")},
    };

    // Each row gets a fresh crashlytics and a fresh captured log, so the counts below cover that
    // row alone.
    for (const auto& state : states) {
        SCOPED_TRACE(state.name);
        CoreCrashlytics crashlytics;
        const auto errorLog = std::make_shared<FirebaseCrashlyticsService>(crashlytics);
        const test::CapturedLog log;

        state.happen(errorLog);
        // settle lets late reports and log lines arrive before anything is counted.
        test::settle();

        EXPECT_EQ(crashlytics.reports().size(), state.reported ? 1 : 0);
        // An expected state logs a "not reported" line, and a reported fault logs a "non-fatal"
        // one. Exactly one of these must appear in all.
        const QStringList said = log.messages().filter(QStringLiteral("not reported")) +
                                 log.messages().filter(QStringLiteral("non-fatal"));
        EXPECT_EQ(said.size(), 1) << log.messages().join('\n').toStdString();
        if (!said.isEmpty()) {
            // The check is for containment, not equality, because a line may say more. The TLS
            // row, for example, names only the origin.
            EXPECT_TRUE(said.first().contains(state.logged)) << said.first().toStdString();
        }
    }
}

// A disk so full that it takes no new folder or file either: each of the app's first steps of a
// write is refused, and logged with its cause.
TEST(ErrorLogDecisionsTest, AFullDiskThatTakesNoNewFileIsLoggedWithItsCause) {
    const test::TempFolder folder;
    const QString pictures = folder.filePath(QStringLiteral("code_objects"));
    const QString boxFile = folder.filePath(QStringLiteral("ScanRecord.sqlite"));
    const QString store = folder.filePath(QStringLiteral("CreateRecord.db"));
    const QString preferences = folder.filePath(QStringLiteral("preferences.json"));
    const struct {
        const char* name;
        std::function<void()> write;
        QString logged;
    } states[] = {
        {"a folder", [&] { PrivateFiles::makeDirectory(pictures); },
         QStringLiteral("not reported (no room left on the disk): FileAccessException: Cannot create the folder %1: No "
                        "space left on device")
             .arg(pictures)},
        {"a store's file", [&] { PrivateFiles::makeFile(boxFile); },
         QStringLiteral("not reported (no room left on the disk): FileAccessException: Cannot create %1: No space left "
                        "on device")
             .arg(boxFile)},
        {"a store opened", [&] { SqliteDatabase(store, {}); },
         QStringLiteral("not reported (no room left on the disk): BoxStoreException: Cannot open %1: unable to open "
                        "database file (No space left on device)")
             .arg(store)},
        {"a preference saved",
         [&] {
             CoreLocalStorage storage(preferences);
             test::waitFor(storage.write(QStringLiteral("play_sounds"), Value(false)));
         },
         QStringLiteral("not reported (no room left on the disk): PreferenceSaveException: cannot save the preferences: "
                        "the lock file cannot be made: cannot write %1.lock.probe: No space left on device")
             .arg(preferences)},
    };
    for (const auto& state : states) {
        SCOPED_TRACE(state.name);
        // onFullDisk runs the lambda on a full disk under the folder and yields nullopt where no
        // disk can be made full. The lambda's text is its outcome.
        const std::optional<QString> said = test::onFullDisk(folder.path(), [&state] {
            CoreCrashlytics crashlytics;
            const auto errorLog = std::make_shared<FirebaseCrashlyticsService>(crashlytics);
            const test::CapturedLog log;
            try {
                state.write();
                // A write that succeeds returns this text, so the comparison fails with a readable
                // reason.
                return QStringLiteral("the write went through");
            } catch (...) {
                auto logging = errorLog->logError(std::current_exception(), StackTrace::current());
            }
            const QStringList lines = log.messages().filter(QStringLiteral("not reported")) +
                                      log.messages().filter(QStringLiteral("non-fatal"));
            // For example, "0 reports\n" and the one "not reported" line. Any extra report or line
            // breaks the match with the expected text.
            return QStringLiteral("%1 reports\n").arg(crashlytics.reports().size()) + lines.join(QLatin1Char('\n'));
        });
        if (!said)
            GTEST_SKIP() << "no file system can be made full on this machine";
        EXPECT_EQ(*said, QStringLiteral("0 reports\n") + state.logged) << said->toStdString();
    }
}

}  // namespace
