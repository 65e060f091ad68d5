#pragma once

#include <QString>

// The text of the dialog shown when a picture chosen from the photo library fails: a file that
// holds no picture the app reads is named as such, as no new try can change it.
QString importErrorMessage(bool noPicture);
