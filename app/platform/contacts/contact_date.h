#pragma once

#include <optional>

// A day of the year in a contact, with or without its year.
struct ContactDate {
    std::optional<int> year;
    int month = 1;
    int day = 1;

    bool operator==(const ContactDate&) const = default;
};
