#pragma once

#include <QMap>
#include <QStringList>

struct CommandDeclaration;

// The options of one command line, as read.
struct Options {
  QMap<QString, QString> values;
  QMap<QString, bool> switches;  // by the "on" name of a pair, or by the flag's name
  QStringList arguments;         // what is not an option, for a command whose layout has them

  // The option's value; a null text when it is absent.
  QString value(const QString& name) const { return values.value(name); }
  bool has(const QString& name) const { return values.contains(name) || switches.contains(name); }
  // -1 when neither of the pair was given, else 1 for "on", 0 for "off".
  int pair(const QString& on) const { return switches.contains(on) ? switches[on] : -1; }
};

// "--quiet" or "-q": the command prints its errors only.
inline bool isQuiet(const Options& o) { return o.pair(QStringLiteral("--progress")) == 0; }

// Reads args against the options command declares. Returns an empty text, or the fault,
// naming the option at fault: "неизвестный параметр: --x", "повторный параметр: --out",
// "нет значения для --out", "--process и --no-process вместе", and for options the
// declaration gives as alternatives of each other "--drive и --image вместе".
QString parseOptions(const QStringList& args, const CommandDeclaration& command, Options& out);

// The fault of a number option's value out of range: "--speed: число от 0 до 100".
QString rangeFault(const QString& name, int lowest, int highest);

// True when args ask for help ("-h" or "--help" anywhere).
bool wantsHelp(const QStringList& args);
