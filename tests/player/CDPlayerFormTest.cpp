/*
 * Drives the player window over a disc image and checks its buttons, track list, position bar,
 * stream handling and drawn picture. makeDisc writes the image, fills a table row per track, hands
 * both to the window and stops its timer, so the bar, the picture and the move to the next track
 * change when a test calls TimerTimer. The sound still runs in real time, so tests wait with
 * waitFor or playedFor before they tick. Positions and lengths are bytes of 16-bit stereo, 4 a
 * frame, and the position bar counts them in thousands.
 */
#include <gtest/gtest.h>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include "audio/PlayerEngine.h"
#include "base/HelpRequest.h"
#include "base/TrackTable.h"
#include "cd/BASSCD.h"
#include "cd/Streams.h"
#include "player/CDPlayerForm.h"
#include "support/DialogRecorder.h"
#include "support/FindChild.h"
#include "support/ShownText.h"
#include "support/TestFiles.h"

namespace {

constexpr int kSecond = 44100;  // frames

// The player window on a real disc image, playing through SDL's dummy output in real time.
class CDPlayerFormTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(BASS_Init(-1, 44100, 32, nullptr)); }
  static void TearDownTestSuite() { BASS_Free(); }

  // A disc of audio tracks of the given lengths (in frames), each a different sine, and a
  // table with a row per track.
  void makeDisc(const std::vector<int>& frames, const std::vector<DiscImageTrack>& extra = {}) {
    std::vector<DiscImageTrack> tracks;
    for (size_t i = 0; i < frames.size(); ++i)
      tracks.push_back({true, sinePcm(frames[i], 3000 + 1000 * i)});
    // Extra tracks follow the audio ones and get table rows too: after one audio track, a data
    // track given here is row 1, titled "Track 2".
    tracks.insert(tracks.end(), extra.begin(), extra.end());
    ASSERT_TRUE(disc.make(tracks));
    for (size_t i = 0; i < tracks.size(); ++i) {
      table.addRow(QString::number(i + 1));
      table.setCell(i, TrackTable::Title, QStringLiteral("Track %1").arg(i + 1));
    }
    // The rows must be in place before show(), which builds the track list from them.
    player.setDisc(0, &table);
    player.show();
    player.Timer.stop();  // the tests tick by hand
  }

  QString trackNo() { return child<QLabel>(player, "TrackNo")->text(); }
  int index() { return child<QComboBox>(player, "TrackList")->currentIndex(); }
  QSlider* trackPos() { return child<QSlider>(player, "TrackPos"); }
  DWORD state() { return BASS_ChannelIsActive(player.Channel); }
  uint64_t position() { return BASS_ChannelGetPosition(player.Channel); }

  // Lets the output play until pred holds; false after five seconds.
  template <typename Pred>
  bool waitFor(Pred pred) {
    QElapsedTimer t;
    t.start();
    // qWait runs the event loop between checks, so the window stays alive while the sound plays
    // on.
    while (!pred()) {
      if (t.elapsed() > 5000) return false;
      QTest::qWait(5);
    }
    return true;
  }
  // Counts from the start of the track, not from now: playedFor(paused + 4000) waits until 1000
  // frames beyond paused.
  bool playedFor(uint64_t bytes) {
    return waitFor([&] { return position() >= bytes; });
  }

  // Members are destroyed in reverse order, so the player goes first, before the table it was
  // given by pointer and the disc it plays.
  DialogRecorder dialogs;
  TestDisc disc;
  TrackRows table;
  TCDPlayer player;
};

TEST(playerTrackItems, TitlesWithTheTrimmedArtist) {
  TrackRows t;
  // Blanks around an artist are cut, and an artist of blanks only counts as none: the title then
  // stands without brackets.
  const QString artists[] = {QStringLiteral("  Кино \t"), QStringLiteral("   "), QString()};
  for (int i = 0; i < 3; ++i) {
    t.addRow(QString::number(i + 1));
    t.setCell(i, TrackTable::Title, QStringLiteral("Песня %1").arg(i + 1));
    t.setCell(i, TrackTable::Artist, artists[i]);
  }
  EXPECT_EQ(playerTrackItems(t),
            (QStringList{QStringLiteral("Песня 1 (Кино)"), QStringLiteral("Песня 2"),
                         QStringLiteral("Песня 3")}));
}

