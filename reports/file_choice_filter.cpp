// The file type a file dialog offers, found from the default name it proposes.
#include "reports/file_choice_filter.h"

#include <algorithm>
#include <cctype>

namespace {

// Searches a proposed file name, raised to upper case, for the marks in a table and returns a copy
// of the matching type's description, pattern and extension.
struct TypeMark {
    const char* mark;
    FileChoiceFilter filter;
};

// The marks must be in upper case, since they are looked for in the upper-cased name.
const TypeMark kTypeMarks[] = {
    {".TXT", {"Text Files (*.txt)", "*.txt", "txt"}},
    {".HTM", {"HTML Files (*.htm)", "*.htm", "htm"}},
    {".SER", {"Quillmont Series Files (*.ser)", "*.ser", "ser"}},
    {".LEA", {"Quillmont League Files (*.lea)", "*.lea", "lea"}},
    {".DB", {"Quillmont Database (*.db)", "*.db", "db"}},
};

} // namespace

FileChoiceFilter FilterOfDefaultName(std::string_view defaultName) {
    std::string upper(defaultName);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    FileChoiceFilter chosen{"All Files (*.*)", "*", ""};
    // The search goes on after a match, so "SCORES.TXT.DB" is first taken as text and then, by the
    // later row, as a database.
    for (const TypeMark& type : kTypeMarks) {
        if (upper.find(type.mark) != std::string::npos) {
            chosen = type.filter;
        }
    }
    return chosen;
}
