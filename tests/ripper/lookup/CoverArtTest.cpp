// The Cover Art Archive as it answers: a redirect from its address to where the image is kept,
// images of several kinds, a 404 for a release without art, and answers that are no image.
#include "ripper/lookup/CoverArt.h"
#include "tests/support/HttpServer.h"

#include <gtest/gtest.h>

using namespace ripper;
using testsupport::HttpServer;

namespace {

// The length 11 is passed because the literal holds zero bytes; without it the string would end
// after the first four bytes. It counts 4 marker bytes, 2 length bytes, "JFIF" and a zero.
const std::string jpeg = std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11) + std::string(3000, '\x11') + "\xFF\xD9";
// 16 bytes again given by hand: the 8-byte PNG signature, a 4-byte length and "IHDR".
const std::string png = std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16) + std::string(500, '\x22');

TEST(CoverArt, TheFrontImageOrWhyThereIsNone) {
    const struct {
        const char* what;
        HttpServer::Reply reply;
        std::string bytes, kind;
        std::string problem; // the start of it
    } cases[] = {
        {"a JPEG", {200, jpeg, "Content-Type: image/jpeg\r\n"}, jpeg, "jpeg", ""},
        {"a PNG", {200, png, "Content-Type: image/png\r\n"}, png, "png", ""},
        {"no art for the release", {404, "Not Found"}, "", "", "The Cover Art Archive has no front cover"},
        {"an HTML page",
         {200, "<!DOCTYPE html><html>maintenance</html>", "Content-Type: text/html\r\n"},
         "",
         "",
         "The Cover Art Archive sent something that is not an image."},
        {"an image too large",
         {200, jpeg + std::string(maxCoverBytes, 'x')},
         "",
         "",
         "The cover image is larger than 8 MB"},
        {"a busy service",
         {503, "Service Unavailable"},
         "",
         "",
         "The Cover Art Archive answered with HTTP status 503."},
    };
    // The image that is too large starts like the good JPEG, so its size is the one thing that can
    // rule it out.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The archive's own address redirects to where the image is kept, as it does.
        HttpServer server(
            [&](const std::string& target) {
                // Two requests are served per case: the first, under /release/, gets the redirect,
                // and the second, for the path in Location, gets the case's reply.
                if (target.rfind("/release/", 0) == 0)
                    return HttpServer::Reply{307, "", "Location: /download/mbid-x/thumb.jpg\r\n"};
                return c.reply;
            },
            2);
        CoverArtSettings settings;
        // The address is given with a slash at its end, yet the request line checked below must
        // start with a single one.
        settings.server = server.base() + "/";
        settings.size = 250;
        settings.userAgent = "Discwell/test";
        const CoverArt art = fetchFrontCover(settings, "76df3287-6cda-33eb-8e9a-044b5e15ffdd");
        server.join();
        // Compared as a bool so that a mismatch prints the size and not thousands of image bytes.
        EXPECT_EQ(art.bytes == c.bytes, true) << art.bytes.size() << " bytes";
        EXPECT_EQ(art.kind, c.kind);
        // An empty expected problem is a prefix of any text, so this check alone would let an
        // unexpected problem pass; the next but one compares whether both are empty.
        EXPECT_EQ(art.problem.text().rfind(c.problem, 0), 0u) << art.problem;
        EXPECT_EQ(art.problem.empty(), c.problem.empty());
        const auto requests = server.requests();
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(requests[0].rfind("GET /release/76df3287-6cda-33eb-8e9a-044b5e15ffdd/front-250 HTTP/1.1", 0), 0u)
            << requests[0];
        EXPECT_NE(requests[0].find("User-Agent: Discwell/test"), std::string::npos);
    }
}

TEST(CoverArt, NothingIsAskedForAnIdThatIsNoId) {
    // The server would answer with a good JPEG, so an id that got through would show up as image
    // bytes as well as in the list of requests.
    HttpServer server([](const std::string&) { return HttpServer::Reply{200, jpeg}; }, 1);
    CoverArtSettings settings;
    settings.server = server.base();
    // No id at all, steps up the path, a blank, and a "?" that would begin a query: each must end
    // in a problem before a request is made.
    for (const char* id : {"", "../../etc", "a b", "x?y=1"}) {
        const CoverArt art = fetchFrontCover(settings, id);
        EXPECT_TRUE(art.bytes.empty()) << id;
        EXPECT_FALSE(art.problem.empty()) << id;
    }
    server.stopAccepting();
    EXPECT_TRUE(server.requests().empty());
}

TEST(CoverArt, KindsByTheirFirstBytes) {
    EXPECT_EQ(imageKind(jpeg), "jpeg");
    EXPECT_EQ(imageKind(png), "png");
    EXPECT_EQ(imageKind("GIF89a\x01\0"), "gif");
    EXPECT_EQ(imageKind("<html>"), std::nullopt);
    EXPECT_EQ(imageKind("\xFF\xD8"), std::nullopt) << "too short to tell";
    // The kind "jpeg" becomes the ending ".jpg", so the ending can't be made from the kind by just
    // adding a dot.
    EXPECT_EQ(coverFileName("jpeg"), "cover.jpg");
    EXPECT_EQ(coverFileName("png"), "cover.png");
}

} // namespace
