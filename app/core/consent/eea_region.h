#pragma once

// Where the region check places the user. Unknown when the check failed or gave no answer.
enum class EeaRegion { inside, outside, unknown };
