/*
 * Turns a WhatsappCode into its view record and answers a failed action for it with a toast.
 */
#include "ui/codes/view_whatsapp_code.h"

#include "domain/codes/whatsapp_code.h"
#include "ui/codes/tivora_icons.h"
#include "ui/codes/view_messages.h"

std::shared_ptr<const ViewWhatsappCode> ViewWhatsappCode::fromWhatsappCode(const std::shared_ptr<const WhatsappCode>& code,
                                                    CodeObjectDataSource dataSource) {
    // The header shows the custom title when one is set, else the phone number; the content has
    // one phone number row and keeps the code itself as the action record.
    const auto s = ViewMessages::current();
    return std::make_shared<const ViewWhatsappCode>(
        ViewCodeObjectHeader::of(*code, dataSource, s->qrCreationWhatsapp(), code->customTitle().value_or(code->phoneNumber()),
                                 TivoraIcons::whatsapp),
        ViewBidimensionalContent{.callToAction = s->qrResultWhatsappCta(), .fields = {ViewMessages::phoneNumberRow(*s, code->phoneNumber())}, .actionRecord = code});
}

// The error code is ignored, so every failure gives the same app-not-found toast.
CodeActionReaction ViewWhatsappCode::codeActionErrorCallback(std::optional<int>) const {
    return CodeActionReaction::toast(ViewMessages::current()->appNotFoundInYourDevice(), true);
}
