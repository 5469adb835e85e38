/*
 * Drives the MP3 settings dialog and the encoding progress window as a user would, then checks
 * their controls, the settings file and the files written. Values travel from the settings file
 * into a TLameConfig, and from there, when a TLameProcess is shown, into its encoder, so a test
 * stores its keys before it builds the forms. Both groups of tests share a fixture that points the
 * application at a settings file in a temporary folder. Expected texts go through the same
 * translation call as the windows' own, so the checks compare whole phrases.
 */
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QKeyEvent>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include "base/AppPaths.h"
#include "base/FinalReport.h"
#include "base/HelpRequest.h"
#include "base/IniFile.h"
#include "base/NewFile.h"
#include "base/Translations.h"
#include "mp3/LameConfigForm.h"
#include "mp3/LameProcessForm.h"
#include "support/DialogRecorder.h"
#include "support/Mp3Check.h"
#include "support/ShownText.h"
#include "support/TestAudio.h"
#include "support/TestFiles.h"

// A settings file of its own for every test.
class SettingsFileTest : public ::testing::Test {
 protected:
  // The path must be set before a form is built or store() is called, since both go through this
  // application-wide setting. TearDown runs before the fixture's members are destroyed, so the
  // path is dropped while the temporary folder still exists.
  void SetUp() override { AppPaths::setSettingsFile(dir.filePath("velkor.ini")); }
  void TearDown() override { AppPaths::setSettingsFile({}); }
  void store(const QString& key, int value) {
    IniFile(AppPaths::settingsFile()).writeInteger(kLameSection, key, value);
  }
  // A missing key reads as "-", which no integer written by store() can equal, so a test can tell
  // "not saved" from a saved 0.
  QString stored(const QString& key) const {
    return IniFile(AppPaths::settingsFile()).readString(kLameSection, key, QStringLiteral("-"));
  }

  QTemporaryDir dir;
  DialogRecorder dialogs;
};

// The summary of an MP3 setting: a constant bitrate in kbit/s, or a variable one's quality.
static QString mp3Constant(const char* kbit) {
  return tx("MP3 %1kbit/s стерео").arg(QLatin1String(kbit));
}
// The quality is the finished label, such as "Q+4" or "QMAX", not the slider's position.
static QString mp3Variable(const char* quality) {
  return tx("MP3 VBR %1 стерео").arg(QLatin1String(quality));
}

// Each TEST_F body is a class derived from its fixture, and C++ friendship is not inherited.
// Access to a form's members granted to the fixture therefore reaches the tests only through
// static functions like these.
class LameConfigTest : public SettingsFileTest {
 protected:
  static QRadioButton* BtrON(TLameConfig& f) { return f.BtrON; }
  static QRadioButton* VbrON(TLameConfig& f) { return f.VbrON; }
  static QSlider* Quality(TLameConfig& f) { return f.Quality; }
  static QCheckBox* DelWavs(TLameConfig& f) { return f.DelWavs; }
  static QCheckBox* ID3v1(TLameConfig& f) { return f.ID3v1; }
  static QCheckBox* ID3v2(TLameConfig& f) { return f.ID3v2; }
  static QCheckBox* OutMp3(TLameConfig& f) { return f.OutMp3; }
  static QCheckBox* OutFlac(TLameConfig& f) { return f.OutFlac; }
  static QCheckBox* OutOpus(TLameConfig& f) { return f.OutOpus; }
  static QSpinBox* FlacLevel(TLameConfig& f) { return f.FlacLevel; }
  static QCheckBox* FlacUnprocessed(TLameConfig& f) { return f.FlacUnprocessed; }
  static QSpinBox* OpusBitrate(TLameConfig& f) { return f.OpusBitrate; }
  // sendEvent delivers the key before it returns and does not take ownership, so the event can
  // live on the stack and the result can be checked on the next line.
  static void press(QWidget& w, int key) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
  }
};

