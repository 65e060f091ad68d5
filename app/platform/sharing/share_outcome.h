#pragma once

// How a share sheet ended: the user shared (copied, saved or opened), or closed it without.
enum class ShareOutcome { success, dismissed };
