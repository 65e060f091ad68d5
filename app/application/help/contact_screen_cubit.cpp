/*
 * Holds the contact screen's chosen reason as Cubit state and keeps the comment in a plain field,
 * then builds the support mail link and opens it. The recipient address comes from the service
 * configuration, and the subject comes from the translations and the installation id.
 */
#include "application/help/contact_screen_cubit.h"

#include "core/config/service_configuration.h"
#include "core/text/graphemes.h"
#include "domain/preferences/anonymous_installation_id.h"
#include "platform/mail/mailto_link.h"
#include "resources/l10n/s.h"
#include "ui/utilities/safe_url_launcher.h"

ContactScreenCubit::ContactScreenCubit(std::shared_ptr<AnonymousInstallationId> installationId)
    : Cubit(ContactScreenState{}), installationId_(std::move(installationId)) {}

QString ContactScreenCubit::setComment(const QString& text) {
    // Trimming counts grapheme clusters rather than code units, so a character made of several
    // code points is never split.
    comment_ = Graphemes::left(text, maxCommentLength);
    return comment_;
}

QUrl ContactScreenCubit::supportEmailLink(const QString& subjectText) const {
    // The address is trimmed, so stray spaces in the configured value do not end up in the link.
    const QString address = ServiceConfiguration::instance().value(QStringLiteral("support_email")).trimmed();
    const QString subject = S::current()->formContactSubject(subjectText, installationId_->value());
    // The comment becomes the mail body; the link has no cc or bcc recipients.
    return MailtoLink::build({address}, {}, {}, subject, comment_);
}

QCoro::Task<bool> ContactScreenCubit::sendSupportEmail(QPointer<QObject> context, QString subjectText) {
    const QUrl link = supportEmailLink(subjectText);
    // The link is built before this check; nothing is launched when the caller's object is already
    // gone.
    if (!context)
        co_return false;
    co_return co_await SafeUrlLauncher::launchConfiguredUrl(QStringLiteral("support_email"), link, context);
}
