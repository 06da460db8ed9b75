/*
 * Makes test signals in memory, writes them as WAV or AIFF, and measures what comes back as
 * samples, levels or tags. The three encoders share one path: synthesise() fills a buffer,
 * writeWav() puts it in the given folder, a shell command runs lame or ffmpeg on it, and the
 * output is read back as bytes. A command that exits with an error becomes an exception, except in
 * decodeErrors(), which returns the failure as text. The ID3 reader parses the bytes by hand,
 * while readTags() asks TagLib, so a test can compare the two views.
 */
#include "tests/support/Audio.h"

#include "platform/core/Text.h"
#include "tests/support/TempDir.h"

#include <taglib/fileref.h>
#include <taglib/tpropertymap.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace testsupport {
namespace {

// Low byte first, as RIFF wants whatever the machine's order: 0x1234 goes out as 34 12.
void put16(std::ofstream& out, std::uint16_t v) { out.put(char(v & 0xff)).put(char(v >> 8)); }
void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, std::uint16_t(v & 0xffff));
    put16(out, std::uint16_t(v >> 16));
}

} // namespace

std::vector<std::int16_t> synthesise(const std::vector<Stretch>& stretches, double amplitude) {
    constexpr double rate = 44100;
    std::vector<std::int16_t> samples;
    // Runs on across stretches instead of restarting, so neighbours of the same frequency join
    // without a jump in phase.
    std::size_t t = 0;
    for (const auto& s : stretches) {
        // Counts frames, not values, and drops a fraction: 0.5 s gives 22050 frames and so 44100
        // values.
        const auto count = static_cast<std::size_t>(s.seconds * rate);
        for (std::size_t i = 0; i < count; ++i, ++t) {
            const double v =
                s.frequency > 0 ? s.level * amplitude * std::sin(2 * std::numbers::pi * s.frequency * t / rate) : 0;
            // Left, then right. The cast cuts towards zero and does not clip, so level times
            // amplitude must stay within 32767.
            samples.push_back(static_cast<std::int16_t>(v));
            samples.push_back(static_cast<std::int16_t>(v));
        }
    }
    return samples;
}

