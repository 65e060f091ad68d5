#pragma once

#include "application/lottery/view_lottery_camera_status.h"
#include "domain/lottery/lottery_ticket.h"

#include <QString>

#include <optional>

// One state of the lottery camera. `ready` and `overlay` describe the screen; the other kinds are
// navigation orders. Equal when kind, status and ticket are.
class LotteryCameraScreenState {
public:
    enum class Kind {
        ready,
        overlay,
        startLoading,
        readTicket,
        ticketNotFound,
        redirectForm,
        errorImportImage,
        cancelImportImage,
        // Text recognition's library cannot be opened: the screen says so and stays.
        recognitionUnavailable,
    };

    static LotteryCameraScreenState ready(ViewLotteryCameraStatus status) { return {Kind::ready, status}; }
    static LotteryCameraScreenState overlay(ViewLotteryCameraStatus status) { return {Kind::overlay, status}; }
    static LotteryCameraScreenState startLoading(ViewLotteryCameraStatus status) { return {Kind::startLoading, status}; }
    static LotteryCameraScreenState readTicket(ViewLotteryCameraStatus status, LotteryTicket ticket);
    static LotteryCameraScreenState ticketNotFound(ViewLotteryCameraStatus status) {
        return {Kind::ticketNotFound, status};
    }
    static LotteryCameraScreenState redirectForm(ViewLotteryCameraStatus status) { return {Kind::redirectForm, status}; }
    // `noPicture`: the file chosen holds no picture the app reads.
    static LotteryCameraScreenState errorImportImage(ViewLotteryCameraStatus status, bool noPicture);
    static LotteryCameraScreenState cancelImportImage(ViewLotteryCameraStatus status) {
        return {Kind::cancelImportImage, status};
    }
    static LotteryCameraScreenState recognitionUnavailable(ViewLotteryCameraStatus status) {
        return {Kind::recognitionUnavailable, status};
    }

    Kind kind() const { return kind_; }
    const ViewLotteryCameraStatus& status() const { return status_; }
    const std::optional<LotteryTicket>& ticket() const { return ticket_; }
    bool noPicture() const { return noPicture_; }

    QString toString() const;
    bool operator==(const LotteryCameraScreenState& other) const = default;

private:
    LotteryCameraScreenState(Kind kind, ViewLotteryCameraStatus status) : kind_(kind), status_(status) {}

    Kind kind_;
    ViewLotteryCameraStatus status_;
    std::optional<LotteryTicket> ticket_;
    bool noPicture_ = false;
};
