/*
 * Checks media_type's signature check, and its mapping of type names to media kinds and size caps.
 * startsAsType() gets a type name and the first bytes of a file. mediaKindOf() maps a name to an
 * optional kind, and sizeCapOf() maps a kind to a byte limit.
 */
#include "media_type.h"

#include <gtest/gtest.h>

namespace {

TEST(MediaTypeTest, FilesMustStartWithTheSignatureOfTheirType) {
    // Each case pairs a type name as it might arrive, in any case, with the first bytes of a file
    // and the expected verdict. One head appears twice, accepted as avi but refused as wav, so the
    // check must look past the bytes those two types share.
    const struct {
        const char* type;
        QByteArray head;
        bool accepted;
    } cases[] = {
        {"jpeg", QByteArray("\xFF\xD8\xFF\xDB", 4), true},
        {"JPG", QByteArray("\xFF\xD8\xFF\xE1", 4), true},
        {"jpg", QByteArray("\x89PNG\r\n\x1A\n", 8), false},
        {"gif", "GIF89a\x01", true},
        {"gif", "GIF90a", false},
        {"aiff", QByteArray("FORM\x00\x00\x10\x00" "AIFF", 12), true},
        {"aif", QByteArray("FORM\x00\x00\x10\x00" "AIFC", 12), true},
        {"wav", QByteArray("RIFF\x24\x08\x00\x00WAVEfmt ", 16), true},
        {"wav", QByteArray("RIFF\x24\x08\x00\x00" "AVI LIST", 16), false},
        {"avi", QByteArray("RIFF\x24\x08\x00\x00" "AVI LIST", 16), true},
        {"mp3", QByteArray("\xFF\xFB\x90\x64", 4), true},
        {"mp3", QByteArray("\xFF\xD8\xFF\xE0", 4), false},
        {"mp3", QByteArray("\xFF\xE9\x90\x64", 4), false},  // reserved version
        {"m4a", QByteArray("\x00\x00\x00\x20" "ftypM4A ", 12), true},
        {"mp4", QByteArray("\x00\x00\x00\x20" "moov", 8), false},
        {"mpg", QByteArray("\x00\x00\x01\xBA\x44", 5), true},
        {"mpeg2", QByteArray("\x00\x00\x01\xB3\x14", 5), true},
        {"mpeg", QByteArray("\x00\x00\x01\xB5", 4), false},
        {"png", QByteArray("\x89PNG", 4), false},
        {"txt", "hello", false},
        {"mp4", {}, false},
    };
    for (const auto& file : cases) {
        // Prints the type and the head in hex, so a failing row of the table can be identified.
        SCOPED_TRACE(std::string(file.type) + " " + file.head.toHex().toStdString());
        EXPECT_EQ(startsAsType(QString::fromLatin1(file.type), file.head), file.accepted);
    }
}

TEST(MediaTypeTest, KindsAndCapsFollowTheTypeWithoutCase) {
    EXPECT_EQ(mediaKindOf(QStringLiteral("PNG")), MediaKind::image);
    EXPECT_EQ(mediaKindOf(QStringLiteral("m4a")), MediaKind::audio);
    EXPECT_EQ(mediaKindOf(QStringLiteral("Mpeg2")), MediaKind::video);
    // A type with no known kind gives nullopt, not a default kind.
    EXPECT_EQ(mediaKindOf(QStringLiteral("webm")), std::nullopt);
    // Caps in bytes. For audio, 5 * 1024 * 1024 = 5242880, the same figure the endless-body test
    // in the notification tests relies on.
    EXPECT_EQ(sizeCapOf(MediaKind::image), 10 * 1024 * 1024);
    EXPECT_EQ(sizeCapOf(MediaKind::audio), 5 * 1024 * 1024);
    EXPECT_EQ(sizeCapOf(MediaKind::video), 50 * 1024 * 1024);
}

}  // namespace
