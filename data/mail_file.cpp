// The mail settings file MAIL.DAT in the program folder: server, sender address, sender name.
#include "data/mail_file.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "data/atomic_file.h"
#include "data/folders.h"
#include "data/state.h"
#include "data/text_field.h"
#include "platform/message_box.h"

namespace {

constexpr const char* kMailFileName = "MAIL.DAT";
constexpr std::size_t kFieldSize = 128;

// The stored fields, in file order.
char* StoredField(int i) {
    char* const fields[3] = {Mail.server, Mail.address, Mail.name};
    return fields[i];
}

// The file's bytes with every CR LF taken as one LF, as a text-mode writer may have left them.
std::string ReadCollapsingCrLf(std::ifstream& file) {
    const std::string raw((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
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

} // namespace

int LoadMailSettings() {
    SetTextField(Mail.recipient, "");
    SetTextField(Mail.subject, "");
    SetTextField(Mail.text, "");
    std::ifstream file(FileInFolder(ProgramFolder(), kMailFileName), std::ios::binary);
    const std::string bytes = file ? ReadCollapsingCrLf(file) : std::string();
    for (int i = 0; i < 3; ++i) {
        char* field = StoredField(i);
        std::memset(field, 0, kFieldSize);
        const std::size_t start = std::size_t(i) * kFieldSize;
        if (start < bytes.size()) {
            const std::size_t length = std::min(kFieldSize - 1, bytes.size() - start);
            std::memcpy(field, bytes.data() + start, length);
        }
        field[kFieldSize - 1] = '\0';
    }
    return 1;
}

int SaveMailSettings() {
    AtomicFile file(FileInFolder(ProgramFolder(), kMailFileName));
    bool written = file.create();
    for (int i = 0; i < 3 && written; ++i) {
        char padded[kFieldSize] = {};
        const char* field = StoredField(i);
        std::memcpy(padded, field, strnlen(field, kFieldSize - 1));
        written = file.write(padded, sizeof padded);
    }
    if (!written || !file.commit()) {
        platform::ShowMessageBox("Unable to create Mail Data file.", "Saving Error",
                                 platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return 0;
    }
    return 1;
}
