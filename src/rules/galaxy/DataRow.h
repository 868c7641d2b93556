// One object of a galaxy data file or of the world mod, read key by key. These files are outside input: a row that
// does not fit is named on stderr and skipped, and the rest of its file still loads.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

/// Thrown by a row's reader to skip the row.
class BadRow : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataRow {
public:
    /// The least and the most that a number may be, both allowed.
    struct Bounds {
        double least;
        double most;
    };

    explicit DataRow(const nlohmann::json& object) : object_(object) {}

    /// Present and not null.
    bool Has(const char* key) const { return Find(key) != nullptr; }
    /// An absent text is empty and an absent number 0. A value of another kind skips the row, and so does a whole
    /// number beyond the range of an `int`.
    std::string Text(const char* key) const;
    double Number(const char* key) const;
    int Integer(const char* key) const;
    /// These also skip the row when the number lies outside its bounds.
    double Number(const char* key, Bounds bounds) const;
    int Integer(const char* key, Bounds bounds) const;
    /// A number that may be written as text; NaN when it is absent or is no number.
    double NumericText(const char* key) const;
    /// These skip the row when the key is absent.
    DataRow Object(const char* key) const;
    const DataRow& Require(std::initializer_list<const char*> keys) const;

private:
    const nlohmann::json* Find(const char* key) const;

    const nlohmann::json& object_;
};

/// Reads each row of the array `data[key]`, or of `data` itself when the key is null. `file` names it in reports.
void ForEachRow(std::string_view file, const nlohmann::json& data, const char* key,
                const std::function<void(const DataRow&)>& read);

/// The loaded data asset of that name. A missing one is a fault and reads as null.
const nlohmann::json& DataAsset(std::string_view name);
