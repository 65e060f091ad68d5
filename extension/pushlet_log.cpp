/*
 * Defines the logging category the header declares, under the name "pushlet".
 */
#include "pushlet_log.h"

Q_LOGGING_CATEGORY(pushletLog, "pushlet")
