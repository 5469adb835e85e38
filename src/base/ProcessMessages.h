#pragma once

// Lets the user-interface thread handle what is pending (clicks, repaints, timers) once.
// Long operations call it exactly at the points where their Cancel buttons may act.
void ProcessMessages();
