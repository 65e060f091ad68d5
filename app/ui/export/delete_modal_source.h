#pragma once

// Chooses the texts of the options sheet's delete dialog and toast.
enum class DeleteModalSource { batch, history };
