#pragma once

namespace core {
class ServiceList;
}

namespace hall {

/// Makes the app-wide models, after the settings. The stored ones are not loaded yet.
void addModels(core::ServiceList& services);

} // namespace hall
