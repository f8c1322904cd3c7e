/*
 * Tests the files layer: atomic replacement that keeps the old file whole on any injected fault
 * and leaves no temporary file, follows links and keeps modes; creation that refuses links and
 * taken names; copy, rename, remove, folder and existence checks; failure messages; and reads into
 * a reused buffer. Faults are armed through files::fault with a kind, a byte count, a number of
 * firings and a file name. The fixture clears them after every test, so an unfired fault cannot
 * reach the next one.
 */
#include "platform/files/FileOps.h"
#include "support/TempHome.h"
#include "support/files/FileFaults.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

using testsupport::readBytes;
using testsupport::TempHome;
using testsupport::writeBytes;
namespace fault = files::fault;

namespace {

// Names in a folder, to see that a failed write leaves no temporary file behind.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename());
    // Sorting makes the comparison independent of the order in which the directory lists its
    // entries.
    std::sort(names.begin(), names.end());
    return names;
}

// Every test starts with data/a.txt holding "old content".
struct FileOps : ::testing::Test {
    TempHome home;
    // home is declared before path, so it already exists when path is computed from it.
    std::string path = home.file("data/a.txt");
    void SetUp() override { writeBytes(path, "old content"); }
    void TearDown() override { fault::clear(); }
};

} // namespace

TEST_F(FileOps, AtomicWriteReplacesTheFileAndReadsBack) {
    // The string is built with its length, 11 bytes with an embedded NUL and CR LF, so writes and
    // reads are shown to be byte-exact.
    EXPECT_TRUE(files::writeFileAtomic(path, std::string("new\0bytes\r\n", 11)));
    EXPECT_EQ(files::readFile(path), std::string("new\0bytes\r\n", 11));
    // Only a.txt remains in data, so no temporary file is left next to it.
    EXPECT_EQ(namesIn(home.file("data")), std::vector<std::string>{"a.txt"});
}

