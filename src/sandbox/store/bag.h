#pragma once

#include "sandbox/store/accounts.h"

namespace sandbox {

enum class Prop { DummyHint = 1000, Interactive = 2001, RoomCard = 3000 };

/// How many of each prop everybody has.
class Bag {
public:
    explicit Bag(base::sql::Database& db);

    int count(Uid uid, Prop prop) const;
    void add(Uid uid, Prop prop, int number);

    /// False, and nothing is taken, when the player has too few.
    [[nodiscard]] bool take(Uid uid, Prop prop, int number = 1);

private:
    base::sql::Database& m_db;
};

} // namespace sandbox
