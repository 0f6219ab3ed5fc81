#pragma once

#include "base/chips.h"
#include "common/base_layer.h"
#include "core/event_dispatcher.h"
#include "core/state.h"

#include <optional>

namespace hall {

class BaseState;

/// One screen: its layout, and what it does with messages, packets and the back key.
///
///     RoomList::RoomList(BaseState& state) : BaseController("view/dummy/roomList", state) {
///         onClick("btn_back", [this] { onBack(); });
///         on(&RoomList::onOnlineCount);
///         on<message::Logout>([] { StateChange::changeState(States::Lobby); });
///     }
///
/// An override of a step below calls the base's. Web and native answers, which a paused screen still hears, are taken
/// with onAnswer(*this, ...) and core::listen().
class BaseController : public common::BaseLayer {
public:
    BaseController(std::string_view layout, BaseState& state);

    /// Shown, but not yet touchable.
    virtual void run();

    /// The change to this screen is over: it is touchable, and the last screen's popups are gone.
    virtual void resume(const core::Bundle& bundle);
    virtual void pause();
    virtual void stop();

    /// A change asked for this screen while it was already showing.
    virtual void dealBundleData(const core::Bundle& /*bundle*/) {}

    /// The back key, when no popup took it.
    virtual void onBack() {}

    /// Hears a message or a packet unless the screen is paused. The handler takes the event or nothing.
    template <class Event, class Handler>
    void on(Handler handler) {
        core::listen<Event>(*this, [this, handler = std::move(handler)](const Event& event) mutable {
            if (m_paused)
                return;
            if constexpr (std::is_invocable_v<Handler&, const Event&>)
                handler(event);
            else
                handler();
        });
    }

    template <class Self, class Event>
    void on(void (Self::*handler)(const Event&)) {
        on<Event>([this, handler](const Event& event) { (static_cast<Self*>(this)->*handler)(event); });
    }

    /// The next back key runs this, before any popup or onBack().
    void pushStateStack(core::Callback<void()> onBackKey);
    void popStateStack();

    /// Offers the player to share a first million, or ten, in the game that he plays, or the hall's own edition
    /// outside any game.
    void moneyIncreaseShare(base::Chips money, std::optional<int> playedGame = std::nullopt);

private:
    core::Weak<BaseState> m_state;
    bool m_paused = false;
};

} // namespace hall
