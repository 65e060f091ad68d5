/*
 * Maps an InitRequest to and from the codec's eleven-element list: two texts, then the TikTok app
 * id or null, then the eight flags in array order.
 */
#include "core/attribution/tiktok/init_request.h"

#include <stdexcept>

QVariantList InitRequest::toList() const {
    QVariantList fields{accessToken, appId, tiktokAppId ? QVariant(*tiktokAppId) : QVariant()};
    for (const bool flag : flags)
        fields.append(flag);
    return fields;
}

InitRequest InitRequest::fromList(const QVariantList& fields) {
    if (fields.size() != 11)
        throw std::invalid_argument("an InitRequest holds eleven fields");
    InitRequest request;
    request.accessToken = fields[0].toString();
    request.appId = fields[1].toString();
    // A null third field leaves tiktokAppId empty. Any other value, of whatever type, is read as
    // text, as are the first two fields; only the flags are type-checked.
    if (!fields[2].isNull())
        request.tiktokAppId = fields[2].toString();
    for (size_t i = 0; i < request.flags.size(); ++i) {
        if (fields[static_cast<qsizetype>(i) + 3].typeId() != QMetaType::Bool)
            throw std::invalid_argument("an InitRequest flag is not a flag");
        request.flags[i] = fields[static_cast<qsizetype>(i) + 3].toBool();
    }
    return request;
}
