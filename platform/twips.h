#pragma once
// Window geometry and text are measured in twips: 1440 to the inch.
constexpr double kTwipsPerInch = 1440;
constexpr double kCmPerInch = 2.54;
constexpr double kTwipsPerCm = kTwipsPerInch / kCmPerInch;
