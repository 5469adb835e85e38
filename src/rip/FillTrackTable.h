#pragma once

#include "base/TrackTable.h"
#include "cd/CdText.h"

// Fills the table from the disc in the drive: every row's caption, "Track " + caption as
// title, the length as time text ("--:--" for a data track), genre "Other", no ticks. When
// the disc carries CD-Text, a track's title comes from it, and so does its performer where it
// differs from the disc's (the artist cell; the others stay empty for the edits to fill).
// Returns the CD-Text, for the artist and album edits.
CdText fillTrackTable(TrackTable& table, int drive);
