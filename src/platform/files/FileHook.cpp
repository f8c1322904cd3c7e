#include "platform/files/FileHook.h"

#include <atomic>

namespace files {

namespace {

// Every file operation asks, from any thread: the usual answer (no hook)
// takes no lock.
std::atomic<FileHook*> gHook{nullptr};

} // namespace

void setFileHook(FileHook* hook) { gHook.store(hook, std::memory_order_release); }

bool stepFails(fault::Kind step, const std::string& path, long* bytes) {
    FileHook* hook = gHook.load(std::memory_order_acquire);
    long written = 0;
    if (!hook || !hook->fails(step, path, {}, written)) return false;
    if (bytes) *bytes = written;
    return true;
}

bool stepFails(fault::Kind step, const std::string& from, const std::string& to) {
    FileHook* hook = gHook.load(std::memory_order_acquire);
    long written = 0;
    return hook && hook->fails(step, from, to, written);
}

void noteWholeRead(const std::string& path) {
    if (FileHook* hook = gHook.load(std::memory_order_acquire)) hook->reading(path);
}

} // namespace files
