/*
 * Builds an "sms:" link from the recipients and the message, then asks the link opener whether
 * anything can open it. An unopenable link yields false without any attempt to open it.
 */
#include "platform/sms/sms_link_composer.h"

namespace {

QUrl smsLink(const QStringList& recipients, const QString& message) {
    QByteArrayList numbers;
    for (const QString& number : recipients)
        numbers << QUrl::toPercentEncoding(number, "+");
    QByteArray text = "sms:" + numbers.join(',');
    // An empty message adds no "?body=" part; with no recipients either, the link is just "sms:".
    if (!message.isEmpty())
        text += "?body=" + QUrl::toPercentEncoding(message);
    return QUrl::fromEncoded(text, QUrl::StrictMode);
}

}  // namespace

SmsLinkComposer::SmsLinkComposer(std::shared_ptr<LinkOpener> opener) : opener_(std::move(opener)) {}

QCoro::Task<bool> SmsLinkComposer::compose(QStringList recipients, QString message) {
    const QUrl url = smsLink(recipients, message);
    const bool openable = co_await opener_->canOpen(url);
    if (!openable)
        co_return false;
    co_return co_await opener_->open(url);
}
