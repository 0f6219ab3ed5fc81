/*
 * Plays the payment services: the outcome chosen for a simulated payment becomes the answer that
 * the real service would give for that payment mode. Store purchases get a made-up proof and stay
 * in a saved list until the hall consumes or finishes them. Other modes, apart from the card
 * dialogs, count as paid only once the provider's server has accepted the order. The saved list is
 * read whole, changed and written back whole by each method that alters it.
 */
#include "base/digest.h"
#include "base/log.h"
#include "base/url.h"
#include "engine/io.h"
#include "phone/native_protocol.h"
#include "phone/phone.h"

#include <fmt/core.h>

namespace phone {

namespace {

// The unfinished purchases are kept as the text of one JSON array under this store and key;
// changing either name would lose sight of purchases saved by earlier runs.
constexpr std::string_view kStore = "phoneStore";
constexpr std::string_view kUnfinished = "unfinished";

using namespace paymode;

// What the simulated services answer, as the real ones do.
constexpr int kPurchased = 1;
constexpr int kDeclined = 0;
constexpr int kCancelled = 3;
constexpr int kBluePayPaid = 200;
constexpr int kBluePayFailed = 500;
constexpr int kBluePayCancelled = 603;
constexpr int kE2pPaid = 100;
constexpr int kE2pFailed = 500;

/// The order that a payment table names: by transaction, by order, or in its page's address.
std::string orderOf(const base::Json& table) {
    // The first field that exists wins, even when its text is empty; the page's address is read
    // only when none of the three is there.
    for (const char* field : {"transactionId", "ORDER", "orderId"}) {
        if (table[field].exists())
            return table[field].asText();
    }
    const std::string page = table["url"].exists() ? table["url"].asText() : table["URL"].asText();
    const std::size_t query = page.find('?');
    // An address ending in "pay?order=A7&x=1" gives "A7"; one without a query gives an empty
    // order, which tellProvider refuses.
    return query == std::string::npos ? "" : base::decodeForm(page.substr(query + 1))["order"];
}

// The status of 1 marks the failure, where a success carries 0; mainStatus then tells a cancelled
// payment (1) from a declined one (6).
base::Json androidFailure(int pmode, bool cancelled) {
    return {{"status", 1},
            {"pmode", pmode},
            {"mainStatus", cancelled ? 1 : 6},
            {"subStatus", 0},
            {"errmsg", cancelled ? "cancelled in the simulated payment" : "declined by the simulated payment"}};
}

} // namespace

void Phone::pay(const std::string& /*key*/, const base::Json& parameter) {
    const int pmode = parameter["pmode"].asInt();
    const Simulated what{.service = Service::Payment, .pmode = pmode, .order = orderOf(parameter)};
    // The table is copied into the callback, because the outcome arrives only after the player has
    // chosen.
    simulate(what, [this, pmode, parameter](Outcome outcome) {
        if (pmode == kGoogle || pmode == kAppStore)
            storePurchase(pmode, parameter, outcome);
        else
            providerPurchase(pmode, parameter, outcome);
    });
}

void Phone::storePurchase(int pmode, const base::Json& table, Outcome outcome) {
    const bool ios = pmode == kAppStore;
    if (outcome != Outcome::Succeed) {
        const bool cancelled = outcome == Outcome::Cancel;
        // A purchase that did not succeed is answered but not added to the unfinished list, so
        // checkUnfinished has nothing to repeat for it.
        answer(std::string(kPay), ios ? base::Json{{"pmode", pmode}, {"payState", cancelled ? kCancelled : kDeclined}}
                                      : androidFailure(pmode, cancelled));
        return;
    }
    // The store's proof names the order; the server checks that it is the player's and credits it once.
    const std::string order = table["orderId"].asText();
    const std::string product = table["productId"].asText();
    base::Json purchase;
    if (ios) {
        // The counter gives purchases of the same order different numbers: with m_lastTransaction
        // at 4, order "A7" becomes "sim-A7-5". finishTransaction finds the purchase by this
        // pdealno.
        purchase = {{"pmode", pmode},
                    {"payState", kPurchased},
                    {"productid", product},
                    {"pdealno", fmt::format("sim-{}-{}", order, ++m_lastTransaction)},
                    {"receipt", base::base64::encode(base::Json{{"orderId", order}}.dump())},
                    {"orderId", order},
                    {"sandbox", "true"}};
    } else {
        // signedData is JSON held as text inside the JSON record; consumeProduct parses it again
        // to reach the productId, so that field must stay in it.
        purchase = {{"status", 0},
                    {"pmode", pmode},
                    {"signedData", base::Json{{"orderId", order}, {"productId", product}}.dump()},
                    {"signature", "simulated"}};
    }
    // Unfinished until the hall says it was delivered, over restarts too.
    base::Json kept = unfinished();
    // Stored before the answer goes out, so that the purchase is already on the list when the hall
    // hears of it and asks to consume or finish it.
    kept.push(purchase);
    keepUnfinished(kept);
    answer(std::string(kPay), purchase);
}

void Phone::providerPurchase(int pmode, const base::Json& table, Outcome outcome) {
    const bool paid = outcome == Outcome::Succeed;
    if (pmode == kIos12Call || pmode == kIosTrueMoney) {
        // The card dialog: a player who leaves it makes no order.
        if (!paid)
            return;
        // The answer is the hall's own table with the channel and a dummy card number set on a
        // copy; the provider is not told at this point.
        base::Json card = table;
        card.set("channel", pmode == kIos12Call ? "12call" : "truemoney").set("pinNo", "0000-0000-0000");
        answer("oneTwoCallOrder", card);
        return;
    }
    // Success needs both the player's consent and the provider's acceptance. If the player pays
    // but the provider cannot be reached, cancelled is false, so BluePay reports 500; a player who
    // backs out gives 603. E2P has no code for cancelling and reports 500 for both.
    const auto tell = [this, pmode, paid, cancelled = outcome == Outcome::Cancel](bool reached) {
        const bool done = paid && reached;
        if (pmode == kE2p) {
            answer("Android_E2PayBack", {{"code", done ? kE2pPaid : kE2pFailed}});
        } else if (pmode == kIosBluePay) {
            answer(std::string(kPay), {{"pmode", pmode},
                                       {"code", done        ? kBluePayPaid
                                                : cancelled ? kBluePayCancelled
                                                            : kBluePayFailed}});
        } else if (m_engine.platform() == engine::Platform::Ios) {
            answer(std::string(kPay), {{"pmode", pmode}});
        } else {
            answer(std::string(kPay),
                   done ? base::Json{{"status", 0}, {"pmode", pmode}} : androidFailure(pmode, cancelled));
        }
    };
    // The provider hears only of paid orders, and tell then waits for its reply; otherwise the
    // failure is answered at once, without a request.
    if (paid)
        tellProvider(orderOf(table), tell);
    else
        tell(false);
}

void Phone::tellProvider(const std::string& order, std::function<void(bool paid)> then) {
    // Without an address or an order, then is called before this method returns; otherwise it runs
    // when the reply arrives.
    if (m_provider.empty() || order.empty()) {
        base::log::warn("phone: no payment provider to tell of the order");
        then(false);
        return;
    }
    // The prefix keeps the order apart from the other transfers in m_downloads. Telling of the
    // same order again replaces the entry of the first.
    const std::string tag = "provider" + order;
    m_downloads[tag] = m_engine.io().http.start(
        {.url = m_provider, .method = engine::HttpMethod::Post, .body = base::encodeForm({{"order", order}})},
        [this, tag, then = std::move(then)](const engine::HttpResponse& response) {
            then(response.ok());
            m_downloads.erase(tag);
        });
}

// Repeats each kept purchase as a fresh payment answer and removes none, so the same ones come
// again at the next check until they are consumed or finished.
void Phone::checkUnfinished(const std::string& /*key*/, const base::Json& /*parameter*/) {
    for (const base::Json& purchase : unfinished().items())
        answer(std::string(kPay), purchase);
}

void Phone::consumeProduct(const std::string& /*key*/, const base::Json& parameter) {
    base::Json left = base::Json::array();
    bool consumed = false;
    for (const base::Json& purchase : unfinished().items()) {
        // Only the first match is taken out, since one product may have been bought twice:
        // consuming "coins" from coins, gems, coins leaves gems, coins.
        const bool match =
            !consumed && base::Json::parse(purchase["signedData"].asText())["productId"] == parameter["productId"];
        consumed = consumed || match;
        if (!match)
            left.push(purchase);
    }
    keepUnfinished(left);
}

// The parameter is itself the transaction number as text, not a table with fields; purchases with
// another pdealno keep their order.
void Phone::finishTransaction(const std::string& /*key*/, const base::Json& parameter) {
    base::Json left = base::Json::array();
    for (const base::Json& purchase : unfinished().items()) {
        if (purchase["pdealno"].asText() != parameter.asText())
            left.push(purchase);
    }
    keepUnfinished(left);
}

// Returns an array even when nothing was kept or the text holds something else, so callers can
// loop over it or push to it without a test. It is a copy: changes last only through
// keepUnfinished.
base::Json Phone::unfinished() {
    const base::Json kept = base::Json::parse(m_engine.io().stores.getString(kStore, kUnfinished).value_or(""));
    return kept.isArray() ? kept : base::Json::array();
}

// Replaces the whole list, so callers must pass the purchases that stay as well. The save right
// after it is what carries the list over a restart.
void Phone::keepUnfinished(const base::Json& purchases) {
    engine::Stores& stores = m_engine.io().stores;
    stores.setString(kStore, kUnfinished, purchases.dump());
    stores.save(kStore);
}

} // namespace phone
