/*
 * Builds the sandbox's parts over one state folder, runs them by polling, and gives modules their
 * shared helpers. startServer() constructs a Server and, if the database proves damaged, sets the
 * file aside and constructs it once more. From then on poll() drives the timers, the web and the
 * hall in that order, so work given to writeLater() runs inside a poll, and a failed write comes
 * round again as a new timer.
 */
#include "sandbox/server.h"

#include "base/files.h"
#include "base/log.h"
#include "sandbox/table/tables.h"

#include <stdexcept>
#include <utility>

namespace sandbox {
namespace {

std::string databaseIn(const std::string& stateFolder) {
    // The folder must be there before the database file can be opened in it.
    if (!base::makeFolders(stateFolder))
        throw std::runtime_error("the sandbox cannot make its folder " + stateFolder);
    return base::joinPath(stateFolder, "sandbox.db");
}

} // namespace

Server::Server(Options given, const base::Clock& time, base::Random chance)
    : options(std::move(given)),
      clock(time),
      random(chance),
      db(base::sql::openOrSetAside(databaseIn(options.stateFolder), "The sandbox's database")),
      files(http, base::joinPath(options.stateFolder, "files"), options.dataFolder) {
    // A constructor that throws gets no destructor call, so the modules are taken down here.
    try {
        addModules(*this);
    } catch (...) {
        // Each module may use those added before it, up to its end.
        while (!m_modules.empty())
            m_modules.pop_back();
        throw;
    }
}

std::unique_ptr<Server> startServer(const Options& options, const base::Clock& clock, base::Random random) {
    try {
        return std::make_unique<Server>(options, clock, random);
    } catch (const base::sql::Error& error) {
        if (!error.damaged())
            throw;
        base::sql::setAside(databaseIn(options.stateFolder), "The sandbox's database", error.what());
    }
    // Outside the try: a second failure goes to the caller, damaged or not.
    return std::make_unique<Server>(options, clock, random);
}

// The last added goes first, since a module may hold references to earlier ones; the vector alone
// promises no such order.
Server::~Server() {
    while (!m_modules.empty())
        m_modules.pop_back();
}

std::string Server::databaseFile() const {
    return base::joinPath(options.stateFolder, "sandbox.db");
}

bool Server::poll() {
    try {
        bool moved = timers.poll();
        // With |= each part is polled even when an earlier one did something, which || would skip.
        moved |= http.poll();
        moved |= hall.poll();
        if (moved)
            changed();
        return moved;
    } catch (const base::sql::Error& error) {
        // A full disk, most often: the line names the file that could not be written.
        throw std::runtime_error(databaseFile() + ": " + error.what());
    }
}

void Server::writeLater(Millis delay, std::string what, std::function<bool()> write, std::function<void()> kept) {
    // A disk that was full has room again soon, most often.
    constexpr Millis kWriteAgain = 5s;
    timers.later(delay, [this, what = std::move(what), write = std::move(write), kept = std::move(kept)]() mutable {
        try {
            base::sql::Transaction together(db);
            const bool wrote = write();
            // The commit comes before kept(), so nobody is told of a write that is then lost.
            together.commit();
            if (wrote)
                kept();
        } catch (const base::sql::Error& error) {
            base::log::warn("The sandbox could not {} now, since {}: {}", what, databaseFile(), error.what());
            writeLater(kWriteAgain, std::move(what), std::move(write), std::move(kept));
        }
    });
}

Json Server::catalogue(const std::string& name) const {
    const std::string path = base::joinPath(options.dataFolder, "scripts/sandbox/" + name + ".json");
    const auto text = base::readFile(path);
    // Stands for a file that cannot be read; the parser is handed the same string for its own
    // reason.
    std::string error = "it cannot be read";
    Json catalogue = text ? Json::parse(*text, &error) : Json();
    if (catalogue.isNull())
        throw std::runtime_error(path + ": " + error);
    return catalogue;
}

void Server::tellBalance(Uid uid) {
    hall.push(uid, wire::BroadcastType::ChipsBought, {{"money", money(uid)}});
}

Chips Server::money(Uid uid) const {
    const Tables* tables = findModule<Tables>();
    const Table* table = tables ? tables->tableOf(uid) : nullptr;
    // With 1000 in the wallet and 200 on the board this gives 800. Without Tables, or at no table,
    // nothing is taken off.
    return wallet.balance(uid) - (table ? table->stakesOnTheBoard(uid) : 0);
}

Uid Server::player() const {
    if (const auto uid = sessions.newest())
        return *uid;
    throw CommandError("nobody has logged in");
}

} // namespace sandbox
