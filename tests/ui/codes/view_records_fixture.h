/*
 * Fixture for the view tests. It loads the en_US messages before each test and turns a record, or
 * a scanned payload, into its view.
 */
#pragma once

#include "infrastructure/parsing/scanning_container.h"
#include "resources/l10n/s.h"
#include "support/wait_for.h"
#include "ui/codes/view_bidimensional_code.h"
#include "ui/codes/view_code_object_factory.h"

#include <gtest/gtest.h>

namespace test {

// The container as the app builds it, the en_US messages, and the real parsers and factory.
class ViewRecordsTest : public ::testing::Test {
protected:
    void SetUp() override { test::waitFor(S::load(LocaleId{QStringLiteral("en"), {}, QStringLiteral("US")})); }

    // The factory is fetched from the locator on each call, and the source defaults to scanned.
    std::shared_ptr<const ViewCodeObject> view(const std::shared_ptr<const CodeObject>& code,
                                               CodeObjectDataSource source = CodeObjectDataSource::scanned) const {
        return ServiceLocator::instance().get<ViewCodeObjectFactory>()->execute(code, source);
    }

    // Returns null when the view is not a bidimensional code, so callers assert before using it.
    std::shared_ptr<const ViewBidimensionalCode> scanned(const QString& payload) const {
        return std::dynamic_pointer_cast<const ViewBidimensionalCode>(view(container.scan(payload)));
    }

    ScanningContainer container;
};


}  // namespace test
