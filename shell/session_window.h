// The Session window: the score at every lunch, tea and stumps of the match.
#pragma once

// Redraws the session lines over a black fill; nothing unless play is watched at a layout width
// of 1024 or more with the window enabled, nor while bad light or rain stops play.
void DrawSessions();
