#pragma once

#include "core/object.h"

namespace hall {

/// The hall's own handlers of web answers. They fill the models and show the answers' texts; being made with the
/// services, they hear each answer before any screen or popup does.
class CommonPhpProcesser : public core::Object {
public:
    CommonPhpProcesser();

private:
    // One file each, in answers/.
    void listenForLogin();
    void listenForNotices();
    void listenForPayments();
    void listenForAccount();
    void listenForRewards();
    void listenForLists();
    void listenForProps();
    void listenForGifts();
};

} // namespace hall
