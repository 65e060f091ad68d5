/*
 * Chooses the unreadable-picture text or the general ticket error text by the flag.
 */
#include "ui/scanner/import_error_message.h"

#include "resources/l10n/s.h"

QString importErrorMessage(bool noPicture) {
    return noPicture ? S::current()->alertTextPictureUnreadable() : S::current()->alertTextoErrorTicketLottery();
}
