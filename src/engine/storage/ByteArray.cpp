/*
 * Appends numbers and text to a byte vector, highest byte first, and reads them back from a
 * separate position. Writes go to the end wherever the position stands. Every read goes through
 * take, the one place that checks the bytes left and moves the position.
 */
#include "engine/storage/ByteArray.h"

#include <bit>

namespace engine {

void ByteArray::writeBigEndian(std::uint64_t value, int size) {
    // 300 in two bytes gives 1, then 44.
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
        bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
}

void ByteArray::writeByte(int value) {
    bytes_.push_back(static_cast<std::uint8_t>(value));
}

void ByteArray::writeBoolean(bool value) {
    writeByte(value ? 1 : 0);
}

void ByteArray::writeShort(std::uint16_t value) {
    writeBigEndian(value, 2);
}

void ByteArray::writeInt(std::int32_t value) {
    writeUnsignedInt(static_cast<std::uint32_t>(value));
}

void ByteArray::writeUnsignedInt(std::uint32_t value) {
    writeBigEndian(value, 4);
}

void ByteArray::writeDouble(double value) {
    // Copies the bit pattern, so negative zero and NaN payloads are not normalised.
    writeBigEndian(std::bit_cast<std::uint64_t>(value), 8);
}

void ByteArray::writeUTF(std::string_view text) {
    // Checked before the count goes out, so a text that is too long leaves the stream unchanged.
    if (text.size() > UINT16_MAX) throw StreamError("a text is longer than 65535 bytes");
    writeBigEndian(text.size(), 2);
    writeUTFBytes(text);
}

void ByteArray::writeUTFBytes(std::string_view text) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void ByteArray::writeBytes(const Bytes& bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

// Moves the position by all of `count` or, when it throws, not at all. The pointer lasts only
// until the next write, which may move the vector's storage, so callers copy from it at once.
const std::uint8_t* ByteArray::take(std::size_t count) {
    if (count > bytesAvailable()) throw StreamError("the data ends early");
    return bytes_.data() + std::exchange(position_, position_ + count);
}

std::uint64_t ByteArray::readBigEndian(int size) {
    std::uint64_t value = 0;
    // Takes one byte at a time: with two bytes left, a four-byte read uses up both before it
    // throws.
    for (int i = 0; i < size; ++i) value = value << 8 | *take(1);
    return value;
}

int ByteArray::readByte() {
    // The cast brings the sign back: 0xFF gives -1, where readUnsignedByte gives 255.
    return static_cast<std::int8_t>(*take(1));
}

int ByteArray::readUnsignedByte() {
    return *take(1);
}

bool ByteArray::readBoolean() {
    return *take(1) != 0;
}

std::uint16_t ByteArray::readUnsignedShort() {
    return static_cast<std::uint16_t>(readBigEndian(2));
}

std::int32_t ByteArray::readInt() {
    return static_cast<std::int32_t>(readUnsignedInt());
}

std::uint32_t ByteArray::readUnsignedInt() {
    return static_cast<std::uint32_t>(readBigEndian(4));
}

double ByteArray::readDouble() {
    return std::bit_cast<double>(readBigEndian(8));
}

std::string ByteArray::readUTF() {
    return readUTFBytes(readBigEndian(2));
}

std::string ByteArray::readUTFBytes(std::size_t count) {
    const std::uint8_t* const first = take(count);
    return {first, first + count};
}

Bytes ByteArray::readBytes(std::size_t count) {
    const std::uint8_t* const first = take(count);
    return {first, first + count};
}

}  // namespace engine
