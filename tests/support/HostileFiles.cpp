/*
 * Builds small, odd media files in memory, byte by byte, and two odd files on disk. The PNG and
 * JPEG makers wrap hand-written compressed data in the chunks or segments of their format, with
 * lengths and checksums that hold, so that a decoder gets past the framing to the sizes in the
 * header. The results are the same on every call.
 */
#include "support/HostileFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace {

// The checksum PNG asks for, a bit at a time. `0 - (crc & 1)` is all ones after a set low bit and
// 0 otherwise, so the polynomial is mixed in only when a set bit is shifted out.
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

// The length counts the data alone, while the checksum covers the type and the data.
std::string Chunk(std::string_view type, std::string_view data) {
    const std::string typed = std::string(type) + std::string(data);
    return BigEndian(static_cast<std::uint32_t>(data.size())) + typed + BigEndian(Crc32(typed));
}

/// A deflate stream written a bit at a time, the first bit of each byte the lowest.
struct DeflateBits {
    std::string bytes;
    // Bits taken in the last byte; 8 at the start, so that the first `put` opens a byte.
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
        // `put` keeps only the lowest bit of what it is given, so the shifted value needs no mask
        // here.
        for (int bit = length - 1; bit >= 0; --bit) put(value >> bit);
    }
};

/// Zero bytes in a block of the fixed codes: a literal 0, then copies of 258 bytes from one back. The stream stops
/// before its end, as a cut file does.
std::string DeflatedZeros(int copies) {
    // The fixed codes of the literal 0 and of the length 258, which takes no extra bits. A copy so
    // costs 13 bits with its distance: 200 copies make 3 + 8 + 2600 bits, or 327 bytes, that
    // unpack to 51,601 zeros.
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
    return OneBitPng(side, side);
}

std::string OneBitPng(std::uint32_t width, std::uint32_t height) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    // Bit depth 1, then 0 for greyscale, compression, filter and interlacing. The size is passed
    // along with it below, as the zeros would end a C string.
    constexpr char kOneBitGrey[] = {1, 0, 0, 0, 0};
    const std::string header = BigEndian(width) + BigEndian(height) + std::string(kOneBitGrey, sizeof kOneBitGrey);
    constexpr int kCopies = 200;
    return std::string(kSignature) + Chunk("IHDR", header) + Chunk("IDAT", DeflatedZeros(kCopies));
}

void MakePipe(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // `mkfifo` refuses a path that already exists, so a second call for the same path throws.
    if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("cannot make the pipe " + path);
}

namespace {

std::string Segment(unsigned char marker, std::string_view body) {
    // A JPEG segment's length counts its own two bytes but not the marker, so a body may hold at
    // most 65,533 bytes.
    const auto length = static_cast<std::uint16_t>(body.size() + 2);
    return std::string{'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8), static_cast<char>(length)} +
           std::string(body);
}

std::string LittleEndian(std::uint32_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text.push_back(static_cast<char>(value >> (8 * i)));
    return text;
}

}  // namespace

std::string ManyScanJpeg(std::uint16_t width, std::uint16_t height, int scans) {
    const auto pair = [](std::uint16_t value) {
        return std::string{static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    // One component; one Huffman code, of one bit, for the longest run of empty blocks that a code can start.
    const std::string quantised = Segment(0xDB, std::string(1, '\0') + std::string(64, '\1'));
    // A progressive frame gives the height before the width. The explicit length of 4 keeps the
    // zero at the literal's end.
    const std::string frame = Segment(0xC2, "\x08" + pair(height) + pair(width) + std::string("\x01\x01\x11\x00", 4));
    // The code's symbol 0xE0 starts a run of 16,384 empty blocks plus the number in the 14 bits
    // after it; with all of them set that is 32,767.
    const std::string codes = Segment(0xC4, "\x10\x01" + std::string(15, '\0') + "\xE0");
    constexpr int kLongestRun = 32767;
    // Blocks are 8 x 8 pixels, with partial ones counted whole: 4000 x 4000 gives 250,000 blocks,
    // hence 8 runs of 15 bits, or 15 bytes a scan.
    const int blocks = ((width + 7) / 8) * ((height + 7) / 8);
    std::string bits;
    for (int run = 0; run < (blocks + kLongestRun - 1) / kLongestRun; ++run) bits += "0" + std::string(14, '1');
    // Fills the last byte with ones, and adds nothing when it is already full: one run of 15 bits
    // gets one more and becomes 7F FF.
    bits.append((8 - bits.size() % 8) % 8, '1');
    std::string coded;
    for (std::size_t at = 0; at < bits.size(); at += 8) {
        coded.push_back(static_cast<char>(std::stoi(bits.substr(at, 8), nullptr, 2)));
        // A 0xFF within coded data would be read as the start of a marker unless a zero follows
        // it.
        if (coded.back() == '\xFF') coded.push_back('\0');
    }
    // The AC coefficients 1 to 63 of the one component, at full precision.
    const std::string scan = Segment(0xDA, std::string("\x01\x01\x00\x01\x3F\x00", 6)) + coded;
    std::string jpeg = "\xFF\xD8" + quantised + frame + codes;
    for (int i = 0; i < scans; ++i) jpeg += scan;
    return jpeg + "\xFF\xD9";
}

std::string WavFile(std::uint32_t rate, std::uint16_t channels, std::uint32_t bytes) {
    constexpr std::uint16_t kBits = 16;
    // PCM, then the channels, the rate, the bytes a second and the bytes a frame: 44,100 Hz in
    // stereo gives 176,400 and 4.
    const std::string format = LittleEndian(1, 2) + LittleEndian(channels, 2) + LittleEndian(rate, 4) +
                               LittleEndian(rate * channels * kBits / 8, 4) + LittleEndian(channels * kBits / 8, 2) +
                               LittleEndian(kBits, 2);
    const std::string body = "WAVEfmt " + LittleEndian(static_cast<std::uint32_t>(format.size()), 4) + format + "data" +
                             LittleEndian(bytes, 4) + std::string(bytes, '\0');
    // The outer size leaves out "RIFF" and itself: 36 bytes of headers plus the samples, so 136
    // for 100 bytes of silence.
    return "RIFF" + LittleEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

std::string JunkMp3(std::size_t bytes) {
    std::string junk("\xFF\xFB\x90\x00", 4);
    std::uint32_t state = 1;
    for (std::size_t i = 0; i < bytes; ++i) {
        // Unsigned arithmetic wraps, as this generator needs. The top byte is taken because the
        // low bits of such a generator repeat after short periods.
        state = state * 1664525 + 1013904223;
        junk.push_back(static_cast<char>(state >> 24));
    }
    return junk;
}

// The file must exist already, and a size below its present one cuts it instead.
void Lengthen(const std::string& path, std::uint64_t bytes) {
    if (::truncate(path.c_str(), static_cast<off_t>(bytes)) != 0) throw std::runtime_error("cannot lengthen " + path);
}
