// The records site: an index page linking the database page, a page per named squad and the
// ratings and record lists, each linking back to it.
#pragma once

// Writes the pages beside the database; an error box names any that could not be written. True
// when all were.
bool WriteRecordsSite();
