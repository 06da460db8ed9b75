/*
 * Finds a disc's titles by speaking the CDDB protocol, either over a socket or over HTTP.
 * lookupCDInformation picks the transport from the server's address. Each transport gives
 * queryAndRead a function that sends one command and returns its reply, so the query, the user's
 * choice and the reading of the entry are shared. Failures travel as exceptions that carry a
 * message and a kind, and lookupCDInformation turns them into an outcome. level_ must be settled
 * before replies are decoded, because it selects their character set.
 */
#include "ripper/lookup/FreedbAccess.h"
#include "ripper/lookup/ServiceReach.h"

#include "net/Socket.h"
#include "platform/core/Exception.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/core/Url.h"
#include "platform/core/Version.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace ripper {
namespace {

using platform::Phrase;
using platform::PhrasePattern;
using Kind = FreedbOutcome::Kind;

const PhrasePattern alreadyShookHands = PHRASE("Freedb", "The freedb server said the handshake had already been made.");
const PhrasePattern handshakeFailed = PHRASE("Freedb", "The freedb server refused the handshake.");
const PhrasePattern syntaxError = PHRASE("Freedb", "The freedb server did not understand the request.");
const PhrasePattern unknownError = PHRASE("Freedb", "The freedb server reported an error without saying which.");
// checkedCode recognises "not found" by this object's address, so a table must point here and not
// at a copy with the same words.
const PhrasePattern notFound = PHRASE("Freedb", "freedb does not know this disc.");
const PhrasePattern corrupt = PHRASE("Freedb", "freedb's entry for this disc is damaged and cannot be read.");
const PhrasePattern forgotHandshake = PHRASE("Freedb", "The freedb server asked for a handshake first.");
const PhrasePattern entryMissing = PHRASE("Freedb", "freedb lists this disc but could not send its entry.");
const PhrasePattern noAnswer = PHRASE("Freedb", "The freedb server did not answer in time.");
const PhrasePattern notUnderstood = PHRASE("Freedb", "The freedb server sent a reply Discwell does not understand.");
const PhrasePattern tooLong = PHRASE("Freedb", "The freedb server sent more than any entry holds.");
const PhrasePattern noChoice = PHRASE("Freedb", "No matching album was chosen.");

// No entry, list of matches or reply line comes anywhere near this.
constexpr std::size_t maxReplyBytes = 4u << 20;

// How the dialogue failed: what a person reads, and what it means for the lookup.
class FreedbFailure : public std::exception {
public:
    // The text is stored because what() returns a pointer that must live as long as the exception.
    FreedbFailure(Phrase said, Kind kind) : said_(std::move(said)), kind_(kind), text_(said_.text()) {}
    const char* what() const noexcept override { return text_.c_str(); }
    const Phrase& said() const { return said_; }
    Kind kind() const { return kind_; }

private:
    // Must stay declared before text_, which the constructor builds from it.
    Phrase said_;
    Kind kind_;
    std::string text_;
};

[[noreturn]] void fail(Phrase message, Kind kind = Kind::Failed) { throw FreedbFailure(std::move(message), kind); }

// The first line of a reply, as the server wrote it.
std::string firstLine(const std::string& reply) { return reply.substr(0, reply.find_first_of("\r\n")); }

// A failure that quotes the server's own words (its reply line without the protocol's code),
// with a hint where one helps. "Not found" needs no quote: the message says it all.
[[noreturn]] void failQuoting(const Phrase& message, const std::string& reply, const Phrase& hint = {},
                              Kind kind = Kind::Failed) {
    Phrase reason = message;
    std::string line = firstLine(reply);
    // The sentence below puts its own full stop after the quote, so the server's is taken off.
    while (!line.empty() && (line.back() == '.' || line.back() == ' '))
        line.pop_back();
    // "500 Unrecognized command" becomes "Unrecognized command". A line that does not begin with a
    // digit and have a blank at index 3, such as one from a web page, is quoted whole.
    if (line.size() >= 4 && std::isdigit(static_cast<unsigned char>(line[0])) && line[3] == ' ')
        line.erase(0, 4);
    // An empty line, or one that only repeats the message, is not quoted either.
    if (!line.empty() && line != message.text() && kind != Kind::NotFound)
        reason = platform::phrase(PHRASE("Freedb", "%1 The server said: \u201c%2\u201d."), {reason, line});
    if (!hint.empty())
        reason = platform::phrase(PHRASE("Freedb", "%1 %2"), {reason, hint});
    throw FreedbFailure(reason, kind);
}

const PhrasePattern identifyHint =
    PHRASE("Freedb", "The server may answer only clients whose user it knows: set your e-mail address in Discwell's "
                     "preferences. gnudb also prefers its HTTP address, http://gnudb.gnudb.org/~cddb/cddb.cgi, as the "
                     "server.");
const PhrasePattern httpHint = PHRASE("Freedb", "If only web traffic gets through here, use the server's HTTP address "
                                                "as the server, such as http://gnudb.gnudb.org/~cddb/cddb.cgi.");

Phrase theServer() { return platform::phrase(PHRASE("Freedb", "The freedb server")); }

// A form value: blanks as "+", anything but letters, digits and "-._~" percent-escaped.
std::string formValue(const std::string& text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string encoded;
    // Unsigned, because isalnum is undefined for negative values and the shift below must give an
    // index from 0 to 15. The bytes C3 A4 become "%C3%A4".
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else if (c == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 15];
        }
    }
    return encoded;
}

