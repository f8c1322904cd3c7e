/*
 * Gives each test its own home folder. The constructor creates a randomly named directory under
 * the system temp folder and saves the listed environment variables. It then points HOME and the
 * XDG data, config and cache variables into the new folder and unsets XDG_DOCUMENTS_DIR. The
 * destructor restores every saved variable, unsetting those that were absent, and deletes the
 * folder. readBytes and writeBytes are the raw whole-file helpers the data writers rely on.
 */
#include "support/TempHome.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace testsupport {

namespace {
const char* const kVars[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"};
}

TempHome::TempHome() {
    std::random_device rd;
    std::mt19937_64 gen(rd());
    // create_directory returns false when the name already exists, so a collision just draws
    // another number; after 100 failed tries the constructor throws.
    for (int attempt = 0; attempt < 100 && root_.empty(); ++attempt) {
        auto candidate = std::filesystem::temp_directory_path() / ("lumora-test-" + std::to_string(gen()));
        if (std::filesystem::create_directory(candidate)) root_ = candidate;
    }
    if (root_.empty()) throw std::runtime_error("cannot create a temporary home");
    // The old values are read before any setenv, and an absent variable is recorded as nullopt so
    // the destructor unsets it.
    for (const char* name : kVars) {
        const char* old = std::getenv(name);
        saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    ::setenv("HOME", root_.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root_ / ".local/share").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root_ / ".config").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (root_ / ".cache").c_str(), 1);
    ::unsetenv("XDG_DOCUMENTS_DIR");
}

TempHome::~TempHome() {
    for (const auto& [name, value] : saved_) {
        if (value) ::setenv(name.c_str(), value->c_str(), 1);
        else ::unsetenv(name.c_str());
    }
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeBytes(const std::string& path, const std::string& bytes) {
    // Missing parent folders are created first, so any path under the home can be written
    // directly.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace testsupport
