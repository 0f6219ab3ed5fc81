#pragma once

#include "base/json.h"
#include "core/events.h"
#include "core/service.h"
#include "engine/platform.h"

#include <optional>
#include <string>
#include <vector>

namespace hall {

class Shop;

/// What a channel does before its order is made.
enum class BeforeOrder {
    Nothing,    ///< the order goes out at once
    Confirm,    ///< the purchase confirmation, with the goods' picture
    Pin,        ///< the player types a prepaid card's PIN in the hall
    NativeCard, ///< the phone's own card dialog takes the PIN, then the order goes out
};

/// Which fields the order request carries.
enum class OrderFields { Plain, SmsAndWeb, MolCard };

/// One payment channel: all that tells one from the other.
struct PayChannel {
    int pmode = 0;
    engine::Platform platform = engine::Platform::Android;
    BeforeOrder before = BeforeOrder::Nothing;
    OrderFields fields = OrderFields::Plain;
    bool asksSms = false;
    /// The table for the phone's payment call, from the order reply's data; null when the reply is the result.
    base::Json (*build)(int pmode, const base::Json& order) = nullptr;
};

/// The channels that the hall sells through, in no order.
const std::vector<PayChannel>& payChannels();
const PayChannel* payChannelOf(int pmode);

/// Sells chips and props through the phone's payment services. The server credits them, never this.
class Pay : public core::Object {
public:
    Pay();

    /// Starts a purchase of the goods through the channel. `imgFile` is the confirmation's picture.
    void payOrder(int pmode, const Shop& shop, const std::string& imgFile = {});

    /// Sends the order, as the channel's confirmation or PIN entry does once the player has said yes.
    void placeOrder(int pmode, const Shop& shop, const std::string& pin = {});

    /// The order reply's data goes to the channel's payment service on the phone.
    void pay(int pmode, const base::Json& data);

    /// The phone's payment answer; absent when the phone's call failed.
    void paycb(const std::optional<base::Json>& result);

    /// After each login: the phone delivers the store purchases that are not finished yet.
    void logincb();

private:
    void sendOrder(const base::Json& fields);
    void onPayNotifyResponse(const base::Json& data);
    void onCardOrder(const std::optional<base::Json>& answer);
    void onE2PayBack(const std::optional<base::Json>& answer);

    int m_pmode = 0; ///< of the last iOS payment answer
};

inline Pay& MyPay() {
    return core::service<Pay>();
}

} // namespace hall
