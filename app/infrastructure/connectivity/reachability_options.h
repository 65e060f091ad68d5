#pragma once

#include <QList>
#include <QUrl>

#include <chrono>

// Where and how the reachability checker probes.
struct ReachabilityOptions {
    // Probed with HEAD; any one answering 200 in time means the internet is reachable.
    QList<QUrl> endpoints;
    std::chrono::milliseconds probeTimeout{8000};
    // Between checks while someone listens for changes.
    std::chrono::milliseconds checkInterval{10000};

    // The endpoints of the app's configuration ("connectivity_probe_urls", separated by blanks).
    static ReachabilityOptions fromConfiguration();
};
