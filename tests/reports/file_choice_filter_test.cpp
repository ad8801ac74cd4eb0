// The file type offered for a default name.
#include <gtest/gtest.h>

#include "reports/file_choice_filter.h"

namespace {

// Checks which file type is offered for a default name. The type marks have a fixed order of their
// own, and where a name holds several, the later mark in that order wins, wherever it stands in
// the name.
TEST(FileChoiceFilter, TheLastTypeMarkInOrderDecides) {
    struct Case {
        const char* name;
        const char* description;
        const char* extension;
    };
    // "x.htm.txt" gives htm and "notes.db.txt" gives db, though both end in .txt. "League.LEA"
    // shows that case is ignored, and a name without a mark gets all files and no extension.
    const Case cases[] = {
        {"Averages.txt", "Text Files (*.txt)", "txt"},
        {"x.htm.txt", "HTML Files (*.htm)", "htm"},
        {"Series.ser", "Quillmont Series Files (*.ser)", "ser"},
        {"League.LEA", "Quillmont League Files (*.lea)", "lea"},
        {"Quillmont Test Database.db", "Quillmont Database (*.db)", "db"},
        {"notes.db.txt", "Quillmont Database (*.db)", "db"},
        {"README", "All Files (*.*)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileChoiceFilter filter = FilterOfDefaultName(c.name);
        EXPECT_EQ(filter.description, c.description);
        EXPECT_EQ(filter.extension, c.extension);
    }
}

} // namespace
