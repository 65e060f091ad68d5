#pragma once

#include <QLibrary>
#include <QLoggingCategory>
#include <QString>

#include <mutex>
#include <stdexcept>

class FeatureUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A feature's code and its heavy libraries that only one feature needs live in a library of their
// own beside libApp.so, opened on the feature's first use, so the app starts without loading them.
class FeatureLibrary {
public:
    // `fileName` as built ("libTivoraTextRecognition.so"); `feature` names it in errors.
    FeatureLibrary(QString fileName, QString feature);

    // The entry point `symbol` of the library, opening it the first time. Throws
    // FeatureUnavailable naming the file and the reason when it cannot be opened or lacks the symbol.
    template <typename Function>
    Function* entry(const char* symbol) {
        return reinterpret_cast<Function*>(resolve(symbol));
    }

    // The entry point `symbol`, or null when the library cannot give it, the reason logged as
    // critical to `category`: for a feature the app goes on without.
    template <typename Function>
    Function* entryOrNull(const char* symbol, QMessageLogger::CategoryFunction category) {
        try {
            return entry<Function>(symbol);
        } catch (const FeatureUnavailable& error) {
            qCCritical(category) << error.what();
            return nullptr;
        }
    }

    // The folder libApp.so was loaded from, where the feature libraries are.
    static QString folder();

private:
    QFunctionPointer resolve(const char* symbol);

    QString feature_;
    QLibrary library_;
    std::mutex mutex_;
};
