/*
 * Builds failures by hand and compares the words made from them with the sentences expected. Both
 * tests walk a table: a FileFailure derives its kind and reason from an error code and a folder,
 * while a socket error is handed its kind and goes through connectionFailureText and failureText.
 * An exception that is no socket error closes the second test.
 */
#include "recorder/engine/RecordingErrors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace recorder;

namespace {

// A file the system would not let the recorder write: its kind, and words that say what to do,
// with the folder and the system's own text in them.
TEST(RecordingErrors, FileFailuresByTheirKind) {
    // Each start stops at the opening parenthesis because the system's text follows it and differs
    // between systems; that part is checked separately, against strerror.
    const struct Case {
        int error;
        FileFailure::Kind kind;
        const char* start;
    } cases[] = {
        {ENOSPC, FileFailure::Kind::DiskFull, "The disk is full ("},
        {EDQUOT, FileFailure::Kind::DiskFull, "The disk is full ("},
        {EACCES, FileFailure::Kind::NotWritable, "Aircask cannot write to the folder /music/FM ("},
        {EROFS, FileFailure::Kind::NotWritable, "Aircask cannot write to the folder /music/FM ("},
        {ENOENT, FileFailure::Kind::FolderMissing, "The download folder /music/FM cannot be used ("},
        {EFBIG, FileFailure::Kind::TooLarge, "The song file could not grow any larger ("},
        {EIO, FileFailure::Kind::Other, "A song file could not be written in /music/FM ("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::strerror(c.error));
        const FileFailure failure(std::error_code(c.error, std::generic_category()), "/music/FM");
        EXPECT_EQ(failure.kind, c.kind);
        // rfind with position 0 can match only at the very start, so this is a prefix test: any
        // other text gives npos, not 0.
        EXPECT_EQ(failure.reason().rfind(c.start, 0), 0u) << failure.reason();
        EXPECT_NE(failure.reason().find(std::strerror(c.error)), std::string::npos) << failure.reason();
    }
}

// A socket's failure while connecting or recording, in words by its kind; a TLS failure keeps
// its own words, which name the host.
TEST(RecordingErrors, ConnectionFailuresByTheirKind) {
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
        {Kind::Untrusted, "No secure connection to radio.example: words"},
    };
    for (const auto& c : cases) {
        // The three texts differ so that the result shows which one was used: most kinds put
        // "words" in parentheses, Closed uses none, and Tls and Untrusted give the third argument
        // whole.
        const net::SocketError error(c.kind, "Socket: Something", "No secure connection to radio.example: words",
                                     "words");
        EXPECT_EQ(connectionFailureText(error), c.expected);
        EXPECT_EQ(failureText(error), c.expected) << "a socket failure is worded by its kind";
    }
    // Any other exception gives its message alone, without the "Stream" it was raised with.
    EXPECT_EQ(failureText(platform::Exception("Stream", "Bad server URL")), "Bad server URL");
}

} // namespace
