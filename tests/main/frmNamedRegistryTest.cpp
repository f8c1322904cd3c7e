// The series and course registries and their name dialog.
#include "main/frmCourceRegi.h"
#include "main/frmGetName.h"
#include "main/frmSeriesRegi.h"
#include "platform/forms/Services.h"
#include "registryFixture.h"
#include "support/files/FileFaults.h"
#include "support/forms/Simulation.h"

#include <functional>
#include <memory>

namespace sim = forms::sim;

namespace {

// Twin holds what differs between the series and course registries, so that one test body runs on
// both. It holds the form factory, the backing file, the counter key, the section prefix and the
// message texts.
struct Twin {
    const char* label;
    std::function<std::unique_ptr<NamedRegistryForm>()> make;
    const std::string* file;
    std::string counterKey, section, dialogCaption, editMessage, deleteMessage, deletePrefix;
};

std::vector<Twin> twins() {
    return {
        {"series", [] { return std::make_unique<frmSeriesRegi>(); }, &gstrSeriesFile, "MaxSeriesNo", "Series",
         "シーズン＆大会", "編集する「シリーズ＆大会」を選択してください。",
         "削除する「シリーズ＆大会」を選択してください。", "シリーズ＆大会："},
        {"courses", [] { return std::make_unique<frmCourceRegi>(); }, &gstrCourceFile, "MaxCourceNo", "Cource",
         "コース（会場）", "編集する「コース（会場）」を選択してください。",
         "削除する「コース（会場）」を選択してください。", "コース（会場）："},
    };
}

// Each entry is shown as its text, "#" and its ItemData, which is the record number.
std::vector<std::string> items(const forms::ListBox& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i) + "#" + std::to_string(list.ItemData(i)));
    return out;
}

class NamedRegistryTest : public RegistryTest {
protected:
    // Queues a name dialog that types `name` and presses OK (or Cancel).
    void answerName(const std::string& name, bool ok = true) {
        desk.modal.add<frmGetName>([this, name, ok](frmGetName& d) {
            seenCaptions.push_back(d.Caption());
            seenNames.push_back(d.txtAddGroup.Text());
            sim::typeText(d.txtAddGroup, name);
            sim::click(ok ? d.btnOK : d.btnCancel);
        });
    }
    std::vector<std::string> seenCaptions, seenNames;
};

} // namespace

TEST_F(NamedRegistryTest, AddEditDeleteAddWritesTheRegistryFile) {
    for (const Twin& t : twins()) {
        SCOPED_TRACE(t.label);
        seenCaptions.clear();
        seenNames.clear();
        auto w = t.make();
        desk.runModal(*w, [&] {
            // The blanks around the name are dropped when it is stored.
            answerName("  春季大会 ");
            sim::click(w->btnAdd);
            answerName("秋季大会");
            sim::click(w->btnAdd);
            EXPECT_EQ(items(w->lstList), (std::vector<std::string>{"春季大会#1", "秋季大会#2"}));
            // A new entry takes the next record number and is selected.
            EXPECT_EQ(w->lstList.ListIndex(), 1); // the new entry is selected

            sim::chooseItem(w->lstList, 0);
            answerName("春季リーグ");
            sim::click(w->btnEdit);
            // An edit keeps the record number and the selection.
            EXPECT_EQ(w->lstList.ListIndex(), 0);

            sim::chooseItem(w->lstList, 1);
            sim::click(w->btnDelete);
            // The deleted entry leaves the list, and nothing is selected afterwards.
            EXPECT_EQ(w->lstList.ListIndex(), -1);

            answerName("冬季大会");
            sim::click(w->btnAdd);
            // The new entry gets number 3, not 2. The deleted record still holds 2, so numbers are
            // never reused.
            EXPECT_EQ(items(w->lstList), (std::vector<std::string>{"春季リーグ#1", "冬季大会#3"}));
            sim::click(w->btnClose);
        });
        EXPECT_FALSE(w->Loaded());
        // Four dialogs opened: two adds, one edit and a final add. All of them carry the
        // registry's caption.
        EXPECT_EQ(seenCaptions, std::vector<std::string>(4, t.dialogCaption));
        EXPECT_EQ(seenNames, (std::vector<std::string>{"", "", "春季大会", ""})); // the edit shows the old name
        // The delete question is the only message, and it was accepted, as the State=2 section
        // below shows.
        ASSERT_EQ(desk.messages().size(), 1u);
        EXPECT_EQ(desk.lastMessage().prompt, t.deletePrefix + "秋季大会\r\nを削除します。");
        EXPECT_EQ(desk.lastMessage().title, "削除確認");
        EXPECT_EQ(desk.lastMessage().flags, forms::vbOKCancel);
        desk.boxes.clear();
        // The deleted record stays in the file with State=2, and the counter holds the highest
        // number used.
        expectFile(*t.file, {"[Management]", t.counterKey + "=3",                  //
                             "[" + t.section + "1]", "Name=春季リーグ", "State=0", //
                             "[" + t.section + "2]", "Name=秋季大会", "State=2",   //
                             "[" + t.section + "3]", "Name=冬季大会", "State=0"});

        // A new opening lists the file afresh.
        auto again = t.make();
        desk.runModal(*again, [&] {
            EXPECT_EQ(items(again->lstList), (std::vector<std::string>{"春季リーグ#1", "冬季大会#3"}));
            EXPECT_EQ(again->lstList.ListIndex(), -1);
            sim::closeBox(*again);
        });
    }
}

