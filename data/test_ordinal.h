// The ordinal word of a Test within its series.
#pragma once

// "1st" to "6th" for the Test indices 0 to 5; "" for any other index.
const char* FormatTestOrdinal(int testIndex);
