#pragma once

namespace lf {
class Scene;
}

namespace lf::gallery {

// A page with one of every kit element, to compare with the look's mock-ups.
void BuildKitPage(Scene& scene);

}  // namespace lf::gallery