TEST_F(NamedRegistryTest, ListsTheActiveEntriesUpToTheHighestRecord) {
    // A 300-byte name tests the cut to 255 bytes.
    const std::string longName(300, 'a');
    data.writeIni(gstrSeriesFile, {{"Management", {{"MaxSeriesNo", "6.5"}}},
                                   {"Series1", {{"Name", "一"}, {"State", "0"}}},
                                   {"Series2", {{"Name", "二"}, {"State", "1"}}},
                                   {"Series3", {{"Name", "三"}, {"State", "0.4"}}},
                                   {"Series4", {{"Name", longName}, {"State", "x"}}},
                                   {"Series6", {{"Name", "六"}, {"State", "2"}}},
                                   {"Series7", {{"Name", "七"}, {"State", "0"}}}});
    frmSeriesRegi w;
    // The list is filled when the form loads, so closing it at once is enough for the check.
    desk.runModal(w, [&] { sim::closeBox(w); });
    // 6.5 rounds to 6, and a section above it exists: the list goes on to it.
    // Section 5 is missing and counts as an active entry without a name.
    // State "0.4" reads as 0, as the main window's filters read it: active.
    EXPECT_EQ(items(w.lstList), (std::vector<std::string>{"一#1", "三#3", std::string(255, 'a') + "#4", "#5", "七#7"}));
}

TEST_F(NamedRegistryTest, EditAndDeleteNeedASelectedEntry) {
    for (const Twin& t : twins()) {
        SCOPED_TRACE(t.label);
        desk.boxes.clear();
        auto w = t.make();
        desk.runModal(*w, [&] {
            // Edit with nothing selected shows an error and moves the focus back to the list.
            sim::click(w->btnEdit);
            EXPECT_EQ(desk.lastMessage().prompt, t.editMessage);
            EXPECT_EQ(desk.lastMessage().title, "エラー");
            EXPECT_EQ(w->ActiveControl(), &w->lstList);
            sim::click(w->btnDelete);
            EXPECT_EQ(desk.lastMessage().prompt, t.deleteMessage);
            EXPECT_EQ(w->ActiveControl(), &w->lstList);
            sim::click(w->btnClose);
        });
        EXPECT_EQ(desk.messages().size(), 2u);
        // Neither button opened a name dialog.
        EXPECT_EQ(desk.modal.unscripted().size(), 0u);
        // A registry that is only looked at writes no file.
        EXPECT_FALSE(files::fileExists(*t.file));
    }
}

TEST_F(NamedRegistryTest, CancelledDialogsAndQuestionsChangeNothing) {
    data.writeSeries({{1, "一"}});
    const std::string before = testsupport::readBytes(gstrSeriesFile);
    frmSeriesRegi w;
    desk.runModal(w, [&] {
        answerName("新しい", false);
        sim::click(w.btnAdd);
        sim::chooseItem(w.lstList, 0);
        answerName("変えた", false);
        sim::click(w.btnEdit);
        // Cancel is answered to the delete question.
        desk.boxes.answer(forms::vbCancel);
        sim::click(w.btnDelete);
        EXPECT_EQ(items(w.lstList), (std::vector<std::string>{"一#1"}));
        // The selection made before the cancelled dialogs remains.
        EXPECT_EQ(w.lstList.ListIndex(), 0);
        sim::dblClickItem(w.lstList, 0); // does nothing
        sim::click(w.btnClose);
    });
    EXPECT_EQ(desk.modal.unscripted().size(), 0u);
    EXPECT_EQ(testsupport::readBytes(gstrSeriesFile), before);
}

