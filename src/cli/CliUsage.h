#pragma once

#include <QString>

enum class CliCommand;

// The usage of one command, under its heading: what "velkor-cli COMMAND --help" prints.
QString commandUsage(CliCommand command);
// The usage of the whole program: every command's, then the program's own options.
QString usageText();
