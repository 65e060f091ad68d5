/*
 * Builds the view record of an Instagram profile from its username, using the shared username row.
 * The subtitle is the custom title when set, else the username, and launchability is left to the
 * content's default.
 */
#include "ui/codes/view_instagram_code.h"

#include "domain/codes/instagram_code.h"
#include "ui/codes/tivora_icons.h"
#include "ui/codes/view_messages.h"

std::shared_ptr<const ViewInstagramCode> ViewInstagramCode::fromInstagramCode(const std::shared_ptr<const InstagramCode>& code,
                                                    CodeObjectDataSource dataSource) {
    const auto s = ViewMessages::current();
    return std::make_shared<const ViewInstagramCode>(
        ViewCodeObjectHeader::of(*code, dataSource, s->qrCreationInstagram(), code->customTitle().value_or(code->username()),
                                 TivoraIcons::instagram),
        ViewBidimensionalContent{.callToAction = s->qrResultInstagramCta(), .fields = {ViewMessages::usernameRow(*s, code->username())}, .actionRecord = code});
}
