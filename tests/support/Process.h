#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace testsupport {

// A program run by a test as a user would run it: its own environment (a home of the test's,
// no display), standard output and error read into strings by a thread each, standard input
// from a string. Ends (killed) with the object if it still runs.
class ChildProcess {
public:
    // `environment` is added to a minimal one (PATH, LANG); a value of "" removes the variable.
    ChildProcess(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment,
                 const std::string& input = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void signal(int number);
    // Whether, within `timeout`, the program has put a handler of its own in place for the
    // signal (read from /proc), so that sending it tests the handler and not the default.
    bool catches(int number, std::chrono::milliseconds timeout);
    // The exit status once it has ended within `timeout`; none otherwise (-signal when a
    // signal ended it).
    std::optional<int> wait(std::chrono::milliseconds timeout);
    // What it wrote so far.
    std::string out() const;
    std::string err() const;

private:
    struct Output;
    pid_t pid_ = -1;
    std::optional<int> status_;
    Output* output_;
};

struct ProcessResult {
    int status = -1000; // -1000: it did not end within the time
    std::string out, err;
};

// Runs a program to its end (60 s at most).
ProcessResult runProcess(const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment, const std::string& input = {});

} // namespace testsupport
