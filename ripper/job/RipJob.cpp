/*
 * Turns a rip request into a list of encoder runs, making the album folders on the way but
 * starting no encoder itself. planRipJob checks the name style before it touches the disk, then
 * makes one folder per format, builds the arguments the MP3 runs share, plans the tracks once for
 * every format, and finally crosses tracks with formats. The order matters: missing folders are
 * noted before any is made, and a format's place in the format list is also its place in the
 * folder list. A failure leaves a phrase in the job's problem and no runs. The helpers around it
 * name folders and files and shape MusicBrainz's ids in two ways, as Vorbis comments and as lame
 * arguments.
 */
#include "ripper/job/RipJob.h"

#include "platform/core/Files.h"
#include "ripper/job/OutputFolders.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace ripper {
namespace {

// Searching backwards from position 0 can only match at the start, so this asks whether the last
// path component begins with a dot.
bool hidden(const std::string& entry) { return platform::lastPathComponent(entry).rfind('.', 0) == 0; }

// The folders from `folder` up that do not exist yet, outermost last.
std::vector<std::string> missingFolders(std::string folder) {
    std::vector<std::string> missing;
    // With only "/a" there, "/a/b/c" gives "/a/b/c", then "/a/b". The tests for "/", "." and the
    // empty string end the climb: the parent of "/" is "/" again, so without them a path could
    // loop for ever.
    while (!folder.empty() && folder != "/" && folder != "." && !platform::fileExists(folder)) {
        missing.push_back(folder);
        folder = std::filesystem::path(folder).parent_path().string();
    }
    return missing;
}

} // namespace

std::optional<platform::Phrase> nameStyleProblem(const std::string& style) {
    if (style.empty())
        return std::nullopt; // the default, "%d - %t.mp3"
    // One of the two is enough to tell tracks apart, so a style is refused only when it has
    // neither.
    if (style.find("%d") == std::string::npos && style.find("%t") == std::string::npos)
        return platform::phrase(PHRASE("RipJob",
                                       "The file-name style \u201c%1\u201d gives every track the same name, "
                                       "so each would replace the one before. Put %2 (the track number) or %3 "
                                       "(the title) in it."),
                                {style, "%d", "%t"});
    // A style without a dot gives an empty ending here, which the test below refuses like a wrong
    // one.
    std::string end = style.substr(style.rfind('.') == std::string::npos ? style.size() : style.rfind('.'));
    // Lower case lets ".MP3" pass as ".mp3". The parameter is an unsigned char because tolower is
    // undefined for the negative values a plain char may have in UTF-8 text.
    std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return std::tolower(c); });
    if (end != ".mp3" && end != ".flac" && end != ".opus")
        return platform::phrase(PHRASE("RipJob",
                                       "The file-name style \u201c%1\u201d does not end in \u201c.mp3\u201d (or "
                                       "\u201c.flac\u201d, \u201c.opus\u201d), so players would not know the "
                                       "files."),
                                {style});
    return std::nullopt;
}

std::string numberedName(const std::string& name, int n) {
    const auto dot = name.rfind('.');
    const std::string suffix = " (" + std::to_string(n) + ")";
    return dot == std::string::npos || dot == 0 ? name + suffix : name.substr(0, dot) + suffix + name.substr(dot);
}

