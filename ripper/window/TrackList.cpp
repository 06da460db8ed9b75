/*
 * Fills a tree widget with one row per track of the session and hands the titles a user types back
 * to it. fill() builds the rows; showArtists(), showTitles() and showProgress() only update rows
 * that exist, so they have to follow a fill(). A row is tied to its track by the file name kept
 * under Qt::UserRole in the Number column and by the number shown there. Methods that write cells
 * set `filling_`, because the tree reports such writes through itemChanged just like typing.
 */
#include "ripper/window/TrackList.h"
#include "ripper/words/RipWords.h"

#include "platform/core/Files.h"
#include "ripper/job/EncoderArguments.h"
#include "ripper/lookup/TableOfContents.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionProgressBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace ripper {
namespace {

// Kept in the Progress column by showProgress() and read by ProgressDelegate. It lies one above
// Qt::UserRole, under which the Number and Title columns keep the file name and the fallback
// title.
constexpr int fractionRole = Qt::UserRole + 1; // 0..1, or none when there is nothing to show

// A column that is shown, never edited: only titles are typed in the list.
class ReadOnlyDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // An item's editable flag covers its whole row, so columns are closed one by one here: with no
    // editor returned, a double click opens nothing.
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }
};

// The progress column: a bar with what the track is doing, drawn as the style draws bars.
class ProgressDelegate : public ReadOnlyDelegate {
public:
    using ReadOnlyDelegate::ReadOnlyDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QVariant fraction = index.data(fractionRole);
        // Without a fraction the cell is drawn as an ordinary one, with no bar.
        if (!fraction.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionProgressBar bar;
        bar.rect = option.rect.adjusted(2, 2, -2, -2);
        bar.minimum = 0;
        bar.maximum = 1000;
        // The bar counts in thousandths: a fraction of 0.456 gives 456 of 1000.
        bar.progress = static_cast<int>(std::lround(1000 * fraction.toDouble()));
        bar.text = index.data(Qt::DisplayRole).toString();
        bar.textVisible = true;
        bar.state = option.state | QStyle::State_Horizontal;
        QApplication::style()->drawControl(QStyle::CE_ProgressBar, &bar, painter);
    }
};

// 200 gives "3:20" and 65 gives "1:05"; minutes are not split into hours. A negative length means
// unknown and leaves the cell empty.
QString lengthText(long seconds) {
    return seconds < 0 ? QString() : QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

TrackList::TrackList(QTreeWidget& view, RipSession& session, QObject* parent)
    : QObject(parent), view_(view), session_(session) {
    view_.setHeaderLabels({tr("#"), tr("Title"), tr("Artist"), tr("Length"), tr("Progress"), tr("Verified")});
    view_.setColumnHidden(Artist, true);
    // setItemDelegateForColumn() takes no ownership, so each delegate gets the view as its parent
    // and is deleted with it.
    view_.setItemDelegateForColumn(Number, new ReadOnlyDelegate(&view_));
    view_.setItemDelegateForColumn(Artist, new ReadOnlyDelegate(&view_));
    view_.setItemDelegateForColumn(Length, new ReadOnlyDelegate(&view_));
    view_.setItemDelegateForColumn(Progress, new ProgressDelegate(&view_));
    view_.setItemDelegateForColumn(Verified, new ReadOnlyDelegate(&view_));
    view_.header()->setStretchLastSection(false);
    view_.header()->setSectionResizeMode(Title, QHeaderView::Stretch);
    view_.header()->resizeSection(Progress, 150);
    view_.header()->resizeSection(Verified, 190);
    view_.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::SelectedClicked);
    connect(&view_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (filling_ || column != Title)
            return;
        // The fallback title is not sent as a typed one: retyping "Track 3" on row 3 passes an
        // empty string, as clearing the cell does.
        const QString untitled = item->data(Title, Qt::UserRole).toString();
        const QString title = item->text(Title).trimmed();
        session_.setTrackTitle(item->text(Number).toInt(), title == untitled ? std::string() : title.toStdString());
    });
}

