/*
 * Prints a rating modal state for Qt debug output by visiting the variant with one handler per
 * alternative.
 */
#include "application/rating/rating_modal_state.h"

namespace {

struct Describe {
    QDebug& debug;
    void operator()(const RatingModalAvailable&) const { debug << "RatingModalAvailable()"; }
    void operator()(const RatingModalIsSending&) const { debug << "RatingModalIsSending()"; }
    void operator()(const RatingModalIsSendingSuccess&) const { debug << "RatingModalIsSendingSuccess()"; }
    void operator()(const RatingModalIsSendingFailed&) const { debug << "RatingModalIsSendingFailed()"; }
    void operator()(const RatingModalNoInternetConnection& state) const {
        debug << "RatingModalNoInternetConnection(retryCount: " << state.retryCount << ')';
    }
};

}  // namespace

QDebug operator<<(QDebug debug, const RatingModalState& state) {
    // The saver restores the stream's spacing when it goes out of scope, so nospace affects only
    // this state's text, e.g. RatingModalNoInternetConnection(retryCount: 2).
    QDebugStateSaver saver(debug);
    debug.nospace();
    std::visit(Describe{debug}, state);
    return debug;
}
