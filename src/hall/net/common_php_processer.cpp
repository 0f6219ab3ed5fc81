/*
 * Registers the hall's web answer handlers, one group after another, when the object is
 * constructed.
 */
#include "hall/net/common_php_processer.h"

namespace hall {

CommonPhpProcesser::CommonPhpProcesser() {
    listenForLogin();
    listenForNotices();
    listenForPayments();
    listenForAccount();
    listenForRewards();
    listenForLists();
    listenForProps();
    listenForGifts();
}

} // namespace hall
