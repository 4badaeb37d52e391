/*
 * Turns an EditOutcome into message boxes through Dialogs, and puts the Yes/No question that
 * runConfirmed asks.
 */
#include "app/context/outcome_view.h"

#include "app/context/dialogs.h"

bool showOutcome(Dialogs& dialogs, const lumadex::EditOutcome& outcome) {
    // A refusal shows only its text: the notes are skipped and the result is false.
    if (outcome.refused()) {
        dialogs.message(latin1Text(outcome.text));
        return false;
    }
    for (const std::string& note : outcome.notes) dialogs.message(latin1Text(note));
    return outcome.accepted();
}

bool askQuestion(Dialogs& dialogs, const std::string& question) {
    return dialogs.question(latin1Text(question));
}
