#pragma once

#include <gtest/gtest.h>
#include <QObject>
#include <QString>

// A window's control (or action) by its name, as the window's class names it; a test failure
// when the window has no such child.
template <typename T>
T* child(const QObject& window, const char* name) {
  T* c = window.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(c, nullptr) << name;
  return c;
}