TEST_F(LameConfigTest, WithoutTheSectionConstantBitratePositionTwo) {
  TLameConfig form;
  EXPECT_EQ(form.windowTitle(), tx("Velkor! Конфигурация компрессора MP3"));
  EXPECT_TRUE(BtrON(form)->isChecked());
  EXPECT_FALSE(VbrON(form)->isChecked());
  // Position 2 is the one that stands for 96 kbit/s in the summary and in SelectedBitrate below.
  EXPECT_EQ(Quality(form)->value(), 2);
  EXPECT_TRUE(DelWavs(form)->isChecked());
  EXPECT_TRUE(ID3v1(form)->isChecked());
  EXPECT_TRUE(ID3v2(form)->isChecked()) << "readers outside Windows show only ID3v2's Cyrillic";
  EXPECT_EQ(form.infoText(), mp3Constant("96"));
  EXPECT_EQ(form.SelectedBitrate(), 96u);
  EXPECT_FALSE(form.VBRSelected());
  EXPECT_EQ(VbrON(form)->toolTip(), tx("Переменный битрейт"));
}

TEST_F(LameConfigTest, StoredValuesAsTheControlsShowThem) {
  struct Case {
    // The first three fields go into the file, the rest are what the form must show. A stored
    // quality of 12 appears as 9 and -3 as 0, the ends of the slider. With both switches at 0
    // neither button is checked, although the summary reads as constant bitrate.
    int btr, vbr, quality;
    bool btrOn, vbrOn;
    int position;
    QString info;
  } cases[] = {
      {1, 0, 12, true, false, 9, mp3Constant("320")},
      {1, 0, -3, true, false, 0, mp3Constant("64")},
      {1, 1, 4, false, true, 4, mp3Variable("Q+4")},   // variable bitrate wins
      {0, 0, 9, false, false, 9, mp3Constant("320")},  // neither: constant bitrate
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.info.toStdString());
    // All three keys are rewritten on every pass before the form is built, so no case inherits a
    // value from the one before it.
    store("BTR", c.btr);
    store("VBR", c.vbr);
    store("Quality", c.quality);
    TLameConfig form;
    EXPECT_EQ(BtrON(form)->isChecked(), c.btrOn);
    EXPECT_EQ(VbrON(form)->isChecked(), c.vbrOn);
    EXPECT_EQ(Quality(form)->value(), c.position);
    EXPECT_EQ(form.infoText(), c.info);
    EXPECT_EQ(form.VBRSelected(), c.vbrOn);
  }
  store("ID3v2", 0);
  TLameConfig form;
  EXPECT_FALSE(ID3v2(form)->isChecked()) << "a file keeps the tag versions it says";
}

TEST_F(LameConfigTest, PositionSevenWithVariableBitrate) {
  TLameConfig form;
  VbrON(form)->click();
  Quality(form)->setValue(7);
  // One slider serves both modes, and its labels do not simply repeat the position: 4 reads "Q+4"
  // but 7 reads "Q+8". The same position gives a VBR quality of 2 and a bitrate of 224.
  EXPECT_EQ(form.infoText(), mp3Variable("Q+8"));
  EXPECT_EQ(form.SelectedVBRQuality(), 2);
  EXPECT_EQ(form.SelectedBitrate(), 224u);
  Quality(form)->setValue(15);  // the track bar holds 0 to 9 only
  EXPECT_EQ(form.infoText(), mp3Variable("QMAX"));
  // Changing the mode leaves the slider where it is, so position 9 goes from "QMAX" to 320 kbit/s.
  BtrON(form)->click();
  EXPECT_EQ(form.infoText(), mp3Constant("320"));
}

TEST_F(LameConfigTest, CancelAndEscKeepTheChangeUntilTheNextShowing) {
  // Stored once for both passes: neither way of leaving the dialog may write to the file, so the
  // second pass must find 4 as well.
  store("Quality", 4);
  for (bool esc : {false, true}) {
    SCOPED_TRACE(esc ? "Esc" : "Cancel");
    TLameConfig form;
    form.show();
    Quality(form)->setValue(7);
    if (esc)
      press(form, Qt::Key_Escape);
    else
      form.CancelButtonClick();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.SelectedBitrate(), 224u);  // in force for the next run
    EXPECT_EQ(stored("Quality"), QStringLiteral("4"));
    // Showing the form again reads the file, which drops the abandoned 7 and brings back 4.
    form.show();
    EXPECT_EQ(Quality(form)->value(), 4);
    form.hide();
  }
}

