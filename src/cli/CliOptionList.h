#pragma once

#include <QStringList>
#include <QStringView>
#include <span>

// Every option of velkor-cli, declared once: the parser's table, the usage texts and the
// manual page's option list are all made from these declarations.
struct OptionDeclaration {
  const char* name;                   // "--out"
  const char* off = nullptr;          // a pair's "off" name: "--no-mp3"
  const char* offShort = nullptr;     // the "off" name's short form: "-q"
  const char* value = nullptr;        // its value's placeholder in the usage: "DIR"; null: none
  const char* manualValue = nullptr;  // the manual page's placeholder where it differs: "DRIVE"
  // The manual page's text of its entry (roff; the context "CliOptionList" translates it).
  // Null when it has no entry of its own: it shares the entry before it (withPrevious) or a
  // command's text tells of it.
  const char* manual = nullptr;
  bool withPrevious = false;  // named in the head of the entry before it

  bool takesValue() const { return value != nullptr; }
  // Whether given is this option's "off" name or its short form.
  bool isOff(QStringView given) const {
    return (off && given == QLatin1StringView(off)) ||
           (offShort && given == QLatin1StringView(offShort));
  }
  // Whether given is one of this option's names.
  bool isNamed(QStringView given) const { return given == QLatin1StringView(name) || isOff(given); }
  // The placeholder of the manual page.
  const char* manualPlaceholder() const { return manualValue ? manualValue : value; }
};

// Every option, in the order of the manual page's option list.
std::span<const OptionDeclaration> optionDeclarations();
// The declaration of name, or of the pair whose "off" name it is; null when none.
const OptionDeclaration* findOption(QStringView name);

enum class CliCommand { Drives, Info, Rip, Lookup, Verify, OffsetFind, CheckLog, Program };

// A command's options, as its usage shows them. The layout holds option names (and, for a
// command that takes arguments beside its options, their placeholder: "FILE"), in the
// usage's notation: "(A | B)" one of them, "[A]" may be given, "[A | B]" at most one of them;
// the usage writes each name out with its placeholder, and a pair with its "off" name.
// Options written as alternatives of their own ("(--drive | --image)") exclude each other.
struct CommandDeclaration {
  CliCommand command;
  const char* name;    // "rip"; empty for the program's own options
  const char* layout;  // "(--drive | --image) [--settings]"
  // A line under the usage (the context "CliOptionList" translates it); null when none.
  const char* note = nullptr;
};

// The commands, in the order of the program's usage, its own options last.
std::span<const CommandDeclaration> commandDeclarations();
const CommandDeclaration& commandDeclaration(CliCommand command);

// One piece of a layout: "(", ")", "[", "]", "|", an option's name, or an argument's
// placeholder.
QStringList layoutTokens(const CommandDeclaration& command);
