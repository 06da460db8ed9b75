/*
 * Shows the player on the session bus as an MPRIS media player, so that a desktop's media keys and
 * panels can steer it. Calls from the bus reach two adaptors, which forward them to MediaControls,
 * and that acts on the station list. The way back is the list's news: heard() compares the present
 * state with the last one announced and sends out only what differs. `serviceName_` is the shared
 * switch: while it is empty the object is not on the bus, and nothing is announced or withdrawn.
 */
#include "recorder/app/MediaControls.h"

#include <QCryptographicHash>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

#include <unistd.h>

namespace recorder {
namespace {

// MPRIS fixes this path, and clients look for the player only here.
const char* const objectPath = "/org/mpris/MediaPlayer2";
const char* const playerInterface = "org.mpris.MediaPlayer2.Player";

// org.mpris.MediaPlayer2: who the player is.
class RootAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ canQuit)
    Q_PROPERTY(bool CanRaise READ canRaise)
    Q_PROPERTY(bool HasTrackList READ hasTrackList)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ none)
    Q_PROPERTY(QStringList SupportedMimeTypes READ none)
public:
    // The parent does double duty: Qt finds an object's adaptors among its children when it
    // exports them, and the parent deletes them.
    explicit RootAdaptor(MediaControls* controls) : QDBusAbstractAdaptor(controls), c_(controls) {}
    bool canQuit() const { return c_->canQuit(); }
    bool canRaise() const { return c_->canRaise(); }
    bool hasTrackList() const { return false; }
    QString identity() const { return QStringLiteral("Aircask"); }
    QString desktopEntry() const { return QStringLiteral("aircask"); }
    // Answers both list properties. It goes with OpenUri() doing nothing: no kind of address or
    // file is offered as playable.
    QStringList none() const { return {}; }
public slots:
    // Public slots are exported as D-Bus methods under their own names, so the capitals must stay
    // as MPRIS spells them.
    void Raise() { c_->raise(); }
    void Quit() { c_->quit(); }

private:
    MediaControls* c_;
};

// org.mpris.MediaPlayer2.Player: what plays, and the buttons. A radio has no position to seek.
class PlayerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(double Rate READ one WRITE ignoreRate)
    Q_PROPERTY(double MinimumRate READ one)
    Q_PROPERTY(double MaximumRate READ one)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(bool CanGoNext READ yes)
    Q_PROPERTY(bool CanGoPrevious READ yes)
    Q_PROPERTY(bool CanPlay READ canPlay)
    Q_PROPERTY(bool CanPause READ canPlay)
    Q_PROPERTY(bool CanSeek READ no)
    Q_PROPERTY(bool CanControl READ yes)
public:
    explicit PlayerAdaptor(MediaControls* controls) : QDBusAbstractAdaptor(controls), c_(controls) {}
    QString playbackStatus() const { return c_->playbackStatus(); }
    double one() const { return 1.0; }
    // MPRIS lets clients write Rate. With the minimum and maximum both at 1.0 there is no other
    // rate to take, so the write is accepted and dropped.
    void ignoreRate(double) {}
    QVariantMap metadata() const { return c_->metadata(); }
    double volume() const { return c_->volume(); }
    void setVolume(double volume) { c_->setVolume(volume); }
    qlonglong position() const { return 0; }
    bool yes() const { return true; }
    bool no() const { return false; }
    bool canPlay() const { return c_->canPlay(); }
public slots:
    void Next() { c_->next(); }
    void Previous() { c_->previous(); }
    // Pausing is stopping here: playbackStatus() knows only "Playing" and "Stopped", and a later
    // Play starts a station anew.
    void Pause() { c_->stop(); }
    void PlayPause() { c_->playPause(); }
    void Stop() { c_->stop(); }
    void Play() { c_->play(); }
    void Seek(qlonglong) {}
    void SetPosition(const QDBusObjectPath&, qlonglong) {}
    void OpenUri(const QString&) {}