TEST_F(FileOps, ALinkedFileIsReplacedBehindItsLink) {
    std::string link = home.file("link.txt");
    ASSERT_EQ(::symlink(path.c_str(), link.c_str()), 0);
    EXPECT_TRUE(files::writeFileAtomic(link, "through the link"));
    EXPECT_EQ(readBytes(path), "through the link");
    // The target is replaced and the link stays a link.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}

TEST_F(FileOps, ANewFileGetsTheUsualModeAndAnOldFileKeepsItsOwn) {
    // With umask 022 a new file gets 0666 & ~022 = 0644; the old mask is restored at the end.
    mode_t mask = ::umask(022);
    std::string fresh = home.file("data/fresh.txt");
    ASSERT_TRUE(files::writeFileAtomic(fresh, "x"));
    struct stat st {};
    ::stat(fresh.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0644u);

    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(files::writeFileAtomic(path, "y"));
    ::stat(path.c_str(), &st);
    // A replaced file keeps its own mode, 0640, rather than getting 0644.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    ::umask(mask);
}

TEST_F(FileOps, AReadOnlyFileIsNotReplaced) {
    std::string link = home.file("link.txt");
    ASSERT_EQ(::symlink(path.c_str(), link.c_str()), 0);
    ::chmod(path.c_str(), 0444);
    // The read-only target is refused both directly and through a link to it.
    for (const std::string& through : {path, link}) {
        EXPECT_FALSE(files::writeFileAtomic(through, "new")) << through;
        EXPECT_EQ(readBytes(path), "old content") << through;
        EXPECT_EQ(namesIn(home.file("data")), std::vector<std::string>{"a.txt"}) << through;
    }
    // Writable again, it is replaced as usual.
    ::chmod(path.c_str(), 0644);
    EXPECT_TRUE(files::writeFileAtomic(path, "new"));
    EXPECT_EQ(readBytes(path), "new");
}

TEST_F(FileOps, AWriteThatFailsAnywhereLeavesTheOldFileWholeAndNoLeftovers) {
    // The cases fail at the first byte, after 4 bytes, at the flush and at the rename.
    struct Case {
        fault::Kind kind;
        long bytes;
    } cases[] = {{fault::Kind::WriteAfterBytes, 0},
                 {fault::Kind::WriteAfterBytes, 4},
                 {fault::Kind::Flush, 0},
                 {fault::Kind::Rename, 0}};
    for (const auto& c : cases) {
        fault::arm(c.kind, c.bytes);
        // int(c.kind) tells the cases apart in a failure message.
        EXPECT_FALSE(files::writeFileAtomic(path, "a much longer new content")) << int(c.kind);
        EXPECT_EQ(readBytes(path), "old content") << int(c.kind);
        EXPECT_EQ(namesIn(home.file("data")), std::vector<std::string>{"a.txt"}) << int(c.kind);
    }
    // Each fault fired once and is spent.
    EXPECT_TRUE(files::writeFileAtomic(path, "new"));
    EXPECT_EQ(readBytes(path), "new");
}

// Why a file cannot be written, in the system's words: found beforehand
// without writing it, and said by the write itself; nothing is left behind.
TEST_F(FileOps, AFailureIsToldInTheWordsOfTheRunTimeErrorsOrOfTheSystem) {
    const struct {
        int error;
        const char* told;
    } cases[] = {{ENOSPC, "ディスクの空き容量が不足しています。"},
                 {ENOENT, "パスが見つかりません。"},
                 {ENOTDIR, "パスが見つかりません。"},
                 {EACCES, "書き込みできません。"},
                 {EROFS, "書き込みできません。"},
                 {EISDIR, "同じ名前のフォルダがあります。"},
                 {EEXIST, "同じ名前のファイルがあります。"},
                 {EIO, "Input/output error"}};
    // Each error number maps to its own message; one without its own message, such as EIO, gives
    // the system's text.
    for (const auto& c : cases) EXPECT_EQ(files::describeFailure(c.error), c.told) << c.error;
    // failureAt joins the message and the path with CR LF and numbers the error DiskFull for
    // ENOSPC.
    const text::RuntimeError full = files::failureAt("/x/y", ENOSPC);
    EXPECT_EQ(full.Number, text::err::DiskFull);
    EXPECT_EQ(full.Description, "ディスクの空き容量が不足しています。\r\n/x/y");
}

TEST_F(FileOps, AnUnwritableFileSaysWhy) {
    const auto why = [](int error) { return files::describeFailure(error); };
    const std::string folder = home.file("data"), locked = home.file("data/locked.txt");
    writeBytes(locked, "kept");
    ::chmod(locked.c_str(), 0444);
    struct Case {
        std::string path;
        int error;
    };
    // Below a file, in a missing folder, a folder itself and a read-only file each give their
    // reason; a new file in a writable folder and a writable file give an empty string.
    const Case cases[] = {
        {home.file("data/a.txt/x.pdf"), ENOTDIR},
        {home.file("missing/x.pdf"), ENOENT},
        {folder, EISDIR},
        {locked, EACCES},
        {home.file("data/new.pdf"), 0},
        {path, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto names = namesIn(folder);
        EXPECT_EQ(files::whyNotWritable(c.path), c.error ? why(c.error) : "");
        // The folder's names before and after show that the check leaves nothing behind.
        EXPECT_EQ(namesIn(folder), names);
    }
    EXPECT_EQ(files::writeFileAtomicOrWhy(locked, "new"), why(EACCES));
    EXPECT_EQ(files::writeFileAtomicOrWhy(folder, "new"), why(EISDIR));
    fault::arm(fault::Kind::WriteAfterBytes, 2);
    // A write fault after 2 bytes is reported as a full disk.
    EXPECT_EQ(files::writeFileAtomicOrWhy(path, "new"), why(ENOSPC)); // a full disk
    // This Open fault fires once, and only for a path ending in new.pdf.
    fault::arm(fault::Kind::Open, 0, 1, "new.pdf");
    EXPECT_EQ(files::whyNotWritable(home.file("data/new.pdf")), why(EACCES)); // another user's folder
    // No probe file or temporary file is left in the folder.
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"a.txt", "locked.txt"}));
    EXPECT_EQ(files::writeFileAtomicOrWhy(path, "new"), "");
    EXPECT_EQ(readBytes(path), "new");
}

