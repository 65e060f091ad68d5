#pragma once

#include "domain/codes/code_object_data_type.h"

#include <memory>

class AnalyticsService;
class CodeObjectFormView;
class LocalStorageService;

// Picks the form view of a code kind.
class CodeObjectFormViewFactory {
public:
    CodeObjectFormViewFactory(std::shared_ptr<LocalStorageService> storage, std::shared_ptr<AnalyticsService> analytics);

    // Throws for productBarcode and undefined: "Unknown code object type: " and the kind.
    std::unique_ptr<CodeObjectFormView> fromCodeObjectDataType(CodeObjectDataType type) const;

private:
    std::shared_ptr<LocalStorageService> storage_;
    std::shared_ptr<AnalyticsService> analytics_;
};
