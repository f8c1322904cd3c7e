// The game file reader: arbitrary bytes stored as a game file, read into
// score packs, unpacked into score rows and packed again. The first two bytes
// choose the game's shape within the bounds the tally accepts (1-18 holes,
// 1-10 courses), so the unpacking runs as it does for a game being opened.
// (fuzz_score_packs holds the packs read to the in-memory tables.) The
// season gathering reads the packs' cells directly and the rankings read the
// unpacked rows, both reading the usual courses fast (fastRead): course by
// course, each must find exactly what the plain course rule finds in the
// same texts.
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
    for (std::size_t p = 0; p < gtypScorePacks.size(); ++p) {
        ScoreCells cells(gtypScorePacks[p].Holes), plainCells = cells;
        for (int c = 0; c < gtypGame.Round; ++c) {
            const typScoreData& row =
                gtypScores[p * static_cast<std::size_t>(gtypGame.Round) + static_cast<std::size_t>(c)];
            const RowText* text = row.Holes.data();
            const Course plain = readOne([&](CourseStrokes& s) {
                return readCourse(
                    hole, [&] { return plainCells.next(); }, s);
            });
            if (readOne([&](CourseStrokes& s) { return fastRead::readCourse(hole, cells, s); }) != plain ||
                readOne([&](CourseStrokes& s) { return courseHoleStrokes(row, hole, s); }) != plain ||
                readOne([&](CourseStrokes& s) {
                    return readCourse(
                        hole, [&] { return (text++)->view(); }, s);
                }) != plain)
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
