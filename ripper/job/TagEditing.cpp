#include "ripper/job/TagEditing.h"

#include <taglib/attachedpictureframe.h>
#include <taglib/flacfile.h>
#include <taglib/flacpicture.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/opusfile.h>
#include <taglib/textidentificationframe.h>
#include <taglib/uniquefileidentifierframe.h>
#include <taglib/xiphcomment.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <vector>

namespace ripper {
namespace {

TagLib::String text(const std::string& utf8) { return TagLib::String(utf8, TagLib::String::UTF8); }

std::string upper(std::string value) {
    std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::toupper(c); });
    return value;
}

FileProblem notReadable(const std::string& path, const char* kind) {
    return {FileProblem::Kind::NotReadable, path, kind};
}

FileProblem notWritten(const std::string& path) { return {FileProblem::Kind::NotWritten, path, {}}; }

// Vorbis comments (FLAC and Opus alike): fields of the same names replaced, the picture (when
// given) in place of the front covers there were.
// The cover in place of the front covers a FLAC file or a Vorbis comment list has (both keep
// FLAC's picture blocks).
template <typename Holder> void replaceFrontCover(Holder& holder, const Picture& cover) {
    for (auto* old : holder.pictureList())
        if (old->type() == TagLib::FLAC::Picture::FrontCover)
            holder.removePicture(old, /*del=*/true);
    auto* picture = new TagLib::FLAC::Picture;
    picture->setType(TagLib::FLAC::Picture::FrontCover);
    picture->setMimeType(text(cover.mimeType));
    picture->setData(TagLib::ByteVector(cover.bytes.data(), static_cast<unsigned>(cover.bytes.size())));
    holder.addPicture(picture);
}

void setComments(TagLib::Ogg::XiphComment& comments, const TagFields& fields) {
    for (const auto& [name, value] : fields)
        comments.addField(text(upper(name)), text(value), /*replace=*/true);
}

// An MP3 file begins with its ID3v2 tag or its first frame. TagLib alone would take any file in
// which it finds a frame's sync somewhere (PCM audio has them) and put a tag before it.
bool beginsAsMp3(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[3] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head))
        return false;
    return (head[0] == 'I' && head[1] == 'D' && head[2] == '3') || (head[0] == 0xff && (head[1] & 0xe0) == 0xe0);
}

} // namespace

std::optional<FileProblem> setFlacComments(const std::string& path, const TagFields& fields, const Picture* cover) {
    TagLib::FLAC::File file(path.c_str(), /*readProperties=*/false);
    if (!file.isValid())
        return notReadable(path, "FLAC");
    setComments(*file.xiphComment(/*create=*/true), fields);
    if (cover) // FLAC keeps its pictures in blocks of their own
        replaceFrontCover(file, *cover);
    return file.save() ? std::nullopt : std::optional(notWritten(path));
}

std::optional<FileProblem> setOpusComments(const std::string& path, const TagFields& fields, const Picture* cover) {
    TagLib::Ogg::Opus::File file(path.c_str(), /*readProperties=*/false);
    if (!file.isValid() || !file.tag())
        return notReadable(path, "Ogg Opus");
    setComments(*file.tag(), fields);
    if (cover)
        replaceFrontCover(*file.tag(), *cover);
    return file.save() ? std::nullopt : std::optional(notWritten(path));
}

std::optional<FileProblem> setId3Frames(const std::string& path, const TagFields& userTexts, const TagFields& uniqueIds,
                                        const Picture* cover) {
    if (!beginsAsMp3(path))
        return notReadable(path, "MP3");
    TagLib::MPEG::File file(path.c_str(), /*readProperties=*/false);
    if (!file.isValid())
        return notReadable(path, "MP3");
    TagLib::ID3v2::Tag* tag = file.ID3v2Tag(/*create=*/true);
    // Frames of the same descriptions (in any case) or owners go; the new ones come.
    // The frames, taken out of TagLib's list (a copy of it would share its ownership of them).
    const std::vector<TagLib::ID3v2::Frame*> frames(tag->frameList().begin(), tag->frameList().end());
    for (auto* frame : frames) {
        bool replaced = false;
        if (auto* user = dynamic_cast<TagLib::ID3v2::UserTextIdentificationFrame*>(frame))
            replaced = std::any_of(userTexts.begin(), userTexts.end(), [&](const auto& field) {
                return upper(field.first) == upper(user->description().to8Bit(true));
            });
        else if (auto* id = dynamic_cast<TagLib::ID3v2::UniqueFileIdentifierFrame*>(frame))
            replaced = std::any_of(uniqueIds.begin(), uniqueIds.end(),
                                   [&](const auto& field) { return field.first == id->owner().to8Bit(true); });
        else if (auto* picture = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(frame))
            replaced = cover && picture->type() == TagLib::ID3v2::AttachedPictureFrame::FrontCover;
        if (replaced)
            tag->removeFrame(frame, /*del=*/true);
    }
    for (const auto& [description, value] : userTexts) {
        auto* frame = new TagLib::ID3v2::UserTextIdentificationFrame(TagLib::String::UTF8);
        frame->setDescription(text(description));
        frame->setText(text(value));
        tag->addFrame(frame);
    }
    for (const auto& [owner, identifier] : uniqueIds)
        tag->addFrame(new TagLib::ID3v2::UniqueFileIdentifierFrame(
            text(owner), TagLib::ByteVector(identifier.data(),
                                            static_cast<unsigned>(std::min<std::size_t>(identifier.size(), 64)))));
    if (cover) {
        auto* frame = new TagLib::ID3v2::AttachedPictureFrame;
        frame->setType(TagLib::ID3v2::AttachedPictureFrame::FrontCover);
        frame->setMimeType(text(cover->mimeType));
        frame->setPicture(TagLib::ByteVector(cover->bytes.data(), static_cast<unsigned>(cover->bytes.size())));
        tag->addFrame(frame);
    }
    // ID3v2.4 alone is written; an ID3v1 tag another program left stays as it is.
    return file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripNone, TagLib::ID3v2::v4,
                     TagLib::File::DoNotDuplicate)
               ? std::nullopt
               : std::optional(notWritten(path));
}

std::optional<FileProblem> writeFinishingTags(const std::string& path, AudioFormat format, const FinishingTags& tags) {
    TagFields fields;
    if (tags.track && tags.album)
        fields = format == AudioFormat::Opus ? r128Fields(*tags.track, *tags.album)
                                             : replayGainFields(*tags.track, *tags.album);
    const Picture* cover = tags.cover ? &*tags.cover : nullptr;
    switch (format) {
    case AudioFormat::Flac:
    case AudioFormat::Image:
        return fields.empty() && !cover ? std::nullopt : setFlacComments(path, fields, cover);
    case AudioFormat::Opus:
        return fields.empty() && !cover ? std::nullopt : setOpusComments(path, fields, cover);
    case AudioFormat::Mp3: {
        TagFields ids;
        if (!tags.recordingId.empty())
            ids.emplace_back("http://musicbrainz.org", tags.recordingId);
        return fields.empty() && ids.empty() && !cover ? std::nullopt : setId3Frames(path, fields, ids, cover);
    }
    }
    return std::nullopt;
}

} // namespace ripper
