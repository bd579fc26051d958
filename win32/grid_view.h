#pragma once
// The view of a grid: an owner-data list view.

#include <windows.h>

#include <memory>

#include "win32/control_views.h"

namespace win {

std::unique_ptr<ControlView> makeGridView(FrontEnd& front, ui::Grid& grid, HWND parent, int id);

}  // namespace win
