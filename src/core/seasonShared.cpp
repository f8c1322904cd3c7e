/*
 * Holds the error trap the season computations share, and the folding of gathered rows into one
 * row per player. computed runs a body and maps its result to an outcome, turning a raised
 * run-time error or exhausted memory into a shown box and a failure; trapped reduces that outcome
 * to a bool. foldByPlayer walks the gathered rows in player-key order and adds each one into its
 * player's running row through addSeasonSums, whose checked sums raise on overflow so that the
 * trap reports it.
 */
#include "core/seasonShared.h"

#include "platform/forms/Services.h"
#include "platform/text/Format.h"
#include "platform/text/RuntimeError.h"

#include <new>

namespace season {

namespace {

SeasonOutcome report(const char* proc, const std::exception& failure) {
    forms::MsgBox(std::string(proc) + "()::" + text::describeError(failure), forms::vbOKOnly, "System error");
    return SeasonOutcome::Failed;
}

} // namespace

// Only text::RuntimeError and std::bad_alloc are caught; any other exception passes out to the
// caller.
SeasonOutcome computed(const char* proc, const std::function<bool()>& body) {
    try {
        return body() ? SeasonOutcome::Nothing : SeasonOutcome::Done;
    } catch (const text::RuntimeError& e) {
        return report(proc, e);
    } catch (const std::bad_alloc& e) {
        return report(proc, e);
    }
}

bool trapped(const char* proc, const std::function<bool()>& body) {
    // Nothing and Failed both give true, so callers cannot tell an empty result from a failure
    // already shown.
    return computed(proc, body) != SeasonOutcome::Done;
}

void addSeasonSums(typSeasonScore& into, const typSeasonScore& row) {
    auto add = [](int32_t& sum, int32_t value) { sum = checkedSum(sum, value); };
    // Games counts gathered rows, one for each row added.
    add(into.Games, 1);
    add(into.RoundsDone, row.RoundsDone);
    add(into.HolesDone, row.HolesDone);
    // Only the first Hole hole positions and Round course positions of gtypSeasonGame are summed;
    // later positions keep their starting values.
    for (int h = 0; h < gtypSeasonGame.Hole; ++h) add(into.HoleScore(h), row.HoleScore(h));
    for (int c = 0; c < gtypSeasonGame.Round; ++c) add(into.RoundScore(c), row.RoundScore(c));
    for (std::size_t n = 0; n < 5; ++n) add(into.StrokeCount[n], row.StrokeCount[n]);
    add(into.Strokes, row.Strokes);
    add(into.Total, row.Total);
    add(into.Handicap, row.Handicap);
}

std::vector<typSeasonScore> foldByPlayer() {
    std::vector<std::string> keys;
    keys.reserve(gtypSeasonScores.size());
    for (const typSeasonScore& row : gtypSeasonScores) keys.push_back(text::Format(row.IDNo, "00000000"));
    std::vector<typSeasonScore> players;
    for (int32_t i : sortByKeys(keys)) {
        const typSeasonScore& row = gtypSeasonScores[static_cast<std::size_t>(i)];
        // The keys order rows by player, so one player's rows come out together and a new folded
        // row starts at each change of IDNo.
        if (players.empty() || players.back().IDNo != row.IDNo) {
            typSeasonScore& player = players.emplace_back();
            player.IDNo = row.IDNo;
            player.GameIndex = row.GameIndex;
        }
        addSeasonSums(players.back(), row);
    }
    return players;
}

} // namespace season
