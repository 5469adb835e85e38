#pragma once

#include <Qt>

// The frame of every fixed-size dialog: a title and a close button, no minimise or maximise.
// The close button is named on purpose: X window managers give a window that names no button
// at all every function, minimise and maximise included.
inline constexpr Qt::WindowFlags kFixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
