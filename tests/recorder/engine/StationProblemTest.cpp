#include "recorder/engine/StationProblem.h"
#include "recorder/words/StationWords.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace recorder;

namespace {

// A file the system would not let the recorder write: its kind, and words that say what to do,
// with the folder and the system's own text in them.
TEST(StationProblem, FileFailuresByTheirKind) {
    using Kind = StationProblem::Kind;
    const struct Case {
        int error;
        Kind kind;
        const char* start;
    } cases[] = {
        {ENOSPC, Kind::DiskFull, "The disk is full ("},
        {EDQUOT, Kind::DiskFull, "The disk is full ("},
        {EACCES, Kind::FolderNotWritable, "Aircask cannot write to the folder /music/FM ("},
        {EROFS, Kind::FolderNotWritable, "Aircask cannot write to the folder /music/FM ("},
        {ENOENT, Kind::FolderMissing, "The download folder /music/FM cannot be used ("},
        {EFBIG, Kind::FileTooLarge, "The song file could not grow any larger ("},
        {EIO, Kind::FileNotWritten, "A song file could not be written in /music/FM ("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::strerror(c.error));
        const FileFailure failure(std::error_code(c.error, std::generic_category()), "/music/FM");
        EXPECT_EQ(failure.problem.kind, c.kind);
        EXPECT_EQ(problemOf(failure), failure.problem);
        const std::string words = StationWords::problem(failure.problem).toStdString();
        EXPECT_EQ(words.rfind(c.start, 0), 0u) << words;
        EXPECT_NE(words.find(std::strerror(c.error)), std::string::npos) << words;
    }
}

// A socket's failure while connecting or recording is known by its kind, not its words; a
// secure connection's failure names the host.
TEST(StationProblem, ConnectionFailuresByTheirKind) {
    using Kind = net::SocketError::Kind;
    const struct Case {
        Kind kind;
        const char* expected;
    } cases[] = {
        {Kind::HostNotFound, "The station's server could not be found (words). Check the address and the network "
                             "connection."},
        {Kind::Refused, "The station refused the connection (words). It may be off the air; try again later."},
        {Kind::TimedOut, "The station did not answer in time (words). Check the network connection."},
        {Kind::Unreachable, "The station could not be reached (words). Check the network connection."},
        {Kind::Broken, "The connection to the station broke (words)."},
        {Kind::Closed, "Station closed the connection"},
        {Kind::Tls, "No secure connection to radio.example: words"},
        {Kind::Untrusted, "The certificate of radio.example is not trusted: words"},
        {Kind::Other, "The connection to the station failed (words)."},
    };
    for (const auto& c : cases) {
        const net::SocketError error(c.kind, "Socket: Something", "Text of the library: words", "words");
        StationProblem problem = problemOf(error);
        problem.subject = "radio.example";
        EXPECT_EQ(StationWords::problem(problem).toStdString(), c.expected);
    }
    EXPECT_EQ(problemOf(std::bad_alloc()).kind, StationProblem::Kind::OutOfMemory);
    EXPECT_EQ(problemOf(platform::Exception("Stream", "odd")).detail, "Stream: odd");
}

// A library's failure to fetch (a playlist, a segment) is said in plain words by its kind, never
// in the library's own ("Operation timed out after 30001 milliseconds ...").
TEST(StationProblem, FetchFailuresInPlainWords) {
    platform::HttpResponse response;
    response.failure = platform::FetchFailure::TimedOut;
    response.error = "Operation timed out after 30001 milliseconds with 0 bytes received";
    const auto problem = StationProblem::fetchFailed(StationProblem::Kind::HlsSegmentFailed, response);
    EXPECT_EQ(problem.reach, Reach::TimedOut);
    EXPECT_EQ(StationWords::problem(problem).toStdString(),
              "A segment of the station could not be fetched: its server did not answer in time.");
    EXPECT_NE(logText(problem).find(response.error), std::string::npos) << "the log keeps the library's words";
}

// The directory's failures in plain words: a time limit said in seconds, not the library's text.
TEST(StationProblem, DirectoryFailuresInPlainWords) {
    DirectoryProblem slow{DirectoryProblem::Kind::Unreachable, Reach::TimedOut, 0, 30,
                          "Operation timed out after 30001 milliseconds with 0 bytes received"};
    EXPECT_EQ(StationWords::directoryProblem(slow), "The station directory did not answer within 30 s.");
    DirectoryProblem offline{DirectoryProblem::Kind::NoServers, Reach::Other, 0, 0, {}};
    EXPECT_EQ(StationWords::directoryProblem(offline),
              "The station directory could not be found. Is the computer online?");
}

} // namespace
