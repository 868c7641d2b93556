// A big-endian byte stream. Writing appends; reading walks a position and never passes the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

/// Files are read and written as strings.
inline Bytes toBytes(std::string_view content) {
    return {content.begin(), content.end()};
}
inline std::string toContent(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

/// A stream ended early or holds nonsense, or a value does not fit its encoding.
struct StreamError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace amf {
struct References;
}

class ByteArray {
public:
    ByteArray() = default;
    explicit ByteArray(Bytes bytes) : bytes_(std::move(bytes)) {}

    const Bytes& bytes() const { return bytes_; }
    std::size_t length() const { return bytes_.size(); }
    std::size_t position() const { return position_; }
    std::size_t bytesAvailable() const { return bytes_.size() - position_; }

    /// The low 8 bits.
    void writeByte(int value);
    void writeBoolean(bool value);
    void writeShort(std::uint16_t value);
    void writeInt(std::int32_t value);
    void writeUnsignedInt(std::uint32_t value);
    void writeDouble(double value);
    /// A 16-bit byte count, then the text. Throws for more than 65535 bytes.
    void writeUTF(std::string_view text);
    void writeUTFBytes(std::string_view text);
    void writeBytes(const Bytes& bytes);

    // Each of these throws `StreamError` when too few bytes are left.
    int readByte();
    int readUnsignedByte();
    bool readBoolean();
    std::uint16_t readUnsignedShort();
    std::int32_t readInt();
    std::uint32_t readUnsignedInt();
    double readDouble();
    std::string readUTF();
    std::string readUTFBytes(std::size_t count);
    Bytes readBytes(std::size_t count);

    /// The reference tables of the AMF3 value under way, which the values nested in it share. Null between values.
    amf::References* references = nullptr;

private:
    void writeBigEndian(std::uint64_t value, int size);
    std::uint64_t readBigEndian(int size);
    const std::uint8_t* take(std::size_t count);

    Bytes bytes_;
    std::size_t position_ = 0;
};

}  // namespace engine
