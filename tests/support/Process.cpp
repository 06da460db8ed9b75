/*
 * Runs a program as a child with pipes on its three standard streams. The constructor forks,
 * writes the input and starts a reader thread, which gathers output and errors in an Output shared
 * with the object under its mutex. wait() reaps the child, stores its status and joins the reader,
 * so output read after a successful wait is complete; before that, out() and err() give what has
 * come so far. runProcess() strings these steps together for programs that end by themselves.
 */
#include "tests/support/Process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testsupport {

struct ChildProcess::Output {
    mutable std::mutex mutex;
    std::string out, err;
    std::thread reader;
};

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           const std::map<std::string, std::string>& environment, const std::string& input)
    : output_(new Output) {
    int outPipe[2], errPipe[2], inPipe[2];
    // O_CLOEXEC keeps the original descriptors out of the executed program; the copies dup2 makes
    // on 0, 1 and 2 do not inherit the flag. A stray write end left open would keep the reader
    // from seeing the end of the output.
    if (::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0 || ::pipe2(inPipe, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    std::map<std::string, std::string> variables;
    for (const char* name : {"PATH", "LANG", "LC_ALL", "TMPDIR", "ASAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS"})
        if (const char* value = std::getenv(name))
            variables[name] = value;
    for (const auto& [name, value] : environment)
        if (value.empty())
            variables.erase(name);
        else
            variables[name] = value;
    // The strings and pointer arrays are built before the fork, so that the child has nothing to
    // allocate. envp and argv point into `pairs` and `args`, which must not change from then on.
    std::vector<std::string> pairs;
    for (const auto& [name, value] : variables)
        pairs.push_back(name + "=" + value);
    std::vector<char*> envp, argv;
    for (auto& pair : pairs)
        envp.push_back(pair.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = arguments;
    for (auto& argument : args)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_ = ::fork();
    // The child makes just system calls here, since another thread of the test may have held a
    // lock, such as the allocator's, at the fork. Status 127 tells that the program could not be
    // executed, as in a shell.
    if (pid_ == 0) {
        ::dup2(inPipe[0], 0);
        ::dup2(outPipe[1], 1);
        ::dup2(errPipe[1], 2);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(inPipe[0]);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    if (!input.empty() && ::write(inPipe[1], input.data(), input.size()) < 0) {
        // the program may not read its input
    }
    ::close(inPipe[1]);
    // Captures the Output and not the object. One thread polls both pipes, so a program that fills
    // one is not stalled while the other is quiet.
    output_->reader = std::thread([output = output_, outFd = outPipe[0], errFd = errPipe[0]] {
        pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
        int open = 2;
        while (open > 0) {
            if (::poll(fds, 2, -1) < 0 && errno != EINTR)
                break;
            for (int i = 0; i < 2; ++i) {
                // POLLHUP may come without POLLIN when the writer has closed and nothing is left;
                // the read then returns 0 and the pipe is retired below.
                if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                char buffer[4096];
                const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
                if (n <= 0) {
                    ::close(fds[i].fd);
                    // poll skips entries with a negative descriptor.
                    fds[i].fd = -1;
                    --open;
                    continue;
                }
                std::lock_guard lock(output->mutex);
                (i == 0 ? output->out : output->err).append(buffer, static_cast<std::size_t>(n));
            }
        }
    });
}

ChildProcess::~ChildProcess() {
    // Without a status the child has not been reaped: kill it, then let wait() collect it.
    if (!status_) {
        ::kill(pid_, SIGKILL);
        wait(std::chrono::seconds(10));
    }
    // The reader appends to the Output, so it must have ended before the delete.
    if (output_->reader.joinable())
        output_->reader.join();
    delete output_;
}

void ChildProcess::signal(int number) { ::kill(pid_, number); }

bool ChildProcess::catches(int number, std::chrono::milliseconds timeout) {
    const auto due = std::chrono::steady_clock::now() + timeout;
    const std::string path = "/proc/" + std::to_string(pid_) + "/status";
    do {
        std::ifstream status(path);
        // SigCgt is a hexadecimal mask with signal n at bit n - 1: for SIGTERM (15) bit 14 is
        // tested, mask 4000.
        for (std::string line; std::getline(status, line);)
            if (line.rfind("SigCgt:", 0) == 0 && (std::stoull(line.substr(7), nullptr, 16) >> (number - 1) & 1))
                return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < due);
    return false;
}

std::optional<int> ChildProcess::wait(std::chrono::milliseconds timeout) {
    const auto due = std::chrono::steady_clock::now() + timeout;
    // A stored status answers later calls at once, as a reaped child cannot be waited for again.
    // With a timeout of 0 the child is still checked once.
    while (!status_) {
        int status = 0;
        const pid_t ended = ::waitpid(pid_, &status, WNOHANG);
        if (ended == pid_) {
            // Exit code 3 gives 3; an end by SIGKILL gives -9.
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
            if (output_->reader.joinable())
                output_->reader.join(); // its output is whole once both pipes close
            break;
        }
        if (std::chrono::steady_clock::now() >= due)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return status_;
}

std::string ChildProcess::out() const {
    std::lock_guard lock(output_->mutex);
    return output_->out;
}

std::string ChildProcess::err() const {
    std::lock_guard lock(output_->mutex);
    return output_->err;
}

ProcessResult runProcess(const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment, const std::string& input) {
    ChildProcess child(arguments, environment, input);
    ProcessResult result;
    // After a timeout the status keeps its -1000, the output is what had arrived, and the
    // destructor of `child` reaps the killed program.
    if (const auto status = child.wait(std::chrono::seconds(60)))
        result.status = *status;
    else
        child.signal(SIGKILL);
    result.out = child.out();
    result.err = child.err();
    return result;
}

} // namespace testsupport
