#include "recorder/engine/StationTitle.h"

#include "platform/core/Text.h"
#include "recorder/engine/StationProtocol.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace recorder {
namespace {

// The code points of valid UTF-8 text.
std::vector<std::uint32_t> codePoints(std::string_view text) {
    std::vector<std::uint32_t> points;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = std::max<std::size_t>(1, platform::utf8SequenceLength(text, at));
        std::uint32_t c = static_cast<unsigned char>(text[at]);
        if (length > 1) {
            c &= 0x7fu >> length;
            for (std::size_t i = 1; i < length; ++i)
                c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3fu);
        }
        points.push_back(c);
        at += length;
    }
    return points;
}

// Windows-1252's characters where ISO 8859-1 has its C1 controls (0 where it has none): old
// servers that are said to send ISO 8859-1 send these quotes and dashes.
constexpr std::uint16_t windows1252[32] = {0x20ac, 0,      0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021,
                                           0x02c6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017d, 0,
                                           0,      0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014,
                                           0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0,      0x017e, 0x0178};

// UTF-8 from whatever the station sent: UTF-8 as it is (unless it was encoded twice), anything
// else as Windows-1252.
std::string decoded(std::string_view bytes) {
    if (!platform::isValidUtf8(bytes)) {
        std::string text;
        for (const char byte : bytes) {
            const auto b = static_cast<unsigned char>(byte);
            platform::appendUtf8(text, b >= 0x80 && b < 0xa0 && windows1252[b - 0x80] ? windows1252[b - 0x80] : b);
        }
        return text;
    }
    // UTF-8 taken for ISO 8859-1 and encoded again ("BeyoncÃ©"): every character fits in a byte,
    // and those bytes are UTF-8 with more than ASCII in it.
    // Its bytes may also have been read as Windows-1252 ("Donâ€™t").
    const auto byteOf = [](std::uint32_t c) -> int {
        if (c < 0x100)
            return static_cast<int>(c);
        for (int i = 0; i < 32; ++i)
            if (windows1252[i] == c)
                return 0x80 + i;
        return -1;
    };
    const auto points = codePoints(bytes);
    if (std::any_of(points.begin(), points.end(), [](std::uint32_t c) { return c >= 0xc2 && c <= 0xf4; })) {
        std::string once;
        for (const std::uint32_t c : points) {
            const int byte = byteOf(c);
            if (byte < 0)
                return std::string(bytes);
            once += static_cast<char>(byte);
        }
        if (platform::isValidUtf8(once))
            return once;
    }
    return std::string(bytes);
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// No control characters, no-break spaces as spaces, runs of blanks as one, none at the ends,
// and no dash left dangling at either end ("Artist - ", " - Title", "-").
std::string tidy(std::string_view text) {
    std::string cleaned;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c == 0xc2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) == 0xa0) {
            cleaned += ' ';
            ++at;
        } else if (c == '\t' || c == '\n' || c == '\r') {
            cleaned += ' ';
        } else if (c >= 0x20 && c != 0x7f) {
            cleaned += static_cast<char>(c);
        }
    }
    std::string result = trimWhitespace(cleaned);
    for (bool changed = true; changed && !result.empty();) {
        changed = false;
        if (result == "-" || result == "–") {
            result.clear();
        } else if (result.size() >= 2 && result.compare(result.size() - 2, 2, " -") == 0) {
            result = trimWhitespace(std::string_view(result).substr(0, result.size() - 2));
            changed = true;
        } else if (result.rfind("- ", 0) == 0) {
            result = trimWhitespace(std::string_view(result).substr(2));
            changed = true;
        }
    }
    return result;
}

std::string joined(const std::string& artist, const std::string& title) {
    if (artist.empty())
        return title;
    if (title.empty())
        return artist;
    return artist + " - " + title;
}

std::string lowercase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

// Where `name="` begins at or after `from` (a name of letters, digits, "_" and "-" right after a
// blank or the text's start), or npos.
std::size_t nextAttribute(std::string_view text, std::size_t from) {
    for (std::size_t quote = text.find("=\"", from); quote != std::string_view::npos;
         quote = text.find("=\"", quote + 1)) {
        std::size_t start = quote;
        while (start > from && isNameCharacter(text[start - 1]))
            --start;
        if (start < quote && (start == 0 || isBlank(text[start - 1])))
            return start;
    }
    return std::string_view::npos;
}

