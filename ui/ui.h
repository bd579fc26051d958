#pragma once
// The whole windowing layer.

#include "ui/action.h"
#include "ui/caption_fit.h"
#include "ui/controls.h"
#include "ui/desktop.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/keyboard.h"
#include "ui/picture_preview.h"
#include "ui/typed_text.h"
#include "ui/window_order.h"
