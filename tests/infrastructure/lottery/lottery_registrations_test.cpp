/*
 * Checks that configured dependencies resolve the lottery scanner and winning-ticket contracts to
 * the ML Kit and Firebase services, each made anew.
 */
#include "core/di/configure_dependencies.h"
#include "infrastructure/lottery/firebase_retrieve_winning_ticket_service.h"
#include "infrastructure/lottery/mlkit_lottery_ticket_scanner_service.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

class LotteryRegistrationsTest : public testing::Test {
protected:
    LotteryRegistrationsTest() { test::waitFor(configureDependencies(locator)); }
    // The locator is shared process-wide, so it is reset to leave no registrations for later
    // tests.
    ~LotteryRegistrationsTest() override { locator.reset(); }

    template <class Implementation, class Contract>
    bool isNewAtEachLookup() {
        const auto first = locator.get<Contract>();
        // The cast fails if another implementation is bound, and unequal pointers show that no
        // instance is reused.
        return std::dynamic_pointer_cast<Implementation>(first) && first != locator.get<Contract>();
    }

    ServiceLocator& locator = ServiceLocator::instance();
};

TEST_F(LotteryRegistrationsTest, TheRecognitionAndTheLookupAreMadeAnewAtEachLookup) {
    EXPECT_TRUE((isNewAtEachLookup<MlKitLotteryTicketScannerService, LotteryTicketScannerService>()));
    EXPECT_TRUE((isNewAtEachLookup<FirebaseRetrieveWinningTicketService, RetrieveWinningTicketService>()));
}

}  // namespace
