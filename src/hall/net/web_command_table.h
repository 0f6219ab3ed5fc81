#pragma once

#include "hall/net/http_manager.h"

#include <string>

namespace hall {

struct Settings;

/// Every command's server method and address slot. A slot is an address, or the id of the game whose gateway is meant.
HttpConfigMap webCommandTable(const Settings& settings, const std::string& hallGameId, const std::string& domain);

} // namespace hall
