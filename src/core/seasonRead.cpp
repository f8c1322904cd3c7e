// Reading the selected games into season rows, on several threads where the
// machine has CPUs to spare.
#include "core/seasonRead.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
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
#include "platform/files/LargePageAllocator.h"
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

// The rows of a game that a helper read, and the season's rows, are one kind
// of array, so that a game's rows go into either.
using RowArray = std::vector<typSeasonScore, files::LargePageAllocator<typSeasonScore>>;

// Appends to rows the season rows of a game (game index g) from its packs
// (one per player, as unpacking would give the player's Round score rows),
// under the gathering kind. A run-time error (an overflow) leaves the rows
// before it.
void appendGameRows(const typGameInfo& game, int32_t g, int16_t kind, const std::vector<PackView>& packs,
                    RowArray& rows) {
    if (kind < 1 || kind > 14) return;
    GameRows builder(game);
    // Every row of the game starts as a copy of this one.
    typSeasonScore blank;
    blank.Date = game.Date;
    blank.GameIndex = g;
    for (const PackView& pack : packs) {
        // Built apart and then appended whole: adding holes up in memory
        // just written for the first time would wait for it at every hole.
        typSeasonScore row = blank;
        const bool wanted = kind == 5 ? builder.bestCourseRow(pack, row) : builder.gameRow(pack, row, kind == 2);
        if (!wanted) continue;
        row.IDNo = pack.IDNo;
        row.TeamID = pack.TeamID;
        rows.push_back(row);
    }
}

