/*
 * Builds the view record of an e-mail record under its title and e-mail icon. It adds rows for
 * recipients, subject, body, copies and blind copies, in that order, and each row appears only
 * when that part is present.
 */
#include "ui/codes/view_email_code.h"

#include "domain/codes/email_code.h"
#include "ui/codes/tivora_icons.h"
#include "ui/codes/view_messages.h"

std::shared_ptr<const ViewEmailCode> ViewEmailCode::fromEmailCode(const std::shared_ptr<const EmailCode>& code,
                                                                  CodeObjectDataSource dataSource) {
    const auto s = ViewMessages::current();
    std::vector<ViewBidimensionalCodeField> fields;
    // A list gets a row only when it is present and not empty. Subject and body get a row whenever
    // they are present, even if empty.
    if (ViewMessages::hasEntries(code->tos()))
        fields.push_back({s->qrCreationEmailLabel(), *code->tos(), true, true, FieldItemType::email});
    if (code->subject())
        fields.push_back({s->qrCreationSubjectLabel(), {*code->subject()}, false, true, FieldItemType::text});
    if (code->body())
        fields.push_back({s->qrCreationBodyLabel(), {*code->body()}, false, true, FieldItemType::text});
    // Copy rows use the same item type as the recipient row, but their first flag is false where
    // the recipient row's is true.
    if (ViewMessages::hasEntries(code->ccs()))
        fields.push_back({s->qrCreationCcLabel(), *code->ccs(), false, true, FieldItemType::email});
    if (ViewMessages::hasEntries(code->bccs()))
        fields.push_back({s->qrCreationBccLabel(), *code->bccs(), false, true, FieldItemType::email});
    return std::make_shared<const ViewEmailCode>(
        ViewCodeObjectHeader::of(*code, dataSource, s->qrCreationEmail(), code->title(), TivoraIcons::email),
        ViewBidimensionalContent{.callToAction = s->qrResultEmailCta(),
                                 .isLaunchable = code->isLaunchable(),
                                 .fields = std::move(fields),
                                 .actionRecord = code});
}
