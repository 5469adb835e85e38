// Disc identifiers against values worked out by a separate script from the published rules
// (the MusicBrainz id as SHA-1 over the hex TOC text, in its own base-64 alphabet).
#include <gtest/gtest.h>

#include "cd/CdDrive.h"
#include "cd/DiscIds.h"

namespace {

// Addresses as CDDB gives them (LBA + 150); a false in audio marks a data track.
CdToc tocOf(std::vector<int32_t> offsets, int32_t leadout, std::vector<bool> audio = {}) {
  CdToc toc;
  for (size_t i = 0; i < offsets.size(); ++i)
    toc.tracks.push_back({offsets[i] - kCdLeadInFrames, i < audio.size() ? audio[i] : true});
  toc.leadoutLsn = leadout - kCdLeadInFrames;
  return toc;
}

TEST(DiscIds, AudioDiscAndEnhancedCd) {
  struct Case {
    const char* what;
    CdToc toc;
    const char* accurateRip;
    const char* musicBrainz;
    const char* mbToc;
  };
  const Case cases[] = {
      {"13 audio tracks",
       tocOf({150, 15239, 29625, 45763, 61420, 75862, 91642, 108918, 123698, 139895, 153589, 169239,
              188495},
             205050),
       "013-00157615-00d7632e-940aac0d", "6jCVgqiBloWPfG27I5IfdbECRQU-",
       "1 13 205050 150 15239 29625 45763 61420 75862 91642 108918 123698 139895 153589 169239 "
       "188495"},
      // The data track's start counts for neither the AccurateRip sums nor MusicBrainz, whose
      // audio session ends 11400 sectors before it; the disc's lead-out counts for AccurateRip.
      {"enhanced CD", tocOf({150, 20000, 40000, 60150}, 90150, {true, true, true, false}),
       "003-000248c4-0007ec53-2504b004", "_Ww56qRo5vLnLxXzF3MKA0twkk4-",
       "1 3 48750 150 20000 40000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(accurateRipDiscId(c.toc).text(), QLatin1String(c.accurateRip)) << c.what;
    EXPECT_EQ(musicBrainzDiscId(c.toc), QLatin1String(c.musicBrainz)) << c.what;
    EXPECT_EQ(musicBrainzToc(c.toc), QLatin1String(c.mbToc)) << c.what;
  }
}

TEST(DiscIds, DiscWithoutAudioHasNone) {
  const CdToc data = tocOf({150}, 30000, {false});
  EXPECT_TRUE(accurateRipDiscId(data).text().isEmpty());
  EXPECT_TRUE(musicBrainzDiscId(data).isEmpty());
  EXPECT_TRUE(musicBrainzToc(data).isEmpty());
}

}  // namespace
