/*
 * Builds expected checksums and ready-made database answers for testing disc lookups, with
 * arithmetic that calls none of the ripper's own summing code. PCM bytes become little-endian
 * stereo frames, the frames become sums or CRCs, and those go into the binary or XML form a lookup
 * parses. The AccurateRip reply is derived from the request itself, so one handler can answer for
 * different discs. Apart from a counter for entry ids, nothing is kept between calls.
 */
#include "tests/ripper/lookup/AccurateRipData.h"

#include "platform/core/Files.h"
#include "tests/support/TempDir.h"

#include <zlib.h>

#include <cstdio>

namespace testsupport {

ripper::AccurateRipSums accurateRipDefinition(const std::vector<std::uint32_t>& frames, bool first, bool last) {
    ripper::AccurateRipSums sums;
    const std::uint64_t n = frames.size();
    for (std::uint64_t m = 1; m <= n; ++m) {
        // With n = 7001, a first track starts counting at m = 2940 and a last track stops after m
        // = 4061. Skipped frames still advance m, so the remaining ones keep their multipliers.
        if ((first && m < 2940) || (last && m > n - 2940))
            continue;
        // m is 64 bits wide, so the product keeps its high half for v2; both sums wrap modulo
        // 2^32.
        const std::uint64_t product = m * frames[m - 1];
        sums.v1 += static_cast<std::uint32_t>(m * frames[m - 1]);
        sums.v2 += static_cast<std::uint32_t>(product & 0xffffffff) + static_cast<std::uint32_t>(product >> 32);
    }
    return sums;
}

ripper::AccurateRipSums accurateRipDefinition(const std::string& pcm, bool first, bool last) {
    std::vector<std::uint32_t> frames(pcm.size() / 4);
    for (std::size_t i = 0; i < frames.size(); ++i)
        for (int b = 0; b < 4; ++b)
            frames[i] |= static_cast<std::uint32_t>(static_cast<unsigned char>(pcm[4 * i + b])) << (8 * b);
    return accurateRipDefinition(frames, first, last);
}

std::string accurateRipResponse(const ripper::AccurateRipIds& ids,
                                const std::vector<ripper::AccurateRipResponse::Track>& tracks) {
    // The count comes from the ids, not from the list, so a caller can build a header that
    // disagrees with its tracks.
    std::string bytes(1, static_cast<char>(ids.tracks));
    const auto put = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>(v >> (8 * i) & 0xff);
    };
    put(ids.id1);
    put(ids.id2);
    put(ids.freedb);
    for (const auto& track : tracks) {
        bytes += static_cast<char>(track.confidence);
        put(track.checksum);
        put(track.frame450Checksum);
    }
    return bytes;
}

HttpServer::Reply accurateRipReply(const std::string& target,
                                   const std::vector<ripper::AccurateRipResponse::Track>& tracks) {
    const auto at = target.find("dBAR-");
    // 35 is the length of "dBAR-", three digits and three groups of a dash and eight hex digits: 5
    // + 3 + 3 * 9. The track count is read as decimal, the ids as hex.
    if (at == std::string::npos || target.size() < at + 35)
        return HttpServer::Reply{404, "Not Found"};
    const auto hex = [&](std::size_t from) {
        return static_cast<std::uint32_t>(std::stoul(target.substr(at + from, 8), nullptr, 16));
    };
    const ripper::AccurateRipIds ids{std::stoi(target.substr(at + 5, 3)), hex(9), hex(18), hex(27)};
    return HttpServer::Reply{200, accurateRipResponse(ids, tracks)};
}

CtdbDefinition ctdbDefinition(const std::vector<std::string>& trackPcm, int shift) {
    std::string disc;
    std::vector<std::size_t> starts;
    for (const auto& pcm : trackPcm) {
        // Starts are noted in frames before the shift and stay put, so the audio moves beneath
        // fixed track boundaries.
        starts.push_back(disc.size() / 4);
        disc += pcm;
    }
    const std::size_t total = disc.size() / 4;
    // Either direction keeps the disc's length, padding with zeros at the end or the start.
    if (shift > 0)
        disc =
            disc.substr(static_cast<std::size_t>(shift) * 4) + std::string(static_cast<std::size_t>(shift) * 4, '\0');
    else if (shift < 0)
        disc = std::string(static_cast<std::size_t>(-shift) * 4, '\0') +
               disc.substr(0, disc.size() + static_cast<std::size_t>(shift) * 4);
    const auto crcOf = [&](std::size_t from, std::size_t to) {
        return static_cast<std::uint32_t>(
            crc32(0L, reinterpret_cast<const Bytef*>(disc.data()) + from * 4, static_cast<uInt>((to - from) * 4)));
    };
    // For 60000 frames, total / unit is 10, so covered is 47040 and end is 52920. The subtraction
    // is unsigned, so the disc must hold at least two units, 11760 frames.
    const std::size_t unit = 5880, covered = (total / unit - 2) * unit, end = unit + covered;
    CtdbDefinition definition;
    definition.disc = crcOf(unit, end);
    for (std::size_t t = 0; t < starts.size(); ++t)
        definition.tracks.push_back(crcOf(t == 0 ? unit : starts[t], t + 1 == starts.size() ? end : starts[t + 1]));
    return definition;
}

std::string ctdbAnswer(const std::vector<ripper::CtdbEntry>& entries) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<ctdb xmlns=\"http://db.cuetools.net/ns/mmd-1.0#\" xmlns:ext=\"http://musicbrainz.org/ns/ext#-2.0\">\n";
    const auto hex = [](std::uint32_t value) {
        char text[9];
        std::snprintf(text, sizeof text, "%08x", value);
        return std::string(text);
    };
    for (const auto& entry : entries) {
        std::string crcs;
        for (const auto crc : entry.trackCrcs)
            crcs += (crcs.empty() ? "" : " ") + hex(crc);
        xml += "  <entry confidence=\"" + std::to_string(entry.confidence) + "\" crc32=\"" + hex(entry.crc32) +
               "\" hasparity=\"http://db.cuetools.net/parity/" + entry.id + "\" id=\"" + entry.id +
               "\" npar=\"8\" stride=\"5880\" syndrome=\"AAAAAAAA\" toc=\"" + entry.toc + "\" trackcrcs=\"" + crcs +
               "\" />\n";
    }
    return xml + "</ctdb>\n";
}

ripper::CtdbEntry ctdbEntry(const CtdbDefinition& definition, int confidence) {
    // Gives each entry made in one run its own id, starting at 1001.
    static int id = 1000;
    return {std::to_string(++id), definition.disc, confidence, definition.tracks, {}};
}

std::string lateDriveImage(const std::string& folder, const std::string& into, int offset) {
    const std::string disc = readFile(folder + "/disc.bin");
    // Four bytes a frame: an offset of 667 puts 2668 zero bytes in front and drops as many from
    // the end. The size is unchanged, so the cue sheet can be copied as it is. The offset must not
    // be negative.
    const auto shift = static_cast<std::size_t>(4 * offset);
    platform::createDirectory(into);
    writeFile(into + "/disc.bin", std::string(shift, '\0') + disc.substr(0, disc.size() - shift));
    writeFile(into + "/disc.cue", readFile(folder + "/disc.cue"));
    return into + "/disc.cue";
}

} // namespace testsupport
