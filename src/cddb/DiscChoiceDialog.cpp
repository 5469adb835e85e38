/*
 * Lists the candidates, shows the selected one's cover and tracks, and gives back the index taken.
 * choose fills the list and runs the dialog; a change of the current row leads to showTracks,
 * which calls showCover and then rebuilds the track list. A cover that has to be fetched comes
 * later, when the fetcher's signal calls showCover again. Row numbers serve as indexes into
 * candidates_, so the list and candidates_ must keep the same order.
 */
#include "cddb/DiscChoiceDialog.h"

#include <QHeaderView>
#include <algorithm>

#include "base/DialogFrame.h"
#include "base/HelpRequest.h"
#include "base/TimeUtils.h"
#include "cddb/CoverFetcher.h"
#include "cddb/CoverThumbnail.h"

namespace {
constexpr int kHelpContext = 6008;
}

DiscChoiceDialog::DiscChoiceDialog(QWidget* parent) : QDialog(parent, kFixedDialogFlags) {
  setupUi(this);
  // Every column as wide as its texts; the names take the rest.
  QHeaderView* header = CandidateList->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(QHeaderView::ResizeToContents);
  header->setSectionResizeMode(2, QHeaderView::Stretch);
  QHeaderView* tracks = TrackList->header();
  tracks->setStretchLastSection(false);
  tracks->setSectionResizeMode(QHeaderView::ResizeToContents);
  tracks->setSectionResizeMode(1, QHeaderView::Stretch);
  connect(CandidateList, &QTreeWidget::currentItemChanged, this, &DiscChoiceDialog::showTracks);
  connect(CandidateList, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(HelpButton, &QPushButton::clicked, this, [] { showHelpContext(kHelpContext); });
}

void DiscChoiceDialog::setCandidates(const QList<DiscCandidate>& candidates,
                                     const QList<int>& discLengths) {
  // Has to be set before a row becomes current, because that signal runs showTracks, which looks
  // the row up here.
  candidates_ = candidates;
  CandidateList->clear();
  int number = 0;
  for (const DiscCandidate& c : candidates) {
    QString names = c.artist + QStringLiteral(" — ") + c.album;
    if (!c.disambiguation.isEmpty()) names += QStringLiteral(" (") + c.disambiguation + u')';
    auto* item = new QTreeWidgetItem(
        CandidateList, {QString::number(++number), candidateSourceText(c), names, c.year, c.country,
                        c.trackCount > 0 ? QString::number(c.trackCount) : QStringLiteral("?"),
                        candidateFitText(c, discLengths)});
    for (int column : {0, 3, 5}) item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    item->setToolTip(2, names);
  }
  if (CandidateList->topLevelItemCount() > 0)
    CandidateList->setCurrentItem(CandidateList->topLevelItem(0));
  CandidateList->setFocus();
  // Called outright as well, since an empty list makes no row current: the tracks of an earlier
  // lookup must still go and the cover text be set.
  showTracks();
}

void DiscChoiceDialog::setCoverFetcher(CoverFetcher* fetcher) {
  // Late results of the former fetcher no longer reach the dialog, and giving the same fetcher
  // twice does not connect it twice.
  if (covers_) disconnect(covers_, nullptr, this, nullptr);
  covers_ = fetcher;
  if (covers_) connect(covers_, &CoverFetcher::fetched, this, &DiscChoiceDialog::showCover);
}

// Takes the release from the row selected now and ignores the signal's arguments, so a late result
// for another release cannot put the wrong picture in view. Repeated calls are cheap: request
// starts nothing for a release that is known or under way.
void DiscChoiceDialog::showCover() {
  const int index = selectedIndex();
  const QString release = index >= 0 ? candidates_[index].ids.release : QString();
  // A CDDB entry names no release, and so has no cover to fetch.
  if (!covers_ || !covers_->request(release)) {
    CoverView->setText(tr("Нет обложки"));
    return;
  }
  // The fetch is under way; this text stays until fetched() brings control back here.
  if (!covers_->known(release)) {
    CoverView->setText(tr("Обложка загружается…"));
    return;
  }
  QString failure;
  // A release whose fetch brought nothing is known with an empty image, so it ends here with the
  // same text as a candidate without a release.
  if (!showCoverThumbnail(*CoverView, covers_->image(release), failure))
    CoverView->setText(tr("Нет обложки"));
}

void DiscChoiceDialog::showTracks() {
  showCover();
  TrackList->clear();
  const int index = selectedIndex();
  if (index < 0) return;
  const DiscCandidate& c = candidates_[index];
  // The longer list sets the number of rows: 12 titles without lengths still give 12 rows, their
  // times left blank through the -1 below.
  const qsizetype count = std::max(c.titles.size(), c.lengthsSeconds.size());
  if (count == 0) {
    // A CDDB match's entry is read only once it is taken.
    auto* item = new QTreeWidgetItem(TrackList, {tr("Треки станут известны после выбора")});
    item->setFirstColumnSpanned(true);
    return;
  }
  for (qsizetype i = 0; i < count; ++i) {
    const int seconds = c.lengthsSeconds.value(i, -1);
    auto* item = new QTreeWidgetItem(
        TrackList, {QString::number(i + 1), c.titles.value(i), c.trackArtists.value(i),
                    seconds >= 0 ? SecondsToTimeText(seconds) : QString()});
    for (int column : {0, 3}) item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
  }
}

int DiscChoiceDialog::selectedIndex() const {
  QTreeWidgetItem* item = CandidateList->currentItem();
  return item ? CandidateList->indexOfTopLevelItem(item) : -1;
}

int DiscChoiceDialog::choose(const QList<DiscCandidate>& candidates,
                             const QList<int>& discLengths) {
  setCandidates(candidates, discLengths);
  // Accepting with no row selected gives -1 too, so the caller has one value to test for nothing
  // taken.
  return exec() == QDialog::Accepted ? selectedIndex() : -1;
}
