/*
 * Checks a command line against the layout its command declares and sorts the words into values,
 * switches and free arguments. parseOptions first has tableOf turn the layout into an OptionTable,
 * then walks the words once, and last checks the sets of options that exclude each other. The
 * first fault ends the work and is returned as a translated text, with out left holding what was
 * read before it.
 */
#include "cli/CliOptions.h"

#include <QCoreApplication>
#include <vector>

#include "cli/CliOptionList.h"

namespace {

// The options a command accepts, and the sets of them that exclude each other.
struct OptionTable {
  std::vector<const OptionDeclaration*> options;
  QList<QStringList> exclusive;
  bool takesArguments = false;  // the layout holds an argument's placeholder

  const OptionDeclaration* find(const QString& name) const {
    for (const OptionDeclaration* d : options)
      if (d->isNamed(name)) return d;
    return nullptr;
  }
};

OptionTable tableOf(const CommandDeclaration& command) {
  // A bracket's alternatives exclude each other when each is one option alone.
  struct Group {
    QList<QStringList> alternatives{{}};
    bool nested = false;
  };
  OptionTable table;
  std::vector<Group> open;
  for (const QString& token : layoutTokens(command)) {
    if (token == QLatin1StringView("(") || token == QLatin1StringView("[")) {
      // Marks just the bracket directly around; the inner one is still judged by itself when it
      // closes.
      if (!open.empty()) open.back().nested = true;
      open.emplace_back();
    } else if (token == QLatin1StringView(")") || token == QLatin1StringView("]")) {
      const Group group = open.back();
      open.pop_back();
      // "( --drive | --image )" gives the alternatives {--drive} and {--image}, hence one
      // exclusive set. An alternative holding only a placeholder stays an empty list, which rules
      // the set out.
      bool single = !group.nested && group.alternatives.size() > 1;
      QStringList names;
      for (const QStringList& alternative : group.alternatives) {
        single = single && alternative.size() == 1;
        names += alternative;
      }
      if (single) table.exclusive << names;
    } else if (token == QLatin1StringView("|")) {
      if (!open.empty()) open.back().alternatives.append(QStringList());
    } else if (const OptionDeclaration* option = findOption(token)) {
      table.options.push_back(option);
      if (!open.empty()) open.back().alternatives.back() << token;
    } else {
      table.takesArguments = true;
    }
  }
  return table;
}

QString together(const QString& a, const QString& b) {
  return QCoreApplication::translate("CliOptions", "%1 и %2 вместе").arg(a, b);
}
QString repeated(const QString& name) {
  return QCoreApplication::translate("CliOptions", "повторный параметр: %1").arg(name);
}

}  // namespace

// out should come in empty, since an entry already in it counts as a repeat.
QString parseOptions(const QStringList& args, const CommandDeclaration& command, Options& out) {
  const OptionTable table = tableOf(command);
  for (qsizetype i = 0; i < args.size(); ++i) {
    QString name = args[i];
    QString value;
    // Splits at the first "=" alone: "--out=a=b" gives the name "--out" and the value "a=b".
    const qsizetype equals = name.startsWith(QLatin1String("--")) ? name.indexOf(u'=') : -1;
    if (equals > 0) {
      value = name.mid(equals + 1);
      name.truncate(equals);
    }
    const OptionDeclaration* option = table.find(name);
    if (!option && table.takesArguments && !name.startsWith(u'-')) {
      out.arguments << args[i];
      continue;
    }
    if (option && option->takesValue()) {
      if (out.values.contains(name)) return repeated(name);
      if (equals < 0) {
        // A following option is a forgotten value, not a value that starts with "--".
        if (i + 1 >= args.size() || args[i + 1].startsWith(QLatin1String("--")))
          return QCoreApplication::translate("CliOptions", "нет значения для %1").arg(name);
        // Moves i past the value, so that the loop does not read it as an option. A single dash
        // passes, as in "-5".
        value = args[++i];
      }
      out.values.insert(name, value);
      continue;
    }
    // A switch takes no value, so "--quiet=1" is refused here too, quoted as typed.
    if (!option || equals > 0)
      return QCoreApplication::translate("CliOptions", "неизвестный параметр: %1").arg(args[i]);
    const QString on = QString::fromLatin1(option->name);
    if (out.switches.contains(on)) {
      // Both names of a pair share one entry. The same side twice is a repeat; "--no-process"
      // after "--process" compares true with false and is a conflict.
      if (!option->off || out.switches[on] == (name == on)) return repeated(name);
      return together(on, QString::fromLatin1(option->off));
    }
    out.switches.insert(on, name == on);
  }
  // Needs the whole command line read. The two names reported follow the layout's order, not the
  // order typed.
  for (const QStringList& names : table.exclusive) {
    QStringList given;
    for (const QString& name : names)
      if (out.has(name)) given << name;
    if (given.size() > 1) return together(given[0], given[1]);
  }
  return {};
}

QString rangeFault(const QString& name, int lowest, int highest) {
  return QCoreApplication::translate("CliOptions", "%1: число от %2 до %3")
      .arg(name)
      .arg(lowest)
      .arg(highest);
}

// Compares whole words in any position, so a "-h" given as another option's value counts as well.
bool wantsHelp(const QStringList& args) {
  return args.contains(QLatin1String("-h")) || args.contains(QLatin1String("--help"));
}
