#pragma once

#include <QLibrary>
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
    // FeatureUnavailable naming the file and the reason when it cannot be opened or lacks the
    // symbol. The first failure is logged as critical; the later ones are only thrown, and a
    // missing library is no crash: callers tell the user, never the crash reports.
    template <typename Function>
    Function* entry(const char* symbol) {
        return reinterpret_cast<Function*>(resolve(symbol));
    }

    // The entry point `symbol`, or null when the library cannot give it: for a feature the app
    // goes on without.
    template <typename Function>
    Function* entryOrNull(const char* symbol) {
        try {
            return entry<Function>(symbol);
        } catch (const FeatureUnavailable&) {
            return nullptr;
        }
    }

    // The folder libApp.so was loaded from, where the feature libraries are.
    static QString folder();

private:
    QFunctionPointer resolve(const char* symbol);
    [[noreturn]] void fail(const QString& reason);

    QString feature_;
    QLibrary library_;
    std::mutex mutex_;
    bool failureLogged_ = false;
};
