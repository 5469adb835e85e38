// The capture stage window, driven as the run drives it.
#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "base/Translations.h"
#include "cd/GrabProcessForm.h"
#include "support/DialogRecorder.h"
#include "support/FindChild.h"
#include "support/ScriptedDrive.h"
#include "support/TestFiles.h"
#include "wave/RiffObject.h"

namespace {

// 1000 quiet frames, then loud, then 588 silent frames: 1.5 MB in all.
QByteArray track() {
  constexpr int frames = 588 * 700;
  return makePcm(frames, [](int i, int ch) {
    if (i < 1000 || i >= frames - 588) return ch;
    return (i / 30) % 2 ? 16384 : -200;
  });
}

class GrabWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(disc.make({{true, track()}, {false, QByteArray(2352 * 3, 'D')}}));
    window.show();
  }
  QString out(const char* name = "t.wav") { return dir.filePath(QString::fromLatin1(name)); }

  TestDisc disc;
  QTemporaryDir dir;
  DialogRecorder dialogs;
  TGrabProcess window;
};

TEST_F(GrabWindow, CapturesATrackAndShowsItsFileSizeAndProgress) {
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Velkor! Захват данных (этап 1/3)"));
  window.CaptureTrack(0, 0, out());
  EXPECT_TRUE(dialogs.messages.isEmpty());
  EXPECT_EQ(window.ModalResult, QDialog::Accepted);
  EXPECT_EQ(window.LevelFactor, 1.5);
  EXPECT_EQ(window.LeadSilenceEnd, 999 * 4);
  EXPECT_EQ(window.TailSilenceStart, (588 * 699) * 4);
  EXPECT_TRUE(readFileBytes(out()).mid(44) == track());
  EXPECT_EQ(child<QLineEdit>(window, "OutFileName")->text(), QDir::toNativeSeparators(out()));
  EXPECT_EQ(child<QProgressBar>(window, "FileProgress")->value(), 100);
  const QString size = installedLocale().toString(588 * 700 * 4 / 1048576.0, 'f', 2);
  EXPECT_EQ(child<QLabel>(window, "FileSizeLabel")->text(),
            QStringLiteral("Размер: ") + size + QStringLiteral(" Мб"));
}

// A track the run counts as an error comes in the error box; a data track passed over is a
// message.
TEST_F(GrabWindow, RefusalsAreToldAndResetTheResult) {
  window.CaptureTrack(0, 0, out());
  struct Case {
    int drive, track;
    QString message;
    bool error;
  } cases[] = {
      {0, 2, QStringLiteral("Неправильно указан номер дорожки."), true},
      {0, 1, QStringLiteral("Указана не аудио-дорожка.\nДорожка 02 пропущена."), false},
      {3, 0, QStringLiteral("Диск не готов."), true},
  };
  for (const Case& c : cases) {
    dialogs.messages.clear();
    dialogs.errors.clear();
    window.CaptureTrack(c.drive, c.track, out("refused.wav"));
    EXPECT_EQ(c.error ? dialogs.errors : dialogs.messages, QStringList{c.message});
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
  const struct {
    bool shortRead;
    const char* told;
  } cases[] = {{true, "Дорожка 01 прочитана не полностью"},
               {false, "Дорожка 01 прочитана с ошибками"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.told);
    auto drive = std::make_shared<ScriptedDrive>();
    drive->insertDisc({700});
    drive->pcm = track();
    if (c.shortRead)
      drive->failReadsFrom(300);
    else
      drive->damageSectors(300, 20);
    CdDrives::set({drive});
    dialogs.errors.clear();
    window.CaptureTrack(0, 0, out());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].startsWith(QString::fromUtf8(c.told)));
    EXPECT_EQ(window.ModalResult, QDialog::Accepted);
    EXPECT_GT(readFileBytes(out()).size(), 44);
  }
}

TEST_F(GrabWindow, CancelStopsAfterTheNextBlockAndEscPressesCancel) {
  window.setTotalProgress(0, 5);
  QMetaObject::invokeMethod(child<QPushButton>(window, "CancelButton"), "click",
                            Qt::QueuedConnection);
  window.CaptureTrack(0, 0, out());
  EXPECT_EQ(window.ModalResult, QDialog::Rejected);
  const QByteArray file = readFileBytes(out());
  EXPECT_EQ(file.size(), 44 + 200000) << "the click is seen after the block following it";
  EXPECT_TRUE(file.mid(44) == track().left(200000));

  window.hide();
  window.show();
  EXPECT_EQ(window.ModalResult, QDialog::Accepted);
  EXPECT_EQ(child<QProgressBar>(window, "FileProgress")->value(), 0);
  EXPECT_TRUE(child<QLineEdit>(window, "OutFileName")->text().isEmpty());
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_EQ(window.ModalResult, QDialog::Rejected);
  EXPECT_TRUE(window.isVisible()) << "Esc only cancels; the run closes the window";
}

TEST_F(GrabWindow, FileErrorReachesTheCaller) {
  EXPECT_THROW(window.CaptureTrack(0, 0, out("no/folder/t.wav")), EFileError);
  EXPECT_EQ(window.LevelFactor, 1.0);
}

}  // namespace

// The total bar tells files done of all and, once one is done, the time left.
TEST_F(GrabWindow, TotalBarSaysFilesDoneAndTimeLeft) {
  QProgressBar* total = child<QProgressBar>(window, "TotalProgress");
  window.setTotalProgress(0, 5);
  EXPECT_EQ(total->text(), QStringLiteral("0 из 5"));
  window.advanceTotal();
  window.advanceTotal();
  EXPECT_TRUE(total->text().startsWith(QStringLiteral("2 из 5, осталось 00:0")))
      << total->text().toStdString();
  for (int i = 0; i < 3; ++i) window.advanceTotal();
  EXPECT_EQ(total->text(), QStringLiteral("5 из 5"));
}
