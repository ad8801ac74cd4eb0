// The box in which the user moves the drawn starting conditions of a Test to other classes.
#pragma once

// Shows the box over the main window; OK sets pitch, bounce, outfield and weather to the checked
// classes, each keeping its place within its class. Cancel or closing it changes nothing.
void RunTestSettingsBox();
