/*
 * Builds the view record of a LinkedIn page with one row holding the identifier, labelled by the
 * page kind through getFieldTitle. The subtitle is the custom title when set, else the identifier.
 */
#include "ui/codes/view_linkedin_code.h"

#include "domain/codes/linkedin_code.h"
#include "ui/codes/tivora_icons.h"
#include "ui/codes/view_messages.h"

std::shared_ptr<const ViewLinkedinCode> ViewLinkedinCode::fromLinkedinCode(const std::shared_ptr<const LinkedinCode>& code,
                                                    CodeObjectDataSource dataSource) {
    const auto s = ViewMessages::current();
    return std::make_shared<const ViewLinkedinCode>(
        ViewCodeObjectHeader::of(*code, dataSource, s->creationQrLinkedin(), code->customTitle().value_or(code->identifier()),
                                 TivoraIcons::linkedin),
        ViewBidimensionalContent{.callToAction = s->qrResultLinkedinCta(), .fields = {{getFieldTitle(code->profileType()), {code->identifier()}, true, true, FieldItemType::text}}, .actionRecord = code});
}

QString ViewLinkedinCode::getFieldTitle(LinkedinProfileType profileType) {
    const auto s = ViewMessages::current();
    // The enum is compared by its integer value, so any value other than 0 or 1, negative values
    // included, takes the job posting label.
    switch (static_cast<int>(profileType)) {
    case 0:
        return s->qrCreationLinkedinPersonalProfile();
    case 1:
        return s->qrCreationLinkedinCompanyPage();
    default:
        return s->qrCreationLinkedinJobPosting();
    }
}
