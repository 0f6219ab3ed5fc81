/*
 * Turns a web request into a signed form body and back. Both directions hash the pairs that
 * joins() collects from the whole JSON tree, so a change there must suit writer and reader alike.
 * The parameters sit under a key that depends on the method.
 */
#include "wire/envelope.h"

#include "base/digest.h"
#include "base/strings.h"
#include "base/url.h"

#include <map>

namespace wire {
namespace {

using base::Json;

std::string_view parameterKey(std::string_view method) {
    return method == "Feedback.mGetFeedback" || method == "Feedback.sendFeedback" ? "param" : "game_param";
}

// Sorting is per level: a nested container puts its own pairs where its key sorts, so
// {"sig_b":2,"a":{"sig_c":3}} gives "&sig_c=3&sig_b=2".
std::string signedPairs(const Json& record) {
    std::string pairs;
    for (const Json& item : record.items())
        pairs += signedPairs(item);

    std::map<std::string, const Json*> sorted;
    for (const auto& [key, value] : record.members())
        sorted.emplace(key, &value);
    for (const auto& [key, value] : sorted) {
        if (value->isContainer())
            pairs += signedPairs(*value);
        else if (key.starts_with("sig_"))
            pairs += '&' + key + '=' + value->asText(value->dump());
    }
    return pairs;
}

} // namespace

std::string joins(const Json& record) {
    return '[' + signedPairs(record) + ']';
}

std::string Envelope::toForm(bool demo) const {
    Json envelope{{"sesskey", sesskey}, {"sid", sid}, {"lid", lid}, {"version", version}};
    if (!channel.empty())
        envelope.set("channel", channel);
    if (!method.empty() && !base::contains(method, "#"))
        envelope.set("method", method);
    envelope.set(parameterKey(method), param);
    // Set last, once all that the digest covers is in. "sig" lacks the underscore of "sig_", so
    // fromForm() can hash the envelope with it still inside.
    envelope.set("sig", base::md5(joins(envelope)));
    return "api=" + base::urlEncode(envelope.dump()) + (demo ? "&demo=1" : "");
}

std::optional<Envelope> Envelope::fromForm(std::string_view body) {
    const Json envelope = Json::parse(base::decodeForm(body)["api"]);
    if (envelope["sig"].asText() != base::md5(joins(envelope)))
        return {};
    // Read ahead of the rest because it decides the key of param.
    const std::string method = envelope["method"].asText();
    return Envelope{.sesskey = envelope["sesskey"].asText(),
                    .sid = envelope["sid"],
                    .lid = envelope["lid"].asInt(),
                    .version = envelope["version"].asText(),
                    .channel = envelope["channel"].asText(),
                    .method = method,
                    .param = envelope[parameterKey(method)]};
}

} // namespace wire