TEST_F(FileOps, FaultsMatchTheirPathAndCount) {
    std::string other = home.file("data/b.txt");
    // Armed for two firings on b.txt only: the write to a.txt works, the first two writes to b.txt
    // fail and the third works.
    fault::arm(fault::Kind::Flush, 0, 2, "b.txt");
    EXPECT_TRUE(files::writeFileAtomic(path, "1"));
    EXPECT_FALSE(files::writeFileAtomic(other, "1"));
    EXPECT_FALSE(files::writeFileAtomic(other, "2"));
    EXPECT_TRUE(files::writeFileAtomic(other, "3"));

    // A count of -1 keeps the fault firing until clear().
    fault::arm(fault::Kind::Flush, 0, -1);
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(files::writeFileAtomic(path, "x"));
    fault::clear();
    EXPECT_TRUE(files::writeFileAtomic(path, "x"));
}

TEST_F(FileOps, ANewFileIsNeverWrittenThroughALinkOrOverAnotherFile) {
    const std::string fresh = home.file("data/work.tmp");
    const std::string target = home.file("elsewhere.txt");
    writeBytes(target, "not yours");
    ASSERT_EQ(::symlink(target.c_str(), fresh.c_str()), 0);
    // fresh is a link to another file, so createFile refuses it.
    EXPECT_FALSE(files::createFile(fresh, "save"));
    std::filesystem::remove(fresh);
    ASSERT_EQ(::symlink(home.file("data/none").c_str(), fresh.c_str()), 0); // dangling
    EXPECT_FALSE(files::createFile(fresh, "save"));
    // Nothing is created at the dangling link's target either.
    EXPECT_FALSE(files::fileExists(home.file("data/none")));
    EXPECT_FALSE(files::createFile(path, "save")); // a file already there
    EXPECT_EQ(readBytes(target), "not yours");
    EXPECT_EQ(readBytes(path), "old content");

    // A write that fails leaves nothing; one that works leaves the bytes.
    std::filesystem::remove(fresh);
    for (auto kind : {fault::Kind::WriteAfterBytes, fault::Kind::Flush}) {
        fault::arm(kind, 2);
        EXPECT_FALSE(files::createFile(fresh, "save")) << int(kind);
        // symlink_status is used so that even a link left at fresh would count as a leftover.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(fresh))) << int(kind);
    }
    EXPECT_TRUE(files::createFile(fresh, "save"));
    EXPECT_EQ(readBytes(fresh), "save");
}

TEST_F(FileOps, CopyRemoveAndRename) {
    std::string copy = home.file("data/copy.txt");
    // First the copy itself fails, then a write fault after 3 bytes; neither leaves a partial
    // copy.
    fault::arm(fault::Kind::Copy);
    EXPECT_FALSE(files::copyFile(path, copy));
    fault::arm(fault::Kind::WriteAfterBytes, 3);
    EXPECT_FALSE(files::copyFile(path, copy));
    EXPECT_FALSE(files::fileExists(copy));
    EXPECT_TRUE(files::copyFile(path, copy));
    EXPECT_EQ(readBytes(copy), "old content");
    // copy already exists, so copying to it again fails.
    EXPECT_FALSE(files::copyFile(path, copy)); // a copy makes a new file only
    EXPECT_FALSE(files::copyFile(home.file("data/missing"), home.file("data/copy2.txt")));
    // Nor is a link copied from.
    const std::string link = home.file("data/link.txt");
    ASSERT_EQ(::symlink(path.c_str(), link.c_str()), 0);
    EXPECT_FALSE(files::copyFile(link, home.file("data/copy3.txt")));

    std::string moved = home.file("data/moved.txt");
    fault::arm(fault::Kind::Rename);
    EXPECT_FALSE(files::renameFile(copy, path));
    EXPECT_EQ(readBytes(path), "old content");
    // Without a fault, copy replaces path and is itself gone.
    EXPECT_TRUE(files::renameFile(copy, path));
    EXPECT_EQ(readBytes(path), "old content");
    EXPECT_FALSE(files::fileExists(copy));
    // The source no longer exists, so this rename fails.
    EXPECT_FALSE(files::renameFile(copy, moved));

    fault::arm(fault::Kind::Remove);
    EXPECT_FALSE(files::removeFile(path));
    EXPECT_TRUE(files::fileExists(path));
    EXPECT_TRUE(files::removeFile(path));
    EXPECT_FALSE(files::fileExists(path));
    // Removing a file that is already gone counts as success.
    EXPECT_TRUE(files::removeFile(path)); // already gone
}

