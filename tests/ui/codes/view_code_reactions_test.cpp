/*
 * Checks the reaction each view gives to the outcome of its launch action: one for success, one
 * for a denied permission and one for an error code. A shared table covers types whose error
 * reaction ignores the code. Wifi, whose error alert is chosen by code, has its own test.
 */
#include "ui/codes/tivora_icons.h"
#include "view_records_fixture.h"

namespace {

using test::ViewRecordsTest;
using Kind = CodeActionReaction::Kind;

// Calendar, MeCard and vCard have their own success and permission reactions, and the other types
// here react to neither. Among the error reactions, calendar, WhatsApp and Viber show their own
// toasts.
TEST_F(ViewRecordsTest, EachTypeReactsToTheOutcomeOfItsAction) {
    const auto none = CodeActionReaction::none();
    const auto added = CodeActionReaction::toast(QStringLiteral("Contact added to the agenda"));
    // Every type without an error reaction of its own says the code could not be launched.
    const auto unlaunched =
        CodeActionReaction::alertDialog(QStringLiteral("Unable to launch code"), QStringLiteral("Close"), false);
    const struct {
        const char* payload;
        CodeActionReaction success;
        CodeActionReaction permissionDenied;
        CodeActionReaction error;
    } cases[] = {
        {"BEGIN:VEVENT\nSUMMARY:a\nDTSTART:20260115T140000\nDTEND:20260115T150000\nEND:VEVENT",
         CodeActionReaction::toast(QStringLiteral("Event added to your calendar")),
         CodeActionReaction::calendarSettingsDialog(),
         CodeActionReaction::toast(QStringLiteral("This feature is not available"), true)},
        {"MECARD:N:Ann;;", added, CodeActionReaction::contactsSettingsDialog(), unlaunched},
        {"BEGIN:VCARD\nVERSION:3.0\nN:Doe;John\nEND:VCARD", added, CodeActionReaction::contactsSettingsDialog(),
         unlaunched},
        {"https://example.com", none, none, unlaunched},
        {"whatsapp://send?phone=1", none, none,
         CodeActionReaction::toast(QStringLiteral("App not found in your device"), true)},
        {"viber://add?number=1", none, none,
         CodeActionReaction::toast(QStringLiteral("App not found in your device"), true)},
        {"tel:1", none, none, unlaunched},
        {"Hello", none, none, unlaunched},
        {"mailto:a@b.c?subject=x", none, none, unlaunched},
        {"SMSTO:1:Hi", none, none, unlaunched},
        {"geo:40.5,-3.5", none, none, unlaunched},
    };
    // A null view ends the whole test, since an ASSERT returns from the test body.
    for (const auto& c : cases) {
        const auto view = scanned(QString::fromUtf8(c.payload));
        ASSERT_TRUE(view) << c.payload;
        EXPECT_EQ(view->codeActionSuccessCallback(), c.success) << c.payload;
        EXPECT_EQ(view->codeActionPermissionDeniedCallback(), c.permissionDenied) << c.payload;
        // The link's alert comes whatever the error code.
        for (const std::optional<int> code : {std::optional<int>(), std::optional<int>(0), std::optional<int>(7)})
            EXPECT_EQ(view->codeActionErrorCallback(code), c.error)
                << c.payload << " " << view->codeActionErrorCallback(code).describe().toStdString();
    }
}

// Code 0 gives the invalid-format alert, 1 the insecure-network alert, 2 the unavailable-feature
// alert, and no code the generic one. Each comes with an Ok button, the error icon and the
// alert-dialog kind.
TEST_F(ViewRecordsTest, WifiErrorsPickTheirAlertByCode) {
    const auto wifi = scanned(QStringLiteral("WIFI:T:WPA;S:Home;P:short;;"));
    ASSERT_TRUE(wifi);
    const QString ok = QStringLiteral("Ok");
    EXPECT_EQ(wifi->codeActionErrorCallback(0),
              CodeActionReaction::alertDialog(QStringLiteral("Unable to connect. The password has an invalid format."),
                                              ok, true));
    EXPECT_EQ(wifi->codeActionErrorCallback(1),
              CodeActionReaction::alertDialog(QStringLiteral("Insecure network"), ok, true));
    EXPECT_EQ(wifi->codeActionErrorCallback(2),
              CodeActionReaction::alertDialog(QStringLiteral("This feature is not available"), ok, true));
    EXPECT_EQ(wifi->codeActionErrorCallback(std::nullopt),
              CodeActionReaction::alertDialog(QStringLiteral("Something wrong happened"), ok, true));
    EXPECT_EQ(wifi->codeActionErrorCallback(0).icon(), TivoraIcons::error);
    EXPECT_EQ(wifi->codeActionErrorCallback(0).kind(), Kind::alertDialog);
    // Wifi has no permission-denied reaction.
    EXPECT_EQ(wifi->codeActionPermissionDeniedCallback(), CodeActionReaction::none());
    // Joining reports no success, so this toast is never reached.
    EXPECT_EQ(wifi->codeActionSuccessCallback(), CodeActionReaction::toast(QStringLiteral("Connected to the network")));
}

}  // namespace
