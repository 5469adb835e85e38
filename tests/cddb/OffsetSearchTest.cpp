// Finding the read offset: the sliding checksums against the meter, and the search over
// images read with a known offset against a loopback AccurateRip server.
#include <gtest/gtest.h>

#include <set>

#include "cd/BASSCD.h"
#include "cd/DiscImage.h"
#include "cddb/OffsetSearch.h"
#include "support/AccurateRipServer.h"
#include "support/TestAudio.h"
#include "support/TestFiles.h"

namespace {

// The v1 the meter takes of the track read at shift (the margin's samples around it).
uint32_t meterV1(const std::vector<uint32_t>& samples, int margin, int shift, bool first,
                 bool last) {
  const int64_t frames = static_cast<int64_t>(samples.size()) - 2 * margin;
  ChecksumMeter m(frames, first, last);
  m.measure(reinterpret_cast<const uint8_t*>(samples.data() + margin + shift),
            static_cast<size_t>(frames) * 4);
  return m.checksums().v1;
}

TEST(OffsetSearch, SlidingV1EqualsTheMetersAtEveryShift) {
  const int margin = 40;
  const QByteArray pcm = musicPcm(3000 + 2 * margin, 7);
  std::vector<uint32_t> samples(static_cast<size_t>(pcm.size()) / 4);
  std::memcpy(samples.data(), pcm.constData(), static_cast<size_t>(pcm.size()));
  // A middle track, the disc's first (its first 2939 samples left out), a track that is
  // first and last, and one too short for anything to count.
  const struct {
    bool first, last;
  } edges[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& e : edges) {
    const std::vector<uint32_t> v1 = v1AtEveryShift(samples, margin, e.first, e.last);
    ASSERT_EQ(v1.size(), 2u * margin + 1);
    for (int shift = -margin; shift <= margin; ++shift)
      ASSERT_EQ(v1[shift + margin], meterV1(samples, margin, shift, e.first, e.last))
          << "shift " << shift << " first " << e.first << " last " << e.last;
  }
}

TEST(OffsetSearch, OrderTriesCommonOffsetsFirstThenEveryShiftOnce) {
  const std::vector<int>& order = offsetSearchOrder();
  EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 7),
            (std::vector<int>{6, 667, 48, 102, 30, -30, 0}));
  EXPECT_EQ(order.size(), 2u * kOffsetSearchReach + 1);
  const std::set<int> shifts(order.begin(), order.end());
  EXPECT_EQ(shifts.size(), order.size());
  EXPECT_EQ(*shifts.begin(), -kOffsetSearchReach);
  EXPECT_EQ(*shifts.rbegin(), kOffsetSearchReach);
}

class OffsetSearchDisc : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!server.start()) GTEST_SKIP() << "the loopback server does not start";
    check.settings.server = server.url();
    for (int t = 0; t < 3; ++t) tracks.push_back(musicPcm(588 * (20 + 5 * t), 11 + t));
    sums = discChecksums(tracks);
  }
  // Makes the image a drive with read offset `offset` reads, and gives its disc id.
  AccurateRipDiscId readWith(int offset) {
    std::vector<DiscImageTrack> image;
    for (const QByteArray& t : tracks) image.push_back({true, t});
    EXPECT_TRUE(disc.make(shiftedDiscAudio(image, offset)));
    AccurateRipDiscId id;
    EXPECT_TRUE(accurateRipDiscIdFromText(BASS_CD_GetID(0, BASS_CDID_ACCURATERIP), id));
    return id;
  }
  AccurateRipServer server;
  AccurateRipCheck check;
  TestDisc disc;
  std::vector<QByteArray> tracks;
  std::vector<TrackChecksums> sums;
};

TEST_F(OffsetSearchDisc, FindsTheOffsetTheImageWasReadWith) {
  const struct {
    int offset;
    int version;      // which checksum the database holds
    bool firstKnown;  // false: only an empty slot for track 1, so track 3 must confirm
    int tracksRead;
  } cases[] = {
      {6, 2, true, 2},     {-30, 1, true, 2},   {667, 2, true, 2}, {0, 1, true, 2},
      {-1164, 1, true, 2}, {1000, 1, false, 3},  // not a common offset: found by v1 at every shift
  };
  for (const auto& c : cases) {
    const AccurateRipDiscId id = readWith(c.offset);
    std::vector<DatabaseTrack> entries;
    for (const TrackChecksums& s : sums) entries.push_back({9, c.version == 2 ? s.v2 : s.v1});
    if (!c.firstKnown) entries[0] = {0, 0};
    server.serve(id, databaseBlock(id, entries));
    const OffsetSearchResult r = findReadOffset(0, check);
    EXPECT_EQ(r.kind, OffsetSearchResult::Found)
        << c.offset << ": " << offsetSearchText(r).toStdString();
    EXPECT_EQ(r.offset, c.offset);
    EXPECT_EQ(r.tracksRead, c.tracksRead) << c.offset;
    EXPECT_EQ(r.tracksMatched, 2) << c.offset;
  }
  EXPECT_EQ(offsetSearchText({OffsetSearchResult::Found, 6, 2, 2, {}}),
            "Смещение чтения: +6 (AccurateRip подтвердил дорожек: 2 из 2)");
}

TEST_F(OffsetSearchDisc, OneTrackNeverConfirmsAShiftAndAnUnknownDiscIsTold) {
  const AccurateRipDiscId id = readWith(6);
  EXPECT_EQ(findReadOffset(0, check).kind, OffsetSearchResult::NotInDatabase);
  // Only track 2 matches: one track alone proves nothing.
  server.serve(id, databaseBlock(id, {{9, sums[0].v1 ^ 1}, {9, sums[1].v1}, {9, sums[2].v1 ^ 1}}));
  const OffsetSearchResult r = findReadOffset(0, check);
  EXPECT_EQ(r.kind, OffsetSearchResult::NotConfirmed);
  EXPECT_EQ(r.tracksRead, 3);
  EXPECT_EQ(offsetSearchText(r),
            "Смещение не найдено: ни при одном смещении от -1164 до +1164 AccurateRip не "
            "подтвердил больше одной дорожки");

  check.settings.server = QStringLiteral("http://127.0.0.1:1");
  EXPECT_EQ(findReadOffset(0, check).kind, OffsetSearchResult::NotChecked);
  bool askedToStop = false;
  check.settings.server = server.url();
  server.serve(id, databaseBlock(id, {{9, sums[0].v1}, {9, sums[1].v1}, {9, sums[2].v1}}));
  const OffsetSearchResult stopped =
      findReadOffset(0, check, {{}, [&] { return askedToStop = true; }});
  EXPECT_EQ(stopped.kind, OffsetSearchResult::Cancelled);
  EXPECT_TRUE(askedToStop);
}

TEST_F(OffsetSearchDisc, ADiscOfOneTrackCannotConfirm) {
  ASSERT_TRUE(disc.make({{true, tracks[0]}}));
  EXPECT_EQ(findReadOffset(0, check).kind, OffsetSearchResult::TooFewTracks);
}

}  // namespace
