// Registry files damaged by hand or by other programs: every record stays
// listed, a new one never lands on an old one, and a file that cannot be
// read is named and never written to.
#include "core/iniFile.h"
#include "core/registries.h"
#include "core/registryFile.h"
#include "main/frmBelong.h"
#include "main/frmCourceRegi.h"
#include "main/frmGetName.h"
#include "main/frmPlayers.h"
#include "main/frmRegiGroup.h"
#include "main/frmRegiPlayer.h"
#include "main/frmSeriesRegi.h"
#include "registryFixture.h"
#include "support/files/FileFaults.h"
#include "support/forms/Simulation.h"

#include <functional>
#include <memory>

namespace sim = forms::sim;
using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

// Runs each damage case against four registries, so a rule about counters or unreadable files is
// checked the same way on all of them. Each Kind bundles the file description with the fixture
// actions that seed, list and add.
class DamagedRegistryTest : public RegistryTest {
protected:
    // Each action gets the running fixture, so it can reach data, desk and the shared arrays.
    // registry is bound to an object that lives outside the vector kinds() returns.
    struct Kind {
        const char* label;
        const RegistryFile& registry;
        std::function<void(DamagedRegistryTest&)> write;  // three records, counter "3"
        std::function<int(DamagedRegistryTest&)> listed;  // how many records the registry lists
        std::function<void(DamagedRegistryTest&)> addNew; // adds "新規" through the window
        // 0 for players and affiliations, and 1 for series and courses, whose windows list the
        // file as they open. EachListingAndEachAddReadsTheFileOnce expects openingReads + 1 reads
        // per add.
        int openingReads;                                 // the window's own listing when it opens
    };

    // Builds a fresh list on each call, in the order players, affiliations, series, courses. Both
    // window-based kinds get their actions from named.
    static std::vector<Kind> kinds() {
        // A named registry's window: how many entries it lists, or an add through it.
        const auto named = [](auto make, bool add) {
            // The returned action makes its own window on every call, so no state is carried
            // between listings or adds.
            return [make, add](DamagedRegistryTest& t) {
                auto w = make();
                int count = 0;
                t.desk.runModal(*w, [&] {
                    // The count is read as the window opens, before any add, so it is the number
                    // of entries already on file.
                    count = w->lstList.ListCount();
                    if (add) {
                        // The dialog's answer is queued before btnAdd is clicked, because the
                        // click opens frmGetName modally and takes the next scripted answer.
                        t.desk.modal.add<frmGetName>([](frmGetName& d) {
                            sim::typeText(d.txtAddGroup, "新規");
                            sim::click(d.btnOK);
                        });
                        sim::click(w->btnAdd);
                    }
                    // Closing the window ends runModal, and only then is the count returned.
                    sim::click(w->btnClose);
                });
                return count;
            };
        };
        // Window factories for named, so each listing or add starts from a newly built window.
        const auto series = [] { return std::make_unique<frmSeriesRegi>(); };
        const auto courses = [] { return std::make_unique<frmCourceRegi>(); };
        return {
            {"players", playerRegistry,
             [](DamagedRegistryTest& t) {
                 // Record 3 has State 2, which frmBelongTest shows is how a deleted record is
                 // written. loadPlayers still counts it, because listed counts the array rather
                 // than what a window shows.
                 t.data.writePlayers({{1, "一郎", "", 1, 0, "", ""},
                                      {2, "二郎", "", 1, 0, "", ""},
                                      {3, "三郎", "", 1, 0, "", "", 2}});
             },
             [](DamagedRegistryTest&) {
                 // Reloads the file into gtypPlayers, so the count reflects the bytes on disk as
                 // they are now.
                 loadPlayers();
                 return static_cast<int>(gtypPlayers.size());
             },
             [](DamagedRegistryTest& t) {
                 frmPlayers w;
                 t.desk.runModal(w, [&] {
                     t.desk.modal.add<frmRegiPlayer>([](frmRegiPlayer& d) {
                         sim::typeText(d.txtName, "新規");
                         // Picks the first gender option before OK, so the add goes as far as
                         // writing the record.
                         sim::click(d.optGender[0]);
                         sim::click(d.btnOK);
                     });
                     sim::click(w.btnAdd);
                     sim::click(w.btnClose);
                 });
             },
             0},
            {"affiliations", groupRegistry,
             [](DamagedRegistryTest& t) {
                 // The third affiliation is marked deleted (State 2). It still counts in
                 // gtypBelongs.size(), so listed gives 3.
                 t.data.writeGroups({{1, "一", "", 0}, {2, "二", "", 0}, {3, "三", "", 2}});
             },
             [](DamagedRegistryTest&) {
                 loadGroups();
                 return static_cast<int>(gtypBelongs.size());
             },
             [](DamagedRegistryTest& t) {
                 frmBelong w;
                 t.desk.runModal(w, [&] {
                     t.desk.modal.add<frmRegiGroup>([](frmRegiGroup& d) {
                         sim::typeText(d.txtAddGroup, "新規");
                         sim::click(d.btnOK);
                     });
                     sim::click(w.btnAdd);
                     sim::click(w.btnClose);
                 });
             },
             0},
            {"series", seriesRegistry,
             [](DamagedRegistryTest& t) {
                 t.data.writeSeries({{1, "一", 0}, {2, "二", 0}, {3, "三", 0}});
             },
             named(series, false), [add = named(series, true)](DamagedRegistryTest& t) { add(t); }, 1},
            {"courses", courseRegistry,
             [](DamagedRegistryTest& t) {
                 t.data.writeCources({{1, "一", 0}, {2, "二", 0}, {3, "三", 0}});
             },
             named(courses, false), [add = named(courses, true)](DamagedRegistryTest& t) { add(t); }, 1},
        };
    }

