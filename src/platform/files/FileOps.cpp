#include "platform/files/FileOps.h"

#include "platform/files/FileHook.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace files {

namespace {

// What sets an atomic write's temporary file apart from the hidden files of
// others, before mkstemp's six characters.
constexpr const char* kTemporaryMark = ".lumora-";

// Keeps the error number of a failure while what it left behind is tidied
// away, so that the caller can say why the operation failed.
class KeptErrno {
public:
    KeptErrno() : code_(errno) {}
    ~KeptErrno() { errno = code_; }
    KeptErrno(const KeptErrno&) = delete;
    KeptErrno& operator=(const KeptErrno&) = delete;

private:
    int code_;
};

// An injected fault of `kind` on `path`: true, with the error number the
// failure it stands for would leave, when one fires.
bool injected(fault::Kind kind, const std::string& path, int code, long* bytes = nullptr) {
    if (!stepFails(kind, path, bytes)) return false;
    errno = code;
    return true;
}
// The same for a step on two files, a copy or a rename.
bool injected(fault::Kind kind, const std::string& from, const std::string& to, int code) {
    if (!stepFails(kind, from, to)) return false;
    errno = code;
    return true;
}

std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Makes a finished rename durable: the folder's entry is flushed too.
void syncFolder(const std::string& path) {
    int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A failure's reason, with its error number left in errno as the failed
// call would leave it.
std::string failed(int error) {
    errno = error;
    return describeFailure(error);
}

// A temporary file's name pattern for mkstemp, in the file's folder.
std::string temporaryBeside(const std::string& target) {
    return folderOf(target) + "/." + target.substr(target.find_last_of('/') + 1) + kTemporaryMark + "XXXXXX";
}

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The mode a new file gets: the old file's, or the usual one under the umask.
mode_t modeFor(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The file a path names: a symbolic link is followed, so that replacing the
// file keeps the link.
std::string resolved(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return path;
    std::string target = real;
    std::free(real);
    return target;
}

bool readInto(const std::string& path, std::string& bytes, ReadFailure* failure, int extraFlags) {
    auto fail = [failure, &bytes](ReadFailure why) {
        bytes.clear();
        if (failure) *failure = why;
        return false;
    };
    if (failure) *failure = ReadFailure::None;
    noteWholeRead(path);
    int fd = injected(fault::Kind::Open, path, EACCES) ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | extraFlags);
    // The rare failed open asks the disk once more, so that Missing means what fileExists says.
    if (fd < 0) {
        const KeptErrno kept;
        return fail(fileExists(path) ? ReadFailure::Unreadable : ReadFailure::Missing);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool regular = S_ISREG(st.st_mode);
        ::close(fd);
        return fail(regular ? ReadFailure::Unreadable : ReadFailure::Missing);
    }
    // One byte more than the file holds: the end shows as a read of nothing
    // without the buffer growing (and being copied) first. The old bytes are
    // read over, so only a buffer that grows has bytes to clear.
    bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size()) bytes.resize(bytes.size() + 4096); // the file grew meanwhile
        ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return fail(ReadFailure::Unreadable);
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return true;
}

} // namespace

bool readFileInto(const std::string& path, std::string& bytes, ReadFailure* failure) {
    return readInto(path, bytes, failure, 0);
}

std::optional<std::string> readFile(const std::string& path, ReadFailure* failure) {
    std::string bytes;
    if (!readFileInto(path, bytes, failure)) return std::nullopt;
    return bytes;
}

bool writeFileAtomic(const std::string& path, std::string_view bytes) {
    return writeFileAtomicOrWhy(path, bytes).empty();
}

std::string writeFileAtomicOrWhy(const std::string& path, std::string_view bytes) {
    const std::string target = resolved(path);
    if (isReadOnly(target)) return failed(EACCES);
    std::string temp = temporaryBeside(target);
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return failed(errno);
    auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        return failed(error);
    };
    ::fchmod(fd, modeFor(target));

    long limit = 0;
    if (injected(fault::Kind::WriteAfterBytes, path, ENOSPC, &limit)) {
        std::size_t part = std::min(bytes.size(), static_cast<std::size_t>(std::max(limit, 0L)));
        writeAll(fd, bytes.data(), part);
        return fail(ENOSPC);
    }
    if (!writeAll(fd, bytes.data(), bytes.size())) return fail(errno);
    if (injected(fault::Kind::Flush, path, EIO) || ::fsync(fd) != 0) return fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return failed(error);
    }
    if (injected(fault::Kind::Rename, path, EACCES) || ::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return failed(error);
    }
    syncFolder(target);
    return {};
}

