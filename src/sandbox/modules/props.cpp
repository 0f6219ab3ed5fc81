/*
 * Serves the prop catalogue, loaded once at the start, and the player's counts from the bag. The
 * catalogue decides which props are listed, the bag how many are held.
 */
#include "sandbox/modules/props.h"

namespace sandbox {

Props::Props(Server& server) : m_server(server), m_props(server.catalogue("props")) {
    server.web.on("Props.getConfigPropsList", [this](const WebCall&) { return catalogue(); });
    server.web.on("Props.getUserAllProps", std::bind_front(&Props::owned, this));
    server.web.on("Props.useProps", std::bind_front(&Props::use, this));
}

WebReply Props::catalogue() const {
    Json list = Json::array();
    // Each prop is copied by the loop, so the full image URL goes into the reply alone and the
    // loaded catalogue keeps its own value.
    for (Json prop : m_props.items())
        list.push(prop.set("image", m_server.files.url(prop["image"].asText())));
    return list;
}

WebReply Props::owned(const WebCall& call) const {
    Json list = Json::array();
    // Goes by the catalogue and not by the bag, so a prop that the player has none of gets a row
    // too.
    for (const Json& prop : m_props.items())
        list.push({{"pnid", prop["pnid"]}, {"pcnter", m_server.bag.count(call.uid, Prop(prop["pnid"].asInt()))}});
    return list;
}

WebReply Props::use(const WebCall& call) {
    const auto prop = Prop(call.param["pnid"].asInt());
    // Tests and takes in one step; the count in the answer below is what remains afterwards.
    if (!m_server.bag.take(call.uid, prop)) {
        // The refusal still names the prop, so that the client knows which count it ends.
        WebReply refusal = WebReply::refusal("ไอเทมของคุณหมดแล้ว");
        refusal.data = Json{{"pnid", prop}, {"pcnter", 0}};
        return refusal;
    }
    return Json{{"pnid", prop}, {"pcnter", m_server.bag.count(call.uid, prop)}};
}

} // namespace sandbox