TEST_F(CDPlayerFormTest, EachShowingListsTheTracksAfreshAndPlaysNothing) {
  makeDisc({kSecond, kSecond, kSecond});
  EXPECT_EQ(child<QComboBox>(player, "TrackList")->count(), 3);
  EXPECT_EQ(trackNo(), QStringLiteral("1/3"));
  player.NextButtonClick();
  EXPECT_EQ(trackNo(), QStringLiteral("2/3"));
  EXPECT_EQ(state(), BASS_ACTIVE_STOPPED);

  // Closed with track 2 selected, then a row is edited while hidden: the next showing must start
  // at track 1 again and list the new artist.
  player.reject();
  table.setCell(2, TrackTable::Artist, QStringLiteral(" Аквариум "));
  player.show();
  EXPECT_EQ(index(), 0);
  EXPECT_EQ(trackNo(), QStringLiteral("1/3"));
  EXPECT_EQ(child<QComboBox>(player, "TrackList")->itemText(2),
            QStringLiteral("Track 3 (Аквариум)"));
  EXPECT_EQ(state(), BASS_ACTIVE_STOPPED);
  EXPECT_TRUE(dialogs.messages.isEmpty());
  EXPECT_EQ(player.windowTitle(), tx("Velkor! Плеер"));
}

// Hidden, nothing plays and nothing is drawn: the program sleeps.
TEST_F(CDPlayerFormTest, TheTimerTicksOnlyWhileTheWindowIsShown) {
  EXPECT_FALSE(player.Timer.isActive()) << "made, not shown";
  makeDisc({kSecond});
  // makeDisc stopped the timer by hand, so the window is hidden and shown again to let show()
  // start it.
  player.hide();
  player.show();
  EXPECT_TRUE(player.Timer.isActive());
  player.reject();
  EXPECT_FALSE(player.Timer.isActive());
}

TEST_F(CDPlayerFormTest, AnEmptyTableSaysSoAndCloses) {
  // The disc has an audio track but the table has no rows, and it is the missing rows that bring
  // the message.
  ASSERT_TRUE(disc.make({{true, sinePcm(kSecond, 3000)}}));
  player.setDisc(0, &table);
  // The guard closes the window should the player fail to, so the test cannot hang.
  QTimer::singleShot(3000, &player, &QDialog::reject);
  QElapsedTimer t;
  t.start();
  player.exec();
  // Below the guard's 3000 ms, so a window that only the guard closed fails here.
  EXPECT_LT(t.elapsed(), 2500);
  EXPECT_EQ(dialogs.messages, QStringList{tx("Нет аудио-данных")});
  EXPECT_FALSE(player.isVisible());
}

TEST_F(CDPlayerFormTest, ADataTrackCannotBePlayedAndClosesTheWindow) {
  makeDisc({kSecond}, {{false, QByteArray(2352 * 10, 'D')}});
  child<QComboBox>(player, "TrackList")->setCurrentIndex(1);
  player.PlayButtonClick();
  EXPECT_EQ(dialogs.errors, QStringList{tx("Ошибка воспроизведения")});

  EXPECT_FALSE(player.isVisible());
  EXPECT_EQ(state(), BASS_ACTIVE_STOPPED);
  EXPECT_EQ(trackPos()->value(), 0);
}

