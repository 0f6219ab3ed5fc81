#pragma once

#include "hall/data/images.h"

#include <memory>
#include <vector>

namespace hall {

/// Goods that are bought with cash points.
class CashAwardData : public ImgData {
public:
    static constexpr int kUnlimited = -1;

    PROPERTY(std::string, category, Category);
    PROPERTY(int, id, Id, 0);
    PROPERTY(std::string, name, Name);
    PROPERTY(int, remain, Remain, kUnlimited);
    PROPERTY(std::int64_t, price, Price, 0);
    PROPERTY(bool, multiUse, MultiUse, false); ///< Restocked after selling out.
    PROPERTY(base::Json, other, Other);

    void init(const base::Json& data);
};

struct CashCategory {
    std::string name;
    std::vector<std::shared_ptr<CashAwardData>> goods;
};

/// The task of inviting friends, which pays cash points.
struct CashTask {
    int finished = 0;
    int aim = 0;
    std::int64_t reward = 0;

    bool isDone() const { return aim != 0 && finished == aim; }
};

} // namespace hall
