/*
 * Turns sound bytes or JSON into damaged ones. `bytes` and `document` each apply their own
 * `mutateOnce` a few times to a copy, and `text` either uses one of them or splices deep nesting
 * into the written JSON. Every choice is drawn through `below` from one generator, so what a seed
 * gives depends on all draws before it: a draw added or moved changes the results that follow.
 */
#include "support/Mutator.h"

#include <algorithm>
#include <limits>
#include <vector>

using engine::Bytes;
using nlohmann::json;

namespace {

/// Bytes that often mean something to a decoder: ends of ranges, markers of long lengths and of references.
constexpr std::uint8_t kTellingBytes[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, 0xFE, 0x3F, 0x40, 0x0A, 0x0C, 0x10};

/// Every node of a document, parents before children, with the way to reach it.
void CollectNodes(json& node, std::vector<json*>& nodes) {
    nodes.push_back(&node);
    if (node.is_structured())
        for (json& child : node) CollectNodes(child, nodes);
}

}  // namespace

Bytes Mutator::bytes(Bytes input) {
    const std::size_t times = 1 + below(4);
    for (std::size_t i = 0; i < times; ++i) mutateOnce(input);
    return input;
}

void Mutator::mutateOnce(Bytes& bytes) {
    // There is no position to draw in empty input, as `below` may not be given 0. An earlier
    // round's cut or erasure can also lead here.
    if (bytes.empty()) {
        bytes.push_back(static_cast<std::uint8_t>(below(256)));
        return;
    }
    const std::size_t size = bytes.size();
    const std::size_t at = below(size);
    // Never reaches past the end: with 100 bytes and `at` 95 the span is 1 to 5. It is at most 16
    // bytes in three draws of four, and may take all the rest in the fourth.
    const std::size_t span = 1 + below(std::min<std::size_t>(size - at, below(4) == 0 ? size : 16));
    switch (below(8)) {
        case 0: bytes[at] ^= static_cast<std::uint8_t>(1U << below(8)); break;
        case 1: bytes[at] = static_cast<std::uint8_t>(below(256)); break;
        case 2: bytes[at] = kTellingBytes[below(std::size(kTellingBytes))]; break;
        // Keeps the first `at` bytes, so a draw of 0 empties the input.
        case 3: bytes.resize(at); break;
        case 4: {
            Bytes inserted(1 + below(below(4) == 0 ? 64 : 4));
            const std::uint8_t fill = kTellingBytes[below(std::size(kTellingBytes))];
            // About half the inserted bytes are the same telling one, which makes runs of it
            // likely.
            for (std::uint8_t& byte : inserted) byte = below(2) == 0 ? fill : static_cast<std::uint8_t>(below(256));
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), inserted.begin(), inserted.end());
            break;
        }
        case 5: {
            // Copied out first, because a vector cannot insert a range of its own elements. The
            // place may be `size`, which appends.
            const Bytes range(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                              bytes.begin() + static_cast<std::ptrdiff_t>(at + span));
            const std::size_t to = below(size + 1);
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(to), range.begin(), range.end());
            break;
        }
        case 6: {
            const std::size_t other = below(size);
            // Bounded by the end of the input and by the distance between the two ranges, so that
            // they do not overlap: `at` 10, `other` 14 and a span of 9 swap 10 to 13 with 14 to
            // 17. Equal positions give length 0 and change nothing.
            const std::size_t length = std::min({span, size - other, other > at ? other - at : at - other});
            for (std::size_t i = 0; i < length; ++i) std::swap(bytes[at + i], bytes[other + i]);
            break;
        }
        default:
            bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                        bytes.begin() + static_cast<std::ptrdiff_t>(at + span));
    }
}

json Mutator::document(nlohmann::json input) {
    const std::size_t times = 1 + below(3);
    for (std::size_t i = 0; i < times; ++i) mutateOnce(input);
    return input;
}

