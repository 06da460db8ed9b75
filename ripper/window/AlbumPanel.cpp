/*
 * Shows an album's details beside its cover and keeps what the user typed apart from what a lookup
 * supplied. A mark on a field, set when the user edits it, works both ways: showAlbum leaves
 * marked fields alone, and typed leaves out unmarked ones, the two disc boxes being judged as a
 * pair. The marks last until clear. filling_ is raised while the code itself writes values, so
 * that the spin boxes do not take this for typing.
 */
#include "ripper/window/AlbumPanel.h"

#include "ripper/window/CoverWell.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace ripper {
namespace {

constexpr const char* typedProperty = "typedByUser";

// A field never marked has no such property, and the invalid QVariant reads as false.
bool typedIn(const QWidget* field) { return field->property(typedProperty).toBool(); }

} // namespace

AlbumPanel::AlbumPanel(CoverWell* cover, QWidget* source, QWidget* chooseSource, QWidget* parent)
    : QWidget(parent), album_(new QLineEdit(this)), artist_(new QLineEdit(this)), year_(new QLineEdit(this)),
      genre_(new QLineEdit(this)), discNumber_(new QSpinBox(this)), discTotal_(new QSpinBox(this)),
      discTitle_(new QLabel(this)), form_(new QFormLayout) {
    setObjectName("albumPanel");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cover, 0, Qt::AlignTop);
    auto* form = form_;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // The layout takes ownership of the form, which was made without a parent.
    layout->addLayout(form, 1);

    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(source, 1);
    sourceRow->addWidget(chooseSource);
    form->addRow(tr("Source:"), sourceRow);

    album_->setObjectName("albumField");
    album_->setPlaceholderText(tr("Unknown Album"));
    form->addRow(tr("Album:"), album_);
    discTitle_->setObjectName("discTitle");
    discTitle_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(QString(), discTitle_);
    form->setRowVisible(discTitle_, false);
    artist_->setObjectName("albumArtistField");
    artist_->setPlaceholderText(tr("Unknown Artist"));
    form->addRow(tr("Album artist:"), artist_);

    auto* details = new QHBoxLayout;
    year_->setObjectName("yearField");
    // Takes "1997", "1997-05" and "1997-05-12", and an empty field. It limits typing; setText in
    // setShown is not held to it.
    year_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,4}(-[0-9]{2}){0,2}"), year_));
    year_->setMaximumWidth(year_->fontMetrics().horizontalAdvance("0000-00-00") + 16);
    details->addWidget(year_);
    auto* genreLabel = new QLabel(tr("Genre:"), this);
    genreLabel->setBuddy(genre_);
    details->addWidget(genreLabel);
    genre_->setObjectName("genreField");
    details->addWidget(genre_, 1);
    // A disc of a set: both 0 (shown as "–") for a single disc.
    auto* discLabel = new QLabel(tr("Disc:"), this);
    discLabel->setBuddy(discNumber_);
    details->addWidget(discLabel);
    for (QSpinBox* box : {discNumber_, discTotal_}) {
        box->setRange(0, 99);
        box->setSpecialValueText(tr("\u2013"));
    }
    discNumber_->setObjectName("discNumberField");
    discTotal_->setObjectName("discTotalField");
    discNumber_->setToolTip(tr("The disc's number in a set of several discs"));
    discTotal_->setToolTip(tr("How many discs the set has"));
    details->addWidget(discNumber_);
    details->addWidget(new QLabel(tr("of"), this));
    details->addWidget(discTotal_);
    form->addRow(tr("Year:"), details);

    // textEdited is sent for the user's typing and not for setText, so these fields need no
    // filling_ test; valueChanged below is sent for both.
    for (QLineEdit* field : {album_, artist_, year_, genre_})
        connect(field, &QLineEdit::textEdited, this, [this, field] {
            field->setProperty(typedProperty, true);
            emit edited();
        });
    for (QSpinBox* box : {discNumber_, discTotal_})
        connect(box, &QSpinBox::valueChanged, this, [this, box] {
            if (filling_)
                return;
            box->setProperty(typedProperty, true);
            emit edited();
        });
}

void AlbumPanel::setShown(QLineEdit* field, const std::string& value) {
    if (!typedIn(field))
        field->setText(QString::fromStdString(value));
}

void AlbumPanel::showAlbum(const AlbumEntry& album) {
    filling_ = true;
    setShown(artist_, album.info.size() > 0 ? album.info[0] : std::string());
    setShown(album_, album.info.size() > 1 ? album.info[1] : std::string());
    setShown(year_, album.year);
    setShown(genre_, album.genre);
    // Number and total stand or fall together: typing in one protects both, so a later lookup
    // cannot change half of the pair.
    if (!typedIn(discNumber_) && !typedIn(discTotal_)) {
        discNumber_->setValue(album.discNumber);
        discTotal_->setValue(album.discTotal);
    }
    const bool titled = album.discTotal > 1 && !album.discSubtitle.empty();
    // The subtitle is put in last, so a "%1" inside it is not taken for a place marker.
    discTitle_->setText(titled ? tr("Disc %1 of %2: %3")
                                     .arg(album.discNumber)
                                     .arg(album.discTotal)
                                     .arg(QString::fromStdString(album.discSubtitle))
                               : QString());
    form_->setRowVisible(discTitle_, titled);
    filling_ = false;
}

void AlbumPanel::clear() {
    // Raised before the boxes go back to 0, or valueChanged would mark them as typed again and
    // report an edit nobody made.
    filling_ = true;
    for (QLineEdit* field : {album_, artist_, year_, genre_}) {
        field->setProperty(typedProperty, false);
        field->clear();
    }
    for (QSpinBox* box : {discNumber_, discTotal_}) {
        box->setProperty(typedProperty, false);
        box->setValue(0);
    }
    discTitle_->clear();
    form_->setRowVisible(discTitle_, false);
    filling_ = false;
}

RipSession::AlbumFields AlbumPanel::typed() const {
    RipSession::AlbumFields fields;
    // Trimmed, so a field typed in and then emptied comes back as "", the same as one never
    // touched.
    const auto text = [](const QLineEdit* field) {
        return typedIn(field) ? field->text().trimmed().toStdString() : std::string();
    };
    fields.album = text(album_);
    fields.artist = text(artist_);
    fields.year = text(year_);
    fields.genre = text(genre_);
    // Changing one box hands over both: with "2 of 3" from the lookup and the number set to 1, the
    // result holds 1 and 3.
    if (typedIn(discNumber_) || typedIn(discTotal_)) {
        fields.discNumber = discNumber_->value();
        fields.discTotal = discTotal_->value();
    }
    return fields;
}

void AlbumPanel::setLocked(bool locked) {
    // Read-only, not greyed: while a job runs they show what it uses.
    for (QLineEdit* field : {album_, artist_, year_, genre_})
        field->setReadOnly(locked);
    for (QSpinBox* box : {discNumber_, discTotal_})
        box->setReadOnly(locked);
}

} // namespace ripper
