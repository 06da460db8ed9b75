#include "platform/cd/AudioCd.h"

// cdio.h first: the other libcdio headers need its types.
#include <cdio/cdio.h>

#include <cdio/cd_types.h>
#include <cdio/cdtext.h>
#include <cdio/logging.h>
#include <cdio/mmc_ll_cmds.h>
#include <cdio/paranoia/cdda.h>
#include <cdio/paranoia/paranoia.h>
#include <zlib.h>

#include "platform/cd/SubChannel.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr long samplesPerSector = CDIO_CD_FRAMESIZE_RAW / 4; // 588 stereo frames of 16 bits

void put16(std::string& s, unsigned v) {
    s += static_cast<char>((v >> 8) & 0xff);
    s += static_cast<char>(v & 0xff);
}
void put32(std::string& s, std::uint32_t v) {
    put16(s, v >> 16);
    put16(s, v & 0xffff);
}

std::string aiffHeader(std::uint32_t frames) {
    const std::uint32_t dataBytes = frames * 4;
    std::string h = "FORM";
    put32(h, 4 + 8 + 18 + 8 + 8 + dataBytes);
    h += "AIFFCOMM";
    put32(h, 18);
    put16(h, 2);
    put32(h, frames);
    put16(h, 16);
    h.append("\x40\x0E\xAC\x44\0\0\0\0\0\0", 10); // 44100 as an 80-bit extended number
    h += "SSND";
    put32(h, 8 + dataBytes);
    put32(h, 0);
    put32(h, 0);
    return h;
}

void quiet(cdio_log_level_t, const char*) {}

// The errors cdparanoia corrects while one reading goes on (on its thread): its callback has no
// place for a pointer of ours.
thread_local long corrections = 0;
void countCorrection(long, paranoia_cb_mode_t mode) {
    switch (mode) {
    case PARANOIA_CB_READ:
    case PARANOIA_CB_VERIFY:
    case PARANOIA_CB_OVERLAP:
    case PARANOIA_CB_WROTE:
    case PARANOIA_CB_FINISHED:
        return; // reading as usual
    default:
        ++corrections; // a fix-up, a read error, a skip or a drift
    }
}

// A string libcdio hands over (its own allocation), taken and freed.
std::string taken(char* text) {
    std::string kept = text ? text : "";
    cdio_free(text);
    return kept;
}

// libcdio takes CD-Text (and a cue sheet's titles) as Latin-1 and gives it as UTF-8; a cue
// sheet written in UTF-8, as most are now, comes out encoded twice ("Ã‰toile"). Such text is
// taken back to the bytes it was; Latin-1 text that is no UTF-8 stays as libcdio gave it.
std::string undoneDoubleEncoding(const std::string& text) {
    std::string bytes;
    bool wide = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < text.size()) {
            bytes += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F));
            wide = true;
        } else {
            return text; // a character beyond Latin-1: not encoded twice
        }
    }
    return wide && isValidUtf8(bytes) ? bytes : text;
}

// What the disc says, as text: at most `limit` bytes, control characters and what follows them
// left out (a disc's fields are fixed-size, padded with anything).
std::string printable(const std::string& text, std::size_t limit) {
    std::string kept;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || kept.size() == limit)
            break;
        kept += c;
    }
    while (!kept.empty() && kept.back() == ' ')
        kept.pop_back();
    return kept;
}

} // namespace

struct AudioCd::Handles {
    CdIo_t* cdio = nullptr;
    cdrom_drive_t* drive = nullptr;
    bool image = false; // a disc image: its audio is exact, so it is read without paranoia's checks
    ~Handles() {
        if (drive)
            cdio_cddap_close_no_free_cdio(drive);
        if (cdio)
            cdio_destroy(cdio);
    }
};

