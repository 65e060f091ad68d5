/*
 * Checks that a CodeResultParams passed as the extra value of a route to "/code-result" reaches
 * the router's last root page unchanged. It also checks that the callback wrappers run a handler
 * that was set and do nothing when none was set.
 */
#include "ui/codes/view_code_object.h"
#include "ui/result/code_result_params.h"
#include "ui/shell/app_router.h"

#include <gtest/gtest.h>

namespace {

// A minimal view record with a fixed id. It exists only so the params hold a real, non-null view
// pointer whose identity can be compared after the trip through the router.
class StubView : public ViewCodeObjectType<StubView, ViewCodeObject> {
public:
    StubView() : ViewCodeObjectType(ViewCodeObjectHeader{.id = Uuid(QStringLiteral("id"))}) {}
};

TEST(CodeResultParamsTest, TravelsAsTheRoutesExtraAndAbsentCallbacksDoNothing) {
    int scans = 0;
    // Only onScanAgain is given a handler. It counts calls, so the test can tell that the wrapper
    // reached it exactly once.
    CodeResultParams params{.codeObjectView = std::make_shared<StubView>(),
                            .dataSource = CodeObjectDataSource::memory,
                            .fromScanner = true,
                            .onScanAgain = [&scans] { ++scans; }};
    AppRouter router;
    router.go(QStringLiteral("/code-result"), QVariant::fromValue(params));
    // The route is stored as a QVariantMap page. The screen name is under "screen" and the params,
    // wrapped in a QVariant, are under "extra".
    const QVariantMap page = router.rootPages().last().toMap();
    EXPECT_EQ(page[QStringLiteral("screen")], QStringLiteral("CodeResultScreen"));
    const auto carried = page[QStringLiteral("extra")].value<CodeResultParams>();
    // Comparing the shared pointers checks that the same view object came back, not just an equal
    // one.
    EXPECT_EQ(carried.codeObjectView, params.codeObjectView);
    EXPECT_EQ(carried.dataSource, CodeObjectDataSource::memory);
    EXPECT_EQ(carried.fromScanner, true);
    carried.scanAgain();
    EXPECT_EQ(scans, 1);
    // No handlers were set for productUpdated or closed, so these calls must simply return.
    // onClosed stays empty after the round trip.
    carried.productUpdated();
    carried.closed();
    EXPECT_FALSE(carried.onClosed);
}

}  // namespace
