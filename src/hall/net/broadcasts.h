#pragma once

#include "core/object.h"
#include "wire/hall_packets.h"

namespace hall {

/// Acts on a push to this player. The buttons of a notice that it shows work for as long as `owner` lives.
void onBroadcastRsp(core::Object& owner, const wire::BroadcastRsp& push);

} // namespace hall
