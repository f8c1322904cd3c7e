/*
 * Builds the program's data files for tests inside a temporary home. The private constructor
 * creates the user and documents folders, and the public one then points the path globals at them.
 * Each registry writer turns its records into INI sections, starting with a "Management" counter
 * section followed by one section per record. iniLines flattens sections into "[name]" and
 * key=value lines, and cp932Lines encodes those lines with CR LF ends for writeBytes to store.
 * Game files follow the same path, but gameLines builds their header field by field and gamePath
 * names them from a zero-padded number.
 */
#include "support/DataFolder.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/text/Cp932.h"

namespace testsupport {

namespace {

// Takes long long, so every int and int32_t field widens into one helper and prints as plain
// decimal.
std::string num(long long v) { return std::to_string(v); }

// The counter a registry's Management section carries: maxNo when given, otherwise the largest id.
// Ids 3, 7, 5 with no maxNo give 7, while maxNo 2 gives 2 even though id 7 exists. An empty list
// gives 0, and negative ids never push it below 0.
template <class Entry>
int32_t highestId(const std::vector<Entry>& entries, std::optional<int32_t> maxNo) {
    if (maxNo) return *maxNo;
    int32_t top = 0;
    for (const Entry& e : entries) top = std::max(top, e.id);
    return top;
}

// ("MaxGroupNo", 4) yields a section named "Management" holding the single line MaxGroupNo=4.
IniSection management(const std::string& key, int32_t value) { return {"Management", {{key, num(value)}}}; }

} // namespace

// The user folder lies under home's .local/share and the documents folder under home's Documents.
// Their temp and data/games subfolders are created with all parents, so a bare temporary home is
// enough, and create_directories throws if it cannot.
DataFolder::DataFolder(const std::string& home)
    : user_(home + "/.local/share/Quillon Software/Lumora"), doc_(home + "/Documents/Quillon Software/Lumora") {
    for (const std::string& folder : {user_ + "/temp", doc_ + "/data/games"})
        std::filesystem::create_directories(folder);
}

std::string DataFolder::gamePath(int32_t number) const {
    std::string digits = num(number);
    // Numbers shorter than five digits are left-padded with zeros: 12 gives game00012.lmg, while
    // 123456 is kept whole as game123456.lmg.
    if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
    return gamesFolder() + "/game" + digits + ".lmg";
}

// Lines are encoded one at a time, so the exception names the line that cannot be stored. Every
// line, the last one included, ends in CR LF, and an empty list yields no bytes.
std::string DataFolder::cp932Lines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        auto encoded = text::encode932(line);
        if (!encoded) throw std::invalid_argument("not storable in code page 932: " + line);
        bytes += *encoded + "\r\n";
    }
    return bytes;
}

// Sections and keys come out in the order given, and duplicates are written as they are. A section
// with no values yields only its "[name]" line.
std::vector<std::string> DataFolder::iniLines(const std::vector<IniSection>& sections) {
    std::vector<std::string> lines;
    for (const IniSection& s : sections) {
        lines.push_back("[" + s.name + "]");
        for (const auto& [key, value] : s.values) lines.push_back(key + "=" + value);
    }
    return lines;
}

