#pragma once

#include "sandbox/modules/login.h"

namespace sandbox {

/// The list of games that a login is told, and each game's rooms. Both are data: games.json and rooms/ID.json.
class Games : public Module {
public:
    Games(Server& server, Login& login);

    /// The rows of a game's room list, whose columns are that game's own. Null for a game without rooms.
    const Json& roomsOf(int gameId) const;

    /// Lets the game with that id add its head counts to the `onlinenumber` list of "GameServer.load".
    Hook<int, Json&> counting;

private:
    void describe(const WebCall& call, Json& data) const;
    WebReply roomList(const WebCall& call) const;
    WebReply load(const WebCall& call) const;

    Server& m_server;
    const Json m_games;
    Json m_roomLists;
};

} // namespace sandbox
