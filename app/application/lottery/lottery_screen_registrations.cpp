/*
 * Factories, not singletons: each request builds a new camera state holder, and each form state
 * holder is built from the ticket passed in.
 */
#include "application/lottery/lottery_screen_registrations.h"

#include "application/lottery/lottery_camera_screen_bloc.h"
#include "application/lottery/lottery_form_screen_bloc.h"
#include "core/di/service_locator.h"

void registerLotteryScreens(ServiceLocator& locator) {
    locator.registerFactory<LotteryCameraScreenBloc>([] { return std::make_shared<LotteryCameraScreenBloc>(); });
    locator.registerFactoryParam<LotteryFormScreenBloc, LotteryTicket>(
        [](LotteryTicket ticket) { return std::make_shared<LotteryFormScreenBloc>(std::move(ticket)); });
}