bool isHttpAddress(const std::string& server) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It is case-sensitive.
    return server.rfind("http://", 0) == 0 || server.rfind("https://", 0) == 0;
}

bool endsWith(std::string_view text, std::string_view end) {
    // The size is compared first, since the subtraction would wrap around for a text shorter than
    // the ending.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A multi-line reply (21x) is complete at its terminating "." line.
bool endsWithTerminator(std::string_view text) { return endsWith(text, "\n.\r\n") || endsWith(text, "\n.\n"); }

// Fits a net::Socket to the interface the dialogue uses. receive() appends to the caller's text,
// which lets readReply gather a reply over several calls, and it tells a silent server from a
// closed connection.
class SocketConnection : public CddbConnection {
public:
    void connectToHostName(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout) override {
        socket_->connectToHostName(host, port, static_cast<int>(timeout.count()));
    }
    Received receive(std::string& text, std::chrono::milliseconds timeout) override {
        if (!socket_->isConnected())
            return Received::Closed;
        if (!socket_->waitUntilReadable(static_cast<int>(timeout.count())))
            return Received::NothingInTime;
        net::ByteBuffer buffer;
        // A socket that is readable but yields no bytes has been closed by the other side.
        if (socket_->readData(&buffer) == 0)
            return Received::Closed;
        text.append(reinterpret_cast<const char*>(buffer.data()), buffer.length());
        return Received::Some;
    }
    void send(const std::string& text) override { socket_->writeString(text); }
    void close() override {
        // lookupCDInformation closes the connection on failure too, when it may never have been
        // opened.
        if (socket_->isConnected())
            socket_->close();
    }

private:
    std::unique_ptr<net::Socket> socket_ = net::Socket::socket();
};

} // namespace

std::unique_ptr<CddbConnection> cddbSocketConnection() { return std::make_unique<SocketConnection>(); }

std::pair<std::string, std::string> cddbHelloNames(const std::string& emailAddress) {
    // The last "@" divides the address and both sides must be non-empty. Blanks and line breaks
    // are refused because the hello command separates its fields by blanks and ends at a newline.
    const std::size_t at = emailAddress.rfind('@');
    if (at != std::string::npos && at > 0 && at + 1 < emailAddress.size() &&
        emailAddress.find_first_of(" \t\r\n") == std::string::npos)
        return {emailAddress.substr(0, at), emailAddress.substr(at + 1)};
    return {"anonymous", "localhost"}; // nothing of the user's account or machine goes out unasked
}

