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

// The loaded list shown by a list view in a window of the app's size, the rows following each state.
struct ShownHistory {
    explicit ShownHistory(std::unique_ptr<HistoryScreenBloc> loaded) : bloc(std::move(loaded)) {
        QObject::connect(bloc.get(), &StateHolder::stateChanged, [this] { show(rows, bloc->state().status()); });
        rows.setStatus(bloc->status());
        view.rootContext()->setContextProperty(QStringLiteral("rows"), &rows);
        QQmlComponent list(view.engine());
        list.setData(R"(import QtQuick
ListView {
    width: 390; height: 844
    model: rows
    delegate: Text { width: ListView.view.width; height: 72; text: model.title }
})",
                     QUrl());
        shownList.reset(qobject_cast<QQuickItem*>(list.create(view.rootContext())));
        shownList->setParentItem(view.contentItem());
        view.resize(390, 844);
        view.show();
        nextFrame();
    }

    // Waits for the window's next frame without spinning, so that only work counts.
    void nextFrame() {
        bool swapped = false;
        const auto connection = QObject::connect(&view, &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
        view.update();
        runUntil([&] { return swapped; });
        QObject::disconnect(connection);
    }

    void typeAndShow(const QString& search) {
        bloc->add(HistoryScreenUpdateFilters{{bloc->status().activeFilters->copyWith({.searchText = search})}});
        runUntil([this] { return bloc->isIdle(); });
        nextFrame();
    }

    std::unique_ptr<HistoryScreenBloc> bloc;
    HistoryRecordsModel rows;
    QQuickView view;
    std::unique_ptr<QQuickItem> shownList;
};
