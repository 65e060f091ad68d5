#include "application/history/history_screen_state.h"

#include "ui/codes/view_code_object.h"

bool HistoryScreenState::operator==(const HistoryScreenState& other) const {
    if (kind_ != other.kind_)
        return false;
    switch (kind_) {
    case Kind::initial:
        return true;
    // Each delete's end is told, also one that leaves the list as the one before did.
    case Kind::deleteFailed:
    case Kind::recordsDeleted:
        return false;
    case Kind::reloadBarcodeProduct:
        return text_ == other.text_ && status_ == other.status_;
    case Kind::reloadedCompleteBarcodeProduct:
        return (view_ == other.view_ || (view_ && other.view_ && *view_ == *other.view_)) && status_ == other.status_ &&
               lookup_ == other.lookup_;
    default:
        return status_ == other.status_;
    }
}
