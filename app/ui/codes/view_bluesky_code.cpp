/*
 * Builds the view record of a Bluesky profile. The header's subtitle is the custom title, or the
 * username when there is none. The body holds the Bluesky call to action and a single username
 * row, and it keeps the domain record for the row's action.
 */
#include "ui/codes/view_bluesky_code.h"

#include "domain/codes/bluesky_code.h"
#include "ui/codes/tivora_icons.h"
#include "ui/codes/view_messages.h"

std::shared_ptr<const ViewBlueskyCode> ViewBlueskyCode::fromBlueskyCode(const std::shared_ptr<const BlueskyCode>& code,
                                                    CodeObjectDataSource dataSource) {
    const auto s = ViewMessages::current();
    return std::make_shared<const ViewBlueskyCode>(
        ViewCodeObjectHeader::of(*code, dataSource, s->creationQrBluesky(), code->customTitle().value_or(code->username()),
                                 TivoraIcons::bluesky),
        ViewBidimensionalContent{.callToAction = s->qrResultBlueskyCta(), .fields = {ViewMessages::usernameRow(*s, code->username())}, .actionRecord = code});
}
