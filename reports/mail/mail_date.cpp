// The Date header of a mail in local time, written as mail programs everywhere read it.
#include "reports/mail/mail_date.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Formats a moment as the date of a mail, in local time with a numeric zone offset. The names come
// from fixed tables because those of strftime follow the locale.
constexpr const char* kDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

std::string FormatMailDate(std::time_t moment) {
    // localtime_r need not read the time-zone setting itself, so it is read here first.
    tzset();
    std::tm local{};
    if (localtime_r(&moment, &local) == nullptr) {
        // When local time cannot be had, the date is given in UTC with offset +0000.
        gmtime_r(&moment, &local);
        local.tm_gmtoff = 0;
    }
    // Whole minutes without the sign, which is printed apart: -12600 seconds gives 210 minutes,
    // printed as -0330.
    const long offset = std::labs(local.tm_gmtoff) / 60;
    char text[80];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld",
                  kDayNames[local.tm_wday % 7], local.tm_mday, kMonthNames[local.tm_mon % 12],
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec,
                  local.tm_gmtoff < 0 ? '-' : '+', offset / 60, offset % 60);
    return text;
}
