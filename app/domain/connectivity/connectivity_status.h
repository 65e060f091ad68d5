#pragma once

// Whether the internet is reachable, as reported on a change.
enum class ConnectivityStatus { connected, disconnected };
