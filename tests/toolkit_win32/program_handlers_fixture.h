// The program's handlers as stand-ins that note their names (separated by
// spaces) in the order they ran.
#pragma once

#include <string>

namespace kestara::test {

std::string& HandlersRun();

}  // namespace kestara::test
