// The file is a signature and then, for each entry: its key as UTF, its kind as a byte, a 32-bit size and the value.
#include "engine/storage/ObjectStore.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Faults.h"
#include "engine/storage/Files.h"
#include "engine/storage/OutsideFile.h"

namespace engine {
namespace {

constexpr std::string_view kSignature = "VTSTORE1";

/// The game's stores hold at most nine entries, each written once. Without a bound, a file of tiny entries would be
/// hundreds of megabytes in memory, and checking each new name against the others would take hours.
constexpr std::size_t kMostEntries = 64;

}  // namespace

ObjectStore::ObjectStore(std::string_view name)
    : path_(files::dataPath(std::string(files::kSavesFolder) + "/" + std::string(name) + ".store")) {}

std::optional<ObjectStore> ObjectStore::open(std::string_view name, files::ReadStatus* found) {
    ObjectStore store(name);
    const files::ReadStatus status = takeFile(store.path_, limits::kSave, [&](const std::string& content) {
        ByteArray in(toBytes(content));
        if (in.readUTFBytes(kSignature.size()) != kSignature) throw StreamError("not one of the game's files");
        while (in.bytesAvailable() > 0) {
            const std::size_t at = in.position();
            std::string key = in.readUTF();
            // The game names every entry once. A run of zero bytes reads as nameless entries of seven bytes each,
            // which would cost far more than their bytes; what follows is no entry of the game's.
            // The entries before are used, so the file was not skipped.
            if (key.empty() || store.find(key)) {
                store.readInPart_ = true;
                reportPartial(store.path_, fmt::format("from byte {} on it holds no entries of the game's, so it is "
                                                       "read up to there",
                                                       at + 1));
                break;
            }
            if (store.entries_.size() == kMostEntries) {
                store.readInPart_ = true;
                reportPartial(store.path_, fmt::format("from byte {} on it holds more entries than any store of the "
                                                       "game's ({} at most), so it is read up to there",
                                                       at + 1, kMostEntries));
                break;
            }
            const Kind kind = in.readBoolean() ? Kind::Amf : Kind::Plain;
            const std::size_t size = in.readUnsignedInt();
            store.entries_.push_back({std::move(key), kind, in.readBytes(std::min(size, in.bytesAvailable()))});
        }
    });
    if (found) *found = status;
    if (status == files::ReadStatus::Ok || status == files::ReadStatus::Missing) return store;
    return std::nullopt;
}

std::vector<std::string> ObjectStore::keys() const {
    std::vector<std::string> keys;
    for (const Entry& entry : entries_) keys.push_back(entry.key);
    return keys;
}

const Bytes* ObjectStore::bytes(std::string_view key) const {
    const Entry* entry = find(key);
    return entry && entry->kind == Kind::Plain ? &entry->value : nullptr;
}

const ObjectStore::Entry* ObjectStore::find(std::string_view key) const {
    const auto found = std::ranges::find(entries_, key, &Entry::key);
    return found == entries_.end() ? nullptr : &*found;
}

void ObjectStore::set(Entry entry) {
    std::erase_if(entries_, [&](const Entry& other) { return other.key == entry.key; });
    entries_.push_back(std::move(entry));
}

bool ObjectStore::flush() const {
    ByteArray out;
    out.writeUTFBytes(kSignature);
    for (const Entry& entry : entries_) {
        out.writeUTF(entry.key);
        out.writeBoolean(entry.kind == Kind::Amf);
        out.writeUnsignedInt(static_cast<std::uint32_t>(entry.value.size()));
        out.writeBytes(entry.value);
    }
    return readsBack(path_, out.bytes().size(), limits::kSave) && files::write(path_, toContent(out.bytes()));
}

}  // namespace engine
