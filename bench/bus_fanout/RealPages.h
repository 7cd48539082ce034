#pragma once

// The second run of the fan-out benchmark: the real lights, shutters and scenarios pages,
// 300 devices each, on one gateway of the page test rig; lighting and automation frames
// for their devices arrive at the given rate on the monitor connection. Prints the time
// from a frame's due time to the end of its icon's redraw (median, p99, max) and the
// longest event-loop stall.
void runRealPages(double seconds, double rate);
