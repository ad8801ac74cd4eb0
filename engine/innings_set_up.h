// Setting up an innings once it is settled who bats: the record, the conditions, the openers,
// the keeper, the opening bowlers and the first notices.
#pragma once

void BeginInnings(int inningsIndex);
