// The capture stage window, driven as the run drives it.
#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "base/Translations.h"
#include "cd/GrabProcessForm.h"
#include "support/DialogRecorder.h"
#include "support/FindChild.h"
#include "support/ScriptedDrive.h"
#include "support/ShownText.h"
#include "support/TestFiles.h"
#include "wave/RiffObject.h"

namespace {

// 1000 quiet frames, then loud, then 588 silent frames: 1.5 MB in all.
QByteArray track() {
  // A CD sector holds 588 stereo frames, so this is exactly 700 sectors: 411600 frames of 4 bytes,
  // 1646400 bytes.
  constexpr int frames = 588 * 700;
  return makePcm(frames, [](int i, int ch) {
    // The quiet ends hold 0 in one channel and 1 in the other, so they must be taken for silence
    // although half of their samples are not zero.
    if (i < 1000 || i >= frames - 588) return ch;
    // Frame 1000 gives 1000 / 30 = 33, odd, so the loud part opens at 16384 at once. The last loud
    // frame, 411011, gives 13700, even, so it closes on -200, which must still count as sound for
    // the tail offset checked below.
    return (i / 30) % 2 ? 16384 : -200;
  });
}

class GrabWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Index 0 is the audio track and index 1 a data track of three raw sectors; index 2 is
    // therefore past the end of the disc.
    ASSERT_TRUE(disc.make({{true, track()}, {false, QByteArray(2352 * 3, 'D')}}));
    window.show();
  }
  QString out(const char* name = "t.wav") { return dir.filePath(QString::fromLatin1(name)); }

  // Members are destroyed in reverse order, so the window goes first, while the recorder, the
  // folder and the disc still exist.
  TestDisc disc;
  QTemporaryDir dir;
  DialogRecorder dialogs;
  TGrabProcess window;
};

TEST_F(GrabWindow, CapturesATrackAndShowsItsFileSizeAndProgress) {
  EXPECT_EQ(window.windowTitle(), tx("Velkor! Захват данных (этап 1/3)"));
  window.CaptureTrack(0, 0, out());
  EXPECT_TRUE(dialogs.messages.isEmpty());
  EXPECT_EQ(window.ModalResult, QDialog::Accepted);
  // The peak of 16384 times 1.5 is 24576, three quarters of the 16-bit full scale of 32768.
  EXPECT_EQ(window.LevelFactor, 1.5);
  // Both silence marks are byte offsets into the samples, 4 bytes a frame: 3996 is the start of
  // frame 999, the last quiet one, and 1644048 is the start of frame 411012, the first silent one
  // at the end.
  EXPECT_EQ(window.LeadSilenceEnd, 999 * 4);
  EXPECT_EQ(window.TailSilenceStart, (588 * 699) * 4);
  EXPECT_TRUE(readFileBytes(out()).mid(44) == track());
  EXPECT_EQ(child<QLineEdit>(window, "OutFileName")->text(), QDir::toNativeSeparators(out()));
  EXPECT_EQ(child<QProgressBar>(window, "FileProgress")->value(), 100);
  const QString size = installedLocale().toString(588 * 700 * 4 / 1048576.0, 'f', 2);
  EXPECT_EQ(child<QLabel>(window, "FileSizeLabel")->text(), tx("Размер: %1 Мб").arg(size));
}

// A track the run counts as an error comes in the error box; a data track passed over is a
// message.
TEST_F(GrabWindow, RefusalsAreToldAndResetTheResult) {
  // A good capture first leaves a factor of 1.5 and silence marks other than 0, so the first
  // refusal has something to reset.
  window.CaptureTrack(0, 0, out());
  struct Case {
    int drive, track;
    QString message;
    bool error;
  } cases[] = {
      {0, 2, tx("Неправильно указан номер дорожки."), true},
      {0, 1, tx("Указана не аудио-дорожка.\nДорожка %1 пропущена.").arg(QStringLiteral("02")),
       false},
      {3, 0, tx("Диск не готов."), true},
  };
  for (const Case& c : cases) {
    dialogs.messages.clear();
    dialogs.errors.clear();
    window.CaptureTrack(c.drive, c.track, out("refused.wav"));
    EXPECT_EQ(c.error ? dialogs.errors : dialogs.messages, QStringList{c.message});
    // The sum over both boxes proves that the text was told once and that the other box stayed
    // empty.
    EXPECT_EQ(dialogs.errors.size() + dialogs.messages.size(), 1);
    EXPECT_EQ(window.LevelFactor, 1.0);
    EXPECT_EQ(window.LeadSilenceEnd, 0);
    EXPECT_EQ(window.TailSilenceStart, 0);
    EXPECT_TRUE(child<QLabel>(window, "FileSizeLabel")->text().isEmpty());
    EXPECT_EQ(window.ModalResult, QDialog::Accepted) << "the run goes on";
    EXPECT_FALSE(QFile::exists(out("refused.wav")));
  }
}

