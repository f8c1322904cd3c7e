/*
 * Routes each platform service through a fixed order of choices: an injected implementation first,
 * then the installed backend, then a headless default computed here. The wiring is one
 * constant-initialized State of raw pointers and counters. Setters only store a pointer and
 * getters only load it, and nothing here deletes what is installed. The headless defaults keep
 * their own data: the clipboard text and the command-line arguments live in a lazily built Texts,
 * the clock falls back to a SystemClock, and text measures fall back to FixedPitchMetrics. Beeps
 * are counted even when a backend sounds them, and QuietBeeps objects stop both while any is
 * alive.
 */
#include "platform/forms/Services.h"

#include "platform/files/FileOps.h"
#include "platform/files/Folders.h"
#include "platform/forms/Backend.h"
#include "platform/forms/Form.h"
#include "platform/text/RuntimeError.h"
#include "platform/text/Strings.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <thread>

namespace forms {

namespace {

class SystemClock : public Clock {
public:
    // tm_year counts from 1900 and tm_mon from 0, hence the +1900 and +1 when the fields are
    // copied into the date.
    DateTime now() override {
        const std::time_t t = std::time(nullptr);
        std::tm local{};
        localtime_r(&t, &local);
        return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour, local.tm_min, local.tm_sec};
    }
    long long milliseconds() override {
        using namespace std::chrono;
        // The steady clock never steps back when the wall clock is changed, but its epoch is
        // unspecified, so only the difference between two counts means anything.
        return duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    void sleep(long long ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

// What the services are wired to: plain values, set up before any other
// static object, so they are there for all of them and reading one (the
// metrics, thousands of times as a window opens) is a plain load.
struct State {
    Backend* backend = nullptr;
    MessagePresenter* presenter = nullptr;
    ModalRunner* runner = nullptr;
    FileChooser* chooser = nullptr;
    Clock* clock = nullptr;
    FontMetrics* metrics = nullptr;
    // Counts only the beeps that got past QuietBeeps, whether or not a backend sounded them.
    long beeps = 0;
    // The number of live QuietBeeps objects: each one adds one and removes one, so nested scopes
    // keep beeps quiet until the outermost ends.
    int quietBeeps = 0;
    // Kept here so MousePointer answers even with no backend installed.
    int16_t pointer = vbDefault;
};
constinit State services;

State& state() { return services; }

// The headless clipboard and the command line.
struct Texts {
    std::string clipboard;
    std::vector<std::string> args;
};

Texts& texts() {
    // Unlike State, this holds a string and a vector, which cannot be constant-initialized, so it
    // is built on first use instead.
    static Texts t;
    return t;
}

Clock& clock() {
    static SystemClock system;
    // An injected clock wins; otherwise the function-local SystemClock is used, created on the
    // first call.
    return state().clock ? *state().clock : system;
}

// Half-width means ASCII or the block U+FF61 to U+FF9F; every other code point counts as one full
// em.
bool isHalfWidth(char32_t ch) { return ch < 0x80 || (ch >= 0xFF61 && ch <= 0xFF9F); }

// Walks the lines of a text split at CR LF, LF or CR, giving each line's
// width in the fixed-pitch metric: half an em for a half-width character,
// one em for any other. Measuring labels is frequent, so nothing is copied.
template <class EachLine>
void walkLines(std::string_view text, double em, EachLine&& eachLine) {
    double w = 0;
    for (std::size_t i = 0; i < text.size();) {
        // Most of what is measured is digits and ASCII: no decoding for them.
        const auto byte = static_cast<unsigned char>(text[i]);
        // The loop has no increment of its own: each branch moves i past the character it reads.
        const char32_t ch = byte < 0x80 ? text[i++] : text::nextCodePoint(text, i);
        if (ch == '\r' || ch == '\n') {
            // A CR followed by LF is one break, so "a\r\nb" gives two lines, not three.
            if (ch == '\r' && i < text.size() && text[i] == '\n') ++i;
            eachLine(w);
            w = 0;
        } else {
            w += isHalfWidth(ch) ? em / 2 : em;
        }
    }
    // The last line is always reported, even when empty, so "" gives one line of width 0 and a
    // trailing break adds an empty line.
    eachLine(w);
}

} // namespace

double FixedPitchMetrics::textWidth(const Font& font, std::string_view text) {
    double widest = 0;
    // An em is the size in points × 20 twips: at Size 9 it is 180, so "AB" and "あ" both measure
    // 180, and at Stretch 80 "AB" measures 144.
    walkLines(text, font.Size * 20, [&widest](double w) { widest = std::max(widest, w); });
    return widest * font.Stretch / 100;
}

double FixedPitchMetrics::textHeight(const Font& font, std::string_view text) {
    int lines = 0;
    walkLines(text, font.Size * 20, [&lines](double) { ++lines; });
    // Height ignores Stretch: for "a\nb" at Size 9 it is 2 × 180 = 360.
    return font.Size * 20 * static_cast<double>(lines);
}

// Each setter stores the pointer as given, and nullptr falls back to the next choice. Nothing here
// deletes the object, so it must outlive its installation.
void setBackend(Backend* b) { state().backend = b; }
Backend* backend() { return state().backend; }
void setPresenter(MessagePresenter* p) { state().presenter = p; }
MessagePresenter* presenter() { return state().presenter; }
void setModalRunner(ModalRunner* r) { state().runner = r; }
ModalRunner* modalRunner() { return state().runner; }
void setFileChooser(FileChooser* c) { state().chooser = c; }
FileChooser* fileChooser() { return state().chooser; }
void setClock(Clock* c) { state().clock = c; }
Clock* injectedClock() { return state().clock; }
void setFontMetrics(FontMetrics* m) { state().metrics = m; }
FontMetrics* fontMetrics() { return state().metrics; }

int firstButtonAnswer(int flags) {
    // Only the low three bits pick the button set, so icon and default-button flags are ignored:
    // vbYesNo | vbQuestion = 36 gives 4 and answers vbYes. vbOKOnly, vbOKCancel and the values 6
    // and 7 answer vbOK.
    switch (flags & 7) {
    case vbAbortRetryIgnore: return vbAbort;
    case vbYesNoCancel:
    case vbYesNo: return vbYes;
    case vbRetryCancel: return vbRetry;
    default: return vbOK;
    }
}

int MsgBox(const std::string& prompt, int flags, const std::optional<std::string>& title) {
    // The title is resolved once, so the presenter and the backend receive the same one.
    const std::string shownTitle = title.value_or(App::Title);
    if (state().presenter) return state().presenter->present(prompt, flags, shownTitle);
    if (state().backend) return state().backend->messageBox(prompt, flags, shownTitle);
    return firstButtonAnswer(flags);
}

std::string SaveFileName(const std::string& title, const std::string& proposed, const std::string& filter,
                         const FileCheck& accept) {
    if (state().chooser) return state().chooser->saveFileName(title, proposed, filter, accept);
    if (state().backend) return state().backend->saveFileName(title, proposed, filter, accept);
    // An empty accept function is never called and counts as accepting the path.
    return !accept || accept(proposed) ? proposed : std::string();
}

void runModal(Form& form) {
    if (state().runner) state().runner->run(form);
    else if (state().backend) state().backend->runModal(form);
}

void Beep() {
    // While any QuietBeeps lives, the beep is neither counted nor sounded.
    if (state().quietBeeps > 0) return;
    ++state().beeps;
    if (state().backend) state().backend->beep();
}

long beepCount() { return state().beeps; }

QuietBeeps::QuietBeeps() { ++state().quietBeeps; }
QuietBeeps::~QuietBeeps() { --state().quietBeeps; }

namespace Screen {
// A headless screen is taken as 1920 × 1080 pixels, which is 28800 × 16200 twips at 15 twips a
// pixel.
double Width() { return state().backend ? state().backend->screenWidth() : 1920.0 * TwipsPerPixelX; }
double Height() { return state().backend ? state().backend->screenHeight() : 1080.0 * TwipsPerPixelY; }
int16_t MousePointer() { return state().pointer; }
void setMousePointer(int16_t pointer) {
    // The value is stored even without a backend, so HourglassScope and MousePointer still work
    // headless.
    state().pointer = pointer;
    if (state().backend) state().backend->setScreenPointer(pointer);
}
} // namespace Screen

namespace Clipboard {
void Clear() {
    texts().clipboard.clear();
    if (state().backend) state().backend->clipboardClear();
}
void SetText(const std::string& text) {
    // The local copy is updated even with a backend installed, but GetText then reads the
    // backend's clipboard instead.
    texts().clipboard = text;
    if (state().backend) state().backend->clipboardSetText(text);
}
std::string GetText() { return state().backend ? state().backend->clipboardText() : texts().clipboard; }
} // namespace Clipboard

namespace App {

std::string Path() {
    std::error_code ec;
    // /proc/self/exe is the Linux link to the running executable. If it cannot be read, the result
    // is "".
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

std::string Command() {
    std::string out;
    for (const auto& a : texts().args) {
        if (!out.empty()) out += ' ';
        out += a;
    }
    return out;
}

// argv[0], the program's name, is skipped when present; with argc 0 the list is left empty.
void setCommandLine(int argc, const char* const* argv) { texts().args.assign(argv + (argc > 0 ? 1 : 0), argv + argc); }

bool PrevInstance() {
    // The lock is static, so once taken it stays held until the process exits.
    static files::InstanceLock lock;
    constexpr const char* kLockName = "Lumora.lock";
    const std::string home = files::userDataHome();
    if (home.empty()) text::raise(text::err::PathNotFound);
    const std::string folder = files::joinPath(files::joinPath(home, "Quillon Software"), "Lumora");
    const std::string path = files::joinPath(folder, kLockName);
    // A later call in the process that already holds this lock answers false without trying to
    // acquire it again.
    if (lock.held() && lock.path() == path) return false;
    // Held means this process now has the lock, Busy means another instance has it, and Failed
    // falls through to the error below, which carries the lock path.
    switch (lock.acquire(folder, kLockName)) {
    case files::InstanceLock::Result::Held: return false;
    case files::InstanceLock::Result::Busy: return true;
    case files::InstanceLock::Result::Failed: break;
    }
    throw text::RuntimeError(text::err::PermissionDenied, "ロック・ファイルを開けません。\r\n" + path);
}

} // namespace App

// Every clock service reads through clock(), so an injected Clock controls the date, the tick
// count and sleeping alike.
DateTime Now() { return clock().now(); }
text::Date Today() { return clock().now().date; }
long long TickCount() { return clock().milliseconds(); }
void Sleep(long long ms) { clock().sleep(ms); }

double TextWidth(const Font& font, std::string_view text) {
    if (state().metrics) return state().metrics->textWidth(font, text);
    if (state().backend) return state().backend->textWidth(font, text);
    // The fixed-pitch metric is the last fallback, built once on first need.
    static FixedPitchMetrics fixed;
    return fixed.textWidth(font, text);
}

double TextHeight(const Font& font, std::string_view text) {
    if (state().metrics) return state().metrics->textHeight(font, text);
    if (state().backend) return state().backend->textHeight(font, text);
    static FixedPitchMetrics fixed;
    return fixed.textHeight(font, text);
}

} // namespace forms
