#pragma once

#include "base/zip.h"
#include "sandbox/kit/hook.h"
#include "sandbox/server.h"

#include <map>
#include <string>
#include <vector>

namespace sandbox {

/// The update server. It finds nothing newer for a branch until something is offered for it. The salt in
/// updates.json is the client's "updateSalt".
class Updates : public Module {
public:
    explicit Updates(Server& server);

    /// The reply to every query of a branch ("tressik_hall_0") that reports a version below its `targetVersion`.
    void offer(const std::string& branchSign, Json reply);

    /// An archive that is served, with what the update server says of it.
    struct Archive {
        std::string name;
        std::string url;
        std::string md5;
        std::int64_t size = 0;
    };

    /// Packs the files as the archive that leads a branch ("0" for the hall, or a game's id) from `from` to `to`, and
    /// offers it: as a patch, or as the full package when `from` is 100. `hallNeeded` is the lowest hall version.
    Archive publish(const std::string& branch, int from, int to, const std::vector<base::zip::Entry>& files,
                    int hallNeeded = 0);

    /// Whether anything is offered for the game's package.
    bool serves(int gameId) const;

    /// Serves bytes as they are, for an archive that is damaged on purpose.
    Archive serve(const std::string& name, const std::string& bytes);

    /// Every version query, with the path it was sent to.
    Hook<const std::string&> queried;

private:
    struct Package {
        std::string path;
        int version = 0;
    };

    /// False when the package cannot be kept.
    bool packWhenAsked(std::string_view branchSign);
    std::vector<base::zip::Entry> packageFiles(const std::string& path, int version) const;
    bool isSigned(base::FormFields query) const;
    Json replyTo(base::FormFields query) const;

    Server& m_server;
    const std::string m_salt;
    Json m_offers;
    std::map<std::string, Package> m_unpacked; ///< the games offered whole and not packed yet, by branch
};

} // namespace sandbox
