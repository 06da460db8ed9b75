/*
 * Checks how what a station sends as its song title becomes clean UTF-8 text and a picture
 * address. One table of title values feeds two tests through normaliseTitle: the first compares
 * both results exactly, the second searches the text of some rows for leftover syntax. The last
 * test has a table of its own and passes whole metadata blocks to titleFromMetadata, which has to
 * find the title and the image address among the block's fields.
 */
#include "recorder/engine/StationTitle.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

namespace recorder {
namespace {

struct TitleCase {
    // More than a label for failures: NothingOfTheAttributeSyntaxIsLeft picks its rows by the word
    // "attribute" in here, so rewording a row can add it to that test or drop it.
    const char* what;
    // A std::string, as a value may hold zero bytes. The padding row gives its length, 23
    // characters of title plus \r\n and two zeros = 27; built from the bare literal it would end
    // before the zeros.
    std::string sent;     // the StreamTitle value's bytes
    // UTF-8 whatever the encoding sent: the single byte e9 is expected as c3 a9.
    std::string expected; // the song's title
    // Rows that leave this out expect an empty address, so a picture found where none was sent
    // fails too.
    std::string picture = "";
};

// Titles in the forms real stations send them.
const TitleCase titleCases[] = {
    {"plain", "Massive Attack - Teardrop", "Massive Attack - Teardrop"},
    {"a title alone", "Teardrop", "Teardrop"},
    {"blanks only (an advert break)", "   ", ""},
    {"a dash only", " - ", ""},
    {"no title after the artist", "Massive Attack - ", "Massive Attack"},
    {"no artist before the title", " - Teardrop", "Teardrop"},
    {"runs of blanks, tabs and a no-break space", "Massive  Attack\t-\xc2\xa0Teardrop   ", "Massive Attack - Teardrop"},
    {"control characters and padding", std::string("Air - La femme d'argent\r\n\0\0", 27), "Air - La femme d'argent"},
    {"a dash inside a name stays", "Blink-182 - All the Small Things", "Blink-182 - All the Small Things"},
    {"a slash inside a name stays", "AC/DC - T.N.T.", "AC/DC - T.N.T."},
    {"ISO 8859-1", "Beyonc\xe9 - D\xe9j\xe0 Vu", "Beyonc\xc3\xa9 - D\xc3\xa9j\xc3\xa0 Vu"},
    {"Windows-1252 quotes", "Guns N\x92 Roses - Don\x92t Cry", "Guns N\xe2\x80\x99 Roses - Don\xe2\x80\x99t Cry"},
    {"UTF-8 encoded twice", "Beyonc\xc3\x83\xc2\xa9 - Halo", "Beyonc\xc3\xa9 - Halo"},
    {"UTF-8 encoded twice through Windows-1252", "Don\xc3\xa2\xe2\x82\xac\xe2\x84\xa2t Stop", "Don\xe2\x80\x99t Stop"},
    {"UTF-8 stays UTF-8", "Sigur R\xc3\xb3s - Hopp\xc3\xadpolla", "Sigur R\xc3\xb3s - Hopp\xc3\xadpolla"},
    {"Cyrillic",
     "\xd0\x9a\xd0\xb8\xd0\xbd\xd0\xbe - \xd0\x93\xd1\x80\xd1\x83\xd0\xbf\xd0\xbf\xd0\xb0 "
     "\xd0\xba\xd1\x80\xd0\xbe\xd0\xb2\xd0\xb8",
     "\xd0\x9a\xd0\xb8\xd0\xbd\xd0\xbe - \xd0\x93\xd1\x80\xd1\x83\xd0\xbf\xd0\xbf\xd0\xb0 "
     "\xd0\xba\xd1\x80\xd0\xbe\xd0\xb2\xd0\xb8"},
    {"attributes after the artist",
     "Ed Sheeran - text=\"Shape of You\" song_spot=\"M\" MediaBaseId=\"2459224\" itunesTrackId=\"0\" "
     "amgTrackId=\"-1\" amgArtistId=\"0\" TAID=\"0\" TPID=\"0\" cartcutId=\"0\" "
     "amgArtworkURL=\"http://image.example.com/f2/3dd2.jpg\" length=\"00:03:53\" unsID=\"-1\" spotInstanceId=\"-1\"",
     "Ed Sheeran - Shape of You", "http://image.example.com/f2/3dd2.jpg"},
    {"attributes with an artist attribute", "text=\"Teardrop\" artist=\"Massive Attack\" song_spot=\"M\"",
     "Massive Attack - Teardrop"},
    {"an attribute form with an empty artwork", "Adele - text=\"Hello\" song_spot=\"M\" amgArtworkURL=\"\"",
     "Adele - Hello"},
    {"a quote inside an attribute's value", "text=\"The \"Heroes\" Session\" song_spot=\"M\"",
     "The \"Heroes\" Session"},
    {"an advert in the attribute form", "text=\"Spot Block End\" song_spot=\"T\" length=\"00:00:00\"",
     "Spot Block End"},
    {"an equals sign in a plain title stays", "Artist - 1+1=\"2\"", "Artist - 1+1=\"2\""},
    {"JSON", "{\"artist\":\"Daft Punk\",\"title\":\"Digital Love\"}", "Daft Punk - Digital Love"},
    {"JSON with escapes and other fields",
     "{ \"title\": \"Caf\\u00e9 \\\"Noir\\\"\", \"duration\": 215, \"extra\": {\"a\": [1, \"}\"]}, \"artist\": "
     "\"Ang\\u00e8le\" }",
     "Ang\xc3\xa8le - Caf\xc3\xa9 \"Noir\""},
    {"JSON with a surrogate pair and a picture",
     "{\"artist\":\"\\ud83c\\udfb5 Band\",\"title\":\"Song\",\"cover\":\"https://img.example.org/c.png\"}",
     "\xf0\x9f\x8e\xb5 Band - Song", "https://img.example.org/c.png"},
    {"something that only looks like JSON stays as sent", "{Live} Artist - Song", "{Live} Artist - Song"},
    {"an unfinished JSON object stays as sent", "{\"artist\":\"A\",\"title\":\"B\"",
     "{\"artist\":\"A\",\"title\":\"B\""},
};

// Rows come in pairs that limit each other: a complete JSON object is taken apart, while one
// without its closing brace has to come back unchanged.
TEST(StationTitle, ReadsTheFormsStationsSend) {
    for (const auto& c : titleCases) {
        const StationTitle title = normaliseTitle(c.sent);
        EXPECT_EQ(title.text, c.expected) << c.what;
        EXPECT_EQ(title.pictureAddress, c.picture) << c.what;
    }
}

// Exact comparison can't notice an expected title that was itself written down with syntax left in
// it; this does.
TEST(StationTitle, NothingOfTheAttributeSyntaxIsLeft) {
    for (const auto& c : titleCases) {
        const std::string text = normaliseTitle(c.sent).text;
        // The filter is needed: the plain title 1+1="2" rightly keeps its =" and would fail the
        // search below.
        if (std::string(c.what).find("attribute") == std::string::npos)
            continue;
        // The =" catches the start of any quoted attribute, also of names not listed here, such as
        // TAID.
        for (const char* fragment : {"song_spot", "MediaBaseId", "=\"", "amgArtwork"})
            EXPECT_EQ(text.find(fragment), std::string::npos) << c.what << ": " << text;
    }
}

// A link counts as a picture only in some forms: a .jpg followed by a query is taken, a station's
// home page is not, nor is a javascript: address although it ends in .png. Apostrophes within a
// title, as in Guns N' Roses, must not end the value.
TEST(StationTitle, TakesAnImageFromTheBlocksStreamUrlOnly) {
    const struct {
        const char* block;
        const char* title;
        const char* picture;
    } cases[] = {
        {"StreamTitle='Air - Playground Love';StreamUrl='https://cdn.example.com/art/123.jpg?size=300';",
         "Air - Playground Love", "https://cdn.example.com/art/123.jpg?size=300"},
        {"StreamTitle='Air - Playground Love';StreamUrl='http://www.example-radio.com/';", "Air - Playground Love", ""},
        {"StreamTitle='Air - Playground Love';StreamUrl='';", "Air - Playground Love", ""},
        {"StreamTitle='Air - Playground Love';StreamUrl='javascript:x.png';", "Air - Playground Love", ""},
        {"StreamTitle='Guns N' Roses - Don't Cry';", "Guns N' Roses - Don't Cry", ""},
        // The attribute form's own artwork wins over the block's address.
        {"StreamTitle='Adele - text=\"Hello\" amgArtworkURL=\"http://img.example.com/a.jpg\"';"
         "StreamUrl='http://img.example.com/b.jpg';",
         "Adele - Hello", "http://img.example.com/a.jpg"},
    };
    for (const auto& c : cases) {
        const StationTitle title = titleFromMetadata(c.block);
        EXPECT_EQ(title.text, c.title) << c.block;
        EXPECT_EQ(title.pictureAddress, c.picture) << c.block;
    }
    // A block without a StreamTitle is an error even when it has a usable image, unlike a blank
    // title, which gives empty text.
    EXPECT_THROW(titleFromMetadata("StreamUrl='http://a/b.jpg';"), platform::Exception);
}

} // namespace
} // namespace recorder
