// The five Options boxes, which edit the options record: display, aggression, game, match and
// output options. Each answers 1 for OK; Cancel or a close answers -1, or 0 in the Aggression box.
#pragma once

int RunOptionsDisplayBox();
int RunOptionsAggressionBox();
int RunOptionsGameBox();
int RunOptionsMatchBox();
int RunOptionsOutputBox();
