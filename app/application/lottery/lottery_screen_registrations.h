#pragma once

class ServiceLocator;

// The lottery screens' state holders: one camera state holder per screen, one form state holder
// per ticket.
void registerLotteryScreens(ServiceLocator& locator);
