#pragma once
// Timing work on its first call in a fresh process: the benchmark program
// starts itself again with a flag and the folders of the stored data; the
// child does the work once and writes what it cost to stdout, which the
// parent reads.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "benchSupport.h"

namespace benchsupport {

// The path of this program, "" when it cannot be found.
inline std::string thisProgram() {
    char self[4096] = {};
    return readlink("/proc/self/exe", self, sizeof self - 1) > 0 ? self : "";
}

// In the child: what the work cost, and whether it was done whole.
inline int reportFromChild(bool whole, const Cost& cost) {
    std::printf("%d %.9f %.9f\n", whole ? 1 : 0, cost.wall, cost.cpu);
    return 0;
}

// What this program started again with `flag` and the two folders
// reported; false when it did not do its work whole.
inline bool costInFreshProcess(const char* flag, const std::string& userFolder, const std::string& docFolder,
                               Cost& cost) {
    const std::string self = thisProgram();
    if (self.empty()) return false;
    const std::string command = "'" + self + "' " + flag + " '" + userFolder + "' '" + docFolder + "'";
    FILE* child = popen(command.c_str(), "r");
    int whole = 0;
    const bool reported = child && std::fscanf(child, "%d %lf %lf", &whole, &cost.wall, &cost.cpu) == 3;
    if (child) pclose(child);
    return reported && whole;
}

} // namespace benchsupport