void writeWav(const std::string& path, const std::vector<std::int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    // The vector holds both channels, two bytes a value: one second is 88200 values and 176400
    // bytes.
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    // Format 1 is plain PCM; then come channels, rate, bytes a second, bytes a frame (2 channels
    // of 2 bytes) and bits a sample.
    put16(out, 1);
    put16(out, 2);
    put32(out, 44100);
    put32(out, 44100 * 4);
    put16(out, 4);
    put16(out, 16);
    out.write("data", 4);
    put32(out, bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
    // A stream that failed to open stays failed through the writes, so this check catches that
    // too.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::string encodeMp3(const std::vector<Stretch>& stretches, int kbps, const std::string& folder) {
    // The names are fixed, so a second call in the same folder overwrites the first one's files;
    // the bytes already returned are unaffected.
    const std::string wav = folder + "/tone.wav", mp3 = folder + "/tone.mp3";
    writeWav(wav, synthesise(stretches));
    const std::string command =
        "lame --quiet -t -m j --cbr -b " + std::to_string(kbps) + " '" + wav + "' '" + mp3 + "'";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("lame failed: " + command);
    return readFile(mp3);
}

std::string encodeOggLink(const std::vector<Stretch>& stretches, const std::string& codec, const std::string& artist,
                          const std::string& title, const std::string& folder) {
    // Numbers the files across calls, so several links can be made in one folder without replacing
    // each other.
    static int made = 0;
    const std::string base = folder + "/link" + std::to_string(++made);
    const std::string wav = base + ".wav", ogg = base + (codec == "opus" ? ".opus" : ".ogg");
    writeWav(wav, synthesise(stretches));
    // Any codec name but "opus" gives Vorbis, here and in the file extension above.
    const std::string encoder = codec == "opus" ? "libopus -b:a 64k" : "libvorbis -q:a 2";
    const std::string command = "ffmpeg -nostdin -v error -y -i '" + wav + "' -c:a " + encoder +
                                " -metadata 'artist=" + artist + "' -metadata 'title=" + title + "' '" + ogg + "'";
    // The shell also returns nonzero when ffmpeg is not installed.
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("ffmpeg could not encode: " + command);
    return readFile(ogg);
}

std::string encodeAdts(const std::vector<Stretch>& stretches, const std::string& folder) {
    static int made = 0;
    const std::string base = folder + "/adts" + std::to_string(++made);
    writeWav(base + ".wav", synthesise(stretches));
    const std::string command =
        "ffmpeg -nostdin -v error -y -i '" + base + ".wav' -c:a aac -b:a 64k -f adts '" + base + ".aac'";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("ffmpeg could not encode AAC: " + command);
    return readFile(base + ".aac");
}

std::string decodeErrors(const std::string& path) {
    const std::string log = path + ".errors";
    // The echo keeps the log from being empty when ffmpeg fails without a message; it appends, so
    // messages already there survive.
    const std::string command =
        "ffmpeg -nostdin -v error -xerror -i '" + path + "' -f null - 2>'" + log + "' || echo failed >>'" + log + "'";
    std::system(command.c_str());
    const std::string errors = readFile(log);
    std::remove(log.c_str());
    return errors;
}

std::vector<std::int16_t> decodeToMono(const std::string& path) {
    const std::string raw = path + ".pcm";
    // The output is headerless, mixed to one channel and resampled, so every two bytes are one
    // sample.
    const std::string command = "ffmpeg -nostdin -v error -y -i '" + path + "' -f s16le -ac 1 -ar 44100 '" + raw + "'";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("ffmpeg could not decode " + path);
    const std::string bytes = readFile(raw);
    std::remove(raw.c_str());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// Adds the 10-byte header to the stored size, which leaves it out: size bytes 00 00 02 01 mean 2 *
// 128 + 1 = 257, so the result is 267.
std::size_t id3v2TagSize(const std::string& bytes) {
    if (bytes.size() < 10 || bytes.compare(0, 3, "ID3") != 0)
        return 0;
    // The size is "syncsafe": seven bits a byte.
    return 10 + ((std::size_t(bytes[6] & 0x7f) << 21) | (std::size_t(bytes[7] & 0x7f) << 14) |
                 (std::size_t(bytes[8] & 0x7f) << 7) | std::size_t(bytes[9] & 0x7f));
}

double levelOf(const std::vector<std::int16_t>& mono, std::size_t from, std::size_t count) {
    // `from` is clipped first; otherwise the subtraction below could wrap round to a huge count.
    from = std::min(from, mono.size());
    count = std::min(count, mono.size() - from);
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i)
        sum += double(mono[i]) * mono[i];
    // Returns before the division by zero or the logarithm of zero that would follow.
    if (count == 0 || sum == 0)
        return -100;
    // The mean square against full scale: a constant 16384 gives a quarter, about -6 dB. The floor
    // holds for a few tiny samples among many zeros.
    return std::max(-100.0, 10 * std::log10(sum / double(count) / (32768.0 * 32768.0)));
}

namespace {

// Joins surrogate pairs into one code point: D83D DE00 becomes 0x10000 + 0xF400 + 0x200 = 0x1F600,
// and the index skips the second half. A surrogate without its partner is passed on as it is.
std::string utf16ToUtf8(const std::u16string& units) {
    std::string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        platform::appendUtf8(out, c);
    }
    return out;
}

} // namespace

// The ID3v2 text frames of an MP3 file, by frame id.
std::map<std::string, std::string> id3Frames(const std::string& path) {
    const std::string bytes = testsupport::readFile(path);
    std::map<std::string, std::string> frames;
    if (bytes.size() < 10 || bytes.compare(0, 3, "ID3") != 0)
        return frames;
    // Does not count the tag's own header, so the frames lie between offsets 10 and 10 + size.
    const std::size_t size = (std::size_t(bytes[6] & 0x7f) << 21) | (std::size_t(bytes[7] & 0x7f) << 14) |
                             (std::size_t(bytes[8] & 0x7f) << 7) | std::size_t(bytes[9] & 0x7f);
    const bool v4 = bytes[3] == 4;
    // Goes on only while a whole 10-byte frame header fits in both the tag and the file.
    for (std::size_t at = 10; at + 10 <= 10 + size && at + 10 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        // A zero where an id should start is the padding after the last frame.
        if (id[0] == '\0')
            break;
        // Version 4 stores frame sizes in seven bits a byte, earlier ones in eight: 00 00 01 00 is
        // 128 in the first and 256 in the second.
        std::size_t length = 0;
        for (int i = 0; i < 4; ++i)
            length = (length << (v4 ? 7 : 8)) | static_cast<unsigned char>(bytes[at + 4 + i]);
        // The body's first byte names the encoding, so a text frame of length 1 or less has no
        // text and gets no entry.
        if (id[0] == 'T' && length > 1) {
            std::string text = bytes.substr(at + 11, length - 1);
            if (bytes[at + 10] == 1 || bytes[at + 10] == 2) { // UTF-16, with a byte-order mark for 1
                std::u16string units;
                bool big = bytes[at + 10] == 2;
                std::size_t i = 0;
                if (bytes[at + 10] == 1 && text.size() >= 2) {
                    // The mark FE FF means big-endian; any other first byte is taken as
                    // little-endian. The mark itself is skipped.
                    big = static_cast<unsigned char>(text[0]) == 0xFE;
                    i = 2;
                }
                // An odd last byte is left out.
                for (; i + 1 < text.size(); i += 2) {
                    const auto a = static_cast<unsigned char>(text[i]), b = static_cast<unsigned char>(text[i + 1]);
                    units += static_cast<char16_t>(big ? (a << 8 | b) : (b << 8 | a));
                }
                text = utf16ToUtf8(units);
            }
            // Only terminators at the end go; zeros between several values stay in the text.
            while (!text.empty() && text.back() == '\0')
                text.pop_back();
            // A later frame with the same id replaces the earlier one.
            frames[id] = text;
        } else if (id[0] != 'T') {
            frames[id] = bytes.substr(at + 10, length); // the frame's body as it stands
        }
        at += 10 + length;
    }
    return frames;
}