namespace {

// libcdio parses cue sheets and keeps its log handler in state shared by the whole process (its
// cue parser uses strtok): one opening at a time, or two threads opening images at once (a disc
// being read while its read offset is searched for) fail at random.
std::mutex& libcdioState() {
    static std::mutex state;
    return state;
}

// A cue sheet's indexes after INDEX 01 (libcdio reads INDEX 00 and 01 only), as blocks of the
// disc: for a sheet of one FILE, whose times count from the disc's first track's start.
std::map<int, std::vector<std::int64_t>> laterIndexes(const std::string& cuePath) {
    std::map<int, std::vector<std::int64_t>> indexes;
    if (cuePath.size() < 4 || cuePath.substr(cuePath.size() - 4) != ".cue")
        return indexes;
    const std::string text = readFileStart(cuePath, 1 << 20);
    static const std::regex fileLine(R"(^\s*FILE\s)", std::regex::icase);
    static const std::regex trackLine(R"(^\s*TRACK\s+(\d+))", std::regex::icase);
    static const std::regex indexLine(R"(^\s*INDEX\s+(\d+)\s+(\d+):(\d+):(\d+))", std::regex::icase);
    std::istringstream lines(text);
    std::string line;
    int files = 0, track = 0;
    std::smatch m;
    while (std::getline(lines, line)) {
        if (std::regex_search(line, fileLine))
            ++files;
        else if (std::regex_search(line, m, trackLine))
            track = std::stoi(m[1]);
        else if (std::regex_search(line, m, indexLine) && std::stoi(m[1]) >= 2 && track > 0)
            indexes[track].push_back(150 + (std::stoll(m[2]) * 60 + std::stoll(m[3])) * 75 + std::stoll(m[4]));
    }
    if (files != 1)
        indexes.clear();
    return indexes;
}

// The Q sub-channel of the sector at `block`, as the drive gives it formatted.
std::optional<SubChannelQ> readQ(CdIo_t* cdio, std::int64_t block) {
    std::uint8_t sector[CDIO_CD_FRAMESIZE_RAW + 16];
    if (mmc_read_cd(cdio, sector, static_cast<lsn_t>(block - 150), 0, false, false, 0, true, false, 0, 2, sizeof sector,
                    1) != DRIVER_OP_SUCCESS)
        return std::nullopt;
    return parseSubChannelQ(sector + CDIO_CD_FRAMESIZE_RAW);
}

} // namespace

std::vector<std::string> AudioCd::audioCdDrives() {
    std::lock_guard lock(libcdioState());
    cdio_log_set_handler(quiet);
    std::vector<std::string> drives;
    char** found = cdio_get_devices_with_cap(nullptr, CDIO_FS_AUDIO, false);
    for (char** d = found; d && *d; ++d)
        drives.emplace_back(*d);
    if (found)
        cdio_free_device_list(found);
    return drives;
}

