// Printing from the preview to a real CUPS queue: a private scheduler on its
// own port and folders, a cups-pdf queue as its default printer, and the
// spooled document read back with poppler's tools. The queue is paused, so
// the job stays in the spool and nothing leaves the test's folders.
#include "../previewFixture.h"
#include "support/CommandOutput.h"

#include "platform/forms/Printing.h"
#include "platform/qt/QtPrintService.h"
#include "preview/PrinterDialog.h"
#include "preview/frmPpPreview.h"
#include "preview/frmPpPrintSetup.h"
#include "reports/game/modPfPreparePrint.h"
#include "support/forms/Simulation.h"
#include "support/forms/TestDesktop.h"
#include "support/qt/QtDesktop.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace fs = std::filesystem;
namespace sim = forms::sim;

namespace {

using testsupport::run;
using testsupport::squeezed;

// A port on the loopback interface that nothing listens on now.
int freePort() {
    // Binding a socket whose port is left at zero makes the kernel choose an unused port, and
    // getsockname reads that choice back. The function returns 0 when socket, bind or getsockname
    // fails.
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return 0;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = 0;
    if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    close(s);
    return port;
}

// A CUPS scheduler of the test's own, in the foreground, with every folder
// under `root`; the process's CUPS_SERVER points at it while it lives.
class PrivateCups {
public:
    // Each early return leaves why_ set and pid_ at -1, so ok() is false and the destructor has no
    // process to stop.
    explicit PrivateCups(const fs::path& root) : root_(root) {
        const char* cupsd = "/usr/sbin/cupsd";
        if (access(cupsd, X_OK) != 0) {
            why_ = "cupsd is not installed (Debian package cups-daemon)";
            return;
        }
        if (access("/usr/lib/cups/backend/cups-pdf", F_OK) != 0) {
            why_ = "the cups-pdf backend is not installed (printer-driver-cups-pdf)";
            return;
        }
        port_ = freePort();
        // The scheduler does not make these folders itself, so they must exist before it starts.
        // spool/tmp is the TempDir named below.
        for (const char* d : {"conf", "spool/tmp", "cache", "state", "log"}) fs::create_directories(root_ / d);
        const std::string r = root_.string();
        // Every folder the scheduler writes to lies under root. ServerBin and DataDir still point
        // at the system's installed backends, filters and data, so the cups-pdf backend and its
        // PPD can be found.
        std::ofstream(root_ / "conf/cups-files.conf")
            << "ServerRoot " << r << "/conf\nRequestRoot " << r << "/spool\nTempDir " << r << "/spool/tmp\n"
            << "CacheDir " << r << "/cache\nStateDir " << r << "/state\nErrorLog " << r << "/log/error_log\n"
            << "AccessLog " << r << "/log/access_log\nPageLog " << r << "/log/page_log\n"
            << "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\nSystemGroup root\nFileDevice No\n";
        // The scheduler listens only on loopback at the chosen port and lets anyone administer it
        // without authentication, so lpadmin runs without a password. PreserveJobFiles keeps the
        // spooled document on disk for firstSpooledDocument.
        std::ofstream(root_ / "conf/cupsd.conf")
            << "Listen 127.0.0.1:" << port_ << "\nLogLevel warn\nBrowsing No\nWebInterface No\n"
            << "DefaultAuthType None\nPreserveJobFiles Yes\n"
            << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            << "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
            << "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
        fs::permissions(root_, fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove);
        const std::string log = r + "/log/cupsd.out";
        // The child sends its stdout and stderr to cupsd.out and replaces itself with cupsd in the
        // foreground (-f), so pid_ is the scheduler itself. Exit status 127 marks a failed exec.
        pid_ = fork();
        if (pid_ == 0) {
            const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd >= 0) {
                dup2(fd, 1);
                dup2(fd, 2);
            }
            const std::string conf = r + "/conf/cupsd.conf", files = r + "/conf/cups-files.conf";
            execl(cupsd, "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        server_ = "127.0.0.1:" + std::to_string(port_);
        // The earlier value is kept so the destructor can put it back. lpstat below, and the print
        // service later, find the private scheduler through this variable.
        if (const char* old = std::getenv("CUPS_SERVER")) savedServer_ = old;
        setenv("CUPS_SERVER", server_.c_str(), 1);
        // The loop polls about every 100 ms for up to 100 tries, roughly 10 s. If the child has
        // already exited, WNOHANG reaps it and pid_ becomes -1, so the destructor does not signal
        // a reused pid.
        for (int i = 0; i < 100; ++i) {
            if (run("lpstat -r 2>/dev/null").find("scheduler is running") != std::string::npos) return;
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        // This line is reached on a timeout or after cupsd exited. The tail of its log goes into
        // why_ so the skip message shows the reason.
        why_ = "the private cupsd did not start: " + squeezed(run("tail -c 400 '" + log + "'"));
    }
    // SIGTERM stops the foreground scheduler, and the blocking waitpid reaps it before CUPS_SERVER
    // is restored.
    ~PrivateCups() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (savedServer_) setenv("CUPS_SERVER", savedServer_->c_str(), 1);
        else unsetenv("CUPS_SERVER");
    }
    // Copies are forbidden because a copy would signal and reap the same process twice.
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    bool ok() const { return why_.empty(); }
    const std::string& why() const { return why_; }

    // A cups-pdf queue as the scheduler's default printer, accepting jobs
    // but paused, so they stay in the spool.
    bool addPausedDefaultPdfQueue(const std::string& name) {
        // -E enables the queue and makes it accept jobs, and -d makes it the default. cupsdisable
        // then pauses it so jobs stay in the spool. The && chain returns true only when all three
        // commands exit with 0.
        return std::system(("lpadmin -p " + name +
                            " -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null && lpadmin -d " +
                            name + " && cupsdisable " + name)
                               .c_str()) == 0;
    }
    // The document of the first job once it is in the spool ("" after 10 s).
    std::string firstSpooledDocument() const {
        // CUPS names a job's spooled files d, the five-digit job id, and the file number, so this
        // is job 1's first document.
        const fs::path doc = root_ / "spool/d00001-001";
        for (int i = 0; i < 100 && !fs::exists(doc); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return fs::exists(doc) ? doc.string() : std::string();
    }

private:
    fs::path root_;
    int port_ = 0;
    pid_t pid_ = -1;
    std::string server_, why_;
    // An empty optional means CUPS_SERVER was unset, and the destructor then unsets it again.
    std::optional<std::string> savedServer_;
};

// Installs the print service for as long as this object lives. Declared after the service, it is
// destroyed first, so no global pointer outlives the service.
struct Installed {
    explicit Installed(forms::PrintService& s) { forms::setPrintService(&s); }
    ~Installed() { forms::setPrintService(nullptr); }
};

TEST(PreviewCups, PrintsAThreePageReportThroughTheDefaultQueue) {
    qtui::testing::application();
    previewfixture::Folders folders;
    // The scheduler must be running, and CUPS_SERVER set, before the print service below is made.
    PrivateCups cups(folders.home.path() / "cups");
    if (!cups.ok()) GTEST_SKIP() << "No private CUPS scheduler: " << cups.why();
    ASSERT_TRUE(cups.addPausedDefaultPdfQueue("LumoraPDF"));

    // Built with no PDF path, the service takes the default printer of the private scheduler,
    // which addPausedDefaultPdfQueue has just set.
    qtui::QtPrintService service; // follows the desktop's default printer
    Installed installed{service};
    forms::doubles::TestDesktop desk;
    reportfixture::makeGame(previewfixture::playersFor(3));
    // Each handler is queued before the click that opens its dialog. This handler runs when
    // gfPrintEntryList shows the preview.
    desk.modal.add<frmPpPreview>([&](frmPpPreview& f) {
        EXPECT_EQ(forms::printer().DeviceName(), "LumoraPDF");
        // The printer dialog lists the queue, chosen, before the PDF file.
        desk.modal.add<PrinterDialog>([](PrinterDialog& d) {
            // Two entries: the CUPS queue, and the PDF-file entry that comes after it.
            EXPECT_EQ(d.lstPrinter.ListCount(), 2);
            EXPECT_EQ(d.lstPrinter.List(0), "LumoraPDF");
            EXPECT_EQ(d.lstPrinter.ListIndex(), 0);
            sim::click(d.btnOK);
        });
        sim::click(f.mnuPrint_Setup);
        desk.modal.add<frmPpPrintSetup>([](frmPpPrintSetup& d) { sim::click(d.btnOK); });
        sim::click(f.mnuPrint_Print);
        sim::click(f.mnuEnd);
    });
    // The print is expected to return false, with no message boxes and no save dialog.
    EXPECT_FALSE(gfPrintEntryList(0, nullptr));
    EXPECT_TRUE(desk.messages().empty()) << desk.lastMessage().prompt;
    EXPECT_TRUE(desk.fileDialogs.requests().empty()); // a printer asks for no file

    const std::string doc = cups.firstSpooledDocument();
    ASSERT_FALSE(doc.empty()) << run("lpstat -o 2>&1");
    const std::string info = run("pdfinfo '" + doc + "'");
    // pdfinfo pads its labels to one column, hence the spaces. The page-size line names A4 in
    // parentheses.
    EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    for (int n = 1; n <= 3; ++n) {
        const std::string page =
            squeezed(run("pdftotext -f " + std::to_string(n) + " -l " + std::to_string(n) + " '" + doc + "' -"));
        // Each page title carries its number out of 3. For example, page 2 shows 参加一覧（2/3）.
        EXPECT_NE(page.find("参加一覧（" + std::to_string(n) + "/3）"), std::string::npos) << n << "\n" << page;
    }
}

} // namespace
