/*
 * Keeps one plain pointer to the current dialogs, which starts at a silent object, so instance()
 * always has something to return.
 */
#include "base/Dialogs.h"

namespace {
class SilentDialogs : public Dialogs {
 public:
  void message(const QString&) override {}
  void error(const QString&) override {}
  void warning(const QString&, const QString&) override {}
  bool question(const QString&, const QString&) override { return false; }
  QString browseFolder(const QString&, const QString&) override { return {}; }
  QString browseImage(const QString&, const QString&) override { return {}; }
};

SilentDialogs silent;
Dialogs* current = &silent;
}  // namespace

Dialogs& Dialogs::instance() { return *current; }

Dialogs* Dialogs::install(Dialogs* d) {
  // The silent object is reported as null, so passing the result back to install() restores it.
  Dialogs* previous = current == &silent ? nullptr : current;
  current = d ? d : &silent;
  return previous;
}
