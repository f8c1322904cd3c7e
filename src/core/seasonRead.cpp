// Reading the selected games into season rows, on several threads where the
// machine has CPUs to spare.
#include "core/seasonRead.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "core/courseRules.h"
#include "core/fastRead/courseDigits.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/scoreCells.h"
#include "platform/files/Machine.h"

namespace season {

namespace {

// Adds one complete course to a row: its strokes to the hole positions and
// to the counts of holes played in 1 to 5 strokes, the holes played and the
// strokes. A hole holds at most 32767 strokes, so no sum of one game's
// courses leaves 32 bits.
void addCourse(typSeasonScore& row, const CourseStrokes& course, int16_t hole) {
    for (std::size_t h = 0; h < static_cast<std::size_t>(hole); ++h) {
        const int32_t v = course.strokes[h];
        row.HoleScore[h] += v;
        if (v <= 5) ++row.StrokeCount[static_cast<std::size_t>(v - 1)];
    }
    row.HolesDone += hole;
    row.Strokes += course.sum;
}

// Total = Strokes x 10 + Handicap, in tenths (the overflow error outside 32
// bits).
void setTotal(typSeasonScore& row) { row.Total = checkedSum(row.Handicap, row.Strokes * 10LL); }

// The season rows of a game, read from the players' packs: a pack's cells
// course by course, course c (from 0) in cells c x Hole to (c + 1) x Hole - 1,
// the holes its score row (RoundNo c + 1) would hold after unpacking. The
// game has a playable shape (Hole 1..18, Round 1..10).
class GameRows {
public:
    explicit GameRows(const typGameInfo& game) : game_(game) {}

    // The player's complete courses summed into row (its numbers only).
    // False when the player has no complete course, or when `whole` and one
    // of the player's courses is incomplete: nothing of the row is then used.
    bool gameRow(const ScorePackReader::PackView& pack, typSeasonScore& row, bool whole) {
        ScoreCells cells(pack.Holes);
        for (int c = 0; c < game_.Round; ++c) {
            if (!fastRead::readCourse(game_.Hole, cells, course_)) continue;
            addCourse(row, course_, game_.Hole);
            row.RoundScore[static_cast<std::size_t>(c)] = course_.sum;
            ++row.RoundsDone;
        }
        if (row.RoundsDone == 0 || (whole && row.RoundsDone != game_.Round)) return false;
        // Per course, or per game: the share of the courses completed. Any
        // kind but 1 and 2 counts no handicap.
        if (game_.HandiCapKind == 1)
            for (int c = 0; c < row.RoundsDone; ++c) row.Handicap = checkedSum(row.Handicap, pack.Handicap);
        if (game_.HandiCapKind == 2) row.Handicap = gameHandicapShare(pack.Handicap, row.RoundsDone, game_.Round);
        setTotal(row);
        return true;
    }

