#include "preview/printFile.h"

#include "core/globals.h"
#include "platform/files/FileOps.h"
#include "platform/files/Folders.h"
#include "platform/forms/Printing.h"
#include "platform/forms/Services.h"
#include "platform/text/Strings.h"

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr const char* Title = "PDF ファイルに印刷";

// The folder of the file printed into last, while it is there; else the
// documents folder.
std::string startFolder() {
    const fs::path last = fs::path(forms::printService().chosenPdf()).parent_path();
    if (!last.empty() && files::folderExists(last.string())) return last.string();
    return files::documentsFolder();
}

// The report's first title line as a file name: no "/" (the folders' mark),
// no leading dot (a hidden file), short enough for any file system.
std::string titleName() {
    std::string name = text::Replace(text::Trim(gstrPrintTitle1), "/", "_");
    while (name.starts_with(".")) name.erase(0, 1);
    name = text::Trim(text::Left(name, 80));
    return name.empty() ? "Lumora" : name;
}

// "<title>.pdf" in `folder`, or "<title> (2).pdf" and on when taken.
std::string freeName(const std::string& folder) {
    const std::string base = titleName();
    std::string path = files::joinPath(folder, base + ".pdf");
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(path, ec)); ++n)
        path = files::joinPath(folder, base + " (" + std::to_string(n) + ").pdf");
    return path;
}

} // namespace

bool askPrintFile() {
    forms::PrintService& service = forms::printService();
    if (!service.asksForFile()) return true;
    std::string path = freeName(startFolder());
    for (;;) {
        path = forms::SaveFileName(Title, path, "PDF ファイル (*.pdf)");
        if (path.empty()) return false;
        if (!files::fileExists(path)) break;
        const int answer =
            forms::MsgBox(path + "\r\nこのファイルは既にあります。置き換えますか？",
                          forms::vbYesNo | forms::vbExclamation | forms::vbDefaultButton2, std::string(Title));
        if (answer == forms::vbYes) break;
    }
    service.choosePdf(path);
    forms::printer().followDefault();
    return true;
}
