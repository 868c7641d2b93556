#include "engine/storage/Drafts.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cstdint>
#include <ctime>
#include <filesystem>

#include "engine/core/Faults.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileRead.h"
#include "engine/storage/Paths.h"

namespace engine::files {
namespace {

bool isDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
}

bool isMark(std::string_view text) {
    constexpr std::size_t kDigits = 16;
    const auto hex = [](char letter) { return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'f'); };
    if (text.size() < kDigits || !std::ranges::all_of(text.substr(0, kDigits), hex)) return false;
    const std::string_view process = text.substr(kDigits);
    return process.empty() || (process.starts_with('p') && isDigits(process.substr(1)));
}

}  // namespace

std::string writerMark() {
    std::array<char, 256> host{};
    ::gethostname(host.data(), host.size() - 1);
    // Two machines may well share a name and a home's path, as two installs left at their defaults do; the id that
    // the system gives each installation tells them apart where it is there.
    constexpr std::size_t kLongestMachineId = 64;
    const ReadResult machine = read("/etc/machine-id", kLongestMachineId);
    const std::string folder = currentDataFolder();
    const std::string place = realPlace(folder);
    std::uint64_t hash = 14695981039346656037ULL;
    for (const std::string& part : {std::string(host.data()), machine.content, place.empty() ? folder : place}) {
        for (const char letter : part + '\n') {
            hash ^= static_cast<unsigned char>(letter);
            hash *= 1099511628211ULL;
        }
    }
    std::string mark = fmt::format("{:016x}", hash);
    if (dataFolderUse() != FolderUse::Own) mark += fmt::format("p{}", ::getpid());
    return mark;
}

std::string ownDraft(const std::string& place, const std::string& mark) {
    return place + "." + mark + std::string(kDraftEnding);
}

std::string heldDraft(const std::string& place, const std::string& mark, int number) {
    return fmt::format("{}.{}.{}{}", place, mark, number, kDraftEnding);
}

DraftOf draftOf(std::string_view name, std::string_view target, std::string_view mark) {
    if (target.starts_with('*')) {
        const std::string ending = std::string(target.substr(1)) + std::string(kDraftEnding);
        return name.size() > ending.size() && name.ends_with(ending) ? DraftOf::OfWrite : DraftOf::None;
    }
    if (!name.starts_with(target) || !name.ends_with(kDraftEnding)) return DraftOf::None;
    std::string_view middle = name.substr(target.size(), name.size() - target.size() - kDraftEnding.size());
    if (middle.empty()) return DraftOf::OfWrite;
    if (!middle.starts_with('.')) return DraftOf::None;
    middle.remove_prefix(1);
    // The writer's mark, and the number of a held draft.
    const std::size_t dot = middle.find('.');
    const std::string_view writer = middle.substr(0, dot);
    if (!isMark(writer) || (dot != std::string_view::npos && !isDigits(middle.substr(dot + 1)))) return DraftOf::None;
    return writer == mark ? DraftOf::ThisWriter : DraftOf::AnotherWriter;
}

void removeDrafts(const std::string& folder, const std::vector<std::string>& targets,
                  const std::vector<std::string>& takenIn) {
    // The lock covers only what lies in the data folder. A folder elsewhere, as a synchronised one named in the
    // configuration or linked in, may be shared with other machines, and a draft there may be another game's write in
    // flight: such a write touches its draft to the end, which comes within seconds, so one left untouched for a day
    // is a write that was stopped, whatever another machine's clock says. Another writer's draft may be in flight
    // anywhere; this one's are not, since it holds the data folder.
    constexpr std::time_t kLongestWrite = 24 * 60 * 60;
    const std::string place = realPlace(folder), data = realPlace(currentDataFolder());
    const bool guarded = !place.empty() && (place == data || inside(place, data));
    const std::time_t now = std::time(nullptr);
    const std::string mark = writerMark();
    for (const std::string& name : list(folder)) {
        for (const std::string& target : targets) {
            const DraftOf whose = draftOf(name, target, mark);
            if (whose == DraftOf::None) continue;
            if (whose == DraftOf::ThisWriter && std::ranges::find(takenIn, target) != takenIn.end()) break;
            const std::string path = folder + "/" + name;
            struct stat about {};
            const bool stopped = ::lstat(path.c_str(), &about) == 0 && now - about.st_mtime > kLongestWrite;
            const bool goes = whose == DraftOf::ThisWriter || (whose == DraftOf::OfWrite && guarded) || stopped;
            if (S_ISREG(about.st_mode) && goes && ::unlink(path.c_str()) == 0) {
                reportTidied(path, "removed, a draft that a write stopped before its end left behind");
            }
            break;
        }
    }
}

std::string draftFor(const std::string& path) {
    return ownDraft(placeToWrite(path), writerMark());
}

std::vector<std::string> draftsLeft(const std::string& path) {
    const std::string place = placeToWrite(path);
    const std::filesystem::path whole(place);
    const std::string folder = whole.has_parent_path() ? whole.parent_path().string() : ".";
    const std::string target = whole.filename().string(), mark = writerMark();
    std::vector<std::string> left;
    for (const std::string& name : list(folder)) {
        if (draftOf(name, target, mark) == DraftOf::ThisWriter) left.push_back(folder + "/" + name);
    }
    return left;
}

}  // namespace engine::files
