/*
 * Builds the view record of a TikTok profile from its username, using the shared username row. The
 * subtitle is the custom title when set, else the username, and launchability is left to the
 * content's default.
 */
#include "ui/codes/view_tiktok_code.h"

#include "domain/codes/tiktok_code.h"
#include "ui/codes/tivora_icons.h"
#include "ui/codes/view_messages.h"

std::shared_ptr<const ViewTikTokCode> ViewTikTokCode::fromTikTokCode(const std::shared_ptr<const TikTokCode>& code,
                                                    CodeObjectDataSource dataSource) {
    const auto s = ViewMessages::current();
    return std::make_shared<const ViewTikTokCode>(
        ViewCodeObjectHeader::of(*code, dataSource, s->qrCreationTiktok(), code->customTitle().value_or(code->username()),
                                 TivoraIcons::tiktok),
        ViewBidimensionalContent{.callToAction = s->qrResultTiktokCta(), .fields = {ViewMessages::usernameRow(*s, code->username())}, .actionRecord = code});
}
