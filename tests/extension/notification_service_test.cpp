/*
 * Runs the notification service's attachment download from end to end. Each test serves media from
 * a local server, builds content naming one attachment, and hands it to didReceive. It then checks
 * the content passed to the handler, the files left in the media folder, request counts and
 * captured logs. The fixture installs a ManualClock so the download's time limit runs out only
 * when a test calls expireAll. Every refusal must still call the handler exactly once, with the
 * content as it arrived plus an empty attachments list.
 */
#include "manual_clock.h"
#include "notification_service.h"
#include "pushlet_fixture.h"

#include "braze_notification_service.h"
#include "support/endless_answer_server.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <functional>
#include <memory>

namespace {

// An unreadable or absent file reads as empty, so it can never equal a non-empty expected body.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The head helpers each give bytes the attach test expects to be accepted for their type, padded
// with filler so the body is longer than its signature.
QByteArray jpegHead() {
    return QByteArray("\xFF\xD8\xFF\xE0\x00\x10" "JFIF\x00", 11) + QByteArray(400, '\x04');
}

QByteArray pngHead() {
    return QByteArray("\x89PNG\r\n\x1A\n\x00\x00\x00\x0D" "IHDR", 16) + QByteArray(250, '\x05');
}

QByteArray mp4Head() {
    return QByteArray("\x00\x00\x00\x18" "ftypmp42\x00\x00\x00\x00" "mp42isom", 24) + QByteArray(200, '\x01');
}

QByteArray mp3Head() {
    return QByteArray("ID3\x04\x00\x00\x00\x00\x00\x21", 10) + QByteArray(300, '\x02');
}

// The content as handled, with how often the handler was called.
struct Handled {
    // The tests expect exactly 1; a second call means the service finished one notification twice.
    int calls = 0;
    QJsonObject content;
};

class NotificationServiceTest : public PushletFixture {
protected:
    // The clock is installed after the base setup and removed before the base teardown, so it
    // covers exactly the span the tests run in.
    void SetUp() override {
        PushletFixture::SetUp();
        ExtensionClock::install(clock_);
    }

    void TearDown() override {
        // Removes the clock before clock_, which only this fixture owns, is destroyed with it.
        ExtensionClock::install(nullptr);
        PushletFixture::TearDown();
    }

    // Hands the notification to the service and waits for the content handler.
    std::shared_ptr<Handled> receive(const QJsonObject& content) {
        // The handler writes into this shared object, not into a stack variable, because the
        // service may call it after receive returns.
        auto handled = std::make_shared<Handled>();
        service_.didReceive(NotificationRequest{QStringLiteral("n-1"), NotificationContent(content)},
                            [handled](const NotificationContent& shown) {
                                ++handled->calls;
                                handled->content = shown.toJson();
                            });
        // The wait's result is not checked here; each test checks the handled calls itself.
        waitUntil([&] { return handled->calls > 0; });
        // Finished handlings are deleted now; a second call of the handler would show here.
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        return handled;
    }

    // The content as it arrived, as the handler shows it.
    static QJsonObject unchanged(QJsonObject content) {
        content.insert(QStringLiteral("attachments"), QJsonArray());
        return content;
    }

