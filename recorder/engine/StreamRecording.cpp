// The read loop of Stream: audio blocks of `metaint` bytes, each followed by a length byte and a
// metadata block. A non-empty metadata block with a title is a title change; the cut planner
// decides where the songs really change, around it. Songs are written into the station's
// "incomplete" folder and move into the station's folder when finished; the first song of a
// connection and a song cut short by a lost connection are partial and stay where they are.
#include "recorder/engine/SongTag.h"
#include "recorder/engine/Stream.h"

#include "platform/core/Exception.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "recorder/engine/CutPlanner.h"
#include "recorder/engine/Hls.h"
#include "recorder/engine/OggPages.h"
#include "recorder/engine/RecordingErrors.h"
#include "recorder/engine/StationTitle.h"

#include "platform/core/Url.h"
#include "platform/core/Version.h"

#include <cstdlib>

namespace recorder {
namespace {

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

} // namespace

bool Stream::readBlock(std::size_t n, net::Bytes& out) {
    const double stall = stall_;
    out.clear();
    try {
        // A receive that gets nothing while the connection stands has waited out the stall
        // limit (the socket's receive time limit).
        while (socket_->buffer().length() < n && socket_->isConnected()) {
            if (socket_->fillBuffer() > 0)
                continue;
            if (!socket_->isConnected() || stopRequested())
                break; // the station closed, or a stop shut the connection
            throw ConnectionLost(stalledText(stall));
        }
    } catch (const net::SocketError& e) {
        if (!e.isConnectionFailure() || stopRequested())
            throw;
        throw ConnectionLost(connectionFailureText(e));
    }
    const auto& buffer = socket_->buffer();
    const std::size_t available = std::min(n, buffer.length());
    if (auto block = socket_->readData(static_cast<std::int32_t>(available)))
        out = std::move(*block);
    return out.size() == n;
}

void Stream::writeAudio(const std::uint8_t* bytes, std::size_t length) {
    if (length == 0)
        return;
    if (const auto error = file_->write(bytes, length))
        throw FileFailure(error, folderOf(file_->path()));
    songAudioBytes_ += length;
    std::lock_guard lock(mutex_);
    file_->setBytes(file_->bytes() + length);
    touch(*file_);
}

void Stream::finishSong(bool partial) {
    file_->close();
    std::lock_guard lock(mutex_);
    if (!partial && !file_->isFirst()) {
        // Adverts and jingles go apart, into the station's "skipped" folder; a length that is not
        // known yet skips nothing.
        const double seconds = songSeconds_ ? *songSeconds_
                               : audioRate_ ? static_cast<double>(songAudioBytes_) / audioRate_
                                            : 1e9;
        std::string folder = file_->finishedFolder();
        if (std::string reason = skipReason(skipRules_, file_->title(), seconds); !reason.empty()) {
            folder = platform::joinPath(folder, skippedFolderName);
            platform::createDirectory(folder);
            file_->setSkipped(std::move(reason));
        }
        if (const auto error = file_->moveTo(folder))
            throw FileFailure(error, folder);
        file_->setIsIncomplete(false);
    }
    file_->setIsCurrent(false);
    touch(*file_);
    file_.reset();
}

void Stream::startSong(const std::string& title) {
    const bool first = file_ == nullptr;
    if (!first)
        finishSong();
    // A station renamed while it records puts its new songs in the folder of its new name.
    if (descriptor_->objectForKey("stationName") != folderName())
        createDirectories();
    std::string folder, finished;
    {
        std::lock_guard lock(mutex_);
        folder = incompleteDir_;
        finished = fileDir_;
    }
    std::shared_ptr<File> song;
    songSeconds_.reset();
    if (const auto error = File::create(folder, title, &song, songExtension_))
        throw FileFailure(error, folder);
    std::unique_lock lock(mutex_);
    song->setIsFirst(first);
    song->setIsCurrent(true);
    song->setIsIncomplete(true);
    song->setFinishedFolder(finished);
    touch(*song);
    files_.push_back(song);
    file_ = std::move(song);
    // An Ogg file names its song in its own comment header; a tag before it would make it invalid.
    const bool tags = writesTags_ && audioKind_ != AudioKind::Ogg;
    lock.unlock();
    // The tag goes first; after it, the bytes are what the station sent.
    if (tags) {
        const std::string tag = id3v2Tag({title, descriptor_->objectForKey("stationName").value_or(""), todaysDate(),
                                          descriptor_->objectForKey("serverURL").value_or(""), pictureFor(title)});
        writeAudio(reinterpret_cast<const std::uint8_t*>(tag.data()), tag.size());
    }
    songAudioBytes_ = 0;
}

namespace {

std::uint32_t announcedBytesPerSecond(const StationDescriptor& descriptor) {
    const auto announced = descriptor.objectForKey("stationBitRate");
    const auto kbps = announced ? std::strtoul(announced->c_str(), nullptr, 10) : 0ul;
    return kbps > 0 && kbps <= 1000 ? static_cast<std::uint32_t>(kbps * 125) : 0;
}

} // namespace

CutPlanner Stream::songPlanner(CutPlanner::Frames frames, bool& writeFailed) {
    double before = 0, after = 0;
    {
        std::lock_guard lock(mutex_);
        before = cutBefore_;
        after = cutAfter_;
    }
    // A song's length is its audio at the rate the first frames of the connection tell.
    audioRate_ = 0;
    rateProbe_.clear();
    return CutPlanner(
        [this, &writeFailed](const std::uint8_t* bytes, std::size_t length) {
            writeFailed = true;
            writeAudio(bytes, length);
            writeFailed = false;
        },
        [this, &writeFailed](const std::string& title) {
            writeFailed = true;
            startSong(title);
            writeFailed = false;
        },
        before, after, announcedBytesPerSecond(*descriptor_), frames);
}

void Stream::feed(CutPlanner& planner, const std::uint8_t* bytes, std::size_t length) {
    if (!audioRate_ && length > 0) {
        rateProbe_.insert(rateProbe_.end(), bytes, bytes + length);
        const auto frames = audioKind_ == AudioKind::Mp3 ? CutPlanner::Frames::Mpeg : CutPlanner::Frames::Adts;
        if (const auto rate = measuredBytesPerSecond(rateProbe_.data(), rateProbe_.size(), frames)) {
            audioRate_ = *rate ? *rate : announcedBytesPerSecond(*descriptor_);
            rateProbe_ = {};
        }
    }
    planner.addAudio(bytes, length);
}

void Stream::setNotice(const std::string& notice) {
    platform::log("*** " + notice);
    std::lock_guard lock(mutex_);
    notice_ = notice;
    ++changes_;
}

namespace {

// A song's picture is small; a station's image server that is slow gets no say in the recording.
const platform::FetchLimits pictureLimits{std::chrono::milliseconds(1500), std::chrono::seconds(2), 512 << 10};
constexpr std::size_t picturesKept = 8;

} // namespace

void Stream::rememberPicture(const std::string& title, const std::string& address) {
    {
        std::lock_guard lock(mutex_);
        if (!writesTags_)
            return;
    }
    if (pictureAddresses_.size() >= picturesKept)
        pictureAddresses_.clear();
    pictureAddresses_[title] = address;
    if (pictures_.count(address))
        return; // fetched once
    if (pictures_.size() >= picturesKept)
        pictures_.clear();
    platform::HttpRequest request;
    request.url = address;
    request.userAgent = std::string("Aircask ") + platform::aircaskVersion;
    request.limits = pictureLimits;
    request.cancelled = [this] { return stopRequested(); };
    const auto response = platform::fetch(request);
    const bool image = response.answered && response.status == 200 && !imageType(response.body).empty();
    if (!image)
        platform::log("*** The song's picture at " + address + " could not be had: " +
                      (response.answered ? "HTTP status " + std::to_string(response.status) + " or not an image"
                                         : response.error));
    pictures_[address] = image ? response.body : std::string();
}

std::string Stream::pictureFor(const std::string& title) const {
    const auto address = pictureAddresses_.find(title);
    if (address == pictureAddresses_.end())
        return {};
    const auto picture = pictures_.find(address->second);
    return picture == pictures_.end() ? std::string() : picture->second;
}

void Stream::readThroughPlanner(CutPlanner& planner, const bool& writeFailed, const std::function<void()>& lastAudio,
                                const std::function<void()>& readLoop) {
    try {
        readLoop();
    } catch (const ConnectionLost&) {
        // What arrived, and what was held back, is audio the station did send: it goes into
        // its songs, and the song it cut short stays partial.
        lastAudio();
        planner.finish();
        if (file_)
            finishSong(/*partial=*/true);
        throw;
    } catch (...) {
        // After any other failure the audio held back is still written, unless writing is what failed.
        if (!writeFailed && planner.hasSong()) {
            try {
                lastAudio();
                planner.finish();
            } catch (const std::exception& e) {
                platform::log(std::string("*** Stream, the audio held back could not be written: ") + e.what());
            }
        }
        throw;
    }
    lastAudio();
    planner.finish();
}

void Stream::readStream(OverlapTrimmer& trimmer, bool& recorded) {
    bool writeFailed = false;
    CutPlanner planner =
        songPlanner(audioKind_ == AudioKind::Aac ? CutPlanner::Frames::Adts : CutPlanner::Frames::Mpeg, writeFailed);
    const auto feed = [&](std::string_view audio) {
        this->feed(planner, reinterpret_cast<const std::uint8_t*>(audio.data()), audio.size());
    };

    setState(Recording);
    net::Bytes audio, metadata;
    readThroughPlanner(
        planner, writeFailed, [&] { feed(trimmer.flush()); },
        [&] {
            while (!stopRequested()) {
                const bool whole = readBlock(static_cast<std::size_t>(metaint_), audio);
                if (!audio.empty())
                    recorded = recorded || planner.hasSong();
                feed(trimmer.pass(audio.data(), audio.size()));
                if (!whole) {
                    if (stopRequested())
                        break;
                    throw ConnectionLost(stationClosedText);
                }
                if (!readBlock(1, metadata))
                    continue; // the loop ends on the stop, or fails on the next read
                const std::int32_t metaLength = metadata[0] * 16;
                if (metaLength == 0) {
                    if (!planner.hasSong())
                        fail(StationError::Kind::NoSongTitles, "Station does not send song titles");
                    continue;
                }
                if (!readBlock(static_cast<std::size_t>(metaLength), metadata))
                    continue;
                const StationTitle read = titleFromMetadata(
                    std::string_view(reinterpret_cast<const char*>(metadata.data()), metadata.size()));
                const std::string& title = read.text;
                if (!title.empty() && !read.pictureAddress.empty())
                    rememberPicture(title, read.pictureAddress);
                if (!title.empty())
                    planner.titleChanged(title);
                else if (!planner.hasSong()) // a blank first title: the song is the station's for now
                    planner.titleChanged(descriptor_->objectForKey("stationName").value_or(host_));
                // A blank title later (ads, jingles) keeps the current song going.
                recorded = recorded || planner.hasSong();
            }
        });
}

void Stream::readOggStream(bool& recorded) {
    setState(Recording);
    OggPageReader reader;
    std::optional<OggLinkHeaders> headers; // while a link's header pages come
    std::vector<OggPage> pending;          // the link's pages until its headers are whole
    std::size_t pendingBytes = 0;
    bool afterFirstPage = false; // the page before was a link's first (grouped streams begin together)
    bool linkSeen = false;       // a link has begun on this connection
    std::uint32_t rate = 0, preSkip = 0;
    std::int64_t lastGranule = -1;

    // Pages for the current file are gathered and written together, once per read.
    std::vector<std::uint8_t> batch;
    const auto flush = [&] {
        writeAudio(batch.data(), batch.size());
        batch.clear();
    };
    const auto writePage = [&](const OggPage& page) {
        batch.insert(batch.end(), page.bytes.begin(), page.bytes.end());
        if (oggLastPage_ && oggLastPage_->first == page.serial)
            oggLastPage_->second = std::max(oggLastPage_->second, page.sequence);
        else
            oggLastPage_ = std::pair(page.serial, page.sequence);
        if (page.granule >= 0 && rate > 0) {
            lastGranule = std::max(lastGranule, page.granule);
            songSeconds_ = static_cast<double>(std::max<std::int64_t>(0, lastGranule - preSkip)) / rate;
        }
    };
    // The link's headers are whole (or never will be): its song begins, the song before ends.
    const auto beginSong = [&] {
        std::string title = headers ? headers->title() : std::string();
        if (title.empty())
            title = descriptor_->objectForKey("stationName").value_or(host_);
        songExtension_ = headers && headers->codec() == OggCodec::Opus ? ".opus" : ".ogg";
        flush();
        startSong(title);
        rate = headers ? headers->granuleRate() : 0;
        preSkip = headers ? headers->preSkip() : 0;
        lastGranule = -1;
        for (const auto& page : pending)
            writePage(page);
        pending.clear();
        pendingBytes = 0;
        headers.reset();
    };
    const auto take = [&](OggPage&& page) {
        if (page.first && !afterFirstPage) { // a new link
            if (headers)
                beginSong(); // the one before never finished its headers: kept as it came
            headers.emplace();
            // Pages are sent again only at the start of a connection; a later link may reuse a serial.
            if (linkSeen)
                oggLastPage_.reset();
            linkSeen = true;
        }
        afterFirstPage = page.first;
        if (headers) {
            pendingBytes += page.bytes.size();
            pending.push_back(std::move(page));
            if (!headers->add(pending.back()) || pendingBytes > maxOggHeaderBytes)
                beginSong();
            return;
        }
        // A page the station sends again after a reconnect (a new listener's burst) is written once.
        if (oggLastPage_ && oggLastPage_->first == page.serial && page.sequence <= oggLastPage_->second)
            return;
        if (!file_) {
            // Audio without its link's headers cannot make a file anyone could play.
            platform::log("*** Stream, an Ogg page before any headers was passed over");
            return;
        }
        writePage(page);
        recorded = true;
    };

    net::Bytes received;
    try {
        while (!stopRequested()) {
            const bool open = readBlock(1, received);
            if (open) {
                const std::size_t more = socket_->buffer().length();
                if (auto rest = more ? socket_->readData(static_cast<std::int32_t>(more)) : std::nullopt)
                    received.insert(received.end(), rest->begin(), rest->end());
            }
            reader.add(received.data(), received.size());
            while (auto page = reader.next())
                take(std::move(*page));
            flush();
            if (!open) {
                if (stopRequested())
                    break;
                throw ConnectionLost(stationClosedText);
            }
        }
    } catch (const ConnectionLost&) {
        if (!pending.empty())
            beginSong();
        flush();
        if (file_)
            finishSong(/*partial=*/true);
        throw;
    }
    if (!pending.empty())
        beginSong(); // a stop while a link's headers came: they are kept too
    flush();
}

namespace {

// A playlist is small and quick; a segment (a few seconds of audio) may take longer.
const platform::FetchLimits hlsPlaylistLimits{std::chrono::seconds(10), std::chrono::seconds(20), 1 << 20};
const platform::FetchLimits hlsSegmentLimits{std::chrono::seconds(10), std::chrono::seconds(60), 32 << 20};

std::string secondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", seconds);
    return text;
}

} // namespace

