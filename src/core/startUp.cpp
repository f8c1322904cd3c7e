#include "core/startUp.h"

#include "core/frmStartUp.h"
#include "core/gameFile.h"
#include "core/globals.h"
#include "core/iniFile.h"
#include "core/productInfo.h"
#include "platform/files/FileOps.h"
#include "platform/files/Folders.h"
#include "platform/files/Profile.h"
#include "platform/forms/Services.h"
#include "platform/text/RuntimeError.h"
#include "platform/text/Strings.h"

#include <memory>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

std::function<void()> mainWindowShower;
bool platformPrevInstance() { return forms::App::PrevInstance(); }
std::function<bool()> prevInstanceTest = platformPrevInstance;

constexpr long long kSplashMinimumMs = 800;

// A folder the program cannot do without that cannot be found or made: the
// start fails, naming it when its path is known.
[[noreturn]] void missingFolder(const std::string& path) {
    if (path.empty()) text::raise(text::err::PathNotFound);
    throw text::errorAt(text::err::PathNotFound, path);
}

// A folder of the program's tree: made when missing.
std::string needFolder(const std::string& parent, const std::string& name) {
    std::string path = files::joinPath(parent, name);
    if (!files::folderExists(path) && !files::makeFolder(path)) missingFolder(path);
    return path;
}

// The name of a file of the program's, without its folder.
std::string_view fileName(const std::string& path) { return std::string_view(path).substr(path.find_last_of('/') + 1); }

// Under the instance lock no other instance writes, so whatever an atomic
// write of one of the program's files or a game save left behind when it
// was cut short can go. The hidden files of others stay, however alike
// their names look.
void removeInterruptedSaves() {
    files::removeInterruptedWrites(gstrUserFolder, [](std::string_view name) {
        return name == fileName(gstrIniFile) || name == fileName(gstrReExecFile);
    });
    files::removeInterruptedWrites(gstrDataFolder, [](std::string_view name) {
        for (const std::string* registry :
             {&gstrPlayerFile, &gstrSeriesFile, &gstrGroupFile, &gstrCourceFile, &gstrLocationFile})
            if (name == fileName(*registry)) return true;
        return false;
    });
    files::removeInterruptedWrites(gstrGamesFolder, [](std::string_view name) {
        return name == fileName(gstrManagerFile) || gameFileNumber(name) > 0;
    });
    removeSaveWorkFiles();
}

// Writes a default setting when the value there now is blank. A write that
// fails (the file is read-only, or cannot be read, so it is never replaced)
// stops the start like any other file error, naming the file.
void writeDefault(const std::string& file, const std::string& section, const std::string& key,
                  const std::string& value) {
    if (!text::Trim(gfReadIniFile(file, section, key)).empty()) return;
    if (gfWriteIniFile(file, section, key, value) == 0) throw text::errorAt(text::err::PermissionDenied, file);
}

} // namespace

void setMainWindowShower(std::function<void()> shower) { mainWindowShower = std::move(shower); }
std::function<bool()> setPrevInstanceTest(std::function<bool()> test) {
    return std::exchange(prevInstanceTest, test ? std::move(test) : platformPrevInstance);
}

std::string gfGetLocalAppDataFolder() {
    std::string folder = files::userDataHome();
    // A new account may not have the XDG data folder yet.
    if (folder.empty() || !files::makeFolder(folder)) return {};
    return folder;
}

std::string gfGetMyDocumentsFolder() { return files::documentsFolder(); }

namespace {
// The splash while Main runs.
std::unique_ptr<frmStartUp> startUpWindow;
} // namespace

void psUnloadStartUp() {
    if (!startUpWindow) return;
    std::unique_ptr<frmStartUp> splash = std::move(startUpWindow);
    splash->Unload();
}

void useProgramMemorySettings() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

void Main() {
    try {
        const long long t0 = forms::TickCount();

        std::string localAppData = gfGetLocalAppDataFolder();
        if (text::Trim(localAppData).empty()) missingFolder(files::userDataHome());
        std::string documents = gfGetMyDocumentsFolder();
        if (text::Trim(documents).empty()) missingFolder(files::documentsPath());
        if (!files::folderExists(localAppData)) missingFolder(localAppData);
        if (!files::folderExists(documents)) missingFolder(documents);

        const std::string userFolder = needFolder(needFolder(localAppData, "Quillon Software"), "Lumora");
        const std::string docFolder = needFolder(needFolder(documents, "Quillon Software"), "Lumora");
        needFolder(needFolder(docFolder, "data"), "games");
        setPathGlobals(userFolder, docFolder);

        if (prevInstanceTest()) {
            gfWriteIniFile(gstrReExecFile, "ReExecute", "Really", "Yes");
            gfWriteIniFile(gstrReExecFile, "ReExecute", "Command", text::Trim(forms::App::Command()));
            return;
        }
        if (files::fileExists(gstrReExecFile)) files::removeFile(gstrReExecFile);
        removeInterruptedSaves();

        startUpWindow = std::make_unique<frmStartUp>();
        startUpWindow->Show();
        startUpWindow->gsSetMsg("初期処理中…");
        startUpWindow->Refresh();

        needFolder(userFolder, "temp");
        {
            files::ProfileReadBatch batch; // each file read once for all its defaults
            writeDefault(gstrPlayerFile, "Management", "MaxPlayerNo", "0");
            writeDefault(gstrIniFile, "Setup", "Hole", "8");
            writeDefault(gstrIniFile, "Setup", "Round", "3");
            writeDefault(gstrIniFile, "Setup", "KeepMemberEntry", "1");
        }

        const long long elapsed = forms::TickCount() - t0;
        if (elapsed < kSplashMinimumMs) forms::Sleep(kSplashMinimumMs - elapsed);

        psUnloadStartUp();
        if (mainWindowShower) mainWindowShower();
    } catch (const std::exception& e) {
        try {
            psUnloadStartUp();
        } catch (const std::exception&) {
            // The failure being reported is the one that matters.
        }
        forms::MsgBox(std::string(product::Title) + "の起動に失敗しました。\r\n" + text::describeError(e),
                      forms::vbOKOnly | forms::vbExclamation, "システム・エラー");
    }
}
