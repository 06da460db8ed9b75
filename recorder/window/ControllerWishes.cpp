// The window's wish list: the sheet that edits it, and watching the selected stations for it.
#include "recorder/window/Controller.h"

#include "platform/ui/MainWindow.h"
#include "recorder/window/ControllerDataSource.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace recorder {

// The outline is refreshed after the list has been told to watch, and only then are the selected
// items looked at again, so that this last step meets the rows in their new state.
void Controller::watch() {
    updatedSelectedItems();
    list_->watch(selectedIds());
    dataSource_->refresh(*list_);
    updatedSelectedItems();
}

// The sheet edits a copy of the wishes held in its list widget. Nothing is written to the settings
// before OK, so Cancel drops the additions, removals and edits together.
void Controller::editWishList() {
    auto* sheet = new QDialog(window_);
    sheet->setObjectName("wishListSheet");
    sheet->setWindowTitle(tr("Wish List"));
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setMinimumWidth(480);
    auto* layout = new QVBoxLayout(sheet);
    auto* explanation =
        new QLabel(tr("Watched stations keep the songs whose “Artist - Title” matches a pattern, whole from "
                      "their start, even when the title came late. * stands for any text, ? for one character; "
                      "case does not matter."),
                   sheet);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    auto* patterns = new QListWidget(sheet);
    patterns->setObjectName("wishPatterns");
    const WishList wishes = settings_.wishList();
    for (const auto& pattern : wishes.patterns) {
        auto* item = new QListWidgetItem(QString::fromStdString(pattern), patterns);
        // Patterns can be changed in place, even to nothing, which is why OK trims each one and
        // leaves out the empty ones.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    layout->addWidget(patterns);
    auto* row = new QHBoxLayout;
    auto* typed = new QLineEdit(sheet);
    typed->setObjectName("newWish");
    typed->setPlaceholderText(tr("Nina Simone - *"));
    auto* add = new QPushButton(tr("Add"), sheet);
    add->setObjectName("addWish");
    auto* remove = new QPushButton(tr("Remove"), sheet);
    remove->setObjectName("removeWish");
    row->addWidget(typed, 1);
    row->addWidget(add);
    row->addWidget(remove);
    layout->addLayout(row);
    auto* again = new QCheckBox(tr("Keep a wished song again when the download folder has it already"), sheet);
    again->setObjectName("keepWishedSongsAgain");
    again->setChecked(wishes.keepAgain);
    layout->addWidget(again);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, sheet);
    layout->addWidget(buttons);

    // Shared by the Add button and OK. An empty field is left alone, so OK can call it whether or
    // not something is typed.
    const auto addTyped = [patterns, typed] {
        const QString pattern = typed->text().trimmed();
        if (pattern.isEmpty())
            return;
        // This match ignores case, so "nina simone - *" is not added beside "Nina Simone - *". The
        // field is cleared all the same, as the wish is already there.
        if (patterns->findItems(pattern, Qt::MatchFixedString).isEmpty()) {
            auto* item = new QListWidgetItem(pattern, patterns);
            item->setFlags(item->flags() | Qt::ItemIsEditable);
        }
        typed->clear();
    };
    connect(add, &QPushButton::clicked, sheet, addTyped);
    // Deleting an item also takes it out of its list widget. selectedItems() returns a separate
    // list, so the loop is not disturbed by the removals.
    connect(remove, &QPushButton::clicked, sheet, [patterns] { qDeleteAll(patterns->selectedItems()); });
    const auto updateButtons = [patterns, typed, add, remove, buttons] {
        // The same test, on the trimmed text, decides whether Add is enabled and which button is
        // the default, so Enter never lands on a disabled Add.
        add->setEnabled(!typed->text().trimmed().isEmpty());
        remove->setEnabled(!patterns->selectedItems().isEmpty());
        // Enter adds what is typed (Add is the default button then); with nothing typed it is OK.
        add->setDefault(!typed->text().trimmed().isEmpty());
        buttons->button(QDialogButtonBox::Ok)->setDefault(typed->text().trimmed().isEmpty());
    };
    connect(typed, &QLineEdit::textChanged, sheet, updateButtons);
    connect(patterns, &QListWidget::itemSelectionChanged, sheet, updateButtons);
    // No signal has come yet for the state the sheet opens in: the field is empty, so Add and
    // Remove start disabled and OK is the default.
    updateButtons();
    connect(buttons, &QDialogButtonBox::rejected, sheet, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, sheet, [this, sheet, patterns, again, addTyped] {
        addTyped(); // what was typed and not added yet counts too
        // The wishes are built anew from the rows, in the order shown, and replace the old ones as
        // a whole.
        WishList edited;
        for (int i = 0; i < patterns->count(); ++i)
            if (const QString pattern = patterns->item(i)->text().trimmed(); !pattern.isEmpty())
                edited.patterns.push_back(pattern.toStdString());
        edited.keepAgain = again->isChecked();
        // Saved before the station list is told, so that anything it reads from the settings in
        // response is already the new wish list.
        settings_.setWishList(edited);
        list_->settingsChanged();
        sheet->accept();
    });
    sheet->open();
    typed->setFocus();
}

} // namespace recorder
