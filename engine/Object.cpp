/*
 * Gives each object a fresh id and its own life record; the destructor clears that record, so
 * handles sharing it read null afterwards.
 */
#include "engine/Object.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace {
uint64_t g_nextId = 1;
}

CloneContext*& CloneContext::Current() {
    static CloneContext* current = nullptr;
    return current;
}

// Without this, a handle dying mid-copy would leave a dangling pointer in refs. Current() must be
// non-null here.
void RefBase::UnregisterForClone() {
    auto& refs = CloneContext::Current()->refs;
    // Copied and then assigned, a handle is listed twice: every slot goes.
    refs.erase(std::remove(refs.begin(), refs.end(), this), refs.end());
}

void RefBase::DeadAccess(const char* type) {
    Log::Error(std::string("Ref<") + type + ">: reached through a handle whose object was destroyed or never set");
    std::abort();
}

Object::Object() : id_(g_nextId++), life_(std::make_shared<ObjectLife>()) { life_->object = this; }

Object::Object(const Object& other)
    : name_(other.name_), id_(g_nextId++), life_(std::make_shared<ObjectLife>()) {
    life_->object = this;
}

// Runs after derived destructors, so handles still resolve during those.
Object::~Object() { life_->object = nullptr; }

}  // namespace engine
