#pragma once

// Makes the creation screens' and the colour sheet's types known to QML ("Tivora.Creation").
void exposeCreationToQml();
