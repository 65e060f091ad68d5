/*
 * Checks that the view factory turns each kind of code record into the right view: its class,
 * title, subtitle, action label, launchability, icon, spinner flag and rows. Most cases scan a
 * payload through the fixture's container, so parsing and view building are tested together.
 * Records that the cases construct by hand go straight to view(). expectView compares every header
 * value and then the whole row list in order, so an extra, missing or reordered row fails. Other
 * tests cover the fallback for unlisted types, how bidirectional controls are shown, the header's
 * identity and view equality.
 */
#include "core/di/type_name.h"
#include "domain/codes/sms_code.h"
#include "domain/actions/qr_code_unimplemented_action_exception.h"
#include "domain/codes/calendar_code.h"
#include "domain/codes/linkedin_code.h"
#include "domain/codes/spotify_code.h"
#include "domain/codes/url_code.h"
#include "domain/codes/vcard_code.h"
#include "fakes/plain_code.h"
#include "fakes/recording_code_action_callbacks.h"
#include "support/scoped_time_zone.h"
#include "ui/codes/tivora_icons.h"
#include "ui/result/result_box.h"
#include "view_records_fixture.h"

#include <vector>

namespace {

using test::ViewRecordsTest;
using F = FieldItemType;

// One expected row. The defaults make a plain full-width text row, so most entries give only a
// label, values and the copyable flag, and vCard part rows also set fullWidth to false.
struct Row {
    const char* label;
    QStringList values;
    bool copyable;
    FieldItemType type = F::text;
    bool fullWidth = true;
};

// The expected header and rows of one view. The spinner defaults to false, and among these cases
// only the Wifi views expect it.
struct Expected {
    const char* viewClass;
    const char* title;
    QString subtitle;
    const char* callToAction;
    bool isLaunchable;
    char32_t icon;
    std::vector<Row> rows;
    bool spinner = false;
};

// The ASSERT returns only from this helper on a null view, so a failed cast in one case is
// reported with its context while the loop goes on to the next case. The class is read from the
// dynamic type through typeid, so a view of the wrong subclass that shows the right texts still
// fails.
void expectView(const std::shared_ptr<const ViewBidimensionalCode>& view, const Expected& expected,
                const QString& context) {
    ASSERT_TRUE(view) << context.toStdString();
    SCOPED_TRACE(context.toStdString());
    EXPECT_EQ(readableTypeName(typeid(*view)), expected.viewClass);
    EXPECT_EQ(view->title(), QString::fromUtf8(expected.title));
    EXPECT_EQ(view->subtitle(), expected.subtitle);
    EXPECT_EQ(view->callToAction(), QString::fromUtf8(expected.callToAction));
    EXPECT_EQ(view->isLaunchable(), expected.isLaunchable);
    EXPECT_EQ(view->icon(), expected.icon);
    EXPECT_EQ(view->launchHasLoadingSpinner(), expected.spinner);
    // Rows are rebuilt as ViewBidimensionalCodeField in that type's own order (label, values,
    // copyable, fullWidth, type), which differs from Row's order. They are compared as one vector,
    // so order counts, and the view's description is printed when they differ.
    std::vector<ViewBidimensionalCodeField> rows;
    for (const Row& row : expected.rows)
        rows.push_back({QString::fromUtf8(row.label), row.values, row.copyable, row.fullWidth, row.type});
    EXPECT_EQ(view->fields(), rows) << view->description().toStdString();
}

// The time zone is pinned because zoned calendar times are converted to the device's zone. Dates
// and times are then formatted in the en_US style the fixture loads.
TEST_F(ViewRecordsTest, EachScannedTypeShowsItsHeaderAndRows) {
    const test::ScopedTimeZone zone("Europe/Berlin");
    // Derived values in these cases: a text subtitle turns the newline into a space while the row
    // keeps it, and a URL subtitle swaps each slash for U+29F8. Geo coordinates are rounded to two
    // places (40.4168 becomes 40.42 and 1.5 becomes 1.50), but the altitude is shown as given. A
    // Hidden row appears only where H is present, with true mapped to Yes. The EAP table turns
    // AKA_PRIME into AKA Prime.
    const struct {
        // Subtitles follow each type: the subject for email, the summary for calendar, the network
        // name for Wifi, the full name for MeCard but only the first name for vCard, the track for
        // Spotify, and the username or ID for social links. A blank SUMMARY gives an empty
        // subtitle and no Summary row.
        const char* payload;
        Expected expected;
    } cases[] = {
        {"Hello\nworld",
         {"ViewTextCode", "Text", "Hello world", "Search on Google", true, TivoraIcons::text,
          {{"Text", {"Hello\nworld"}, true}}}},
        {"https://example.com/a",
         {"ViewUrlCode", "URL", QString::fromUtf8("https:⧸⧸example.com⧸a"), "Open in browser", true, TivoraIcons::url,
          {{"URL", {"https://example.com/a"}, true, F::url}}}},
        {"WIFI:T:WPA;S:Home;P:secret123;H:true;;",
         {"ViewWifiCode", "Wifi", "Home", "Connect to Wifi", true, TivoraIcons::wifi,
          {{"Network Name", {"Home"}, true},
           {"Encryption", {"WPA"}, false},
           {"Password", {"secret123"}, true},
           {"Hidden", {"Yes"}, false}},
          true}},
        {"WIFI:T:WPA2-EAN;S:Corp;P:pw;H:false;I:me;A:anon;E:AKA_PRIME;PH2:MSCHAPV2;;",
         {"ViewWifiCode", "Wifi", "Corp", "Connect to Wifi", true, TivoraIcons::wifi,
          {{"Network Name", {"Corp"}, true},
           {"Encryption", {"WPA2-EAN"}, false},
           {"Password", {"pw"}, true},
           {"Hidden", {"No"}, false},
           {"Identity", {"me"}, false},
           {"Anonymous Identity", {"anon"}, false},
           {"EAP Method", {"AKA Prime"}, false},
           {"Phase 2 Authentication", {"MSCHAPV2"}, false}},
          true}},
        // The tables are case-sensitive: other spellings are shown as they are.
        {"WIFI:T:wpa;S:Cafe;P:12345678;E:peap;PH2:gtc;;",
         {"ViewWifiCode", "Wifi", "Cafe", "Connect to Wifi", true, TivoraIcons::wifi,
          {{"Network Name", {"Cafe"}, true},
           {"Encryption", {"wpa"}, false},
           {"Password", {"12345678"}, true},
           {"EAP Method", {"peap"}, false},
           {"Phase 2 Authentication", {"gtc"}, false}},
          true}},
        {"tel:+34600111222",
         {"ViewPhoneCode", "Phone", "+34600111222", "Call", true, TivoraIcons::phone,
          {{"Phone number", {"+34600111222"}, true, F::phone}}}},
        {"SMSTO:+34600111222:See you",
         {"ViewSmsCode", "SMS", "+34600111222", "Send message", true, TivoraIcons::sms,
          {{"Phone number", {"+34600111222"}, true, F::phone}, {"Message", {"See you"}, false}}}},
        {"mailto:ann@example.com?subject=Hi&body=Hello&cc=cc@example.com&bcc=bcc@example.com",
         {"ViewEmailCode", "Email", "Hi", "Send email", true, TivoraIcons::email,
          {{"Email", {"ann@example.com"}, true, F::email},
           {"Subject", {"Hi"}, false},
           {"Body", {"Hello"}, false},
           {"CC", {"cc@example.com"}, false, F::email},
           {"BCC", {"bcc@example.com"}, false, F::email}}}},
        // No recipient: the subject row only, and no main action.
        {"mailto:?subject=Hi",
         {"ViewEmailCode", "Email", "Hi", "Send email", false, TivoraIcons::email, {{"Subject", {"Hi"}, false}}}},
        {"geo:40.4168,-3.7038,650",
         {"ViewLocationCode", "Location", "40.42, -3.70", "Open with Maps", true, TivoraIcons::location,
          {{"Latitude", {"40.42"}, true}, {"Longitude", {"-3.70"}, true}, {"Altitude", {"650"}, true}}}},
        {"geo:1.5,2.5",
         {"ViewLocationCode", "Location", "1.50, 2.50", "Open with Maps", true, TivoraIcons::location,
          {{"Latitude", {"1.50"}, true}, {"Longitude", {"2.50"}, true}}}},
        {"BEGIN:VEVENT\nSUMMARY:Launch\nDESCRIPTION:Cake\nURL:https://x.org\nDTSTART:20260115T140000\n"
         "DTEND:20260115T153000\nLOCATION:Hall\nORGANIZER:mailto:o@x.org\nATTENDEE:mailto:a@x.org\n"
         "ATTENDEE:mailto:b@x.org\nEND:VEVENT",
         {"ViewCalendarCode", "Calendar", "Launch", "Open in Calendar", true, TivoraIcons::calendar,
          {{"Summary", {"Launch"}, false},
           {"Description", {"Cake"}, false},
           {"URL", {"https://x.org"}, true, F::url},
           {"Start Date", {QString::fromUtf8("1/15/2026, 2:00\u202FPM")}, false},
           {"End Date", {QString::fromUtf8("1/15/2026, 3:30\u202FPM")}, false},
           {"Location", {"Hall"}, true},
           {"Organizer", {"o@x.org"}, false},
           {"Attendees", {"a@x.org", "b@x.org"}, false}}}},
        // A zoned time is shown in the device's time (UTC+1 in January here).
        {"BEGIN:VEVENT\nSUMMARY:\nDTSTART:20260115T140000Z\nDTEND:20260115T150000Z\nEND:VEVENT",
         {"ViewCalendarCode", "Calendar", "", "Open in Calendar", true, TivoraIcons::calendar,
          {{"Start Date", {QString::fromUtf8("1/15/2026, 3:00\u202FPM")}, false},
           {"End Date", {QString::fromUtf8("1/15/2026, 4:00\u202FPM")}, false}}}},
        // Equal addresses share their number.
        {"MECARD:N:Doe,John;SOUND:jon;TEL:+1555;EMAIL:j@d.com;ADR:Main 1;ADR:Main 1;ADR:Side 2;ORG:Acme;"
         "BDAY:19900507;URL:https\\://d.com;NOTE:hi;;",
         {"ViewContactCode", "MeCard", "John Doe", "Add to Agenda", true, TivoraIcons::meCard,
          {{"First Name", {"John Doe"}, false},
           {"Pronunciation", {"jon"}, false},
           {"Phone number", {"+1555"}, true, F::phone},
           {"Email", {"j@d.com"}, true, F::email},
           {"Address 1", {"Main 1"}, true},
           {"Address 1", {"Main 1"}, true},
           {"Address 3", {"Side 2"}, true},
           {"Organization", {"Acme"}, false},
           {"Birthday", {"5/7/1990"}, false},
           {"URL", {"https://d.com"}, true, F::url},
           {"Note", {"hi"}, false}}}},
        {"MECARD:N:Ann;ADR:Main 1;;",
         {"ViewContactCode", "MeCard", "Ann", "Add to Agenda", true, TivoraIcons::meCard,
          {{"First Name", {"Ann"}, false}, {"Address", {"Main 1"}, true}}}},
        // One address left after the blank one: its parts as rows.
        {"BEGIN:VCARD\nVERSION:3.0\nN:Doe;John\nNICKNAME:JD\nTEL;TYPE=CELL:+1555\nEMAIL:j@d.com\n"
         "ADR:;;;;;;\nADR:;;Main St 1;Springfield;IL;62701;USA\nURL:https://d.com\nORG:Acme\nTITLE:Boss\n"
         "BDAY:1980-02-29\nNOTE:hello\nEND:VCARD",
         {"ViewVCardCode", "vCard", "John", "Add to Agenda", true, TivoraIcons::vCard,
          {{"First Name", {"John"}, false, F::text, false},
           {"Last Name", {"Doe"}, false, F::text, false},
           {"Phone number", {"+1555"}, true, F::phone},
           {"Email", {"j@d.com"}, true, F::email},
           {"Address", {"Main St 1"}, true},
           {"Zip Code", {"62701"}, false, F::text, false},
           {"City", {"Springfield"}, false, F::text, false},
           {"State", {"IL"}, false, F::text, false},
           {"Country", {"USA"}, false, F::text, false},
           {"URL", {"https://d.com"}, true, F::url},
           {"Organization", {"Acme"}, false, F::text, false},
           {"Role", {"Boss"}, false, F::text, false},
           {"Birthday", {"2/29/1980"}, false, F::text, false},
           {"Nickname", {"JD"}, false, F::text, false},
           {"Note", {"hello"}, false}}}},
        {"BEGIN:VCARD\nVERSION:3.0\nN:Roe;Jane\nADR:;;Main 1;;;;\nADR:;;Side 2;Town;;;\nEND:VCARD",
         {"ViewVCardCode", "vCard", "Jane", "Add to Agenda", true, TivoraIcons::vCard,
          {{"First Name", {"Jane"}, false, F::text, false},
           {"Last Name", {"Roe"}, false, F::text, false},
           {"Address 1", {"Main 1"}, true},
           {"Address 2", {"Side 2, Town"}, true}}}},
        {"spotify:search:Daft+Punk;One%20More",
         {"ViewSpotifyCode", "Spotify", "One More", "Open with Spotify", true, TivoraIcons::spotify,
          {{"Artist", {"Daft Punk"}, false}, {"Track", {"One More"}, false}}}},
        {"https://twitter.com/jack",
         {"ViewTwitterCode", "Twitter", "jack", "Open with Twitter", true, TivoraIcons::twitter,
          {{"Username", {"jack"}, true}}}},
        {"https://www.facebook.com/some.page",
         {"ViewFacebookCode", "Facebook", "some.page", "Open with Facebook", true, TivoraIcons::facebook,
          {{"Profile ID", {"some.page"}, true}}}},
        {"https://www.instagram.com/jo.doe",
         {"ViewInstagramCode", "Instagram", "jo.doe", "Open with Instagram", true, TivoraIcons::instagram,
          {{"Username", {"jo.doe"}, true}}}},
        {"whatsapp://send?phone=34600111222",
         {"ViewWhatsappCode", "WhatsApp", "34600111222", "Open with WhatsApp", true, TivoraIcons::whatsapp,
          {{"Phone number", {"34600111222"}, true, F::phone}}}},
        {"viber://add?number=+4912345",
         {"ViewViberCode", "Viber", "+4912345", "Open with Viber", true, TivoraIcons::viber,
          {{"Phone number", {"+4912345"}, true, F::phone}}}},
        {"https://www.snapchat.com/add/kim42",
         {"ViewSnapchatCode", "Snapchat", "kim42", "Open with Snapchat", true, TivoraIcons::snapchat,
          {{"Username", {"kim42"}, true}}}},
        {"https://www.tiktok.com/@kim",
         {"ViewTikTokCode", "TikTok", "kim", "Open with TikTok", true, TivoraIcons::tiktok,
          {{"Username", {"kim"}, true}}}},
        {"https://bsky.app/profile/alice.bsky.social",
         {"ViewBlueskyCode", "Bluesky", "alice.bsky.social", "Open with Bluesky", true, TivoraIcons::bluesky,
          {{"Username", {"alice.bsky.social"}, true}}}},
        {"https://www.linkedin.com/in/jane",
         {"ViewLinkedinCode", "LinkedIn", "jane", "Open with LinkedIn", true, TivoraIcons::linkedin,
          {{"Personal profile", {"jane"}, true}}}},
        {"https://www.linkedin.com/company/acme",
         {"ViewLinkedinCode", "LinkedIn", "acme", "Open with LinkedIn", true, TivoraIcons::linkedin,
          {{"Company page", {"acme"}, true}}}},
    };
    // A zoned start of 14:00Z shows as 3:00 PM, while an unzoned 14:00 stays 2:00 PM. In MeCard,
    // N:Doe,John becomes John Doe and the escaped colon in the URL is unescaped. Equal MeCard
    // addresses share the first one's number, so Main 1 twice gives Address 1 twice and Side 2,
    // third in the list, gives Address 3. A lone MeCard address has no number. In a vCard, a lone
    // address splits into part rows, and two addresses keep their non-empty parts joined by
    // commas. Spotify search turns + and %20 into spaces.
    for (const auto& c : cases)
        expectView(scanned(QString::fromUtf8(c.payload)), c.expected, QString::fromUtf8(c.payload));
}

// common() gives each record a fresh id and QR encoding, with an optional custom title.
TEST_F(ViewRecordsTest, RecordsThatNoPayloadGivesAreBuiltDirectly) {
    const auto common = [](std::optional<QString> customTitle = std::nullopt) {
        return CodeObjectCommon{.id = Uuid::generate(), .encodingType = EncodingType::qr, .customTitle = customTitle};
    };
    // An empty Spotify record gets the subtitle QR Spotify, has no rows and cannot be launched.
    // Giving only an artist makes the artist the subtitle and the view launchable. A custom title
    // such as Jobs becomes the LinkedIn subtitle.
    const struct {
        std::shared_ptr<const CodeObject> code;
        Expected expected;
    } cases[] = {
        {std::make_shared<SpotifyCode>(common(), SpotifyCode::Fields{}),
         {"ViewSpotifyCode", "Spotify", "QR Spotify", "Open with Spotify", false, TivoraIcons::spotify, {}}},
        {std::make_shared<SpotifyCode>(common(), SpotifyCode::Fields{.artist = QStringLiteral("Daft Punk")}),
         {"ViewSpotifyCode", "Spotify", "Daft Punk", "Open with Spotify", true, TivoraIcons::spotify,
          {{"Artist", {"Daft Punk"}, false}}}},
        {std::make_shared<LinkedinCode>(common(QStringLiteral("Jobs")),
                                        LinkedinCode::Fields{QStringLiteral("42"), LinkedinProfileType::job}),
         {"ViewLinkedinCode", "LinkedIn", "Jobs", "Open with LinkedIn", true, TivoraIcons::linkedin,
          {{"Job posting", {"42"}, true}}}},
        // Phone entries without a number give no phone row.
        {std::make_shared<VCardCode>(
             common(), VCardCode::Fields{.firstName = QStringLiteral("Al"),
                                         .phoneNumbers = VCardCode::Phones{std::make_shared<VCardPhone>(
                                             VCardPhone{.type = QStringLiteral("CELL")})}}),
         {"ViewVCardCode", "vCard", "Al", "Add to Agenda", true, TivoraIcons::vCard,
          {{"First Name", {"Al"}, false, F::text, false}}}},
        // The custom title comes first.
        {std::make_shared<CalendarCode>(common(QStringLiteral("Mine")),
                                        CalendarCode::Fields{.summary = QStringLiteral("Launch"),
                                                             .startDate = DateTime::local(2026, 1, 15, 9),
                                                             .endDate = DateTime::local(2026, 1, 15, 21, 5)}),
         {"ViewCalendarCode", "Calendar", "Mine", "Open in Calendar", true, TivoraIcons::calendar,
          {{"Summary", {"Launch"}, false},
           {"Start Date", {QString::fromUtf8("1/15/2026, 9:00\u202FAM")}, false},
           {"End Date", {QString::fromUtf8("1/15/2026, 9:05\u202FPM")}, false}}}},
    };
    // The cast happens here, so a view that is not bidimensional reaches expectView as null and
    // fails with the record's message as context. DateTime::local values show unchanged: 9:00
    // becomes 9:00 AM and 21:05 becomes 9:05 PM.
    for (const auto& c : cases)
        expectView(std::dynamic_pointer_cast<const ViewBidimensionalCode>(view(c.code)), c.expected,
                   c.code->message());
}

// With both a subject and a body, the last row holds the two joined by a newline. With only a
// body, scanned in the sms: form, that row holds just the body.
TEST_F(ViewRecordsTest, SmsWithSubjectAndBodyShowsThemOnTwoLines) {
    // No scanned form gives both a subject and a body, so this record is built directly.
    const auto both = std::dynamic_pointer_cast<const ViewBidimensionalCode>(view(std::make_shared<SmsCode>(
        CodeObjectCommon{.id = Uuid::generate(), .encodingType = EncodingType::qr},
        SmsCode::Fields{{QStringLiteral("+1555")}, QStringLiteral("Hi"), QStringLiteral("There")})));
    ASSERT_TRUE(both);
    EXPECT_EQ(both->fields().back().values, QStringList{QStringLiteral("Hi\nThere")});
    const auto bodyOnly = scanned(QStringLiteral("sms:+1555?body=There"));
    EXPECT_EQ(bodyOnly->fields().back().values, QStringList{QStringLiteral("There")});
}

// The factory falls back to a text view for this record. The view is not launchable, and its
// action throws QrCodeUnimplementedActionException.
TEST_F(ViewRecordsTest, ATypeOutsideTheListGetsTheTextViewWithoutAction) {
    const auto plain = std::make_shared<test::PlainCode>(
        CodeObjectCommon{.id = Uuid::generate(), .encodingType = EncodingType::aztec, .isFavorite = true});
    const auto fallback = std::dynamic_pointer_cast<const ViewBidimensionalCode>(view(plain));
    expectView(fallback,
               {"ViewTextCode", "Text", "plain", "Search on Google", false, TivoraIcons::text,
                {{"Text", {"plain"}, true}}},
               QStringLiteral("fallback"));
    // The aztec encoding and the favourite flag set on the record must survive the fallback.
    EXPECT_EQ(fallback->encodingType(), EncodingType::aztec);
    EXPECT_TRUE(fallback->isFavorite());
    // The recording callbacks supply the error, permission-denied and success handlers that the
    // action's signature takes.
    test::RecordingCodeActionCallbacks callbacks;
    EXPECT_THROW(fallback->action(callbacks.error(), callbacks.permissionDenied(), callbacks.success()),
                 QrCodeUnimplementedActionException);
}

// An override would show "…/\u202Efdp.exe" as "…/exe.pdf": every embedding, override and isolate
// shows as its code point in titles and on the result screen; copying keeps the text as scanned.
TEST_F(ViewRecordsTest, BidirectionalControlsShowAsTheirCodePoints) {
    // The same string is checked along three paths. The first is the text view's subtitle. The
    // second is a ResultBox built from its first field, whose shown values and clipboard text
    // differ. The third is a URL view built directly, whose slashes are also swapped for U+29F8.
    const QString spoofed = QStringLiteral("https://example.com/\u202Efdp.exe");
    const auto scannedText = scanned(spoofed);
    ASSERT_TRUE(scannedText);
    EXPECT_EQ(scannedText->subtitle(), QStringLiteral("https://example.com/<U+202E>fdp.exe"));
    const ResultBox box = ResultBox::fromField(scannedText->fields().front());
    EXPECT_EQ(box.toVariant().value(QStringLiteral("values")).toStringList(),
              QStringList{QStringLiteral("https://example.com/<U+202E>fdp.exe")});
    EXPECT_EQ(box.clipboardText(), spoofed);
    const auto link = view(std::make_shared<UrlCode>(test::created(), UrlCode::Fields{spoofed}));
    EXPECT_EQ(link->subtitle(), QStringLiteral("https:\u29F8\u29F8example.com\u29F8<U+202E>fdp.exe"));

    // The first nine characters, U+202A to U+202E and U+2066 to U+2069, must each appear as their
    // code point. The last three must pass through unchanged.
    const struct {
        char16_t character;
        const char* shown;
    } cases[] = {
        {0x202A, "<U+202A>"}, {0x202B, "<U+202B>"}, {0x202C, "<U+202C>"}, {0x202D, "<U+202D>"},
        {0x202E, "<U+202E>"}, {0x2066, "<U+2066>"}, {0x2067, "<U+2067>"}, {0x2068, "<U+2068>"},
        {0x2069, "<U+2069>"},
        // Marks and neighbours reorder nothing around them and stay as they are.
        {0x200F, "\u200F"}, {0x2029, "\u2029"}, {0x206A, "\u206A"},
    };
    // Each character sits between a and b, so a dropped or doubled character also fails. The
    // failure message prints the code point in hex.
    for (const auto& c : cases) {
        const QString text = QStringLiteral("a") + QChar(c.character) + QStringLiteral("b");
        EXPECT_EQ(scanned(text)->subtitle(), QStringLiteral("a") + QString::fromUtf8(c.shown) + QStringLiteral("b"))
            << std::hex << static_cast<int>(c.character);
    }
}

// The view takes its id, creation date, encoding and favourite flag from the record. Its data
// source comes only from the caller's argument, so one record viewed as created and as memory
// reports two sources.
TEST_F(ViewRecordsTest, HeaderCarriesTheRecordsIdentityAndTheCallersSource) {
    const auto code = container.scan(QStringLiteral("tel:123"));
    const auto created = view(code, CodeObjectDataSource::created);
    EXPECT_EQ(created->id(), code->id());
    EXPECT_EQ(created->creationDate(), code->creationDate());
    EXPECT_EQ(created->encodingType(), EncodingType::qr);
    EXPECT_EQ(created->dataSource(), CodeObjectDataSource::created);
    EXPECT_FALSE(created->isFavorite());
    EXPECT_EQ(view(code, CodeObjectDataSource::memory)->dataSource(), CodeObjectDataSource::memory);
}

// Views of the same record with the same source compare equal. The source, the record behind the
// action and the favourite flag each break equality even where the shown rows match. withFavorite
// returns a new view, so turning the flag back off gives one equal to the original, and its
// description starts with the class name.
TEST_F(ViewRecordsTest, EqualityFollowsTheFieldsAndTheBoundRecord) {
    const auto code = container.scan(QStringLiteral("tel:123"));
    EXPECT_EQ(*view(code), *view(code));
    EXPECT_FALSE(*view(code) == *view(code, CodeObjectDataSource::memory));
    // Same shown values, another record behind the action.
    EXPECT_FALSE(*view(code) == *view(container.scan(QStringLiteral("tel:123"))));
    const auto favourite = view(code)->withFavorite(true);
    EXPECT_TRUE(favourite->isFavorite());
    EXPECT_FALSE(*favourite == *view(code));
    EXPECT_EQ(*favourite->withFavorite(false), *view(code));
    EXPECT_TRUE(favourite->description().startsWith(QStringLiteral("ViewPhoneCode[")))
        << favourite->description().toStdString();
}

}  // namespace
