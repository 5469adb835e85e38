#include "cli/CliManual.h"

#include <QCoreApplication>
#include <QStringList>

#include "cli/CliOptionList.h"

namespace {

// A name as roff prints it: with its hyphens not broken or turned into dashes.
QString roffName(const char* name) {
  return QString::fromLatin1(name).replace(u'-', QStringLiteral("\\-"));
}

// The head of an entry: names and placeholders, bold and italic, of the options it tells of.
QString entryHead(const std::vector<const OptionDeclaration*>& options) {
  if (options.front()->takesValue()) {
    // ".BI" alternates bold and italic: the name, then " PLACEHOLDER", then ", --next ".
    QString head =
        QStringLiteral(".BI ") + roffName(options.front()->name) +
        QStringLiteral(" \" %1\"").arg(QLatin1StringView(options.front()->manualPlaceholder()));
    for (size_t k = 1; k < options.size(); ++k)
      head +=
          QStringLiteral(" \"\\fR, \\fP%1 \" %2")
              .arg(roffName(options[k]->name), QLatin1StringView(options[k]->manualPlaceholder()));
    return head;
  }
  QStringList names;
  for (const OptionDeclaration* option : options) {
    names << roffName(option->name);
    if (option->off) names << roffName(option->off);
    if (option->offShort) names << roffName(option->offShort);
  }
  return (names.size() > 1 ? QStringLiteral(".BR ") : QStringLiteral(".B ")) +
         names.join(QStringLiteral(" \", \" "));
}

}  // namespace

QString manualOptionList() {
  QStringList entries;
  std::vector<const OptionDeclaration*> head;
  const OptionDeclaration* told = nullptr;  // the option whose text the entry holds
  const auto finish = [&] {
    if (told)
      entries << QStringLiteral(".TP\n") + entryHead(head) + u'\n' +
                     QCoreApplication::translate("CliOptionList", told->manual);
    head.clear();
    told = nullptr;
  };
  for (const OptionDeclaration& option : optionDeclarations()) {
    if (option.withPrevious) {
      head.push_back(&option);
      continue;
    }
    finish();
    if (!option.manual) continue;
    told = &option;
    head.push_back(&option);
  }
  finish();
  return entries.join(u'\n');
}

QString manualPage(const QString& pageTemplate) {
  QString page = pageTemplate;
  return page.replace(QStringLiteral("@OPTIONS@"), manualOptionList());
}
