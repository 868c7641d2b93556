#include "support/HostileFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace {

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

std::string BigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string Chunk(std::string_view type, std::string_view data) {
    const std::string typed = std::string(type) + std::string(data);
    return BigEndian(static_cast<std::uint32_t>(data.size())) + typed + BigEndian(Crc32(typed));
}

/// A deflate stream written a bit at a time, the first bit of each byte the lowest.
struct DeflateBits {
    std::string bytes;
    int used = 8;

    void put(unsigned bit) {
        if (used == 8) {
            bytes.push_back(0);
            used = 0;
        }
        bytes.back() = static_cast<char>(static_cast<unsigned char>(bytes.back()) | (bit & 1) << used++);
    }
    /// Huffman codes go in with their highest bit first.
    void code(unsigned value, int length) {
        for (int bit = length - 1; bit >= 0; --bit) put(value >> bit);
    }
};

/// Zero bytes in a block of the fixed codes: a literal 0, then copies of 258 bytes from one back. The stream stops
/// before its end, as a cut file does.
std::string DeflatedZeros(int copies) {
    constexpr unsigned kLiteralZero = 0b00110000;
    constexpr unsigned kLength258 = 0b11000101;
    DeflateBits bits;
    bits.put(0);  // not the last block
    bits.put(1);  // fixed codes
    bits.put(0);
    bits.code(kLiteralZero, 8);
    for (int i = 0; i < copies; ++i) {
        bits.code(kLength258, 8);
        bits.code(0, 5);  // from one byte back
    }
    return "\x78\x01" + bits.bytes;
}

}  // namespace

std::string OneBitPng(std::uint32_t side) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    constexpr char kOneBitGrey[] = {1, 0, 0, 0, 0};
    const std::string header = BigEndian(side) + BigEndian(side) + std::string(kOneBitGrey, sizeof kOneBitGrey);
    constexpr int kCopies = 200;
    return std::string(kSignature) + Chunk("IHDR", header) + Chunk("IDAT", DeflatedZeros(kCopies));
}

void MakePipe(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("cannot make the pipe " + path);
}

void Lengthen(const std::string& path, std::uint64_t bytes) {
    if (::truncate(path.c_str(), static_cast<off_t>(bytes)) != 0) throw std::runtime_error("cannot lengthen " + path);
}
