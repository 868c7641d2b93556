// Lets a record list its stored fields once, for writing and for reading alike:
//
//     void Fields(auto&& io, auto& fine) { io(fine.Name, fine.Amount); }
//     void Fine::writeExternal(ByteArray& out) const { Fields(FieldWriter(out), *this); }
//
// A field's type picks its encoding: text is UTF; int32, uint32, double and bool are themselves; an array is its
// elements in turn; a vector is one AMF3 value, and keeps its default when the stream holds something else.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/Amf3.h"

namespace engine {

class FieldWriter {
public:
    explicit FieldWriter(ByteArray& out) : out_(out) {}

    void operator()(const auto&... fields) { (field(fields), ...); }
    /// Vectors marked as being of fixed length.
    void fixed(const auto&... lists) { (amf::write(out_, lists, amf::Length::Fixed), ...); }

private:
    void field(const std::string& value) { out_.writeUTF(value); }
    void field(std::int32_t value) { out_.writeInt(value); }
    void field(std::uint32_t value) { out_.writeUnsignedInt(value); }
    void field(double value) { out_.writeDouble(value); }
    void field(bool value) { out_.writeBoolean(value); }
    template <class T, std::size_t N>
    void field(const std::array<T, N>& values) {
        for (const T& value : values) field(value);
    }
    template <class T>
    void field(const std::vector<T>& list) {
        amf::write(out_, list);
    }

    ByteArray& out_;
};

class FieldReader {
public:
    explicit FieldReader(ByteArray& in) : in_(in) {}

    void operator()(auto&... fields) { (field(fields), ...); }
    void fixed(auto&... lists) { (field(lists), ...); }

private:
    void field(std::string& value) { value = in_.readUTF(); }
    void field(std::int32_t& value) { value = in_.readInt(); }
    void field(std::uint32_t& value) { value = in_.readUnsignedInt(); }
    void field(double& value) { value = in_.readDouble(); }
    void field(bool& value) { value = in_.readBoolean(); }
    template <class T, std::size_t N>
    void field(std::array<T, N>& values) {
        for (T& value : values) field(value);
    }
    template <class T>
    void field(std::vector<T>& list) {
        amf::readInto(in_, list);
    }

    ByteArray& in_;
};

}  // namespace engine
