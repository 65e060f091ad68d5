/*
 * Builds the view record of a Twitter profile from its username, using the shared username row.
 * The subtitle is the custom title when set, else the username, and launchability is left to the
 * content's default.
 */
#include "ui/codes/view_twitter_code.h"

#include "domain/codes/twitter_code.h"
#include "ui/codes/tivora_icons.h"
#include "ui/codes/view_messages.h"

std::shared_ptr<const ViewTwitterCode> ViewTwitterCode::fromTwitterCode(const std::shared_ptr<const TwitterCode>& code,
                                                    CodeObjectDataSource dataSource) {
    const auto s = ViewMessages::current();
    return std::make_shared<const ViewTwitterCode>(
        ViewCodeObjectHeader::of(*code, dataSource, s->qrCreationTwitter(), code->customTitle().value_or(code->username()),
                                 TivoraIcons::twitter),
        ViewBidimensionalContent{.callToAction = s->qrResultTwitterCta(), .fields = {ViewMessages::usernameRow(*s, code->username())}, .actionRecord = code});
}
