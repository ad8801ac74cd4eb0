// The headless back end: records what the game shows and answers from a script.
#include "platform/headless/headless_backend.h"

namespace platform {

MessageResult HeadlessBackend::showMessageBox(const MessageBoxRequest& request) {
    shownBoxes.push_back(request);
    if (!boxAnswers.empty()) {
        const MessageResult answer = boxAnswers.front();
        boxAnswers.pop_front();
        return answer;
    }
    return request.buttons == MessageButtons::YesNo ? MessageResult::Yes : MessageResult::Ok;
}

void HeadlessBackend::reset() {
    shownBoxes.clear();
    boxAnswers.clear();
}

} // namespace platform
