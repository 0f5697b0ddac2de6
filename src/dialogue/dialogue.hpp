#pragma once

#include "dialogue/session.hpp"

namespace optcolour::dialogue {

// How the dialogue ended: the window was closed (or an error box answered No), or an
// answer the dialogue does not know ended it, which the program's end then shows with
// "Press any key to continue".
enum class DialogueEnd { closed, unknown_answer };

// The calculator's dialogue: start-up, header and first input, then calculations and
// the correction loop until an answer it does not know or closing ends it.
DialogueEnd converse(Session& session);

}  // namespace optcolour::dialogue