TEST_F(CDPlayerFormTest, PlayResumesWhenPausedAndRestartsWhenPlaying) {
  makeDisc({10 * kSecond});
  player.PlayButtonClick();
  // The bar's unit is 1000 bytes: 10 seconds are 441000 frames or 1764000 bytes, so it ends at
  // 1764.
  EXPECT_EQ(trackPos()->maximum(), static_cast<int>(BASS_StreamGetLength(player.Channel) / 1000));
  ASSERT_TRUE(playedFor(kSecond));  // a quarter second: 4 bytes a frame
  player.PauseButtonClick();
  ASSERT_EQ(state(), BASS_ACTIVE_PAUSED);
  const uint64_t paused = position();
  QTest::qWait(100);
  EXPECT_EQ(position(), paused) << "a pause holds the position";

  const HSTREAM first = player.Channel;
  player.PlayButtonClick();
  EXPECT_EQ(player.Channel, first) << "the same stream resumes";
  EXPECT_EQ(state(), BASS_ACTIVE_PLAYING);
  EXPECT_GE(position(), paused);

  // Plays 1000 frames past the pause, so that a position below paused can only come from a new
  // start.
  ASSERT_TRUE(playedFor(paused + 4000));
  player.PlayButtonClick();
  EXPECT_NE(player.Channel, first);
  EXPECT_EQ(BASS_ChannelIsActive(first), BASS_ACTIVE_STOPPED) << "the old stream is freed";
  EXPECT_LT(position(), paused) << "playing again from the start";
}

TEST_F(CDPlayerFormTest, PauseTwicePausesAndResumes) {
  makeDisc({10 * kSecond});
  player.PauseButtonClick();
  EXPECT_EQ(state(), BASS_ACTIVE_STOPPED) << "nothing to pause";
  player.PlayButtonClick();
  player.PauseButtonClick();
  EXPECT_EQ(state(), BASS_ACTIVE_PAUSED);
  player.TimerTimer();
  EXPECT_NE(player.Picture().pixel(5, 5), 0u);
  player.PauseButtonClick();
  // Resumed: playing, or stalled while the reader catches up on a busy machine.
  EXPECT_TRUE(state() == BASS_ACTIVE_PLAYING || state() == BASS_ACTIVE_STALLED) << state();
}

TEST_F(CDPlayerFormTest, FastPlayWhilePressedVolumeWithinATick) {
  makeDisc({10 * kSecond});
  player.PlayButtonClick();
  auto engine = playerEngineOf(player.Channel);
  ASSERT_TRUE(engine);
  auto* fast = child<QToolButton>(player, "FastPlayButton");
  QTest::mousePress(fast, Qt::RightButton);  // any mouse button
  EXPECT_EQ(engine->rate(), 100000);
  QTest::mouseRelease(fast, Qt::RightButton);
  EXPECT_EQ(engine->rate(), 44100);

  child<QSlider>(player, "Volume")->setValue(30);
  // Moving the slider does not reach the engine by itself; the next tick carries the value over.
  EXPECT_EQ(engine->volume(), 100);
  player.TimerTimer();
  EXPECT_EQ(engine->volume(), 30);
}

TEST_F(CDPlayerFormTest, DraggingHoldsTheBarUntilReleaseThenSeeks) {
  makeDisc({10 * kSecond});
  player.PlayButtonClick();
  // 17640 bytes, a tenth of a second, are enough for the tick to put the bar at 17 or more.
  ASSERT_TRUE(playedFor(4 * kSecond / 10));
  player.TimerTimer();
  ASSERT_TRUE(trackPos()->isEnabled());
  EXPECT_GT(trackPos()->value(), 0);

  QTest::mousePress(trackPos(), Qt::LeftButton, {}, QPoint(2, trackPos()->height() / 2));
  EXPECT_TRUE(player.Dragging);
  trackPos()->setValue(1200);  // the user drags
  // By now a bar that followed the sound would stand at about 25, far from the 1200 set by hand.
  ASSERT_TRUE(playedFor(4 * kSecond / 10 + 8000));
  player.TimerTimer();
  EXPECT_EQ(trackPos()->value(), 1200) << "the timer leaves a dragged bar alone";

  BASS_ChannelPause(player.Channel);  // so the position can be read exactly
  QTest::mouseRelease(trackPos(), Qt::LeftButton, {}, QPoint(2, trackPos()->height() / 2));
  EXPECT_FALSE(player.Dragging);
  // 1200 on the bar times 1000 bytes, within the track's 1764000.
  EXPECT_EQ(position(), 1200000u);
}

