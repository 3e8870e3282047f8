/*
 * Runs a function in a forked child and collects its returned text and its printed output over two
 * separate pipes. The child writes the answer with writeAll and leaves; the parent drains both
 * pipes with readBoth and only then waits for the exit status. Changes the function makes to
 * memory stay in the child.
 */
#include "ChildProcess.hpp"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void writeAll(int descriptor, const std::string& text)
{
    // write may accept only part of the text, so each round continues after the bytes already
    // taken.
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = write(descriptor, text.data() + done, text.size() - done);
        if (written <= 0)
            return;
        done += static_cast<std::size_t>(written);
    }
}

// Reads both pipes until both are closed, so that neither side can block the child.
void readBoth(int answerPipe, int printedPipe, ChildOutcome& outcome)
{
    pollfd pipes[2] = {{answerPipe, POLLIN, 0}, {printedPipe, POLLIN, 0}};
    std::string* targets[2] = {&outcome.answer, &outcome.printed};
    int open = 2;
    while (open > 0) {
        if (poll(pipes, 2, -1) < 0)
            return;
        for (int i = 0; i < 2; ++i) {
            // poll skips negative descriptors, which is how a finished pipe drops out. A hang-up
            // also sets revents, and read then returns 0.
            if (pipes[i].fd < 0 || pipes[i].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t got = read(pipes[i].fd, buffer, sizeof buffer);
            if (got <= 0) {
                close(pipes[i].fd);
                pipes[i].fd = -1;
                --open;
            } else {
                targets[i]->append(buffer, static_cast<std::size_t>(got));
            }
        }
    }
}

} // namespace

ChildOutcome runInChildProcess(const std::function<std::string()>& body)
{
    ChildOutcome outcome;
    int answerPipe[2];
    int printedPipe[2];
    if (pipe(answerPipe) != 0 || pipe(printedPipe) != 0)
        return outcome;
    const pid_t child = fork();
    if (child == 0) {
        close(answerPipe[0]);
        close(printedPipe[0]);
        dup2(printedPipe[1], STDOUT_FILENO);
        dup2(printedPipe[1], STDERR_FILENO);
        close(printedPipe[1]);
        writeAll(answerPipe[1], body());
        // Skips the exit handlers and static destructors inherited from the parent.
        _exit(0);
    }
    // While the parent held a write end, the pipes would never report their end and readBoth would
    // not return.
    close(answerPipe[1]);
    close(printedPipe[1]);
    if (child < 0) {
        close(answerPipe[0]);
        close(printedPipe[0]);
        return outcome;
    }
    readBoth(answerPipe[0], printedPipe[0], outcome);
    int status = 0;
    // Waiting before reading could hang, with the child blocked on a full pipe.
    waitpid(child, &status, 0);
    outcome.exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return outcome;
}
