/*
 * Opening tells the hall that money has settled; closing requests the balance only if still open.
 */
#include "table/settle_watch.h"

#include "hall/net/http_module.h"

#include <utility>

namespace table {

void SettleWatch::open() {
    m_open = true;
    hall::httpModule().moneySettled();
}

void SettleWatch::close() {
    if (std::exchange(m_open, false))
        hall::httpModule().execute(hall::WebCommand::GET_USER_MONEY);
}

} // namespace table