void Stream::readHlsStream(bool& recorded) {
    // The connection that showed the playlist is done with: playlists and segments are fetched
    // one by one, each its own request.
    if (socket_)
        socket_->close();
    const auto fetch = [&](const std::string& address, const platform::FetchLimits& limits) {
        platform::HttpRequest request;
        request.url = address;
        request.userAgent = std::string("Aircask ") + platform::aircaskVersion;
        request.limits = limits;
        request.cancelled = [this] { return stopRequested(); };
        return platform::fetch(request);
    };
    // A playlist that cannot be had is a lost connection: the recording reconnects.
    const auto fetchPlaylist = [&](const std::string& address) {
        auto response = fetch(address, hlsPlaylistLimits);
        if (!stopRequested() && !response.answered)
            throw ConnectionLost("The station's playlist could not be fetched: " + response.error);
        if (!stopRequested() && response.status != 200)
            throw ConnectionLost("The station's playlist answered with HTTP status " + std::to_string(response.status));
        return response.body;
    };

    std::string media = hlsAddress_;
    std::string text = fetchPlaylist(media);
    if (stopRequested())
        return;
    if (const auto variants = hlsVariants(text, media); !variants.empty()) {
        const auto chosen = chosenVariant(variants);
        if (!chosen)
            fail(StationError::Kind::NotAudio,
                 "This HLS station sends " + variants.front().codecs + ", which Aircask cannot record yet");
        media = chosen->address;
        platform::log("HLS: recording the variant of " + std::to_string(chosen->bandwidth) + " bit/s, " + media);
        text = fetchPlaylist(media);
    }

    bool writeFailed = false;
    CutPlanner planner = songPlanner(CutPlanner::Frames::Adts, writeFailed);
    auto lastNew = std::chrono::steady_clock::now();
    bool receiving = false; // audio has come on this connection
    readThroughPlanner(
        planner, writeFailed, [] {},
        [&] {
            while (!stopRequested()) {
                const HlsMediaPlaylist playlist = hlsMediaPlaylist(text, media);
                if (playlist.fragmented)
                    fail(StationError::Kind::NotAudio,
                         "This HLS station sends fragmented MP4 segments, which Aircask cannot record yet");
                if (playlist.encrypted)
                    fail(StationError::Kind::NotAudio,
                         "This HLS station's segments are encrypted; Aircask cannot record them");
                const double target = playlist.targetSeconds > 0 ? std::min(playlist.targetSeconds, 60.0) : 10.0;
                // A recording begins a few segments from the live end, as players do.
                std::size_t next = playlist.segments.size() > 3 ? playlist.segments.size() - 3 : 0;
                if (hlsLastSegment_) {
                    next = 0;
                    while (next < playlist.segments.size() && playlist.segments[next].sequence <= *hlsLastSegment_)
                        ++next;
                    if (next == 0 && !playlist.segments.empty() &&
                        playlist.segments[0].sequence > *hlsLastSegment_ + 1) {
                        const std::uint64_t missing = playlist.segments[0].sequence - *hlsLastSegment_ - 1;
                        setNotice(std::to_string(missing) + (missing == 1 ? " segment" : " segments") + " (about " +
                                  secondsText(static_cast<double>(missing) * target) +
                                  " s) left the station's playlist before they could be fetched");
                    }
                }
                bool fetched = false;
                for (; next < playlist.segments.size() && !stopRequested(); ++next) {
                    const HlsSegment& segment = playlist.segments[next];
                    const auto response = fetch(segment.address, hlsSegmentLimits);
                    if (stopRequested())
                        break;
                    if (!response.answered)
                        throw ConnectionLost("A segment of the station could not be fetched: " + response.error);
                    hlsLastSegment_ = segment.sequence;
                    fetched = true;
                    lastNew = std::chrono::steady_clock::now();
                    if (response.status != 200) {
                        setNotice("Segment " + std::to_string(segment.sequence) + " answered with HTTP status " +
                                  std::to_string(response.status) + "; its " + secondsText(segment.seconds) +
                                  " s are missing");
                        continue;
                    }
                    const SegmentAudio audio = segmentAudio(response.body);
                    if (audio.kind == SegmentAudio::Kind::FragmentedMp4)
                        fail(StationError::Kind::NotAudio,
                             "This HLS station sends fragmented MP4 segments, which Aircask cannot record yet");
                    std::vector<SegmentAudio::Title> titles;
                    if (!segment.title.empty())
                        titles.push_back({0, segment.title});
                    titles.insert(titles.end(), audio.titles.begin(), audio.titles.end());
                    // Audio before any title is the station's song for now (or, after a reconnect,
                    // the one of the title in force).
                    std::size_t at = 0;
                    const auto feedUpTo = [&](std::size_t until) {
                        if (until <= at)
                            return;
                        if (!planner.hasSong())
                            planner.titleChanged(hlsTitle_.empty()
                                                     ? descriptor_->objectForKey("stationName").value_or(host_)
                                                     : hlsTitle_);
                        feed(planner, reinterpret_cast<const std::uint8_t*>(audio.adts.data()) + at, until - at);
                        at = until;
                    };
                    for (const auto& title : titles) {
                        feedUpTo(std::min(title.at, audio.adts.size()));
                        if (title.text != hlsTitle_ || !planner.hasSong()) {
                            hlsTitle_ = title.text;
                            planner.titleChanged(title.text);
                        }
                    }
                    feedUpTo(audio.adts.size());
                    if (!audio.adts.empty() && !receiving) {
                        receiving = true;
                        setState(Recording);
                    }
                    recorded = recorded || receiving;
                }
                if (stopRequested())
                    break;
                if (playlist.ended)
                    throw ConnectionLost(stationClosedText);
                const double stall = std::max(stall_, 3 * target);
                if (std::chrono::steady_clock::now() - lastNew > std::chrono::duration<double>(stall))
                    throw ConnectionLost(stalledText(stall));
                // As the playlist asks: again after its target duration, or half of it when it had nothing new.
                const auto pause = std::chrono::duration<double>(fetched ? target : target / 2);
                if (!waitBeforeReconnect(std::chrono::duration_cast<std::chrono::milliseconds>(pause)))
                    break;
                text = fetchPlaylist(media);
            }
        });
}

} // namespace recorder
