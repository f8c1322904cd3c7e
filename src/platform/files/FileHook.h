#pragma once
#include <string>

// Where tests reach into the file operations. They run as root, so no
// permission can make a write or an open fail: a test installs a hook that
// fails the steps it chooses, as a full disk or a broken folder would, and
// that sees every whole-file read. The program installs none, and then every
// step just goes ahead.
namespace files {

namespace fault {
// The steps a hook can make fail.
enum class Kind {
    WriteAfterBytes, // a write fails once some bytes are written
    Flush,           // flushing the temporary file fails
    Rename,          // the final rename fails
    Copy,            // a copy fails
    Remove,          // a delete fails
    Open,            // opening a file fails, as for one owned by another user
};
} // namespace fault

class FileHook {
public:
    // Whether `step` fails on the file at `path`; a copy or a rename names
    // its second file in `to`. When a WriteAfterBytes fails, `bytes` says how
    // many bytes are written before it does.
    virtual bool fails(fault::Kind step, const std::string& path, const std::string& to, long& bytes) = 0;
    // A whole-file read of `path` (readFile, readFileInto) starts.
    virtual void reading(const std::string& path) = 0;

protected:
    ~FileHook() = default;
};

// Installs the hook (nullptr: none again). It must outlive every file
// operation that may still ask it, on any thread.
void setFileHook(FileHook* hook);

// What the operations ask: false, and nothing seen, without a hook.
bool stepFails(fault::Kind step, const std::string& path, long* bytes = nullptr);
bool stepFails(fault::Kind step, const std::string& from, const std::string& to);
void noteWholeRead(const std::string& path);

} // namespace files
