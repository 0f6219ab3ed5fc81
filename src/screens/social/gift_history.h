#pragma once

#include "base/clock.h"
#include "base/json.h"

#include <memory>
#include <vector>

namespace hall {
class FriendData;
}

namespace screens {

/// The chips gifts collected lately, kept on the device between two openings of the friends popup, one list a device.
namespace gift_history {

/// A gift is kept while it is younger than this.
constexpr base::UnixTime kKeptFor = 6 * 3600;

/// Replaces the kept list by the collected entries of `gifts` that are young enough. A gift still waiting is left out:
/// the server lists it again, and a kept record always counts as collected.
void write(const std::vector<std::shared_ptr<hall::FriendData>>& gifts, base::UnixTime now);

/// The kept records young enough to show, most able to be thanked first. A record that does not read is skipped.
std::vector<base::Json> read(base::UnixTime now);

} // namespace gift_history

} // namespace screens
