/*
 * Assembles a mailto link as raw, already-encoded bytes, then parses them.
 */
#include "platform/mail/mailto_link.h"

namespace {

QByteArray encodedAddresses(const QStringList& addresses) {
    QByteArrayList encoded;
    for (const QString& address : addresses)
        encoded << QUrl::toPercentEncoding(address, "@+");
    return encoded.join(',');
}

}  // namespace

QUrl MailtoLink::build(const QStringList& recipients, const QStringList& ccs, const QStringList& bccs,
                       const std::optional<QString>& subject, const std::optional<QString>& body) {
    QByteArrayList query;
    if (!ccs.isEmpty())
        query << "cc=" + encodedAddresses(ccs);
    if (!bccs.isEmpty())
        query << "bcc=" + encodedAddresses(bccs);
    // A subject that is given but empty still adds "subject="; only nullopt leaves it out.
    if (subject)
        query << "subject=" + QUrl::toPercentEncoding(*subject);
    if (body)
        query << "body=" + QUrl::toPercentEncoding(*body);
    QByteArray link = "mailto:" + encodedAddresses(recipients);
    // The '?' is added only when a field follows; with no recipients the link reads
    // "mailto:?cc=...".
    if (!query.isEmpty())
        link += '?' + query.join('&');
    // fromEncoded takes the bytes as encoded, so each value stays encoded once; StrictMode gives
    // an invalid URL for a malformed sequence instead of repairing it.
    return QUrl::fromEncoded(link, QUrl::StrictMode);
}
