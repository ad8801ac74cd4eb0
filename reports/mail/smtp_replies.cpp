// Reading an SMTP server's replies whole.
#include "reports/mail/smtp_replies.h"

#include <string_view>

namespace {

// More than any server says in one reply; a longer answer is taken as a broken connection.
constexpr std::size_t kMaxReplyBytes = 64 * 1024;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The code of a reply line, 0 when the line is none; whether more lines follow.
int LineCode(std::string_view line, bool& more) {
    more = false;
    if (line.size() < 3 || !IsDigit(line[0]) || !IsDigit(line[1]) || !IsDigit(line[2])) {
        return 0;
    }
    if (line.size() > 3 && line[3] != ' ' && line[3] != '-') {
        return 0;
    }
    more = line.size() > 3 && line[3] == '-';
    return (line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0');
}

} // namespace

platform::TcpStatus SmtpReplyReader::read(SmtpReply& reply, std::chrono::milliseconds timeout) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + timeout;
    reply = {};
    for (;;) {
        const std::size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            std::string_view line(pending_.data(), end);
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            bool more = false;
            reply.code = LineCode(line, more);
            if (!reply.text.empty()) {
                reply.text += '\n';
            }
            reply.text += line;
            pending_.erase(0, end + 1);
            if (!more) {
                return platform::TcpStatus::Done;
            }
            continue;
        }
        if (pending_.size() + reply.text.size() > kMaxReplyBytes) {
            return platform::TcpStatus::Failed;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return platform::TcpStatus::TimedOut;
        }
        const platform::TcpStatus status = server_.receive(pending_, left);
        if (status != platform::TcpStatus::Done) {
            return status;
        }
    }
}
