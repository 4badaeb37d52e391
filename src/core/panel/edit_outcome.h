// What one editor operation did, in the one form every page and key window
// shows: a refusal with its exact message, a question to ask before going on,
// or an accepted change with what the page must refill and select next.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lumadex {

struct EditOutcome {
    enum class Kind { Done, Refused, Ask };

    Kind kind = Kind::Done;
    // The refusal's message or the question's text; empty for Done.
    std::string text;
    // The project changed, so the page refills its lists from it.
    bool changed = false;
    // The row of the page's main list to select after the refill; -1 keeps
    // the page's own choice.
    int select = -1;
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
    static EditOutcome done(bool changed = true, int select = -1) {
        EditOutcome o;
        o.changed = changed;
        o.select = select;
        return o;
    }
    // Nothing happened and nothing is said (an ignored click).
    static EditOutcome nothing() { return done(false); }

    EditOutcome& note(std::string message) {
        notes.push_back(std::move(message));
        return *this;
    }

    bool refused() const { return kind == Kind::Refused; }
    bool asks() const { return kind == Kind::Ask; }
    bool accepted() const { return kind == Kind::Done; }
};

}  // namespace lumadex
