// What every table of keyed rows shares: building it once at fixed addresses, and finding a row by its key.
#pragma once

#include <deque>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <vector>

/// Rows are compared by address; "none" is nullptr.
template <class Row>
using Rows = std::vector<const Row*>;

/// One line of a table: the static pointer that names the row, and the row.
template <class Row>
struct NamedRow {
    const Row*& name;
    Row row;
};

/// Stores the table's rows for the rest of the run, sets their names and lists them. A built list is left alone.
template <class Row>
void BuildRows(Rows<Row>& list, std::initializer_list<NamedRow<std::type_identity_t<Row>>> table) {
    static std::deque<Row> storage;
    if (!list.empty()) return;
    for (const auto& line : table) {
        line.name = &storage.emplace_back(line.row);
        list.push_back(line.name);
    }
}

/// The first row whose `_typeName` is exactly `key`, else `fallback`.
template <class Row>
const Row* FindRow(const Rows<Row>& list, std::string_view key, const std::type_identity_t<Row>* fallback = nullptr) {
    for (const Row* row : list) {
        if (row->_typeName == key) return row;
    }
    return fallback;
}

/// The rows whose `field` is `value`, in list order.
template <class Row, class Field>
Rows<Row> RowsWhere(const Rows<Row>& list, Field Row::*field, const std::type_identity_t<Field>& value) {
    Rows<Row> matching;
    for (const Row* row : list) {
        if (row->*field == value) matching.push_back(row);
    }
    return matching;
}

/// In a table of rising steps, the last row that is `reached`; the first row when none is.
template <class Row, class Reached>
const Row* HighestRow(const Rows<Row>& list, Reached reached) {
    const Row* highest = list.at(0);
    for (const Row* row : list) {
        if (reached(*row)) highest = row;
    }
    return highest;
}
