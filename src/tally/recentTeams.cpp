/*
 * Keeps a most-recent-first list of team names in the ini file's RecentTeam section, under keys
 * Team1, Team2 and so on, and trims each value as it is read.
 */
#include "tally/recentTeams.h"

#include "core/globals.h"
#include "core/iniFile.h"
#include "platform/text/Format.h"
#include "platform/text/Strings.h"

namespace {

constexpr const char* kSection = "RecentTeam";
constexpr std::size_t kMostKept = 20;

std::string key(std::size_t position) { return "Team" + text::Format(static_cast<long long>(position), "0"); }

} // namespace

std::vector<std::string> readRecentTeams() {
    const IniSectionValues values(gstrIniFile, kSection);
    std::vector<std::string> teams;
    for (std::size_t n = 1;; ++n) {
        std::string team = text::Trim(values.read(key(n)));
        // An empty value ends the list, so names after a gap are never read.
        if (team.empty()) return teams;
        teams.push_back(std::move(team));
    }
}

std::vector<std::string> recentTeamsAfter(const std::vector<std::string>& kept, const std::string& chosen) {
    std::vector<std::string> teams{chosen};
    for (const std::string& team : kept) {
        // The chosen name goes first and its earlier copy is dropped, and at most 20 are kept:
        // kept {B, A, C} with A chosen gives {A, B, C}.
        if (teams.size() == kMostKept) break;
        if (team != chosen) teams.push_back(team);
    }
    return teams;
}

void writeRecentTeams(const std::vector<std::string>& teams) {
    std::vector<IniEdit> edits;
    for (std::size_t i = 0; i < teams.size(); ++i) edits.push_back({kSection, key(i + 1), teams[i]});
    writeIniEdits(gstrIniFile, edits);
}
