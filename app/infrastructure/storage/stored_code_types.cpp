#include "infrastructure/storage/stored_code_types.h"

#include "infrastructure/storage/stored_type_lookup.h"

StoredCodeTypes StoredCodeTypes::app() {
    return StoredCodeTypes({});
}

const StoredCodeType& StoredCodeTypes::forName(const QString& name) const {
    return storedTypeOrFallback(types_, name, QStringLiteral("text"), QStringLiteral("record type"));
}

bool StoredCodeTypes::carriesProduct(const CodeObject& code) const {
    const StoredCodeType* type = find(code);
    return type && type->withProduct;
}

std::shared_ptr<const ProductRecord> StoredCodeTypes::productOf(const CodeObject& code) const {
    const StoredCodeType* type = find(code);
    return type && type->productOf ? type->productOf(code) : nullptr;
}

std::shared_ptr<const CodeObject> StoredCodeTypes::withProduct(const CodeObject& code,
                                                               std::shared_ptr<const ProductRecord> product) const {
    return find(code)->withProduct(code, std::move(product));
}

const StoredCodeType* StoredCodeTypes::find(const CodeObject& code) const {
    const auto it = types_.constFind(code.serializeCodeObjectDataType());
    return it == types_.cend() ? nullptr : &*it;
}
