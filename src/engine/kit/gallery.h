#pragma once
// The kit's own showcase page: every control working together, and the look every screen follows.

namespace engine {

class Node;
class Scene;

// Builds the page under the scene's root; nullptr when its template is missing.
Node* BuildKitGallery(Scene& scene);

}  // namespace engine
