#pragma once

class MethodChannels;

// Installs this machine's native side of the app's own channels.
void installDesktopChannelHandlers(MethodChannels& channels);
