/*
 * Builds the view record of a Facebook profile with one row holding the profile id. The subtitle
 * is the custom title when set, else the profile id, and launchability is left to the content's
 * default.
 */
#include "ui/codes/view_facebook_code.h"

#include "domain/codes/facebook_code.h"
#include "ui/codes/tivora_icons.h"
#include "ui/codes/view_messages.h"

std::shared_ptr<const ViewFacebookCode> ViewFacebookCode::fromFacebookCode(const std::shared_ptr<const FacebookCode>& code,
                                                    CodeObjectDataSource dataSource) {
    const auto s = ViewMessages::current();
    return std::make_shared<const ViewFacebookCode>(
        ViewCodeObjectHeader::of(*code, dataSource, s->qrCreationFacebook(), code->customTitle().value_or(code->profileId()),
                                 TivoraIcons::facebook),
        ViewBidimensionalContent{.callToAction = s->qrResultFacebookCta(), .fields = {{s->qrCreationProfileIdLabel(), {code->profileId()}, true, true, FieldItemType::text}}, .actionRecord = code});
}
