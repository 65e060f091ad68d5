/*
 * Holds one contact as VCardReader fills it: single-valued fields keep the last matching line of
 * the card, while the lists and vectors keep every matching line in order.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A contact as the vCard reader gives it: every text already unescaped and decoded.
struct VCardContact {
    struct Labelled {
        QString value;
        // The first type that is not generic, with "cell" given as "mobile".
        std::optional<QString> label;
    };
    struct PostalAddress {
        QString street;
        QString city;
        QString state;
        QString postalCode;
        QString country;
        std::optional<QString> label;
    };
    struct Birthday {
        // Absent when the card wrote the date as "--MMDD".
        std::optional<int> year;
        int month = 0;
        int day = 0;
    };

    QString firstName;
    QString lastName;
    QString nickname;
    std::vector<Labelled> phones;
    std::vector<Labelled> emails;
    std::vector<PostalAddress> addresses;
    QString company;
    QString jobTitle;
    QStringList websites;
    std::optional<Birthday> birthday;
    QStringList notes;
};
