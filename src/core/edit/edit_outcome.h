// What one editor operation did, in the one form every page and key window
// shows: a refusal with its exact message, a question to ask before going on,
// or an accepted operation with what the page selects when it draws itself
// again.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/edit/selection.h"

namespace lumadex {

struct EditOutcome {
    enum class Kind { Done, Refused, Ask };

    Kind kind = Kind::Done;
    // The refusal's message or the question's text; empty for Done.
    std::string text;
    // The design changed: the write path recorded a step for it.
    bool changed = false;
    // The row of the page's main list to select.
    Selection select = Selection::keep();
    // The row of the page's second list: the Font page's segment line, the
    // point the Wheel page shows.
    Selection line = Selection::keep();
    // Messages shown one after the other once the operation went through
    // (warnings that do not stop it).
    std::vector<std::string> notes;

    static EditOutcome refuse(std::string message) {
        EditOutcome o;
        o.kind = Kind::Refused;
        o.text = std::move(message);
        return o;
    }
    static EditOutcome ask(std::string question) {
        EditOutcome o;
        o.kind = Kind::Ask;
        o.text = std::move(question);
        return o;
    }
    // Accepted; `changed` is set by the write path when the design changed.
    static EditOutcome done(Selection select = Selection::keep(),
                            Selection line = Selection::keep()) {
        EditOutcome o;
        o.select = select;
        o.line = line;
        return o;
    }
    // Nothing happened and nothing is said (an ignored click).
    static EditOutcome nothing() { return done(); }

    EditOutcome& note(std::string message) {
        notes.push_back(std::move(message));
        return *this;
    }

    bool refused() const { return kind == Kind::Refused; }
    bool asks() const { return kind == Kind::Ask; }
    bool accepted() const { return kind == Kind::Done; }
};

}  // namespace lumadex
