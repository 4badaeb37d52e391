// Opening and closing a row of a packed record table (records in use from
// position 0, the first with number 0 ends the table), with every moved
// record numbered by its new position. The page editors insert, delete and
// move their records through these.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lumadex {

// Records p .. n-1 move one place towards the end, the last one first, each
// with number = its new position + 1. Record p keeps its old contents until
// the caller fills it. Needs n < capacity.
template <class Table>
void openRow(Table& table, int p, int n) {
    for (int i = n; i > p; --i) {
        table[static_cast<std::size_t>(i)] = table[static_cast<std::size_t>(i - 1)];
        table[static_cast<std::size_t>(i)].number = static_cast<std::uint8_t>(i + 1);
    }
}

// Records p+1 .. n-1 move one place towards the front, each with number =
// its new position + 1; record n-1 becomes all zero (free).
template <class Table>
void closeRow(Table& table, int p, int n) {
    for (int i = p; i + 1 < n; ++i) {
        table[static_cast<std::size_t>(i)] = table[static_cast<std::size_t>(i + 1)];
        table[static_cast<std::size_t>(i)].number = static_cast<std::uint8_t>(i + 1);
    }
    if (n > 0) table[static_cast<std::size_t>(n - 1)] = {};
}

}  // namespace lumadex
