/*
 * Turns stored settings into checked values and back, over a platform::UserDefaults that the
 * caller owns. registerDefaults has to run before the readers, so that a missing key answers its
 * fresh-install value; the number readers still check what they get, since the file may hold text
 * or numbers out of range. Stations pass through one matched pair, stationFromKeys and keysOf, and
 * a change to one nearly always needs the same change in the other. configure collects the
 * recording settings through these same readers and hands them to a Stream.
 */
#include "recorder/app/RecorderSettings.h"

#include "platform/app/UserDefaults.h"
#include "platform/core/Version.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>
#include <array>
#include <cmath>

namespace recorder {
namespace {

// The keys are spelled out here and must match those in namespace key below, since stationFromKeys
// reads these maps too. No id is given, so stations() makes one.
QVariantMap station(const char* key, const char* url, const char* name) {
    return QVariantMap{{key, QString(url)}, {"stationName", QString(name)}, {"stationNameGiven", "1"}};
}

// Qt answers an empty string when it can determine no Music folder; the fallback under the home
// folder keeps the path absolute, as downloadPath() needs.
QString defaultDownloadPath() {
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    return music.isEmpty() ? QDir::homePath() + "/Music" : music;
}

// Text that is no number gives the default, while a number out of range moves to the nearest
// limit: "abc" gives Stream::defaultCutWindow, -3 gives 0. The finite check is there because "nan"
// converts too, and std::clamp would hand it back unchanged.
double storedSeconds(const platform::UserDefaults& defaults, const char* key) {
    bool ok = false;
    const double seconds = defaults.objectForKey(key).toDouble(&ok);
    return ok && std::isfinite(seconds) ? std::clamp(seconds, 0.0, Stream::maxCutWindow) : Stream::defaultCutWindow;
}

} // namespace

RecorderSettings::RecorderSettings(platform::UserDefaults& defaults) : defaults_(defaults) {}

// One long-lived public station by its server, five by their playlists.
QVariantList RecorderSettings::builtInStations() {
    return {
        station("serverURL", "http://stream.radioparadise.com:8000/", "Radio Paradise"),
        station("playlistURL", "https://somafm.com/groovesalad.pls", "SomaFM Groove Salad"),
        station("playlistURL", "https://somafm.com/dronezone.pls", "SomaFM Drone Zone"),
        station("playlistURL", "https://somafm.com/secretagent.pls", "SomaFM Secret Agent"),
        station("playlistURL", "https://somafm.com/lush.pls", "SomaFM Lush"),
        station("playlistURL", "https://somafm.com/indiepop.pls", "SomaFM Indie Pop Rocks!"),
    };
}

// The toolbar, columns, window geometry, update feed, station directory and questions get no
// default: their readers take a missing value as empty, or as a yes in asks().
void RecorderSettings::registerDefaults() {
    defaults_.registerDefaults({{settingsKey::stations, builtInStations()},
                                {settingsKey::downloadPath, defaultDownloadPath()},
                                {settingsKey::cutWindowBefore, Stream::defaultCutWindow},
                                {settingsKey::cutWindowAfter, Stream::defaultCutWindow},
                                {settingsKey::stallTimeout, Stream::defaultStallTimeout},
                                {settingsKey::writeSongTags, true},
                                {settingsKey::minimumSongSeconds, defaultMinimumSongSeconds},
                                {settingsKey::skippedTitles, QStringList()},
                                {settingsKey::timeShiftMinutes, defaultTimeShiftMinutes},
                                {settingsKey::wishList, QStringList()},
                                {settingsKey::keepWishedSongsAgain, false}});
}

namespace {

// Every key a station is stored under.
namespace key {
// These spellings stand in users' settings files. Were one renamed, stationFromKeys would no
// longer recognise the stored value and would put it among otherKeys. The two title offset keys
// belong to SongWriter.
const char id[] = "stationId", name[] = "stationName", nameGiven[] = "stationNameGiven", address[] = "address",
           playlist[] = "playlistURL", stream[] = "serverURL", timers[] = "schedule", genre[] = "stationGenre",
           homePage[] = "stationURL", bitRate[] = "stationBitRate", folder[] = "folder", directoryId[] = "directoryId";
}

// Without braces a UUID is 36 hex digits and hyphens, which RecordingLock can use as a file name
// unchanged.
std::string newStationId() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); }

} // namespace

