#pragma once
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace testsupport {

// A tmpfs mounted on a folder for the object's life: a disk that is full
// after a few kilobytes ("size=8k"), or a read-only folder (MS_RDONLY),
// which tests cannot make with permissions as they run as root. Where
// mounting is not allowed, ok() is false and why() says so: such a test
// skips its cases.
class TmpfsMount {
public:
    TmpfsMount(std::string folder, unsigned long flags, const std::string& options) : folder_(std::move(folder)) {
        if (::mount("tmpfs", folder_.c_str(), "tmpfs", flags, options.c_str()) == 0) mounted_ = true;
        else why_ = std::strerror(errno);
    }
    ~TmpfsMount() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool ok() const { return mounted_; }
    const std::string& why() const { return why_; }

private:
    std::string folder_;
    bool mounted_ = false;
    std::string why_;
};

} // namespace testsupport
