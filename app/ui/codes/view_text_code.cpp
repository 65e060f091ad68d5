#include "ui/codes/view_text_code.h"

#include "domain/codes/text_code.h"
#include "ui/codes/tivora_icons.h"
#include "ui/codes/view_messages.h"

std::shared_ptr<const ViewTextCode> ViewTextCode::fromTextCode(const std::shared_ptr<const TextCode>& code,
                                                               CodeObjectDataSource dataSource) {
    const auto s = ViewMessages::current();
    return std::make_shared<const ViewTextCode>(
        ViewCodeObjectHeader::of(*code, dataSource, s->qrCreationText(), code->title(), TivoraIcons::text),
        ViewBidimensionalContent{
            .callToAction = s->qrResultTextCta(),
            .fields = {{s->qrCreationTextLabel(), {code->text()}, true, true, FieldItemType::text}},
            .actionRecord = code});
}

std::shared_ptr<const ViewTextCode> ViewTextCode::fromCodeObject(const std::shared_ptr<const CodeObject>& code,
                                                                 CodeObjectDataSource dataSource) {
    const auto s = ViewMessages::current();
    return std::make_shared<const ViewTextCode>(
        ViewCodeObjectHeader::of(*code, dataSource, s->qrCreationText(), code->title(), TivoraIcons::text),
        ViewBidimensionalContent{
            .callToAction = s->qrResultTextCta(),
            .isLaunchable = false,
            .fields = {{s->qrCreationTextLabel(), {code->message()}, true, true, FieldItemType::text}}});
}
