#pragma once

class QQmlEngine;

// Gives an engine the app's image sources: the icons, the marketplace badge, and the record images
// once the container offers the app's folders. Every engine the app creates gets them.
void installImageProviders(QQmlEngine& engine);
