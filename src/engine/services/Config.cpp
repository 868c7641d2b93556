#include "engine/services/Config.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Faults.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonText.h"

namespace engine {
namespace {

constexpr std::size_t kBackupKeyLength = 24;
constexpr double kLongestTimeoutSeconds = 60;

Config& current() {
    static Config loaded;
    return loaded;
}

bool isBackupKey(const std::string& key) {
    return key.size() == kBackupKeyLength && std::ranges::all_of(key, [](char c) { return c >= ' ' && c <= '~'; });
}

/// The entries of one configuration file.
struct Overlay {
    const std::string& path;
    const nlohmann::json& entries;

    /// The value is never quoted in a report, since one of them is a key.
    template <class Value, class Setting>
    void take(const char* name, Setting& setting, bool (*isValid)(const Value&) = nullptr) const {
        if (!entries.contains(name)) return;
        try {
            const auto value = entries.at(name).get<Value>();
            if (isValid && !isValid(value)) return reportSkipped(path, std::string(name) + " is not allowed");
            setting = static_cast<Setting>(value);
        } catch (const nlohmann::json::exception&) {
            reportSkipped(path, std::string(name) + " is of the wrong type");
        }
    }
};

void applyOverlay(const Overlay& file, Config& config) {
    const auto notEmpty = [](const std::string& text) { return !text.empty(); };
    file.take<std::vector<std::string>>("timeServers", config.timeServers);
    file.take<double>("timeTimeoutSeconds", config.timeTimeoutSeconds,
                      [](const double& seconds) { return seconds > 0 && seconds <= kLongestTimeoutSeconds; });
    file.take<decltype(config.links)>("links", config.links);
    file.take<std::string>("backupKey", config.backupKey, isBackupKey);
    file.take<double>("backupIdShift", config.backupIdShift,
                      [](const double& shift) { return shift >= 0 && shift <= UINT16_MAX; });
    file.take<std::string>("servicesFolder", config.servicesFolder, notEmpty);
    file.take<std::string>("playerId", config.playerId, notEmpty);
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
    const files::ReadResult file = files::read(path, limits::kConfig);
    if (file.status == files::ReadStatus::Missing) return;
    if (!file) return reportSkipped(path, file.reason);

    nlohmann::json entries;
    std::string reason;
    if (!parseJson(file.content, entries, reason)) return reportSkipped(path, reason);
    if (!entries.is_object()) return reportSkipped(path, "not a JSON object");
    applyOverlay({path, entries}, current());
}

const Config& config() {
    return current();
}

}  // namespace engine
