// A hint in the player's words: the sign by its number and where it stands on the screen, the cell
// as "this cell", the line as it runs on the screen; never a board index.
#include "game/board/hint_words.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

using namespace skyline;

namespace {

BoardHint Hint(puzzle::Rule rule, int height, int clue = 0, int otherClue = 0) {
    BoardHint hint;
    hint.row = 3;
    hint.col = 2;
    hint.height = height;
    hint.step.rule = rule;
    hint.step.clue = clue;
    hint.step.otherClue = otherClue;
    hint.step.line = 3;
    return hint;
}

// "row 3", "column 2": a line named by the board's own numbering.
bool NamesALineByNumber(const std::string& sentence) {
    for (const std::string word : {"row ", "column "}) {
        for (std::size_t at = sentence.find(word); at != std::string::npos;
             at = sentence.find(word, at + 1)) {
            const std::size_t next = at + word.size();
            if (next < sentence.size() && std::isdigit(static_cast<unsigned char>(sentence[next]))) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

TEST(HintWords, EachRuleNamesItsSignsWhereTheyStandAndTheCellAsThisCell) {
    const HintPlaces places{"on the left", "on the right", "column"};
    struct Case {
        puzzle::Rule rule;
        int height, clue, otherClue;
        std::vector<std::string> says;
    };
    const std::vector<Case> cases{
        {puzzle::Rule::ClueOne, 5, 1, 0, {"The 1 on the left", "the 5 stands in this cell"}},
        {puzzle::Rule::ClueAll, 2, 5, 0, {"The 5 on the left sees every building", "this cell holds the 2"}},
        {puzzle::Rule::ClueBound, 3, 4, 0, {"For the 4 on the left to see 4", "only a 3 fits this cell"}},
        {puzzle::Rule::FacingPair,
         5,
         2,
         4,
         {"The 2 on the left and the 4 on the right", "add up to 6", "in this cell"}},
        {puzzle::Rule::LastHeight, 4, 0, 0, {"through this cell", "only a 4 is left"}},
        {puzzle::Rule::LoneHeight, 1, 0, 0, {"This column has no other place for a 1", "this cell"}},
        {puzzle::Rule::Orderings, 2, 3, 0, {"the signs of this column allow puts a 2 in this cell"}},
        {puzzle::Rule::Confined, 3, 0, 0, {"leave only a 3 for this cell"}},
    };
    for (const Case& c : cases) {
        const std::string sentence = HintSentence(Hint(c.rule, c.height, c.clue, c.otherClue), 5, places);
        for (const std::string& part : c.says) {
            EXPECT_NE(sentence.find(part), std::string::npos) << sentence << "\n  lacks: " << part;
        }
        // The board's own numbering (row 3, column 2 here) never shows.
        EXPECT_FALSE(NamesALineByNumber(sentence)) << sentence;
        EXPECT_EQ(sentence.back(), '.') << sentence;
    }
}

TEST(HintWords, ASignWithoutAPlaceIsStillNamedByItsNumber) {
    const std::string sentence = HintSentence(Hint(puzzle::Rule::ClueBound, 2, 3), 4, HintPlaces{});
    EXPECT_NE(sentence.find("For the 3 sign to see 3 buildings"), std::string::npos) << sentence;
}