    // The player's best complete course (its numbers only; the row's date
    // and game stay): the lowest total, the earliest of equal ones. False
    // when the player has no complete course.
    bool bestCourseRow(const ScorePackReader::PackView& pack, typSeasonScore& best) {
        ScoreCells cells(pack.Holes);
        bool found = false;
        std::string bestKey;
        for (int c = 0; c < game_.Round; ++c) {
            if (!fastRead::readCourse(game_.Hole, cells, course_)) continue;
            typSeasonScore row;
            row.Games = c + 1; // the course's RoundNo
            addCourse(row, course_, game_.Hole);
            row.Handicap = courseHandicap(game_.HandiCapKind, pack.Handicap, game_.Round);
            setTotal(row);
            std::string key = (row.Strokes == 0 ? "100" : "099") + keyNumber(row.Total + 100000LL, "000000");
            if (!found || key < bestKey) {
                // best keeps its date and game.
                row.Date = best.Date;
                row.GameIndex = best.GameIndex;
                best = row;
                bestKey = std::move(key);
                found = true;
            }
        }
        return found;
    }

private:
    const typGameInfo& game_;
    CourseStrokes course_;
};

using PackView = ScorePackReader::PackView;

// Appends to rows the season rows of a game (game index g) from its packs
// (one per player, as unpacking would give the player's Round score rows),
// under the gathering kind. A run-time error (an overflow) leaves the rows
// before it.
void appendGameRows(const typGameInfo& game, int32_t g, int16_t kind, const std::vector<PackView>& packs,
                    std::vector<typSeasonScore>& rows) {
    if (kind < 1 || kind > 14) return;
    GameRows builder(game);
    // Every row of the game starts as a copy of this one.
    typSeasonScore blank;
    blank.Date = game.Date;
    blank.GameIndex = g;
    for (const PackView& pack : packs) {
        // Built where it stays, so that its memory is written once; a row
        // not wanted, or one whose sums overflow, is taken off again.
        typSeasonScore& row = rows.emplace_back(blank);
        try {
            const bool wanted = kind == 5 ? builder.bestCourseRow(pack, row) : builder.gameRow(pack, row, kind == 2);
            if (!wanted) {
                rows.pop_back();
                continue;
            }
            row.IDNo = pack.IDNo;
            row.TeamID = pack.TeamID;
        } catch (...) {
            rows.pop_back();
            throw;
        }
    }
}

// Reads selected game i with `reader` and appends its rows. Only what the
// list holds is looked at: a game the list does not hold is not read (the
// caller raises the subscript error when it takes it).
GameRead readListedGame(int32_t i, int16_t kind, ScorePackReader& reader, std::vector<PackView>& packs,
                        std::vector<typSeasonScore>& rows) {
    GameRead read;
    if (i < 0 || i > glngSeasonGamesMax()) return read;
    const int32_t g = glngSeasonGames[static_cast<std::size_t>(i)];
    if (g < 0 || g > glngGamesMax()) return read;
    const typGameInfo game = gatheredGame(gtypGames[static_cast<std::size_t>(g)]);
    if (!isPlayableShape(game)) return read;
    read.read = true;
    read.result = reader.readViews(gameFilePath(game), gameCells(game), packs);
    if (read.result != ScorePackReader::Result::Read) return read;
    try {
        appendGameRows(game, g, kind, packs, rows);
    } catch (...) {
        read.error = std::current_exception();
    }
    return read;
}

// The threads a reading may use; 0: one per CPU the process may use.
unsigned threadsAllowed = 0;
// No more threads than this: the files come from one disk, and more threads
// only wait for it and for each other.
constexpr unsigned kMaxThreads = 8;
// Games are read in runs of this many: a thread takes a run at a time and
// hands it over whole, so that threads wait for each other seldom.
constexpr int32_t kRun = 8;
// A thread is started only for this many runs or more: starting one costs
// about as much as reading a few games.
constexpr int32_t kRunsPerThread = 2;
// A thread reads at most this many runs a thread ahead of the run being
// handed over, so that the rows waiting to be appended stay few.
constexpr int32_t kAheadPerThread = 4;

// A run of selected games as a thread reads it for the caller: what reading
// each gave, and their rows one after the other (game k's end at ends[k]).
struct Run {
    enum State : int { Free, Taken, Done };
    std::atomic<int> state{Free};
    std::array<GameRead, kRun> reads;
    std::array<std::size_t, kRun> ends{};
    std::vector<typSeasonScore> rows;
    // What stopped the reading of the run (memory ran out), for the caller.
    std::exception_ptr failure;
};

// The room for the rows of runs, passed from run to run: memory given back
// while other threads run makes the system stop them all to forget its pages
// (on a virtual machine, waiting for each of its CPUs), so none is given
// back until the reading ends.
class RowRoom {
public:
    std::vector<typSeasonScore> take() {
        const std::lock_guard held(lock_);
        if (free_.empty()) return {};
        std::vector<typSeasonScore> room = std::move(free_.back());
        free_.pop_back();
        return room;
    }
    void give(std::vector<typSeasonScore>& room) {
        room.clear();
        const std::lock_guard held(lock_);
        free_.push_back(std::move(room));
    }

private:
    std::mutex lock_;
    std::vector<std::vector<typSeasonScore>> free_;
};

// Reads the games of run r that are selected, into the run, in room taken
// from `room`.
void readRun(int32_t r, int32_t games, int16_t kind, ScorePackReader& reader, std::vector<PackView>& packs, Run& run,
             RowRoom& room) {
    run.rows = room.take();
    std::size_t expected = 0;
    for (int32_t i = r * kRun; i < std::min(games, (r + 1) * kRun); ++i) {
        const int32_t g = glngSeasonGames[static_cast<std::size_t>(i)];
        if (g >= 0 && g <= glngGamesMax())
            expected += static_cast<std::size_t>(std::clamp(gtypGames[static_cast<std::size_t>(g)].MaxScoreNo, 0,
                                                            kMaxScoreSections));
    }
    try {
        run.rows.reserve(expected);
    } catch (const std::bad_alloc&) {
        // The rows grow as they come.
    }
    for (int32_t k = 0; k < kRun && r * kRun + k < games; ++k) {
        run.reads[static_cast<std::size_t>(k)] = readListedGame(r * kRun + k, kind, reader, packs, run.rows);
        run.ends[static_cast<std::size_t>(k)] = run.rows.size();
    }
}

} // namespace

typGameInfo gatheredGame(const typGameInfo& listed) {
    typGameInfo game = listed;
    if (gintSeriesHandicap == 1) game.HandiCapKind = 0;
    return game;
}

void readSeasonGames(int16_t kind, VbArray<typSeasonScore>& rows,
                     const std::function<bool(int32_t i, const GameRead& read)>& take) {
    const int32_t games = glngSeasonGamesMax() + 1;
    if (games <= 0) return;
    const int32_t runs = (games + kRun - 1) / kRun;
    const long long cpus = threadsAllowed ? threadsAllowed : files::usableCpus();
    const auto threads = static_cast<int32_t>(std::max(1LL, std::min({cpus, static_cast<long long>(kMaxThreads),
                                                                      static_cast<long long>(runs / kRunsPerThread)})));
    // Each run is read by whichever thread takes it first: any thread in the
    // order of `next`, this thread also when it comes to a run nobody has
    // taken, whose rows it then appends straight to `rows`.
    const auto slots = std::make_unique<Run[]>(static_cast<std::size_t>(runs));
    RowRoom room;
    std::atomic<int32_t> next{0};
    // The runs handed over; INT32_MAX once nothing more is to be read.
    std::atomic<int32_t> handed{0};
    const int32_t ahead = kAheadPerThread * threads;
    // Takes the next run in the order of `next` that nobody has taken and
    // reads it into its slot; false when there is none. A helper (`wait`)
    // first waits while it is too far ahead of the runs handed over.
    const auto readNext = [&](ScorePackReader& reader, std::vector<PackView>& packs, bool wait) {
        for (;;) {
            const int32_t r = next.fetch_add(1, std::memory_order_relaxed);
            if (r >= runs) return false;
            int32_t at = handed.load();
            for (; wait && at != INT32_MAX && r - at >= ahead; at = handed.load()) handed.wait(at);
            if (at == INT32_MAX) return false;
            Run& run = slots[static_cast<std::size_t>(r)];
            int free = Run::Free;
            if (!run.state.compare_exchange_strong(free, Run::Taken)) continue;
            try {
                readRun(r, games, kind, reader, packs, run, room);
            } catch (...) {
                run.failure = std::current_exception();
            }
            run.state.store(Run::Done, std::memory_order_release);
            run.state.notify_one();
            return true;
        }
    };
    std::vector<std::jthread> helpers;
    struct StopHelpers {
        std::atomic<int32_t>& handed;
        ~StopHelpers() {
            handed.store(INT32_MAX);
            handed.notify_all();
        }
    } stop{handed};
    for (int32_t t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back([&readNext] {
                try {
                    ScorePackReader reader;
                    std::vector<PackView> packs;
                    while (readNext(reader, packs, true)) {
                    }
                } catch (const std::bad_alloc&) {
                    // No room for a reader: the other threads read on.
                }
            });
        } catch (const std::system_error&) {
            break; // no more threads to be had: the ones started and this one read
        }
    }
    // Between gatherings this thread's reader keeps its buffers.
    static ScorePackReader reader;
    std::vector<PackView> packs;
    for (int32_t r = 0; r < runs; ++r) {
        Run& run = slots[static_cast<std::size_t>(r)];
        int free = Run::Free;
        const bool mine = run.state.compare_exchange_strong(free, Run::Taken);
        // While a helper reads this run, this thread reads the next ones.
        if (!mine)
            for (int s = run.state.load(std::memory_order_acquire); s != Run::Done;
                 s = run.state.load(std::memory_order_acquire))
                if (!readNext(reader, packs, false)) run.state.wait(s);
        if (run.failure) std::rethrow_exception(run.failure);
        for (int32_t k = 0, i = r * kRun; k < kRun && i < games; ++k, ++i) {
            const auto at = static_cast<std::size_t>(k);
            if (mine) {
                run.reads[at] = readListedGame(i, kind, reader, packs, rows);
            } else {
                const auto begin = run.rows.begin() + static_cast<std::ptrdiff_t>(at == 0 ? 0 : run.ends[at - 1]);
                rows.insert(rows.end(), begin, run.rows.begin() + static_cast<std::ptrdiff_t>(run.ends[at]));
            }
            if (take(i, run.reads[at])) return;
        }
        room.give(run.rows);
        handed.store(r + 1);
        handed.notify_all();
    }
}

SeasonReadThreads::SeasonReadThreads(unsigned threads) : saved_(threadsAllowed) { threadsAllowed = threads; }
SeasonReadThreads::~SeasonReadThreads() { threadsAllowed = saved_; }

} // namespace season
