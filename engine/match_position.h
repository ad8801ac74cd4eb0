// Where the Test in play stands: the overs bowled and left, and the batting side's lead.
#pragma once

// The days before today at the minimum overs of a day, and today's overs as bowled.
int OversElapsed();

// The minimum overs of the whole Test less those elapsed; below 0 once more have been bowled.
int OversLeft();

// The batting side's runs in the Test less the fielding side's, over the innings up to the one in
// play.
int BattingSideLead();

// Whether the batting side may declare: never in the fourth innings, nor in the third while it is
// behind in the match.
bool DeclarationAllowed();
