// Reading the fields of a ground's line in a text database.
#include "data/text_ground_line.h"

#include <algorithm>
#include <optional>
#include <string>

#include "data/text_database_fields.h"
#include "data/text_database_messages.h"
#include "data/text_field.h"

namespace {

enum GroundField {
    kName,
    kSpin,
    kMedium,
    kFast,
    kSize,
    kPitch,
    kBounce,
    kStartTime,
    kSunset,
    kWeatherChange,
    kRainLength,
    kRaining,
    kBadLight,
    kVeryOvercast,
    kOvercast,
    kCloudy,
    kPartlyCloudy,
    kFine,
    kSunny,
    kVerySunny,
    kGroundFieldCount
};

// The name a rating has in the messages and the range it must lie in.
struct Rating {
    // Null for the name and the two times, which are not read as ratings.
    const char* name;
    // Both ends of the range are allowed.
    int low;
    int high;
};

// Weather weights below 1 mean nothing to the engine, so 1-12 is asked of every one.
const Rating kRatings[kGroundFieldCount] = {
    {nullptr, 0, 0},           {"Spin", -5, 5},          {"Medium", -5, 5},
    {"Fast", -5, 5},           {"Ground Size", -3, 3},   {"Ground Pitch", 0, 4},
    {"Ground Bounce", 0, 4},   {nullptr, 0, 0},          {nullptr, 0, 0},
    {"Weather Change", 1, 12}, {"Rain Length", 1, 12},   {"Raining", 1, 12},
    {"Bad Light", 1, 12},      {"Very Overcast", 1, 12}, {"Overcast", 1, 12},
    {"Cloudy", 1, 12},         {"Partly Cloudy", 1, 12}, {"Fine", 1, 12},
    {"Sunny", 1, 12},          {"Very Sunny", 1, 12}};

// Indexed by GroundField, so a new field needs its entry here and in kRatings at the same
// position. The name has none because the search for missing fields starts after it.
const char* const kMissingFieldNames[kGroundFieldCount] = {nullptr,
                                                           "Spin rating",
                                                           "Medium rating",
                                                           "Fast rating",
                                                           "Size rating",
                                                           "Pitch rating",
                                                           "Bounce rating",
                                                           "Start time",
                                                           "Sunset time",
                                                           "Weather Changes rating",
                                                           "Rain Length rating",
                                                           "Raining rating",
                                                           "Bad Light rating",
                                                           "Very Overcast rating",
                                                           "Overcast rating",
                                                           "Cloudy rating",
                                                           "Partly Cloudy rating",
                                                           "Fine rating",
                                                           "Sunny rating",
                                                           "Very Sunny rating"};

// Times are hhmm numbers, so the last two digits must be below 60: 1530 passes and 1575 does not.
// A latest of 1599 therefore admits times up to 1559.
bool IsClockTime(int time, int earliest, int latest) {
    return time >= earliest && time <= latest && time % 100 < 60;
}

// The value of a rating field; none after a message.
std::optional<int> RatingValue(const GroundStructure& ground, std::string_view field,
                               GroundField which, int line) {
    // The field must be one that has a rating entry; for the name or a time the message would be
    // given a null name.
    const Rating& rating = kRatings[which];
    const std::optional<int> value = FieldNumber(field);
    if (!value) {
        // The field is a view, so it is copied into a string to give the message a NUL-terminated
        // text.
        ShowDatabaseLineError(line, "%s has invalid %s rating of %s.", ground.name, rating.name,
                              std::string(field).c_str());
        return std::nullopt;
    }
    if (*value < rating.low || *value > rating.high) {
        ShowDatabaseLineError(line, "%s has out of range %s rating of %d.", ground.name,
                              rating.name, *value);
        return std::nullopt;
    }
    return value;
}

// The ratings from one field to another, into values; false after a message.
bool ParseRatings(const GroundStructure& ground, const std::vector<std::string_view>& fields,
                  GroundField first, GroundField last, int (&values)[kGroundFieldCount], int line) {
    // Both ends are included, and each value lands at its own field number, so the call for kSpin
    // to kBounce fills entries 1 to 6 and leaves the rest alone. The caller must have made sure
    // the fields exist.
    for (int field = first; field <= last; ++field) {
        const std::optional<int> value =
            RatingValue(ground, fields[field], GroundField(field), line);
        if (!value) {
            return false;
        }
        values[field] = *value;
    }
    return true;
}

// The start and sunset times; false after a message.
bool ParseTimes(GroundStructure& ground, const std::vector<std::string_view>& fields, int line) {
    const std::optional<int> start = FieldNumber(fields[kStartTime]);
    if (!start) {
        ShowDatabaseLineError(line, "%s has invalid Start Time of %s.", ground.name,
                              std::string(fields[kStartTime]).c_str());
        return false;
    }
    // The upper limit lets a start of 1559 through and refuses 1600.
    if (!IsClockTime(*start, 800, 1599)) {
        ShowDatabaseLineError(line,
                              "%s has invalid Start Time %d entered.  Note must be 24 hour "
                              "format in range 0800 - 1600",
                              ground.name, *start);
        return false;
    }
    const std::optional<int> sunset = FieldNumber(fields[kSunset]);
    if (!sunset) {
        ShowDatabaseLineError(line, "%s has invalid Sunset Time of %s.", ground.name,
                              std::string(fields[kSunset]).c_str());
        return false;
    }
    if (!IsClockTime(*sunset, 1600, 2330)) {
        ShowDatabaseLineError(line,
                              "%s has invalid Sunset Time %d entered.  Note must be 24 hour "
                              "format in range 1600 - 2330",
                              ground.name, *sunset);
        return false;
    }
    // Subtracting hhmm numbers is exact enough for this limit because both minutes are below 60.
    // From 0930 to 1600 gives 670 and is refused, being six and a half hours; from 0959 to 1700
    // gives 741 and passes, being 7 hours and 1 minute.
    if (*sunset - *start < 700) {
        ShowDatabaseLineError(line,
                              "%s has not enough time between Start Time [%d] and Sunset [%d] to "
                              "complete a full days play.",
                              ground.name, *start, *sunset);
        return false;
    }
    // Stored only when both times have passed, so a bad sunset leaves the ground's start time
    // unchanged too.
    ground.startOfPlay = std::uint16_t(*start);
    ground.sunset = std::uint16_t(*sunset);
    return true;
}

} // namespace

