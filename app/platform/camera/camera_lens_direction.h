#pragma once

// Where a camera looks.
enum class CameraLensDirection { front, back, external };
