// Work run in a forked child process of the test, for tests that need a process of their own:
// one in which nothing was discovered, opened or cached yet.
#pragma once

#include <functional>
#include <string>

// What a child process answered and what it printed on its standard output and error.
struct ChildOutcome {
    std::string answer;
    std::string printed;
    bool exitedCleanly = false;
};

// Runs body in a forked child and returns the text it answered, with what it printed.
ChildOutcome runInChildProcess(const std::function<std::string()>& body);
