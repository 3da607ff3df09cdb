/*
 * Runs a server as a child process and learns its address from the first line it prints. The
 * constructor blocks on a pipe until that line or the end of the output arrives. `Stop` signals
 * the child, reaps it and sets `id` to 0, by which the destructor knows that nothing is left to
 * kill.
 */
#include "support/ServerProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <utility>

ServerProcess::ServerProcess(std::vector<std::string> options, std::string_view name) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
    // Port 0 has the system choose a free one, which is why the address must be read back.
    options.insert(options.begin(), {program, "--port", "0"});
    std::vector<char*> arguments;
    for (std::string& option : options) arguments.push_back(option.data());
    arguments.push_back(nullptr);

    int output[2];
    // The flag keeps both pipe ends out of the child; the copy made on its standard output doesn't
    // inherit it.
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("No pipe could be made");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const int failure = posix_spawn(&id, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Without this, the read below would never see the end of the output if the child died
    // silently.
    close(output[1]);

    std::string line;
    for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
    close(output[0]);
    if (failure) throw std::runtime_error(program + " could not be started");
    // Takes what follows the last space. An empty line leaves the address empty, because `npos +
    // 1` is 0.
    baseUrl = line.substr(line.rfind(' ') + 1);
}

ServerProcess::~ServerProcess() {
    if (id != 0) Stop(SIGKILL);
}

int ServerProcess::Stop(int signal) {
    if (id == 0) throw std::logic_error("The server has been stopped already");
    kill(id, signal);
    int status = 0;
    waitpid(std::exchange(id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ServerProcess::LimitFiles(int count) const {
    rlimit files{};
    // Read first so that the hard limit is written back unchanged.
    if (prlimit(id, RLIMIT_NOFILE, nullptr, &files) != 0)
        throw std::runtime_error("The server's files can't be limited");
    files.rlim_cur = count;
    if (prlimit(id, RLIMIT_NOFILE, &files, nullptr) != 0)
        throw std::runtime_error("The server's files can't be limited");
}
