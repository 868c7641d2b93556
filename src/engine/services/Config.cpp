#include "engine/services/Config.h"

#include <pwd.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/core/Faults.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonText.h"

namespace engine {
namespace {

constexpr std::size_t kBackupKeyLength = 24;
constexpr double kLongestTimeoutSeconds = 60;
/// A host name has at most 253 characters, and a port follows it.
constexpr std::size_t kLongestTimeServer = 260;
/// More would only make a date wait longer: each is given its time in turn.
constexpr std::size_t kMostTimeServers = 16;
constexpr std::size_t kLongestLink = 2048;
constexpr std::size_t kLongestFolder = 4096;
/// A login name has at most 32; the id is stored at the head of every backup.
constexpr std::size_t kLongestPlayerId = 64;
/// An unknown entry is quoted on stderr only while its name could be a misspelt one's, and only this many are.
constexpr std::size_t kLongestQuotedName = 40;
constexpr std::size_t kMostQuotedNames = 8;

Config& current() {
    static Config loaded;
    return loaded;
}

/// Why a value may not be taken, or nothing when it may.
template <class Value>
using Check = std::function<std::string(const Value&)>;

/// Every text of the file becomes a path, a name or an address that the system takes up to its first NUL, which would
/// leave another than the one written.
Check<std::string> atMost(std::size_t longest) {
    return [longest](const std::string& text) -> std::string {
        if (contains(text, std::string_view("\0", 1))) return "has a NUL character in it";
        const std::size_t length = utf8Length(text);
        if (length <= longest) return {};
        return fmt::format("is {} characters long, more than the {} it may have", length, longest);
    };
}

Check<std::string> filledAndAtMost(std::size_t longest) {
    return [longest](const std::string& text) { return text.empty() ? "is empty" : atMost(longest)(text); };
}

/// The first text of a list, or address of a map, that fails the check.
template <class Texts>
Check<Texts> eachOf(Check<std::string> check) {
    return [check = std::move(check)](const Texts& texts) -> std::string {
        for (const auto& each : texts) {
            std::string why;
            if constexpr (std::is_same_v<Texts, std::vector<std::string>>) {
                why = check(each);
            } else {
                why = check(each.second);
            }
            if (!why.empty()) return "holds one that " + why;
        }
        return {};
    };
}

std::string notBackupKey(const std::string& key) {
    const bool printable = std::ranges::all_of(key, [](char c) { return c >= ' ' && c <= '~'; });
    return key.size() == kBackupKeyLength && printable ? "" : "is not allowed";
}

/// The entries of one configuration file.
struct Overlay {
    const std::string& path;
    const nlohmann::json& entries;
    /// Every name that `take` was asked for, present or not.
    mutable std::vector<std::string> known{};

    /// The value is never quoted in a report, since one of them is a key.
    template <class Value, class Setting>
    void take(const char* name, Setting& setting, const Check<Value>& check = {}) const {
        known.emplace_back(name);
        if (!entries.contains(name)) return;
        try {
            const auto value = entries.at(name).get<Value>();
            if (std::string why = check ? check(value) : ""; !why.empty()) return say(name, why);
            setting = static_cast<Setting>(value);
        } catch (const nlohmann::json::exception&) {
            say(name, "is of the wrong type");
        }
    }

    void say(std::string_view name, std::string_view what) const {
        reportSkipped(path, fmt::format("{} {}", name, what));
    }
};

void applyOverlay(const Overlay& file, Config& config) {
    file.take("timeServers", config.timeServers, eachOf<std::vector<std::string>>(atMost(kLongestTimeServer)));
    if (const std::size_t servers = config.timeServers.size(); servers > kMostTimeServers) {
        config.timeServers.resize(kMostTimeServers);
        file.say("timeServers",
                 fmt::format("names {} servers: only the first {} are asked", servers, kMostTimeServers));
    }
    file.take<double>("timeTimeoutSeconds", config.timeTimeoutSeconds, [](const double& seconds) {
        return seconds > 0 && seconds <= kLongestTimeoutSeconds ? "" : "is not allowed";
    });
    file.take("links", config.links, eachOf<decltype(config.links)>(atMost(kLongestLink)));
    file.take<std::string>("backupKey", config.backupKey, notBackupKey);
    file.take<double>("backupIdShift", config.backupIdShift,
                      [](const double& shift) { return shift >= 0 && shift <= UINT16_MAX ? "" : "is not allowed"; });
    file.take("servicesFolder", config.servicesFolder, filledAndAtMost(kLongestFolder));
    file.take("playerId", config.playerId, filledAndAtMost(kLongestPlayerId));
}

bool quotable(const std::string& name) {
    return utf8Length(name) <= kLongestQuotedName && std::ranges::none_of(name, [](char c) {
               return static_cast<unsigned char>(c) < ' ' || c == '\x7F' || c == '"';
           });
}

/// An entry the game does not know, as a misspelt name is, would otherwise leave its default in force unseen: all of
/// them are named in one line, with the names that the file may hold.
void sayUnknown(const Overlay& file) {
    std::vector<std::string> quoted;
    std::size_t unknown = 0;
    for (const auto& entry : file.entries.items()) {
        if (std::ranges::find(file.known, entry.key()) != file.known.end()) continue;
        ++unknown;
        if (quoted.size() < kMostQuotedNames && quotable(entry.key())) quoted.push_back('"' + entry.key() + '"');
    }
    if (unknown == 0) return;
    const std::size_t others = unknown - quoted.size();
    std::string names;
    if (quoted.empty()) {
        names = unknown == 1 ? "an entry" : fmt::format("{} entries", unknown);
    } else {
        names = (unknown == 1 ? "the entry " : "the entries ") + join(quoted, ", ");
        if (others > 0) names += fmt::format(" and {} {}", others, others == 1 ? "other" : "others");
    }
    file.say(names, fmt::format("{} not known to the game and {} nothing; the entries it may hold are {}",
                                unknown == 1 ? "is" : "are", unknown == 1 ? "does" : "do", join(file.known, ", ")));
}

}  // namespace

std::string Config::link(std::string_view name) const {
    const auto found = links.find(name);
    return found == links.end() ? std::string() : found->second;
}

Config shippedConfig() {
    Config shipped;
    shipped.timeServers = {"0.pool.ntp.org", "1.pool.ntp.org", "2.pool.ntp.org"};
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_name[0] != '\0') shipped.playerId = user->pw_name;
    return shipped;
}

void loadConfig(Config defaults) {
    current() = std::move(defaults);
    const std::string path = files::dataPath("config.json");
    takeJsonFile(path, limits::kConfig, [&](const nlohmann::json& entries) {
        if (!entries.is_object()) return reportSkipped(path, "not a JSON object");
        const Overlay file{path, entries};
        applyOverlay(file, current());
        sayUnknown(file);
    });
}

const Config& config() {
    return current();
}

}  // namespace engine
