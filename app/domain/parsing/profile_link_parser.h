#pragma once

#include "core/text/percent_coding.h"
#include "domain/parsing/code_object_parser.h"
#include "domain/parsing/profile_link_pattern.h"
#include "domain/parsing/scanned_code_common.h"

// Recognises the profile links of one social service and builds its `Record` from the profile
// the link names.
template <class Record>
class ProfileLinkParser : public CodeObjectParser {
public:
    QCoro::Task<std::shared_ptr<const CodeObject>> parse(QString message, CodeSymbologies symbology) override {
        if (!pattern_.accepts(message))
            co_return {};
        auto profile = pattern_.profileIn(message);
        // A profile with a malformed escape is no link of the service; the link parser takes it.
        if (profile && decodesProfile_)
            profile = PercentCoding::decode(*profile);
        if (!profile)
            co_return {};
        co_return std::make_shared<Record>(scannedCodeCommon(symbology), *profile, message);
    }

protected:
    enum class Profile { asWritten, percentDecoded };

    ProfileLinkParser(ProfileLinkPattern pattern, Profile profile = Profile::asWritten)
        : pattern_(std::move(pattern)), decodesProfile_(profile == Profile::percentDecoded) {}

private:
    ProfileLinkPattern pattern_;
    bool decodesProfile_;
};