signals:
    void Seeked(qlonglong position);

private:
    MediaControls* c_;
};

} // namespace

MediaControls::MediaControls(StationList& list, Hooks hooks, QObject* parent)
    : QObject(parent), list_(list), hooks_(std::move(hooks)) {
    // Both adaptors are in place before the object is registered, so the first caller already
    // finds both interfaces.
    new RootAdaptor(this);
    new PlayerAdaptor(this);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.registerObject(objectPath, this, QDBusConnection::ExportAdaptors))
        return;
    // The first Aircask takes the plain name; another one its own.
    for (const QString& name : {QStringLiteral("org.mpris.MediaPlayer2.aircask"),
                                QStringLiteral("org.mpris.MediaPlayer2.aircask.instance%1").arg(::getpid())})
        if (bus.registerService(name)) {
            // Registering fails while another process holds the name, so a second program with
            // process id 4711 ends up as "org.mpris.MediaPlayer2.aircask.instance4711".
            serviceName_ = name;
            break;
        }
    // With neither name to be had the object is withdrawn, and the list is not listened to.
    if (serviceName_.isEmpty()) {
        bus.unregisterObject(objectPath);
        return;
    }
    // The starting state counts as known, since clients read it themselves when the name appears.
    // The first news then announces only real differences.
    lastStatus_ = playbackStatus();
    lastMetadata_ = metadata();
    connect(&list_, &StationList::news, this, [this](const StationEvent& news) { heard(news); });
}

MediaControls::~MediaControls() {
    if (serviceName_.isEmpty())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterObject(objectPath);
    bus.unregisterService(serviceName_);
}

// Does nothing while a station plays. Otherwise it tries in order the station the hook names, the
// one played last if it is still in the list, and what nextStation(1) gives. If all three are
// empty, nothing starts.
void MediaControls::play() {
    if (!list_.playerStatus().stationId.empty())
        return;
    std::string id = hooks_.stationToPlay ? hooks_.stationToPlay() : std::string();
    if (id.empty() && list_.rowOf(lastPlayed_) >= 0)
        id = lastPlayed_;
    if (id.empty())
        id = list_.nextStation(1);
    if (!id.empty())
        list_.play(id);
}

void MediaControls::stop() { list_.stopPlaying(); }

void MediaControls::playPause() {
    if (list_.playerStatus().stationId.empty())
        play();
    else
        stop();
}

// An empty id means there is no station to go to, and what plays now goes on.
void MediaControls::step(int by) {
    const std::string id = list_.nextStation(by);
    if (!id.empty())
        list_.play(id);
}

void MediaControls::raise() {
    if (hooks_.raise)
        hooks_.raise();
}

void MediaControls::quit() {
    if (hooks_.quit)
        hooks_.quit();
}

bool MediaControls::canPlay() const { return list_.count() > 0; }

void MediaControls::setVolume(double volume) {
    list_.setVolume(volume);
    // Announced here because heard() compares only status and metadata. The value is read back
    // from the list, so clients learn what the list holds and not merely what was asked for.
    announce({{QStringLiteral("Volume"), list_.playerStatus().volume}});
}

QString MediaControls::playbackStatus() const {
    return list_.playerStatus().stationId.empty() ? QStringLiteral("Stopped") : QStringLiteral("Playing");
}

