/*
 * Checks the bindings that configureDependencies sets up on the shared ServiceLocator. Each code
 * action contract must resolve to its desktop implementation and give a new object at every
 * lookup. The share service must resolve to one object that every lookup returns. The fixture
 * waits for configuration before each test and resets the locator afterwards, so one test's
 * registrations do not carry into the next. The Wi-Fi contract is looked up through getAsync and
 * awaited; the others go through the synchronous get.
 */
#include "core/di/configure_dependencies.h"
#include "domain/actions/calendar_code_action_service.h"
#include "domain/actions/contact_code_action_service.h"
#include "domain/actions/email_code_action_service.h"
#include "domain/actions/location_code_action_service.h"
#include "domain/actions/sms_code_action_service.h"
#include "domain/actions/url_based_code_action_service.h"
#include "domain/actions/vcard_code_action_service.h"
#include "domain/actions/wifi_code_action_service.h"
#include "domain/sharing/share_app_service.h"
#include "infrastructure/actions/device_calendar_calendar_code_action_service.h"
#include "infrastructure/actions/device_contacts_qr_code_contact_action_service.h"
#include "infrastructure/actions/device_contacts_qr_code_vcard_action_service.h"
#include "infrastructure/actions/device_wifi_code_action_service.h"
#include "infrastructure/actions/mail_composer_qr_code_email_action_service.h"
#include "infrastructure/actions/map_launcher_qr_code_location_action_service.h"
#include "infrastructure/actions/sms_composer_code_action_service.h"
#include "infrastructure/actions/url_launcher_url_based_code_action_service.h"
#include "infrastructure/sharing/device_share_app_service.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

class CodeActionRegistrationsTest : public testing::Test {
protected:
    // waitFor blocks until the configuration finishes, so every registration is in place before a
    // test body calls get.
    CodeActionRegistrationsTest() { test::waitFor(configureDependencies(locator)); }
    // The locator is a process-wide singleton, so it is reset after every test and the next
    // fixture configures it from scratch.
    ~CodeActionRegistrationsTest() override { locator.reset(); }

    template <class Implementation, class Contract>
    bool isNewAtEachLookup() {
        // Passes only when the first lookup is an Implementation and a second lookup gives a
        // different pointer. A registration that hands out one shared object would return the same
        // pointer and fail here.
        const auto first = locator.get<Contract>();
        return std::dynamic_pointer_cast<Implementation>(first) && first != locator.get<Contract>();
    }

    // This is a reference, so the fixture and the test body both work on the one singleton.
    ServiceLocator& locator = ServiceLocator::instance();
};

TEST_F(CodeActionRegistrationsTest, EachActionContractIsBoundToItsDesktopService) {
    EXPECT_TRUE((isNewAtEachLookup<UrlLauncherUrlBasedCodeActionService, UrlBasedCodeActionService>()));
    EXPECT_TRUE((isNewAtEachLookup<MailComposerQrCodeEmailActionService, EmailCodeActionService>()));
    EXPECT_TRUE((isNewAtEachLookup<SmsComposerCodeActionService, SmsCodeActionService>()));
    EXPECT_TRUE((isNewAtEachLookup<MapLauncherQrCodeLocationActionService, LocationCodeActionService>()));
    EXPECT_TRUE((isNewAtEachLookup<DeviceContactsQrCodeContactActionService, ContactCodeActionService>()));
    EXPECT_TRUE((isNewAtEachLookup<DeviceContactsQrCodeVCardActionService, VCardCodeActionService>()));
    EXPECT_TRUE((isNewAtEachLookup<DeviceCalendarCalendarCodeActionService, CalendarCodeActionService>()));

    // Both lookups are awaited and must give different objects, the same per-lookup rule the
    // synchronous contracts follow.
    const auto wifi = test::waitFor(locator.getAsync<WifiCodeActionService>());
    EXPECT_TRUE(std::dynamic_pointer_cast<DeviceWifiCodeActionService>(wifi));
    EXPECT_NE(wifi, test::waitFor(locator.getAsync<WifiCodeActionService>()));
}

TEST_F(CodeActionRegistrationsTest, TheShareServiceIsOneConstantInstance) {
    const auto shareService = locator.get<ShareAppService>();
    EXPECT_TRUE(std::dynamic_pointer_cast<DeviceShareAppService>(shareService));
    // Unlike the action services, the share service must come back as the same pointer from every
    // get.
    EXPECT_EQ(shareService, locator.get<ShareAppService>());
}

}  // namespace
