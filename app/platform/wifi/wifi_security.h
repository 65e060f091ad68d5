#pragma once

// How a Wi-Fi network is secured when it is joined.
enum class WifiSecurity { none, wep, wpa };
