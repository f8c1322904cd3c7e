/*
 * A single process-wide TestHook, built and registered with the file layer on the first fault or
 * probe call, answers the layer's two questions. The first is whether a given step on a path
 * should fail; the second is that a whole file is being read. fault::arm replaces the one stored
 * rule, and fault::clear replaces it with an empty rule that never fires. probe::countReads
 * restarts the counter that reading() increments for matching paths.
 */
#include "support/files/FileFaults.h"

#include <atomic>
#include <mutex>
#include <optional>

namespace files {

namespace {

struct Armed {
    std::optional<fault::Kind> kind;
    long bytes = 0;
    int count = 0;
    std::string pathPart;
};

class TestHook : public FileHook {
public:
    static TestHook& installed() {
        static TestHook hook;
        // setFileHook runs on every call but always with the same static object.
        setFileHook(&hook);
        return hook;
    }

    void arm(Armed armed) {
        std::lock_guard lock(mutex_);
        armed_ = std::move(armed);
        // A rule with no kind or a count of 0 stays disarmed. A negative count never reaches zero
        // in fails, so it keeps firing until cleared.
        faultArmed_ = armed_.kind && armed_.count != 0;
    }

    // With arm(kind, 0, 2, "games"), the next two steps of that kind whose path or destination
    // contains "games" fail. The armed byte count is returned through bytes, and the rule is then
    // reset.
    bool fails(fault::Kind step, const std::string& path, const std::string& to, long& bytes) override {
        // This unlocked check only skips the common case, since the rule is checked again under
        // the lock below.
        if (!faultArmed_) return false;
        std::lock_guard lock(mutex_);
        if (armed_.kind != step || armed_.count == 0) return false;
        if (!holds(path, armed_.pathPart) && (to.empty() || !holds(to, armed_.pathPart))) return false;
        bytes = armed_.bytes;
        if (armed_.count > 0 && --armed_.count == 0) {
            armed_ = Armed{};
            faultArmed_ = false;
        }
        return true;
    }

    // Once counting is on, it stays on; a later call only resets the pattern and the count.
    void countReads(std::string pathPart) {
        std::lock_guard lock(mutex_);
        countedPart_ = std::move(pathPart);
        reads_ = 0;
        counting_ = true;
    }

    long reads() {
        std::lock_guard lock(mutex_);
        return reads_;
    }

    void reading(const std::string& path) override {
        if (!counting_) return;
        std::lock_guard lock(mutex_);
        if (holds(path, countedPart_)) ++reads_;
    }

private:
    // An empty part matches every path.
    static bool holds(const std::string& path, const std::string& part) { return path.find(part) != std::string::npos; }

    std::mutex mutex_;
    Armed armed_;
    // Whether a fault is armed or reads are counted: every file operation
    // asks, so the usual answer (neither) takes no lock.
    std::atomic<bool> faultArmed_{false};
    std::atomic<bool> counting_{false};
    std::string countedPart_;
    long reads_ = 0;
};

} // namespace

namespace fault {

void arm(Kind kind, long bytes, int count, std::string pathPart) {
    TestHook::installed().arm(Armed{kind, bytes, count, std::move(pathPart)});
}

void clear() { TestHook::installed().arm(Armed{}); }

} // namespace fault

namespace probe {

void countReads(std::string pathPart) { TestHook::installed().countReads(std::move(pathPart)); }

long reads() { return TestHook::installed().reads(); }

} // namespace probe

} // namespace files
