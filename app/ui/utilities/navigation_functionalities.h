#pragma once

#include "ui/shell/app_router.h"
#include "ui/widgets/common_loading_overlay.h"
#include "ui/widgets/overlay_popups.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariant>

#include <optional>

// How screens navigate away from what is shown above them: pop-ups closed first, the loader
// taken away, then the new page.
class NavigationFunctionalities {
public:
    // Closes every dialog, sheet and pop-up, hides the loader, pushes the location and gives
    // back the result the page is popped with when it is a T.
    template <class T>
    static QCoro::Task<std::optional<T>> pushNamedAndCloseOverlayPopups(QString location, QVariant extra = {},
                                                                         AppRouter& router = AppRouter::instance()) {
        OverlayPopups::instance().closeAll();
        CommonLoadingOverlay::instance().hideForced();
        const QVariant result = co_await router.push(std::move(location), std::move(extra));
        if (result.metaType() != QMetaType::fromType<T>())
            co_return std::nullopt;
        co_return result.value<T>();
    }

    static void showLoadingOverlay() { CommonLoadingOverlay::instance().show(); }
    static void hideLoadingOverlay() { CommonLoadingOverlay::instance().hideForced(); }
};