namespace {

// The room lame leaves in its tag for what is added after it: the gains and an id take about 250
// bytes.
constexpr int tagRoomBytes = 1024;

// A track of the job as every format names and tags it.
struct PlannedTrack {
    // Also the input path each of the track's runs reads, whatever the format.
    std::string source;   // the track file
    // Unique within the job, as planRipJob numbers repeats; each format adds its own extension to
    // it.
    std::string fileName; // from the name style, without the format's extension
    // An empty artist means the album's artist applies.
    std::string title, artist;
    // The number on the disc, counted from 1, with 0 for the hidden track; it indexes the
    // request's per-track lists as number - 1.
    std::int32_t number = 0;
};

// The separator is left out while the text is still empty, so nothing leads the result: "a" and
// "b" with "/" give "a/b", and no values give "".
std::string joined(const std::vector<std::string>& values, const char* between) {
    std::string text;
    for (const auto& value : values)
        text += (text.empty() ? "" : between) + value;
    return text;
}

// MusicBrainz's ids of the album and of one track (none for a track it does not list), with the
// names players read them by: Vorbis comments and, for MP3, ID3 frames as lame's "--tv" takes them.
std::vector<std::pair<std::string, std::string>> albumIdComments(const MusicBrainzIds& ids) {
    // Ids that are not known stay in the list with empty values; albumIdFrames, by contrast,
    // leaves them out.
    std::vector<std::pair<std::string, std::string>> comments = {{"MUSICBRAINZ_ALBUMID", ids.release},
                                                                 {"MUSICBRAINZ_RELEASEGROUPID", ids.releaseGroup},
                                                                 {"BARCODE", ids.barcode},
                                                                 {"LABEL", ids.label},
                                                                 {"CATALOGNUMBER", ids.catalogNumber}};
    // Vorbis comments may repeat a name, so each artist gets a field of its own instead of one
    // joined value.
    for (const auto& artist : ids.albumArtists)
        comments.emplace_back("MUSICBRAINZ_ALBUMARTISTID", artist);
    return comments;
}

std::vector<std::pair<std::string, std::string>> trackIdComments(const MusicBrainzIds::Track* track) {
    if (!track)
        return {};
    // By the convention players follow, MUSICBRAINZ_TRACKID holds the recording's id, and the id
    // of the track on this release has the longer name.
    std::vector<std::pair<std::string, std::string>> comments = {{"MUSICBRAINZ_TRACKID", track->recording},
                                                                 {"MUSICBRAINZ_RELEASETRACKID", track->track}};
    for (const auto& artist : track->artists)
        comments.emplace_back("MUSICBRAINZ_ARTISTID", artist);
    return comments;
}

std::vector<std::string> albumIdFrames(const MusicBrainzIds& ids) {
    std::vector<std::string> arguments;
    // Adds the option and its value as two arguments, and nothing for an empty value, so no empty
    // frame is asked for. For TXXX the text before the second "=" is the frame's description:
    // "TXXX=BARCODE=123".
    const auto add = [&](const std::string& frame, const std::string& value) {
        if (!value.empty())
            arguments.insert(arguments.end(), {"--tv", frame + "=" + value});
    };
    add("TXXX=MusicBrainz Album Id", ids.release);
    add("TXXX=MusicBrainz Release Group Id", ids.releaseGroup);
    // Several artists share one frame with "/" between them, as a second TXXX frame with the same
    // description would not be a separate field in ID3v2.
    add("TXXX=MusicBrainz Album Artist Id", joined(ids.albumArtists, "/"));
    add("TXXX=BARCODE", ids.barcode);
    add("TPUB", ids.label);
    add("TXXX=CATALOGNUMBER", ids.catalogNumber);
    return arguments;
}

// The recording's id is not among these: planRipJob puts it in the run's recordingId, to be
// written after lame.
std::vector<std::string> trackIdFrames(const MusicBrainzIds::Track* track) {
    std::vector<std::string> arguments;
    if (track && !track->track.empty())
        arguments.insert(arguments.end(), {"--tv", "TXXX=MusicBrainz Release Track Id=" + track->track});
    if (track && !track->artists.empty())
        arguments.insert(arguments.end(), {"--tv", "TXXX=MusicBrainz Artist Id=" + joined(track->artists, "/")});
    return arguments;
}

// The album folder of one format: the job's folder as one format names it, with the format's
// name after it when the job writes several.
// A set of several discs shares one release folder: a later disc goes into the folder an earlier
// one made, unless files of this disc are there already (it is being ripped again).
std::optional<std::string> releaseFolder(const RipJobRequest& request, const RipJob& job, const std::string& label) {
    // None here means no folder can be shared, not an error; makeAlbumFolder then makes a new one.
    // The artist test also guards the album, since planRipJob sets both or neither.
    if (request.discTotal <= 1 || request.discNumber <= 0 || !job.artist)
        return std::nullopt;
    std::string parent = std::filesystem::path(request.outputDirectoryField).parent_path().string();
    if (parent.empty())
        parent = ".";
    // The name must be built just as makeAlbumFolder builds it for a new folder, or a later disc
    // would not find what an earlier one made. Only the plain name is looked for, not its numbered
    // variants.
    const std::string folder =
        request.nestedFolders
            ? platform::joinPath(platform::joinPath(parent, platform::safeFileName(*job.artist)),
                                 platform::safeFileName(*job.album + label))
            : platform::joinPath(parent, platform::safeFileName(*job.artist + " - " + *job.album + label));
    if (!platform::isDirectory(folder))
        return std::nullopt;
    // Two signs that disc 2 is there already: a name starting "2-", or one containing "(disc 2)",
    // which is what documentName appends. The dash and the closing bracket keep disc 1 from
    // matching disc 11's files.
    const std::string ours = std::to_string(request.discNumber) + "-",
                      image = "(disc " + std::to_string(request.discNumber) + ")";
    for (const auto& entry : platform::listDirectory(folder))
        if (entry.rfind(ours, 0) == 0 || entry.find(image) != std::string::npos)
            return std::nullopt;
    return folder;
}

// Gives the folder for one format, or none with `problem` filled in when it cannot be made.
std::optional<std::string> makeAlbumFolder(const RipJobRequest& request, const RipJob& job, AudioFormat format,
                                           bool several, platform::Phrase* problem) {
    // A single format needs no label. With several, it keeps their folders apart: "Artist - Album
    // (FLAC)".
    const std::string label = several ? " (" + formatLabel(format) + ")" : std::string();
    // Tried first, because the calls below never reuse an album folder: they would put a set's
    // second disc into a numbered one.
    if (auto shared = releaseFolder(request, job, label))
        return shared;
    // Without album information the output field's own last component names the folder; in the
    // other two cases the artist and album take that component's place.
    if (!job.artist)
        return createUniqueFolderAtPath(request.outputDirectoryField + label, std::nullopt, problem);
    if (request.nestedFolders)
        return createUniqueNestedFolderAtPath(request.outputDirectoryField, *job.artist, *job.album + label, problem);
    return createUniqueFolderAtPath(request.outputDirectoryField, *job.artist + " - " + *job.album + label, problem);
}

} // namespace

