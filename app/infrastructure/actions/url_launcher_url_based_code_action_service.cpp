/*
 * Opens the link of a scanned link-based record. execute checks connectivity, then tries up to
 * three candidates through tryOpen, which parses each one and asks the opener whether it can open
 * it before opening it. When none opens, only the kinds of link, from linkKindsOf, are noted in
 * UnopenedLinkLog, and the error callback is called. Success reports nothing.
 */
#include "infrastructure/actions/url_launcher_url_based_code_action_service.h"

#include "core/network/url_helper.h"
#include "domain/codes/url_based_code.h"
#include "platform/links/unopened_link_log.h"

namespace {

// The kinds of link the record offered, by scheme: the links themselves may hold private data.
QString linkKindsOf(const UrlBasedCode& record) {
    QStringList kinds;
    // Both the app-scheme link and the web link are considered; missing ones are skipped.
    for (const std::optional<QString>& link : {record.urlSchema(), record.actionUrl()}) {
        if (!link)
            continue;
        const QString scheme = QUrl(*link).scheme();
        const QString kind = (scheme.isEmpty() ? QStringLiteral("https") : scheme) + QLatin1Char(':');
        if (!kinds.contains(kind))
            kinds << kind;
    }
    return kinds.join(QStringLiteral(" or ")) + QStringLiteral(" links");
}

}  // namespace

UrlLauncherUrlBasedCodeActionService::UrlLauncherUrlBasedCodeActionService(
    std::shared_ptr<ErrorLogService> errorLog, std::shared_ptr<ConnectivityCheckerService> connectivity,
    std::shared_ptr<LinkOpener> opener)
    : errorLog_(std::move(errorLog)), connectivity_(std::move(connectivity)), opener_(std::move(opener)) {}

QCoro::Task<> UrlLauncherUrlBasedCodeActionService::execute(std::shared_ptr<const BidimensionalCode> code,
                                                            CodeActionErrorCallback codeActionErrorCallback,
                                                            CodeActionPermissionDeniedCallback,
                                                            CodeActionSuccessCallback) {
    const auto record = std::dynamic_pointer_cast<const UrlBasedCode>(code);
    if (!record)
        co_return;
    try {
        const bool connected = co_await connectivity_->hasConnection();
        if (!connected) {
            // Without a network nothing is tried, and the error carries no code.
            codeActionErrorCallback(std::nullopt);
            co_return;
        }
        const std::optional<QString> urlSchema = record->urlSchema();
        if (urlSchema) {
            const bool opened = co_await tryOpen(*urlSchema);
            if (opened)
                co_return;
        }
        if (const std::optional<QString> actionUrl = record->actionUrl()) {
            const bool opened = co_await tryOpen(*actionUrl);
            if (opened)
                co_return;
            const bool openedWithHttps = co_await tryOpen(QStringLiteral("https://") + *actionUrl);
            if (openedWithHttps)
                co_return;
        }
        UnopenedLinkLog::note(linkKindsOf(*record));
        codeActionErrorCallback(std::nullopt);
    } catch (...) {
        auto logged = errorLog_->logError(std::current_exception(), StackTrace::current());
        // Failures inside tryOpen only count as not opened, but errors that reach this point are
        // logged and reported.
        codeActionErrorCallback(std::nullopt);
    }
}

QCoro::Task<bool> UrlLauncherUrlBasedCodeActionService::tryOpen(QString link) {
    try {
        // A link that cannot be parsed counts as not opened, which lets execute move on to the
        // next candidate.
        const std::optional<QUrl> uri = UrlHelper::parseUri(link);
        if (!uri)
            co_return false;
        const bool openable = co_await opener_->canOpen(*uri);
        if (!openable)
            co_return false;
        co_return co_await opener_->open(*uri);
    } catch (...) {
        co_return false;
    }
}
