#pragma once

#include <QList>
#include <QString>

// One text of a catalogue, as the sources ask for it.
struct CatalogueMessage {
  QString context, source, comment;
  bool numerus = false;
};

// The messages of a catalogue file (translations/velkor_<language>.ts).
QList<CatalogueMessage> catalogueMessages(const QString& path);

// The language the tests of this process run in: "ru", or what VELKOR_TEST_LANGUAGE names.
// The test main installs its catalogues, and the programs a test starts inherit it through
// their locale.
QString testLanguage();

// What the user sees for a source text of the program in the language the tests run in: its
// translation (for the count n when the text has one), from whichever context of the program
// holds it. A text the program does not hold, or one that several contexts translate
// differently, fails the test; pass the context for the latter.
QString tx(const char* source, int n = -1);
QString tx(const char* context, const char* source, int n = -1);
