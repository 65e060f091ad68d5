#pragma once

#include "application/history/history_screen_bloc.h"
#include "ui/history/history_records_model.h"
#include "ui/history/history_screen_model.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>

#include <ctime>
#include <memory>

#include <benchmark/benchmark.h>

// The calling thread's CPU time, in seconds.
inline double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Runs the window's event loop until `done`, sleeping between events so that only work counts.
template <class Done>
void runUntil(Done done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// What the screen does with a state: the rows follow it and the app bar asks whether all are selected.
inline void show(HistoryRecordsModel& rows, const HistoryStatus& status) {
    rows.setStatus(status);
    benchmark::DoNotOptimize(HistoryScreenModel::everyRecordSelected(status));
}

// A list view of the app's window size, each row showing its title, drawn in a window.
class ListWindow {
public:
    ListWindow() {
        QQmlComponent list(view_.engine());
        list.setData(R"(import QtQuick
ListView {
    width: 390; height: 844
    delegate: Text { width: ListView.view.width; height: 72; text: model.title }
})",
                     QUrl());
        list_.reset(qobject_cast<QQuickItem*>(list.create(view_.rootContext())));
        list_->setParentItem(view_.contentItem());
        view_.resize(390, 844);
        view_.show();
        nextFrame();
    }

    // The rows listed, or none.
    void setRows(QObject* rows) { list_->setProperty("model", QVariant::fromValue(rows)); }

    // Waits for the window's next frame without spinning, so that only work counts.
    void nextFrame() {
        bool swapped = false;
        const auto connection = QObject::connect(&view_, &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
        view_.update();
        runUntil([&] { return swapped; });
        QObject::disconnect(connection);
    }

private:
    QQuickView view_;
    std::unique_ptr<QQuickItem> list_;
};

// The loaded list shown by a list view in a window of the app's size, the rows following each state.
struct ShownHistory {
    explicit ShownHistory(std::unique_ptr<HistoryScreenBloc> loaded) : bloc(std::move(loaded)) {
        QObject::connect(bloc.get(), &StateHolder::stateChanged, [this] { show(rows, bloc->state().status()); });
        rows.setStatus(bloc->status());
        window.setRows(&rows);
        window.nextFrame();
    }

    void typeAndShow(const QString& search) {
        bloc->add(HistoryScreenUpdateFilters{{bloc->status().activeFilters->copyWith({.searchText = search})}});
        runUntil([this] { return bloc->isIdle(); });
        window.nextFrame();
    }

    std::unique_ptr<HistoryScreenBloc> bloc;
    HistoryRecordsModel rows;
    ListWindow window;
};
