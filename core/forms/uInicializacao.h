#pragma once

// The entry sequence: settings, connection, then the main window and its message loop.
// Answers the process exit code.
int ExecutarPrograma();