TEST_F(CDPlayerFormTest, NextAndPreviousWhileStoppedPlayingAndPaused) {
  // The lengths differ, so the length of the stream tells below which track is playing.
  makeDisc({10 * kSecond, 9 * kSecond, 8 * kSecond});
  // Stopped: only the selection moves, within the list.
  player.PrevButtonClick();
  EXPECT_EQ(index(), 0);
  player.NextButtonClick();
  EXPECT_EQ(index(), 1);
  EXPECT_EQ(trackNo(), QStringLiteral("2/3"));
  EXPECT_EQ(state(), BASS_ACTIVE_STOPPED);

  struct Case {
    bool pause;
    void (TCDPlayer::*click)();
    int expected;
  } cases[] = {{false, &TCDPlayer::NextButtonClick, 2},
               {true, &TCDPlayer::PrevButtonClick, 1},
               {false, &TCDPlayer::PrevButtonClick, 0},
               {true, &TCDPlayer::NextButtonClick, 1}};
  // Each case starts at the index the one before left: from 1 to 2, back to 1, to 0 and to 1
  // again. Whether the old track was playing or paused, the new one must play.
  for (const Case& c : cases) {
    player.PlayButtonClick();
    if (c.pause) player.PauseButtonClick();
    (player.*c.click)();
    EXPECT_EQ(index(), c.expected);
    EXPECT_EQ(trackNo(), QStringLiteral("%1/3").arg(c.expected + 1));
    EXPECT_EQ(state(), BASS_ACTIVE_PLAYING) << c.expected;
    EXPECT_EQ(BASS_StreamGetLength(player.Channel),
              uint64_t(BASS_CD_GetTrackLength(0, c.expected)));
  }
  // From index 1 the first click reaches 2 and the second stays there.
  player.NextButtonClick();
  player.NextButtonClick();
  EXPECT_EQ(index(), 2) << "no further than the last";
}

TEST_F(CDPlayerFormTest, TheEndOfATrackMovesToTheNextAndTheLastRepeats) {
  makeDisc({kSecond / 4, kSecond / 4});
  player.PlayButtonClick();
  ASSERT_TRUE(playedFor(4000));
  player.TimerTimer();
  ASSERT_GT(trackPos()->value(), 0);
  ASSERT_TRUE(waitFor([&] { return state() == BASS_ACTIVE_STOPPED; }));
  EXPECT_EQ(position(), BASS_StreamGetLength(player.Channel)) << "stopped at the end";
  // The stream has run out but the selection has not moved yet; it is this tick that selects the
  // next track and starts it.
  player.TimerTimer();
  EXPECT_EQ(index(), 1);
  EXPECT_EQ(trackNo(), QStringLiteral("2/2"));
  EXPECT_EQ(state(), BASS_ACTIVE_PLAYING);

  const HSTREAM last = player.Channel;
  ASSERT_TRUE(playedFor(4000));
  player.TimerTimer();
  ASSERT_TRUE(waitFor([&] { return state() == BASS_ACTIVE_STOPPED; }));
  player.TimerTimer();
  // No track follows, so the index stays at 1 and the same track plays from a new stream with
  // another handle.
  EXPECT_EQ(index(), 1);
  EXPECT_NE(player.Channel, last);
  EXPECT_EQ(state(), BASS_ACTIVE_PLAYING) << "the last track again";

  // A stop by the user starts nothing.
  player.StopButtonClick();
  // The channel reads BASS_ACTIVE_STOPPED here just as at the end of a track, so the tick cannot
  // go by that state alone: it moves on after an end and must stay still after Stop.
  player.TimerTimer();
  EXPECT_EQ(state(), BASS_ACTIVE_STOPPED);
  EXPECT_FALSE(trackPos()->isEnabled());
  EXPECT_EQ(child<QLabel>(player, "PlayTime")->text(), QStringLiteral("00:00"));
}

