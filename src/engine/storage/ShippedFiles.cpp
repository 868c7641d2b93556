#include "engine/storage/ShippedFiles.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/core/Checksum.h"
#include "engine/core/Parallel.h"

namespace engine::shipped {
namespace {

constexpr std::string_view kFirstLine = "vorthane shipped files 1\n";
/// The list's last line: how many files it names, and the checksum of all the lines before it, so that a list cut short
/// or damaged is told from one that names fewer files.
constexpr std::string_view kLastWord = "end";
/// Far above the list of the game's some 900 files, which takes under 50 KB.
constexpr std::uint64_t kLongestList = 16 << 20;

struct Listed {
    std::string path;
    std::uint64_t size = 0;
    std::uint64_t checksum = 0;
};

/// An open file, closed when this ends, or the reason why it cannot be read.
class OpenFile {
public:
    explicit OpenFile(const std::string& path) : file_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
        struct stat about {};
        if (file_ < 0) {
            error_ = errno;
            whyNot_ = errno == ENOENT || errno == ENOTDIR ? "it is missing"
                                                          : fmt::format("it cannot be read: {}", std::strerror(errno));
        } else if (::fstat(file_, &about) != 0 || !S_ISREG(about.st_mode)) {
            whyNot_ = "it is no plain file";
        } else {
            size_ = static_cast<std::uint64_t>(about.st_size);
        }
    }
    ~OpenFile() {
        if (file_ >= 0) ::close(file_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    const std::string& whyNot() const { return whyNot_; }
    /// The system would not let it be opened.
    bool denied() const { return error_ == EACCES || error_ == EPERM; }
    const char* systemReason() const { return std::strerror(error_); }
    std::uint64_t size() const { return size_; }

    /// Hands each piece of it to `use` as it is read; false, with the reason, when reading fails.
    bool readEach(const std::function<void(std::string_view)>& use) {
        // Small enough to stay in the cache while it is summed, and to come from the thread's own heap.
        constexpr std::size_t kPiece = 64 << 10;
        std::vector<char> piece(kPiece);
        for (std::uint64_t left = size_; left > 0;) {
            const ssize_t got = ::read(file_, piece.data(), kPiece);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                whyNot_ = fmt::format("it cannot be read: {}", got < 0 ? std::strerror(errno) : "it ended early");
                return false;
            }
            use({piece.data(), static_cast<std::size_t>(got)});
            left -= std::min(left, static_cast<std::uint64_t>(got));
        }
        return true;
    }

private:
    int file_;
    std::string whyNot_;
    int error_ = 0;  ///< Why it could not be opened.
    std::uint64_t size_ = 0;
};

/// The size and checksum of what a file holds, or the reason why they cannot be had.
struct Summed {
    std::uint64_t size = 0;
    std::uint64_t checksum = 0;
    std::string whyNot;
    bool denied = false;
};

/// Its checksum is taken only when its size is `expected`, or when nothing is expected.
Summed summed(const std::string& path, std::optional<std::uint64_t> expected = std::nullopt) {
    OpenFile file(path);
    Summed result{file.size(), 0, file.whyNot(), file.denied()};
    if (!result.whyNot.empty() || (expected && *expected != file.size())) return result;
    Checksum sum;
    if (!file.readEach([&](std::string_view piece) { sum.add(piece); })) result.whyNot = file.whyNot();
    result.checksum = sum.value();
    return result;
}

std::string entryLine(const Listed& file) {
    return fmt::format("{} {} {}\n", checksumText(file.checksum), file.size, file.path);
}

/// A checksum as `checksumText` writes it, or nothing.
std::optional<std::uint64_t> checksumRead(const std::string& text) {
    if (text.size() != 16 || text.find_first_not_of("0123456789abcdef") != std::string::npos) return std::nullopt;
    return std::stoull(text, nullptr, 16);
}

/// The files that the list names, or nothing when it is damaged.
std::optional<std::vector<Listed>> parsedList(const std::string& text) {
    const std::size_t lastLine = text.rfind('\n', text.size() >= 2 ? text.size() - 2 : 0);
    if (!text.starts_with(kFirstLine) || !text.ends_with('\n') || lastLine == std::string::npos) return std::nullopt;
    const std::string_view body = std::string_view(text).substr(0, lastLine + 1);
    std::istringstream last(text.substr(lastLine + 1));
    std::string word, sum;
    std::size_t count = 0;
    if (!(last >> word >> count >> sum) || word != kLastWord || sum != checksumText(checksumOf(body))) {
        return std::nullopt;
    }
    std::vector<Listed> files;
    std::istringstream lines{std::string(body.substr(kFirstLine.size()))};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        Listed file;
        std::string checksum;
        if (!(fields >> checksum >> file.size) || fields.get() != ' ') return std::nullopt;
        std::getline(fields, file.path);
        const std::optional<std::uint64_t> read = checksumRead(checksum);
        if (!read) return std::nullopt;
        file.checksum = *read;
        files.push_back(std::move(file));
    }
    if (files.size() != count) return std::nullopt;
    return files;
}

/// Why the file is not the one listed, or nothing when it is.
Damage wrongWith(const std::string& path, const Listed& listed) {
    const Summed read = summed(path, listed.size);
    if (!read.whyNot.empty()) return {.file = path, .reason = read.whyNot, .denied = read.denied};
    if (read.size < listed.size) {
        return {path, fmt::format("it is cut short, to {} of its {} bytes", read.size, listed.size)};
    }
    if (read.size > listed.size) {
        return {path, fmt::format("it is {} bytes, and the game was built with {}", read.size, listed.size)};
    }
    if (read.checksum != listed.checksum) return {path, "it differs from the file that the game was built with"};
    return {};
}

std::string withoutClosingSlash(const std::string& folder) {
    std::filesystem::path path = std::filesystem::path(folder).lexically_normal();
    return (path.has_filename() ? path : path.parent_path()).string();
}

}  // namespace

