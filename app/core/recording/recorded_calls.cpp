#include "core/recording/recorded_calls.h"

#include "core/recording/outside_service_exception.h"

// Records a call before throwing its set failure, so a failed call still appears in calls().
void RecordedCalls::record(const QString& call) {
    calls_.append(call);
    const auto failure = failures_.constFind(call);
    if (failure != failures_.cend())
        throw OutsideServiceException(call, *failure);
}
