#pragma once

#include <QIcon>

// The pictures of the download tree by their index: 1 and 2 a trace not selected and selected;
// 5, 6, 7 an expanded day with none, all or some selected; 8, 9, 10 the same days collapsed.
QIcon Download_Tree_Image(int index);
