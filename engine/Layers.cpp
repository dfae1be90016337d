/*
 * Keeps one program-wide table of layer names, which Define and Reset change and the LayerMask
 * lookups search afresh on each call.
 */
#include "engine/Layers.h"

#include <array>

#include "engine/Log.h"

namespace engine {

namespace {
std::array<std::string, Layers::kCount> Builtin() {
    std::array<std::string, Layers::kCount> n;
    n[0] = "Default";
    n[2] = "Ignore Raycast";
    n[5] = "UI";
    return n;
}
// Built on first use, so Define also works during static initialisation.
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = Builtin();
    return names;
}
}  // namespace

void Layers::Reset() { Names() = Builtin(); }

void Layers::Define(int index, std::string name) {
    if (index < 0 || index >= kCount) {
        Log::Error("Layers::Define: layer " + std::to_string(index) + " is outside 0.." + std::to_string(kCount - 1));
        return;
    }
    Names()[static_cast<size_t>(index)] = std::move(name);
}

int LayerMask::NameToLayer(std::string_view name) {
    // An unnamed layer is stored as an empty string, so without this an empty name would match
    // layer 1.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < Layers::kCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= Layers::kCount) return {};
    return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        // "Default" and "UI" give 1 | 32 = 33. The shift is unsigned so that layer 31 fits.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace engine
