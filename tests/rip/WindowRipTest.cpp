// The run's front end in the stage windows: what the windows show of the work the run hands
// them.
#include <gtest/gtest.h>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <algorithm>

#include "base/FinalReport.h"
#include "mp3/LameProcessForm.h"
#include "rip/WindowRip.h"
#include "support/FindChild.h"
#include "support/ShownText.h"
#include "support/TestAudio.h"
#include "support/TestFiles.h"

// Three files, the second unreadable (a folder in its place): the coder is handed the files
// after it afresh, and the compression window still tells each file by its own name, starts
// its file bar empty for it, counts the file given up on the total bar, which only grows,
// and ends that bar full; the report names every file in order, the error after the second.
TEST(WindowRip, TheCompressionWindowGoesOnRightAfterAFileThatFailed) {
  QTemporaryDir dir;
  QStringList inputs, outputs;
  for (int i = 1; i <= 3; ++i) {
    inputs << dir.filePath(QStringLiteral("%1.wav").arg(i));
    outputs << dir.filePath(QStringLiteral("%1.mp3").arg(i));
  }
  ASSERT_TRUE(writeFileBytes(inputs[0], waveBytes(sinePcm(44100, 8000))));
  ASSERT_TRUE(QDir().mkdir(inputs[1]));
  ASSERT_TRUE(writeFileBytes(inputs[2], waveBytes(sinePcm(88200, 8000))));

  FinalReport report;
  report.setClock([] { return QStringLiteral("T"); });
  TLameProcess window(nullptr);
  window.setReport(&report);
  auto* name = child<QLineEdit>(window, "OutFileName");
  auto* file = child<QProgressBar>(window, "FileProgress");
  auto* total = child<QProgressBar>(window, "TotalProgress");
  ASSERT_TRUE(name && file && total);
  // Each file as it begins: its name, and where the two bars stand.
  struct Begun {
    QString name;
    int file, total;
  };
  std::vector<Begun> begun;
  QObject::connect(name, &QLineEdit::textChanged, [&](const QString& text) {
    if (!text.isEmpty()) begun.push_back({text, file->value(), total->value()});
  });
  std::vector<int> totals;
  QObject::connect(total, &QProgressBar::valueChanged, [&](int v) { totals.push_back(v); });
  window.setTotalProgress(0, 3);
  window.show();

  const RipWindows windows{nullptr, nullptr, nullptr, &window, nullptr, nullptr};
  const RunSettings settings;
  WindowRipStages stages(windows, settings, report);
  const std::vector<EncodeStatus> status = stages.EncodeAll(0, inputs, outputs);
  window.hide();

  EXPECT_EQ(status, (std::vector<EncodeStatus>{EncodeStatus::Complete, EncodeStatus::Failed,
                                               EncodeStatus::Complete}));
  ASSERT_EQ(begun.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(begun[i].name, outputs[i]);
    EXPECT_EQ(begun[i].file, 0);
    // Files are encoded several at once, so a file may begin with more than those before it
    // done; never with fewer.
    EXPECT_GE(begun[i].total, i);
  }
  EXPECT_EQ(file->value(), 100);
  EXPECT_TRUE(std::is_sorted(totals.begin(), totals.end()));
  EXPECT_EQ(total->value(), 3);
  EXPECT_EQ(total->maximum(), 3);
  const QStringList& lines = report.lines();
  ASSERT_EQ(lines.size(), 4) << lines.join('\n').toStdString();
  EXPECT_EQ(lines[0], "T " + outputs[0]);
  EXPECT_EQ(lines[1], "T " + outputs[1]);
  EXPECT_TRUE(lines[2].startsWith("T " + tx("Ошибка: %1").arg(QString())))
      << lines[2].toStdString();
  EXPECT_EQ(lines[3], "T " + outputs[2]);
}
