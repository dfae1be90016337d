#pragma once
// Holds the mesh of its object. Copies of the object share the mesh.
#include <memory>

#include "engine/Component.h"
#include "engine/physics3d/Mesh.h"

namespace engine {

class MeshFilter final : public Component {
    ENGINE_COMPONENT(MeshFilter)
public:
    std::shared_ptr<Mesh> sharedMesh;
};

}  // namespace engine