TEST_F(LameConfigTest, EnterDoesNothingAndOkSavesTheSixKeys) {
  TLameConfig form;
  form.show();
  VbrON(form)->click();
  Quality(form)->setValue(8);
  DelWavs(form)->setChecked(false);
  ID3v2(form)->setChecked(true);
  press(form, Qt::Key_Return);
  EXPECT_TRUE(form.isVisible());
  // The key is still absent after Return, so the key press neither closed the dialog nor saved
  // anything.
  EXPECT_EQ(stored("Quality"), QStringLiteral("-"));
  form.OkButtonClick();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(stored("BTR"), QStringLiteral("0"));
  EXPECT_EQ(stored("VBR"), QStringLiteral("1"));
  EXPECT_EQ(stored("Quality"), QStringLiteral("8"));
  EXPECT_EQ(stored("DeleteWavs"), QStringLiteral("0"));
  EXPECT_EQ(stored("ID3v1"), QStringLiteral("1"));
  EXPECT_EQ(stored("ID3v2"), QStringLiteral("1"));
  EXPECT_EQ(stored("Threads"), QStringLiteral("-")) << "set in the file only";
}

// The formats: MP3 alone by default; the choices are saved with OK, named in the summary the
// main window shows, and shown again by the next dialog.
TEST_F(LameConfigTest, TheFormatsChosenAreSavedNamedAndShownAgain) {
  {
    // This block destroys the first dialog before the second is built, so what the second shows
    // can come only from the file and not from controls still alive.
    TLameConfig form;
    EXPECT_TRUE(OutMp3(form)->isChecked());
    EXPECT_FALSE(OutFlac(form)->isChecked());
    EXPECT_FALSE(OutOpus(form)->isChecked());
    EXPECT_EQ(FlacLevel(form)->value(), 5);
    EXPECT_TRUE(FlacUnprocessed(form)->isChecked());
    EXPECT_EQ(OpusBitrate(form)->value(), 160);
    EXPECT_EQ(form.formatsText(), mp3Constant("96"));
    form.show();
    OutMp3(form)->setChecked(false);
    OutFlac(form)->setChecked(true);
    FlacLevel(form)->setValue(8);
    FlacUnprocessed(form)->setChecked(false);
    OutOpus(form)->setChecked(true);
    OpusBitrate(form)->setValue(96);
    // The summary follows the controls before anything is saved. Unchecked MP3 drops out of it,
    // and the two remaining formats are joined with " + ".
    EXPECT_EQ(form.formatsText(), tx("FLAC уровень %1").arg(8) + QStringLiteral(" + ") +
                                      tx("Opus VBR %1kbit/s").arg(96));
    form.OkButtonClick();
  }
  const IniFile ini(AppPaths::settingsFile());
  // These keys lie in sections of their own, which stored() cannot reach because it reads
  // kLameSection alone.
  const auto key = [&](const char* section, const char* name) {
    return ini.readString(QString::fromLatin1(section), QString::fromLatin1(name),
                          QStringLiteral("-"));
  };
  EXPECT_EQ(key("Output", "MP3"), QStringLiteral("0"));
  EXPECT_EQ(key("Output", "FLAC"), QStringLiteral("1"));
  EXPECT_EQ(key("Output", "Opus"), QStringLiteral("1"));
  EXPECT_EQ(key("FLAC", "Level"), QStringLiteral("8"));
  EXPECT_EQ(key("FLAC", "Unprocessed"), QStringLiteral("0"));
  EXPECT_EQ(key("Opus", "Bitrate"), QStringLiteral("96"));
  TLameConfig again;
  EXPECT_FALSE(OutMp3(again)->isChecked());
  EXPECT_TRUE(OutFlac(again)->isChecked());
  EXPECT_EQ(FlacLevel(again)->value(), 8);
  EXPECT_FALSE(FlacUnprocessed(again)->isChecked());
  EXPECT_TRUE(OutOpus(again)->isChecked());
  EXPECT_EQ(OpusBitrate(again)->value(), 96);
}