std::unique_ptr<AudioCd> AudioCd::open(const std::string& deviceOrImage, Phrase* error) {
    std::lock_guard lock(libcdioState());
    cdio_log_set_handler(quiet);
    auto handles = std::make_unique<Handles>();
    handles->cdio = cdio_open(deviceOrImage.c_str(), DRIVER_UNKNOWN);
    if (!handles->cdio) {
        *error =
            phrase(PHRASE("AudioCd", "\u201c%1\u201d is neither an audio CD drive nor a disc image that can be read."),
                   {deviceOrImage});
        return nullptr;
    }
    const driver_id_t driver = cdio_get_driver_id(handles->cdio);
    handles->image = driver == DRIVER_BINCUE || driver == DRIVER_CDRDAO || driver == DRIVER_NRG;
    const track_t first = cdio_get_first_track_num(handles->cdio);
    const track_t count = cdio_get_num_tracks(handles->cdio);
    if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK || count == 0) {
        *error = phrase(PHRASE("AudioCd", "The disc in \u201c%1\u201d has no tracks."), {deviceOrImage});
        return nullptr;
    }
    Toc toc;
    for (track_t t = first; t < first + count; ++t) {
        const lba_t start = cdio_get_track_lba(handles->cdio, t);
        if (start == CDIO_INVALID_LBA) {
            *error =
                phrase(PHRASE("AudioCd", "The table of contents of \u201c%1\u201d cannot be read."), {deviceOrImage});
            return nullptr;
        }
        Track track;
        track.number = t;
        track.startBlock = start;
        track.audio = cdio_get_track_format(handles->cdio, t) == TRACK_FORMAT_AUDIO;
        const lba_t pregap = cdio_get_track_pregap_lba(handles->cdio, t);
        if (pregap != CDIO_INVALID_LBA && pregap < start)
            track.pregapBlock = pregap;
        track.isrc = printable(taken(cdio_get_track_isrc(handles->cdio, t)), 12);
        track.preEmphasis = cdio_get_track_preemphasis(handles->cdio, t) == CDIO_TRACK_FLAG_TRUE;
        track.copyPermitted = cdio_get_track_copy_permit(handles->cdio, t) == CDIO_TRACK_FLAG_TRUE;
        toc.tracks.push_back(track);
    }
    if (handles->image) {
        for (auto& [number, blocks] : laterIndexes(deviceOrImage))
            for (auto& track : toc.tracks)
                if (track.number == number)
                    for (const std::int64_t block : blocks)
                        if (block > track.startBlock)
                            track.indexBlocks.push_back(block);
    } else {
        // A drive's table of contents has no pre-gaps: each audio track's is where the Q
        // sub-channel of the sectors before it first names it.
        for (std::size_t t = 1; t < toc.tracks.size(); ++t) {
            Track& track = toc.tracks[t];
            if (track.pregapBlock >= 0 || !track.audio || !toc.tracks[t - 1].audio)
                continue;
            if (const auto pregap = findPregap(toc.tracks[t - 1].startBlock + 1, track.startBlock, track.number,
                                               [&](std::int64_t block) { return readQ(handles->cdio, block); }))
                track.pregapBlock = *pregap;
        }
    }
    toc.mcn = printable(taken(cdio_get_mcn(handles->cdio)), 13);
    // CD-Text: block 0 is the album's, block t the track's.
    if (cdtext_t* text = cdio_get_cdtext(handles->cdio)) {
        const auto field = [&](cdtext_field_t which, track_t t) {
            const char* value = cdtext_get_const(text, which, t);
            return value ? undoneDoubleEncoding(printable(value, 160)) : std::string();
        };
        toc.title = field(CDTEXT_FIELD_TITLE, 0);
        toc.performer = field(CDTEXT_FIELD_PERFORMER, 0);
        for (auto& track : toc.tracks) {
            track.title = field(CDTEXT_FIELD_TITLE, static_cast<track_t>(track.number));
            track.performer = field(CDTEXT_FIELD_PERFORMER, static_cast<track_t>(track.number));
        }
    }
    toc.leadoutBlock = cdio_get_track_lba(handles->cdio, CDIO_CDROM_LEADOUT_TRACK);
    if (toc.leadoutBlock == CDIO_INVALID_LBA || toc.leadoutBlock <= toc.tracks.back().startBlock) {
        *error = phrase(PHRASE("AudioCd", "The table of contents of \u201c%1\u201d cannot be read."), {deviceOrImage});
        return nullptr;
    }
    handles->drive = cdio_cddap_identify_cdio(handles->cdio, CDDA_MESSAGE_FORGETIT, nullptr);
    if (!handles->drive || cdio_cddap_open(handles->drive) != 0) {
        *error = phrase(PHRASE("AudioCd", "The audio of \u201c%1\u201d cannot be read."), {deviceOrImage});
        return nullptr;
    }
    return std::unique_ptr<AudioCd>(new AudioCd(std::move(handles), std::move(toc)));
}

AudioCd::AudioCd(std::unique_ptr<Handles> handles, Toc toc) : handles_(std::move(handles)), toc_(std::move(toc)) {}

AudioCd::~AudioCd() = default;

bool AudioCd::isImage() const { return handles_->image; }

