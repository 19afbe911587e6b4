#pragma once

namespace lf {

// Screen-shape tests on a screen size in pixels.
class ThisPlatform {
 public:
  // With r = width / height: false when 1.8 < r < 2.1, otherwise r ≥ 2.1.
  static bool IsLongScreen(float width, float height);
  // Height / width, rounded to three decimals with halves to even, is 0.75.
  static bool IsTablet(float width, float height);
};

}  // namespace lf
