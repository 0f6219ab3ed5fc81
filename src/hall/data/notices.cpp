/*
 * Reads one notice row from JSON and turns its number flags into booleans: `popup`, `reward` and
 * `isreward` need exactly 1, while for `islook` any number but 0 will do.
 */
#include "hall/data/notices.h"

namespace hall {

NoticeRow NoticeRow::read(const base::Json& record) {
    return {
        .id = record["id"].asInt64(),
        .title = record["title"].asText(),
        .content = record["content"].asText(),
        .time = record["time"].asInt64(),
        .getway = NoticeKind(record["getway"].asInt()),
        .popup = record["popup"].toInt() == 1,
        .islook = record["islook"].toInt() != 0, // Only a row that says so is unread.
        .reward = record["reward"].toInt() == 1,
        .isreward = record["isreward"].toInt() == 1,
    };
}

} // namespace hall
