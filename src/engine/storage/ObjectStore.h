// A named store of keyed values, kept as one file under saves/ in the data folder.
// A value is plain bytes or one AMF3 value. Changes stay in memory until `flush`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Amf3.h"
#include "engine/storage/Files.h"

namespace engine {

class ObjectStore {
public:
    /// An empty store which, when flushed, replaces whatever is stored under that name.
    explicit ObjectStore(std::string_view name);
    /// The stored keys: none for a store never written. A file that is cut short gives what is left of it.
    /// Nothing, and a line on stderr, when the file cannot be read or is no store; `found` says which.
    static std::optional<ObjectStore> open(std::string_view name, files::ReadStatus* found = nullptr);

    const std::string& path() const { return path_; }
    /// The file held something after its last entry that could be read, which was named on stderr and left out.
    bool readInPart() const { return readInPart_; }
    /// In the order in which they were put.
    std::vector<std::string> keys() const;
    bool has(std::string_view key) const { return find(key) != nullptr; }

    /// Null when the key is absent or holds an AMF3 value.
    const Bytes* bytes(std::string_view key) const;
    void putBytes(std::string key, Bytes bytes) { set({std::move(key), Kind::Plain, std::move(bytes)}); }

    /// Reads the key's value into `target` and returns true, unless it is absent or of another type.
    /// Throws when the value is damaged.
    template <class T>
    bool readInto(std::string_view key, T& target) const {
        const Entry* entry = find(key);
        if (!entry || entry->kind != Kind::Amf) return false;
        ByteArray in(entry->value);
        return amf::readInto(in, target);
    }
    /// How much of an entry `take` took.
    enum class Taken { Absent, Whole, InPart };
    /// Reads the key's value into `target` as `readInto` does, and says whether that took the whole entry: `InPart` for
    /// plain bytes, a value of another type, or bytes after the value, which a store of the game's never holds.
    template <class T>
    Taken take(std::string_view key, T& target) const {
        const Entry* entry = find(key);
        if (!entry) return Taken::Absent;
        if (entry->kind != Kind::Amf) return Taken::InPart;
        ByteArray in(entry->value);
        const bool read = amf::readInto(in, target);
        return read && in.bytesAvailable() == 0 ? Taken::Whole : Taken::InPart;
    }
    template <class T>
    void put(std::string key, const T& value) {
        ByteArray out;
        amf::write(out, value);
        set({std::move(key), Kind::Amf, out.bytes()});
    }

    /// Replaces the file. On failure the old one stays.
    bool flush() const;

private:
    enum class Kind { Plain, Amf };
    struct Entry {
        std::string key;
        Kind kind;
        Bytes value;
    };

    const Entry* find(std::string_view key) const;
    void set(Entry entry);

    std::string path_;
    std::vector<Entry> entries_;
    bool readInPart_ = false;
};

}  // namespace engine