// With disc 2 of a set, "/Music/Artist - Album" gives "Artist - Album (disc 2)". discSuffix must
// be set before this is called; it is empty for a disc on its own.
std::string RipJob::documentName(const std::string& folder) const {
    return platform::lastPathComponent(folder) + discSuffix;
}

RipJob planRipJob(const RipJobRequest& request) {
    RipJob job;
    const auto& album = request.album;
    // A list too short to hold both artist and album counts as no album information, so wherever
    // the artist is set, the album can be read too.
    if (album && album->size() >= 2) {
        job.artist = (*album)[0];
        job.album = (*album)[1];
    }
    const bool haveAlbum = job.artist.has_value();
    const std::vector<AudioFormat> formats =
        request.formats.empty() ? std::vector<AudioFormat>{AudioFormat::Mp3} : request.formats;
    // False only when one gapless MP3 run is all that is asked for. Then no file gets its name
    // from the style, and a bad style need not stop the job.
    const bool perTrackOnly = !request.singleTrack || formats != std::vector<AudioFormat>{AudioFormat::Mp3};
    if (haveAlbum && perTrackOnly)
        if (auto problem = nameStyleProblem(request.options.nameStyle)) {
            job.problem = *problem;
            return job;
        }
    // The artist folder (nested folders) may be there already; what is not is made by the job.
    const std::string parent = std::filesystem::path(request.outputDirectoryField).parent_path().string();
    // This has to come before the loop below: once the album folders are made, their parents exist
    // and could no longer be told from those that were there before.
    const auto before = missingFolders(
        haveAlbum && request.nestedFolders ? platform::joinPath(parent, platform::safeFileName(*job.artist)) : parent);
    job.createdFolders.assign(before.begin(), before.end());
    for (const auto format : formats) {
        const auto folder = makeAlbumFolder(request, job, format, formats.size() > 1, &job.problem);
        if (!folder) {
            // Formats before the failing one already have folders in the list; it is emptied so
            // that a failed job offers no folder to write into.
            job.outputFolders.clear();
            return job;
        }
        // One entry per format, in the same order, which lets the code below look up a format's
        // folder by its index.
        job.outputFolders.push_back(*folder);
        job.createdFolders.push_back(*folder);
    }
    job.outputFolder = job.outputFolders.front();
    // Set only after the folders are made, since discs of a set share a folder whose name must not
    // carry the disc's number, but before documentName is used for the image.
    if (request.discTotal > 1 && request.discNumber > 0)
        job.discSuffix = " (disc " + std::to_string(request.discNumber) + ")";
    if (const auto image = std::find(formats.begin(), formats.end(), AudioFormat::Image); image != formats.end()) {
        const std::string& folder = job.outputFolders[static_cast<std::size_t>(image - formats.begin())];
        job.image = platform::joinPath(folder, job.documentName(folder) + ".flac");
    }
    AlbumTagExtras extras;
    // One track with its own artist is enough. For formats other than MP3 this also decides
    // whether the album artist is written.
    extras.tracksHaveOwnArtists = std::any_of(request.trackArtists.begin(), request.trackArtists.end(),
                                              [](const std::string& a) { return !a.empty(); });
    extras.discNumber = request.discNumber;
    extras.discTotal = request.discTotal;
    extras.discSubtitle = request.discSubtitle;
    auto common = loadCLArguments(request.options, job.artist, job.album, request.year, request.genre, extras);
    // Without this padding, adding tags after encoding could outgrow the tag and force the audio
    // behind it to be moved.
    if (request.tagsAfterEncoding && request.options.addID3Tags)
        common.insert(common.end(), {"--pad-id3v2-size", std::to_string(tagRoomBytes)});
    if (request.options.addID3Tags && !request.picture.empty())
        common.insert(common.end(), {"--ti", request.picture});
    // The disc's own catalogue number stands in for a barcode MusicBrainz did not give.
    MusicBrainzIds albumIds = request.ids;
    // Changes the copy only; both the MP3 frames and the other formats' comments are made from it,
    // so they agree on the barcode.
    if (albumIds.barcode.empty())
        albumIds.barcode = request.mcn;
    if (request.options.addID3Tags) {
        const auto frames = albumIdFrames(albumIds);
        common.insert(common.end(), frames.begin(), frames.end());
    }

    std::vector<PlannedTrack> tracks;
    std::int32_t position = 0;
    for (const std::string& entry : request.trackList) {
        if (hidden(entry))
            continue;
        // A track takes the number of its name ("3 Audio Track.aiff" is track 3, whichever
        // tracks are chosen), else its place among the tracks; hidden entries such as the table
        // of contents do not count, or every track would get the next one's number and title.
        ++position;
        PlannedTrack track;
        track.source = platform::joinPath(request.cdPath, entry);
        // The audio a disc hides before track 1 is track 0, whatever its place among the chosen.
        const bool hiddenTrack = entry == hiddenTrackName;
        track.number = hiddenTrack ? 0 : trackNumberOfName(entry);
        // Zero from a name means it carries no number. The hidden track is kept out, or its true 0
        // would be replaced by its place.
        if (track.number == 0 && !hiddenTrack)
            track.number = position;
        const auto n = static_cast<std::size_t>(track.number);
        // The first two album entries are artist and album, so track 3's title is entry 4, and the
        // list must have at least five entries for it to be used. Otherwise the title is the
        // file's name without its extension.
        track.title = hiddenTrack                                              ? std::string(hiddenTrackTitle)
                      : haveAlbum && track.number > 0 && n + 1 < album->size() ? (*album)[n + 1]
                                                                               : platform::withoutExtension(entry);
        // The style's own extension is dropped so that each format can add its own to the same
        // name.
        track.fileName = haveAlbum ? platform::withoutExtension(createOutputFilenameWithFormat(
                                         request.options, request.options.nameStyle, track.number, track.title,
                                         job.artist, job.album, request.discNumber, request.discTotal))
                                   : platform::withoutExtension(entry);
        if (haveAlbum && track.number > 0 && n <= request.trackArtists.size())
            track.artist = request.trackArtists[n - 1];
        // Two tracks of one name (two "Intro"s) get numbered names, in track order.
        const std::string plain = track.fileName;
        // Each numbered candidate is tested too, not just the plain name: after "Intro" and "Intro
        // (2)", another "Intro" becomes "Intro (3)". Testing before the formats are split keeps a
        // track's name the same in every folder.
        for (int k = 2; std::any_of(tracks.begin(), tracks.end(),
                                    [&](const PlannedTrack& t) { return t.fileName == track.fileName; });
             ++k)
            track.fileName = plain + " (" + std::to_string(k) + ")";
        job.titles[track.number] = track.title;
        tracks.push_back(std::move(track));
    }
    // The album information counts the disc's tracks.
    const auto total = haveAlbum ? static_cast<std::int32_t>(album->size() - 2) : 0;
    // Kept in the order of `tracks`, because the tag call below gets a track's place in this list,
    // k + 1, along with it.
    std::vector<std::string> trackNames;
    for (const auto& track : tracks)
        trackNames.push_back(track.title);

    for (std::size_t k = 0; k < tracks.size(); ++k)
        for (std::size_t f = 0; f < formats.size(); ++f) {
            const AudioFormat format = formats[f];
            // Neither gets a run per track: gapless MP3 has one run for all tracks, added at the
            // end, and the image has only its path set above.
            if ((format == AudioFormat::Mp3 && request.singleTrack) || format == AudioFormat::Image)
                continue;
            const std::string& folder = job.outputFolders[f];
            const std::string destination = platform::joinPath(folder, tracks[k].fileName + formatExtension(format));
            // "03 Song.flac" is first written as ".03 Song.flac.part". Being in the same folder,
            // it can take its final name by a rename, without a copy.
            const std::string temporary =
                platform::joinPath(folder, "." + platform::lastPathComponent(destination) + ".part");
            RipRun run{format, {}, folder, tracks[k].title, tracks[k].source, destination, temporary, {}};
            const auto n = static_cast<std::size_t>(tracks[k].number);
            // Points into the request, so it holds only during this call. Track 0 and numbers
            // beyond the list have no ids.
            const MusicBrainzIds::Track* ids = haveAlbum && tracks[k].number > 0 && n <= request.ids.tracks.size()
                                                   ? &request.ids.tracks[n - 1]
                                                   : nullptr;
            // The list may be shorter than the disc, or empty: a track without an entry counts as
            // having no ISRC. The pre-emphasis list is read the same way.
            const std::string isrc =
                tracks[k].number > 0 && n <= request.isrcs.size() ? request.isrcs[n - 1] : std::string();
            const bool preEmphasis =
                tracks[k].number > 0 && n <= request.preEmphasis.size() && request.preEmphasis[n - 1];
            if (format == AudioFormat::Mp3) {
                auto tags = loadID3TrackTagArgumentsforCurrentTrack(request.options, {tracks[k].source, destination},
                                                                    trackNames, static_cast<std::int32_t>(k + 1), total,
                                                                    tracks[k].artist);
                if (tracks[k].number == 0) // the hidden track has no number among the disc's
                    for (auto at = tags.begin(); at != tags.end(); ++at)
                        if (*at == "--tn" && at + 1 != tags.end()) {
                            // Removes the option together with its value, since a value left alone
                            // would be taken for another argument. The erase invalidates `at`, so
                            // the loop must end here.
                            tags.erase(at, at + 2);
                            break;
                        }
                if (request.options.addID3Tags) {
                    const auto frames = trackIdFrames(ids);
                    tags.insert(tags.end(), frames.begin(), frames.end());
                    if (!isrc.empty())
                        tags.insert(tags.end(), {"--tv", "TSRC=" + isrc});
                    if (preEmphasis)
                        tags.insert(tags.end(), {"--tv", "TXXX=PREEMPHASIS=1"});
                    // Set only when tags are wanted; otherwise it stays empty.
                    if (ids)
                        run.recordingId = ids->recording;
                }
                run.arguments = perTrackRunArguments(common, tracks[k].source, temporary, tags);
            } else {
                // Left unset when tags are off, which is distinct from a set of empty tags; the
                // picture is then withheld as well.
                std::optional<TrackTags> tags;
                if (request.options.addID3Tags) {
                    tags = TrackTags{};
                    tags->title = tracks[k].title;
                    // Falls back to the album's artist, or to nothing when there is no album
                    // information.
                    tags->artist = tracks[k].artist.empty() ? job.artist.value_or("") : tracks[k].artist;
                    tags->album = job.album.value_or("");
                    if (extras.tracksHaveOwnArtists)
                        tags->albumArtist = job.artist.value_or("");
                    tags->year = request.year;
                    tags->genre = request.genre;
                    tags->number = tracks[k].number;
                    // A total smaller than the track's number would make no sense: with 12 titles,
                    // track 5 gets 12, while track 13 and the hidden track get 0.
                    tags->total = tracks[k].number > 0 && total >= tracks[k].number ? total : 0;
                    // Both must be known, so no file gets half of a pair such as "disc 2 of 0".
                    if (request.discNumber > 0 && request.discTotal > 0) {
                        tags->discNumber = request.discNumber;
                        tags->discTotal = request.discTotal;
                        tags->discSubtitle = request.discSubtitle;
                    }
                    tags->extra = albumIdComments(albumIds);
                    const auto trackIds = trackIdComments(ids);
                    tags->extra.insert(tags->extra.end(), trackIds.begin(), trackIds.end());
                    if (!isrc.empty())
                        tags->extra.emplace_back("ISRC", isrc);
                    if (preEmphasis)
                        tags->extra.emplace_back("PREEMPHASIS", "1");
                }
                run.arguments = formatRunArguments(format, request.quality, tracks[k].source, temporary, tags,
                                                   tags ? request.picture : std::string());
            }
            job.runs.push_back(std::move(run));
        }

    // The gapless run comes last, after every per-track run of the other formats.
    if (request.singleTrack && std::find(formats.begin(), formats.end(), AudioFormat::Mp3) != formats.end()) {
        std::vector<std::string> paths;
        for (const auto& track : tracks)
            paths.push_back(track.source);
        // With no visible tracks there is nothing to join, so the job is returned without a
        // gapless run.
        if (paths.empty())
            return job;
        const auto f =
            static_cast<std::size_t>(std::find(formats.begin(), formats.end(), AudioFormat::Mp3) - formats.begin());
        const std::string& folder = job.outputFolders[f];
        // The status line names the album here, or the CD folder when there is no album
        // information.
        const std::string name = job.album.value_or(platform::lastPathComponent(request.cdPath));
        const std::string temporary = platform::joinPath(folder, ".discwell-gapless.part");
        // The source stays empty because the inputs are all in the arguments. The destination is
        // the album folder itself, as this run's temporary is a folder and not a single file.
        job.runs.push_back(
            {AudioFormat::Mp3, gaplessRunArguments(common, paths, temporary), folder, name, {}, folder, temporary, {}});
    }
    return job;
}

} // namespace ripper
