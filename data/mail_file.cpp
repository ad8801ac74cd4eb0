// The mail settings file MAIL.DAT in the program folder: server, sender address, sender name.
#include "data/mail_file.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "data/atomic_file.h"
#include "data/file_opening.h"
#include "data/folders.h"
#include "data/state.h"
#include "data/text_field.h"
#include "platform/message_box.h"

namespace {

constexpr const char* kMailFileName = "MAIL.DAT";
constexpr std::size_t kFieldSize = 128;
constexpr int kStoredFields = 3;
// Text mode writes each line feed as two bytes, so no file of three fields is longer.
constexpr std::size_t kMaxMailFileBytes = 2 * kStoredFields * kFieldSize;

// The stored fields, in file order.
char* StoredField(int i) {
    char* const fields[kStoredFields] = {Mail.server, Mail.address, Mail.name};
    return fields[i];
}

// The file's bytes with every CR LF taken as one LF, as a text-mode writer may have left them.
std::string CollapsingCrLf(const std::string& raw) {
    std::string bytes;
    bytes.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') {
            continue;
        }
        bytes.push_back(raw[i]);
    }
    return bytes;
}

// A setting is one line: the text up to its NUL, cut at the first line break. A line break
// would also reach the mail server's commands.
std::string_view FirstLine(std::string_view text) {
    return text.substr(0, std::min(text.find('\0'), text.find_first_of("\r\n")));
}

} // namespace

int LoadMailSettings() {
    SetTextField(Mail.recipient, "");
    SetTextField(Mail.subject, "");
    SetTextField(Mail.text, "");
    std::string raw;
    if (ReadFileForLoading(FileInFolder(ProgramFolder(), kMailFileName), kMaxMailFileBytes, raw) !=
        LoadOpening::Opened) {
        raw.clear();
    }
    const std::string bytes = CollapsingCrLf(raw);
    for (int i = 0; i < kStoredFields; ++i) {
        const std::size_t start = std::min(std::size_t(i) * kFieldSize, bytes.size());
        const std::string_view line = FirstLine(std::string_view(bytes).substr(start, kFieldSize));
        char* field = StoredField(i);
        std::memset(field, 0, kFieldSize);
        std::memcpy(field, line.data(), std::min(line.size(), kFieldSize - 1));
    }
    return 1;
}

int SaveMailSettings() {
    AtomicFile file(FileInFolder(ProgramFolder(), kMailFileName));
    bool written = file.create();
    for (int i = 0; i < kStoredFields && written; ++i) {
        char padded[kFieldSize] = {};
        const std::string_view line = FirstLine(std::string_view(StoredField(i), kFieldSize - 1));
        std::memcpy(padded, line.data(), line.size());
        written = file.write(padded, sizeof padded);
    }
    if (!written || !file.commit()) {
        platform::ShowMessageBox("Unable to create Mail Data file.", "Saving Error",
                                 platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return 0;
    }
    return 1;
}