std::string whyNotWritable(const std::string& path) {
    const std::string target = resolved(path);
    if (folderExists(target)) return failed(EISDIR);
    if (isReadOnly(target)) return failed(EACCES);
    if (injected(fault::Kind::Open, path, EACCES)) return failed(EACCES);
    std::string temp = temporaryBeside(target);
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return failed(errno);
    ::close(fd);
    ::unlink(temp.c_str());
    return {};
}

bool isReadOnly(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    return (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool entryExists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::optional<std::uintmax_t> fileSize(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<std::uintmax_t>(st.st_size);
}

bool fileOpens(const std::string& path) {
    if (!fileExists(path) || injected(fault::Kind::Open, path, EACCES)) return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool folderExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool makeFolder(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return folderExists(path);
}

bool createFile(const std::string& path, std::string_view bytes) {
    // O_EXCL with O_NOFOLLOW: whatever is at the path, a link included, makes the open fail.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modeFor(path));
    if (fd < 0) return false;
    auto fail = [&] {
        const KeptErrno kept;
        ::close(fd);
        ::unlink(path.c_str());
        return false;
    };
    long limit = 0;
    if (injected(fault::Kind::WriteAfterBytes, path, ENOSPC, &limit)) {
        writeAll(fd, bytes.data(), std::min(bytes.size(), static_cast<std::size_t>(std::max(limit, 0L))));
        return fail();
    }
    if (!writeAll(fd, bytes.data(), bytes.size())) return fail();
    if (injected(fault::Kind::Flush, path, EIO) || ::fsync(fd) != 0) return fail();
    if (::close(fd) != 0) {
        const KeptErrno kept;
        ::unlink(path.c_str());
        return false;
    }
    return true;
}

bool copyFile(const std::string& from, const std::string& to) {
    if (injected(fault::Kind::Copy, from, to, EIO)) return false;
    std::string bytes;
    return readInto(from, bytes, nullptr, O_NOFOLLOW) && createFile(to, bytes);
}

bool removeFile(const std::string& path) {
    if (injected(fault::Kind::Remove, path, EACCES)) return false;
    if (::unlink(path.c_str()) == 0) {
        syncFolder(path);
        return true;
    }
    return errno == ENOENT;
}

bool renameFile(const std::string& from, const std::string& to) {
    // A read-only file is kept from a rename as from any other write.
    if (injected(fault::Kind::Rename, from, to, EACCES)) return false;
    if (isReadOnly(to)) {
        errno = EACCES;
        return false;
    }
    if (::rename(from.c_str(), to.c_str()) != 0) return false;
    syncFolder(to);
    return true;
}

std::string joinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::size_t byteOrderMarkLength(std::string_view bytes) { return bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0; }

namespace {

// The run-time error number of a system error number.
int errorNumberOf(int code) {
    switch (code) {
    case ENOSPC:
    case EDQUOT: return text::err::DiskFull;
    case ENOENT:
    case ENOTDIR: return text::err::PathNotFound;
    default: return text::err::PermissionDenied;
    }
}

} // namespace

std::string describeFailure(int code) {
    switch (code) {
    // Something else holds the name: a folder where a file should be.
    case EISDIR:
    case ENOTEMPTY: return "同じ名前のフォルダがあります。";
    case EEXIST: return "同じ名前のファイルがあります。";
    case ENOSPC:
    case EDQUOT:
    case ENOENT:
    case ENOTDIR:
    case EACCES:
    case EPERM:
    case EROFS: return text::describeError(errorNumberOf(code));
    default: return std::generic_category().message(code);
    }
}

text::RuntimeError failureAt(const std::string& path, int code) {
    return text::RuntimeError(errorNumberOf(code), describeFailure(code) + "\r\n" + path);
}

std::optional<std::string_view> atomicWriteTarget(std::string_view name) {
    // mkstemp's six characters: ASCII letters and digits.
    constexpr std::size_t kRandom = 6;
    const std::size_t mark = std::string_view(kTemporaryMark).size();
    if (name.size() < 1 + 1 + mark + kRandom || name.front() != '.') return std::nullopt;
    const std::string_view random = name.substr(name.size() - kRandom);
    const bool made = std::all_of(random.begin(), random.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
    name.remove_suffix(kRandom);
    if (!made || !name.ends_with(kTemporaryMark)) return std::nullopt;
    return name.substr(1, name.size() - 1 - mark);
}

void removeInterruptedWrites(const std::string& folder, const std::function<bool(std::string_view)>& ours) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // The entry itself: a link named like a temporary file is not ours.
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
        const std::string name = it->path().filename().string();
        const std::optional<std::string_view> target = atomicWriteTarget(name);
        if (target && ours(*target)) removeFile(joinPath(folder, name));
    }
}

} // namespace files