QVariantMap MediaControls::metadata() const {
    const PlayerStatus status = list_.playerStatus();
    const int row = list_.rowOf(status.stationId);
    // Nothing plays, or the station has left the list. MPRIS reserves this NoTrack path for having
    // no current track.
    if (row < 0)
        return {{QStringLiteral("mpris:trackid"),
                 QVariant::fromValue(QDBusObjectPath("/org/mpris/MediaPlayer2/TrackList/NoTrack"))}};
    const Station& station = list_.station(row);
    // "Artist - Title" as stations send it; a title without a dash is the title alone.
    const QString song = QString::fromStdString(status.song.title);
    // "Miles Davis - So What" has its dash at 11, so the artist is the first 11 characters and the
    // title starts at 14. Only the first dash splits: "A - B - C" gives the title "B - C". A text
    // that starts with " - " has no artist and stays whole.
    const qsizetype dash = song.indexOf(QStringLiteral(" - "));
    const QString artist = dash > 0 ? song.left(dash).trimmed() : QString();
    const QString title = dash > 0 ? song.mid(dash + 3).trimmed() : song;
    QVariantMap map;
    // An id for the song playing now: the station's, and the song's title.
    const QByteArray key =
        QCryptographicHash::hash((station.id + '\n' + status.song.title).c_str(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    // An object path allows only ASCII letters, digits and underscores between its slashes, so the
    // title cannot stand in it, but hex digits can. A new title gives a new id, which tells
    // clients that the track has changed.
    map.insert(QStringLiteral("mpris:trackid"),
               QVariant::fromValue(QDBusObjectPath(QStringLiteral("/org/aircask/song/") + QString::fromLatin1(key))));
    // Until a song title is known the station's name stands in, so clients have something to show.
    map.insert(QStringLiteral("xesam:title"), title.isEmpty() ? QString::fromStdString(station.shownName()) : title);
    if (!artist.isEmpty())
        map.insert(QStringLiteral("xesam:artist"), QStringList{artist});
    map.insert(QStringLiteral("xesam:album"), QString::fromStdString(station.shownName()));
    if (const QString picture = pictureFile(status.song.picture); !picture.isEmpty())
        map.insert(QStringLiteral("mpris:artUrl"), QUrl::fromLocalFile(picture).toString());
    return map;
}

// Takes the image's bytes and returns the path of a file holding them, since artUrl needs an
// address. An empty result makes metadata() leave the picture out.
QString MediaControls::pictureFile(const std::string& picture) const {
    if (picture.empty())
        return {};
    // The picture in the user's cache folder, named by its bytes, for the desktop to show.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/Aircask/pictures";
    const QByteArray bytes(picture.data(), static_cast<qsizetype>(picture.size()));
    const QString path = folder + "/" + QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(16);
    // Equal bytes give the same name, so a picture already there is not written again. That
    // matters because metadata() runs at every relevant news and every read of the property.
    if (!QFile::exists(path)) {
        QDir().mkpath(folder);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
    }
    return path;
}

void MediaControls::heard(const StationEvent& news) {
    // Removed and Changed count as well as Player, because the playing station may be the one that
    // went or was renamed. Other kinds return before metadata() does its hashing.
    if (news.kind != StationEvent::Kind::Player && news.kind != StationEvent::Kind::Removed &&
        news.kind != StationEvent::Kind::Changed)
        return;
    // Kept when playing stops, so that play() can return to this station.
    if (const std::string playing = list_.playerStatus().stationId; !playing.empty())
        lastPlayed_ = playing;
    QVariantMap changed;
    if (const QString status = playbackStatus(); status != lastStatus_) {
        lastStatus_ = status;
        changed.insert(QStringLiteral("PlaybackStatus"), status);
    }
    if (QVariantMap now = metadata(); now != lastMetadata_) {
        lastMetadata_ = now;
        changed.insert(QStringLiteral("Metadata"), now);
    }
    // Both changes travel in one signal. A new song on the same station sends Metadata alone.
    if (!changed.isEmpty())
        announce(changed);
}

void MediaControls::announce(const QVariantMap& changed) {
    if (serviceName_.isEmpty())
        return;
    // Qt does not send PropertiesChanged for an adaptor's properties, so the signal is built by
    // hand. Its arguments are the interface, the new values and the names of properties changed
    // without a value, of which there are none here.
    QDBusMessage signal = QDBusMessage::createSignal(objectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    signal << QString::fromLatin1(playerInterface) << changed << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

} // namespace recorder

#include "MediaControls.moc"
