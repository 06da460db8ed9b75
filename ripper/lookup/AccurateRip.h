#pragma once

#include "platform/core/Phrase.h"
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// AccurateRip: a database of checksums of tracks as many people's drives read them. A rip is
// accurate when a track's checksum equals one the database holds for the disc; how many people
// sent that checksum is its confidence.

namespace ripper {

// The three ids that name a disc in the database, and its count of audio tracks.
struct AccurateRipIds {
    int tracks = 0;
    std::uint32_t id1 = 0, id2 = 0, freedb = 0;
};

// From the audio tracks' start sectors (from 0, without the 150 sectors of lead-in), the disc's
// lead-out sector (the end of the last session: an enhanced CD's data track is not among the
// tracks, yet the lead-out is the disc's end) and the freedb id.
AccurateRipIds accurateRipIds(const std::vector<std::uint32_t>& trackStarts, std::uint32_t leadOut,
                              std::uint32_t freedbId);

struct TableOfContents;
// The ids of a disc by its table of contents: its first session's audio tracks, the disc's
// lead-out and its freedb id; blocks there count the 150 of the lead-in, AccurateRip's do not.
AccurateRipIds accurateRipIds(const TableOfContents& toc);

// Where the disc's database file is on `server` (for example "http://www.accuraterip.com"):
// "<server>/accuraterip/a/b/c/dBAR-012-0014e3f1-00d1f7b2-b10d7c0c.bin", a, b and c being id1's
// lowest three hexadecimal digits, lowest first.
std::string accurateRipUrl(const std::string& server, const AccurateRipIds& ids);

// A track's two checksums. Samples are stereo frames as 32-bit little-endian words (left in the
// low half); the multiplier counts every frame of the track from 1, but the first track leaves
// out its first 2939 frames and the last track its last 2940 (drives cannot read the disc's
// very start and end alike).
struct AccurateRipSums {
    std::uint32_t v1 = 0, v2 = 0;
};

// Takes a track's frames piece by piece.
class AccurateRipSummer {
public:
    AccurateRipSummer(std::uint64_t trackFrames, bool firstTrack, bool lastTrack);
    // `count` frames of the track, in order (16-bit stereo, 4 bytes a frame, in the machine's byte
    // order; in the other when `swapped`, as an AIFF file holds them).
    void add(const void* frames, std::size_t count, bool swapped = false);
    AccurateRipSums sums() const { return {v1_, v2_}; }

private:
    std::uint64_t position_ = 0; // frames taken so far
    std::uint64_t from_, to_;    // the frames counted: positions from_ to to_ (from 1, inclusive)
    std::uint32_t v1_ = 0, v2_ = 0;
};

// One submission's checksums for each track of the disc, as the database file holds them.
struct AccurateRipResponse {
    AccurateRipIds ids;
    struct Track {
        int confidence = 0;
        std::uint32_t checksum = 0, frame450Checksum = 0;
    };
    std::vector<Track> tracks;
};

// Reads the database file of the disc `ids` names: one or more responses, each a 13-byte header
// (track count, then id1, id2 and the freedb id as 32-bit little-endian numbers) and 9 bytes a
// track (confidence, the checksum, the checksum of sector 450). None, with `error` saying why,
// for a file that is empty, ends inside a response, or holds a header of another disc.
std::optional<std::vector<AccurateRipResponse>>
parseAccurateRipFile(const std::string& bytes, const AccurateRipIds& ids, platform::Phrase* error = nullptr);

struct AccurateRipSettings {
    std::string server = "http://www.accuraterip.com";
    std::string userAgent;
    std::chrono::milliseconds timeout{15000};
    std::function<bool()> cancelled;
};

// The disc's database file, fetched and read.
struct AccurateRipLookup {
    enum class Status { Found, UnknownDisc, Unreadable, Cancelled };
    Status status = Status::Unreadable;
    std::vector<AccurateRipResponse> responses;
    platform::Phrase problem; // why it could not be read
};
// A 404 is a disc the database does not know; no answer, another status or a damaged file
// cannot be read.
AccurateRipLookup fetchAccurateRip(const AccurateRipSettings& settings, const AccurateRipIds& ids);

// What the database says of one track (0-based `track`).
struct AccurateRipVerdict {
    bool accurate = false;
    int confidence = 0;  // of the response that matched, the highest when several did
    int version = 0;     // 2 when v2 matched in any, else 1 when v1 did
    int submissions = 0; // responses that hold the track, whatever their checksum
};
// Matches when v1 or v2 equals the track's checksum in any of the disc's responses.
AccurateRipVerdict verifyTrack(const std::vector<AccurateRipResponse>& responses, std::size_t track,
                               const AccurateRipSums& sums);

// What a rip can say of one track against the database: the value the track list, the log and
// `discwell rip` each put in their own words.
struct TrackVerdict {
    enum class Kind {
        Unknown,            // not asked, or the answer or the track's checksums are still to come
        Accurate,           // a submission has the track's checksum (`confidence`: how many agree)
        NotAccurate,        // the database has the track, with other checksums
        TrackNotInDatabase, // the database knows the disc but holds no checksum of this track
        DiscNotInDatabase,  // the database does not know the disc
        DatabaseUnreadable, // its answer could not be had or read
        NotChecked,         // the track's audio could not be read for its checksums
    };
    TrackVerdict(Kind kind = Kind::Unknown, int confidence = 0) : kind(kind), confidence(confidence) {}
    Kind kind = Kind::Unknown;
    int confidence = 0;
    // What the CUETools database says of it, when it was asked as well: a checksum of the whole
    // disc's audio, so known only once every track of the disc was read.
    struct Ctdb {
        enum class Kind {
            Unknown,            // not asked, or still to come
            Accurate,           // an entry has the track's CRC (`confidence`) at `offset` frames
            NotAccurate,        // the database knows the disc, with other CRCs for the track
            DiscNotInDatabase,  // the database does not know the disc
            DatabaseUnreadable, // its answer could not be had or read
            NotChecked,         // the job did not read every track of the disc, or one could not be read
        };
        Ctdb(Kind kind = Kind::Unknown, int confidence = 0, int offset = 0)
            : kind(kind), confidence(confidence), offset(offset) {}
        Kind kind = Kind::Unknown;
        int confidence = 0, offset = 0;
        bool operator==(const Ctdb&) const = default;
    } ctdb;
    // Held against AccurateRip: accurate, or not.
    bool checked() const {
        return kind == Kind::Accurate || kind == Kind::NotAccurate || kind == Kind::TrackNotInDatabase;
    }
    // Held against the CUETools database: accurate, or not.
    bool ctdbChecked() const { return ctdb.kind == Ctdb::Kind::Accurate || ctdb.kind == Ctdb::Kind::NotAccurate; }
    // Either database has the track as it was read.
    bool accurate() const { return kind == Kind::Accurate || ctdb.kind == Ctdb::Kind::Accurate; }
    // Nothing is known yet from either.
    bool unknown() const { return kind == Kind::Unknown && ctdb.kind == Ctdb::Kind::Unknown; }
    bool operator==(const TrackVerdict&) const = default;
};
// The verdict for a track (0-based) whose checksums are `sums` (none: its audio could not be read),
// given the database's answer.
TrackVerdict trackVerdict(const AccurateRipLookup& answer, std::size_t track,
                          const std::optional<AccurateRipSums>& sums);

// Drives read a fixed number of frames late or early (a property of the model): what a drive
// gives as frame k + offset is the disc's frame k. The offsets drives commonly have, the most
// common first.
const std::vector<int>& commonReadOffsets();

// The tracks (0-based, at most two) whose checksums tell a drive's read offset: those the
// database knows, middle ones first (the first and last tracks leave frames out).
std::vector<std::size_t> offsetTestTracks(std::size_t tracks, const std::vector<AccurateRipResponse>& responses);

// The read offset of the drive that gave `frames` (the disc's audio as the drive read it, from
// frame `framesFrom` on, frames counted from the first track's start), found by trying
// `candidates` until the first of `offsetTestTracks` matches with that offset, and the second
// too when there is one; `frames` must hold those tracks and as many frames around them as the
// largest candidate. `tracks` are each track's first frame and length in frames, as the table of
// contents gives them. None when no candidate makes a track match.
std::optional<int> findReadOffset(const std::vector<std::uint32_t>& frames, std::int64_t framesFrom,
                                  const std::vector<std::pair<std::uint64_t, std::uint64_t>>& tracks,
                                  const std::vector<AccurateRipResponse>& responses,
                                  const std::vector<int>& candidates = commonReadOffsets());

} // namespace ripper