void TrackList::fill() {
    filling_ = true;
    view_.clear();
    view_.setColumnHidden(Artist, true); // until a compilation's artists are known
    const std::string folder = session_.cdFolder();
    // Lengths from the disc's table of contents, else from the sound files' sizes.
    const auto toc = folder.empty() ? std::nullopt : readTableOfContents(folder);
    std::vector<long> blocks;
    if (toc) {
        // A negative count is raised to 0 before the cast, where it would become a huge size, and
        // the count is held to the offsets there are. Each track runs to the next one's offset and
        // the last to the first session's lead-out: two tracks at 0 and 15000 with a lead-out at
        // 24000 give 15000 and 9000 blocks.
        const auto audio = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, toc->firstSessionTracks)),
                                                 toc->trackOffsets.size());
        for (std::size_t i = 0; i < audio; ++i)
            blocks.push_back(static_cast<long>((i + 1 < audio ? toc->trackOffsets[i + 1] : toc->firstSessionLeadout) -
                                               toc->trackOffsets[i]));
    }
    const auto& chosen = session_.chosenTracks();
    int index = 0;
    for (const std::string& name : session_.tracks()) {
        const bool hiddenTrack = name == hiddenTrackName;
        // The hidden track is 0. Others take the number in their name, or their place in the list
        // when it has none: index 2 becomes 3. Typed titles, artists and looked-up titles are
        // matched by this number.
        const int number = hiddenTrack ? 0 : trackNumberOfName(name) > 0 ? trackNumberOfName(name) : index + 1;
        // -1 stands until a source is found and shows as a blank length. CD audio has 75 blocks a
        // second, so 15000 blocks are 200 seconds. A sound file counts 176400 bytes a second, two
        // 16-bit channels at 44100, after 44 bytes are taken off: 1764044 bytes are 10 seconds,
        // and a file under 44 bytes gives 0.
        long seconds = -1;
        if (!toc && index < static_cast<int>(blocks.size()))
            seconds = blocks[static_cast<std::size_t>(index)] / 75;
        else if (toc && number >= 1 && number <= static_cast<int>(blocks.size()))
            seconds = blocks[static_cast<std::size_t>(number - 1)] / 75;
        else if (hiddenTrack && toc)
            seconds = static_cast<long>(toc->hiddenFrames / 44100);
        else if (const QFileInfo info(QString::fromStdString(platform::joinPath(folder, name))); info.exists())
            seconds = static_cast<long>(std::max<qint64>(0, info.size() - 44) / 176400);
        auto* item = new QTreeWidgetItem(&view_);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        item->setData(Number, Qt::UserRole, QString::fromStdString(name));
        item->setText(Number, QString::number(number));
        const auto typed = session_.typedTitles().find(number);
        // A track without a title is named by its number until one is typed or looked up, as its
        // file and tag will be: in English whatever the language, as the job names it.
        // data: the title the job gives the file
        const QString untitled = hiddenTrack ? QString(hiddenTrackTitle) : QString("Track %1").arg(number);
        item->setData(Title, Qt::UserRole, untitled);
        item->setText(Title, typed != session_.typedTitles().end() ? QString::fromStdString(typed->second) : untitled);
        item->setText(Length, lengthText(seconds));
        item->setTextAlignment(Length, Qt::AlignRight | Qt::AlignVCenter);
        // An empty list of chosen tracks counts as all of them.
        const bool checked = chosen.empty() || std::find(chosen.begin(), chosen.end(), name) != chosen.end();
        item->setCheckState(Number, checked ? Qt::Checked : Qt::Unchecked);
        ++index;
    }
    view_.resizeColumnToContents(Number);
    view_.resizeColumnToContents(Length);
    // Cleared first because showProgress() sets and clears the flag itself; it is a plain bool and
    // does not nest.
    filling_ = false;
    showProgress();
}

void TrackList::showArtists(const AlbumEntry& album) {
    const auto& artists = album.trackArtists;
    const std::string albumArtist = album.info.empty() ? std::string() : album.info[0];
    // A track without an artist of its own counts as the album's. With artists "A", "", "B" and
    // album artist "A", the third differs from the first and the column appears; if all come out
    // as "A" it stays hidden.
    const auto artistOf = [&](std::size_t track) {
        return track < artists.size() && !artists[track].empty() ? artists[track] : albumArtist;
    };
    bool differ = false;
    for (std::size_t t = 0; t < artists.size(); ++t)
        differ = differ || artistOf(t) != artistOf(0);
    view_.setColumnHidden(Artist, !differ);
    if (!differ)
        return;
    filling_ = true;
    for (int i = 0; i < view_.topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = view_.topLevelItem(i);
        const int number = row->text(Number).toInt();
        row->setText(Artist,
                     number >= 1 ? QString::fromStdString(artistOf(static_cast<std::size_t>(number - 1))) : QString());
    }
    view_.resizeColumnToContents(Artist);
    filling_ = false;
}

void TrackList::showTitles(const std::vector<std::string>& info) {
    filling_ = true;
    // Each row takes the title of its own track number.
    for (int i = 0; i < view_.topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = view_.topLevelItem(i);
        // Track 1's title is at index 2, after artist and album. The hidden track gives 1, the
        // album's place, and is passed over; a track whose title is missing or empty keeps the
        // text it has.
        const auto at = static_cast<std::size_t>(row->text(Number).toInt()) + 1;
        if (at >= 2 && at < info.size() && !info[at].empty())
            row->setText(Title, QString::fromStdString(info[at]));
    }
    filling_ = false;
}

