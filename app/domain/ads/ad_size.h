#pragma once

// A banner's size in logical pixels.
struct AdSize {
    int width = 0;
    int height = 0;

    bool operator==(const AdSize&) const = default;
};
