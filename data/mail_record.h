// The mail settings and the mail being prepared; only server, address and name are stored.
#pragma once

#include <cstdint>

enum MailState : std::uint16_t {
    kMailIdle = 0,
    kMailSending = 1,
    kMailFinished = 2,
};

struct MailData {
    char server[128];
    char address[128];
    char recipient[128];
    char name[128];
    char subject[256];
    char text[1536];
    std::uint16_t state;
};