void TrackList::showProgress() {
    const auto tracks = session_.trackProgress();
    filling_ = true;
    for (int i = 0; i < view_.topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = view_.topLevelItem(i);
        const std::string name = row->data(Number, Qt::UserRole).toString().toStdString();
        // Matched by file name, so the two lists need not share an order. A row with no entry ends
        // up with no text, no bar and a default verdict.
        const auto found = std::find_if(tracks.begin(), tracks.end(), [&](const auto& t) { return t.name == name; });
        QString text;
        QVariant fraction;
        if (found != tracks.end()) {
            switch (found->stage) {
            case TrackStage::Ended: // how the last job left it: a final word, and no bar at a middle value
                text = found->ended == TrackEnd::Done      ? tr("Done")
                       : found->ended == TrackEnd::Skipped ? tr("Skipped")
                       : found->ended == TrackEnd::Failed  ? tr("Failed")
                                                           : tr("Stopped");
                fraction = found->ended == TrackEnd::Done ? 1.0 : 0.0;
                break;
            case TrackStage::Encoded:
                text = tr("Done");
                fraction = 1.0;
                break;
            case TrackStage::Encoding:
                // The cast cuts the rest off, so 0.999 shows as 99%, not 100%.
                text = tr("Encoding %1%").arg(static_cast<int>(100 * found->encoded));
                fraction = found->encoded;
                break;
            case TrackStage::Reading:
                text = tr("Reading %1%").arg(static_cast<int>(100 * found->read));
                fraction = found->read;
                break;
            case TrackStage::ToBeRead:
                text = tr("To be read");
                fraction = 0.0;
                break;
            case TrackStage::Waiting:
                text = tr("Waiting");
                fraction = 0.0;
                break;
            // No text and no fraction: the delegate draws an empty cell in place of a bar.
            case TrackStage::Read:
                break;
            }
        }
        // Here and below a cell is written only if its value differs, so repeated calls leave
        // settled rows untouched.
        if (row->text(Progress) != text)
            row->setText(Progress, text);
        // For any outcome but a failure this is empty, which removes a tooltip left by an earlier
        // job.
        const QString failure =
            found != tracks.end() && found->ended == TrackEnd::Failed
                ? (found->failure.empty() ? tr("The encoder failed on this track.")
                                          : tr("The encoder failed on this track: \u201c%1\u201d")
                                                .arg(QString::fromStdString(found->failure).trimmed()))
                : QString();
        if (row->toolTip(Progress) != failure)
            row->setToolTip(Progress, failure);
        const TrackVerdict verdict = found != tracks.end() ? found->verified : TrackVerdict{};
        const QString verified = RipWords::verdict(verdict);
        if (row->text(Verified) != verified) {
            row->setText(Verified, verified);
            row->setToolTip(Verified, verdict.kind == TrackVerdict::Kind::NotAccurate
                                          ? tr("Other people's drives read this track differently. Check the disc "
                                               "for scratches, and the drive's read offset in Preferences.")
                                          : QString());
        }
        if (row->data(Progress, fractionRole) != fraction)
            row->setData(Progress, fractionRole, fraction);
    }
    filling_ = false;
}

std::vector<std::string> TrackList::checkedTracks() const {
    std::vector<std::string> checked;
    for (int i = 0; i < view_.topLevelItemCount(); ++i)
        if (const QTreeWidgetItem* item = view_.topLevelItem(i); item->checkState(Number) == Qt::Checked)
            checked.push_back(item->data(Number, Qt::UserRole).toString().toStdString());
    return checked;
}

std::string TrackList::selectedTrack() const {
    // The current row can be unselected, for example after a Ctrl-click on it; that counts as no
    // track and gives an empty string.
    const auto* item = view_.currentItem();
    return item && item->isSelected() ? item->data(Number, Qt::UserRole).toString().toStdString() : std::string();
}

void TrackList::setEditable(bool editable) {
    view_.setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                         QAbstractItemView::SelectedClicked
                                   : QAbstractItemView::NoEditTriggers);
    // Changing flags makes the tree emit itemChanged as well, so the guard is set here too. The
    // check boxes are locked on the rows present at the call.
    filling_ = true;
    for (int i = 0; i < view_.topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = view_.topLevelItem(i);
        item->setFlags(editable ? item->flags() | Qt::ItemIsUserCheckable : item->flags() & ~Qt::ItemIsUserCheckable);
    }
    filling_ = false;
}

} // namespace ripper
