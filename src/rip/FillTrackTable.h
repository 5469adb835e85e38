#pragma once

#include "base/TrackTable.h"

// Fills the table from the disc in the drive: every row's caption, "Track " + caption as
// title, the length as time text ("--:--" for a data track), genre "Other", no ticks.
void fillTrackTable(TrackTable& table, int drive);
