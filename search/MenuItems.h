// The sub-menu items the host asks for with DefinirUnSousMenu.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace qs {

struct MenuItem {
    bool enabled = false;
    std::string_view caption;  // the entry's title, held by the module state until unload
};

// The item at the index; none when there is no such item. The selection is read and tested
// (when CTRLMENU is on) for every index, as the host sees the same calls whatever it asks.
std::optional<MenuItem> DescribeMenuItem(std::int32_t index);

}  // namespace qs
