// Fields added to files the real encoders wrote: read back by other programs (metaflac, ffprobe,
// TagLib), the audio still decoding cleanly, fields of the same name replaced, tags another
// program wrote kept, and what does not fit in the room the encoder left written all the same.
#include "ripper/job/TagEditing.h"
#include "ripper/job/AudioFormats.h"
#include "tests/support/Audio.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace ripper;
using testsupport::runProcess;

namespace {

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string probe(const std::string& path) {
    const auto r = runProcess(
        {"/usr/bin/ffprobe", "-v", "error", "-show_entries", "format_tags:stream_tags", "-of", "flat", path}, {});
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
}

// Encodes the tone with a real encoder and these arguments; the file's path.
std::string encode(const std::string& folder, const std::string& name, std::vector<std::string> arguments) {
    const std::string source = testsupport::writeTone(folder + "/tone.aiff", 0.5, 3, true);
    const std::string out = folder + "/" + name;
    for (auto& argument : arguments) {
        if (argument == "IN")
            argument = source;
        else if (argument == "OUT")
            argument = out;
    }
    const auto r = runProcess(arguments, {});
    EXPECT_EQ(r.status, 0) << r.err;
    return out;
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// A real PNG made by ffmpeg: plain, or of noise (about 200 kB, so that Opus's header spans pages).
std::string picture(const std::string& path, bool noise) {
    const auto r =
        runProcess({"/usr/bin/ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                    noise ? "nullsrc=s=256x256,geq=random(1)*255:random(2)*255:random(3)*255" : "color=red:s=8x8",
                    "-frames:v", "1", path},
                   {});
    EXPECT_EQ(r.status, 0) << r.err;
    return path;
}

const TagFields gains = {{"REPLAYGAIN_TRACK_GAIN", "-6.51 dB"}, {"REPLAYGAIN_TRACK_PEAK", "0.988235"}};
const TagFields newGains = {{"replaygain_track_gain", "-1.00 dB"}, {"REPLAYGAIN_TRACK_PEAK", "0.500000"}};

TEST(TagEditing, FlacCommentsAreSetAndGrowBeyondThePadding) {
    testsupport::TempDir dir;
    const std::string flac = encode(dir.path(), "t.flac",
                                    {"/usr/bin/flac", "-s", "-f", "-T", "TITLE=Звёзды",
                                     "--picture=" + picture(dir.file("p.png"), false), "-o", "OUT", "IN"});
    EXPECT_EQ(setFlacComments(flac, gains), std::nullopt);
    EXPECT_EQ(setFlacComments(flac, newGains), std::nullopt) << "set again: replaced";
    const auto list = runProcess({"/usr/bin/metaflac", "--export-tags-to=-", flac}, {});
    std::vector<std::string> lines;
    std::istringstream in(list.out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{"REPLAYGAIN_TRACK_GAIN=-1.00 dB", "REPLAYGAIN_TRACK_PEAK=0.500000",
                                               "TITLE=Звёзды"}));
    EXPECT_EQ(runProcess({"/usr/bin/flac", "-s", "-t", flac}, {}).status, 0) << "the file no longer decodes";
    const auto blocks = runProcess({"/usr/bin/metaflac", "--list", "--block-type=PICTURE", flac}, {});
    EXPECT_NE(blocks.out.find("type: 6 (PICTURE)"), std::string::npos) << "the picture block was lost";

    // Written without tags or padding: the comments and a cover far larger than any padding are
    // written all the same, and the audio still decodes.
    const std::string bare =
        encode(dir.path(), "bare.flac", {"/usr/bin/flac", "-s", "-f", "--no-padding", "-o", "OUT", "IN"});
    const Picture cover{contents(picture(dir.file("cover.png"), true)), "image/png"};
    ASSERT_GT(cover.bytes.size(), 100000u);
    EXPECT_EQ(setFlacComments(bare, gains, &cover), std::nullopt);
    EXPECT_NE(probe(bare).find("REPLAYGAIN_TRACK_GAIN=\"-6.51 dB\""), std::string::npos);
    EXPECT_EQ(runProcess({"/usr/bin/flac", "-s", "-t", bare}, {}).status, 0) << "the file no longer decodes";
    const auto exported = runProcess({"/usr/bin/metaflac", "--export-picture-to=-", bare}, {});
    EXPECT_TRUE(exported.out == cover.bytes) << "not the cover given";
    EXPECT_EQ(testsupport::readTags(bare).at("REPLAYGAIN_TRACK_PEAK"), "0.988235") << "TagLib reads it back";
    // Tags off but padding there: a comment block is made in it.
    const std::string untagged = encode(dir.path(), "untagged.flac", {"/usr/bin/flac", "-s", "-f", "-o", "OUT", "IN"});
    EXPECT_EQ(setFlacComments(untagged, gains), std::nullopt);
    EXPECT_NE(probe(untagged).find("REPLAYGAIN_TRACK_GAIN=\"-6.51 dB\""), std::string::npos);

    // A small file as a job's encoder writes it: the gains go into its padding, in place (the
    // audio is not written again), as they do into a large one.
    std::vector<std::string> job = formatRunArguments(AudioFormat::Flac, {}, "IN", "OUT", std::nullopt, {});
    job.insert(job.begin(), {"/usr/bin/flac", "-s"});
    const std::string small = encode(dir.path(), "small.flac", job);
    const auto before = std::filesystem::file_size(small);
    ASSERT_LT(before, 800000u) << "a file whose 8 KB of flac's padding TagLib would cut";
    EXPECT_EQ(writeFinishingTags(small, AudioFormat::Flac, {Gain{-20.5, 0.5}, Gain{-21, 0.6}, {}, {}}), std::nullopt);
    EXPECT_EQ(std::filesystem::file_size(small), before) << "the file was written anew";
    EXPECT_NE(probe(small).find("REPLAYGAIN_ALBUM_GAIN"), std::string::npos);
}

TEST(TagEditing, OpusCommentsAreSetAndTheirPagesRewrittenWhenTheyGrow) {
    testsupport::TempDir dir;
    const std::string opus =
        encode(dir.path(), "t.opus", {"/usr/bin/opusenc", "--quiet", "--comment", "TITLE=Звёзды", "IN", "OUT"});
    const TagFields r128 = {{"R128_TRACK_GAIN", "-1280"}, {"R128_ALBUM_GAIN", "-1200"}};
    EXPECT_EQ(setOpusComments(opus, r128), std::nullopt);
    EXPECT_EQ(setOpusComments(opus, {{"R128_TRACK_GAIN", "-1300"}}), std::nullopt);
    const std::string tags = probe(opus);
    EXPECT_NE(tags.find("TITLE=\"Звёзды\""), std::string::npos) << tags;
    EXPECT_NE(tags.find("R128_TRACK_GAIN=\"-1300\""), std::string::npos) << tags;
    EXPECT_NE(tags.find("R128_ALBUM_GAIN=\"-1200\""), std::string::npos) << tags;
    EXPECT_EQ(count(tags, "R128_TRACK_GAIN"), 1u) << tags;
    EXPECT_EQ(testsupport::decodeErrors(opus), "") << "a page checksum is wrong";
    const auto info = runProcess({"/usr/bin/opusinfo", opus}, {});
    EXPECT_EQ(info.err.find("WARNING"), std::string::npos) << info.err;

    // With its picture the header spans several pages, each of which gets its checksum anew.
    const std::string cover = picture(dir.file("cover.png"), true);
    ASSERT_GT(contents(cover).size(), 100000u);
    const std::string large =
        encode(dir.path(), "large.opus", {"/usr/bin/opusenc", "--quiet", "--picture", cover, "IN", "OUT"});
    EXPECT_EQ(setOpusComments(large, r128), std::nullopt);
    EXPECT_NE(probe(large).find("R128_ALBUM_GAIN=\"-1200\""), std::string::npos);
    EXPECT_EQ(testsupport::decodeErrors(large), "");

    // No padding left, and a cover larger than a page: the header grows over pages of its own.
    const std::string tight =
        encode(dir.path(), "tight.opus", {"/usr/bin/opusenc", "--quiet", "--padding", "0", "IN", "OUT"});
    const Picture png{contents(cover), "image/png"};
    EXPECT_EQ(setOpusComments(tight, r128, &png), std::nullopt);
    EXPECT_EQ(testsupport::readTags(tight).at("R128_TRACK_GAIN"), "-1280");
    EXPECT_EQ(testsupport::decodeErrors(tight), "") << "a page checksum is wrong";
    const auto tightInfo = runProcess({"/usr/bin/opusinfo", tight}, {});
    EXPECT_EQ(tightInfo.err.find("WARNING"), std::string::npos) << tightInfo.err;
    EXPECT_TRUE(setOpusComments(dir.file("tone.aiff"), r128)) << "not Ogg at all";
}

TEST(TagEditing, Id3FramesAreSetAndTheTagGrowsWhenItMust) {
    testsupport::TempDir dir;
    const std::string mp3 = encode(dir.path(), "t.mp3",
                                   {"/usr/bin/lame", "--quiet", "-b", "128", "--add-id3v2", "--id3v2-utf16",
                                    "--pad-id3v2-size", "1024", "--tt", "Звёзды", "IN", "OUT"});
    EXPECT_EQ(setId3Frames(mp3, gains, {{"http://musicbrainz.org", "0f1e2d3c-aaaa-bbbb-cccc-000000000001"}}),
              std::nullopt);
    EXPECT_EQ(setId3Frames(mp3, {{"REPLAYGAIN_TRACK_GAIN", "-1.00 dB"}, {"MusicBrainz Album Id", "Ünï"}}),
              std::nullopt);
    const std::string tags = probe(mp3);
    EXPECT_NE(tags.find("title=\"Звёзды\""), std::string::npos) << tags;
    EXPECT_NE(tags.find("REPLAYGAIN_TRACK_GAIN=\"-1.00 dB\""), std::string::npos) << tags;
    EXPECT_EQ(count(tags, "REPLAYGAIN_TRACK_GAIN"), 1u) << tags;
    EXPECT_NE(tags.find("REPLAYGAIN_TRACK_PEAK=\"0.988235\""), std::string::npos) << tags;
    EXPECT_NE(tags.find("MusicBrainz_Album_Id=\"Ünï\""), std::string::npos) << tags;
    const std::string bytes = contents(mp3);
    EXPECT_NE(bytes.find(std::string("UFID") + std::string("\0\0\0\x3b\0\0http://musicbrainz.org\0", 29) +
                         "0f1e2d3c-aaaa-bbbb-cccc-000000000001"),
              std::string::npos);
    EXPECT_EQ(bytes.substr(0, 4), std::string("ID3\x04", 4)) << "written as ID3v2.4";
    EXPECT_EQ(testsupport::decodeErrors(mp3), "");

    // A tag with no room, and a comment another program wrote: the frames and a large cover are
    // written, the comment stays, the audio decodes.
    const std::string tight = encode(dir.path(), "tight.mp3",
                                     {"/usr/bin/lame", "--quiet", "-b", "128", "--add-id3v2", "--tt", "x", "--tc",
                                      "from another program", "IN", "OUT"});
    const Picture cover{contents(picture(dir.file("cover.png"), true)), "image/png"};
    EXPECT_EQ(setId3Frames(tight, gains, {}, &cover), std::nullopt);
    const auto read = testsupport::readTags(tight);
    EXPECT_EQ(read.at("REPLAYGAIN_TRACK_GAIN"), "-6.51 dB");
    EXPECT_EQ(read.at("COMMENT"), "from another program");
    EXPECT_EQ(read.at("TITLE"), "x");
    EXPECT_EQ(testsupport::decodeErrors(tight), "");
    const std::string extracted = dir.file("extracted.png");
    ASSERT_EQ(
        runProcess({"/usr/bin/ffmpeg", "-v", "error", "-y", "-i", tight, "-an", "-c:v", "copy", extracted}, {}).status,
        0);
    EXPECT_TRUE(contents(extracted) == cover.bytes) << "not the cover given";
    EXPECT_TRUE(setId3Frames(dir.file("tone.aiff"), gains)) << "not an MP3 file";
}

} // namespace