    // The lines of record k as the file holds them.
    static std::string recordBlock(const std::string& bytes, const std::string& section) {
        // Cuts from "[section]" up to and including the CRLF before the next "[", or to the end of
        // the file. For "[group1]\r\nName=一\r\n[group2]…" it gives "[group1]\r\nName=一\r\n". The
        // closing bracket keeps group1 from matching group10.
        const std::size_t start = bytes.find("[" + section + "]");
        const std::size_t end = bytes.find("\r\n[", start);
        return bytes.substr(start, end == std::string::npos ? std::string::npos : end + 2 - start);
    }
};

} // namespace

// Each damage hits only the counter line or the bytes before the first section. The records
// themselves stay intact, so they must all survive an add.
TEST_F(DamagedRegistryTest, AnAddNeverLandsOnARecordAndEveryRecordStaysListed) {
    struct Damage {
        const char* what;
        // Gets the file as written and the counter line as "Key=3\r\n". It returns the damaged
        // bytes.
        std::function<std::string(const std::string& bytes, const std::string& counterLine)> apply;
    } damages[] = {
        {"counter missing",
         [](const std::string& b, const std::string& c) {
             std::string d = b;
             return d.erase(d.find(c), c.size());
         }},
        {"counter NaN",
         [](const std::string& b, const std::string& c) {
             std::string d = b;
             // Keeps the "Key=" part of the counter line and replaces only its value.
             return d.replace(d.find(c), c.size(), c.substr(0, c.find('=') + 1) + "NaN\r\n");
         }},
        {"counter -0",
         [](const std::string& b, const std::string& c) {
             std::string d = b;
             return d.replace(d.find(c), c.size(), c.substr(0, c.find('=') + 1) + "-0\r\n");
         }},
        {"counter below a record",
         [](const std::string& b, const std::string& c) {
             std::string d = b;
             // A counter of 1 points below records 2 and 3. An add that trusted it would write its
             // record over record 2.
             return d.replace(d.find(c), c.size(), c.substr(0, c.find('=') + 1) + "1\r\n");
         }},
        {"byte-order mark", [](const std::string& b, const std::string&) { return "\xEF\xBB\xBF" + b; }},
        {"junk before the first section",
         [](const std::string& b, const std::string&) { return "x=1\r\n\x82\xa0 garbage\r\n" + b; }},
    };
    for (const Kind& kind : kinds()) {
        const std::string& file = kind.registry.file();
        // For affiliations this is "MaxGroupNo=3\r\n", the line frmBelongTest expects in a freshly
        // written group file.
        const std::string counterLine = kind.registry.counterKey + "=3\r\n";
        for (const Damage& damage : damages) {
            SCOPED_TRACE(std::string(kind.label) + ": " + damage.what);
            // Cleared for each case, so the empty-messages check sees only this case's boxes.
            desk.boxes.clear();
            // Rewrites the registry from scratch, so no damage carries over into the next case.
            kind.write(*this);
            const std::string before = damage.apply(readBytes(file), counterLine);
            writeBytes(file, before);

            EXPECT_EQ(kind.listed(*this), 3);
            kind.addNew(*this);

            const std::string after = readBytes(file);
            // The blocks are taken from the damaged file. The add must leave each of records 1 to
            // 3 byte for byte as it was.
            for (int k = 1; k <= 3; ++k) {
                const std::string block = recordBlock(before, kind.registry.sectionPrefix + std::to_string(k));
                EXPECT_NE(after.find(block), std::string::npos) << k;
            }
            // The new record takes number 4 and the counter is set to 4, whatever the damage did
            // to the old counter.
            EXPECT_EQ(gfReadIniFile(file, kind.registry.sectionPrefix + "4", "Name"), "新規");
            EXPECT_EQ(gfReadIniFile(file, "Management", kind.registry.counterKey), "4");
            EXPECT_TRUE(desk.messages().empty());
            // No scripted dialog is left unused, so the add really opened its dialog.
            EXPECT_EQ(desk.modal.pending(), 0u);
        }
    }
}

