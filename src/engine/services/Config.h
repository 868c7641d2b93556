// What differs between installations: an optional config.json in the data folder, laid over shipped defaults.
//
//     {"timeServers": ["pool.ntp.org", "127.0.0.1:12300"], "timeTimeoutSeconds": 3,
//      "links": {"name": "https://..."}, "backupKey": "24 printable characters.", "backupIdShift": 1234,
//      "servicesFolder": "/some/shared/folder", "playerId": "ada"}
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Config {
    /// "host" or "host:port", asked in turn.
    std::vector<std::string> timeServers{};
    double timeTimeoutSeconds = 3;  ///< For each server.

    /// The addresses behind the title screen's community buttons, by name.
    std::map<std::string, std::string, std::less<>> links{};

    /// Backup files are scrambled with these. Files made with other values cannot be imported.
    std::string backupKey = "v0rTh#ne/Sp4ce+L0g=7qZx!";
    std::uint16_t backupIdShift = 1187;

    /// Where the cloud save, achievements and scores are kept; a relative path lies in the data folder.
    std::string servicesFolder = "services";
    std::string playerId = "player";

    /// Empty when the link has no address.
    std::string link(std::string_view name) const;
};

/// The defaults of a real installation: public time servers, and the login name as the player's id.
Config shippedConfig();

/// Makes `defaults`, overlaid with the data folder's config.json, the configuration. A bad entry is named on stderr
/// and keeps its default; entries of other names, as misspelt ones, are named in one line. Tests pass `Config{}`,
/// which names no time server.
void loadConfig(Config defaults);

/// `Config{}` until one is loaded.
const Config& config();

}  // namespace engine
