// Shows what a core editor operation returned: its refusal or its notes in
// message boxes, and runs the operations that ask a question first.
#pragma once

#include <string>

#include "app/widgets/latin1_text.h"
#include "core/edit/edit_outcome.h"

class Dialogs;

// Shows the refusal, or the notes of an accepted operation, one box each.
// True when the operation went through.
bool showOutcome(Dialogs& dialogs, const lumadex::EditOutcome& outcome);

// Runs op(false); when it asks, puts the question and, on Yes, runs
// op(true). No gives an unchanged, silent outcome. Returns the final
// outcome, for the caller to show.
template <typename Operation>
lumadex::EditOutcome runConfirmed(Dialogs& dialogs, Operation&& op);

// ---- implementation -------------------------------------------------------
bool askQuestion(Dialogs& dialogs, const std::string& question);

template <typename Operation>
lumadex::EditOutcome runConfirmed(Dialogs& dialogs, Operation&& op) {
    lumadex::EditOutcome outcome = op(false);
    if (outcome.asks()) {
        if (!askQuestion(dialogs, outcome.text)) return lumadex::EditOutcome::nothing();
        outcome = op(true);
    }
    return outcome;
}
