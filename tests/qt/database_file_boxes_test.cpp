// The Import, Export and Reset Database boxes and the choice of an old "NUMBER.DAT" as Qt shows
// them: every control inside the box with its text in its place, the box within the smallest
// screen, and the old file found whatever the case of its name. With ZOVURID_DIALOG_IMAGES set
// to a folder, each box's picture is saved there.
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "data/export_database_box.h"
#include "data/import_database_box.h"
#include "data/league_record.h"
#include "data/reset_database_box.h"
#include "data/state.h"
#include "data/text_field.h"
#include "platform/windows.h"
#include "reports/file_choice.h"
#include "tests/competition/setup_tables_fixture.h"
#include "tests/qt/qt_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

// Opens the database file boxes over a small set of named squads and checks their controls while
// each box is up. SetUp builds the tables before the main window is shown, since the export list
// takes its names from them. Three tests go through LookAtBox; the file choice is driven by
// WhenModal instead, and its callback must be in place before the call that opens the dialog.
class QtDatabaseFileBoxes : public QtBackendTest {
  protected:
    void SetUp() override {
        QtBackendTest::SetUp();
        BuildSetupTables();
        // The longest names; squad 1 keeps its empty name.
        for (int s = 0; s < kSetupSquads; ++s) {
            if (s != 1) {
                SetTextField(SquadTable[s].name, "Westmorland Wander" + std::to_string(s) + "s");
            }
        }
        const platform::WindowId main = platform::CreateMainWindow(
            {"Quillmont", {0, 0, 1024, 768}, {0, 128, 0}, "Zovurid", nullptr});
        platform::ShowWindow(main, true);
    }
};

TEST_F(QtDatabaseFileBoxes, TheImportBoxShowsTheFourModesWithThoseALeagueBarsGreyed) {
    LookAtBox("ImportDatabaseBox.png", 151, RunImportDatabaseBox, [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Import Database");
        EXPECT_TRUE(ControlOf<QRadioButton>(dialog, 203)->isChecked());
        EXPECT_TRUE(ControlOf<QRadioButton>(dialog, 206)->isEnabled());
    });
    // The league kind is global and has to change before the second box opens. With 203 greyed the
    // choice can no longer rest there, so 204 must come up checked.
    CurrentLeague.kind = kPlayByMailLeague;
    LookAtBox("ImportDatabaseBoxPlayByMail.png", 151, RunImportDatabaseBox, [](QWidget* dialog) {
        EXPECT_TRUE(ControlOf<QRadioButton>(dialog, 204)->isChecked());
        for (const int id : {203, 205, 206}) {
            EXPECT_FALSE(ControlOf<QRadioButton>(dialog, id)->isEnabled()) << id;
        }
    });
}

TEST_F(QtDatabaseFileBoxes, TheExportBoxListsEverySquadForChoosingSeveral) {
    LookAtBox("ExportDatabaseBox.png", 151, RunExportDatabaseBox, [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Export Database");
        auto* list = ControlOf<QListWidget>(dialog, 206);
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->isEnabled());
        // Taken before the click below, so this picture shows the list while it is still greyed.
        SaveImage(dialog, "ExportDatabaseBoxOpened.png");
        ControlOf<QRadioButton>(dialog, 205)->click();
        // Events are processed until the list wakes, so the check does not depend on the click
        // taking effect at once.
        EXPECT_TRUE(ProcessEventsUntil([list] { return list->isEnabled(); }));
        // Squad 1 has no name, so the list holds the other four.
        ASSERT_EQ(list->count(), kSetupSquads - 1);
        // With squad 1 left out the rows are squads 0, 2, 3 and 4, so row 3 holds squad 4.
        EXPECT_EQ(list->item(3)->text(), "Westmorland Wander4s");
        // In this mode a click toggles one row and leaves the others as they are, so several
        // squads can be picked without a modifier key.
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::MultiSelection);
        list->item(0)->setSelected(true);
        list->item(2)->setSelected(true);
        EXPECT_EQ(list->selectedItems().size(), 2);
    });
}

TEST_F(QtDatabaseFileBoxes, TheResetBoxShowsItsEightChoices) {
    LookAtBox("ResetDatabaseBox.png", 151, ResetDatabase, [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Reset Database");
        ControlOf<QPushButton>(dialog, 208)->click();
        // Waits for 207, the highest of the numbers, before the loop looks at all eight; a single
        // click on 208 has to check every one of them.
        EXPECT_TRUE(ProcessEventsUntil(
            [dialog] { return ControlOf<QAbstractButton>(dialog, 207)->isChecked(); }));
        for (int id = 200; id <= 207; ++id) {
            EXPECT_TRUE(ControlOf<QAbstractButton>(dialog, id)->isChecked()) << id;
        }
    });
}

TEST_F(QtDatabaseFileBoxes, TheOldNumberFileIsOfferedWhateverTheCaseOfItsName) {
    TempFolder folder;
    // Two of the decoys share the extension and one does not, so a filter on the extension alone
    // would list too many files.
    for (const char* name : {"number.dat", "player.dat", "Squad.Dat", "notes.txt"}) {
        WriteFileBytes(folder / name, "x");
    }
    // The checks sit in the callback and would be passed over in silence if no dialog opened; this
    // flag makes that a failure.
    bool seen = false;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        seen = true;
        EXPECT_LE(dialog->width(), 640);
        EXPECT_LE(dialog->height(), 450);
        dialog->setDirectory(QString::fromStdString(folder.path().string()));
        auto* model = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        const QString shown = QString::fromStdString(folder.path().string());
        // The model fills in the background; the view shows only the old number file.
        EXPECT_TRUE(ProcessEventsUntil([&] {
            // The index is looked up anew on each pass, because the model loads the folder in the
            // background and has no rows at first.
            const QModelIndex root = model->index(shown);
            return model->rowCount(root) > 0;
        }));
        auto* view = dialog->findChild<QListView*>("listView");
        ASSERT_NE(view, nullptr);
        QStringList listed;
        // Rows are counted through the view's own model and root index, since an index is valid
        // only in the model that made it and the view may filter what the file model holds.
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
            listed << view->model()->index(row, 0, view->rootIndex()).data().toString();
        }
        EXPECT_EQ(listed, QStringList{"number.dat"});
        SaveImage(dialog, "ChooseNumberFile.png");
        // Ends the dialog without a choice, so ChooseNumberFile returns and must give 0.
        dialog->reject();
    });
    EXPECT_EQ(ChooseNumberFile(), 0);
    EXPECT_TRUE(seen);
}

} // namespace
