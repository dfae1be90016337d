#include "engine/Object.h"

#include <algorithm>

namespace engine {
namespace {
uint64_t g_nextId = 1;
}

CloneContext*& CloneContext::Current() {
    static CloneContext* current = nullptr;
    return current;
}

void RefBase::UnregisterForClone() {
    auto& refs = CloneContext::Current()->refs;
    // Temporaries die in reverse order of creation, so the last slot is the usual match.
    for (size_t i = refs.size(); i-- > 0;) {
        if (refs[i] == this) {
            refs.erase(refs.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

Object::Object() : id_(g_nextId++), life_(std::make_shared<ObjectLife>()) { life_->object = this; }

Object::Object(const Object& other)
    : name_(other.name_), id_(g_nextId++), life_(std::make_shared<ObjectLife>()) {
    life_->object = this;
}

Object::~Object() { life_->object = nullptr; }

}  // namespace engine
