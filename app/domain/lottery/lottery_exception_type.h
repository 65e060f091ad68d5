#pragma once

// Why no result can be shown for a ticket, in the order the exception screen explains them.
enum class LotteryExceptionType {
    ticketNotFound,  // no ticket could be read from the photo
    noDrawOnDate,    // the backend knows no draw of the game on the date
    noResultsYet,    // the draw is today and its numbers are not out yet
};
