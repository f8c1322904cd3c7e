#pragma once
#include "seasonReportFixture.h"

#include "platform/forms/Label.h"
#include "preview/modPpFormBmp.h"
#include "reports/game/frmSelectPrintMember.h"
#include "reports/reportWindow.h"
#include "reports/season/frmPrintTotalGames.h"
#include "support/forms/RecordingPrinter.h"
#include "support/forms/Simulation.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Every report with rows of cells, of one game and of the season, with the
// longest texts a user may have: names of 14 and of 40 characters, names
// with a blank (U+0020 and U+3000) where a name cell cuts them (players 103
// and 104, both of team "B"), a team name of 15 (a hand-edited game file),
// long course names and a long game title.
// Each page is drawn on the recording printer, measured with its metric, and
// read back.
class LongTexts : public SeasonReportFixture {
protected:
    LongTexts() {
        const struct {
            int32_t id;
            const char* name;
        } names[] = {{101, Name14}, {102, Name40}, {103, SpacedName}, {104, WideSpacedName}};
        for (typPlayerInfo& p : gtypPlayers)
            for (const auto& n : names)
                if (p.ID == n.id) p.Name = n.name;
        for (int n : {1, 2}) {
            testsupport::GameEntry g = game(n == 1 ? "2010/04/10" : "2010/06/20", n == 1 ? LongTitle : "夏季大会");
            g.roundNames = {LongCourse, "みなみの森コース"};
            for (auto& s : g.scores) {
                if (s.team == "A") s.team = Team15;
                if (s.id == 104) s.team = "B"; // both spaced names in the team lists
            }
            data.writeGame(n, g);
        }
        gsReadGameList();
        preview.emplace([this](forms::Form*) { readPages(dynamic_cast<ReportWindow&>(*gfrmPrintForm)); });
    }

    static constexpr const char* Name14 = "長谷川左衛門之助一二三四五六";
    static constexpr const char* Name40 =
        "寿限無寿限無五劫の擦り切れ海砂利水魚の水行末雲来末風来末食う寝る処に住む処やぶら";
    // Four characters and a blank fill all but "…" of the narrowest name
    // cells (those of the best games and courses and the season's team list).
    static constexpr const char* SpacedName = "長谷川原 左衛門之助";
    static constexpr const char* WideSpacedName = "小笠原谷　左衛門之助";
    static constexpr const char* Team15 = "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯ";
    static constexpr const char* LongCourse = "きたのだいちパークゴルフ場Ａコース";
    static constexpr const char* LongTitle =
        "第三十回記念北海道パークゴルフ選手権大会兼全道シニアオープン選考会春季予選リーグ最終戦";

    // The reports of the first game, those of the season window, and the
    // personal ones of player 101 (the first the chooser offers), each page
    // of each read.
    void printEveryReport() {
        printGameReports(0);
        frmPrintTotalGames f;
        desk.runModal(f, [&] {
            for (forms::CommandButton* button : {&f.btnEntryList, &f.btnTotalRanking, &f.btnBestGame, &f.btnBestRound,
                                                 &f.btnTeamList, &f.btnTeamRanking})
                forms::sim::click(*button);
            for (int form : {0, 1, 2}) {
                forms::sim::click(f.optPrivateGames[form]);
                choosePlayer();
                forms::sim::click(f.btnPrivateRanking);
            }
            choosePlayer();
            forms::sim::click(f.btnPrivateScore);
            forms::sim::click(f.btnOK);
        });
        EXPECT_TRUE(desk.messages().empty()) << desk.lastMessage().prompt;
        std::vector<std::string> windows;
        for (const Page& page : pages) windows.push_back(page.window);
        EXPECT_EQ(windows, (std::vector<std::string>{
                               "frmPfEntryList", "frmPfScore", "frmPfPersonRanking", "frmPfRoundRanking",
                               "frmPfTeamList", "frmPfTeamRanking", "frmPfSeasonEntryList", "frmPfSeasonTotalRanking",
                               "frmPfSeasonGameRanking", "frmPfSeasonRoundRanking", "frmPfSeasonTeamList",
                               "frmPfSeasonTeamRanking", "frmPfSeasonPersonalGameScore", "frmPfSeasonPersonalGameScore",
                               "frmPfSeasonPersonalGameInfo", "frmPfSeasonPersonalRoundScore"}));
    }

