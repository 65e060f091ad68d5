#pragma once

// Makes the rating modal and its host's source known to QML.
void exposeRatingToQml();