    // Shared with ExtensionClock::install, while the test keeps its own handle to read the
    // requested delays and expire them.
    std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
    NotificationService service_;
};

struct MediaCase {
    const char* name;
    QString path;
    QString type;
    QByteArray body;
    // Cases write 0 for false.
    bool thumbnailAtStart;
};

TEST_F(NotificationServiceTest, AttachesTheNamedMediaWithItsIdentifierFileAndOptions) {
    // Only lowercase "mp4" gets a thumbnail option; "MP4" is attached but gets none, so that
    // option depends on the exact spelling of the type.
    const MediaCase cases[] = {
        {"jpeg", "/photo.jpg", "jpg", jpegHead(), 0},
        {"png", "/code.png", "png", pngHead(), 0},
        {"mp4 gets the thumbnail", "/clip.mp4", "mp4", mp4Head(), true},
        {"MP4 in capitals gets none", "/clip2.mp4", "MP4", mp4Head(), 0},
        {"mp3", "/tune.mp3", "mp3", mp3Head(), 0},
    };
    for (const MediaCase& media : cases) {
        SCOPED_TRACE(media.name);
        // Guards the readFile comparison below, where an empty body would match a file that was
        // never written.
        ASSERT_FALSE(media.body.isEmpty());
        server_.serve(media.path, MediaRoute::file(media.body));
        // The query is part of the address, and so part of the identifier hashed below.
        const QString address = server_.address(media.path) + QStringLiteral("?sig=a1b2");
        const QJsonObject content = contentWith(attachmentInfo(address, media.type));

        const auto handled = receive(content);

        EXPECT_EQ(handled->calls, 1);
        const QJsonArray attachments = handled->content.value(QStringLiteral("attachments")).toArray();
        ASSERT_EQ(attachments.size(), 1);
        const QJsonObject attachment = attachments[0].toObject();
        const QString identifier = QString::fromLatin1(sha256Hex(address));
        EXPECT_EQ(attachment.value(QStringLiteral("identifier")).toString(), identifier);
        // The file name keeps the type as given: "MP4" yields an "MP4" extension, not a lowercased
        // one.
        const QString file = BrazeNotificationService::mediaFolder() + "/" + identifier + "." + media.type;
        EXPECT_EQ(attachment.value(QStringLiteral("url")).toString(), QUrl::fromLocalFile(file).toString());
        EXPECT_EQ(readFile(file), media.body);
        const QJsonObject options = attachment.value(QStringLiteral("options")).toObject();
        if (media.thumbnailAtStart)
            EXPECT_EQ(options, QJsonObject({{QStringLiteral("thumbnailTime"), 0}}));
        else
            EXPECT_TRUE(options.isEmpty());

        // Apart from attachments, the content must come back exactly as it went in.
        QJsonObject rest = handled->content;
        rest.remove(QStringLiteral("attachments"));
        EXPECT_EQ(rest, content);
    }
    // Files stay between iterations, so 5 means one per case and no leftover partial downloads.
    EXPECT_EQ(mediaFiles().size(), 5) << "no temporary file stays: " << mediaFiles().join(' ').toStdString();
}

TEST_F(NotificationServiceTest, FollowsUpToThreeRedirects) {
    server_.serve(QStringLiteral("/r1"), MediaRoute::redirect("/r2"));
    server_.serve(QStringLiteral("/r2"), MediaRoute::redirect("/r3"));
    // The first two hops use relative locations and the third an absolute one, so both forms must
    // be followed.
    server_.serve(QStringLiteral("/r3"), MediaRoute::redirect(server_.address(QStringLiteral("/final.mp3")).toUtf8()));
    server_.serve(QStringLiteral("/final.mp3"), MediaRoute::file(mp3Head()));

    const auto handled = receive(contentWith(attachmentInfo(server_.address(QStringLiteral("/r1")), "mp3")));

    const QJsonArray attachments = handled->content.value(QStringLiteral("attachments")).toArray();
    ASSERT_EQ(attachments.size(), 1);
    // The identifier hashes the address named in the notification, not the final address after
    // redirects.
    EXPECT_EQ(attachments[0].toObject().value(QStringLiteral("identifier")).toString(),
              QString::fromLatin1(sha256Hex(server_.address(QStringLiteral("/r1")))));
    // Three redirects plus the final file make four requests.
    EXPECT_EQ(server_.requestCount(), 4);
}

TEST_F(NotificationServiceTest, WithoutUsableAttachmentDataNothingIsDownloaded) {
    // The route exists and would answer, so a request count of 0 below proves no download was even
    // attempted.
    server_.serve(QStringLiteral("/photo.jpg"), MediaRoute::file("\xFF\xD8\xFF\xE0 jpeg"));
    const QString url = server_.address(QStringLiteral("/photo.jpg"));
    const QJsonObject att{{QStringLiteral("url"), url}, {QStringLiteral("type"), QStringLiteral("jpg")}};
    const struct {
        const char* name;
        QJsonObject userInfo;
    } cases[] = {
        {"no user information", {}},
        {"no ab", {{QStringLiteral("cid"), QStringLiteral("7")}}},
        {"ab is text", {{QStringLiteral("ab"), QStringLiteral("att")}}},
        {"att is a list", {{QStringLiteral("ab"), QJsonObject{{QStringLiteral("att"), QJsonArray{url, "jpg"}}}}}},
        {"no url", {{QStringLiteral("ab"), QJsonObject{{QStringLiteral("att"), QJsonObject{{QStringLiteral("type"), "jpg"}}}}}}},
        {"no type", {{QStringLiteral("ab"), QJsonObject{{QStringLiteral("att"), QJsonObject{{QStringLiteral("url"), url}}}}}}},
        {"url is a number", attachmentInfo(42, QStringLiteral("jpg"))},
        {"type is a number", attachmentInfo(url, 7)},
        {"url is an object", attachmentInfo(att, QStringLiteral("jpg"))},
        {"url does not parse", attachmentInfo(QStringLiteral("http://127.0.0.1:80:90/x jpg"), QStringLiteral("jpg"))},
    };
    for (const auto& notification : cases) {
        SCOPED_TRACE(notification.name);
        const QJsonObject content = contentWith(notification.userInfo);

        const auto handled = receive(content);

        EXPECT_EQ(handled->calls, 1);
        EXPECT_EQ(handled->content, unchanged(content));
    }
    EXPECT_EQ(server_.requestCount(), 0);
    EXPECT_TRUE(mediaFiles().isEmpty());
}

struct RefusalCase {
    const char* name;
    std::function<void(MediaServer&)> serve;
    QString address;  // a path on the media server, or a whole address
    QString type;
    // Requests the server must see; 0 means the attachment is refused before any connection.
    qsizetype requests;
};

TEST_F(NotificationServiceTest, RefusedMediaGivesTheContentAsItArrivedAndLeavesNoFile) {
    // The answer has status 200 and a .jpg path, but its body is a page, so the download succeeds
    // and the file must still be refused.
    const auto html = [](MediaServer& server) {
        MediaRoute page = MediaRoute::file("<!doctype html><html><body>Sign in</body></html>");
        page.headers = {{"Content-Type", "text/html"}};
        server.serve(QStringLiteral("/photo.jpg"), page);
    };
    const auto closed = [](MediaServer& server) {
        // The head declares 4 + 4000 = 4004 bytes, but the connection is cut after 100 of them.
        MediaRoute route = MediaRoute::file("\xFF\xD8\xFF\xE0" + QByteArray(4000, 'j'));
        route.dropAfterBodyBytes = 100;
        server.serve(QStringLiteral("/photo.jpg"), route);
    };
    // 310 bytes of head plus 5 MiB is 5243190 bytes, which is 310 over the audio cap.
    const QByteArray pastAudioCap = mp3Head() + QByteArray(5 * 1024 * 1024, '\x03');
    const auto tooLarge = [&](MediaServer& server) { server.serve(QStringLiteral("/tune.mp3"), MediaRoute::file(pastAudioCap)); };
    // With no Content-Length, the cap cannot be judged from the head and must be enforced while
    // reading.
    const auto tooLargeWithoutLength = [&](MediaServer& server) {
        MediaRoute route = MediaRoute::file(pastAudioCap);
        route.withoutLength = true;
        server.serve(QStringLiteral("/tune.mp3"), route);
    };
    // r1 through r4 each redirect to the next, so the fourth redirect is refused and r5 is never
    // requested: four requests.
    const auto fourRedirects = [](MediaServer& server) {
        for (int hop = 1; hop <= 4; ++hop)
            server.serve(QStringLiteral("/r%1").arg(hop), MediaRoute::redirect("/r" + QByteArray::number(hop + 1)));
        server.serve(QStringLiteral("/r5"), MediaRoute::file(mp3Head()));
    };
    const auto toPlainHttpElsewhere = [](MediaServer& server) {
        // A redirect from the local server to plain http on another host is refused after the one
        // request that produced it.
        server.serve(QStringLiteral("/tune.mp3"), MediaRoute::redirect("http://media.example.com/tune.mp3"));
    };
    const auto mp3 = [](MediaServer& server) { server.serve(QStringLiteral("/tune.mp3"), MediaRoute::file(mp3Head())); };
    const auto nothing = [](MediaServer&) {};

    // Type and address problems are refused before any request, while "mp3 data given as wav"
    // downloads first and fails the signature check.
    const RefusalCase cases[] = {
        {"not found", nothing, "/photo.jpg", "jpg", 1},
        {"connection closed mid-body", closed, "/photo.jpg", "jpg", 1},
        {"body past the audio cap", tooLarge, "/tune.mp3", "mp3", 1},
        {"body past the cap, no length given", tooLargeWithoutLength, "/tune.mp3", "mp3", 1},
        {"HTML served as jpg", html, "/photo.jpg", "jpg", 1},
        {"a fourth redirect", fourRedirects, "/r1", "mp3", 4},
        {"redirect to plain http on another host", toPlainHttpElsewhere, "/tune.mp3", "mp3", 1},
        {"mp3 data given as wav", mp3, "/tune.mp3", "wav", 1},
        {"unsupported type", mp3, "/tune.mp3", "txt", 0},
        {"type with a slash", mp3, "/tune.mp3", "mp3/..", 0},
        {"type climbing out", mp3, "/tune.mp3", "../../x", 0},
        {"type too long", mp3, "/tune.mp3", "mp3mp3mp3mp3", 0},
        {"plain http to another host", nothing, "http://192.0.2.10/tune.mp3", "mp3", 0},
        {"a local file", nothing, "file:///etc/hostname", "jpg", 0},
    };
    for (const RefusalCase& refusal : cases) {
        SCOPED_TRACE(refusal.name);
        // A fresh server per case, so its request count starts at 0 and no route from an earlier
        // case answers.
        MediaServer server;
        refusal.serve(server);
        const QString address =
            refusal.address.startsWith(QLatin1Char('/')) ? server.address(refusal.address) : refusal.address;
        const QJsonObject content = contentWith(attachmentInfo(address, refusal.type));

        const auto handled = receive(content);

        EXPECT_EQ(handled->calls, 1);
        EXPECT_EQ(handled->content, unchanged(content));
        EXPECT_EQ(server.requestCount(), refusal.requests);
        EXPECT_TRUE(mediaFiles().isEmpty()) << mediaFiles().join(' ').toStdString();
    }
}

TEST_F(NotificationServiceTest, WhenTheTimeRunsOutTheDownloadStopsAndTheContentPassesAsItArrived) {
    MediaRoute slow = MediaRoute::file(mp3Head());
    // The real QTimer in the server holds the answer far longer than the test runs, so only the
    // manual clock can end the download.
    slow.delay = std::chrono::minutes(5);
    server_.serve(QStringLiteral("/tune.mp3"), slow);
    const QJsonObject content = contentWith(attachmentInfo(server_.address(QStringLiteral("/tune.mp3")), "mp3"));
    auto handled = std::make_shared<Handled>();

    service_.didReceive(NotificationRequest{QStringLiteral("n-1"), NotificationContent(content)},
                        [handled](const NotificationContent& shown) {
                            ++handled->calls;
                            handled->content = shown.toJson();
                        });
    // By the time the request has arrived, the service has asked for its time limit.
    ASSERT_TRUE(waitUntil([&] { return server_.requestCount() == 1; }));
    EXPECT_EQ(handled->calls, 0);
    // Exactly one delay, of 25 seconds, is asked for per notification.
    EXPECT_EQ(clock_->delays(), std::vector<std::chrono::milliseconds>{std::chrono::seconds(25)});
    clock_->expireAll();

    // Checked right after expireAll without waiting, so the handler must run inside the expiry
    // callback itself.
    EXPECT_EQ(handled->calls, 1);
    EXPECT_EQ(handled->content, unchanged(content));
    EXPECT_TRUE(mediaFiles().isEmpty()) << mediaFiles().join(' ').toStdString();
}

TEST_F(NotificationServiceTest, TheSameAddressGivesTheSameFileAndAnotherAddressAnother) {
    server_.serve(QStringLiteral("/tune.mp3"), MediaRoute::file(mp3Head()));
    const auto fileOf = [&](const QString& address) {
        const auto handled = receive(contentWith(attachmentInfo(address, "mp3")));
        // A missing attachment gives an undefined value and so an empty string, which the isEmpty
        // check below catches.
        return handled->content.value(QStringLiteral("attachments"))[0][QStringLiteral("url")].toString();
    };
    const QString first = fileOf(server_.address(QStringLiteral("/tune.mp3?v=1")));
    const QString again = fileOf(server_.address(QStringLiteral("/tune.mp3?v=1")));
    const QString other = fileOf(server_.address(QStringLiteral("/tune.mp3?v=2")));

    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    // The repeated address reuses its file, giving two files from three notifications.
    EXPECT_EQ(mediaFiles().size(), 2);
}

// A global, because qInstallMessageHandler takes a plain function pointer that cannot capture
// state.
QStringList capturedLogs;

void captureLog(QtMsgType, const QMessageLogContext&, const QString& message) {
    capturedLogs.append(message);
}

TEST_F(NotificationServiceTest, LogsNameTheHostButNeverThePathOrQuery) {
    capturedLogs.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureLog);

