/*
 * Tests AdmobGdprPermissionService over a scripted consent framework and over the desktop
 * framework. The scripted framework records each call by name and answers with the status, errors
 * and flags the test sets. updateConsentInformation runs an update and, only when the status is
 * required, shows the consent form; it returns the first error it meets or nullopt. The other
 * questions go to the framework on every call, so changing the script between calls changes the
 * answers.
 */
#include "core/consent/desktop_consent_framework.h"
#include "fakes/scripted_consent_framework.h"
#include "infrastructure/consent/admob_gdpr_permission_service.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

using Status = ConsentFramework::ConsentStatus;
using PrivacyStatus = ConsentFramework::PrivacyOptionsRequirementStatus;

class AdmobGdprPermissionServiceTest : public ::testing::Test {
protected:
    std::shared_ptr<test::ScriptedConsentFramework> framework = std::make_shared<test::ScriptedConsentFramework>();
    AdmobGdprPermissionService service{framework};
};

TEST_F(AdmobGdprPermissionServiceTest, TheConsentFormIsShownOnlyWhenConsentIsRequiredAndItsErrorIsAnswered) {
    const ConsentFormError formError{3, QStringLiteral("form unavailable")};
    framework->consentFormError = formError;
    // The form error is set for every status here, but it never comes back, because no form is
    // shown for these statuses.
    for (Status status : {Status::unknown, Status::notRequired, Status::obtained}) {
        framework->status = status;
        // calls is cleared for each case, so each case is checked for exactly one update call.
        framework->calls.clear();
        EXPECT_EQ(test::waitFor(service.updateConsentInformation()), std::nullopt);
        EXPECT_EQ(framework->calls, QStringList{QStringLiteral("update")});
    }
    framework->status = Status::required;
    framework->calls.clear();
    EXPECT_EQ(test::waitFor(service.updateConsentInformation()), formError);
    EXPECT_EQ(framework->calls, (QStringList{QStringLiteral("update"), QStringLiteral("consentForm")}));
}

TEST_F(AdmobGdprPermissionServiceTest, AFailedUpdateIsAnsweredAsItsErrorWithoutAForm) {
    const ConsentFormError updateError{2, QStringLiteral("network")};
    // With the status set to required, the update error comes back and no form is shown, so a
    // failed update ends the flow.
    framework->updateError = updateError;
    framework->status = Status::required;
    EXPECT_EQ(test::waitFor(service.updateConsentInformation()), updateError);
    EXPECT_EQ(framework->calls, QStringList{QStringLiteral("update")});
}

TEST_F(AdmobGdprPermissionServiceTest, EachQuestionIsAskedOfTheFrameworkAfresh) {
    // With the script's initial values, consent need not be asked and no revoke option is shown.
    EXPECT_FALSE(test::waitFor(service.hasToAskConsent()));
    EXPECT_FALSE(test::waitFor(service.shouldShowRevokeConsentOption()));
    framework->adsAllowed = false;
    framework->privacyOptions = PrivacyStatus::required;
    EXPECT_TRUE(test::waitFor(service.hasToAskConsent()));
    EXPECT_TRUE(test::waitFor(service.shouldShowRevokeConsentOption()));
    // Only a required privacy-options status shows the revoke option; unknown does not.
    framework->privacyOptions = PrivacyStatus::unknown;
    EXPECT_FALSE(test::waitFor(service.shouldShowRevokeConsentOption()));

    const ConsentFormError formError{1, QStringLiteral("dismissed")};
    framework->privacyFormError = formError;
    EXPECT_EQ(test::waitFor(service.presentPrivacyOptionsForm()), formError);
    EXPECT_TRUE(framework->calls.contains(QStringLiteral("privacyOptionsForm")));
}

TEST(DesktopConsentFrameworkTest, AdsNeedNoConsentAndThereIsNoPrivacyOptionsForm) {
    AdmobGdprPermissionService service{std::make_shared<DesktopConsentFramework>()};
    EXPECT_EQ(test::waitFor(service.updateConsentInformation()), std::nullopt);
    EXPECT_FALSE(test::waitFor(service.hasToAskConsent()));
    EXPECT_FALSE(test::waitFor(service.shouldShowRevokeConsentOption()));
    // The desktop framework answers a request for the privacy options form with an error.
    EXPECT_TRUE(test::waitFor(service.presentPrivacyOptionsForm()).has_value());
}

}  // namespace
