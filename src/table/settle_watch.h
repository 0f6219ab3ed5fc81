#pragma once

namespace table {

/// From the moment the server settles a round until the table has shown its payout, the wallet and the felt disagree:
/// the wallet already holds the result that the chips on the felt are still to pay (or, at a start, has taken the
/// stake that is still to leave the seat). Chips that reach the user from the hall about then, a total in a web answer
/// or a push, or an amount added by a gift or a reward, cannot say on which side of the settling they were counted:
/// one heard even a moment before the round's end may already hold its result. Whatever the table then pays may be off
/// by the result, so when the table has paid it asks the wallet once more, and that answer stands.
///
///     watch.open();   // the round's end is heard
///     ...             // the payout flies
///     watch.close();  // the payout has landed on the seats: the wallet is asked
class SettleWatch {
public:
    /// The server has settled. An open watch stays open from the first call.
    void open();
    /// The table has paid: asks the wallet for the user's money, unless the watch was dropped.
    void close();
    /// A snapshot replaces the round; nothing is pending and nothing is asked.
    void drop() { m_open = false; }

    bool isOpen() const { return m_open; }

private:
    bool m_open = false;
};

} // namespace table
