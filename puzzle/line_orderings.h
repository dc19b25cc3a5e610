// Which heights can stand where in one line, given the cells' candidates and the clues read
// from its two ends: the union over every ordering of 1..N that fits them.
#pragma once

#include "puzzle/candidates.h"

namespace puzzle {

// line[i] is the candidate mask of the i-th cell from the front end; front and back are the
// clues at the two ends (0 = no clue). Narrows line in place to the heights some fitting ordering
// puts there; returns false, leaving line unspecified, when no ordering fits.
//
// Works over sets of heights already placed rather than over orderings: after i cells the placed
// set alone says which heights the front viewer has seen the tallest of and which heights are
// still to come behind, so each set carries only the visible counts reached so far. That is at
// most 2^N sets, whatever the candidates, where orderings would be N!.
[[nodiscard]] bool FitLineOrderings(int size, int front, int back, std::array<Mask, kMaxSize>& line);

// Fits are remembered per thread; this forgets them, so that a benchmark can time solving from
// a cold start.
void ForgetLineFits();

} // namespace puzzle