// The header keys are always written in this fixed order. MaxScoreNo falls back to the score
// count, so three scores and no maxScoreNo give MaxScoreNo=3.
std::vector<std::string> DataFolder::gameLines(const GameEntry& g) {
    IniSection head{"Management",
                    {{"Date", g.date},
                     {"Tittle", g.title},
                     {"MaxScoreNo", num(g.maxScoreNo.value_or(static_cast<int32_t>(g.scores.size())))},
                     {"SeriesID", num(g.seriesId)},
                     {"CourceID", num(g.courceId)},
                     {"Hole", num(g.hole)},
                     {"Round", num(g.round)},
                     {"TeamHowtoRank", num(g.teamHowtoRank)},
                     {"CategoryGender", num(g.categoryGender)},
                     {"CategoryAgeLow", num(g.categoryAgeLow)},
                     {"CategoryAgeHigh", num(g.categoryAgeHigh)},
                     {"JudgeDaSu", num(g.judgeDaSu)},
                     {"JudgeBirthday", num(g.judgeBirthday)},
                     {"HandiCapKind", num(g.handiCapKind)}}};
    // Exactly ten keys, RoundName1 to RoundName10, are always written. Two names give RoundName3=
    // through RoundName10= empty, and names past the tenth are dropped.
    for (std::size_t k = 0; k < 10; ++k)
        head.values.emplace_back("RoundName" + num(static_cast<long long>(k) + 1),
                                 k < g.roundNames.size() ? g.roundNames[k] : "");
    std::vector<IniSection> sections{head};
    // Score sections are numbered by position from 1, not by id: the first score is [Score1]
    // whatever its IDNo.
    for (std::size_t k = 0; k < g.scores.size(); ++k) {
        const GameEntry::Score& s = g.scores[k];
        IniSection score{"Score" + num(static_cast<long long>(k) + 1), {{"IDNo", num(s.id)}, {"Holes", s.holes}}};
        // TeamID goes between Holes and Handicap, and only when the team text is not empty.
        if (!s.team.empty()) score.values.emplace_back("TeamID", s.team);
        score.values.emplace_back("Handicap", num(s.handicap));
        sections.push_back(score);
    }
    return iniLines(sections);
}

std::string DataFolder::readText(const std::string& path) { return text::decode932(readBytes(path)); }

// Encoding runs before writeBytes, so a line that cannot be encoded throws before the file is
// opened and leaves any earlier file as it was.
void DataFolder::writeLines(const std::string& path, const std::vector<std::string>& lines) const {
    writeBytes(path, cp932Lines(lines));
}

void DataFolder::writeIni(const std::string& path, const std::vector<IniSection>& sections) const {
    writeLines(path, iniLines(sections));
}

// Sections follow the vector's order rather than id order, and two players with the same id give
// two sections of the same name.
void DataFolder::writePlayers(const std::vector<PlayerEntry>& players, std::optional<int32_t> maxNo) const {
    std::vector<IniSection> sections{management("MaxPlayerNo", highestId(players, maxNo))};
    for (const PlayerEntry& p : players)
        sections.push_back({"player" + num(p.id),
                            {{"Name", p.name},
                             {"State", num(p.state)},
                             {"Birthday", p.birthday},
                             {"Gender", num(p.gender)},
                             {"BelongID", num(p.belongId)},
                             {"Sort", p.sort},
                             {"Location", p.location}}});
    writeIni(doc_ + "/data/playsers.dat", sections);
}

void DataFolder::writeGroups(const std::vector<GroupEntry>& groups, std::optional<int32_t> maxNo) const {
    std::vector<IniSection> sections{management("MaxGroupNo", highestId(groups, maxNo))};
    for (const GroupEntry& g : groups)
        sections.push_back({"group" + num(g.id),
                            {{"Name", g.name}, {"ShortName", g.shortName}, {"State", num(g.state)}}});
    writeIni(doc_ + "/data/group.dat", sections);
}

void DataFolder::writeSeries(const std::vector<NamedEntry>& series, std::optional<int32_t> maxNo) const {
    std::vector<IniSection> sections{management("MaxSeriesNo", highestId(series, maxNo))};
    for (const NamedEntry& s : series)
        sections.push_back({"Series" + num(s.id), {{"Name", s.name}, {"State", num(s.state)}}});
    writeIni(doc_ + "/data/series.dat", sections);
}

void DataFolder::writeCources(const std::vector<NamedEntry>& cources, std::optional<int32_t> maxNo) const {
    std::vector<IniSection> sections{management("MaxCourceNo", highestId(cources, maxNo))};
    for (const NamedEntry& c : cources)
        sections.push_back({"Cource" + num(c.id), {{"Name", c.name}, {"State", num(c.state)}}});
    writeIni(doc_ + "/data/cource.dat", sections);
}

// The counter is taken as text, so a test can store any value, even one that is not a number.
void DataFolder::writeManager(const std::string& maxGameNo) const {
    writeIni(gamesFolder() + "/manager.dat", {{"Management", {{"MaxGameNo", maxGameNo}}}});
}

void DataFolder::writeGame(int32_t number, const GameEntry& game) const {
    writeLines(gamePath(number), gameLines(game));
}

} // namespace testsupport