    // The local server has no route for this path and answers 404. The second address is plain
    // http to another host and is refused without a request. Both must log their host, but never
    // the private path or token.
    receive(contentWith(attachmentInfo(server_.address(QStringLiteral("/private-folder/photo.jpg?token=s3cr3t")), "jpg")));
    receive(contentWith(attachmentInfo(QStringLiteral("http://192.0.2.10/private-folder/a.jpg?token=s3cr3t"), "jpg")));

    // The previous handler is restored before the checks, so the capture covers only the two
    // receives.
    qInstallMessageHandler(previous);
    const QString logs = capturedLogs.join(QLatin1Char('\n'));
    EXPECT_TRUE(logs.contains(QStringLiteral("127.0.0.1"))) << logs.toStdString();
    EXPECT_TRUE(logs.contains(QStringLiteral("192.0.2.10"))) << logs.toStdString();
    EXPECT_FALSE(logs.contains(QStringLiteral("private-folder"))) << logs.toStdString();
    EXPECT_FALSE(logs.contains(QStringLiteral("s3cr3t"))) << logs.toStdString();
}

TEST_F(NotificationServiceTest, AnEndlessMediaFileIsCutAtItsCapAndItsConnectionClosed) {
    using Framing = test::EndlessAnswerServer::Framing;
    // The audio cap in bytes, 5242880, matching sizeCapOf(MediaKind::audio).
    constexpr qint64 audioCap = 5 * 1024 * 1024;
    // What the connection's buffers and Qt's network thread take in before the close lands may pass
    // the cap; an answer that is never cut passes it by the server's whole gigabyte.
    constexpr qint64 inFlight = 64 * 1024 * 1024;
    // Expands to "... larger than 5242880 bytes", so the log must give the exact cap.
    const QString tooLarge = QStringLiteral("not attached: the body is larger than %1 bytes").arg(audioCap);
    const struct {
        const char* name;
        Framing framing;
        QString reason;
    } framings[] = {
        {"chunked", Framing::chunked, tooLarge},
        {"ended by the connection", Framing::untilClose, tooLarge},
        {"a length past the cap", Framing::hugeLength, tooLarge},
        // Never inflated: refused as it is.
        {"gzip that inflates far", Framing::gzipChunked, QStringLiteral("not attached: the body is encoded as gzip, which was not asked for")},
    };
    // Its pieces are a few bytes each: sent as fast as they go, they would keep Qt's network thread
    // reading them one by one, and away from the close, for as long as the server goes on.
    const test::EndlessAnswerBounds paced{.pause = std::chrono::milliseconds(1)};
    for (const auto& [name, framing, reason] : framings) {
        SCOPED_TRACE(name);
        // Only the gzip framing is paced, for the reason in the comment above; the others use the
        // server's default bounds.
        test::EndlessAnswerServer server(framing, mp3Head(), framing == Framing::gzipChunked ? paced : test::EndlessAnswerBounds{});
        const QJsonObject content = contentWith(attachmentInfo(server.url(QStringLiteral("/tune.mp3")).toString(), "mp3"));
        capturedLogs.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureLog);

        const auto handled = receive(content);

        qInstallMessageHandler(previous);
        EXPECT_EQ(handled->content, unchanged(content));
        EXPECT_TRUE(server.waitUntilEnded());
        // The bound is 5242880 + 67108864 = 72351744 bytes: any cut near the cap passes, while an
        // answer never cut would not.
        EXPECT_LT(server.bodyBytesSent(), audioCap + inFlight);
        const QString logs = capturedLogs.join(QLatin1Char('\n'));
        // Each framing must log its own reason: the size limit for the three plain framings, and
        // the unrequested encoding for gzip.
        EXPECT_TRUE(logs.contains(reason)) << logs.toStdString();
        EXPECT_TRUE(mediaFiles().isEmpty()) << mediaFiles().join(' ').toStdString();
    }
}

}  // namespace
