#pragma once

// The connection to a station: from the address the user gave to a socket that delivers the
// station's audio. It tells a stream from a playlist by what the address answers (and keeps
// that with the station: "serverURL" or "playlistURL"), fetches playlists and tries their
// entries in turn, follows redirects (http to https too, five at most), speaks TLS and IPv6,
// reads the response header and refuses what cannot be recorded before anything is written.
// What the header tells of the station (its name, genre, bit rate, home page) goes into its
// descriptor. Failures raise a StationError (the station's answer cannot be recorded) or a
// ConnectionLost (it could not be reached: a recording that has begun retries).
//
// Thread safety: the recording worker connects and reads; interrupt() may come from any thread.

#include "net/BufferedSocket.h"
#include "platform/core/Url.h"
#include "recorder/engine/StationDescriptor.h"
#include "recorder/engine/StationProtocol.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace recorder {

class StationConnection {
public:
    // `stopRequested` is asked throughout; a stop ends any wait. `connecting` is told each time a
    // connection is being made.
    StationConnection(std::shared_ptr<StationDescriptor> descriptor, std::function<bool()> stopRequested,
                      std::function<void()> connecting = {});

    static constexpr int maxRedirects = 5;

    // Connects to the station (the first of its playlist's entries that answers) and reads the
    // response header. Returns with nothing when a stop came first. No audio arrives within
    // `stallSeconds`: a lost connection.
    void open(double stallSeconds);
    // Ends a wait of the worker's on the socket (a stop); any thread.
    void interrupt();
    void close();

    // What the station sends, its metadata interval (ICY) and the HLS playlist it answered with.
    AudioKind audioKind() const { return audioKind_; }
    std::int32_t metadataInterval() const { return metaint_; }
    const std::string& hlsAddress() const { return hlsAddress_; }
    const std::string& host() const { return host_; }
    double stallSeconds() const { return stall_; }
    // The name the station goes by when it sends no title: its name, else its host.
    std::string fallbackTitle() const;

    // The next `n` bytes of the stream into `out`; false when the station closed first (`out`
    // holds what came). Raises ConnectionLost when nothing arrives within the stall limit.
    bool readBlock(std::size_t n, net::Bytes& out);
    // What the socket holds beyond the last read, appended to `out`.
    void takeBuffered(net::Bytes& out);

    // A GET of another address (a playlist, a segment, a picture) with the station's user agent,
    // ended by a stop.
    platform::HttpResponse fetch(const std::string& address, const platform::FetchLimits& limits) const;

    // The request for `target` (the address's path and query as written).
    static std::string requestFor(const std::string& target, const std::string& host, std::uint16_t port);
    // Reads a response header: what the station sends, and what it tells of itself.
    void parseHeaders(const std::string& text);

private:
    // The addresses to try: the playlist's entries, or the server's address.
    std::vector<PlaylistEntry> stationAddresses();
    // A station of one address that has not yet answered: what it answers decides.
    bool addressUndecided() const;
    void connect(std::string address);
    std::string requestHeader(const platform::Url& url, bool secure);
    // The body of a playlist the station answered with, read to its end (at most 1 MB).
    std::string playlistBody();
    bool stopRequested() const { return stopRequested_(); }

    const std::shared_ptr<StationDescriptor> descriptor_;
    const std::function<bool()> stopRequested_;
    const std::function<void()> connecting_;

    mutable std::mutex socketMutex_;
    std::shared_ptr<net::BufferedSocket> socket_; // replaced under socketMutex_; the worker reads it unlocked

    HeaderFields headers_;
    AudioKind audioKind_ = AudioKind::Mp3;
    std::int32_t metaint_ = 0;
    std::string host_;
    std::uint16_t port_ = 80;
    std::string address_;       // the address being connected to, after redirects
    std::string hlsAddress_;    // the HLS playlist the station answered with
    std::string playlistTitle_; // the playlist's title of the entry being connected
    double stall_ = 20;         // the stall limit of the current connection
};

} // namespace recorder
