#include "table/settle_watch.h"

#include "hall/data/user_data.h"
#include "hall/net/http_module.h"

#include <utility>

namespace table {

void SettleWatch::open() {
    if (!m_changesAtOpen)
        m_changesAtOpen = hall::MyUserData().moneyChangesFromTheHall();
}

void SettleWatch::close() {
    const std::optional<int> atOpen = std::exchange(m_changesAtOpen, std::nullopt);
    if (atOpen && *atOpen != hall::MyUserData().moneyChangesFromTheHall())
        hall::httpModule().execute(hall::WebCommand::GET_USER_MONEY);
}

} // namespace table