    // No text's box crosses a rule or another text's box by more than
    // `slack` twips, and every label's caption shows whole (condensed or on
    // the lines of a cell of several) or as its start followed by "…". A cut
    // never says nothing: its "…" follows at least the first character, and
    // never a blank.
    void expectEveryPageClear(double slack) const {
        const auto overlap = [slack](double a1, double a2, double b1, double b2) {
            return std::min(a2, b2) - std::max(a1, b1) > slack;
        };
        const auto inside = [slack](double x, double from, double to) { return from + slack < x && x < to - slack; };
        for (const Page& page : pages) {
            SCOPED_TRACE(page.window);
            for (std::size_t i = 0; i < page.texts.size(); ++i) {
                const Text& t = page.texts[i];
                for (const forms::doubles::Drawing& r : page.rules) {
                    const double x1 = std::min(r.x, r.x2), x2 = std::max(r.x, r.x2);
                    const double y1 = std::min(r.y, r.y2), y2 = std::max(r.y, r.y2);
                    const bool crosses = x1 == x2 ? inside(x1, t.left, t.right) && overlap(t.top, t.bottom, y1, y2)
                                                  : inside(y1, t.top, t.bottom) && overlap(t.left, t.right, x1, x2);
                    EXPECT_FALSE(crosses)
                        << t.text << " crosses the rule (" << x1 << ", " << y1 << ")-(" << x2 << ", " << y2 << ")";
                }
                if (const std::size_t at = t.text.find("…"); at != std::string::npos) {
                    EXPECT_NE(at, 0u) << t.text << " shows nothing before \"…\"";
                    for (const std::string blank : {" ", "　"})
                        EXPECT_FALSE(t.text.substr(0, at).ends_with(blank))
                            << t.text << " ends in a blank before \"…\"";
                }
                for (std::size_t j = i + 1; j < page.texts.size(); ++j) {
                    const Text& u = page.texts[j];
                    EXPECT_FALSE(overlap(t.left, t.right, u.left, u.right) && overlap(t.top, t.bottom, u.top, u.bottom))
                        << t.text << " prints over " << u.text;
                }
            }
            for (const Cell& c : page.labels) {
                std::vector<std::string> drawn;
                for (const Text& t : page.texts)
                    if (t.top >= c.top && t.top < c.top + c.height && t.left >= c.left - 1 &&
                        t.left <= c.left + c.width + 1)
                        drawn.push_back(t.text);
                EXPECT_TRUE(shown(c.caption, drawn)) << c.caption;
            }
        }
        // The long texts reached the pages, cut.
        std::size_t cut = 0;
        for (const Page& page : pages)
            for (const Text& t : page.texts)
                for (const std::string s : {Name14, Name40, SpacedName, WideSpacedName, Team15, LongCourse})
                    if (t.text != s && t.text.ends_with("…") && s.starts_with(t.text.substr(0, t.text.size() - 3)))
                        ++cut;
        EXPECT_GT(cut, 16u);
    }

    // Each text of `cuts` is drawn on a page of its report, as it is given.
    void expectDrawn(const std::vector<std::pair<std::string, std::string>>& cuts) const {
        for (const auto& [report, text] : cuts) {
            bool drawn = false;
            for (const Page& page : pages)
                for (const Text& t : page.texts) drawn = drawn || (page.window == report && t.text == text);
            EXPECT_TRUE(drawn) << report << " draws no " << text;
        }
    }

    forms::doubles::RecordingPrinter rec;

private:
    // A page's text as drawn, with its box by the printer's metric.
    struct Text {
        std::string text;
        double left, top, right, bottom;
    };
    struct Cell {
        std::string caption;
        double left, top, width, height;
    };
    struct Page {
        std::string window;
        std::vector<Text> texts;
        std::vector<forms::doubles::Drawing> rules;
        std::vector<Cell> labels;
    };

    // Every page of the report being previewed, drawn as on paper.
    void readPages(ReportWindow& frm) {
        glngOffsetX = glngOffsetY = 0;
        gsSetPrinterOffset();
        for (int16_t p = 1; p <= gintPrintPageCount; ++p) {
            gintPrintPageNo = p;
            frm.Load();
            Page page{frm.Name(), {}, {}, {}};
            for (const forms::Control* c : frm.Controls())
                if (const auto* l = dynamic_cast<const forms::Label*>(c); l && l->Visible() && !l->Caption().empty())
                    page.labels.push_back({l->Caption(), l->Left(), l->Top(), l->Width(), l->Height()});
            rec.drawings.clear();
            gintPrinting = 1;
            gsDrawForm(frm, nullptr, 1.0, 1);
            gintPrinting = 0;
            for (const forms::doubles::Drawing& d : rec.drawings) {
                if (d.kind == forms::doubles::Drawing::Kind::Line) page.rules.push_back(d);
                if (d.kind != forms::doubles::Drawing::Kind::Text || d.text.empty()) continue;
                page.texts.push_back({d.text, d.x, d.y, d.x + rec.measure->textWidth(d.font, d.text),
                                      d.y + rec.measure->textHeight(d.font, d.text)});
            }
            frm.Unload();
            pages.push_back(page);
        }
    }

    // True when `caption` shows in the texts drawn for its label: whole (a
    // caption of several lines in lines one after another), or its start
    // followed by "…".
    static bool shown(std::string caption, const std::vector<std::string>& drawn) {
        for (std::size_t at; (at = caption.find("\r\n")) != std::string::npos;) caption.erase(at, 2);
        const std::string ellipsis = "…";
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            std::string lines;
            for (std::size_t j = i; j < drawn.size(); ++j) {
                lines += drawn[j];
                if (lines == caption) return true;
                if (lines.ends_with(ellipsis) && caption.starts_with(lines.substr(0, lines.size() - ellipsis.size())))
                    return true;
                if (!caption.starts_with(lines)) break;
            }
        }
        return false;
    }

    void choosePlayer() {
        desk.modal.add<frmSelectPrintMember>([](frmSelectPrintMember& d) { forms::sim::dblClickItem(d.lstMember, 0); });
    }

    std::vector<Page> pages;
    std::optional<PreviewWindowScope> preview;
};
