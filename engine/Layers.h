#pragma once
// The 32 named layers of the project, shared by physics (collision matrix, query masks) and
// rendering (culling masks). Names are project settings: content defines them at start-up.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    // Names layer `index`; an empty name leaves it unnamed. Out-of-range indices are logged and ignored.
    static void Define(int index, std::string name);
    // Back to the built-in names only (a fresh world).
    static void Reset();
};

// Conversions between layer names, layer numbers and bit masks (bit n stands for layer n).
struct LayerMask {
    int value = 0;

    // The first layer with that name, or -1 when none has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