std::int32_t cddbReplyCode(const std::string& reply) {
    // Reads the leading digits: "210 ok" gives 210, while an empty reply or one that begins with a
    // letter gives 0, which the tables below list as an unknown error. The cap keeps a long run of
    // digits within 32 bits, and the 64-bit sum cannot overflow before it applies.
    std::int64_t code = 0;
    for (char c : reply) {
        if (c < '0' || c > '9')
            break;
        code = std::min<std::int64_t>(code * 10 + (c - '0'), INT32_MAX);
    }
    return static_cast<std::int32_t>(code);
}

std::unique_ptr<FreedbAccess> FreedbAccess::create(FreedbDelegate& delegate) {
    // The delegate names the disc; without a readable table of contents there is nothing to ask
    // about, and the result is null.
    auto toc = readTableOfContents(delegate.getChosenCDName());
    if (!toc)
        return nullptr;
    return std::make_unique<FreedbAccess>(delegate, std::move(*toc));
}

FreedbAccess::FreedbAccess(FreedbDelegate& delegate, TableOfContents toc)
    : delegate_(delegate), toc_(std::move(toc)), discid_(discIdentifier(toc_)) {}

FreedbAccess::~FreedbAccess() = default;

std::optional<AlbumInfo> FreedbAccess::getAlbumInfo() const {
    // No titles means that no lookup has found an entry so far.
    if (albumInfo_.empty())
        return std::nullopt;
    return albumInfo_;
}

std::string FreedbAccess::queryString() const {
    char head[64];
    // The id is padded to eight hex digits, so 0x2031e03 is sent as "02031e03". A whole line looks
    // like "cddb query 02031e03 3 150 20000 40000 800": id, number of tracks, their offsets, total
    // time. The number must match the offsets that follow, since it tells the server where they
    // end.
    std::snprintf(head, sizeof head, "cddb query %08lx %d ", static_cast<unsigned long>(discid_), toc_.numTracks);
    std::string line = head;
    for (const std::int64_t offset : toc_.trackOffsets)
        line += std::to_string(offset) + " ";
    return line + std::to_string(toc_.totalTime) + "\n";
}

std::string FreedbAccess::buildCDDBReadEntryString(std::int32_t code, const std::string& text) const {
    // A single exact match stands on the reply line itself: in "200 rock 13031e03 Artist / Album"
    // the word between the first two blanks is the category. The id sent is this disc's own.
    if (code == 200) {
        const std::size_t first = text.find(' ');
        const std::size_t second = first == std::string::npos ? first : text.find(' ', first + 1);
        if (second == std::string::npos)
            fail(platform::phrase(notUnderstood));
        char id[16];
        std::snprintf(id, sizeof id, "%08lx", static_cast<unsigned long>(discid_));
        return "cddb read " + text.substr(first + 1, second - first - 1) + " " + id + "\n";
    }
    // For a list, the match is read from the second line. "211 x\nrock 13031e03 Artist / Album"
    // gives "cddb read rock 13031e03". The id comes from the match, because an inexact match is
    // filed under another id than this disc's.
    const std::size_t lineStart = text.find('\n');
    const std::size_t categoryEnd = lineStart == std::string::npos ? lineStart : text.find(' ', lineStart + 1);
    const std::size_t idEnd = categoryEnd == std::string::npos ? categoryEnd : text.find(' ', categoryEnd + 1);
    // A position that was not found is carried through the searches above, so this one test covers
    // a missing line, category or id.
    if (idEnd == std::string::npos)
        fail(platform::phrase(notUnderstood));
    return "cddb read " + text.substr(lineStart + 1, categoryEnd - lineStart - 1) + " " +
           text.substr(categoryEnd + 1, idEnd - categoryEnd - 1) + "\n";
}

