#pragma once

// The thermoregulation run of the fan-out benchmark: the real thermoregulation page with
// 99 zones of a 99-zone central unit and 9 probes per zone, on one gateway of the page
// test rig; every zone and probe reports its temperature once a second on the monitor
// connection. Prints the time from a frame's due time to the end of its icon's redraw
// (median, p99, max) and the longest event-loop stall.
void runThermoregulationPage(double seconds);
