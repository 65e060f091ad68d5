/*
 * Builds a LinkedIn record from the trimmed identifier control that matches the chosen profile
 * type. It returns no record when the type control or that identifier control is missing.
 */
#include "ui/creation/forms/qr_linkedin_form_view.h"

#include "domain/codes/linkedin_code.h"

std::shared_ptr<const CodeObject> QrLinkedinFormView::buildFromModel() {
    const FormValue profileType = value(QStringLiteral("profileType"));
    if (profileType.isAbsent())
        return nullptr;
    // Runs before any read so that values left in disabled controls are reset first, which means
    // building also changes the form.
    cleanUp();
    // A type text that fromString cannot read falls back to personal.
    const LinkedinProfileType type =
        LinkedinProfileTypes::fromString(profileType.text()).value_or(LinkedinProfileType::personal);
    // For example, company reads companyIdentifier, job reads jobIdentifier, and personal or any
    // fallback reads profileIdentifier.
    QString control = QStringLiteral("profileIdentifier");
    if (type == LinkedinProfileType::company)
        control = QStringLiteral("companyIdentifier");
    else if (type == LinkedinProfileType::job)
        control = QStringLiteral("jobIdentifier");
    const FormValue identifier = value(control);
    if (identifier.isAbsent())
        return nullptr;
    return std::make_shared<LinkedinCode>(newQrCommon(),
                                          LinkedinCode::Fields{.identifier = identifier.text().trimmed(), .profileType = type});
}
