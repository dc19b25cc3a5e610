// A hint in the player's words. The hinted cell is "this cell" (its marker shows which), a sign is
// its number and where it stands on the screen ("the 4 on the left"), a line is the row or the
// column it looks like from where the player looks: never a board index, which the player cannot
// see and which turns with the board.
#pragma once

#include "game/board/board_hint.h"

#include <string>

namespace skyline {

// Where the things a hint names stand as the player sees them.
struct HintPlaces {
    std::string sign;      // the sign the rule read, "on the left"; empty when the rule read none
    std::string otherSign; // a facing pair's second sign, "on the right"
    std::string line;      // "row" or "column": how the rule's line runs across the screen
};

// The sentence of a hint on a board of that size.
[[nodiscard]] std::string HintSentence(const BoardHint& hint, int size, const HintPlaces& places);

// The words for a side of the board whose outward direction runs along `screen` (pixels, y up) on
// the screen: "on the left", "on the right", and up or down the screen "at the top" and "at the
// bottom" in a plan, "at the back" and "at the front" in a view from aside.
[[nodiscard]] std::string SideWords(float screenX, float screenY, bool plan);

// "row" for a line that runs more across the screen than up it, else "column".
[[nodiscard]] std::string LineWord(float screenX, float screenY);

} // namespace skyline
