#pragma once

#include <gtest/gtest.h>
#include <QString>
#include <QWidget>

// A window's control by its name, as the window's class names it; a test failure when the
// window has no such control.
template <typename T>
T* Child(QWidget& window, const char* name) {
  T* c = window.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(c, nullptr) << name;
  return c;
}
