// The "Current Conditions" block the match logs get at the start of innings, days and sessions.
#pragma once

// Writes the block to the ball-by-ball and the commentary log, each text to both.
void WriteConditionsText();