std::string FreedbAccess::displayAlbumSelectionDialog(const std::string& reply) {
    const auto matches = albumMatchLines(reply);
    const std::int32_t chosen = delegate_.displayMultipleAlbumMatches(matches);
    // An index outside the list, negative or too large, means that the user took none; this is
    // Declined and not a failure.
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= matches.size())
        fail(platform::phrase(noChoice), Kind::Declined);
    return matches[static_cast<std::size_t>(chosen)];
}

// Throws instead of returning a flag, so that a cancel leaves every level of the dialogue at once
// and ends up in lookupCDInformation.
void FreedbAccess::checkCancelled() const {
    if (cancelled_ && cancelled_())
        throw LookupCancelled();
}

// At level 6 the server speaks UTF-8 (an entry that still holds other bytes is read as ISO
// 8859-1); below it, ISO 8859-1.
std::string FreedbAccess::text(const std::string& bytes) const {
    return level_ >= 6 ? platform::utf8OrLatin1(bytes) : platform::latin1ToUtf8(bytes);
}

// Reads one reply: up to the end of its first line, and for a multi-line reply (code 21x) up to
// its terminating "." line. A server that closes the connection ends the reply where it is.
std::string FreedbAccess::readReply(CddbConnection& connection) {
    // The time limit is the whole reply's: a server that trickles a byte now and then does not
    // hold the lookup past it. Waits are short, so that a cancel is seen at once.
    // The silent waits are counted as well as the clock: a connection that has nothing at once
    // (one in memory) ends after as many waits as the limit holds.
    const auto deadline = std::chrono::steady_clock::now() + timeout_;
    std::chrono::milliseconds silent{0};
    std::string received;
    for (;;) {
        checkCancelled();
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // With a limit of 30 seconds, a connection that never has anything ends after 300 waits of
        // 100 ms, even if no real time passes in them.
        if (left.count() <= 0 || silent >= timeout_)
            fail(platform::phrase(noAnswer));
        const auto wait = std::min(left, std::chrono::milliseconds(100));
        const auto got = connection.receive(received, wait);
        if (got == CddbConnection::Received::NothingInTime) {
            silent += wait;
            continue;
        }
        // What came so far is returned, possibly nothing; checkedCode then rejects an empty reply.
        if (got == CddbConnection::Received::Closed)
            break;
        // Checked after each piece, so a server that never ends its reply cannot fill the memory.
        if (received.size() > maxReplyBytes)
            fail(platform::phrase(tooLong));
        // Before the first line is complete, its code may still be cut off, so nothing is decided
        // yet.
        const std::size_t lineEnd = received.find('\n');
        if (lineEnd == std::string::npos)
            continue;
        // A reply with code 200 ends at its first newline, while one with 211 goes on until the
        // "." line has come. Stopping early would leave the rest to be taken for the next
        // command's reply.
        const std::int32_t code = cddbReplyCode(received.substr(0, 3));
        const bool multiLine = code >= 210 && code <= 219;
        if (!multiLine || endsWithTerminator(received))
            break;
    }
    return received;
}

namespace {

// The reply's code, failing with the table's message (quoting the server) for a failing one.
// A refused handshake (431) or an unknown client (500) may be mended by the user.
std::int32_t checkedCode(const std::string& reply,
                         std::initializer_list<std::pair<std::int32_t, const PhrasePattern*>> table) {
    // A reply has a code, a blank and some words. One without any blank, such as the empty reply
    // of a closed connection, is refused here.
    if (reply.find(' ') == std::string::npos)
        failQuoting(platform::phrase(notUnderstood), reply);
    const std::int32_t code = cddbReplyCode(reply);
    // Only the listed codes fail. Any other code is returned, so a return does not mean success
    // and the caller must still look at the value.
    for (const auto& [failing, message] : table)
        if (code == failing)
            failQuoting(platform::phrase(*message), reply,
                        code == 431 || code == 500 ? platform::phrase(identifyHint) : Phrase(),
                        message == &notFound ? Kind::NotFound : Kind::Failed);
    return code;
}

} // namespace

