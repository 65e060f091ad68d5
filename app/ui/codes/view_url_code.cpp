/*
 * Builds the view record of a web link. It always adds a row with the link, and adds a title row
 * when the record carries a title.
 */
#include "ui/codes/view_url_code.h"

#include "domain/codes/url_code.h"
#include "ui/codes/tivora_icons.h"
#include "ui/codes/view_messages.h"

std::shared_ptr<const ViewUrlCode> ViewUrlCode::fromUrlCode(const std::shared_ptr<const UrlCode>& code,
                                                            CodeObjectDataSource dataSource) {
    const auto s = ViewMessages::current();
    std::vector<ViewBidimensionalCodeField> fields{
        {s->qrCreationUrlLabel(), {code->url()}, true, true, FieldItemType::url}};
    // The title row is added whenever a title is present, so an empty title still gets a row.
    if (code->urlTitle())
        fields.push_back({s->qrCreationTitleLabel(), {*code->urlTitle()}, true, true, FieldItemType::text});
    return std::make_shared<const ViewUrlCode>(
        ViewCodeObjectHeader::of(*code, dataSource, s->qrCreationUrl(), code->title(), TivoraIcons::url),
        ViewBidimensionalContent{
            .callToAction = s->qrResultUrlCta(), .fields = std::move(fields), .actionRecord = code});
}
