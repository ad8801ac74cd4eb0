// The headless back end: records what the game shows and answers from a script.
#pragma once

#include <deque>
#include <vector>

#include "platform/backend.h"

namespace platform {

class HeadlessBackend : public Backend {
  public:
    MessageResult showMessageBox(const MessageBoxRequest& request) override;

    // Every box shown, in order.
    std::vector<MessageBoxRequest> shownBoxes;
    // Answers for the coming boxes, first first; an unscripted box takes its first button.
    std::deque<MessageResult> boxAnswers;

    // Forgets what was shown and what was scripted.
    void reset();
};

} // namespace platform
