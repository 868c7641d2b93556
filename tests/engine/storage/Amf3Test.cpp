#include "engine/storage/Amf3.h"

#include <gmock/gmock.h>

#include "engine/storage/Fields.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Note : RefCounted {
    std::vector<std::string> words;

    void writeExternal(ByteArray& out) const { FieldWriter{out}(words); }
    void readExternal(ByteArray& in) { FieldReader{in}(words); }
};

using Notes = std::vector<Ref<Note>>;

template <class... Value>
Bytes written(const Value&... value) {
    ByteArray out;
    amf::write(out, value...);
    return out.bytes();
}

// Worked by hand from the published format: a vector of two notes and a null.
// clang-format off
const Bytes kNotes{
    0x10, 0x07, 0x00, 0x03, 'N',                            // three objects, not fixed, of type "N" (string 0)
    0x0A, 0x07, 0x00,                                       // externalizable, new traits, named by string 0
    0x10, 0x03, 0x00, 0x0D, 'S', 't', 'r', 'i', 'n', 'g',   // one text; "String" is string 1
    0x06, 0x05, 'h', 'i',                                   // "hi" is string 2
    0x0A, 0x01,                                             // traits 0 again
    0x10, 0x05, 0x00, 0x02, 0x06, 0x04, 0x06, 0x01,         // two texts: string 2 and the empty one
    0x01,                                                   // null
};
// clang-format on

class Amf3 : public testing::Test {
protected:
    Amf3() { amf::registerAlias<Note>("N"); }
};

}  // namespace

TEST_F(Amf3, NestedValuesShareTheTablesOfTheirTopLevelValue) {
    const Notes notes{makeRef<Note>(), makeRef<Note>(), nullptr};
    notes[0]->words = {"hi"};
    notes[1]->words = {"hi", ""};
    ByteArray stream;
    for (int time = 0; time < 2; ++time) amf::write(stream, notes);
    EXPECT_EQ(ByteArray(stream).readBytes(kNotes.size()), kNotes);

    stream.readBytes(kNotes.size());
    const Notes back = amf::read<Notes>(stream).value();
    EXPECT_THAT(back.at(1)->words, ElementsAre("hi", ""));
    EXPECT_FALSE(back.at(2));
}

TEST_F(Amf3, NumberVectorsAreBigEndian) {
    EXPECT_EQ(written(std::vector<int>{-2}), (Bytes{0x0D, 0x03, 0x00, 0xFF, 0xFF, 0xFF, 0xFE}));
    EXPECT_EQ(written(std::vector<unsigned>{258}, amf::Length::Fixed), (Bytes{0x0E, 0x03, 0x01, 0, 0, 1, 2}));
    EXPECT_EQ(written(std::vector<double>{1.5}), (Bytes{0x0F, 0x03, 0x00, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}));
}

TEST_F(Amf3, LengthsTakeOneToFourBytes) {
    const std::pair<std::size_t, Bytes> cases[] = {
        {63, {0x7F}}, {64, {0x81, 0x01}}, {8'192, {0x81, 0x80, 0x01}}, {1 << 20, {0x80, 0xC0, 0x80, 0x01}}};
    for (const auto& [length, header] : cases) {
        const std::string text(length, 'x');
        ByteArray stream(written(text));
        EXPECT_EQ(Bytes(stream.bytes().begin() + 1, stream.bytes().end() - std::ssize(text)), header);
        EXPECT_TRUE(amf::read<std::string>(stream) == text);
    }
}

TEST_F(Amf3, AnObjectReferenceGivesTheSameRecord) {
    ByteArray stream({0x10, 0x05, 0x00, 0x03, 'N', 0x0A, 0x07, 0x00, 0x01, 0x0A, 0x02});
    const Notes notes = amf::read<Notes>(stream).value();
    EXPECT_TRUE(notes.at(0) && notes.at(0) == notes.at(1));
}

TEST_F(Amf3, AValueOfAnotherTypeIsReadPast) {
    const Bytes others[] = {
        kNotes,
        {0x04, 0xFF, 0xFF, 0xFF, 0xFF},             // the integer -1
        {0x09, 0x03, 0x03, 'k', 0x02, 0x01, 0x03},  // an array with a named and a dense element
        {0x0A, 0x1B, 0x01, 0x03, 'a', 0x01, 0x01},  // a dynamic object with one sealed member
        {0x0C, 0x05, 0xAA, 0xBB},                   // a byte array
    };
    for (const Bytes& other : others) {
        ByteArray stream(other);
        EXPECT_FALSE(amf::read<std::vector<std::string>>(stream));
        EXPECT_EQ(stream.bytesAvailable(), 0U);
    }
}

TEST_F(Amf3, BadInputIsAnErrorAndNeverAHugeAllocation) {
    Bytes deep;
    for (int i = 0; i < 100'000; ++i) deep.insert(deep.end(), {0x10, 0x03, 0x00, 0x01});
    Bytes echoes{0x10, 0xFF, 0x7F, 0x00, 0x01, 0x06, 0xFF, 0x7F};
    echoes.resize(echoes.size() + 8'191, 'x');
    for (int i = 0; i < 8'190; ++i) echoes.insert(echoes.end(), {0x06, 0x00});

    std::vector<Bytes> bad{
        {0x0F, 0xFF, 0xFF, 0xFF, 0xFF, 0x00},  // 268 million doubles
        {0x0A, 0x07, 0x03, '?'},               // an unknown alias
        {0x06, 0x02},                          // a reference to nothing
        {0x55},                                // no marker
        deep,
        echoes,
    };
    for (auto end = kNotes.begin(); end != kNotes.end(); ++end) bad.emplace_back(kNotes.begin(), end);
    for (const Bytes& bytes : bad) {
        ByteArray stream(bytes);
        EXPECT_THROW(amf::read<Notes>(stream), StreamError);
    }
}
