// Which row of a list a page selects after an operation: the row it had
// (keep), none, or a given row. Every page and key window reads the same
// value, so that "keep" and "none" never mean the same number.
#pragma once

#include <optional>

namespace lumadex {

class Selection {
public:
    // The row that was selected stays selected, as far as it still exists.
    static Selection keep() { return Selection(Kind::Keep, -1); }
    // Nothing is selected.
    static Selection none() { return Selection(Kind::None, -1); }
    // This row is selected; a row outside the list leaves nothing selected.
    static Selection row(int row) { return row >= 0 ? Selection(Kind::Row, row) : none(); }

    bool keeps() const { return kind_ == Kind::Keep; }
    // The row named; nullopt for keep and none.
    std::optional<int> named() const {
        return kind_ == Kind::Row ? std::optional<int>(row_) : std::nullopt;
    }

    // The row to select in a list of `count` rows where `current` is
    // selected now (-1 for none): -1 when nothing is to be selected.
    int resolve(int current, int count) const {
        const int wanted = kind_ == Kind::Keep ? current : row_;
        return wanted >= 0 && wanted < count ? wanted : -1;
    }

    friend bool operator==(const Selection&, const Selection&) = default;

private:
    enum class Kind { Keep, None, Row };
    Selection(Kind kind, int row) : kind_(kind), row_(row) {}

    Kind kind_;
    int row_;
};

}  // namespace lumadex
