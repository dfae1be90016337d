#pragma once
// Scene singletons: one live object per class, found on demand.
// Subclasses that override OnEnable or OnDestroy call these versions first.
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/ScriptBase.h"

template <class T>
class SingletonCustom : public ScriptBase {
public:
    // The registered object, looked up among the active objects of the loaded scenes when none
    // is registered; null (with an error line) when there is none.
    static T* Instance() {
        if (!instance) {
            instance = engine::FindFirstActive<T>();
            if (!instance) engine::Log::Error(std::string(T::StaticTypeName()) + "is nothing");
        }
        return instance.get();
    }

    // The same without the error line, for an object that a scene may leave out.
    static T* Find() {
        if (!instance) instance = engine::FindFirstActive<T>();
        return instance.get();
    }

    // True when this is the registered object; otherwise this object removes itself.
    bool CheckInstance() {
        if (Instance() == static_cast<T*>(this)) return true;
        engine::Destroy(gameObject());
        return false;
    }

    void OnEnable() override {
        CheckInstance();
        Resume();
    }
    void OnDestroy() override { instance = nullptr; }
    virtual void Resume() {}

    // Read directly by a few callers that must not trigger a lookup.
    static inline engine::Ref<T> instance;
};