TEST_F(LameConfigTest, AFailedSaveIsShownAndTheDialogStaysOpen) {
  TLameConfig form;
  form.show();
  // A folder stands where the settings file should be written.
  ASSERT_TRUE(QDir(dir.path()).mkpath("taken"));
  // The path is switched after the form has been shown, so loading is unaffected and only the save
  // meets the folder.
  AppPaths::setSettingsFile(dir.filePath("taken"));
  form.OkButtonClick();
  // An ASSERT, because the next check indexes the list and must not run when it is empty.
  ASSERT_EQ(dialogs.errors.size(), 1);
  EXPECT_TRUE(dialogs.errors[0].startsWith("Unable to write to"))
      << dialogs.errors[0].toStdString();
  EXPECT_TRUE(form.isVisible());
}

TEST_F(LameConfigTest, HelpOpensItsTopic) {
  int asked = 0;
  setHelpHandler([&](int context) { asked = context; });
  TLameConfig form;
  form.HelpButtonClick();
  // The handler holds a reference to the local variable, so it has to be replaced before the test
  // returns.
  setHelpHandler({});
  EXPECT_EQ(asked, 6004);
}

class LameProcessTest : public SettingsFileTest {
 protected:
  // The base SetUp has to be called explicitly, as this override hides it; without it the settings
  // file would not be set. The fixed clock makes the report's time stamp predictable.
  void SetUp() override {
    SettingsFileTest::SetUp();
    report.setClock([] { return QStringLiteral("9:05:07"); });
  }
  static QLineEdit* OutFileName(TLameProcess& f) { return f.OutFileName; }
  static QProgressBar* FileProgress(TLameProcess& f) { return f.FileProgress; }
  static QProgressBar* TotalProgress(TLameProcess& f) { return f.TotalProgress; }
  static QLabel* FileSizeLabel(TLameProcess& f) { return f.FileSizeLabel; }
  static QLabel* QualityLabel(TLameProcess& f) { return f.QualityLabel; }
  static QPushButton* CancelButton(TLameProcess& f) { return f.CancelButton; }

  FinalReport report;
};

TEST_F(LameProcessTest, EachShowingResetsAndCopiesTheEncoderChoice) {
  store("VBR", 1);
  store("Quality", 7);
  store("Threads", 3);
  TLameConfig config;
  // The window is given a pointer to the dialog, so the dialog is declared first and is destroyed
  // last.
  TLameProcess form(&config);
  EXPECT_EQ(form.windowTitle(), tx("Velkor! Компрессор (этап 3/3)"));
  EXPECT_EQ(OutFileName(form)->text(), QStringLiteral("OutFileName"));
  // The progress and the result are spoiled on purpose, so the checks after show() prove a reset
  // and not just initial values.
  FileProgress(form)->setValue(40);
  form.ModalResult = QDialog::Rejected;
  form.show();
  EXPECT_EQ(form.ModalResult, QDialog::Accepted);
  EXPECT_TRUE(OutFileName(form)->text().isEmpty());
  EXPECT_EQ(FileProgress(form)->value(), 0);
  EXPECT_EQ(form.Lame->Bitrate(), 224u);
  EXPECT_EQ(form.Lame->VBRQuality(), 2);
  EXPECT_TRUE(form.Lame->EnableVBR() && form.Lame->WriteVBRHeader());
  EXPECT_EQ(form.Lame->MaxBitrate(), 320u);
  EXPECT_EQ(form.Lame->Mode(), TLameMode::STEREO);
  EXPECT_TRUE(form.Lame->CRC());
  EXPECT_EQ(form.Lame->Threads(), 3);
  form.hide();
}

