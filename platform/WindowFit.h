#pragma once

class QWidget;

// A window larger than the free area of its screen opens maximised there, free to shrink to that
// area; one that fits keeps its size. Call once its size is final and before it is mapped (in its
// Show event at the latest). Answers whether it was maximised.
bool fitWindowToScreen(QWidget *window);
