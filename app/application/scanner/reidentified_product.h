#pragma once

#include "domain/codes/uuid.h"

#include <memory>

class Product;

// A copy of the product under another identifier, every other field kept.
std::shared_ptr<const Product> reidentifiedProduct(const Product& product, const Uuid& id);