namespace {

// The station's text fields by their keys: one table for reading and for storing.
template <typename S> auto textFields(S& station) {
    // The pairs point into the station passed in, so they are good only while it lives. A const
    // station gives pointers to const, which lets keysOf share the table. std::array deduces a
    // single element type, so a field of another type cannot join and needs its own branch in both
    // functions.
    return std::array{
        std::pair{key::id, &station.id},
        std::pair{key::name, &station.name},
        std::pair{key::address, &station.address},
        std::pair{key::playlist, &station.playlistAddress},
        std::pair{key::stream, &station.streamAddress},
        std::pair{key::genre, &station.genre},
        std::pair{key::homePage, &station.homePage},
        std::pair{key::bitRate, &station.bitRate},
        std::pair{key::folder, &station.folder},
        std::pair{key::directoryId, &station.directoryId},
    };
}

} // namespace

// Sorts each stored pair into a text field, a parsed field or otherKeys. For example,
// "folder"="Jazz", "stationNameGiven"="0" and "x"="1" give the folder Jazz, nameGiven false and
// one entry x in otherKeys, which keysOf writes out again.
Station RecorderSettings::stationFromKeys(const StationDescriptor::Values& values) {
    Station station;
    const auto texts = textFields(station);
    for (const auto& [name, value] : values) {
        bool known = false;
        for (const auto& [key, field] : texts)
            if (name == key) {
                *field = value;
                known = true;
            }
        // A title offset that does not parse fails its branch and falls through to otherKeys as
        // raw text, so storing the station again keeps it.
        if (name == key::nameGiven)
            station.nameGiven = !value.empty() && value != "0";
        else if (name == key::timers)
            station.timers = parseTimers(value);
        else if (name == SongWriter::titleOffsetKey && parseTitleOffset(value))
            station.titleOffset = *parseTitleOffset(value);
        else if (name == SongWriter::learnedTitleOffsetKey && parseOffsetSeconds(value))
            station.learnedTitleOffset = parseOffsetSeconds(value);
        else if (!known)
            station.otherKeys[name] = value;
    }
    return station;
}

// Starts from the unknown keys and lays the known fields over them, so a real field wins over a
// leftover of the same name. Empty and default values are not written; reading back a missing key
// gives the same default.
StationDescriptor::Values RecorderSettings::keysOf(const Station& station) {
    StationDescriptor::Values values = station.otherKeys;
    for (const auto& [key, field] : textFields(station))
        if (!field->empty())
            values[key] = *field;
    if (station.nameGiven)
        values[key::nameGiven].assign(1, '1');
    if (!station.timers.empty())
        values[key::timers] = timersText(station.timers);
    if (station.titleOffset != TitleOffsetChoice{})
        values[SongWriter::titleOffsetKey] = titleOffsetText(station.titleOffset);
    // This tests whether an offset was learned, not its size: a learned offset of zero is stored
    // too.
    if (station.learnedTitleOffset)
        values[SongWriter::learnedTitleOffsetKey] = offsetSecondsText(*station.learnedTitleOffset);
    return values;
}

// An id made here exists only in the returned list. It lasts once the caller passes that list to
// storeStations; until then another call makes a different one.
std::vector<Station> RecorderSettings::stations() const {
    std::vector<Station> list;
    for (const auto& values : defaults_.arrayForKey(settingsKey::stations)) {
        list.push_back(stationFromKeys(values));
        // Each station has an identity of its own, whatever its name and address become.
        if (list.back().id.empty())
            list.back().id = newStationId();
    }
    return list;
}

void RecorderSettings::storeStations(const std::vector<Station>& stations) {
    std::vector<platform::UserDefaults::StringMap> list;
    for (const auto& station : stations)
        list.push_back(keysOf(station));
    defaults_.setArray(settingsKey::stations, list);
}

