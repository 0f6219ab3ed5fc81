#pragma once

#include "sandbox/server.h"

namespace sandbox {

/// Codes that pay chips once to each player, while their stock lasts.
class RedeemCodes : public Module {
public:
    static constexpr int kCodeUsed = -1;
    static constexpr int kCodeUnknown = -2;
    static constexpr int kCodeNoneLeft = -4;

    explicit RedeemCodes(Server& server);

private:
    WebReply redeem(const WebCall& call);

    Server& m_server;
    const Json m_codes;
};

} // namespace sandbox
