// Damages input the way disks, editors and hostile players do, from a seed, so that a run can be repeated.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "engine/storage/ByteArray.h"

class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    /// One to four of: a flipped bit, a changed byte, a cut, inserted bytes, a duplicated or swapped range.
    engine::Bytes bytes(engine::Bytes input);
    /// One to three of: a value of the wrong type, a missing key, a huge number, deep nesting, a long string,
    /// a duplicated list entry.
    nlohmann::json document(nlohmann::json input);
    /// A JSON file: mostly a structurally damaged document, sometimes its text damaged byte by byte or nested deeply.
    std::string text(const nlohmann::json& input);

    /// A draw below `bound`, which must not be 0.
    std::size_t below(std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_); }

private:
    void mutateOnce(engine::Bytes& bytes);
    void mutateOnce(nlohmann::json& document);
    nlohmann::json strangeValue();

    std::mt19937_64 random_;
};
