/*
 * Test doubles for the platform services, and a desktop that installs them. The message presenter
 * and the save dialog both record each request and answer from their own queue, with a fallback
 * when the queue is empty. Modal scripts wait in a queue until a modal Show hands a form to `run`,
 * which takes the first script that fits. Each TestDesktop pushes the services it replaces onto
 * one shared stack and pops them on destruction, so nested desktops restore in reverse order.
 */
#include "support/forms/TestDesktop.h"

#include "platform/forms/Form.h"

#include <gtest/gtest.h>

namespace forms::doubles {

namespace {

// The services that were installed when a desktop was built. There is one entry per live desktop.
struct Saved {
    Backend* backend;
    MessagePresenter* presenter;
    FileChooser* chooser;
    ModalRunner* runner;
    Clock* clock;
    FontMetrics* metrics;
    files::Opener* opener;
};

std::vector<Saved>& savedStack() {
    static std::vector<Saved> s;
    return s;
}

// Closes a modal form a script left open, so Show can return.
void close(Form& form) {
    form.dispatchClose(vbFormControlMenu);
    if (form.Visible()) form.Hide();
}

} // namespace

int RecorderPresenter::present(const std::string& prompt, int flags, const std::string& title) {
    messages_.push_back({prompt, flags, title});
    // With no queued answer, the reply is computed from `flags` by firstButtonAnswer.
    if (answers_.empty()) return firstButtonAnswer(flags);
    const int reply = answers_.front();
    answers_.pop_front();
    return reply;
}

std::string SaveDialogs::saveFileName(const std::string& title, const std::string& proposed, const std::string& filter,
                                      const FileCheck& accept) {
    requests_.push_back({title, proposed, filter});
    bool refused = false;
    // Each refused reply uses up one queued answer. A refusal with nothing left queued returns "",
    // which is a cancel. With no answers at all, the proposed path is tried once and returned if
    // accepted; otherwise the next pass returns "". An empty reply is returned without running the
    // check.
    for (;;) {
        if (answers_.empty() && refused) return "";
        std::string reply = proposed;
        if (!answers_.empty()) {
            reply = std::move(answers_.front());
            answers_.pop_front();
        }
        if (reply.empty() || !accept || accept(reply)) return reply;
        refused = true;
    }
}

FixedClock::FixedClock() { now_ = {{2010, 10, 10}, 12, 0, 0}; }

void ModalScripts::add(std::function<void(Form&)> script) {
    scripts_.push_back({[](Form&) { return true; }, std::move(script)});
}

void ModalScripts::addFor(Form& form, std::function<void()> script) {
    Form* target = &form;
    scripts_.push_back({[target](Form& f) { return &f == target; }, [script](Form&) { script(); }});
}

// Scripts are searched in queue order, and the first one that fits is removed before its body
// runs. A modal form opened from inside the body therefore sees only the remaining scripts.
void ModalScripts::run(Form& form) {
    for (auto it = scripts_.begin(); it != scripts_.end(); ++it) {
        if (!it->fits(form)) continue;
        // The script is moved out before erase, because erase invalidates `it`. The return right
        // after the body means the loop never advances a stale iterator.
        Script script = std::move(*it);
        scripts_.erase(it);
        script.body(form);
        if (form.Visible()) {
            leftOpen_.push_back(form.Name());
            close(form);
        }
        return;
    }
    unscripted_.push_back(form.Name());
    close(form);
}

// The beep count is captured here so that beeps() counts only this desktop's beeps.
TestDesktop::TestDesktop() : beepsAtStart_(beepCount()) {
    savedStack().push_back({backend(), presenter(), fileChooser(), modalRunner(), injectedClock(), fontMetrics(),
                            &files::opener()});
    setBackend(nullptr);
    setPresenter(&boxes);
    setFileChooser(&fileDialogs);
    setModalRunner(&modal);
    setClock(&clock);
    setFontMetrics(&metrics);
    files::setOpener(&opener);
    Clipboard::Clear();
    Screen::setMousePointer(vbDefault);
}

TestDesktop::~TestDesktop() {
    // The entry is copied before pop_back, since the reference would dangle after the pop.
    const Saved s = savedStack().back();
    savedStack().pop_back();
    setBackend(s.backend);
    setPresenter(s.presenter);
    setFileChooser(s.chooser);
    setModalRunner(s.runner);
    setClock(s.clock);
    setFontMetrics(s.metrics);
    files::setOpener(s.opener);
    Screen::setMousePointer(vbDefault);
    // A window still loaded here would carry its state into the next test.
    if (savedStack().empty() && !Form::loadedForms().empty()) {
        std::string names;
        for (const Form* f : Form::loadedForms()) names += (names.empty() ? "" : ", ") + f->Name();
        ADD_FAILURE() << "windows left loaded when the test desktop ends: " << names;
    }
}

void TestDesktop::runModal(Form& form, std::function<void()> script, Form* owner) {
    // The script is queued before Show, because Show hands this form to the installed modal
    // runner.
    modal.addFor(form, std::move(script));
    form.Show(vbModal, owner);
}

long TestDesktop::beeps() const { return beepCount() - beepsAtStart_; }

} // namespace forms::doubles
