#pragma once

#include <QString>

// An error the ads consent framework reports for its information update or one of its forms.
struct ConsentFormError {
    int errorCode = 0;
    QString message;

    bool operator==(const ConsentFormError&) const = default;
};