// A track read short, or with sectors not read exactly, is an error in the error box; the file
// keeps what was read.
TEST_F(GrabWindow, AShortOrDamagedReadIsAnErrorAndTheFileKeepsWhatWasRead) {
  // The start of the message, up to its first count.
  const auto start = [](const char* source) {
    // Cutting before %2 leaves %1 as the only placeholder, so one arg() completes the text and the
    // test does not depend on the counts that follow.
    const QString text = tx(source);
    return text.left(text.indexOf(QStringLiteral("%2"))).arg(QStringLiteral("01"));
  };
  const struct {
    bool shortRead;
    QString told;
  } cases[] = {{true, start("Дорожка %1 прочитана не полностью: не хватает %2\u00a0байт из %3 "
                            "(%4\u00a0сек.). В файле сохранено то, что удалось прочитать.")},
               {false, start("Дорожка %1 прочитана с ошибками: %2\u00a0сект. (%3\u00a0сек.) не "
                             "удалось прочитать точно, возможно, диск поцарапан. Файл записан "
                             "целиком, но в этих местах возможны щелчки.")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.told.toStdString());
    auto drive = std::make_shared<ScriptedDrive>();
    drive->insertDisc({700});
    drive->pcm = track();
    if (c.shortRead)
      drive->failReadsFrom(300);
    else
      drive->damageSectors(300, 20);
    // This replaces the disc image made in SetUp, so drive 0 is now the scripted drive.
    CdDrives::set({drive});
    dialogs.errors.clear();
    window.CaptureTrack(0, 0, out());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].startsWith(c.told)) << dialogs.errors[0].toStdString();
    EXPECT_EQ(window.ModalResult, QDialog::Accepted);
    EXPECT_GT(readFileBytes(out()).size(), 44);
  }
}

TEST_F(GrabWindow, CancelStopsAfterTheNextBlockAndEscPressesCancel) {
  window.setTotalProgress(0, 5);
  // A queued click is not delivered here but when events are next handled, so it arrives while
  // CaptureTrack is already running.
  QMetaObject::invokeMethod(child<QPushButton>(window, "CancelButton"), "click",
                            Qt::QueuedConnection);
  window.CaptureTrack(0, 0, out());
  EXPECT_EQ(window.ModalResult, QDialog::Rejected);
  const QByteArray file = readFileBytes(out());
  // One block is 200000 bytes, behind the 44-byte WAV header.
  EXPECT_EQ(file.size(), 44 + 200000) << "the click is seen after the block following it";
  EXPECT_TRUE(file.mid(44) == track().left(200000));

  // Showing the window again must clear what the cancelled capture left: the result, the bar and
  // the file name.
  window.hide();
  window.show();
  EXPECT_EQ(window.ModalResult, QDialog::Accepted);
  EXPECT_EQ(child<QProgressBar>(window, "FileProgress")->value(), 0);
  EXPECT_TRUE(child<QLineEdit>(window, "OutFileName")->text().isEmpty());
  // A plain QDialog would hide itself on Esc.
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_EQ(window.ModalResult, QDialog::Rejected);
  EXPECT_TRUE(window.isVisible()) << "Esc only cancels; the run closes the window";
}

TEST_F(GrabWindow, FileErrorReachesTheCaller) {
  // The folder does not exist, so the file cannot be created, and the exception has to pass
  // through the window to the run.
  EXPECT_THROW(window.CaptureTrack(0, 0, out("no/folder/t.wav")), EFileError);
  EXPECT_EQ(window.LevelFactor, 1.0);
}

}  // namespace

// The total bar tells files done of all and, once one is done, the time left.
TEST_F(GrabWindow, TotalBarSaysFilesDoneAndTimeLeft) {
  QProgressBar* total = child<QProgressBar>(window, "TotalProgress");
  window.setTotalProgress(0, 5);
  EXPECT_EQ(total->text(), tx("%1 из %2").arg(0).arg(5));
  window.advanceTotal();
  window.advanceTotal();
  // Under ten seconds left.
  const QStringList around = tx("%1 из %2, осталось %3").arg(2).arg(5).split(QStringLiteral("%3"));
  // %1 and %2 are filled and %3 is left in, so the split yields the fixed text before and after
  // the time.
  ASSERT_EQ(around.size(), 2);
  // The seconds depend on the machine, so one digit is left open; the translated text is escaped
  // because it may hold characters special to a pattern.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(around[0]) +
                                 QStringLiteral("00:0\\d") + QRegularExpression::escape(around[1]) +
                                 QStringLiteral("$"))
                  .match(total->text())
                  .hasMatch())
      << total->text().toStdString();
  // Three more make 5 of 5, and the text returns to the form without a time.
  for (int i = 0; i < 3; ++i) window.advanceTotal();
  EXPECT_EQ(total->text(), tx("%1 из %2").arg(5).arg(5));
}