TEST_F(DamagedRegistryTest, AFileThatCannotBeReadIsNamedOnceAndNeverWritten) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.label);
        const std::string& file = kind.registry.file();
        const std::string unreadable = "ファイルを読み込めません。\r\n" + file;
        kind.write(*this);
        const std::string before = readBytes(file);
        desk.boxes.clear();
        // Every open of this registry's file fails until files::fault::clear() is called.
        files::fault::arm(files::fault::Kind::Open, 0, -1, file);

        // Loading or listing it shows nothing, and says so once.
        EXPECT_EQ(kind.listed(*this), 0);
        // A second failed listing adds no box: the count of messages is still 1.
        EXPECT_EQ(kind.listed(*this), 0);
        ASSERT_EQ(desk.messages().size(), 1u);
        EXPECT_EQ(desk.lastMessage().prompt, unreadable);

        // An add is refused before its dialog, with the same words.
        desk.boxes.clear();
        kind.addNew(*this);
        ASSERT_EQ(desk.messages().size(), 1u);
        EXPECT_EQ(desk.lastMessage().prompt, unreadable);
        // The queued answer is still waiting, which shows the add stopped before its dialog.
        EXPECT_EQ(desk.modal.pending(), 1u); // the dialog never opened
        // Drops the unused answer, so it cannot be taken by a dialog in the next kind.
        desk.modal = {};
        EXPECT_EQ(readBytes(file), before);

        // Once it reads, all is as before, and a later failure is named again.
        files::fault::clear();
        desk.boxes.clear();
        // Reads succeed again, and the three seeded records are all listed.
        EXPECT_EQ(kind.listed(*this), 3);
        files::fault::arm(files::fault::Kind::Open, 0, -1, file);
        // Clearing the boxes earlier lets this fresh failure be counted as one new message.
        EXPECT_EQ(kind.listed(*this), 0);
        EXPECT_EQ(desk.messages().size(), 1u);
        files::fault::clear();
    }
}

TEST_F(DamagedRegistryTest, EachListingAndEachAddReadsTheFileOnce) {
    // However large the file, an operation costs one read of it, not one per value.
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.label);
        kind.write(*this);
        for (int round = 0; round < 2; ++round) {
            // Starts counting reads of this one path. files::probe::reads() gives the count so
            // far.
            files::probe::countReads(kind.registry.file());
            // The second round sees 4 records, because the first round's add wrote record 4.
            EXPECT_EQ(kind.listed(*this), 3 + round);
            EXPECT_EQ(files::probe::reads(), 1);
            files::probe::countReads(kind.registry.file());
            kind.addNew(*this);
            EXPECT_EQ(files::probe::reads(), kind.openingReads + 1);
        }
        files::probe::countReads("\n"); // no path holds it: counting ends
    }
}
