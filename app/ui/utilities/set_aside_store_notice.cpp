#include "ui/utilities/set_aside_store_notice.h"

#include "infrastructure/storage/box_provider.h"
#include "resources/l10n/s.h"
#include "ui/widgets/toast_presenter.h"

namespace SetAsideStoreNotice {

void watch(BoxProvider& provider) {
    // Several boxes set aside at one start make one notice.
    QObject::connect(&provider, &BoxProvider::boxSetAside, &provider, [told = false]() mutable {
        if (told)
            return;
        told = true;
        ToastPresenter::instance().showToast(S::current()->somethingWrongHappened(), false, true);
    });
}

}  // namespace SetAsideStoreNotice