// One match's entry, read to be shown beside the others; none when it cannot be had.
std::optional<AlbumEntry> FreedbAccess::readMatch(const std::function<std::string(const std::string&)>& command,
                                                  const std::string& match) {
    // A match whose entry cannot be read only loses its details in the chooser; the lookup goes on
    // with the others.
    checkCancelled();
    try {
        // The builder skips everything up to the first newline, so a filler line goes before the
        // match. Passing 211 makes it use the match's own id.
        const std::string entry = text(command(buildCDDBReadEntryString(211, "Stupid bogus data\n" + match + "\n.")));
        if (entry.find(' ') == std::string::npos || cddbReplyCode(entry) != 210)
            return std::nullopt;
        return parseAlbumEntry(entry);
    } catch (const LookupCancelled&) {
        // Passed on, so that a cancel ends the whole lookup and is not taken for one unreadable
        // entry.
        throw;
    } catch (const std::exception& e) {
        platform::log(std::string("freedb: the entry of \u201c") + match + "\u201d could not be read: " + e.what());
        return std::nullopt;
    }
}

// Asks which entries fit the disc, settles on one and reads it. `command` takes a line with its
// newline and returns the raw reply, which is decoded here. The result is an entry; every other
// end is an exception.
AlbumEntry FreedbAccess::queryAndRead(const std::function<std::string(const std::string&)>& command) {
    const std::string query = text(command(queryString()));
    // 202 becomes the kind NotFound, which lets the caller tell "no such disc" from a server in
    // trouble. The other codes listed become Failed.
    const std::int32_t code = checkedCode(query, {{202, &notFound},
                                                  {403, &corrupt},
                                                  {409, &forgotHandshake},
                                                  {431, &handshakeFailed},
                                                  {500, &syntaxError},
                                                  {0, &unknownError}});
    std::string readCommand;
    if (code == 200) {
        readCommand = buildCDDBReadEntryString(200, query);
    } else if (code == 211 || code == 210) {
        // Inexact matches (211), or several exact ones (210, at level 4 and up): the user
        // chooses, unless an exact list holds only one. Each match's entry is read first (the
        // first ten), so that the chooser shows their years and tracks.
        const auto matches = albumMatchLines(query);
        // A single exact match needs no question. A single inexact one (211) is still put to the
        // user, since it may be another disc.
        if (code == 210 && matches.size() == 1) {
            readCommand = buildCDDBReadEntryString(211, "Stupid bogus data\n" + matches.front() + "\n.");
        } else {
            // Runs parallel to matches, so it needs an element for each one. Every entry costs a
            // request, so of 25 matches the first ten are read and the rest stay empty.
            std::vector<std::optional<AlbumEntry>> entries;
            for (std::size_t i = 0; i < matches.size(); ++i)
                entries.push_back(i < 10 ? readMatch(command, matches[i]) : std::nullopt);
            const std::int32_t chosen = delegate_.chooseAmongEntries(matches, entries);
            if (chosen < 0 || static_cast<std::size_t>(chosen) >= matches.size())
                fail(platform::phrase(noChoice), Kind::Declined);
            // An entry already read for the chooser is used as it is, which saves a second
            // request.
            if (auto& entry = entries[static_cast<std::size_t>(chosen)])
                return *entry;
            // Here the entry was not read, or reading it failed. It is asked for now, and this
            // time a failure ends the lookup.
            readCommand = buildCDDBReadEntryString(211, "Stupid bogus data\n" +
                                                            matches[static_cast<std::size_t>(chosen)] + "\n.");
        }
    } else {
        // Does not return, so readCommand is set whenever the code below is reached.
        failQuoting(platform::phrase(PHRASE("Freedb", "The freedb server could not look the disc up.")), query);
    }
    // The chooser may have waited long for the user, so a cancel is looked for before the next
    // request.
    checkCancelled();
    const std::string entry = text(command(readCommand));
    checkedCode(entry, {{401, &entryMissing},
                        {402, &alreadyShookHands},
                        {403, &corrupt},
                        {409, &forgotHandshake},
                        {0, &unknownError}});
    // The table above lets unlisted codes through, but only 210 is followed by an entry that can
    // be parsed.
    if (const std::int32_t read = cddbReplyCode(entry); read != 210)
        failQuoting(platform::phrase(PHRASE("Freedb", "The freedb server could not send the disc's entry.")), entry);
    return parseAlbumEntry(entry);
}

