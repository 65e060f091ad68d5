#pragma once

// How the product lookup just before a result ended, for the card the result shows when no
// product came: each failure names its own cause.
enum class ProductLookupOutcome {
    // No failed lookup is known: the product came, or the record was looked up long before.
    none,
    // The server could not be reached.
    offline,
    // The server answered too slowly.
    timedOut,
    // The server was reached but gave no usable answer: an error status, a broken-off, refused
    // or unreadable answer.
    failed,
};
