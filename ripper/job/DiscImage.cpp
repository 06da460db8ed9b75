/*
 * Writes a whole disc as one FLAC file with its cue sheet inside, and reads disc images back.
 * writeDiscImage measures all parts first, because the cue sheet block needs the total length and
 * stands ahead of the audio; it then feeds the parts in order through one encoder into a hidden
 * file that is renamed at the end. For reading, readImageCueSheet takes the track starts from a
 * cue sheet's text and readEmbeddedCueSheet from the FLAC file, while decodeDiscImage returns the
 * samples. Cue sheets here count in blocks, FLAC in frames.
 */
#include "ripper/job/DiscImage.h"

#include "platform/core/Files.h"
#include "ripper/job/Loudness.h"

#include <FLAC/metadata.h>
#include <FLAC/stream_decoder.h>
#include <FLAC/stream_encoder.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>

namespace ripper {
namespace {

// 44100 frames a second divided by 75 blocks a second.
constexpr std::int64_t framesPerBlock = 588;

struct MetadataDeleter {
    void operator()(FLAC__StreamMetadata* block) const { FLAC__metadata_object_delete(block); }
};
using Metadata = std::unique_ptr<FLAC__StreamMetadata, MetadataDeleter>;

struct EncoderDeleter {
    void operator()(FLAC__StreamEncoder* encoder) const { FLAC__stream_encoder_delete(encoder); }
};

// FLAC's CUESHEET block of the sheet, for audio of `frames` frames.
Metadata cueSheetBlock(const CueSheet& sheet, std::int64_t frames, platform::Phrase* error) {
    Metadata block(FLAC__metadata_object_new(FLAC__METADATA_TYPE_CUESHEET));
    auto& cue = block->data.cue_sheet;
    // Text longer than the field is cut off, and the field stays terminated.
    std::snprintf(cue.media_catalog_number, sizeof cue.media_catalog_number, "%s", sheet.catalog.c_str());
    cue.lead_in = 2 * 44100; // the 150 blocks before the program area
    cue.is_cd = true;
    unsigned at = 0;
    for (const CueTrack& track : sheet.tracks) {
        if (track.number == 0)
            continue;
        // FLAC places a track at its first index and counts its indexes from there. With a file
        // from block 150, a pre-gap at 15000 and a start at 15150, `first` is 14850 and the
        // track's offset 8731800 frames; index 0 is then at 0 and index 1 at 150 blocks, 88200
        // frames. A pre-gap that lies before the file's start is left out, and the track begins at
        // its INDEX 01.
        const bool pregap = track.pregap >= sheet.fileStart && track.pregap < track.start;
        const std::int64_t first = (pregap ? track.pregap : track.start) - sheet.fileStart;
        FLAC__metadata_object_cuesheet_insert_blank_track(block.get(), at);
        // Taken only after the insertion, which may move the array of tracks.
        auto& entry = cue.tracks[at];
        entry.offset = static_cast<FLAC__uint64>(first * framesPerBlock);
        entry.number = static_cast<FLAC__byte>(track.number);
        // An ISRC has 12 characters; a text of any other length is left out.
        std::snprintf(entry.isrc, sizeof entry.isrc, "%s", track.isrc.size() == 12 ? track.isrc.c_str() : "");
        entry.type = 0;
        entry.pre_emphasis = track.preEmphasis;
        unsigned index = 0;
        // Appends one index to the current track. The slot is looked up through `entry` each time
        // because the insertion may move the array of indexes.
        const auto addIndex = [&](int number, std::int64_t blockOnDisc) {
            FLAC__metadata_object_cuesheet_track_insert_blank_index(block.get(), at, index);
            entry.indices[index].number = static_cast<FLAC__byte>(number);
            entry.indices[index].offset =
                static_cast<FLAC__uint64>((blockOnDisc - sheet.fileStart - first) * framesPerBlock);
            ++index;
        };
        // The indexes have to be added in rising order, so the pre-gap's index 0 goes before index
        // 1.
        if (pregap)
            addIndex(0, track.pregap);
        addIndex(1, track.start);
        for (std::size_t n = 0; n < track.indexes.size(); ++n)
            addIndex(static_cast<int>(n + 2), track.indexes[n]);
        ++at;
    }
    // A cue sheet block has to end with a lead-out track. It has no index, and its offset is the
    // length of the audio.
    FLAC__metadata_object_cuesheet_insert_blank_track(block.get(), at);
    cue.tracks[at].number = 170; // the lead-out
    cue.tracks[at].offset = static_cast<FLAC__uint64>(frames);
    const char* violation = nullptr;
    // `true` asks for the stricter rules of CD audio, among them that offsets fall on whole blocks
    // of 588 frames.
    if (!FLAC__metadata_object_cuesheet_is_legal(block.get(), true, &violation)) {
        *error = platform::phrase(PHRASE("DiscImage", "the cue sheet does not fit the audio: %1"),
                                  {std::string(violation ? violation : "")});
        return nullptr;
    }
    return block;
}

} // namespace

bool writeDiscImage(const DiscImageInput& input, const std::string& path, const std::function<bool()>& cancelled,
                    const std::function<void(double)>& progress, platform::Phrase* error) {
    // The first pass only measures and checks, so an unsuitable part is refused before any file is
    // created.
    std::int64_t total = 0;
    for (const auto& part : input.parts) {
        const auto layout = readPcmLayout(part, error);
        if (!layout)
            return false;
        if (layout->channels != 2 || layout->rate != 44100) {
            *error = platform::phrase(PHRASE("DiscImage", "\u201c%1\u201d is no CD audio"), {part});
            return false;
        }
        total += static_cast<std::int64_t>(layout->dataBytes / 4);
    }
    // The lead-out is at `total`, and a CD cue sheet allows it only at a multiple of 588 frames.
    if (total % framesPerBlock != 0) {
        *error = platform::phrase(PHRASE("DiscImage", "the disc's audio is not a whole number of blocks"));
        return false;
    }
    Metadata cue = cueSheetBlock(input.sheet, total, error);
    if (!cue)
        return false;
    Metadata comments(FLAC__metadata_object_new(FLAC__METADATA_TYPE_VORBIS_COMMENT));
    // The last argument, false, hands the entry's memory to the comment block instead of copying
    // it, so the entry is not freed here. A pair the library cannot make an entry of is skipped.
    for (const auto& [name, value] : input.comments) {
        FLAC__StreamMetadata_VorbisComment_Entry entry;
        if (FLAC__metadata_object_vorbiscomment_entry_from_name_value_pair(&entry, name.c_str(), value.c_str()))
            FLAC__metadata_object_vorbiscomment_append_comment(comments.get(), entry, false);
    }
    // Leaves 4 KB free, so that tags changed later can be written in place without moving the
    // audio.
    Metadata padding(FLAC__metadata_object_new(FLAC__METADATA_TYPE_PADDING));
    padding->length = 4096;
    // The encoder keeps pointers to these blocks and does not own them. They are declared before
    // it and so are destroyed after it.
    FLAC__StreamMetadata* blocks[] = {comments.get(), cue.get(), padding.get()};

    std::unique_ptr<FLAC__StreamEncoder, EncoderDeleter> encoder(FLAC__stream_encoder_new());
    // The settings have to be made before the encoder is initialised, as the library refuses them
    // afterwards.
    FLAC__stream_encoder_set_channels(encoder.get(), 2);
    FLAC__stream_encoder_set_bits_per_sample(encoder.get(), 16);
    FLAC__stream_encoder_set_sample_rate(encoder.get(), 44100);
    FLAC__stream_encoder_set_compression_level(encoder.get(),
                                               static_cast<unsigned>(std::clamp(input.compression, 0, 8)));
    FLAC__stream_encoder_set_total_samples_estimate(encoder.get(), static_cast<FLAC__uint64>(total));
    FLAC__stream_encoder_set_metadata(encoder.get(), blocks, 3);
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const std::string temporary = platform::joinPath(folder, "." + platform::lastPathComponent(path) + ".part");
    if (const auto status = FLAC__stream_encoder_init_file(encoder.get(), temporary.c_str(), nullptr, nullptr);
        status != FLAC__STREAM_ENCODER_INIT_STATUS_OK) {
        *error = platform::phrase(PHRASE("DiscImage", "\u201c%1\u201d could not be written (%2)"),
                                  {path, std::string(FLAC__StreamEncoderInitStatusString[status]) + ", " +
                                             FLAC__stream_encoder_get_resolved_state_string(encoder.get())});
        return false;
    }
    // Counts frames over all parts, so progress runs once from 0 to 1 for the disc and does not
    // start again with each part.
    std::int64_t done = 0;
    bool ok = true;
    std::vector<FLAC__int32> samples;
    for (const auto& part : input.parts) {
        const auto toEncoder = [&](const PcmLayout& layout) -> FrameSink {
            const bool swapped = layout.bigEndian != (std::endian::native == std::endian::big);
            return [&, swapped](const std::int16_t* frames, std::size_t count) {
                samples.resize(count * 2);
                for (std::size_t i = 0; i < count * 2; ++i) {
                    const auto raw = static_cast<std::uint16_t>(frames[i]);
                    // The encoder takes 32-bit samples. The cast to a signed 16-bit value keeps
                    // the sign: 0xffff becomes -1 and not 65535.
                    samples[i] =
                        static_cast<std::int16_t>(swapped ? static_cast<std::uint16_t>(raw >> 8 | raw << 8) : raw);
                }
                // The sink has no result with which to stop readTrack. After the first failure
                // `ok` stays false, the encoder is not called again, and the test after readTrack
                // ends the work.
                ok = ok && FLAC__stream_encoder_process_interleaved(encoder.get(), samples.data(),
                                                                    static_cast<unsigned>(count));
                done += static_cast<std::int64_t>(count);
                if (progress && total > 0)
                    progress(static_cast<double>(done) / static_cast<double>(total));
            };
        };
        // Three cases end here. A part that cannot be read has its name added to the reader's
        // message, a failed encoder is reported against the image, and a cancelled run keeps
        // `error` as readTrack left it.
        if (!readTrack(part, nullptr, toEncoder, cancelled, error) || !ok) {
            if (ok && (!cancelled || !cancelled()))
                *error = platform::phrase(PHRASE("DiscImage", "\u201c%1\u201d could not be read: %2"), {part, *error});
            else if (!ok)
                *error = platform::phrase(PHRASE("DiscImage", "\u201c%1\u201d could not be written"), {path});
            // Finishing closes the hidden file before it is removed.
            FLAC__stream_encoder_finish(encoder.get());
            platform::removePath(temporary);
            return false;
        }
    }
    // Finishing writes the frames still buffered and completes the header, so it can fail too, and
    // it has to succeed before the file gets its final name.
    if (!FLAC__stream_encoder_finish(encoder.get()) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        *error = platform::phrase(PHRASE("DiscImage", "\u201c%1\u201d could not be written"), {path});
        platform::removePath(temporary);
        return false;
    }
    return true;
}

// Goes through the sheet line by line: a TRACK line sets the current track, and an INDEX 01 line
// records where it starts. Other lines are skipped. 01:02:10 is block 4660 and so frame 2740080,
// counted from the start of the file and not of the disc.
std::optional<ImageLayout> readImageCueSheet(const std::string& text, platform::Phrase* error) {
    static const std::regex fileLine(R"re(^\s*FILE\s+"([^"]*)")re", std::regex::icase);
    static const std::regex bareFileLine(R"(^\s*FILE\s+(\S+))", std::regex::icase);
    static const std::regex trackLine(R"(^\s*TRACK\s+(\d+)\s+AUDIO)", std::regex::icase);
    static const std::regex indexLine(R"(^\s*INDEX\s+01\s+(\d+):(\d+):(\d+))", std::regex::icase);
    ImageLayout layout;
    int files = 0, track = 0;
    std::istringstream lines(text);
    std::string line;
    std::smatch m;
    while (std::getline(lines, line)) {
        // getline removes only the line feed, and cue sheets, writeCueSheet's among them, end
        // their lines with a carriage return before it.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The quoted form is tried first, because the bare one would also match a quoted name and
        // stop at its first space.
        if (std::regex_search(line, m, fileLine) || std::regex_search(line, m, bareFileLine)) {
            ++files;
            layout.file = m[1];
        } else if (std::regex_search(line, m, trackLine)) {
            track = std::stoi(m[1]);
        } else if (std::regex_search(line, m, indexLine) && track > 0) {
            const std::int64_t block = (std::stoll(m[1]) * 60 + std::stoll(m[2])) * 75 + std::stoll(m[3]);
            layout.trackStarts.emplace_back(track, block * framesPerBlock);
        }
    }
    // Times count from the start of their own FILE, so the track starts fit one audio file only if
    // the sheet names exactly one.
    if (files != 1) {
        *error = files == 0
                     ? platform::phrase(PHRASE("DiscImage", "the cue sheet names no file"))
                     : platform::phrase(PHRASE("DiscImage", "the cue sheet names several files: it is no disc image"));
        return std::nullopt;
    }
    if (layout.trackStarts.empty()) {
        *error = platform::phrase(PHRASE("DiscImage", "the cue sheet has no track"));
        return std::nullopt;
    }
    return layout;
}

namespace {

// What the decoder's callbacks share with decodeDiscImage, reached through their `data` pointer:
// the samples so far, and whether everything has been CD audio without decoding errors.
struct Decoding {
    std::string pcm;
    bool fits = true;
};

// Called for each decoded FLAC frame. The library delivers one array per channel; they are woven
// into left and right samples, low byte first, 4 bytes per stereo frame. The sample -2 is stored
// as fe ff.
FLAC__StreamDecoderWriteStatus decoded(const FLAC__StreamDecoder*, const FLAC__Frame* frame,
                                       const FLAC__int32* const buffer[], void* data) {
    auto* decoding = static_cast<Decoding*>(data);
    if (frame->header.channels != 2 || frame->header.bits_per_sample != 16 || frame->header.sample_rate != 44100) {
        decoding->fits = false;
        return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
    }
    const std::size_t at = decoding->pcm.size();
    decoding->pcm.resize(at + frame->header.blocksize * 4);
    char* out = decoding->pcm.data() + at;
    for (unsigned i = 0; i < frame->header.blocksize; ++i)
        for (int c = 0; c < 2; ++c) {
            const auto sample = static_cast<std::uint16_t>(buffer[c][i]);
            *out++ = static_cast<char>(sample & 0xff);
            *out++ = static_cast<char>(sample >> 8);
        }
    return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
}

// The decoder can find its place again after damage and run on to the end, so the error is
// remembered here rather than expected from its return value.
void decodeError(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void* data) {
    static_cast<Decoding*>(data)->fits = false;
}

} // namespace

// Returns the samples without any header, as 16-bit little-endian stereo. The whole disc is held
// in memory.
std::optional<std::string> decodeDiscImage(const std::string& path, platform::Phrase* error) {
    std::unique_ptr<FLAC__StreamDecoder, void (*)(FLAC__StreamDecoder*)> decoder(FLAC__stream_decoder_new(),
                                                                                 FLAC__stream_decoder_delete);
    Decoding decoding;
    FLAC__stream_decoder_set_md5_checking(decoder.get(), true);
    if (FLAC__stream_decoder_init_file(decoder.get(), path.c_str(), decoded, nullptr, decodeError, &decoding) !=
        FLAC__STREAM_DECODER_INIT_STATUS_OK) {
        *error = platform::phrase(PHRASE("DiscImage", "\u201c%1\u201d cannot be opened"), {path});
        return std::nullopt;
    }
    // Each check finds something different: `whole` that decoding ran to the end, `fits` that the
    // format was right and no error was reported, `md5` that the samples match the checksum in the
    // file. That comparison is made on finishing, which therefore comes before the test.
    const bool whole = FLAC__stream_decoder_process_until_end_of_stream(decoder.get());
    const bool md5 = FLAC__stream_decoder_finish(decoder.get());
    if (!whole || !decoding.fits || !md5) {
        *error =
            platform::phrase(PHRASE("DiscImage", "\u201c%1\u201d is no CD audio in FLAC that decodes whole"), {path});
        return std::nullopt;
    }
    // The move is written out because a member of a local object is not moved by itself on return,
    // and a copy would double the memory for a whole disc.
    return std::move(decoding.pcm);
}

std::optional<EmbeddedCueSheet> readEmbeddedCueSheet(const std::string& path) {
    FLAC__StreamMetadata* block = nullptr;
    if (!FLAC__metadata_get_cuesheet(path.c_str(), &block) || !block)
        return std::nullopt;
    // The library allocates the block and leaves it to the caller to delete.
    Metadata owned(block);
    EmbeddedCueSheet sheet;
    const auto& cue = block->data.cue_sheet;
    sheet.cdda = cue.is_cd;
    for (unsigned t = 0; t < cue.num_tracks; ++t) {
        const auto& track = cue.tracks[t];
        // Track 170 is the lead-out of a CD's cue sheet, 255 that of any other.
        if (track.number == 170 || track.number == 255) {
            sheet.leadOut = static_cast<std::int64_t>(track.offset);
            continue;
        }
        // The offset of an index counts from its track, so the two are added: 8731800 + 88200
        // gives frame 8820000, which is 15000 blocks into the file. Index 0 is passed over, so a
        // track starts after its pre-gap.
        for (unsigned i = 0; i < track.num_indices; ++i)
            if (track.indices[i].number == 1)
                sheet.trackStarts.emplace_back(track.number,
                                               static_cast<std::int64_t>(track.offset + track.indices[i].offset));
        // Added for every track but the lead-out, even when empty, so the codes keep the order of
        // the tracks.
        sheet.isrcs.emplace_back(track.isrc);
    }
    return sheet;
}

} // namespace ripper
