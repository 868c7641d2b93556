// AMF3 values on a byte stream: records that write their own bodies, and vectors of records, texts and numbers.
//
// A record has `writeExternal(ByteArray&) const` and `readExternal(ByteArray&)`, and an alias given to `registerAlias`.
// One that derives from RefCounted travels as a `Ref`, and may then be null; any other travels by value.
//
//     amf::write(out, cargoCount);                   amf::readInto(in, cargoCount);
//
// A value of another type than the one asked for is read past and is no error. A cut stream, an unknown alias or a
// count beyond the bytes left throws `StreamError`.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/storage/ByteArray.h"

namespace engine::amf {

enum class Length : bool { Variable, Fixed };

/// Opens a value. The outermost one on a stream owns the reference tables, which start empty.
class ValueScope {
public:
    explicit ValueScope(ByteArray& stream);
    ~ValueScope();
    ValueScope(const ValueScope&) = delete;
    ValueScope& operator=(const ValueScope&) = delete;

private:
    ByteArray& stream_;
    std::unique_ptr<References> owned_;
};

/// The untyped half of the codec.
namespace wire {

struct ObjectVector {
    std::string typeName;
    std::vector<std::any> elements;
};

template <class Record>
inline std::string_view aliasOf;
template <>
inline constexpr std::string_view aliasOf<std::string> = "String";
template <class Record>
inline std::string_view& aliasOf<Ref<Record>> = aliasOf<Record>;

void addReader(std::string_view alias, std::any (*readBody)(ByteArray&));
/// Empty for null, and for the kinds of value that no record holds.
std::any readValue(ByteArray& in);

void writeNull(ByteArray& out);
void beginRecord(ByteArray& out, std::string_view alias);
void beginObjectVector(ByteArray& out, std::size_t count, Length length, std::string_view typeName);

template <class T>
inline constexpr bool isRef = false;
template <class T>
inline constexpr bool isRef<Ref<T>> = true;
template <class T>
inline constexpr bool isObjectVector = false;
template <class T>
inline constexpr bool isObjectVector<std::vector<T>> = !std::is_arithmetic_v<T>;

/// Absent elements stay, as nulls and empty texts, wherever a position can carry meaning.
template <class Element>
std::optional<std::vector<Element>> typedElements(ObjectVector& vector) {
    if (vector.typeName != aliasOf<Element>) return std::nullopt;
    std::vector<Element> typed;
    typed.reserve(vector.elements.size());
    for (std::any& element : vector.elements) {
        if (auto* found = std::any_cast<Element>(&element)) {
            typed.push_back(std::move(*found));
        } else if constexpr (isRef<Element> || std::is_same_v<Element, std::string>) {
            typed.emplace_back();
        }
    }
    return typed;
}

}  // namespace wire

/// Makes `Record` readable and writable under `alias`, a literal, for the rest of the run.
template <class Record>
void registerAlias(std::string_view alias) {
    wire::aliasOf<Record> = alias;
    wire::addReader(alias, [](ByteArray& in) -> std::any {
        if constexpr (std::is_base_of_v<RefCounted, Record>) {
            const auto record = makeRef<Record>();
            record->readExternal(in);
            return record;
        } else {
            Record record;
            record.readExternal(in);
            return record;
        }
    });
}

void write(ByteArray& out, const std::string& text);
void write(ByteArray& out, const std::vector<std::int32_t>& numbers, Length length = Length::Variable);
void write(ByteArray& out, const std::vector<std::uint32_t>& numbers, Length length = Length::Variable);
void write(ByteArray& out, const std::vector<double>& numbers, Length length = Length::Variable);

template <class Record>
void write(ByteArray& out, const Record& record) {
    if constexpr (wire::isRef<Record>) {
        record ? write(out, *record) : wire::writeNull(out);
    } else {
        const ValueScope scope(out);
        wire::beginRecord(out, wire::aliasOf<Record>);
        record.writeExternal(out);
    }
}

template <class Element>
void write(ByteArray& out, const std::vector<Element>& elements, Length length = Length::Variable) {
    const ValueScope scope(out);
    wire::beginObjectVector(out, elements.size(), length, wire::aliasOf<Element>);
    for (const Element& element : elements) write(out, element);
}

/// The next value, or nothing when it is null or of another type.
template <class T>
std::optional<T> read(ByteArray& in) {
    std::any value = wire::readValue(in);
    if constexpr (wire::isObjectVector<T>) {
        auto* vector = std::any_cast<wire::ObjectVector>(&value);
        return vector ? wire::typedElements<typename T::value_type>(*vector) : std::nullopt;
    } else {
        T* found = std::any_cast<T>(&value);
        return found ? std::optional<T>(std::move(*found)) : std::nullopt;
    }
}

/// Reads the next value into `target`, which keeps what it holds when that is null or of another type.
/// Returns whether it was replaced.
template <class T>
bool readInto(ByteArray& in, T& target) {
    std::optional<T> value = read<T>(in);
    if (value) target = std::move(*value);
    return value.has_value();
}

}  // namespace engine::amf
