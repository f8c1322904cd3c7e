#pragma once
#include <functional>
#include <string>
#include <utility>

// The program's entry point: finds and builds the folders, sets the path
// globals, hands a second start over to the running instance, writes the
// default settings behind the splash and opens the main window.
void Main();

// The allocator settings the program runs with, made first thing in main
// (the benchmarks make them too, and no others): blocks of up to 32 MB come
// from the heap and are used again, and up to 64 MB of freed heap is kept.
// The defaults map such a block afresh and hand it back at each use, a page
// fault per page every time: a report page of 2,000 labels is built in half
// the time with these.
void useProgramMemorySettings();

// Unloads the splash that Main shows, when it is up.
void psUnloadStartUp();

// The folder look-ups: the per-user data folder and the documents folder
// (created when missing); "" on failure, which ends the start with a box
// that names the folder.
std::string gfGetLocalAppDataFolder();
std::string gfGetMyDocumentsFolder();

// The main window lives above the core: the program installs how to show it
// (modeless). Without one, Main ends after the splash.
void setMainWindowShower(std::function<void()> shower);
// Whether another instance runs; the platform's test unless replaced (tests;
// nullptr puts the platform's test back). A test that raises a run-time
// error fails the start. Returns the test it replaces.
std::function<bool()> setPrevInstanceTest(std::function<bool()> test);

// Installs a test of another instance for its own lifetime, then puts back
// the one it replaced.
class PrevInstanceTestScope {
public:
    explicit PrevInstanceTestScope(std::function<bool()> test) : previous_(setPrevInstanceTest(std::move(test))) {}
    ~PrevInstanceTestScope() { setPrevInstanceTest(std::move(previous_)); }
    PrevInstanceTestScope(const PrevInstanceTestScope&) = delete;
    PrevInstanceTestScope& operator=(const PrevInstanceTestScope&) = delete;

private:
    std::function<bool()> previous_;
};
