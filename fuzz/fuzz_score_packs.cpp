// The game file's one-pass pack reader against the in-memory tables: on the
// same bytes, ScorePackReader must give exactly what gfLoadIniEx and
// gfReadIniEx give when the score sections are read from them one by one,
// including where the file is refused (no count, a counted section missing,
// a section numbered past the count, a value that does not fit, a section
// without a player number of plain digits, cells past the game's shape, a
// load that fails). The first two bytes choose the game's shape; the rest is
// the file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzDataFolder.h"
#include "core/gameFile.h"
#include "core/globals.h"
#include "core/iniFile.h"
#include "platform/files/FileOps.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace {

using Result = ScorePackReader::Result;

// Whether a Holes text holds a cell past the first `cells`, split at every
// "," and looked at one by one, that is not all blanks.
bool filledPast(const std::string& holes, int32_t cells) {
    std::vector<std::string> split{""};
    for (char c : holes) {
        if (c == ',') split.emplace_back();
        else split.back() += c;
    }
    for (std::size_t k = static_cast<std::size_t>(cells); k < split.size(); ++k)
        if (split[k].find_first_not_of(' ') != std::string::npos) return true;
    return false;
}

// The player number of a section: its digits, blanks around them allowed;
// 0 for any other text.
int32_t playerNumber(const std::string& value) {
    const std::string digits = text::Trim(value);
    if (digits.empty()) return 0;
    for (char c : digits)
        if (c < '0' || c > '9') return 0;
    return text::readInt32(digits);
}

// Whether a section of the tables is named "Score" & k (plain digits, no
// leading zero) for a k past `count`, however many digits k has.
bool scoreSectionPast(const std::string_view name, int32_t count) {
    const std::string_view prefix = "Score";
    if (!name.starts_with(prefix) || name.size() == prefix.size()) return false;
    const std::string_view digits = name.substr(prefix.size());
    if (digits[0] == '0' || digits.find_first_not_of("0123456789") != std::string_view::npos) return false;
    return digits.size() > 10 || std::stoll(std::string(digits)) > count;
}

// The packs as the tables give them, read in the order the reader reads.
Result fromTables(const std::string& path, int32_t cells, std::vector<typScorePack>& packs) {
    packs.clear();
    if (gfLoadIniEx(path)) return Result::LoadFailed;
    const std::string counted = text::Trim(gfReadIniEx("Management", "MaxScoreNo"));
    if (counted.empty()) return Result::NotRead;
    try {
        const int32_t count = text::readInt32(counted);
        if (count > kMaxScoreSections) return Result::NotRead;
        for (int32_t k = 1; k <= count; ++k) {
            const std::string section = "Score" + text::Str(k);
            if (findIniSectionEx(section) < 0) return Result::NotRead;
            typScorePack pack;
            pack.IDNo = playerNumber(gfReadIniEx(section, "IDNo"));
            pack.Holes = text::Trim(gfReadIniEx(section, "Holes"));
            pack.TeamID = text::Trim(gfReadIniEx(section, "TeamID"));
            pack.Handicap = text::readInt32(gfReadIniEx(section, "Handicap"));
            if (pack.IDNo < 1 || filledPast(pack.Holes, cells)) return Result::NotRead;
            packs.push_back(std::move(pack));
        }
        for (int32_t i = 0; i <= mlngIniSectionsMax; ++i)
            if (scoreSectionPast(mtypIniSections[static_cast<std::size_t>(i)].Name, count)) return Result::NotRead;
    } catch (const std::exception&) {
        return Result::NotRead;
    }
    return Result::Read;
}

bool samePacks(const std::vector<typScorePack>& a, const std::vector<typScorePack>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].IDNo != b[i].IDNo || a[i].Holes != b[i].Holes || a[i].TeamID != b[i].TeamID ||
            a[i].Handicap != b[i].Handicap)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    useFuzzDataFolder();
    static const std::string path = files::joinPath(gstrGamesFolder, "game00001.lmg");
    const int32_t cells = (1 + data[0] % 18) * (1 + data[1] % 10);
    writeFuzzFile(path, std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));

    static ScorePackReader reader;
    static std::vector<typScorePack> fast, tables;
    const Result fastResult = reader.read(path, cells, fast);
    const Result tablesResult = fromTables(path, cells, tables);
    gsClearIniEx();
    if (fastResult != tablesResult || !samePacks(fast, tables)) std::abort();
    return 0;
}
