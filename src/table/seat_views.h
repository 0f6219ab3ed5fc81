#pragma once

#include "table/table.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace table {

class HeadProgress;
class Talk;

/// Where one node of a seat goes when the seat comes to a place on the screen.
struct NodeFacing {
    std::string_view node;
    std::string file{};                  ///< the image's picture at this place; empty keeps it
    core::Vec2 at{};                     ///< the node's place, or its offset from the anchor
    std::optional<core::Align> anchor{}; ///< aligned within the seat rather than placed
};

/// How a seat faces the table from one place: the nodes that move or change picture there.
using SeatFacing = std::vector<NodeFacing>;

/// Seats at fixed places on a cloth that keeps its size in the middle of any screen; the user's own place moves into
/// the bottom bar once the user is seated.
struct ClothPlaces {
    core::Size cloth;
    std::span<const core::Vec2> places; ///< by local seat, from 1, on the cloth
    int ownPlace;                       ///< the local seat that moves into the bar
    core::Vec2 inTheBar;                ///< from the bottom left of the screen
    /// On a screen wider than the cloth the bar's own place is inset as the cloth is, in line with the buttons at the
    /// top, rather than at the screen's edge.
    bool barInsetLikeTheCloth = false;
    /// On a screen taller than the cloth these places keep their distance from the screen's top, below the top's
    /// buttons, rather than from the cloth's, as a felt that grows with the screen has them.
    std::span<const int> topPlaces{};

    /// The origin for a local seat that the cloth lacks.
    core::Vec2 at(core::Size screen, int local, bool userSeated) const;
};

/// On the user's own seat: the name plate hides, and the bottom bar carries his nick and chips. Nothing on another's.
/// The chips are the bar's `text_money`, or, given a folder of digits, pictures in its `view_chipnumber`.
void showUserInTheBar(core::DrawingBase& screen, core::DrawingBase& seat, const Player& player,
                      std::string_view chipDigits = {});

/// The seats on the screen, one widget each, built once from the game's seat layout and bound to its player: the seat
/// comes to its player's local place and turns toward the table, shows the portrait, the nick, the readiness with its
/// countdown and the turn ring, and after the user sits down every portrait flies to the middle of the screen and back
/// while the ring turns. What only one game's seats show is drawn by its hook.
class SeatViews : public core::Object {
public:
    /// What differs between the games' seats, as data.
    struct Setup {
        std::string_view layout;                 ///< one seat
        std::string_view layer = "view_players"; ///< where the seats go
        std::vector<SeatFacing> facings;         ///< by local seat, from 1
        std::string emptyText;                   ///< on an empty seat
        std::string headMask;
        std::string readyDigits; ///< the folder of the ready countdown's digits
        int nickLength = 8;      ///< a longer nick is cut, with ".." after it
        std::string_view ringLayer = "view_rings";
        std::string ringFolder;
        core::Size ringSize;
        core::Vec2 ringOffset{}; ///< from the seat's corner, for a ring wider than the seat
        /// The user's own bar, which slides in once the user is seated; none for a table that seats the user on the
        /// cloth with the others.
        std::string_view bottomBar = "view_bottom";
        /// The bar's shade, where it lies under the seats so that the user's own portrait in the bar stays bright
        /// while the bar's controls lie over them: it comes, goes and slides with the bar.
        std::string_view bottomShade;
        /// A seat whose portrait is in the air after the user sat down shows its ring, plate and gift button only
        /// once the portrait is back, so that no seat names a player whose face is still on the way.
        bool platesWaitForPortraits = false;
        /// Only the portraits of the seats taken as the user sits down fly: a seat taken while they are in the air
        /// shows its player at its own place, rather than a face coming in from the middle that nobody sent out.
        bool onlyTakenSeatsFly = false;
        /// As the user stands, his emptied seat waits where he sat while the bar slides away, then moves to its place
        /// on the cloth, shrinking from a little larger than itself.
        bool emptiedSeatLeavesTheBar = false;
        /// A frame drawn over the portrait, which flies with it when the user sits down.
        std::string_view portraitFrame;
    };

    /// What the game's room decides.
    struct Hooks {
        std::function<core::Vec2(int local)> place;
        /// Draws the nodes that only this game's seat has.
        std::function<void(core::DrawingBase& seat, int seatId)> showOwn;
        std::function<bool(int seatId)> saidReady;
        std::function<void(int seatId)> tapped;
        std::function<void()> invite;
        /// The ring has turned while the portraits are away.
        std::function<void()> turned;
        /// One portrait is back on its seat.
        std::function<void(int seatId)> landed;
    };

    SeatViews(Table& table, Talk& talk, Setup setup, Hooks hooks);

    /// Draws every seat from its player.
    void showAll();

    /// Null for a seat that the server may name but the table lacks.
    core::DrawingBase* viewOf(int seatId) const;
    std::optional<core::Rect> rectOf(int seatId) const;

    /// The turn clock around the portrait at a local place.
    HeadProgress& ring(int local) const;

    /// Between hands another player has this long to say ready; the seat counts it down.
    void countDownToReady(int seatId, int seconds);
    void stopCountdown(int seatId);
    /// The seconds the seat has left to say ready, while it counts them.
    std::optional<int> readyLeft(int seatId) const;

    /// Every portrait flies out and back while the ring turns so that the user sits at their own place; a table that
    /// comes back with the user seated is simply turned, with the bottom bar up at once.
    void playSitdownAnim(bool isReconnect);

    /// The portraits are still flying after the user sat down: the seats may yet turn.
    bool moving() const { return !m_flights.empty(); }

    /// Up while the user sits, down while they watch.
    void showBottomBar();

    /// How long a seat shows no head while its player's portrait is on its way, before the stand-in takes its place.
    static constexpr base::Millis kPortraitPatience{3000};

private:
    void build();
    void show(Player& player);
    void face(core::DrawingBase& seat, int local) const;
    void showPortrait(core::DrawingBase& seat, Player& player);
    bool awaitPortrait(int seatId, const std::string& face);
    void showReadiness(core::DrawingBase& seat, const Player& player) const;
    core::Vec2 towardsCentre(core::DrawingBase& head) const;
    void fly(Player& player);
    void land(int seatId);
    void slideBarIn();
    void slideBarOut();
    void emptiedSeatLeaves();
    /// The bar, and its shade where it has one of its own.
    std::vector<core::DrawingBase*> barNodes() const;

    Table& m_table;
    Talk& m_talk;
    Setup m_setup;
    Hooks m_hooks;
    std::map<int, core::DrawingBase*> m_views; ///< by server seat, built once
    std::map<int, int> m_facing;               ///< the local seat each seat is turned for
    std::map<int, HeadProgress*> m_rings;      ///< by local seat
    std::map<int, int> m_readyLeft;            ///< by server seat: the seconds left to say ready
    core::Timer m_readyClock;
    std::set<int> m_flights; ///< by server seat: portraits still in the air after the user sat down
    /// By server seat: the portrait awaited, and the time after which the stand-in shows instead.
    std::map<int, std::pair<std::string, core::Timer>> m_awaited;
    std::map<int, std::string> m_givenUp; ///< by server seat: the portrait that did not come in time
    bool m_barShown = false;
    int m_userSeat = 0;        ///< the server seat where the user was last drawn
    core::Vec2 m_userSeatAt{}; ///< and where
};

} // namespace table