// The attribute form: what comes before the first attribute, and the attributes by their names
// in lower case. A value ends at the quote that is followed by the next attribute or the end, so
// a quote inside a song's name stays in it.
struct Attributes {
    std::string before;
    std::map<std::string, std::string> values;
};

std::optional<Attributes> attributesOf(std::string_view text) {
    std::size_t at = nextAttribute(text, 0);
    if (at == std::string_view::npos)
        return std::nullopt;
    Attributes found;
    found.before = std::string(text.substr(0, at));
    while (at != std::string_view::npos) {
        const std::size_t equals = text.find("=\"", at);
        const std::string name = lowercase(text.substr(at, equals - at));
        const std::size_t valueStart = equals + 2;
        const std::size_t next = nextAttribute(text, valueStart);
        std::string_view rest = text.substr(valueStart, next == std::string_view::npos ? text.npos : next - valueStart);
        while (!rest.empty() && isBlank(rest.back()))
            rest.remove_suffix(1);
        if (!rest.empty() && rest.back() == '"')
            rest.remove_suffix(1);
        found.values.emplace(name, std::string(rest));
        at = next;
    }
    const bool named = found.values.count("text") || found.values.count("title") || found.values.count("artist");
    return named ? std::optional(found) : std::nullopt;
}

// A JSON object's string fields by their names in lower case (other values are passed over);
// none when the text is not one object.
std::optional<std::map<std::string, std::string>> jsonFields(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object())
        return std::nullopt;
    std::map<std::string, std::string> fields;
    for (const auto& [name, value] : json.items())
        if (value.is_string())
            fields[lowercase(name)] = value.get<std::string>();
    return fields;
}

std::string fieldOf(const std::map<std::string, std::string>& fields, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (const auto found = fields.find(name); found != fields.end() && !tidy(found->second).empty())
            return tidy(found->second);
    return {};
}

bool isWebAddress(std::string_view address) {
    const std::string lower = lowercase(address.substr(0, 8));
    return (lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0) && address.size() > 8 &&
           std::none_of(address.begin(), address.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == '"' || c == '\''; });
}

// Whether an address names an image by its path's ending (a query after it is allowed).
bool namesImage(std::string_view address) {
    const std::string path = lowercase(address.substr(0, address.find_first_of("?#")));
    for (const char* ending : {".jpg", ".jpeg", ".png", ".webp", ".gif"}) {
        const std::string_view e(ending);
        if (path.size() > e.size() && path.compare(path.size() - e.size(), e.size(), e) == 0)
            return true;
    }
    return false;
}

} // namespace

StationTitle normaliseTitle(std::string_view streamTitle) {
    const std::string text = decoded(streamTitle);
    const std::string trimmed = tidy(text);
    StationTitle title;
    if (!trimmed.empty() && trimmed.front() == '{') {
        if (const auto fields = jsonFields(trimmed)) {
            title.text = joined(fieldOf(*fields, {"artist", "artistname", "performer"}),
                                fieldOf(*fields, {"title", "song", "songtitle", "name"}));
            const std::string picture = fieldOf(*fields, {"cover", "image", "artwork", "coverurl"});
            if (isWebAddress(picture))
                title.pictureAddress = picture;
            return title;
        }
    }
    if (const auto attributes = attributesOf(text)) {
        const auto& values = attributes->values;
        std::string artist = fieldOf(values, {"artist"});
        if (artist.empty())
            artist = tidy(attributes->before);
        title.text = joined(artist, fieldOf(values, {"text", "title"}));
        const std::string picture = fieldOf(values, {"amgartworkurl", "artworkurl", "image"});
        if (isWebAddress(picture))
            title.pictureAddress = picture;
        return title;
    }
    title.text = trimmed;
    return title;
}

StationTitle titleFromMetadata(std::string_view block) {
    StationTitle title = normaliseTitle(nameFromMetadata(block));
    if (!title.pictureAddress.empty())
        return title;
    static constexpr std::string_view key = "StreamUrl='";
    const std::size_t start = block.find(key);
    if (start == std::string_view::npos)
        return title;
    const std::string_view rest = block.substr(start + key.size());
    const std::string_view address = rest.substr(0, rest.find('\''));
    if (isWebAddress(address) && namesImage(address))
        title.pictureAddress = std::string(address);
    return title;
}

} // namespace recorder