int ParseGroundLine(GroundStructure& ground, const std::vector<std::string_view>& fields,
                    int line) {
    // The name is read from the first field without further test, so an empty list has to be
    // turned away here.
    if (fields.empty()) {
        ShowDatabaseError("Invalid Ground format in line %d.", line);
        return 0;
    }
    const std::string name(fields[kName]);
    // A name as long as the field is refused too, since the field must keep a byte for its NUL;
    // SetTextField would otherwise cut it silently.
    if (name.size() >= sizeof ground.name) {
        ShowDatabaseLineError(line, "The ground name %s is longer than 20 characters.",
                              name.c_str());
        return 0;
    }
    // Set before the other fields are looked at, because the later messages quote the name from
    // the record.
    SetTextField(ground.name, name);
    // Finds the first missing field before any value is parsed. A line of only a name and a spin
    // has size 2, so field 2, the Medium rating, is reported. Fields beyond the last known one are
    // ignored.
    for (int field = kSpin; field < kGroundFieldCount; ++field) {
        if (fields.size() <= std::size_t(field)) {
            ShowDatabaseLineError(line, "%s has no defined %s.", ground.name,
                                  kMissingFieldNames[field]);
            return 0;
        }
    }
    int values[kGroundFieldCount] = {};
    // The times lie between the two runs of ratings, and calling in this order makes the first bad
    // value in the line the one reported.
    if (!ParseRatings(ground, fields, kSpin, kBounce, values, line) ||
        !ParseTimes(ground, fields, line) ||
        !ParseRatings(ground, fields, kWeatherChange, kVerySunny, values, line)) {
        return 0;
    }

    const int spin = values[kSpin];
    const int medium = values[kMedium];
    const int fast = values[kFast];
    // From here on nothing can fail, and the range checks guarantee that the narrowing casts keep
    // each value.
    ground.help.size = std::int8_t(values[kSize]);
    ground.help.offSpin = std::int8_t(spin);
    // Leg spin gets one more than off spin, held to the top of the scale: 3 gives 4, and 5 stays
    // 5.
    ground.help.legSpin = std::int8_t(std::min(spin + 1, 5));
    // The file gives three helps and the kinds between them are averaged. Integer division drops
    // the fraction towards zero, so spin 2 and medium -5 give -1, not -2.
    ground.help.slow = std::int8_t((spin + medium) / 2);
    ground.help.medium = std::int8_t(medium);
    // Medium counts double here and fast counts double in the next line. With medium 4 and fast -1
    // the results are 7 / 3 = 2 and 2 / 3 = 0.
    ground.help.mediumFast = std::int8_t((2 * medium + fast) / 3);
    ground.help.fastMedium = std::int8_t((medium + 2 * fast) / 3);
    ground.help.fast = std::int8_t(fast);
    ground.pitch = std::uint8_t(values[kPitch]);
    ground.bounce = std::uint8_t(values[kBounce]);
    ground.weather.changeability = std::uint8_t(values[kWeatherChange]);
    ground.weather.showerLength = std::uint8_t(values[kRainLength]);
    ground.weather.rain = std::uint8_t(values[kRaining]);
    ground.weather.badLight = std::uint8_t(values[kBadLight]);
    ground.weather.veryOvercast = std::uint8_t(values[kVeryOvercast]);
    ground.weather.overcast = std::uint8_t(values[kOvercast]);
    ground.weather.cloudy = std::uint8_t(values[kCloudy]);
    ground.weather.partlyCloudy = std::uint8_t(values[kPartlyCloudy]);
    ground.weather.fine = std::uint8_t(values[kFine]);
    ground.weather.sunny = std::uint8_t(values[kSunny]);
    ground.weather.verySunny = std::uint8_t(values[kVerySunny]);
    return 1;
}
