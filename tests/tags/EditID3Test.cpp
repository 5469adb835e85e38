/*
 * Drives the ID3 editor dialog as a user would and checks what reaches the track table. The dialog
 * is modal, so each test hands its steps to edit(), which queues them, blocks in editRow until the
 * dialog closes and returns whether it was accepted. Checks inside the steps see the open form;
 * those after edit() see the rows as written back. The form and the three rows live for one test,
 * so successive edits in a test build on each other.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "base/TrackTable.h"
#include "support/DialogRecorder.h"
#include "support/FindChild.h"
#include "support/ShownText.h"
#include "tags/EditID3Form.h"

namespace {
class EditID3Window : public ::testing::Test {
 protected:
  TEditID3 form;
  TrackRows rows;

  void SetUp() override {
    // Tracks count from 1 and rows from 0: the third pass fills row 2 with "03", "Track 3" and
    // "03:03".
    for (int i = 1; i <= 3; ++i) {
      rows.addRow(QStringLiteral("0%1").arg(i));
      rows.setCell(i - 1, TrackTable::Title, QStringLiteral("Track %1").arg(i));
      rows.setCell(i - 1, TrackTable::Length, QStringLiteral("03:0%1").arg(i));
      rows.setCell(i - 1, TrackTable::Artist, QStringLiteral("Кино"));
      rows.setCell(i - 1, TrackTable::Album, QStringLiteral("Группа крови"));
      rows.setCell(i - 1, TrackTable::Year, QStringLiteral("1988"));
      rows.setCell(i - 1, TrackTable::Genre, QStringLiteral("Rock"));
    }
  }

  // Opens the row; `whileShown` acts on the modal dialog, which it must close.
  bool edit(int row, std::function<void()> whileShown) {
    // editRow does not return while the dialog is open, so the steps are queued beforehand and run
    // once the dialog's event loop starts.
    QTimer::singleShot(0, &form, std::move(whileShown));
    QTimer guard;  // a dialog left open would hang the test
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &form, &QDialog::reject);
    // If the steps leave the dialog open, it is rejected after five seconds and edit() returns
    // false. The timer is local, so it cannot fire into a later dialog.
    guard.start(5000);
    return form.editRow(rows, row);
  }
};
}  // namespace

TEST_F(EditID3Window, FillsFromTheRowAndWritesBackOnOk) {
  const bool accepted = edit(2, [&] {
    EXPECT_EQ(form.windowTitle(), tx("Velkor! Редактор ID3"));
    // Row 2 is shown as track 3, since the box title counts from 1.
    EXPECT_EQ(child<QGroupBox>(form, "TrackBox")->title(), tx("TEditID3", "Дорожка %1").arg(3));
    EXPECT_EQ(form.focusWidget(), child<QLineEdit>(form, "EditArtist"));
    EXPECT_EQ(child<QLineEdit>(form, "EditArtist")->text(), QStringLiteral("Кино"));
    EXPECT_EQ(child<QLineEdit>(form, "EditTitle")->text(), QStringLiteral("Track 3"));
    EXPECT_EQ(child<QLineEdit>(form, "EditAlbum")->text(), QStringLiteral("Группа крови"));
    EXPECT_EQ(child<QLineEdit>(form, "EditYear")->text(), QStringLiteral("1988"));
    auto* genre = child<QComboBox>(form, "GenreBox");
    // The box follows the genre table, indices 0 to 147, so "Rock" in the row selects 17, and
    // picking 13 below writes "Pop".
    EXPECT_EQ(genre->count(), 148);
    EXPECT_EQ(genre->itemText(147), QStringLiteral("Synthpop"));
    EXPECT_EQ(genre->currentIndex(), 17);
    child<QLineEdit>(form, "EditTitle")->setText(QStringLiteral("Кукушка"));
    child<QLineEdit>(form, "EditArtist")->setText(QStringLiteral("Виктор Цой"));
    genre->setCurrentIndex(13);
    child<QPushButton>(form, "OkButton")->click();
  });
  EXPECT_TRUE(accepted);
  EXPECT_TRUE(form.Accepted);
  EXPECT_EQ(rows.cell(2, TrackTable::Title), QStringLiteral("Кукушка"));
  EXPECT_EQ(rows.cell(2, TrackTable::Artist), QStringLiteral("Виктор Цой"));
  EXPECT_EQ(rows.cell(2, TrackTable::Album), QStringLiteral("Группа крови"));
  EXPECT_EQ(rows.cell(2, TrackTable::Genre), QStringLiteral("Pop"));
  EXPECT_EQ(rows.cell(2, TrackTable::Length), QStringLiteral("03:03")) << "not the editor's cell";
  EXPECT_EQ(rows.cell(1, TrackTable::Title), QStringLiteral("Track 2")) << "other rows untouched";
}

// The row's text is matched without regard to letter case, and an unknown or empty genre selects
// "Other". Pressing OK stores the name shown, so "rock" becomes "Rock" and "Polka!" is replaced by
// "Other" though nobody touched the box.
TEST_F(EditID3Window, GenreTextComesBackAsItsTableName) {
  const std::pair<const char*, const char*> cases[] = {
      {"rock", "Rock"}, {"Polka!", "Other"}, {"", "Other"}, {"SYNTHPOP", "Synthpop"}};
  for (const auto& [text, shown] : cases) {
    rows.setCell(0, TrackTable::Genre, QString::fromLatin1(text));
    EXPECT_TRUE(edit(0, [&] {
      EXPECT_EQ(child<QComboBox>(form, "GenreBox")->currentText(), QString::fromLatin1(shown));
      child<QPushButton>(form, "OkButton")->click();
    }));
    EXPECT_EQ(rows.cell(0, TrackTable::Genre), QString::fromLatin1(shown)) << text;
  }
}

// Text set from the row may exceed four characters and survives OK uncut; the limit applies to
// keystrokes. In the empty field "20245" stops at "2024", then Backspace and "3" give "2023".
TEST_F(EditID3Window, OnlyTypingIsLimitedToFourYearCharacters) {
  rows.setCell(0, TrackTable::Year, QStringLiteral("199899"));
  EXPECT_TRUE(edit(0, [&] {
    auto* year = child<QLineEdit>(form, "EditYear");
    EXPECT_EQ(year->text(), QStringLiteral("199899"));
    QTest::keyClick(year, Qt::Key_5);
    EXPECT_EQ(year->text(), QStringLiteral("199899")) << "no longer by typing";
    child<QPushButton>(form, "OkButton")->click();
  }));
  EXPECT_EQ(rows.cell(0, TrackTable::Year), QStringLiteral("199899")) << "written back whole";

  rows.setCell(1, TrackTable::Year, QString());
  EXPECT_TRUE(edit(1, [&] {
    auto* year = child<QLineEdit>(form, "EditYear");
    QTest::keyClicks(year, QStringLiteral("20245"));
    EXPECT_EQ(year->text(), QStringLiteral("2024"));
    QTest::keyClick(year, Qt::Key_Backspace);
    QTest::keyClicks(year, QStringLiteral("3"));
    child<QPushButton>(form, "OkButton")->click();
  }));
  EXPECT_EQ(rows.cell(1, TrackTable::Year), QStringLiteral("2023"));
}

// The keys go straight to each named control, the Cancel button among them, where Return must
// still accept. Every round first stores "Enter" in the row, so a title of "Esc" afterwards would
// show that a discarded edit had leaked through.
TEST_F(EditID3Window, EnterAcceptsAndEscDiscardsFromAnyControl) {
  for (const char* name : {"EditArtist", "EditTitle", "EditYear", "GenreBox", "CancelButton"}) {
    EXPECT_TRUE(edit(0, [&] {
      child<QLineEdit>(form, "EditTitle")->setText(QStringLiteral("Enter"));
      QTest::keyClick(child<QWidget>(form, name), Qt::Key_Return);
    })) << name;
    EXPECT_EQ(rows.cell(0, TrackTable::Title), QStringLiteral("Enter")) << name;

    EXPECT_FALSE(edit(0, [&] {
      child<QLineEdit>(form, "EditTitle")->setText(QStringLiteral("Esc"));
      QTest::keyClick(child<QWidget>(form, name), Qt::Key_Escape);
    })) << name;
    // The preceding Return left this flag true, so the check also shows that it is reset for a new
    // edit.
    EXPECT_FALSE(form.Accepted);
    EXPECT_EQ(rows.cell(0, TrackTable::Title), QStringLiteral("Enter")) << name;
  }
  EXPECT_FALSE(edit(0, [&] { child<QPushButton>(form, "CancelButton")->click(); }));
  EXPECT_EQ(rows.cell(0, TrackTable::Title), QStringLiteral("Enter"));
}

// With three rows, -1 and 3 lie just outside the valid range 0 to 2. editRow is called directly
// because no dialog loop should start that could run queued steps.
TEST_F(EditID3Window, NoRowNoDialog) {
  EXPECT_FALSE(form.editRow(rows, -1));
  EXPECT_FALSE(form.editRow(rows, 3));
  EXPECT_FALSE(form.isVisible());
}

TEST_F(EditID3Window, HelpButtonExplainsTheWindow) {
  // The recorder has to exist before the click, so that it is there to take the message the button
  // brings up.
  DialogRecorder dialogs;
  child<QPushButton>(form, "HelpButton")->click();
  EXPECT_EQ(dialogs.messages, QStringList{tx("В этом окне можно задать индивидуальные\nданные "
                                             "для каждой дорожки отдельно")});
}

TEST_F(EditID3Window, TheGenreBoxEndsWhereTheFieldsAboveEnd) {
  // Positions are final only after the layout has run, so the form is shown and exposed before
  // anything is measured.
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const auto right = [&](const char* name) {
    auto* w = child<QWidget>(form, name);
    // Right edges are mapped into the form's coordinates, because controls inside different
    // parents cannot be compared by their own x.
    return w->mapTo(&form, QPoint(w->width(), 0)).x();
  };
  EXPECT_EQ(right("GenreBox"), right("EditAlbum"));
  EXPECT_EQ(right("GenreBox"), right("EditArtist"));
}