bool AudioCd::readFrames(long long firstFrame, long long frames, const FrameSink& sink, const Progress& progress,
                         Phrase* error, ReadStats* stats) {
    // Whole sectors are read, from the one that holds the first frame; frames outside the disc's
    // audio (before its start, after its last audio sector) cannot be read: they are silence, as
    // every drive gives them.
    const long long firstSector =
        firstFrame >= 0 ? firstFrame / samplesPerSector : -((-firstFrame + samplesPerSector - 1) / samplesPerSector);
    long long toSkip = firstFrame - firstSector * samplesPerSector; // frames read before the first wanted
    long long toGive = frames;
    const long readSectors = static_cast<long>((toSkip + frames + samplesPerSector - 1) / samplesPerSector);
    const long long lastReadable = cdio_cddap_disc_lastsector(handles_->drive);

    // A drive is read through cdparanoia, a sector at a time, its errors corrected; an image is
    // read as it is, many sectors at a time.
    constexpr long batch = 64;
    const bool image = handles_->image;
    cdrom_paranoia_t* paranoia = image ? nullptr : cdio_paranoia_init(handles_->drive);
    if (paranoia) {
        cdio_paranoia_modeset(paranoia, PARANOIA_MODE_FULL ^ PARANOIA_MODE_NEVERSKIP);
        cdio_paranoia_seek(paranoia, static_cast<int32_t>(std::max<long long>(firstSector, 0)), SEEK_SET);
    }
    std::vector<std::int16_t> chunk(static_cast<std::size_t>(batch * CDIO_CD_FRAMESIZE_RAW / 2));
    bool ok = true;
    corrections = 0;
    for (long s = 0; s < readSectors && ok;) {
        const long long sector = firstSector + s;
        const bool readable = sector >= 0 && sector <= lastReadable;
        long n = 1;
        const std::int16_t* samples = nullptr;
        if (!readable) {
            std::fill(chunk.begin(), chunk.begin() + CDIO_CD_FRAMESIZE_RAW / 2, std::int16_t{0});
            samples = chunk.data();
        } else if (image) {
            n = static_cast<long>(std::min<long long>({batch, readSectors - s, lastReadable - sector + 1}));
            if (cdio_read_audio_sectors(handles_->cdio, chunk.data(), static_cast<lsn_t>(sector),
                                        static_cast<std::uint32_t>(n)) == DRIVER_OP_SUCCESS)
                samples = chunk.data();
        } else {
            samples = cdio_paranoia_read_limited(paranoia, countCorrection, 5);
        }
        if (!samples) {
            // The drive's messages are its own allocation, handed over and freed here.
            char* problem = image ? nullptr : cdio_cddap_errors(handles_->drive);
            *error = problem
                         ? phrase(PHRASE("AudioCd", "The disc cannot be read at sector %1: %2"),
                                  {std::to_string(sector), std::string(problem)})
                         : phrase(PHRASE("AudioCd", "The disc cannot be read at sector %1."), {std::to_string(sector)});
            if (problem)
                cdio_cddap_free_messages(problem);
            ok = false;
            break;
        }
        const long long got = static_cast<long long>(n) * samplesPerSector;
        const long long skipped = std::min(toSkip, got);
        toSkip -= skipped;
        const long long given = std::min(toGive, got - skipped);
        toGive -= given;
        if (given > 0 && stats && stats->silent)
            stats->silent = std::all_of(samples + 2 * skipped, samples + 2 * (skipped + given),
                                        [](std::int16_t v) { return v == 0; });
        if (given > 0 && stats)
            stats->crc32 = static_cast<std::uint32_t>(::crc32_z(stats->crc32,
                                                                reinterpret_cast<const Bytef*>(samples + 2 * skipped),
                                                                static_cast<std::size_t>(given) * 4));
        if (given > 0 && !sink(samples + 2 * skipped, static_cast<std::size_t>(given)))
            ok = false;
        s += n;
        if (ok && progress && !progress(s, readSectors)) {
            *error = phrase(PHRASE("AudioCd", "Cancelled."));
            ok = false;
        }
    }
    if (paranoia)
        cdio_paranoia_free(paranoia);
    if (stats)
        stats->corrections += corrections;
    return ok;
}

