/*
 * Answers whether a scheme has a default app by running "xdg-mime query default
 * x-scheme-handler/<scheme>" within the time limit, and notes a missing xdg-mime in the log.
 */
#include "platform/links/xdg_scheme_handler_directory.h"

#include "platform/process/missing_tool_notice.h"
#include "platform/process/tool_process.h"

XdgSchemeHandlerDirectory::XdgSchemeHandlerDirectory(std::chrono::milliseconds timeLimit) : timeLimit_(timeLimit) {}

QCoro::Task<bool> XdgSchemeHandlerDirectory::hasHandler(QString scheme) {
    // The scheme is lowered, so "HTTP" and "http" ask for the same MIME type.
    const QStringList arguments{QStringLiteral("query"), QStringLiteral("default"),
                                QStringLiteral("x-scheme-handler/") + scheme.toLower()};
    const ToolRun run = co_await ToolProcess::run(QStringLiteral("xdg-mime"), arguments, timeLimit_);
    // Only notFound marks the tool missing; a timeout or a failed start counts it as installed and
    // clears an earlier notice.
    MissingToolNotice::record(QStringLiteral("xdg-mime"), run.status != ToolRun::Status::notFound,
                              QStringLiteral("no link can be opened, as it tells which app takes a link "
                                             "(it comes with xdg-utils)"));
    // A zero exit with blank output means no default app is set, so the answer is false.
    co_return run.succeeded() && !run.output.trimmed().isEmpty();
}