nlohmann::json Mutator::strangeValue() {
    switch (below(12)) {
        case 0: return nullptr;
        case 1: return below(2) == 0;
        case 2: return std::numeric_limits<double>::max();
        case 3: return -1e300;
        case 4: return std::numeric_limits<std::int64_t>::min();
        case 5: return std::numeric_limits<std::uint64_t>::max();
        // The second is 2^32, one more than 32 unsigned bits hold.
        case 6: return static_cast<std::int64_t>(below(2) == 0 ? -1 : 4'294'967'296);
        case 7: return std::string(1 + below(200'000), static_cast<char>('A' + below(26)));
        case 8: return "";
        case 9: return nlohmann::json::array();
        case 10: return nlohmann::json::object();
        default: {
            // Built from the inside out, each turn wrapping what there is: a list, an object and a
            // list again give [{"a":[[]]}]. The moves keep each turn from copying the whole tree
            // so far.
            nlohmann::json deep = nlohmann::json::array();
            const std::size_t depth = 1 + below(500);
            for (std::size_t i = 0; i < depth; ++i) {
                nlohmann::json outer = below(2) == 0 ? nlohmann::json::array() : nlohmann::json::object();
                if (outer.is_array())
                    outer.push_back(std::move(deep));
                else
                    outer["a"] = std::move(deep);
                deep = std::move(outer);
            }
            return deep;
        }
    }
}

void Mutator::mutateOnce(nlohmann::json& root) {
    // Collected afresh for each change, since the pointers hold only while the tree stays as it
    // is. The root is always among them, so the draw has at least one node, and the whole document
    // may be replaced.
    std::vector<nlohmann::json*> nodes;
    CollectNodes(root, nodes);
    nlohmann::json& node = *nodes[below(nodes.size())];
    switch (below(6)) {
        case 0:
        case 1: node = strangeValue(); break;
        // In this case and those below, a node of an unsuitable kind is left alone, so a round may
        // change nothing.
        case 2:
            if (node.is_object() && !node.empty()) {
                auto key = node.begin();
                std::advance(key, static_cast<std::ptrdiff_t>(below(node.size())));
                node.erase(key);
            }
            break;
        case 3:
            if (node.is_array() && !node.empty()) {
                const std::size_t copies = 1 + below(below(4) == 0 ? 500 : 3);
                // A copy, because `push_back` may move the list's entries and leave a reference to
                // one dangling.
                const nlohmann::json entry = node[below(node.size())];
                for (std::size_t i = 0; i < copies; ++i) node.push_back(entry);
            }
            break;
        case 4:
            // The result is a floating-point number even where the node was an integer: 7 becomes
            // 7e12 or -7e12, while zero stays zero.
            if (node.is_number())
                node = node.get<double>() * (below(2) == 0 ? -1e12 : 1e12);
            else if (node.is_string())
                node = node.get<std::string>() + std::string(below(5000), '~');
            break;
        default:
            if (node.is_array() && node.size() > 1) {
                std::swap(node[below(node.size())], node[below(node.size())]);
            } else if (node.is_object()) {
                // A name that the object already has gets its value replaced instead.
                node[std::string(1 + below(12), static_cast<char>('a' + below(26)))] = strangeValue();
            }
    }
}

std::string Mutator::text(const nlohmann::json& input) {
    // One draw in eight damages the written text, compact or indented, one nests it deeply, and
    // the other six damage the tree before it is written.
    switch (below(8)) {
        case 0: return engine::toContent(bytes(engine::toBytes(input.dump(below(2) == 0 ? -1 : 2))));
        case 1: {
            // Nesting deeper than a document can be built here: a key's value becomes a deep list, followed by the
            // old value under a key of its own.
            std::string text = input.dump();
            std::vector<std::size_t> keys;
            // The compact dump puts no blank after a colon, so a value starts two characters past
            // the quote that closes its key.
            for (std::size_t at = text.find("\":"); at != std::string::npos; at = text.find("\":", at + 1))
                keys.push_back(at + 2);
            if (keys.empty()) return text;
            const std::size_t depth = 1 + below(200'000);
            // With a depth of 2, {"hp":5} becomes {"hp":[[]],"_":5}. The brackets balance, so the
            // text remains well-formed JSON and only its depth is unusual.
            text.insert(keys[below(keys.size())], std::string(depth, '[') + std::string(depth, ']') + ",\"_\":");
            return text;
        }
        default: return document(input).dump();
    }
}
