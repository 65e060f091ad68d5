/*
 * Backs the consent screen in QML. Its text helpers colour the bold fragments and links, Continue
 * records the acceptance once and then routes on, and links open through the URL launcher.
 */
#include "ui/consent/dma_screen_model.h"

#include "application/shell/startup_router_service.h"
#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "core/errors/stack_trace.h"
#include "domain/analytics/error_log_service.h"
#include "domain/consent/dma_service.h"
#include "resources/l10n/s.h"
#include "ui/shell/app_router.h"
#include "ui/utilities/safe_url_launcher.h"

#include <QPointer>
#include <QUrl>

// Resolves its collaborators from the service locator and the app router singleton; the other
// constructor takes them directly.
DmaScreenModel::DmaScreenModel(QObject* parent)
    : DmaScreenModel(ServiceLocator::instance().get<DmaService>(),
                     ServiceLocator::instance().get<StartupRouterService>(), AppRouter::instance(), parent) {}

DmaScreenModel::DmaScreenModel(std::shared_ptr<DmaService> dma, std::shared_ptr<StartupRouterService> startupRouter,
                               AppRouter& router, QObject* parent)
    : QObject(parent), dma_(std::move(dma)), startupRouter_(std::move(startupRouter)), router_(router) {}

// Wraps each bold run in a font tag: with red, "<b>Yes</b>" becomes "<b><font
// color="#ff0000">Yes</font></b>".
QString DmaScreenModel::highlighted(const QString& html, const QColor& colour) {
    QString result = html;
    result.replace(QStringLiteral("<b>"), QStringLiteral("<b><font color=\"%1\">").arg(colour.name()));
    result.replace(QStringLiteral("</b>"), QStringLiteral("</font></b>"));
    return result;
}

QString DmaScreenModel::smallPrint(const QColor& colour) {
    return QStringLiteral("<style>a { font-weight: 700; color: %1; }</style>").arg(colour.name()) +
           S::current()->DMATextSmall();
}

// While loading_ is set, further taps do nothing, so the acceptance is sent and the route chosen
// only once.
void DmaScreenModel::continueTapped() {
    if (loading_)
        return;
    loading_ = true;
    Q_EMIT loadingChanged();
    startDetached(proceed());
}

QCoro::Task<> DmaScreenModel::proceed() {
    // The guard lets the route change be skipped if the model is destroyed while the startup
    // router runs.
    const QPointer<DmaScreenModel> self(this);
    dma_->sendDmaAcceptance(true, true);
    // If the startup router throws, the error is logged and this camera route is used.
    FirstRoute next{QStringLiteral("/camera"), {}};
    try {
        next = co_await startupRouter_->execute();
    } catch (...) {
        startDetached(ServiceLocator::instance().get<ErrorLogService>()->logError(std::current_exception(),
                                                                                  StackTrace::current()));
    }
    if (self)
        router_.go(next.route, next.extra);
}

void DmaScreenModel::openLink(const QString& link) {
    // A link that does not parse is passed on as an empty URL.
    const QUrl parsed(link, QUrl::TolerantMode);
    startDetached(SafeUrlLauncher::launchUrlSafely(parsed.isValid() ? parsed : QUrl(), this));
}
