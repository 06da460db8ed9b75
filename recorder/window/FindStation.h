#pragma once

#include "recorder/app/StationDirectory.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <vector>

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace platform {
class Mailbox;
}

namespace recorder {

// The Find Station sheet: a search of the station directory by name, tag, country and format,
// its results (name, country, format, tags and whether Aircask can record the station) and Add or
// Record for the one chosen. The search runs on a worker and can be cancelled; nothing is asked
// of the directory until the user searches.
class FindStation : public QObject {
    Q_OBJECT
public:
    // `directory` is asked on workers; it holds the servers and the User-Agent.
    FindStation(StationDirectory directory, QWidget* window, QObject* parent = nullptr);
    ~FindStation() override;

    void show();
    // Searches with the fields' words; a search still running is cancelled first.
    void search();
    void cancel();
    bool searching() const { return searching_; }
    // Add and Record: the chosen result goes to the station list (and records). Record counts
    // the click with the directory, as it asks of clients.
    void addChosen(bool record);

    QDialog* dialog() const { return dialog_; }
    QLineEdit* nameField() const { return name_; }
    QLineEdit* tagField() const { return tag_; }
    QLineEdit* countryField() const { return country_; }
    QComboBox* formatChoice() const { return format_; }
    QTreeWidget* results() const { return results_; }
    QLabel* status() const { return status_; }
    QPushButton* searchButton() const { return searchButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* recordButton() const { return record_; }

signals:
    // A station chosen in the directory: its name, address and directory id; `record` asks that
    // it records at once.
    void stationChosen(const recorder::Station& station, bool record);

private:
    void finished(const DirectoryAnswer& answer, const QString& asked);
    void chosenChanged();
    const DirectoryStation* chosen() const;

    StationDirectory directory_;
    platform::Mailbox* mailbox_;
    QDialog* dialog_;
    QLineEdit* name_;
    QLineEdit* tag_;
    QLineEdit* country_;
    QComboBox* format_;
    QPushButton* searchButton_;
    QPushButton* cancelButton_;
    QProgressBar* busy_;
    QLabel* status_;
    QTreeWidget* results_;
    QPushButton* add_;
    QPushButton* record_;
    std::vector<DirectoryStation> found_;
    std::shared_ptr<std::atomic<bool>> cancelled_; // the running search's
    bool searching_ = false;
};

} // namespace recorder
