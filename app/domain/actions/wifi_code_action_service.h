#pragma once

#include "domain/actions/code_action_service.h"

// The known failures of joining a network, reported by their index as the error code.
enum class QrCodeWifiActionServiceErrors { passwordTooShort, networkEncryptionWepNotSupported, joiningUnavailable };

// Joins the network of a Wi-Fi record.
class WifiCodeActionService : public CodeActionService {};
