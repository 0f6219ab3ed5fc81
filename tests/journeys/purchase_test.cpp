/*
 * Buys the same goods through different payment channels and compares the client's chips with the
 * purchase entries in the sandbox's ledger. buy() takes an order from payOrder() through the
 * question or PIN its channel asks first, then to the simulation panel where one shows. A purchase
 * not yet finished is kept in the phoneStore store, where unfinished() reads it and a later login
 * settles it. The last test goes round buy() and writes a raw answer into the stores directly.
 */
#include "app/hall.h"
#include "base/files.h"
#include "base/log.h"
#include "core/event_dispatcher.h"
#include "core/logging.h"
#include "engine/io.h"
#include "hall/data/shop.h"
#include "hall/data/user_data.h"
#include "hall/pay/pay.h"
#include "hall/shell/messages.h"
#include "phone/native_protocol.h"
#include "sandbox/server.h"
#include "strings/pay.h"
#include "support/hall_test.h"

#include <gmock/gmock.h>

namespace hall {
namespace {

using base::Chips;
using engine::Platform;

constexpr Chips kGoodsChips = 1'722'600; // goods 1 of the sandbox's shop

struct Channel {
    Platform platform;
    int pmode;
};

// GoogleTest wants parameter names that are unique within a suite and made of letters, digits and
// underscores; the platform's name followed by _240 is one such.
std::string nameOf(const testing::TestParamInfo<Channel>& channel) {
    return std::string(engine::nameOf(channel.param.platform)) + "_" + std::to_string(channel.param.pmode);
}

/// Purchases on a phone whose payment services are simulated, with the sandbox as their provider.
class Purchase : public support::HallTest, public testing::WithParamInterface<Channel> {
protected:
    // GetParam() may be called only within a TEST_P. Fixtures derived for TEST_F must therefore
    // pass a platform, which keeps this default from being evaluated.
    explicit Purchase(Platform platform = GetParam().platform) : HallTest({.engine = {.platform = platform}}) {}

    phone::Phone& phone() { return dynamic_cast<app::Hall&>(program()).phone(); }

    static Shop goods() {
        Shop shop;
        shop.setId(1).setName("1.72M").setPchips(kGoodsChips);
        return shop;
    }

    /// As the player would, with the confirmation or the PIN entry answered yes, and the simulated payment ended by
    /// the button of the simulation panel.
    void buy(int pmode, const std::string& pin = "1234-5678", std::string_view ending = "btn_simSucceed") {
        const PayChannel* channel = payChannelOf(pmode);
        // A failed ASSERT leaves buy() alone, not the test that called it, so the caller's own
        // checks still run.
        ASSERT_NE(channel, nullptr);
        MyPay().payOrder(pmode, goods(), "shop.chip_1.png");
        wait(1s);
        if (channel->before == BeforeOrder::Confirm) {
            tap("btn_confirm");
        } else if (channel->before == BeforeOrder::Pin) {
            tap("shopPinNoEdit");
            type(pin);
            tap("shopPinNoSure");
        }
        wait(1s);
        if (shows(ending)) // a card's order is paid by the server alone
            tap(ending);
        wait(3s);
    }

    // Counts on the server's side, where a second credit would show as 2 even if the client's
    // chips had not caught up.
    int purchasesCredited() {
        int count = 0;
        for (const auto& entry : sandboxServer().wallet.ledger(MyUserData().getId()))
            count += entry.reason == "purchase";
        return count;
    }

    // A key that was never written reads the same as an empty list, so the tests compare with "[]"
    // in both cases.
    std::string unfinished() { return engine().io().stores.getString("phoneStore", "unfinished").value_or("[]"); }
};

TEST_P(Purchase, IsCreditedExactlyOnce) {
    logIn();
    const Chips before = MyUserData().getMoney();
    buy(GetParam().pmode);
    EXPECT_EQ(MyUserData().getMoney(), before + kGoodsChips);
    EXPECT_EQ(purchasesCredited(), 1);
    EXPECT_EQ(unfinished(), "[]") << "the store purchase was never finished";

    // The phone reporting its unfinished purchases again credits nothing more.
    MyPay().logincb();
    wait(2s);
    EXPECT_EQ(purchasesCredited(), 1);
}

TEST_P(Purchase, FailedOrCancelledCreditsNothing) {
    logIn();
    // Taken once for both endings, so chips credited by the failed purchase would still show after
    // the cancelled one.
    const Chips before = MyUserData().getMoney();
    for (const char* ending : {"btn_simFail", "btn_simCancel"}) {
        SCOPED_TRACE(ending);
        buy(GetParam().pmode, "1234-5678", ending);
        EXPECT_EQ(MyUserData().getMoney(), before);
        EXPECT_EQ(purchasesCredited(), 0);
    }
}

// Each channel runs through both TEST_P bodies: six here and six for iOS make 24 tests.
INSTANTIATE_TEST_SUITE_P(Android, Purchase,
                         testing::Values(Channel{Platform::Android, 240}, Channel{Platform::Android, 12},
                                         Channel{Platform::Android, 645}, Channel{Platform::Android, 646},
                                         Channel{Platform::Android, 600}, Channel{Platform::Android, 601}),
                         nameOf);
INSTANTIATE_TEST_SUITE_P(Ios, Purchase,
                         testing::Values(Channel{Platform::Ios, 99}, Channel{Platform::Ios, 741},
                                         Channel{Platform::Ios, 621}, Channel{Platform::Ios, 623},
                                         Channel{Platform::Ios, 625}, Channel{Platform::Ios, 763}),
                         nameOf);

class CardPurchase : public Purchase {
protected:
    CardPurchase() : Purchase(Platform::Android) {}

