// The Date header of a mail: local time with English names, a four-digit year and the zone's
// offset from UTC ("Tue, 05 Mar 2013 14:07:09 +0000").
#pragma once

#include <ctime>
#include <string>

// The moment in the local time of the time-zone setting in effect now.
std::string FormatMailDate(std::time_t moment);
