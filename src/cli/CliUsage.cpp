#include "cli/CliUsage.h"

#include <QCoreApplication>

#include "cli/CliOptionList.h"

namespace {

// Lines are broken between the usage's parts where a part would run past this column.
constexpr qsizetype kUsageWidth = 84;

// The text of a layout's token: an option with its placeholder, a pair with its "off" name.
QString tokenText(const QString& token) {
  const OptionDeclaration* option = findOption(token);
  if (!option) return token;
  QString text = QString::fromLatin1(option->name);
  if (option->off) text += QStringLiteral(" | ") + QString::fromLatin1(option->off);
  if (option->offShort) text += QStringLiteral(" | ") + QString::fromLatin1(option->offShort);
  if (option->takesValue()) text += u' ' + QString::fromLatin1(option->value);
  return text;
}

// The lines of one command: "  velkor-cli rip", then its layout's parts (an option, or a
// bracket with all it holds), broken where they would run past kUsageWidth and indented
// under the first.
QString commandLines(const CommandDeclaration& command) {
  QString text = QStringLiteral("  velkor-cli");
  if (*command.name) text += u' ' + QString::fromLatin1(command.name);
  const QString indent(text.size(), u' ');
  QStringList parts;
  int depth = 0;
  for (const QString& token : layoutTokens(command)) {
    const bool opens = token == QLatin1StringView("(") || token == QLatin1StringView("[");
    const bool closes = token == QLatin1StringView(")") || token == QLatin1StringView("]");
    if (depth == 0 && token != QLatin1StringView("|") && !closes) parts.append(QString());
    QString& part = parts.last();
    if (!part.isEmpty() && !closes && !part.endsWith(u'(') && !part.endsWith(u'[')) part += u' ';
    part += tokenText(token);
    depth += opens - closes;
  }
  qsizetype lineStart = 0;
  bool lineHasPart = false;
  for (const QString& part : parts) {
    if (lineHasPart && text.size() - lineStart + 1 + part.size() > kUsageWidth) {
      text += u'\n';
      lineStart = text.size();
      text += indent;
    }
    text += u' ' + part;
    lineHasPart = true;
  }
  if (command.note)
    text += QStringLiteral("\n      ") + QCoreApplication::translate("CliOptionList", command.note);
  return text;
}

QString heading() { return QCoreApplication::translate("CliUsage", "использование:"); }

}  // namespace

QString commandUsage(CliCommand command) {
  return heading() + u'\n' + commandLines(commandDeclaration(command));
}

QString usageText() {
  QStringList lines{heading()};
  for (const CommandDeclaration& command : commandDeclarations()) lines << commandLines(command);
  return lines.join(u'\n');
}
