#pragma once
// The font every window and dialog starts from.

#include <QFont>

namespace front {

// The designs' small sans-serif: the editor's own Liberation Sans (metric-compatible with the Arial
// the windows were laid out for) at 11 pixels. The first call registers it from the resources.
QFont baseFont();

}  // namespace front
