#pragma once

#include "sandbox/hall/hall_server.h"
#include "sandbox/kit/console.h"
#include "sandbox/store/bag.h"
#include "sandbox/store/wallet.h"
#include "sandbox/web/file_host.h"
#include "sandbox/web/web_api.h"

#include <memory>
#include <string>
#include <vector>

namespace sandbox {

struct Options {
    /// The data tree. The catalogues lie in its scripts/sandbox.
    std::string dataFolder;

    /// Where accounts and uploads are kept; it is made when missing.
    std::string stateFolder;

    // 0 takes a free port.
    int webPort = 0;
    int hallPort = 0;
};

/// One area of the service. Its constructor takes the Server and adds its tables, methods, packets and commands.
class Module {
public:
    Module() = default;
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    virtual ~Module() = default;
};

/// The local stand-in for the web API, the hall socket and the update server. It listens on the loopback address,
/// has no thread, and takes all its time and chance from what it is given. docs/sandbox.md says how to add to it.
class Server {
public:
    /// Throws when a port, the state folder or a catalogue cannot be had, and a damaged base::sql::Error when the
    /// database holds a table of another shape: startServer() deals with that.
    Server(Options options, const base::Clock& clock, base::Random random);
    ~Server();

    /// The client's "server" setting.
    std::string url() const { return http.url(""); }

    /// Does whatever is due, and tells whether there was anything.
    bool poll();

    /// After a poll that did something: what is kept as it changes is written then, once for all that changed.
    Hook<> changed;

    template <class M, class... Args>
    M& add(Args&&... args) {
        auto module = std::make_unique<M>(*this, std::forward<Args>(args)...);
        return static_cast<M&>(*m_modules.emplace_back(std::move(module)));
    }

    /// For tests and tools. A module is handed the modules that it needs when it is added.
    template <class M>
    M& module() {
        if (M* found = findModule<M>())
            return *found;
        throw std::logic_error("the sandbox has no such module");
    }

    /// A module that may not have been added.
    template <class M>
    M* findModule() const {
        for (const auto& each : m_modules) {
            if (auto* found = dynamic_cast<M*>(each.get()))
                return found;
        }
        return nullptr;
    }

    /// Reads assets/sandbox/NAME.json, as the build copied it. Throws when it is missing or is not JSON.
    Json catalogue(const std::string& name) const;

    /// Whom the console's commands are about: who logged in last. Throws a CommandError before any login.
    Uid player() const;

    /// Sets the chips on the player's screen to the wallet's, without a notice: for a change that no answer reports.
    void tellBalance(Uid uid);

    /// Writes, after the delay, in one transaction: `write` tells whether it wrote, and `kept` follows once that is
    /// committed. A database that cannot keep it, as on a full disk, keeps none of it: a line names the file and the
    /// whole is tried again a few seconds later. For what a timer writes, which no answer can report as refused.
    void writeLater(Millis delay, std::string what, std::function<bool()> write, std::function<void()> kept);

    /// The player's money as every answer and push reports it: the wallet less the stakes that the round under way
    /// holds on a board, which his screen took from his chips as he placed them and the wallet pays out or keeps only
    /// as the round ends.
    Chips money(Uid uid) const;

    const Options options;
    /// `sandbox.db` in the state folder.
    std::string databaseFile() const;
    const base::Clock& clock;
    base::Random random;
    Timers timers{clock};
    Console console;
    Faults faults;

    base::sql::Database db;
    Accounts accounts{db, clock};
    Wallet wallet{db, clock};
    Bag bag{db};
    Sessions sessions{db, random.fork()};

    HttpRouter http{options.webPort, faults, timers};
    FileHost files;
    WebApi web{http, db, sessions, clock, databaseFile()};
    HallServer hall{options.hallPort, sessions, faults, timers};

private:
    std::vector<std::unique_ptr<Module>> m_modules;
};

/// A server over the state folder. A database whose tables have another shape than the modules declare is set aside
/// and the server built again over a new one, as a damaged one is.
std::unique_ptr<Server> startServer(const Options& options, const base::Clock& clock, base::Random random);

/// Adds every module, each after those that it uses.
void addModules(Server& server);

} // namespace sandbox
