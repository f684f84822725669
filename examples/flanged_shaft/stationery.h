// A frame and a title block, each saved as a drawing of its own. An office makes them once, for all its sheets.

#pragma once

void authorFrame(const wchar_t* file);
void authorTitleBlock(const wchar_t* file);
