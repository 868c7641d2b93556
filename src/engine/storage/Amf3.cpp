/*
 * Turns values into AMF3 bytes and back. Values nested in one another share one set of reference
 * tables: the outermost ValueScope makes them, and later texts, traits and objects refer back into
 * them by number. The writer numbers texts and traits in the order in which they first go out, and
 * the reader has to enter them in that same order, so even what it discards is read in full.
 * Reading starts at wire::readValue, which builds a Reader for one value; elements and skipped
 * values come back through it, and the depth limit bounds that recursion.
 */
#include "engine/storage/Amf3.h"

#include <deque>
#include <functional>
#include <map>

namespace engine::amf {
namespace {

// The position of each name is the byte that goes on the stream, from Undefined as 0 to Dictionary
// as 17, so the order is part of the format. Dictionary has to stay last, since sharedValue takes
// any larger byte for an unknown kind.
enum class Marker {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    Bytes,
    IntVector,
    UintVector,
    DoubleVector,
    ObjectVector,
    Dictionary,
};

// The low bits of a header say whether the value, and then its traits, follow or were met before.
constexpr std::uint32_t kInline = 1, kInlineTraits = 2, kExternalizable = 4, kDynamic = 8;
constexpr std::size_t kLargestU29 = (1 << 29) - 1;

// Outside input must exhaust neither the stack nor, by referring to one large value over and over, the memory.
constexpr int kDeepestNesting = 16;
// In a stream of 1,000 bytes, one outermost value may repeat up to 32,000 bytes by reference.
constexpr std::size_t kRepeatedBytesPerByte = 32;

struct Traits {
    std::string alias;
    bool externalizable = false;
    bool dynamic = false;
    std::size_t sealedCount = 0;
};

struct MetObject {
    std::any value;
    std::size_t size = 0;  ///< The bytes it would take with every reference in it written out.
};

// Built at the first call, so an alias can be registered even during static initialisation in
// another file.
auto& bodyReaders() {
    static std::map<std::string, std::any (*)(ByteArray&), std::less<>> readers;
    return readers;
}

}  // namespace

// The writing half finds numbers by content, the reading half content by number. The deques
// matter: a reference to an element stays valid while nested values append more, and sharedValue
// and object hold such references across the recursion. The keys of writtenTraits only view the
// aliases, whose text must outlive the outermost scope.
struct References {
    int depth = 0;

    std::map<std::string, std::size_t, std::less<>> writtenStrings;
    std::map<std::string_view, std::size_t> writtenTraits;

