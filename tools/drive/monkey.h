#pragma once

#include "base/random.h"
#include "drive/hall_driver.h"

#include <map>
#include <set>
#include <typeindex>

namespace drive {

/// Plays at random, as a child handed the phone would, while the sandbox refuses, fails, delays and garbles a share
/// of its answers and now and then cuts the connection. All chance comes from the seed, so a seed repeats a walk.
///
///     Monkey monkey(driver, seed);
///     monkey.walk(3000);      // a Failure on the error screen, a missing file or a screen that cannot be left
///     monkey.checkChips();    // after the next login, the chips shown must be the sandbox's
///     fmt::print("{}", monkey.report());
class Monkey {
public:
    /// Steps on one screen, with its popups unchanged, after which the monkey makes sure that it can be left.
    static constexpr long kStuckAfter = 400;

    Monkey(HallDriver& driver, std::uint64_t seed, int chaosPercent = 5);

    void walk(long steps);

    /// Ends the trouble, starts the program again, logs in and compares the chips on the lobby's plate with the
    /// wallet's.
    void checkChips();

    /// Every screen and popup that a player can reach, by state or tag, with the class that showed it when it did.
    std::map<std::string, std::string> reached() const;
    std::vector<std::string> neverReached() const;

    /// What was reached and what was not, one a line.
    std::string report() const;

    long steps() const { return m_steps; }

private:
    struct Control {
        core::DrawingBase* drawing = nullptr;
        std::string key; ///< of m_taps
    };

    struct Place {
        int state = 0;
        int popup = 0; ///< the topmost popup's tag, 0 for none

        friend bool operator==(const Place&, const Place&) = default;
    };

    void act();
    void tapSomething();
    void dragSomewhere();
    void typeSomething();
    void napWhilePaused();
    void troubleTheServer();
    void happen(const std::string& event);
    void comeBackTomorrow();
    void followMessengerInvite();
    bool playAmongFriends();
    void sitOutTheHand();
    void leaveByTheMenu();
    void tapIfShown(std::string_view path);
    bool handInPlay();
    std::optional<int> privateRoomCode();
    void wander(Millis most);

    std::vector<core::DrawingBase*> controls() const;
    Control pickControl(std::vector<Control>& candidates);
    std::string keyOf(const core::DrawingBase& control) const;
    static std::string placeKey(const Place& place);
    bool hasUntapped(const std::string& place) const;
    core::Vec2 anyPoint();

    Place place() const;
    void notice();
    void learnLinkedTags();
    const std::string& classNameOf(const std::type_info& type);
    void proveLeavable();
    bool leavesBy(const std::function<void()>& action, const Place& from);
    void startAgainIfLeft();
    void startAgain(std::string startWay = {});

    HallDriver& m_driver;
    base::Random m_random;
    long m_steps = 0;
    long m_stillSteps = 0;  // on one screen with the same topmost popup
    long m_screenSteps = 0; // on one screen, whatever its popups
    Place m_place;
    std::map<std::string, int> m_taps;                         // by place and control path
    std::map<std::string, std::set<std::string>> m_controlsAt; // a place's controls, as keys of m_taps
    std::map<std::string, std::string> m_leadsTo;              // a control's key: the place that its last tap led to
    std::string m_lastTap;
    std::map<std::string, std::set<std::string>> m_shown; // a state's or tag's name: the classes that showed it
    std::set<int> m_linkedTags;
    std::map<std::string, long> m_stepsOn; // by screen
    std::map<int, std::string> m_layouts;
    std::map<std::type_index, std::string> m_classNames;
    std::optional<int> m_playedIn; ///< the private room in which the last hand sat out came to its end
};

} // namespace drive