// Reads selected game i with `reader` and appends its rows. Only what the
// list holds is looked at: a game the list does not hold is not read (the
// caller raises the subscript error when it takes it).
GameRead readListedGame(int32_t i, int16_t kind, ScorePackReader& reader, std::vector<PackView>& packs,
                        RowArray& rows) {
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
// How long a helper pauses before each game it reads (tests: a helper that
// other programs keep from its CPU).
std::chrono::microseconds helperPause{0};
// No more threads than this: the files come from one disk, and more threads
// only wait for it and for each other.
constexpr unsigned kMaxThreads = 8;
// A thread is started only for this many games or more. In a fresh process
// a helper costs about 4 ms of CPU before it has read a game (its start, its
// own heap, the first writes to their pages), what reading one or two
// hundred games does; where other programs keep every CPU busy, that time is
// taken from the caller's turns, and more helpers than this make the first
// gathering of a small season slower, not faster.
constexpr int32_t kGamesPerThread = 128;
// A thread reads at most this many games a thread ahead of the game being
// handed over: the rows waiting to be appended take memory of their own,
// which in a fresh process is written for the first time too.
constexpr int32_t kAheadPerThread = 32;
// Helpers waiting to read on are woken each time this many more games are
// handed over, not at every one: a wake costs a system call, and most of
// them would only find they are still too far ahead.
constexpr int32_t kHandedPerWake = 8;

// A selected game as a helper thread reads it for the caller: what reading
// it gave, and its rows. The caller takes a game nobody has taken (Mine), or
// one a helper has read (Done); or, when the helper is still at it after the
// caller has read another game meanwhile, reads it itself (Dropped), and the
// helper's reading is thrown away: a helper may be waiting for a CPU that
// other programs hold, and the caller never waits for it.
struct Slot {
    enum State : int { Free, Taken, Done, Mine, Dropped };
    std::atomic<int> state{Free};
    GameRead read;
    RowArray rows;
    // What stopped the reading (memory ran out), for the caller.
    std::exception_ptr failure;
};

// The room for the rows of games read ahead, passed from game to game:
// memory given back while other threads run makes the system stop them all
// to forget its pages (on a virtual machine, waiting for each of its CPUs),
// so none is given back until the reading ends.
class RowRoom {
public:
    RowArray take() {
        const std::lock_guard held(lock_);
        if (free_.empty()) return {};
        RowArray room = std::move(free_.back());
        free_.pop_back();
        return room;
    }
    void give(RowArray& room) {
        room.clear();
        const std::lock_guard held(lock_);
        free_.push_back(std::move(room));
    }

private:
    std::mutex lock_;
    std::vector<RowArray> free_;
};

// The rows selected game i (from 0) can give at most: one per player its
// header in the game list counts; none when the selection names no listed
// game.
std::size_t rowsPromised(int32_t i) {
    if (i < 0 || i > glngSeasonGamesMax()) return 0;
    const int32_t g = glngSeasonGames[static_cast<std::size_t>(i)];
    if (g < 0 || g > glngGamesMax()) return 0;
    return static_cast<std::size_t>(std::clamp(gtypGames[static_cast<std::size_t>(g)].MaxScoreNo, 0,
                                               kMaxScoreSections));
}

// The threads a reading of `games` games uses: as many as a test asks for,
// or else one per CPU the process may use and per kGamesPerThread games.
// `games` is at least 1.
int32_t readingThreads(int32_t games) {
    if (threadsAllowed) return static_cast<int32_t>(std::min(threadsAllowed, kMaxThreads));
    const auto byGames = static_cast<unsigned>(games / kGamesPerThread);
    return static_cast<int32_t>(std::max(1u, std::min({files::usableCpus(), kMaxThreads, byGames})));
}

// Reads selected game i into its slot, in room taken from `room`.
void readIntoSlot(int32_t i, int16_t kind, ScorePackReader& reader, std::vector<PackView>& packs, Slot& slot,
                  RowRoom& room) {
    slot.rows = room.take();
    try {
        slot.rows.reserve(rowsPromised(i));
    } catch (const std::bad_alloc&) {
        // The rows grow as they come.
    }
    slot.read = readListedGame(i, kind, reader, packs, slot.rows);
}

// The room the caller reserved past its rows, where the rows read go in
// the end: the memory of each game's rows there is made ready by the thread
// that read them, beside the others, not by the caller alone when it
// appends them (see files::prepareForWriting). A game's rows most likely go
// after the rows the games before it promise; where fewer came, or a
// header promised more than its file holds, they go before that place and
// the memory made ready serves the games after it. Memory is made ready
// only where rows read most likely go, so a header that overstates makes
// none ready in vain.
//
// The room is made ready a large page at a time, each once, by the first
// thread whose rows reach it: making memory ready holds the system's lock
// on the process's memory map, and while a thread that other programs keep
// from its CPU holds it, every thread that asks for memory waits. Once per
// large page, that happens seldom.
class ReservedRoom {
public:
    // Room at once for every row the games can give: rows that grew game by
    // game would be moved, and fresh pages written, again and again. Room
    // that a damaged header overstates is only address space, whose pages
    // are never touched; where even that cannot be had, the rows grow as
    // they come. New room takes whole large pages (see SeasonScoreRows).
    ReservedRoom(SeasonScoreRows& rows, int32_t games) : promisedBefore_(static_cast<std::size_t>(games) + 1) {
        for (int32_t i = 0; i < games; ++i)
            promisedBefore_[static_cast<std::size_t>(i) + 1] =
                promisedBefore_[static_cast<std::size_t>(i)] + rowsPromised(i);
        const std::size_t had = rows.capacity();
        try {
            rows.reserve(rows.size() + promisedBefore_.back());
        } catch (const std::bad_alloc&) {
            return;
        }
        // Room kept from an earlier gathering has had its pages written.
        if (rows.capacity() == had) return;
        first_ = rows.data() + rows.size();
        size_ = rows.capacity() - rows.size();
        base_ = address(0) / files::kLargePageSize * files::kLargePageSize;
        ready_ = std::make_unique<std::atomic<bool>[]>(largePageAt(address(size_) - 1) + 1);
    }

    // Makes ready the large pages where the `count` rows of selected game i
    // most likely go, those no thread has made ready yet.
    void prepare(int32_t i, std::size_t count) const {
        const std::size_t at = promisedBefore_[static_cast<std::size_t>(i)];
        if (at >= size_ || count == 0) return;
        const std::size_t last = largePageAt(address(std::min(at + count, size_)) - 1);
        for (std::size_t page = largePageAt(address(at)); page <= last; ++page) {
            if (ready_[page].exchange(true)) continue;
            const std::uintptr_t from = std::max(base_ + page * files::kLargePageSize, address(0));
            const std::uintptr_t to = std::min(base_ + (page + 1) * files::kLargePageSize, address(size_));
            files::prepareForWriting(reinterpret_cast<void*>(from), to - from);
        }
    }

private:
    std::uintptr_t address(std::size_t row) const { return reinterpret_cast<std::uintptr_t>(first_ + row); }
    // The large page of the room, from 0, that holds the byte at `at`.
    std::size_t largePageAt(std::uintptr_t at) const { return (at - base_) / files::kLargePageSize; }

    // The new room past the rows (none when the room is not new). Only its
    // address is used, never a row there: the room holds none yet.
    typSeasonScore* first_ = nullptr;
    std::size_t size_ = 0;
    std::vector<std::size_t> promisedBefore_;
    // Where the large page that holds the room's start begins, and which of
    // the room's large pages have been made ready.
    std::uintptr_t base_ = 0;
    std::unique_ptr<std::atomic<bool>[]> ready_;
};

} // namespace

