#pragma once

// What counts towards switching ads on.
enum class AdTriggers { startSession };