TEST_F(FileOps, FoldersAndExistence) {
    std::string deep = home.file("x/y/z");
    EXPECT_FALSE(files::folderExists(deep));
    EXPECT_TRUE(files::makeFolder(deep));
    // Making a folder that exists succeeds.
    EXPECT_TRUE(files::makeFolder(deep));
    EXPECT_TRUE(files::folderExists(deep));
    EXPECT_FALSE(files::fileExists(deep));
    EXPECT_TRUE(files::fileExists(path));
    EXPECT_FALSE(files::folderExists(path));
    // A folder cannot be made below a file.
    EXPECT_FALSE(files::makeFolder(path + "/sub")); // under a file
    // A name is taken by a file, a folder and a link, even a dangling one.
    const std::string dangling = home.file("data/dangling");
    ASSERT_EQ(::symlink(home.file("data/none").c_str(), dangling.c_str()), 0);
    for (const std::string& taken : {path, deep, dangling}) EXPECT_TRUE(files::entryExists(taken)) << taken;
    EXPECT_FALSE(files::entryExists(home.file("data/none")));
    EXPECT_FALSE(files::entryExists(path + "/sub"));
    // A folder, a path below a file and a missing file are no file to read.
    for (const std::string& none : {deep, path + "/sub", home.file("none")}) {
        files::ReadFailure failure = files::ReadFailure::None;
        EXPECT_EQ(files::readFile(none, &failure), std::nullopt) << none;
        EXPECT_EQ(failure, files::ReadFailure::Missing) << none;
    }
    EXPECT_FALSE(files::writeFileAtomic(home.file("no/such/folder/f"), "x"));
}

TEST_F(FileOps, AReusedBufferHoldsExactlyTheFileReadLast) {
    const std::string longer = home.file("data/long.txt");
    // 5000 bytes of x plus "end" make 5003 bytes, more than the buffer held before.
    writeBytes(longer, std::string(5000, 'x') + "end");
    std::string bytes = "left over";
    ASSERT_TRUE(files::readFileInto(longer, bytes));
    EXPECT_EQ(bytes, std::string(5000, 'x') + "end");
    ASSERT_TRUE(files::readFileInto(path, bytes)); // shorter: nothing of the longer one stays
    EXPECT_EQ(bytes, "old content");
    writeBytes(path, "");
    ASSERT_TRUE(files::readFileInto(path, bytes));
    EXPECT_EQ(bytes, "");
    bytes = "left over";
    files::ReadFailure failure = files::ReadFailure::None;
    // A failed read reports Missing and leaves the buffer empty rather than holding "left over".
    EXPECT_FALSE(files::readFileInto(home.file("none"), bytes, &failure));
    EXPECT_EQ(failure, files::ReadFailure::Missing);
    EXPECT_EQ(bytes, "");
}

// joinPath adds a slash only where the folder lacks one, and an empty folder gives the name alone.
TEST(JoinPath, JoinsWithOneSlash) {
    EXPECT_EQ(files::joinPath("/a/b", "c.ini"), "/a/b/c.ini");
    EXPECT_EQ(files::joinPath("/a/b/", "c.ini"), "/a/b/c.ini");
    EXPECT_EQ(files::joinPath("", "c.ini"), "c.ini");
}
