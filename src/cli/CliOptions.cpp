#include "cli/CliOptions.h"

QString parseOptions(const QStringList& args, const OptionTable& table, Options& out) {
  for (qsizetype i = 0; i < args.size(); ++i) {
    QString name = args[i];
    QString value;
    const qsizetype equals = name.startsWith(QLatin1String("--")) ? name.indexOf(u'=') : -1;
    if (equals > 0) {
      value = name.mid(equals + 1);
      name.truncate(equals);
    }
    if (table.valued.contains(name)) {
      if (out.values.contains(name)) return QStringLiteral("повторный параметр: %1").arg(name);
      if (equals < 0) {
        // A following option is a forgotten value, not a value that starts with "--".
        if (i + 1 >= args.size() || args[i + 1].startsWith(QLatin1String("--")))
          return QStringLiteral("нет значения для %1").arg(name);
        value = args[++i];
      }
      out.values.insert(name, value);
      continue;
    }
    if (equals > 0) return QStringLiteral("неизвестный параметр: %1").arg(args[i]);
    if (table.flags.contains(name)) {
      if (out.switches.contains(name)) return QStringLiteral("повторный параметр: %1").arg(name);
      out.switches.insert(name, true);
      continue;
    }
    bool known = false;
    for (const auto& [on, off] : table.pairs) {
      if (name != on && name != off) continue;
      known = true;
      if (out.switches.contains(on)) {
        if (out.switches[on] == (name == on))
          return QStringLiteral("повторный параметр: %1").arg(name);
        return QStringLiteral("%1 и %2 вместе").arg(on, off);
      }
      out.switches.insert(on, name == on);
    }
    if (!known) return QStringLiteral("неизвестный параметр: %1").arg(name);
  }
  return {};
}

bool wantsHelp(const QStringList& args) {
  return args.contains(QLatin1String("-h")) || args.contains(QLatin1String("--help"));
}
