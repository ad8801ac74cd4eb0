// The ground record's constructor and the defaults it shares with the series' ground copies.
#include "data/ground_record.h"

#include "data/text_field.h"

void SetDefaultGroundHelp(GroundHelp& help) {
    help = GroundHelp{0, 0, 0, 0, 0, 0, 0, 0};
}

void SetDefaultWeatherWeights(WeatherWeights& weather) {
    weather = WeatherWeights{6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6};
}

void InitGroundStructure(GroundStructure& ground, std::int32_t number) {
    SetNumberedName(ground.name, "Ground No. ", number);
    SetDefaultGroundHelp(ground.help);
    ClearResultsBlock(ground.results);
    ground.timesSet = 1;
    ground.startOfPlay = 1100;
    ground.sunset = 2000;
    SetDefaultWeatherWeights(ground.weather);
    ground.pitch = 0;
    ground.bounce = 0;
}