    // The flag is global and outlives the fixture. Resetting it here works even when an ASSERT
    // ends the test early.
    void TearDown() override { core::DEBUG_MODE = false; }
};

TEST_F(CardPurchase, TheMolPinIsJudgedByTheServerAndNeverWrittenDown) {
    core::DEBUG_MODE = true; // the most that is ever logged
    // Capturing starts before the login so that the log lines of the session's beginning are
    // searched too.
    base::log::Capture log;
    logIn();
    const Chips before = MyUserData().getMoney();
    // An empty PIN still goes the whole way through the entry popup, and the chips stay as they
    // were. The refusal has to be closed before the next order can be tapped through.
    buy(474, "");
    EXPECT_EQ(MyUserData().getMoney(), before);
    tap("btn_confirm"); // the refusal
    wait(1s);
    buy(474, "98765432109876");
    EXPECT_EQ(MyUserData().getMoney(), before + kGoodsChips);

    const std::string session = MyUserData().getSessionId();
    // An empty string is found at position 0 of any text, so without this check the searches below
    // would report a leak that is none.
    ASSERT_FALSE(session.empty());
    for (const std::string& secret : {std::string("98765432109876"), session}) {
        EXPECT_FALSE(log.contains(secret)) << secret;
        for (const std::string& file : base::listFiles(engine().paths().profile())) {
            if (file.starts_with("sandbox/"))
                continue; // the server's own records
            // Listed names are relative to the profile folder, hence the join. A file that cannot
            // be read counts as empty and so holds no secret.
            const auto bytes = base::readFile(base::joinPath(engine().paths().profile(), file));
            EXPECT_EQ(bytes.value_or("").find(secret), std::string::npos) << secret << " in " << file;
        }
    }
}

class StorePurchase : public Purchase {
protected:
    StorePurchase() : Purchase(Platform::Android) {}
};

TEST_F(StorePurchase, OneCutOffByARestartIsDeliveredAtTheNextLogin) {
    logIn();
    const Chips before = MyUserData().getMoney();
    // Makes the delivery fail after the simulated payment has succeeded: the ledger stays empty
    // while the purchase remains on the phone's unfinished list.
    server("fail Payment.callClientPaymentV3");
    buy(12);
    EXPECT_EQ(purchasesCredited(), 0);
    EXPECT_NE(unfinished(), "[]");

    // The lobby's login asks the phone for its unfinished purchases.
    core::dispatch(message::Restart{});
    // Lets the restart be carried out before the new login begins.
    step();
    logIn();
    wait(3s);
    EXPECT_EQ(purchasesCredited(), 1);
    EXPECT_EQ(MyUserData().getMoney(), before + kGoodsChips);
    EXPECT_EQ(unfinished(), "[]");
}

/// The desktop has no phone and so none of the phones' payment services.
class DesktopPurchase : public Purchase {
protected:
    DesktopPurchase() : Purchase(Platform::Desktop) {}
};

TEST_F(DesktopPurchase, AStoreThatIsNotHereSaysSoAndTakesNothing) {
    logIn();
    const Chips before = MyUserData().getMoney();
    // Channel 12 is among the Android ones above; here the same order ends in a popup, with
    // neither chips nor a ledger entry.
    buy(12);
    EXPECT_TRUE(shows("lobbyConfirmPopuLayout", STR_PAY_CHANNEL_UNAVAILABLE.text()));
    EXPECT_EQ(MyUserData().getMoney(), before);
    EXPECT_EQ(purchasesCredited(), 0);

    // A card the server judges alone is paid here as on the phone.
    tap("btn_confirm");
    wait(1s);
    buy(474, "98765432109876");
    EXPECT_EQ(MyUserData().getMoney(), before + kGoodsChips);
}

} // namespace
} // namespace hall

namespace hall {
namespace {

class PaymentAnswer : public StorePurchase {};

TEST_F(PaymentAnswer, AnUnreadableAndroidAnswerIsAFailure) {
    logIn();
    engine::Stores& stores = engine().io().stores;
    // Answers the next native call with three writes: the key of the call being answered, a result
    // code of 0, and a text under that key's result entry that cannot be parsed.
    engine().io().native.answer(engine::Native::kAnswerEntry, [&stores] {
        const std::string key(phone::kPay);
        stores.setString(phone::kLuaCallEvent, phone::kLuaCallEvent, key);
        stores.setInt(key, phone::kCallResult, 0);
        stores.setString(key, phone::resultKey(key), "paid, honestly");
    });
    step();
    // The notice carries -1 twice although the stored code was 0, so the unreadable text alone
    // makes the answer a failure.
    EXPECT_THAT(textOf("AlarmTip"), testing::HasSubstr("(-1,-1):"));
}

} // namespace
} // namespace hall
