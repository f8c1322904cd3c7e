#pragma once
// The usual cells of a pack read fast: one character each, followed by its
// ",", as score entry stores a hole's strokes. Sixteen bytes of them are
// eight whole cells, told by one comparison. Each reader gives exactly what
// the plain cursor (ScoreCells: next(), filledPast()) gives for the same
// text, and takes the same cells; fuzz_game_file holds them to it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/rowText.h"
#include "core/scoreCells.h"

namespace fastRead {

namespace detail {

inline constexpr std::size_t kCellBlock = 16;              // bytes
inline constexpr std::size_t kBlockCells = kCellBlock / 2; // cells in a block of usual cells

// Whether the kCellBlock bytes at `block` are kBlockCells cells of one
// character each: a "," at every odd place and nowhere else.
inline bool singleCellBlock(const char* block) {
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
    return _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(','))) == 0xAAAA;
#else
    for (std::size_t k = 0; k < kCellBlock; ++k)
        if ((block[k] == ',') != (k % 2 == 1)) return false;
    return true;
#endif
}

} // namespace detail

// cells.filledPast(n). A block of usual cells that ends at or before the
// n-th "," holds nothing past the next n cells: such blocks are stepped
// over, and the rest of the text is read by the plain rule.
inline bool filledPast(const ScoreCells& cells, int32_t n) {
    const std::string_view text = cells.rest();
    std::size_t at = 0;
    int32_t passed = 0; // cells stepped over
    while (n - passed >= static_cast<int32_t>(detail::kBlockCells) && text.size() - at >= detail::kCellBlock &&
           detail::singleCellBlock(text.data() + at)) {
        at += detail::kCellBlock;
        passed += static_cast<int32_t>(detail::kBlockCells);
    }
    ScoreCells rest = cells;
    rest.take(at);
    return rest.filledPast(n - passed);
}

// The next cells, at most `count`, while each is one character followed by
// ",": taken, and written to texts[0], texts[1], ... as next() gives them.
// Returns how many; the caller reads any further ones with next().
inline std::size_t takeSingleCells(ScoreCells& cells, RowText* texts, std::size_t count) {
    const std::string_view text = cells.rest();
    std::size_t k = 0;
    while (count - k >= detail::kBlockCells && text.size() - 2 * k >= detail::kCellBlock &&
           detail::singleCellBlock(text.data() + 2 * k))
        for (const std::size_t end = k + detail::kBlockCells; k < end; ++k)
            texts[k] = std::string_view(text.data() + 2 * k, 1);
    while (k < count && text.size() - 2 * k >= 2 && text[2 * k] != ',' && text[2 * k + 1] == ',') {
        texts[k] = std::string_view(text.data() + 2 * k, 1);
        ++k;
    }
    cells.take(2 * k);
    return k;
}

} // namespace fastRead
