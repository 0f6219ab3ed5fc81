#pragma once

#include "core/service.h"

#include <string>
#include <string_view>

namespace hall {

struct Settings;

/// What a fresh kernel shows after a run has failed: the error, and a button that dispatches message::Restart.
///
/// It makes only the few services that it needs, since any of the others may be what failed.
class ErrorScreen {
public:
    ErrorScreen(const Settings& settings, const std::string& errorText);

private:
    core::ServiceList m_services;
};

/// Whether the text reports one of the faults that only a bad patch is known to cause.
bool isKnownPatchError(std::string_view errorText);

} // namespace hall
