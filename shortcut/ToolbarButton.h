// The toolbar button the host asks for, place by place.
#pragma once
#include <cstdint>

namespace qs {

// The bitmap the host is given for a button (a file beside the library).
constexpr char ToolbarBitmapFileName[] = "Quickseek.bmp";

struct ToolbarButton {
    bool wanted = false;           // a button at this place
    std::int32_t iconNumber = 0;   // 0 when no button is wanted
    std::int32_t position = 0;     // the rest only when one is
    std::int32_t entryCount = 0;
};

// The answer for one place, read afresh from the configuration file named last.
ToolbarButton DescribeToolbarButton(std::int32_t place);

}  // namespace qs
