/*
 * Fills a prop's record from JSON; setting its image address may already start a download.
 */
#include "hall/data/props.h"

namespace hall {

void PropsCfgData::init(const base::Json& data) {
    setImgUrl(data["image"].asText());
    setName(data["name"].asText());
    setId(data["pnid"].asInt());
    setKeyName(data["keyName"].asText());
}

} // namespace hall
