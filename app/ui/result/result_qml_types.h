#pragma once

class QQmlEngine;

// The result screens' QML types ("Tivora.Result") and the network picture provider.
void exposeResultToQml(QQmlEngine& engine);
