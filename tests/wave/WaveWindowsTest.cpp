// The processing stage window and the processing settings dialog, driven through their
// handlers and controls.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "base/AppPaths.h"
#include "base/HelpRequest.h"
#include "base/IniFile.h"
#include "base/Translations.h"
#include "support/DialogRecorder.h"
#include "support/FindChild.h"
#include "support/ShownText.h"
#include "support/TestFiles.h"
#include "wave/WaveFormat.h"
#include "wave/WaveProcessConfigForm.h"
#include "wave/WaveProcessForm.h"

namespace {

// Runs the processing settings dialog and the processing stage against a settings file and a WAV
// file in a temporary folder, checking control states, bytes on disk and the modal outcome. The
// stage is built on the dialog and asks it which cuts and level change to apply, so a click in the
// dialog changes the next file processed. Settings reach the dialog from the ini file at
// construction and at each showing, and go back only through OK. Each test gets a fresh fixture,
// hence a new folder with no settings file in it.
class WaveWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    ini = dir.filePath(QStringLiteral("velkor.ini"));
    AppPaths::setSettingsFile(ini);
  }
  // Keys left out of the list stay absent from the section, so the dialog falls back to its
  // defaults for them.
  void writeKeys(std::initializer_list<std::pair<const char*, bool>> keys) {
    IniFile f(ini);
    for (auto& [key, on] : keys)
      f.writeBool(QStringLiteral("WaveProcess"), QString::fromLatin1(key), on);
  }
  // Opens the file anew, so it sees what was saved and not the dialog's state. A missing key reads
  // as false, the same as a stored false.
  bool stored(const char* key) {
    return IniFile(ini).readBool(QStringLiteral("WaveProcess"), QString::fromLatin1(key), false);
  }
  // The name is fixed, so a second call in the same test replaces the first file. The writer is
  // destroyed on return, before the caller opens the path.
  QString captured(const QByteArray& samples) {
    const QString path = dir.filePath(QStringLiteral("t.wav"));
    TWaveFileWriter w(path, true, 44100, 16);
    w.Write(samples.constData(), samples.size());
    return path;
  }

  QTemporaryDir dir;
  QString ini;
  // Collects the error messages the code under test raises, so a test can count them.
  DialogRecorder dialogs;
};

TEST_F(WaveWindows, ConfigLoadsTheLevelButtonsInOrder) {
  // The two stored flags can contradict each other, while the radio buttons exclude each other.
  // With both true, AmpMax selects LevelMax first, then AmpNone moves the selection to LevelNone,
  // so levelMax ends up false.
  struct Case {
    bool fileHasSection, ampMax, ampNone;
    bool levelMax, levelNone;
  } cases[] = {
      {false, false, false, true, false},  // defaults
      {true, true, false, true, false},   {true, false, true, false, true},
      {true, true, true, false, true},     // "AmpNone" is loaded last
      {true, false, false, false, false},  // neither selected
  };
  for (const Case& c : cases) {
    // Keys from the previous case would otherwise survive, and the defaults case needs no file at
    // all.
    QFile::remove(ini);
    if (c.fileHasSection) writeKeys({{"AmpMax", c.ampMax}, {"AmpNone", c.ampNone}});
    TWaveProcessConfig config;
    // No case writes the cut keys, so both boxes show their defaults even when the section exists.
    EXPECT_TRUE(child<QCheckBox>(config, "CutBegin")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(config, "CutEnd")->isChecked());
    EXPECT_EQ(child<QRadioButton>(config, "LevelMax")->isChecked(), c.levelMax);
    EXPECT_EQ(child<QRadioButton>(config, "LevelNone")->isChecked(), c.levelNone);
    EXPECT_EQ(config.Settings().levelMax, c.levelMax);
  }
}

TEST_F(WaveWindows, ConfigOkSavesAndCancelKeepsChangesUntilTheNextShowing) {
  TWaveProcessConfig config;
  config.show();
  // With no file both boxes start ticked and LevelMax is selected, so these three clicks reverse
  // every setting.
  child<QCheckBox>(config, "CutBegin")->click();
  child<QCheckBox>(config, "CutEnd")->click();
  child<QRadioButton>(config, "LevelNone")->click();
  EXPECT_FALSE(child<QRadioButton>(config, "LevelMax")->isChecked());
  config.OkButtonClick();
  EXPECT_FALSE(config.isVisible());
  EXPECT_FALSE(stored("CutAtBegin"));
  EXPECT_FALSE(stored("CutAtEnd"));
  EXPECT_FALSE(stored("AmpMax"));
  EXPECT_TRUE(stored("AmpNone"));

  const QByteArray before = readFileBytes(ini);
  config.show();
  // The saved state is both cuts off and LevelNone. This turns CutBegin on, and Esc hides the
  // dialog without undoing it; the showing that follows is what restores the saved values.
  child<QCheckBox>(config, "CutBegin")->click();
  child<QRadioButton>(config, "LevelMax")->click();
  QTest::keyClick(&config, Qt::Key_Escape);
  EXPECT_FALSE(config.isVisible());
  config.show();
  child<QCheckBox>(config, "CutEnd")->click();
  child<QPushButton>(config, "CancelButton")->click();
  EXPECT_FALSE(config.isVisible());
  EXPECT_EQ(readFileBytes(ini), before) << "Esc and Cancel write nothing";
  const WaveProcessSettings inForce = config.Settings();
  EXPECT_FALSE(inForce.cutBegin);
  EXPECT_TRUE(inForce.cutEnd) << "the change made before Cancel is in force";
  EXPECT_FALSE(inForce.levelMax) << "reloaded at the showing after Esc";
  config.show();
  EXPECT_FALSE(config.Settings().cutEnd) << "the next showing reloads the file";
}