    std::deque<std::string> strings;
    std::deque<Traits> traits;
    std::deque<MetObject> objects;
    std::size_t repeatedBytes = 0;
};

ValueScope::ValueScope(ByteArray& stream) : stream_(stream) {
    if (!stream.references) {
        owned_ = std::make_unique<References>();
        stream.references = owned_.get();
    }
    // Checked before the count goes up: a constructor that throws runs no destructor, so nothing
    // would take the step back. Sixteen scopes may be open at once; the seventeenth throws.
    if (stream.references->depth == kDeepestNesting) throw StreamError("values are nested too deeply");
    ++stream.references->depth;
}

ValueScope::~ValueScope() {
    --stream_.references->depth;
    // This also runs while an exception unwinds, so the stream does not keep a pointer to freed
    // tables, and the next value numbers from 0 again.
    if (owned_) stream_.references = nullptr;
}

// Writing

namespace {

void writeMarker(ByteArray& out, Marker marker) {
    out.writeByte(static_cast<int>(marker));
}

/// Seven bits a byte while the top bit says "more", and all eight in a fourth.
void writeU29(ByteArray& out, std::size_t value) {
    // A length arrives shifted left by one to make room for the inline flag, so the longest text
    // or list is 268,435,455.
    if (value > kLargestU29) throw StreamError("a list or a text is too long");
    const int bits = static_cast<int>(value);
    // 300 goes out as 0x82 0x2C: 2 in the upper seven bits, 44 in the lower. From 2,097,152 on,
    // three groups of seven bits no longer suffice. writeByte drops whatever lies above each
    // group.
    if (bits >= 1 << 21) {
        for (const int shift : {22, 15, 8}) out.writeByte(bits >> shift | 0x80);
        out.writeByte(bits);
        return;
    }
    for (const int shift : {14, 7}) {
        if (bits >> shift != 0) out.writeByte(bits >> shift | 0x80);
    }
    out.writeByte(bits & 0x7F);
}

void writeString(ByteArray& out, std::string_view text) {
    auto& written = out.references->writtenStrings;
    if (const auto met = written.find(text); met != written.end()) return writeU29(out, met->second << 1);
    // The number is the table's size before the insertion, so the first text is 0. An empty text
    // gets none, since the reader enters none either; numbering it here would shift every later
    // reference.
    if (!text.empty()) written.emplace(text, written.size());
    writeU29(out, text.size() << 1 | kInline);
    out.writeUTFBytes(text);
}

void beginVector(ByteArray& out, Marker marker, std::size_t count, Length length) {
    writeMarker(out, marker);
    writeU29(out, count << 1 | kInline);
    out.writeBoolean(length == Length::Fixed);
}

}  // namespace

void wire::writeNull(ByteArray& out) {
    writeMarker(out, Marker::Null);
}

// Needs an open ValueScope for the tables. In a fresh vector of two records, the type name writes
// the alias in full as text 0; the first record then sends header 7 and a reference to text 0, the
// second only header 1, which means traits 0. Objects are not numbered here, so a record reached
// twice is written out twice.
void wire::beginRecord(ByteArray& out, std::string_view alias) {
    if (alias.empty()) throw StreamError("a record has no registered alias");
    writeMarker(out, Marker::Object);
    auto& written = out.references->writtenTraits;
    const auto [traits, isNew] = written.emplace(alias, written.size());
    if (!isNew) return writeU29(out, traits->second << 2 | kInline);
    writeU29(out, kExternalizable | kInlineTraits | kInline);
    writeString(out, alias);
}

void wire::beginObjectVector(ByteArray& out, std::size_t count, Length length, std::string_view typeName) {
    beginVector(out, Marker::ObjectVector, count, length);
    writeString(out, typeName);
}

void write(ByteArray& out, const std::string& text) {
    const ValueScope scope(out);
    writeMarker(out, Marker::String);
    writeString(out, text);
}

void write(ByteArray& out, const std::vector<std::int32_t>& numbers, Length length) {
    beginVector(out, Marker::IntVector, numbers.size(), length);
    for (const std::int32_t number : numbers) out.writeInt(number);
}

void write(ByteArray& out, const std::vector<std::uint32_t>& numbers, Length length) {
    beginVector(out, Marker::UintVector, numbers.size(), length);
    for (const std::uint32_t number : numbers) out.writeUnsignedInt(number);
}

void write(ByteArray& out, const std::vector<double>& numbers, Length length) {
    beginVector(out, Marker::DoubleVector, numbers.size(), length);
    for (const double number : numbers) out.writeDouble(number);
}

// Reading

namespace {

/// Reads one value of any kind. The kinds that no record holds are only walked past.
class Reader {
public:
    explicit Reader(ByteArray& stream) : in(stream), met(*stream.references) {}

    std::any value() {
        const auto marker = static_cast<Marker>(in.readUnsignedByte());
        switch (marker) {
            case Marker::Undefined:
            case Marker::Null: return {};
            case Marker::False: return false;
            case Marker::True: return true;
            // Moves the sign of a 29-bit number to the top bit and back, so that it spreads:
            // 0x1FFFFFFF becomes 0xFFFFFFF8, then -1.
            case Marker::Integer: return static_cast<std::int32_t>(u29() << 3) >> 3;
            case Marker::Double: return in.readDouble();
            case Marker::String: return string();
            default: return sharedValue(marker);
        }
    }

private:
    std::uint32_t u29() {
        std::uint32_t bits = 0;
        for (int i = 0; i < 3; ++i) {
            const std::uint32_t byte = in.readUnsignedByte();
            bits = bits << 7 | (byte & 0x7F);
            if (byte < 0x80) return bits;
        }
        // Three bytes have given 21 bits; the fourth has no "more" flag and adds all its eight, 29
        // in total.
        return bits << 8 | in.readUnsignedByte();
    }

    template <class Table>
    static const auto& lookUp(const Table& table, std::size_t index) {
        if (index >= table.size()) throw StreamError("a reference points at nothing");
        return table[index];
    }

    // The sum runs over the whole outermost value, so many small repeats reach the same limit as
    // one large one.
    void countRepeat(std::size_t size) {
        met.repeatedBytes += size;
        if (met.repeatedBytes > kRepeatedBytesPerByte * in.length()) throw StreamError("too many references");
    }

    void requireRoom(std::size_t count, std::size_t bytesEach) const {
        // Dividing avoids a product that could overflow. With 20 bytes left two doubles fit, and a
        // count of 3 throws before any memory is set aside for it.
        if (count > in.bytesAvailable() / bytesEach) throw StreamError("a list is longer than the data");
    }

