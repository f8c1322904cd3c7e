// The game file reader: arbitrary bytes stored as a game file, read into
// score packs, unpacked into score rows and packed again. The first two bytes
// choose the game's shape within the bounds the tally accepts (1-18 holes,
// 1-10 courses), so the unpacking runs as it does for a game being opened.
// (fuzz_score_packs holds the packs read to the in-memory tables.) The
// season gathering reads the packs' cells directly and the rankings read the
// unpacked rows, both reading the usual courses fast (fastRead): course by
// course, each must find exactly what the plain course rule finds in the
// same texts. The reading and the unpacking of packs take their usual cells
// fast as well: on the file's bytes taken as one Holes text, and on every
// pack, each must give what the plain cursor gives.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzDataFolder.h"
#include "core/courseRules.h"
#include "core/fastRead/courseDigits.h"
#include "core/fastRead/singleCells.h"
#include "core/gameFile.h"
#include "core/globals.h"
#include "core/scoreCells.h"
#include "platform/files/FileOps.h"
#include "platform/text/RuntimeError.h"

namespace {

// One course's result: the error raised, or whether it is complete and then
// its strokes and their sum.
struct Course {
    int error = 0;
    bool complete = false;
    CourseStrokes strokes;
    bool operator==(const Course& o) const {
        return error == o.error && complete == o.complete &&
               (!complete || (strokes.strokes == o.strokes.strokes && strokes.sum == o.strokes.sum));
    }
};

template <class Read>
Course readOne(Read read) {
    Course c;
    try {
        c.complete = read(c.strokes);
    } catch (const text::RuntimeError& e) {
        c.error = e.Number;
    }
    return c;
}

// The fast cell readers against the plain cursor on one Holes text: whether
// it holds anything past n cells for the n that matter, and its cells taken
// `hole` at a time as the unpacking takes them.
void checkCellReaders(std::string_view holes, int32_t n, std::size_t hole) {
    const ScoreCells whole(holes);
    const auto commas = static_cast<int32_t>(std::count(holes.begin(), holes.end(), ','));
    for (const int32_t past : {-1, 0, n, commas - 1, commas, commas + 1})
        if (fastRead::filledPast(whole, past) != whole.filledPast(past)) std::abort();
    ScoreCells cells = whole, plain = whole;
    std::array<RowText, 18> texts;
    while (!plain.rest().empty()) {
        std::size_t k = fastRead::takeSingleCells(cells, texts.data(), hole);
        for (; k < hole; ++k) texts[k] = cells.next();
        for (k = 0; k < hole; ++k)
            if (texts[k].view() != plain.next()) std::abort();
        if (cells.rest() != plain.rest()) std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    useFuzzDataFolder();
    if (size < 2) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    writeFuzzFile(files::joinPath(gstrGamesFolder, "game00001.lmg"), bytes);

    gtypGame = typGameInfo{};
    gtypGame.FileName = "game00001.lmg";
    gtypGame.Hole = static_cast<int16_t>(1 + data[0] % 18);
    gtypGame.Round = static_cast<int16_t>(1 + data[1] % 10);
    // A read that fails keeps the packs read before the failure: those are
    // checked as well.
    (void)gsReadScoreData();
    const std::size_t packs = gtypScorePacks.size();
    gsUnpackScoreData();
    const int16_t hole = gtypGame.Hole;
    checkCellReaders(bytes, data[0], static_cast<std::size_t>(hole));
    // Each row holds its course's cells as the plain cursor gives them, and nothing past them.
    for (std::size_t p = 0; p < gtypScorePacks.size(); ++p) {
        checkCellReaders(gtypScorePacks[p].Holes, gameCells(gtypGame), static_cast<std::size_t>(hole));
        ScoreCells plain(gtypScorePacks[p].Holes);
        for (std::size_t c = 0; c < static_cast<std::size_t>(gtypGame.Round); ++c) {
            const typScoreData& row = gtypScores[p * static_cast<std::size_t>(gtypGame.Round) + c];
            for (std::size_t h = 0; h < row.Holes.size(); ++h)
                if (row.Holes[h].view() != (h < static_cast<std::size_t>(hole) ? plain.next() : "")) std::abort();
        }
    }
    for (std::size_t p = 0; p < gtypScorePacks.size(); ++p) {
        ScoreCells cells(gtypScorePacks[p].Holes), plainCells = cells;
        for (int c = 0; c < gtypGame.Round; ++c) {
            const typScoreData& row =
                gtypScores[p * static_cast<std::size_t>(gtypGame.Round) + static_cast<std::size_t>(c)];
            const Course plain = readOne([&](CourseStrokes& s) {
                return readCourse(
                    hole, [&] { return plainCells.next(); }, s);
            });
            if (readOne([&](CourseStrokes& s) { return fastRead::readCourse(hole, cells, s); }) != plain ||
                readOne([&](CourseStrokes& s) { return fastRead::readCourse(hole, row, s); }) != plain ||
                readOne([&](CourseStrokes& s) { return courseHoleStrokes(row, hole, s); }) != plain)
                std::abort();
            if (plain.error != 0) break; // the gathering ends there
            // Both cursors stand at the next course.
            if (cells.rest() != plainCells.rest()) std::abort();
        }
    }
    gsPackScoreData();
    // Packing the rows again gives every player back, with Hole x Round cells.
    if (gtypScorePacks.size() != packs) std::abort();
    const auto cells = static_cast<std::ptrdiff_t>(gtypGame.Hole * gtypGame.Round);
    for (const typScorePack& p : gtypScorePacks)
        if (std::count(p.Holes.begin(), p.Holes.end(), ',') != cells) std::abort();
    return 0;
}
