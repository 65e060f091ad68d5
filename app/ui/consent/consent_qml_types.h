#pragma once

// Makes the consent screen's model known to QML as "Tivora.Consent".
void exposeConsentToQml();
