// The country record's constructor.
#include "data/country_record.h"

#include "data/text_field.h"

// Fills a new country record with a numbered name, the short name "ABC" and cleared results.
void InitCountryStructure(CountryStructure& country, std::int32_t number) {
    SetNumberedName(country.name, "Country No. ", number);
    SetTextField(country.shortName, "ABC");
    ClearResultsBlock(country.results);
}
