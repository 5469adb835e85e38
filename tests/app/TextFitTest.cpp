// No control of any window cuts its text short: at the program's default font, in the language
// the tests run in, every text fits the room its control draws it in.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>

#include "app/FinalReportForm.h"
#include "app/VelkorForm.h"
#include "base/AppPaths.h"
#include "base/HelpRequest.h"
#include "cd/CDDriveInfoForm.h"
#include "cd/CdDrive.h"
#include "cd/CompatForm.h"
#include "cd/GrabProcessForm.h"
#include "cddb/DiscChoiceDialog.h"
#include "cddb/FreeDBConfigForm.h"
#include "cddb/GoCDDBForm.h"
#include "help/AboutForm.h"
#include "mp3/LameConfigForm.h"
#include "mp3/LameProcessForm.h"
#include "naming/Form_OtherConfig.h"
#include "player/CDPlayerForm.h"
#include "support/DialogRecorder.h"
#include "support/ScriptedDrive.h"
#include "tags/EditID3Form.h"
#include "wave/WaveProcessConfigForm.h"
#include "wave/WaveProcessForm.h"

namespace {

// A text wider (or, wrapped, taller) than its room.
struct Cut {
  // `window` holds the window's class name and `object` the control's objectName(), so a failure
  // points at one control even when the same text appears in several places.
  QString window, object, text;
  QString measure;  // "width" or "height"
  int needed, given;
};

// Text as drawn: an accelerator's "&" takes no room, the widest line counts.
int textWidth(const QWidget& w, const QString& text) {
  return w.fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

// The texts of control that do not fit, each with the room it needs and the room it has: the
// style gives the room (a button's frame, a box's indicator, a combo box's arrow).
void cutTexts(QWidget& control, const QString& window, QList<Cut>& cuts) {
  // Equal sizes count as fitting: 80 pixels needed in 80 given records nothing, 81 in 80 records a
  // Cut. Results go to the caller's list, so one run gathers the cuts of several windows.
  const auto fits = [&](const QString& text, int needed, int given, const char* measure = "width") {
    if (needed > given)
      cuts << Cut{window, control.objectName(), text, QLatin1String(measure), needed, given};
  };
  QStyle* style = control.style();
  if (auto* label = qobject_cast<QLabel*>(&control)) {
    if (label->text().isEmpty()) return;
    // A wrapping label grows downwards, so the height it would need at its present width is
    // compared; any other label is compared by the width of its size hint.
    if (label->wordWrap())
      fits(label->text(), label->heightForWidth(label->width()), label->height(), "height");
    else
      fits(label->text(), label->sizeHint().width(), label->width());
  } else if (qobject_cast<QPushButton*>(&control) || qobject_cast<QCheckBox*>(&control) ||
             qobject_cast<QRadioButton*>(&control)) {
    auto& button = static_cast<QAbstractButton&>(control);
    if (button.text().isEmpty()) return;
    // The style works from this option, so whatever affects the contents rectangle has to be
    // copied into it: initFrom() brings the rectangle, state and font metrics, the lines below the
    // rest.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (auto* push = qobject_cast<QPushButton*>(&button)) {
      if (push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
      if (push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    } else {
      contents = qobject_cast<QCheckBox*>(&button) ? QStyle::SE_CheckBoxContents
                                                   : QStyle::SE_RadioButtonContents;
    }
    // The contents rectangle holds the icon as well as the text, so the icon's width and a 4-pixel
    // gap are added to the need: a 60-pixel text beside a 16-pixel icon needs 80.
    const int icon = option.icon.isNull() ? 0 : option.iconSize.width() + 4;
    fits(button.text(), textWidth(button, button.text()) + icon,
         style->subElementRect(contents, &option, &button).width());
  } else if (auto* tool = qobject_cast<QToolButton*>(&control)) {
    // An icon-only tool button does not draw its text, so a long one there is no cut.
    if (!tool->text().isEmpty() && tool->toolButtonStyle() != Qt::ToolButtonIconOnly)
      fits(tool->text(), tool->sizeHint().width(), tool->width());
  } else if (auto* group = qobject_cast<QGroupBox*>(&control)) {
    if (group->title().isEmpty()) return;
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (group->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
    option.textAlignment = Qt::Alignment(group->alignment());
    const QRect title =
        style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    const QRect box = group->isCheckable()
                          ? style->subControlRect(QStyle::CC_GroupBox, &option,
                                                  QStyle::SC_GroupBoxCheckBox, group)
                          : title;
    // QRect::right() is left + width - 1, hence the + 1: a title from x = 9, 100 wide, has its
    // right() at 108 and needs 109 pixels of the group box. Without a check box, `box` equals
    // `title` and the union changes nothing.
    fits(group->title(), title.united(box).right() + 1, group->width());
  } else if (auto* combo = qobject_cast<QComboBox*>(&control)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const int room =
        style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
            .width();
    // Each item is measured, not just the current one, since choosing another would put it in the
    // same field.
    for (int i = 0; i < combo->count(); ++i) {
      const int icon = combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4;
      fits(combo->itemText(i), textWidth(*combo, combo->itemText(i)) + icon, room);
    }
  } else if (auto* tabs = qobject_cast<QTabBar*>(&control)) {
    for (int i = 0; i < tabs->count(); ++i) {
      QStyleOptionTab option;
      option.initFrom(tabs);
      option.rect = tabs->tabRect(i);
      option.text = tabs->tabText(i);
      option.shape = tabs->shape();
      option.icon = tabs->tabIcon(i);
      option.iconSize = tabs->iconSize();
      // No icon width is added here, unlike for buttons: SE_TabBarTabText is the text's own
      // rectangle, with the icon's place already taken off.
      fits(tabs->tabText(i), textWidth(*tabs, tabs->tabText(i)),
           style->subElementRect(QStyle::SE_TabBarTabText, &option, tabs).width());
    }
  }
}

class TextFit : public ::testing::Test {
 protected:
  // The settings path has to be redirected before the test body builds Tmain, so that settings go
  // to the temporary folder and not to the user's own file.
  void SetUp() override {
    AppPaths::setSettingsFile(dir.filePath(QStringLiteral("velkor.ini")));
    setHelpHandler([](int) {});
    drive->insertDisc({1000, 2000, -300, 1500});
    CdDrives::set({drive});
  }
  // Runs after the test body's windows are destroyed and before `dir` removes its folder, so the
  // path is dropped while the folder still exists.
  void TearDown() override {
    setHelpHandler(nullptr);
    AppPaths::setSettingsFile({});
  }

  QTemporaryDir dir;
  DialogRecorder dialogs;
  std::shared_ptr<ScriptedDrive> drive = std::make_shared<ScriptedDrive>();
};

}  // namespace

TEST_F(TextFit, EveryWindowShowsEveryTextWhole) {
  Tmain main;
  ASSERT_TRUE(main.created());
  main.show();
  const AppWindows& w = main.windows();
  const QList<QWidget*> windows = {&main,         w.waveConfig,  w.lameConfig,  w.cddbConfig,
                                   w.driveInfo,   w.player,      w.goCddb,      w.editId3,
                                   w.waveProcess, w.lameProcess, w.grabProcess, w.finalReport,
                                   w.about,       w.compat,      w.otherConfig, w.discChoice};
  QList<Cut> cuts;
  for (QWidget* window : windows) {
    ASSERT_TRUE(window);
    const bool shown = window->isVisible();
    // A window not shown yet may still have provisional sizes; showing it and handling the pending
    // events lets its layouts settle before anything is measured.
    window->show();
    QApplication::processEvents();
    const QString name = QString::fromLatin1(window->metaObject()->className());
    // findChildren() descends through the whole object tree, which may include other windows
    // parented to this one; the window() test keeps their controls from being reported under the
    // wrong class name.
    for (QWidget* control : window->findChildren<QWidget*>()) {
      // A control hidden for now but keeping its room shows in it later.
      if (control->window() == window &&
          (control->isVisibleTo(window) || (control->sizePolicy().retainSizeWhenHidden() &&
                                            control->parentWidget()->isVisibleTo(window))))
        cutTexts(*control, name, cuts);
    }
    if (!shown) window->hide();
  }
  QStringList told;
  for (const Cut& c : cuts)
    told << QStringLiteral("%1 %2 \"%3\": %4 %5, given %6")
                .arg(c.window, c.object, c.text, c.measure)
                .arg(c.needed)
                .arg(c.given);
  EXPECT_TRUE(cuts.isEmpty()) << told.join(u'\n').toStdString();
}
