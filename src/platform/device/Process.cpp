/*
 * Starts a child with its standard output tied to a pipe, reads that pipe on the calling thread
 * until it closes, then reaps the child. The caller is blocked throughout, and `output` runs on
 * its thread.
 */
#include "platform/device/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>

extern char** environ;

namespace zorbel::Process {

int Run(const std::string& program, const std::vector<std::string>& arguments,
        const std::function<void(std::string_view)>& output) {
    int pipe[2];
    // Close-on-exec keeps both ends out of the child; the copy that dup2 makes as its standard
    // output lacks the flag and survives.
    if (pipe2(pipe, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int started = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end open, the read below would never meet the end of the stream.
    close(pipe[1]);
    if (started != 0) {
        close(pipe[0]);
        return -1;
    }
    std::array<char, 4096> buffer;
    for (;;) {
        const ssize_t count = read(pipe[0], buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        if (output)
            output(std::string_view(buffer.data(), static_cast<std::size_t>(count)));
    }
    close(pipe[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal has no exit status, so it gives -1 too.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace zorbel::Process
