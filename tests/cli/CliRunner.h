#pragma once

#include <QStringList>

// Runs the velkor-cli built beside the test executable.
struct CliResult {
  int exitCode = -1;
  QString out;
  QString err;
};
CliResult runCli(const QStringList& args, int timeoutMs = 120000);
