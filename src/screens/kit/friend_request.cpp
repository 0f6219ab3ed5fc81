/*
 * Serialises the current user's id and nickname to JSON text at each call, then encodes that text.
 */
#include "screens/kit/friend_request.h"

#include "base/digest.h"
#include "base/json.h"
#include "hall/data/user_data.h"

namespace screens {

std::string friendRequestContent() {
    const auto& user = hall::MyUserData();
    return base::base64::encode(base::Json{{"id", user.getId()}, {"name", user.getNick()}}.dump());
}

} // namespace screens