void FreedbAccess::converse(CddbConnection& connection, const std::string& host, std::uint16_t port,
                            std::optional<AlbumEntry>& parsed) {
    // Only the connecting is covered here, because the advice to try the HTTP address fits a
    // server that cannot be reached, not one that answers with an error.
    try {
        connection.connectToHostName(host, port, timeout_);
    } catch (const net::SocketError& e) {
        fail(platform::phrase(PHRASE("Freedb", "%1. %2"),
                              {unreachedService(theServer(), e), platform::phrase(httpHint)}));
    } catch (const platform::Exception& e) {
        fail(platform::phrase(PHRASE("Freedb", "The freedb server could not be reached: \u201c%1\u201d. %2"),
                              {e.reason(), platform::phrase(httpHint)}));
    }
    // It must be read all the same, or it would be taken for the answer to the hello below.
    readReply(connection); // the greeting is not examined
    const auto [user, machine] = cddbHelloNames(email_);
    connection.send("cddb hello " + user + " " + machine + " discwell v" + platform::discwellVersion + "\n");
    checkedCode(text(readReply(connection)),
                {{402, &alreadyShookHands}, {431, &handshakeFailed}, {500, &syntaxError}, {0, &unknownError}});
    // Level 6 is UTF-8. A server that refuses it (501), is there already (502) or does not
    // know the command stays where it is: below 6 unless it said it is at 6.
    connection.send("proto 6\n");
    const std::string proto = readReply(connection);
    const std::int32_t protoCode = cddbReplyCode(proto);
    // After "502 already at 6" the replies are read as UTF-8; after "502 already at 5" level_
    // stays at 1 and they are read as ISO 8859-1.
    if (protoCode == 201 || (protoCode == 502 && firstLine(proto).find(" 6") != std::string::npos))
        level_ = 6;

    // Each command is followed by reading exactly one reply, which keeps commands and replies in
    // step on the one connection.
    parsed = queryAndRead([&](const std::string& line) {
        connection.send(line);
        return readReply(connection);
    });
    // The entry is already in `parsed`, and its reply to this is not waited for. If sending fails
    // with an exception that lookupCDInformation handles as a failure, the entry still counts as
    // found, because `parsed` is looked at afterwards.
    connection.send("quit\n");
}

// There is no lasting connection and so no greeting or handshake: each command is a request of its
// own that carries the hello and the protocol level with it.
void FreedbAccess::converseOverHttp(const std::string& address, std::optional<AlbumEntry>& parsed) {
    const auto [user, machine] = cddbHelloNames(email_);
    const std::string hello = user + " " + machine + " discwell v" + platform::discwellVersion;
    level_ = 6; // asked for with every command
    parsed = queryAndRead([&](const std::string& line) {
        platform::HttpRequest request;
        std::string commandText = line;
        // The newline ends a command on a socket; here it would be escaped and become part of the
        // command.
        while (!commandText.empty() && (commandText.back() == '\n' || commandText.back() == '\r'))
            commandText.pop_back();
        // An address that already has a "?" is continued with "&". "cddb read rock 13031e03" is
        // sent as "cmd=cddb+read+rock+13031e03".
        request.url = address + (address.find('?') == std::string::npos ? "?" : "&") + "cmd=" + formValue(commandText) +
                      "&hello=" + formValue(hello) + "&proto=6";
        request.userAgent = std::string("Discwell/") + platform::discwellVersion;
        // The limits hold for each request, so a lookup that reads several matches can take longer
        // than timeout_ in all.
        request.limits.connectTimeout = timeout_;
        request.limits.totalTimeout = timeout_;
        request.limits.maxBytes = maxReplyBytes;
        request.cancelled = [this] { return cancelled_ && cancelled_(); };
        const auto response = platform::fetch(request);
        // Tested before `answered`, so that a fetch the user stopped is not reported as a server
        // out of reach.
        if (response.cancelled)
            throw LookupCancelled();
        if (!response.answered)
            fail(unreachedService(theServer(), response));
        if (response.status != 200)
            failQuoting(platform::phrase(PHRASE("Freedb", "The freedb server answered with HTTP status %1."),
                                         {std::to_string(response.status)}),
                        response.body,
                        response.status == 404
                            ? platform::phrase(PHRASE("Freedb", "Check the server's address in the preferences."))
                            : Phrase());
        // The body has the same form as a reply on a socket, so queryAndRead treats both alike.
        return response.body;
    });
}

