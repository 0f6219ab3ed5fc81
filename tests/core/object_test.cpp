/*
 * Checks the lifetime rules of objects, the handles to them, their callbacks and bound properties.
 * Ending an object runs its teardown at once, but its memory stays until garbage is collected, and
 * several tests read dead objects in that gap. Parts write their names into a shared trace as they
 * end, so the order of teardown can be compared. The fixture finally checks that no object was
 * left behind.
 */
#include "core/object.h"

#include "core/property.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace core {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Part : public Object {
public:
    Part(Trace& trace, std::string name) : m_trace(trace), m_name(std::move(name)) {}
    const std::string& name() const { return m_name; }

protected:
    void dtor() override { m_trace.push_back(m_name); }

    Trace& m_trace;
    std::string m_name;
};

class Whole : public Part {
public:
    using Part::Part;

protected:
    void dtor() override {
        m_trace.emplace_back("derived");
        // The override has to call its base itself; without this line "base" would be missing from
        // the trace.
        Part::dtor();
    }
};

struct Wallet {
    PROPERTY(int, money, Money, 7);
    PROPERTY(std::string, nick, Nick);
};

class Lifetime : public testing::Test {
protected:
    // Runs after the test's locals are gone, so whatever still counts as live after the collection
    // is a leak.
    ~Lifetime() override {
        collectGarbage();
        EXPECT_EQ(liveObjectCount(), m_countBefore);
    }

    Trace trace;

private:
    std::size_t m_countBefore = liveObjectCount();
};

TEST_F(Lifetime, TearsDownOnceMostDerivedFirstThenWhatItOwnsNewestFirst) {
    auto whole = make<Whole>(trace, "base");
    whole->own<Part>(trace, "first");
    Part& middle = whole->own<Part>(trace, "middle");
    const Weak<Part> last = whole->own<Part>(trace, "last");

    // Ended early, so it comes first in the trace and must not be ended again with its owner.
    middle.destroy();
    Whole& stillReadable = *whole;
    stillReadable.destroy();
    // A second destroy adds nothing to the trace.
    stillReadable.destroy();

    EXPECT_THAT(trace, ElementsAre("middle", "derived", "base", "last", "first"));
    // Reading the name is possible only because collectGarbage has not run yet.
    EXPECT_EQ(stillReadable.name(), "base");
    EXPECT_FALSE(whole);
    collectGarbage();
    EXPECT_FALSE(last);
    EXPECT_THROW(last->name(), std::logic_error);
}

TEST_F(Lifetime, AScopedFieldEndsWhatItHeldAndADeadOwnerKeepsNothing) {
    auto owner = make<Object>();
    Object& ownerItself = *owner;
    Scoped<Part> field = owner->own<Part>(trace, "replaced");
    // Assigning ends the part held before, which puts "replaced" into the trace while the owner
    // still lives.
    field = owner->own<Part>(trace, "with its owner");
    owner.reset();
    EXPECT_FALSE(field);

    // A dead owner still makes the object but ends it at once, so it is traced and not alive.
    EXPECT_FALSE(ownerItself.own<Part>(trace, "too late").alive());
    EXPECT_THAT(trace, ElementsAre("replaced", "with its owner", "too late"));
}

TEST_F(Lifetime, AHandleStaysNullWhenItsObjectsPlaceGoesToAnother) {
    std::vector<Weak<Part>> gone;
    for (int round = 0; round < 3; ++round) {
        auto part = make<Part>(trace, "part");
        Part& dead = *part;
        const Weak<Part> first = dead;
        gone.push_back(first);
        part.reset();
        EXPECT_FALSE(first);
        EXPECT_FALSE(Weak<Part>(dead)) << "made of a dead object whose memory is still there";
        // Gives the memory back in each round, so that later objects can land where a dead one
        // was.
        collectGarbage();
    }
    // The places of the dead are taken again, by objects that their old handles must not reach.
    auto living = make<Part>(trace, "living");
    auto another = make<Part>(trace, "another");
    const Weak<Part> toLiving = *living;
    const Weak<Object> toAnother = Weak<Part>(*another);
    EXPECT_EQ(toLiving.get(), &*living);
    EXPECT_EQ(toAnother.get(), &*another);
    for (const Weak<Part>& handle : gone)
        EXPECT_FALSE(handle);
    another.reset();
    EXPECT_FALSE(toAnother);
    EXPECT_TRUE(toLiving);
}

TEST_F(Lifetime, AConstructorThatThrowsTakesWhatItOwnedWithIt) {
    struct Faulty : Object {
        explicit Faulty(Trace& trace) {
            // The constructor never finishes, so the part must be ended without a complete Faulty
            // to do it.
            own<Part>(trace, "orphan");
            throw std::runtime_error("no layout");
        }
    };
    EXPECT_THROW((void)make<Faulty>(trace), std::runtime_error);
    EXPECT_THAT(trace, ElementsAre("orphan"));
}

TEST_F(Lifetime, ACallbackMayDropItselfAndIsSilentAfterItsOwner) {
    auto owner = make<Object>();
    Callback<void()> callback;
    callback = {*owner, [&, text = std::string(40, 'x')] {
                    // Drops the closure that is running. The long text, too big for the usual
                    // in-place buffer, is read afterwards, so the closure must last until its call
                    // returns.
                    callback = {};
                    trace.push_back(text);
                }};
    callback();

    callback = {*owner, [&] { trace.emplace_back("late"); }};
    auto guarded = owner->guard([&] { trace.emplace_back("late"); });
    owner.reset();
    callback();
    guarded();
    EXPECT_THAT(trace, ElementsAre(std::string(40, 'x')));
}

TEST_F(Lifetime, EveryWriteReachesEachLiveWidgetOnceInBindingOrder) {
    Wallet wallet;
    auto first = make<Object>();
    auto second = make<Object>();
    const auto note = [&](const std::string& who) {
        // Writes who, the old value, then the new one: "a73" is a going from 7 to 3.
        return [&, who](int now, int before) { trace.push_back(who + std::to_string(before) + std::to_string(now)); };
    };
    UIEx::bind(*first, wallet.money, note("stale"));
    UIEx::bind(*second, wallet.money, note("b"));
    // Replaces the first widget's earlier binding but keeps its place, so a is told before b and
    // "stale" is never heard.
    UIEx::bind(*first, wallet.money, note("a"));

    // The second write changes nothing and is still reported, as "a33" and "b33".
    wallet.setNick("Mali").setMoney(3).setMoney(3);
    // A copy takes no bindings along, so this write leaves no trace.
    Wallet(wallet).setMoney(1);
    // Ends the second widget in the middle of a notification; its own callback, next in turn, must
    // then be skipped.
    UIEx::bind(*first, wallet.money, [&](int, int) { second.reset(); });
    wallet.setMoney(4);

    EXPECT_THAT(trace, ElementsAre("a73", "b73", "a33", "b33"));
}

} // namespace
} // namespace core