bool AudioCd::checkTrack(int number, const Progress& progress, Phrase* error, int offset, ReadStats* stats) {
    long long first = 0;
    long sectors = 0;
    return trackSectors(number, &first, &sectors, error) &&
           readFrames(
               first * samplesPerSector + offset, static_cast<long long>(sectors) * samplesPerSector,
               [](const std::int16_t*, std::size_t) { return true; },
               [&](long done, long) { return !progress || progress(std::min(done, sectors), sectors); }, error, stats);
}

bool AudioCd::trackSectors(int number, long long* first, long* sectors, Phrase* error) const {
    const lsn_t start = cdio_cddap_track_firstsector(handles_->drive, static_cast<track_t>(number));
    const lsn_t last = cdio_cddap_track_lastsector(handles_->drive, static_cast<track_t>(number));
    if (start < 0 || last < start || !cdio_cddap_track_audiop(handles_->drive, static_cast<track_t>(number))) {
        *error = phrase(PHRASE("AudioCd", "Track %1 is no audio track."), {std::to_string(number)});
        return false;
    }
    *first = start;
    *sectors = last - start + 1;
    return true;
}

bool AudioCd::extractTrack(int number, const std::string& aiffPath, const Progress& progress, Phrase* error, int offset,
                           ReadStats* stats) {
    long long first = 0;
    long sectors = 0;
    return trackSectors(number, &first, &sectors, error) &&
           extractFrames(first * samplesPerSector + offset, static_cast<long long>(sectors) * samplesPerSector,
                         aiffPath, progress, error, stats);
}

bool AudioCd::extractFrames(long long firstFrame, long long frames, const std::string& aiffPath,
                            const Progress& progress, Phrase* error, ReadStats* stats) {
    const int fd = ::open(aiffPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd == -1) {
        *error =
            phrase(PHRASE("AudioCd", "Cannot write \u201c%1\u201d: %2"), {aiffPath, std::string(std::strerror(errno))});
        return false;
    }
    // Every write is checked; the track is whole only once its data has reached the disk.
    const auto writeAll = [&](const char* bytes, std::size_t length) {
        while (length > 0) {
            const ssize_t n = ::write(fd, bytes, length);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                *error = phrase(PHRASE("AudioCd", "Cannot write \u201c%1\u201d: %2"),
                                {aiffPath, std::string(std::strerror(n < 0 ? errno : EIO))});
                return false;
            }
            bytes += n;
            length -= static_cast<std::size_t>(n);
        }
        return true;
    };
    const std::string head = aiffHeader(static_cast<std::uint32_t>(frames));
    bool ok = writeAll(head.data(), head.size());

    // The samples go out in AIFF's big-endian order, in large blocks.
    std::vector<char> big(64 * CDIO_CD_FRAMESIZE_RAW);
    std::size_t filled = 0;
    const auto write = [&](const std::int16_t* samples, std::size_t count) {
        for (std::size_t i = 0; i < 2 * count; ++i) {
            const auto v = static_cast<std::uint16_t>(samples[i]);
            big[filled++] = static_cast<char>(v >> 8);
            big[filled++] = static_cast<char>(v & 0xff);
            if (filled == big.size()) {
                if (!writeAll(big.data(), filled))
                    return false;
                filled = 0;
            }
        }
        return true;
    };
    const long sectors = static_cast<long>((frames + samplesPerSector - 1) / samplesPerSector);
    ok = ok &&
         readFrames(
             firstFrame, frames, write,
             [&](long done, long) { return !progress || progress(std::min(done, sectors), sectors); }, error, stats) &&
         writeAll(big.data(), filled);
    if (ok && ::fsync(fd) != 0) {
        *error =
            phrase(PHRASE("AudioCd", "Cannot write \u201c%1\u201d: %2"), {aiffPath, std::string(std::strerror(errno))});
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        *error =
            phrase(PHRASE("AudioCd", "Cannot write \u201c%1\u201d: %2"), {aiffPath, std::string(std::strerror(errno))});
        ok = false;
    }
    if (!ok)
        std::remove(aiffPath.c_str());
    return ok;
}

} // namespace platform