std::string listOf(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<Listed> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string path = entry.path().lexically_relative(folder).generic_string();
        if (path.find('\n') != std::string::npos) throw std::runtime_error(path + ": a file's name holds a new line");
        files.push_back({path});
    }
    std::ranges::sort(files, {}, &Listed::path);
    std::string list(kFirstLine);
    for (Listed& file : files) {
        const Summed read = summed(folder + "/" + file.path);
        if (!read.whyNot.empty()) throw std::runtime_error(file.path + ": " + read.whyNot);
        file.size = read.size;
        file.checksum = read.checksum;
        list += entryLine(file);
    }
    return list + fmt::format("{} {} {}\n", kLastWord, files.size(), checksumText(checksumOf(list)));
}

std::string listPath(const std::string& folder) {
    return withoutClosingSlash(folder) + ".list";
}

std::optional<Damage> damageTo(const std::string& assets) {
    const std::string folder = withoutClosingSlash(assets);
    const std::string list = listPath(folder);
    OpenFile file(list);
    std::string text;
    if (file.whyNot().empty() && file.size() <= kLongestList) {
        text.reserve(file.size());
        file.readEach([&](std::string_view piece) { text += piece; });
    }
    if (file.whyNot() == "it is missing") return Damage{list, "the list of the game's files is missing"};
    if (file.denied()) {
        return Damage{.file = list,
                      .reason = fmt::format("the list of the game's files cannot be read: {}", file.systemReason()),
                      .denied = true};
    }
    if (!file.whyNot().empty() || file.size() > kLongestList) {
        return Damage{list, "the list of the game's files cannot be read"};
    }
    const std::optional<std::vector<Listed>> files = parsedList(text);
    if (!files) return Damage{list, "the list of the game's files is damaged"};

    std::vector<Damage> wrong(files->size());
    parallelFor(static_cast<int>(files->size()),
                [&](int i) { wrong[i] = wrongWith(folder + "/" + (*files)[i].path, (*files)[i]); });
    std::optional<Damage> first;
    for (const Damage& each : wrong) {
        if (each.reason.empty()) continue;
        if (first) {
            ++first->others;
            first->denied = first->denied && each.denied;
        } else {
            first = each;
        }
    }
    return first;
}

}  // namespace engine::shipped