// Opens a second UserDefaults on the same file, leaving the values held by defaults_ as they are.
// It needs its own registerDefaults, or a file without a station list would give no stations
// instead of the built-in ones. The result is a copy, so both locals may go at the return.
std::vector<Station> RecorderSettings::storedStations() const {
    platform::UserDefaults fresh(defaults_.settings().fileName());
    RecorderSettings settings(fresh);
    settings.registerDefaults();
    return settings.stations();
}

// A relative path would depend on the directory the process was started in, so the window and the
// command line could record to different places.
QString RecorderSettings::downloadPath() const {
    const QString stored = defaults_.stringForKey(settingsKey::downloadPath);
    return stored.isEmpty() || QDir::isRelativePath(stored) ? defaultDownloadPath() : stored;
}

void RecorderSettings::setDownloadPath(const QString& path) {
    defaults_.setObject(settingsKey::downloadPath, path);
    defaults_.synchronize();
}

double RecorderSettings::cutWindowBefore() const { return storedSeconds(defaults_, settingsKey::cutWindowBefore); }
double RecorderSettings::cutWindowAfter() const { return storedSeconds(defaults_, settingsKey::cutWindowAfter); }

// Limited on writing as well as in storedSeconds, which also covers values put into the file by
// other means.
void RecorderSettings::setCutWindow(double beforeSeconds, double afterSeconds) {
    defaults_.setObject(settingsKey::cutWindowBefore, std::clamp(beforeSeconds, 0.0, Stream::maxCutWindow));
    defaults_.setObject(settingsKey::cutWindowAfter, std::clamp(afterSeconds, 0.0, Stream::maxCutWindow));
    defaults_.synchronize();
}

bool RecorderSettings::writesSongTags() const { return defaults_.objectForKey(settingsKey::writeSongTags).toBool(); }

void RecorderSettings::setWritesSongTags(bool on) {
    defaults_.setObject(settingsKey::writeSongTags, on);
    defaults_.synchronize();
}

// The minimum is held to an hour: 5000 becomes 3600, and 0 stays 0. Patterns are trimmed and blank
// ones dropped here, at reading, because setSkipRules stores them as they come.
SkipRules RecorderSettings::skipRules() const {
    SkipRules rules;
    bool ok = false;
    const double minimum = defaults_.objectForKey(settingsKey::minimumSongSeconds).toDouble(&ok);
    rules.minimumSeconds = ok && std::isfinite(minimum) ? std::clamp(minimum, 0.0, 3600.0) : defaultMinimumSongSeconds;
    for (const QString& pattern : defaults_.objectForKey(settingsKey::skippedTitles).toStringList())
        if (!pattern.trimmed().isEmpty())
            rules.titlePatterns.push_back(pattern.trimmed().toStdString());
    return rules;
}

void RecorderSettings::setSkipRules(const SkipRules& rules) {
    QStringList patterns;
    for (const auto& pattern : rules.titlePatterns)
        patterns << QString::fromStdString(pattern);
    defaults_.setObject(settingsKey::minimumSongSeconds, std::clamp(rules.minimumSeconds, 0.0, 3600.0));
    defaults_.setObject(settingsKey::skippedTitles, patterns);
    defaults_.synchronize();
}

// 0 is a valid choice and is kept; 200 becomes 120, and only an unreadable value gives the default
// of 30.
double RecorderSettings::timeShiftMinutes() const {
    bool ok = false;
    const double minutes = defaults_.objectForKey(settingsKey::timeShiftMinutes).toDouble(&ok);
    return ok && std::isfinite(minutes) ? std::clamp(minutes, 0.0, maxTimeShiftMinutes) : defaultTimeShiftMinutes;
}

void RecorderSettings::setTimeShiftMinutes(double minutes) {
    defaults_.setObject(settingsKey::timeShiftMinutes, std::clamp(minutes, 0.0, maxTimeShiftMinutes));
    defaults_.synchronize();
}

// The generic cache location does not include the application's name, so programs that call
// themselves differently still get the same folder.
QString RecorderSettings::timeShiftFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/Aircask/timeshift";
}

