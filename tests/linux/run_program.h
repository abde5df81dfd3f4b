#pragma once

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// An output that takes no byte: every write to it fails.
inline const std::string UnwritableOutput = "/dev/full";

// The text as the program wrote it: Linux streams end lines in LF.
inline std::string TextWithLfLines(std::string text) {
    return text;
}

// Runs the program (its path first, then its arguments) with standard input from the file input
// and standard output and error into the files output and error; an empty name stands for the
// null device. Returns its exit code, or -1 when it could not start or a signal ended it.
inline int RunProgram(const std::vector<std::string>& command, const std::string& input,
                      const std::string& output, const std::string& error) {
    std::vector<char*> argv;
    for (const std::string& argument : command)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    auto name = [](const std::string& file) { return file.empty() ? "/dev/null" : file.c_str(); };
    posix_spawn_file_actions_addopen(&actions, 0, name(input), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, name(output), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, name(error), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (failed != 0 || waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A program started to be killed while it runs.
class TStartedProgram {
public:
    explicit TStartedProgram(const std::vector<std::string>& command) {
        std::vector<char*> argv;
        for (const std::string& argument : command)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&FChild, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
            FChild = 0;
    }
    TStartedProgram(const TStartedProgram&) = delete;
    TStartedProgram& operator=(const TStartedProgram&) = delete;

    // Kills the program at once, as a crash would stop it, and waits for its end; false when it
    // had not started or had ended by itself.
    bool Kill() {
        if (FChild == 0)
            return false;
        ::kill(FChild, SIGKILL);
        int status = 0;
        waitpid(FChild, &status, 0);
        FChild = 0;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t FChild = 0;
};
