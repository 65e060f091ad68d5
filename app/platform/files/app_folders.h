#pragma once

// The app's data and cache folders: kept to the user from the first start, and cleared at each
// start of what runs that have ended left behind.
namespace AppFolders {

// Makes the data and cache folders readable by the user only; done before any store opens. A
// failure is logged: the stores report their own.
void restrict();
// Removes the folders of runs that have ended (export files, handed-out copies, camera pictures)
// and the camera folder that earlier versions shared between runs.
void removeLeftovers();

}  // namespace AppFolders
