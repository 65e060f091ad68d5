/*
 * Builds a text view record in two ways, both through one helper. A text record shows its own text
 * and is also the action record. Any other record, as the fallback, shows its message and offers
 * no action.
 */
#include "ui/codes/view_text_code.h"

#include "domain/codes/text_code.h"
#include "ui/codes/tivora_icons.h"
#include "ui/codes/view_messages.h"

namespace {

// A text record shows its text; the fallback shows the payload and offers no action.
std::shared_ptr<const ViewTextCode> textView(const CodeObject& code, CodeObjectDataSource dataSource,
                                             const QString& text, std::shared_ptr<const TextCode> actionRecord) {
    const auto s = ViewMessages::current();
    // Launchability follows the action record, so the fallback, which passes null, is never
    // launchable.
    const bool isLaunchable = actionRecord != nullptr;
    return std::make_shared<const ViewTextCode>(
        ViewCodeObjectHeader::of(code, dataSource, s->qrCreationText(), code.title(), TivoraIcons::text),
        ViewBidimensionalContent{.callToAction = s->qrResultTextCta(),
                                 .isLaunchable = isLaunchable,
                                 .fields = {{s->qrCreationTextLabel(), {text}, true, true, FieldItemType::text}},
                                 .actionRecord = std::move(actionRecord)});
}

}  // namespace

std::shared_ptr<const ViewTextCode> ViewTextCode::fromTextCode(const std::shared_ptr<const TextCode>& code,
                                                               CodeObjectDataSource dataSource) {
    // The same record supplies the shown text and serves as the action record.
    return textView(*code, dataSource, code->text(), code);
}

std::shared_ptr<const ViewTextCode> ViewTextCode::fromCodeObject(const std::shared_ptr<const CodeObject>& code,
                                                                 CodeObjectDataSource dataSource) {
    // The fallback shows the record's message() text; its header still uses the record's own title
    // with the text label and icon.
    return textView(*code, dataSource, code->message(), nullptr);
}
