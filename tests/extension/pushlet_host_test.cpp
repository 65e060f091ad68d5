/*
 * Runs the built pushlet host as a separate process and checks what it prints and how it exits.
 * Good input prints the content with an attachments array: a downloaded attachment is stored in
 * the media folder under the SHA-256 hex of its address, and its extension is taken from the given
 * type. Malformed, oversized and endless input each end with exit code 1 and a reason on standard
 * error. Requests reach the host either through a file path argument or on standard input. The
 * media server lives in this process, so runHost keeps the event loop turning while the host
 * works.
 */
#include "pushlet_fixture.h"
#include "support/test_paths.h"

#include "braze_notification_service.h"
#include "notification_request.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace {

// What a finished host left behind: its exit code and both output streams, read only after it
// stopped.
struct HostRun {
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

class PushletHostTest : public PushletFixture {
protected:
    // Runs the built host while this process's event loop serves the media server.
    HostRun runHost(const QStringList& arguments, const QByteArray& input = {}) {
        QProcess host;
        host.start(test::binDir() + QStringLiteral("/pushlet"), arguments);
        EXPECT_TRUE(host.waitForStarted(10000));
        host.write(input);
        // Closing the write channel gives the host end of file on standard input, even when the
        // input is empty.
        host.closeWriteChannel();
        // A blocking wait for the process would stall this process's event loop, and the media
        // server could not answer the host; waitUntil processes events instead, for up to 60
        // seconds.
        EXPECT_TRUE(waitUntil([&] { return host.state() == QProcess::NotRunning; }, std::chrono::seconds(60)));
        return {host.exitCode(), host.readAllStandardOutput(), host.readAllStandardError()};
    }

    QString writeNotification(const QJsonObject& content) {
        // The file lives in the per-test cache folder, so it goes away with that folder.
        const QString path = cache_.filePath(QStringLiteral("notification.json"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        const QJsonObject request{{QStringLiteral("identifier"), QStringLiteral("n-9")}, {QStringLiteral("content"), content}};
        file.write(QJsonDocument(request).toJson());
        return path;
    }
};

TEST_F(PushletHostTest, PrintsTheContentWithItsAttachment) {
    // The explicit length of 16 keeps the bytes after the embedded zero bytes, which the C-string
    // constructor alone would cut off.
    const QByteArray png("\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIHDR", 16);
    server_.serve(QStringLiteral("/banner.png"), MediaRoute::file(png));
    const QString address = server_.address(QStringLiteral("/banner.png"));

    // The request is passed as a file path, the only argument.
    const HostRun run = runHost({writeNotification(contentWith(attachmentInfo(address, "png")))});

    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QJsonObject shown = QJsonDocument::fromJson(run.output).object();
    EXPECT_EQ(shown.value(QStringLiteral("title")).toString(), QStringLiteral("New arrivals"));
    const QJsonArray attachments = shown.value(QStringLiteral("attachments")).toArray();
    ASSERT_EQ(attachments.size(), 1) << run.output.toStdString();
    // The identifier must be the SHA-256 hex of the attachment's address, and the stored file is
    // named after it with the given type as extension.
    const QString identifier = QString::fromLatin1(sha256Hex(address));
    EXPECT_EQ(attachments[0][QStringLiteral("identifier")].toString(), identifier);
    const QString file = BrazeNotificationService::mediaFolder() + "/" + identifier + ".png";
    EXPECT_EQ(attachments[0][QStringLiteral("url")].toString(), QUrl::fromLocalFile(file).toString());
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(PushletHostTest, PrintsTheContentUnchangedWithoutAttachmentData) {
    const QJsonObject content = contentWith({{QStringLiteral("cid"), QStringLiteral("campaign-7")}});
    const QJsonObject request{{QStringLiteral("content"), content}};

    // With no arguments, the request comes from standard input.
    const HostRun run = runHost({}, QJsonDocument(request).toJson());

    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // With neither an identifier nor ab data, the output is the content unchanged except for an
    // added empty attachments array.
    QJsonObject expected = content;
    expected.insert(QStringLiteral("attachments"), QJsonArray());
    EXPECT_EQ(QJsonDocument::fromJson(run.output).object(), expected);
}

TEST_F(PushletHostTest, InputThatIsNotANotificationRequestIsRefused) {
    // The request arrives on standard input under the argument "-"; content is an array rather
    // than an object, so the host refuses it.
    const HostRun run = runHost({QStringLiteral("-")}, "{\"content\": [1, 2]}");

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.isEmpty());
    EXPECT_TRUE(run.errors.contains("\"content\" object")) << run.errors.toStdString();
}

// A notification request padded with spaces to this many bytes.
QByteArray requestOfSize(qsizetype bytes) {
    QByteArray json = R"({"identifier": "n-1", "content": {"title": "New arrivals"}})";
    // Trailing spaces keep the JSON valid while bringing it to the exact size asked for.
    return json + QByteArray(bytes - json.size(), ' ');
}

TEST_F(PushletHostTest, ARequestPastTheCapIsRefusedWithTheReason) {
    // Exactly maxJsonBytes is accepted and one byte more is refused, on both input paths.
    const qsizetype cap = NotificationRequest::maxJsonBytes;
    const struct {
        const char* name;
        qsizetype bytes;
        bool fromFile;
        bool accepted;
    } cases[] = {
        {"at the cap, from a file", cap, true, true},
        {"at the cap, from standard input", cap, false, true},
        {"a byte past the cap, from a file", cap + 1, true, false},
        {"a byte past the cap, from standard input", cap + 1, false, false},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.name);
        const QByteArray request = requestOfSize(example.bytes);
        // Every case reuses the same path; opening it WriteOnly truncates it, and the
        // standard-input cases leave it empty.
        const QString path = cache_.filePath(QStringLiteral("request.json"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Checking the written size makes sure the whole request is in the file before the host
        // reads it.
        ASSERT_EQ(file.write(example.fromFile ? request : QByteArray()), example.fromFile ? request.size() : 0);
        file.close();

        const HostRun run = example.fromFile ? runHost({path}) : runHost({}, request);

        if (example.accepted) {
            EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
            EXPECT_EQ(QJsonDocument::fromJson(run.output)[QStringLiteral("title")].toString(), QStringLiteral("New arrivals"));
        } else {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_TRUE(run.output.isEmpty());
            // The refusal names the cap in bytes, so the text holds the number itself.
            EXPECT_TRUE(run.errors.contains("is at most " + QByteArray::number(cap) + " bytes")) << run.errors.toStdString();
        }
    }
}

TEST_F(PushletHostTest, AnEndlessInputIsRefused) {
    // /dev/zero never ends, so the host finishes only if it gives up at the size cap; otherwise
    // the 60-second wait in runHost bounds the test.
    const HostRun run = runHost({QStringLiteral("/dev/zero")});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("is at most")) << run.errors.toStdString();
}

}  // namespace
