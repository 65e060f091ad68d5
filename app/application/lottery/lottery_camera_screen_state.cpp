/*
 * Builds the two camera states that carry extra data and renders any state as text: the kind's
 * name, then the status, then the ticket and the noPicture flag when they are set.
 */
#include "application/lottery/lottery_camera_screen_state.h"

LotteryCameraScreenState LotteryCameraScreenState::readTicket(ViewLotteryCameraStatus status, LotteryTicket ticket) {
    LotteryCameraScreenState state(Kind::readTicket, status);
    state.ticket_ = std::move(ticket);
    return state;
}

LotteryCameraScreenState LotteryCameraScreenState::errorImportImage(ViewLotteryCameraStatus status, bool noPicture) {
    LotteryCameraScreenState state(Kind::errorImportImage, status);
    state.noPicture_ = noPicture;
    return state;
}

QString LotteryCameraScreenState::toString() const {
    // Every listed kind sets a name, so this stays empty only for a value outside the enum.
    const char* name = "";
    switch (kind_) {
    case Kind::ready:
        name = "LotteryCameraScreenReady";
        break;
    case Kind::overlay:
        name = "LotteryCameraOverlayState";
        break;
    case Kind::startLoading:
        name = "LotteryCameraStartLoading";
        break;
    case Kind::readTicket:
        name = "LotteryCameraReadTicket";
        break;
    case Kind::ticketNotFound:
        name = "LotteryCameraTicketNotFound";
        break;
    case Kind::redirectForm:
        name = "LotteryCameraRedirectForm";
        break;
    case Kind::errorImportImage:
        name = "LotteryCameraErrorImportImage";
        break;
    case Kind::cancelImportImage:
        name = "LotteryCameraCancelImportImage";
        break;
    case Kind::recognitionUnavailable:
        name = "LotteryCameraRecognitionUnavailable";
        break;
    }
    // Example: a not-found state gives LotteryCameraTicketNotFound( with the status text and a
    // closing parenthesis; a read ticket adds a comma and the ticket's text before it.
    QString text = QString::fromLatin1(name) + QLatin1Char('(') + status_.toString();
    if (ticket_)
        text += QStringLiteral(", ") + ticket_->toString();
    if (noPicture_)
        text += QStringLiteral(", noPicture: true");
    return text + QLatin1Char(')');
}
