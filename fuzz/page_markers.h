// The two markers that frame the translation in the service's page, byte
// for byte as the client looks for them.
#pragma once

namespace kestara::fuzzing {

constexpr char kResultStart[] = "wrap=\"SOFT\" name=\"o\">";
constexpr char kResultEnd[] = "</textarea></p>";

}  // namespace kestara::fuzzing
