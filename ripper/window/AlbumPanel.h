#pragma once

#include "ripper/app/RipSession.h"

#include <QWidget>

class QLineEdit;
class QSpinBox;
class QLabel;
class QFormLayout;

namespace ripper {

class CoverWell;

// Above the track list: the album's cover beside its fields (Album, Album Artist, Year, Genre
// and, for a set of discs, "Disc n of m"), and the source. The fields show what the lookup found
// as soon as it answers, or what the job uses; what the user types in one stands over the lookup's
// and reaches the files' tags.
class AlbumPanel : public QWidget {
    Q_OBJECT
public:
    AlbumPanel(CoverWell* cover, QWidget* source, QWidget* chooseSource, QWidget* parent = nullptr);

    // Fills the fields the user has not typed in.
    void showAlbum(const AlbumEntry& album);
    // Empties every field: a new source.
    void clear();
    // The fields the user typed in ("" and 0 where none).
    RipSession::AlbumFields typed() const;
    void setLocked(bool locked);

    QLineEdit* albumField() const { return album_; }
    QLineEdit* artistField() const { return artist_; }
    QLineEdit* yearField() const { return year_; }
    QLineEdit* genreField() const { return genre_; }
    QSpinBox* discNumberField() const { return discNumber_; }
    QSpinBox* discTotalField() const { return discTotal_; }
    QLabel* discTitle() const { return discTitle_; }

signals:
    // The user typed in a field.
    void edited();

private:
    void setShown(QLineEdit* field, const std::string& value);

    QLineEdit* album_;
    QLineEdit* artist_;
    QLineEdit* year_;
    QLineEdit* genre_;
    QSpinBox* discNumber_;
    QSpinBox* discTotal_;
    QLabel* discTitle_; // "Disc 2 of 3: Live at the Roxy", for a disc of a set that has its own title
    QFormLayout* form_;
    bool filling_ = false;
};

} // namespace ripper
