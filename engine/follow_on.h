// The follow-on before the third innings: offered, decided by the captain, recorded and replayed.
#pragma once

// When the side that batted first leads by the follow-on runs or more, its captain decides
// whether the other side follows on: the computer enforces it while 31 overs or more remain in
// the match, a person is asked, and a replay reads the decision back. The decision is recorded
// and a person told of it. True when the follow-on is enforced.
bool FollowOnEnforced(int lead);
