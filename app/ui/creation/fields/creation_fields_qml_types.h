#pragma once

// Registers the creation form fields' C++ side under "Tivora.Creation".
void exposeCreationFieldsToQml();
