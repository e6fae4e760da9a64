/*
 * Holds the fixed names and version texts by which the library identifies itself.
 */
#pragma once

namespace zul {

inline constexpr char kModuleName[] = "Murvo3";
inline constexpr char kAlgorithmName[] = "ZULModule";
inline constexpr char kVersionText[] = "1.1.0";
inline constexpr char kBuildText[] = "1.1.6";

}  // namespace zul
