#include "puzzle/line_orderings.h"

#include <algorithm>
#include <memory>

namespace puzzle {
namespace {

constexpr int kMaxSets = 1 << kMaxSize;

int Tallest(unsigned set) { return set == 0 ? -1 : 31 - std::countl_zero(set); }

// The visible counts reached so far, as one bit per pair (front count f, back count b) at
// f * width + b, with one spare column per row so that a back count stepping past its clue
// falls into the spare column instead of the next row. Both counts move by the same step for
// every pair of a set, so a whole set's pairs move with one shift. Facing clues of a solvable
// line add up to at most size + 1, which keeps every pair in one 64-bit word.
struct CountPairs {
    int width = 1;
    std::uint64_t valid = 0;

    CountPairs(int front, int back) : width(back + 2) {
        const std::uint64_t row = (std::uint64_t{1} << (back + 1)) - 1;
        for (int f = 0; f <= front; ++f) {
            valid |= row << (f * width);
        }
    }

    [[nodiscard]] int Step(bool seenFromFront, bool seenFromBack) const {
        return (seenFromFront ? width : 0) + (seenFromBack ? 1 : 0);
    }
};

bool Fit(int size, int front, int back, std::array<Mask, kMaxSize>& line) {
    const unsigned all = (1u << size) - 1;
    const CountPairs pairs(front, back);
    // A missing clue never counts, so its dimension stays at 0.
    auto step = [&](unsigned placed, int height) {
        return pairs.Step(front > 0 && height > Tallest(placed),
                          back > 0 && height == Tallest(all & ~placed));
    };

    // reach[set]: the count pairs with which the first |set| cells can hold exactly that set.
    std::array<std::uint64_t, kMaxSets> reach;
    std::fill_n(reach.begin(), all + 1, std::uint64_t{0});
    reach[0] = 1;
    for (unsigned set = 0; set < all; ++set) {
        const std::uint64_t counts = reach[set];
        if (counts == 0) {
            continue;
        }
        for (unsigned open = line[CountOf(set)] & ~set & all; open != 0; open &= open - 1) {
            const int height = std::countr_zero(open);
            reach[set | (1u << height)] |= (counts << step(set, height)) & pairs.valid;
        }
    }

    // Walk back from the full line keeping only pairs that end on both clues; an ordering step
    // that links two kept pairs marks its height as possible in its cell.
    reach[all] &= std::uint64_t{1} << (front * pairs.width + back);
    std::array<Mask, kMaxSize> allowed{};
    for (int set = static_cast<int>(all) - 1; set >= 0; --set) {
        const unsigned placed = static_cast<unsigned>(set);
        const std::uint64_t counts = reach[placed];
        if (counts == 0) {
            continue;
        }
        const int position = CountOf(placed);
        std::uint64_t alive = 0;
        for (unsigned open = line[position] & ~placed & all; open != 0; open &= open - 1) {
            const int height = std::countr_zero(open);
            const std::uint64_t linked = counts & (reach[placed | (1u << height)] >> step(placed, height));
            if (linked != 0) {
                alive |= linked;
                allowed[position] |= static_cast<Mask>(1u << height);
            }
        }
        reach[placed] = alive;
    }

    for (int i = 0; i < size; ++i) {
        line[i] = allowed[i];
        if (allowed[i] == 0) {
            return false;
        }
    }
    return true;
}

// Searches and generators fit the same line states over and over (every puzzle starts from
// open lines, sibling branches repeat their parent's lines), so results are remembered in a
// direct-mapped table per thread; a collision overwrites the older entry.
class FitMemo {
public:
    // Nine 9-bit masks and the two clues, packed.
    using Key = std::array<std::uint64_t, 3>;

    struct Entry {
        Key key{~std::uint64_t{0}, 0, 0};
        std::array<Mask, kMaxSize> result{};
        bool fits = false;
    };

    static Key KeyOf(int size, int front, int back, const std::array<Mask, kMaxSize>& line) {
        Key key{static_cast<std::uint64_t>(size) | static_cast<std::uint64_t>(front) << 4 |
                    static_cast<std::uint64_t>(back) << 8,
                0, 0};
        for (int i = 0; i < size; ++i) {
            key[1 + i / 5] |= static_cast<std::uint64_t>(line[i]) << (12 * (i % 5));
        }
        return key;
    }

    Entry& SlotFor(const Key& key) {
        std::uint64_t hash =
            key[0] * 0x9E3779B97F4A7C15ull ^ key[1] * 0xC2B2AE3D27D4EB4Full ^ key[2] * 0x165667B19E3779F9ull;
        hash ^= hash >> 29;
        return _entries[hash & (kEntries - 1)];
    }

    void Clear() { _entries.fill(Entry{}); }

private:
    // Settling a 9 x 9 square meets tens of thousands of line states; a few megabytes hold them.
    static constexpr std::size_t kEntries = 1u << 16;
    std::array<Entry, kEntries> _entries;
};

FitMemo& Memo() {
    thread_local const std::unique_ptr<FitMemo> memo = std::make_unique<FitMemo>();
    return *memo;
}

} // namespace

bool FitLineOrderings(int size, int front, int back, std::array<Mask, kMaxSize>& line) {
    if (front + back > size + 1) {
        return false;
    }
    const FitMemo::Key key = FitMemo::KeyOf(size, front, back, line);
    FitMemo::Entry& entry = Memo().SlotFor(key);
    if (entry.key == key) {
        line = entry.result;
        return entry.fits;
    }
    entry.fits = Fit(size, front, back, line);
    entry.key = key;
    entry.result = line;
    return entry.fits;
}

void ForgetLineFits() { Memo().Clear(); }

} // namespace puzzle
