/*
 * Fills one article from its JSON record; without remain it counts as unlimited, and without other
 * it gets an empty object.
 */
#include "hall/data/cash.h"

namespace hall {

void CashAwardData::init(const base::Json& data) {
    setCategory(data["category"].asText());
    setId(data["id"].asInt());
    setImgUrl(data["image"].asText());
    setName(data["name"].asText());
    setRemain(data["remain"].asInt(kUnlimited));
    setPrice(data["score"].asInt64());
    setMultiUse(data["multiUse"].asInt() == 1);
    setOther(data.has("other") ? data["other"] : base::Json::object());
}

} // namespace hall
