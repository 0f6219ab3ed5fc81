/*
 * Handles the answers about props: their descriptions and how many the player holds. Counts from
 * the server are totals, so they replace the stored ones instead of being added.
 */
#include "base/log.h"
#include "hall/data/user_data.h"
#include "hall/net/answers/handling.h"
#include "hall/net/common_php_processer.h"

namespace hall {

using namespace answers;

namespace {

void onGetPropCfgList(const Json& records) {
    PropCfgList list;
    // Keyed by prop id for findPropCfg(). If an id comes twice, the later record wins.
    for (const Json& record : records.items())
        list[record["pnid"].asInt()] = makeModel<PropsCfgData>(record);
    MyUserData().setPropCfgList(std::move(list));
}

void onGetUserAllProps(const Json& props) {
    base::log::debug("the player's props: {}", props.dump());
    // The answer may list props that the hall does not count; setPropNum() ignores those.
    for (const Json& prop : props.values())
        MyUserData().setPropNum(prop["pnid"].asInt(), prop["pcnter"].asInt());
}

void onSendProp(const Json& prop) {
    MyUserData().setPropNum(common::kIDInterProp, prop["pcnter"].asInt());
}

void onGetPropList(const Json& props) {
    // Only the first record is read, and it is taken as the interactive prop whatever id it
    // carries.
    onSendProp(props[0]);
}

} // namespace

void CommonPhpProcesser::listenForProps() {
    using enum WebCommand;
    onGoodAnswer(*this, GET_PROP_CFG_LIST, onGetPropCfgList);
    onGoodAnswer(*this, GET_USER_ALL_PROPS, onGetUserAllProps);
    onGoodAnswer(*this, GET_SEND_PROP, onSendProp);
    onGoodAnswer(*this, GET_PROP_LIST, onGetPropList);
}

} // namespace hall
