/*
 * Builds a hint's sentence by choosing a phrase for the rule behind its deduction and filling in
 * numbers and place words. Where a place word is empty, a vaguer one stands in. SideWords and
 * LineWord derive such words from a screen direction and share one test for sideways against
 * upright. The functions keep no state, so they can be called in any order.
 */
#include "game/board/hint_words.h"

#include <cmath>

namespace skyline {
namespace {

std::string Number(int value) { return std::to_string(value); }

// "the 4 on the left", or "the 4 sign" where the sign's place is unknown.
std::string Sign(int clue, const std::string& where) {
    return "the " + Number(clue) + (where.empty() ? " sign" : " " + where);
}

std::string Capitalised(std::string text) {
    // Sign starts with a small "the", so sentences opening with it pass through here. Text that is
    // empty or starts with anything but a to z comes back unchanged.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

} // namespace

std::string HintSentence(const BoardHint& hint, int size, const HintPlaces& places) {
    const puzzle::Deduction& step = hint.step;
    const std::string h = Number(hint.height);
    const std::string line = places.line.empty() ? "line" : places.line;
    switch (step.rule) {
    case puzzle::Rule::ClueOne:
        return Capitalised(Sign(1, places.sign)) + " sees only the tallest building, so the " + Number(size) +
               " stands in this cell, next to it.";
    case puzzle::Rule::ClueAll:
        return Capitalised(Sign(step.clue, places.sign)) + " sees every building, so they rise from 1 to " +
               Number(size) + ": this cell holds the " + h + ".";
    case puzzle::Rule::ClueBound:
        return "For " + Sign(step.clue, places.sign) + " to see " + Number(step.clue) +
               " buildings, the ones near it must stay low: only a " + h + " fits this cell.";
    case puzzle::Rule::FacingPair:
        // Both signs count the tallest building, hence size + 1: on a board of 5, signs 2 and 4
        // add up to 6.
        return Capitalised(Sign(step.clue, places.sign)) + " and " + Sign(step.otherClue, places.otherSign) +
               " face each other and add up to " + Number(size + 1) + ": the tallest, " + Number(size) +
               ", stands in this cell.";
    case puzzle::Rule::LastHeight:
        return "The row and the column through this cell hold every other height already: only a " + h +
               " is left for it.";
    case puzzle::Rule::LoneHeight:
        return "This " + line + " has no other place for a " + h + ": it goes in this cell.";
    case puzzle::Rule::Orderings:
        return "Every order of buildings that the signs of this " + line + " allow puts a " + h +
               " in this cell.";
    case puzzle::Rule::Confined:
        return "The heights the other cells of its row and column must take leave only a " + h +
               " for this cell.";
    }
    // Reached for a rule that has no case above.
    return "The signs leave only a " + h + " for this cell.";
}

std::string SideWords(float screenX, float screenY, bool plan) {
    // A tie counts as sideways: (-30, 30) gives "on the left", and a zero direction gives "on the
    // right".
    if (std::abs(screenX) >= std::abs(screenY)) {
        return screenX < 0.0f ? "on the left" : "on the right";
    }
    if (plan) {
        return screenY > 0.0f ? "at the top" : "at the bottom";
    }
    return screenY > 0.0f ? "at the back" : "at the front";
}

std::string LineWord(float screenX, float screenY) {
    // A diagonal such as (20, 20) is a row.
    return std::abs(screenX) >= std::abs(screenY) ? "row" : "column";
}

} // namespace skyline
