// What a play-by-mail league writes for its managers when it starts and after each round: the
// position is saved first, then their files, and after a round the league's site if wanted.
#pragma once

void WriteLeagueStartFiles();
void WriteRoundEndFiles();
