#pragma once

// What the camera's flash does: nothing, or light continuously (the torch).
enum class FlashMode { off, torch };
