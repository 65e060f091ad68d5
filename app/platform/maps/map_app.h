#pragma once

// The ways the desktop can show a place: an app that takes "geo:" links, or a web map in the browser.
enum class MapApp { geoHandler, webMap };
