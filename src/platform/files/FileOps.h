#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/RuntimeError.h"

// Plain file and folder operations. Every write goes to a temporary file in
// the same folder, is flushed and renamed over the old one, so a crash or a
// full disk leaves either the old file or the new one.
namespace files {

// Why a read gave no bytes: Missing when there is no regular file at the
// path (what fileExists says), Unreadable when there is one that could not
// be read.
enum class ReadFailure { None, Missing, Unreadable };
// The raw bytes; nullopt when there are none, and why in `failure`.
std::optional<std::string> readFile(const std::string& path, ReadFailure* failure = nullptr);
// The same into `bytes`, whose storage is reused: a reader of many files
// allocates only for a file larger than any before. False when there are no
// bytes (`bytes` then holds nothing).
bool readFileInto(const std::string& path, std::string& bytes, ReadFailure* failure = nullptr);
// Replaces a file through a temporary one renamed over it; false, leaving it
// as it was, when the write fails or the file is read-only.
bool writeFileAtomic(const std::string& path, std::string_view bytes);
// The same, saying why a write failed (describeFailure); empty when the file
// was written.
std::string writeFileAtomicOrWhy(const std::string& path, std::string_view bytes);
// Why writeFileAtomic could not write a file at the path, found without
// writing it: its folder is missing or no folder, takes no new file (a
// read-only or full disk; tried with a temporary file), the path is a folder
// or a read-only file. Empty when it could.
std::string whyNotWritable(const std::string& path);
// Writes a file that must not exist yet, flushed to disk: a symbolic link or
// any other file already at the path makes it fail, and nothing is ever
// written through a link or into a file someone else put there. A failed
// write removes what it made.
bool createFile(const std::string& path, std::string_view bytes);
bool fileExists(const std::string& path);
// Whether anything is at the path: a file, a folder or a link, even one that
// leads nowhere. A new file can take the name only when nothing is there.
bool entryExists(const std::string& path);
// The size in bytes of the regular file at the path; nullopt when there is none.
std::optional<std::uintmax_t> fileSize(const std::string& path);

// Why an operation failed, as the user is told it: a full disk, a missing
// folder, no permission (in the words of the run-time errors), a folder or a
// file where the file should be; any other reason in the system's words
// ("Input/output error"). `code` is the system's error number, which every
// failed operation here leaves in errno (an injected fault the number of the
// failure it stands for).
std::string describeFailure(int code);
// The run-time error a failed operation on `path` amounts to: the reason,
// and the path on a line of its own.
text::RuntimeError failureAt(const std::string& path, int code);

// Whether a file that is there may not be changed: it is marked read-only
// (no write permission at all, which holds for every user) or this process
// may not write it. Replacing or deleting it would go round that protection.
bool isReadOnly(const std::string& path);
// Whether the regular file at the path opens for reading (its bytes are not
// read); false when there is none.
bool fileOpens(const std::string& path);
bool folderExists(const std::string& path);
bool makeFolder(const std::string& path); // with parents; true when it exists afterwards
// Copies `from` (never through a link) into a new file `to`, as createFile does.
bool copyFile(const std::string& from, const std::string& to);
bool removeFile(const std::string& path); // true when the file is gone afterwards
// Atomic replacement of "to"; false, leaving it as it was, when it is read-only.
bool renameFile(const std::string& from, const std::string& to);
std::string joinPath(const std::string& folder, const std::string& name); // with "/"

// The length of a UTF-8 byte-order mark at the start of a file's bytes (3),
// or 0. Some editors put one there; readers skip it, so that it never hides
// the first line.
std::size_t byteOrderMarkLength(std::string_view bytes);

// The name of the file whose atomic write a file name is the temporary file
// of: writeFileAtomic names it "." + the file's own name + ".lumora-" + six
// letters or digits, a form no other program's hidden files take. Nothing
// for any other name.
std::optional<std::string_view> atomicWriteTarget(std::string_view name);
// Removes from a folder the temporary files that atomic writes of the files
// `ours` accepts (by name) left when they never finished (the process was
// killed mid-write). Only regular files go; a single instance of the
// program calls it before it writes.
void removeInterruptedWrites(const std::string& folder, const std::function<bool(std::string_view)>& ours);

} // namespace files
