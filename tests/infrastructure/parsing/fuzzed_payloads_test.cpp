/*
 * Scans 10000 random payloads and checks that each becomes a record whose accessors run without an
 * error report. Payloads alternate between random text and mutated seeds, and every seventh scan
 * is taken as Data Matrix instead of QR. Failures are found by counting the reports held by the
 * CoreCrashlytics singleton before and after each scan, since the container's error log ends
 * there.
 */
#include "core/crashlytics/core_crashlytics.h"
#include "domain/codes/url_based_code.h"
#include "scanning_container.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// Seeds hold one well-formed payload for each format the scanner reads, so mutations start near
// valid input.
const char* const seeds[] = {
    "https://example.com/a?b=c#d",
    "example.com:80/x",
    "URL:x",
    "MEBKM:TITLE:t;URL:http\\://x.org;;",
    "URLTO:t:x.org",
    "WIFI:T:WPA;S:n\\;x;P:p;H:true;I:i;A:a;E:e;PH2:p;;",
    "geo:1.5,-2.25,3?q=x",
    "mailto:a@b.c?cc=d@e.f&bcc=g@h.i&subject=s%20t&body=b",
    "MATMSG:TO:a@b.c;SUB:s;BODY:b;;",
    "smtp:a@b.c:s:b",
    "tel:+1?x",
    "sms:1,2&body=x\ny",
    "sms:1;via=x,2?subject=s&body=b",
    "SMSTO:1:b",
    "a@b.c",
    "plain text",
    "BEGIN:VCALENDAR\nBEGIN:VEVENT\nSUMMARY:s\nDTSTART:20250601T120000Z\nDTEND;TZID=Europe/Oslo:20250601T130000\n"
    "ATTENDEE:mailto:a%40b\nORGANIZER:mailto:o@x\nEND:VEVENT\nEND:VCALENDAR",
    "BEGIN:VCARD\r\nVERSION:2.1\r\nN;ENCODING=QUOTED-PRINTABLE:A=C3=A9;B=\r\nc\r\nTEL;CELL:1\r\n"
    "ADR;TYPE=HOME:;;s\\;t;c;;z;n\r\n item\r\nBDAY:--0229\r\nEND:VCARD",
    "MECARD:N:a,b;SOUND:s;TEL:1;EMAIL:e;ADR:a;BDAY:19900101;NOTE:n\\;x;URL:u;ORG:o;;",
    "BIZCARD:N:a;X:b;C:c;A:a;B:1;M:2;F:3;E:e;;",
    "MEMORY:m\r\nNAME1:n\r\nTEL1:1\r\nMAIL1:m\r\nADD:a\r\n",
    "spotify:search:a+b;c%20d",
    "viber://add?number=1",
    "whatsapp://send?phone=1&text=x",
    "https://www.facebook.com/a%20b?x=1",
    "http://instagram.com/jo%2Edoe",
    "https://twitter.com/jack",
    "https://bsky.app/profile/a.b",
    "https://www.snapchat.com/add/k1?src=QR_CODE",
    "https://www.tiktok.com/@u_1",
    "https://vm.tiktok.com/ZM8abc/",
    "https://uk.linkedin.com/jobs/view/42?x",
    "https://lnkd.in/eAbC12",
};

// Characters that the formats give a meaning, and some that break careless code.
const char16_t specials[] = {u';',      u':',      u'\\',   u'%',      u'?',      u'&',     u'=',  u',',
                             u'@',      u'/',      u'#',    u'+',      u' ',      u'\n',    u'\r', u'\0',
                             u'\uFEFF', u'\u2028', u'\xE9', u'\xD83D', u'\xDE00', u'\xDC00'};

// Builds 0 to 39 characters. Each is one of the specials with chance one in four, and otherwise
// printable ASCII from 0x20 to 0x7E.
QString randomText(QRandomGenerator& random) {
    QString text;
    const int length = random.bounded(0, 40);
    for (int i = 0; i < length; ++i)
        text += random.bounded(4) == 0 ? QChar(specials[random.bounded(static_cast<int>(std::size(specials)))])
                                       : QChar(static_cast<char16_t>(random.bounded(0x20, 0x7F)));
    return text;
}

// Takes one seed and applies 1 to 5 random edits: insert a special, remove 1 to 3 characters,
// truncate, insert random text, or insert another seed.
QString mutated(QRandomGenerator& random) {
    QString text = QString::fromUtf8(seeds[random.bounded(static_cast<int>(std::size(seeds)))]);
    const int mutations = random.bounded(1, 6);
    for (int i = 0; i < mutations; ++i) {
        // An empty text, which truncation can leave behind, gets position 0 instead of a random
        // bound of zero.
        const auto at = text.isEmpty() ? 0 : random.bounded(static_cast<int>(text.size()));
        switch (random.bounded(5)) {
        case 0:
            text.insert(at, QChar(specials[random.bounded(static_cast<int>(std::size(specials)))]));
            break;
        case 1:
            text.remove(at, random.bounded(1, 4));
            break;
        case 2:
            text.truncate(at);
            break;
        case 3:
            text.insert(at, randomText(random));
            break;
        default:
            text.insert(at, QString::fromUtf8(seeds[random.bounded(static_cast<int>(std::size(seeds)))]));
        }
    }
    return text;
}

TEST(FuzzedPayloadsTest, EveryPayloadBecomesARecordWithoutAFailure) {
    const test::ScanningContainer container;
    // The container's error log ends in the crash-reporting adapter.
    const auto& reports = CoreCrashlytics::instance().reports();
    const auto reportsBefore = reports.size();
    // The fixed seed makes every run produce the same payloads, so a failing payload can be
    // reproduced.
    QRandomGenerator random(7321);
    for (int i = 0; i < 10000; ++i) {
        const QString payload = i % 2 ? mutated(random) : randomText(random);
        const auto record = container.scan(payload, i % 7 ? CodeSymbologies::QR_CODE : CodeSymbologies::DATA_MATRIX);
        ASSERT_TRUE(record) << payload.toStdString();
        // The record may keep the payload as given or trimmed, but no other change is allowed.
        ASSERT_TRUE(record->message() == payload || record->message() == payload.trimmed()) << payload.toStdString();
        // These calls run the record's lazily used code paths. Their results are not checked, only
        // that they file no report.
        record->title();
        record->serializeFields();
        if (const auto* linked = dynamic_cast<const UrlBasedCode*>(record.get()))
            linked->actionUrl();
        // A new report fails the test, and the message shows the payload with the last report's
        // error.
        ASSERT_EQ(reports.size(), reportsBefore) << payload.toStdString() << reports.last().error.toStdString();
    }
}

}  // namespace
