/*
 * Reads single values out of a JSON object and turns a misfit into a BadRow, which ForEachRow
 * catches, so that a faulty entry costs only itself. The accessors go through Find, which treats a
 * null value like an absent one. A DataRow holds just a reference, so the parsed data must outlive
 * it.
 */
#include "rules/galaxy/DataRow.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Faults.h"
#include "engine/core/Numbers.h"

const nlohmann::json* DataRow::Find(const char* key) const {
    const auto found = object_.find(key);
    return found == object_.end() || found->is_null() ? nullptr : &*found;
}

std::string DataRow::Text(const char* key) const {
    const nlohmann::json* value = Find(key);
    if (!value) return {};
    if (!value->is_string()) throw BadRow(fmt::format("\"{}\" is not a text", key));
    return value->get<std::string>();
}

double DataRow::Number(const char* key) const {
    const nlohmann::json* value = Find(key);
    if (!value) return 0;
    if (!value->is_number()) throw BadRow(fmt::format("\"{}\" is not a number", key));
    return value->get<double>();
}

int DataRow::Integer(const char* key) const {
    // A number past a whole number's range would wrap to a small one, and so name another planet or place.
    return Integer(key, {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()});
}

double DataRow::Number(const char* key, Bounds bounds) const {
    const double number = Number(key);
    // NaN fails both comparisons and so is refused like a number out of range.
    if (number >= bounds.least && number <= bounds.most) return number;
    throw BadRow(fmt::format("\"{}\" is {}, outside {} to {}", key, numberText(number), numberText(bounds.least),
                             numberText(bounds.most)));
}

int DataRow::Integer(const char* key, Bounds bounds) const {
    // The bounds are checked on the double, before it is converted to an int.
    return toInt(Number(key, bounds));
}

double DataRow::NumericText(const char* key) const {
    const nlohmann::json* value = Find(key);
    if (!value) return std::numeric_limits<double>::quiet_NaN();
    return value->is_string() ? parseNumber(Text(key)) : Number(key);
}

DataRow DataRow::Object(const char* key) const {
    // Require throws first when the key is absent, so the pointer from Find is not null here.
    return DataRow(*Require({key}).Find(key));
}

const DataRow& DataRow::Require(std::initializer_list<const char*> keys) const {
    for (const char* key : keys) {
        if (!Has(key)) throw BadRow(fmt::format("\"{}\" is missing", key));
    }
    return *this;
}

void ForEachRow(std::string_view file, const nlohmann::json& data, const char* key,
                const std::function<void(const DataRow&)>& read) {
    // A file without the list simply has no rows, and nothing is reported.
    if (key && !data.contains(key)) return;
    const nlohmann::json& rows = key ? data.at(key) : data;
    const std::string_view list = key ? key : "top-level";
    if (!rows.is_array()) return reportSkipped(file, fmt::format("the {} entries are not a list", list));

    for (size_t i = 0; i < rows.size(); ++i) {
        // The try sits inside the loop so that reading goes on with the next row. Reports count
        // from 1, so rows[2] is entry 3. Exceptions of other types pass through.
        try {
            if (!rows[i].is_object()) throw BadRow("it is not an object");
            read(DataRow(rows[i]));
        } catch (const BadRow& bad) {
            reportSkipped(file, fmt::format("{} entry {}: {}", list, i + 1, bad.what()));
        }
    }
}

const nlohmann::json& DataAsset(std::string_view name) {
    if (const nlohmann::json* data = engine::assets().object(name)) return *data;
    reportMissing("data file", name);
    // Static, so that the returned reference stays valid after the call.
    static const nlohmann::json nothing;
    return nothing;
}