// Runs one whole lookup and reports how it ended. An entry that was found is kept in the object,
// where getAlbumInfo and getAlbumEntry return it.
FreedbOutcome FreedbAccess::lookupCDInformation(const std::string& server) {
    std::optional<AlbumEntry> parsed;
    // Declared outside the try block, so that it can be closed however the dialogue ends. Over
    // HTTP it stays null.
    std::unique_ptr<CddbConnection> connection;
    // Set back each time, or the level of an earlier lookup would decide how this one's first
    // replies are decoded.
    level_ = 1;
    FreedbOutcome outcome;
    try {
        if (isHttpAddress(server)) {
            converseOverHttp(server, parsed);
        } else {
            // "host" or "host:port"
            std::string host = server;
            std::uint16_t port = port_;
            // "host:8880" is split. A text with several colons, such as "::1", is left whole as
            // the host and uses port_.
            if (const std::size_t colon = server.rfind(':');
                colon != std::string::npos && colon > 0 && server.find(':') == colon) {
                const std::string digits = server.substr(colon + 1);
                char* end = nullptr;
                const long value = std::strtol(digits.c_str(), &end, 10);
                // The whole rest must be a number from 1 to 65535. After "host:88x" or
                // "host:70000" nothing is split off, and the text stays the host with port_.
                if (!digits.empty() && *end == '\0' && value > 0 && value < 65536) {
                    host = server.substr(0, colon);
                    port = static_cast<std::uint16_t>(value);
                }
            }
            connection = connectionFactory_();
            converse(*connection, host, port, parsed);
        }
    } catch (const LookupCancelled&) {
        platform::log("Freedb: the lookup was cancelled");
        if (connection)
            connection->close();
        // Returns at once, without looking at `parsed`, so a cancel is reported as a cancel.
        return {FreedbOutcome::Kind::Cancelled, {}};
    } catch (const FreedbFailure& e) {
        // This handler has to stand before the one for std::exception, its base class, which would
        // report a declined choice or an unknown disc as Failed.
        platform::log(std::string("freedb: ") + e.what());
        outcome = {e.kind(), e.said()};
    } catch (const std::exception& e) {
        platform::log(std::string("freedb: ") + e.what());
        outcome = {FreedbOutcome::Kind::Failed, std::string(e.what())};
    }
    if (connection)
        connection->close();
    // Looked at before the outcome, so an entry that was read counts even when the goodbye after
    // it failed.
    if (parsed) {
        albumInfo_.insert(albumInfo_.end(), parsed->info.begin(), parsed->info.end());
        year_ = parsed->year;
        genre_ = parsed->genre;
        return {FreedbOutcome::Kind::Found, {}};
    }
    return outcome;
}

std::optional<AlbumEntry> FreedbAccess::getAlbumEntry() const {
    if (albumInfo_.empty())
        return std::nullopt;
    // Only the titles, the year and the genre were kept from the parsed entry; the other fields
    // have their defaults.
    AlbumEntry entry;
    entry.info = albumInfo_;
    entry.year = year_;
    entry.genre = genre_;
    return entry;
}

} // namespace ripper
