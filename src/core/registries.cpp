/*
 * Fills the in-memory player and group lists from their registry files, one entry per numbered
 * section whose Name is not blank, with the section number kept as the entry's ID. Players are
 * read by loading the whole file into the in-memory tables, taking the highest record number from
 * the counter and the section names, and emptying the tables afterwards. Groups are read straight
 * from the file inside one profile read batch, with the count coming from registryCount.
 */
#include "core/registries.h"

#include "core/gameRecords.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/iniFile.h"
#include "core/players.h"
#include "core/registryFile.h"
#include "platform/files/Profile.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

#include <algorithm>

// The player file goes through the in-memory reader: one load for the whole
// registry, its counter and its sections read from the same tables.
void loadPlayers() {
    gtypPlayers.clear();
    notePlayersChanged();
    const IniLoad load = loadRegistryIniEx(gstrPlayerFile);
    // Only a failed load is reported; a missing file counts as read, and any earlier report for
    // the file is cleared.
    noteRegistryRead(gstrPlayerFile, load != IniLoad::Failed);
    // A missing or failed file leaves the player list empty.
    if (load != IniLoad::Loaded) return;
    std::vector<std::string> names;
    names.reserve(mtypIniSections.size());
    for (const typIniSection& s : mtypIniSections) names.emplace_back(s.Name);
    // Counter 5 with sections player1 to player7 gives 7; a negative counter counts as 0, and the
    // result is held to 32767.
    const int32_t count = std::min(highestRecordNumber(gfReadIniEx("Management", playerRegistry.counterKey), names,
                                                       playerRegistry.sectionPrefix),
                                   int32_t{32767});
    for (int32_t n = 1; n <= count; ++n) {
        const std::string section = playerRegistry.sectionPrefix + text::Str(n);
        const std::string name = text::Trim(gfReadIniEx(section, "Name"));
        // A number whose section has a blank Name is skipped, so IDs can have gaps.
        if (name.empty()) continue;
        typPlayerInfo& p = gtypPlayers.append();
        p.ID = n;
        p.Name = name;
        p.State = fieldValue16(gfReadIniEx(section, "State"));
        p.Birthday = text::Trim(gfReadIniEx(section, "Birthday"));
        p.Gender = fieldValue16(gfReadIniEx(section, "Gender"));
        p.BelongID = fieldValue32(gfReadIniEx(section, "BelongID"));
        p.Sort = text::Trim(gfReadIniEx(section, "Sort"));
        p.Location = text::Trim(gfReadIniEx(section, "Location"));
    }
    // The in-memory tables are emptied once every section has been read.
    gsClearIniEx();
}

void loadGroups() {
    gtypBelongs.clear();
    // One synchronous loop over one file: it is read once, not once per value.
    files::ProfileReadBatch batch;
    // An unreadable file is reported once and counts as 0 groups.
    const int16_t count = registryCount(groupRegistry);
    for (int32_t n = 1; n <= count; ++n) {
        const std::string section = groupRegistry.sectionPrefix + text::Str(n);
        const std::string name = text::Trim(gfReadIniFile(gstrGroupFile, section, "Name"));
        if (name.empty()) continue;
        typBelongInfo& b = gtypBelongs.append();
        b.ID = n;
        b.Name = name;
        b.ShortName = text::Trim(gfReadIniFile(gstrGroupFile, section, "ShortName"));
        b.State = fieldValue16(gfReadIniFile(gstrGroupFile, section, "State"));
    }
}
