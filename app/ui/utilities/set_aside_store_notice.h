#pragma once

class BoxProvider;

// Tells the user, once per record store, that a damaged box was set aside and started empty;
// the details go to the error log.
namespace SetAsideStoreNotice {

void watch(BoxProvider& provider);

}  // namespace SetAsideStoreNotice
