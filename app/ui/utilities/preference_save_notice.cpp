/*
 * Awaits the write; a PreferenceSaveException becomes a toast and false, and any other exception
 * leaves the returned task.
 */
#include "ui/utilities/preference_save_notice.h"

#include "core/storage/preference_save_exception.h"
#include "resources/l10n/s.h"
#include "ui/widgets/toast_presenter.h"

namespace PreferenceSaveNotice {

QCoro::Task<bool> saved(QCoro::Task<> write) {
    try {
        co_await std::move(write);
    } catch (const PreferenceSaveException&) {
        ToastPresenter::instance().showToast(S::current()->somethingWrongHappened(), false, true);
        co_return false;
    }
    co_return true;
}

}  // namespace PreferenceSaveNotice