TEST_F(LameProcessTest, AFileShowsItsPathSizeAndSettingAndGoesToTheReport) {
  TLameConfig config;
  TLameProcess form(&config);
  form.setReport(&report);
  // 5242880 bytes in all, header included.
  const QString in = dir.filePath("in.wav");
  // A stereo 16-bit frame takes 4 bytes: (5242880 - 44) / 4 is 1310709 frames with no remainder.
  // The file is then exactly 5 × 1024 × 1024 bytes, which the size label must show as 5.00 with
  // the locale's decimal sign.
  ASSERT_TRUE(writeFileBytes(in, waveBytes(sinePcm((5242880 - 44) / 4, 8000))));
  form.Lame->InputFiles() << in;
  form.Lame->OutputFiles() << dir.filePath("out.mp3");
  form.setTotalProgress(0, 1);
  form.show();
  std::vector<int> progress;
  // Connected after show(), so the reset done there is not recorded and the list holds only the
  // encoding's own steps.
  QObject::connect(FileProgress(form), &QProgressBar::valueChanged,
                   [&](int v) { progress.push_back(v); });
  form.Lame->EncodeAll();
  EXPECT_EQ(OutFileName(form)->text(), dir.filePath("out.mp3"));
  const QLocale locale = installedLocale();
  EXPECT_EQ(
      FileSizeLabel(form)->text(),
      tx("Размер: %1 Мб").arg(QStringLiteral("5") + locale.decimalPoint() + QStringLiteral("00")));
  EXPECT_EQ(QualityLabel(form)->text(), tx("TLameProcess", "Сжатие: %1").arg(mp3Constant("96")));

  EXPECT_EQ(report.lines(), QStringList({"9:05:07 " + dir.filePath("out.mp3")}));
  EXPECT_EQ(progress.back(), 100);
  // Sorted values mean that the bar never moved backwards during the file.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(TotalProgress(form)->value(), 1);
  EXPECT_TRUE(decodeMp3(dir.filePath("out.mp3")).ok);
  form.hide();
}

TEST_F(LameProcessTest, CancelOrEscStopsWithinAChunk) {
  const QString a = dir.filePath("a.wav"), b = dir.filePath("b.wav");
  // Three seconds of sound at 44100 frames a second, against a tenth of a second for the other
  // file, leave enough work for the cancel to arrive early in the first one.
  ASSERT_TRUE(writeFileBytes(a, waveBytes(sinePcm(44100 * 3, 8000))));
  ASSERT_TRUE(writeFileBytes(b, waveBytes(sinePcm(4410, 8000))));
  for (bool esc : {false, true}) {
    SCOPED_TRACE(esc ? "Esc" : "Cancel");
    TLameConfig config;
    TLameProcess form(&config);
    form.Lame->InputFiles() = {a, b};
    form.Lame->OutputFiles() = {dir.filePath("a.mp3"), dir.filePath("b.mp3")};
    form.setTotalProgress(0, 2);
    form.show();
    int ended = 0;
    form.Lame->OnEndProcess = [&](FileEncoder*) { ++ended; };
    // Handled at the first chance the encoder gives the message loop.
    QTimer::singleShot(0, &form, [&] {
      if (esc) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&form, &e);
      } else {
        CancelButton(form)->click();
      }
    });
    // EncodeAll returns only when the run is over, so the cancel has to be queued beforehand and
    // delivered while it is working.
    form.Lame->EncodeAll();
    EXPECT_EQ(form.ModalResult, QDialog::Rejected);
    EXPECT_TRUE(form.isVisible());  // the run closes it
    // A cancelled file must not be announced as finished, and the total below stays at 0 of 2 for
    // the same reason.
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(TotalProgress(form)->value(), 0);
    EXPECT_LT(FileProgress(form)->value(), 10);
    // The cut file is removed, not left looking whole under its name.
    EXPECT_FALSE(QFile::exists(dir.filePath("a.mp3")));
    // Both the final name and the name used while writing must be gone, so that a cancelled run
    // leaves no partial output.
    EXPECT_FALSE(QFile::exists(partFileFor(dir.filePath("a.mp3"))));
    EXPECT_FALSE(QFile::exists(dir.filePath("b.mp3")));
    form.close();
  }
}
