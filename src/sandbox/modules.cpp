/*
 * Adds the modules to the server in an order set by their dependencies: `add` returns a reference
 * to the new module, which is passed to the later modules that need it. The login, games, bots and
 * tables therefore come early, and the games played at the tables follow them. Once the last
 * module is added, the tables restore what they kept.
 */
#include "sandbox/dummy/dummy_game.h"
#include "sandbox/hilo/hilo_game.h"
#include "sandbox/mixed_ten/mixed_ten_game.h"
#include "sandbox/modules/activities.h"
#include "sandbox/modules/cash_points.h"
#include "sandbox/modules/catalogues.h"
#include "sandbox/modules/controls.h"
#include "sandbox/modules/facebook_friends.h"
#include "sandbox/modules/feedback.h"
#include "sandbox/modules/friends.h"
#include "sandbox/modules/games.h"
#include "sandbox/modules/gifts.h"
#include "sandbox/modules/level_rewards.h"
#include "sandbox/modules/login.h"
#include "sandbox/modules/new_player_days.h"
#include "sandbox/modules/notices.h"
#include "sandbox/modules/older_hall.h"
#include "sandbox/modules/payments.h"
#include "sandbox/modules/phone_accounts.h"
#include "sandbox/modules/player_cards.h"
#include "sandbox/modules/profile.h"
#include "sandbox/modules/props.h"
#include "sandbox/modules/redeem_codes.h"
#include "sandbox/modules/relief.h"
#include "sandbox/modules/reports.h"
#include "sandbox/modules/server_environments.h"
#include "sandbox/modules/sign_in.h"
#include "sandbox/modules/tasks.h"
#include "sandbox/modules/updates.h"
#include "sandbox/modules/uploads.h"
#include "sandbox/slave/slave_game.h"
#include "sandbox/table/private_rooms.h"

namespace sandbox {

void addModules(Server& server) {
    server.add<Controls>();
    auto& login = server.add<Login>();
    server.add<PhoneAccounts>(login);
    auto& games = server.add<Games>(login);
    auto& bots = server.add<Bots>();
    // Takes both the games and the bots, so neither of those two may move below this line.
    auto& tables = server.add<Tables>(games, bots);
    auto& rooms = server.add<PrivateRooms>(tables);
    server.add<dummy::DummyGame>(tables);
    server.add<hilo::HiloGame>(tables);
    server.add<slave::SlaveGame>(tables, rooms);
    server.add<mixed_ten::MixedTenGame>(tables);
    server.add<Props>();
    server.add<Gifts>(tables);
    server.add<Relief>();
    server.add<LevelRewards>();
    server.add<Profile>();
    // Kept in a variable because the player cards and the older hall take it further down.
    auto& friends = server.add<Friends>(bots, tables, rooms);
    server.add<PlayerCards>(tables, friends);
    server.add<FacebookFriends>(bots);
    server.add<Catalogues>();
    server.add<Reports>();
    auto& updates = server.add<Updates>();
    server.add<ServerEnvironments>(updates);
    server.add<Payments>();
    server.add<Uploads>(login);
    server.add<Feedback>();
    server.add<NewPlayerDays>(login);
    server.add<RedeemCodes>();
    server.add<SignIn>(login);
    server.add<Tasks>(tables);
    server.add<Notices>();
    server.add<OlderHall>(friends, rooms);
    // Must precede the activities, which hold this reference and credit their diamond rewards
    // through it.
    auto& cashPoints = server.add<CashPoints>();
    server.add<Activities>(login, cashPoints);
    // Stays last, so that the four games above, which were each handed these tables, have been
    // added before anything is restored.
    tables.restoreKept();
}

} // namespace sandbox
