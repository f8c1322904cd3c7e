// Score packs: one line of strokes per player as the game file keeps them,
// read from the file and turned into score rows (one per course) and back.
#include <algorithm>
#include <array>
#include <deque>
#include <exception>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

#include "core/fastRead/singleCells.h"
#include "core/gameFile.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/iniFile.h"
#include "core/scoreCells.h"
#include "platform/files/FileOps.h"
#include "platform/text/Cp932.h"
#include "platform/text/Numbers.h"
#include "platform/text/RuntimeError.h"
#include "platform/text/Strings.h"

namespace {

// The cells a score row holds.
constexpr int32_t kRowHoles = static_cast<int32_t>(sizeof(typScoreData::Holes) / sizeof(typScoreData::Holes[0]));

constexpr std::string_view kScorePrefix = "Score";

int32_t scoreNumber(std::string_view name) { return sectionNumber(name, kScorePrefix, kMaxScoreSections); }

// The keys of a pack, in the order they are converted.
enum PackKey { kIDNo, kHoles, kTeamID, kHandicap, kPackKeys };

// Which of them a key is, or kPackKeys for any other key (names are exact).
PackKey packKey(std::string_view key) {
    if (key == "IDNo") return kIDNo;
    if (key == "Holes") return kHoles;
    if (key == "TeamID") return kTeamID;
    if (key == "Handicap") return kHandicap;
    return kPackKeys;
}

// What a game file holds for its packs, gathered in one walk over its lines
// as the in-memory tables would answer: the count, the first MaxScoreNo of
// the first section named "Management" (none without either); and for each
// k the first section named "Score" & k, with the first value of each pack
// key in it (a missing one reads as ""). The views refer to the file's bytes
// and decoded lines.
class PackSections {
public:
    struct Keys {
        std::array<std::string_view, kPackKeys> values{};
        std::array<bool, kPackKeys> found{};
        bool present = false;
    };

    // Ready for the next file; the room of a file with very many sections
    // is given back.
    void clear() {
        count_.reset();
        pastEveryCount_ = false;
        management_ = Where::Before;
        current_ = nullptr;
        sections_.clear();
        if (sections_.capacity() > kKeptSections) sections_ = {};
    }

    // The file's lines, visited in order. False when the file is no INI
    // file. A line with bytes above 0x7F is decoded only when a value the
    // walk keeps is on it (a team name in Japanese); any other (a title, a
    // section named in Japanese) is walked as it is stored. Its key or
    // section name, with such a byte in it, is none the walk looks for,
    // however it decodes; and its "=" stands where it stands decoded, as
    // "=" is never part of a two-byte character.
    template <class Decode>
    bool walk(std::string_view bytes, Decode decode) {
        const auto decodeKept = [&decode](std::string_view line) {
            const std::string_view key = line.substr(0, line.find('='));
            const bool kept = key.size() < line.size() && (packKey(key) != kPackKeys || key == kCountKey);
            return kept ? decode(line) : line;
        };
        return forEachIniLine(bytes, decodeKept, [this](const IniLine& line) {
            if (line.section) enter(line.name);
            else keyLine(line.name, line.value);
        });
    }

    std::optional<std::string_view> count() const { return count_; }
    // The highest k of a section "Score" & k up to kMaxScoreSections: no
    // more packs than that can be read.
    std::size_t sections() const { return sections_.size(); }
    // Whether a section "Score" & k has a k past kMaxScoreSections, and so
    // past any count a game file may hold.
    bool pastEveryCount() const { return pastEveryCount_; }
    // The keys of "Score" & k (k from 1); all empty when there is no such section.
    const Keys& pack(int32_t k) const {
        static const Keys none;
        return static_cast<std::size_t>(k) <= sections_.size() ? sections_[static_cast<std::size_t>(k) - 1] : none;
    }

private:
    static constexpr std::size_t kKeptSections = std::size_t{1} << 14;
    static constexpr std::string_view kCountKey = "MaxScoreNo";

    // Where the walk is as to the first "Management" section.
    enum class Where { Before, In, After };

    // A key line: a pack key in a score section (its first value there
    // counts), the count in the first "Management" section.
    void keyLine(std::string_view name, std::string_view value) {
        if (current_) {
            const PackKey key = packKey(name);
            if (key == kPackKeys || current_->found[key]) return;
            current_->found[key] = true;
            current_->values[key] = value;
        } else if (management_ == Where::In && name == kCountKey) {
            count_ = value;
            management_ = Where::After;
        }
    }