// The tag frames of a file, "" for a frame it does not have.
std::string frame(const std::map<std::string, std::string>& tags, const std::string& id) {
    const auto found = tags.find(id);
    return found == tags.end() ? std::string() : found->second;
}

// A 16-bit stereo 44.1 kHz AIFF (big-endian samples) or WAV (little-endian) of a 1 kHz sine.
std::string writeTone(const std::string& path, double amplitude, double seconds, bool aiff) {
    const auto frames = static_cast<std::uint32_t>(seconds * 44100);
    std::string data;
    for (std::uint32_t i = 0; i < frames; ++i) {
        // Scaling by 32767 keeps an amplitude of 1 inside the 16-bit range at both peaks.
        const auto v = static_cast<std::int16_t>(
            std::lround(amplitude * 32767 * std::sin(2 * std::numbers::pi * 1000 * i / 44100.0)));
        // Unsigned, so that the shifts see the plain bit pattern: -2 is FFFE, written FF FE for
        // AIFF and FE FF for WAV.
        const auto u = static_cast<std::uint16_t>(v);
        for (int channel = 0; channel < 2; ++channel) {
            data += static_cast<char>(aiff ? u >> 8 : u & 0xff);
            data += static_cast<char>(aiff ? u & 0xff : u >> 8);
        }
    }
    std::string file;
    const auto be32 = [&](std::uint32_t v) {
        for (int s = 24; s >= 0; s -= 8)
            file += static_cast<char>(v >> s & 0xff);
    };
    const auto le32 = [&](std::uint32_t v) {
        for (int s = 0; s <= 24; s += 8)
            file += static_cast<char>(v >> s & 0xff);
    };
    const auto size = static_cast<std::uint32_t>(data.size());
    if (aiff) {
        file += "FORM";
        // "AIFF", the COMM header and its 18 bytes, then 16 for the SSND header with its two zero
        // fields, then the samples.
        be32(4 + 8 + 18 + 16 + size);
        file += "AIFFCOMM";
        be32(18);
        // The explicit length matters: a literal starting with a zero byte would otherwise make an
        // empty string.
        file += std::string("\0\x02", 2);
        be32(frames);
        file += std::string("\0\x10", 2);
        // The rate as an 80-bit float: exponent 0x400E is 16383 + 15, and the top mantissa bits
        // 0xAC44 are 44100.
        file += std::string("\x40\x0E\xAC\x44\0\0\0\0\0\0", 10);
        file += "SSND";
        be32(8 + size);
        be32(0);
        be32(0);
    } else {
        file += "RIFF";
        le32(36 + size);
        file += "WAVEfmt ";
        le32(16);
        file += std::string("\x01\0\x02\0", 4);
        le32(44100);
        le32(44100 * 4);
        file += std::string("\x04\0\x10\0", 4);
        file += "data";
        le32(size);
    }
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // path is returned.
    std::ofstream(path, std::ios::binary) << file << data;
    return path;
}

std::map<std::string, std::string> readTags(const std::string& path) {
    std::map<std::string, std::string> tags;
    // Audio properties are skipped because only tags are read; a file TagLib cannot open gives an
    // empty map.
    TagLib::FileRef file(path.c_str(), /*readAudioProperties=*/false);
    if (file.isNull())
        return tags;
    for (const auto& [name, values] : file.file()->properties())
        if (!values.isEmpty())
            tags[name.to8Bit(true)] = values.front().to8Bit(true);
    return tags;
}

} // namespace testsupport