TEST_F(NamedRegistryTest, AFailedWriteIsReportedAndTheListKeepsToTheFile) {
    data.writeCources({{1, "一"}, {2, "二"}});
    const std::string before = testsupport::readBytes(gstrCourceFile);
    frmCourceRegi w;
    desk.runModal(w, [&] {
        // While this rename fault is armed, every write of the course file fails.
        files::fault::arm(files::fault::Kind::Rename, 0, -1, "cource");
        answerName("三");
        sim::click(w.btnAdd);
        sim::chooseItem(w.lstList, 0);
        answerName("壱");
        sim::click(w.btnEdit);
        sim::chooseItem(w.lstList, 1);
        sim::click(w.btnDelete);
        files::fault::clear();
        // The list follows the file, which is unchanged, and not the failed changes.
        EXPECT_EQ(items(w.lstList), (std::vector<std::string>{"一#1", "二#2"}));
        EXPECT_EQ(w.lstList.ListIndex(), 1);
        // The wait pointer is reset even after a failure.
        EXPECT_EQ(forms::Screen::MousePointer(), forms::vbDefault);
        sim::click(w.btnClose);
    });
    EXPECT_EQ(testsupport::readBytes(gstrCourceFile), before);
    const std::string failed = "ファイルへの書き込みに失敗しました。\r\n" + gstrCourceFile;
    // Each failed write is reported. Message 2 is the delete question, which was accepted.
    ASSERT_EQ(desk.messages().size(), 4u); // add, edit, the delete question, delete
    EXPECT_EQ(desk.messages()[0].prompt, failed);
    EXPECT_EQ(desk.messages()[0].title, "エラー");
    EXPECT_EQ(desk.messages()[1].prompt, failed);
    EXPECT_EQ(desk.messages()[3].prompt, failed);
}

TEST_F(NamedRegistryTest, AddingAtTheHighestNumberIsRefused) {
    // The counter starts at 32766, one below the limit of 32767 given in the message.
    data.writeSeries({{32766, "最後の一つ前"}}, 32766);
    frmSeriesRegi w;
    desk.runModal(w, [&] {
        answerName("最後");
        // This add takes 32767, the last number allowed.
        sim::click(w.btnAdd);
        answerName("溢れ");
        // The second add is refused with the limit message and writes nothing.
        sim::click(w.btnAdd);
        sim::click(w.btnClose);
    });
    // Numbers 1 to 32765 have no section: they count as active entries without a name.
    ASSERT_EQ(w.lstList.ListCount(), 32767);
    EXPECT_EQ(w.lstList.List(32765), "最後の一つ前");
    EXPECT_EQ(w.lstList.List(32766), "最後");
    // List index 32766 holds record 32767, because numbering starts at 1 and every lower number is
    // listed.
    EXPECT_EQ(w.lstList.ItemData(32766), 32767);
    ASSERT_EQ(desk.messages().size(), 1u);
    EXPECT_EQ(desk.lastMessage().prompt, "登録数が上限（32767件）に達しているため、これ以上登録できません。");
    expectFile(gstrSeriesFile, {"[Management]", "MaxSeriesNo=32767", "[Series32766]", "Name=最後の一つ前", "State=0",
                                "[Series32767]", "Name=最後", "State=0"});
}

TEST_F(NamedRegistryTest, LayoutTabOrderAndTheFirstFocus) {
    frmSeriesRegi s;
    frmCourceRegi c;
    EXPECT_EQ(s.Caption(), "シリーズ＆大会一覧");
    EXPECT_EQ(c.Caption(), "コース（会場）一覧");
    for (NamedRegistryForm* w : {static_cast<NamedRegistryForm*>(&s), static_cast<NamedRegistryForm*>(&c)}) {
        EXPECT_EQ(w->ScaleWidth(), 5325);
        EXPECT_EQ(w->ScaleHeight(), 5250);
        EXPECT_EQ(w->BorderStyle(), forms::vbFixedDialog);
        EXPECT_EQ(w->lstList.Left(), 180);
        EXPECT_EQ(w->lstList.Width(), 4935);
        EXPECT_EQ(w->lstList.Height(), 4335);
        EXPECT_EQ(w->btnAdd.Caption(), "新規登録");
        EXPECT_EQ(w->btnEdit.Caption(), "編集");
        EXPECT_EQ(w->btnDelete.Caption(), "削除");
        EXPECT_EQ(w->btnClose.Caption(), "閉じる");
        EXPECT_EQ(w->btnDelete.Left(), 2580);
        EXPECT_EQ(w->btnClose.Width(), 1095);
        // The Delete button is left out of the tab order on both forms.
        EXPECT_FALSE(w->btnDelete.TabStop());
    }
    // The two forms order their tab stops differently. The control with TabIndex 0 gets the first
    // focus, as the runs below show.
    EXPECT_EQ(s.btnEdit.TabIndex(), 0);
    EXPECT_EQ(s.btnAdd.TabIndex(), 1);
    EXPECT_EQ(s.lstList.TabIndex(), 2);
    EXPECT_EQ(s.btnClose.TabIndex(), 3);
    EXPECT_EQ(c.btnClose.TabIndex(), 0);
    EXPECT_EQ(c.lstList.TabIndex(), 1);
    EXPECT_EQ(c.btnAdd.TabIndex(), 2);
    EXPECT_EQ(c.btnEdit.TabIndex(), 3);
    desk.runModal(s, [&] {
        EXPECT_EQ(s.ActiveControl(), &s.btnEdit);
        sim::closeBox(s);
    });
    desk.runModal(c, [&] {
        EXPECT_EQ(c.ActiveControl(), &c.btnClose);
        sim::closeBox(c);
    });
}

