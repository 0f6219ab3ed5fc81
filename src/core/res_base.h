#pragma once

#include "core/live_count.h"

namespace core {

/// Data that drawings and animators show: a picture, a rendered text or an array. Its holder owns it, as a value.
class ResBase {
protected:
    ResBase() = default;

private:
    LiveCount<ResBase> m_live;
};

} // namespace core
