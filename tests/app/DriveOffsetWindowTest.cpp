// The drive information window as the program makes it: its Find button runs the read offset
// search of velkor-cli offset find on the chosen drive.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "app/AppWindows.h"
#include "base/AppPaths.h"
#include "cd/BASSCD.h"
#include "cd/CDDriveInfoForm.h"
#include "cd/DiscImage.h"
#include "cddb/AccurateRip.h"
#include "support/AccurateRipServer.h"
#include "support/DialogRecorder.h"
#include "support/FindChild.h"
#include "support/ScriptedDrive.h"
#include "support/ShownText.h"
#include "support/TestAudio.h"
#include "support/TestFiles.h"

namespace {

// The database is given the checksums of the unshifted tracks while the disc holds the same audio
// shifted by 48, so the search can only match by finding that shift.
TEST(DriveOffsetWindow, FindsTheOffsetOfAnImageReadWithOne) {
  AccurateRipServer server;
  if (!server.start()) GTEST_SKIP() << "the loopback server does not start";
  std::vector<QByteArray> tracks;
  // A CD sector holds 588 stereo samples, hence the multiple; the second argument differs, 21 and
  // 22, to tell the tracks apart.
  for (int t = 0; t < 2; ++t) tracks.push_back(musicPcm(588 * 20, 21 + t));
  std::vector<DiscImageTrack> image;
  for (const QByteArray& t : tracks) image.push_back({true, t});
  TestDisc disc;
  ASSERT_TRUE(disc.make(shiftedDiscAudio(image, 48)));
  AccurateRipDiscId id;
  ASSERT_TRUE(accurateRipDiscIdFromText(BASS_CD_GetID(0, BASS_CDID_ACCURATERIP), id));
  std::vector<DatabaseTrack> entries;
  for (const TrackChecksums& s : discChecksums(tracks)) entries.push_back({3, s.v1});
  server.serve(id, databaseBlock(id, entries));
  // The 6 and the 12 come back at the end of the test as the listed offset and its number of
  // submissions.
  server.serveDriveOffsets(driveOffsetRecord(6, "TEAC - CD-W552E", 12));
  const QString ini = disc.dir.filePath(QStringLiteral("velkor.ini"));
  ASSERT_TRUE(writeFileBytes(ini, "[AccurateRip]\nServer=" + server.url().toUtf8() + "\n"));
  // Set before the windows are made and the button is clicked, so that the search asks the
  // loopback server.
  AppPaths::setSettingsFile(ini);

  DialogRecorder dialogs;
  // The one answer accepts the offer to put the found offset into the field.
  dialogs.answers = {true};
  QWidget main;
  FinalReport report;
  const AppWindows windows = createAppWindows(
      main, [] { return 0; }, report);
  windows.driveInfo->show();
  child<QPushButton>(*windows.driveInfo, "FindOffsetButton")->click();
  // Exactly one question is expected, with both tracks confirmed; the recorded messages are
  // printed if it differs.
  EXPECT_EQ(dialogs.questions,
            QStringList{tx("TDriveInfo", "Смещение чтения") + QLatin1Char('|') +
                        tx("%1\nПоставить его в поле? OK сохранит его для привода.")
                            .arg(tx("Смещение чтения: %1 (AccurateRip подтвердил дорожек: %2 "
                                    "из %3)")
                                     .arg(QStringLiteral("+48"))
                                     .arg(2)
                                     .arg(2))})
      << dialogs.messages.join(u'|').toStdString();
  // The value gets here through the accepted question.
  EXPECT_EQ(child<QSpinBox>(*windows.driveInfo, "ReadOffsetBox")->value(), 48);

  // The search fetched AccurateRip's list of drives' offsets: a drive it names shows its entry.
  windows.driveInfo->hide();
  // The drive's name differs from the list's entry in case, in the dash and in the trailing
  // revision, and must still be matched to it. It is swapped while the window is hidden, so the
  // next showing meets the new drive.
  CdDrives::set({std::make_shared<ScriptedDrive>(QStringLiteral("teac CD-W552E 1.0A"))});
  windows.driveInfo->show();
  EXPECT_EQ(
      child<QLabel>(*windows.driveInfo, "ListedOffset")->text(),
      tx("Смещение в списке AccurateRip: %1 (отправок: %2)").arg(QStringLiteral("+6")).arg(12));

  // The path is set program-wide, so it is cleared for the tests that run after this one.
  AppPaths::setSettingsFile({});
}

}  // namespace