WishList RecorderSettings::wishList() const {
    WishList wishes;
    for (const QString& pattern : defaults_.objectForKey(settingsKey::wishList).toStringList())
        if (!pattern.trimmed().isEmpty())
            wishes.patterns.push_back(pattern.trimmed().toStdString());
    wishes.keepAgain = defaults_.objectForKey(settingsKey::keepWishedSongsAgain).toBool();
    return wishes;
}

void RecorderSettings::setWishList(const WishList& wishes) {
    QStringList patterns;
    for (const auto& pattern : wishes.patterns)
        patterns << QString::fromStdString(pattern);
    defaults_.setObject(settingsKey::wishList, patterns);
    defaults_.setObject(settingsKey::keepWishedSongsAgain, wishes.keepAgain);
    defaults_.synchronize();
}

// Unlike the other number readers this one does not clamp: 0.5 or 5000 gives the default, not 1 or
// 3600. A NaN fails both comparisons, so it needs no check of its own.
double RecorderSettings::stallTimeout() const {
    bool ok = false;
    const double stall = defaults_.objectForKey(settingsKey::stallTimeout).toDouble(&ok);
    return ok && stall >= 1 && stall <= 3600 ? stall : Stream::defaultStallTimeout;
}

// The two differ only when downloadPath() turned the stored value down, as with "Music/radio".
// Once the key is removed, the registered default answers for it.
void RecorderSettings::forgetUnusedDownloadPath() {
    if (downloadPath() != defaults_.stringForKey(settingsKey::downloadPath))
        defaults_.removeObject(settingsKey::downloadPath);
}

QStringList RecorderSettings::toolbarItems() const {
    return defaults_.objectForKey(settingsKey::toolbar).toStringList();
}

void RecorderSettings::setToolbarItems(const QStringList& identifiers) {
    defaults_.setObject(settingsKey::toolbar, identifiers);
}

QByteArray RecorderSettings::outlineColumns() const {
    return defaults_.objectForKey(settingsKey::outlineColumns).toByteArray();
}

void RecorderSettings::setOutlineColumns(const QByteArray& state) {
    defaults_.setObject(settingsKey::outlineColumns, state);
}

QByteArray RecorderSettings::windowGeometry() const {
    return defaults_.objectForKey(settingsKey::windowGeometry).toByteArray();
}

void RecorderSettings::setWindowGeometry(const QByteArray& geometry) {
    defaults_.setObject(settingsKey::windowGeometry, geometry);
}

// No default is registered for a question, so an invalid value means that it was never answered,
// and it is asked. Only a stored false, as stopAsking writes, silences it.
bool RecorderSettings::asks(const char* question) const {
    const QVariant stored = defaults_.objectForKey(question);
    return !stored.isValid() || stored.toBool();
}

void RecorderSettings::stopAsking(const char* question) {
    defaults_.setObject(question, false);
    defaults_.synchronize();
}

QString RecorderSettings::updateFeedURL() const { return defaults_.stringForKey(settingsKey::updateFeedURL).trimmed(); }

// Passes on values the readers have already checked. A new stream setting has to be added here to
// reach the streams.
void RecorderSettings::configure(Stream& stream) const {
    stream.setCutWindow(cutWindowBefore(), cutWindowAfter());
    stream.setStallTimeout(stallTimeout());
    stream.setWritesTags(writesSongTags());
    stream.setSkipRules(skipRules());
    stream.setTimeShift(timeShiftFolder().toStdString(), timeShiftMinutes());
    stream.setWishes(wishList());
}

// Splits at runs of blanks or line breaks and drops empty parts, so a blank setting gives an empty
// list, not a server with an empty name.
StationDirectory RecorderSettings::stationDirectory() const {
    std::vector<std::string> servers;
    for (const QString& server :
         defaults_.stringForKey(settingsKey::stationDirectory).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
        servers.push_back(server.toStdString());
    return StationDirectory(std::move(servers), std::string("Aircask/") + platform::aircaskVersion);
}

} // namespace recorder