TEST_F(CDPlayerFormTest, ClosingInAnyWayFreesTheStream) {
  makeDisc({10 * kSecond});
  player.PlayButtonClick();
  QTest::keyClick(&player, Qt::Key_Return);
  EXPECT_TRUE(player.isVisible()) << "Enter is no way out: no button is the default";
  QTest::keyClick(&player, Qt::Key_Escape);
  EXPECT_FALSE(player.isVisible());
  EXPECT_EQ(state(), BASS_ACTIVE_STOPPED);
  // A stream that has only stopped still gives its length, as the end-of-track test relies on; 0
  // shows that the handle is gone.
  EXPECT_EQ(BASS_StreamGetLength(player.Channel), 0u) << "freed";
  player.TimerTimer();  // the timer goes on while hidden and starts nothing
  EXPECT_EQ(state(), BASS_ACTIVE_STOPPED);

  player.show();
  player.PlayButtonClick();
  player.OkButtonClick();
  EXPECT_FALSE(player.isVisible());
  EXPECT_EQ(BASS_StreamGetLength(player.Channel), 0u);

  int help = 0;
  setHelpHandler([&help](int context) { help = context; });
  player.HelpButtonClick();
  // The handler refers to the local help, so it must be taken out before the test returns.
  setHelpHandler(nullptr);
  EXPECT_EQ(help, 6002);
}

// Known samples: left +3280 (10 pixels down from the centre), right −6560 (20 up).
TEST_F(CDPlayerFormTest, ATickDrawsFrameCentreLineTracesAndFadesTheLastOne) {
  const QByteArray pcm = makePcm(10 * kSecond, [](int, int ch) { return ch ? -6560 : 3280; });
  ASSERT_TRUE(disc.make({{true, pcm}}));
  table.addRow(QStringLiteral("01"));
  player.setDisc(0, &table);
  player.Timer.stop();
  player.show();
  player.PlayButtonClick();
  // 400 frames, more than the picture's 281 columns.
  ASSERT_TRUE(playedFor(4 * 400));
  player.TimerTimer();

  const QImage& pic = player.Picture();
  ASSERT_EQ(pic.size(), QSize(281, 105));
  // Drops the alpha byte, so that colours compare as plain 0xRRGGBB.
  auto rgb = [&pic](int x, int y) { return QColor(pic.pixel(x, y)).rgb() & 0xFFFFFF; };
  for (QPoint p :
       {QPoint(0, 0), QPoint(280, 104), QPoint(0, 80), QPoint(150, 104), QPoint(280, 30)})
    EXPECT_EQ(rgb(p.x(), p.y()), 0x00FF00u) << p.x() << "," << p.y();
  for (int x : {1, 100, 279}) EXPECT_EQ(rgb(x, 52), 0x008000u) << x;
  // From the centre at 52 the left trace lies at 52 + 10 = 62 and the right one at 52 - 20 = 32,
  // 328 sample units a pixel. Both go over the frame: column 280 is green at y = 30 but has the
  // trace colours at 32 and 62.
  for (int x : {2, 140, 280}) {
    EXPECT_EQ(rgb(x, 62), 0x00FFFFu) << x;
    EXPECT_EQ(rgb(x, 32), 0xFFFF00u) << x;
  }
  EXPECT_EQ(rgb(140, 63), 0u);
  bool text = false;  // "Воспроизведение" in lime at the top left
  // This area lies inside the frame and above the upper trace at y = 32, so bright green in it can
  // come only from the text.
  for (int y = 2; y < 20; ++y)
    for (int x = 2; x < 100; ++x) text = text || QColor(pic.pixel(x, y)).green() > 128;
  EXPECT_TRUE(text);

  // While paused, the tick draws no new traces over the old ones, so their fading shows: 255 falls
  // to about 112 in one tick.
  BASS_ChannelPause(player.Channel);
  player.TimerTimer();
  for (auto [y, expected] :
       {std::pair{62, QColor(0, 112, 112)}, std::pair{32, QColor(112, 112, 0)}}) {
    const QColor c(pic.pixel(140, y));
    EXPECT_NEAR(c.red(), expected.red(), 2) << y;
    EXPECT_NEAR(c.green(), expected.green(), 2) << y;
    EXPECT_NEAR(c.blue(), expected.blue(), 2) << y;
  }
  // Faded like the traces, its 128 would have dropped to about 56.
  EXPECT_EQ(rgb(140, 52), 0x008000u) << "the centre line is drawn afresh";
}

}  // namespace
