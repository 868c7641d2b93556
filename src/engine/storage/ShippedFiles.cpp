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
#include <limits>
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
/// Far above the list of the game's some 900 files, which takes 70 KB.
constexpr off_t kLongestList = 16 << 20;

struct Listed {
    std::string path;
    std::uint64_t size = 0;
    std::uint64_t checksum = 0;
};

/// The whole of a file that is a regular file of `size` bytes, or the reason why not.
struct Contents {
    std::string bytes;
    std::string whyNot;
    off_t size = 0;
};

Contents contentsOf(const std::string& path, off_t largest) {
    Contents read;
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat about {};
    if (file < 0) {
        read.whyNot = errno == ENOENT ? "it is missing" : fmt::format("it cannot be read: {}", std::strerror(errno));
        return read;
    }
    if (::fstat(file, &about) != 0 || !S_ISREG(about.st_mode)) {
        ::close(file);
        read.whyNot = "it is no plain file";
        return read;
    }
    read.size = about.st_size;
    if (about.st_size <= largest) {
        read.bytes.resize(static_cast<std::size_t>(about.st_size));
        std::size_t got = 0;
        while (got < read.bytes.size()) {
            const ssize_t now = ::read(file, read.bytes.data() + got, read.bytes.size() - got);
            if (now < 0 && errno == EINTR) continue;
            if (now <= 0) {
                read.whyNot = fmt::format("it cannot be read: {}", now < 0 ? std::strerror(errno) : "it ended early");
                break;
            }
            got += static_cast<std::size_t>(now);
        }
    }
    ::close(file);
    return read;
}

std::string entryLine(const Listed& file) {
    return fmt::format("{} {} {}\n", checksumText(file.checksum), file.size, file.path);
}

std::uint64_t hexNumber(const std::string& text) {
    if (text.size() != 16 || text.find_first_not_of("0123456789abcdef") != std::string::npos) {
        throw std::invalid_argument(text);
    }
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
        try {
            file.checksum = hexNumber(checksum);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        files.push_back(std::move(file));
    }
    if (files.size() != count) return std::nullopt;
    return files;
}

/// Why the file is not the one listed, or nothing when it is.
std::string wrongWith(const std::string& path, const Listed& listed) {
    const Contents read = contentsOf(path, static_cast<off_t>(listed.size));
    if (!read.whyNot.empty()) return read.whyNot;
    const auto size = static_cast<std::uint64_t>(read.size);
    if (size < listed.size) return fmt::format("it is cut short, to {} of its {} bytes", size, listed.size);
    if (size > listed.size) return fmt::format("it is {} bytes, and the game was built with {}", size, listed.size);
    if (checksumOf(read.bytes) != listed.checksum) return "it differs from the file that the game was built with";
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
        const Contents read = contentsOf(folder + "/" + file.path, std::numeric_limits<off_t>::max());
        if (!read.whyNot.empty()) throw std::runtime_error(file.path + ": " + read.whyNot);
        file.size = read.bytes.size();
        file.checksum = checksumOf(read.bytes);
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
    const Contents read = contentsOf(list, kLongestList);
    if (!read.whyNot.empty() || read.size > kLongestList) {
        return Damage{list, read.whyNot == "it is missing" ? "the list of the game's files is missing"
                                                           : "the list of the game's files cannot be read"};
    }
    const std::optional<std::vector<Listed>> files = parsedList(read.bytes);
    if (!files) return Damage{list, "the list of the game's files is damaged"};

    std::vector<std::string> wrong(files->size());
    parallelFor(static_cast<int>(files->size()),
                [&](int i) { wrong[i] = wrongWith(folder + "/" + (*files)[i].path, (*files)[i]); });
    std::optional<Damage> first;
    for (std::size_t i = 0; i < files->size(); ++i) {
        if (wrong[i].empty()) continue;
        if (first) {
            ++first->others;
        } else {
            first = Damage{folder + "/" + (*files)[i].path, wrong[i]};
        }
    }
    return first;
}

}  // namespace engine::shipped