typGameInfo gatheredGame(const typGameInfo& listed) {
    typGameInfo game = listed;
    if (gintSeriesHandicap == 1) game.HandiCapKind = 0;
    return game;
}

void readSeasonGames(int16_t kind, SeasonScoreRows& rows,
                     const std::function<bool(int32_t i, const GameRead& read)>& take) {
    const int32_t games = glngSeasonGamesMax() + 1;
    if (games <= 0) return;
    const int32_t threads = readingThreads(games);
    const auto slots = std::make_unique<Slot[]>(static_cast<std::size_t>(games));
    RowRoom room;
    const ReservedRoom reserved(rows, games);
    // The next game nobody has taken, in order.
    std::atomic<int32_t> next{0};
    // The games handed over; INT32_MAX once nothing more is to be read.
    std::atomic<int32_t> handed{0};
    const int32_t ahead = kAheadPerThread * threads;
    // Takes the next game nobody has taken and reads it into its slot; false
    // when there is none. A helper (`wait`) first waits while it is too far
    // ahead of the games handed over.
    const auto readNext = [&](ScorePackReader& reader, std::vector<PackView>& packs, bool wait) {
        for (;;) {
            const int32_t i = next.fetch_add(1, std::memory_order_relaxed);
            if (i >= games) return false;
            int32_t at = handed.load();
            for (; wait && at != INT32_MAX && i - at >= ahead; at = handed.load()) handed.wait(at);
            if (at == INT32_MAX) return false;
            Slot& slot = slots[static_cast<std::size_t>(i)];
            int state = Slot::Free;
            if (!slot.state.compare_exchange_strong(state, Slot::Taken)) continue;
            if (wait && helperPause.count()) std::this_thread::sleep_for(helperPause);
            try {
                readIntoSlot(i, kind, reader, packs, slot, room);
                reserved.prepare(i, slot.rows.size());
            } catch (...) {
                slot.failure = std::current_exception();
            }
            state = Slot::Taken;
            // Read by the caller meanwhile: this reading is not wanted.
            if (!slot.state.compare_exchange_strong(state, Slot::Done)) room.give(slot.rows);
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
    const int callerCpu = files::currentCpu();
    for (int32_t t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back([&readNext, callerCpu] {
                // Beside the caller, the helper would only take turns with
                // it until the system moved it on.
                files::moveOffCpu(callerCpu);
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
    for (int32_t i = 0; i < games; ++i) {
        Slot& slot = slots[static_cast<std::size_t>(i)];
        int state = Slot::Free;
        bool mine = slot.state.compare_exchange_strong(state, Slot::Mine);
        if (!mine && state == Slot::Taken) {
            // A helper is reading it: this thread reads a game nobody has
            // taken meanwhile, and then the game itself if the helper has
            // still not finished.
            readNext(reader, packs, false);
            state = Slot::Taken;
            mine = slot.state.compare_exchange_strong(state, Slot::Dropped);
        }
        GameRead read;
        if (mine) {
            read = readListedGame(i, kind, reader, packs, rows);
        } else {
            if (slot.failure) std::rethrow_exception(slot.failure);
            rows.insert(rows.end(), slot.rows.begin(), slot.rows.end());
            read = std::move(slot.read);
            room.give(slot.rows);
        }
        if (take(i, read)) return;
        handed.store(i + 1);
        if ((i + 1) % kHandedPerWake == 0) handed.notify_all();
    }
}

SeasonReadThreads::SeasonReadThreads(unsigned threads, std::chrono::microseconds pause)
    : saved_(threadsAllowed), savedPause_(helperPause) {
    threadsAllowed = threads;
    helperPause = pause;
}
SeasonReadThreads::~SeasonReadThreads() {
    threadsAllowed = saved_;
    helperPause = savedPause_;
}

} // namespace season