    void enter(std::string_view name) {
        current_ = nullptr;
        if (management_ == Where::In) management_ = Where::After;
        if (management_ == Where::Before && name == "Management") {
            management_ = Where::In;
            return;
        }
        const int32_t k = scoreNumber(name);
        if (k == 0) {
            if (numberedSection(name, kScorePrefix)) pastEveryCount_ = true;
            return;
        }
        if (static_cast<std::size_t>(k) > sections_.size()) sections_.resize(static_cast<std::size_t>(k));
        Keys& keys = sections_[static_cast<std::size_t>(k) - 1];
        if (keys.present) return; // a later section of the same name is never looked at
        keys.present = true;
        current_ = &keys;
    }

    std::optional<std::string_view> count_;
    bool pastEveryCount_ = false;
    Where management_ = Where::Before;
    Keys* current_ = nullptr;
    std::vector<Keys> sections_;
};

} // namespace

// What a reader keeps between files, so that reading game after game
// allocates little. After each read it keeps no more than a large game
// needs; a damaged or unusually large file's room is given back.
struct ScorePackReader::Buffers {
    std::string bytes;
    std::deque<std::string> decoded;
    PackSections file;
    std::vector<PackView> views; // read()'s own

    // Ready for the next file.
    void clear() {
        constexpr std::size_t kKeptBytes = std::size_t{1} << 20;
        if (bytes.capacity() > kKeptBytes) bytes = std::string();
        decoded.clear();
        file.clear();
        views.clear();
    }
};

ScorePackReader::ScorePackReader() : buffers_(std::make_unique<Buffers>()) {}
ScorePackReader::~ScorePackReader() = default;

ScorePackReader::Result ScorePackReader::readViews(const std::string& path, int32_t cells,
                                                   std::vector<PackView>& packs) {
    // However the read ends, only the packs read now stay.
    packs.clear();
    buffers_->clear();
    if (path.empty()) return Result::Read; // a game never saved: nothing stored to read
    PackSections& file = buffers_->file;
    std::deque<std::string>& decoded = buffers_->decoded;
    // The same few team names come again and again: each decoded once.
    std::array<std::pair<std::string_view, std::string_view>, 4> recent{};
    std::size_t next = 0;
    const auto keepDecoded = [&](std::string_view raw) {
        for (const auto& [before, text] : recent)
            if (before.data() && before == raw) return text;
        const std::string_view text = decoded.emplace_back(text::decode932(raw));
        recent[next++ % recent.size()] = {raw, text};
        return text;
    };
    IniLoad loaded = IniLoad::Failed;
    try {
        loaded = readIniBytes(path, buffers_->bytes);
        if (loaded == IniLoad::Loaded && !file.walk(buffers_->bytes, keepDecoded)) loaded = IniLoad::Failed;
    } catch (const std::bad_alloc&) {
        loaded = IniLoad::Failed;
    }
    if (loaded == IniLoad::Missing) return Result::NotRead;
    if (loaded == IniLoad::Failed) return Result::LoadFailed;
    // A file without its count (emptied by another program, or never a game
    // file) is no game without players: read as one, it would drop out of
    // every total without a word.
    if (!file.count() || text::TrimmedView(*file.count()).empty()) return Result::NotRead;
    try {
        const int32_t count = text::readInt32(*file.count());
        if (count > kMaxScoreSections) return Result::NotRead;
        if (count > 0) packs.reserve(std::min(static_cast<std::size_t>(count), file.sections()));
        for (int32_t k = 1; k <= count; ++k) {
            const PackSections::Keys& section = file.pack(k);
            // A section the count names is missing (a file cut short, a hand
            // edit): the file is damaged, and no empty player stands in.
            if (!section.present) return Result::NotRead;
            const auto& values = section.values;
            const PackView pack{storedPlayerNumber(values[kIDNo]), text::TrimmedView(values[kHoles]),
                                text::TrimmedView(values[kTeamID]), text::readInt32(values[kHandicap])};
            // A pack that names no player, or holds strokes the game's shape
            // has no room for, would lose them at the next save.
            if (pack.IDNo < 1 || fastRead::filledPast(ScoreCells(pack.Holes), cells)) return Result::NotRead;
            packs.push_back(pack);
        }
        // A score section numbered past the count, by one or by any number:
        // the count is damaged or stale (the save writes it with its
        // sections in one go), and the players it leaves out would be lost
        // at the next save.
        if (file.sections() > static_cast<std::size_t>(std::max(count, 0)) || file.pastEveryCount())
            return Result::NotRead;
    } catch (const std::exception&) {
        return Result::NotRead;
    }
    return Result::Read;
}

