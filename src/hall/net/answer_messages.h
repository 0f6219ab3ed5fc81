#pragma once

#include "base/chips.h"
#include "base/json.h"

/// What the hall's own handlers of web answers tell the screens and the payments.
namespace hall::message {

/// The player has won so many chips.
struct showAddMoneyAnim {
    base::Chips amount = 0;
};

/// The player's portrait has changed.
struct updateUserInfo {};

/// The grant for bankrupt players has been paid.
struct hallBankrupt {};

/// Another grant of this amount can be taken.
struct hallBankruptTag {
    base::Chips amount = 0;
};

/// The server has made an order, and the phone is to pay it. Each channel reads other members of the order.
struct PayOrderMade {
    int pmode = 0;
    base::Json order;
};

} // namespace hall::message
