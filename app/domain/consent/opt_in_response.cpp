/*
 * Maps each tracking-prompt answer to its enumerator name for logging; a value outside the four
 * enumerators falls through to an empty string.
 */
#include "domain/consent/opt_in_response.h"

QString toString(OptInResponse response) {
    switch (response) {
    case OptInResponse::notDetermined:
        return QStringLiteral("notDetermined");
    case OptInResponse::restricted:
        return QStringLiteral("restricted");
    case OptInResponse::denied:
        return QStringLiteral("denied");
    case OptInResponse::authorized:
        return QStringLiteral("authorized");
    }
    return {};
}
