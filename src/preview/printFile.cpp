#include "preview/printFile.h"

#include "core/globals.h"
#include "core/iniFile.h"
#include "platform/files/FileOps.h"
#include "platform/files/Folders.h"
#include "platform/forms/Form.h"
#include "platform/forms/Printing.h"
#include "platform/forms/Services.h"
#include "platform/text/Strings.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr const char* Title = "PDF ファイルに印刷";
// The settings' place for the save dialog's folder.
constexpr const char* FolderSection = "ComDlg_InitDir";
constexpr const char* FolderKey = "PdfFolder";
// The longest proposed name before its number and ".pdf", in bytes: well
// within what every file system takes.
constexpr std::size_t NameBytes = 200;

std::string typedName;

bool isBlank(char32_t c) { return c == U' ' || c == U'\u3000'; }

// `text` as part of a file name: the decoration marks ("*") dropped, the
// characters that no file name may hold on the desktops a file travels to
// made "_", line breaks and other control characters made blanks, each run
// of blanks one blank, and none at the edges.
std::u32string fileNamePart(std::string_view text) {
    constexpr std::u32string_view forbidden = U"\\/:?\"<>|";
    std::u32string part;
    for (char32_t c : text::toUtf32(text)) {
        if (c == U'*') continue;
        if (c < 0x20 || c == 0x7F) c = U' ';
        if (forbidden.find(c) != std::u32string_view::npos) c = U'_';
        if (isBlank(c) && (part.empty() || isBlank(part.back()))) continue;
        part.push_back(c);
    }
    while (!part.empty() && isBlank(part.back())) part.pop_back();
    return part;
}

// The longest start of `text` within `bytes` bytes, without blanks at its end.
std::u32string firstBytes(const std::u32string& text, std::size_t bytes) {
    std::size_t keep = 0;
    for (std::size_t used = 0; keep < text.size(); ++keep) {
        used += text::fromCodePoint(text[keep]).size();
        if (used > bytes) break;
    }
    std::u32string start = text.substr(0, keep);
    while (!start.empty() && isBlank(start.back())) start.pop_back();
    return start;
}

// "<report> - <whose> - <first title line>", the empty ones left out, else
// "Lumora"; never a hidden file's name. Cut to NameBytes from its end: the
// title gives way first, then the person's name, so that the file still
// says which report it holds and whose; a part of which nothing fits is
// left out with its " - ".
std::string proposedBase(const forms::Form& report) {
    std::u32string base;
    for (std::u32string part :
         {fileNamePart(report.Caption()), fileNamePart(report.PrintedFor()), fileNamePart(gstrPrintTitle1)}) {
        if (base.empty()) part.erase(0, part.find_first_not_of(U". \u3000"));
        if (part.empty()) continue;
        const std::u32string joined = base.empty() ? part : base + U" - " + part;
        const std::u32string cut = firstBytes(joined, NameBytes);
        if (cut.size() <= joined.size() - part.size()) break;
        base = cut;
    }
    return base.empty() ? "Lumora" : text::fromUtf32(base);
}

// The folder printed into last, while it is there; else the documents folder.
std::string startFolder() {
    const std::string last = gfReadIniFile(gstrIniFile, FolderSection, FolderKey);
    if (!last.empty() && files::folderExists(last)) return last;
    return files::documentsFolder();
}

// "<base>.pdf" in `folder`, or "<base> (2).pdf" and on when taken.
std::string freeName(const std::string& folder, const std::string& base) {
    std::string path = files::joinPath(folder, base + ".pdf");
    for (int n = 2; files::entryExists(path); ++n)
        path = files::joinPath(folder, base + " (" + std::to_string(n) + ").pdf");
    return path;
}

// What a refusal names: the PDF file, or what is in the way of it (the file
// when one is there, else its folder, which takes no new file).
enum class Blame { File, WhatIsInTheWay };

// True when `why` says nothing against the PDF file at `path`; else a box
// names what cannot be written and says why.
bool accepted(const std::string& path, const std::string& why, Blame blame) {
    if (why.empty()) return true;
    const std::string what = blame == Blame::File || files::entryExists(path)
                                 ? "この PDF ファイルには書き込めません。\r\n" + path
                                 : "このフォルダには書き込めません。\r\n" + fs::path(path).parent_path().string();
    forms::MsgBox(what + "\r\n" + why, forms::vbOKOnly, std::string("エラー"));
    return false;
}

// The save dialog's check: a file no PDF can be written into is refused,
// naming what is in the way: the folder that takes no new file, or the
// file itself (a read-only file, a folder).
bool writable(const std::string& path) { return accepted(path, files::whyNotWritable(path), Blame::WhatIsInTheWay); }

} // namespace

bool askPrintFile(const forms::Form& report) {
    forms::PrintService& service = forms::printService();
    if (!service.asksForFile()) return true;
    std::string path = std::exchange(typedName, {});
    if (path.empty()) path = freeName(startFolder(), proposedBase(report));
    for (;;) {
        path = forms::SaveFileName(Title, path, "PDF ファイル (*.pdf)", writable);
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

// A folder the settings file cannot hold as it is (characters outside its
// code page, a path too long for a value) is forgotten, not kept altered.
void rememberPrintFolder() {
    forms::PrintService& service = forms::printService();
    if (!service.asksForFile()) return;
    const std::string folder = fs::path(service.chosenPdf()).parent_path().string();
    gfWriteIniFile(gstrIniFile, FolderSection, FolderKey, folder);
    if (gfReadIniFile(gstrIniFile, FolderSection, FolderKey) != folder)
        gfWriteIniFile(gstrIniFile, FolderSection, FolderKey, std::nullopt);
}

void proposePrintFile(std::string path) { typedName = std::move(path); }

bool typedPdfFileAccepted(const std::string& path) {
    const std::string why = fs::path(path).is_absolute()
                                ? files::whyNotWritable(path)
                                : "フォルダから始まる名前（「/」で始まる名前）を入力してください。";
    return accepted(path, why, Blame::File);
}
