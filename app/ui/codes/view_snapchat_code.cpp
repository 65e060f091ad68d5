/*
 * Builds the view record of a Snapchat profile from its username, using the shared username row.
 * The subtitle is the custom title when set, else the username, and launchability is left to the
 * content's default.
 */
#include "ui/codes/view_snapchat_code.h"

#include "domain/codes/snapchat_code.h"
#include "ui/codes/tivora_icons.h"
#include "ui/codes/view_messages.h"

std::shared_ptr<const ViewSnapchatCode> ViewSnapchatCode::fromSnapchatCode(const std::shared_ptr<const SnapchatCode>& code,
                                                    CodeObjectDataSource dataSource) {
    const auto s = ViewMessages::current();
    return std::make_shared<const ViewSnapchatCode>(
        ViewCodeObjectHeader::of(*code, dataSource, s->qrCreationSnapchat(), code->customTitle().value_or(code->username()),
                                 TivoraIcons::snapchat),
        ViewBidimensionalContent{.callToAction = s->qrResultSnapchatCta(), .fields = {ViewMessages::usernameRow(*s, code->username())}, .actionRecord = code});
}