    std::string string() {
        const std::uint32_t header = u29();
        if (!(header & kInline)) {
            const std::string& text = lookUp(met.strings, header >> 1);
            countRepeat(text.size());
            return text;
        }
        // Mirrors writeString: the empty text, header 1, takes no number.
        return header == kInline ? std::string() : met.strings.emplace_back(in.readUTFBytes(header >> 1));
    }

    /// A value of the kinds that enter the object table. One that refers to itself finds null there.
    std::any sharedValue(Marker marker) {
        if (marker > Marker::Dictionary) throw StreamError("a value is of no known kind");
        const std::uint32_t header = u29();
        if (!(header & kInline)) {
            const MetObject& object = lookUp(met.objects, header >> 1);
            countRepeat(object.size);
            return object.value;
        }
        const std::size_t start = in.position() + met.repeatedBytes;
        // Entered before the body is read, so an outer value has a lower number than those inside
        // it.
        MetObject& object = met.objects.emplace_back();
        object.value = body(marker, header);
        // Bytes read plus bytes repeated meanwhile: a body of 10 bytes that refers to a text of
        // 500 counts as 510, so repeats of repeats are charged at full size.
        object.size = in.position() + met.repeatedBytes - start;
        return object.value;
    }

    std::any body(Marker marker, std::uint32_t header) {
        const std::size_t count = header >> 1;
        switch (marker) {
            case Marker::Object: return object(traits(header));
            case Marker::IntVector: return numbers(count, &ByteArray::readInt);
            case Marker::UintVector: return numbers(count, &ByteArray::readUnsignedInt);
            case Marker::DoubleVector: return numbers(count, &ByteArray::readDouble);
            case Marker::ObjectVector: return objectVector(count);
            case Marker::Date: in.readDouble(); break;
            case Marker::Array:
                // Named values come first and end at an empty name; the counted ones follow.
                skipNamedValues();
                skipValues(count);
                break;
            case Marker::Dictionary:
                in.readBoolean();
                skipValues(2 * count);
                break;
            default: in.readBytes(count);
        }
        return {};
    }

    // Header 5 refers to traits 1. Header 43 is inline, with the dynamic bit set and 43 >> 4 = 2
    // sealed names.
    const Traits& traits(std::uint32_t header) {
        if (!(header & kInlineTraits)) return lookUp(met.traits, header >> 2);
        Traits traits{.alias = string(), .externalizable = (header & kExternalizable) != 0};
        if (!traits.externalizable) {
            traits.dynamic = (header & kDynamic) != 0;
            traits.sealedCount = header >> 4;
            // The names are dropped, yet reading them fills the text table that later references
            // count on.
            for (std::size_t i = 0; i < traits.sealedCount; ++i) string();
        }
        return met.traits.emplace_back(std::move(traits));
    }

    std::any object(const Traits& traits) {
        if (traits.externalizable) {
            const auto reader = bodyReaders().find(traits.alias);
            // The stream gives no length for such a body, so without its reader the next value
            // could not be found.
            if (reader == bodyReaders().end()) throw StreamError("a record is of no known kind");
            return reader->second(in);
        }
        skipValues(traits.sealedCount);
        if (traits.dynamic) skipNamedValues();
        return {};
    }

    template <class Number>
    std::vector<Number> numbers(std::size_t count, Number (ByteArray::*readOne)()) {
        in.readBoolean();
        requireRoom(count, sizeof(Number));
        std::vector<Number> list(count);
        for (Number& number : list) number = (in.*readOne)();
        return list;
    }

    wire::ObjectVector objectVector(std::size_t count) {
        in.readBoolean();
        wire::ObjectVector vector{string(), {}};
        // Each element takes at least its marker byte. The list grows as elements are read,
        // because a std::any is larger than the one byte checked here.
        requireRoom(count, 1);
        for (std::size_t i = 0; i < count; ++i) vector.elements.push_back(wire::readValue(in));
        return vector;
    }

    // Going through readValue gives skipped objects, texts and traits their numbers. Too high a
    // count ends in a StreamError, as each value uses up at least one byte.
    void skipValues(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) wire::readValue(in);
    }

    void skipNamedValues() {
        while (!string().empty()) wire::readValue(in);
    }

    ByteArray& in;
    References& met;
};

}  // namespace

void wire::addReader(std::string_view alias, std::any (*readBody)(ByteArray&)) {
    bodyReaders().insert_or_assign(std::string(alias), readBody);
}

std::any wire::readValue(ByteArray& in) {
    // Must come before the Reader, which binds to the stream's tables when it is built.
    const ValueScope scope(in);
    return Reader(in).value();
}

}  // namespace engine::amf