TEST_F(NamedRegistryTest, NameDialogRefusesABlankNameAndAnswersEnterAndEsc) {
    // gstrDlgParam gives the name the dialog starts with, and gstrDlgParam2 gives its caption.
    gstrDlgParam = "旧名";
    gstrDlgParam2 = "コース（会場）";
    frmGetName d;
    desk.runModal(d, [&] {
        EXPECT_EQ(d.Caption(), "コース（会場）");
        // gintDlgRet reads -1 while the dialog is open and after a cancel. It reads 0 after an
        // accepted name.
        EXPECT_EQ(gintDlgRet, -1);
        EXPECT_EQ(d.ActiveControl(), &d.txtAddGroup);
        // The whole starting name is selected, so typing replaces it.
        EXPECT_EQ(d.txtAddGroup.SelLength(), 2);
        sim::typeText(d.txtAddGroup, "  \r");
        // Enter in the text box moves the focus to OK instead of accepting, and the "\r" is not
        // added to the text.
        EXPECT_EQ(d.ActiveControl(), &d.btnOK);
        EXPECT_EQ(d.txtAddGroup.Text(), "  ");
        sim::pressKey(d, forms::vbKeyReturn);
        // A name of only blanks is refused. The dialog stays open, and the focus goes back to the
        // text.
        EXPECT_EQ(desk.lastMessage().prompt, "名称が未入力です。");
        EXPECT_EQ(desk.lastMessage().title, "エラー");
        EXPECT_EQ(d.ActiveControl(), &d.txtAddGroup);
        EXPECT_TRUE(d.Visible());
        sim::pressKey(d, forms::vbKeyEscape);
    });
    EXPECT_EQ(gintDlgRet, -1);
    // Esc cancels and leaves both dialog globals as they were.
    EXPECT_EQ(gstrDlgParam, "旧名");
    EXPECT_EQ(gstrDlgParam2, "コース（会場）");

    frmGetName ok;
    desk.runModal(ok, [&] {
        sim::typeText(ok.txtAddGroup, "\u3000会場 ");
        sim::click(ok.btnOK);
    });
    EXPECT_EQ(gintDlgRet, 0);
    // A leading ideographic space is kept, and only the trailing ASCII blank is dropped.
    EXPECT_EQ(gstrDlgParam, "\u3000会場"); // only blanks U+0020 are trimmed
}

TEST_F(NamedRegistryTest, ANameCannotGrowPastTheValueLayersBytes) {
    // A 250-byte starting name is accepted by the dialog, and Esc then cancels it.
    gstrDlgParam = std::string(250, 'x');
    frmGetName d;
    desk.runModal(d, [&] {
        sim::typeText(d.txtAddGroup, "\x1b"); // nothing typed; Esc is the cancel key
    });
    frmGetName e;
    gstrDlgParam = std::string(252, 'x');
    desk.runModal(e, [&] {
        e.txtAddGroup.setSelStart(252);
        const long beeps = desk.beeps();
        // "亜" counts as two bytes, so 252 + 2 = 254, and "b" brings the total to 255, the limit.
        // Neither is refused.
        sim::typeText(e.txtAddGroup, "亜b"); // 254 bytes, then 255
        EXPECT_EQ(desk.beeps(), beeps);
        sim::inputText(e.txtAddGroup, "c亜"); // both refused: 256 and 257 bytes
        // Each refused input beeps once, which makes two beeps for the two characters that did not
        // fit.
        EXPECT_EQ(desk.beeps(), beeps + 2);
        EXPECT_EQ(e.txtAddGroup.Text(), std::string(252, 'x') + "亜b");
        sim::click(e.btnOK);
    });
    // OK stores the name that stayed within 255 bytes.
    EXPECT_EQ(gstrDlgParam, std::string(252, 'x') + "亜b");
}