TEST_F(WaveWindows, ConfigHelpAndFailedSave) {
  int shown = 0;
  // The handler refers to the local variable, so it must be removed before the test returns.
  setHelpHandler([&](int context) { shown = context; });
  TWaveProcessConfig config;
  child<QPushButton>(config, "HelpButton")->click();
  EXPECT_EQ(shown, 6003);
  setHelpHandler(nullptr);
  EXPECT_EQ(child<QPushButton>(config, "OkButton")->toolTip(),
            tx("TWaveProcessConfig", "Сохранить изменения"));

  // The folders in this path do not exist, so the save cannot create the file.
  AppPaths::setSettingsFile(dir.filePath(QStringLiteral("no/such/folder/velkor.ini")));
  config.show();
  config.OkButtonClick();
  EXPECT_EQ(dialogs.errors.size(), 1);
  EXPECT_TRUE(config.isVisible()) << "nothing saved, so the dialog stays";
}

TEST_F(WaveWindows, ProcessingShowsWhatItAppliesAndUsesTheDialogSwitches) {
  TWaveProcessConfig config;
  TWaveProcess stage(config);
  stage.show();
  EXPECT_EQ(stage.windowTitle(), tx("Velkor! Обработка (этап 2/3)"));
  const QByteArray pcm = sinePcm(100000, 20000);
  const QString file = captured(pcm);
  // 176400 bytes are one second at 44100 Hz with 4 bytes per stereo sample, which the label shows
  // as 1.0000. The end cut is 0 and the gain 1.5.
  stage.ProcessFile(file, 176400, 0, 1.5);
  // Numbers as the running language writes them.
  auto n = [](const char* number) {
    return QString::fromLatin1(number).replace(QLatin1Char('.'), installedLocale().decimalPoint());
  };
  EXPECT_EQ(child<QLabel>(stage, "AmpLabel")->text(),
            tx("Усиление громкости: %1X").arg(n("1.5000")));
  EXPECT_EQ(child<QLabel>(stage, "CutBeginLabel")->text(),
            tx("Тишина в начале: %1 сек.").arg(n("1.0000")));
  EXPECT_EQ(child<QLabel>(stage, "CutEndLabel")->text(),
            tx("Тишина в конце: %1 сек.").arg(n("0.0000")));
  EXPECT_EQ(child<QLineEdit>(stage, "OutFileName")->text(), QDir::toNativeSeparators(file));
  EXPECT_EQ(child<QProgressBar>(stage, "FileProgress")->value(), 0);
  // 44 is the size of the WAV header, which stays while the leading second goes.
  EXPECT_EQ(readFileBytes(file).size(), 44 + pcm.size() - 176400);
  EXPECT_EQ(stage.ModalResult, QDialog::Accepted);

  // The dialog is neither shown nor confirmed here: the stage takes the state of its controls. The
  // second call passes the same cut and gain, and both are now ignored.
  child<QRadioButton>(config, "LevelNone")->click();
  child<QCheckBox>(config, "CutBegin")->click();
  // The first run shortened the file, so the full samples are written again under the same name.
  const QString again = captured(pcm);
  stage.ProcessFile(again, 176400, 0, 1.5);
  EXPECT_EQ(child<QLabel>(stage, "AmpLabel")->text(),
            tx("Усиление громкости: %1X").arg(n("1.0000")));

  EXPECT_EQ(readFileBytes(again).mid(44), pcm) << "no cut, no level change";
}

TEST_F(WaveWindows, ProcessingCancelLeavesTheCaptureAndEscDoesNothing) {
  TWaveProcessConfig config;
  TWaveProcess stage(config);
  stage.show();
  stage.setTotalProgress(0, 3);
  stage.advanceTotal();
  EXPECT_EQ(child<QProgressBar>(stage, "TotalProgress")->value(), 1);
  EXPECT_EQ(child<QProgressBar>(stage, "TotalProgress")->maximum(), 3);

  QTest::keyClick(&stage, Qt::Key_Escape);
  EXPECT_EQ(stage.ModalResult, QDialog::Accepted);
  EXPECT_TRUE(stage.isVisible());

  const QString file = captured(sinePcm(100000, 20000));
  // Taken with the header, so the comparison after the cancel covers the whole file.
  const QByteArray before = readFileBytes(file);
  // The click waits in the queue until the first block lets messages through.
  QMetaObject::invokeMethod(child<QPushButton>(stage, "CancelButton"), "click",
                            Qt::QueuedConnection);
  // Nothing is cut, but the gain of 1.5 leaves work to be interrupted.
  stage.ProcessFile(file, 0, 0, 1.5);
  EXPECT_EQ(stage.ModalResult, QDialog::Rejected);
  EXPECT_EQ(readFileBytes(file), before);
  // The partial output must go as well, or it would remain beside the capture.
  EXPECT_FALSE(QFile::exists(waveTempName(file)));

  // The rejected outcome lasts until the window is shown again, so it has to be hidden first.
  stage.hide();
  stage.show();
  EXPECT_EQ(stage.ModalResult, QDialog::Accepted) << "each showing sets the outcome to OK";
  EXPECT_TRUE(child<QLineEdit>(stage, "OutFileName")->text().isEmpty());
  // A file that cannot be opened is reported by an exception and not through ModalResult.
  EXPECT_THROW(stage.ProcessFile(dir.filePath(QStringLiteral("gone.wav")), 0, 0, 1.0), EFileError);
}

}  // namespace