void ScorePackReader::assignPacks(const std::vector<PackView>& views, std::vector<typScorePack>& packs) {
    // The packs keep their texts' storage.
    packs.resize(views.size());
    for (std::size_t k = 0; k < views.size(); ++k) {
        typScorePack& pack = packs[k];
        pack.IDNo = views[k].IDNo;
        pack.Holes.assign(views[k].Holes);
        pack.TeamID.assign(views[k].TeamID);
        pack.Handicap = views[k].Handicap;
    }
}

ScorePackReader::Result ScorePackReader::read(const std::string& path, int32_t cells,
                                              std::vector<typScorePack>& packs) {
    std::vector<PackView>& views = buffers_->views;
    const Result result = readViews(path, cells, views);
    assignPacks(views, packs);
    // Nothing of this file is kept past the packs.
    buffers_->clear();
    return result;
}

int32_t gameCells(const typGameInfo& game) { return int32_t{game.Hole} * game.Round; }

std::string gameFilePath(const typGameInfo& game) {
    const std::string name = text::Trim(game.FileName);
    return name.empty() ? std::string() : files::joinPath(gstrGamesFolder, name);
}

bool gsReadScoreData() {
    const std::string path = gameFilePath(gtypGame);
    // Reading a stored game leaves the in-memory tables empty, as loading
    // its file into them did.
    if (!path.empty()) gsClearIniEx();
    static ScorePackReader reader;
    const ScorePackReader::Result result = reader.read(path, gameCells(gtypGame), gtypScorePacks);
    if (result == ScorePackReader::Result::LoadFailed) showIniLoadFailure();
    return result != ScorePackReader::Result::Read;
}

void gsUnpackScoreData() {
    // The rows of the last game are filled anew, keeping their texts'
    // storage; however the unpacking ends, only the rows made now stay.
    std::size_t used = 0;
    struct KeepRows {
        const std::size_t& used;
        ~KeepRows() { gtypScores.resize(used); }
    } keep{used};
    const int32_t hole = gtypGame.Hole, round = gtypGame.Round;
    if (round > 0) gtypScores.reserve(gtypScorePacks.size() * static_cast<std::size_t>(round));
    const int32_t holeCells = std::clamp<int32_t>(hole, 0, kRowHoles);
    for (const typScorePack& pack : gtypScorePacks) {
        // Each course takes the pack's next Hole cells; cells past Round x
        // Hole (the "" after the final "," among them) are never used.
        ScoreCells cells(pack.Holes);
        for (int32_t r = 1; r <= round; ++r) {
            typScoreData& row = used < gtypScores.size() ? gtypScores[used] : gtypScores.emplace_back();
            ++used;
            row.IDNo = pack.IDNo;
            row.RoundNo = static_cast<int16_t>(r);
            // The usual cells are handed over as they stand, any other is read plainly.
            const std::size_t usual =
                fastRead::takeSingleCells(cells, row.Holes.data(), static_cast<std::size_t>(holeCells));
            for (auto h = static_cast<int32_t>(usual); h < holeCells; ++h)
                row.Holes[static_cast<std::size_t>(h)] = cells.next();
            // Cells past the game's holes.
            for (int32_t h = holeCells; h < kRowHoles; ++h) row.Holes[static_cast<std::size_t>(h)].clear();
            // After the cells: the row is filled front to back.
            row.TeamID = pack.TeamID;
            row.Handicap = pack.Handicap;
            // A row has no cell for a hole past the 18th.
            if (hole > holeCells) text::raise(text::err::Subscript);
        }
    }
}

void gsPackScoreData() {
    gtypScorePacks.clear();
    const int32_t hole = gtypGame.Hole, round = gtypGame.Round;
    for (int32_t i = 0; i <= glngScoresMax(); ++i) {
        const typScoreData& first = gtypScores[static_cast<std::size_t>(i)];
        if (first.RoundNo != 1) continue; // read as part of the pack before it
        typScorePack pack;
        pack.IDNo = first.IDNo;
        pack.TeamID = first.TeamID;
        pack.Handicap = first.Handicap;
        for (int32_t r = 0; r < round; ++r) {
            const typScoreData& row = gtypScores.item(static_cast<long long>(i) + r);
            for (int32_t h = 0; h < hole; ++h) {
                pack.Holes += row.Holes(h).view();
                pack.Holes += ',';
            }
        }
        gtypScorePacks.append(std::move(pack));
    }
}
