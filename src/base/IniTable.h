#pragma once

#include <QString>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <limits>
#include <type_traits>
#include <vector>

#include "base/IniFile.h"

// One key of a settings section, bound to a member of T, the struct that holds the section.
// Reading starts from a default-made T: a member's value there is its key's default, kept when
// the key is missing or its text cannot be read.
template <typename T>
struct IniKey {
  std::function<void(const IniFile& ini, const QString& section, T& into)> read;
  // Empty for a key the program reads but never writes.
  std::function<void(IniFile& ini, const QString& section, const T& from)> write;
};

// A boolean: read by the integer rule (any number but 0 is true), written as 1 or 0.
template <typename T>
IniKey<T> iniBool(const QString& key, bool T::*member) {
  return {[=](const IniFile& ini, const QString& section, T& s) {
            s.*member = ini.readBool(section, key, s.*member);
          },
          [=](IniFile& ini, const QString& section, const T& s) {
            ini.writeBool(section, key, s.*member);
          }};
}

// How an integer key's text is taken: parse refuses a text it cannot read (the default
// stays), and a value it takes is brought into low..high.
struct IniIntRule {
  bool (*parse)(const QString& text, int& value) = parseIniInteger;
  int low = std::numeric_limits<int>::min();
  int high = std::numeric_limits<int>::max();
};

// An integer, written in decimal as the member holds it.
template <typename T>
IniKey<T> iniInt(const QString& key, int T::*member, IniIntRule rule = {}) {
  return {[=](const IniFile& ini, const QString& section, T& s) {
            int value = 0;
            if (rule.parse(ini.readString(section, key, QString()), value))
              s.*member = std::clamp(value, rule.low, rule.high);
          },
          [=](IniFile& ini, const QString& section, const T& s) {
            ini.writeInteger(section, key, s.*member);
          }};
}

// A text, written as it is. defaultOf, when given, makes the default from the keys the table
// read before this one.
template <typename T>
IniKey<T> iniText(const QString& key, QString T::*member,
                  QString (*defaultOf)(const std::type_identity_t<T>& before) = nullptr) {
  return {[=](const IniFile& ini, const QString& section, T& s) {
            s.*member = ini.readString(section, key, defaultOf ? defaultOf(s) : s.*member);
          },
          [=](IniFile& ini, const QString& section, const T& s) {
            ini.writeString(section, key, s.*member);
          }};
}

// A value the file keeps as a word of its own: fromText takes the key's text (empty for a
// missing key) into the struct, leaving the default for a text it cannot read; toText spells
// the value for the file.
template <typename T>
IniKey<T> iniWord(const QString& key, void (*fromText)(const QString& text, T& into),
                  QString (*toText)(const T& from)) {
  return {[=](const IniFile& ini, const QString& section, T& s) {
            fromText(ini.readString(section, key, QString()), s);
          },
          [=](IniFile& ini, const QString& section, const T& s) {
            ini.writeString(section, key, toText(s));
          }};
}

// The key, read but never written (set by hand in the file, or by another part of the program).
template <typename T>
IniKey<T> readOnly(IniKey<T> key) {
  key.write = nullptr;
  return key;
}

// The keys of a section in the order a new file gets them, each spelled once for reading and
// writing.
template <typename T>
class IniTable {
 public:
  IniTable(std::initializer_list<IniKey<T>> keys) : keys_(keys) {}

  T read(const IniFile& ini, const QString& section) const {
    T s{};
    for (const IniKey<T>& k : keys_) k.read(ini, section, s);
    return s;
  }

  // Throws EIniFileError when the file cannot be written.
  void write(IniFile& ini, const QString& section, const T& s) const {
    for (const IniKey<T>& k : keys_)
      if (k.write) k.write(ini, section, s);
  }

 private:
  std::vector<IniKey<T>> keys_;
};
