// Reading an SMTP server's replies whole: a reply of several lines is read to its last line.
#pragma once

#include <chrono>
#include <string>

#include "platform/tcp_connection.h"

struct SmtpReply {
    int code = 0;     // the reply's code; 0 for an answer that is no SMTP reply
    std::string text; // its lines as the server wrote them, without their line ends
};

class SmtpReplyReader {
  public:
    explicit SmtpReplyReader(platform::TcpConnection& server) : server_(server) {}

    // Reads the next whole reply, waiting at most the time allowed for all of it.
    platform::TcpStatus read(SmtpReply& reply, std::chrono::milliseconds timeout);

  private:
    platform::TcpConnection& server_;
    std::string pending_; // what has arrived beyond the replies read
};
