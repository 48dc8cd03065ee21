// What became of a call the plug-in handed to the desktop, in words, for both views.
#pragma once
#include <string>

#include "tools/host/DesktopRecorder.h"

namespace host {

// "no program took it", "/usr/bin/xdg-open answered exit status 3", "the Windows shell
// answered error 31: no program is associated with this kind of address".
std::string DescribeDelivery(const Delivery& delivery);

}  // namespace host
