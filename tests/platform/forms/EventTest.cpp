/*
 * Tests the Event and Handler members on their own: how empty ones behave, how arguments pass by
 * reference, and what copying and moving do. They also cover handlers that replace, clear or
 * destroy their own event or control while running, on single controls and on control arrays wired
 * with on. Captured shared_ptr tokens with a weak_ptr watch show when a handler's captures are
 * freed.
 */
#include "AllControls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace forms;

namespace {

using KeyEvent = Event<void(int16_t& KeyAscii)>;

// Each of the four ways below yields an empty Handler: raise on it does nothing, while calling it
// directly throws std::bad_function_call.
TEST(EventMembers, EmptyOnesRaiseNothingAndThrowWhenCalled) {
    Handler unset;
    Handler cleared = [] {};
    cleared = nullptr;
    const Handler fromEmptyFunction = std::function<void()>();
    void (*nullPointer)() = nullptr;
    const Handler fromNullPointer = nullPointer;
    for (const Handler* e :
         std::initializer_list<const Handler*>{&unset, &cleared, &fromEmptyFunction, &fromNullPointer}) {
        EXPECT_FALSE(*e);
        raise(*e); // no handler, no effect
        EXPECT_THROW((*e)(), std::bad_function_call);
    }
}

TEST(EventMembers, AHandlerOfItsOwnGetsTheArgumentsAndMayChangeThem) {
    Events seen;
    // The handler sets k to 0 through its reference, and the test checks that key changes from 65
    // to 0.
    const KeyEvent fromLambda = [&](int16_t& k) {
        seen.push_back("lambda " + std::to_string(k));
        k = 0;
    };
    const KeyEvent fromFunction =
        std::function<void(int16_t&)>([&](int16_t& k) { seen.push_back("function " + std::to_string(k)); });
    int16_t key = 65;
    raise(fromLambda, key);
    EXPECT_EQ(key, 0);
    key = 13;
    fromFunction(key);
    EXPECT_EQ(seen, (Events{"lambda 65", "function 13"}));
}

TEST(EventMembers, CopiesCallTheSameHandlerAndOutliveTheOriginal) {
    int calls = 0;
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    // The token moved into the capture is the only strong reference, so watch expires only when
    // the last Handler holding this lambda is gone.
    auto original = std::make_unique<Handler>([&calls, token = std::move(token)] { ++calls; });
    const Handler copy = *original;
    Handler moved = std::move(*original);
    EXPECT_FALSE(*original); // a moved-from event is empty
    original.reset();
    copy();
    moved();
    EXPECT_EQ(calls, 2);
    moved = nullptr;
    // original and moved no longer hold the handler, so only copy keeps the token alive.
    EXPECT_FALSE(watch.expired()); // the copy still holds the handler
}

// A handler that replaces or clears its own event, or destroys its own
// control, runs to its end with its captures alive; they go when it returns.
// A handler of one pointer is kept in the event itself, a bigger one on the
// heap: both must survive.
enum class Act { Replace, Clear, Destroy };
// Runs one of the three acts from inside lbl's Click handler; seen records what each handler does.
struct SelfChange {
    Act act;
    std::unique_ptr<Label> lbl;
    Events seen;
    void change() {
        // The replacement captures the SelfChange, not the label, and the second raise below runs
        // it and logs "second".
        if (act == Act::Replace) lbl->Click = [this] { seen.push_back("second"); };
        if (act == Act::Clear) lbl->Click = nullptr;
        if (act == Act::Destroy) lbl.reset();
    }
};

TEST(EventMembers, AHandlerMayReplaceOrClearItsOwnEventOrDestroyItsControl) {
    doubles::TestDesktop desk;
    Form f("frmHost");
    for (bool small : {true, false}) {
        for (Act act : {Act::Replace, Act::Clear, Act::Destroy}) {
            SelfChange change{act, std::make_unique<Label>(f, "lblSelf"), {}};
            std::weak_ptr<std::string> watch;
            if (small) {
                SelfChange* c = &change;
                change.lbl->Click = [c] {
                    c->change();
                    c->seen.push_back("first"); // its capture, read after the change
                };
            } else {
                auto token = std::make_shared<std::string>("first");
                watch = token;
                change.lbl->Click = [c = &change, token = std::move(token)] {
                    c->change();
                    c->seen.push_back(*token);
                };
            }
            raise(change.lbl->Click);
            // In the small case watch is never set, so this holds trivially; in the big case the
            // token must be freed once the handler returns, whichever act ran.
            EXPECT_TRUE(watch.expired());
            // After Destroy lbl is null and nothing is raised; after Clear the raise is a no-op,
            // so only Replace adds a second entry.
            if (change.lbl) raise(change.lbl->Click);
            const Events expected = act == Act::Replace ? Events{"first", "second"} : Events{"first"};
            EXPECT_EQ(change.seen, expected) << small << static_cast<int>(act);
        }
    }
}

class ArrayHost : public Form {
public:
    ArrayHost() : Form("frmArray") {
        // Handlers are wired in the constructor, before element 5 exists; the test shows a later
        // Load binds them too.
        lblCell.on(&Control::Click, [this](int Index) { log.push_back("Click " + std::to_string(Index)); });
        lblCell.on(&Control::KeyPress, [this](int Index, int16_t& k) {
            log.push_back("KeyPress " + std::to_string(Index) + " " + std::to_string(k));
            k = 0;
        });
    }
    ControlArray<Label> lblCell{*this, "lblCell", {0, 2}};
    Events log;
};

TEST(EventMembers, ArrayElementsPresentAndLoadedAreBoundWithTheirIndex) {
    doubles::TestDesktop desk;
    ArrayHost f;
    // Element 5 is loaded after the handlers were set and still receives its own Index.
    f.lblCell.Load(5);
    for (int i : {0, 2, 5}) raise(f.lblCell[i].Click);
    int16_t key = 97;
    raise(f.lblCell[5].KeyPress, key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(f.log, (Events{"Click 0", "Click 2", "Click 5", "KeyPress 5 97"}));
    EXPECT_FALSE(f.lblCell[5].DblClick); // events not wired stay empty

    // A bound event copied elsewhere keeps its element's index.
    Label other(f, "lblOther");
    // Copying the event copies the binding with index 2, so clearing element 2's event afterwards
    // leaves the copy working.
    other.Click = f.lblCell[2].Click;
    f.lblCell[2].Click = nullptr;
    raise(other.Click);
    EXPECT_EQ(f.log.back(), "Click 2");
}

TEST(EventMembers, AnArrayHandlerMayUnloadItsOwnElementOrTheWholeArray) {
    doubles::TestDesktop desk;
    Form f("frmArray");
    auto cells = std::make_unique<ControlArray<Label>>(f, "lblCell", std::initializer_list<int>{0});
    Events seen;
    auto token = std::make_shared<std::string>("alive");
    std::weak_ptr<std::string> watch = token;
    cells->on(&Control::Click, [&, token = std::move(token)](int Index) {
        // Index 0 destroys the whole array, and with it the handler that is running; Index 1
        // unloads only that element.
        if (Index == 0) cells.reset();
        else cells->Unload(Index);
        // The token is read after the unload or reset; the expected "0 alive" shows the captures
        // stay valid until the call returns.
        seen.push_back(std::to_string(Index) + " " + *token);
    });
    cells->Load(1);
    raise((*cells)[1].Click);
    EXPECT_FALSE(cells->exists(1));
    raise((*cells)[0].Click);
    EXPECT_FALSE(cells);
    EXPECT_TRUE(watch.expired()); // the array's handler went with the array, once the call was over
    EXPECT_EQ(seen, (Events{"1 alive", "0 alive"}));
}

} // namespace
