#pragma once

#include <QMap>
#include <QStringList>
#include <utility>

// The options a command accepts.
struct OptionTable {
  QStringList valued;                        // take a value: "--out DIR", "--out=DIR"
  QList<std::pair<QString, QString>> pairs;  // on and off: "--mp3" / "--no-mp3"
  QStringList flags;                         // stand alone: "--resume"
};

// The options of one command line, as read.
struct Options {
  QMap<QString, QString> values;
  QMap<QString, bool> switches;  // by the "on" name of a pair, or by the flag's name

  // The option's value; a null text when it is absent.
  QString value(const QString& name) const { return values.value(name); }
  bool has(const QString& name) const { return values.contains(name) || switches.contains(name); }
  // -1 when neither of the pair was given, else 1 for "on", 0 for "off".
  int pair(const QString& on) const { return switches.contains(on) ? switches[on] : -1; }
};

// Reads args against table. Returns an empty text, or the fault, naming the option at fault:
// "неизвестный параметр: --x", "повторный параметр: --out", "нет значения для --out",
// "--process и --no-process вместе".
QString parseOptions(const QStringList& args, const OptionTable& table, Options& out);

// True when args ask for help ("-h" or "--help" anywhere).
bool wantsHelp(const QStringList& args);
