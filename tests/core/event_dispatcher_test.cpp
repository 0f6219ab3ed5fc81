/*
 * Checks how events reach listeners and how long listeners and services live. Listeners tied to an
 * owner object leave letters in one shared string, so that both their order and their silence
 * show. The last test covers a service list, whose entries are found through global lookups while
 * it exists.
 */
#include "core/event_dispatcher.h"

#include "core/service.h"

#include <gtest/gtest.h>

namespace core {
namespace {

struct Ping {
    int number = 0;
};
struct Pong {};

class EventDispatcherTest : public testing::Test {
protected:
    // Ends the listeners first: by reverse member order the string they write to would go before
    // their owner.
    ~EventDispatcherTest() override {
        owner.reset();
        collectGarbage();
    }

    template <class Event = Ping>
    Object& note(char mark) {
        return events.listen<Event>(*owner, [this, mark] { heard += mark; });
    }

    EventDispatcher events;
    Owned<Object> owner = make<Object>();
    std::string heard;
};

TEST_F(EventDispatcherTest, DeliversInOrderUntilAListenerClaimsTheEvent) {
    EXPECT_FALSE(events.dispatch(Ping{}));
    note('a');
    note<Pong>('x');
    events.listen<Ping>(*owner, [](const Ping& ping) { return ping.number == 7; });
    note('b');

    EXPECT_FALSE(events.dispatch(Ping{1}));
    EXPECT_TRUE(events.dispatch(Ping{7}));
    EXPECT_EQ(heard, "aba");
}

TEST_F(EventDispatcherTest, AListenerAddedDuringADispatchWaitsForTheOutermostToEnd) {
    // Neither 'n' nor 'p' joins while the Ping dispatch runs, not even for the nested Pong, so
    // just 'o' answers.
    Scoped<Object> first = events.listen<Ping>(*owner, [this] {
        note('n');
        note<Pong>('p');
        events.dispatch(Pong{});
    });
    note<Pong>('o');

    events.dispatch(Ping{});
    EXPECT_EQ(heard, "o");

    first.reset();
    events.dispatch(Ping{});
    events.dispatch(Pong{});
    EXPECT_EQ(heard, "onop");
}

TEST_F(EventDispatcherTest, AListenerMayEndItselfALaterOneOrItsOwner) {
    Scoped<Object> self, later;
    // Forty characters outgrow the usual in-place string buffer, so reading the mark after the
    // reset needs the closure to be still alive.
    self = events.listen<Ping>(*owner, [&, mark = std::string(40, 's')] {
        self.reset();
        later.reset();
        heard += mark.front();
    });
    later = note('l');
    events.listen<Ping>(*owner, [this] {
        owner.reset();
        heard += 'o';
    });
    note('z');

    events.dispatch(Ping{});
    events.dispatch(Ping{});
    EXPECT_EQ(heard, "so");
}

TEST_F(EventDispatcherTest, WorksOnAfterAListenerHasThrown) {
    events.listen<Ping>(*owner, [] { throw std::runtime_error("fault"); });
    note('a');
    EXPECT_THROW(events.dispatch(Ping{}), std::runtime_error);

    // This listener would be left waiting, and 'b' unheard, if the throw had left the dispatcher
    // counting a dispatch as still running.
    note<Pong>('b');
    events.dispatch(Pong{});
    EXPECT_EQ(heard, "b");
}

struct Journal {
    std::string& text;
};

class Clerk : public Object {
    // Gives "closed" only if the list still finds this service during its own teardown, and needs
    // the earlier Journal to outlive it.
    void dtor() override { service<Journal>().text += ServiceList::find<Clerk>() == this ? "closed" : "lost"; }
};

TEST(ServiceListTest, AServiceCanUseEarlierOnesToItsEndAndIsGoneAfterwards) {
    std::string text;
    {
        ServiceList services;
        services.add<Journal>(Journal{text});
        services.add<Clerk>();
        EXPECT_THROW(services.add<Clerk>(), std::logic_error);
    }
    collectGarbage();
    EXPECT_EQ(text, "closed");
    EXPECT_THROW(service<Journal>(), std::logic_error);
}

} // namespace
} // namespace core
