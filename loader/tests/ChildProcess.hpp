#pragma once

#include <functional>
#include <string>

// What a child process answered and what it printed on its standard output and error.
struct ChildOutcome {
    std::string answer;
    std::string printed;
    bool exitedCleanly = false;
};

// Runs body in a forked child, so that it sees a process in which no loader has discovered
// drivers yet, and returns the text it answered.
ChildOutcome runInChildProcess(const std::function<std::string()>& body);
