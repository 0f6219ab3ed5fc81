#pragma once

/// Messages that the shell sends or that several screens share: core::dispatch(message::Logout{}). A message of one
/// area is declared in that area, in this namespace.
namespace hall::message {

/// The phone has signed in to Facebook, and the web login is on its way.
struct FaceBooklogin {};

/// Asks the program to end this run of the hall and start the next, once the frame is over.
struct Restart {};

/// The player signs out.
struct Logout {};

/// The test-server switcher has put the hall on another network; the test network may be on or off now.
struct NetworkSwitched {};

/// The player has confirmed leaving the app.
struct LobbyExitGame {};

/// A new player has taken the first reward, and is to be shown where to play.
struct showBeginnerHelp {};

} // namespace hall::message
